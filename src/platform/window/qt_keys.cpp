/*
 * Translates a Qt key event into the program's key code, shift state and press flags, using
 * constant tables and no stored state. The key is looked for by name first, then among the
 * function keys. After that a keypad key is looked up in the keypad run, and any other by its scan
 * code in the digit row and last by its character. The first match wins, and a key that matches
 * nowhere gives Key::None.
 */
#include "platform/window/qt_keys.h"

#include <span>
#include <string_view>

namespace kelm {
namespace {

struct NamedKey {
    int hostKey;
    Key key;
};

// Qt reports Shift+Tab as Backtab and the keypad's Enter apart from Return, so each of these pairs
// shares one key.
constexpr NamedKey namedKeys[] = {
    {Qt::Key_Backspace, Key::Back},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Clear, Key::Clear},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_NumLock, Key::NumLock},
    {Qt::Key_ScrollLock, Key::ScrollLock},
    {Qt::Key_Cancel, Key{0x03}},
    {Qt::Key_Select, Key{0x29}},
    {Qt::Key_Execute, Key{0x2B}},
    {Qt::Key_Print, Key{0x2C}},
    {Qt::Key_Help, Key{0x2F}},
};

/// Characters on keys whose codes follow one another.
struct KeyRun {
    std::string_view characters;
    Key first;
};

constexpr KeyRun keypadRuns[] = {{"0123456789*+,-./", Key::Numpad0}};

// Shifted characters have runs of their own that start at the same code: '!' is at index 1 of its
// run and so gives the key of '1', just as '+' gives the key of '='.
constexpr KeyRun mainRuns[] = {
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", characterKey('A')},
    {"0123456789", characterKey('0')},
    {")!@#$%^&*(", characterKey('0')},
    {";=,-./`", Key{0xBA}},
    {":+<_>?~", Key{0xBA}},
    {"[\\]'", Key{0xDB}},
    {"{|}\"", Key{0xDB}},
};

Key keyAfter(Key first, std::size_t distance) {
    return static_cast<Key>(static_cast<std::size_t>(first) + distance);
}

Key keyInRuns(std::span<const KeyRun> runs, int character) {
    // Qt's codes for special keys are large, and the cast to char below would cut them down to a
    // byte that might match a character.
    if (character > Qt::Key_AsciiTilde) return Key::None;
    for (const auto& [characters, first] : runs) {
        const std::size_t index = characters.find(static_cast<char>(character));
        if (index != std::string_view::npos) return keyAfter(first, index);
    }
    return Key::None;
}

/// Every layout has its digits in the top row, whatever else it puts on those keys.
Key keyInDigitRow(quint32 scanCode) {
    constexpr quint32 firstScanCode = 10;
    constexpr std::string_view digits = "1234567890";
    // Unsigned, so a scan code below 10 wraps to a huge index and fails the same test as one above
    // 19. Code 10 gives '1' and code 19 gives '0'.
    const quint32 index = scanCode - firstScanCode;
    return index < digits.size() ? characterKey(digits[index]) : Key::None;
}

Key keyOf(const QKeyEvent& event) {
    const int code = event.key();
    for (const auto& [hostKey, key] : namedKeys) {
        if (hostKey == code) return key;
    }
    if (code >= Qt::Key_F1 && code <= Qt::Key_F24) return keyAfter(Key::F1, code - Qt::Key_F1);
    // Without NumLock the keypad's keys arrive as Home, Left and the like, which the table above
    // has caught. With it, '7' becomes Numpad0 + 7 and not the 7 of the top row.
    if (event.modifiers() & Qt::KeypadModifier) return keyInRuns(keypadRuns, code);
    const Key digit = keyInDigitRow(event.nativeScanCode());
    return digit != Key::None ? digit : keyInRuns(mainRuns, code);
}

}  // namespace

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers) {
    const auto stateIf = [modifiers](Qt::KeyboardModifier modifier, ShiftState state) {
        return modifiers & modifier ? state : ShiftState::None;
    };
    return stateIf(Qt::ShiftModifier, ShiftState::Shift) |
           stateIf(Qt::ControlModifier, ShiftState::Control) |
           stateIf(Qt::AltModifier, ShiftState::Alt);
}

KeyEvent keyEventOf(const QKeyEvent& event) {
    return {.stroke = {keyOf(event), shiftStateOf(event.modifiers())},
            .pressed = event.type() != QEvent::KeyRelease,
            .autoRepeat = event.isAutoRepeat()};
}

}  // namespace kelm
