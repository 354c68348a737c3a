#pragma once

#include <QString>
#include <cstdint>
#include <span>

class TCanvas;

// A text and the size of the area it is centred in.
struct TTextArea {
    QString Text;
    std::int32_t Width;
    std::int32_t Height;
};

// The font size `size` (as TCanvas::SetFontSize takes it) when every text fits its area with
// `inset` units to spare on each side, or else the largest smaller size of the same kind (a
// cell height for a negative size, an em height for a positive one) at which they fit, the
// smallest when none does. A size 0 stays 0. Leaves the chosen size set on the canvas.
//
// This is how the pictures of the worked examples keep a large unit height's digits inside a
// narrow column, where the unit height alone would choose a font too wide for it.
int FitFontSize(TCanvas &canvas, int size, std::span<const TTextArea> texts, int inset = 1);
