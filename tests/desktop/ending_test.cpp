#include <csignal>
#include <filesystem>

#include "desktop/real_desktop.h"
#include "platform/system/ini_store.h"

namespace kelm {
namespace {

/// An editor with a changed document and an unchanged one, ended from outside.
struct EndedEditor : RealDesktop {
    void beginChange() {
        work.write("unchanged.c", "kept\n");
        work.write("changed.c", "old\n");
        startEditor({"unchanged.c", "changed.c"}, "changed.c");
        type("new ");
        ASSERT_TRUE(focusComesTo("changed.c*"));
    }

    testing::AssertionResult endsWith(int status) {
        const bool ended = eventually([&] { return editor->exitCode().has_value(); });
        if (!ended) return testing::AssertionFailure() << "The editor is still running";
        if (editor->exitCode() != status) {
            return testing::AssertionFailure() << "It ended with " << *editor->exitCode();
        }
        return testing::AssertionSuccess();
    }

    void expectWorkRescued(std::string_view how) {
        EXPECT_EQ(home.read("kbackup/changed.c"), "new old\n") << how;
        EXPECT_EQ(work.read("changed.c"), "old\n") << how;
        EXPECT_EQ(home.read("kbackup/unchanged.c"), "") << how;

        // The settings: the documents come back at the next start, the active one on top.
        const IniStore settings(home.path("Kelm.INI"));
        EXPECT_EQ(settings.read("History", "StartupFile:0"), work.path("changed.c") + " 1") << how;
        EXPECT_EQ(settings.read("History", "StartupFile:1"), work.path("unchanged.c") + " 1")
            << how;
        EXPECT_TRUE(settings.read("Frame Size", "state")) << how;
    }

    /// A later start finds no marker of this editor, nor a link in the home to its socket.
    void expectNoMarkerLeft(std::string_view how) {
        EXPECT_FALSE(std::filesystem::is_symlink(home.path("Kelm.socket"))) << how;
        for (const auto& entry : std::filesystem::directory_iterator(home.path("kelm"))) {
            ADD_FAILURE() << how << " left " << entry.path().filename();
        }
    }
};

TEST_F(EndedEditor, BySignalKeepsTheWorkAndEndsAsThatSignalSays) {
    for (const auto& [name, signal] :
         {std::pair{"a hang-up", SIGHUP}, {"a termination", SIGTERM}, {"an interrupt", SIGINT}}) {
        std::filesystem::remove_all(home.path("kbackup"));
        std::filesystem::remove(home.path("Kelm.INI"));
        ASSERT_NO_FATAL_FAILURE(beginChange());
        ::kill(editor->id(), signal);
        EXPECT_TRUE(endsWith(-signal)) << name;
        expectWorkRescued(name);
        expectNoMarkerLeft(name);
    }
}

// As under nohup: the hang-up is dropped, and the termination after it is what ends the editor.
TEST_F(EndedEditor, LeavesASignalThatItWasStartedToIgnoreIgnored) {
    work.write("changed.c", "old\n");
    editor.emplace(Words{"sh", "-c", "trap '' HUP; exec \"$0\" changed.c", KELM_PROGRAM});
    ASSERT_TRUE(focusComesTo("changed.c"));
    ::kill(editor->id(), SIGHUP);
    ::kill(editor->id(), SIGTERM);
    EXPECT_TRUE(endsWith(-SIGTERM));
}

TEST_F(EndedEditor, ByALostDisplayKeepsTheWork) {
    ASSERT_NO_FATAL_FAILURE(beginChange());
    loseDisplay();
    EXPECT_TRUE(endsWith(1));
    expectWorkRescued("a lost display");
    expectNoMarkerLeft("a lost display");
}

}  // namespace
}  // namespace kelm
