#pragma once

#include <QApplication>
#include <deque>
#include <vector>

#include "platform/window/application.h"
#include "platform/window/dialog_help.h"
#include "platform/window/input_router.h"
#include "platform/window/menu_leave_keys.h"
#include "platform/window/nested_dialogs.h"

namespace kelm {

struct Application::Peer {
    struct Posted {
        std::function<void()> call;
        bool isKey = false;  ///< A key typed ahead goes to the menu or dialog that another opened.
    };

    explicit Peer(std::function<void()> abandon);
    ~Peer();

    void post(Posted entry);

    /// Answers whether any call was made.
    bool runPosted();

    /// Delivers the first of the keys that were held back. False when there is none.
    bool runPostedKey();
    void deleteRetiredWidgets();

    /// Null while there is no Application.
    static inline Peer* current = nullptr;

    std::unique_ptr<QApplication> host;
    InputRouter input;
    DialogHelpKey dialogHelp;
    MenuLeaveKeys menuLeaveKeys;
    NestedDialogs nestedDialogs;
    std::deque<Posted> posted;
    std::vector<QPointer<QWidget>> retiredWidgets;
    Signal<> idle;
    int nesting = 0;
    bool quitting = false;
    bool waitCursorWanted = false;
};

/// While one lives, the loop counts as nested.
class Nesting {
public:
    Nesting() { ++Application::Peer::current->nesting; }
    ~Nesting() { --Application::Peer::current->nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

/// The hourglass steps aside while a modal dialog waits for the user.
void refreshWaitCursor();

}  // namespace kelm
