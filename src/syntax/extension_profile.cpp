/*
 * Holds the rules of one syntax and moves them to and from a file of fixed-width fields. Keywords
 * are found by binary search, so one comparison governs both sorting and searching. Loading reads
 * into a separate profile, sorts it and only then replaces this one; saving sorts this one and
 * writes it.
 */
#include "syntax/extension_profile.h"

#include <algorithm>
#include <functional>

#include "foundation/ascii.h"
#include "foundation/info_file.h"

namespace kelm {
namespace {

// The file stores the count in one word, which can't hold more than 65,535.
constexpr std::size_t maxKeywordCount = 0xFFFF;

// Has to stay in ascending order, because a new profile searches it without sorting. Being all
// lower case, it is in order whether or not case counts.
constexpr std::string_view builtInKeywords[] = {
    "asm",     "auto",     "break",     "case",    "catch",    "cdecl",    "char",     "class",
    "const",   "continue", "default",   "delete",  "do",       "double",   "else",     "enum",
    "extern",  "far",      "float",     "for",     "friend",   "goto",     "huge",     "if",
    "inline",  "int",      "interrupt", "long",    "near",     "new",      "operator", "overload",
    "pascal",  "private",  "protected", "public",  "register", "return",   "short",    "signed",
    "sizeof",  "static",   "struct",    "switch",  "template", "this",     "throw",    "try",
    "typedef", "union",    "unsigned",  "virtual", "void",     "volatile", "while",
};

/// A text field has room for a NUL after its last character.
constexpr int fieldWidth(int maxLength) {
    return maxLength + 1;
}

KeywordTable readKeywordTable(BinaryReader& body) {
    KeywordTable table;
    // A damaged count ends the loop once the body runs out, instead of adding up to 65,535
    // entries.
    for (int count = body.readWord(); count > 0 && !body.overrun(); --count) {
        const int length = body.readWord();
        // All 21 characters of the field are read whatever the length, so that the next entry
        // starts in the right place; "if" then keeps 2 of them.
        table.push_back(body.readText(fieldWidth(ExtensionProfile::maxKeyword)).substr(0, length));
    }
    return table;
}

void writeKeywordTable(BinaryWriter& body, const KeywordTable& table) {
    body.writeWord(static_cast<int>(table.size()));
    for (const std::string& keyword : table) {
        body.writeWord(static_cast<int>(keyword.size()));
        body.writeText(keyword, fieldWidth(ExtensionProfile::maxKeyword));
    }
}

}  // namespace

ExtensionProfile::ExtensionProfile() {
    tables_.front().assign(std::begin(builtInKeywords), std::end(builtInKeywords));
}

void ExtensionProfile::setKeywords(KeywordTable keywords) {
    // The minimum means that this can only shrink the table. Keywords stay in the order given, so
    // hasKeyword can't be relied on until they are sorted.
    keywords.resize(std::min(keywords.size(), maxKeywordCount));
    for (std::string& keyword : keywords) {
        keyword = keyword.substr(0, maxKeyword);
    }
    tables_.front() = std::move(keywords);
}

bool ExtensionProfile::hasKeyword(std::string_view word) const {
    // Needs the order of the last sort, so a change of ignoreCase calls for another sort before
    // the next search.
    return std::ranges::binary_search(keywords(), word,
                                      std::bind_front(&ExtensionProfile::comesBefore, this));
}

bool ExtensionProfile::load(const std::string& path, Reporter& reporter) {
    auto loaded = InfoFile(InfoKind::Profile, path, reporter).load([](BinaryReader& body) {
        ExtensionProfile profile;
        profile.readBody(body);
        return profile;
    });
    if (!loaded) return false;
    // Has to follow the reading of the whole body, because the order depends on the ignoreCase
    // found there.
    loaded->sortKeywords();
    *this = std::move(*loaded);
    return true;
}

bool ExtensionProfile::save(const std::string& path, Reporter& reporter) {
    sortKeywords();
    return InfoFile(InfoKind::Profile, path, reporter).save(writeBody());
}

// When case counts, "If" comes before "else", since capitals have the lower codes; when it
// doesn't, "else" comes first.
bool ExtensionProfile::comesBefore(std::string_view first, std::string_view second) const {
    return ignoreCase ? compareNoCase(first, second) < 0 : first < second;
}

void ExtensionProfile::sortKeywords() {
    for (KeywordTable& table : tables_) {
        std::ranges::sort(table, std::bind_front(&ExtensionProfile::comesBefore, this));
    }
}

// Mirrors writeBody step by step. Nothing in the body names a field, so moving or resizing one on
// one side only shifts all that follow it.
void ExtensionProfile::readBody(BinaryReader& body) {
    description_ = body.readText(fieldWidth(maxDescription));
    commentStart_ = body.readText(fieldWidth(maxToken));
    extension_ = body.readText(fieldWidth(maxExtension));
    commentEnd_ = body.readText(fieldWidth(maxToken));
    delimiters_ = body.readText(fieldWidth(maxDelimiters));
    lineComment_ = body.readText(fieldWidth(maxToken));
    quoteChar = static_cast<char>(body.readByte());
    preprocessorChar = static_cast<char>(body.readByte());
    escapeChar = static_cast<char>(body.readByte());
    ignoreCase = body.readWord() != 0;
    for (KeywordTable& table : tables_) {
        table = readKeywordTable(body);
    }
}

BinaryWriter ExtensionProfile::writeBody() const {
    BinaryWriter body;
    body.writeText(description_, fieldWidth(maxDescription));
    body.writeText(commentStart_, fieldWidth(maxToken));
    body.writeText(extension_, fieldWidth(maxExtension));
    body.writeText(commentEnd_, fieldWidth(maxToken));
    body.writeText(delimiters_, fieldWidth(maxDelimiters));
    body.writeText(lineComment_, fieldWidth(maxToken));
    body.writeByte(quoteChar);
    body.writeByte(preprocessorChar);
    body.writeByte(escapeChar);
    body.writeWord(ignoreCase);
    for (const KeywordTable& table : tables_) {
        writeKeywordTable(body, table);
    }
    return body;
}

}  // namespace kelm
