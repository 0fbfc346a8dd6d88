#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/controls/control.h"

namespace kelm {

class ItemModel;

/// What list boxes and combo boxes share: lines of text, of which one may be selected.
class ItemList : public Control {
public:
    int count() const;

    /// Empty for an index that has no item.
    std::string itemText(int index) const;
    std::vector<std::string> items() const;

    /// At the end, or at its place in a sorted list. Gives the new item's index.
    int add(std::string_view text);
    void setItemText(int index, std::string_view text);

    /// Removing the selected item leaves none selected.
    void remove(int index);
    void clear();

    /// The first item that is exactly that text.
    std::optional<int> find(std::string_view text) const;

    /// The first item that begins with that text, in any case.
    std::optional<int> findPrefix(std::string_view prefix) const;

    virtual std::optional<int> selection() const = 0;
    std::optional<std::string> selectedText() const;

    /// Selects the item and brings it into view. An index that has no item selects none.
    virtual void select(std::optional<int> index) = 0;
    void clearSelection() { select(std::nullopt); }

    /// The user has picked an item, perhaps the selected one again.
    std::function<void()> onSelect;

protected:
    using Control::Control;

private:
    virtual ItemModel& model() const = 0;
};

}  // namespace kelm
