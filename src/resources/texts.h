/*
 * Holds the product strings and the identifiers by which the rest of the program names its
 * messages. Code picks an enumerator, and textOf turns it into the wording, so dialogs and
 * reporters carry no message text of their own. The wording comes back with its placeholders still
 * in it, since textOf takes no arguments; callers such as the about box supply them through
 * message().
 */
#pragma once

#include <string_view>

namespace kelm {

// The about box shows this name. The DDE service name and the registry class key are separate
// literals in dde_server.cpp, so a change here does not rename them.
inline constexpr std::string_view productName = "Kelm for Windows";
inline constexpr std::string_view productVersion = "1.0";
inline constexpr std::string_view productMaker = "Tavrineq Pty Ltd";
inline constexpr std::string_view errorCaption = "Kelm Error";

/// The messages of the string table. Each "%s" or "%d" in one stands for an argument.
enum class Text {
    // Documents and their files
    NowReadWrite,
    // No enumerator sets a value, so they count up from 0 in the order written: NowReadWrite is 0,
    // this one is 1. A new entry in the middle shifts the number of every one after it.
    NowReadOnly,
    DocumentReadOnly,
    MarkTooLarge,
    AskReloadModified,
    SelectFile,
    AskReloadChangedOnDisk,
    FileReloaded,
    WriteSuccessful,
    FileInserted,
    InsertFailed,
    NoFileLoaded,
    FileInLineNotFound,
    AutoBackupIs,
    AskSaveChanges,
    Loading,
    LoadFailed,
    WriteFailed,
    LongLinesCut,
    UpdateFailed,
    BackupStarted,
    OpenFailed,
    NulsReplaced,
    TextAfterCtrlZ,
    TextAfterCtrlZNotInserted,

    // Editing
    LineWrapIs,
    On,
    Off,
    LineTooLong,
    EnterLiteral,
    BraceFound,
    BraceNotFound,
    NotABrace,
    BraceNotOpening,
    BraceNotClosing,
    NothingToUndo,
    NothingToRedo,
    BookmarkDropped,
    KeyNotSupported,
    NotImplemented,
    VersionNotice,
    NotOverWord,
    NeedsDocument,
    // GotoBookmarkDialog gives this one for BookmarkResult::BadNumber and BookmarkNotSet for any
    // other failure.
    BadBookmarkNumber,
    BookmarkNotSet,
    AtBookmark,
    NothingMarked,

    // Searching
    SearchingFor,
    WholeWordsOnly,
    WholeOrPartialWords,
    SearchCaseIs,
    SearchDirectionIs,
    Down,
    Up,
    ScanningAllFunctions,
    ScanningNextFunction,
    ScanningPreviousFunction,
    NoFunctions,
    ScanCancelled,
    SearchRegexIs,
    SearchCompleted,
    ReplaceCompleted,
    // The search direction decides between this and the next one: a forward search ends here, a
    // backward one at NotFoundToStart.
    NotFoundToEnd,
    NotFoundToStart,

    // Keymaps
    KeymapImported,
    KeymapImportFailed,
    KeymapExported,
    NewKeymapCaption,
    EditKeymapCaption,
    BadKeymapName,
    KeymapLoadFailed,
    KeyBound,
    KeyRemoved,
    BindFailed,
    NoKeyChosen,
    CannotEditDefaultKeymap,
    CannotDeleteDefaultKeymap,
    AskUseDefaultBindings,
    KeyLocated,
    KeyNotBound,

    // Macros and templates
    NoMacro,
    CannotPlayWhileRecording,
    PlaybackStarted,
    PlaybackComplete,
    RecordingComplete,
    RecordingStarted,
    RecordingCancelled,
    AskReplaceMacro,
    MacroMenuFull,
    MacroPathTooLong,
    TemplateSetFull,
    MacroLoadFailed,

    // Options and settings files
    FilterExampleCopied,
    // Not shown as a message: the filter dialog puts this text on the clipboard, and
    // FilterExampleCopied tells the user so.
    FilterExample,
    AskReplaceExtension,
    AskDeleteExtension,
    InfoFileOpenFailed,
    InfoFileCreateFailed,
    InfoFileCorrupt,
    BadTabSize,

    // Starting programs
    AskReplaceTool,
    ToolMenuFull,
    NoSuchDirectory,
    FileNotFound,
    NotFoundInPath,
    DirectoryNotFound,
    OutOfMemory,
    AccessDenied,
    SpawnActive,
    SpawnOk,
    SpawnError,

    // Compiling and making
    ProjectOpened,
    CurrentProjectIs,
    NoProjectOpen,
    ProjectClosed,
    SampleMissing,
    CommandTableFull,
    ExtensionAlreadyDefined,
    RunFailedFirstLine,
    RunFailedSecondLine,
    RunFailedThirdLine,
    OutputLimitReached,
    StandardOutputTitle,
    CompilerOutputTitle,
    ProjectOutputTitle,
    BannerProduct,
    BannerNotice,
    NoMoreErrors,
    LineHasNoError,
    LineHasNoPlace,
    BatchFileFailed,
    ErrorFileFailed,
    BadCommandLine,
    NoProject,
    ProjectFileMissing,
    DisplayModeRefused,
    NoCommandForExtension,

    // Help
    NoHelpFiles,
    VersionLine,
    HelpFileFailed,
    HelpIndexNotWritten,
    UnknownHelpFormat,
    NoHelpKeywords,
    HelpFileNotOpened,
    UnknownQuickHelpError,
    TopicNotFound,
    NoWordHighlighted,
    NoKeyword,
    HelpLoadFailed,

    // Printing
    NotPrinted,
    PrintOutOfMemory,
    PrintOutOfDisk,
    PrintSupport,
    PrintCancelled,
    PrintAborted,
    PrintFailed,
    PrintErrorCaption,
    NoPrinter,

    // Internal errors
    InternalError,
    ProgramError,
};

// The result is a view, which does not promise a terminating null. Code that passes it to a C
// function must pass the length too, as applicationMain does with "%.*s".
std::string_view textOf(Text id);

}  // namespace kelm
