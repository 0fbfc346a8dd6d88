#pragma once

#include <string_view>

#include "platform/window/window.h"

namespace kelm {

/// Enter presses the one named first.
enum class MessageButtons { Ok, YesNo, NoYes, YesNoCancel };
enum class MessageIcon { None, Error };
enum class Answer { Ok, Yes, No, Cancel };

/// Waits for the user's answer. Escape gives the most cautious of the buttons.
Answer showMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                      MessageButtons buttons = MessageButtons::Ok,
                      MessageIcon icon = MessageIcon::None);

}  // namespace kelm
