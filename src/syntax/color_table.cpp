/*
 * Holds the colour scheme as palette indexes and, derived from it, the actual colour of each slot,
 * which the lexers use. Loading starts from the classic scheme and lays the stored values over it.
 * Lexers are made on the first request for an extension and cached by profile path; extensions
 * without a profile file share the default lexer.
 */
#include "syntax/color_table.h"

#include <algorithm>

#include "platform/system/file_system.h"
#include "syntax/profile_files.h"
#include "syntax/syntax_lexer.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Color Table";

struct SlotKey {
    ColorSlot slot;
    std::string_view key;
};

// Ties each slot to its INI key by name, so the order of the rows does not matter, but a changed
// key loses the stored colour.
constexpr SlotKey slotKeys[] = {
    {ColorSlot::Symbol, "Symbol"},        {ColorSlot::String, "String"},
    {ColorSlot::Number, "Number"},        {ColorSlot::Comment, "Comment"},
    {ColorSlot::Keyword, "Keyword"},      {ColorSlot::DefaultText, "Default"},
    {ColorSlot::Preprocessor, "Preproc"}, {ColorSlot::MarkingBackground, "Markblock"},
    {ColorSlot::MarkingText, "Marktext"}, {ColorSlot::Background, "Background"},
};

}  // namespace

ColorTable::ColorTable(Configuration& configuration, Reporter& reporter)
    : configuration_(configuration),
      reporter_(reporter),
      defaultLexer_(std::make_shared<SyntaxLexer>(slotColors_)) {
    load();
}

ColorTable::~ColorTable() {
    save();
}

void ColorTable::load() {
    ColorScheme scheme = classicScheme;
    for (const auto& [slot, key] : slotKeys) {
        int& index = scheme[static_cast<int>(slot)];
        const int stored = configuration_.iniFile().readInt(section, key, index);
        // An index outside the palette leaves the classic colour of that slot. With 16 colours, a
        // stored 16 or -1 would be ignored.
        if (stored >= 0 && stored < std::ssize(palette)) index = stored;
    }
    setScheme(scheme);
}

void ColorTable::save() {
    for (const auto& [slot, key] : slotKeys) {
        configuration_.iniFile().writeInt(section, key, scheme_[static_cast<int>(slot)]);
    }
}

void ColorTable::setScheme(const ColorScheme& scheme) {
    scheme_ = scheme;
    // Overwrites the array in place, as the lexers were built on it. The indexes are not checked
    // here, so callers must pass ones within the palette.
    std::ranges::transform(scheme, slotColors_.begin(),
                           [](int index) { return palette[index].color; });
}

std::shared_ptr<SyntaxLexer> ColorTable::profileForExtension(std::string_view extension) {
    const std::string path = profileFilePath(configuration_, extension);
    // The cache comes before the disk, so a changed or deleted profile file goes unnoticed until
    // dropProfile is called.
    if (const auto cached = lexerCache_.find(path); cached != lexerCache_.end()) {
        return cached->second;
    }
    // The default lexer is not cached under this path, so a profile file created later is found at
    // the next request.
    if (!fileExists(path)) return defaultLexer_;

    // A damaged file is cached too, so that it is reported only once.
    const auto lexer = std::make_shared<SyntaxLexer>(slotColors_);
    lexer->load(path, reporter_);
    return lexerCache_[path] = lexer;
}

void ColorTable::dropProfile(std::string_view extension) {
    lexerCache_.erase(profileFilePath(configuration_, extension));
}

}  // namespace kelm
