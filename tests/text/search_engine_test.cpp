/*
 * Checks finding and replacing on documents held in memory, and how the engine keeps its settings
 * in an INI file. A search marks its match and puts the cursor at the match's start; a following
 * replace works on that match if it still holds, and otherwise searches on from the cursor. The
 * engine reports to the fixture's reporter, while each document has one of its own, so tests can
 * tell who spoke.
 */
#include "text/search_engine.h"

#include <gtest/gtest.h>

#include "foundation/ini_file.h"
#include "foundation/message_buffer.h"
#include "support/allocation_budget.h"
#include "support/loose_document.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

struct SearchEngineTest : testing::Test {
    /// The flags are letters: b(ackward), c(ase), w(hole word), a(ll), r(egular expression).
    void set(std::string_view flags, std::string find, std::string replace = "") {
        const auto has = [&](char flag) { return flags.find(flag) != flags.npos; };
        // Without letters the search runs forward, hence the negated b. All settings are replaced
        // at once, so nothing lingers from an earlier call.
        engine.settings() = {find, replace, !has('b'), has('c'), has('w'), has('a'), has('r')};
    }

    ScratchDirectory directory;
    IniFile iniFile{directory.path("Kelm.INI")};
    RecordingReporter reporter;
    // Declared after the file and the reporter it is given, so it is destroyed before them; an
    // engine still stores its settings when it goes.
    SearchEngine engine{iniFile, reporter};
};

TEST_F(SearchEngineTest, FindsMatchAfterMatch) {
    const struct {
        const char* picture;
        const char* flags;
        const char* find;
        const char* marks;  ///< Each is line:start-end, in display columns.
    } cases[] = {
        {"ab ab x\n\tAB", "", "ab", "0:0-2 0:3-5 1:4-6 "},
        {"ab AB", "c", "AB", "0:3-5 "},
        {"aaaa", "", "aa", "0:0-2 0:1-3 0:2-4 "},
        {"a\tb\\c\\t", "", "\\tb\\c\\\\t", "0:1-9 "},
        {"foobar foo xfoo (foo);", "w", "foo", "0:7-10 0:17-20 "},
        {"x|foo", "w", "foo", ""},
        {"foo foo\nfoo |X foo", "b", "foo", "1:0-3 0:4-7 0:0-3 "},
        {"12 345|", "br", "[0-9]+", "0:3-6 0:0-2 "},
        {"a|b\n\nc", "r", "$", "0:2-3 1:0-1 2:1-2 "},
        {"a|aa\naa", "r", "^a", "1:0-1 "},
        {"a\n\nb|", "br", "^", "2:0-1 1:0-1 0:0-1 "},
        {"(a", "r", "(a", ""},
    };
    for (const auto& [picture, flags, find, marks] : cases) {
        LooseDocument document(picture);
        // A new engine for each case starts without a match from the case before.
        SearchEngine fresh(iniFile, reporter);
        set(flags, find);
        fresh.settings() = engine.settings();
        std::string found;
        // The length bound ends the loop if a search should keep finding the same place.
        while (found.size() < 99 && fresh.find(document)) {
            const auto [start, end] = document.markRange();
            EXPECT_EQ(document.cursorPoint(), start);
            found += MessageBuffer::format(
                "%d:%d-%d ", {std::to_string(start.line), std::to_string(start.column),
                              std::to_string(end.column)});
        }
        EXPECT_EQ(found, marks) << picture;
    }
}

TEST_F(SearchEngineTest, ReplacesOneByOneAndAllAtOnceAlike) {
    const struct {
        const char* picture;
        std::string flags;
        const char* find;
        const char* replace;
        const char* after;
        int count;
    } cases[] = {
        {"foo foo", "", "foo", "foofoo", "foofoo foofoo", 2},
        {"foo foo| foo", "b", "foo", "foofoo", "foofoo foofoo foo", 2},
        {"a |a\nA", "", "a", "100%\\n\\t\\\\\\", "a 100%an\t\\a\n100%An\t\\A", 2},
        {"aaa", "", "a", "", "", 3},
        {"a\n\nb", "r", "$", ";", "a;\n;\nb;", 3},
        {"a\n\nb|", "br", "^", "#", "#a\n#\n#b", 3},
        {"axxb", "r", "x*", "-", "-a-b-", 3},
        {"a 12 345|", "br", "[0-9]+", "<\\>", "a <12> <345>", 2},
    };
    for (const auto& [picture, flags, find, replace, after, count] : cases) {
        for (const bool all : {false, true}) {
            LooseDocument document(picture);
            // With overwriting on, a replacement longer than its match must still not eat the text
            // behind it.
            document.options.insertMode = false;
            set(flags + (all ? "a" : ""), find, replace);
            int replaced = engine.replace(document).count;
            // The first call has already replaced one. Further calls go on until nothing is found;
            // the bound of 9 stops a replacement that would find its own output.
            while (!all && replaced < 9 && engine.replace(document).count > 0) {
                ++replaced;
            }
            EXPECT_EQ(document.text(), after) << all;
            EXPECT_EQ(replaced, count) << after;
        }
    }
}

TEST_F(SearchEngineTest, ReplacesAllInOneQuietStepFromTheMarkedMatchOn) {
    LooseDocument document("aa |x\naaa\naa");
    set("ar", "^a");
    engine.find(document);
    // The find may have scrolled and updated, so counting starts here.
    document.scrollCount = document.updateCount = 0;
    EXPECT_EQ(engine.replace(document).count, 2);
    EXPECT_EQ(document.picture(), "aa x\n|aa\na");
    EXPECT_FALSE(document.hasMark());
    EXPECT_EQ(document.scrollCount, 0);
    EXPECT_EQ(document.updateCount, 1);
    document.undoManager().undo();
    EXPECT_EQ(document.picture(), "aa x\n|aaa\naa");
}

