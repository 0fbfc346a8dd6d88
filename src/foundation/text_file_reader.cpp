/*
 * Cuts a file into lines from a buffer that is filled block by block. `readLine` searches the
 * unread part and calls `fillBuffer` when it needs more, and `takeLine` moves the read point past
 * the line. The views returned point into that buffer, so they last only until the next fill or
 * `open`.
 */
#include "foundation/text_file_reader.h"

#include <algorithm>

namespace kelm {
namespace {

constexpr auto none = std::string_view::npos;
constexpr char endOfFileMark = '\x1A';

/// Anything but the padding that old programs leave after the end of a text.
bool holdsText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL inside the set; a plain C string would end there.
    return bytes.find_first_not_of("\x1A\0 \t\r\n"sv) != none;
}

}  // namespace

TextFileReader::TextFileReader(std::string path, LineEnds lineEnds, CtrlZ ctrlZ)
    : file_(std::move(path)), lineEnds_(lineEnds), ctrlZ_(ctrlZ) {}

bool TextFileReader::open() {
    block_.clear();
    readPoint_ = lineStart_ = lineLength_ = 0;
    nulsReplaced_ = textFollowsCtrlZ_ = false;
    return file_.open();
}

std::optional<std::string_view> TextFileReader::readLine(int maxLength) {
    const std::size_t longest = std::max(maxLength, 1);
    const std::size_t reach = longest + 2;  // The longest line may still end in CR LF.
    std::size_t searched = 0;
    std::string_view ahead;
    for (bool more = true; more && searched < reach;) {
        ahead = std::string_view(block_).substr(readPoint_, reach);
        const std::size_t feed = ahead.find('\n', searched);
        if (feed == none) {
            searched = ahead.size();
            if (searched < reach) more = fillBuffer();
            continue;
        }
        const std::size_t length = feed > 0 && ahead[feed - 1] == '\r' ? feed - 1 : feed;
        // The text is too long, so it is cut without its line end: with a limit of 3, "abcd" gives
        // "abc", then "d".
        if (length > longest) break;
        if (length < feed || lineEnds_ == LineEnds::Lf) return takeLine(length, feed + 1 - length);
        // A lone LF is ordinary text unless `lineEnds_` is `Lf`, so the search goes on behind it.
        searched = feed + 1;
    }
    if (ahead.empty() || readFailed()) return std::nullopt;
    return takeLine(std::min(ahead.size(), longest), 0);
}

void TextFileReader::stepBack(int count) {
    if (count <= 0) return;
    // Stepping back stops at the start of the last line taken. The line end is then read again
    // too.
    lineLength_ -= std::min<std::size_t>(count, lineLength_);
    readPoint_ = lineStart_ + lineLength_;
}

/// Keeps what has not been read yet, and adds a block to it.
bool TextFileReader::fillBuffer() {
    block_.erase(0, readPoint_);
    readPoint_ = lineStart_ = lineLength_ = 0;
    const std::size_t kept = block_.size();
    if (!file_.appendBlock(block_)) return false;

    const auto mark = ctrlZ_ == CtrlZ::EndsText ? block_.find(endOfFileMark, kept) : none;
    // This comes before NULs are replaced, so those in the padding after the mark do not set
    // `nulsReplaced_`.
    if (mark != none) stopAfter(mark);
    if (const auto nul = block_.find('\0', kept); nul != none) {
        std::replace(block_.begin() + nul, block_.end(), '\0', ' ');
        nulsReplaced_ = true;
    }
    return true;
}

void TextFileReader::stopAfter(std::size_t ctrlZ) {
    std::string rest = block_.substr(ctrlZ + 1);
    // The mark itself stays in the buffer as the last character.
    block_.resize(ctrlZ + 1);
    // Reads on past the mark until text turns up or the file gives no more.
    do {
        textFollowsCtrlZ_ = holdsText(rest);
        rest.clear();
    } while (!textFollowsCtrlZ_ && file_.appendBlock(rest));
    file_.close();
}

std::string_view TextFileReader::takeLine(std::size_t length, std::size_t lineEndLength) {
    lineStart_ = readPoint_;
    lineLength_ = length;
    readPoint_ += length + lineEndLength;
    return {block_.data() + lineStart_, length};
}

}  // namespace kelm
