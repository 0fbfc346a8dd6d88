#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace kelm {

/// A program's output kept among the tests.
inline std::string fixtureText(std::string_view name) {
    std::ifstream file(std::string(KELM_COMPILER_OUTPUT) + '/' + std::string(name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace kelm