TEST_F(SearchEngineTest, TakesTheMarkForTheMatchOnlyWhileItIsThatMatch) {
    // Between find and replace, each case disturbs the mark, the text or the search text. Marking
    // "two" must not get it replaced, and once "six" stands in the marked place the search moves
    // on to the last "one".
    const std::pair<std::function<void(LooseDocument&)>, const char*> cases[] = {
        {[](auto&) {}, "X two one"},
        {[](auto& d) {
             d.markColumnBlock({4, 0}, {7, 0});
         },
         "X two one"},
        {[](auto& d) { d.setMarkType(MarkType::Line); }, "X two one"},
        {[](auto& d) { d.replaceChars(0, 0, 3, "six"); }, "six two X"},
        {[&](auto&) { engine.setFindText("two"); }, "one X one"},
    };
    for (const auto& [meanwhile, after] : cases) {
        LooseDocument document("one two one");
        set("", "one", "X");
        engine.find(document);
        meanwhile(document);
        EXPECT_EQ(engine.replace(document).count, 1);
        EXPECT_EQ(document.text(), after);
    }

    LooseDocument first("one");
    LooseDocument second("one|");
    set("", "one", "X");
    engine.find(first);
    // The mark covers the same columns, but the match was found in another document. The cursor is
    // at the end, so nothing lies ahead to replace.
    second.markColumnBlock({0, 0}, {3, 0});
    EXPECT_EQ(engine.replace(second).count, 0);
}

TEST_F(SearchEngineTest, NeverCutsAReplacementOrChangesAReadOnlyDocument) {
    const std::string x(300, 'x');
    // Each match is doubled with a dash between: 300 characters become 601, which fits, but 600
    // become 1201, beyond 1024. Matches that fit lie on both sides, so either direction meets some
    // before the refusal.
    const std::string text = x + "\n" + x + x + "\nx\n" + x;
    for (const std::string_view flags : {"ar", "arb"}) {
        LooseDocument document(flags == "ar" ? "|" + text : text + "|");
        set(flags, "x+", "\\-\\");
        const ReplaceResult result = engine.replace(document);
        EXPECT_EQ(result.count, 0);
        EXPECT_TRUE(result.refused);
        // Everything is as before except the cursor, which goes to the line that would have grown
        // too long.
        EXPECT_EQ(document.picture(), x + "\n|" + x + x + "\nx\n" + x) << flags;
        EXPECT_FALSE(document.isModified());
        EXPECT_FALSE(document.hasMark());
        EXPECT_TRUE(document.reporter.messages.empty()) << flags;
        EXPECT_EQ(reporter.last(), message(Text::NothingReplaced, "1024"));
    }

    LooseDocument document(text);
    document.setReadOnly(true);
    set("", "x", "y");
    EXPECT_TRUE(engine.replace(document).refused);
    EXPECT_EQ(reporter.last(), message(Text::DocumentReadOnly));
    EXPECT_FALSE(document.isModified());
}

TEST_F(SearchEngineTest, ReplacesAllOrNothingWhenMemoryRunsOut) {
    const std::string after = "foo 1\nbarbaz 2\nbarbaz barbaz 3\nbarbaz 4";
    int givenUp = 0;
    // Grants one more allocation each time round, so that memory runs out at every point of the
    // replacement in turn, until one run gets through without running out.
    for (long allocations = 0;; ++allocations) {
        LooseDocument document("foo 1\n|foo 2\nfoo foo 3\nfoo 4");
        set("a", "foo", "barbaz");
        // Made after the document and the settings, so that their allocations do not use up the
        // budget.
        const AllocationBudget budget(allocations);
        const ReplaceResult result = engine.replace(document);
        if (result.refused) {
            ++givenUp;
            EXPECT_EQ(document.picture(), "foo 1\n|foo 2\nfoo foo 3\nfoo 4") << allocations;
            EXPECT_FALSE(document.isModified());
            EXPECT_EQ(budget.timesHandled(), 1);
            EXPECT_FALSE(document.undoManager().undo());
        } else {
            EXPECT_EQ(document.text(), after) << allocations;
            EXPECT_EQ(result.count, 4);
            // Running out need not end in refusal: the replacement may still complete, and then it
            // must be complete.
            EXPECT_LE(budget.timesHandled(), 1);
        }
        if (!budget.ranOut()) break;
    }
    // Makes sure that the refusing branch was really taken.
    EXPECT_GT(givenUp, 0);
}

TEST_F(SearchEngineTest, CarriesItsSettingsOverToTheNextRun) {
    {
        SearchEngine earlier(iniFile, reporter);
        earlier.setFindText("a\\tb");
        earlier.settings().forward = false;
    }
    // The text is stored as typed, with the backslash and the t, not as a tab.
    EXPECT_EQ(iniFile.readString("Searching", "FindText"), "a\\tb");
    LooseDocument document("x a\tb|");
    // The cursor is at the end, so this succeeds only if the backward direction was carried over
    // as well.
    EXPECT_TRUE(SearchEngine(iniFile, reporter).find(document));
    EXPECT_EQ(document.picture(), "x |a\tb");
}

}  // namespace
}  // namespace kelm
