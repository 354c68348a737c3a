/*
 * Keeps the font height and pen position in step with the calls that change them, then lets the
 * surface react through its virtual methods.
 */
#include "Canvas.h"

#include <algorithm>
#include <limits>

TCanvas::TCanvas(int pixelsPerInch, int defaultFontSize) {
    SetPixelsPerInch(pixelsPerInch);
    fontSize_ = defaultFontSize;
    fontHeight_ = HeightForSize(defaultFontSize, pixelsPerInch_);
}

int TCanvas::HeightForSize(int size, int pixelsPerInch) {
    const std::int64_t scaled = std::int64_t{size} * pixelsPerInch;
    // Division truncates towards zero, so the remainder decides the rounding: 8 points at 96 per
    // inch give 768, quotient 10, remainder 48, hence 11 and a height of -11.
    std::int64_t points = scaled / 72;
    const std::int64_t rest = scaled % 72;
    if (2 * (rest < 0 ? -rest : rest) >= 72)
        points += scaled < 0 ? -1 : 1;
    const std::int64_t height = -points;
    return static_cast<int>(std::clamp<std::int64_t>(height, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void TCanvas::SetFontSize(int size) {
    fontSize_ = size;
    fontHeight_ = HeightForSize(size, pixelsPerInch_);
    FontChanged();
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    DrawLine(from, penPos_);
}
