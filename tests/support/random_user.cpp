/*
 * Turns dice rolls into user input. A plan settles on a window, draws a weighted move from the
 * table for that kind of window, and lets the move queue its events and describe them in words.
 * The queue is emptied later, one event per call of proceed(), so a window met while planning may
 * be gone by the time an event arrives. The random choices here come from the one Dice, which is
 * what lets the same rolls lead to the same plan.
 */
#include "support/random_user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/window/qt_text.h"
#include "support/input_queue.h"
#include "support/window_system.h"

namespace kelm {
namespace {

using enum Qt::Key;

// Key_Down stands here twice, which gives it two of the fifteen places.
constexpr Qt::Key editingKeys[] = {Key_Left,   Key_Right,  Key_Up,        Key_Down,   Key_Home,
                                   Key_End,    Key_PageUp, Key_PageDown,  Key_Return, Key_Tab,
                                   Key_Delete, Key_Insert, Key_Backspace, Key_Space,  Key_Down};

// The cast passes null through, so having no active window simply counts as not being at the
// frame.
bool isFrame(const QWidget* window) {
    return qobject_cast<const QMainWindow*>(window);
}

QString nameOf(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return button ? button->text() : widget.metaObject()->className();
}

QString nameOf(QPoint point) {
    return QString("%1,%2").arg(point.x()).arg(point.y());
}

// Searches all descendants, not just direct children. isVisible() is false below a hidden parent,
// so widgets on a hidden page drop out. The result may be empty, and callers then fall back on
// another move.
template <typename Kind>
std::vector<Kind*> usableIn(const QWidget& window) {
    std::vector<Kind*> widgets;
    for (Kind* widget : window.findChildren<Kind*>()) {
        if (widget->isVisible() && widget->isEnabled()) widgets.push_back(widget);
    }
    return widgets;
}

}  // namespace

class RandomUser::Planner {
public:
    // The dice are kept by reference and must outlive the planner; the vocabulary is its own.
    Planner(Dice& dice, Vocabulary vocabulary) : dice_(dice), vocabulary_(std::move(vocabulary)) {}

    QString plan() {
        window_ = chooseWindow();
        // The frame is told by its class and a menu by its window type; whatever remains is
        // treated as a dialog.
        const auto moves = isFrame(window_)                     ? std::span<const Move>(frameMoves)
                           : window_->windowType() == Qt::Popup ? std::span<const Move>(menuMoves)
                                                                : dialogMoves;
        return "[" + window_->windowTitle() + "] " + (this->*dice_.pickWeighted(moves).plan)();
    }

    InputQueue input;

private:
    struct Move {
        int weight;
        QString (Planner::*plan)();
    };

