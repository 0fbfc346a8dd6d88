/*
 * Gives the view tests a document window inside a frame, with files in a scratch directory and a
 * simulated desktop for input and painting. The shell plays every role the window needs from its
 * surroundings: it passes typed characters to the active document, and it records commands and
 * caret positions for tests to read. A test calls open() before it uses the pane, the document or
 * the scroller, since these reach through a window pointer that is null until then.
 */
#pragma once

#include <gtest/gtest.h>

#include "foundation/private_clipboard.h"
#include "platform/window/frame_window.h"
#include "support/memory_clipboard.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"
#include "support/test_desktop.h"
#include "syntax/color_table.h"
#include "view/document_window.h"

namespace kelm {

/// Stands in for the main frame and its command processor.
struct FakeShell : FrameWindow, PaneController, DocumentHost {
    FakeShell() : FrameWindow("Frame") {}

    // Needs an active pane, since the character goes to the cursor line of that pane's document.
    // The shift state is ignored.
    void typeCharacter(char character, ShiftState) override {
        activePane->document().cursorLineForEdit().typeChar(character);
    }
    void setActivePane(EditPane* pane) override { activePane = pane; }
    // Takes the line first but stores a TextPoint, which has the column first.
    void showCaretPosition(const Window&, int line, int column) override {
        shownPosition = {column, line};
    }
    // Reports success without carrying the command out, so tests see which command was sent but no
    // effect on the text.
    bool runHandler(Command command) override {
        handled.push_back(command);
        return true;
    }
    // Handles saving alone, and returns true only when a file was written; other commands count as
    // not handled.
    bool onCommand(Command command) override {
        return command == Command::FileSave &&
               activePane->window().saveIfModified() == SaveResult::Saved;
    }
    // The child must be a document window. The result decides whether it may close, so a cancelled
    // question keeps it open.
    bool closeChild(MdiChild& child) override {
        return asDocumentWindow(&child)->querySaveChanges();
    }

    EditPane* activePane = nullptr;
    TextPoint shownPosition;
    std::vector<Command> handled;
};

/// A document window in a frame, with tabs of four columns.
struct ViewFixture : testing::Test {
    ViewFixture() {
        configuration.tabSize = 4;
        configuration.fileRead = configuration.fileWrite = true;
        shell.setBounds({0, 0, 600, 400});
        shell.show(ShowMode::Normal);
    }

    static std::string numberedLines(int count) {
        std::string text;
        for (int line = 0; line < count; ++line) {
            text += "line " + std::to_string(line) + "\n";
        }
        return text;
    }

    // Each call adds another child to the shell, which owns it, and window points to the newest.
    // The shell is passed twice, once for each of its two roles.
    void openHidden(std::string_view text, std::string_view name = "Main.c") {
        window = &shell.createChild<DocumentWindow>(
            ViewContext{configuration, reporter, clipboard, colorTable, shell, shell});
        window->openFile(home.write(name, text));
    }

    void open(std::string_view text, std::string_view name = "Main.c") {
        openHidden(text, name);
        window->show(ShowMode::Maximized);
        desktop.settle();
    }

    EditPane& pane() { return window->pane(); }
    Document& document() { return window->document(); }
    PaneScroller& scroller() { return pane().scroller(); }

    // The pane learns of the new cursor only through updateAfterEdit(), which scrolls to it and
    // reports its position.
    void moveCursor(TextPoint point) {
        document().gotoLineColumn(point.line, point.column);
        pane().updateAfterEdit();
    }

    // The type is set before the mark begins, and the mark is ended, so that later cursor moves
    // leave it alone.
    void mark(MarkType type, TextPoint from, TextPoint to) {
        document().setMarkType(type);
        document().beginMarkAt(from);
        document().endMarkAt(to);
        pane().updateAfterEdit();
    }

    // The order matters: the configuration needs the home's path, and the shell comes after
    // everything its windows refer to, so it is destroyed before them.
    TestDesktop desktop;
    ScratchDirectory home;
    Configuration configuration{home.path()};
    RecordingReporter reporter;
    MemoryClipboard hostClipboard;
    PrivateClipboard clipboard{hostClipboard};
    ColorTable colorTable{configuration, reporter};
    FakeShell shell;
    DocumentWindow* window = nullptr;
};

}  // namespace kelm
