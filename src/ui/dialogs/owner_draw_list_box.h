#pragma once

#include "platform/controls/list_box.h"

namespace kelm {

/// A list that draws its own items. The focus frame leaves a square at the left for a sample.
class OwnerDrawListBox : public ListBox {
public:
    OwnerDrawListBox(Dialog& dialog, ControlId id);

protected:
    /// Where an item lies, and the colours that say whether it is selected.
    struct ItemLook {
        Rect itemRect;
        Color textColour;
        Color backColour;
    };

    /// This form writes the item's text on its background, in `dialogFont`.
    virtual void drawItem(Canvas& canvas, int index, const ItemLook& look);

private:
    void drawWithFocus(Canvas& canvas, const ItemToDraw& item);
};

}  // namespace kelm
