/*
 * Edits a working copy of the colour scheme and hands it to the colour table when the dialog ends.
 * Picking a preset replaces the working copy and the baseline, picking a group shows its colour,
 * and picking a colour changes the working copy alone. OK stores the working copy and Cancel the
 * baseline, and both save.
 */
#include "syntax/color_options_dialog.h"

namespace kelm {
namespace {

constexpr std::string_view userDefined = "User Defined";
// One past the last preset, which is the list position this entry gets because fillLists adds it
// after the presets.
constexpr int userDefinedPreset = static_cast<int>(colorPresets.size());
constexpr int swatchGap = 3;

// The position in the list is used as index into the scheme, so the names must stay in the order
// of the colour slots.
constexpr std::array<std::string_view, colorSlotCount> groupNames{
    "Background",   "Comments", "Default Text",  "Keywords", "Marking background",
    "Marking text", "Numbers",  "Preprocessors", "Strings",  "Symbols",
};

}  // namespace

ColorListBox::ColorListBox(Dialog& dialog, ControlId id) : OwnerDrawListBox(dialog, id) {
    // List positions serve as palette indexes, both in drawing and in the stored scheme, so the
    // entries must keep the palette's order.
    for (const PaletteColor& entry : palette) {
        add(entry.name);
    }
}

void ColorListBox::drawItem(Canvas& canvas, int index, const ItemLook& look) {
    const Rect item = look.itemRect;
    // A square as high as the item. For an item 16 high that starts at 10, the swatch spans 10 to
    // 26 and the text area begins at 29.
    const Rect swatch = Rect::at(item.origin(), {item.height(), item.height()});
    canvas.fillRect(item, look.backColour);
    canvas.fillRect(swatch, palette[index].color);
    canvas.frameRect(swatch, systemColor(SystemColor::WindowFrame));
    canvas.drawText({swatch.right + swatchGap, item.top, item.right, item.bottom},
                    " " + itemText(index), dialogFont(), look.textColour);
}

ColorOptionsDialog::ColorOptionsDialog(DialogContext context, ColorTable& colorTable)
    : DialogBase(std::move(context), colorOptionsLayout(), DialogNumber::ColorOptions),
      colorTable_(colorTable) {
    presets_.onSelect = [this] { onPresetPicked(); };
    groups_.onSelect = [this] { onGroupPicked(); };
    colors_.onSelect = [this] { onColorPicked(); };
    fillLists();
}

void ColorOptionsDialog::onOk() {
    colorTable_.setScheme(working_);
    colorTable_.save();
    end(true);
}

void ColorOptionsDialog::onCancel() {
    colorTable_.setScheme(baseline_);
    colorTable_.save();
    DialogBase::onCancel();
}

void ColorOptionsDialog::fillLists() {
    for (const ColorPreset& preset : colorPresets) {
        presets_.add(preset.name);
    }
    presets_.select(presets_.add(userDefined));
    for (const std::string_view name : groupNames) {
        groups_.add(name);
    }
    // Fills the working copy and the baseline from the entry just selected, and brings the group
    // and colour lists into line.
    onPresetPicked();
}

void ColorOptionsDialog::onPresetPicked() {
    const int preset = presets_.selection().value_or(userDefinedPreset);
    // The table is untouched until the dialog ends, so going back to the user-defined entry
    // restores the colours it had at the start and drops single picks.
    working_ = preset == userDefinedPreset ? colorTable_.scheme() : colorPresets[preset].scheme;
    baseline_ = working_;
    groups_.select(0);
    onGroupPicked();
}

void ColorOptionsDialog::onGroupPicked() {
    if (const auto group = groups_.selection()) colors_.select(working_[*group]);
}

void ColorOptionsDialog::onColorPicked() {
    const auto group = groups_.selection();
    const auto color = colors_.selection();
    if (group && color) working_[*group] = *color;
}

}  // namespace kelm
