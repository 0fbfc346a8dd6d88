/*
 * Lists the keys that can be bound and turns a key stroke into the text that menus show. The
 * tables hold codes and names; buildNames joins them with the digits, letters, numpad and function
 * keys into one vector, which is built once and then only read. indexOfVirtualKey searches that
 * vector, and keyText puts the text of the shift state in front of the display name found there.
 */
#include "commands/keymap/key_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/ascii.h"

namespace kelm {
namespace {

struct NamedKey {
    int code;
    std::string_view name;
    std::string_view displayName = {};  ///< Where it is not simply the name, capitalised.
};

constexpr NamedKey controlKeys[] = {
    {0x09, "TAB"},     {0x01, "LBUTTON"},  {0x02, "RBUTTON"}, {0x03, "CANCEL"}, {0x04, "MBUTTON"},
    {0x08, "BACK"},    {0x0C, "CLEAR"},    {0x0D, "RETURN"},  {0x10, "SHIFT"},  {0x11, "CONTROL"},
    {0x12, "MENU"},    {0x13, "PAUSE"},    {0x14, "CAPITAL"}, {0x1B, "ESCAPE"}, {0x20, "SPACE"},
    {0x21, "PRIOR"},   {0x22, "NEXT"},     {0x23, "END"},     {0x24, "HOME"},   {0x25, "LEFT"},
    {0x26, "UP"},      {0x27, "RIGHT"},    {0x28, "DOWN"},    {0x29, "SELECT"}, {0x2A, "PRINT"},
    {0x2B, "EXECUTE"}, {0x2C, "SNAPSHOT"}, {0x2D, "INSERT"},  {0x2E, "DELETE"}, {0x2F, "HELP"},
};

constexpr NamedKey operatorKeys[] = {
    {0x6A, "MULTIPLY"},          {0x6B, "ADD", "Plus"}, {0x6C, "SEPARATOR"},
    {0x6D, "SUBTRACT", "Minus"}, {0x6E, "DECIMAL"},     {0x6F, "DIVIDE"},
};

constexpr NamedKey lockAndPunctuationKeys[] = {
    {0x90, "NUMLOCK", "NumLock"}, {0x91, "SCROLL"},          {0xC0, "0xC0", "VK_0xC0"},
    {0xBD, "0xBD", "Minus"},      {0xBB, "0xBB", "VK_0xBB"}, {0xDC, "0xDC", "VK_0xDC"},
    {0xDB, "0xDB", "VK_0xDB"},    {0xDD, "0xDD", "]"},       {0xBA, "0xBA", "VK_0xBA"},
    {0xDE, "0xDE", "VK_0xDE"},    {0xBC, "0xBC", "VK_0xBC"}, {0xBE, "0xBE", "VK_0xBE"},
    {0xBF, "0xBF", "VK_0xBF"},
};

constexpr int functionKeyCount = 24;

/// By shift state.
constexpr std::string_view shiftTexts[] = {"",     "Shift+",    "Ctrl+", "Ctrl+Shift+",
                                           "Alt+", "Alt+Shift+"};

// Copies the views into strings, so the name passed in need only live for the call. RETURN becomes
// VK_RETURN and Return, while ADD brings its own display name and becomes VK_ADD and Plus.
VirtualKeyName nameOf(const NamedKey& key) {
    return {static_cast<Key>(key.code), "VK_" + std::string(key.name),
            key.displayName.empty() ? capitalized(key.name) : std::string(key.displayName)};
}

// The order of these steps fixes the indexes that indexOfVirtualKey returns: digits take 0 to 9,
// letters 10 to 35, and TAB, the first control key, 36.
std::vector<VirtualKeyName> buildNames() {
    std::vector<VirtualKeyName> names;
    const auto addKeys = [&](std::span<const NamedKey> keys) {
        std::ranges::transform(keys, std::back_inserter(names), nameOf);
    };
    const auto addNumbered = [&](Key firstKey, const std::string& stem, int first, int last) {
        for (int number = first; number <= last; ++number) {
            // The offset counts from first, not from zero: F5, with first at 1, gets the code of
            // F1 plus 4.
            const int code = static_cast<int>(firstKey) + number - first;
            names.push_back(nameOf({code, stem + std::to_string(number)}));
        }
    };
    addNumbered(characterKey('0'), "", 0, 9);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        names.push_back(nameOf({letter, {&letter, 1}}));
    }
    addKeys(controlKeys);
    addNumbered(Key::Numpad0, "NUMPAD", 0, 9);
    addKeys(operatorKeys);
    addNumbered(Key::F1, "F", 1, functionKeyCount);
    addKeys(lockAndPunctuationKeys);
    return names;
}

}  // namespace

std::span<const VirtualKeyName> virtualKeyNames() {
    // Built on the first call and not changed afterwards, so spans and indexes handed out earlier
    // stay valid.
    static const std::vector<VirtualKeyName> names = buildNames();
    return names;
}

std::optional<int> indexOfVirtualKey(Key keyCode) {
    const auto names = virtualKeyNames();
    const auto found = std::ranges::find(names, keyCode, &VirtualKeyName::keyCode);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

std::string keyText(KeyStroke key) {
    const int shiftState = static_cast<int>(key.shiftState);
    // The texts cover states 0 to 5. A higher state, which a keymap file can also contain, gives
    // an empty text instead of an index past the array. State 2 with RETURN gives Ctrl+Return.
    if (shiftState >= std::ssize(shiftTexts)) return {};
    std::string text(shiftTexts[shiftState]);
    if (const auto index = indexOfVirtualKey(key.keyCode)) {
        text += virtualKeyNames()[*index].displayName;
    }
    return text;
}

}  // namespace kelm
