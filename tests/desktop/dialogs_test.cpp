#include <cstdlib>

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

TEST_F(RealDesktop, F10LendsTheKeysToTheMenuBarUntilEscape) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");

    press("F10 f a");
    ASSERT_TRUE(focusComesTo("Save As"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));
    press("F10 Escape x alt+w");

    EXPECT_TRUE(fileBecomes("a.c", "xone\n"));
}

// Points inside the frame: the bar's empty end, the File title, the toolbar's empty end.
TEST_F(RealDesktop, AMenuBarWithNothingLitOrClickedAwayFromGivesTheKeysBack) {
    struct Case {
        const char* way;
        std::vector<std::pair<int, int>> clicks;
    };
    const Case cases[] = {
        {"a click on the bar's empty part", {{700, 8}}},
        {"the File title clicked twice", {{32, 8}, {32, 8}}},
        {"a click on the toolbar", {{700, 33}}},
    };
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");

    std::string typed;
    for (const Case& each : cases) {
        press("F10");
        for (const auto& [x, y] : each.clicks)
            click(x, y);
        press("x alt+w");
        typed += 'x';
        EXPECT_TRUE(fileBecomes("a.c", typed + "one\n")) << each.way;
        press("Escape Escape");
    }
}

// Left open, File would take x for Exit; the maximized document's own menu, at the left end of the
// bar, would take it for Maximize.
TEST_F(RealDesktop, F10OrATapOfAltClosesAMenuOpenedByAClick) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");

    std::string typed;
    // Two clicks in a row on the document's menu would be a double click, which closes it.
    for (const char* leaving : {"F10", "Alt_L"}) {
        for (const int title : {32, 7}) {
            click(title, 8);
            press(leaving);
            press("x alt+w");
            typed += 'x';
            EXPECT_TRUE(fileBecomes("a.c", typed + "one\n")) << leaving << ", " << title;
        }
    }
}

TEST_F(RealDesktop, HelpAskedFromTheMenuBarGivesTheKeysBackToTheDocument) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");

    // On an item of an open menu, and on the lit title itself.
    press("F10 f Down Down F1");
    ASSERT_TRUE(focusComesTo("Kelm Manual"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));
    press("x alt+w");
    ASSERT_TRUE(fileBecomes("a.c", "xone\n"));

    press("F10 F1");
    ASSERT_TRUE(focusComesTo("Contents - Kelm Manual"));
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));
    press("F10 Escape y alt+w");
    EXPECT_TRUE(fileBecomes("a.c", "xyone\n"));
}

TEST_F(RealDesktop, EnteringADirectoryInTheFileDialogLeavesNoCompletionsOpen) {
    work.write("a.c", "one\n");
    work.write("sub dir/b.c", "two\n");
    startEditor({"a.c"}, "a.c");

    press("alt+e");
    ASSERT_TRUE(focusComesTo("Open File"));
    type("sub dir");
    press("Return");
    press("Escape");
    EXPECT_TRUE(focusComesTo("a.c"));
}

// The desktop frames them as it frames the editor, so their insides share a centre too.
TEST_F(RealDesktop, DialogsAndMessageBoxesOpenCentredOnTheFrame) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");
    const Placement frame = focusedPlacement();
    const auto expectCentred = [&](std::string_view name) {
        EXPECT_TRUE(comesCentredOn(frame)) << name;
        press("Escape");
    };

    for (const auto& [keys, title] :
         {std::pair{"alt+e", "Open File"}, {"F10 f p", "Print"}, {"F10 f r", "Print Setup"}}) {
        press(keys);
        ASSERT_TRUE(focusComesTo(title));
        expectCentred(title);
        ASSERT_TRUE(focusComesTo("a.c"));
    }

    press("x ctrl+F4");
    ASSERT_TRUE(messageBoxComes());
    expectCentred("The question whether to save");
    EXPECT_TRUE(focusComesTo("a.c"));
}

// Qt would centre them before the desktop has framed them, too high by the height of a title.
TEST_F(RealDesktop, TheDialogsThatQtsOwnOpenComeCentredOnThem) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");
    press("F10 f p");
    ASSERT_TRUE(focusComesTo("Print"));
    ASSERT_TRUE(comesCentredOn(focusedPlacement()));
    const Placement print = focusedPlacement();
    for (const auto& [keys, title] :
         {std::pair{"alt+r", "Printer Properties"}, {"alt+f Tab space", "Print To File"}}) {
        press(keys);
        ASSERT_TRUE(focusComesTo(title));
        EXPECT_TRUE(comesCentredOn(print)) << title;
        press("Escape");
        ASSERT_TRUE(focusComesTo("Print"));
    }
    press("Escape");
    ASSERT_TRUE(focusComesTo("a.c"));

    press("alt+o");
    ASSERT_TRUE(focusComesTo("Save As"));
    ASSERT_TRUE(comesCentredOn(focusedPlacement()));
    const Placement saveAs = focusedPlacement();
    press("ctrl+a");
    type("a.c");
    press("Return");
    // The question whether to replace the file has the caption of the dialog.
    ASSERT_TRUE(eventually([&] { return focusedPlacement().height < saveAs.height / 2; }));
    EXPECT_TRUE(comesCentredOn(saveAs)) << "The question whether to replace the file";
    press("Escape");
    ASSERT_TRUE(focusComesTo("Save As"));
    press("Escape");
    EXPECT_TRUE(focusComesTo("a.c"));
}

