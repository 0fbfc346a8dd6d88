/*
 * Turns each request for help into calls on the HelpWidget that the window wraps. The file is
 * opened first and the page shown after, because opening a file may discard the book and the
 * visited pages that the second call works on.
 */
#include "platform/help/help_viewer.h"

#include "platform/controls/widgets/control_peer.h"
#include "platform/help/help_widget.h"
#include "platform/window/qt_text.h"

namespace kelm {

// The widget changes its own title with each page, so the peer's copy is kept in step through the
// signal.
HelpViewer::HelpViewer() : Window(std::make_unique<WindowPeer>(new HelpWidget)) {
    QObject::connect(widgetOf(this), &QWidget::windowTitleChanged, &peer(),
                     [this](const QString& title) { peer().title = title.toStdString(); });
}

void HelpViewer::showContents(std::string_view helpFile) {
    auto& widget = widgetAs<HelpWidget>(*this);
    widget.open(helpFile);
    widget.showContents();
}

void HelpViewer::showContext(std::string_view helpFile, std::string_view context) {
    auto& widget = widgetAs<HelpWidget>(*this);
    widget.open(helpFile);
    widget.showAnchor(displayToQt(context));
}

void HelpViewer::showKeyword(std::string_view helpFile, std::string_view keyword) {
    auto& widget = widgetAs<HelpWidget>(*this);
    widget.open(helpFile);
    widget.showKeyword(displayToQt(keyword));
}

std::string HelpViewer::pageText() const {
    return widgetAs<HelpWidget>(*this).pageText().toStdString();
}

}  // namespace kelm
