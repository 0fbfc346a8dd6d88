#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/window/scroll_pane.h"
#include "platform/window/timer.h"
#include "text/document.h"
#include "text/search_view.h"
#include "view/pane_scroller.h"
#include "view/view_context.h"

namespace kelm {

class DocumentWindow;
class SyntaxLexer;

/// Shows one document, which it owns, and turns typing, scrolling and the mouse into work on it.
/// Painting changes nothing: the caret and the bars are kept current by whatever moves them.
class EditPane : public ScrollPane, public SearchView {
public:
    static constexpr std::string_view untitledName = "untitled.txt";

    EditPane(DocumentWindow& window, ViewContext context);

    Document& document() override { return document_; }
    const Document& document() const { return document_; }
    PaneScroller& scroller() { return scroller_; }
    DocumentWindow& window() const { return window_; }

    /// The empty path gives an untitled document. False when the file is missing or unreadable,
    /// which leaves an empty document of that name.
    bool openFile(std::string_view path);

    /// Reports how it went.
    bool reloadFile();

    /// Takes up the syntax profile for the file's extension.
    void chooseProfile(std::string_view fileName);

    /// These take up a change of the font, of the margin option and of the insert mode.
    void applyFont();
    void applyMargin();
    void createCaret();

    /// Catches up with the document, brings the cursor into view and ends the undo step.
    void updateAfterEdit(bool repaint = true) override;

    void scrollIntoView(int column, int line, int width) override;

    /// Scrolls the cursor line to the middle, also of a pane that has yet to get its size.
    void centreCursorLine();

    /// Moves the caret to the cursor, and reports the position.
    void placeCaret();

protected:
    void onPaint(Canvas& canvas, Rect area) override;
    void onSize(Size size) override;
    void onScroll(Axis axis, ScrollCode code, int thumb) override;
    void onChar(char character, ShiftState shiftState) override;
    void onFocus(bool gained) override;
    void onButtonDown(const MouseEvent& event) override;
    void onDoubleClick(const MouseEvent& event) override;
    void onMouseMove(const MouseEvent& event) override;
    void onButtonUp(const MouseEvent& event) override;

private:
    /// A cursor line that was centred, and the first visible line that this gave.
    struct Centring {
        int line;
        int firstLine;

        bool operator==(const Centring&) const = default;
    };

    void updateExtent();
    void fitView();
    void repaintDirtyLines();
    void followScroll(Point oldPosition);

    void beginDrag(const MouseEvent& event);
    void endDrag();
    void onAutoScroll();
    void moveCursorToPoint(Point point);
    void showContextMenu(Point point);
    void onCommand(Command command);

    DocumentWindow& window_;
    ViewContext context_;
    Document document_;
    PaneScroller scroller_{*this};
    std::shared_ptr<SyntaxLexer> lexer_;
    std::optional<Centring> centring_;
    bool dragging_ = false;
    Point dragPoint_;
    std::optional<Timer> autoScrollTimer_;
};

}  // namespace kelm
