#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kelm {

/// A growable byte string, half the size of a `std::string` and never holding much spare room: a
/// document has one for every line. An index out of range reads as NUL and changes nothing.
class DynString {
public:
    static constexpr int notFound = -1;

    DynString() = default;
    explicit DynString(int reserved);
    explicit DynString(std::string_view text);
    DynString(char c, int count);
    DynString(const DynString& other);
    DynString(DynString&& other) noexcept;
    DynString& operator=(const DynString& other);
    DynString& operator=(DynString&& other) noexcept;

    std::string_view view() const { return {text_.get(), static_cast<std::size_t>(length_)}; }
    operator std::string_view() const { return view(); }
    int length() const { return length_; }
    bool isEmpty() const { return length_ == 0; }

    /// The size of the buffer, counting the NUL after the text.
    int capacity() const { return capacity_; }

    char charAt(int index) const { return holds(index) ? text_[index] : '\0'; }
    char& charRef(int index);
    char lastChar() const { return charAt(length_ - 1); }
    bool equals(std::string_view text) const { return view() == text; }
    bool operator==(std::string_view text) const { return equals(text); }
    int findChar(char c, int from = 0) const;
    int find(std::string_view text, int from = 0) const;
    int countChar(char c) const;
    DynString substring(int position, int count) const;

    void assign(std::string_view text);
    void assign(char c);
    void append(std::string_view text);
    void append(char c);

    /// A position outside the text means its nearer end.
    void insert(std::string_view text, int position);
    void insertChar(char c, int position);

    void erase(int position, int count);
    void dropLast() { truncate(length_ - 1); }
    void truncate(int length);

    /// Removes the last such character and what follows it; everything when there is none.
    void cutAtLast(char c);
    void trim();
    void trimTrailing();
    void toLower();
    void toUpper();

    /// These fit the text to a width with blanks. Of a longer text `alignRight` keeps the end, the
    /// others the start.
    void alignLeft(int width);
    void alignCentre(int width);
    void alignRight(int width);
    void padLeftOrCut(int width);

    /// Makes room for exactly that many characters, or for the text if it is longer, and says how
    /// many fit.
    int reserve(int count);

private:
    static constexpr int slack = 16;

    bool holds(int index) const { return index >= 0 && index < length_; }
    void splice(int position, int removed, std::string_view inserted, int capacity);
    void fit(int width, int blanksBefore);

    std::unique_ptr<char[]> text_;  ///< Absent until something is stored.
    int length_ = 0;
    int capacity_ = slack;
};

DynString concatenate(std::string_view first, std::string_view second);

}  // namespace kelm
