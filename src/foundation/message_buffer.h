#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "resources/texts.h"

namespace kelm {

/// Builds the texts that the user sees. Each "%s" or "%d" takes the next argument as it stands, so
/// text from outside is never read as a format.
class MessageBuffer {
public:
    using Arguments = std::initializer_list<std::string_view>;

    static std::string loadString(Text id);
    static std::string formatString(Text id, Arguments arguments);
    static std::string format(std::string_view pattern, Arguments arguments);
};

/// A text of the string table with its arguments filled in: `message(Text::OpenFailed, path)`.
template <typename... Arguments>
std::string message(Text id, const Arguments&... arguments) {
    return MessageBuffer::formatString(id, {std::string_view(arguments)...});
}

}  // namespace kelm
