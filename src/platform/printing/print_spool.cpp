/*
 * Paints rows of fixed-width text into a PDF that is held in memory. The device lends only its
 * title and page layout; the painter draws on the writer, and the writer fills the buffer. Pages
 * must be started before rows are drawn, and finish comes last.
 */
#include "platform/printing/print_spool.h"

#include <QBuffer>
#include <QPdfWriter>

#include "platform/graphics/canvas_peer.h"
#include "platform/printing/print_device_peer.h"

namespace kelm {
namespace {

constexpr int pointsPerInch = 72;
constexpr int dotsPerPoint = 10;
constexpr int fontPoints = 10;
constexpr Color ink{0, 0, 0};

}  // namespace

// The order of the members matters: the writer points to the buffer and the painter to the writer,
// so they must be destroyed in reverse.
struct PrintSpool::Peer {
    QBuffer contents;
    QPdfWriter writer{&contents};
    QPainter painter;
    // In the writer's dots: 10 points of 10 dots each make 100.
    Font font{{.face = "Courier", .height = -fontPoints * dotsPerPoint}};
};

PrintSpool::PrintSpool(const PrintDevice& device) : peer_(std::make_unique<Peer>()) {
    const QPrinter& printer = device.peer().printer;
    peer_->contents.open(QIODevice::WriteOnly);
    peer_->writer.setTitle(printer.docName());
    peer_->writer.setResolution(pointsPerInch * dotsPerPoint);
    peer_->writer.setPageLayout(printer.pageLayout());
}

PrintSpool::~PrintSpool() = default;

int PrintSpool::rows() const {
    // The division drops a part of a row: 7050 dots with cells 100 high give 70 rows.
    return peer_->writer.height() / peer_->font.cellSize().height;
}

int PrintSpool::columns() const {
    return peer_->writer.width() / peer_->font.cellSize().width;
}

bool PrintSpool::startPage() {
    QPainter& painter = peer_->painter;
    // Beginning to paint opens the first page by itself, so newPage is called only from the second
    // page on.
    return painter.isActive() ? peer_->writer.newPage() : painter.begin(&peer_->writer);
}

void PrintSpool::drawRow(int row, std::string_view text) {
    CanvasPeer sheet{peer_->painter};
    Canvas(sheet).drawCells({0, row * peer_->font.cellSize().height}, text, peer_->font, ink);
}

std::string PrintSpool::finish() {
    // The writer completes the PDF when painting ends, so the buffer must not be read earlier.
    peer_->painter.end();
    return peer_->contents.data().toStdString();
}

}  // namespace kelm
