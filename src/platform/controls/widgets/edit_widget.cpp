/*
 * Converts field text between the program's bytes and Qt's strings, and trims what the user enters
 * to the field's style. A user's edit reaches conform() by textEdited, while textChanged records
 * the resulting text in previous_ for comparison with the next edit. Copy, cut and paste use
 * hostClipboard(), whether they come from a key or from the menu.
 */
#include "platform/controls/widgets/edit_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "platform/window/clipboard.h"
#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr int frameWidth = 10;

/// Text from a field keeps no shape of its own.
constexpr std::string_view fieldFormat = "KelmField";

void raiseAsciiLetters(QString& text) {
    for (QChar& character : text) {
        if (character >= u'a' && character <= u'z') character = character.toUpper();
    }
}

}  // namespace

QString fieldToQt(std::string_view bytes, const FieldStyle& style) {
    return style.hostText ? pathToQt(bytes) : documentToQt(bytes);
}

std::string fieldFromQt(const QString& text, const FieldStyle& style) {
    return style.hostText ? pathFromQt(text) : documentFromQt(text);
}

int fieldWidth(const QWidget& widget, int characters) {
    // With a zero 7 pixels wide, 20 characters get 7 * 20 + 10 = 150 pixels.
    return widget.fontMetrics().horizontalAdvance(u'0') * characters + frameWidth;
}

EditWidget::EditWidget(const FieldStyle& style, QWidget* parent)
    : QLineEdit(parent), style_(style) {
    setReadOnly(style.readOnly);
    // Qt sends textEdited before textChanged, so conform() still finds the text from before the
    // edit in previous_. setText() sends only textChanged, which is why the program's own texts
    // are not trimmed.
    connect(this, &QLineEdit::textEdited, this, &EditWidget::conform);
    // Reads text() and not the signal's argument, which is out of date when conform() has replaced
    // the text in between.
    connect(this, &QLineEdit::textChanged, this, [this] { previous_ = text(); });
}

QSize EditWidget::sizeHint() const {
    return {fieldWidth(*this, style_.width), QLineEdit::sizeHint().height()};
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    // Caught before the base class, which would put Qt's text on the clipboard in place of the
    // field's bytes.
    if (event->matches(QKeySequence::Copy)) return copyBytes();
    if (event->matches(QKeySequence::Cut)) return cutBytes();
    if (event->matches(QKeySequence::Paste)) return pasteBytes();
    QLineEdit::keyPressEvent(event);
}

/// Qt's own menu, but for the three that go through the program's clipboard.
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, so the menu must outlive this call and delete itself when it
    // closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* label, QKeySequence::StandardKey key, bool enabled,
                         void (EditWidget::*handler)()) {
        const QString keyText = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action =
            menu->addAction(QLineEdit::tr(label) + (keyText.isEmpty() ? "" : '\t' + keyText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
    };
    const bool writable = !isReadOnly();
    const bool selected = hasSelectedText() && echoMode() == Normal;
    add("&Undo", QKeySequence::Undo, writable && isUndoAvailable(), &QLineEdit::undo);
    add("&Redo", QKeySequence::Redo, writable && isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, writable && selected, &EditWidget::cutBytes);
    add("&Copy", QKeySequence::Copy, selected, &EditWidget::copyBytes);
    add("&Paste", QKeySequence::Paste, writable && hostClipboard().hasText(),
        &EditWidget::pasteBytes);
    // Deleting reveals nothing, so unlike Cut it is offered for masked text too.
    add("Delete", QKeySequence::UnknownKey, writable && hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !text().isEmpty(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

void EditWidget::copyBytes() {
    // The keys arrive here whatever the menu has disabled, so the conditions are tested again.
    if (!hasSelectedText() || echoMode() != Normal) return;
    hostClipboard().put(fieldFromQt(selectedText(), style_), fieldFormat, {});
}

void EditWidget::cutBytes() {
    if (isReadOnly() || !hasSelectedText() || echoMode() != Normal) return;
    copyBytes();
    del();
}

void EditWidget::pasteBytes() {
    const std::optional<std::string> bytes = hostClipboard().text();
    // insert() replaces the selection and counts as an edit, so pasted text goes through conform()
    // as well.
    if (!isReadOnly() && bytes) insert(fieldToQt(*bytes, style_));
}

/// What was typed or pasted ends at the cursor, so only the text before that is trimmed.
void EditWidget::conform() {
    QString head = text().left(cursorPosition());
    const QString tail = text().mid(cursorPosition());

    // A line break that this edit brought in ends the entry: "ab\r\ncd" put into an empty field
    // leaves "ab". If the text already had one, its breaks stay.
    if (head.contains(u'\n') && !previous_.contains(u'\n')) {
        head.truncate(head.indexOf(u'\n'));
        if (head.endsWith(u'\r')) head.chop(1);
    }
    if (style_.digitsOnly) head.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    if (style_.upperCase) raiseAsciiLetters(head);
    // Shortens a long paste in one step, since the loop below converts the whole text again for
    // each character it drops.
    if (style_.limit > 0) head.truncate(std::max<qsizetype>(style_.limit, previous_.size()));
    // With a limit of 5 and one byte per character, pasting "XY" after the "ab" of "abcde" gives 7
    // bytes. The head loses Y, then X, and "abcde" is back.
    while (!head.isEmpty() && isTooLong(head + tail)) {
        // Both halves of a surrogate pair go together, as one half alone is not a character.
        head.chop(head.size() > 1 && head.back().isLowSurrogate() ? 2 : 1);
    }

    // setText() clears the undo history and moves the cursor to the end, so it is kept for edits
    // that needed trimming.
    if (head + tail == text()) return;
    setText(head + tail);
    setCursorPosition(static_cast<int>(head.size()));
}

/// The limit counts bytes. A text that the program made longer can still be edited.
bool EditWidget::isTooLong(const QString& candidate) const {
    const auto length = std::ssize(fieldFromQt(candidate, style_));
    // With a limit of 8 and 12 bytes before the edit, 12 still pass and 13 do not. A limit of 0
    // means none.
    return style_.limit > 0 && length > style_.limit &&
           length > std::ssize(fieldFromQt(previous_, style_));
}

}  // namespace kelm
