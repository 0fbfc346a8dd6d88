#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/printing/print_device.h"

namespace kelm {

/// Gathers the pages of one document, as rows of cells in the fixed font on a device's paper.
/// Nothing reaches the device until the finished document is delivered.
class PrintSpool {
public:
    explicit PrintSpool(const PrintDevice& device);
    ~PrintSpool();

    /// What fits between the margins.
    int rows() const;
    int columns() const;

    /// Comes before every page, the first included.
    [[nodiscard]] bool startPage();

    /// Document bytes, one to a cell.
    void drawRow(int row, std::string_view text);

    /// Ends the last page and gives the document.
    std::string finish();

private:
    struct Peer;
    std::unique_ptr<Peer> peer_;
};

}  // namespace kelm
