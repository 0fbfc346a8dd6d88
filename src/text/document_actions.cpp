#include "text/document.h"

#include <algorithm>
#include <utility>

#include "text/comment_transition_table.h"

// The only code that changes the text of a loaded document.

namespace kelm {
namespace {

using Kind = EditAction::Kind;

Kind inverseOf(Kind kind) {
    switch (kind) {
        case Kind::InsertChars: return Kind::DeleteChars;
        case Kind::DeleteChars: return Kind::InsertChars;
        case Kind::InsertLine: return Kind::DeleteLine;
        case Kind::DeleteLine: return Kind::InsertLine;
        case Kind::SplitLine: return Kind::JoinLine;
        case Kind::JoinLine: return Kind::SplitLine;
        case Kind::OverwriteChars: break;
    }
    return kind;
}

CommentEdit commentEditOf(const EditAction& action, std::string_view text) {
    if (action.kind == Kind::DeleteChars) return {CommentEdit::Kind::Delete, text, action.index};
    const bool inserts = action.kind == Kind::InsertChars;
    return {inserts ? CommentEdit::Kind::Insert : CommentEdit::Kind::Overwrite, text, action.index,
            action.text.front()};
}

}  // namespace

void Document::apply(EditAction& action) {
    switch (action.kind) {
        case Kind::InsertChars:
        case Kind::DeleteChars:
        case Kind::OverwriteChars: applyToChars(action); break;
        default: applyToLines(action);
    }
    action.kind = inverseOf(action.kind);
    propagateCommentState();
}

void Document::applyToChars(EditAction& action) {
    TextLine& line = lines_.lineAt(action.line);
    const int count = static_cast<int>(action.text.size());
    if (count == 1) {
        checkComments(action.line, commentEditOf(action, line.text()));
    } else {
        markDepthsStale(action.line);
    }

    if (action.kind == Kind::InsertChars) {
        line.text_.insert(action.text, action.index);
    } else if (action.kind == Kind::DeleteChars) {
        line.text_.erase(action.index, count);
    } else {
        std::swap_ranges(action.text.begin(), action.text.end(), &line.text_.charRef(action.index));
    }
    noteLength(line);
    flagLines({action.line, action.line});
}

void Document::applyToLines(EditAction& action) {
    const int number = action.line;
    TextLine& line = lines_.lineAt(number);
    if (action.kind == Kind::InsertLine) {
        noteLength(lines_.insert(number, std::exchange(action.text, {})));
        markDepthsStale(number);
    } else if (action.kind == Kind::DeleteLine) {
        action.text = line.text();
        lines_.remove(number);
        markDepthsStale(number);
    } else if (action.kind == Kind::SplitLine) {
        checkComments(number, {CommentEdit::Kind::Split, line.text(), action.index});
        TextLine& carried = lines_.insert(number + 1, line.text().substr(action.index));
        line.text_.truncate(action.index);
        carried.startDepth_ = depthBefore(number + 1);
    } else {
        action.index = line.length();
        line.text_.append(lineAt(number + 1).text());
        lines_.remove(number + 1);
        noteLength(line);
        checkComments(number, {CommentEdit::Kind::Join, line.text(), action.index});
    }

    const bool grew = action.kind == Kind::InsertLine || action.kind == Kind::SplitLine;
    if (grew && staleDepths_) ++staleDepths_->last;
    cursorLine_ = std::min(cursorLine_, lineCount());
    layoutChanged_ = true;
    flagLines({number, LineRange::endless});
}

void Document::noteLength(const TextLine& line) {
    if (line.length() <= longestWidth_) return;
    longestWidth_ = line.length();
    layoutChanged_ = true;
}

}  // namespace kelm
