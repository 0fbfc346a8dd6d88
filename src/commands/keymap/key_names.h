#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/window/keys.h"

namespace kelm {

struct VirtualKeyName {
    Key keyCode = Key::None;
    std::string symbolicName;  ///< As the binding dialog lists it: "VK_RETURN".
    std::string displayName;   ///< As a menu shows it: "Return".
};

/// The keys that can be bound.
std::span<const VirtualKeyName> virtualKeyNames();
std::optional<int> indexOfVirtualKey(Key keyCode);

/// Such as "Ctrl+Shift+F1". Empty for a key with both Ctrl and Alt.
std::string keyText(KeyStroke key);

}  // namespace kelm
