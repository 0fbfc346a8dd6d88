#pragma once

#include <algorithm>
#include <functional>
#include <list>

#include "platform/controls/control.h"

namespace kelm {

class Button : public Control {
public:
    Button(Dialog& dialog, ControlId id);

    std::function<void()> onClick;
};

/// OK, Cancel and Help need binding only to be enabled, disabled or focused.
class PushButton : public Button {
public:
    using Button::Button;
};

class CheckBox : public Button {
public:
    using Button::Button;

    bool isChecked() const;
    void setChecked(bool checked);
};

class RadioButton : public Button {
public:
    using Button::Button;

    bool isChecked() const;

    /// Clears the others of its group.
    void check();
};

/// Radio buttons that each stand for a value. The first also stands for any value not listed.
template <typename Value>
class RadioGroup {
public:
    RadioGroup(Dialog& dialog, std::initializer_list<std::pair<ControlId, Value>> choices) {
        for (const auto& [id, value] : choices) {
            choices_.emplace_back(dialog, id, value).onClick = [this] {
                if (onClick) onClick();
            };
        }
    }

    Value value() const {
        const auto checked = std::ranges::find_if(choices_, &Choice::isChecked);
        return (checked == choices_.end() ? choices_.front() : *checked).value;
    }

    void setValue(Value value) {
        const auto match = std::ranges::find(choices_, value, &Choice::value);
        (match == choices_.end() ? choices_.front() : *match).check();
    }

    std::function<void()> onClick;

private:
    struct Choice : RadioButton {
        Choice(Dialog& dialog, ControlId id, Value value) : RadioButton(dialog, id), value(value) {}

        Value value;
    };

    std::list<Choice> choices_;
};

}  // namespace kelm
