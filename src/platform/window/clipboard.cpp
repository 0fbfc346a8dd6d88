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

class HostClipboard : public Clipboard {
public:
    void put(std::string_view text, std::string_view format, std::string_view data) override {
        auto offer = std::make_unique<QMimeData>();
        offer->setText(documentToQt(text).replace("\r\n", "\n"));
        offer->setData(mimeTypeOf(exactText), QByteArrayView(text).toByteArray());
        offer->setData(mimeTypeOf(format), QByteArrayView(data).toByteArray());
        QGuiApplication::clipboard()->setMimeData(offer.release());
    }

    bool hasText() const override { return contents() && contents()->hasText(); }

    std::optional<std::string> text() const override {
        if (auto exact = data(exactText)) return exact;
        if (!hasText()) return std::nullopt;
        return documentFromQt(contents()->text().replace("\r\n", "\n").replace("\n", "\r\n"));
    }

    std::optional<std::string> data(std::string_view format) const override {
        const QString type = mimeTypeOf(format);
        if (!contents() || !contents()->hasFormat(type)) return std::nullopt;
        return contents()->data(type).toStdString();
    }
};

}  // namespace

Clipboard& hostClipboard() {
    static HostClipboard clipboard;
    return clipboard;
}

}  // namespace kelm
