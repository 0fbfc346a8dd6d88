#include "ui/dialogs/history_combo_box.h"

#include <tuple>

#include "platform/system/file_system.h"
#include "platform/system/replace_file.h"

// The file holds the ring index and the number of entries, a byte each; then for each entry a
// length byte and the text with a NUL after it.

namespace kelm {
namespace {

constexpr int ringSize = 3;
constexpr int maxEntryLength = 200;
constexpr std::size_t headerSize = 2;

int byteValue(char byte) {
    return static_cast<unsigned char>(byte);
}

}  // namespace

HistoryComboBox::HistoryComboBox(Dialog& dialog, ControlId id, const Configuration& configuration,
                                 std::string_view fileName)
    : ComboBox(dialog, id),
      historyPath_(configuration.directory(InstallDirectory::Configuration).append(fileName)),
      buttonPressed_(dialog.buttonPressed.connect([this] { remember(); })) {
    onFocusLost = [this] { remember(); };
    load();
}

void HistoryComboBox::remember() {
    const std::string entered = text();
    if (entered.empty()) {
        clearSelection();
    } else if (const std::optional<int> known = find(entered)) {
        select(known);
    } else if (std::ssize(entered) <= maxEntryLength) {
        // A longer text is left out rather than cut: half a command line is another command.
        select(addToRing(entered));
        save();
    }
}

int HistoryComboBox::addToRing(std::string_view entry) {
    if (ringIndex_ >= ringSize) ringIndex_ = 0;
    if (count() < ringSize) {
        ringIndex_ = add(entry);
    } else {
        setItemText(ringIndex_, entry);
    }
    return ringIndex_++;
}

void HistoryComboBox::load() {
    const std::string contents = readFile(historyPath_).value_or("");
    if (contents.size() < headerSize) return;
    ringIndex_ = byteValue(contents[0]);

    std::size_t next = headerSize;
    for (int left = byteValue(contents[1]); left > 0 && count() < ringSize; --left) {
        if (next >= contents.size()) break;
        const std::size_t length = byteValue(contents[next++]);
        if (length == 0) continue;
        if (next + length > contents.size()) break;
        add(contents.substr(next, length).c_str());
        next += length + 1;
    }
}

void HistoryComboBox::save() const {
    std::string contents{static_cast<char>(ringIndex_), static_cast<char>(count())};
    for (const std::string& entry : items()) {
        contents += static_cast<char>(entry.size()) + entry + '\0';
    }
    // A history that cannot be kept is not worth interrupting the user for.
    std::ignore = replaceFile(historyPath_, contents);
}

}  // namespace kelm
