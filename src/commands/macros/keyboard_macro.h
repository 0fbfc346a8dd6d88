#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/reporter.h"
#include "platform/system/clock.h"
#include "platform/window/keys.h"
#include "resources/commands.h"

namespace kelm {

/// What a macro is played on.
class MacroPlayer {
public:
    virtual ~MacroPlayer() = default;

    /// Runs the command as if its key had been pressed.
    virtual void playCommand(Command command) = 0;
    virtual void playCharacter(char character, ShiftState shiftState) = 0;

    /// Brings the active pane, if there is one, up to date with its document. Painting can wait
    /// until messages are next pumped.
    virtual void refreshAfterStep() = 0;
};

/// One typed character or one command.
struct MacroStep {
    enum class Kind : std::uint16_t { Character, Command };

    Kind kind = Kind::Character;
    char character = 0;
    ShiftState shiftState = ShiftState::None;
    Command command{};

    bool operator==(const MacroStep&) const = default;
};

/// Records what the user types and runs, plays it back, and keeps it in macro files.
class KeyboardMacro {
public:
    KeyboardMacro(MacroPlayer& player, Reporter& reporter);

    /// The old steps stay until the first new one arrives.
    void startRecording();
    void stopRecording();
    bool isRecording() const { return recording_; }

    /// Both do nothing unless a recording is under way.
    void recordCommand(Command command);
    void recordKey(char character, ShiftState shiftState);

    /// False when the playback was refused, or stopped at a step that ran out of memory.
    bool play() { return playRepeated(1); }
    bool playRepeated(int count);
    bool isPlaying() const { return playing_; }

    bool hasSteps() const { return !steps_.empty(); }
    std::span<const MacroStep> steps() const { return steps_; }

    /// Ends a recording without a word. A file without steps leaves the macro as it is.
    bool load(std::string_view path);
    bool save(std::string_view path) const;

private:
    void record(MacroStep step);
    bool refuseWhileRecording() const;
    void playStep(const MacroStep& step);

    MacroPlayer& player_;
    Reporter& reporter_;
    std::vector<MacroStep> steps_;
    bool recording_ = false;
    bool playing_ = false;
    bool awaitingFirstStep_ = false;
    Milliseconds lastPump_{};
};

}  // namespace kelm
