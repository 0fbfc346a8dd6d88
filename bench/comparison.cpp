// Sets the editor beside the bare window and prints the table. The script `compare` runs it.

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include "desktop/outside_program.h"
#include "probe.h"
#include "sample_source.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

constexpr int defaultRounds = 21;
constexpr int keysInRound = 15;
constexpr int pagesTimedInMark = 100;
constexpr int pagesInLongMark = 4000;
constexpr auto pauseBetweenKeys = 15ms;
constexpr auto pauseAfterStart = 200ms;
constexpr auto idleTime = 5s;

using Samples = std::vector<double>;

// Sorts its own copy, so the caller's samples keep their order. There must be at least one; an
// even count gives the upper of the two middle values.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

double inMilliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double residentMegabytes(pid_t process) {
    // The number after the word VmRSS: is in kilobytes. If the word is not found, as for a process
    // that has ended, the result is 0.
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Clock::duration processorTime(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// One program on one file, and what has been measured of it.
class Contestant {
public:
    /// A first start, which is not timed, warms the caches and shows what an edit looks like.
    Contestant(Probe& probe, Words command) : probe_(probe), command_(std::move(command)) {
        const auto program = open();
        // Returns only once the x has changed the strip. The pause then lets later drawing finish
        // before the strip is kept as the picture that runRound waits for.
        probe_.timeKey(XK_x);
        sleep_for(pauseAfterStart);
        edited_ = probe_.pixels();
    }

    /// The first key goes out as soon as the window has the focus, painted or not.
    void runRound() {
        // watchNextWindow takes the first window on the desktop, so the previous program's must be
        // gone.
        probe_.awaitEmptyDesktop();
        // Read before the program is launched, so that the start of the process counts too.
        const auto started = Clock::now();
        const OutsideProgram program(command_);
        probe_.watchNextWindow();
        probe_.press(XK_x);
        // The unedited text may be painted first; only a strip equal to `edited_` ends the wait.
        const auto shown = probe_.awaitPixels([&](const auto& now) { return now == edited_; });
        start.push_back(inMilliseconds(shown - started));

        sleep_for(pauseAfterStart);
        for (int count = 0; count < keysInRound; ++count) {
            // Takes back the x, so that the next one makes the same edit again. Its time is
            // dropped, but the wait is needed: the removal must be on the screen before the x is
            // timed.
            timeKey(XK_BackSpace);
            key.push_back(timeKey(XK_x));
        }
        std::ranges::copy(timePages(keysInRound), std::back_inserter(page));
        memory.push_back(residentMegabytes(program.id()));
    }

    double idlePercent() {
        const auto program = open();
        const auto before = processorTime(program->id());
        sleep_for(idleTime);
        // Processor time over wall time: 50 ms of work within the 5 s gives 1.0.
        return 100.0 * (processorTime(program->id()) - before) / idleTime;
    }

    /// Shift+Page Down when the mark is short, and when it has grown long.
    std::array<double, 2> markingTimes() {
        const auto program = open();
        // The server keeps Shift down until it is released, so every Page Down before that extends
        // the mark.
        probe_.hold(XK_Shift_L, true);
        const Samples early = timePages(pagesTimedInMark);
        // Each page must change the strip before the next key goes out, so the file has to outlast
        // all 4,200 pages: 200,000 lines allow about 47 a page.
        for (int count = 0; count < pagesInLongMark; ++count) {
            probe_.timeKey(XK_Page_Down);
        }
        const Samples late = timePages(pagesTimedInMark);
        probe_.hold(XK_Shift_L, false);
        return {median(early), median(late)};
    }

    Samples start;
    Samples key;
    Samples page;
    Samples memory;

private:
    std::unique_ptr<OutsideProgram> open() {
        probe_.awaitEmptyDesktop();
        auto program = std::make_unique<OutsideProgram>(command_);
        probe_.watchNextWindow();
        sleep_for(1s);
        return program;
    }

    double timeKey(KeySym pressed) {
        // Lies outside the timing, and gives the program a moment to finish what the previous key
        // set off.
        sleep_for(pauseBetweenKeys);
        return inMilliseconds(probe_.timeKey(pressed));
    }

    Samples timePages(int count) {
        Samples times(count);
        std::ranges::generate(times, [this] { return timeKey(XK_Page_Down); });
        return times;
    }

    // Shared by both contestants and watching one window at a time, which is why their programs
    // must not overlap.
    Probe& probe_;
    Words command_;
    Probe::Pixels edited_;
};

struct FileSize {
    const char* title;
    int lineCount;
    double startLimit;
};

constexpr FileSize smallFile{"1,000 lines", 1'000, 1.25};
constexpr FileSize largeFile{"200,000 lines (22 MB)", 200'000, 1.5};
constexpr double usualLimit = 1.5;

void printRow(const char* title, const Samples& editor, const Samples& bare, double limit) {
    // A ratio that just meets the limit passes: 6 ms against 4 ms gives 1.5, which is not over
    // 1.5.
    const double ratio = median(editor) / median(bare);
    std::printf("  %-28s %8.2f %8.2f %8.2f %8.2f%s\n", title, median(editor), median(bare), ratio,
                limit, ratio > limit ? "  over" : "");
}

/// The two take turns, so that whatever else the machine does hits both alike.
void compare(Contestant& editor, Contestant& bare, const FileSize& size, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        editor.runRound();
        bare.runRound();
    }
    std::printf("%-30s %8s %8s %8s %8s\n", size.title, "Kelm", "bare", "ratio", "limit");
    printRow("Start to first edit, ms", editor.start, bare.start, size.startLimit);
    printRow("Key to pixels, ms", editor.key, bare.key, usualLimit);
    printRow("Page Down to pixels, ms", editor.page, bare.page, usualLimit);
    printRow("Resident memory, MB", editor.memory, bare.memory, usualLimit);
}

void measure(int rounds) {
    const ScratchDirectory directory;
    // Set before any program is started, as a child process normally takes over the environment at
    // its start.
    setenv("KELM_HOME", directory.path("home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", directory.path().c_str(), 1);
    Probe probe;
    for (const FileSize* size : {&smallFile, &largeFile}) {
        const std::string file = directory.write("sample.c", generateSource(size->lineCount));
        Contestant editor(probe, {KELM_PROGRAM, file});
        Contestant bare(probe, {BARE_PROGRAM, file});
        compare(editor, bare, *size, rounds);
        // Idling and marking are measured on the large file alone, and for the editor alone.
        if (size != &largeFile) continue;

        std::printf("Idle: %.2f%% of a core\n", editor.idlePercent());
        const auto [early, late] = editor.markingTimes();
        std::printf("Shift+Page Down: %.2f ms at first, %.2f ms after %d pages\n", early, late,
                    pagesInLongMark);
    }
    double load = 0;
    getloadavg(&load, 1);
    std::printf("Medians of %d starts, at a load average of %.1f\n", rounds, load);
}

}  // namespace
}  // namespace kelm

int main(int argc, char* argv[]) {
    // No argument gives 21 rounds; 0, a negative number or a word that is no number gives 1, since
    // the medians need a sample.
    kelm::measure(argc > 1 ? std::max(std::atoi(argv[1]), 1) : kelm::defaultRounds);
}
