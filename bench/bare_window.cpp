// The yardstick for the editor: the least that a Qt program can do to show a file in the same font,
// type into its first visible line and page down.

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kelm {
namespace {

constexpr int fontPixels = 13;
constexpr double shareOfDesktop = 0.8;

// Keeps the whole file in memory and never writes an edit back. The handlers meet in `top_`: keys
// move it or change the line it points to, and paintEvent draws from it downwards.
class BareWindow : public QWidget {
public:
    explicit BareWindow(const char* path) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            lines_.push_back(line);
        }
        QFont font("Liberation Mono");
        font.setPixelSize(fontPixels);
        setFont(font);
        // Qt then leaves the background alone before paintEvent, which must therefore fill the
        // whole exposed rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(screen()->availableSize() * shareOfDesktop);
    }

private:
    int rowHeight() const { return fontMetrics().lineSpacing(); }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        // Only the rows that the exposed rectangle touches are drawn. QRect::bottom() is
        // inclusive: with rows 15 pixels high, a rectangle from 15 to 29 gives row 1 alone.
        const int lastRow = event->rect().bottom() / rowHeight();
        for (int row = event->rect().top() / rowHeight();
             row <= lastRow && top_ + row < std::ssize(lines_); ++row) {
            // drawText takes the baseline, hence the ascent.
            painter.drawText(0, row * rowHeight() + fontMetrics().ascent(),
                             QString::fromLatin1(lines_[top_ + row].c_str()));
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_PageDown) {
            top_ = std::min<int>(top_ + height() / rowHeight(), std::ssize(lines_) - 1);
            return update();
        }
        if (event->key() == Qt::Key_Backspace) {
            lines_[top_].erase(0, 1);
        } else {
            lines_[top_].insert(0, event->text().toStdString());
        }
        // An edit touches only the top line, so the first row is all that is repainted; Page Down
        // repaints the whole window.
        update(0, 0, width(), rowHeight());
    }

    std::vector<std::string> lines_;
    int top_ = 0;
};

}  // namespace
}  // namespace kelm

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    if (argc != 2) return EXIT_FAILURE;
    kelm::BareWindow window(argv[1]);
    window.show();
    return QApplication::exec();
}
