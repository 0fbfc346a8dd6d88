#include "shell/application_main.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/home.h"
#include "platform/window/application.h"
#include "platform/window/ending_rescue.h"
#include "platform/window/instance_server.h"
#include "resources/texts.h"
#include "shell/hand_over.h"
#include "shell/main_frame.h"
#include "shell/out_of_memory.h"
#include "shell/settings_home.h"

namespace kelm {

int applicationMain(const CommandLine& arguments) {
    const std::optional<std::string> settings = settingsHome();
    if (!settings) return EXIT_FAILURE;
    const std::string& home = *settings;
    prepareHome(home);

    // A start without a display cannot tell which editor the user would see, so hands nothing over.
    const std::string_view noDisplay = textOf(Text::NoDisplay);
    if (!chooseDesktop(noDisplay)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(noDisplay.size()), noDisplay.data());
        return EXIT_FAILURE;
    }

    // Only an editor that shows on this same display is handed the file: one that shows on none
    // is seen by nobody.
    const std::string display = desktopDisplay();
    InstanceChannel channel(home, instanceAtom, display);
    if (!channel.addAtom() && !display.empty()) {
        const auto file = chooseHandOverFile(arguments);
        if (file && handOverToRunningInstance(channel, *file)) return EXIT_SUCCESS;
    }

    Application application([&channel] { channel.deleteAtom(); });
    const OutOfMemoryGuard outOfMemoryGuard;
    InstanceServer server(channel);
    MainFrame frame(application, server, home, arguments);
    // An ending from outside runs no destructors; the marker and the socket go all the same.
    const EndingRescue rescue([&frame, &channel] {
        frame.saveForEnding();
        channel.deleteAtom();
    });
    frame.processor().runMessageLoop();
    return EXIT_SUCCESS;
}

}  // namespace kelm
