/*
 * Gives up the process's privileges, then its access to files, then a few system calls, none of
 * which it can regain. The steps stop at the first failure, so a false result can leave the
 * process partly confined.
 */
#include "storm/confinement.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/descriptor.h"
#include "platform/system/environment.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

// `MAKE_SYM` is the highest right in the first Landlock version, 4096, so this is 8191: all
// thirteen bits up to it.
constexpr std::uint64_t everything = LANDLOCK_ACCESS_FS_MAKE_SYM * 2 - 1;
constexpr std::uint64_t reading = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;

bool dropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    // Once the capabilities are gone, the kernel accepts the file rules and the call filter only
    // from a thread that has set no-new-privileges.
    return syscall(SYS_capset, &header, none) == 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

bool restrictFiles(const std::string& directory) {
    const landlock_ruleset_attr handled{everything};
    const long rules = syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0);
    const auto allow = [rules](const std::string& path, std::uint64_t access) {
        const Descriptor place(path, O_PATH);
        const landlock_path_beneath_attr rule{access, place.number()};
        // Handled rights are refused unless a rule grants them, so a rule that cannot be added
        // leaves its path shut.
        syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    };
    allow(directory, everything & ~LANDLOCK_ACCESS_FS_EXECUTE);
    allow(directoryOf(executablePath()), reading);
    for (const char* path : {"/usr", "/etc/fonts", "/var/cache/fontconfig", "/proc/self"}) {
        allow(path, reading);
    }
    return syscall(SYS_landlock_restrict_self, rules, 0) == 0 && close(rules) == 0;
}

/// These are what the rules for files leave open. Without `connect` there is no printer.
bool refuseCalls() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : {SYS_execve, SYS_execveat, SYS_connect, SYS_truncate}) {
        // A match falls through to the refusal below; any other number skips it and goes on to the
        // next test or the final allow.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool canConfine() {
    // Asks for the version instead of making a ruleset, so there is nothing to close. Without
    // Landlock the call gives -1.
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) > 0;
}

bool confineTo(const std::string& directory) {
    return dropPrivileges() && restrictFiles(directory) && refuseCalls();
}

}  // namespace kelm
