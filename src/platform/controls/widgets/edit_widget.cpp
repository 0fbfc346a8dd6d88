#include "platform/controls/widgets/edit_widget.h"

#include <algorithm>

#include "platform/window/qt_text.h"

namespace kelm {
namespace {

constexpr int frameWidth = 10;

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
    return widget.fontMetrics().horizontalAdvance(u'0') * characters + frameWidth;
}

EditWidget::EditWidget(const FieldStyle& style, QWidget* parent)
    : QLineEdit(parent), style_(style) {
    setReadOnly(style.readOnly);
    connect(this, &QLineEdit::textEdited, this, &EditWidget::conform);
    connect(this, &QLineEdit::textChanged, this, [this] { previous_ = text(); });
}

QSize EditWidget::sizeHint() const {
    return {fieldWidth(*this, style_.width), QLineEdit::sizeHint().height()};
}

/// What was typed or pasted ends at the cursor, so only the text before that is trimmed.
void EditWidget::conform() {
    QString head = text().left(cursorPosition());
    const QString tail = text().mid(cursorPosition());

    if (head.contains(u'\n') && !previous_.contains(u'\n')) {
        head.truncate(head.indexOf(u'\n'));
        if (head.endsWith(u'\r')) head.chop(1);
    }
    if (style_.digitsOnly) head.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    if (style_.upperCase) raiseAsciiLetters(head);
    if (style_.limit > 0) head.truncate(std::max<qsizetype>(style_.limit, previous_.size()));
    while (!head.isEmpty() && isTooLong(head + tail)) {
        head.chop(head.size() > 1 && head.back().isLowSurrogate() ? 2 : 1);
    }

    if (head + tail == text()) return;
    setText(head + tail);
    setCursorPosition(static_cast<int>(head.size()));
}

/// The limit counts bytes. A text that the program made longer can still be edited.
bool EditWidget::isTooLong(const QString& candidate) const {
    const auto length = std::ssize(fieldFromQt(candidate, style_));
    return style_.limit > 0 && length > style_.limit &&
           length > std::ssize(fieldFromQt(previous_, style_));
}

}  // namespace kelm
