#include "commands/macros/keyboard_macro.h"

#include "foundation/info_file.h"
#include "foundation/memory_shortage.h"
#include "foundation/message_buffer.h"
#include "foundation/scoped_value.h"
#include "platform/system/clock.h"
#include "platform/window/application.h"

namespace kelm {
namespace {

/// Often enough to see a playback run, and seldom enough for painting not to slow it.
constexpr Milliseconds pumpInterval{40};

MacroStep readStep(BinaryReader& body) {
    MacroStep step;
    step.character = static_cast<char>(body.readWord());
    step.shiftState = static_cast<ShiftState>(body.readWord());
    step.command = static_cast<Command>(body.readWord());
    step.kind = static_cast<MacroStep::Kind>(body.readWord());
    return step;
}

void writeStep(BinaryWriter& body, const MacroStep& step) {
    body.writeWord(static_cast<unsigned char>(step.character));
    body.writeWord(static_cast<int>(step.shiftState));
    body.writeWord(numberOf(step.command));
    body.writeWord(static_cast<int>(step.kind));
}

}  // namespace

KeyboardMacro::KeyboardMacro(MacroPlayer& player, Reporter& reporter)
    : player_(player), reporter_(reporter) {}

void KeyboardMacro::startRecording() {
    if (recording_) return;
    recording_ = true;
    awaitingFirstStep_ = true;
    reporter_.inform(message(Text::RecordingStarted));
}

void KeyboardMacro::stopRecording() {
    if (!recording_) return;
    recording_ = false;
    if (awaitingFirstStep_) {
        reporter_.inform(message(Text::RecordingCancelled));
    } else {
        reporter_.report(Beep::Information, message(Text::RecordingComplete));
    }
}

void KeyboardMacro::recordCommand(Command command) {
    record({.kind = MacroStep::Kind::Command, .command = command});
}

void KeyboardMacro::recordKey(char character, ShiftState shiftState) {
    record({.character = character, .shiftState = shiftState});
}

void KeyboardMacro::record(MacroStep step) {
    if (!recording_ || playing_) return;
    if (std::exchange(awaitingFirstStep_, false)) steps_.clear();
    steps_.push_back(step);
}

bool KeyboardMacro::playRepeated(int count) {
    if (count <= 0 || refuseWhileRecording() || playing_) return false;
    if (!hasSteps()) {
        reporter_.refuse(message(Text::NoMacro));
        return false;
    }
    const ScopedValue playing(playing_, true);
    reporter_.inform(message(Text::PlaybackStarted));

    // A step may load another macro, or start a recording.
    const std::vector<MacroStep> steps = steps_;
    const int givenUp = tasksGivenUp();
    lastPump_ = runningTime();
    for (int round = 0; round < count; ++round) {
        if (refuseWhileRecording()) return false;
        for (const MacroStep& step : steps) {
            playStep(step);
            // Memory that ran out for one step would run out again for the next, over and over.
            if (tasksGivenUp() != givenUp) return false;
        }
    }
    reporter_.inform(message(Text::PlaybackComplete));
    return true;
}

bool KeyboardMacro::refuseWhileRecording() const {
    if (recording_) reporter_.refuse(message(Text::CannotPlayWhileRecording));
    return recording_;
}

void KeyboardMacro::playStep(const MacroStep& step) {
    if (step.kind == MacroStep::Kind::Command) {
        player_.playCommand(step.command);
    } else if (step.kind == MacroStep::Kind::Character && step.character != '\0') {
        player_.playCharacter(step.character, step.shiftState);
    }
    player_.refreshAfterStep();
    if (runningTime() - lastPump_ >= pumpInterval) {
        pumpWaitingMessages();
        lastPump_ = runningTime();
    }
}

bool KeyboardMacro::load(std::string_view path) {
    auto steps =
        InfoFile(InfoKind::Macro, std::string(path), reporter_).load([](BinaryReader& body) {
            std::vector<MacroStep> steps;
            while (!body.atEnd()) {
                steps.push_back(readStep(body));
            }
            return steps;
        });
    if (!steps) return false;
    recording_ = false;
    if (!steps->empty()) steps_ = std::move(*steps);
    return true;
}

bool KeyboardMacro::save(std::string_view path) const {
    BinaryWriter body;
    for (const MacroStep& step : steps_) {
        writeStep(body, step);
    }
    return InfoFile(InfoKind::Macro, std::string(path), reporter_).save(body);
}

}  // namespace kelm
