#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/options.h"
#include "platform/system/clock.h"
#include "platform/system/file_system.h"
#include "text/comment_tokens.h"
#include "text/comment_transition_table.h"
#include "text/line_list.h"
#include "text/mark.h"
#include "text/text_line.h"
#include "text/undo_manager.h"

namespace kelm {

class PrivateClipboard;
class RegexMatch;
class Reporter;

enum class BookmarkResult { Done, BadNumber, NotSet };

/// What the search for a bracket's partner came to, and where the partner is.
struct BraceMatch {
    enum class Result { Found, NoPartner, WrongDirection, NotABrace };

    Result result;
    int line = 0;
    int index = 0;
};

/// The text of one open file, with its cursor, mark, bookmarks and history. It knows nothing of
/// windows: its pane asks it what has changed.
///
/// Lines count from 0, and the cursor may stand on the position past the last line, which reads as
/// an empty one. Edits leave it to their callers to heed `isReadOnly`. An edit that would make a
/// line too long changes nothing, tells the user so and gives false.
class Document {
public:
    static constexpr int bookmarkCount = 10;

    /// While one lives, cursor moves neither extend nor drop the mark, and comment depths are left
    /// to be brought up to date once, at its end.
    class BulkOperation {
    public:
        explicit BulkOperation(Document& document) : document_(document) { ++document_.bulkDepth_; }
        ~BulkOperation();
        BulkOperation(const BulkOperation&) = delete;
        BulkOperation& operator=(const BulkOperation&) = delete;

    private:
        Document& document_;
    };

    /// It has no lines until it is loaded or emptied.
    Document(const Options& options, PrivateClipboard& clipboard, Reporter& reporter);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Lines and the cursor

    int lineCount() const { return lines_.count(); }
    const TextLine& lineAt(int number) const { return lines_.lineAt(number); }
    int cursorLineIndex() const { return cursorLine_; }
    TextLine& cursorLine() { return lines_.lineAt(cursorLine_); }
    const TextLine& cursorLine() const { return lines_.lineAt(cursorLine_); }
    TextPoint cursorPoint() const { return {cursorLine().displayColumn(), cursorLine_}; }

    /// Past the last line this first appends an empty one, a change that undo takes back.
    TextLine& cursorLineForEdit();

    /// Keeps the display column. A number outside the document leads past its last line.
    void moveToLine(int number);
    void gotoLineColumn(int number, int column);
    void gotoLineIndex(int number, int index);
    void cursorUp();
    void cursorDown() { moveToLine(cursorLine_ + 1); }
    void gotoFirstLine() { moveToLine(0); }
    void gotoLastLine() { moveToLine(lineCount()); }

    BookmarkResult setBookmark(int number);
    BookmarkResult gotoBookmark(int number);

    int previousTabStop(int column) const;
    int nextTabStop(int column) const;

    // Edits

    bool isInsertMode() const { return options_.insertMode; }

    /// The new line takes the cursor line's number, and the cursor stands at its start.
    bool insertLine(std::string_view text);
    void insertEmptyLineAbove() { insertLine({}); }

    /// The cursor keeps its display column.
    void deleteLine(int number);

    /// Fills the line up to the cursor first. False also on the last line.
    bool joinNextLine();
    void splitCursorLine();

    /// Breaks the line at the cursor; in overwrite mode, unless forced, only goes to the next one.
    void enter(bool force = false);

    /// Carries the word before the cursor, and all after it, to a new line.
    void wrapAtCursor();

    /// Puts a text in the place of `count` characters of a line, leaving the cursor alone.
    bool replaceChars(int number, int index, int count, std::string_view text);

    UndoManager& undoManager() { return undoManager_; }
    std::int64_t changeCount() const { return changeCount_; }
    bool isModified() const { return changeCount_ != 0; }

    /// Lets the document pass for saved, when it is about to be closed unsaved.
    void discardChanges();

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The mark

