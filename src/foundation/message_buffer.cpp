/*
 * Fills patterns from left to right, copying all but the placeholders.
 */
#include "foundation/message_buffer.h"

namespace kelm {

std::string MessageBuffer::loadString(Text id) {
    return std::string(textOf(id));
}

std::string MessageBuffer::formatString(Text id, Arguments arguments) {
    return format(textOf(id), arguments);
}

std::string MessageBuffer::format(std::string_view pattern, Arguments arguments) {
    // With "%d%% of %s" and the arguments "50" and "a.txt" this gives "50% of a.txt".
    std::string text;
    auto argument = arguments.begin();
    while (!pattern.empty()) {
        if (pattern.starts_with("%s") || pattern.starts_with("%d")) {
            // A placeholder without an argument left vanishes, and surplus arguments are ignored.
            if (argument != arguments.end()) text += *argument++;
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace kelm
