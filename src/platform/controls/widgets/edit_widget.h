#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "platform/controls/dialog_layout.h"

namespace kelm {

/// A field's bytes as Qt shows them, and back again without loss.
QString fieldToQt(std::string_view bytes, const FieldStyle& style);
std::string fieldFromQt(const QString& text, const FieldStyle& style);

/// The room that a field's text is given in that widget's font.
int fieldWidth(const QWidget& widget, int characters);

/// A line edit that holds the user, but not the program, to its style.
class EditWidget : public QLineEdit {
public:
    EditWidget(const FieldStyle& style, QWidget* parent);

    const FieldStyle& fieldStyle() const { return style_; }
    std::string bytes() const { return fieldFromQt(text(), style_); }
    void setBytes(std::string_view bytes) { setText(fieldToQt(bytes, style_)); }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Through the program's own clipboard, so that the field's bytes come back as they went.
    void copyBytes();
    void cutBytes();
    void pasteBytes();

    void conform();
    bool isTooLong(const QString& candidate) const;

    FieldStyle style_;
    QString previous_;  ///< The text before the user's latest edit.
};

}  // namespace kelm
