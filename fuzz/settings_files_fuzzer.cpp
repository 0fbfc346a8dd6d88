// Reads any bytes as one of the files of the configuration directory, and uses what was read. The
// first byte picks the file.

#include "fuzz_editor.h"
#include "fuzz_target.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"
#include "resources/menus.h"
#include "shell/dialogs/find_dialog.h"
#include "syntax/syntax_lexer.h"

namespace kelm {
namespace {

using namespace std::string_literals;

FuzzEditor& editor() {
    return FuzzEditor::instance();
}

/// The status bar would spend most of the time painting.
DialogContext context() {
    struct Silence : Reporter {
        void showMessage(std::string_view, Clearing) override {}
        void showNotice(std::string_view) override {}
    };
    // Static, because callers go on using the reporter through the returned context after this
    // call has ended.
    static Silence silence;
    return {editor().frame(), editor().frame().configuration(), silence};
}

// Works on a copy of its own, because a lookup can leave a prefix pending and the callers hold
// their keymaps as const.
void useKeymap(Keymap keymap) {
    for (Menu& menu : mainMenuBar()) {
        keymap.updateMenuKeyTexts(menu, PrefixKeyList());
    }
    for (const KeymapTable& table : keymap.tables()) {
        for (const KeyBinding& binding : table.bindings) {
            // Gives the keys in the order a user presses them: the prefix of the table, then the
            // bound key.
            keymap.lookup(table.prefix);
            keymap.lookup(binding.key);
        }
    }
    require(keymap.save("Copy", context().configuration, context().reporter), "a keymap saves");
    const auto copy = Keymap::load("Copy", context().configuration, context().reporter);
    require(copy && std::ranges::equal(copy->tables(), keymap.tables()), "a keymap comes back");

    const std::string textPath = editor().work.path("copy.key");
    require(keymap.exportText(textPath), "a keymap is exported");
    const auto imported = Keymap::importText(textPath);
    // The text form is held to less than the saved one: the number of tables has to agree, but
    // their bindings are not compared.
    require(imported && imported->tables().size() == keymap.tables().size(), "it is imported");
}

void readKeymap(const std::string& path) {
    // Keymap::load wants a name and finds the file through the configuration, so the directory is
    // taken off. Arbitrary bytes often make no keymap, and that is a normal result.
    const auto keymap = Keymap::load(fileNameOf(path), context().configuration, context().reporter);
    if (keymap) useKeymap(*keymap);
}

void readKeymapText(const std::string& path) {
    if (const auto keymap = Keymap::importText(path)) useKeymap(*keymap);
}

// The path goes unused, because PrefixKeyList finds its file through the configuration. The other
// readers without a named parameter work the same way.
void readPrefixKeys(const std::string&) {
    const PrefixKeyList prefixKeys(context().configuration);
    Keymap keymap(defaultBindings());
    for (const PrefixKey& prefix : prefixKeys.entries()) {
        // Binds each prefix key under itself, so that pressing it twice means FileNew. The key
        // text asked for below then has bindings with a prefix to choose from.
        keymap.bind(prefix.key, {prefix.key, Command::FileNew});
    }
    keymap.keyTextOfCommand(Command::FileNew, prefixKeys);
}

void readProfile(const std::string& path) {
    const SlotColors colors{};
    SyntaxLexer lexer(colors);
    if (!lexer.load(path, context().reporter)) return;
    // Mixes fixed pieces, among them a tab, a number and a string with a backslash before its
    // second quote, with the delimiters and comment marks just loaded. The scan so meets the
    // syntax of this very profile.
    const std::string line = "#if a\t1 \"b\\\" " + lexer.delimiters() + lexer.commentStart() +
                             lexer.commentEnd() + lexer.description() + lexer.lineComment();
    lexer.setText(line);
    // Ends only when the lexer reaches the end of the line, so a token that does not move on would
    // show as a hang.
    while (lexer.nextToken().kind != TokenKind::EndOfLine) {
    }
    require(lexer.save(path, context().reporter) && lexer.load(path, context().reporter),
            "a profile comes back");
}

/// The steps are not run, since they could start any program.
void readMacro(const std::string& path) {
    struct Bystander : MacroPlayer {
        void playCommand(Command) override {}
        void playCharacter(char, ShiftState) override {}
        void refreshAfterStep() override {}
    } player;
    KeyboardMacro macro(player, context().reporter);
    if (!macro.load(path) || !macro.hasSteps()) return;
    // Goes through the steps without effect, since all three functions of the player are empty.
    macro.play();
    KeyboardMacro copy(player, context().reporter);
    // The order matters: the save replaces the input file, and the copy then loads what was saved,
    // not the original bytes.
    require(macro.save(path) && copy.load(path) && std::ranges::equal(copy.steps(), macro.steps()),
            "a macro comes back");
}

void readMacroList(const std::string&) {
    MenuBar menuBar = mainMenuBar();
    MacroMenuList(context()).rebuildMenu(popupOf(menuBar, Popup::Macros));
}

void readTemplates(const std::string&) {
    const TemplateSet set(context());
    for (const ElectricTemplate& entry : set.templates()) {
        // Entries without a name are exempt. Only a hit is asked for, not this very entry, so two
        // templates of the same name both pass.
        require(entry.name.empty() || set.find(entry.name), "every template is found by its name");
    }
}

void readTools(const std::string&) {
    MenuBar menuBar = mainMenuBar();
    ToolManager(context(), editor().frame()).rebuildMenu(popupOf(menuBar, Popup::Tools));
}

void readHistory(const std::string& path) {
    static const DialogLayout layout{"", layout::comboBox(FindControl::FindWhat)};
    Dialog dialog(editor().frame(), layout);
    HistoryComboBox history(dialog, FindControl::FindWhat, context().configuration,
                            fileNameOf(path));
    history.setText("new");
    // Acts as a press of a dialog button, which is when the history takes in the text. The text
    // therefore has to be set before.
    dialog.buttonPressed.raise();
    require(history.find("new").has_value(), "a history takes a new entry");
}

struct SettingsFile {
    std::string_view name;
    void (*read)(const std::string& path);
    // Empty for a plain file, whose seed is then the complete content.
    std::optional<InfoKind> kind;
    std::string seed;  ///< Of an information file, only the body.
};

// The position in this table is the first byte of an input, so a new file belongs at the end. The
// seeds with NULs inside need the s suffix: without it, the one for Keys.BND would stop after its
// first byte.
const SettingsFile files[] = {
    {"Keys.BND", readKeymap, InfoKind::Keymap, "\1\0\1\0\0\0\0\0\1\0A\0\2\0\xE9\3"s},
    {"KelmC.PRF", readProfile, InfoKind::Profile, std::string(400, '\0')},
    {"keys.mac", readMacro, InfoKind::Macro, "\1"s + std::string(39, '\0')},
    {"KelmMac.INF", readMacroList, InfoKind::MacroList, "\1Name"s + std::string(400, '\0')},
    {"KelmElec.INF", readTemplates, InfoKind::TemplateList,
     "\1\0\2\0if"s + std::string(1100, '\0')},
    {"KelmTool.INF", readTools, InfoKind::ToolList, "\1"s + std::string(900, '\0')},
    {"keys.key", readKeymapText, {}, "1\n2\n0 0 1\n65 2 FileNew\n75 2 1\n66 0 FileSave\n"},
    {"prefix.dat", readPrefixKeys, {}, "; name, key and shift state\nCtrl+K 75 2\n"},
    {"KelmFnd.his", readHistory, {}, "\1\2\3one\0\3two\0"s},
};

std::string pathOf(const SettingsFile& file) {
    return context().configuration.directory(InstallDirectory::Configuration).append(file.name);
}

// Lets InfoFile write the body to the real path and reads the result back, so that the seed
// carries whatever InfoFile puts around a body and gets past the first checks on loading.
std::string seedOf(const SettingsFile& file) {
    if (!file.kind) return file.seed;
    BinaryWriter body;
    body.writeData(file.seed);
    InfoFile(*file.kind, pathOf(file), context().reporter).save(body);
    return readFile(pathOf(file)).value();
}

}  // namespace

void fuzz(FuzzInput input) {
    const SettingsFile& file = input.takeOneOf(files);
    require(createFreshFile(pathOf(file), input.rest()), "the file can be written");
    file.read(pathOf(file));
    editor().desktop.settle();
}

std::vector<std::string> fuzzSeeds() {
    std::vector<std::string> seeds;
    for (const SettingsFile& file : files) {
        // The size before the push is the index of the file: the seed for Keys.BND begins with
        // byte 0, the next one with byte 1.
        seeds.push_back(static_cast<char>(seeds.size()) + seedOf(file));
    }
    return seeds;
}

}  // namespace kelm
