/*
 * Drives the editor with random steps from a timer that ticks inside the editor's own message
 * loop. The run starts an editor and turns its loop; each tick lets the simulated user carry on
 * and, after a quiet spell, takes one more step. Commands are posted rather than run at once, so
 * later turns of the loop carry them out. When the steps are used up, the ticks wind the editor
 * down instead, and the run ends with its loop.
 */
#include "storm/storm.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/system/home.h"
#include "platform/system/paths.h"
#include "shell/hand_over.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr int hangSeconds = 60;

/// Enough for an event to cause a posted call, that a layout, and that a paint.
constexpr int turnsToRest = 4;

/// Small, for painting is most of the work.
constexpr Size startingSize{600, 360};

constexpr bool Options::*switches[] = {
    &Options::hasMargin,  &Options::multipleCopies,    &Options::lineWrap,
    &Options::useTabs,    &Options::insertAfterCursor, &Options::briefCursor,
    &Options::insertMode, &Options::keyDeleteMark,     &Options::allowControl};

/// Aborting makes the sanitizers show where it hangs.
void onHang(int) {
    constexpr std::string_view text = "The editor hangs\n";
    std::ignore = ::write(STDERR_FILENO, text.data(), text.size());
    std::abort();
}

// Ends at once, past destructors and exit handlers, with the status that the test takes for a
// failed round.
void require(const Invariants::Breach& breach) {
    if (!breach) return;
    std::cerr << *breach << '\n';
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Storm::Storm(const std::string& directory, unsigned seed, std::ostream& log)
    : home_(joinPath(directory, "home")),
      work_(joinPath(directory, "work")),
      log_(log),
      dice_(seed) {
    std::signal(SIGALRM, onHang);
    prepareHome(home_);
    Vocabulary vocabulary{sampleWords()};
    for (const SampleFile& file : files_) {
        write(file);
        vocabulary.paths.push_back(pathOf(file));
    }
    user_.emplace(dice_, vocabulary);
}

void Storm::run(int steps) {
    InstanceChannel channel(home_, instanceAtom, "");
    InstanceServer server(channel);
    // An editor may close long before the steps run out; the next turn then starts another on the
    // reopened desktop.
    for (stepsLeft_ = steps; stepsLeft_ > 0; desktop_.reopen()) {
        alarm(hangSeconds);
        // Set before the start, so that ticks come even if starting turns a loop. The frame is
        // still empty then, which tick and step allow for.
        scheduleTick();
        startEditor(server);
        frame_->processor().runMessageLoop();
        ticker_.reset();
        frame_.reset();
    }
}

void Storm::startEditor(InstanceServer& server) {
    log_ << "start" << std::endl;
    changeDirectory(work_);
    frame_.emplace(desktop_.application(), server, home_, CommandLine());
    Options& options = frame_->configuration();
    for (const auto option : switches) {
        options.*option ^= dice_.oneIn(6);
    }
    options.displayMode = dice_.pick({ShowMode::Normal, ShowMode::Maximized});

    frame_->setBounds(Rect::at({}, startingSize));
    invariants_.emplace(desktop_, *frame_);
}

/// A timer does not tick inside its own tick, so each tick leaves a fresh one for the next.
void Storm::scheduleTick() {
    ticker_ = std::make_unique<Timer>(Milliseconds(0), [this] { tick(); });
}

void Storm::tick() {
    // Comes before all else, for what follows may turn a nested loop, which needs ticks too.
    scheduleTick();
    if (desktop_.application().isQuitting()) return;
    if (user_->proceed()) {
        quietTurns_ = 0;
        return;
    }
    // The count goes 1, 2, 3, and the fourth quiet tick in a row is at rest. Now and then a step
    // comes sooner, to meet the editor in the middle of its work, but a check does not.
    const bool atRest = ++quietTurns_ >= turnsToRest;
    if (!atRest && !dice_.oneIn(30)) return;
    quietTurns_ = 0;

    if (stepsLeft_ == 0) return windDown();
    // A nested loop in which nothing is asked gets no new time, so one that never ends still sets
    // off the alarm, although it ticks.
    if (!isLoopNested() || user_->isAsked()) alarm(hangSeconds);
    if (frame_ && !isLoopNested() && atRest) check();
    step();
}

void Storm::step() {
    static constexpr Move moves[] = {{100, &Storm::letUserAct},
                                     {25, &Storm::sendCommand},
                                     {130, &Storm::sendDocumentCommand},
                                     {30, &Storm::sendCommonCommand},
                                     {2, &Storm::openFile},
                                     {1, &Storm::disturbFile}};
    const bool anything = frame_ && user_->isAtFrame() && !isLoopNested();
    // The number goes out before the move is made, and flushing the line keeps it in the log if a
    // posted command later ends the process.
    log_ << --stepsLeft_ << ' '
         << (anything ? (this->*dice_.pickWeighted(moves).make)() : letUserAct()) << std::endl;
}

void Storm::check() {
    require(invariants_->checkTarget());
    require(invariants_->checkCursors());
    // With 5000 steps left the file is checked but not the pixels, for 5000 leaves 8 when divided
    // by 16; with 4992 left both are.
    if (stepsLeft_ % 8 == 0) require(invariants_->checkFile());
    if (stepsLeft_ % 16 == 0) require(invariants_->checkPixels());
}

// Called again after each quiet spell until the editor quits. The planned retreat is carried out
// by later ticks. The alarm is not renewed here, so all of this must fit into the time that is
// left.
void Storm::windDown() {
    if (user_->isAsked()) user_->planRetreat();
    if (!isLoopNested()) desktop_.application().quit();
}

std::string Storm::sendCommand() {
    if (dice_.oneIn(30)) {
        return post(dice_.pick({Command::CompilerCompile, Command::CompilerOutputNext}));
    }
    if (dice_.oneIn(50)) return post(Command::FirstChildWindow + dice_.between(-20, 10));
    return post(dice_.pick(CommandTable::entries()).id);
}

/// These come more often than the rest, many of which lead into a dialog for many steps.
std::string Storm::sendDocumentCommand() {
    const CommandTableEntry entry = dice_.pick(CommandTable::entries());
    const bool suits = entry.needs != Needs::Nothing && entry.id > Command::HelpQuickSearch;
    // Draws again until an entry suits, so the table must hold at least one that does.
    return suits ? post(entry.id) : sendDocumentCommand();
}

/// Those that give the others something to work on.
std::string Storm::sendCommonCommand() {
    using enum Command;
    return post(dice_.pick({Undo, Undo, Undo, Undo, Redo, Redo, MarkPasteEx, MarkCopyEx, FileSave,
                            SearchNext, ReplaceNext, MacroPlay, MarkDeleteEx}));
}

std::string Storm::post(Command command) {
    postCall([this, command] { frame_->onCommand(command); });
    return "command " + std::to_string(numberOf(command)) + ' ' +
           std::string(CommandTable::nameOf(command));
}

std::string Storm::openFile() {
    const std::string path = pathOf(dice_.pick(files_));
    postCall([this, path, line = dice_.below(30)] { frame_->openFile(path, line); });
    return "open " + path;
}

/// As another program would, behind the editor's back.
std::string Storm::disturbFile() {
    // A copy, so that a file cut short here can be written whole again by a later step.
    SampleFile file = dice_.pick(files_);
    if (dice_.oneIn(6)) {
        removeFile(pathOf(file));
        return "remove " + file.name;
    }
    if (dice_.oneIn(2)) file.contents.resize(dice_.below(std::ssize(file.contents)));
    write(file);
    postCall([this] { frame_->activationChanged.raise(true); });
    return "rewrite " + file.name;
}

std::string Storm::pathOf(const SampleFile& file) const {
    return joinPath(work_, file.name);
}

void Storm::write(const SampleFile& file) const {
    const std::string path = pathOf(file);
    makeDirectory(directoryOf(path));
    // A read-only file from an earlier write could not be opened for writing, so it goes first.
    removeFile(path);
    std::ofstream(path, std::ios::binary) << file.contents;
    std::error_code ignored;
    fs::permissions(path, file.readOnly ? fs::perms::owner_read : fs::perms::owner_all, ignored);
}

}  // namespace kelm
