#include "commands/handlers/search_commands.h"

#include "commands/command_processor.h"
#include "foundation/message_buffer.h"
#include "text/search_engine.h"

namespace kelm {
namespace {

SearchEngine& engineOf(CommandProcessor& processor) {
    return processor.parts().searchEngine;
}

void takeCurrentWord(CommandProcessor& processor) {
    const std::string word = processor.currentWord(SearchSettings::maxTextLength);
    if (!word.empty()) engineOf(processor).setFindText(word);
}

void turn(CommandProcessor& processor, Direction direction) {
    engineOf(processor).settings().forward = direction == Direction::Forward;
}

void reportSearch(CommandProcessor& processor, Direction direction, bool found) {
    const bool forward = direction == Direction::Forward;
    if (!found) {
        const Text text = forward ? Text::NotFoundToEnd : Text::NotFoundToStart;
        processor.reporter().refuse(message(text, engineOf(processor).findText()));
    } else if (forward) {
        processor.reporter().inform(message(Text::SearchCompleted));
    }
}

}  // namespace

bool searchDialog(CommandProcessor& processor) {
    processor.frame().showFindDialog();
    return true;
}

bool searchDialogFor(CommandProcessor& processor, Direction direction) {
    turn(processor, direction);
    return searchDialog(processor);
}

bool searchWordCurrent(CommandProcessor& processor) {
    takeCurrentWord(processor);
    return searchDialog(processor);
}

bool searchAgain(CommandProcessor& processor, Direction direction) {
    turn(processor, direction);
    reportSearch(processor, direction, engineOf(processor).find(processor.pane()));
    return true;
}

bool replaceDialog(CommandProcessor& processor) {
    processor.frame().showReplaceDialog();
    return true;
}

bool replaceDialogFor(CommandProcessor& processor, Direction direction) {
    turn(processor, direction);
    return replaceDialog(processor);
}

bool replaceWordCurrent(CommandProcessor& processor) {
    takeCurrentWord(processor);
    return replaceDialog(processor);
}

bool replaceAgain(CommandProcessor& processor, Direction direction) {
    turn(processor, direction);
    engineOf(processor).settings().replaceAll = false;
    const ReplaceResult result = engineOf(processor).replace(processor.pane());
    if (!result.refused) reportSearch(processor, direction, result.count > 0);
    return true;
}

}  // namespace kelm
