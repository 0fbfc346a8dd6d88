/*
 * Turns scroll bar, wheel, key, input method and focus events into calls of onScroll, onChar and
 * onFocus. Scrolling is a round trip: the pane hears what the user did, may answer with
 * setScrollPosition, and the bar is then set to whatever position was stored last. A call into the
 * pane may destroy it, so code that goes on after one tests a WeakRef first. The pane's own
 * methods leave the widgets alone once the window no longer exists.
 */
#include "platform/window/scroll_pane.h"

#include <QApplication>
#include <QGridLayout>
#include <QScrollBar>
#include <array>

#include "platform/graphics/qt_geometry.h"
#include "platform/window/application.h"
#include "platform/window/caret.h"
#include "platform/window/mdi_child.h"
#include "platform/window/pane_peer.h"
#include "platform/window/qt_keys.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

ScrollCode codeOf(int action, const QScrollBar& bar) {
    switch (action) {
        case QScrollBar::SliderSingleStepSub: return ScrollCode::LineUp;
        case QScrollBar::SliderSingleStepAdd: return ScrollCode::LineDown;
        case QScrollBar::SliderPageStepSub: return ScrollCode::PageUp;
        case QScrollBar::SliderPageStepAdd: return ScrollCode::PageDown;
        case QScrollBar::SliderToMinimum: return ScrollCode::Top;
        case QScrollBar::SliderToMaximum: return ScrollCode::Bottom;
        // What remains is the slider being moved: a drag while it is held down, else a jump to a
        // place.
        default: return bar.isSliderDown() ? ScrollCode::ThumbTrack : ScrollCode::ThumbPosition;
    }
}

/// The host gives text even to keys that type nothing: Delete, Ctrl+1.
QString textTypedBy(const QKeyEvent& event) {
    const bool control = event.modifiers() & Qt::ControlModifier;
    const QString text = event.text();
    if (event.key() == Qt::Key_Delete) return {};
    // With Ctrl, control characters pass and printable ones do not: Ctrl+A gives 0x01 and is kept,
    // Ctrl+1 gives "1" and is dropped. The test for empty text must come first, since front()
    // needs a character.
    return control && (text.isEmpty() || text.front().isPrint() || text.front().isNull())
               ? QString()
               : text;
}

}  // namespace

struct ScrollPanePeer : PanePeer {
    struct Bar {
        QScrollBar* widget = nullptr;
        // The position that the pane last set. The slider may be elsewhere while the user drags
        // it.
        int position = 0;
        int wheelRest = 0;  ///< What a fine wheel has turned, short of a whole line.
    };

    explicit ScrollPanePeer(QWidget* container);

    static ScrollPanePeer& of(const ScrollPane& pane) {
        // The cast holds because ScrollPane's constructor gives the pane a peer of this type.
        return static_cast<ScrollPanePeer&>(pane.peer());
    }

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void paintOverlay(QPainter& painter) override { caret.paint(painter); }

    ScrollPane& pane() const { return static_cast<ScrollPane&>(*window); }
    Bar& bar(Axis axis) { return bars[static_cast<int>(axis)]; }

    QScrollBar* addBar(Axis axis, Qt::Orientation orientation);
    void scrollByBar(Axis axis, ScrollCode code);
    void scrollByWheel(Axis axis, int angle);
    void type(const QString& text, ShiftState shiftState);
    void changeFocus(const QFocusEvent& event);

    Caret caret{*surface};
    std::array<Bar, 2> bars;
};

ScrollPanePeer::ScrollPanePeer(QWidget* container) : PanePeer(container, new QWidget(container)) {
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(surface, 0, 0);
    // The cell at row 1, column 1 stays empty, so that neither bar runs into the corner.
    grid->addWidget(addBar(Axis::Vertical, Qt::Vertical), 0, 1);
    grid->addWidget(addBar(Axis::Horizontal, Qt::Horizontal), 1, 0);

    surface->setFocusPolicy(Qt::StrongFocus);
    surface->setAttribute(Qt::WA_InputMethodEnabled);
    surface->setCursor(Qt::IBeamCursor);
    // Focus given to the container goes on to the surface, where the keys and the caret are
    // handled.
    container->setFocusProxy(surface);
}

QScrollBar* ScrollPanePeer::addBar(Axis axis, Qt::Orientation orientation) {
    auto* added = new QScrollBar(orientation, widget);
    added->setRange(0, 0);
    added->setContextMenuPolicy(Qt::PreventContextMenu);
    added->installEventFilter(this);
    connect(added, &QScrollBar::actionTriggered, this,
            [this, axis, added](int action) { scrollByBar(axis, codeOf(action, *added)); });
    // While the slider is held, its moves are reported as ThumbTrack. The release is a signal of
    // its own, and gives the pane the final position.
    connect(added, &QScrollBar::sliderReleased, this,
            [this, axis] { scrollByBar(axis, ScrollCode::ThumbPosition); });
    return bar(axis).widget = added;
}

