#include "shell/application_main.h"

#include <cstdlib>

#include "platform/system/home.h"
#include "platform/window/application.h"
#include "platform/window/instance_server.h"
#include "shell/hand_over.h"
#include "shell/main_frame.h"
#include "shell/out_of_memory.h"

namespace kelm {

int applicationMain(const CommandLine& arguments) {
    const std::string home = homeDirectory();
    prepareHome(home);

    InstanceChannel channel(home, instanceAtom);
    if (!channel.addAtom()) {
        const auto file = chooseHandOverFile(arguments);
        if (file && handOverToRunningInstance(channel, *file)) return EXIT_SUCCESS;
    }

    Application application;
    const OutOfMemoryGuard outOfMemoryGuard;
    InstanceServer server(channel);
    MainFrame frame(application, server, home, arguments);
    frame.processor().runMessageLoop();
    return EXIT_SUCCESS;
}

}  // namespace kelm
