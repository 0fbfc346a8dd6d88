/*
 * Draws each list item in two steps: the overridable `drawItem` paints the content, then the focus
 * frame goes on top. A derived list therefore replaces only the content and gets the frame for
 * free.
 */
#include "ui/dialogs/owner_draw_list_box.h"

namespace kelm {

OwnerDrawListBox::OwnerDrawListBox(Dialog& dialog, ControlId id) : ListBox(dialog, id) {
    onDrawItem = [this](Canvas& canvas, const ItemToDraw& item) { drawWithFocus(canvas, item); };
}

void OwnerDrawListBox::drawItem(Canvas& canvas, int index, const ItemLook& look) {
    canvas.fillRect(look.itemRect, look.backColour);
    canvas.drawText(look.itemRect, itemText(index), dialogFont(), look.textColour);
}

void OwnerDrawListBox::drawWithFocus(Canvas& canvas, const ItemToDraw& item) {
    using enum SystemColor;
    const ItemLook look{item.area, systemColor(item.selected ? HighlightText : WindowText),
                        systemColor(item.selected ? Highlight : Window)};
    drawItem(canvas, item.index, look);
    if (!item.focused) return;

    Rect frame = item.area;
    // An item 16 pixels high has its frame start 17 pixels from the left, clear of a 16 pixel
    // square.
    frame.left += frame.height() + 1;
    canvas.frameRect(frame, look.textColour);
}

}  // namespace kelm
