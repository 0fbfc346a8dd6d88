#pragma once

#include "foundation/message_buffer.h"
#include "foundation/reporter.h"
#include "platform/system/file_system.h"

namespace kelm {

/// Whether an edit or a combo box is empty or names a directory. If not, it is reported and takes
/// the focus.
template <typename Field>
bool checkDirectory(Field& field, Reporter& reporter) {
    if (field.isEmpty() || isDirectory(field.text())) return true;
    reporter.fail(message(Text::NoSuchDirectory));
    field.focusAndSelect();
    return false;
}

}  // namespace kelm
