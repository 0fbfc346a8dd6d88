#include "support/allocation_budget.h"

#include <dlfcn.h>

#include <cstddef>

namespace kelm {
namespace {

constexpr long unlimited = -1;

thread_local long remaining = unlimited;
thread_local int handled = 0;

using Allocator = void* (*)(std::size_t);

/// The allocator that this one stands in front of, be it the library's or a sanitizer's.
Allocator nextAllocator() {
    static_assert(sizeof(std::size_t) == sizeof(unsigned long), "operator new is _Znwm");
    static const auto next = reinterpret_cast<Allocator>(dlsym(RTLD_NEXT, "_Znwm"));
    return next;
}

void giveMemoryBack() {
    ++handled;
    remaining = unlimited;
}

}  // namespace

AllocationBudget::AllocationBudget(long allocations)
    : previous_(std::set_new_handler(giveMemoryBack)) {
    remaining = allocations;
    handled = 0;
}

AllocationBudget::~AllocationBudget() {
    remaining = unlimited;
    std::set_new_handler(previous_);
}

bool AllocationBudget::ranOut() const {
    return remaining == 0 || handled > 0;
}

int AllocationBudget::timesHandled() const {
    return handled;
}

}  // namespace kelm

/// The plain `new` of the test programs, with which containers and strings allocate.
void* operator new(std::size_t size) {
    while (kelm::remaining == 0) {
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
    if (kelm::remaining > 0) --kelm::remaining;
    return kelm::nextAllocator()(size);
}
