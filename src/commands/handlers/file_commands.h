#pragma once

// Opening, saving, closing and printing documents.

namespace kelm {

class CommandProcessor;

bool fileNew(CommandProcessor& processor);
bool fileOpen(CommandProcessor& processor);

/// Opens a file of the history, counted from 1.
bool fileReload(CommandProcessor& processor, int number);

/// Opens the file that the cursor line names.
bool fileOpenInLine(CommandProcessor& processor);

bool fileReloadCurrent(CommandProcessor& processor);
bool fileInsertAtCursor(CommandProcessor& processor);
bool fileSave(CommandProcessor& processor);
bool fileSaveAs(CommandProcessor& processor);
bool fileSaveAll(CommandProcessor& processor);
bool markWriteToFile(CommandProcessor& processor);
bool fileBackupWrite(CommandProcessor& processor);

/// Prints only the marked text, if there is any.
bool filePrint(CommandProcessor& processor);

bool markPrint(CommandProcessor& processor);
bool fileName(CommandProcessor& processor);

/// Closes the active window, be it a document or an output window.
bool fileClose(CommandProcessor& processor);

bool fileExit(CommandProcessor& processor);

}  // namespace kelm
