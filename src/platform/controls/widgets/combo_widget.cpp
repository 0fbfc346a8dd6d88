/*
 * Sets up a combo box over an ItemModel, with an EditWidget as its line edit when it is editable.
 */
#include "platform/controls/widgets/combo_widget.h"

#include "platform/window/qt_text.h"

namespace kelm {

ComboWidget::ComboWidget(const FieldStyle& style, bool editable, QWidget* parent)
    : QComboBox(parent), style_(style) {
    setModel(new ItemModel(style.hostText ? pathToQt : documentToQt, style.sorted, this));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without a placeholder, Qt selects the first item that is added.
    setPlaceholderText(" ");
    if (!editable) return;

    setLineEdit(new EditWidget(style, this));
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    // Qt's own handler would look for an item that equals the typed text and select it when
    // editing ends.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
}

QSize ComboWidget::sizeHint() const {
    const int height = QComboBox::sizeHint().height();
    return {fieldWidth(*this, style_.width) + height, height};
}

}  // namespace kelm
