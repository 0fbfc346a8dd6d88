#include "commands/keymap/prefix_key_list.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "commands/keymap/keymap.h"
#include "foundation/text_file_reader.h"

namespace kelm {
namespace {

constexpr int maxName = 9;
constexpr std::string_view commentMarks = "/;#";

/// A line holds a name, a key code and a shift state.
std::optional<PrefixKey> parseLine(std::string_view line) {
    if (line.find_first_of(commentMarks) == 0) return std::nullopt;
    std::istringstream fields{std::string(line)};
    std::string name;
    std::uint16_t keyCode = 0;
    std::uint16_t shiftState = 0;
    if (!(fields >> name >> keyCode >> shiftState)) return std::nullopt;
    return PrefixKey{name.substr(0, maxName),
                     {static_cast<Key>(keyCode), static_cast<ShiftState>(shiftState)}};
}

}  // namespace

PrefixKeyList::PrefixKeyList() : entries_{{"(None)", {}}} {}

PrefixKeyList::PrefixKeyList(const Configuration& configuration) : PrefixKeyList() {
    load(configuration);
}

void PrefixKeyList::load(const Configuration& configuration) {
    TextFileReader file(configuration.directory(InstallDirectory::Configuration) + "prefix.dat");
    if (!file.open()) return;
    for (auto line = file.readLine(); line && std::ssize(entries_) < Keymap::maxTables;
         line = file.readLine()) {
        if (auto entry = parseLine(*line)) entries_.push_back(std::move(*entry));
    }
}

std::string PrefixKeyList::prefixText(KeyStroke prefix) const {
    if (prefix.keyCode == Key::None || prefix.shiftState == ShiftState::None) return {};
    const auto entry = std::ranges::find(entries_, prefix, &PrefixKey::key);
    return entry == entries_.end() ? "" : entry->name + ' ';
}

}  // namespace kelm
