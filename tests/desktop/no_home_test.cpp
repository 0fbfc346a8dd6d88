/*
 * Starts the editor with environments that give it no usable home, and checks that it prints one
 * exact line, exits with 1 and leaves its current directory empty. The shell, setpriv and env
 * replace themselves by the next program in turn, so the output and exit code that are read are
 * the editor's own.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "desktop/real_desktop.h"

namespace kelm {
namespace {

/// A user that the password file does not know, for a start by root.
constexpr const char* unknownUser = "54321";

TEST(NoHome, TheEditorSaysSoInOneLineAndEndsHavingMadeNothing) {
    const ScratchDirectory where;
    // Open to every user, so that the unknown user could create files here; otherwise an empty
    // directory would prove nothing.
    chmod(where.path().c_str(), 0777);
    const Words setpriv = {"setpriv", "--reuid",   unknownUser,
                           "--regid", unknownUser, "--clear-groups"};
    const struct {
        const char* name;
        bool asUnknownUser;
        Words start;
        const char* line;
    } cases[] = {
        {"no HOME and no user",
         true,
         {"env", "-u", "HOME", "-u", "KELM_HOME", "-u", "XDG_CONFIG_HOME"},
         "kelm: There is no home directory for the settings: HOME is not set, and the password "
         "file names none. KELM_HOME can name one.\n"},
        {"a relative HOME",
         false,
         {"env", "-u", "KELM_HOME", "-u", "XDG_CONFIG_HOME", "HOME=relative"},
         "kelm: There is no home directory for the settings: HOME is \"relative\", not an "
         "absolute path. KELM_HOME can name one.\n"},
        {"a relative KELM_HOME",
         false,
         {"env", "KELM_HOME=kelm"},
         "kelm: KELM_HOME is \"kelm\", not an absolute path.\n"},
    };
    for (const auto& [name, asUnknownUser, start, line] : cases) {
        // The path becomes $0 and the words added below become "$@". Error output joins standard
        // output, the only stream that OutsideProgram reads.
        Words words = {"sh", "-c", "cd \"$0\" && exec \"$@\" a.c 2>&1", where.path()};
        if (asUnknownUser) {
            // Only root can change to another user, so other users skip this case.
            if (geteuid() != 0) continue;
            words.insert(words.end(), setpriv.begin(), setpriv.end());
        }
        words.insert(words.end(), start.begin(), start.end());
        words.push_back(KELM_PROGRAM);

        OutsideProgram editor(words);
        EXPECT_EQ(editor.output(), line) << name;
        // The output can end slightly before the process can be waited for.
        EXPECT_TRUE(eventually([&] { return editor.exitCode().has_value(); }));
        EXPECT_EQ(editor.exitCode(), 1) << name;
        EXPECT_EQ(where.names(), std::vector<std::string>{}) << name;
    }
}

}  // namespace
}  // namespace kelm
