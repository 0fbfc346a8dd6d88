#pragma once

// Moving the cursor by what the pane shows, and scrolling.

namespace kelm {

class CommandProcessor;

bool movePageUp(CommandProcessor& processor);
bool movePageDown(CommandProcessor& processor);
bool movePageLeft(CommandProcessor& processor);
bool movePageRight(CommandProcessor& processor);
bool movePageStart(CommandProcessor& processor);
bool movePageCenter(CommandProcessor& processor);
bool movePageEnd(CommandProcessor& processor);
bool moveLineLeftEdge(CommandProcessor& processor);
bool moveLineRightEdge(CommandProcessor& processor);
bool scrollLineUp(CommandProcessor& processor);
bool scrollLineDown(CommandProcessor& processor);
bool scrollLineLeft(CommandProcessor& processor);
bool scrollLineRight(CommandProcessor& processor);
bool scrollLinePageStart(CommandProcessor& processor);
bool scrollLinePageCenter(CommandProcessor& processor);
bool scrollLinePageEnd(CommandProcessor& processor);

}  // namespace kelm
