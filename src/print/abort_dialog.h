#pragma once

#include <string_view>

#include "platform/controls/controls.h"
#include "platform/printing/print_device.h"
#include "resources/dialogs/print_dialogs.h"

namespace kelm {

/// Says what is being printed and where, and keeps the frame locked while it lives.
class AbortDialog : public Dialog {
public:
    AbortDialog(Window& owner, std::string_view title, const PrintChoice& choice);
    ~AbortDialog() override { end(false); }

    /// Lets the user act, and tells whether Cancel has been pressed.
    bool pollForAbort() const;

private:
    void onOpen() override;
    void onCancel() override { aborted_ = true; }

    Label title_{*this, PrintAbortControl::Title};
    Label device_{*this, PrintAbortControl::Device};
    Label port_{*this, PrintAbortControl::Port};
    bool aborted_ = false;
};

}  // namespace kelm
