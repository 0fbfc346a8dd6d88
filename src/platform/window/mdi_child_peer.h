#pragma once

#include <QMdiSubWindow>

#include "platform/window/mdi_child.h"
#include "platform/window/window_peer.h"

namespace kelm {

class ChildArea;

struct MdiChildPeer : WindowPeer {
    explicit MdiChildPeer(ChildArea& owner);

    static MdiChildPeer& of(const MdiChild& child) {
        return static_cast<MdiChildPeer&>(child.peer());
    }

    MdiChild& child() const { return static_cast<MdiChild&>(*window); }
    QMdiSubWindow& subWindow() const { return static_cast<QMdiSubWindow&>(*widget); }

    QWidget* client() const override { return subWindow().widget(); }
    void showTitle() override;
    void prepareForFocus() override;
    void takeFocus() override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

    void announceActivation() const { child().onMdiActivate(); }

    /// Asks the child, as soon as nothing else is under way.
    void requestClose() const;

    ChildArea& area;
    bool shown = false;
    int lastActivation = 0;  ///< Higher for a child that was active more recently.
};

}  // namespace kelm
