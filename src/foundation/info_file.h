#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/binary_file.h"
#include "foundation/reporter.h"
#include "resources/texts.h"

namespace kelm {

/// The last three are the editor's lists, of which a home has one each. A list that is missing is
/// simply empty, and a file of another kind or version that has a list's name is never overwritten.
enum class InfoKind { Profile, Keymap, Macro, MacroList, TemplateList, ToolList };

/// A binary settings file: a header that names its kind, then a body that belongs to its owner.
/// Loading and saving show the busy cursor and report their own failures.
class InfoFile {
public:
    /// Reports name the file as `shownName`; without one, a list by its name and others by path.
    InfoFile(InfoKind kind, std::string path, Reporter& reporter, std::string shownName = {});

    bool exists() const { return file_.exists(); }

    /// The body as `read` takes it in, or nothing once a failure has been reported. A body that
    /// ends before `read` has all its fields is reported, and none of it is used.
    template <typename Read>
    auto load(Read read) const -> std::optional<std::invoke_result_t<Read&, BinaryReader&>> {
        auto body = openBody();
        if (!body) return std::nullopt;
        auto contents = read(*body);
        if (!isWhole(*body)) return std::nullopt;
        return contents;
    }

    /// A list: its count, read by `readCount`, then as many records, of which at most `maxCount`
    /// are taken. A file that ends too soon is reported, and gives its whole records only.
    template <typename Record>
    std::optional<std::vector<Record>> loadRecords(int (BinaryReader::*readCount)(), int maxCount,
                                                   Record (*readRecord)(BinaryReader&)) const {
        auto body = openBody();
        if (!body) return std::nullopt;
        const int count = std::min(((*body).*readCount)(), maxCount);
        std::vector<Record> records;
        while (!body->overrun() && std::ssize(records) < count) {
            Record record = readRecord(*body);
            if (!body->overrun()) records.push_back(std::move(record));
        }
        isWhole(*body);
        return records;
    }

    /// After a failure the old file stands. A file that another version of the editor wrote is
    /// never written over, as its contents would be lost; a list also spares a file of another
    /// kind.
    bool save(const BinaryWriter& body) const;

private:
    /// The body of a file of this kind and version, after a header that is whole.
    std::optional<BinaryReader> openBody() const;
    std::optional<BinaryReader> open(Text failure) const;

    /// A whole header of this kind in another version, whatever follows it.
    bool isOfAnotherVersion() const;

    /// Reports a body that ended before all of it was read.
    bool isWhole(const BinaryReader& body) const;

    void report(Text failure) const;

    InfoKind kind_;
    BinaryFile file_;
    Reporter& reporter_;
    std::string shownName_;
};

}  // namespace kelm
