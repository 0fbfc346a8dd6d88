/*
 * Ties each option to its section and key through one table, which both reading and writing walk
 * from top to bottom. An entry holds a member pointer or a small struct around one, and the type
 * held decides how the text is converted. `KeyReader` turns the file's text into an option and
 * `KeyText` does the reverse, so a new kind of option needs an overload in both. Reading starts
 * from a default `Options` and replaces values key by key.
 */
#include "foundation/option_keys.h"

#include <limits>
#include <variant>

namespace kelm {
namespace {

constexpr std::string_view editor = "Editor Options";
constexpr std::string_view keyboard = "Keyboard Options";
constexpr std::string_view filter = "Filter Options";
constexpr std::string_view history = "History";
constexpr std::string_view expressions = "RegularExpress";

// A whole number with the range that is accepted on reading, both ends included. Without bounds of
// its own an entry takes 0 up to the largest `short`.
struct Number {
    int Options::*field;
    int least = 0;
    int most = std::numeric_limits<short>::max();
};

// A text option. `longest` cuts what is read from the file; writing puts out the text in full.
struct Words {
    std::string Options::*field;
    std::size_t longest = std::string::npos;
};

// One of the user's filters, found by its place in the array rather than by a member pointer.
// `index` counts from 0, so "Filter1" holds 0, and it must stay below `Options::filterCount`.
struct Filter {
    static constexpr std::size_t longest = 80;
    int index;
};

// When `writeOptions` puts the key in the file. It has no bearing on reading: a key marked `Never`
// is still read.
enum class Saved { Always, WhenChanged, Never };

struct OptionKey {
    std::string_view section;
    std::string_view key;
    // The kinds must stay distinct types, as the visitors choose their overload by type alone. A
    // plain `int` member therefore goes in as a `Number`, with its range.
    std::variant<bool Options::*, ShowMode Options::*, Number, Words, Filter> option;
    Saved saved = Saved::Always;
};

/// In the order of writing.
constexpr OptionKey optionKeys[] = {
    {editor, "WrapColumn", Number{&Options::wrapColumn}},
    {editor, "RestoreSize", &Options::restoreSize},
    {editor, "FileRead", &Options::fileRead},
    {editor, "FileWrite", &Options::fileWrite},
    {editor, "OEMRead", &Options::oemRead},
    {editor, "OEMWrite", &Options::oemWrite},
    {editor, "LineWrap", &Options::lineWrap},
    {editor, "DisplayMode", &Options::displayMode},
    {editor, "MultipleCopies", &Options::multipleCopies},
    {editor, "PrintFilter", &Options::printFilter},
    {editor, "HasMargin", &Options::hasMargin},
    {editor, "ToolBar", &Options::toolBar},
    {editor, "StatusBar", &Options::statusBar},
    {editor, "InsertMode", &Options::insertMode},
    {editor, "MakeSound", &Options::makeSound},
    {editor, "SmartIndent", &Options::smartIndent},
    {editor, "SmartBrace", &Options::smartBrace},
    {editor, "SmartTemplate", &Options::smartTemplate},
    {editor, "UseExplorer", &Options::useExplorer},
    {editor, "SmallIconCaption", &Options::smallIconCaption},
    {editor, "TabSize", Number{&Options::tabSize, 1, 128}},
    {editor, "UseTabs", &Options::useTabs},
    {editor, "AutoBackup", &Options::autoBackup},
    {editor, "BackupInterval", Number{&Options::backupInterval}},
    {editor, "RestoreFiles", &Options::restoreFiles},
    {editor, "RestoreDirectory", &Options::restoreDirectory},
    {editor, "CheckOnReload", &Options::checkOnReload},
    {editor, "InsertAfterCursor", &Options::insertAfterCursor},
    {editor, "SearchInclude", &Options::searchInclude},
    {editor, "DefaultSearchPath", Words{&Options::defaultSearchPath}, Saved::WhenChanged},
    {editor, "Keymap", Words{&Options::keymap, 50}},
    {editor, "Clock24Hour", &Options::clock24Hour, Saved::Never},
    {editor, "SmartBraceMode", Number{&Options::smartBraceMode}, Saved::WhenChanged},

    {keyboard, "BriefCursor", &Options::briefCursor},
    {keyboard, "AllowAlt", &Options::allowAlt},
    {keyboard, "AllowControl", &Options::allowControl},
    {keyboard, "KeyDeleteMark", &Options::keyDeleteMark},

    {filter, "UseDefaults", &Options::useDefaults},
    {filter, "Filter1", Filter{0}},
    {filter, "Filter2", Filter{1}},
    {filter, "Filter3", Filter{2}},
    {filter, "Filter4", Filter{3}},
    {filter, "Filter5", Filter{4}},
    {filter, "Filter6", Filter{5}},
    {filter, "Filter7", Filter{6}},
    {filter, "Filter8", Filter{7}},
    {filter, "Filter9", Filter{8}},

    {history, "LastDirectoryUsed", Words{&Options::lastDirectoryUsed}},

    {expressions, "Errors", Words{&Options::errors, 99}, Saved::Never},
    {expressions, "Functions", Words{&Options::functions, 99}, Saved::Never},
};

/// Reads one key into its option, which holds its default until then.
struct KeyReader {
    const IniFile& ini;
    const OptionKey& entry;
    Options& options;

