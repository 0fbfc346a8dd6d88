/*
 * Checks that the editor's manual opens at the right topic: from menus, by F1 in dialogs and
 * boxes, and by keyword. The tests drive the frame through commands and keys and mostly judge by
 * the title of the page in the help viewer, read through topic(). What a user does in a dialog is
 * set up with expectDialog before the command that opens it is run, since it happens while the
 * dialog is open.
 */
#include <gmock/gmock.h>

#include "help/help_contexts.h"
#include "help/help_file.h"
#include "platform/system/file_system.h"
#include "resources/dialogs/keyboard_dialogs.h"
#include "resources/menus.h"
#include "support/editor_fixture.h"

namespace kelm {
namespace {

using testing::HasSubstr;

struct ManualTest : EditorFixture {
    HelpViewer& viewer() { return frame().helpViewer(); }

    /// The title of the page that shows, without that of the manual.
    std::string topic() {
        // Pending events have to be handled first, or an old title could be read. A hidden viewer
        // gives an empty topic, and a title without " - " is given whole.
        desktop.settle();
        const std::string title = viewer().isVisible() ? viewer().title() : "";
        return title.substr(0, title.find(" - "));
    }
};

TEST_F(ManualTest, EveryDialogAndEveryMenuItemHasATopic) {
    std::vector<std::pair<int, std::string_view>> contexts;
    for (int number = 50; number <= 80; ++number) {
        contexts.emplace_back(number, helpContextOf(static_cast<DialogNumber>(number)));
    }

    MenuBar menus = mainMenuBar();
    menus.push_back(editPaneMenu());
    // These commands are added by hand so that they pass through the same loop as the items of the
    // menus.
    menus.push_back({.items = {{Command::FileReload9},
                               {Command::MacroExecute15},
                               {Command::ToolsExecute1},
                               {Command::FirstChildWindow}}});
    for (const Menu& menu : menus) {
        for (const MenuItem& item : menu.items) {
            if (item.isSeparator()) continue;
            contexts.emplace_back(static_cast<int>(item.command), helpContextOf(item.command));
        }
    }
    for (const auto& [id, context] : contexts) {
        frame().callWinHelp(context);
        // These are the titles to expect when nothing opened or the context led nowhere; Contents
        // is the page that help without a topic falls back to.
        EXPECT_THAT(topic(), testing::Not(testing::AnyOf("", "Contents", "No Topic", "No Pages")))
            << id;
    }
}

TEST_F(ManualTest, TheViewerKnowsEveryKeywordOfTheHelpFile) {
    const HelpFileSummary manual = readHelpFile(readFile(manualPath()).value_or(""));
    // Without this, a manual that cannot be read would give no keywords and the loop would pass
    // with nothing checked.
    ASSERT_FALSE(manual.keywords.empty());
    for (const std::string& keyword : manual.keywords) {
        viewer().showKeyword(manualPath(), keyword);
        EXPECT_THAT(viewer().pageText(), testing::Not(HasSubstr("No keyword"))) << keyword;
    }
}

TEST_F(ManualTest, TheHelpMenuAndF1OnAMenuItemOpenTheirTopics) {
    desktop.openMenu("Options");
    desktop.pointAtItem("Colors...");
    desktop.press("F1");
    EXPECT_EQ(topic(), "Color Options");

    run(Command::HelpKeys);
    EXPECT_EQ(topic(), "The default keys");
    run(Command::HelpUsing);
    EXPECT_EQ(topic(), "Using help");
    run(Command::HelpIndex);
    EXPECT_EQ(topic(), "Contents");
}

TEST_F(ManualTest, F1InADialogOpensItsTopic) {
    const struct {
        Command command;
        const char* caption;
        const char* topic;
    } cases[] = {
        {Command::OptionsEditor, "Editor Options", "Editor Options"},
        {Command::HelpQuickSearch, "Quick Search", "Quick Help and Quick Search"},
        {Command::MacroLoad, "Load Macro", "Load Macro"},
        {Command::ProjectOpen, "Open Project", "Open Project"},
        {Command::OptionsFont, "Font", "Font"},
    };
    open("a.c", "\n");
    for (const auto& each : cases) {
        dialogs.expectDialog(each.caption, [](DialogUser& user) { user.press(functionKey(1)); });
        run(each.command);
        EXPECT_EQ(topic(), each.topic);
    }
}

// A box is answered with Escape, which asks for nothing.
TEST_F(ManualTest, F1InABoxOpensTheTopicOfTheDialogThatAskedElseTheContents) {
    const auto expectBox = [this] {
        dialogs.expectDialog(productName, [](DialogUser& box) {
            box.press(functionKey(1));
            box.press(Key::Escape);
        });
    };
    dialogs.expectDialog("Keyboard Options", [&](DialogUser& user) {
        user.type("mine");
        // Clicking New brings the box first and then the New Keymap dialog, so they are set up in
        // that order. F1 in the box must lead to the topic of Keyboard Options beneath it.
        expectBox();
        dialogs.expectDialog("New Keymap", [](DialogUser& binder) { binder.cancel(); });
        user.click(KeyboardControl::New);
        user.cancel();
    });
    run(Command::OptionsKeyboard);
    EXPECT_EQ(topic(), "Keyboard Options");

    // The question of the frame's own, and a dialog without a topic.
    open("a.c", "\n");
    // The unsaved change is what makes closing ask.
    desktop.type("x");
    expectBox();
    run(Command::FileClose);
    EXPECT_EQ(topic(), "Contents");
    // Moves the viewer off Contents, so that the last check cannot pass on the page left from
    // before.
    run(Command::HelpKeys);
    dialogs.expectDialog("About Kelm", [](DialogUser& user) {
        user.press(functionKey(1));
        user.press(Key::Escape);
    });
    run(Command::HelpAbout);
    EXPECT_EQ(topic(), "Contents");
}

TEST_F(ManualTest, TheViewerLooksKeywordsUpGoesBackAndCloses) {
    run(Command::HelpKeys);
    desktop.press("Alt+K");
    desktop.type("REGULAR\n");
    EXPECT_EQ(topic(), "Regular expressions");

    viewer().showKeyword(manualPath(), "goto");
    EXPECT_THAT(viewer().pageText(), testing::AllOf(HasSubstr("Goto Line"), HasSubstr("Bookmark")));
    desktop.press("Tab Return");
    EXPECT_EQ(topic(), "Goto Bookmark");

    // The Keywords page here is the list for goto. Going back from Regular expressions leads
    // straight to The default keys, so the step by Alt+K leaves no page of its own.
    for (const char* expected : {"Keywords", "Regular expressions", "The default keys"}) {
        desktop.press("Alt+B");
        EXPECT_TRUE(desktop.waitUntil([&] { return topic() == expected; })) << expected;
    }
    desktop.press("Escape");
    EXPECT_FALSE(viewer().isVisible());
}

TEST_F(ManualTest, AMissingFileIsReportedAndOneInALongDirectoryIsFound) {
    const std::string name = std::string(200, 'd') + "/Kelm.hlp";
    frame().setHelpFile(work.path(name));
    run(Command::HelpIndex);
    EXPECT_EQ(status(), "Error loading '" + work.path(name) + "' help file!");

    // An empty file is enough to end the error: the viewer now opens and names what else it needs.
    work.write(name, "");
    run(Command::HelpIndex);
    EXPECT_THAT(viewer().pageText(), HasSubstr("there is no Kelm.html beside it"));
}

}  // namespace
}  // namespace kelm
