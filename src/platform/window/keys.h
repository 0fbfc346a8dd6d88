#pragma once

#include <cstdint>

namespace kelm {

/// Virtual-key codes, as keymap files store them. A digit or a capital letter is its own code.
enum class Key : std::uint16_t {
    None = 0x00,
    Back = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
    Numpad0 = 0x60,
    F1 = 0x70,
    NumLock = 0x90,
    ScrollLock = 0x91,
};

constexpr Key characterKey(char digitOrCapital) {
    return static_cast<Key>(digitOrCapital);
}

/// F1 to F24.
constexpr Key functionKey(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

/// The modifier keys that are held. The bits are stored in keymap and macro files.
enum class ShiftState : std::uint16_t { None = 0, Shift = 1, Control = 2, Alt = 4 };

constexpr ShiftState operator|(ShiftState first, ShiftState second) {
    return static_cast<ShiftState>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool holds(ShiftState state, ShiftState modifier) {
    return (static_cast<int>(state) & static_cast<int>(modifier)) != 0;
}

struct KeyStroke {
    Key keyCode = Key::None;
    ShiftState shiftState = ShiftState::None;

    bool operator==(const KeyStroke&) const = default;
};

struct KeyEvent {
    KeyStroke stroke;
    bool pressed = true;  ///< False for a release. A repeating key is released only once.
    bool autoRepeat = false;
};

/// Whether the key is down right now, even if its event has not been dispatched yet.
bool isKeyDown(Key key);

/// Whether Caps Lock, Num Lock or Scroll Lock is on.
bool isKeyToggled(Key key);

}  // namespace kelm
