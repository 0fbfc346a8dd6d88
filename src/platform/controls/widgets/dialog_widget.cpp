/*
 * Turns a tree of LayoutItems into nested Qt layouts and widgets, depth first and in the order of
 * the items. The constructor of DialogWidget runs a Builder that lives only for that call and
 * records widgets with an id in controls_, where control() finds them later. Button clicks and
 * reject() both end in onCommand, which leaves it to its handler what they do. The order of
 * building matters: a label's mnemonic goes to a control made after it, and the default button is
 * settled once the whole tree exists.
 */
#include "platform/controls/widgets/dialog_widget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "platform/controls/widgets/button_widget.h"
#include "platform/controls/widgets/combo_widget.h"
#include "platform/controls/widgets/list_widget.h"
#include "platform/controls/widgets/static_widgets.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

using Kind = LayoutItem::Kind;

constexpr int dialogMargin = 10;
// The gap between neighbours in a row, not between rows, so a form uses it horizontally.
constexpr int rowSpacing = 8;
constexpr int columnSpacing = 6;

bool isArrangement(const LayoutItem& item) {
    return item.kind == Kind::Row || item.kind == Kind::Column || item.kind == Kind::Form;
}

// Looks through nested items as well: a Column around a Row with a ListBox counts, so the spare
// room is passed down to the list at each level.
bool holdsList(const LayoutItem& item) {
    return item.kind == Kind::ListBox || std::ranges::any_of(item.items, holdsList);
}

}  // namespace

class DialogWidget::Builder {
public:
    explicit Builder(DialogWidget& dialog) : dialog_(dialog) {}

    void build(const LayoutItem& content) {
        // Wrapped as a column of one, so that the root can be of any kind. The braces copy the
        // content for this statement only, so nothing that is built may keep a reference to an
        // item.
        QLayout* layout = box(QBoxLayout::TopToBottom, {content}, dialog_);
        layout->setContentsMargins(dialogMargin, dialogMargin, dialogMargin, dialogMargin);
        // Holds the dialog to its size hint: the user cannot resize it, and it follows when a
        // control changes size.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        dialog_.setLayout(layout);

        // Without a DefaultButton the standard Ok control serves, if it is a push button. The cast
        // gives null for a missing control, and then no default is set here.
        if (!default_) default_ = qobject_cast<QPushButton*>(dialog_.control(StandardControl::Ok));
        if (default_) default_->setDefault(true);
    }

private:
    QLayout* arrangement(const LayoutItem& item, QWidget& parent) {
        if (item.kind == Kind::Form) return form(item.items, parent);
        return box(item.kind == Kind::Row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom,
                   item.items, parent);
    }

    /// Spare room goes to the stretches; where there are none, to the lists.
    QLayout* box(QBoxLayout::Direction direction, const std::vector<LayoutItem>& items,
                 QWidget& parent) {
        // The layout has no owner until the caller hands it to setLayout() or addLayout(). The
        // widgets in it belong to parent from the start.
        auto* layout = new QBoxLayout(direction);
        layout->setSpacing(direction == QBoxLayout::LeftToRight ? rowSpacing : columnSpacing);
        const bool stretched = std::ranges::count(items, Kind::Stretch, &LayoutItem::kind) > 0;
        for (const LayoutItem& item : items) {
            // In a Row of a Label and a ListBox the shares are 0 and 1, so the list takes the
            // spare width. Add a Stretch and the list's share falls to 0.
            const int share = !stretched && holdsList(item) ? 1 : 0;
            if (item.kind == Kind::Stretch) {
                layout->addStretch(1);
            } else if (isArrangement(item)) {
                layout->addLayout(arrangement(item, parent), share);
            } else {
                layout->addWidget(widget(item, parent), share);
            }
        }
        return layout;
    }

