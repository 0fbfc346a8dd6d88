/*
 * Counts the nested objects, so that only the outermost one shows and hides the wait cursor.
 */
#include "foundation/busy_cursor.h"

#include "platform/window/feedback.h"

namespace kelm {
namespace {

int busyLevel = 0;

}  // namespace

BusyCursor::BusyCursor() {
    if (busyLevel++ == 0) showWaitCursor(true);
}

BusyCursor::~BusyCursor() {
    if (--busyLevel == 0) showWaitCursor(false);
}

}  // namespace kelm
