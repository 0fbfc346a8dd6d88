#pragma once

#include <QListView>
#include <functional>
#include <optional>

#include "platform/controls/list_box.h"
#include "platform/controls/widgets/item_model.h"

namespace kelm {

/// A list with one selected line at most, which the user can move but not take away.
class ListWidget : public QListView {
public:
    ListWidget(const FieldStyle& style, QWidget* parent);

    ItemModel& items() const { return *static_cast<ItemModel*>(model()); }

    std::optional<int> selectedRow() const;
    void selectRow(std::optional<int> row);
    int rowHeight() const;

    QSize sizeHint() const override;

    /// Whose handlers hear of the user's actions; null while no control is bound to the widget.
    ListBox* box() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override;

private:
    bool scrollSideways(int key);
    void reportSelection() const;

    FieldStyle style_;
    bool picking_ = false;  ///< The mouse button went down on an item, and is still down.
};

}  // namespace kelm
