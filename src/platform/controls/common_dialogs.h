#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/window/window.h"

namespace kelm {

/// Ties one of the host's ready-made dialogs to the editor.
struct CommonDialogHooks {
    Window& owner;

    /// The dialog has its size and is about to appear.
    std::function<void(Window&)> onOpen;

    /// F1 was pressed in it.
    std::function<void()> onHelp;
};

struct FileType {
    std::string description;
    std::string patterns;  ///< Wildcard patterns with ';' between them.

    /// Of the files that match, only those that can be run; a program has no extension here.
    bool programsOnly = false;
};

struct FileRequest {
    enum class Kind { Open, OpenSeveral, Save };

    Kind kind = Kind::Open;
    std::string title;
    std::vector<FileType> types;
    int type = 0;  ///< The one that is picked at first.

    /// What the name field starts with: a name, a path, or patterns for the files to list.
    std::string name;
};

struct FileChoice {
    std::vector<std::string> paths;  ///< Absolute. None after Cancel.
    int type = 0;

    /// The patterns last typed as the name, if any were; empty when a type was picked since.
    std::optional<std::string> patterns;
};

/// Starts in the current directory. Files to open must exist; saving over one asks first.
FileChoice chooseFiles(const CommonDialogHooks& hooks, const FileRequest& request);

struct FontChoice {
    FontDescription font;
    int pointSize = 0;  ///< In tenths.
};

/// Offers the fonts of fixed pitch.
std::optional<FontChoice> chooseFixedFont(const CommonDialogHooks& hooks,
                                          const FontDescription& initial);

}  // namespace kelm
