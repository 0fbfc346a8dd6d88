/*
 * Checks how comment tokens change the depth of a line, and whether a single edit can be passed
 * over because it leaves those tokens alone. A few named cases fix the exact transitions. An
 * exhaustive run over short texts then compares the table's answer with the depth computed from
 * the text before and after the edit.
 */
#include "text/comment_transition_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelm {
namespace {

using enum CommentEdit::Kind;

TEST(CommentTokens, AddLevelsUntilOneCloseEndsThemAll) {
    const CommentTokens tokens{"/*", "*/"};
    // The depth goes 1, 2, then 0 at the close, and 1 again.
    EXPECT_EQ(tokens.depthAfter("/* /* */ /*", 0), 1);
    // Tokens do not overlap: the star is used up by the opening, so no close is left.
    EXPECT_EQ(tokens.depthAfter("/*/", 1), 2);
    EXPECT_EQ(tokens.depthAfter("*/*", 1), 0);
    // The index just past the first close, which occupies 4 and 5.
    EXPECT_EQ(tokens.closeIndex("/*/ */ */"), 6);
    EXPECT_EQ(CommentTokens{}.depthAfter("/*", 0), 0);
}

TEST(CommentTransitionTable, NamesWhatAnEditDoes) {
    const CommentTokens slashes{"/*", "*/"};
    const CommentTokens braces{"{", "}"};
    const struct {
        const CommentTokens& tokens;
        CommentEdit edit;
        CommentTransition expected;
    } cases[] = {
        {slashes, {Insert, "/", 1, '*'}, CommentTransition::OpenCreated},
        {slashes, {Insert, "*/", 2, '*'}, CommentTransition::None},
        {slashes, {Insert, "/*", 2, '/'}, CommentTransition::None},
        {slashes, {Delete, "/*", 1}, CommentTransition::OpenBroken},
        {slashes, {Join, "*/", 1}, CommentTransition::CloseCreated},
        {slashes, {Split, "*/", 1}, CommentTransition::CloseBroken},
        {braces, {Insert, "", 0, '}'}, CommentTransition::CloseCreated},
        {braces, {Overwrite, "{", 0, '{'}, CommentTransition::None},
    };
    for (const auto& [tokens, edit, expected] : cases) {
        EXPECT_EQ(CommentTransitionTable(tokens).transition(edit), expected) << edit.text;
    }
}

/// Every text of four characters from the alphabet.
std::vector<std::string> textsOf(std::string_view alphabet) {
    std::vector<std::string> texts{""};
    for (int length = 0; length < 4; ++length) {
        // The exchange hands the old texts to the loop and leaves the list empty for the longer
        // ones.
        for (const std::string& text : std::exchange(texts, {})) {
            for (const char c : alphabet) {
                texts.push_back(text + c);
            }
        }
    }
    return texts;
}

TEST(CommentTransitionTable, NeverPassesOverAnEditThatChangesTheDepth) {
    // Covers tokens that share characters, doubled ones, single ones, different lengths, a missing
    // close, and the same token for both ends.
    const CommentTokens shapes[] = {{"/*", "*/"}, {"(*", "*)"}, {"<!", "->"}, {"{{", "}}"},
                                    {"{", "}"},   {"#", "=="},  {"/*", ""},   {"%", "%"}};
    for (const CommentTokens& tokens : shapes) {
        const std::string alphabet = tokens.openToken + tokens.closeToken + 'x';
        const auto check = [&](const CommentEdit& edit, const std::string& other) {
            // Checked in one direction only: the table may report a change that leaves the depth
            // as it was, but not the reverse.
            if (!CommentTransitionTable(tokens).leavesTokensAlone(edit)) return;
            // Starts at depth 1 because at 0 a close that came or went would make no difference.
            ASSERT_EQ(tokens.depthAfter(edit.text, 1), tokens.depthAfter(other, 1))
                << edit.text << " and " << other;
        };
        for (const std::string& text : textsOf(alphabet)) {
            for (int i = 0; i < 4; ++i) {
                check({Delete, text, i}, std::string(text).erase(i, 1));
                check({Split, text, i}, std::string(text).insert(i, "\n"));
                // The text is already joined, so the other side is the line as it was before, with
                // the break still in it.
                check({Join, text, i}, std::string(text).insert(i, "\n"));
                for (const char c : alphabet) {
                    check({Insert, text, i, c}, std::string(text).insert(i, 1, c));
                    check({Overwrite, text, i, c}, std::string(text).replace(i, 1, 1, c));
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelm
