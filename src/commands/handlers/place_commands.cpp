#include "commands/handlers/place_commands.h"

#include "commands/command_processor.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

/// `wrongDirection` explains a brace from which this search cannot start.
bool goToPartner(CommandProcessor& processor, BraceMatch match, Text wrongDirection) {
    Reporter& reporter = processor.reporter();
    switch (match.result) {
        case BraceMatch::Result::Found:
            reporter.inform(message(Text::BraceFound));
            processor.document().gotoLineIndex(match.line, match.index);
            return true;
        case BraceMatch::Result::NoPartner: reporter.refuse(message(Text::BraceNotFound)); break;
        case BraceMatch::Result::WrongDirection: reporter.refuse(message(wrongDirection)); break;
        case BraceMatch::Result::NotABrace: reporter.refuse(message(Text::NotABrace)); break;
    }
    return false;
}

}  // namespace

bool bookMarkDrop(CommandProcessor& processor, int number) {
    processor.document().setBookmark(number);
    processor.reporter().inform(message(Text::BookmarkDropped, std::to_string(number)));
    return true;
}

bool bookMarkGoto(CommandProcessor& processor, int number) {
    if (processor.document().gotoBookmark(number) != BookmarkResult::Done) {
        processor.reporter().refuse(message(Text::BookmarkNotSet));
        return false;
    }
    processor.reporter().inform(message(Text::AtBookmark, std::to_string(number)));
    return true;
}

bool braceMatch(CommandProcessor& processor) {
    return goToPartner(processor, processor.document().matchBrace(), Text::NotABrace);
}

bool braceMatchForward(CommandProcessor& processor) {
    return goToPartner(processor, processor.document().matchBraceForward(), Text::BraceNotOpening);
}

bool braceMatchReverse(CommandProcessor& processor) {
    return goToPartner(processor, processor.document().matchBraceReverse(), Text::BraceNotClosing);
}

bool isStartOfLine(CommandProcessor& processor) {
    return processor.document().cursorLine().isCursorAtStart();
}

bool isWithinLine(CommandProcessor& processor) {
    return processor.document().cursorLine().isCursorWithin();
}

bool isEndOfLine(CommandProcessor& processor) {
    return processor.document().cursorLine().isCursorAtEnd();
}

bool isOutsideLine(CommandProcessor& processor) {
    return processor.document().cursorLine().isCursorOutside();
}

}  // namespace kelm
