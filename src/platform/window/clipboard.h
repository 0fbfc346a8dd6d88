#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// Text passes as document bytes with CR LF line ends, whatever the host keeps.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// Replaces the contents with the text and, beside it, data in a format of our own.
    virtual void put(std::string_view text, std::string_view format, std::string_view data) = 0;

    virtual bool hasText() const = 0;
    virtual std::optional<std::string> text() const = 0;
    virtual std::optional<std::string> data(std::string_view format) const = 0;
};

/// The desktop's clipboard. Needs the Application.
Clipboard& hostClipboard();

}  // namespace kelm
