#pragma once

#include <string>
#include <string_view>

#include "platform/system/environment.h"

namespace kelm {

/// A number from the environment, by which a test is made to run longer or differently.
inline int setting(std::string_view variable, int fallback) {
    const std::string text = environmentVariable(variable);
    return text.empty() ? fallback : std::stoi(text);
}

}  // namespace kelm
