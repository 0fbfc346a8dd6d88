#include "commands/handlers/word_commands.h"

#include <functional>

#include "commands/command_processor.h"
#include "foundation/message_buffer.h"

namespace kelm {
namespace {

/// Runs the action on the cursor line and the word's columns, or says that there is no word.
bool withWord(CommandProcessor& processor,
              const std::function<void(TextLine&, ColumnRange)>& action) {
    TextLine& line = processor.document().cursorLine();
    const std::optional<ColumnRange> word = line.wordBounds();
    if (word) {
        action(line, *word);
    } else {
        processor.reporter().refuse(message(Text::NotOverWord));
    }
    return word.has_value();
}

ColumnRange partOf(ColumnRange word, WordPart part, const TextLine& line) {
    if (part == WordPart::Start) word.end = line.displayColumn();
    if (part == WordPart::End) word.start = line.displayColumn();
    return word;
}

}  // namespace

bool moveWordStart(CommandProcessor& processor) {
    return withWord(processor,
                    [](TextLine& line, ColumnRange word) { line.moveCursorToColumn(word.start); });
}

bool moveWordCenter(CommandProcessor& processor) {
    return withWord(processor, [](TextLine& line, ColumnRange word) {
        line.moveCursorToColumn((word.start + word.end) / 2);
    });
}

bool moveWordEnd(CommandProcessor& processor) {
    return withWord(processor,
                    [](TextLine& line, ColumnRange word) { line.moveCursorToColumn(word.end); });
}

bool moveWordNext(CommandProcessor& processor) {
    processor.document().cursorLine().cursorToNextWord();
    return true;
}

bool moveWordPrevious(CommandProcessor& processor) {
    processor.document().cursorLine().cursorToPreviousWord();
    return true;
}

bool markWord(CommandProcessor& processor, WordPart part) {
    Document& document = processor.document();
    return withWord(processor, [&](TextLine& line, ColumnRange word) {
        const auto [start, end] = partOf(word, part, line);
        const int number = document.cursorLineIndex();
        document.markColumnBlock({start, number}, {end, number});
    });
}

bool wordDelete(CommandProcessor& processor, WordPart part) {
    return withWord(processor, [&](TextLine& line, ColumnRange word) {
        const auto [start, end] = partOf(word, part, line);
        line.deleteColumns(start, end);
    });
}

bool wordDeleteNext(CommandProcessor& processor) {
    TextLine& line = processor.document().cursorLine();
    const int start = line.displayColumn();
    line.cursorToNextWord();
    line.deleteColumns(start, line.displayColumn());
    return true;
}

bool wordDeletePrevious(CommandProcessor& processor) {
    TextLine& line = processor.document().cursorLine();
    const int end = line.displayColumn();
    line.cursorToPreviousWord();
    line.deleteColumns(line.displayColumn(), end);
    return true;
}

bool wordCase(CommandProcessor& processor, CaseChange change) {
    return withWord(processor, [&](TextLine& line, ColumnRange word) {
        const int count = line.indexOfColumn(word.end) - line.indexOfColumn(word.start);
        line.changeCase(change, word.start, count);
    });
}

}  // namespace kelm