    const Mark& mark() const { return mark_; }
    bool hasMark() const { return mark_.exists(); }
    bool hasCuaMark() const { return mark_.type == MarkType::Cua && hasMark(); }
    bool isMarking() const { return mark_.marking; }
    MarkType markType() const { return mark_.type; }
    MarkRange markRange() const { return mark_.range(); }
    LineRange markLines() const { return mark_.lines(); }

    void setMarkType(MarkType type);
    void beginMarkAt(TextPoint point);
    void beginMarkAtCursor() { beginMarkAt(cursorPoint()); }
    void extendMarkToCursor();

    /// These give whether anything is marked afterwards.
    bool endMarkAt(TextPoint point);
    bool endMarkAtCursor() { return endMarkAt(cursorPoint()); }
    bool markColumnBlock(TextPoint from, TextPoint to);

    void clearMark() { changeMark({}); }

    // Blocks. Without a mark these do nothing, and removing the mark is left to the caller.

    /// False, after a notice, when the text is too large for the clipboard.
    bool copyMark();
    bool cutMark() { return copyMark() && deleteMark(); }
    void copyCursorLine();

    /// Inserts the clipboard's text in the form of the mark that it was copied from.
    bool paste();
    bool pasteOverMark();

    /// Leaves the cursor where the block began.
    bool deleteMark();
    void changeMarkCase(CaseChange change);

    /// Indents the marked lines, or a column from its left edge on; a negative count outdents.
    bool shiftMark(int count, bool useTab);

    /// The text of a mark within one line or, without a mark, the word or literal at the cursor.
    std::optional<std::string> copyWordOrMarkText(int maxLength = TextLine::maxLength) const;

    // Scanning

    BraceMatch matchBrace() const;
    BraceMatch matchBraceForward() const;
    BraceMatch matchBraceReverse() const;

    /// These scan from the character after, or before, the cursor.
    BraceMatch findClosingBrace(char close, char open) const;
    BraceMatch findOpeningBrace(char open, char close) const;

    /// Matches in any case.
    bool matchRegexInLine(RegexMatch& matcher, std::string_view pattern, int number) const;

    // Syntax

    void setSyntaxCharacters(std::string_view delimiters, char quote, char escape);
    bool isDelimiter(char character) const;

    /// Whether the character is neither a blank, a tab nor a delimiter.
    bool isWordCharacter(char character) const;

    /// The lines follow the new tokens from the next `recountComments` on.
    void setCommentTokens(std::string_view open, std::string_view close);
    void recountComments();

    // Files

    /// An empty path takes the name away.
    void setFileName(std::string_view path);
    const std::string& fullPath() const { return fullPath_; }
    std::string shortName() const;

    /// False for a new document, even when it has been given a name before being emptied.
    bool hasFileName() const { return hasFileName_; }

    /// Starts afresh with one empty line.
    void makeEmpty();

    /// These leave the report of a failure to the caller. After a failed load the document is
    /// empty; after a failed reload or insertion it is as it was.
    bool load();
    bool reload();
    bool insertFile(std::string_view path, int number);

    /// Whether the last load met NUL bytes, and made the document read-only for them.
    bool nulsReplaced() const { return nulsReplaced_; }

    /// These report a failure, after which the file and the document are as they were.
    bool save();
    bool saveAs(std::string_view path);
    bool writeMarkToFile(std::string_view path);

    /// Copies a document with unsaved changes into the directory, under the name given, else under
    /// its own; an untitled one only where it is given a name.
    bool writeBackup(std::string_view directory, std::string_view name = {});

    /// The running time of the last backup, or when the document was last found unchanged.
    Milliseconds lastBackupTime();

    /// Whether another program has written or replaced the file since the document was loaded or
    /// saved. A file that has gone is no change: writing it again loses nothing. Nor is a new mode
    /// or link, which moves only the change time and leaves the bytes as they were.
    bool changedOnDisk();

    /// True once for each time that someone else has written the file.
    bool checkChangedOnDisk();

    // What the pane has to know

