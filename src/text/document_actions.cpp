/*
 * Carries out edit actions on the lines and returns for each the action that undoes it; applying
 * that one yields the redo in turn. Document::apply picks the overload by the action's type, then
 * has the comment depths propagated. On the way, the helpers flag lines for repainting, note
 * growth in width and mark the depths stale where an edit may touch a comment token.
 */
#include "text/document.h"

#include <algorithm>
#include <utility>

namespace kelm {

/// The only code that changes the text of a loaded document. Each action gives its inverse.
class Document::ActionRunner {
public:
    explicit ActionRunner(Document& document) : document_(document), lines_(document.lines_) {}

    EditAction operator()(InsertCharAction action) {
        const auto& [number, index, text] = action;
        const int count = static_cast<int>(text.size());
        // Comes before the insertion, because the edit is judged by the text as it stood. The
        // inserted text must not be empty: its first character is read here.
        TextLine& line = lineForChange(number, count, {Kind::Insert, {}, index, text.front()});
        line.text_.insert(text, index);
        noteLength(line);
        return DeleteCharAction{number, index, count};
    }

    EditAction operator()(DeleteCharAction action) {
        const auto [number, index, count] = action;
        TextLine& line = lineForChange(number, count, {Kind::Delete, {}, index});
        std::string deleted(line.text().substr(index, count));
        line.text_.erase(index, count);
        return InsertCharAction{number, index, std::move(deleted)};
    }

    EditAction operator()(OverwriteCharAction action) {
        auto& [number, index, text] = action;
        const int count = static_cast<int>(text.size());
        TextLine& line = lineForChange(number, count, {Kind::Overwrite, {}, index, text.front()});
        // The swap leaves the old characters in the action, which thus becomes its own inverse.
        // The line keeps its length, so no width is noted.
        std::swap_ranges(text.begin(), text.end(), &line.text_.charRef(index));
        return action;
    }

    EditAction operator()(InsertLineAction action) {
        // Marked before the insertion, so that insertLine finds a stale range to widen and the
        // line pushed down stays within it.
        document_.markDepthsStale(action.line);
        noteLength(insertLine(action.line, action.text));
        return DeleteLineAction{action.line};
    }

    EditAction operator()(DeleteLineAction action) {
        std::string deleted(lines_.lineAt(action.line).text());
        removeLine(action.line);
        document_.markDepthsStale(action.line);
        return InsertLineAction{action.line, std::move(deleted)};
    }

    EditAction operator()(SplitLineAction action) {
        const auto [number, index] = action;
        TextLine& line = lineForChange(number, 1, {Kind::Split, {}, index});
        TextLine& carried = insertLine(number + 1, line.text().substr(index));
        // Still uses the reference taken before the insertion, so LineList must keep existing
        // lines in place when it inserts.
        line.text_.truncate(index);
        // Needed when the split leaves the tokens alone and nothing is marked stale. It follows
        // the truncation, as the depth goes by the line above.
        carried.startDepth_ = document_.depthBefore(number + 1);
        return JoinLineAction{number};
    }

    EditAction operator()(JoinLineAction action) {
        const int number = action.line;
        TextLine& line = lines_.lineAt(number);
        const int joint = line.length();
        line.text_.append(lines_.lineAt(number + 1).text());
        removeLine(number + 1);
        // Unlike the other edits, a join is judged afterwards, when the line holds both texts.
        // Joining "abc" and "de" gives a joint of 3, where the inverse splits again.
        noteLength(lineForChange(number, 1, {Kind::Join, {}, joint}));
        return SplitLineAction{number, joint};
    }

private:
    using Kind = CommentEdit::Kind;

    /// Flags a line for an edit of `count` characters, which may bear on its block comments.
    TextLine& lineForChange(int number, int count, CommentEdit edit) {
        TextLine& line = lines_.lineAt(number);
        edit.text = line.text();
        // While depths are stale every edit joins their range, which so stays true as lines move.
        if (count > 1 || document_.staleDepths_ ||
            !document_.transitionTable_.leavesTokensAlone(edit)) {
            document_.markDepthsStale(number);
        }
        document_.flagLines({number, number});
        return line;
    }

    TextLine& insertLine(int number, std::string_view text) {
        if (document_.staleDepths_) ++document_.staleDepths_->last;
        noteLinesMoved(number);
        return lines_.insert(number, text);
    }

    void removeLine(int number) {
        lines_.remove(number);
        // Removing lines can leave the cursor beyond the end; it may stand at most on the position
        // past the last line.
        document_.cursorLine_ = std::min(document_.cursorLine_, lines_.count());
        noteLinesMoved(number);
    }

    void noteLinesMoved(int first) {
        document_.layoutChanged_ = true;
        document_.flagLines({first, LineRange::endless});
    }

    void noteLength(const TextLine& line) {
        if (line.length() <= document_.longestWidth_) return;
        document_.longestWidth_ = line.length();
        document_.layoutChanged_ = true;
    }

    Document& document_;
    LineList& lines_;
};

EditAction Document::apply(EditAction action) {
    EditAction inverse = std::visit(ActionRunner(*this), std::move(action));
    propagateCommentState();
    return inverse;
}

}  // namespace kelm
