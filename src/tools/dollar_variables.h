#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// What the "$" variables are made from. The defaults hold when no document is active.
struct DollarValues {
    static constexpr int maxWordLength = 255;

    std::string documentPath;
    int line = 0;  ///< From 0, like the column.
    std::optional<int> column;
    std::string word;
    std::string projectPath;
    std::string homeDirectory;  ///< With its closing separator.
};

struct DollarExpansion {
    enum class Kind { NoVariable, Text, FileName };

    Kind kind = Kind::NoVariable;
    std::string text = "$";
    int consumed = 1;
};

/// The value of the variable that the text begins with. Any other "$" stands for itself.
DollarExpansion expandDollarVariable(std::string_view text, const DollarValues& values);

}  // namespace kelm
