#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/private_clipboard.h"
#include "support/memory_clipboard.h"
#include "support/recording_reporter.h"
#include "text/document.h"
#include "text/search_view.h"

namespace kelm {

/// What a document needs around it, set for C with tabs of four.
struct DocumentSurroundings {
    Options options{.fileRead = true, .fileWrite = true, .tabSize = 4};
    MemoryClipboard hostClipboard;
    PrivateClipboard clipboard{hostClipboard};
    RecordingReporter reporter;
};

/// A document without a window, written down as one text: lines are parted by "\n", "|" is the
/// cursor, and "~" is the empty space between the end of a line and a cursor past it.
struct LooseDocument : DocumentSurroundings, Document, SearchView {
    explicit LooseDocument(std::string_view picture = "") : Document(options, clipboard, reporter) {
        setSyntaxCharacters("(){};,=+", '"', '\\');
        setCommentTokens("/*", "*/");
        makeEmpty();
        int line = 0;
        int index = 0;
        for (const char c : picture) {
            const int last = lineCount() - 1;
            if (c == '\n') {
                gotoLastLine();
                cursorLineForEdit();
            } else if (c == '|') {
                line = last;
                index += lineAt(last).length();
            } else if (c == '~') {
                ++index;
            } else {
                replaceChars(last, lineAt(last).length(), 0, {&c, 1});
            }
        }
        gotoLineIndex(line, index);
        discardChanges();
    }

    std::string text() const {
        std::string text;
        for (int number = 0; number < lineCount(); ++number) {
            text.append(number > 0 ? "\n" : "").append(lineAt(number).text());
        }
        return text;
    }

    /// A cursor past the last line is shown on a line of its own, behind "^".
    std::string picture() const {
        std::string picture;
        for (int number = 0; number <= std::max(lineCount() - 1, cursorLineIndex()); ++number) {
            std::string line(lineAt(number).text());
            if (number == cursorLineIndex()) {
                line.resize(std::max<std::size_t>(line.size(), cursorLine().cursorIndex()), '~');
                line.insert(cursorLine().cursorIndex(), "|");
            }
            picture.append(number > 0 ? "\n" : "").append(number == lineCount() ? "^" : "") += line;
        }
        return picture;
    }

    void markBlock(MarkType type, TextPoint from, TextPoint to) {
        setMarkType(type);
        beginMarkAt(from);
        endMarkAt(to);
    }

    Document& document() override { return *this; }
    void scrollIntoView(int, int, int) override { ++scrollCount; }
    void updateAfterEdit(bool) override {
        undoManager().beginGroup();
        ++updateCount;
    }

    int scrollCount = 0;
    int updateCount = 0;
};

}  // namespace kelm