    /// In characters: at least 80, and no less than any line has had since the load.
    int longestWidth() const { return longestWidth_; }

    /// Whether `lineCount` or `longestWidth` has changed since the last call.
    bool takeLayoutChanged();

    /// The lines whose text, colours, marking or cursor may have changed since the last call. The
    /// range is endless when lines have moved.
    std::optional<LineRange> takeRepaintLines();

private:
    friend class TextLine;
    friend class UndoManager;
    class ActionRunner;

    static constexpr int minimumWidth = 80;

    /// Characters of one line. They may reach past its text.
    struct Run {
        int index = 0;
        int count = 0;
    };

    /// The lines whose pieces a copy takes, and whether a line end follows each.
    struct CopiedLines {
        LineRange lines;
        bool lineEnds = false;
    };

    void makeReal(int number);
    bool fits(int length);
    bool insertLines(std::span<const std::string_view> texts);
    void removeLine(int number);

    /// Changes the text, and gives the action that takes the change back.
    EditAction apply(EditAction action);
    void flagLines(LineRange range);

    /// An undoable move, with what it does to the mark.
    void placeCursor(int number, int index);
    void setCursor(int number, int index);
    CursorState cursorState() const;
    void restore(const CursorState& state);

    /// A cursor move extends a mark that is being made, and may drop a finished one.
    void markFollowsCursor();
    void changeMark(const Mark& mark);
    void setMark(const Mark& mark);

    bool deleteMarkedText();
    Run markedRun(int number) const;
    void forEachMarkedRun(const std::function<void(int number, Run run)>& operation);
    LineRange markedTextLines() const;
    bool takesLastLinesWhole() const;
    CopiedLines copiedLines() const;
    std::string markedPiece(int number) const;
    bool deleteStream();
    bool pasteLines(std::span<const std::string_view> pieces);
    bool pasteColumn(std::span<const std::string_view> pieces);
    bool pasteStream(std::span<const std::string_view> pieces, bool endsInLineEnd);
    bool indentAt(int column, std::string_view indentation);
    bool outdentAt(int column, int distance);

    /// The depth at which a line starts, going by the line above.
    int depthBefore(int number) const;
    void markDepthsStale(int number);
    void propagateCommentState();

    void startAfresh(LineList lines);
    bool readLines();
    std::optional<std::uint64_t> writeAllLines(std::string_view path);

    /// A file's status, and the checksum of its bytes when that status was taken.
    struct DiskState {
        FileStatus status;
        std::optional<std::uint64_t> checksum;
    };

    /// Notes the file as the document now agrees with it.
    void recordStatus(const std::optional<FileStatus>& status, std::uint64_t checksum);

    /// Whether the file now holds other bytes than it did in the known state.
    bool differsFrom(const FileStatus& now, std::optional<DiskState>& known);

    const Options& options_;
    PrivateClipboard& clipboard_;
    Reporter& reporter_;

    LineList lines_{*this};
    int cursorLine_ = 0;
    Mark mark_;
    std::array<std::optional<int>, bookmarkCount> bookmarks_;
    UndoManager undoManager_{*this};
    std::int64_t changeCount_ = 0;
    int bulkDepth_ = 0;
    bool readOnly_ = false;

    std::string delimiters_;
    char quoteChar_ = '\0';
    char escapeChar_ = '\0';
    CommentTokens commentTokens_;
    CommentTransitionTable transitionTable_{commentTokens_};
    std::optional<LineRange> staleDepths_;  ///< Lines edited since depths were last propagated.

    std::string fullPath_;
    bool hasFileName_ = false;
    bool nulsReplaced_ = false;
    std::optional<DiskState> savedState_;    ///< As the document was loaded or saved.
    std::optional<DiskState> noticedState_;  ///< As the last change on disk was noticed.
    std::optional<Milliseconds> lastBackupTime_;

    int longestWidth_ = minimumWidth;
    bool layoutChanged_ = false;
    std::optional<LineRange> repaintLines_;
};

}  // namespace kelm
