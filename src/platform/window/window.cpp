#include "platform/window/window.h"

#include <QApplication>
#include <QWindow>

#include "platform/graphics/qt_geometry.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

/// The desktop's border and caption around a window, as far as they are known. Qt's own record in
/// the widget is taken when the window last moved, which may be before the desktop framed it, and
/// then stays empty; the native window asks anew.
QMargins frameMarginsOf(const QWidget& widget) {
    if (widget.isWindow() && widget.windowHandle()) return widget.windowHandle()->frameMargins();
    const QRect inside = widget.geometry();
    const QRect framed = widget.frameGeometry();
    return {inside.left() - framed.left(), inside.top() - framed.top(),
            framed.right() - inside.right(), framed.bottom() - inside.bottom()};
}

/// Where Qt's record of the border differs from the desktop's, Qt would move the window by that
/// much too little.
QPoint staleFrameOffset(const QWidget& widget) {
    const QMargins known = frameMarginsOf(widget);
    const QPoint recorded = widget.geometry().topLeft() - widget.frameGeometry().topLeft();
    return QPoint(known.left(), known.top()) - recorded;
}

/// The owner of a window that the desktop has yet to frame. The desktop will frame it as it has
/// framed that owner.
const QWidget* framingOwner(const QWidget& widget) {
    const bool framed = !widget.isWindow() || widget.testAttribute(Qt::WA_Mapped) ||
                        !frameMarginsOf(widget).isNull();
    const bool bare = widget.windowFlags() & Qt::FramelessWindowHint ||
                      widget.windowType() == Qt::Popup || widget.windowType() == Qt::ToolTip;
    const QWidget* owner = widget.parentWidget() ? widget.parentWidget()->window() : nullptr;
    return framed || bare ? nullptr : owner;
}

/// The same, for a window that Qt has made already.
const QWidget* unframedOwner(const QWidget& widget) {
    return widget.windowHandle() ? framingOwner(widget) : nullptr;
}

/// Until the desktop has framed a window, Qt takes the point to move it to for the corner of its
/// inside.
QPoint unframedInside(const QWidget& widget) {
    const QWidget* owner = unframedOwner(widget);
    if (!owner) return QPoint();
    const QMargins margins = frameMarginsOf(*owner);
    return {margins.left(), margins.top()};
}

}  // namespace

Window::Window(std::unique_ptr<WindowPeer> peer) : peer_(std::move(peer)) {
    peer_->window = this;
}

Window::~Window() {
    peer_->closed = true;
}

bool Window::exists() const {
    for (const WindowPeer* peer = peer_.get(); peer; peer = peer->outer()) {
        if (peer->closed || !peer->widget) return false;
    }
    return true;
}

void Window::setVisible(bool visible) {
    if (exists()) peer_->widget->setVisible(visible);
}

bool Window::isPlaced() const {
    return isVisible() || (exists() && peer_->widget->testAttribute(Qt::WA_Moved));
}

bool Window::isVisible() const {
    if (!exists()) return false;
    const QWidget& widget = *peer_->widget;
    return widget.isWindow() ? widget.isVisible() : widget.isVisibleTo(widget.window());
}

void Window::setEnabled(bool enabled) {
    if (exists()) peer_->widget->setEnabled(enabled);
}

bool Window::isEnabled() const {
    return exists() && peer_->widget->isEnabled();
}

void Window::focus() {
    if (!exists()) return;
    for (WindowPeer* peer = peer_.get(); peer; peer = peer->outer()) {
        peer->prepareForFocus();
    }
    peer_->takeFocus();
}

bool Window::hasFocus() const {
    const QWidget* focused = QApplication::focusWidget();
    return exists() && focused && peer_->widget->isAncestorOf(focused);
}

std::string Window::title() const {
    return peer_->title;
}

void Window::setTitle(std::string_view title) {
    peer_->title = title;
    if (exists()) peer_->showTitle();
}

Size Window::clientSize() const {
    return peer_->widget ? fromQt(peer_->client()->size()) : Size{};
}

Rect Window::screenRect() const {
    const QWidget* widget = peer_->widget;
    if (!widget) return {};
    if (!widget->isWindow()) return fromQt(QRect(widget->mapToGlobal(QPoint()), widget->size()));
    const QMargins margins = frameMarginsOf(*widget);
    return fromQt(QRect(widget->geometry().topLeft() - QPoint(margins.left(), margins.top()),
                        widget->size()));
}

Size Window::framedSize() const {
    const QWidget* widget = peer_->widget;
    if (!widget) return {};
    const QWidget* framing = framingOwner(*widget);
    if (!framing) framing = widget;
    const QMargins margins = frameMarginsOf(*framing);
    return fromQt(widget->size() +
                  QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

void Window::moveTo(Point origin) {
    if (!exists()) return;
    const QWidget& widget = *peer_->widget;
    const QPoint stale = widget.isWindow() ? staleFrameOffset(widget) : QPoint();
    peer_->widget->move(toQt(origin) + unframedInside(widget) + stale);
}

void Window::setBounds(Rect bounds) {
    moveTo(bounds.origin());
    if (exists()) peer_->widget->resize(toQt(bounds.size()));
}

Point Window::screenToClient(Point point) const {
    return peer_->widget ? fromQt(peer_->client()->mapFromGlobal(toQt(point))) : point;
}

void Window::invalidate() {
    if (peer_->widget) peer_->client()->update();
}

void Window::invalidate(Rect area) {
    if (peer_->widget) peer_->client()->update(toQt(area));
}

}  // namespace kelm
