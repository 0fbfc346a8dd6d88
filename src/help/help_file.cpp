/*
 * Reads the titles and keywords out of the bytes of a WinHelp file. The directory is searched for
 * an internal file by name, and the offset found there leads to its data. The system file gives
 * the titles and the keyword tree gives the keywords; one leaf reader walks both that tree and the
 * directory. Sizes and offsets come from the file itself, so stretches are cut to what exists, and
 * damage ends the reading with a result other than `Done`.
 */
#include "help/help_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "foundation/binary_file.h"

// A WinHelp file is a set of internal files, listed in a directory. The directory and the keywords
// are B-trees, of which only the chain of leaves matters here.

namespace kelm {
namespace {

using enum HelpIndexResult;

constexpr std::uint32_t helpMagic = 0x00035F3F;
constexpr int helpHeaderSize = 16;
constexpr int fileHeaderSize = 9;

constexpr int treeHeaderSize = 38;
constexpr int pageCountOffset = 30;
constexpr int entryCountOffset = 34;
// As the number of the next page this ends the chain of leaves.
constexpr int noPage = 0xFFFF;

constexpr int directoryPageSize = 1024;
constexpr int maxFileNameLength = 50;

constexpr int systemMagic = 0x6C;
constexpr int systemHeaderSize = 12;
constexpr int versionOffset = 2;
constexpr int oldVersion = 15;
constexpr int maxOldTitleLength = 32;
constexpr int titleRecord = 1;

constexpr int smallKeywordPage = 2048;
constexpr int largeKeywordPage = 4096;
constexpr int keywordDataSize = 6;

/// As much of that stretch as there is.
std::string_view slice(std::string_view bytes, std::size_t offset,
                       std::size_t size = std::string_view::npos) {
    // `substr` throws when the offset is past the end. Limiting the offset gives an empty view
    // instead: with 10 bytes, offset 50 becomes 10.
    return bytes.substr(std::min(offset, bytes.size()), size);
}

BinaryReader readerAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    return BinaryReader(std::string(slice(bytes, offset, size)));
}

int wordAt(std::string_view bytes, std::size_t offset) {
    return readerAt(bytes, offset, sizeof(std::uint16_t)).readWord();
}

std::uint32_t longAt(std::string_view bytes, std::size_t offset) {
    return readerAt(bytes, offset, sizeof(std::uint32_t)).readLong();
}

std::string untilNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

struct InternalFile {
    // The first long of the header is passed over; the used space is the second, four bytes in.
    InternalFile(std::string_view bytes, std::size_t offset)
        : usedSpace(longAt(bytes, offset + sizeof(std::uint32_t))),
          data(slice(bytes, offset + fileHeaderSize)) {}

    std::uint32_t usedSpace;
    std::string_view data;  ///< Up to the end of the help file.
};

/// Gives the entries of a B-tree in order. Each is a name, followed by data of a fixed size.
class LeafReader {
public:
    struct Entry {
        std::string name;
        std::string data;
    };

    // The counts are read from the tree's header, and the pages follow right after it.
    LeafReader(std::string_view tree, int pageSize, int dataSize)
        : pages_(slice(tree, treeHeaderSize)),
          pageSize_(pageSize),
          dataSize_(dataSize),
          pageCount_(wordAt(tree, pageCountOffset)),
          visited_(pageCount_) {}

    /// None after the last entry, and where the tree is damaged.
    std::optional<Entry> next() {
        // A loop and not a single test, because a page may hold no entries and the next one must
        // then be turned to.
        while (!damaged_ && entriesLeft_ == 0) {
            if (nextPage_ == noPage) return std::nullopt;
            turnPage();
        }
        --entriesLeft_;
        Entry entry;
        while (const int byte = page_.readByte()) {
            entry.name += static_cast<char>(byte);
        }
        entry.data = page_.readData(dataSize_);
        // Once set, the flag stays set, so further calls give none as well. An entry that runs
        // past its page is dropped, not returned in part.
        damaged_ = damaged_ || page_.overrun();
        return damaged_ ? std::nullopt : std::optional(entry);
    }

    bool isDamaged() const { return damaged_; }

private:
    void turnPage() {
        // A page number may be out of range or lead back to a page already read. With pages 0, 1,
        // 0 the third turn stops here, so a ring of pages cannot keep the reader going for ever.
        damaged_ = nextPage_ >= pageCount_ || visited_[nextPage_];
        if (damaged_) return;
        visited_[nextPage_] = true;
        // The product fits an `int`: page numbers stay below 65535 and pages have at most 4096
        // bytes, which makes less than 2^28.
        page_ = readerAt(pages_, nextPage_ * pageSize_, pageSize_);
        page_.readWord();  // The unused space.
        entriesLeft_ = page_.readWord();
        page_.readWord();  // The previous page.
        nextPage_ = page_.readWord();
        damaged_ = page_.overrun();
    }

