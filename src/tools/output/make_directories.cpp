#include "tools/output/make_directories.h"

#include <algorithm>
#include <array>

#include "foundation/ascii.h"
#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr std::string_view entering = ": Entering directory ";
constexpr std::string_view leaving = ": Leaving directory ";

/// Ninja calls itself so whatever its program's name, and quotes as `name' in every locale.
constexpr std::string_view ninjaEntering = "ninja: Entering directory ";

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

/// A name relative to a directory that is itself unknown stays relative.
std::string within(std::string_view base, std::string_view name) {
    if (base.empty() || isAbsolutePath(name)) return std::string(name);
    return joinPath(base, name);
}

}  // namespace

std::optional<int> makeLevelOf(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(": "));
    if (name.size() == line.size() || !isMakeName(name)) return std::nullopt;
    if (!name.ends_with(']')) return 0;
    return leadingNumber(name.substr(name.rfind('[') + 1));
}

bool MakeDirectories::read(std::string_view line) {
    while (line.ends_with('\r') || line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    if (line.starts_with(ninjaEntering)) {
        const std::string_view directory = withoutQuotes(line.substr(ninjaEntering.size()));
        if (directory.empty()) return false;
        enterByNinja(within(makeDirectory(), directory));
        return true;
    }
    for (const std::string_view words : {entering, leaving}) {
        const std::size_t at = line.find(words);
        if (at == line.npos || !isMakeName(line.substr(0, at))) continue;

        const std::string_view name = withoutQuotes(line.substr(at + words.size()));
        if (name.empty()) return false;
        std::string directory = within(makeDirectory(), name);
        if (words == entering) {
            entered_.push_back({std::move(directory), makeLevelOf(line)});
        } else {
            leave(directory);
        }
        return true;
    }
    return false;
}

std::vector<EnteredDirectory> MakeDirectories::stillEntered() const {
    std::vector<EnteredDirectory> directories;
    for (auto entry = entered_.rbegin(); entry != entered_.rend(); ++entry) {
        directories.push_back({entry->path, entry->makeLevel});
    }
    return directories;
}

/// A ninja that starts where another had started has ended that one.
void MakeDirectories::enterByNinja(std::string path) {
    std::string startedIn = makeDirectory();
    endNinjasStartedIn(startedIn);
    entered_.push_back({std::move(path), std::nullopt, std::move(startedIn)});
}

/// The ninjas that a make started have ended when it leaves.
void MakeDirectories::leave(const std::string& path) {
    const auto isMake = [](const Entered& entry) { return !entry.byNinja(); };
    const auto isLeft = [&](const Entered& entry) { return isMake(entry) && entry.path == path; };
    auto last = std::find_if(entered_.rbegin(), entered_.rend(), isLeft);
    // Makes that run side by side may leave in another order than they entered.
    if (last == entered_.rend()) last = std::find_if(entered_.rbegin(), entered_.rend(), isMake);
    if (last == entered_.rend()) return;

    const std::string left = last->path;
    entered_.erase(std::next(last).base());
    endNinjasStartedIn(left);
}

void MakeDirectories::endNinjasStartedIn(const std::string& directory) {
    std::erase_if(entered_, [&](const Entered& entry) {
        return entry.byNinja() && entry.startedIn == directory;
    });
}

std::string MakeDirectories::makeDirectory() const {
    const auto last = std::find_if(entered_.rbegin(), entered_.rend(),
                                   [](const Entered& entry) { return !entry.byNinja(); });
    return last == entered_.rend() ? std::string() : last->path;
}

}  // namespace kelm
