#include "platform/controls/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/controls/widgets/modal.h"
#include "platform/window/placement.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

struct ButtonSet {
    QMessageBox::StandardButtons all;
    QMessageBox::StandardButton byDefault;
    Answer cautious;
};

ButtonSet buttonSet(MessageButtons buttons) {
    using Box = QMessageBox;
    switch (buttons) {
        case MessageButtons::YesNo: return {Box::Yes | Box::No, Box::Yes, Answer::No};
        case MessageButtons::NoYes: return {Box::Yes | Box::No, Box::No, Answer::No};
        case MessageButtons::YesNoCancel:
            return {Box::Yes | Box::No | Box::Cancel, Box::Yes, Answer::Cancel};
        default: return {Box::Ok, Box::Ok, Answer::Ok};
    }
}

}  // namespace

Answer showMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                      MessageButtons buttons, MessageIcon icon) {
    // The box must come up in front of a dialog that is already waiting.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent && widgetOf(owner)) parent = widgetOf(owner)->window();

    const ButtonSet set = buttonSet(buttons);
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    captionToQt(caption), {}, set.all, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(displayToQt(text));
    box.setDefaultButton(set.byDefault);

    // Qt would centre the box on its owner before the desktop has framed it, too high by the
    // height of a title.
    const WindowPeer* over = parent ? WindowPeer::around(parent) : nullptr;
    const int pressed = runModal(box, [over = over ? QPointer(over) : nullptr](Window& window) {
        centreWindowOver(window, over ? over->window : nullptr);
    });
    if (pressed == QMessageBox::Yes) return Answer::Yes;
    return pressed == QMessageBox::No ? Answer::No : set.cautious;
}

}  // namespace kelm
