#include "foundation/message_buffer.h"
#include "resources/dialogs/tool_dialogs.h"
#include "tools/output/project_output_window.h"
#include "tools/tools_fixture.h"

namespace kelm {
namespace {

using namespace testing;

struct ProjectTest : ToolsFixture {
    std::string make() { return runToEnd(Command::ProjectMake); }
    std::vector<std::string> output() { return frame().projectOutputWindow().lines(); }

    void openProject(std::string_view name, std::string_view contents) {
        dialogs.expectFileDialog({work.write(name, contents)});
        run(Command::ProjectOpen);
    }
};

TEST_F(ProjectTest, TheOutcomeFollowsTheMessagesAndTheExitStatus) {
    work.write("my app/error.c", "int a;\n");
    work.write("my app/unused.c", "static int a;\n");
    work.write("my app/compile error/Makefile", "all:\n\t@echo built\n");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"all:\n\tgcc -Wno-error -c error.c\n", "Make completed successfully."},
        {"all:\n\t$(MAKE) -C \"compile error\"\n", "Make completed successfully."},
        {"all:\n\t@echo '0 error(s), 0 warning(s)'\n", "Make completed successfully."},
        {"all:\n\tgcc -Wall -c unused.c\n", "Make completed with warnings."},
        {"all:\n\tgcc -fdiagnostics-color=always -Wall -c unused.c\n",
         "Make completed with warnings."},
        {"all:\n\t@printf 'a\\032b\\n'; gcc -Wall -c unused.c\n", "Make completed with warnings."},
        {"all: missing\n", "Make completed with errors."},
    };
    for (const auto& [makefile, outcome] : cases) {
        openProject("my app/-a'b.mak", makefile);
        EXPECT_EQ(make(), outcome);
        EXPECT_EQ(activeKind(), WindowKind::ProjectOutput);
    }
    EXPECT_THAT(output(), Contains(HasSubstr("No rule to make target")));

    restart();
    run(Command::ProjectOutputView);
    EXPECT_THAT(output(), Contains(HasSubstr("No rule to make target")));
    EXPECT_THAT(status(), Not(HasSubstr("successfully")));
}

TEST_F(ProjectTest, ALineOpensItsFileInTheProjectsDirectory) {
    work.write("app/a b.c", "\n\nint a = b;\n");
    openProject("app/Makefile", "all:\n\t@gcc -c 'a b.c'\n");
    make();
    desktop.press("Down Return");
    EXPECT_EQ(place(), "a b.c:3");
}

TEST_F(ProjectTest, StaysOpenUntilItIsClosed) {
    EXPECT_EQ(make(), message(Text::NoProject));
    openProject("Makefile", "all:\n\t@echo made\n");
    restart();
    make();
    EXPECT_THAT(output(), Contains("made"));

    removeFile("Makefile");
    EXPECT_EQ(make(), message(Text::ProjectFileMissing, work.path("Makefile")));
    run(Command::ProjectClose);
    EXPECT_FALSE(fileExists("MAKEFILE.ERR"));
    EXPECT_EQ(make(), message(Text::NoProject));
}

TEST_F(ProjectTest, ARunningMakeIsNotDisturbed) {
    openProject("Makefile", "all:\n\t@until [ -e go ]; do :; done; echo made\n");
    EXPECT_TRUE(run(Command::ProjectMake));
    EXPECT_FALSE(run(Command::ProjectMake));
    EXPECT_FALSE(run(Command::ProjectClose));
    work.write("go", "");
    EXPECT_EQ(finish(), "Make completed successfully.");
    EXPECT_THAT(output(), Contains("made"));
}

TEST_F(ProjectTest, TheCommandIsEnteredAsASample) {
    dialogs.expectDialog("Project Options", [this](DialogUser& user) {
        EXPECT_EQ(user.text(BuildControl::Command), "make -f SAMPLE.MAK");
        user.type(BuildControl::Command, "make all");
        dialogs.expectMessage();
        user.ok();
        user.type(BuildControl::Command, "make -f \"SAMPLE.MAK\" other");
        user.ok();
    });
    run(Command::ProjectSetup);
    EXPECT_EQ(dialogs.messages.at(0).text, message(Text::BadCommandLine));

    openProject("$a `b`.mak", "all:\nother:\n\t@echo chosen\n");
    make();
    EXPECT_THAT(output(), Contains("chosen"));
}

}  // namespace
}  // namespace kelm
