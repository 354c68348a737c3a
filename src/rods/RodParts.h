#pragma once

#include "RodSet.h"

#include <QString>
#include <cstdint>

// The parts a set is made of, shared by the full set, the usage sample and the worked
// multiplication. Every text is centred in its area, halves truncated toward zero.

// A text centred in the area from (left, top), width by height.
void DrawCentredText(TCanvas &canvas, const QString &text, std::int32_t left, std::int32_t top,
                     std::int32_t width, std::int32_t height);

// The rod of `digit` from (left, top): a header one unit row high with the digit, then the
// boxes 1 to `boxes`, each starting where the one before ends. Sets the pen black and the brush
// white first.
void DrawDigitRod(const TRodSet &rods, TCanvas &canvas, int digit, std::int32_t left,
                  std::int32_t top, int boxes);

// The index rod with the boxes 1 to `boxes`: a frame 1 + boxes (boxes + 1) / 2 unit rows high
// around a header "Index"; each box n framed, with n centred on the whole box and its carry
// numbers 0 to n - 1 centred in its rows right of the carry line, which stands at two thirds of
// the rod and runs from the top of box 1 down to the frame's bottom row, leaving that row out.
// Uses the pen, brush and font as they are.
void DrawIndexRod(TCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t rodWidth,
                  std::int32_t unitHeight, int boxes);
