#pragma once

#include "foundation/ini_file.h"
#include "platform/graphics/font.h"

namespace kelm {

using LogicalFont = Font;

/// The user's choice of the editor's font.
struct FontSettings {
    void load(const IniFile& ini);
    void save(IniFile& ini) const;

    FontDescription logFont;
    int pointSize = 0;  ///< In tenths, as the font dialog last reported it. Not stored.
};

}  // namespace kelm
