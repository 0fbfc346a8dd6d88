// Starts the editor on any INI file, edits a little, and ends it. The first byte picks a command
// to run, or else has the settings merely loaded and saved.

#include <regex>

#include "fuzz_editor.h"
#include "fuzz_target.h"
#include "support/recording_reporter.h"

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

/// What reads the file without a window, which is far quicker.
void loadAndSaveSettings() {
    RecordingReporter reporter;
    Configuration configuration(FuzzEditor::instance().home.path());
    const ColorTable colors(configuration, reporter);
    const SearchEngine searchEngine(configuration.iniFile(), reporter);
    configuration.fileFilter();
    StartupFiles(configuration.iniFile()).take();
    FileHistory history;
    history.loadFileHistory(configuration.iniFile());
    history.addToFileHistory("a.c");
    history.saveFileHistory(configuration.iniFile());
    require(configuration.tabSize > 0, "tabs have a width");
    require(configuration.save(), "the settings are saved");
}

}  // namespace

void fuzz(FuzzInput input) {
    const int choice = input.takeByte();
    FuzzEditor::instance().home.write(iniName, input.rest());
    if (choice < std::ssize(commands)) return session(commands[choice]);
    loadAndSaveSettings();
}

std::vector<std::string> fuzzSeeds() {
    constexpr std::array extremes{"=2147483647", "=-2147483648", "=32767", "=-1", "=0"};
    const std::regex number("=-?[0-9]+");
    std::vector<std::string> seeds;
    std::string ini;
    for (char choice = 0; choice < std::ssize(commands); ++choice) {
        session(commands[static_cast<int>(choice)]);
        ini = FuzzEditor::instance().home.read(iniName);
        seeds.push_back(choice +
                        std::regex_replace(ini, number, extremes[choice % extremes.size()]));
    }
    for (const char* choice : {"\1", "\xFF"}) {
        seeds.push_back(choice + ini);
        seeds.push_back(choice + std::string("[History]\nStartupFile:0=a.c 2\nMenuFile:0=a.c\n"));
    }
    return seeds;
}

}  // namespace kelm
