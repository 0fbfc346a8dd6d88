#pragma once

#include <string>
#include <vector>

#include "foundation/reporter.h"

namespace kelm {

/// Keeps what the user would have been told.
struct RecordingReporter : Reporter {
    void showMessage(std::string_view text, Clearing) override { messages.emplace_back(text); }
    void showNotice(std::string_view text) override { notices.emplace_back(text); }

    std::string last() const { return messages.empty() ? "" : messages.back(); }

    std::vector<std::string> messages;
    std::vector<std::string> notices;
};

}  // namespace kelm
