#pragma once

#include <new>

namespace kelm {

/// While it lives, this thread's allocations succeed only as far as a budget goes. After that, each
/// one fails as it would with no memory left: the out-of-memory handler is called and the
/// allocation tried again or, with no handler, it throws. Its own handler stands for the editor's,
/// which gives memory back: it counts the calls, and lets every allocation succeed from then on.
class AllocationBudget {
public:
    explicit AllocationBudget(long allocations);
    ~AllocationBudget();
    AllocationBudget(const AllocationBudget&) = delete;
    AllocationBudget& operator=(const AllocationBudget&) = delete;

    /// Whether an allocation has failed.
    bool ranOut() const;
    int timesHandled() const;

private:
    std::new_handler previous_;
};

}  // namespace kelm
