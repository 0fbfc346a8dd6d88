#include "commands/handlers/window_commands.h"

#include "commands/command_processor.h"
#include "platform/window/frame_window.h"
#include "resources/texts.h"

namespace kelm {

bool windowTileHorizontal(CommandProcessor& processor) {
    processor.parts().window.tile(Tiling::Horizontal);
    return true;
}

bool windowTileVertical(CommandProcessor& processor) {
    processor.parts().window.tile(Tiling::Vertical);
    return true;
}

bool windowCascade(CommandProcessor& processor) {
    processor.parts().window.cascade();
    return true;
}

bool windowArrange(CommandProcessor& processor) {
    processor.parts().window.arrangeIcons();
    return true;
}

bool windowNext(CommandProcessor& processor) {
    processor.parts().window.activateNextChild();
    return true;
}

bool windowPrevious(CommandProcessor& processor) {
    processor.parts().window.activatePreviousChild();
    return true;
}

bool windowCloseAll(CommandProcessor& processor) {
    if (!processor.frame().closeAll()) return false;
    processor.parts().window.setTitle(productName);
    return true;
}

}  // namespace kelm
