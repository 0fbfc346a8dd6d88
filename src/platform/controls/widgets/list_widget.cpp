/*
 * Shows the rows of an ItemModel as a list and passes the user's actions on to the ListBox around
 * it. The key and mouse handlers settle the selection first and then call reportSelection, which
 * looks the control up through box(). A call to selectRow alone reports nothing, so the program
 * can move the selection silently. From press to release, picking_ tells selectionCommand and the
 * release handler whether the button went down on an item. Rows are painted by the delegate, which
 * hands the work to the control's onDrawItem when that is set.
 */
#include "platform/controls/widgets/list_widget.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QtMath>

#include "platform/controls/widgets/edit_widget.h"
#include "platform/graphics/canvas_peer.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/qt_keys.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

constexpr int textIndent = 2;

/// Draws an item as one line with its tabs expanded, or has the list's owner draw it.
class LineDelegate : public QAbstractItemDelegate {
public:
    LineDelegate(ListWidget& list, int tabStop)
        : QAbstractItemDelegate(&list), list_(list), tabStop_(tabStop) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const ItemToDraw item{index.row(), fromQt(option.rect),
                              option.state.testFlag(QStyle::State_Selected),
                              option.state.testFlag(QStyle::State_HasFocus)};
        // The view uses one painter for its rows, so the pen or font that a handler leaves behind
        // must not reach the next row.
        painter->save();
        if (const ListBox* box = list_.box(); box && box->onDrawItem) {
            CanvasPeer peer{*painter, option.rect};
            Canvas canvas(peer);
            box->onDrawItem(canvas, item);
        } else {
            drawLine(*painter, index, item);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // A text 50.2 pixels wide gives 51, plus an indent of 2 on both sides: 55.
        const int width = qCeil(layOut(index)->lineAt(0).naturalTextWidth());
        return {width + 2 * textIndent, list_.rowHeight()};
    }

private:
    std::unique_ptr<QTextLayout> layOut(const QModelIndex& index) const {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        // With a tab stop of 8 and a '0' of 7 pixels, tabs lead to multiples of 56 pixels, counted
        // from the start of the text and not from the row's edge.
        option.setTabStopDistance(tabStop_ * QFontMetricsF(list_.font()).horizontalAdvance(u'0'));
        auto layout = std::make_unique<QTextLayout>(index.data().toString(), list_.font());
        // The option has to be set before the line is created, or the text would be laid out with
        // the default tabs and wrapping.
        layout->setTextOption(option);
        layout->beginLayout();
        layout->createLine();
        layout->endLayout();
        return layout;
    }

    void drawLine(QPainter& painter, const QModelIndex& index, const ItemToDraw& item) const {
        const QPalette& palette = list_.palette();
        // Never the inactive group, so the selected row keeps its colours while another window is
        // in use.
        const auto colours = list_.isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QRect area = toQt(item.area);
        if (item.selected) painter.fillRect(area, palette.color(colours, QPalette::Highlight));
        painter.setPen(
            palette.color(colours, item.selected ? QPalette::HighlightedText : QPalette::Text));
        // The text takes the pen set above. The 1 is the upper of the two spare pixels in
        // rowHeight.
        layOut(index)->draw(&painter, area.topLeft() + QPoint(textIndent, 1));
        if (item.focused) {
            painter.setPen(QPen(painter.pen().color(), 1, Qt::DotLine));
            // Half a pixel inwards puts the pen on pixel centres: a row 100 wide gets its sides at
            // 0.5 and 99.5, in its first and last columns.
            painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

    ListWidget& list_;
    int tabStop_;
};

}  // namespace

ListWidget::ListWidget(const FieldStyle& style, QWidget* parent)
    : QListView(parent), style_(style) {
    // items() casts the model without a check, so no other kind of model may be set on this
    // widget.
    setModel(new ItemModel(style.hostText ? displayToQt : documentToQt, style.sorted, this));
    setItemDelegate(new LineDelegate(*this, style.tabStop));
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Holds for the height because rowHeight depends on the font alone, not on the item.
    setUniformItemSizes(true);
}

std::optional<int> ListWidget::selectedRow() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.front().row());
}

void ListWidget::selectRow(std::optional<int> row) {
    if (row && items().has(*row)) {
        // Qt asks selectionCommand what to do here, without an event, and the answer for a valid
        // row is to select it alone.
        setCurrentIndex(items().index(*row));
        scrollTo(currentIndex());
    } else {
        // The current index survives this, and keyPressEvent starts from it when nothing is
        // selected.
        clearSelection();
    }
}

int ListWidget::rowHeight() const {
    return fontMetrics().height() + 2;
}

QSize ListWidget::sizeHint() const {
    // Room for the scroll bar is included whether or not it shows.
    return {fieldWidth(*this, style_.width) + verticalScrollBar()->sizeHint().width(),
            style_.rows * rowHeight() + 2 * frameWidth()};
}

ListBox* ListWidget::box() const {
    const WindowPeer* peer = WindowPeer::around(this);
    return peer ? dynamic_cast<ListBox*>(peer->window) : nullptr;
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    // The control sees the key first, and a true answer keeps it from the list.
    if (box() && box()->onKey && box()->onKey(keyEventOf(*event).stroke)) return;
    const int key = event->key();
    if (scrollSideways(key)) return;

    const std::optional<int> before = selectedRow();
    // Without a selection, an arrow selects the current row instead of leaving it: with row 3
    // current, Down selects 3, not 4. A missing current index has row -1, which becomes 0; in an
    // empty list selectRow then refuses row 0 and nothing is reported.
    if (key == Qt::Key_Space || (!before && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        selectRow(std::max(currentIndex().row(), 0));
        reportSelection();
        return;
    }
    QListView::keyPressEvent(event);
    // Qt selects nothing when the key leads to the row that is current already.
    const bool jumps = key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp ||
                       key == Qt::Key_PageDown;
    if (jumps && !selectedRow()) selectRow(std::max(currentIndex().row(), 0));
    if (selectedRow() != before) reportSelection();
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
    picking_ = indexAt(event->pos()).isValid();
    QListView::mousePressEvent(event);
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // Cleared before the handler runs. A click on the row that is selected already is reported
    // too.
    if (std::exchange(picking_, false)) reportSelection();
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press. On another row it counts as a plain press, so
    // its release reports; on the selected row picking_ stays false and the release after
    // onDoubleClick is silent.
    if (event->button() != Qt::LeftButton || indexAt(event->pos()).row() != selectedRow()) {
        mousePressEvent(event);
    } else if (box() && box()->onDoubleClick) {
        box()->onDoubleClick();
    }
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    // A drag that began beside the items must not move the selection unreported.
    const bool strayDrag = event && event->type() == QEvent::MouseMove && !picking_;
    // The modifier keys are ignored, so a click with Ctrl cannot take the selection away.
    return index.isValid() && !strayDrag ? QItemSelectionModel::ClearAndSelect
                                         : QItemSelectionModel::NoUpdate;
}

bool ListWidget::scrollSideways(int key) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const int step = fieldWidth(*this, 4) * (key == Qt::Key_Left ? -1 : 1);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step);
    }
    // True even when nothing scrolls, so that QListView never moves the selection for these keys.
    return true;
}

void ListWidget::reportSelection() const {
    if (selectedRow() && box() && box()->onSelect) box()->onSelect();
}

}  // namespace kelm
