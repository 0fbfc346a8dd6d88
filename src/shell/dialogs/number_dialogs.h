/*
 * Small dialogs with one number field and an OK button, built by a common base and told apart by
 * the layout and dialog number that each passes up. RepeatedPlaybackDialog leaves its result to
 * the caller, who reads it through number(). The two Goto dialogs override onOk() instead and keep
 * an ActivePane to act on.
 */
#pragma once

#include "resources/dialogs/search_dialogs.h"
#include "shell/dialogs/active_pane.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Asks for one number, and accepts only while one is entered.
class NumberDialog : public DialogBase {
public:
    int number() const;

protected:
    NumberDialog(const DialogContext& context, const DialogLayout& layout, DialogNumber number,
                 std::string_view initialText);

    std::string text() const { return edit_.text(); }
    void selectText() { edit_.focusAndSelect(); }

private:
    Edit edit_{*this, NumberControl::Number};
    PushButton ok_{*this, StandardControl::Ok};
};

/// Asks how often to play the macro.
class RepeatedPlaybackDialog : public NumberDialog {
public:
    RepeatedPlaybackDialog(const DialogContext& context, int repeatCount);
};

class GotoLineDialog : public NumberDialog {
public:
    GotoLineDialog(const DialogContext& context, ActivePane activePane);

private:
    void onOk() override;

    // Held as a callable, not as a pane, since the dialog is modeless and another document may
    // become active while it is open.
    ActivePane activePane_;
};

class GotoBookmarkDialog : public NumberDialog {
public:
    GotoBookmarkDialog(const DialogContext& context, ActivePane activePane);

private:
    void onOk() override;

    ActivePane activePane_;
};

}  // namespace kelm
