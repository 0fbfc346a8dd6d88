#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelm {

/// Names a control within its dialog. Each dialog has an enum of its own for them.
struct ControlId {
    constexpr ControlId() = default;

    template <typename Enum>
    requires std::is_enum_v<Enum>
    constexpr ControlId(Enum id) : value(static_cast<int>(id)) {}

    bool operator==(const ControlId&) const = default;

    int value = 0;
};

/// The buttons that a `Dialog` answers by itself.
enum class StandardControl { Ok = 1, Cancel = 2, Help = 90 };

/// How an edit, a combo box or a list looks, and what it takes.
struct FieldStyle {
    int width = 20;  ///< In characters, at least.
    int rows = 8;    ///< Of a list, at least.
    int limit = 0;   ///< How many characters the user may enter; 0 for any number.

    /// A path, a command line or other display text, rather than document bytes. Either kind
    /// comes back byte for byte.
    bool hostText = false;

    bool digitsOnly = false;
    bool upperCase = false;
    bool readOnly = false;
    bool sorted = false;  ///< Without regard to case.
    int tabStop = 8;      ///< The characters from one tab stop of a list to the next.
};

/// A control, or an arrangement of other items. Made by the functions in `layout`.
struct LayoutItem {
    enum class Kind {
        Row,
        Column,
        Group,
        Form,
        Stretch,
        Label,
        Output,
        CentredText,
        Edit,
        CheckBox,
        RadioButton,
        PushButton,
        DefaultButton,
        ListBox,
        ComboBox,
        DropDownList,
        Picture,
    };

    Kind kind = Kind::Stretch;
    ControlId id;
    std::string text;
    FieldStyle style;
    std::vector<LayoutItem> items;
};

/// A dialog as data. The Tab key visits the controls in the order in which they are written.
struct DialogLayout {
    std::string caption;
    LayoutItem content;
};

namespace layout {

/// One line of a form.
struct Field {
    std::string_view label;
    LayoutItem item;
};

LayoutItem row(std::vector<LayoutItem> items);
LayoutItem column(std::vector<LayoutItem> items);

/// A column in a titled frame. The radio buttons of one group exclude each other, as do those
/// outside any group.
LayoutItem group(std::string_view title, std::vector<LayoutItem> items);

/// Labels at the left, with their fields lined up at the right.
LayoutItem form(std::vector<Field> fields);

/// Takes up the spare room of a row or a column.
LayoutItem stretch();

/// A fixed text. Its mnemonic, the letter after '&', leads to the next control.
LayoutItem label(std::string_view text);

/// A line that the dialog fills in through a `Label`, shown as it stands. One that is too long for
/// its room is shortened in the middle.
LayoutItem output(ControlId id, int width = 20);
LayoutItem centredText(ControlId id, int width = 20);

LayoutItem edit(ControlId id, FieldStyle style = {});
LayoutItem checkBox(ControlId id, std::string_view text);
LayoutItem radioButton(ControlId id, std::string_view text);
LayoutItem pushButton(ControlId id, std::string_view text);

/// The button that Enter presses.
LayoutItem defaultButton(ControlId id, std::string_view text);

LayoutItem listBox(ControlId id, FieldStyle style = {});

/// An edit with a list to choose from.
LayoutItem comboBox(ControlId id, FieldStyle style = {});

/// A combo box that takes no typing.
LayoutItem dropDownList(ControlId id, FieldStyle style = {});

LayoutItem picture(ControlId id);

/// Reaches `Dialog::onOk` under any name, and is the default button unless there is another.
LayoutItem okButton(std::string_view text = "&OK");
LayoutItem cancelButton(std::string_view text = "&Cancel");
LayoutItem helpButton();

}  // namespace layout
}  // namespace kelm
