/*
 * Plays a user's input into a Qt dialog and reads the dialog's state back. Methods that act on a
 * control pass through reach(), which activates the window, checks that the control can be used
 * and gives it the focus. Methods that read a control use find() alone, so they also answer for a
 * hidden or disabled one. Either way a missing control is reported as a test failure and comes
 * back as null, which the callers check.
 */
#include "support/dialog_user.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "platform/controls/widgets/combo_widget.h"
#include "platform/controls/widgets/dialog_widget.h"
#include "platform/controls/widgets/list_widget.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/qt_keys.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"
#include "support/dialog_user_peer.h"

namespace kelm {
namespace {

// Runs the events that are pending now, so that focus changes, repaints and posted calls take
// effect before the test looks at the result.
void settle() {
    QApplication::processEvents();
}

// A null dialog, a dialog that is no DialogWidget and a control of another type than Widget all
// end in the same failure as an unknown id, with null returned.
template <typename Widget = QWidget>
Widget* find(QDialog* dialog, ControlId id) {
    const auto* built = dynamic_cast<DialogWidget*>(dialog);
    auto* widget = built ? dynamic_cast<Widget*>(built->control(id)) : nullptr;
    if (!widget) ADD_FAILURE() << "The dialog has no such control as " << id.value;
    return widget;
}

/// Gives the dialog the keyboard. False when it cannot have it.
bool activate(QDialog* dialog) {
    // The pointer is null once the dialog has been destroyed, because the peer holds it in a
    // QPointer.
    if (!dialog || !dialog->isVisible()) {
        ADD_FAILURE() << "The dialog is not open";
        return false;
    }
    dialog->activateWindow();
    settle();
    return true;
}

/// Moves the focus to a control, as the user's pointing at it would.
template <typename Widget = QWidget>
Widget* reach(QDialog* dialog, ControlId id) {
    // The lookup is skipped when the dialog is not open, so that one cause does not report two
    // failures.
    Widget* widget = activate(dialog) ? find<Widget>(dialog, id) : nullptr;
    if (!widget) return nullptr;
    if (!widget->isEnabled() || !widget->isVisible()) {
        ADD_FAILURE() << "Control " << id.value << " is disabled or hidden";
        return nullptr;
    }
    widget->setFocus(Qt::MouseFocusReason);
    return widget;
}

// Null for a null widget, for a combo box that is not editable and for a widget of any other kind.
QLineEdit* lineEditOf(QWidget* widget) {
    const auto* combo = qobject_cast<QComboBox*>(widget);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
}

// Digits and letters have the same codes in both enumerations. For the rest the mapping of
// keyEventOf() is searched backwards: each candidate Qt key is translated until one yields the
// wanted key. Without a match the result is Key_unknown.
Qt::Key toQt(Key key) {
    const auto code = static_cast<Qt::Key>(key);
    if ((code >= Qt::Key_0 && code <= Qt::Key_9) || (code >= Qt::Key_A && code <= Qt::Key_Z)) {
        return code;
    }
    // The special keys are tried before the printable ones, so a key that both ranges can yield
    // comes out as the special one.
    for (const auto& [first, last] :
         {std::pair(Qt::Key_Escape, Qt::Key_Menu), {Qt::Key_Space, Qt::Key_AsciiTilde}}) {
        for (int candidate = first; candidate <= last; ++candidate) {
            const QKeyEvent event(QEvent::KeyPress, candidate, Qt::NoModifier);
            if (keyEventOf(event).stroke.keyCode == key) return static_cast<Qt::Key>(candidate);
        }
    }
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers toQt(ShiftState state) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, holds(state, ShiftState::Shift))
        .setFlag(Qt::ControlModifier, holds(state, ShiftState::Control))
        .setFlag(Qt::AltModifier, holds(state, ShiftState::Alt));
}

// The press goes through QTest::simulateEvent, which offers it to shortcuts first, as mnemonics
// need. The target is chosen once, so the release reaches the same widget even if the press moves
// the focus.
void sendKey(QDialog& dialog, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::simulateEvent(target, true, key, modifiers, text, false);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    settle();
}

// Gives a point in viewport coordinates, a little inside the item's top left corner. The scrolling
// has to come first, because visualRect() depends on the scroll position.
QPoint pointAt(ListWidget& list, int index) {
    EXPECT_TRUE(list.items().has(index)) << "The list has no item " << index;
    list.scrollTo(list.items().index(index));
    return list.visualRect(list.items().index(index)).topLeft() + QPoint(3, 3);
}

}  // namespace

