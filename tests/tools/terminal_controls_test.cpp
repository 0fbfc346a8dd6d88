/*
 * Runs a table of strings through withoutTerminalControls and compares what is left: a sequence
 * still open at the end of the text takes the rest with it, even a lone escape byte, while tabs,
 * \x1A and UTF-8 characters stay.
 */
#include "tools/output/terminal_controls.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(TerminalControls, AreTakenOutAndTheTextAroundThemStays) {
    const struct {
        std::string_view text;
        std::string_view plain;
    } cases[] = {
        {"\x1B[01;35m\x1B[Kwarning: \x1B[m\x1B[Kunused", "warning: unused"},
        {"[\x1B]8;;https://a.b/c#d\x07-Wunused\x1B]8;;\x07]", "[-Wunused]"},
        {"[\x1B]8;;https://a.b/c\x1B\\-Wunused\x1B]8;;\x1B\\]", "[-Wunused]"},
        {"\x1B]0;title\x1B[1mbold", "bold"},
        {"\x1B(Bplain\x1B"
         "7 \x1B=",
         "plain "},
        {"\x1B[?25l\x1B[2J\x1B[1;1Htop", "top"},
        {"cut \x1B]8;;never ended", "cut "},
        {"a\x1B", "a"},
        {"a\x1B[", "a"},
        {"‘x’ \t\x1A", "‘x’ \t\x1A"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(withoutTerminalControls(text), plain) << text;
    }
}

}  // namespace
}  // namespace kelm
