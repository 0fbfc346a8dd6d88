#pragma once

namespace kelm {

/// Names a dialog to the help and, in the INI file, keys its remembered position.
enum class DialogNumber {
    None = -1,
    Open = 50,
    SaveAs,
    PrintSetup,
    Print,
    Find,
    Replace,
    GotoLine,
    GotoBookmark,
    ToolOptions,
    MacroOptions,
    ProjectOptions,
    CompilerOptions,
    Font,
    ColorOptions,
    EditorOptions,
    FilterOptions,
    KeyboardOptions,
    NewKeymap,
    EditKeymap,
    TemplateOptions,
    ExtensionOptions,
    NewExtension,
    EditExtension,
    LoadMacro,
    SaveMacro,
    RepeatedPlayback,
    DosCommandLine,
    ProgramArguments,
    OpenProject,
    QuickConfiguration,
    QuickHelp,
};

}  // namespace kelm
