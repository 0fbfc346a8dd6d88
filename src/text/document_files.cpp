#include "text/document.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/buffered_file.h"
#include "foundation/message_buffer.h"
#include "foundation/reporter.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "text/document_file.h"

namespace kelm {
namespace {

constexpr std::string_view noName = "name.bad";

}  // namespace

void Document::setFileName(std::string_view path) {
    hasFileName_ = !path.empty();
    fullPath_ = hasFileName_ ? path : noName;
}

std::string Document::shortName() const {
    return fileNameOf(fullPath_);
}

void Document::makeEmpty() {
    LineList lines(*this);
    lines.insert(0, {});
    startAfresh(std::move(lines));
    hasFileName_ = false;
    nulsReplaced_ = false;
}

bool Document::load() {
    if (fullPath_.empty()) return false;
    if (readLines()) return true;
    makeEmpty();
    return false;
}

bool Document::reload() {
    if (!hasFileName_) return false;
    const CursorState cursor = cursorState();
    const bool loaded = readLines();
    restore(cursor);
    reporter_.inform({});
    return loaded;
}

bool Document::insertFile(std::string_view path, int number) {
    std::vector<std::string> texts;
    const auto losses =
        DocumentFile(path, options_)
            .readLines([&](std::string_view text) { texts.emplace_back(text); }, reporter_);
    if (!losses) return false;
    bool inserted = false;
    {
        const BulkOperation bulk(*this);
        moveToLine(number);
        const int startLine = cursorLine_;
        inserted = undoManager_.allOrNothing(
            [&] { return insertLines(std::vector<std::string_view>(texts.begin(), texts.end())); });
        moveToLine(startLine);
    }
    markFollowsCursor();
    if (!inserted) return false;
    if (losses->longLinesCut) reporter_.showNotice(message(Text::LongLinesCut));
    if (losses->textAfterCtrlZ) reporter_.showNotice(message(Text::TextAfterCtrlZNotInserted));
    return true;
}

bool Document::save() {
    const auto checksum = hasFileName_ ? writeAllLines(fullPath_) : std::nullopt;
    if (!checksum) return false;
    recordStatus(fileStatus(fullPath_), *checksum);
    readOnly_ = false;
    discardChanges();
    return true;
}

bool Document::saveAs(std::string_view path) {
    std::string oldPath = fullPath_;
    const bool hadFileName = hasFileName_;
    setFileName(path);
    if (save()) return true;
    fullPath_ = std::move(oldPath);
    hasFileName_ = hadFileName;
    return false;
}

bool Document::writeMarkToFile(std::string_view path) {
    const auto textOf = [this](int number) { return markedPiece(number); };
    return hasMark() && DocumentFile(path, options_)
                            .writeLines(markedTextLines(), textOf, reporter_)
                            .has_value();
}

bool Document::writeBackup(std::string_view directory, std::string_view name) {
    // A backup that is itself being edited must not be saved behind the user's back.
    const std::string path = joinPath(directory, name.empty() ? shortName() : name);
    const bool named = hasFileName_ || !name.empty();
    bool written = false;
    if (named && isModified() && !isSameFile(path, fullPath_)) {
        // The directory may have been cleared away since the start, by a user tidying the copies.
        // Where it cannot be made, the write says why.
        makeDirectory(directory);
        written = writeAllLines(path).has_value();
    }
    lastBackupTime_ = runningTime();
    return written;
}

Milliseconds Document::lastBackupTime() {
    if (!lastBackupTime_ || !isModified()) lastBackupTime_ = runningTime();
    return *lastBackupTime_;
}

bool Document::changedOnDisk() {
    const auto status = hasFileName_ ? fileStatus(fullPath_) : std::nullopt;
    return status && differsFrom(*status, savedState_);
}

bool Document::checkChangedOnDisk() {
    const auto status = hasFileName_ ? fileStatus(fullPath_) : std::nullopt;
    if (!status || !differsFrom(*status, noticedState_)) return false;
    noticedState_ = DiskState{*status, fileChecksum(fullPath_)};
    return true;
}

void Document::recordStatus(const std::optional<FileStatus>& status, std::uint64_t checksum) {
    savedState_ = status ? std::optional(DiskState{*status, checksum}) : std::nullopt;
    noticedState_ = savedState_;
}

/// A program that rewrites the bytes in place can put the modification time back, but not the
/// change time; that also moves with the mode and the links, which leave the bytes alone. So where
/// only the change time moved, the bytes are read and compared, once for each such move.
bool Document::differsFrom(const FileStatus& now, std::optional<DiskState>& known) {
    if (!known) return true;
    if (now == known->status) return false;
    FileStatus atKnownTime = now;
    atKnownTime.changed = known->status.changed;
    if (atKnownTime != known->status || !known->checksum) return true;
    if (fileChecksum(fullPath_) != known->checksum) return true;
    known->status = now;
    return false;
}

void Document::startAfresh(LineList lines) {
    lines_ = std::move(lines);
    cursorLine_ = 0;
    longestWidth_ = minimumWidth;
    layoutChanged_ = false;
    discardChanges();
    if (!commentTokens_.openToken.empty()) recountComments();
    flagLines({0, LineRange::endless});
}

/// Changes nothing unless the whole file could be read.
bool Document::readLines() {
    // Taken first, so that a write during the reading shows as a change on disk.
    const auto status = fileStatus(fullPath_);
    LineList lines(*this);
    int longestWidth = minimumWidth;
    const auto append = [&](std::string_view text) {
        longestWidth = std::max(longestWidth, lines.insert(lines.count(), text).length());
    };
    const auto reading = DocumentFile(fullPath_, options_).readLines(append, reporter_);
    if (!reading) return false;

    startAfresh(std::move(lines));
    longestWidth_ = longestWidth;
    // Reading ends soon after a Ctrl-Z, so the sum of a file with text after one takes it whole.
    const auto checksum = reading->textAfterCtrlZ ? fileChecksum(fullPath_) : reading->checksum;
    recordStatus(status, checksum.value_or(reading->checksum));
    nulsReplaced_ = reading->nulsReplaced;
    if (reading->nulsReplaced || reading->textAfterCtrlZ) readOnly_ = true;
    if (reading->longLinesCut) reporter_.showNotice(message(Text::LongLinesCut));
    if (reading->nulsReplaced) reporter_.showNotice(message(Text::NulsReplaced));
    if (reading->textAfterCtrlZ) reporter_.showNotice(message(Text::TextAfterCtrlZ));
    return true;
}

std::optional<std::uint64_t> Document::writeAllLines(std::string_view path) {
    const auto textOf = [this](int number) { return std::string(lineAt(number).text()); };
    return DocumentFile(path, options_).writeLines({0, lineCount() - 1}, textOf, reporter_);
}

}  // namespace kelm
