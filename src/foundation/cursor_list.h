#pragma once

#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>
#include <utility>

namespace kelm {

/// A list with a current position, made for walking by neighbouring indexes. `Pointer` is a plain
/// pointer, or a `std::unique_ptr` when the list owns its items. "None" is the null pointer.
template <typename Pointer>
class CursorList {
public:
    using Item = typename std::pointer_traits<Pointer>::element_type;

    CursorList() = default;
    CursorList(CursorList&&) = default;
    CursorList& operator=(CursorList&&) = default;

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    int currentIndex() const { return isEmpty() ? 0 : currentIndex_; }

    /// Walking the list this way leaves the cursor alone.
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

    /// Moves the cursor to the index and gives the item there; none outside the list.
    Item* seek(int index) const {
        if (index < 0 || index >= count()) return nullptr;
        const int distance = std::abs(index - currentIndex_);
        if (index < distance) {
            standOn(items_.begin(), 0);
        } else if (count() - index < distance) {
            standOn(items_.end(), count());
        }
        standOn(std::next(current_, index - currentIndex_), index);
        return std::to_address(*current_);
    }

    /// Each insertion leaves the cursor on the new item.
    void append(Pointer item) { insert(items_.end(), count(), std::move(item)); }

    void insertAfter(Pointer item) {
        if (isEmpty()) return append(std::move(item));
        insert(std::next(current_), currentIndex_ + 1, std::move(item));
    }

    void insertBefore(Pointer item) {
        if (isEmpty()) return append(std::move(item));
        insert(current_, currentIndex_, std::move(item));
    }

    /// The cursor goes on to the next item, and from the last one round to the first.
    Pointer removeCurrent() {
        if (isEmpty()) return nullptr;
        Pointer item = std::move(*current_);
        current_ = items_.erase(current_);
        if (current_ == items_.end()) standOn(items_.begin(), 0);
        return item;
    }

    Pointer removeAt(int index) { return seek(index) ? removeCurrent() : nullptr; }

    void clear() { items_.clear(); }

private:
    using Node = typename std::list<Pointer>::iterator;

    void standOn(Node node, int index) const {
        current_ = node;
        currentIndex_ = index;
    }

    void insert(Node before, int index, Pointer item) {
        standOn(items_.insert(before, std::move(item)), index);
    }

    // Seeking is reading: it moves the cursor, which means nothing while the list is empty.
    mutable std::list<Pointer> items_;
    mutable Node current_;
    mutable int currentIndex_ = 0;
};

}  // namespace kelm
