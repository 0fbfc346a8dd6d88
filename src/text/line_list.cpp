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
    auto line = std::make_unique<TextLine>(text, *owner_);
    TextLine& inserted = *line;
    if (lines_.seek(number)) {
        lines_.insertBefore(std::move(line));
    } else {
        lines_.append(std::move(line));
    }
    return inserted;
}

void LineList::remove(int number) {
    lines_.removeAt(number);
}

}  // namespace kelm
