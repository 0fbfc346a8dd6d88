#pragma once

#include <string>

namespace kelm {

/// Every line has 110 bytes and one "total"; comments close on their line, or span several.
std::string generateSource(int lineCount);

}  // namespace kelm
