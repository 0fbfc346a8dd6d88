/*
 * Finds a menu's item by its command and escapes text for labels.
 */
#include "platform/window/menu.h"

#include <algorithm>

namespace kelm {

MenuItem* Menu::find(Command command) {
    const auto item = std::ranges::find(items, command, &MenuItem::command);
    return item == items.end() ? nullptr : &*item;
}

std::string literalLabel(std::string_view text) {
    std::string label;
    for (const char character : text) {
        // "R&D" becomes "R&&D", which marks no mnemonic.
        label.append(character == '&' ? 2 : 1, character);
    }
    return label;
}

}  // namespace kelm
