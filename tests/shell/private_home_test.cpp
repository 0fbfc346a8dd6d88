/*
 * Checks that the editor narrows a home that was left readable by others. The fixture loosens the
 * modes while the editor is stopped; the test then makes it write a backup, histories, templates
 * and settings before comparing their modes.
 */
#include <sys/stat.h>

#include <filesystem>

#include "resources/dialogs/search_dialogs.h"
#include "resources/dialogs/tool_dialogs.h"
#include "tools/tools_fixture.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

/// A home that an earlier run made open to all, as the umask had it.
struct PrivateHome : ToolsFixture {
    PrivateHome() {
        // With this mask a plainly created file gets 0644 and a directory 0755, so 0600 and 0700
        // can only come from the editor's own doing.
        umask(022);
        stop();
        fs::permissions(home.path(), fs::perms(0755));
        for (const fs::directory_entry& entry : fs::directory_iterator(home.path())) {
            if (entry.is_directory()) fs::permissions(entry.path(), fs::perms(0755));
        }
        fs::remove(home.path("Kelm.INI"));
        fs::remove(home.path("Kelm.REG"));
        restart();
    }

    fs::perms modeOf(std::string_view name) const {
        // An empty name stands for the home itself. A missing entry gives `perms::unknown`, which
        // fails the comparison instead of throwing.
        return fs::symlink_status(home.path(name)).permissions();
    }
};

TEST_F(PrivateHome, EverythingTheEditorCreatesInItIsTheUsersAlone) {
    open("secret.c", "\n");
    // The source is closed to others, so a backup at 0644 would reveal what it hides.
    fs::permissions(work.path("secret.c"), fs::perms(0600));
    desktop.type("x");
    configuration().backupInterval = 0;
    ASSERT_TRUE(desktop.waitUntil([&] { return fs::exists(home.path("kbackup/secret.c")); }));

    run(Command::SearchDialog);
    DialogUser find = dialogs.find("Find").value();
    find.type(FindControl::FindWhat, "x");
    find.click(FindControl::FindNext);
    find.press(Key::Escape);
    dialogs.expectDialog("DOS Command Line", [](DialogUser& user) {
        user.type(ToolControl::Arguments, "true");
        user.type(ToolControl::Directory, "/");
        user.ok();
    });
    runToEnd(Command::ToolsCommand);
    dialogs.expectDialog("Template Options", [](DialogUser& user) {
        user.type("if");
        user.press(Key::Tab);
        user.type("if ()");
        user.press(Key::Return);
        user.press(characterKey('O'), ShiftState::Alt);
    });
    run(Command::OptionsElectric);
    // Stopping comes before the checks so that files written as late as the exit are covered too.
    stop();

    for (const char* name :
         {"Kelm.INI", "Kelm.REG", "KelmPip.dat", "kbackup/secret.c", "kConfig/KelmFnd.his",
          "kConfig/KelmArg.his", "kConfig/KelmDir.his", "kConfig/KelmElec.INF"}) {
        EXPECT_EQ(modeOf(name), fs::perms(0600)) << name;
    }
    for (const char* name : {"kbackup", "kConfig", "kHelp", "kMacros", "kExample"}) {
        EXPECT_EQ(modeOf(name), fs::perms(0700)) << name;
    }
    EXPECT_EQ(modeOf(""), fs::perms(0755));
}

}  // namespace
}  // namespace kelm
