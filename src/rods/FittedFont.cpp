/*
 * Tries sizes downward one at a time, setting each on the canvas before measuring, because the
 * text measures follow the current font. From -12 it tries -12 to -2.
 */
#include "FittedFont.h"

#include "canvas/Canvas.h"

#include <cstdlib>

namespace {

bool fits(TCanvas &canvas, std::span<const TTextArea> texts, int inset) {
    for (const TTextArea &text : texts)
        if (canvas.TextWidth(text.Text) > text.Width - 2 * inset ||
            canvas.TextHeight(text.Text) > text.Height - 2 * inset)
            return false;
    return true;
}

} // namespace

int FitFontSize(TCanvas &canvas, int size, std::span<const TTextArea> texts, int inset) {
    const int sign = size < 0 ? -1 : 1;
    for (int magnitude = std::abs(size); magnitude > 1; --magnitude) {
        canvas.SetFontSize(sign * magnitude);
        if (fits(canvas, texts, inset))
            return sign * magnitude;
    }
    // Size 1 or -1 is taken without measuring, so the caller always gets a usable size.
    const int smallest = size == 0 ? 0 : sign;
    canvas.SetFontSize(smallest);
    return smallest;
}