    QLayout* form(const std::vector<LayoutItem>& items, QWidget& parent) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(rowSpacing);
        grid->setVerticalSpacing(columnSpacing);
        grid->setColumnStretch(1, 1);
        // Items fill two columns in turn: cells 0 and 1 make up row 0, cell 2 begins row 1. A
        // Stretch is no arrangement, so here it becomes an empty widget that keeps its cell.
        for (int cell = 0; const LayoutItem& item : items) {
            if (isArrangement(item)) {
                grid->addLayout(arrangement(item, parent), cell / 2, cell % 2);
            } else {
                grid->addWidget(widget(item, parent), cell / 2, cell % 2);
            }
            ++cell;
        }
        return grid;
    }

    QWidget* widget(const LayoutItem& item, QWidget& parent) {
        QWidget* made = make(item, parent);
        // If an id occurs twice, the widget made later is the one that control() finds.
        if (item.id != ControlId()) dialog_.controls_[item.id.value] = made;
        // A label takes no focus itself, so it passes by without becoming its own buddy and waits
        // for the next widget that does. Controls inside a group come before the group, as make()
        // builds them first.
        if (waitingLabel_ && made->focusPolicy() != Qt::NoFocus) {
            std::exchange(waitingLabel_, nullptr)->setBuddy(made);
        }
        return made;
    }

    QWidget* make(const LayoutItem& item, QWidget& parent) {
        const QString text = displayToQt(item.text);
        switch (item.kind) {
            case Kind::Group: return group(item, parent);
            case Kind::Label: return label(text, parent);
            case Kind::Output: return new OutputWidget(item.style.width, Qt::AlignLeft, &parent);
            case Kind::CentredText:
                return new OutputWidget(item.style.width, Qt::AlignHCenter, &parent);
            case Kind::Edit: return new EditWidget(item.style, &parent);
            case Kind::CheckBox: return new ButtonWidget<QCheckBox>(text, &parent);
            case Kind::RadioButton: return new ButtonWidget<QRadioButton>(text, &parent);
            case Kind::PushButton: return pushButton(item, parent);
            case Kind::DefaultButton: return default_ = pushButton(item, parent);
            case Kind::ListBox: return new ListWidget(item.style, &parent);
            case Kind::ComboBox:
            case Kind::DropDownList:
                return new ComboWidget(item.style, item.kind == Kind::ComboBox, &parent);
            case Kind::Picture: return new PictureWidget(&parent);
            default: return new QWidget(&parent);
        }
    }

    QWidget* group(const LayoutItem& item, QWidget& parent) {
        auto* frame = new QGroupBox(displayToQt(item.text), &parent);
        frame->setLayout(box(QBoxLayout::TopToBottom, item.items, *frame));
        return frame;
    }

    QWidget* label(const QString& text, QWidget& parent) {
        auto* made = new QLabel(text, &parent);
        made->setTextFormat(Qt::PlainText);
        if (text.contains('&')) waitingLabel_ = made;
        return made;
    }

    QPushButton* pushButton(const LayoutItem& item, QWidget& parent) {
        auto* button = new ButtonWidget<QPushButton>(displayToQt(item.text), &parent);
        // The id is copied because the item may be gone by the time of a click. onCommand is read
        // at the click, so it can be set after construction, but it must hold a function by then.
        connect(button, &QPushButton::clicked, &dialog_,
                [&dialog = dialog_, id = item.id] { dialog.onCommand(id); });
        return button;
    }

    DialogWidget& dialog_;
    QLabel* waitingLabel_ = nullptr;  ///< Its mnemonic leads to the next control that is made.
    // Set when a DefaultButton is made; the last one made wins.
    QPushButton* default_ = nullptr;
};

DialogWidget::DialogWidget(QWidget* owner, const DialogLayout& layout) : QDialog(owner) {
    Builder(*this).build(layout.content);
}

QWidget* DialogWidget::control(ControlId id) const {
    const auto entry = controls_.find(id.value);
    return entry == controls_.end() ? nullptr : entry->second;
}

}  // namespace kelm
