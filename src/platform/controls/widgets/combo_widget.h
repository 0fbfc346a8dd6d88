#pragma once

#include <QComboBox>

#include "platform/controls/widgets/edit_widget.h"
#include "platform/controls/widgets/item_model.h"

namespace kelm {

/// A combo box whose selection changes only when the user or the program says so.
class ComboWidget : public QComboBox {
public:
    ComboWidget(const FieldStyle& style, bool editable, QWidget* parent);

    ItemModel& items() const { return *static_cast<ItemModel*>(model()); }

    std::string bytes() const { return fieldFromQt(currentText(), style_); }
    void setBytes(std::string_view bytes) { setCurrentText(fieldToQt(bytes, style_)); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    FieldStyle style_;
};

}  // namespace kelm