// A window whose widget is not a QDialog leaves the peer's pointer null, and isOpen() is then
// false.
DialogUser::DialogUser(const Window& dialog)
    : DialogUser(userOf(qobject_cast<QDialog*>(widgetOf(&dialog)))) {}

bool DialogUser::isOpen() const {
    return peer_->dialog && peer_->dialog->isVisible();
}

// The dialog must still exist, though it may be hidden.
std::string DialogUser::caption() const {
    return peer_->dialog->windowTitle().toStdString();
}

// In Qt, pos() counts the window's frame and size() does not. The origin therefore matches what
// moveTo() sets.
Rect DialogUser::screenRect() const {
    return fromQt(QRect(peer_->dialog->pos(), peer_->dialog->size()));
}

void DialogUser::type(ControlId id, std::string_view text) {
    QLineEdit* edit = lineEditOf(reach(peer_->dialog, id));
    ASSERT_TRUE(edit) << "Control " << id.value << " takes no typing";
    // With everything selected, the first character typed replaces the old text. An empty text has
    // no such character, so Back deletes the selection instead.
    edit->selectAll();
    if (text.empty()) press(Key::Back);
    type(text);
}

// An EditWidget, alone or inside a combo box, has the bytes converted by its own field style; any
// other focus takes them as pathToQt() does. Each character is one press and release without
// modifiers: "b" is sent as Qt::Key_B with the text "b".
void DialogUser::type(std::string_view text) {
    if (!activate(peer_->dialog)) return;
    const auto* edit = dynamic_cast<EditWidget*>(lineEditOf(peer_->dialog->focusWidget()));
    for (const QChar character : edit ? fieldToQt(text, edit->fieldStyle()) : pathToQt(text)) {
        sendKey(*peer_->dialog, static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
    }
}

void DialogUser::press(Key key, ShiftState shiftState) {
    if (!activate(peer_->dialog)) return;
    // Qt reports Shift with Tab as a key of its own, Key_Backtab.
    const Qt::Key code =
        key == Key::Tab && holds(shiftState, ShiftState::Shift) ? Qt::Key_Backtab : toQt(key);
    // Only a printable key without modifiers carries text. Qt's special keys lie far above
    // Key_AsciiTilde, so they carry none, while code 0x41 is Key_A and types "a".
    const bool types = code <= Qt::Key_AsciiTilde && shiftState == ShiftState::None;
    sendKey(*peer_->dialog, code, types ? QString(QChar(code).toLower()) : QString(),
            toQt(shiftState));
}

// The button's click() calls the connected slots directly, so it returns after they have finished.
void DialogUser::click(ControlId id) {
    if (auto* button = reach<QAbstractButton>(peer_->dialog, id)) button->click();
    settle();
}

void DialogUser::select(ControlId id, int index) {
    QWidget* widget = reach(peer_->dialog, id);
    if (auto* list = dynamic_cast<ListWidget*>(widget)) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, pointAt(*list, index));
    } else if (auto* combo = dynamic_cast<ComboWidget*>(widget)) {
        ASSERT_TRUE(combo->items().has(index)) << "The combo box has no item " << index;
        combo->setCurrentIndex(index);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // it is emitted here for the handlers that wait for it.
        emit combo->activated(index);
    } else {
        ADD_FAILURE() << "Control " << id.value << " has no items";
    }
    settle();
}

// The item must match exactly, and the first of several equal ones is taken.
void DialogUser::select(ControlId id, std::string_view item) {
    const std::vector<std::string> all = items(id);
    const auto found = std::ranges::find(all, item);
    ASSERT_NE(found, all.end()) << "There is no item " << item;
    select(id, static_cast<int>(found - all.begin()));
}

// The first select() checks that the control can be used and makes the item current. A combo box
// passes that step but then fails in find(), since only lists take a double click.
void DialogUser::doubleClick(ControlId id, int index) {
    select(id, index);
    if (auto* list = find<ListWidget>(peer_->dialog, id)) {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, pointAt(*list, index));
    }
    settle();
}

