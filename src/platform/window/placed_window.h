#pragma once

#include <QDialog>
#include <functional>

#include "platform/window/window_peer.h"

namespace kelm {

/// Puts a dialog where it belongs on the screen.
using PlaceWindow = std::function<void(Window&)>;

/// A dialog that is placed each time that Qt sizes it, until it is in use: Qt's dialogs may
/// arrange their contents once more after they are shown.
struct PlacedPeer : WindowPeer {
    PlacedPeer(QDialog& dialog, PlaceWindow place);

    bool eventFilter(QObject*, QEvent* event) override;
    bool ownerShows() const;

    PlaceWindow place;
    bool opening = false;

    /// With none that shows, as the frame while it opens its first files, the desktop's border
    /// and caption are not known when it is first placed.
    bool besideHiddenOwner = false;
};

struct PlacedWindow : Window {
    PlacedWindow(QDialog& dialog, PlaceWindow place)
        : Window(std::make_unique<PlacedPeer>(dialog, std::move(place))) {}
};

}  // namespace kelm
