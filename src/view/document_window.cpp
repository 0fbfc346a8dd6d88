/*
 * Ties one document's pane to its frame window: opening, saving, the questions before data is
 * lost, and the title. Saving and closing consult the document's modified state, and overwriting
 * also checks whether the file changed on disk. The title carries a star for unsaved changes, and
 * `shownModified_` records whether the star is showing.
 */
#include "view/document_window.h"

#include <utility>

#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/controls/message_box.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/window/frame_window.h"
#include "resources/pictures.h"

namespace kelm {

DocumentWindow::DocumentWindow(FrameWindow& frame, ViewContext context)
    : MdiChildBase(frame, EditPane::untitledName, WindowKind::Document, context.reporter),
      context_(context),
      pane_(*this, context) {
    setIcon(Image(documentIcon()));
}

void DocumentWindow::newFile() {
    openFile({});
}

bool DocumentWindow::openFile(std::string_view path) {
    const BusyCursor busy;
    const bool opened = pane_.openFile(path);
    // The title is set before a failure is reported, since setting it later could wipe out the
    // message.
    rebuildTitle();
    if (!opened)
        reporter().fail(whyNotRead(path, message(Text::InternalError, "ornpan01", "2562")));
    return opened;
}

bool DocumentWindow::mayOverwrite(std::string_view path) {
    // There is nothing to ask when the document has no name, the target is another file, or the
    // file on disk is unchanged.
    if (!hasFileName() || !isSameFile(path, fileName()) || !document().changedOnDisk()) return true;
    // The user hears of the change now, and is not asked about it again when the frame is active.
    document().checkChangedOnDisk();
    activate();
    const std::string question = message(Text::AskOverwriteChangedOnDisk, fileName());
    return showMessageBox(&frame(), question, productName, MessageButtons::YesNo) == Answer::Yes;
}

SaveResult DocumentWindow::saveIfModified() {
    if (!document().isModified()) return SaveResult::Saved;
    // `Declined` means that the user refused to overwrite, which callers can tell apart from a
    // write that failed.
    if (!mayOverwrite(fileName())) return SaveResult::Declined;
    const BusyCursor busy;
    return document().save() ? SaveResult::Saved : SaveResult::Failed;
}

bool DocumentWindow::saveAs(std::string_view path) {
    const BusyCursor busy;
    // Taken before saving, because the document's name may be different afterwards.
    const std::string oldExtension = extensionOf(fileName());
    const bool saved = document().saveAs(path);
    rebuildTitle();

    const std::string extension = extensionOf(fileName());
    // Going from a.txt to a.cpp chooses the profile again. A document that had no extension, or
    // ends up with none, keeps its profile.
    if (!oldExtension.empty() && !extension.empty() && extension != oldExtension) {
        pane_.chooseProfile(fileName());
    }
    pane_.focus();
    return saved;
}

bool DocumentWindow::querySaveChanges() {
    if (!document().isModified()) return true;
    activate();
    const Answer answer = showMessageBox(&frame(), message(Text::AskSaveChanges, fileName()),
                                         productName, MessageButtons::YesNoCancel);
    if (answer == Answer::Yes) frame().onCommand(Command::FileSave);
    if (answer == Answer::No) document().discardChanges();
    // The document decides, not the answer: if it is still modified after Yes, because the save
    // did not go through, the result is false just as after Cancel.
    return !document().isModified();
}

void DocumentWindow::updateTitle() {
    // Nothing is redrawn while the star already matches the document, so this can be called often.
    if (document().isModified() != shownModified_) rebuildTitle();
}

void DocumentWindow::setFullPathTitle(bool fullPathTitle) {
    fullPathTitle_ = fullPathTitle;
    rebuildTitle();
}

bool DocumentWindow::onClose() {
    return context_.host.closeChild(*this);
}

void DocumentWindow::onMdiActivate() {
    // The first time, the title would wipe out what opening the file had to say.
    if (std::exchange(hasBeenActive_, true)) MdiChildBase::onMdiActivate();
    // Commands that work on the active pane must reach this one from the first activation on, so
    // this is not skipped with the title.
    context_.processor.setActivePane(&pane_);
    pane_.placeCaret();
}

void DocumentWindow::rebuildTitle() {
    // Recorded together with the title, or `updateTitle` would compare against a star that is not
    // the one shown.
    shownModified_ = document().isModified();
    setTitle((fullPathTitle_ ? fileName() : document().shortName()) + (shownModified_ ? "*" : ""));
}

DocumentWindow* asDocumentWindow(MdiChild* child) {
    // The cast relies on the kind that the constructor passes to its base, so no other class may
    // use `WindowKind::Document`.
    return windowKind(child) == WindowKind::Document ? static_cast<DocumentWindow*>(child)
                                                     : nullptr;
}

}  // namespace kelm
