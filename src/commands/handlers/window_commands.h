#pragma once

// Arranging the frame's children, and going from one to another.

namespace kelm {

class CommandProcessor;

bool windowTileHorizontal(CommandProcessor& processor);
bool windowTileVertical(CommandProcessor& processor);
bool windowCascade(CommandProcessor& processor);
bool windowArrange(CommandProcessor& processor);
bool windowNext(CommandProcessor& processor);
bool windowPrevious(CommandProcessor& processor);
bool windowCloseAll(CommandProcessor& processor);

}  // namespace kelm
