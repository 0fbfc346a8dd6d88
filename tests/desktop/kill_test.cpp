// KELM_KILL_ROUNDS=100 build/desktop_tests --gtest_filter='*Killed*'

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "desktop/real_desktop.h"
#include "platform/system/file_system.h"
#include "support/dice.h"
#include "support/setting.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view name = "large.txt";

// Gives about 21.9 million bytes: 200,000 lines, each a line number, 103 equal letters and a
// newline. The size makes a save last long enough to be caught in the middle, and the numbers make
// lines differ.
std::string largeText() {
    std::string text;
    for (int line = 0; line < 200'000; ++line) {
        text += std::to_string(line) + std::string(103, static_cast<char>('a' + line % 26)) + '\n';
    }
    return text;
}

/// Unlike `eventually`, it does not sleep through a short moment.
bool spinUntil(const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + 60s;
    while (!condition()) {
        if (Clock::now() > deadline) return false;
    }
    return true;
}

struct KilledEditor : RealDesktop {
    /// Whether the editor has a file of `work` open, or that directory itself.
    bool isSaving() const {
        // The editor may close a descriptor, or end, during the walk. With an error code the
        // iterator then becomes the end iterator and a failed link reads as an empty path, which
        // matches nothing, so neither throws.
        std::error_code gone;
        for (fs::directory_iterator file("/proc/" + std::to_string(editor->id()) + "/fd", gone);
             file != fs::directory_iterator(); file.increment(gone)) {
            if (fs::read_symlink(*file, gone).native().starts_with(work.path())) return true;
        }
        return false;
    }

    /// Returns the moment that the editor is seen to save, or to have saved.
    void beginSave() {
        // The old text is put back before the status is taken, so a later difference in status
        // comes from the editor's save.
        const auto before = fileStatus(work.write(name, oldText));
        startEditor({std::string(name)}, name);
        type("x");
        ASSERT_TRUE(focusComesTo(std::string(name) + "*"));
        // Unlike press(), this does not wait for xdotool to end, because the save could start, or
        // even finish, during that wait.
        keys.emplace(Words{"xdotool", "key", "alt+w"});
        // The changed status catches a save that began and ended between two looks at the
        // descriptors.
        ASSERT_TRUE(spinUntil([&] { return isSaving() || fileStatus(name) != before; }));
    }

    /// Tells where that found the save.
    std::string kill() {
        ::kill(editor->id(), SIGSTOP);
        // The editor is stopped before this look, so that the answer describes the state in which
        // SIGKILL finds it.
        const bool inside = isSaving();
        editor->kill(SIGKILL);
        keys->output();
        return inside ? "inside the save" : "after the save";
    }

    /// A new copy may be left in the instant between getting a name and taking the file's.
    int removeStrayFiles() const {
        int count = 0;
        for (const std::string& other : work.names()) {
            if (other != name) count += removeFile(other);
        }
        return count;
    }

    const std::string oldText = largeText();
    // Built from oldText, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const std::string newText = 'x' + oldText;
    std::optional<OutsideProgram> keys;
};

// One undisturbed save is timed first. Each round then starts a new editor, kills it at a random
// point of that duration, and accepts the old text or the new, but no mixture and no shortened
// file.
TEST_F(KilledEditor, LeavesAFileWhollyOldOrWhollyNew) {
    ASSERT_NO_FATAL_FAILURE(beginSave());
    const auto start = Clock::now();
    ASSERT_TRUE(spinUntil([&] { return !isSaving(); }));
    const auto duration = Clock::now() - start;
    ASSERT_TRUE(eventually([&] { return work.read(name) == newText; }));
    kill();

    Dice dice(std::random_device{}());
    std::map<std::string, int> tally;
    for (int round = setting("KELM_KILL_ROUNDS", 3); round > 0; --round) {
        ASSERT_NO_FATAL_FAILURE(beginSave());
        // The factor runs up to just under 1.1, so some kills come after the usual end of a save.
        // If a save took 200 ms, a draw of 550 waits 110 ms.
        std::this_thread::sleep_for(duration * dice.below(1100) / 1000);
        const std::string moment = kill();

        const std::string text = work.read(name);
        ASSERT_TRUE(text == oldText || text == newText) << text.size() << " bytes are left";
        ++tally["Killed " + moment + (text == oldText ? ", file old" : ", file new")];
        tally["Stray files"] += removeStrayFiles();
    }
    std::cout << "A save took " << duration / 1ms << " ms\n";
    for (const auto& [outcome, count] : tally) {
        std::cout << outcome << ": " << count << '\n';
    }
}

}  // namespace
}  // namespace kelm
