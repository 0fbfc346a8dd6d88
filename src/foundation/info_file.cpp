/*
 * Reads and writes settings files that start with a header of fixed fields, which names the
 * version and the kind of the contents. openBody checks the header and returns a reader that
 * stands at the first byte of the body; once the caller has read its fields, isWhole tells whether
 * they were all there. save looks at the file already in place, then replaces it whole with a new
 * header and the given body. Failures are reported under the shown name.
 */
#include "foundation/info_file.h"

#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view ownSignature = "ORNKVQPWMDX";
constexpr std::string_view currentVersion = "01.00";

std::string_view nameOf(InfoKind kind) {
    switch (kind) {
        case InfoKind::Profile: return "FILE_EXTENSION";
        case InfoKind::Keymap: return "FILE_KEYMAP";
        case InfoKind::Macro: return "FILE_KEYMACRO";
        case InfoKind::MacroList: return "FILE_MACROINFO";
        case InfoKind::TemplateList: return "FILE_ELECINFO";
        case InfoKind::ToolList: return "FILE_TOOLINFO";
    }
    return {};
}

// Depends on the order of the enumerators: MacroList and those after it count as lists.
bool isList(InfoKind kind) {
    return kind >= InfoKind::MacroList;
}

struct InfoFileHeader {
    std::string signature{ownSignature};
    std::string title{productName};
    std::string maker{productMaker};
    std::string notice = "Settings file. Not to be edited as text.";
    std::string version{currentVersion};
    std::string kind;
};

struct HeaderField {
    std::string InfoFileHeader::*text;
    int width;
};

// Order and widths are the layout on disk, for reading and writing alike. They add up to 140
// bytes, where the body begins, so a change here shifts it for files already written.
constexpr HeaderField headerFields[] = {
    {&InfoFileHeader::signature, 15}, {&InfoFileHeader::title, 25},   {&InfoFileHeader::maker, 25},
    {&InfoFileHeader::notice, 50},    {&InfoFileHeader::version, 10}, {&InfoFileHeader::kind, 15},
};

/// A header's text may fill its field, with no NUL.
InfoFileHeader readHeader(BinaryReader& file) {
    InfoFileHeader header;
    for (const auto& [text, width] : headerFields) {
        // Going through c_str drops the NULs that fill the field; readText would take the last
        // character of a full one.
        header.*text = file.readData(width).c_str();
    }
    return header;
}

void writeHeader(BinaryWriter& file, const InfoFileHeader& header) {
    for (const auto& [text, width] : headerFields) {
        file.writeText(header.*text, width);
    }
}

// Leaves the version out, so that isOfAnotherVersion can tell an unknown format from a foreign
// file.
bool isOwnKind(const InfoFileHeader& header, InfoKind kind) {
    return header.signature == ownSignature && header.kind == nameOf(kind);
}

/// A file of another version is of a format that this editor does not know.
bool checkHeader(const InfoFileHeader& header, InfoKind kind) {
    return isOwnKind(header, kind) && header.version == currentVersion;
}

}  // namespace

InfoFile::InfoFile(InfoKind kind, std::string path, Reporter& reporter, std::string shownName)
    : kind_(kind), file_(std::move(path)), reporter_(reporter), shownName_(std::move(shownName)) {
    // The parameter has been moved from by now, hence the path comes from file_.
    if (shownName_.empty()) shownName_ = isList(kind) ? fileNameOf(file_.path()) : file_.path();
}

std::optional<BinaryReader> InfoFile::openBody() const {
    // A list that does not exist yet is no failure, so nothing is reported.
    if (isList(kind_) && !exists()) return std::nullopt;
    const BusyCursor busy;
    return open(kind_ == InfoKind::Macro ? Text::MacroLoadFailed : Text::InfoFileCreateFailed);
}

bool InfoFile::save(const BinaryWriter& body) const {
    const BusyCursor busy;
    const bool updatesList = isList(kind_) && exists();
    // An existing list must have a good header before it is replaced. For other kinds only a file
    // of the same kind but another version stops the saving.
    if (updatesList && !open(Text::InfoFileOpenFailed)) return false;
    if (!updatesList && isOfAnotherVersion()) {
        report(Text::InfoFileCorrupt);
        return false;
    }

    BinaryWriter contents;
    writeHeader(contents, {.kind = std::string(nameOf(kind_))});
    contents.writeData(body.bytes());
    if (file_.create(contents)) return true;
    const Text failure = updatesList ? Text::InfoFileOpenFailed : Text::InfoFileCreateFailed;
    reporter_.fail(whyNotWritten(file_.path(), message(failure, shownName_)));
    return false;
}

std::optional<BinaryReader> InfoFile::open(Text failure) const {
    auto contents = file_.open();
    // An empty file gets the caller's message, like one that does not open, and not the one for
    // corrupt files.
    if (!contents || contents->atEnd()) {
        report(failure);
        return std::nullopt;
    }
    const InfoFileHeader header = readHeader(*contents);
    if (contents->overrun() || !checkHeader(header, kind_)) {
        report(Text::InfoFileCorrupt);
        return std::nullopt;
    }
    return contents;
}

bool InfoFile::isOfAnotherVersion() const {
    auto contents = exists() ? file_.open() : std::nullopt;
    // A file that cannot be read does not count as another version; save then goes on and lets
    // create decide.
    if (!contents) return false;
    const InfoFileHeader header = readHeader(*contents);
    return !contents->overrun() && isOwnKind(header, kind_) && header.version != currentVersion;
}

bool InfoFile::isWhole(const BinaryReader& body) const {
    if (!body.overrun()) return true;
    report(Text::InfoFileCorrupt);
    return false;
}

void InfoFile::report(Text failure) const {
    reporter_.fail(message(failure, shownName_));
}

}  // namespace kelm
