#include "commands/handlers/clipboard_commands.h"

#include "commands/command_processor.h"
#include "commands/handlers/edit_commands.h"
#include "commands/handlers/mark_commands.h"
#include "foundation/busy_cursor.h"

namespace kelm {

bool lineCopy(CommandProcessor& processor) {
    processor.document().copyCursorLine();
    return true;
}

bool lineCut(CommandProcessor& processor) {
    return lineCopy(processor) && lineDelete(processor);
}

bool markCut(CommandProcessor& processor) {
    return consumeMark(processor.document(), &Document::cutMark);
}

bool markCutEx(CommandProcessor& processor) {
    return markCut(processor) || lineCut(processor);
}

bool markCopy(CommandProcessor& processor) {
    if (const OutputWindow* output = processor.activeOutput()) {
        output->copyToClipboard();
        return true;
    }
    Document* document = processor.activeDocument();
    return document && consumeMark(*document, &Document::copyMark);
}

bool markCopyEx(CommandProcessor& processor) {
    return markCopy(processor) || processor.runHandler(Command::LineCopy);
}

bool markPaste(CommandProcessor& processor) {
    return consumeMark(processor.document(), &Document::pasteOverMark);
}

bool markPasteEx(CommandProcessor& processor) {
    return markPaste(processor) || clipboardPaste(processor);
}

bool clipboardPaste(CommandProcessor& processor) {
    const BusyCursor busy;
    return processor.document().paste();
}

}  // namespace kelm
