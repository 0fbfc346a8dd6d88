#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/common_dialogs.h"
#include "ui/dialogs/dialog_context.h"

namespace kelm {

/// Asks for file names. It starts in the current directory, and a choice changes to its own. A
/// filter is a run of "description|patterns|" pairs. The object is cheap to keep: the window exists
/// only while it runs, and only one file dialog runs at a time.
class FileDialog {
public:
    /// Offers the user's file types, followed by the default ones if those are used.
    void setFilter(std::string_view defaults, std::string_view userFilters, bool useDefaults);

    /// Makes the first type offer, of its files, only the programs; they have no extension here.
    void listOnlyProgramsFirst();

protected:
    FileDialog(DialogContext context, std::string_view title, std::string_view filter,
               DialogNumber number);

    std::vector<std::string> choose(FileRequest::Kind kind, std::string_view name);

    /// The first type's patterns, or the ones that the user last typed.
    const std::string& rememberedPattern() const { return rememberedPattern_; }

private:
    DialogContext context_;
    std::string title_;
    DialogNumber number_;
    std::vector<FileType> types_;
    int type_ = 0;
    std::string rememberedPattern_;
};

class OpenFileDialog : public FileDialog {
public:
    OpenFileDialog(DialogContext context, std::string_view title, std::string_view filter = {},
                   DialogNumber number = DialogNumber::Open);

    /// The full path of an existing file; none after Cancel.
    std::optional<std::string> run();

    /// The same for any number of files.
    std::vector<std::string> runMultiSelect();
};

class SaveFileDialog : public FileDialog {
public:
    SaveFileDialog(DialogContext context, std::string_view title, std::string_view filter = {},
                   DialogNumber number = DialogNumber::SaveAs);

    /// The full path to write to; none after Cancel. The user has agreed to replace what is there.
    std::optional<std::string> run(std::string_view proposedName = {});
};

}  // namespace kelm
