#pragma once

#include <cstdlib>
#include <iterator>
#include <list>
#include <optional>
#include <utility>

namespace kelm {

/// A list with a current position, made for walking by neighbouring indexes. An item keeps its
/// address for as long as it is in the list.
template <typename Item>
class CursorList {
public:
    CursorList() = default;
    CursorList(CursorList&&) = default;
    CursorList& operator=(CursorList&&) = default;

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    int currentIndex() const { return isEmpty() ? 0 : currentIndex_; }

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
        return &*current_;
    }

    /// Each insertion leaves the cursor on the new item.
    Item& append(Item item) { return insert(items_.end(), count(), std::move(item)); }

    Item& insertAfter(Item item) {
        if (isEmpty()) return append(std::move(item));
        return insert(std::next(current_), currentIndex_ + 1, std::move(item));
    }

    Item& insertBefore(Item item) {
        if (isEmpty()) return append(std::move(item));
        return insert(current_, currentIndex_, std::move(item));
    }

    /// The cursor goes on to the next item, and from the last one round to the first.
    std::optional<Item> removeCurrent() {
        if (isEmpty()) return std::nullopt;
        Item item = std::move(*current_);
        current_ = items_.erase(current_);
        if (current_ == items_.end()) standOn(items_.begin(), 0);
        return item;
    }

    std::optional<Item> removeAt(int index) { return seek(index) ? removeCurrent() : std::nullopt; }

private:
    using Node = typename std::list<Item>::iterator;

    void standOn(Node node, int index) const {
        current_ = node;
        currentIndex_ = index;
    }

    Item& insert(Node before, int index, Item item) {
        standOn(items_.insert(before, std::move(item)), index);
        return *current_;
    }

    // Seeking is reading: it moves the cursor, which means nothing while the list is empty.
    mutable std::list<Item> items_;
    mutable Node current_;
    mutable int currentIndex_ = 0;
};

}  // namespace kelm
