#include "commands/handlers/switch_commands.h"

#include "commands/command_processor.h"
#include "foundation/message_buffer.h"
#include "text/search_engine.h"

namespace kelm {
namespace {

/// Works the switch on an option, and gives its new state.
bool operate(Switch how, bool& option) {
    return option = switched(how, option);
}

/// For an option whose message has a place for "On" or "Off".
bool operateAndReport(CommandProcessor& processor, Switch how, bool& option, Text text) {
    processor.reporter().inform(
        message(text, message(operate(how, option) ? Text::On : Text::Off)));
    return true;
}

SearchSettings& searchSettings(CommandProcessor& processor) {
    return processor.parts().searchEngine.settings();
}

}  // namespace

bool fileBackup(CommandProcessor& processor, Switch how) {
    return operateAndReport(processor, how, processor.options().autoBackup, Text::AutoBackupIs);
}

bool fileReadOnly(CommandProcessor& processor, Switch how) {
    Document& document = processor.document();
    document.setReadOnly(switched(how, document.isReadOnly()));
    processor.reporter().inform(
        message(document.isReadOnly() ? Text::NowReadOnly : Text::NowReadWrite));
    return true;
}

bool lineWrap(CommandProcessor& processor, Switch how) {
    return operateAndReport(processor, how, processor.options().lineWrap, Text::LineWrapIs);
}

bool insertMode(CommandProcessor& processor, Switch how) {
    processor.frame().setInsertMode(switched(how, processor.options().insertMode));
    return true;
}

bool searchCase(CommandProcessor& processor, Switch how) {
    return operateAndReport(processor, how, searchSettings(processor).caseCheck,
                            Text::SearchCaseIs);
}

bool searchRegexp(CommandProcessor& processor, Switch how) {
    return operateAndReport(processor, how, searchSettings(processor).regExpress,
                            Text::SearchRegexIs);
}

bool searchWord(CommandProcessor& processor, Switch how) {
    const bool whole = operate(how, searchSettings(processor).wholeWord);
    processor.reporter().inform(message(whole ? Text::WholeWordsOnly : Text::WholeOrPartialWords));
    return true;
}

bool searchDirection(CommandProcessor& processor, Switch how) {
    const Text direction = operate(how, searchSettings(processor).forward) ? Text::Down : Text::Up;
    processor.reporter().inform(message(Text::SearchDirectionIs, message(direction)));
    return true;
}

bool toolBarView(CommandProcessor& processor, Switch how) {
    operate(how, processor.options().toolBar);
    processor.frame().showToolBar();
    return true;
}

bool statusBarView(CommandProcessor& processor, Switch how) {
    operate(how, processor.options().statusBar);
    processor.frame().showStatusBar();
    return true;
}

}  // namespace kelm
