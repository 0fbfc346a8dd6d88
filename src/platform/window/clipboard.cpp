#include "platform/window/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/window/qt_text.h"

namespace kelm {
namespace {

/// The text once more, byte for byte: the host's form cannot tell a lone LF from a line end.
constexpr std::string_view exactText = "exact-text";

QString mimeTypeOf(std::string_view format) {
    return "application/x-kelm-" + displayToQt(format).toLower().replace(' ', '-');
}

const QMimeData* contents() {
    return QGuiApplication::clipboard()->mimeData();
}

/// Other programs see the bytes as UTF-8 where they are valid UTF-8, else as Windows-1252, and
/// their own text comes in as UTF-8. So a text that went out as Windows-1252 would come back
/// changed if only its characters were kept: hence the exact bytes beside them, and the memory of
/// the last offer for a keeper of the clipboard that takes over the text alone.
class HostClipboard : public Clipboard {
public:
    void put(std::string_view text, std::string_view format, std::string_view data) override {
        offeredBytes_ = text;
        offeredText_ = clipboardToQt(text).replace("\r\n", "\n");
        auto offer = std::make_unique<QMimeData>();
        offer->setText(offeredText_);
        offer->setData(mimeTypeOf(exactText), QByteArrayView(text).toByteArray());
        offer->setData(mimeTypeOf(format), QByteArrayView(data).toByteArray());
        QGuiApplication::clipboard()->setMimeData(offer.release());
    }

    bool hasText() const override { return contents() && contents()->hasText(); }

    std::optional<std::string> text() const override {
        if (auto exact = data(exactText)) return exact;
        if (!hasText()) return std::nullopt;
        const QString text = contents()->text();
        if (text == offeredText_) return offeredBytes_;
        return QString(text).replace("\r\n", "\n").replace("\n", "\r\n").toStdString();
    }

    std::optional<std::string> data(std::string_view format) const override {
        const QString type = mimeTypeOf(format);
        if (!contents() || !contents()->hasFormat(type)) return std::nullopt;
        return contents()->data(type).toStdString();
    }

private:
    std::string offeredBytes_;
    QString offeredText_;
};

}  // namespace

Clipboard& hostClipboard() {
    static HostClipboard clipboard;
    return clipboard;
}

}  // namespace kelm
