#include "PaletteImage.h"

#include <algorithm>
#include <array>

namespace {

// Turns rows [0, y) and pixels [0, x) of row y back from colour indices into 32-bit pixels,
// last pixel first: each pixel's bytes lie at or after its index's and before every later
// pixel's, so every index is read before a pixel is written over it.
void restorePixels(uchar *bits, qsizetype pixelLine, qsizetype indexLine, int width, int y, int x,
                   const std::array<QRgb, 256> &colours) {
    for (int row = y; row >= 0; --row) {
        auto *pixels = reinterpret_cast<QRgb *>(bits + row * pixelLine);
        const uchar *indices = bits + row * indexLine;
        for (int i = (row == y ? x : width) - 1; i >= 0; --i)
            pixels[i] = colours[indices[i]];
    }
}

} // namespace

QImage WithPalette(QImage pixels) {
    if (pixels.isNull() || pixels.format() != QImage::Format_RGB32)
        return pixels;
    // One pass: each pixel becomes the index of its colour, a new colour taking the next index.
    // Row y of indices starts at y * indexLine, never after row y of pixels starts, and index x
    // goes no further than pixel x: every pixel is read before its bytes are written over. A
    // 257th colour turns what was done back into pixels.
    const int width = pixels.width(), height = pixels.height();
    const qsizetype indexLine = (qsizetype(width) + 3) & ~qsizetype(3);
    uchar *bits = pixels.bits();
    const qsizetype pixelLine = pixels.bytesPerLine();
    std::array<QRgb, 256> colours;
    colours[0] = *reinterpret_cast<const QRgb *>(bits);
    int count = 1;
    QRgb lastColour = colours[0];
    uchar lastIndex = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(bits + y * pixelLine);
        uchar *indices = bits + y * indexLine;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = row[x];
            if (colour != lastColour) {
                const int index = int(std::find(colours.begin(), colours.begin() + count, colour) -
                                      colours.begin());
                if (index == count) {
                    if (count == int(colours.size())) {
                        restorePixels(bits, pixelLine, indexLine, width, y, x, colours);
                        return pixels;
                    }
                    colours[count++] = colour;
                }
                lastColour = colour;
                lastIndex = uchar(index);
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
    for (int i = 0; i < count; ++i)
        table << (colours[i] | 0xFF000000u);
    indexed.setColorTable(table);
    return indexed;
}
