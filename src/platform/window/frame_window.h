#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/mdi_child.h"
#include "platform/window/menu.h"
#include "platform/window/pane.h"
#include "platform/window/signal.h"

namespace kelm {

enum class Edge { Left, Right, Top, Bottom };

/// Horizontal tiles lie one above the other, vertical ones side by side.
enum class Tiling { Horizontal, Vertical };

/// What the user did: pressed a key or a mouse button, or gave a command.
enum class UserAct { Input, Command };

/// The program's main window: a menu bar, panes docked at its edges and the child windows between.
class FrameWindow : public Window {
public:
    explicit FrameWindow(std::string_view title);
    ~FrameWindow() override;

    /// The same picture drawn at several sizes, smallest first; the desktop shows the one that
    /// fits.
    void setIcon(std::initializer_list<Image> drawings);

    /// `Restored` only undoes a minimising.
    void show(ShowMode mode);

    /// Normal, Minimized or Maximized.
    ShowMode showMode() const;

    /// Raises it and asks the desktop for the focus.
    void bringToFront();

    /// Posts a request to close, as the close box does.
    void postClose();

    /// The popup at `windowMenu` gains a separator and `childMenuItems` whenever it opens.
    void setMenuBar(MenuBar menuBar, int windowMenu, Command firstChild);
    MenuBar& menuBar();

    /// One numbered item for each child, the active one checked.
    std::vector<MenuItem> childMenuItems() const;

    /// Shows a popup at a point of the screen, and waits for the user's choice.
    std::optional<Command> trackMenu(const Menu& menu, Point position);

    /// A hidden pane gives its room to the children.
    void dock(Pane& pane, Edge edge, int thickness);

    template <typename Child, typename... Arguments>
    Child& createChild(Arguments&&... arguments) {
        auto child = std::make_unique<Child>(*this, std::forward<Arguments>(arguments)...);
        Child& created = *child;
        adopt(std::move(child));
        return created;
    }

    /// The open children, oldest first.
    std::vector<MdiChild*> children() const;
    MdiChild* activeChild() const;

    /// Deletes every child now, unasked. For a derived frame whose members they refer to.
    void destroyChildren();

    void activateNextChild();
    void activatePreviousChild();
    void tile(Tiling tiling);
    void cascade();
    void arrangeIcons();

    /// Carries out a menu choice. This form knows only the items of `childMenuItems`.
    virtual bool onCommand(Command command);

    /// The user is on an item of a menu; none on a separator or a popup's title.
    Signal<std::optional<Command>> menuSelected;
    Signal<> menuClosed;

    /// The frame has gained or lost the desktop's focus.
    Signal<bool> activationChanged;

    /// The user pressed a key or a mouse button in the frame, or gave a command. What is pressed in
    /// a dialog or a box does not count: one may have opened without the user's asking.
    /// A command that comes of a key or a click is told of after it, as a second act.
    Signal<UserAct> userActed;

protected:
    /// The popup at that position is about to open: the time to enable and check its items.
    virtual void onInitMenuPopup(int /*position*/) {}

    /// F1 was pressed in a menu, on that item if any. The menu has closed.
    virtual void onMenuHelp(std::optional<Command>) {}

    /// F1 was pressed in a box or dialog that none of the editor's dialogs opened.
    virtual void onBoxHelp() {}

    /// It was moved or resized, or its show mode has changed.
    virtual void onPlacementChanged() {}

    /// The user wants it closed; answering false keeps it.
    virtual bool onClose() { return true; }

    /// The desktop session is ending; answering false objects.
    virtual bool onQueryEndSession() { return true; }

    virtual void onDropFiles(const std::vector<std::string>& /*paths*/) {}

private:
    friend struct FramePeer;

    void adopt(std::unique_ptr<MdiChild> child);
};

}  // namespace kelm
