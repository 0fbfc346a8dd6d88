#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class ColorControl { Groups = 141, Colors = 142, Presets = 143 };

enum class ExtensionOptionsControl {
    Extension = 121,
    Edit = 122,
    Delete = 201,
    New = 250,
    Extensions = 251,
    Description = 261,
};

enum class ExtensionControl {
    Literal = 91,
    Update = 120,
    Add = 200,
    Delete = 201,
    Keyword = 220,
    Keywords = 260,
    Extension = 280,
    Preprocessor = 281,
    String = 282,
    CommentStart = 283,
    CommentEnd = 284,
    LineComment = 285,
    Delimiters = 286,
    Description = 287,
    Import = 288,
};

DialogLayout colorOptionsLayout();
DialogLayout extensionOptionsLayout();
DialogLayout newExtensionLayout();
DialogLayout editExtensionLayout();

}  // namespace kelm
