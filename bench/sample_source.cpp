/*
 * Builds the sample text by cycling through six line shapes, numbering the lines from 0 and
 * padding them to one width.
 */
#include "sample_source.h"

#include <string_view>

namespace kelm {

std::string generateSource(int lineCount) {
    constexpr std::string_view shapes[] = {
        "/* The running total is kept between calls, so that a caller may feed it piece by piece,",
        "   and ask for the total only when the last piece has been read and checked for errors. "
        "*/",
        "static long accumulate(const struct sample *samples, size_t count, long total, int flags) "
        "{",
        "\tfor (size_t i = 0; i < count; ++i) total += samples[i].weight * "
        "scale(samples[i].value);",
        "\tif (flags & VERBOSE) printf(\"%s: %ld of %zu\\n\", samples->name, total, count); /* "
        "trace */",
        "\treturn total / (count > 0 ? (long)count : 1L) + offset_of(samples, flags & ~VERBOSE); }",
    };
    std::string source;
    for (int number = 0; number < lineCount; ++number) {
        std::string line(shapes[number % std::size(shapes)]);
        line += " // " + std::to_string(number);
        // A longer line would be cut here and lose its number, so with numbers of six digits a
        // shape may have 99 characters: 99 + 4 + 6 = 109. With the newline, 200,000 lines make
        // 22,000,000 bytes.
        line.resize(109, '.');
        source.append(line) += '\n';
    }
    return source;
}

}  // namespace kelm