// For a combo box the event goes to the line edit inside it.
void DialogUser::openContextMenu(ControlId id) {
    QLineEdit* edit = lineEditOf(reach(peer_->dialog, id));
    ASSERT_TRUE(edit) << "Control " << id.value << " has no menu of its own";
    QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    settle();
}

void DialogUser::chooseFromContextMenu(ControlId id, std::string_view item) {
    openContextMenu(id);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "No menu opened";
    for (QAction* action : menu->actions()) {
        // Mnemonic signs and the shortcut after the tab are left out of the comparison, so
        // "&Copy\tCtrl+C" matches "Copy".
        if (action->text().remove('&').section('\t', 0, 0) != QString::fromUtf8(item)) continue;
        // The menu closes before the action runs, so it is not still the active popup if the
        // action opens a dialog.
        menu->close();
        action->trigger();
        return settle();
    }
    // Closed on failure too, or the menu would stay open over the steps that follow.
    menu->close();
    ADD_FAILURE() << "There is no menu item " << item;
}

void DialogUser::focus(ControlId id) {
    reach(peer_->dialog, id);
    settle();
}

// This sends a close event, which the dialog may refuse; isOpen() tells whether it did.
void DialogUser::clickCloseBox() {
    if (activate(peer_->dialog)) peer_->dialog->close();
    settle();
}

void DialogUser::moveTo(Point origin) {
    peer_->dialog->move(kelm::toQt(origin));
    settle();
}

// Edits and combo boxes return their bytes. Other widgets, such as labels and buttons, answer
// through Qt's "text" property, which gives an empty string where there is none.
std::string DialogUser::text(ControlId id) const {
    const QWidget* widget = find(peer_->dialog, id);
    if (const auto* edit = dynamic_cast<const EditWidget*>(widget)) return edit->bytes();
    if (const auto* combo = dynamic_cast<const ComboWidget*>(widget)) return combo->bytes();
    return widget ? widget->property("text").toString().toStdString() : "";
}

std::string DialogUser::selectedText(ControlId id) const {
    const auto* edit = dynamic_cast<EditWidget*>(lineEditOf(find(peer_->dialog, id)));
    return edit ? fieldFromQt(edit->selectedText(), edit->fieldStyle()) : "";
}

// A control that is neither a list nor a combo box has no items, which is not a failure.
std::vector<std::string> DialogUser::items(ControlId id) const {
    const QWidget* widget = find(peer_->dialog, id);
    if (const auto* list = dynamic_cast<const ListWidget*>(widget)) return list->items().items();
    if (const auto* combo = dynamic_cast<const ComboWidget*>(widget)) return combo->items().items();
    return {};
}

std::optional<int> DialogUser::selection(ControlId id) const {
    const QWidget* widget = find(peer_->dialog, id);
    if (const auto* list = dynamic_cast<const ListWidget*>(widget)) return list->selectedRow();
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    // Qt's index of -1 for no current item becomes nullopt.
    if (!combo || combo->currentIndex() < 0) return std::nullopt;
    return combo->currentIndex();
}

bool DialogUser::isChecked(ControlId id) const {
    const auto* button = find<QAbstractButton>(peer_->dialog, id);
    return button && button->isChecked();
}

bool DialogUser::isEnabled(ControlId id) const {
    const QWidget* widget = find(peer_->dialog, id);
    return widget && widget->isEnabled();
}

// Qt counts a control as visible only if its parents are too, so this is false throughout a hidden
// dialog.
bool DialogUser::isVisible(ControlId id) const {
    const QWidget* widget = find(peer_->dialog, id);
    return widget && widget->isVisible();
}

bool DialogUser::hasFocus(ControlId id) const {
    settle();
    const QWidget* widget = find(peer_->dialog, id);
    // The focus may be on a child, such as the line edit of a combo box. isAncestorOf() is also
    // true for the widget itself, and false when nothing has the focus.
    return widget && widget->isAncestorOf(peer_->dialog->focusWidget());
}

void DialogUser::screenshot(std::string_view path) const {
    settle();
    EXPECT_TRUE(peer_->dialog->grab().save(pathToQt(path), "PNG"));
}

}  // namespace kelm
