/*
 * Keeps text in one heap buffer with a NUL after it, and edits it through splice, which replaces a
 * range with other text. The callers choose the capacity: the present one lets splice work in
 * place, another makes it allocate. length_ stays below capacity_, since that counts the NUL.
 * Trimming and alignment are built from erase, insert and append, while case changes write
 * straight into the buffer.
 */
#include "foundation/dyn_string.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "foundation/ascii.h"

namespace kelm {
namespace {

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

int indexOrNotFound(std::size_t index) {
    return index == std::string_view::npos ? DynString::notFound : static_cast<int>(index);
}

}  // namespace

// Allocates nothing: it only sets the size that the first buffer will have, 16 at least.
DynString::DynString(int reserved) : capacity_(std::max(reserved + 1, slack)) {}

DynString::DynString(std::string_view text) {
    splice(0, 0, text, lengthOf(text) + slack);
}

DynString::DynString(char c, int count) : DynString(std::string(std::max(count, 0), c)) {}

DynString::DynString(const DynString& other) : DynString(other.length_) {
    append(other);
}

DynString::DynString(DynString&& other) noexcept {
    *this = std::move(other);
}

DynString& DynString::operator=(const DynString& other) {
    // When a string is assigned to itself, splice sees its own text coming in and copies it to a
    // new buffer.
    splice(0, length_, other,
           other.length_ < capacity_ ? capacity_ : std::max(other.capacity_, slack));
    return *this;
}

DynString& DynString::operator=(DynString&& other) noexcept {
    text_ = std::exchange(other.text_, nullptr);
    length_ = std::exchange(other.length_, 0);
    capacity_ = std::exchange(other.capacity_, slack);
    return *this;
}

char& DynString::charRef(int index) {
    static char scratch;
    // Clearing the byte on each such call keeps what was written through one bad index from being
    // read through the next.
    return holds(index) ? text_[index] : (scratch = '\0');
}

int DynString::findChar(char c, int from) const {
    return find({&c, 1}, from);
}

int DynString::find(std::string_view text, int from) const {
    return holds(from) ? indexOrNotFound(view().find(text, from)) : notFound;
}

int DynString::countChar(char c) const {
    return static_cast<int>(std::ranges::count(view(), c));
}

DynString DynString::substring(int position, int count) const {
    return holds(position) ? DynString(view().substr(position, std::max(count, 0))) : DynString();
}

void DynString::assign(std::string_view text) {
    splice(0, length_, text, lengthOf(text) < capacity_ ? capacity_ : lengthOf(text) + slack);
}

void DynString::assign(char c) {
    assign({&c, 1});
}

void DynString::append(std::string_view text) {
    splice(length_, 0, text, std::max(capacity_, length_ + lengthOf(text) + 1));
}

void DynString::append(char c) {
    // A buffer of 16 serves until the length is 14; the next character makes it 31, which lasts
    // for 15 characters.
    splice(length_, 0, {&c, 1}, capacity_ > length_ + 2 ? capacity_ : capacity_ + slack - 1);
}

void DynString::insert(std::string_view text, int position) {
    const bool fits = length_ + lengthOf(text) < capacity_;
    splice(std::clamp(position, 0, length_), 0, text,
           fits ? capacity_ : capacity_ + lengthOf(text) + slack - 1);
}

void DynString::insertChar(char c, int position) {
    insert({&c, 1}, position);
}

void DynString::erase(int position, int count) {
    if (holds(position)) splice(position, std::clamp(count, 0, length_ - position), {}, capacity_);
}

void DynString::truncate(int length) {
    // The count is deliberately too large, as erase limits it to what follows. A negative length,
    // as dropLast gives for an empty text, or one not below the present length changes nothing.
    erase(length, length_);
}

void DynString::cutAtLast(char c) {
    truncate(std::max(indexOrNotFound(view().rfind(c)), 0));
}

void DynString::trim() {
    trimTrailing();
    erase(0, indexOrNotFound(view().find_first_not_of(' ')));
}

void DynString::trimTrailing() {
    // In "ab  " the last other character is at 1, so 2 remain; blanks alone give -1 and so a
    // length of 0.
    truncate(indexOrNotFound(view().find_last_not_of(' ')) + 1);
}

void DynString::toLower() {
    for (char& c : std::span(text_.get(), length_)) {
        c = lowerCased(c);
    }
}

void DynString::toUpper() {
    for (char& c : std::span(text_.get(), length_)) {
        c = upperCased(c);
    }
}

void DynString::alignLeft(int width) {
    fit(width, 0);
}

void DynString::alignCentre(int width) {
    // An odd blank goes behind the text: 5 characters in a width of 8 get 1 before and 2 after.
    fit(width, (width - length_) / 2);
}

void DynString::alignRight(int width) {
    // Cuts the front of a longer text, 2 characters for length 5 and width 3. For a shorter one
    // the count is negative, which erase takes as 0.
    erase(0, length_ - width);
    padLeftOrCut(width);
}

void DynString::padLeftOrCut(int width) {
    fit(width, width - length_);
}

int DynString::reserve(int count) {
    // Splices in nothing, just to get a buffer of this size, which may be smaller than the present
    // one.
    splice(0, 0, {}, std::max(count, length_) + 1);
    return capacity_ - 1;
}

/// Every change comes through here. The inserted text may be a part of this very string.
void DynString::splice(int position, int removed, std::string_view inserted, int capacity) {
    const std::string_view head = view().substr(0, position);
    const std::string_view tail = view().substr(position + removed);
    // The standard function objects also order pointers into unrelated buffers, which the built-in
    // operators do not promise.
    const bool insertsOwnText = std::less_equal()(head.data(), inserted.data()) &&
                                std::less()(inserted.data(), tail.data() + tail.size());
    // Holds the former buffer until the end, because head, tail and perhaps the inserted text
    // still point into it.
    std::unique_ptr<char[]> old;
    if (!text_ || capacity != capacity_ || insertsOwnText) {
        old = std::exchange(text_, std::make_unique_for_overwrite<char[]>(capacity));
        capacity_ = capacity;
        head.copy(text_.get(), head.size());
    }
    char* gap = text_.get() + position;
    // The tail has to move before the new text is copied over its old place, and the two places
    // may overlap.
    std::char_traits<char>::move(gap + inserted.size(), tail.data(), tail.size());
    inserted.copy(gap, inserted.size());
    length_ += lengthOf(inserted) - removed;
    text_[length_] = '\0';
}

void DynString::fit(int width, int blanksBefore) {
    if (length_ >= width) return truncate(width);
    insert(std::string(blanksBefore, ' '), 0);
    // length_ already counts the blanks put in front, so this adds only what is still lacking.
    append(std::string(width - length_, ' '));
}

DynString concatenate(std::string_view first, std::string_view second) {
    DynString result(lengthOf(first) + lengthOf(second));
    result.append(first);
    result.append(second);
    return result;
}

}  // namespace kelm
