/*
 * Tests recording, playback and storage of a keyboard macro. The fixture is itself the player that
 * the macro drives: each call back is appended to a log, with characters as they are, commands as
 * numbers in angle brackets and refreshes as dots. Tests compare this log, and a hook run inside a
 * command lets them interfere in the middle of playback. A stored step is four words: character,
 * shift state, command number and kind, where 0 is a key and 1 a command.
 */
#include "commands/macros/keyboard_macro.h"

#include <gmock/gmock.h>

#include "foundation/memory_shortage.h"
#include "foundation/message_buffer.h"
#include "support/allocation_budget.h"
#include "support/info_bytes.h"
#include "support/recording_reporter.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

struct Macro : testing::Test, MacroPlayer {
    void playCommand(Command command) override {
        played += '<' + std::to_string(numberOf(command)) + '>';
        // Runs while the macro is still playing, after the command is logged, so a hook may call
        // back into the macro.
        if (onCommand) onCommand();
    }
    void playCharacter(char character, ShiftState) override { played += character; }
    void refreshAfterStep() override { played += '.'; }

    /// '!' stands for a command.
    void record(std::string_view steps) {
        macro.startRecording();
        for (const char step : steps) {
            step == '!' ? macro.recordCommand(Command::Enter) : macro.recordKey(step, {});
        }
        macro.stopRecording();
    }

    std::string play(int count = 1) {
        macro.playRepeated(count);
        return std::exchange(played, {});
    }

    bool loadBody(const std::string& body) {
        return macro.load(directory.write("a.mac", infoHeader("FILE_KEYMACRO") + body));
    }

    ScratchDirectory directory;
    RecordingReporter reporter;
    // The macro receives the fixture before played and onCommand below are constructed, so its
    // constructor must not call the player.
    KeyboardMacro macro{*this, reporter};
    std::string played;
    std::function<void()> onCommand;
};

TEST_F(Macro, PlaysWhatWasRecordedWithARefreshAfterEachStep) {
    record("a!b");
    // Recording has stopped, so this key must not show up in the playback below.
    macro.recordKey('x', {});
    EXPECT_EQ(reporter.last(), "Macro recording complete");
    EXPECT_EQ(play(2), "a.<1204>.b.a.<1204>.b.");
    EXPECT_EQ(reporter.last(), "Macro playback complete");
    EXPECT_FALSE(macro.playRepeated(0));
}

TEST_F(Macro, IsReplacedOnlyByARecordingWithSteps) {
    record("a");
    record("");
    EXPECT_EQ(reporter.last(), "Macro recording was cancelled");
    EXPECT_EQ(play(), "a.");
    record("b");
    EXPECT_EQ(play(), "b.");
}

TEST_F(Macro, RefusesToPlayWhenEmptyOrRecording) {
    EXPECT_FALSE(macro.playRepeated(3));
    EXPECT_THAT(reporter.messages, testing::ElementsAre("No macro recorded!"));
    record("a");
    macro.startRecording();
    EXPECT_EQ(play(), "");
    EXPECT_EQ(reporter.last(), "Can't playback macro while recording!");
}

TEST_F(Macro, AStepMayPlayLoadOrRecord) {
    record("!a");
    onCommand = [this] { EXPECT_FALSE(macro.play()); };
    EXPECT_EQ(play(), "<1204>.a.");

    onCommand = [this] { loadBody(words({'z', 0, 0, 0})); };
    // The load takes place during the first pass, yet both passes play the old steps; the loaded z
    // is heard from the next playback on.
    EXPECT_EQ(play(2), "<1204>.a.<1204>.a.");
    EXPECT_EQ(play(), "z.");

    record("!a");
    onCommand = [this] {
        macro.startRecording();
        macro.recordKey('x', {});
    };
    // The pass in progress finishes, but the recording begun in it prevents the second one. The
    // old two steps remain because that recording has not been stopped.
    EXPECT_EQ(play(2), "<1204>.a.");
    EXPECT_EQ(macro.steps().size(), 2u);
}

TEST_F(Macro, StopsAtAStepThatRanOutOfMemory) {
    record("a!b");
    onCommand = [] {
        // The zero budget covers just the hook. The failed allocation is caught inside it, so the
        // macro has to learn of the shortage by other means than an exception and end after this
        // step's refresh.
        const AllocationBudget none(0);
        runUnlessMemoryRunsOut([] { const std::vector<int> room(100); });
    };
    EXPECT_FALSE(macro.playRepeated(3));
    EXPECT_EQ(std::exchange(played, {}), "a.<1204>.");
    EXPECT_NE(reporter.last(), "Macro playback complete");
}

TEST_F(Macro, FilesAreReadAndWrittenToTheByte) {
    // 0xE9 lies above ASCII and is negative where char is signed; it must come back as the word
    // 0x00E9, not sign-extended.
    const std::string body = words({0xE9, 2, 0, 0, 0, 0, 1188, 1});
    macro.startRecording();
    ASSERT_TRUE(loadBody(body));
    EXPECT_FALSE(macro.isRecording());
    EXPECT_EQ(play(), "\xE9.<1188>.");
    ASSERT_TRUE(macro.save(directory.path("b.mac")));
    EXPECT_EQ(directory.read("b.mac").substr(infoHeaderSize), body);
}

TEST_F(Macro, OddRecordsDoNoHarm) {
    // Kind 7 is unknown and the second step has a zero character. Both play nothing but still
    // count as steps, hence two refreshes.
    ASSERT_TRUE(loadBody(words({'a', 0, 1188, 7, 0, 0, 0, 0})));
    EXPECT_EQ(play(), "..");
}

TEST_F(Macro, SurvivesAFileWithoutUsableSteps) {
    record("a");
    // A file with a header and no steps loads successfully but does not replace the macro, as the
    // final playback shows.
    EXPECT_TRUE(loadBody(""));
    EXPECT_FALSE(macro.load(directory.write("keys.mac", infoHeader("FILE_KEYMAP") + "bb")));
    EXPECT_FALSE(macro.load(directory.path("none.mac")));
    EXPECT_EQ(reporter.last(), message(Text::MacroLoadFailed, directory.path("none.mac")));
    EXPECT_EQ(play(), "a.");
}

TEST_F(Macro, AFileCutShortOrOfAnotherVersionIsNotPlayed) {
    record("a");
    // Steps take eight bytes, so cuts at 11 and 15 leave the first step whole. It is not played
    // either: a damaged file is refused entirely.
    const std::string steps = words({'b', 0, 0, 0, 0, 0, 1188, 1});
    for (const std::string& bytes : {
             infoHeader("FILE_KEYMACRO").substr(0, 139),         // in the header
             infoHeader("FILE_KEYMACRO") + steps.substr(0, 11),  // in a step
             infoHeader("FILE_KEYMACRO") + steps.substr(0, 15),
             infoHeader("FILE_KEYMACRO", "02.00") + steps,
         }) {
        reporter.messages.clear();
        EXPECT_FALSE(macro.load(directory.write("cut.mac", bytes))) << bytes.size();
        EXPECT_EQ(reporter.last(), message(Text::InfoFileCorrupt, directory.path("cut.mac")));
    }
    EXPECT_EQ(play(), "a.");
}

}  // namespace
}  // namespace kelm
