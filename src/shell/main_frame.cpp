/*
 * Starts the main window, answers its events and takes it down. The constructor restores placement
 * and history, opens the files and only then shows the frame. Files that arrive later, by drop,
 * DDE or a second start, go through one queue, waitingFiles_, and are opened from a posted call.
 * Idle hooks see to backups, titles and settings. On closing, the documents are asked first, and
 * the destructor then saves placement and history.
 */
#include "shell/main_frame.h"

#include <chrono>

#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "platform/controls/message_box.h"
#include "platform/window/application.h"
#include "resources/menus.h"
#include "resources/pictures.h"
#include "shell/hand_over.h"
#include "text/running_backup.h"
#include "view/document_window.h"

namespace kelm {

// Members are built in the order of their declaration, whatever the order here. processor_
// receives other members, so it must stay declared after all of them.
MainFrame::MainFrame(Application& application, InstanceServer& server, std::string_view home,
                     const CommandLine& arguments)
    : HelpFrame(productName),
      application_(application),
      configuration_(home),
      ddeServer_(server, statusBar_,
                 [this](std::string_view path) { openWhenFree({std::string(path)}); }),
      processor_({application, *this, *this, configuration_, statusBar_, searchEngine_, templates_,
                  macroMenu_, tools_, compiler_, project_}) {
    setIcon({Image(smallProgramIcon()), Image(mediumProgramIcon()), Image(programIcon())});
    setMenuBar(mainMenuBar(), static_cast<int>(Popup::Window), Command::FirstChildWindow);
    showToolBar();
    showStatusBar();
    statusBar_.showInsertMode(configuration_.insertMode);

    RegistrationDatabase database(home);
    registerShellOpen(database, statusBar_);
    // After the registration, which a broken home makes fail too, so that the cause stays in sight.
    settingsWriter_.reportUnreadable();

    attachHandlers(server);
    setHelpFile(manualPath());
    // Must come before the files are opened, as openCommandLineFiles() may change the show state
    // that is read here and used by show() below.
    placement_.restoreFrameSize(*this, configuration_.iniFile(), configuration_.restoreSize);
    history_.loadFileHistory(configuration_.iniFile());
    openStartupFiles(arguments);

    // Only now, so that the command line's names are taken from where the user stood.
    configuration_.restoreStartDirectory();
    applyFileFilters();
    show(placement_.showState);
    statusBar_.endStartUp();
}

MainFrame::~MainFrame() {
    // First of all, so that no idle hook, activation or instance request reaches a frame that is
    // being taken down.
    handlers_.clear();
    placement_.saveFrameSize(configuration_.iniFile());
    history_.saveFileHistory(configuration_.iniFile());
    // The document windows are built with references to members such as configuration_ and
    // clipboard_. Left to the base class, they would go only after those members.
    destroyChildren();
}

void MainFrame::attachHandlers(InstanceServer& server) {
    handlers_ = {
        activationChanged.connect(std::bind_front(&MainFrame::onActivate, this)),
        server.requested.connect(std::bind_front(&MainFrame::onInstanceRequest, this)),
        application_.addIdleHook([this] { backgroundBackup(); }),
        application_.addIdleHook([this] { refreshTitles(); }),
        application_.addIdleHook([this] { settingsWriter_.flush(); }),
    };
}

void MainFrame::openStartupFiles(const CommandLine& arguments) {
    // Without RestoreFiles the list stays in the INI file for a run that restores it.
    if (configuration_.restoreFiles) {
        for (const auto& [path, line] : startupFiles_.take()) {
            if (!path.empty()) openFile(path, line);
        }
    }
    openCommandLineFiles(arguments);
}

void MainFrame::openCommandLineFiles(const CommandLine& arguments) {
    for (const auto& [path, line] : commandLineFiles(arguments)) {
        openFile(path, line);
        // A file that was asked for by name should be seen, so a frame due to start minimised
        // starts maximised instead.
        if (placement_.showState == ShowMode::Minimized) placement_.showState = ShowMode::Maximized;
    }
}

bool MainFrame::onCommand(Command command) {
    userActed.raise(UserAct::Command);
    // The frame's own handling gets only what the processor does not take.
    return processor_.dispatchCommand(command) || FrameWindow::onCommand(command);
}

void MainFrame::onPlacementChanged() {
    // Until the constructor shows the frame, its changes are not followed; they would overwrite
    // the placement just restored.
    if (!isVisible()) return;
    placement_.follow(*this);
    DocumentWindow* window = asDocumentWindow(activeChild());
    if (window && configuration_.smallIconCaption) {
        window->setFullPathTitle(showMode() != ShowMode::Minimized);
    }
}

bool MainFrame::onClose() {
    // A file that was handed over while the questions were up still wants its editor.
    if (!closeAll(Remember::AsStartupFile) || !waitingFiles_.empty()) return false;
    // Reached only when every child has closed. From here on onInstanceRequest() turns new files
    // away.
    application_.quit();
    return HelpFrame::onClose();
}

bool MainFrame::onQueryEndSession() {
    if (!closeAll(Remember::AsStartupFile)) return false;
    // Written now, as the end of the session may not leave time for the destructor.
    history_.saveFileHistory(configuration_.iniFile());
    settingsWriter_.save();
    return true;
}

void MainFrame::onActivate(bool active) {
    // Posted, so that the questions do not come up in the middle of the activation.
    if (active) post(&MainFrame::offerReloads);
}

void MainFrame::offerReloads() {
    forEachDocument([this](DocumentWindow& window) {
        if (!window.document().checkChangedOnDisk()) return;
        const std::string question = message(Text::AskReloadChangedOnDisk, window.fileName());
        if (showMessageBox(this, question, productName, MessageButtons::YesNo) == Answer::Yes) {
            window.pane().reloadFile();
        }
    });
}

void MainFrame::onInstanceRequest(const InstanceRequest& request, const InstanceClient& client) {
    // A second start that hears no answer opens the file itself.
    const std::optional<FileAtLine> file = handedOverFile(request);
    // The order matters: a frame that is quitting must not acknowledge, or the file would be
    // opened nowhere. If the acknowledgement fails, the file is left to the other instance, so
    // that it is not opened twice.
    if (file && !application_.isQuitting() && client.acknowledge()) openWhenFree(*file);
}

void MainFrame::onDropFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        openWhenFree({path});
    }
}

