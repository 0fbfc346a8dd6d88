#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"

namespace kelm {

/// The host's side of a window; see window_peer.h, which only this layer includes.
struct WindowPeer;

/// What frames, panes, dialogs and controls have in common. Titles, labels and messages are
/// display text: UTF-8 where they are valid UTF-8, else Windows-1252.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// False from the moment that it, or the child window around it, is closed.
    bool exists() const;

    void setVisible(bool visible);

    /// Whether it shows when the frame or dialog around it does.
    bool isVisible() const;

    /// A frame or dialog that shows, or that has been given the place where it will show. The
    /// desktop chooses the place of one that has neither.
    bool isPlaced() const;

    void setEnabled(bool enabled);
    bool isEnabled() const;
    void focus();
    bool hasFocus() const;

    std::string title() const;
    void setTitle(std::string_view title);

    Size clientSize() const;

    /// On the screen. A frame or a dialog begins at the corner of its border, but its size leaves
    /// out the border and caption, which are the desktop's: `setBounds` gives the same window back.
    Rect screenRect() const;

    /// Its size with the border and caption, which a window that the desktop has yet to frame will
    /// have as its owner has them.
    Size framedSize() const;

    /// In the parent's client area, or on the screen for a frame or a dialog.
    void moveTo(Point origin);
    void setBounds(Rect bounds);

    Point screenToClient(Point point) const;

    /// Asks for a repaint, which follows when the loop next turns.
    void invalidate();
    void invalidate(Rect area);

    WindowPeer& peer() const { return *peer_; }

protected:
    explicit Window(std::unique_ptr<WindowPeer> peer);

private:
    template <typename>
    friend class WeakRef;

    std::shared_ptr<WindowPeer> peer_;
};

/// Refers to a window that may close at any time, and then refers to nothing.
template <typename Target>
class WeakRef {
public:
    WeakRef(Target* target = nullptr) : target_(target), window_(target) {
        if (target) life_ = window_->peer_;
    }

    Target* get() const { return !life_.expired() && window_->exists() ? target_ : nullptr; }
    Target* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Target* target_;
    const Window* window_;
    std::weak_ptr<WindowPeer> life_;
};

}  // namespace kelm
