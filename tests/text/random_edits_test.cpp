/*
 * Runs thousands of random edits on one small document and checks its invariants after each, then
 * undoes everything back to the first text and redoes it step by step. The edits come from a table
 * of lambdas, drawn by a generator that is seeded with the test parameter, so that a failing seed
 * can be run again. Undo, redo, searching and option changes are drawn like other edits, and
 * history stays shared between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "foundation/ini_file.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"
#include "text/search_engine.h"

namespace kelm {
namespace {

/// Every seed is a run of its own, with options that change along the way.
class RandomEdits : public testing::TestWithParam<int> {
protected:
    // Gives 0 to limit - 1. The limit must be above zero, as it is a divisor.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    template <typename Item>
    Item oneOf(std::initializer_list<Item> items) {
        return items.begin()[below(static_cast<int>(items.size()))];
    }

    void edit() {
        edits_[below(static_cast<int>(edits_.size()))]();
        // In one case of four no new group begins, so that the next edit joins the same undo step
        // and steps of several edits get tested as well.
        if (below(4) > 0) history.beginGroup();
        if (document.lineCount() > 24) {
            document.markBlock(MarkType::Line, {0, 8}, {0, document.lineCount()});
            document.deleteMark();
        }
    }

    std::string text() const { return document.text(); }

    // The assertions here merely leave this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to end the test.
    void checkSoundness() const {
        ASSERT_LE(document.cursorLineIndex(), document.lineCount());
        int depth = 0;
        // Includes lineCount() itself, as the cursor may stand on the line after the last and that
        // line has a depth too.
        for (int number = 0; number <= document.lineCount(); ++number) {
            const TextLine& line = document.lineAt(number);
            // The depth is counted afresh from the top and compared with the one the document
            // keeps, which shows an edit that failed to pass a comment change on to later lines.
            ASSERT_EQ(line.startDepth(), depth) << "line " << number << " of\n" << document.text();
            ASSERT_LE(line.length(), document.longestWidth());
            ASSERT_LE(line.length(), TextLine::maxLength);
            depth = tokens.depthAfter(line.text(), depth);
        }
    }

    // Seeds 0 and 4 use single characters as comment tokens, so that almost any edit of a / or *
    // changes the depth.
    const CommentTokens tokens =
        GetParam() % 4 ? CommentTokens{"/*", "*/"} : CommentTokens{"/", "*"};
    LooseDocument document{"/* one\n\ttwo */ a*b\n\n  a/b /* c */\nend"};
    // Bound to the document, which must therefore be declared first.
    UndoManager& history = document.undoManager();

