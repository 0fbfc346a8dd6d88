#pragma once

#include <string_view>

namespace kelm {

/// The sheet that is being printed: a grid of cells in a fixed-pitch font.
class PrintPage {
public:
    virtual ~PrintPage() = default;

    virtual int linesPerPage() const = 0;
    virtual int columns() const = 0;

    /// Document bytes without tabs, no more than fit the row. Rows count from 0.
    virtual void printRow(int row, std::string_view text) = 0;
};

/// One copy of a print job: what the user asked for, and how far the window has got with it.
struct PrintPageInfo {
    PrintPage& page;
    int fromPage = 0;  ///< Pages count from 1. Both are 0 unless a range was chosen.
    int toPage = 0;
    bool selectionOnly = false;

    int nextLine = 0;
    int nextColumn = 0;  ///< Where the next row begins in a line that is longer than one.
    int endLine = 0;     ///< Just past the last line to print.
    int nextPage = 1;
};

}  // namespace kelm
