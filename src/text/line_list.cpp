/*
 * Looks lines up by number in a cursor list, with one shared empty line as the answer where the
 * list has none.
 */
#include "text/line_list.h"

namespace kelm {

const TextLine& LineList::lineAt(int number) const {
    const TextLine* line = lines_.seek(number);
    return line ? *line : emptyLine_;
}

TextLine& LineList::lineAt(int number) {
    TextLine* line = lines_.seek(number);
    return line ? *line : emptyLine_;
}

TextLine& LineList::insert(int number, std::string_view text) {
    TextLine line(text, *owner_);
    // insertBefore takes no number: it works at the line that seek has just reached.
    return lines_.seek(number) ? lines_.insertBefore(std::move(line))
                               : lines_.append(std::move(line));
}

void LineList::remove(int number) {
    lines_.removeAt(number);
}

}  // namespace kelm
