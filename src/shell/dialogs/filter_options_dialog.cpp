/*
 * Shows the configured file filters in one edit for each slot and writes them back on
 * confirmation; the edit at an index belongs to the filter at that index.
 */
#include "shell/dialogs/filter_options_dialog.h"

namespace kelm {

FilterOptionsDialog::FilterOptionsDialog(DialogContext context, PrivateClipboard& clipboard)
    : DialogBase(std::move(context), filterOptionsLayout(), DialogNumber::FilterOptions) {
    for (int index = 0; index < Options::filterCount; ++index) {
        filters_.emplace_back(*this, filterEdit(index)).setText(configuration().filters[index]);
    }
    useDefaults_.setChecked(configuration().useDefaults);
    // The handler keeps a reference to the clipboard, which must therefore outlive the dialog.
    example_.onClick = [this, &clipboard] {
        clipboard.putText(textOf(Text::FilterExample), MarkType::Stream);
        reporter().report(Beep::Information, message(Text::FilterExampleCopied));
    };
}

void FilterOptionsDialog::onOk() {
    for (int index = 0; index < Options::filterCount; ++index) {
        configuration().filters[index] = filters_[index].text();
    }
    configuration().useDefaults = useDefaults_.isChecked();
    end(true);
}

}  // namespace kelm
