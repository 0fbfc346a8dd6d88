/*
 * Connects the ItemList interface to a ListWidget, which holds both the items and the selected
 * row. The widget is reached through widgetAs(), which ends the program if it is of another kind.
 */
#include "platform/controls/list_box.h"

#include "platform/controls/widgets/control_peer.h"
#include "platform/controls/widgets/list_widget.h"
#include "platform/graphics/font_peer.h"
#include "platform/window/mdi_child.h"

namespace kelm {

ListBox::ListBox(MdiChild& parent)
    : ItemList(std::make_unique<ControlPeer>(new ListWidget({.hostText = true}, nullptr))) {
    auto& widget = widgetAs<ListWidget>(*this);
    // With uniform sizes Qt would measure one item for all, and the sideways range would miss
    // longer lines.
    widget.setUniformItemSizes(false);
    widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widget.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    parent.peer().fillWith(widget);
}

std::optional<int> ListBox::selection() const {
    return widgetAs<ListWidget>(*this).selectedRow();
}

void ListBox::select(std::optional<int> index) {
    widgetAs<ListWidget>(*this).selectRow(index);
}

void ListBox::setFont(const Font& font) {
    widgetAs<ListWidget>(*this).setFont(font.peer().font);
}

ItemModel& ListBox::model() const {
    return widgetAs<ListWidget>(*this).items();
}

}  // namespace kelm
