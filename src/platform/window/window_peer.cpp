#include "platform/window/window_peer.h"

#include <QVBoxLayout>
#include <unordered_map>

#include "platform/window/application_peer.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

std::unordered_map<const QWidget*, WindowPeer*>& peersByWidget() {
    static std::unordered_map<const QWidget*, WindowPeer*> peers;
    return peers;
}

}  // namespace

WindowPeer::WindowPeer(QWidget* ownedWidget) : widget(ownedWidget) {
    peersByWidget()[ownedWidget] = this;
    connect(ownedWidget, &QObject::destroyed, this,
            [ownedWidget] { peersByWidget().erase(ownedWidget); });
}

WindowPeer::~WindowPeer() {
    if (!widget) return;
    peersByWidget().erase(widget);

    // Hiding moves the focus, and what is left of the peer must not hear of that.
    widget->disconnect(this);
    widget->hide();
    if (Application::Peer::current) Application::Peer::current->retiredWidgets.push_back(widget);
}

WindowPeer* WindowPeer::around(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const auto found = peersByWidget().find(widget);
        if (found != peersByWidget().end()) return found->second;
    }
    return nullptr;
}

WindowPeer* WindowPeer::outer() const {
    return widget && !widget->isWindow() ? around(widget->parentWidget()) : nullptr;
}

void WindowPeer::fillWith(QWidget& content) const {
    QLayout* layout = client()->layout() ? client()->layout() : new QVBoxLayout(client());
    layout->setContentsMargins({});
    layout->addWidget(&content);
    client()->setFocusProxy(&content);
}

void WindowPeer::showTitle() {
    widget->setWindowTitle(captionToQt(title));
}

void WindowPeer::takeFocus() {
    if (!widget->isWindow()) {
        widget->setFocus();
    } else if (widget->isVisible()) {
        widget->activateWindow();
    }
}

}  // namespace kelm
