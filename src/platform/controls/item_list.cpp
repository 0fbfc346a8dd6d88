/*
 * Carries out operations on a list of text lines through the ItemModel that the concrete control
 * supplies by model(). The selection is read and set only through the virtual selection() and
 * select(), so nothing about it is stored here.
 */
#include "platform/controls/item_list.h"

#include <algorithm>

#include "platform/controls/widgets/item_model.h"

namespace kelm {
namespace {

template <typename Predicate>
std::optional<int> findItem(const ItemModel& model, Predicate matches) {
    const auto found = std::ranges::find_if(model.items(), matches);
    if (found == model.items().end()) return std::nullopt;
    return static_cast<int>(found - model.items().begin());
}

}  // namespace

int ItemList::count() const {
    return model().rowCount();
}

std::string ItemList::itemText(int index) const {
    return model().has(index) ? model().items()[index] : std::string();
}

std::vector<std::string> ItemList::items() const {
    return model().items();
}

int ItemList::add(std::string_view text) {
    return model().add(text);
}

void ItemList::setItemText(int index, std::string_view text) {
    model().replace(index, text);
}

void ItemList::remove(int index) {
    // Taken before the row goes, as the selection may move with it. With nothing selected,
    // value_or() gives index itself, so the result is true then too. With row 2 selected, removing
    // row 0 gives false and leaves the selection alone.
    const bool noneSelected = selection().value_or(index) == index;
    model().remove(index);
    // Qt moves the selection on to a neighbour.
    if (noneSelected && selection()) clearSelection();
}

void ItemList::clear() {
    model().clear();
}

std::optional<int> ItemList::find(std::string_view text) const {
    return findItem(model(), [text](std::string_view item) { return item == text; });
}

std::optional<int> ItemList::findPrefix(std::string_view prefix) const {
    return findItem(model(), [prefix](std::string_view item) {
        // substr() stops at the item's end, so an item shorter than the prefix simply differs. An
        // empty prefix matches the first item.
        return std::ranges::equal(item.substr(0, prefix.size()), prefix, {}, sortingRank,
                                  sortingRank);
    });
}

std::optional<std::string> ItemList::selectedText() const {
    const std::optional<int> index = selection();
    return index ? std::optional(itemText(*index)) : std::nullopt;
}

}  // namespace kelm
