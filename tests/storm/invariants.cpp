/*
 * Looks for contradictions between a frame's windows, documents, files and pixels; each check
 * describes the first breach it finds or returns `nullopt`. Only the file check keeps state
 * between calls, because it has to know what a document and its file held when they last agreed.
 */
#include "storm/invariants.h"

#include <gtest/gtest.h>

#include "support/recording_reporter.h"
#include "text/document_file.h"

namespace kelm {
namespace {

std::string textIn(const Document& document) {
    std::string text;
    for (int number = 0; number < document.lineCount(); ++number) {
        text.append(document.lineAt(number).text()) += '\n';
    }
    return text;
}

// Ends each line with a newline as the overload above does, so the two results can be compared
// directly. What the reading reports goes to a local reporter and is dropped.
std::string textIn(const std::string& path, const Options& options) {
    std::string text;
    RecordingReporter reporter;
    DocumentFile(path, options)
        .readLines([&](std::string_view line) { text.append(line) += '\n'; }, reporter);
    return text;
}

std::string toText(Rect area) {
    // Goes through a tuple because the test library can print one, as in `(0, 0, 80, 25)`.
    return testing::PrintToString(std::tuple(area.left, area.top, area.right, area.bottom));
}

}  // namespace

Invariants::Breach Invariants::checkTarget() const {
    MdiChild* child = frame_.activeChild();
    DocumentWindow* window = asDocumentWindow(child);
    const CommandProcessor& processor = frame_.processor();
    // For an output window or no child at all `window` is null, and then the active pane must be
    // null too. The cast likewise gives null for a child that is no output window.
    if (processor.activePane() != (window ? &window->pane() : nullptr) ||
        processor.activeOutput() != dynamic_cast<OutputWindow*>(child)) {
        return "Commands do not go to the active child, " + (child ? child->title() : "none");
    }
    return std::nullopt;
}

Invariants::Breach Invariants::checkCursors() const {
    for (MdiChild* child : frame_.children()) {
        DocumentWindow* window = asDocumentWindow(child);
        if (!window) continue;
        const Document& document = window->document();
        const auto [column, line] = document.cursorPoint();
        const std::string cursor = "The cursor of " + child->title() + " at column " +
                                   std::to_string(column) + " of line " + std::to_string(line);
        // The line number is tested before the cursor line is asked for anything. A number equal
        // to the line count still passes.
        if (line < 0 || line > document.lineCount() || document.cursorLine().cursorIndex() < 0 ||
            document.cursorLine().length() > TextLine::maxLength) {
            return cursor + " is out of range";
        }
        const Rect view = window->pane().scroller().visibleCells();
        const Size room = window->pane().clientSize();
        const bool shows = child == frame_.activeChild() && room.width > 0 && room.height > 0;
        // The bars can take the view further right than a cursor can go on a line without tabs.
        const bool canFollow =
            view.left <= document.cursorLine().columnOfIndex(TextLine::maxLength);
        if (shows && canFollow && !view.contains({column, line})) {
            return cursor + " is outside the view " + toText(view);
        }
    }
    return std::nullopt;
}

Invariants::Breach Invariants::checkFile() {
    DocumentWindow* window = asDocumentWindow(frame_.activeChild());
    if (!window || !window->hasFileName() || window->document().isModified()) return std::nullopt;

    const std::string& path = window->fileName();
    const Agreement now{window, path, fileStatus(path), textIn(path, frame_.configuration())};
    const auto isOfWindow = [&](const Agreement& seen) { return seen.window.get() == window; };
    const auto isStillDue = [&](const Agreement& seen) {
        return isOfWindow(seen) && seen.path == path && seen.status == now.status &&
               seen.text == now.text;
    };
    const bool agrees = textIn(window->document()) == now.text;
    // A difference alone may come from another program writing the file. It is a breach only if
    // this window agreed earlier with the same path, status and text: both held `a`, the file
    // still does, but the document now has `b`.
    if (!agrees && std::ranges::any_of(agreements_, isStillDue)) {
        return path + " differs from its file, but passes for unmodified";
    }
    // Keeps at most one agreement per window, and none once the two differ. A breach returns
    // before this, so the next call can report it again.
    std::erase_if(agreements_, isOfWindow);
    if (agrees) agreements_.push_back(now);
    return std::nullopt;
}

Invariants::Breach Invariants::checkPixels() const {
    const std::optional<Rect> stale = desktop_.staleArea(frame_);
    return stale ? Breach("Stale pixels within " + toText(*stale)) : std::nullopt;
}

}  // namespace kelm
