#pragma once

#include <iterator>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace kelm {

template <typename Pointer>
class PointerListIterator;

/// A list whose items may be removed while a `PointerListIterator` walks it. `Pointer` is a plain
/// pointer, or a `std::unique_ptr` when the list owns its items. "None" is the null pointer.
template <typename Pointer>
class PointerList {
public:
    using Item = typename std::pointer_traits<Pointer>::element_type;
    using Node = typename std::list<Pointer>::iterator;

    PointerList() = default;
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    Item* first() const { return isEmpty() ? nullptr : std::to_address(items_.front()); }
    Item* last() const { return isEmpty() ? nullptr : std::to_address(items_.back()); }

    /// For walks that remove nothing, and for finding a node.
    Node begin() { return items_.begin(); }
    Node end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    Node prepend(Pointer item) { return insertBefore(begin(), std::move(item)); }
    Node append(Pointer item) { return insertBefore(end(), std::move(item)); }
    Node insertBefore(Node node, Pointer item) { return items_.insert(node, std::move(item)); }

    Pointer remove(Node node) {
        if (node == end()) return nullptr;
        for (Node* position : iterators_) {
            if (*position == node) ++*position;
        }
        Pointer item = std::move(*node);
        items_.erase(node);
        return item;
    }

    Pointer removeFirst() { return remove(begin()); }
    Pointer removeLast() { return isEmpty() ? nullptr : remove(std::prev(end())); }

    void clear() {
        while (!isEmpty()) {
            removeFirst();
        }
    }

private:
    friend class PointerListIterator<Pointer>;

    void attachIterator(Node& position) { iterators_.push_back(&position); }
    void detachIterator(Node& position) { std::erase(iterators_, &position); }

    std::list<Pointer> items_;
    std::vector<Node*> iterators_;
};

/// Walks a `PointerList`, and is moved on whenever the item that it stands on is removed.
template <typename Pointer>
class PointerListIterator {
public:
    using List = PointerList<Pointer>;

    explicit PointerListIterator(PointerList<Pointer>& list) : list_(list), current_(list.begin()) {
        list_.attachIterator(current_);
    }
    ~PointerListIterator() { list_.detachIterator(current_); }
    PointerListIterator(const PointerListIterator&) = delete;
    PointerListIterator& operator=(const PointerListIterator&) = delete;

    /// None at the end of the walk.
    typename List::Item* next() {
        return current_ == list_.end() ? nullptr : std::to_address(*current_++);
    }

private:
    List& list_;
    typename List::Node current_;
};

}  // namespace kelm
