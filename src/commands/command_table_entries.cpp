#include "commands/command_table.h"

#include "commands/command_processor.h"
#include "commands/handlers/clipboard_commands.h"
#include "commands/handlers/edit_commands.h"
#include "commands/handlers/file_commands.h"
#include "commands/handlers/function_commands.h"
#include "commands/handlers/general_commands.h"
#include "commands/handlers/macro_commands.h"
#include "commands/handlers/mark_commands.h"
#include "commands/handlers/move_commands.h"
#include "commands/handlers/page_commands.h"
#include "commands/handlers/place_commands.h"
#include "commands/handlers/search_commands.h"
#include "commands/handlers/switch_commands.h"
#include "commands/handlers/tool_commands.h"
#include "commands/handlers/window_commands.h"
#include "commands/handlers/word_commands.h"

namespace kelm {
namespace {

using enum Command;
using enum Direction;
using enum Needs;
using enum Switch;
using Frame = CommandFrame;

constexpr bool noRefresh = false;

/// One command of a family whose handler takes an argument.
template <auto handler, auto argument>
bool with(CommandProcessor& processor) {
    return handler(processor, argument);
}

/// A command that the frame carries out by itself.
template <void (Frame::*operation)()>
bool ask(CommandProcessor& processor) {
    (processor.frame().*operation)();
    return true;
}

constexpr CommandTableEntry commands[] = {
    {NotSupported, "NotSupported", notSupported, Nothing, noRefresh},

    {FileNew, "FileNew", fileNew},
    {FileOpen, "FileOpen", fileOpen},
    {FileClose, "FileClose", fileClose, Nothing, noRefresh},
    {FileSave, "FileSave", fileSave, WritableOrExplain},
    {FileSaveAs, "FileSaveAs", fileSaveAs, DocumentOrExplain},
    {FileSaveAll, "FileSaveAll", fileSaveAll},
    {FilePrint, "FilePrint", filePrint, DocumentOrExplain},
    {FilePrintAll, "FilePrintAll", notImplemented},
    {FilePrintSetup, "FilePrintSetup", ask<&Frame::setUpPrinter>},
    {FileExit, "FileExit", fileExit, Nothing, noRefresh},
    {FileName, "FileName", fileName, Nothing, noRefresh},
    {FileOpenInLine, "FileOpenInLine", fileOpenInLine, Document},
    {FileListDisplay, "FileListDisplay", ask<&Frame::showWindowList>},
    {FileReload1, "FileReload1", with<fileReload, 1>, Nothing, noRefresh},
    {FileReload2, "FileReload2", with<fileReload, 2>, Nothing, noRefresh},
    {FileReload3, "FileReload3", with<fileReload, 3>, Nothing, noRefresh},
    {FileReload4, "FileReload4", with<fileReload, 4>, Nothing, noRefresh},
    {FileReload5, "FileReload5", with<fileReload, 5>, Nothing, noRefresh},
    {FileReload6, "FileReload6", with<fileReload, 6>, Nothing, noRefresh},
    {FileReload7, "FileReload7", with<fileReload, 7>, Nothing, noRefresh},
    {FileReload8, "FileReload8", with<fileReload, 8>, Nothing, noRefresh},
    {FileReload9, "FileReload9", with<fileReload, 9>, Nothing, noRefresh},
    {FileReloadCurrent, "FileReloadCurrent", fileReloadCurrent, Document},
    {FileInsertAtCursor, "FileInsertAtCursor", fileInsertAtCursor, WritableOrExplain},
    {FileBackupSet, "FileBackupSet", with<fileBackup, Set>},
    {FileBackupReset, "FileBackupReset", with<fileBackup, Reset>},
    {FileBackupToggle, "FileBackupToggle", with<fileBackup, Toggle>},
    {FileBackupWrite, "FileBackupWrite", fileBackupWrite, Document},
    {FileReadOnlySet, "FileReadOnlySet", with<fileReadOnly, Set>, Document},
    {FileReadOnlyReset, "FileReadOnlyReset", with<fileReadOnly, Reset>, Document},
    {FileReadOnlyToggle, "FileReadOnlyToggle", with<fileReadOnly, Toggle>, Document},
    {FileReadOnlyModeSet, "FileReadOnlyModeSet", notImplemented},
    {FileReadOnlyModeReset, "FileReadOnlyModeReset", notImplemented},
    {FileReadOnlyModeToggle, "FileReadOnlyModeToggle", notImplemented},

    {MacroPlay, "MacroPlay", macroPlay},
    {MacroRepeat, "MacroRepeat", macroRepeat},
    {MacroRecordSet, "MacroRecordSet", with<macroRecord, Set>, Nothing, noRefresh},
    {MacroRecordReset, "MacroRecordReset", with<macroRecord, Reset>, Nothing, noRefresh},
    {MacroRecordToggle, "MacroRecordToggle", with<macroRecord, Toggle>, Nothing, noRefresh},
    {MacroLoad, "MacroLoad", macroLoad},
    {MacroSave, "MacroSave", macroSave},
    {MacroExecute1, "MacroExecute1", with<macroExecute, 1>},
    {MacroExecute2, "MacroExecute2", with<macroExecute, 2>},
    {MacroExecute3, "MacroExecute3", with<macroExecute, 3>},
    {MacroExecute4, "MacroExecute4", with<macroExecute, 4>},
    {MacroExecute5, "MacroExecute5", with<macroExecute, 5>},
    {MacroExecute6, "MacroExecute6", with<macroExecute, 6>},
    {MacroExecute7, "MacroExecute7", with<macroExecute, 7>},
    {MacroExecute8, "MacroExecute8", with<macroExecute, 8>},
    {MacroExecute9, "MacroExecute9", with<macroExecute, 9>},
    {MacroExecute10, "MacroExecute10", with<macroExecute, 10>},
    {MacroExecute11, "MacroExecute11", with<macroExecute, 11>},
    {MacroExecute12, "MacroExecute12", with<macroExecute, 12>},
    {MacroExecute13, "MacroExecute13", with<macroExecute, 13>},
    {MacroExecute14, "MacroExecute14", with<macroExecute, 14>},
    {MacroExecute15, "MacroExecute15", with<macroExecute, 15>},

    {ToolsShell, "ToolsShell", toolsShell},
    {ToolsCommand, "ToolsCommand", toolsCommand},
    {ToolsExecute1, "ToolsExecute1", with<toolsExecute, 1>},
    {ToolsExecute2, "ToolsExecute2", with<toolsExecute, 2>},
    {ToolsExecute3, "ToolsExecute3", with<toolsExecute, 3>},
    {ToolsExecute4, "ToolsExecute4", with<toolsExecute, 4>},
    {ToolsExecute5, "ToolsExecute5", with<toolsExecute, 5>},
    {ToolsExecute6, "ToolsExecute6", with<toolsExecute, 6>},
    {ToolsExecute7, "ToolsExecute7", with<toolsExecute, 7>},
    {ToolsExecute8, "ToolsExecute8", with<toolsExecute, 8>},
    {ToolsExecute9, "ToolsExecute9", with<toolsExecute, 9>},
    {ToolsExecute10, "ToolsExecute10", with<toolsExecute, 10>},
    {ToolsExecute11, "ToolsExecute11", with<toolsExecute, 11>},
    {ToolsExecute12, "ToolsExecute12", with<toolsExecute, 12>},
    {ToolsExecute13, "ToolsExecute13", with<toolsExecute, 13>},
    {ToolsExecute14, "ToolsExecute14", with<toolsExecute, 14>},
    {ToolsExecute15, "ToolsExecute15", with<toolsExecute, 15>},

    {OptionsFont, "OptionsFont", ask<&Frame::chooseEditorFont>},
    {OptionsTools, "OptionsTools", ask<&Frame::editTools>},
    {OptionsMacros, "OptionsMacros", ask<&Frame::editMacroMenu>},
    {OptionsEditor, "OptionsEditor", ask<&Frame::editEditorOptions>},
    {OptionsColors, "OptionsColors", ask<&Frame::editColors>},
    {OptionsFilters, "OptionsFilters", ask<&Frame::editFilters>},
    {OptionsKeyboard, "OptionsKeyboard", ask<&Frame::editKeyboard>},
    {OptionsElectric, "OptionsElectric", optionsElectric},
    {OptionsExtension, "OptionsExtension", ask<&Frame::editExtensions>},

    {WindowTile, "WindowTile", windowTileHorizontal, Nothing, noRefresh},
    {WindowTileVertical, "WindowTileVertical", windowTileVertical, Nothing, noRefresh},
    {WindowTileHorizontal, "WindowTileHorizontal", windowTileHorizontal, Nothing, noRefresh},
    {WindowArrange, "WindowArrange", windowArrange, Nothing, noRefresh},
    {WindowCascade, "WindowCascade", windowCascade, Nothing, noRefresh},
    {WindowCloseAll, "WindowCloseAll", windowCloseAll, Nothing, noRefresh},
    {WindowNext, "WindowNext", windowNext, Nothing, noRefresh},
    {WindowPrevious, "WindowPrevious", windowPrevious, Nothing, noRefresh},

    {HelpUsing, "HelpUsing", ask<&Frame::helpUsing>, Nothing, noRefresh},
    {HelpKeys, "HelpKeys", ask<&Frame::helpKeys>, Nothing, noRefresh},
    {HelpIndex, "HelpIndex", ask<&Frame::helpIndex>, Nothing, noRefresh},
    {HelpAbout, "HelpAbout", ask<&Frame::showAbout>, Nothing, noRefresh},
    {HelpQuickHelp, "HelpQuickHelp", ask<&Frame::quickHelp>},
    {HelpQuickSetup, "HelpQuickSetup", ask<&Frame::quickConfiguration>},
    {HelpQuickSearch, "HelpQuickSearch", ask<&Frame::quickSearch>},

    {LineCut, "LineCut", lineCut, Writable},
    {LineCopy, "LineCopy", lineCopy, Document},
    {LineGoto, "LineGoto", ask<&Frame::showGotoLineDialog>},
    {LineDelete, "LineDelete", lineDelete, Writable},
    {LineDeleteEnd, "LineDeleteEnd", lineDeleteEnd, Writable},
    {LineDeleteStart, "LineDeleteStart", lineDeleteStart, Writable},
    {LineTextReverse, "LineTextReverse", notImplemented},
    {LineCaseLower, "LineCaseLower", with<lineCase, CaseChange::Lower>, Writable},
    {LineCaseUpper, "LineCaseUpper", with<lineCase, CaseChange::Upper>, Writable},
    {LineCaseTranspose, "LineCaseTranspose", with<lineCase, CaseChange::Toggle>, Writable},
    {LineWrapSet, "LineWrapSet", with<lineWrap, Set>},
    {LineWrapReset, "LineWrapReset", with<lineWrap, Reset>},
    {LineWrapToggle, "LineWrapToggle", with<lineWrap, Toggle>},

    {WordDelete, "WordDelete", with<wordDelete, WordPart::Whole>, Writable},
    {WordDeleteEnd, "WordDeleteEnd", with<wordDelete, WordPart::End>, Writable},
    {WordDeleteStart, "WordDeleteStart", with<wordDelete, WordPart::Start>, Writable},
    {WordDeleteNext, "WordDeleteNext", wordDeleteNext, Writable},
    {WordDeletePrevious, "WordDeletePrevious", wordDeletePrevious, Writable},
    {WordTextReverse, "WordTextReverse", notImplemented},
    {WordCaseLower, "WordCaseLower", with<wordCase, CaseChange::Lower>, Writable},
    {WordCaseUpper, "WordCaseUpper", with<wordCase, CaseChange::Upper>, Writable},
    {WordCaseTranspose, "WordCaseTranspose", with<wordCase, CaseChange::Toggle>, Writable},

    {SpaceDelete, "SpaceDelete", notImplemented, Writable},
    {SpaceDeleteEnd, "SpaceDeleteEnd", notImplemented, Writable},
    {SpaceDeleteStart, "SpaceDeleteStart", notImplemented, Writable},

    {FunctionFindNext, "FunctionFindNext", functionFindNext, Document},
    {FunctionFindPrevious, "FunctionFindPrevious", functionFindPrevious, Document},
    {FunctionFindAll, "FunctionFindAll", functionFindAll, Document},

    {BraceMatch, "BraceMatch", braceMatch, Document},
    {BraceMatchForward, "BraceMatchForward", braceMatchForward, Document},
    {BraceMatchReverse, "BraceMatchReverse", braceMatchReverse, Document},

    {SearchDialog, "SearchDialog", searchDialog, Nothing, noRefresh},
    {SearchNext, "SearchNext", with<searchAgain, Forward>, Document},
    {SearchPrevious, "SearchPrevious", with<searchAgain, Reverse>, Document},
    {SearchForward, "SearchForward", with<searchDialogFor, Forward>, Nothing, noRefresh},
    {SearchForwardCount, "SearchForwardCount", notImplemented},
    {SearchReverse, "SearchReverse", with<searchDialogFor, Reverse>, Nothing, noRefresh},
    {SearchReverseCount, "SearchReverseCount", notImplemented},
    {SearchWordCurrent, "SearchWordCurrent", searchWordCurrent, Nothing, noRefresh},
    {SearchCaseSet, "SearchCaseSet", with<searchCase, Set>},
    {SearchCaseReset, "SearchCaseReset", with<searchCase, Reset>},
    {SearchCaseToggle, "SearchCaseToggle", with<searchCase, Toggle>},
    {SearchWordSet, "SearchWordSet", with<searchWord, Set>},
    {SearchWordReset, "SearchWordReset", with<searchWord, Reset>},
    {SearchWordToggle, "SearchWordToggle", with<searchWord, Toggle>},
    {SearchDirectionSet, "SearchDirectionSet", with<searchDirection, Set>},
    {SearchDirectionReset, "SearchDirectionReset", with<searchDirection, Reset>},
    {SearchDirectionToggle, "SearchDirectionToggle", with<searchDirection, Toggle>},
    {SearchRegexpSet, "SearchRegexpSet", with<searchRegexp, Set>},
    {SearchRegexpReset, "SearchRegexpReset", with<searchRegexp, Reset>},
    {SearchRegexpToggle, "SearchRegexpToggle", with<searchRegexp, Toggle>},

    {ReplaceDialog, "ReplaceDialog", replaceDialog, Writable, noRefresh},
    {ReplaceNext, "ReplaceNext", with<replaceAgain, Forward>, Writable},
    {ReplacePrevious, "ReplacePrevious", with<replaceAgain, Reverse>, Writable},
    {ReplaceForward, "ReplaceForward", with<replaceDialogFor, Forward>, Writable, noRefresh},
    {ReplaceReverse, "ReplaceReverse", with<replaceDialogFor, Reverse>, Writable, noRefresh},
    {ReplaceWordCurrent, "ReplaceWordCurrent", replaceWordCurrent, Writable, noRefresh},

    {InsertModeSet, "InsertModeSet", with<insertMode, Set>},
    {InsertModeReset, "InsertModeReset", with<insertMode, Reset>},
    {InsertModeToggle, "InsertModeToggle", with<insertMode, Toggle>},

    {ToolBarViewSet, "ToolBarViewSet", with<toolBarView, Set>, Nothing, noRefresh},
    {ToolBarViewReset, "ToolBarViewReset", with<toolBarView, Reset>, Nothing, noRefresh},
    {ToolBarViewToggle, "ToolBarViewToggle", with<toolBarView, Toggle>, Nothing, noRefresh},

    {StatusBarViewSet, "StatusBarViewSet", with<statusBarView, Set>, Nothing, noRefresh},
    {StatusBarViewReset, "StatusBarViewReset", with<statusBarView, Reset>, Nothing, noRefresh},
    {StatusBarViewToggle, "StatusBarViewToggle", with<statusBarView, Toggle>, Nothing, noRefresh},

    {MovePageUp, "MovePageUp", movePageUp, Document},
    {MovePageDown, "MovePageDown", movePageDown, Document},
    {MovePageLeft, "MovePageLeft", movePageLeft, Document},
    {MovePageRight, "MovePageRight", movePageRight, Document},
    {MovePageEnd, "MovePageEnd", movePageEnd, Document},
    {MovePageStart, "MovePageStart", movePageStart, Document},
    {MovePageCenter, "MovePageCenter", movePageCenter, Document},
    {MoveDocumentEnd, "MoveDocumentEnd", moveDocumentEnd, Document},
    {MoveDocumentEndEx, "MoveDocumentEndEx", moveDocumentEndEx, Document},
    {MoveDocumentStart, "MoveDocumentStart", moveDocumentStart, Document},
    {MoveDocumentStartEx, "MoveDocumentStartEx", moveDocumentStartEx, Document},
    {MoveDocumentCenter, "MoveDocumentCenter", moveDocumentCenter, Document},
    {MoveWordEnd, "MoveWordEnd", moveWordEnd, Document},
    {MoveWordStart, "MoveWordStart", moveWordStart, Document},
    {MoveWordCenter, "MoveWordCenter", moveWordCenter, Document},
    {MoveWordNext, "MoveWordNext", moveWordNext, Document},
    {MoveWordPrevious, "MoveWordPrevious", moveWordPrevious, Document},
    {MoveLineEnd, "MoveLineEnd", moveLineEnd, Document},
    {MoveLineHome, "MoveLineHome", moveLineHome, Document},
    {MoveLineCenter, "MoveLineCenter", moveLineCenter, Document},
    {MoveLineUp, "MoveLineUp", moveLineUp, Document},
    {MoveLineUpAndLast, "MoveLineUpAndLast", moveLineUpAndLast, Document},
    {MoveLineUpAndFirst, "MoveLineUpAndFirst", moveLineUpAndFirst, Document},
    {MoveLineDown, "MoveLineDown", moveLineDown, Document},
    {MoveLineDownAndLast, "MoveLineDownAndLast", moveLineDownAndLast, Document},
    {MoveLineDownAndFirst, "MoveLineDownAndFirst", moveLineDownAndFirst, Document},
    {MoveLineLeft, "MoveLineLeft", moveLineLeft, Document},
    {MoveLineRight, "MoveLineRight", moveLineRight, Document},
    {MoveLineLeftEdge, "MoveLineLeftEdge", moveLineLeftEdge, Document},
    {MoveLineRightEdge, "MoveLineRightEdge", moveLineRightEdge, Document},

    {ScrollLineUp, "ScrollLineUp", scrollLineUp, Document},
    {ScrollLineDown, "ScrollLineDown", scrollLineDown, Document},
    {ScrollLineLeft, "ScrollLineLeft", scrollLineLeft, Document},
    {ScrollLineRight, "ScrollLineRight", scrollLineRight, Document},
    {ScrollLinePageEnd, "ScrollLinePageEnd", scrollLinePageEnd, Document},
    {ScrollLinePageStart, "ScrollLinePageStart", scrollLinePageStart, Document},
    {ScrollLinePageCenter, "ScrollLinePageCenter", scrollLinePageCenter, Document},

    {Undo, "Undo", undo, Writable},
    {Redo, "Redo", redo, Writable},

    {Enter, "Enter", enter, Writable},
    {EnterOpen, "EnterOpen", enterOpen, Writable},
    {EnterNext, "EnterNext", enterNext, Writable},

    {Tab, "Tab", tab, Writable},
    {TabBack, "TabBack", tabBack, Writable},
    {TabChar, "TabChar", tabChar, Writable},
    {TabBackChar, "TabBackChar", tabBackChar, Document},
    {Backspace, "Backspace", backspace, Writable},

    {CharQuote, "CharQuote", charQuote},
    {CharDelete, "CharDelete", charDelete, Writable},
    {CharCopyFromLineAbove, "CharCopyFromLineAbove", charCopyFromLineAbove, Writable},
    {CharCopyFromLineBelow, "CharCopyFromLineBelow", charCopyFromLineBelow, Writable},

    {BookMarkDrop0, "BookMarkDrop0", with<bookMarkDrop, 0>, Document},
    {BookMarkDrop1, "BookMarkDrop1", with<bookMarkDrop, 1>, Document},
    {BookMarkDrop2, "BookMarkDrop2", with<bookMarkDrop, 2>, Document},
    {BookMarkDrop3, "BookMarkDrop3", with<bookMarkDrop, 3>, Document},
    {BookMarkDrop4, "BookMarkDrop4", with<bookMarkDrop, 4>, Document},
    {BookMarkDrop5, "BookMarkDrop5", with<bookMarkDrop, 5>, Document},
    {BookMarkDrop6, "BookMarkDrop6", with<bookMarkDrop, 6>, Document},
    {BookMarkDrop7, "BookMarkDrop7", with<bookMarkDrop, 7>, Document},
    {BookMarkDrop8, "BookMarkDrop8", with<bookMarkDrop, 8>, Document},
    {BookMarkDrop9, "BookMarkDrop9", with<bookMarkDrop, 9>, Document},
    {BookMarkGoto, "BookMarkGoto", ask<&Frame::showGotoBookmarkDialog>, Nothing, noRefresh},
    {BookMarkGoto0, "BookMarkGoto0", with<bookMarkGoto, 0>, Document},
    {BookMarkGoto1, "BookMarkGoto1", with<bookMarkGoto, 1>, Document},
    {BookMarkGoto2, "BookMarkGoto2", with<bookMarkGoto, 2>, Document},
    {BookMarkGoto3, "BookMarkGoto3", with<bookMarkGoto, 3>, Document},
    {BookMarkGoto4, "BookMarkGoto4", with<bookMarkGoto, 4>, Document},
    {BookMarkGoto5, "BookMarkGoto5", with<bookMarkGoto, 5>, Document},
    {BookMarkGoto6, "BookMarkGoto6", with<bookMarkGoto, 6>, Document},
    {BookMarkGoto7, "BookMarkGoto7", with<bookMarkGoto, 7>, Document},
    {BookMarkGoto8, "BookMarkGoto8", with<bookMarkGoto, 8>, Document},
    {BookMarkGoto9, "BookMarkGoto9", with<bookMarkGoto, 9>, Document},

    {MarkCut, "MarkCut", markCut, Writable},
    {MarkCutEx, "MarkCutEx", markCutEx, Writable},
    {MarkCopy, "MarkCopy", markCopy},
    {MarkCopyEx, "MarkCopyEx", markCopyEx},
    {MarkPaste, "MarkPaste", markPaste, Writable},
    {MarkPasteEx, "MarkPasteEx", markPasteEx, Writable},
    {MarkDelete, "MarkDelete", markDelete, Writable},
    {MarkDeleteEx, "MarkDeleteEx", markDeleteEx, Writable},
    {MarkHide, "MarkHide", markHide, Document},
    {MarkPrint, "MarkPrint", markPrint, Document},
    {MarkSelectAll, "MarkSelectAll", markSelectAll, Document},
    {MarkTextReverse, "MarkTextReverse", notImplemented},
    {MarkCaseLower, "MarkCaseLower", with<markCase, CaseChange::Lower>, Writable},
    {MarkCaseUpper, "MarkCaseUpper", with<markCase, CaseChange::Upper>, Writable},
    {MarkCaseTranspose, "MarkCaseTranspose", with<markCase, CaseChange::Toggle>, Writable},
    {MarkShiftLeft, "MarkShiftLeft", markShiftLeft, Writable},
    {MarkShiftRight, "MarkShiftRight", markShiftRight, Writable},
    {MarkWordEnd, "MarkWordEnd", with<markWord, WordPart::End>, Document},
    {MarkWordStart, "MarkWordStart", with<markWord, WordPart::Start>, Document},
    {MarkWordCurrent, "MarkWordCurrent", with<markWord, WordPart::Whole>, Document},
    {MarkLineSet, "MarkLineSet", with<markSet, MarkType::Line>, Document},
    {MarkLineReset, "MarkLineReset", markReset, Document},
    {MarkLineToggle, "MarkLineToggle", with<markToggle, MarkType::Line>, Document},
    {MarkColumnSet, "MarkColumnSet", with<markSet, MarkType::Column>, Document},
    {MarkColumnReset, "MarkColumnReset", markReset, Document},
    {MarkColumnToggle, "MarkColumnToggle", with<markToggle, MarkType::Column>, Document},
    {MarkBlockSet, "MarkBlockSet", with<markSet, MarkType::Stream>, Document},
    {MarkBlockReset, "MarkBlockReset", markReset, Document},
    {MarkBlockToggle, "MarkBlockToggle", with<markToggle, MarkType::Stream>, Document},
    {MarkCursorEnd, "MarkCursorEnd", markCursorEnd, Document},
    {MarkCursorStart, "MarkCursorStart", markCursorStart, Document},
    {MarkCursorToggle, "MarkCursorToggle", markCursorToggle, Document},
    {MarkWriteToFile, "MarkWriteToFile", markWriteToFile, DocumentOrExplain},
    {MarkMoveToCursor, "MarkMoveToCursor", notImplemented, Writable},
    {MarkCopyToCursor, "MarkCopyToCursor", notImplemented, Writable},
    {MarkFillWithChar, "MarkFillWithChar", notImplemented},
    {MarkFillWithSpace, "MarkFillWithSpace", notImplemented},

    {IsEndOfLine, "IsEndOfLine", isEndOfLine, Document},
    {IsStartOfLine, "IsStartOfLine", isStartOfLine, Document},
    {IsWithinLine, "IsWithinLine", isWithinLine, Document},
    {IsOutsideLine, "IsOutsideLine", isOutsideLine, Document},

    {SoundOk, "SoundOk", with<sound, Beep::Silent>},
    {SoundNote, "SoundNote", with<sound, Beep::Information>},
    {SoundQuestion, "SoundQuestion", with<sound, Beep::Question>},
    {SoundError, "SoundError", with<sound, Beep::Error>},
    {SoundWarning, "SoundWarning", with<sound, Beep::Warning>},

    {Version, "Version", version},
    {ScreenUpdate, "ScreenUpdate", screenUpdate},

    {ClipboardPaste, "ClipboardPaste", clipboardPaste, Writable},

    {ProjectMake, "ProjectMake", projectMake},
    {ProjectOpen, "ProjectOpen", projectOpen},
    {ProjectClose, "ProjectClose", projectClose},
    {ProjectSetup, "ProjectSetup", projectSetup},
    {ProjectMakeAll, "ProjectMakeAll", notImplemented},
    {ProjectDisplay, "ProjectDisplay", notImplemented},
    {ProjectExecute, "ProjectExecute", notImplemented},
    {ProjectCurrent, "ProjectCurrent", projectCurrent},
    {ProjectOutputView, "ProjectOutputView", projectOutputView, Nothing, noRefresh},
    {ProjectOutputCopy, "ProjectOutputCopy", projectOutputCopy},

    {CompilerSetup, "CompilerSetup", compilerSetup},
    {CompilerCompile, "CompilerCompile", ask<&Frame::compileActiveDocument>, Nothing, noRefresh},
    {CompilerOutputView, "CompilerOutputView", compilerOutputView, Nothing, noRefresh},
    {CompilerOutputCopy, "CompilerOutputCopy", compilerOutputCopy},
    {CompilerOutputNext, "CompilerOutputNext", compilerOutputNext},
    {CompilerOutputPrevious, "CompilerOutputPrevious", compilerOutputPrevious},

    {StandardOutputView, "StandardOutputView", standardOutputView, Nothing, noRefresh},
    {StandardOutputCopy, "StandardOutputCopy", standardOutputCopy},
};

}  // namespace

std::span<const CommandTableEntry> CommandTable::entries() {
    return commands;
}

}  // namespace kelm
