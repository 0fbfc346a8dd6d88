#pragma once

#include <functional>

namespace kelm {

/// Runs a task that is given up when memory runs out, rather than kept waiting for memory that may
/// never come. While it runs, an allocation that fails throws instead of calling the out-of-memory
/// handler, which would only try the same allocation again. `takeBack` then undoes what the task
/// did, and the handler is called once, to tell the user. A task within another gives up with the
/// outer one. False when the task was given up.
bool runUnlessMemoryRunsOut(const std::function<void()>& task,
                            const std::function<void()>& takeBack = {});

/// How many tasks have been given up so far. A long run of tasks stops at the first.
int tasksGivenUp();

}  // namespace kelm
