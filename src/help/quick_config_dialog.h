#pragma once

#include <string>
#include <vector>

#include "resources/dialogs/help_dialogs.h"
#include "ui/dialogs/dialog_base.h"

namespace kelm {

/// Installs help files for Quick Help, and removes them. Each change takes effect at once.
class QuickConfigDialog : public DialogBase {
public:
    explicit QuickConfigDialog(DialogContext context);

private:
    /// A line of the directory listing.
    struct Entry {
        std::string path;
        bool isFile = false;
    };

    void listDirectory(const std::string& directory);
    void listInstalled();
    const Entry* selectedEntry() const;
    void openSelectedEntry();
    void install(const std::string& helpFile);
    void onAdd();
    void onRemove();
    void clearSelections();
    void enableButtons();

    Label directory_{*this, QuickConfigControl::Directory};
    ListBox available_{*this, QuickConfigControl::Available};
    ListBox installed_{*this, QuickConfigControl::Installed};
    PushButton add_{*this, QuickConfigControl::Add};
    PushButton remove_{*this, QuickConfigControl::Remove};

    std::vector<Entry> entries_;        ///< One for each line of `available_`.
    std::vector<std::string> indexes_;  ///< One for each line of `installed_`.
};

}  // namespace kelm
