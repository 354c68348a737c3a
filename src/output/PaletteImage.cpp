#include "PaletteImage.h"

#include <algorithm>
#include <array>

namespace {

// The picture's colours, at most 256 of them; empty when there are more.
QList<QRgb> coloursOf(const QImage &pixels) {
    QList<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        QRgb last = colours.isEmpty() ? ~row[0] : colours.last();
        for (int x = 0; x < pixels.width(); ++x) {
            if (row[x] == last || colours.contains(row[x])) {
                last = row[x];
                continue;
            }
            if (colours.size() == 256)
                return {};
            colours << row[x];
            last = row[x];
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
    // Row y of indices starts at y * indexLine, never after row y of pixels starts, and index x
    // goes no further than pixel x: every pixel is read before its bytes are written over.
    const int width = pixels.width(), height = pixels.height();
    const qsizetype indexLine = (qsizetype(width) + 3) & ~qsizetype(3);
    uchar *bits = pixels.bits();
    const qsizetype pixelLine = pixels.bytesPerLine();
    QRgb lastColour = colours[0];
    uchar lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(bits + y * pixelLine);
        uchar *indices = bits + y * indexLine;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = row[x];
            if (colour != lastColour) {
                lastColour = colour;
                lastIndex = uchar(colours.indexOf(colour));
            }
            indices[x] = lastIndex;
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
