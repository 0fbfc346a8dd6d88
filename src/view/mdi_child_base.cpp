/*
 * Gives windows without printing of their own a default: any range is accepted, and the first page
 * carries a single message row and ends the copy.
 */
#include "view/mdi_child_base.h"

#include "foundation/message_buffer.h"

namespace kelm {

MdiChildBase::MdiChildBase(FrameWindow& frame, std::string_view title, WindowKind kind,
                           Reporter& reporter)
    : MdiChild(frame, title), reporter_(reporter), windowKind_(kind) {}

bool MdiChildBase::preparePrintRange(PrintPageInfo&) {
    return true;
}

bool MdiChildBase::printPage(PrintPageInfo& info) {
    info.page.printRow(0, message(Text::PrintSupport, "ornmdi01", "77"));
    return false;
}

void MdiChildBase::onMdiActivate() {
    reporter_.inform(title());
}

WindowKind windowKind(const MdiChild* child) {
    const auto* window = dynamic_cast<const MdiChildBase*>(child);
    // The cast yields null for a null child as well as for another type of window.
    return window && window->exists() ? window->windowKind() : WindowKind::None;
}

}  // namespace kelm
