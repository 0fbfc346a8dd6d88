/*
 * Puts hostile values into shell command lines, runs them with the real sh and checks that they
 * come out byte for byte. filled() builds a line from a pattern and hands quoteForShell() the text
 * so far, from which the quoting has to suit the context. A value that escaped its quoting would
 * create the file x, whose absence is checked after each run. The other tests compare the results
 * for arithmetic, file names and first words directly, without a shell.
 */
#include "platform/system/shell_quoting.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system/file_system.h"
#include "platform/system/process_script.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

// Begins at 1, as a null byte cannot be part of a shell argument.
std::string everyByte() {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

const std::string values[] = {
    "main.c",        "",   "a b;touch x'.c", "$(touch x)",    "`touch x`", "\"; touch x; \"",
    "'; touch x; '", "\\", "\\\"\\`\\$",     "a\ntouch x\nb", "*",         "}) #",
    everyByte()};

/// Puts the value in the place of each '@'.
std::string filled(std::string_view pattern, std::string_view value) {
    std::string line;
    for (const char c : pattern) {
        // The line so far tells whether the value lands inside quotes, a substitution or a
        // comment, so the same value may be written differently at two places.
        line += c == '@' ? quoteForShell(value, line) : std::string(1, c);
    }
    return line;
}

TEST(ShellQuoting, AValueArrivesLiterallyInEveryContext) {
    struct Case {
        std::string_view pattern;
        // What the pattern itself prints before the value: "it's @" gives "it's " and then the
        // value.
        std::string prefix = "";
    };
    const Case cases[] = {
        {"printf %s @"},
        {"printf %s '@'"},
        {R"(printf %s "@")"},
        {R"(printf %s "it's @")", "it's "},
        {R"(printf %s \'\"@)", "'\""},
        {R"(printf %s \@)", "\\"},
        {R"(printf %s "\@")", "\\"},
        {R"(printf %s '\@')", "\\"},
        {"printf %s $@", "$"},
        {R"(printf %s "$@")", "$"},
        {R"(v=1; printf %s $v@)", "1"},
        {R"-(printf %s "$(printf %s @)")-"},
        {R"-(printf %s "$(printf %s "$( (printf %s '@') )")")-"},
        {R"-(printf %s "$(echo a)@")-", "a"},
        {R"-(printf %s "$(case a in a) printf %s @;; esac)")-"},
        {R"-(printf %s "$(case a in a) echo b;; esac)@")-", "b"},
        {R"(printf %s "`printf %s @`")"},
        {R"(printf %s "`printf %s \"@\"`")"},
        {R"(v=`printf %s "\`printf %s '@'\`"`; printf %s "$v")"},
        {R"(v=`printf %s \@`; printf %s "$v")", "\\"},
        {R"(printf %s "`echo \"'\"`@")", "'"},
        {R"(printf %s "${unset:-@}")"},
        {R"(printf %s "${unset:-'@}")", "'"},
        {R"(printf %s ${unset:-@})"},
        {R"-(printf %s "$((1+(2)))@")-", "3"},
        {": @ '@'; printf %s @ # @"},
    };
    const ScratchDirectory directory;
    changeDirectory(directory.path());
    for (const auto& [pattern, prefix] : cases) {
        for (const std::string& value : values) {
            const std::string line = filled(pattern, value);
            directory.write("script", ProcessScript::prelude() + line);
            EXPECT_EQ(std::system("sh script >out"), 0) << line;
            EXPECT_EQ(directory.read("out"), prefix + value) << line;
            // Some values contain line breaks, but a command has to stay one line, or the rest of
            // a value behind # would run as a command.
            EXPECT_EQ(line.find('\n'), std::string::npos);
            // Stops at the first failure, since x would stay there and make the following rounds
            // fail too.
            ASSERT_FALSE(fileExists("x")) << line;
        }
    }
}

TEST(ShellQuoting, OnlyANumberEntersArithmetic) {
    EXPECT_EQ(filled("echo $((@+1))", "12"), "echo $((12+1))");
    // Arithmetic would evaluate the text even if it were quoted, so nothing of it may get into the
    // line.
    EXPECT_EQ(filled("echo $((@+1))", "$(touch x)").find("touch"), std::string::npos);
}

TEST(ShellQuoting, AFileNameNeverBecomesAnOption) {
    // A leading ./ makes the name a path. It is left out after "/tmp/", where the name only
    // continues a word and cannot be taken for an option.
    EXPECT_EQ(quoteFileName("-rf", "rm "), "./-rf");
    EXPECT_EQ(quoteFileName("-rf", "rm \""), "./-rf");
    EXPECT_EQ(quoteFileName("-rf", "rm /tmp/"), "-rf");
    EXPECT_EQ(quoteFileName("@a.c", "cc "), "./@a.c");
    EXPECT_EQ(quoteFileName("+!sh", "less "), "'./+!sh'");
}

TEST(ShellQuoting, TheFirstWordComesBackUnquoted) {
    // Reverses quoteForShell() for the same values. The leading space is skipped, and the one
    // after the word stays with the rest.
    for (const std::string& value : values) {
        const std::string line = " " + quoteForShell(value) + " rest";
        EXPECT_EQ(firstShellWord(line).value, value);
        EXPECT_EQ(firstShellWord(line).rest, " rest");
    }
}

}  // namespace
}  // namespace kelm