bool ScrollPanePeer::eventFilter(QObject* receiver, QEvent* event) {
    // Events can come before a Window has taken this peer and after it has closed. There is no
    // pane to call then, so Qt handles them.
    if (!window || !window->exists()) return false;
    switch (event->type()) {
        case QEvent::Wheel: {
            const QPoint angle = static_cast<QWheelEvent*>(event)->angleDelta();
            // The larger of the two turns decides the axis, and a tie scrolls vertically.
            const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
            scrollByWheel(sideways ? Axis::Horizontal : Axis::Vertical,
                          sideways ? angle.x() : angle.y());
            return true;
        }
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(*event);
            type(textTypedBy(key), shiftStateOf(key.modifiers()));
            return true;
        }
        case QEvent::InputMethod:
            // Composed characters come by another road than keys, and must queue up behind them.
            postCall([self = QPointer(this),
                      text = static_cast<QInputMethodEvent*>(event)->commitString()] {
                // The queued call may run after the peer has been destroyed, in which case the
                // pointer is null.
                if (self) self->type(text, ShiftState::None);
            });
            return true;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The widget's own handler would repaint all of it.
            changeFocus(static_cast<QFocusEvent&>(*event));
            return true;
        default: return PanePeer::eventFilter(receiver, event);
    }
}

void ScrollPanePeer::scrollByBar(Axis axis, ScrollCode code) {
    const WeakRef target(&pane());
    const Bar& moved = bar(axis);
    // Qt has moved the slider but not yet the bar's value, so the slider position is where the
    // user wants to go.
    if (target) target->onScroll(axis, code, moved.widget->sliderPosition());
    // If the pane did not accept the move, this puts the thumb back. The bar belongs to the peer,
    // so it too may be read only while the pane lives.
    if (target) target->setScrollPosition(axis, moved.position);
}

void ScrollPanePeer::scrollByWheel(Axis axis, int angle) {
    // Counted in lines times 120, the delta of one wheel step. With three lines per step, an angle
    // of 50 makes 150: one line now, and 30 kept for the next event. Turning the other way gives
    // -150 and keeps -30. The rest is stored before the pane is called, as the peer may be gone
    // afterwards.
    const int turned = bar(axis).wheelRest + angle * QApplication::wheelScrollLines();
    bar(axis).wheelRest = turned % QWheelEvent::DefaultDeltasPerStep;
    const WeakRef target(&pane());
    for (int lines = std::abs(turned / QWheelEvent::DefaultDeltasPerStep); lines > 0 && target;
         --lines) {
        target->onScroll(axis, turned > 0 ? ScrollCode::LineUp : ScrollCode::LineDown, 0);
    }
}

void ScrollPanePeer::type(const QString& text, ShiftState shiftState) {
    const WeakRef target(&pane());
    // A character that the code page lacks arrives as several UTF-8 bytes, one call for each. The
    // pane may be destroyed by any of them, so it is tested every time.
    for (const char character : documentFromQt(text)) {
        if (target) target->onChar(character, shiftState);
    }
}

void ScrollPanePeer::changeFocus(const QFocusEvent& event) {
    // The caret comes first, because onFocus may destroy the pane and the caret with it.
    caret.setFocused(event.gotFocus());
    pane().onFocus(event.gotFocus());
}

ScrollPane::ScrollPane(MdiChild& parent)
    : Pane(std::make_unique<ScrollPanePeer>(new QWidget(parent.peer().client()))) {
    // The container is already a child of the parent's client widget; this makes the parent fit it
    // to its area.
    parent.peer().fillWith(*peer().widget);
}

void ScrollPane::setScrollRange(Axis axis, int range, int page) {
    if (!exists()) return;
    const ScrollPanePeer::Bar& bar = ScrollPanePeer::of(*this).bar(axis);
    bar.widget->setRange(0, std::max(range, 0));
    bar.widget->setPageStep(std::max(page, 1));
    // Qt limits the bar's value to the range, but the stored position keeps what the pane asked
    // for. At position 50, a range of 30 shows the thumb at 30, and a later range of 80 brings it
    // back to 50.
    setScrollPosition(axis, bar.position);
}

void ScrollPane::setScrollPosition(Axis axis, int position) {
    ScrollPanePeer::Bar& bar = ScrollPanePeer::of(*this).bar(axis);
    bar.position = position;
    // During a drag the thumb stays under the mouse. The position is stored all the same, and
    // scrollByBar applies it on release.
    if (exists() && !bar.widget->isSliderDown()) bar.widget->setValue(position);
}

void ScrollPane::scrollPixels(Rect area, int dx, int dy) {
    if (!exists()) return;
    ScrollPanePeer& host = ScrollPanePeer::of(*this);
    // The scroll carries the caret's inverted pixels along, and this invalid mark with them, so
    // the moved copy is painted over. The second call repaints the caret's own place, which has
    // not moved.
    host.caret.invalidate();
    host.surface->scroll(dx, dy, toQt(area));
    host.caret.invalidate();
}

void ScrollPane::setCaretSize(Size size) {
    Caret& caret = ScrollPanePeer::of(*this).caret;
    if (exists()) caret.setRect({caret.rect().topLeft(), toQt(size)});
}

void ScrollPane::moveCaret(Point origin) {
    Caret& caret = ScrollPanePeer::of(*this).caret;
    // Moving keeps the size, as setCaretSize keeps the origin, so the two may be called in either
    // order.
    if (exists()) caret.setRect({toQt(origin), caret.rect().size()});
}

void ScrollPane::setCaretVisible(bool visible) {
    // This passes on the pane's wish alone; changeFocus tells the caret about the focus
    // separately.
    if (exists()) ScrollPanePeer::of(*this).caret.setWanted(visible);
}

}  // namespace kelm
