/*
 * Builds dialog layouts as plain data: each function returns one item, and containers take over
 * the items given to them, so nested calls form a tree. No widget is made here. Most controls go
 * through two helpers, one for items with a caption and one for items with a field style.
 */
#include "platform/controls/dialog_layout.h"

namespace kelm::layout {
namespace {

using Kind = LayoutItem::Kind;

LayoutItem captioned(Kind kind, ControlId id, std::string_view text) {
    return {.kind = kind, .id = id, .text = std::string(text)};
}

// The style is stored whole; where a caller names only the width, as output() does, the other
// settings keep their defaults.
LayoutItem styled(Kind kind, ControlId id, FieldStyle style) {
    return {.kind = kind, .id = id, .style = style};
}

}  // namespace

LayoutItem row(std::vector<LayoutItem> items) {
    return {.kind = Kind::Row, .items = std::move(items)};
}

LayoutItem column(std::vector<LayoutItem> items) {
    return {.kind = Kind::Column, .items = std::move(items)};
}

LayoutItem group(std::string_view title, std::vector<LayoutItem> items) {
    return {.kind = Kind::Group, .text = std::string(title), .items = std::move(items)};
}

LayoutItem form(std::vector<Field> fields) {
    LayoutItem result{.kind = Kind::Form};
    for (Field& field : fields) {
        // Each field becomes two neighbouring items, so two fields give label, control, label,
        // control. The label must come first, because its mnemonic leads to the control after it.
        result.items.push_back(label(field.label));
        result.items.push_back(std::move(field.item));
    }
    return result;
}

LayoutItem stretch() {
    return {.kind = Kind::Stretch};
}

LayoutItem label(std::string_view text) {
    // Labels carry the default id 0, as nothing needs to look them up.
    return captioned(Kind::Label, {}, text);
}

LayoutItem output(ControlId id, int width) {
    return styled(Kind::Output, id, {.width = width});
}

LayoutItem centredText(ControlId id, int width) {
    return styled(Kind::CentredText, id, {.width = width});
}

LayoutItem edit(ControlId id, FieldStyle style) {
    return styled(Kind::Edit, id, style);
}

LayoutItem checkBox(ControlId id, std::string_view text) {
    return captioned(Kind::CheckBox, id, text);
}

LayoutItem radioButton(ControlId id, std::string_view text) {
    return captioned(Kind::RadioButton, id, text);
}

LayoutItem pushButton(ControlId id, std::string_view text) {
    return captioned(Kind::PushButton, id, text);
}

// Differs from pushButton() only in its kind; the id still decides what a press does.
LayoutItem defaultButton(ControlId id, std::string_view text) {
    return captioned(Kind::DefaultButton, id, text);
}

LayoutItem listBox(ControlId id, FieldStyle style) {
    return styled(Kind::ListBox, id, style);
}

LayoutItem comboBox(ControlId id, FieldStyle style) {
    return styled(Kind::ComboBox, id, style);
}

LayoutItem dropDownList(ControlId id, FieldStyle style) {
    return styled(Kind::DropDownList, id, style);
}

LayoutItem picture(ControlId id) {
    return {.kind = Kind::Picture, .id = id};
}

LayoutItem okButton(std::string_view text) {
    // The id, not the caption, sends the press to onOk(). ControlId keeps just the number of an
    // enum value, so a dialog's own ids have to stay clear of 1, 2 and 90, or they would compare
    // equal to these standard buttons.
    return pushButton(StandardControl::Ok, text);
}

LayoutItem cancelButton(std::string_view text) {
    return pushButton(StandardControl::Cancel, text);
}

LayoutItem helpButton() {
    return pushButton(StandardControl::Help, "&Help");
}

}  // namespace kelm::layout
