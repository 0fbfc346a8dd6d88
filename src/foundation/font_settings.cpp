/*
 * Moves the font choice between logFont and one section of the INI file, using the same keys both
 * ways. Loading replaces the whole description and brings sizes and weight into range, while
 * saving writes the values as they are. pointSize takes no part in either.
 */
#include "foundation/font_settings.h"

#include <algorithm>

namespace kelm {
namespace {

constexpr std::string_view section = "Font Details";
constexpr int longestFace = 31;
constexpr int largestSize = 500;
constexpr int heaviestWeight = 1000;

}  // namespace

void FontSettings::load(const IniFile& ini) {
    // Height may be negative, down to -500, but a Width of -3 becomes 0 and a Weight of 1200
    // becomes 1000. Family keeps only its low byte.
    logFont = {
        .face = ini.readString(section, "Face", "Courier", longestFace),
        .height = std::clamp(ini.readInt(section, "Height", 0), -largestSize, largestSize),
        .width = std::clamp(ini.readInt(section, "Width", 0), 0, largestSize),
        .weight = std::clamp(ini.readInt(section, "Weight", FontDescription::normalWeight), 0,
                             heaviestWeight),
        .italic = ini.readInt(section, "Italic", 0) != 0,
        .underline = ini.readInt(section, "Underline", 0) != 0,
        .strikeOut = ini.readInt(section, "StrikeOut", 0) != 0,
        .pitchAndFamily =
            static_cast<unsigned char>(ini.readInt(section, "Family", FontDescription::fixedPitch)),
    };
}

void FontSettings::save(IniFile& ini) const {
    ini.writeString(section, "Face", logFont.face);
    ini.writeInt(section, "Family", logFont.pitchAndFamily);
    ini.writeInt(section, "Weight", logFont.weight);
    ini.writeInt(section, "Italic", logFont.italic);
    ini.writeInt(section, "Underline", logFont.underline);
    ini.writeInt(section, "StrikeOut", logFont.strikeOut);
    ini.writeInt(section, "Height", logFont.height);
    ini.writeInt(section, "Width", logFont.width);
}

}  // namespace kelm
