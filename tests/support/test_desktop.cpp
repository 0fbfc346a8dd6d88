/*
 * Runs the application on Qt's offscreen platform and plays its user. Actions send events or call
 * widgets, then settle so that their effects are there when they return. What should happen inside
 * a dialog or menu is queued beforehand, and a timer watches the front of that queue, because the
 * call that opened the dialog or menu is still blocked in its loop. Pictures come from a grab of
 * the screen, except in the search for stale pixels, which compares the window's backing store
 * before and after a repaint.
 */
#include "support/test_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include "platform/graphics/qt_geometry.h"
#include "platform/window/application_peer.h"
#include "platform/window/window_peer.h"
#include "support/test_desktop_state.h"
#include "support/window_system.h"

namespace kelm {
namespace {

constexpr Milliseconds patience{30'000};
// Also limits how long waitUntil() sleeps between two looks at its condition.
constexpr Milliseconds watchInterval{2};

/// Enough for an event to cause a layout, that a paint, and so on.
constexpr int settlingTurns = 4;

/// The offscreen platform remarks on everything that only a real desktop can do.
void dropPlatformRemarks(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not")) std::cerr << text.toStdString() << '\n';
}

std::string labelOf(const QAction& action) {
    if (action.isSeparator()) return "-";
    QString label = action.text().section('\t', 0, 0);
    // Stepping past the place of the removed '&' spares the character after it, so a doubled mark
    // leaves one: "R&&D\tF5" becomes "R&D".
    for (qsizetype mark = 0; (mark = label.indexOf('&', mark)) >= 0; ++mark) {
        label.remove(mark, 1);
    }
    return label.toStdString();
}

QAction* actionIn(const QWidget* menu, std::string_view label) {
    // Without a menu the list is empty and the answer is null, so callers can pass on openPopup()
    // unchecked.
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (labelOf(*action) == label) return action;
    }
    return nullptr;
}

QMenu* openPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QImage screenOf(const QWidget& widget, const QRect& area) {
    const QWidget* top = widget.window();
    const QPoint origin = widget.mapTo(top, area.topLeft());
    const qreal scale = top->devicePixelRatio();
    const QImage whole = top->screen()->grabWindow(top->winId()).toImage();
    // The grab is in device pixels: at a ratio of 2, an area of 10 by 10 is cut out as 20 by 20.
    return whole.copy(QRect(origin * scale, area.size() * scale));
}

}  // namespace

// Has to run before application_ is constructed, since Qt reads the platform's name when its
// application object starts. That holds because state_ is declared ahead of application_.
std::unique_ptr<TestDesktop::State> TestDesktop::prepare() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropPlatformRemarks);
    return std::make_unique<State>();
}

TestDesktop::TestDesktop() : state_(prepare()) {
    // A caret that does not blink makes every picture repeatable.
    QApplication::setCursorFlashTime(0);
}

TestDesktop::~TestDesktop() {
    // Members go in reverse order, so application_ is destroyed before state_. The timer is
    // dropped by hand so that it does not outlive the application.
    state_->watcher.reset();
    EXPECT_TRUE(state_->pending.empty()) << "An action waited for something that never came";
}

void TestDesktop::settle() {
    for (int turn = 0; turn < settlingTurns; ++turn) {
        // Inside a dialog or menu the outer dispatch has not returned yet, so only Qt's own events
        // are processed.
        if (isLoopNested()) {
            QCoreApplication::processEvents();
        } else {
            // The empty call gives waitAndDispatch() something to return for when nothing else is
            // waiting.
            postCall([] {});
            application_.waitAndDispatch();
            application_.runIdleQueue();
        }
        manageFocus();
    }
}

bool TestDesktop::waitUntil(const Condition& condition) {
    const QDeadlineTimer deadline(patience);
    // Does nothing but tick: without it, WaitForMoreEvents could sleep past the deadline when no
    // event comes.
    const Timer alarm(watchInterval, [] {});
    // The condition is asked before the deadline, so one that comes true in the last turn still
    // counts.
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void TestDesktop::when(Condition condition, Action action) {
    state_->pending.push_back({std::move(condition), std::move(action)});
    watch();
}

/// A timer does not tick inside its own tick, so each action leaves a fresh one for the next.
void TestDesktop::watch() {
    state_->watcher = std::make_unique<Timer>(watchInterval, [this] {
        if (state_->pending.empty()) return state_->watcher.reset();
        // Only the front entry is asked. Later ones wait for it even if their own conditions
        // already hold.
        if (!state_->pending.front().condition()) return;
        // Moved out first, because pop_front() destroys the entry. Being off the queue, the action
        // cannot run twice.
        const Action action = std::move(state_->pending.front().action);
        state_->pending.pop_front();
        state_->watcher.reset();
        settle();
        // Must come before the action, which may open a dialog and not return until the next entry
        // has closed it.
        watch();
        action();
    });
}

void TestDesktop::whenModal(Action action) {
    // The dialog that an action is working in must not set off the next one.
    const auto isFresh = [this] {
        const QWidget* dialog = QApplication::activeModalWidget();
        return dialog && !state_->dialogsInUse.contains(dialog);
    };
    when(isFresh, [this, action = std::move(action)] {
        // Asked again, because the loop has been turned since the condition held.
        const QWidget* dialog = QApplication::activeModalWidget();
        state_->dialogsInUse.insert(dialog);
        action();
        // The action may have destroyed the dialog, so the pointer serves only as a key. It is
        // taken out because a later dialog could get the same address.
        state_->dialogsInUse.erase(dialog);
    });
}

void TestDesktop::whenMenuOpens(Action action) {
    when([] { return openPopup() != nullptr; }, std::move(action));
}

void TestDesktop::openMenu(std::string_view title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A hidden window or one without a menu bar gives null, for which actionIn() finds
        // nothing, and the search goes on.
        auto* bar = window->isVisible() ? window->findChild<QMenuBar*>() : nullptr;
        if (QAction* action = actionIn(bar, title)) {
            bar->setActiveAction(action);
            return settle();
        }
    }
    ADD_FAILURE() << "There is no menu " << title;
}

