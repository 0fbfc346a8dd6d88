#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/mark_type.h"
#include "platform/window/clipboard.h"

namespace kelm {

/// Keeps the mark type beside copied text, so that a block is pasted in the shape it had.
class PrivateClipboard {
public:
    explicit PrivateClipboard(Clipboard& clipboard) : clipboard_(clipboard) {}

    void putText(std::string_view text, MarkType type);

    bool hasText() const { return clipboard_.hasText(); }

    /// None also when the text is larger than the memory that is left; the user is then told.
    std::optional<std::string> text() const;

    /// Text from another program counts as lines.
    MarkType markType() const;

private:
    Clipboard& clipboard_;
};

}  // namespace kelm