void MainFrame::openWhenFree(FileAtLine file) {
    // A posted call carries no argument, so the file waits here. Each entry has one call of its
    // own, and each call takes the front, which keeps the order of arrival.
    waitingFiles_.push_back(std::move(file));
    post(&MainFrame::openWaitingFile);
}

void MainFrame::openWaitingFile() {
    const FileAtLine file = std::move(waitingFiles_.front());
    // Removed before it is opened: openFile() may show a message box, and a call that runs
    // meanwhile must find the next file.
    waitingFiles_.pop_front();
    show(ShowMode::Restored);
    bringToFront();
    if (!file.path.empty()) openFile(file.path, file.line);
}

void MainFrame::post(void (MainFrame::*call)()) {
    // The call may come after the frame is gone, hence the weak reference.
    postCall([frame = WeakRef(this), call] {
        if (frame) (frame.get()->*call)();
    });
}

void MainFrame::backgroundBackup() {
    if (!configuration_.autoBackup) return;
    const std::chrono::minutes interval(configuration_.backupInterval);
    forEachDocument([&](DocumentWindow& window) {
        Document& document = window.document();
        const Milliseconds stamp = document.lastBackupTime();
        // Counts whole seconds and must exceed the interval: with 5 minutes, 300.9 seconds count
        // as 300 and are not yet due, 301 are.
        if (std::chrono::floor<std::chrono::seconds>(runningTime() - stamp) <= interval) return;

        const BusyCursor busy;
        statusBar_.inform(textOf(Text::BackupStarted));
        // Leaves only this visit; the other documents still get their turn.
        if (pumpWaitingMessages()) return;
        writeRunningBackup(document, configuration_);
    });
}

void MainFrame::refreshTitles() {
    forEachDocument(&DocumentWindow::updateTitle);
}

void MainFrame::forEachDocument(const std::function<void(DocumentWindow&)>& visit) const {
    for (MdiChild* child : children()) {
        // Output windows are children too; they give null here and are passed over.
        if (DocumentWindow* window = asDocumentWindow(child)) visit(*window);
    }
}

}  // namespace kelm
