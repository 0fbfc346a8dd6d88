#include "print/abort_dialog.h"

#include "foundation/message_buffer.h"
#include "platform/window/application.h"
#include "platform/window/placement.h"

namespace kelm {
namespace {

std::string nameOr(const std::string& name, Text unknown) {
    return name.empty() ? message(unknown) : name;
}

}  // namespace

AbortDialog::AbortDialog(Window& owner, std::string_view title, const PrintChoice& choice)
    : Dialog(owner, printAbortLayout()) {
    title_.setText(title);
    device_.setText(message(Text::OnPrinter, nameOr(choice.device, Text::DeviceUnknown)));
    port_.setText(message(Text::ConnectedTo, nameOr(choice.port, Text::PortUnknown)));
    showModal();
}

bool AbortDialog::pollForAbort() const {
    const bool quitting = pumpWaitingMessages();
    return quitting || aborted_;
}

void AbortDialog::onOpen() {
    centreWindowOver(*this, &owner());
}

}  // namespace kelm
