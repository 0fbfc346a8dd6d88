#include "shell/out_of_memory.h"

#include <memory>

#include "platform/controls/message_box.h"
#include "resources/texts.h"

namespace kelm {
namespace {

constexpr std::size_t reserveSize = 16 << 20;
constexpr std::size_t boxReserveSize = 4 << 20;

/// Never written to, so it takes address space and no real memory.
std::unique_ptr<char[]> reserve;

void outOfMemoryHandler() {
    reserve.reset();

    // If even the box finds no memory, there is nothing left to try.
    std::set_new_handler(nullptr);
    showMessageBox(nullptr, textOf(Text::MemoryExhausted), textOf(Text::MemoryExhaustedCaption));
    reserve.reset(new (std::nothrow) char[boxReserveSize]);  // The box may have to come again.
    std::set_new_handler(outOfMemoryHandler);
}

}  // namespace

OutOfMemoryGuard::OutOfMemoryGuard() : previous_(std::set_new_handler(outOfMemoryHandler)) {
    reserve = std::make_unique_for_overwrite<char[]>(reserveSize);
}

OutOfMemoryGuard::~OutOfMemoryGuard() {
    reserve.reset();
    std::set_new_handler(previous_);
}

}  // namespace kelm
