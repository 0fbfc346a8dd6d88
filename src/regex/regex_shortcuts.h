#pragma once

#include "regex/regex_program.h"

namespace kelm {

/// Works out where a match cannot be. The shortcuts save time and never change a result.
void findShortcuts(RegexProgram& program);

}  // namespace kelm
