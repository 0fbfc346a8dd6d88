/*
 * Defines the colours for syntax display in two steps: a slot's number picks an entry of a scheme,
 * and that entry picks a colour of the palette. Presets are ready-made schemes.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/graphics/geometry.h"

namespace kelm {

/// What a colour is used for.
enum class ColorSlot {
    // The order is part of the data: schemes are indexed by these numbers, and the lexer's token
    // kinds share them.
    Background,
    Comment,
    DefaultText,
    Keyword,
    MarkingBackground,
    MarkingText,
    Number,
    Preprocessor,
    String,
    Symbol,
};

// Has to equal the number of slots above, as it sizes each scheme.
inline constexpr int colorSlotCount = 10;

/// An index into the palette for each slot.
using ColorScheme = std::array<int, colorSlotCount>;
using SlotColors = std::array<Color, colorSlotCount>;

struct PaletteColor {
    std::string_view name;
    Color color;
};

/// The settings store indexes into this table.
inline constexpr std::array<PaletteColor, 16> palette{{
    {"White", {255, 255, 255}},
    {"Gray", {192, 192, 192}},
    {"Red", {255, 0, 0}},
    {"Yellow", {255, 255, 0}},
    {"Green", {0, 255, 0}},
    {"Cyan", {0, 255, 255}},
    {"Blue", {0, 0, 255}},
    {"Purple", {255, 0, 255}},
    {"Black", {0, 0, 0}},
    {"Dark Gray", {128, 128, 128}},
    {"Dark Red", {128, 0, 0}},
    {"Dark Yellow", {128, 128, 0}},
    {"Dark Green", {0, 128, 0}},
    {"Dark Cyan", {0, 128, 128}},
    {"Dark Blue", {0, 0, 128}},
    {"Dark Purple", {128, 0, 128}},
}};

struct ColorPreset {
    std::string_view name;
    ColorScheme scheme;
};

// Background holds 14, which is Dark Blue, and Keyword, slot 3, holds 0, which is White.
inline constexpr ColorScheme classicScheme{14, 1, 3, 0, 13, 8, 7, 4, 5, 0};

inline constexpr std::array<ColorPreset, 5> colorPresets{{
    {"Black Kelm", {8, 0, 3, 7, 1, 14, 5, 1, 4, 5}},
    {"Classic Kelm", classicScheme},
    {"Gray Kelm", {1, 12, 8, 10, 14, 0, 7, 15, 6, 14}},
    {"Monochrome Kelm", {0, 8, 8, 8, 8, 0, 8, 8, 8, 8}},
    {"Standard Kelm", {0, 12, 8, 2, 8, 0, 7, 6, 13, 9}},
}};

}  // namespace kelm
