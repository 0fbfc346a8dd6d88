#include "ui/bars/main_status_bar.h"

#include "foundation/ascii.h"

namespace kelm {
namespace {

constexpr int fontPoints = 8;
constexpr int positionWidth = 83;
constexpr int modeWidth = 25;
constexpr int lineDigits = 5;
constexpr int columnDigits = 4;

constexpr std::string_view recordingMark = "REC";
constexpr std::string_view overwriteMark = "OVR ";

std::string lineAndColumn(int line, int column) {
    return " L:" + zeroPadded(line + 1, lineDigits) + " C:" + zeroPadded(column + 1, columnDigits);
}

}  // namespace

MainStatusBar::MainStatusBar(FrameWindow& frame, bool use24Hour, ToolBar* toolBar)
    : StatusBar(frame, Edge::Bottom, captionHeight(),
                {.clock = true, .numLock = true, .capsLock = true}),
      positionPane_(addPane<StatusPane>(positionWidth, lineAndColumn(0, 0))),
      insertPane_(addPane<StatusPane>(modeWidth, overwriteMark)),
      recordingPane_(addPane<StatusPane>(modeWidth, recordingMark)) {
    setFont(Font(FontDescription::ofPoints("Helv", fontPoints)));
    attachMenuHelp();
    setUse24Hour(use24Hour);
    if (toolBar) toolBar->setStatusBar(*this);
    arrangeGroups();
}

void MainStatusBar::showRecording(bool recording) {
    recordingPane_.setText(recording ? recordingMark : "");
}

void MainStatusBar::showInsertMode(std::optional<bool> inserting) {
    insertPane_.setText(!inserting ? "    " : *inserting ? " INS" : overwriteMark);
}

void MainStatusBar::showLine(int line) {
    positionPane_.setText(" Line:" + zeroPadded(line + 1, lineDigits));
}

void MainStatusBar::showLineColumn(int line, int column) {
    positionPane_.setText(lineAndColumn(line, column));
}

void MainStatusBar::clearPosition() {
    positionPane_.setText("");
    showMessage("", Clearing::Stays);
}

}  // namespace kelm
