#include "commands/handlers/function_commands.h"

#include <algorithm>

#include "commands/command_processor.h"
#include "foundation/ascii.h"
#include "foundation/busy_cursor.h"
#include "foundation/message_buffer.h"
#include "platform/window/application.h"
#include "regex/regex_match.h"
#include "tools/output/standard_output_window.h"

namespace kelm {
namespace {

/// A plain function, a member with a result type, and a member without one.
constexpr std::string_view builtInPatterns[] = {
    "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9]+[ \t]*[(]+.*[^; ]+$",
    "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
    "^[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
};

/// Walks through a document from header to header, until the user presses Escape.
class HeaderScan {
public:
    HeaderScan(CommandProcessor& processor, Text announcement, int firstLine, int step)
        : document_(processor.document()),
          userPattern_(processor.options().functions),
          line_(firstLine - step),
          step_(step) {
        processor.reporter().inform(message(announcement));
    }

    /// False when there are no more.
    bool advance() {
        constexpr int linesPerPoll = 20;
        for (line_ += step_; 0 <= line_ && line_ < document_.lineCount(); line_ += step_) {
            if (isHeader()) return true;
            if (passed_++ % linesPerPoll != 0) continue;
            cancelled_ = pumpWaitingMessages() || isKeyDown(Key::Escape);
            if (cancelled_) break;
        }
        return false;
    }

    int line() const { return line_; }
    bool isCancelled() const { return cancelled_; }

    std::string listText() const {
        constexpr int numberWidth = 5;
        return " " + zeroPadded(line_ + 1, numberWidth) + ": " + matcher_.matchText();
    }

private:
    bool isHeader() {
        const auto matches = [this](std::string_view pattern) {
            return document_.matchRegexInLine(matcher_, pattern, line_);
        };
        return userPattern_.empty() ? std::ranges::any_of(builtInPatterns, matches)
                                    : matches(userPattern_);
    }

    const BusyCursor busy_;
    const Document& document_;
    std::string userPattern_;
    RegexMatch matcher_{/*caseSensitive=*/false};
    int line_;
    int step_;
    int passed_ = 0;
    bool cancelled_ = false;
};

/// The cursor line counts too, unless the last command has just found it.
bool findFunction(CommandProcessor& processor, Text announcement, int step) {
    Document& document = processor.document();
    const bool goingOn = processor.previousCommand() == Command::FunctionFindNext ||
                         processor.previousCommand() == Command::FunctionFindPrevious;
    int firstLine = document.cursorLineIndex() + (goingOn ? step : 0);
    if (step < 0) firstLine = std::min(firstLine, document.lineCount() - 1);

    HeaderScan scan(processor, announcement, firstLine, step);
    if (!scan.advance()) {
        if (scan.isCancelled()) processor.reporter().refuse(message(Text::ScanCancelled));
        processor.reporter().refuse(message(Text::NoFunctions));
        return false;
    }
    std::string text = scan.listText();
    std::ranges::replace(text, '\t', ' ');
    processor.reporter().inform(text);
    document.moveToLine(scan.line());
    return true;
}

}  // namespace

bool functionFindNext(CommandProcessor& processor) {
    return findFunction(processor, Text::ScanningNextFunction, 1);
}

bool functionFindPrevious(CommandProcessor& processor) {
    return findFunction(processor, Text::ScanningPreviousFunction, -1);
}

bool functionFindAll(CommandProcessor& processor) {
    HeaderScan scan(processor, Text::ScanningAllFunctions, 0, 1);
    const bool found = scan.advance();
    if (found || scan.isCancelled()) {
        OutputWindow& output = processor.frame().standardOutputWindow();
        output.attachDocument(&processor.pane());
        for (bool more = found; more && output.addLine(scan.listText()); more = scan.advance()) {
            processor.reporter().inform(scan.listText());
        }
        if (scan.isCancelled()) output.addLine(message(Text::ScanCancelled));
        if (found) output.present();
    }
    if (!found) processor.reporter().refuse(message(Text::NoFunctions));
    return true;
}

}  // namespace kelm
