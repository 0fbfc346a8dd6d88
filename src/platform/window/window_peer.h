#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/window/window.h"

namespace kelm {

/// A window's widget. The peer dies with its Window, so connections made in its context and its
/// event filter never outlive that. The widget is hidden then, and deleted when the program's loop
/// next turns: a Window may be destroyed from inside one of its own events.
struct WindowPeer : QObject {
    explicit WindowPeer(QWidget* ownedWidget);
    ~WindowPeer() override;

    /// The peer of the nearest window that is, or holds, the widget.
    static WindowPeer* around(const QWidget* widget);

    /// The peer of the window that holds this one; none for a frame or a dialog.
    WindowPeer* outer() const;

    /// Puts `title` where the user sees it. This form suits a window with a caption.
    virtual void showTitle();

    /// This form gives the keyboard to the widget, and activates a dialog or frame that shows.
    virtual void takeFocus();

    /// It, or a window inside it, is about to be given the focus.
    virtual void prepareForFocus() {}

    /// The widget in which the coordinates of the client area count.
    virtual QWidget* client() const { return widget; }

    /// Makes a widget inside it cover the client area, and take the focus that is given to it.
    void fillWith(QWidget& content) const;

    /// Null only if the widget of a window around it has been deleted first.
    QPointer<QWidget> widget;
    Window* window = nullptr;
    std::string title;
    bool closed = false;
};

/// The widget of a window that may be missing, for use as a parent.
inline QWidget* widgetOf(const Window* window) {
    return window ? window->peer().widget.data() : nullptr;
}

}  // namespace kelm
