#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

/// The controls of Find and of Replace.
enum class FindControl {
    FindNext = 100,
    Replace,
    MatchCase,
    WholeWord,
    FindWhat,
    ReplaceWith,
    RegularExpression,
    ReplaceAll,
    SearchUp,
    SearchDown,
};

DialogLayout findLayout();
DialogLayout replaceLayout();

/// The edit of the dialogs that ask for one number.
enum class NumberControl { Number = 136 };
inline constexpr int numberLength = 9;

DialogLayout gotoLineLayout();
DialogLayout gotoBookmarkLayout();
DialogLayout repeatedPlaybackLayout();

}  // namespace kelm