void TestDesktop::chooseFromMenu(std::string_view title, std::string_view item) {
    openMenu(title);
    chooseItem(item);
}

void TestDesktop::openSystemMenu(const Window& child) {
    auto* subWindow = qobject_cast<QMdiSubWindow*>(widgetOf(&child));
    ASSERT_TRUE(subWindow) << "The window is no child of the frame";
    subWindow->showSystemMenu();
    settle();
}

std::vector<std::string> TestDesktop::menuItems() const {
    std::vector<std::string> labels;
    for (const QAction* action : openPopup() ? openPopup()->actions() : QList<QAction*>()) {
        if (action->isVisible()) labels.push_back(labelOf(*action));
    }
    return labels;
}

void TestDesktop::pointAtItem(std::string_view item) {
    QAction* action = actionIn(openPopup(), item);
    ASSERT_TRUE(action) << "There is no menu item " << item;
    openPopup()->setActiveAction(action);
    settle();
}

void TestDesktop::chooseItem(std::string_view item) {
    pointAtItem(item);
    const QAction* action = actionIn(openPopup(), item);
    // Return on a disabled item would leave the menu open, and whoever tracks it waiting, so Esc
    // closes it instead. The same goes for a missing item, since the assertion in pointAtItem()
    // leaves only that function.
    press(action && action->isEnabled() ? "Return" : "Esc");
}

void TestDesktop::requestClose(const Window& window) {
    widgetOf(&window)->close();
    settle();
}

void TestDesktop::dropFiles(const Window& window, const std::vector<std::string>& paths) {
    QByteArray list;
    for (const std::string& path : paths) {
        list += "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
    }
    QMimeData data;
    data.setData("text/uri-list", list);
    const QWidget* widget = widgetOf(&window);
    // The events go to the native window, so the place is in its coordinates, not the widget's.
    const QPoint place = widget->mapTo(widget->window(), widget->rect().center());
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, {});
    // The enter event must come first: Qt picks the widget under the pointer then, and hands the
    // drop to that one.
    QCoreApplication::sendEvent(widget->window()->windowHandle(), &enter);
    QCoreApplication::sendEvent(widget->window()->windowHandle(), &drop);
    settle();
}

std::string TestDesktop::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TestDesktop::setClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

std::string TestDesktop::captionOf(const Window& window) const {
    const QWidget* widget = widgetOf(&window);
    // A child of the frame has no native window of its own, so its caption is taken from the
    // widget.
    return (widget->isWindow() ? widget->windowHandle()->title() : widget->windowTitle())
        .toStdString();
}

Color TestDesktop::pixelAt(const Window& window, Point point) {
    return pixelsIn(window, Rect::at(point, {1, 1})).front();
}

std::vector<Color> TestDesktop::pixelsIn(const Window& window, Rect area) {
    settle();
    const QImage image = screenOf(*window.peer().client(), toQt(area));
    std::vector<Color> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.push_back(fromQt(image.pixelColor(x, y)));
        }
    }
    return pixels;
}

void TestDesktop::saveScreenshot(const Window& window, const std::string& path) {
    settle();
    const QWidget* widget = widgetOf(&window);
    EXPECT_TRUE(screenOf(*widget, widget->rect()).save(QString::fromStdString(path)));
}

std::optional<Rect> TestDesktop::staleArea(const Window& window) {
    QWidget* widget = widgetOf(&window);
    const auto picture = [widget]() -> const QImage& {
        // Layout comes before painting because it can move widgets and so ask for more of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return *static_cast<QImage*>(widget->backingStore()->paintDevice());
    };
    const QImage& first = picture();

    // Fresh memory for every picture would take longer than the painting.
    QImage& shown = state_->picture;
    if (shown.size() != first.size()) shown = first.copy();
    // The first picture is the backing store's own memory, which the repaint below overwrites, so
    // its pixels have to be copied out.
    std::copy_n(first.constBits(), first.sizeInBytes(), shown.bits());
    widget->update();
    const QImage& fresh = picture();
    if (shown == fresh) return std::nullopt;

    shown.save("shown.png");
    fresh.save("fresh.png");
    QRect stale;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            // A null rectangle adds nothing to a union, so the first stale pixel starts the
            // bounds. Pixels at (3, 4) and (10, 6) give an area 8 wide and 3 high.
            if (shown.pixel(x, y) != fresh.pixel(x, y)) stale |= QRect(x, y, 1, 1);
        }
    }
    return fromQt(stale);
}

void TestDesktop::reopen() {
    // Calls posted before the quit would otherwise run in the next loop.
    Application::Peer::current->posted.clear();
    Application::Peer::current->quitting = false;
}

}  // namespace kelm
