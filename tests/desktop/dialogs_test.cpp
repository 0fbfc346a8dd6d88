#include "desktop/real_desktop.h"

namespace kelm {
namespace {

TEST_F(RealDesktop, KeysTypedAheadOfTheFindDialogReachItAndNotTheDocument) {
    work.write("a.c", "one two\n");
    startEditor({"a.c"}, "a.c");

    OutsideProgram({"xdotool", "key", "--delay", "0", "ctrl+f", "t", "w", "Return"}).output();
    ASSERT_TRUE(focusComesTo("Find"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));
    press("Right x alt+w");

    EXPECT_TRUE(fileBecomes("a.c", "one txwo\n"));
}

}  // namespace
}  // namespace kelm
