/*
 * Keeps track of the current project file, runs the make on it through the base class and shows
 * the outcome. The settings come from the ini file at construction and go back after each opening,
 * closing or confirmed options dialog, and at destruction. A command that would disturb a running
 * make asks `refuseWhileBusy` before it changes anything.
 */
#include "tools/project.h"

#include "foundation/beep.h"
#include "foundation/message_buffer.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "resources/dialogs/tool_dialogs.h"
#include "tools/dialogs/project_options_dialog.h"
#include "tools/output/project_output_window.h"
#include "ui/dialogs/file_dialog.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Project";

}  // namespace

// `loaded_` is worked out from `currentProject_`, so it must stay declared after it. A stored path
// counts as loaded even if the file has since gone; `make` tests for that.
Project::Project(DialogContext context, ToolHost& host)
    : Builder(std::move(context), host, section),
      command_{iniFile().readString(section, "Command", "MAKE -f %s"),
               iniFile().readString(section, "FileName", "SAMPLE.MAK")},
      currentProject_(iniFile().readString(section, "Current")),
      loaded_(!currentProject_.empty()) {
    deriveNames(currentProject_);
}

Project::~Project() {
    writeSettings();
}

bool Project::open() {
    if (refuseWhileBusy()) return false;
    context_.reporter.inform(message(Text::SelectFile, "project", "opened."));
    const auto path =
        OpenFileDialog(context_, openProjectTitle, projectFilter, DialogNumber::OpenProject).run();
    loaded_ = path.has_value();
    if (!path) return false;

    currentProject_ = *path;
    deriveNames(currentProject_);
    chooseErrorFile();
    writeSettings();
    return true;
}

bool Project::close() {
    if (refuseWhileBusy()) return false;
    deleteErrorFile();
    currentProject_.clear();
    loaded_ = false;
    deriveNames("");
    writeSettings();
    return true;
}

bool Project::make() {
    if (refuseWhileBusy()) return false;
    if (!loaded_) {
        context_.reporter.refuse(message(Text::NoProject));
        return false;
    }
    if (!fileExists(currentProject_)) {
        context_.reporter.fail(message(Text::ProjectFileMissing, currentProject_));
        return false;
    }
    deleteErrorFile();
    deriveNames(currentProject_);
    // The name goes without its directory, so the command has to run where the project file lies.
    if (!start(command_.command, fileNameOf(currentProject_), Beep::Error)) return false;
    // Emptied after a successful start, so that a refused one leaves the earlier messages on view.
    host_.projectOutputWindow().startAfresh();
    return true;
}

void Project::showResults(bool withBeeps) {
    ProjectOutputWindow& window = host_.projectOutputWindow();
    window.startAfresh();
    window.present();
    // Without results or a loaded project, the window shows no more than its banner.
    if (const auto results = output(); results && loaded_) {
        reportOutcome(window.showResults(*results), Text::Make, withBeeps);
    }
}

void Project::showOptionsDialog() {
    if (ProjectOptionsDialog(context_, settings_, command_).run()) writeSettings();
}

bool Project::refuseWhileBusy() const {
    if (isBusy()) beep(Beep::Information);
    return isBusy();
}

void Project::writeSettings() {
    iniFile().writeString(section, "Command", command_.command);
    iniFile().writeString(section, "FileName", command_.sampleName);
    settings_.write(iniFile(), section);
    // After `close` this is empty, which the constructor reads as no project loaded.
    iniFile().writeString(section, "Current", currentProject_);
}

}  // namespace kelm
