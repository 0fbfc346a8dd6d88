/*
 * Turns mouse input into a pressed look, a lasting down state and a command posted to the frame. A
 * left press captures the button, moving the mouse switches the pressed look as the pointer leaves
 * and returns, and a release over the button changes the state and posts the command. Radio
 * partners are linked in a ring, through which one going down raises the others. Painting works
 * from the depth that these states give the face.
 */
#include "ui/bars/tool_bar_button.h"

#include <utility>

#include "platform/window/application.h"
#include "resources/menus.h"
#include "ui/bars/tool_bar.h"

namespace kelm {
namespace {

constexpr Size buttonSize{23, 23};

/// The first pixel inside the outline.
constexpr int faceStart = 1;

}  // namespace

ToolBarButton::ToolBarButton(ToolBar& bar, Command command, int imageIndex, ButtonKind kind,
                             ToolBarButton* partner)
    : BarControl(bar, command, helpTextOf(command)), imageIndex_(imageIndex), kind_(kind) {
    // The swap puts the new button between the partner and its successor: if A links to itself,
    // adding B gives A to B to A.
    if (partner) std::swap(nextInRing_, partner->nextInRing_);
}

ToolBarButton::~ToolBarButton() {
    // The ring has no backward links, so the predecessor is found by walking all the way round. A
    // button without partners is its own predecessor.
    ToolBarButton* previous = this;
    while (previous->nextInRing_ != this) {
        previous = previous->nextInRing_;
    }
    previous->nextInRing_ = nextInRing_;
}

Size ToolBarButton::wantedSize() const {
    return buttonSize;
}

void ToolBarButton::enable(bool enabled) {
    enabled_ = enabled;
    captured_ = pressed_ = false;
    invalidate();
}

void ToolBarButton::setDown(bool down) {
    if (kind_ == ButtonKind::Push) return;
    down_ = down;
    pressed_ = false;
    invalidate();
    if (!down || kind_ != ButtonKind::Radio) return;
    for (auto* partner = nextInRing_; partner != this; partner = partner->nextInRing_) {
        // A partner that is told to go up returns before this loop, so the calls do not run round
        // the ring.
        if (partner->kind_ == ButtonKind::Radio) partner->setDown(false);
    }
}

void ToolBarButton::onButtonDown(const MouseEvent& event) {
    BarControl::onButtonDown(event);
    if (event.button != MouseButton::Left || !enabled_) return;
    captured_ = true;
    setPressed(true);
}

void ToolBarButton::onMouseMove(const MouseEvent& event) {
    BarControl::onMouseMove(event);
    if (captured_) setPressed(Rect::at({}, clientSize()).contains(event.position));
}

void ToolBarButton::onButtonUp(const MouseEvent& event) {
    // A release outside the button ends the capture but changes nothing, which lets the user back
    // out of a click.
    if (event.button != MouseButton::Left || !std::exchange(captured_, false) || !pressed_) return;
    setPressed(false);
    if (kind_ == ButtonKind::Radio && down_) return;
    setDown(!down_);
    // The call holds a weak reference to the frame and a copy of the id, so it does not need this
    // button when it runs.
    postCall([frame = WeakRef(&bar().frame()), command = id()] {
        if (frame) frame->onCommand(command);
    });
}

void ToolBarButton::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) invalidate();
}

void ToolBarButton::onPaint(Canvas& canvas, Rect area) {
    canvas.fillRect(area, systemColor(SystemColor::ButtonFace));
    // The picture moves with the face: it starts at 2 when the button is raised, 3 when a push
    // button is pressed and 4 when a toggle is.
    const int corner = faceStart + 1 + depth();
    if (const auto& strip = bar().images(enabled_)) {
        strip->draw(canvas, {corner, corner}, imageIndex_);
    }
    drawEdges(canvas);
    canvas.frameRect(Rect::at({}, clientSize()), systemColor(SystemColor::WindowFrame));
}

/// How many pixels the face is pushed in.
int ToolBarButton::depth() const {
    if (!enabled_) return 0;
    if (pressed_) return kind_ == ButtonKind::Push ? 1 : 2;
    return down_ ? 1 : 0;
}

void ToolBarButton::drawEdges(Canvas& canvas) const {
    const int right = clientSize().width - 1 - faceStart;
    const int bottom = clientSize().height - 1 - faceStart;
    const Color shadow = systemColor(SystemColor::ButtonShadow);
    if (depth() == 0) {
        canvas.drawLines({{faceStart, bottom - 1}, {faceStart, faceStart}, {right, faceStart}},
                         systemColor(SystemColor::ButtonHighlight));
        canvas.drawLines({{right, faceStart}, {right, bottom}, {faceStart, bottom}}, shadow);
    }
    for (int line = faceStart; line < faceStart + depth(); ++line) {
        canvas.drawLines({{line, bottom}, {line, line}, {right + depth() - 1, line}}, shadow);
    }
}

}  // namespace kelm
