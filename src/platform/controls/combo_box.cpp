/*
 * Ties a combo box to its Qt widget: user actions come out as callbacks, while selection and text
 * pass straight through to the widget. Signals cover picks and typing; keys and loss of focus have
 * to be caught as raw events, which the peer hands to a filter before they take effect.
 */
#include "platform/controls/combo_box.h"

#include <QAbstractItemView>

#include "platform/controls/widgets/combo_widget.h"
#include "platform/controls/widgets/control_peer.h"
#include "platform/window/qt_keys.h"

namespace kelm {
namespace {

bool isCapturable(Key key) {
    return key != Key::Tab && key != Key::Shift && key != Key::Control && key != Key::Alt;
}

bool captureKey(const ComboBox& box, QKeyEvent& event) {
    const KeyStroke stroke = keyEventOf(event).stroke;
    // With no handler set, or for Tab and the bare modifiers, the event is left alone, so the user
    // can still tab out of a capturing box.
    if (!box.onCaptureKey || !isCapturable(stroke.keyCode)) return false;
    // Accepting the override keeps the key from the mnemonics, and brings it here as a press.
    event.accept();
    // One stroke can arrive first as a ShortcutOverride and then as a KeyPress. Both are consumed,
    // but only the press is reported, so the handler hears of it once.
    if (event.type() == QEvent::KeyPress) box.onCaptureKey(stroke);
    return true;
}

/// Opening the box's list takes the focus away twice, once for the popup and once more as the
/// popup's window becomes active; neither is leaving the box.
bool leavesTheBox(const ComboBox& box, const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason &&
           !widgetAs<ComboWidget>(box).view()->isVisible();
}

bool watch(const ComboBox& box, QEvent& event) {
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) {
        return captureKey(box, static_cast<QKeyEvent&>(event));
    }
    if (event.type() == QEvent::FocusOut && box.onFocusLost &&
        leavesTheBox(box, static_cast<QFocusEvent&>(event))) {
        box.onFocusLost();
    }
    // A lost focus is announced but not consumed, unlike a captured key.
    return false;
}

}  // namespace

ComboBox::ComboBox(Dialog& dialog, ControlId id) : ItemList(dialog, id) {
    auto& widget = widgetAs<ComboWidget>(*this);
    // Qt emits activated for a user's pick even if the same item is chosen again, and not for
    // setCurrentIndex, so select() calls neither handler.
    forward(*this, widget, &QComboBox::activated, onChange);
    forward(*this, widget, &QComboBox::activated, onSelect);
    // A box that is not editable has no line edit to connect to.
    if (widget.isEditable()) forward(*this, *widget.lineEdit(), &QLineEdit::textEdited, onChange);
    static_cast<ControlPeer&>(peer()).onEvent = [this](QEvent& event) {
        return watch(*this, event);
    };
}

std::optional<int> ComboBox::selection() const {
    const int index = widgetAs<ComboWidget>(*this).currentIndex();
    return index < 0 ? std::nullopt : std::optional(index);
}

void ComboBox::select(std::optional<int> index) {
    // Qt uses -1 for no current item, so nullopt clears the selection, and selection() turns -1
    // back into nullopt.
    widgetAs<ComboWidget>(*this).setCurrentIndex(index.value_or(-1));
}

std::string ComboBox::text() const {
    return widgetAs<ComboWidget>(*this).bytes();
}

void ComboBox::setText(std::string_view text) {
    widgetAs<ComboWidget>(*this).setBytes(text);
}

void ComboBox::focusAndSelect() {
    focus();
    if (QLineEdit* edit = widgetAs<ComboWidget>(*this).lineEdit()) edit->selectAll();
}

ItemModel& ComboBox::model() const {
    return widgetAs<ComboWidget>(*this).items();
}

}  // namespace kelm
