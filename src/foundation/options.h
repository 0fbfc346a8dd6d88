#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/window/show_mode.h"

namespace kelm {

inline constexpr std::string_view defaultKeymapName = "<Default Keymap>";

/// What the user can set, each with its default.
struct Options {
    static constexpr int filterCount = 9;

    bool toolBar = true;
    bool statusBar = true;
    bool clock24Hour = false;
    bool makeSound = true;
    bool hasMargin = true;
    bool useExplorer = false;
    bool smallIconCaption = true;
    ShowMode displayMode = ShowMode::Maximized;  ///< How document and output windows open.

    // This host's text files end in LF; a Windows file reads as well.
    bool fileRead = true;   ///< Lines read end in LF, not only in CR LF.
    bool fileWrite = true;  ///< Lines written end in LF, not in CR LF.
    bool oemRead = false;
    bool oemWrite = false;
    bool multipleCopies = false;
    bool checkOnReload = true;
    bool autoBackup = true;
    int backupInterval = 4;  ///< Minutes.
    bool printFilter = true;

    bool insertMode = true;
    bool insertAfterCursor = false;
    bool smartIndent = true;
    bool smartBrace = true;
    int smartBraceMode = 0;
    bool smartTemplate = true;
    bool lineWrap = false;
    int wrapColumn = 80;
    int tabSize = 3;  ///< At least 1.
    bool useTabs = false;

    std::string keymap{defaultKeymapName};
    bool keyDeleteMark = true;
    bool allowAlt = false;
    bool allowControl = false;
    bool briefCursor = false;

    bool restoreDirectory = true;
    bool restoreSize = false;
    bool restoreFiles = true;
    std::string lastDirectoryUsed;

    std::string defaultSearchPath;
    bool searchInclude = true;

    std::array<std::string, filterCount> filters;  ///< Each "description|pattern|".
    bool useDefaults = true;                       ///< The built-in filters follow the user's.

    std::string errors;     ///< The user's regular expression for error lines.
    std::string functions;  ///< The user's regular expression for function headers.
};

}  // namespace kelm
