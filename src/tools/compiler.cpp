#include "tools/compiler.h"

#include "foundation/message_buffer.h"
#include "foundation/write_refusal.h"
#include "platform/system/paths.h"
#include "tools/dialogs/compiler_options_dialog.h"
#include "tools/output/compiler_output_window.h"
#include "view/document_window.h"

namespace kelm {
namespace {

constexpr std::string_view section = "Compiler";

}  // namespace

Compiler::Compiler(DialogContext context, ToolHost& host)
    : Builder(std::move(context), host, section) {
    commands_.read(iniFile(), section);
}

Compiler::~Compiler() {
    writeSettings();
}

bool Compiler::compileWindow(EditPane& pane) {
    if (!pane.exists() || isBusy()) return false;
    attachedPane_ = &pane;
    host_.compilerOutputWindow().attachDocument(&pane);
    deleteOldOutput();

    const std::string& path = pane.document().fullPath();
    const SaveResult saved = pane.window().saveIfModified();
    if (saved == SaveResult::Failed) {
        context_.reporter.fail(whyNotWritten(path, message(Text::UpdateFailed, path)));
    }
    return saved == SaveResult::Saved && compile(path);
}

bool Compiler::compile(const std::string& path) {
    if (!isAbsolutePath(path)) {
        context_.reporter.refuse(message(Text::InternalError, "orncmp01", "390"));
        return false;
    }
    const std::string command = commands_.commandForExtension(extensionOf(path));
    if (settings_.ownRunFile && command.empty()) {
        context_.reporter.fail(message(Text::NoCommandForExtension));
        return false;
    }
    deriveNames(path);
    const bool started = start(command, path, Beep::Information);
    if (!started) deleteOldOutput();
    return started;
}

void Compiler::onFinished() {
    if (attachedPane_) {
        showResults(false, true);
    } else {
        context_.reporter.inform("");
        deleteOldOutput();
    }
}

void Compiler::showResults(bool showWindow, bool withBeeps) {
    CompilerOutputWindow& window = host_.compilerOutputWindow();
    window.attachDocument(attachedDocument());
    if (showWindow) window.present();
    if (const auto results = output(); results && attachedPane_) {
        const std::optional<Severity> outcome = window.load(*results);
        if (outcome > Severity::None) window.uncover();
        reportOutcome(outcome, Text::Compilation, withBeeps);
    }
}

EditPane* Compiler::attachedDocument() const {
    return attachedPane_.get();
}

bool Compiler::forgetDocument(const EditPane& pane) {
    if (attachedDocument() != &pane) return false;
    attachedPane_ = nullptr;
    if (!isBusy()) deleteOldOutput();
    return true;
}

void Compiler::deleteOldOutput() {
    deleteErrorFile();
    if (!settings_.debug) deleteBatchFile();
    deriveNames("");
}

void Compiler::showOptionsDialog() {
    if (CompilerOptionsDialog(context_, settings_, commands_).run()) writeSettings();
}

void Compiler::writeSettings() {
    settings_.write(iniFile(), section);
    commands_.write(iniFile(), section);
}

}  // namespace kelm
