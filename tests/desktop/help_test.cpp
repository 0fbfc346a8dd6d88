#include "desktop/real_desktop.h"

namespace kelm {
namespace {

TEST_F(RealDesktop, TheHelpViewerWorksBesideAModalDialog) {
    work.write("a.c", "\n");
    startEditor({"a.c"}, "a.c");
    press("alt+o");
    ASSERT_TRUE(focusComesTo("Save As File"));

    press("F1");
    ASSERT_TRUE(focusComesTo("Save As - Kelm Manual"));
    press("alt+c");
    ASSERT_TRUE(focusComesTo("Contents"));

    press("Escape");
    ASSERT_TRUE(focusComesTo("Save As File"));
    press("Escape");
    EXPECT_TRUE(focusComesTo("a.c"));
}

}  // namespace
}  // namespace kelm
