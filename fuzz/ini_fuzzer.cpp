// Starts the editor on any INI file, edits a little, and ends it. The first byte picks a command.

#include "fuzz_editor.h"
#include "fuzz_target.h"

namespace kelm {
namespace {

using enum Command;

constexpr std::string_view iniName = "Kelm.INI";

/// Those that depend on a setting, and start no program.
constexpr Command commands[] = {
    OptionsEditor,    OptionsColors,      OptionsFilters, OptionsFont,     OptionsKeyboard,
    OptionsExtension, OptionsTools,       FileOpen,       FileReload1,     LineGoto,
    BookMarkGoto,     SearchWordCurrent,  SearchNext,     FunctionFindAll, TabBack,
    CompilerSetup,    ReplaceWordCurrent, ProjectSetup,
};

void session(Command command) {
    FuzzEditor& editor = FuzzEditor::instance();
    editor.frame().openFile(editor.work.write("a.c", "int main() {\r\n\treturn 0; // \xE9\r\n"), 2);
    editor.desktop.settle();
    for (const Command edit : {Tab, MoveLineEnd, Enter, command}) {
        editor.run(edit);
    }
    editor.desktop.type("}");
    editor.stop();
}

}  // namespace

void fuzz(FuzzInput input) {
    const Command command = input.takeOneOf(commands);
    FuzzEditor::instance().home.write(iniName, input.rest());
    session(command);
}

std::vector<std::string> fuzzSeeds() {
    std::vector<std::string> seeds;
    for (const Command command : commands) {
        session(command);
        seeds.push_back(static_cast<char>(seeds.size()) +
                        FuzzEditor::instance().home.read(iniName));
    }
    seeds.push_back("\1[History]\nStartupFile:0=a.c 2\nMenuFile:0=a.c\nMenuIndex=1\n");
    return seeds;
}

}  // namespace kelm
