#include "foundation/memory_shortage.h"

#include <new>

namespace kelm {
namespace {

bool running = false;
int givenUp = 0;

/// The handler that the running task has put aside, and whether it has been called since.
std::new_handler waitingHandler = nullptr;
bool told = false;

void tellAndWait() {
    told = true;
    std::set_new_handler(waitingHandler);
    waitingHandler();
}

}  // namespace

bool runUnlessMemoryRunsOut(const std::function<void()>& task,
                            const std::function<void()>& takeBack) {
    if (running) {
        task();
        return true;
    }
    running = true;
    waitingHandler = std::set_new_handler(nullptr);
    try {
        task();
        running = false;
        std::set_new_handler(waitingHandler);
        return true;
    } catch (const std::bad_alloc&) {
        running = false;
        ++givenUp;
    }

    // Taking back may want memory too, and may wait for it: then the user has been told already.
    told = false;
    std::set_new_handler(waitingHandler ? tellAndWait : nullptr);
    if (takeBack) takeBack();
    std::set_new_handler(waitingHandler);
    if (waitingHandler && !told) waitingHandler();
    return false;
}

int tasksGivenUp() {
    return givenUp;
}

}  // namespace kelm
