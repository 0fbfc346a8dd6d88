#pragma once

#include <string>
#include <string_view>

#include "foundation/configuration.h"
#include "platform/controls/combo_box.h"

namespace kelm {

/// A combo box that remembers the last three texts entered, in a file of the configuration
/// directory. A text counts as entered when the focus leaves it or a button is pressed.
class HistoryComboBox : public ComboBox {
public:
    HistoryComboBox(Dialog& dialog, ControlId id, const Configuration& configuration,
                    std::string_view fileName);

private:
    void remember();
    int addToRing(std::string_view entry);
    void load();
    void save() const;

    std::string historyPath_;
    int ringIndex_ = 0;  ///< The entry that the next new text replaces once the list is full.
    Connection buttonPressed_;
};

}  // namespace kelm
