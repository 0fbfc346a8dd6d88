#include "platform/window/look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/graphics/font_peer.h"

namespace kelm {
namespace {

constexpr int interfacePoints = 9;

QColor troughColor(const QStyleOption& option) {
    const bool pressed = option.state & QStyle::State_Sunken;
    return pressed ? QColor(64, 64, 64) : QColor(224, 224, 224);
}

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Windows") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override {
        switch (hint) {
            // Only a bar that F10 selected keeps the keys: Alt belongs to the keymap.
            case SH_MenuBar_AltKeyNavigation:
                return widget &&
                       (widget->hasFocus() || widget->property(menuBarSelecting).toBool());
            case SH_UnderlineShortcut: return true;
            default: return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        switch (element) {
            // Without the rule under the menu bar, of which the titles leave only a part.
            case CE_MenuBarEmptyArea:
                return painter->fillRect(option->rect, option->palette.button());
            // Qt shares a chequered fill out among threads, and every scroll would wait for them.
            case CE_ScrollBarSubPage:
            case CE_ScrollBarAddPage: return painter->fillRect(option->rect, troughColor(*option));
            default: return QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    /// The built-in pictures of the caption and menu bar spare the start the loading of every image
    /// decoder.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const bool neededAtStart =
            icon <= SP_TitleBarContextHelpButton || icon == SP_ToolBarHorizontalExtensionButton;
        return neededAtStart ? standardPixmap(icon, option, widget)
                             : QProxyStyle::standardIcon(icon, option, widget);
    }
};

QPalette classicPalette() {
    const QColor face(192, 192, 192);
    const QColor shadow(128, 128, 128);
    const QColor navy(0, 0, 128);

    QPalette palette(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white,
                     face);
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, navy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

}  // namespace

void applyClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(toQt(FontDescription::ofPoints("Helv", interfacePoints)));
}

}  // namespace kelm
