// Draws the program's icon at a launcher's size: scale_icon PICTURE PNG SIZE. Each pixel becomes a
// square of pixels, or one of a square, so that the drawing stays sharp.

#include <QImage>
#include <QString>
#include <cstdio>

int main(int count, char* words[]) {
    if (count != 4) {
        std::fputs("usage: scale_icon PICTURE PNG SIZE\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(words[1]));
    const int size = QString(words[3]).toInt();
    if (picture.isNull() || size <= 0) {
        std::fprintf(stderr, "scale_icon: cannot draw %s at %s pixels\n", words[1], words[3]);
        return 1;
    }
    const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(words[2]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", words[2]);
        return 1;
    }
    return 0;
}
