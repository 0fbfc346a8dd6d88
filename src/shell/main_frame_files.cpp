#include <algorithm>
#include <cstdio>
#include <set>

#include "foundation/ending_copies.h"
#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/controls/message_box.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "shell/include_search.h"
#include "shell/main_frame.h"
#include "view/document_window.h"

namespace kelm {
namespace {

constexpr std::string_view fileTypes =
    "All Files (*.*)|*.*|"
    "C and C++ Files (*.c, *.cpp, *.h, *.hpp)|*.c;*.cc;*.cpp;*.cxx;*.h;*.hh;*.hpp|"
    "Header Files (*.h, *.hpp)|*.h;*.hh;*.hpp|"
    "Make Files (*.mak, Makefile)|*.mak;*.mk;Makefile|"
    "Text Files (*.txt)|*.txt|";

/// A window that was opened for a missing file stands for that file only while it is missing.
bool showsFile(const DocumentWindow& window, std::string_view path) {
    return window.hasFileName() ? isSameFile(window.fileName(), path)
                                : window.fileName() == path && !fileExists(path);
}

void goToLine(EditPane& pane, int line) {
    if (line <= 1) return;
    pane.document().gotoLineColumn(line - 1, 0);
    pane.centreCursorLine();
    pane.updateAfterEdit();
}

/// A name for a copy where nothing stands in the directory yet and that no other copy of the same
/// ending has taken, as two documents may have the same name, and new ones all have one: "main.c",
/// then "main-2.c" and on. The copies of an earlier ending may still hold work that was never
/// taken back, so they stay.
std::string backupName(std::string_view name, std::string_view directory,
                       std::set<std::string>& taken) {
    for (int number = 1;; ++number) {
        std::string candidate = numberedName(name, number);
        const bool free = fileKind(joinPath(directory, candidate)) == FileKind::Missing;
        if (free && taken.insert(candidate).second) return candidate;
    }
}

}  // namespace

bool MainFrame::openFile(std::string_view path, int line) {
    if (path.empty()) {
        DocumentWindow& window = createDocumentWindow();
        window.newFile();
        window.show(configuration_.displayMode);
        return true;
    }

    const std::string fullPath = absolutePath(path);
    DocumentWindow* window = configuration_.multipleCopies ? nullptr : findDocumentWindow(fullPath);
    bool loaded = true;
    if (!window) {
        window = &createDocumentWindow();
        loaded = window->openFile(fullPath);
    }
    if (!loaded) {
        showMessageBox(this, message(Text::LoadFailed, fileNameOf(fullPath)), errorCaption);
    }
    window->show(configuration_.displayMode);
    if (loaded) goToLine(window->pane(), line);
    return loaded;
}

bool MainFrame::openIncludeFile(std::string_view name, std::string_view directory, int line) {
    const std::optional<std::string> path = findIncludeFile(name, directory, configuration_);
    if (path) openFile(*path, line);
    return path.has_value();
}

DocumentWindow& MainFrame::createDocumentWindow() {
    return createChild<DocumentWindow>(
        ViewContext{configuration_, statusBar_, clipboard_, colorTable_, processor_, *this});
}

DocumentWindow* MainFrame::findDocumentWindow(std::string_view path) const {
    for (MdiChild* child : children()) {
        DocumentWindow* window = asDocumentWindow(child);
        if (window && showsFile(*window, path)) return window;
    }
    return nullptr;
}

void MainFrame::applyFileFilters() {
    const std::string userTypes = configuration_.fileFilter();
    openDialog_.setFilter(fileTypes, userTypes, configuration_.useDefaults);
    saveAsDialog_.setFilter(fileTypes, userTypes, configuration_.useDefaults);
}

std::vector<std::string> MainFrame::chooseFilesToOpen() {
    return openDialog_.runMultiSelect();
}

std::optional<std::string> MainFrame::chooseFileToSave(std::string_view initialName) {
    return saveAsDialog_.run(initialName);
}

bool MainFrame::saveDocument(DocumentWindow& window) {
    if (!window.hasFileName()) {
        window.activate();
        return processor_.runHandler(Command::FileSaveAs);
    }
    const SaveResult result = window.saveIfModified();
    if (result == SaveResult::Failed) {
        const std::string failure = message(Text::WriteFailed, window.document().shortName());
        showMessageBox(this, whyNotWritten(window.fileName(), failure), {});
    }
    if (result != SaveResult::Saved) return false;
    statusBar_.inform(textOf(Text::WriteSuccessful));
    return true;
}

void MainFrame::printDocument(DocumentWindow& window) {
    printer_.print({window, window.fileName(), window.document().hasMark()});
}

bool MainFrame::closeChild(MdiChild& child, Remember remember) {
    if (DocumentWindow* window = asDocumentWindow(&child)) {
        if (!window->querySaveChanges()) return false;
        releaseDocument(*window, remember);
    } else if (auto* output = dynamic_cast<OutputWindow*>(&child)) {
        output->onClosing();
    }
    child.close();
    return true;
}

void MainFrame::releaseDocument(DocumentWindow& window, Remember remember) {
    const EditPane& pane = window.pane();
    for (OutputWindow* output : outputWindows()) {
        output->detachDocument(pane);
    }
    compiler_.forgetDocument(pane);
    processor_.forgetPane(pane);
    clearPosition();

    if (!window.hasFileName()) return;
    if (remember == Remember::InHistory) history_.addToFileHistory(window.fileName());
    if (remember == Remember::AsStartupFile) {
        startupFiles_.addStartupFile({window.fileName(), window.currentLine() + 1});
    }
}

std::vector<MdiChild*> MainFrame::childrenActiveFirst() const {
    std::vector<MdiChild*> ordered = children();
    std::stable_partition(ordered.begin(), ordered.end(),
                          [&](MdiChild* child) { return child == activeChild(); });
    return ordered;
}

bool MainFrame::closeAll(Remember remember) {
    // The active one goes first, and so is the last to be opened again.
    return std::ranges::all_of(childrenActiveFirst(), [&](MdiChild* child) {
        return !child->exists() || closeChild(*child, remember);
    });
}

void MainFrame::saveForEnding() {
    const std::string backups = configuration_.directory(InstallDirectory::Backup);
    // A copy from an earlier end that is open, to go on with it, is not written over; nor is a
    // document that is new there taken for its own copy.
    std::set<std::string> taken;
    forEachDocument([&](DocumentWindow& window) {
        const std::string& path = window.document().fullPath();
        if (isSameFile(directoryOf(path), backups)) taken.insert(fileNameOf(path));
    });
    for (MdiChild* child : childrenActiveFirst()) {
        DocumentWindow* window = asDocumentWindow(child);
        if (!window) continue;
        Document& document = window->document();
        // A new document has the name that its window shows: untitled.txt, or the name of the
        // missing file that it was opened for.
        if (document.isModified()) {
            const std::string name = backupName(document.shortName(), backups, taken);
            if (document.writeBackup(backups, name)) {
                addEndingCopy(configuration_.iniFile(), backups, name);
            } else {
                // Nobody can be asked now; a terminal that started the editor may still be read.
                const std::string lost =
                    message(Text::EndingCopyFailed, document.fullPath(), backups);
                std::fprintf(stderr, "%s\n", lost.c_str());
            }
        }
        if (window->hasFileName()) {
            startupFiles_.addStartupFile({window->fileName(), window->currentLine() + 1});
        }
    }
    placement_.saveFrameSize(configuration_.iniFile());
    history_.saveFileHistory(configuration_.iniFile());
    searchEngine_.writeSettings();
    settingsWriter_.save();
}

}  // namespace kelm