// The dialog grows after it shows, and its border and caption count as well.
TEST_F(RealDesktop, ADialogOfAFrameLowOnTheScreenStaysOnTheScreen) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");
    OutsideProgram({"sh", "-c", "xdotool getwindowfocus windowsize 900 250 windowmove 100 640"})
        .output();
    const auto lowestRow = [this] {
        const Placement placement = focusedPlacement();
        return placement.height == 0 ? 0 : placement.y + placement.height;
    };
    ASSERT_TRUE(eventually([&] { return lowestRow() >= 890; }));

    press("F10 f p");
    ASSERT_TRUE(focusComesTo("Print"));
    int lowest = 0;
    EXPECT_TRUE(eventually([&] { return (lowest = lowestRow()) > 0 && lowest < 900; }))
        << "The Print dialog ends at " << lowest << " on a screen of 900 rows";
    press("Escape");
    EXPECT_TRUE(focusComesTo("a.c"));
}

// The editor keeps the dialog of a low frame on the screen, but that is no place the user chose.
TEST_F(RealDesktop, ADialogKeptOnTheScreenOpensCentredOnceItsFrameIsBack) {
    work.write("a.c", "one\n");
    startEditor({"a.c"}, "a.c");
    const auto moveFrameTo = [this](int y) {
        OutsideProgram(
            {"sh", "-c",
             "xdotool getwindowfocus windowsize 900 600 windowmove 100 " + std::to_string(y)})
            .output();
        // The desktop may take a while to carry the move out: the frame must have come to rest.
        Placement before;
        return eventually([&] {
            const Placement now = focusedPlacement();
            const bool still = now.y == before.y;
            before = now;
            return now.width == 900 && std::abs(now.y - y) < 60 && still;
        });
    };
    const auto findDialog = [this] {
        press("ctrl+f");
        Placement dialog;
        const bool shown =
            focusComesTo("Find") && eventually([&] {
                const Placement previous = dialog;
                dialog = focusedPlacement();
                return dialog.width > 0 && dialog.x == previous.x && dialog.y == previous.y;
            });
        press("Escape");
        return shown && focusComesTo("a.c") ? std::optional(dialog) : std::nullopt;
    };

    ASSERT_TRUE(moveFrameTo(110));
    const std::optional<Placement> centred = findDialog();
    ASSERT_TRUE(centred);
    ASSERT_TRUE(moveFrameTo(700));
    const std::optional<Placement> kept = findDialog();
    ASSERT_TRUE(kept);
    EXPECT_LT(kept->y - centred->y, 700 - 110) << "The dialog followed its frame off the screen";
    ASSERT_TRUE(moveFrameTo(110));
    const std::optional<Placement> again = findDialog();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, centred->x);
    EXPECT_EQ(again->y, centred->y);
}

// The box about cut lines opens while the frame is still hidden, on its way back to a corner.
TEST_F(RealDesktop, ABoxAtStartUpOpensCentredOnWhereTheFrameWillShow) {
    home.write("Kelm.INI", "[Frame Size]\nx=10\ny=10\ncx=710\ncy=510\nstate=1\n");
    work.write("a.c", "one\n");
    work.write("long.c", std::string(1100, 'x') + "\n");
    startEditor({"a.c"}, "a.c");
    Placement frame;
    ASSERT_TRUE(eventually([&] { return (frame = focusedPlacement()).width == 700; }));
    press("alt+x");
    ASSERT_TRUE(eventually([&] { return editor->exitCode().has_value(); }));

    editor.emplace(Words{KELM_PROGRAM, "long.c"});
    ASSERT_TRUE(messageBoxComes());
    Placement box;
    EXPECT_TRUE(eventually([&] {
        box = focusedPlacement();
        return std::abs(2 * box.x + box.width - 2 * frame.x - frame.width) <= 4 &&
               std::abs(2 * box.y + box.height - 2 * frame.y - frame.height) <= 4;
    })) << "The box lies at "
        << box.x << "," << box.y << " (" << box.width << "x" << box.height << ") over " << frame.x
        << "," << frame.y << " (" << frame.width << "x" << frame.height << ")";
    press("Return");
    EXPECT_TRUE(focusComesTo("long.c"));
}

}  // namespace
}  // namespace kelm
