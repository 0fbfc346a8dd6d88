/*
 * Builds the sample files that a storm writes into its work directory, and the words that go into
 * the vocabulary of its random user. The files are made anew at each call, so a caller may change
 * its copy, while the words last until the program ends and are handed out as views.
 */
#include "storm/samples.h"

namespace kelm {
namespace {

using namespace std::string_literals;

constexpr std::string_view program = R"(#include "shapes.h"
#include <missing.h>
/* A comment
   of two lines. */ int count = 0x1F;

int main(int argc, char** argv)
{
	if (argc > 1) { puts("a \"string\" /* in quotes */"); }  // to the end
	for (int i = 0; i < 10; ++i) {
		count += table[i]	* 'c';   
	}
	return 0
}
)";

/// Small in a field of five digits, for nothing stops a playback that is repeated 99999 times.
constexpr std::string_view hugeNumber = "000099999999999";

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) {
        all += text;
    }
    return all;
}

// Counts down, so the text starts with 0xFF and ends with a zero byte, 256 bytes in all. The
// counter is an int because an unsigned one could never fall below 0 to end the loop.
std::string everyByte() {
    std::string bytes;
    for (int byte = 255; byte >= 0; --byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace

std::vector<SampleFile> sampleFiles() {
    return {
        {"main.c", std::string(program)},
        {"locked.c", std::string(program), true},
        {"long.cpp", repeated(program, 25)},
        {"shapes.h", "struct Shape {\r\n\tint sides;\r\n};\r\nno line end"},
        {"wide.txt", repeated("word ", 204) + "\n" + repeated("\t", 1000) + "x\n" +
                         repeated("(", 1500) + "\nshort\n"},
        {"empty.txt", ""},
        {"bytes.bin", everyByte()},
        {"Makefile", "all:\n\tcc main.c\n"},
        {"sub/it's a file.mak", "caf\xE9 main.c ../main.c\n"},
        {"tool.sh", "#!/bin/sh\n"},
    };
}

std::span<const std::string_view> sampleWords() {
    // Built before the table and just as lasting, because the table's last entry is a view into
    // it: 70 times four letters, 280 characters.
    static const std::string longWord = repeated("long", 70);
    static const std::string_view words[] = {
        "",         " ",        "0",     "1",   "2",   "3",     "8",      "12",    "40",
        "-1",       hugeNumber, "99",    "a",   "i",   "if ",   "for ",   "int",   "count",
        "word",     "c",        "cpp",   "{",   "}",   "(",     ")",      "[",     "/*",
        "*/",       "//",       "\"",    "'",   "\\",  "#",     ";",      "|",     "&",
        "%s",       "%n%d",     "^",     "$",   ".*",  "x*",    "[a-z]+", "(a|)+", "\\1",
        "*.c",      "*.*",      "..",    "sub", "new", "new.c", "$File",  "$Word", "cc %s",
        "\xE9\xFF", "shapes.h", longWord};
    return words;
}

}  // namespace kelm
