#include "text/document.h"

#include <utility>

namespace kelm {

void Document::setCommentTokens(std::string_view open, std::string_view close) {
    commentTokens_.openToken = open.substr(0, CommentTokens::maxLength);
    commentTokens_.closeToken = close.substr(0, CommentTokens::maxLength);
}

void Document::recountComments() {
    staleDepths_ = LineRange{0, lineCount()};
    propagateCommentState();
}

int Document::depthBefore(int number) const {
    if (number == 0) return 0;
    const TextLine& above = lineAt(number - 1);
    return commentTokens_.depthAfter(above.text(), above.startDepth());
}

void Document::markDepthsStale(int number) {
    const LineRange line{number, number};
    staleDepths_ = staleDepths_.value_or(line).joinedWith(line);
}

/// Recounts the edited lines, and those after them up to the first that starts as it did before.
/// The empty line past the end has a depth too.
void Document::propagateCommentState() {
    if (!staleDepths_ || bulkDepth_ > 0) return;
    const LineRange stale = *std::exchange(staleDepths_, std::nullopt);
    int depth = depthBefore(stale.first);
    for (int number = stale.first; number <= lineCount(); ++number) {
        TextLine& line = lines_.lineAt(number);
        if (std::exchange(line.startDepth_, depth) != depth) {
            flagLines({number, number});
        } else if (number > stale.last) {
            break;
        }
        depth = commentTokens_.depthAfter(line.text(), depth);
    }
}

}  // namespace kelm
