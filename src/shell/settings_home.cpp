/*
 * Turns the choice of a home directory into a path, or into a message on the error stream.
 */
#include "shell/settings_home.h"

#include <cstdio>

#include "foundation/message_buffer.h"
#include "platform/system/home.h"

namespace kelm {
namespace {

// Each fault needs a row here; one without a row would make settingsHome return none silently.
constexpr struct {
    HomeFault fault;
    Text text;
} faultTexts[] = {
    {HomeFault::NoUserDirectory, Text::NoHome},
    {HomeFault::HomeNotAbsolute, Text::HomeNotAbsolute},
    {HomeFault::KelmHomeNotAbsolute, Text::KelmHomeNotAbsolute},
};

}  // namespace

std::optional<std::string> settingsHome() {
    HomeChoice home = chooseHome();
    // The path is a member of a local, so without the move it would be copied.
    if (home.fault == HomeFault::None) return std::move(home.path);
    for (const auto& [fault, text] : faultTexts) {
        if (fault == home.fault) std::fprintf(stderr, "%s\n", message(text, home.relative).c_str());
    }
    return std::nullopt;
}

}  // namespace kelm
