#pragma once

#include <functional>

namespace kelm {

class EditPane;

/// Gives the pane of the document window that is active at that moment, or null.
using ActivePane = std::function<EditPane*()>;

}  // namespace kelm
