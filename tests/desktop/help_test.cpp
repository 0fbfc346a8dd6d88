/*
 * Drives the real editor by key presses and follows the keyboard focus by window title, to check
 * that help opens over a modal dialog and that Escape leads back to where F1 was pressed. A step
 * that moves the focus is followed by a wait for the new title, since keys sent earlier would
 * reach the wrong window.
 */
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

// Qt's own dialog inside the Print dialog, and the editor's box inside the Keyboard dialog.
TEST_F(RealDesktop, F1InANestedDialogOrABoxOpensTheTopicOfTheDialogThatOwnsIt) {
    work.write("a.c", "\n");
    startEditor({"a.c"}, "a.c");
    // The title of the help names the owning dialog, while the focus must return to the inner
    // window: F1 in "Printer Properties" shows the topic "Print", and Escape gives "Printer
    // Properties" the focus again.
    const auto expectHelp = [this](std::string_view topic, std::string_view shown) {
        press("F1");
        EXPECT_TRUE(focusComesTo(std::string(topic) + " - Kelm Manual"));
        press("Escape");
        EXPECT_TRUE(focusComesTo(shown));
    };

    press("F10 f p");
    ASSERT_TRUE(focusComesTo("Print"));
    press("Tab space");
    ASSERT_TRUE(focusComesTo("Printer Properties"));
    expectHelp("Print", "Printer Properties");
    press("Escape");
    ASSERT_TRUE(focusComesTo("Print"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));

    press("F10 o k");
    ASSERT_TRUE(focusComesTo("Keyboard Options"));
    type("mine");
    press("alt+n");
    ASSERT_TRUE(messageBoxComes());
    expectHelp("Keyboard Options", "Kelm for Windows");
}

}  // namespace
}  // namespace kelm
