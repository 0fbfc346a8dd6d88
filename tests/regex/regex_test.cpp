/*
 * Tests the regex compiler and matcher, first with fixed patterns and then against std::regex.
 * Most of the fixed cases put the expected match in braces within the subject, so that one string
 * says both what is searched and what must be found. Further tests cover error texts, groups, very
 * long input and the state that a RegexMatch keeps between searches.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "regex/regex_compiler.h"
#include "regex/regex_match.h"

namespace kelm {
namespace {

/// The subject with its first match in braces.
std::string found(std::string_view pattern, std::string subject, bool caseSensitive = true) {
    RegexMatch regex(caseSensitive);
    // A subject without braces as the result therefore means no match, while "{}" is an empty
    // match.
    if (!regex.match(subject, pattern)) return subject;
    return subject.replace(regex.matchOffset(), regex.matchLength(), "{" + regex.matchText() + "}");
}

struct Case {
    const char* pattern;
    const char* marked;
};

void expectMatches(std::initializer_list<Case> cases, bool caseSensitive) {
    for (const auto& [pattern, marked] : cases) {
        std::string subject = marked;
        // "{abdd}ab" becomes the subject "abddab". Braces can thus stand in a pattern, but not in
        // a subject.
        std::erase_if(subject, [](char c) { return c == '{' || c == '}'; });
        EXPECT_EQ(found(pattern, subject, caseSensitive), marked) << pattern;
    }
}

TEST(Regex, KnowsItsSyntax) {
    // Braces in a pattern are plain characters, so "a{2}" does not find "aa". The underscore
    // belongs to words, which rules out "_the". "\\>" holds before any character outside a word,
    // even with no word in front. A "]" that comes first in a set is literal, "a-c-e" covers d as
    // well, and a line break separates alternatives like "|".
    expectMatches({{"", "{}abc"},
                   {"$", "abc{}"},
                   {"abd*", "{abdd}ab"},
                   {"a\\.*", "{a..}b"},
                   {"x\\.y\\*", "xzy* {x.y*}"},
                   {"a{2}", "aa"},
                   {"\\<the\\>", "there bathe _the {the} end"},
                   {"\\>", "{} a"},
                   {"[]a]+", "b{]a}"},
                   {"[-a-c-e-]+", "f{-ade}"},
                   {"q[^a-z]", "qaq"},
                   {"[\x80-\xFF]+", "a{\xE9\xFF}"},
                   {"[\\]", "a{\\}"},
                   {"x\nb|c", "a{b}c"},
                   {"(a|ab)(c|bcd)", "{abcd}"},
                   {"(a|b)*d", "{ababd}"},
                   {"Word", "word"}},
                  true);
    // Ignoring case also applies to ranges and to negated sets: "[^a]" passes over the "A".
    expectMatches({{"A*B", "{aaab}"}, {"[A-D]", "x{b}"}, {"[^a]", "A{b}"}, {"\\<Word", "a {wORD}"}},
                  false);
}

TEST(Regex, NamesWhatIsWrongWithAPattern) {
    const std::pair<std::string, const char*> cases[] = {
        {"a**", "nested *?+"},
        {"*a", "?+* follows nothing"},
        {"a|+", "?+* follows nothing"},
        {"(a", "unmatched ()"},
        {"a)", "unmatched ()"},
        {"(((((((((a)))))))))", ""},
        {"((((((((((a))))))))))", "too many ()"},
        {"(a*)*", "*+ operand could be empty"},
        {"(a|)+", "*+ operand could be empty"},
        {"^*", "*+ operand could be empty"},
        {"[b-a]", "invalid [] range"},
        {"[]", "unmatched []"},
        {"[a-", "unmatched []"},
        {"ab\\", "trailing \\"},
        {std::string(32755, 'a'), ""},
        {std::string(32756, 'a'), "regexp too big"},
    };
    for (const auto& [pattern, error] : cases) {
        const RegexCompilation result = compileRegex(pattern, false);
        // Some patterns have over 32,000 characters, so a failure shows the beginning alone.
        EXPECT_EQ(result.error, error) << pattern.substr(0, 30);
        EXPECT_EQ(result.program.has_value(), result.error.empty());
    }
}

TEST(Regex, AGroupHoldsWhatItLastMatched) {
    const RegexProgram program = compileRegex("(a+|b)*(x)?ac", false).program.value();
    RegexMatcher matcher;
    // The group first takes a, b and aaa, then gives one a back so that "ac" fits. Its last round
    // is therefore offsets 2 to 4, the end not included, and the optional x took no part.
    ASSERT_TRUE(matcher.executeRegex(program, "abaaac"));
    EXPECT_EQ(matcher.group(1).value().start, 2);
    EXPECT_EQ(matcher.group(1).value().end, 4);
    EXPECT_FALSE(matcher.group(2));
}

TEST(Regex, MatchesPatternsOfAnyLength) {
    for (int length = 60; length < 70; ++length) {
        const std::string dots(length, '.');
        const std::string match = std::string(length, 'x') + "abcDEabc";
        // The trailing "-" keeps "$" from holding, so the subject comes back unmarked.
        EXPECT_EQ(found(dots + "(abc|de)+$", "-" + match + "-"), "-" + match + "-");
        // Without case, "DE" passes as "de" and the whole subject matches.
        EXPECT_EQ(found("-" + dots + "(abc|de)+$", "-" + match, false), "{-" + match + "}");
    }
}

TEST(Regex, NeverRunsAwayOrOutOfStack) {
    const std::string letters(200'000, 'a');
    RegexMatch regex(true);
    // No shortcut sees that "^" cannot follow a character, so those patterns have to backtrack.
    for (const char* pattern : {"(a+)+b", "(a+)+^", "(a|a)+^", "..*.*.*.*^", "(a?a)+^"}) {
        EXPECT_FALSE(regex.match(letters, pattern)) << pattern;
    }
    ASSERT_TRUE(regex.match(letters, "(a|b)+$"));
    // The match covers all 200,000 letters, but the length reported for it is maxMatchLength.
    EXPECT_EQ(regex.matchLength(), RegexMatch::maxMatchLength);
}

TEST(Regex, EachSearchHasItsOwnCaseAndStartAndAFailureKeepsTheLastMatch) {
    RegexMatch regex(false);
    EXPECT_TRUE(regex.match("B", "b"));
    regex.setCaseSensitive(true);
    EXPECT_FALSE(regex.match("B", "b"));

    // Offset 1 is a "b" inside a word, which the matcher can tell only by looking back before the
    // start; the next word begins at 3.
    ASSERT_TRUE(regex.match("ab ab", "\\<.", 1));
    // "^" means the beginning of the subject and not of the search, and a start beyond the end
    // fails even for the empty pattern.
    EXPECT_FALSE(regex.match("ab", "^b", 1));
    EXPECT_FALSE(regex.match("ab", "", 3));
    EXPECT_FALSE(regex.match("(", "("));
    EXPECT_EQ(regex.matchOffset(), 3);
    EXPECT_EQ(regex.matchText(), "a");
}

std::string randomText(std::mt19937& random, std::initializer_list<const char*> pieces, int most) {
    std::string text;
    // The count runs from 0 to most - 1, so "most" itself is not reached.
    for (auto left = random() % most; left > 0; --left) {
        text += pieces.begin()[random() % pieces.size()];
    }
    return text;
}

// The library's matcher backtracks in the same order, without shortcuts or a memory of failures.
TEST(Regex, AgreesWithPlainBacktracking) {
    // A fixed seed gives the same patterns in every run, so a failure can be repeated.
    std::mt19937 random(1);
    RegexMatch regex(true);
    for (int compared = 0; compared < 1500;) {
        const std::string pattern =
            randomText(random,
                       {"a", "b", "ab", "a*", "b+", "c?", ".", ".*", "[^a]+", "|", "(", "(", ")",
                        ")*", ")+", ")?", "^", "$"},
                       10);
        // Many random patterns are malformed, such as a lone ")". They are skipped uncounted,
        // before std::regex would throw on them.
        if (!compileRegex(pattern, false).program) continue;
        ++compared;
        const std::regex reference(pattern);
        for (int i = 0; i < 8; ++i) {
            const std::string subject = randomText(random, {"a", "b", "ab", "c", "A"}, 9);
            SCOPED_TRACE(pattern + " in " + subject);
            std::smatch expected;
            ASSERT_EQ(regex.match(subject, pattern),
                      std::regex_search(subject, expected, reference));
            // This is true when there was no match at all; an empty match still has an entry and
            // is compared.
            if (expected.empty()) continue;
            ASSERT_EQ(regex.matchOffset(), expected.position());
            ASSERT_EQ(regex.matchText(), expected.str());
        }
    }
}

}  // namespace
}  // namespace kelm
