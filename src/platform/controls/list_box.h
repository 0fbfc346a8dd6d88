#pragma once

#include "platform/controls/item_list.h"
#include "platform/graphics/canvas.h"
#include "platform/window/keys.h"

namespace kelm {

class MdiChild;

/// An item of a list that its owner draws.
struct ItemToDraw {
    int index = 0;
    Rect area;
    bool selected = false;
    bool focused = false;
};

class ListBox : public ItemList {
public:
    ListBox(Dialog& dialog, ControlId id) : ItemList(dialog, id) {}

    /// A list of display text that fills the child window and takes its focus. It scrolls sideways
    /// as far as its longest line.
    explicit ListBox(MdiChild& parent);

    std::optional<int> selection() const override;
    void select(std::optional<int> index) override;

    void setFont(const Font& font);

    std::function<void()> onDoubleClick;

    /// Answers true to keep the key from the list, and from the dialog around it.
    std::function<bool(KeyStroke)> onKey;

    /// When set, draws each item in place of the list.
    std::function<void(Canvas&, const ItemToDraw&)> onDrawItem;

private:
    ItemModel& model() const override;
};

}  // namespace kelm
