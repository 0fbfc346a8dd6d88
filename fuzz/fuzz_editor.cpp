/*
 * Drives one editor on one test desktop: frame() builds the main frame on demand, run() sends it a
 * command and stop() drops it, while the desktop, the server and the directories stay for the next
 * session.
 */
#include "fuzz_editor.h"

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/home.h"

namespace kelm {

FuzzEditor& FuzzEditor::instance() {
    static FuzzEditor& editor = *new FuzzEditor;
    return editor;
}

FuzzEditor::FuzzEditor() {
    setEnvironmentVariable("XDG_RUNTIME_DIR", home.path());
    prepareHome(home.path());
    server.emplace(channel_.emplace(home.path(), instanceAtom, ""));
    dismissNextDialog();
}

MainFrame& FuzzEditor::frame() {
    if (!frame_) {
        changeDirectory(work.path());
        frame_.emplace(desktop.application(), *server, home.path(), CommandLine());
        desktop.settle();
    }
    return *frame_;
}

void FuzzEditor::stop() {
    frame_.reset();
    desktop.settle();
}

void FuzzEditor::run(Command command) {
    frame().onCommand(command);
    desktop.settle();
}

void FuzzEditor::dismissNextDialog() {
    desktop.whenModal([this] {
        // Armed again before Escape is pressed, so that a dialog which that key brings up is
        // dismissed too.
        dismissNextDialog();
        desktop.press("Esc");
    });
}

}  // namespace kelm
