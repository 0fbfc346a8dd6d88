#pragma once

#include "resources/dialogs/syntax_dialogs.h"
#include "syntax/color_table.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/owner_draw_list_box.h"

namespace kelm {

/// Lists the palette, each colour with a swatch.
class ColorListBox : public OwnerDrawListBox {
public:
    ColorListBox(Dialog& dialog, ControlId id);

protected:
    void drawItem(Canvas& canvas, int index, const ItemLook& look) override;
};

/// Lets the user pick a preset, or a colour for each slot. Update puts the picks in force; Cancel
/// keeps the last preset picked and drops the single colours picked after it. Either way the panes
/// have to be repainted.
class ColorOptionsDialog : public DialogBase {
public:
    ColorOptionsDialog(DialogContext context, ColorTable& colorTable);

protected:
    void onOk() override;
    void onCancel() override;

private:
    void fillLists();
    void onPresetPicked();
    void onGroupPicked();
    void onColorPicked();

    ColorTable& colorTable_;
    ColorScheme working_{};
    ColorScheme baseline_{};  ///< The last preset picked, or the table as the dialog found it.
    ComboBox presets_{*this, ColorControl::Presets};
    ListBox groups_{*this, ColorControl::Groups};
    ColorListBox colors_{*this, ColorControl::Colors};
};

}  // namespace kelm
