/*
 * Compiles a source whose header has an error, steps to that error, comments it out and compiles
 * again until the object file appears.
 */
#include "desktop/real_desktop.h"
#include "platform/system/file_system.h"

namespace kelm {
namespace {

// The Compiler menu's own letter is bound to a command.
constexpr std::string_view compileKeys = "alt+h Left Left c";

TEST_F(RealDesktop, CompilesStepsToTheErrorAndCompilesTheFix) {
    work.write("main.c", "#include \"util.h\"\n");
    work.write("util.h", "int a;\nint b = ;\n");
    startEditor({"main.c"}, "main.c");
    press(compileKeys);
    // The compile takes its time, so each try presses ctrl+n again until the header has the focus.
    ASSERT_TRUE(eventually([this] {
        press("ctrl+n");
        return focusedTitle().find("util.h") != std::string::npos;
    }));

    type("//");
    press("alt+w alt+n");
    ASSERT_TRUE(focusComesTo("main.c"));
    press(compileKeys);
    EXPECT_TRUE(eventually([] { return fileExists("main.o"); }));
    EXPECT_EQ(work.read("util.h"), "int a;\n//int b = ;\n");
    EXPECT_EQ(work.read("MAIN.ERR"), "");
}

}  // namespace
}  // namespace kelm
