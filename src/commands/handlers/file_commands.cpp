#include "commands/handlers/file_commands.h"

#include <algorithm>
#include <optional>

#include "commands/command_processor.h"
#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/controls/message_box.h"
#include "platform/system/paths.h"
#include "platform/window/frame_window.h"
#include "text/running_backup.h"
#include "tools/output/error_line_parser.h"
#include "view/document_window.h"

namespace kelm {
namespace {

/// Tells how reading or writing a chosen file went, and gives that back.
bool reportTransfer(CommandProcessor& processor, bool done, std::string_view path, Text success,
                    const std::string& failure) {
    if (done) {
        processor.reporter().inform(message(success, fileNameOf(path)));
    } else {
        showMessageBox(&processor.parts().window, failure, "");
    }
    return done;
}

using PathAction = std::function<bool(std::string_view)>;

/// Asks for a path, and has the file written there unless the user thinks better of it.
bool writeChosenFile(CommandProcessor& processor, const PathAction& write,
                     const PathAction& mayWrite = {}) {
    const auto path = processor.frame().chooseFileToSave(processor.document().shortName());
    if (!path || (mayWrite && !mayWrite(*path))) return false;
    const bool written = write(*path);
    const std::string failure =
        written ? "" : whyNotWritten(*path, message(Text::WriteFailed, fileNameOf(*path)));
    return reportTransfer(processor, written, *path, Text::WriteSuccessful, failure);
}

}  // namespace

bool fileNew(CommandProcessor& processor) {
    return processor.frame().openFile({}, 0);
}

bool fileOpen(CommandProcessor& processor) {
    bool opened = false;
    for (const std::string& path : processor.frame().chooseFilesToOpen()) {
        opened |= processor.frame().openFile(path, 0);
    }
    return opened;
}

bool fileReload(CommandProcessor& processor, int number) {
    const std::string path = processor.frame().historyPath(number - 1);
    if (!path.empty()) processor.frame().openFile(path, 0);
    return true;
}

bool fileOpenInLine(CommandProcessor& processor) {
    const Document& document = processor.document();
    const auto name = ErrorLineParser().findFileName(document.cursorLine().text());
    if (!name) {
        processor.reporter().refuse(message(Text::LineHasNoPlace));
        return false;
    }
    if (processor.frame().openIncludeFile(*name, directoryOf(document.fullPath()), 0)) return true;
    processor.reporter().refuse(message(Text::FileInLineNotFound, *name));
    return false;
}

bool fileReloadCurrent(CommandProcessor& processor) {
    const Document& document = processor.document();
    if (processor.options().checkOnReload && document.isModified()) {
        const Answer answer = showMessageBox(&processor.parts().window,
                                             message(Text::AskReloadModified, document.fullPath()),
                                             errorCaption, MessageButtons::YesNo);
        if (answer != Answer::Yes) return false;
    }
    return processor.pane().reloadFile();
}

bool fileInsertAtCursor(CommandProcessor& processor) {
    Document& document = processor.document();
    processor.reporter().inform(message(Text::SelectFile, "text", "inserted."));
    std::vector<std::string> paths = processor.frame().chooseFilesToOpen();

    // All go in at the same line, so the last one must go first.
    std::ranges::reverse(paths);
    for (const std::string& path : paths) {
        const bool inserted = document.insertFile(path, document.cursorLineIndex());
        const std::string failure = message(Text::InsertFailed, fileNameOf(path));
        if (!reportTransfer(processor, inserted, path, Text::FileInserted, failure)) {
            return false;
        }
    }
    return !paths.empty();
}

bool fileSave(CommandProcessor& processor) {
    DocumentWindow& window = processor.pane().window();
    processor.frame().saveDocument(window);
    if (window.exists()) window.focus();
    return true;
}

bool fileSaveAs(CommandProcessor& processor) {
    DocumentWindow& window = processor.pane().window();
    return writeChosenFile(
        processor, [&](std::string_view path) { return window.saveAs(path); },
        [&](std::string_view path) { return window.mayOverwrite(path); });
}

/// Each save tells of itself, so a file that was kept back or failed is named again at the end,
/// where the success of the files after it would otherwise stand.
bool fileSaveAll(CommandProcessor& processor) {
    const BusyCursor busy;
    std::optional<std::string> unsaved;
    for (MdiChild* child : processor.parts().window.children()) {
        DocumentWindow* window = asDocumentWindow(child);
        if (window && !processor.frame().saveDocument(*window) && !unsaved) {
            unsaved = window->fileName();
        }
    }
    if (unsaved) {
        processor.reporter().report(Beep::Silent, message(Text::NotEverySaved, *unsaved),
                                    Clearing::Stays);
    }
    return true;
}

bool markWriteToFile(CommandProcessor& processor) {
    Document& document = processor.document();
    if (!document.hasMark()) {
        processor.reporter().refuse(message(Text::NothingMarked));
        return false;
    }
    return writeChosenFile(processor,
                           [&](std::string_view path) { return document.writeMarkToFile(path); });
}

bool fileBackupWrite(CommandProcessor& processor) {
    processor.reporter().inform(message(Text::BackupStarted));
    writeRunningBackup(processor.document(), processor.parts().configuration);
    return true;
}

bool filePrint(CommandProcessor& processor) {
    processor.frame().printDocument(processor.pane().window());
    return true;
}

bool markPrint(CommandProcessor& processor) {
    return processor.document().hasMark() && filePrint(processor);
}

bool fileName(CommandProcessor& processor) {
    if (const Document* document = processor.activeDocument()) {
        processor.reporter().inform(document->fullPath() + (document->isModified() ? "*" : ""));
    } else {
        processor.reporter().refuse(message(Text::NoFileLoaded));
    }
    return true;
}

bool fileClose(CommandProcessor& processor) {
    MdiChild* child = processor.parts().window.activeChild();
    return child && processor.frame().closeChild(*child);
}

bool fileExit(CommandProcessor& processor) {
    processor.parts().window.postClose();
    return true;
}

}  // namespace kelm
