#pragma once

#include <string>

#include "platform/system/process.h"

namespace kelm {

/// A request as a script for the shell, with the interpreter and batch files translated away.
struct ProcessScript {
    explicit ProcessScript(const ProcessRequest& request);

    /// What every script that holds quoted values has to begin with.
    static std::string prelude();

    std::string text;
    bool wantsTerminal = false;
    bool isUsersShell = false;
};

}  // namespace kelm
