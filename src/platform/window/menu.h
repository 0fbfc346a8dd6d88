#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

enum class Command : std::uint16_t;

struct MenuItem {
    Command command{};
    std::string label;    ///< '&' marks the mnemonic. An item without a command is a separator.
    std::string keyText;  ///< Shown at the right; binds nothing.
    bool enabled = true;
    bool checked = false;

    bool isSeparator() const { return command == Command{}; }
};

/// A popup as plain data. The host's menu is made from it each time that it opens.
struct Menu {
    std::string title;
    std::vector<MenuItem> items;

    MenuItem* find(Command command);
};

using MenuBar = std::vector<Menu>;

/// The text as a label that shows every '&' in it.
std::string literalLabel(std::string_view text);

}  // namespace kelm
