#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <tuple>

namespace kelm {

/// Permissions mean nothing to root, who passes for another user while this lives.
struct OrdinaryUser {
    static constexpr uid_t nobody = 65534;
    OrdinaryUser() { std::ignore = seteuid(nobody); }
    ~OrdinaryUser() { std::ignore = seteuid(getuid()); }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
};

}  // namespace kelm