    std::string_view pages_;
    int pageSize_;
    int dataSize_;
    int pageCount_;
    std::vector<bool> visited_;
    BinaryReader page_{""};
    int entriesLeft_ = 0;
    int nextPage_ = 0;
    bool damaged_ = false;
};

struct FileLookup {
    std::optional<InternalFile> file;
    HelpIndexResult failure = Done;
};

/// Older help files have names without the leading bar.
FileLookup findHelpDirectoryEntry(std::string_view bytes, std::string_view name,
                                  HelpIndexResult whenMissing) {
    // The offset of the directory is the long that follows the magic number.
    const InternalFile directory(bytes, longAt(bytes, sizeof helpMagic));
    if (directory.data.size() < treeHeaderSize) return {.failure = UnknownFormat};

    LeafReader entries(directory.data, directoryPageSize, sizeof(std::uint32_t));
    // The count from the header sets how many entries are expected. If the leaves end sooner, the
    // file counts as damaged; only a full search without a match gives `whenMissing`.
    for (auto left = longAt(directory.data, entryCountOffset); left > 0; --left) {
        const auto entry = entries.next();
        if (!entry) return {.failure = UnknownFormat};
        if (std::ssize(entry->name) > maxFileNameLength) return {.failure = BadDirectoryEntry};
        // `substr(1)` takes off the leading bar, so "|SYSTEM" also finds "SYSTEM". The name asked
        // for must not be empty.
        if (entry->name == name || entry->name == name.substr(1)) {
            return {InternalFile(bytes, longAt(entry->data, 0))};
        }
    }
    return {.failure = whenMissing};
}

std::optional<std::vector<std::string>> readTitles(const InternalFile& system) {
    // The size is tested first, which keeps `front()` and the fixed offsets below within the data.
    if (system.data.size() < std::max<std::size_t>(systemHeaderSize, system.usedSpace) ||
        system.data.front() != systemMagic) {
        return std::nullopt;
    }
    // In this version the title stands in a field of fixed length after the header, not in a
    // record.
    if (system.data[versionOffset] == oldVersion) {
        return std::vector{untilNul(system.data.substr(systemHeaderSize, maxOldTitleLength))};
    }

    std::vector<std::string> titles;
    // The data runs on to the end of the help file, so the used space must bound the records;
    // otherwise bytes of other internal files would be read as records.
    BinaryReader records = readerAt(system.data, 0, system.usedSpace);
    records.readData(systemHeaderSize);
    while (!records.atEnd()) {
        const int type = records.readWord();
        // The inner call reads the length, the outer one that many bytes. Records of other types
        // are read too, to reach the one after them.
        const std::string data = records.readData(records.readWord());
        if (type == titleRecord) titles.push_back(untilNul(data));
    }
    return records.overrun() ? std::nullopt : std::optional(titles);
}

std::optional<std::vector<std::string>> readKeywords(const InternalFile& tree) {
    const int pageCount = wordAt(tree.data, pageCountOffset);
    // Guards the division below.
    if (pageCount == 0) return std::nullopt;
    // The page size is worked out from the space used: 4134 bytes less the header of 38 leave
    // 4096, which is one page of 4096 or two of 2048. The 64-bit type lets a used space below 38
    // go negative instead of wrapping round.
    const auto pageSize = (std::int64_t{tree.usedSpace} - treeHeaderSize) / pageCount;
    if (pageSize != smallKeywordPage && pageSize != largeKeywordPage) return std::nullopt;

    std::vector<std::string> keywords;
    LeafReader entries(tree.data, static_cast<int>(pageSize), keywordDataSize);
    while (auto entry = entries.next()) {
        keywords.push_back(std::move(entry->name));
    }
    // `next` ends alike for the last entry and for damage, so the flag has to tell them apart. A
    // damaged tree gives no keywords, not those read up to there.
    return entries.isDamaged() ? std::nullopt : std::optional(keywords);
}

}  // namespace

HelpFileSummary readHelpFile(std::string_view bytes) {
    if (bytes.size() < helpHeaderSize || longAt(bytes, 0) != helpMagic) return {UnknownFormat};

    const FileLookup system = findHelpDirectoryEntry(bytes, "|SYSTEM", UnknownFormat);
    if (!system.file) return {system.failure};
    auto titles = readTitles(*system.file);
    if (!titles) return {UnknownFormat};

    // A missing keyword tree has its own result, since the file may be sound and merely have no
    // keywords.
    const FileLookup tree = findHelpDirectoryEntry(bytes, "|KWBTREE", NoKeywords);
    if (!tree.file) return {tree.failure};
    auto keywords = readKeywords(*tree.file);
    if (!keywords) return {UnknownFormat};
    return {Done, std::move(*titles), std::move(*keywords)};
}

}  // namespace kelm