private:
    TextLine& line() { return document.cursorLine(); }
    // Points may lie outside the text: columns up to 13, and lines up to one beyond the line after
    // the last. Braces fix the order of the two draws, which a repeatable run needs.
    TextPoint anyPoint() { return {below(14), below(document.lineCount() + 2)}; }
    MarkType anyMarkType() {
        return oneOf({MarkType::Line, MarkType::Stream, MarkType::Column, MarkType::Cua});
    }
    CaseChange anyCase() { return oneOf({CaseChange::Upper, CaseChange::Toggle}); }

    void search() {
        // The order is that of the settings: find, replace, forward, case, whole word, all,
        // regular expression. The texts include empty matches, comment tokens and escapes.
        engine_.settings() = {oneOf({"a", "/", "*", " ", "b*", "^", "$", "[/*]+"}),
                              oneOf({"", "/*", "*/", "\\\\\\", "\\t"}),
                              below(2) == 0,
                              below(2) == 0,
                              below(4) == 0,
                              below(3) == 0,
                              below(2) == 0};
        // Half of the replacements start from a match just found and marked, the others from
        // wherever the cursor is.
        if (below(2) == 0) engine_.find(document);
        engine_.replace(document);
    }

    void switchOption() {
        document.options.*oneOf({&Options::insertMode, &Options::useTabs, &Options::keyDeleteMark,
                                 &Options::insertAfterCursor, &Options::briefCursor}) ^= true;
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    // The engine uses the INI file, which lies in the directory. Members are destroyed in reverse
    // order, so the engine goes first.
    ScratchDirectory directory_;
    IniFile iniFile_{directory_.path("Kelm.INI")};
    SearchEngine engine_{iniFile_, document.reporter};
    // Each entry is equally likely. The rare large numbers probe the length limit: two runs of 700
    // characters pass 1024 together, and the cursor is at times sent to columns 1020 to 1028.
    // Edits may be refused or do nothing; their results are ignored, since soundness is what
    // counts.
    const std::vector<std::function<void()>> edits_{
        [this] {
            // Typing just these two, besides the mix below, makes comments open and close often.
            line().typeChar(oneOf({'/', '*'}));
        },
        [this] {
            line().typeChar(oneOf({'/', '*', 'a', 'b', ' ', '\t'}));
        },
        [this] { line().typeChar('a', below(20) == 0 ? 700 : 2); },
        [this] { line().deleteChars(1 + below(2)); },
        [this] { line().backspace(1 + below(2)); },
        [this] { below(2) == 0 ? line().deleteToStart() : line().deleteToEnd(); },
        [this] { line().changeCase(anyCase(), below(9), below(9)); },
        [this] { below(2) == 0 ? line().cursorToNextWord() : line().cursorToPreviousWord(); },
        [this] { line().moveCursor(below(30) == 0 ? 1020 + below(9) : below(9)); },
        [this] { document.gotoLineColumn(anyPoint().line, anyPoint().column); },
        [this] { document.moveToLine(anyPoint().line); },
        [this] { document.enter(below(2) == 0); },
        [this] { document.wrapAtCursor(); },
        [this] { document.joinNextLine(); },
        [this] { document.deleteLine(document.cursorLineIndex()); },
        [this] { document.markBlock(anyMarkType(), anyPoint(), anyPoint()); },
        [this] { document.setMarkType(anyMarkType()), document.beginMarkAtCursor(); },
        [this] { below(2) == 0 ? document.copyMark() : document.cutMark(); },
        [this] { below(2) == 0 ? document.paste() : document.pasteOverMark(); },
        [this] {
            document.shiftMark(oneOf({4, -4}), document.options.useTabs);
        },
        [this] { document.changeMarkCase(anyCase()); },
        [this] { search(); },
        [this] { switchOption(); },
        [this] { history.undo(); },
        [this] { history.redo(); },
    };
};

TEST_P(RandomEdits, CanAllBeUndoneAndRedone) {
    document.setCommentTokens(tokens.openToken, tokens.closeToken);
    // Brings the stored depths in line with the new tokens before the first check.
    document.recountComments();
    const std::string original = text();
    for (int i = 0; i < 3000; ++i) {
        edit();
        ASSERT_NO_FATAL_FAILURE(checkSoundness());
        // The document is not saved during the run, so being unmodified must mean that the first
        // text is back.
        if (!document.isModified()) {
            ASSERT_EQ(text(), original);
        }
    }

    // Collects the text before each undo and after the last, newest first, until nothing is left
    // to undo.
    std::vector<std::string> texts{text()};
    while (history.undo()) {
        ASSERT_NO_FATAL_FAILURE(checkSoundness());
        texts.push_back(text());
    }
    EXPECT_EQ(text(), original);
    EXPECT_FALSE(document.isModified());

    // The last entry is the text already shown, so it is dropped first. With C, B, A collected,
    // the first redo must give B and the second C.
    for (texts.pop_back(); !texts.empty(); texts.pop_back()) {
        ASSERT_TRUE(history.redo());
        ASSERT_NO_FATAL_FAILURE(checkSoundness());
        ASSERT_EQ(text(), texts.back());
    }
}

// The range excludes its end, so the seeds are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(0, 8));

}  // namespace
}  // namespace kelm
