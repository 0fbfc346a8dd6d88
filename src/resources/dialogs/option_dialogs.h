/*
 * Numbers the controls of the editor and filter option dialogs and declares their layouts.
 */
#pragma once

#include "platform/controls/dialog_layout.h"

namespace kelm {

enum class EditorControl {
    CreateMaximized = 130,
    CreateTiled,
    CreateMinimized,
    CreateDefault,
    TabsAsSpaces,
    TabSize,
    LineWrap,
    WrapColumn,
    AutoBackup,
    BackupInterval,
    SearchPath,
    SearchInclude,
    SmartIndent,
    SmartBrace,
    SmartTemplate,
    IndentBraces,
    NormalBraces,
    RestoreFiles,
    RestoreSize,
    RestoreDirectory,
    HasMargin,
    ColumnPaste,
    MultipleCopies,
    InsertAfterCursor,
    AllowAlt,
    AllowControl,
    UnixRead,
    UnixWrite,
    OemRead,
    OemWrite,
};

DialogLayout editorOptionsLayout();

// FirstFilter, 270, has to stay last. The filter edits count on from it, and a name added after it
// would share its number with the second filter.
enum class FilterControl { UseDefaults = 268, Example, FirstFilter };

// The index starts at 0 and is not checked. Most results have no enumerator, which is valid
// because an enum class can hold any int.
constexpr FilterControl filterEdit(int index) {
    return static_cast<FilterControl>(static_cast<int>(FilterControl::FirstFilter) + index);
}

DialogLayout filterOptionsLayout();

}  // namespace kelm
