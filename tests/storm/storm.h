#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/window/timer.h"
#include "storm/invariants.h"
#include "storm/samples.h"
#include "support/random_user.h"

namespace kelm {

/// Runs the editor's own loop, and takes random steps from inside whichever loop is turning. It
/// starts the editor again whenever a step has closed it. A breach or a hang ends the process.
class Storm {
public:
    /// The home and the documents are made in the directory. Each step is told to the log first.
    Storm(const std::string& directory, unsigned seed, std::ostream& log);

    void run(int steps);

private:
    struct Move {
        int weight;
        std::string (Storm::*make)();
    };

    void startEditor(InstanceServer& server);
    void scheduleTick();
    void tick();
    void step();
    void check();
    void windDown();

    std::string sendCommand();
    std::string sendDocumentCommand();
    std::string sendCommonCommand();
    std::string post(Command command);
    std::string letUserAct() { return user_->plan(); }
    std::string openFile();
    std::string disturbFile();

    std::string pathOf(const SampleFile& file) const;
    void write(const SampleFile& file) const;

    std::string home_;
    std::string work_;
    std::ostream& log_;
    Dice dice_;
    std::vector<SampleFile> files_ = sampleFiles();
    TestDesktop desktop_;
    std::optional<MainFrame> frame_;
    std::optional<RandomUser> user_;
    std::optional<Invariants> invariants_;
    std::unique_ptr<Timer> ticker_;
    int stepsLeft_ = 0;
    int quietTurns_ = 0;
};

}  // namespace kelm
