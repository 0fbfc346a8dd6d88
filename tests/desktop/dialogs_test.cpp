#include "desktop/real_desktop.h"

namespace kelm {
namespace {

TEST_F(RealDesktop, KeysTypedAheadOfTheFindDialogReachItAndNotTheDocument) {
    work.write("a.c", "one two\n");
    startEditor({"a.c"}, "a.c");

    pressAhead("ctrl+f t w Return");
    ASSERT_TRUE(focusComesTo("Find"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));
    press("Right x alt+w");

    EXPECT_TRUE(fileBecomes("a.c", "one txwo\n"));
}

TEST_F(RealDesktop, KeysTypedAheadOfAModalDialogReachItAndNotTheDocument) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");

    // Opened by its key, and then from the menu.
    pressAhead("alt+o b Return");
    ASSERT_TRUE(fileBecomes("b", "one\n"));
    ASSERT_TRUE(focusComesTo("/b]"));
    pressAhead("alt+f a c Return");
    ASSERT_TRUE(fileBecomes("c", "one\n"));
    ASSERT_TRUE(focusComesTo("/c]"));
    press("x alt+w");

    EXPECT_TRUE(fileBecomes("c", "xone\n"));
}

}  // namespace
}  // namespace kelm
