#pragma once

#include <sys/types.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace kelm {

using Words = std::vector<std::string>;

/// A program running beside the test. It is killed if the test, or this object, ends first.
class OutsideProgram {
public:
    explicit OutsideProgram(const Words& words);
    ~OutsideProgram() { kill(SIGTERM); }
    OutsideProgram(const OutsideProgram&) = delete;
    OutsideProgram& operator=(const OutsideProgram&) = delete;

    std::string readLine() const;

    /// Waits for its end, and gives all that it wrote.
    std::string output();

    /// None while it runs.
    std::optional<int> exitCode();

    void kill(int signal);
    pid_t id() const { return id_; }

private:
    pid_t id_ = 0;
    int output_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace kelm
