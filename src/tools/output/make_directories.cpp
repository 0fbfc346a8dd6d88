#include "tools/output/make_directories.h"

#include <algorithm>
#include <array>

#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view entering = ": Entering directory ";
constexpr std::string_view leaving = ": Leaving directory ";

// Make quotes the name as 'name' in the C locale and in UTF-8 ones, and older makes as `name'.
// Quotes that look the same in print stand for them where a locale has them.
constexpr std::array<std::string_view, 4> openingQuotes = {"'", "`", "\u2018", "\""};
constexpr std::array<std::string_view, 3> closingQuotes = {"'", "\u2019", "\""};

/// "make", "make[2]", "/usr/bin/make", "gmake": the name that make gives itself in its lines.
bool isMakeName(std::string_view name) {
    if (name.ends_with(']')) name = name.substr(0, name.rfind('['));
    return name.ends_with("make") && name.find_first_of(" \t") == name.npos;
}

std::string_view withoutQuotes(std::string_view name) {
    for (const std::string_view quote : openingQuotes) {
        if (!name.starts_with(quote)) continue;
        name.remove_prefix(quote.size());
        for (const std::string_view closing : closingQuotes) {
            if (name.ends_with(closing)) return name.substr(0, name.size() - closing.size());
        }
        return name;
    }
    return name;
}

}  // namespace

bool MakeDirectories::read(std::string_view line) {
    while (line.ends_with('\r') || line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    for (const std::string_view words : {entering, leaving}) {
        const std::size_t at = line.find(words);
        if (at == line.npos || !isMakeName(line.substr(0, at))) continue;

        std::string directory(withoutQuotes(line.substr(at + words.size())));
        if (directory.empty()) return false;
        if (!isAbsolutePath(directory)) directory = joinPath(current(), directory);
        if (words == entering) {
            entered_.push_back(directory);
        } else if (const auto last = std::find(entered_.rbegin(), entered_.rend(), directory);
                   last != entered_.rend()) {
            // Makes that run side by side may leave in another order than they entered.
            entered_.erase(std::next(last).base());
        } else if (!entered_.empty()) {
            entered_.pop_back();
        }
        return true;
    }
    return false;
}

}  // namespace kelm
