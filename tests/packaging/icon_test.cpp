#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <vector>

namespace kelm {
namespace {

// The parts of the program's picture that a launcher shows at every size: a window outlined in
// black, with a rule under its title bar; a green, a grey and a red line of text; a pencil.
constexpr QRgb black = 0xFF000000;
constexpr int sizes[] = {16, 24, 48, 64, 128, 256};

QImage installedIcon(int size) {
    return QImage(QString("%1/%2/kelm.png").arg(KELM_ICONS).arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

bool blackAcross(const QImage& icon, int y, int left, int right) {
    for (int x = left; x <= right; ++x) {
        if (icon.pixel(x, y) != black) return false;
    }
    return true;
}

bool blackDown(const QImage& icon, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        if (icon.pixel(x, y) != black) return false;
    }
    return true;
}

QSet<QRgb> colorsOf(const QImage& icon) {
    QSet<QRgb> colors;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255) colors.insert(icon.pixel(x, y));
        }
    }
    return colors;
}

/// How many separate pieces of that colour the picture holds, where pixels touch along an edge or
/// at a corner.
int piecesOf(const QImage& icon, QRgb color) {
    QImage seen(icon.size(), QImage::Format_Mono);
    seen.fill(0);
    int pieces = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (icon.pixel(x, y) != color || seen.pixelIndex(x, y)) continue;
            ++pieces;
            std::vector<QPoint> waiting{{x, y}};
            seen.setPixel(x, y, 1);
            while (!waiting.empty()) {
                const QPoint point = waiting.back();
                waiting.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = point + QPoint(dx, dy);
                        if (!icon.rect().contains(next) || icon.pixel(next) != color ||
                            seen.pixelIndex(next))
                            continue;
                        seen.setPixel(next, 1);
                        waiting.push_back(next);
                    }
                }
            }
        }
    }
    return pieces;
}

TEST(ProgramIcon, EachSizeOutlinesTheWholeWindowAndRulesOffItsTitleBar) {
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        const QImage icon = installedIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // The top edge is the first row with black in it, and the left edge runs unbroken from
        // there down to the bottom edge.
        int top = 0;
        while (top < size && !colorsOf(icon.copy(0, top, size, 1)).contains(black))
            ++top;
        ASSERT_LT(top, size);
        int left = 0;
        while (icon.pixel(left, top) != black)
            ++left;
        int right = left;
        while (right + 1 < size && icon.pixel(right + 1, top) == black)
            ++right;
        int bottom = size - 1;
        while (bottom > top && !blackDown(icon, left, top, bottom))
            --bottom;
        EXPECT_GE(bottom - top, size * 3 / 4);
        EXPECT_TRUE(blackAcross(icon, bottom, left, right));
        // The pencil crosses the right edge, which shows above and below it.
        const int title = top + (bottom - top) / 4;
        EXPECT_TRUE(blackDown(icon, right, top, title));
        EXPECT_TRUE(blackDown(icon, right, bottom - (bottom - top) / 4, bottom));
        int rule = top + 1;
        while (rule <= title && !blackAcross(icon, rule, left, right))
            ++rule;
        EXPECT_LE(rule, title) << "no rule under the title bar";
    }
}

// Scaling down drops a line of text, or a pixel of the pencil's outline and so breaks it in two.
TEST(ProgramIcon, EachSizeHasEveryPieceOfThePicture) {
    const QImage picture = QImage(KELM_PROGRAM_ICON).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(picture.isNull());
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        const QImage icon = installedIcon(size);
        for (const QRgb color : colorsOf(picture)) {
            EXPECT_EQ(piecesOf(icon, color), piecesOf(picture, color))
                << QColor(color).name().toStdString();
        }
    }
}

}  // namespace
}  // namespace kelm