    // The option's present value serves as the fallback, so a missing key leaves it as it was.
    int number(int fallback) const { return ini.readInt(entry.section, entry.key, fallback); }
    void readText(std::string& text, std::size_t longest) const {
        // `text` is its own fallback here. That works because `readString` returns a new string,
        // which is complete before the assignment replaces the old one.
        text = ini.readString(entry.section, entry.key, text, longest);
    }

    // Any number but 0 switches the option on, though only "1" and "0" are written.
    void operator()(bool Options::*flag) const { options.*flag = number(options.*flag) != 0; }
    void operator()(Words words) const { readText(options.*words.field, words.longest); }
    void operator()(Filter which) const { readText(options.filters[which.index], Filter::longest); }

    void operator()(Number range) const {
        // A number out of range is dropped, not moved to the nearest bound: a "TabSize" of 200
        // exceeds 128, so the option keeps its default of 3.
        const int value = number(options.*range.field);
        if (value >= range.least && value <= range.most) options.*range.field = value;
    }

    void operator()(ShowMode Options::*field) const {
        using enum ShowMode;
        // The number is compared with each listed mode instead of being cast, so one that matches
        // none of the four leaves the default in place.
        const int value = number(static_cast<int>(options.*field));
        for (const ShowMode mode : {Normal, Minimized, Maximized, Restored}) {
            if (value == static_cast<int>(mode)) options.*field = mode;
        }
    }
};

/// An option as the file holds it.
struct KeyText {
    const Options& options;

    std::string operator()(bool Options::*flag) const { return options.*flag ? "1" : "0"; }
    std::string operator()(Words words) const { return options.*words.field; }
    std::string operator()(Filter which) const { return options.filters[which.index]; }
    std::string operator()(Number range) const { return std::to_string(options.*range.field); }
    std::string operator()(ShowMode Options::*field) const {
        return std::to_string(static_cast<int>(options.*field));
    }
};

}  // namespace

Options readOptions(const IniFile& ini) {
    Options options;
    for (const OptionKey& entry : optionKeys) {
        // The reader holds references to the entry and to `options`, so it is built afresh for
        // each key and fills the result directly.
        std::visit(KeyReader{ini, entry, options}, entry.option);
    }
    return options;
}

void writeOptions(const Options& options, const Options& stored, IniFile& ini) {
    for (const OptionKey& entry : optionKeys) {
        const std::string text = std::visit(KeyText{options}, entry.option);
        // Both sides are compared in the form the file would hold. A `WhenChanged` key that equals
        // `stored` is not written, so a default that was never in the file does not appear there.
        const bool changed = text != std::visit(KeyText{stored}, entry.option);
        if (entry.saved == Saved::Always || (entry.saved == Saved::WhenChanged && changed)) {
            ini.writeString(entry.section, entry.key, text);
        }
    }
}

}  // namespace kelm
