#include "commands/macros/macro_file_dialogs.h"

#include "foundation/directory_guard.h"
#include "foundation/message_buffer.h"
#include "ui/dialogs/file_dialog.h"

namespace kelm {
namespace {

constexpr std::string_view macroFilter = "Macro Files (*.mac)|*.mac|All Files (*.*)    |*.*  |";

template <typename ChoiceDialog>
std::optional<std::string> askMacroFile(const DialogContext& context, std::string_view use,
                                        std::string_view title, DialogNumber number) {
    const DirectoryGuard guard(context.configuration.directory(InstallDirectory::Macros));
    context.reporter.inform(message(Text::SelectFile, "macro", use));
    return ChoiceDialog(context, title, macroFilter, number).run();
}

}  // namespace

std::optional<std::string> askMacroToOpen(const DialogContext& context, std::string_view use) {
    return askMacroFile<OpenFileDialog>(context, use, "Load Macro", DialogNumber::LoadMacro);
}

std::optional<std::string> askMacroToSave(const DialogContext& context) {
    return askMacroFile<SaveFileDialog>(context, "saved.", "Save Macro", DialogNumber::SaveMacro);
}

}  // namespace kelm
