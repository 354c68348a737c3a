#include "PaletteImage.h"

#include <cstring>

namespace {

// Where the run of `colour` that starts at `from` ends: the first pixel of another colour, or
// `width`. Pictures are mostly long runs of one colour; eight pixels are compared at a time.
int runEnd(const QRgb *row, int from, int width, QRgb colour) {
    int x = from;
    for (; x + 8 <= width; x += 8) {
        QRgb differs = 0;
        for (int i = 0; i < 8; ++i)
            differs |= row[x + i] ^ colour;
        if (differs)
            break;
    }
    while (x < width && row[x] == colour)
        ++x;
    return x;
}

// The picture's colours, at most 256 of them, in the order they first appear; empty when there
// are more.
QList<QRgb> coloursOf(const QImage &pixels) {
    QList<QRgb> colours;
    const int width = pixels.width(), height = pixels.height();
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; x = runEnd(row, x, width, row[x])) {
            if (colours.contains(row[x]))
                continue;
            if (colours.size() == 256)
                return {};
            colours << row[x];
        }
    }
    return colours;
}

} // namespace

QImage WithPalette(QImage pixels) {
    if (pixels.isNull() || pixels.format() != QImage::Format_RGB32)
        return pixels;
    const QList<QRgb> colours = coloursOf(pixels);
    if (colours.isEmpty())
        return pixels;
    // Row y of indices starts at y * indexLine, never after row y of pixels starts, and a run's
    // indices are written only once the whole run is read: index x never lies past pixel x, so
    // every pixel is read before its bytes are written over.
    const int width = pixels.width(), height = pixels.height();
    const qsizetype indexLine = (qsizetype(width) + 3) & ~qsizetype(3);
    uchar *bits = pixels.bits();
    const qsizetype pixelLine = pixels.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(bits + y * pixelLine);
        uchar *indices = bits + y * indexLine;
        for (int x = 0; x < width;) {
            const QRgb colour = row[x];
            const int end = runEnd(row, x, width, colour);
            std::memset(indices + x, int(colours.indexOf(colour)), std::size_t(end - x));
            x = end;
        }
    }
    // The indices live in the 32-bit picture's memory, which the new image keeps.
    auto *owner = new QImage(std::move(pixels));
    QImage indexed(
        owner->bits(), width, height, indexLine, QImage::Format_Indexed8,
        [](void *image) { delete static_cast<QImage *>(image); }, owner);
    QList<QRgb> table;
    for (QRgb colour : colours)
        table << (colour | 0xFF000000u);
    indexed.setColorTable(table);
    return indexed;
}
