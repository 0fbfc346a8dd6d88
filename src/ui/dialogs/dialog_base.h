#pragma once

#include <string_view>

#include "foundation/message_buffer.h"
#include "platform/controls/controls.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// A dialog of the editor. It answers Help and F1 with its topic, and opens where the user last
/// left it, or else in the middle of its owner.
class DialogBase : public Dialog {
public:
    DialogBase(DialogContext context, const DialogLayout& layout, DialogNumber number);
    ~DialogBase() override;

    DialogNumber helpNumber() const { return number_; }

protected:
    Configuration& configuration() const { return context_.configuration; }
    Reporter& reporter() const { return context_.reporter; }

    /// The surroundings for a dialog that this one opens.
    DialogContext innerContext();

    /// Puts a question in a box. True for Yes.
    bool ask(std::string_view question, std::string_view caption = productName) const;

    /// Shows the text in an error box, and waits for OK.
    void showError(std::string_view text) const;

    bool onHelp() override;

private:
    void onOpen() final;
    void onEnd() final;

    std::string positionSection() const;
    bool restorePosition();
    void savePosition();

    DialogContext context_;
    DialogNumber number_;

    /// Where it was when it opened, before the user could move it.
    Point placedAt_;
};

}  // namespace kelm