    /// Stays with a modeless window for a while.
    QWidget* chooseWindow() {
        // A popup can be open above a modal dialog and takes the input first, so it is asked for
        // before the dialog.
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        QWidget* active = QApplication::activeWindow();
        if (active && !dice_.oneIn(5)) return active;

        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::ToolTip) {
                windows.push_back(window);
            }
        }
        // Qt promises no order for its top-level widgets. Sorting by title lets the same roll find
        // the same window, as long as the titles differ.
        std::ranges::sort(windows, {}, &QWidget::windowTitle);
        QWidget* chosen = dice_.pick(windows);
        // The dice are rolled before the parent is looked at, so the number of rolls does not
        // depend on whether there is one.
        if (dice_.oneIn(2) && chosen->parentWidget()) chosen = chosen->parentWidget()->window();
        // Strokes name no window when they are queued, so the chosen one has to be made active to
        // get them.
        chosen->activateWindow();
        return chosen;
    }

    Qt::KeyboardModifiers anyModifiers() {
        Qt::KeyboardModifiers modifiers;
        for (const auto& [key, modifier] : modifierKeys) {
            // Alt is given one chance in eight, and the other modifiers one in four.
            modifiers.setFlag(modifier, dice_.oneIn(modifier == Qt::AltModifier ? 8 : 4));
        }
        return modifiers;
    }

    QPoint anyPointIn(const QRect& area) {
        // The corner is added because an area need not start at zero: drag() passes one that
        // reaches to the left of and above its origin.
        return area.topLeft() + QPoint{dice_.below(area.width()), dice_.below(area.height())};
    }

    QString stroke(QKeyCombination key, int repeats = 0) {
        input.stroke(key, repeats);
        // The repeats come on top of the first press, so 0 is told as "x1" and 7 as "x8".
        return "key " + QKeySequence(key).toString() + QString(" x%1").arg(repeats + 1);
    }

    QString pressEditingKey() {
        const QKeyCombination key{anyModifiers(), dice_.pick(editingKeys)};
        return stroke(key, dice_.oneIn(6) ? dice_.below(8) : 0);
    }

    QString pressAnyKey() {
        // The second roll is made only if the first fails. That gives function keys a third of the
        // presses, the range from Space to Underscore a sixth, and A to Z the remaining half. The
        // middle range contains the letters too, besides digits and punctuation.
        const int key = dice_.oneIn(3)   ? dice_.between(Key_F1, Key_F12)
                        : dice_.oneIn(4) ? dice_.between(Key_Space, Key_Underscore)
                                         : dice_.between(Key_A, Key_Z);
        // Joined to what anyModifiers() gives, so Ctrl and Alt turn up with these keys more often
        // than with the editing keys.
        const auto modifier = dice_.pick({Qt::NoModifier, Qt::ControlModifier, Qt::AltModifier});
        return stroke(anyModifiers() | modifier | static_cast<Qt::Key>(key));
    }

    // Return is listed twice, so two of three presses accept and one cancels.
    QString pressClosingKey() { return stroke(dice_.pick({Key_Return, Key_Return, Key_Escape})); }

    QString type(std::string_view text) {
        input.type(documentToQt(text));
        return "type " + documentToQt(text);
    }

    QString typeCharacter() {
        // Covers the upper half of the byte range too. Where char is signed those values turn
        // negative, but the byte stays the same.
        return type(std::string(1, static_cast<char>(dice_.between(' ', 255))));
    }
    QString typeWord() { return type(dice_.pick(vocabulary_.words)); }

    QString fillField() {
        auto fields = usableIn<QLineEdit>(*window_);
        if (fields.empty()) return pressClosingKey();
        // This flips the odds of the text below. In a file dialog a path is taken unless the
        // one-in-four roll succeeds, so three times in four; elsewhere only when it succeeds, so
        // one time in four.
        const bool asksForFile = qobject_cast<QFileDialog*>(window_);
        QLineEdit* field = dice_.pick(fields);
        field->setFocus();
        // Focus and selection are set while planning, but the text comes with the queue. insert()
        // replaces what is selected, so the old contents go if the selection still stands by then.
        field->selectAll();

        // Pasted, because a path is long and every key of it would set a completer to work.
        const std::string text(dice_.oneIn(4) != asksForFile ? dice_.pick(vocabulary_.paths)
                                                             : dice_.pick(vocabulary_.words));
        // The field may be destroyed before this step is delivered, and QPointer then turns null
        // and the step does nothing. The text is captured by value because the local is gone by
        // then. A user could not type into a read-only field, so it is left alone.
        input.add([field = QPointer(field), text] {
            if (field && !field->isReadOnly()) field->insert(documentToQt(text));
        });
        // One in one always holds, so Return always follows in a file dialog; in other windows it
        // follows one time in five.
        if (dice_.oneIn(asksForFile ? 1 : 5)) input.stroke(Key_Return);
        return "fill in " + documentToQt(text);
    }

    QString click(const QWidget& widget, QPoint point, int count = 1) {
        const auto button =
            dice_.oneIn(12) ? dice_.pick({Qt::RightButton, Qt::MiddleButton}) : Qt::LeftButton;
        // The pointer has to be placed before the click, which itself carries no position.
        input.pointAt(widget, point);
        input.click(button, count);
        return QString("click button %1 x%2 on ").arg(qint64{button}).arg(count) + nameOf(widget) +
               " at " + nameOf(point);
    }

    QString clickIn(const QWidget& widget, const QRect& area) {
        return click(widget, anyPointIn(area), dice_.oneIn(4) ? 2 : 1);
    }

    QString clickAnywhere() { return clickIn(*window_, window_->rect()); }

    template <typename Kind>
    QString clickAny() {
        // A window without a usable widget of this kind gets an editing key instead, so the move
        // still queues some input.
        const auto widgets = usableIn<Kind>(*window_);
        if (widgets.empty()) return pressEditingKey();
        const QWidget* widget = dice_.pick(widgets);
        return clickIn(*widget, widget->rect());
    }

    QString clickButton() {
        const auto buttons = usableIn<QAbstractButton>(*window_);
        if (buttons.empty()) return pressClosingKey();
        const QWidget* button = dice_.pick(buttons);
        // Aims near the left edge, where check boxes and radio buttons have their mark. The blank
        // part of a wide one, to the right of its label, takes no click.
        return click(*button, {8, button->height() / 2});
    }

    /// Lists are seldom full, so this aims high.
    QString clickRow() {
        const auto lists = usableIn<QAbstractItemView>(*window_);
        if (lists.empty()) return clickButton();
        // The viewport holds the rows alone; headers and scroll bars lie outside it.
        const QWidget* rows = dice_.pick(lists)->viewport();
        // The height is drawn first and the point within it second. In a list 200 pixels high the
        // limit averages about 100 and the click lands about 50 from the top.
        return clickIn(*rows, {0, 0, rows->width(), dice_.below(rows->height())});
    }

    /// The caption of a child, with its buttons at the right.
    QString clickCaption() {
        const auto children = usableIn<QMdiSubWindow>(*window_);
        if (children.empty()) return clickAnywhere();
        const QWidget* child = dice_.pick(children);
        // Two times in three only the last 60 pixels are aimed at: for a child 300 wide, left is
        // 240. Otherwise the strip covers the whole width.
        const int left = dice_.oneIn(3) ? 0 : child->width() - 60;
        return clickIn(*child, {left, 0, child->width() - left, 22});
    }

    QString drag() {
        const QPoint start = anyPointIn(window_->rect());
        const Qt::KeyboardModifiers modifiers = anyModifiers();
        QString told = QString("drag with %1 from ").arg(modifiers.toInt(), 0, 16) + nameOf(start);
        // Held from before the press until after the release. The empty set at the end lets go of
        // them, or they would count for the input of later plans.
        input.holdModifiers(modifiers);
        input.pointAt(*window_, start);
        input.press(Qt::LeftButton);
        for (int moves = dice_.between(1, 4); moves > 0; --moves) {
            const int reach = dice_.pick({20, 100, 600});
            // The rectangle lies around zero, so a reach of 20 gives steps of up to 20 pixels in
            // either direction. Steps are relative and may lead out of the window.
            const QPoint distance = anyPointIn({-reach, -reach, 2 * reach, 2 * reach});
            input.moveBy(distance);
            told += " by " + nameOf(distance);
            // The keys go into the queue between two moves, so they arrive while the button is
            // still down.
            if (dice_.oneIn(8)) told += ", " + (dice_.oneIn(2) ? pressAnyKey() : pressEditingKey());
        }
        input.release(Qt::LeftButton);
        input.holdModifiers({});
        return told;
    }

    QString turnWheel() {
        const int notches = dice_.between(-9, 9);
        // One turn in four is sideways. Zero notches can be drawn too, and are sent like the rest.
        const QPoint turn = dice_.oneIn(4) ? QPoint(notches, 0) : QPoint(0, notches);
        input.pointAt(*window_, anyPointIn(window_->rect()));
        input.wheel(turn);
        return "wheel " + nameOf(turn);
    }

    QString openMenu() {
        const QMenuBar* bar = window_->findChild<QMenuBar*>();
        // Only frameMoves leads here, and the move counts on the frame having a menu bar with at
        // least one title.
        QAction* title = dice_.pick(bar->actions());
        return click(*bar, bar->actionGeometry(title).center()) + " " + title->text();
    }

    QString chooseItem() {
        const auto* menu = qobject_cast<QMenu*>(window_);
        // Not every popup is a menu: the list of a combo box is one too, and gets a plain click.
        if (!menu || menu->isEmpty()) return clickAnywhere();
        QAction* item = dice_.pick(menu->actions());
        return click(*menu, menu->actionGeometry(item).center()) + " " + item->text();
    }

    QString resize() {
        const QSize size{dice_.between(1, 700), dice_.between(1, 500)};
        // The normal state fills three of the five places. A size is rolled and told for every
        // state, but applied only for this one.
        const auto state = dice_.pick({Qt::WindowNoState, Qt::WindowNoState, Qt::WindowNoState,
                                       Qt::WindowMaximized, Qt::WindowMinimized});
        // Acts at once and queues nothing, unlike the other moves. The state comes first so that
        // the new size is given to a window that is back to normal.
        window_->setWindowState(state);
        if (state == Qt::WindowNoState) window_->resize(size);
        return QString("window state %1, size %2x%3")
            .arg(qint64{state})
            .arg(size.width())
            .arg(size.height());
    }

    QString close() {
        // Closing waits its turn in the queue, so plan() returns before the window reacts. If the
        // window has gone in the meantime, the pointer is null and nothing happens.
        input.add([window = QPointer(window_->windowHandle())] {
            if (window) window->close();
        });
        return "close";
    }

    // The weights add up to 230, so an editing key comes up in 80 of 230 plans, a little over a
    // third.
    static constexpr Move frameMoves[] = {{80, &Planner::pressEditingKey},
                                          {16, &Planner::pressAnyKey},
                                          {50, &Planner::typeCharacter},
                                          {25, &Planner::typeWord},
                                          {20, &Planner::clickAnywhere},
                                          {4, &Planner::clickAny<QWidget>},
                                          {4, &Planner::clickRow},
                                          {4, &Planner::clickCaption},
                                          {16, &Planner::drag},
                                          {6, &Planner::turnWheel},
                                          {4, &Planner::openMenu},
                                          {1, &Planner::resize}};

    // The weights add up to 20, half of which goes to choosing an item.
    static constexpr Move menuMoves[] = {
        {10, &Planner::chooseItem},   {4, &Planner::pressEditingKey}, {1, &Planner::pressAnyKey},
        {1, &Planner::typeCharacter}, {3, &Planner::pressClosingKey}, {1, &Planner::drag}};

    // The weights add up to 99, so nearly a third of the plans click a button. Only this table can
    // close a window directly.
    static constexpr Move dialogMoves[] = {{32, &Planner::clickButton},
                                           {22, &Planner::fillField},
                                           {14, &Planner::clickRow},
                                           {4, &Planner::clickAny<QComboBox>},
                                           {3, &Planner::clickAny<QWidget>},
                                           {8, &Planner::pressEditingKey},
                                           {3, &Planner::pressAnyKey},
                                           {3, &Planner::typeWord},
                                           {1, &Planner::typeCharacter},
                                           {1, &Planner::drag},
                                           {1, &Planner::turnWheel},
                                           {6, &Planner::pressClosingKey},
                                           {1, &Planner::close}};

    Dice& dice_;
    Vocabulary vocabulary_;
    // Not owned, and chosen anew by each plan(). The moves count on its being set, and the steps
    // they queue as lambdas hold a QPointer instead of this.
    QWidget* window_ = nullptr;
};

RandomUser::RandomUser(Dice& dice, Vocabulary vocabulary)
    : planner_(std::make_unique<Planner>(dice, std::move(vocabulary))) {}

// Defined here because unique_ptr needs the complete Planner to delete it, and the header only
// declares that class.
RandomUser::~RandomUser() = default;

bool RandomUser::isAsked() const {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget();
}

bool RandomUser::isAtFrame() const {
    // An open popup does not change Qt's active window, so the frame can still be active while a
    // menu has the keys.
    return !isAsked() && isFrame(QApplication::activeWindow());
}

std::string RandomUser::plan() {
    return planner_->plan().toStdString();
}

void RandomUser::planRetreat() {
    // The window is looked up on delivery, not now, so the step closes whichever has the keys by
    // then. proceed() delivers nothing without such a window, so there is one to close.
    planner_->input.add([] { keyboardWindow()->close(); });
}

bool RandomUser::proceed() {
    manageFocus();
    // With no window to take keys this gives true and leaves the queue as it is: the plan is not
    // over, only waiting.
    return !keyboardWindow() || planner_->input.deliverNext();
}

}  // namespace kelm
