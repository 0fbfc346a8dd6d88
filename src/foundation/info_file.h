#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/binary_file.h"
#include "foundation/reporter.h"
#include "resources/texts.h"

namespace kelm {

/// The last three are the editor's lists, of which a home has one each. A list that is missing is
/// simply empty, and a file of another kind that has a list's name is never overwritten.
enum class InfoKind { Profile, Keymap, Macro, MacroList, TemplateList, ToolList };

/// What follows the header of an information file.
struct InfoBody : BinaryReader {
    bool isCurrentVersion = false;
};

/// A binary settings file: a header that names its kind, then a body that belongs to its owner.
/// Loading and saving show the busy cursor and report their own failures.
class InfoFile {
public:
    /// Reports name the file as `shownName`; without one, a list by its name and others by path.
    InfoFile(InfoKind kind, std::string path, Reporter& reporter, std::string shownName = {});

    bool exists() const { return file_.exists(); }

    std::optional<InfoBody> load() const;

    /// After a failure the old file stands.
    bool save(const BinaryWriter& body) const;

    /// The records of a list; blank ones from a file of another version. A file that ends too soon
    /// is reported, and gives its whole records.
    template <typename Record>
    std::vector<Record> readRecords(InfoBody& body, int count,
                                    Record (*readRecord)(BinaryReader&)) const {
        std::vector<Record> records;
        while (std::ssize(records) < count) {
            Record record = body.isCurrentVersion ? readRecord(body) : Record{};
            if (body.overrun()) {
                reportCorrupt();
                break;
            }
            records.push_back(std::move(record));
        }
        return records;
    }

    /// For an owner that finds the body damaged.
    void reportCorrupt() const;

private:
    std::optional<InfoBody> open(Text failure) const;
    void report(Text failure) const;

    InfoKind kind_;
    BinaryFile file_;
    Reporter& reporter_;
    std::string shownName_;
};

}  // namespace kelm
