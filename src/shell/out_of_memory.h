#pragma once

#include <new>

namespace kelm {

/// While it lives, an allocation that fails tells the user and is tried again. It keeps some memory
/// in reserve, to be given up for the box and for saving the documents.
class OutOfMemoryGuard {
public:
    OutOfMemoryGuard();
    ~OutOfMemoryGuard();
    OutOfMemoryGuard(const OutOfMemoryGuard&) = delete;
    OutOfMemoryGuard& operator=(const OutOfMemoryGuard&) = delete;

private:
    std::new_handler previous_;
};

}  // namespace kelm
