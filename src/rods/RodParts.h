#pragma once

#include "BoxStack.h"
#include "FittedFont.h"
#include "RodGeometry.h"
#include "canvas/Canvas.h"

#include <QString>
#include <cstdint>
#include <vector>

// The parts a set is drawn from, placed by the rod geometry: the full set, the usage sample and
// the worked multiplication draw with these. Every text is centred in its area, halves
// truncated toward zero. Positions that leave the 32-bit range raise EIntOverflow.

// A text centred in an area.
void DrawCentredText(TCanvas &canvas, const QString &text, const TRodArea &area);

// The box for `index` on the rod of `digit`, its top-left corner at `topLeft`: pen black and
// brush white; the frame; the divider; the digit column, top to bottom; the triangles in gray;
// brush white. Uses the canvas's font as it is. Only rows that can reach the canvas's clip
// rectangle are written, so that a box of any height is drawn in time proportional to what can
// be seen of it.
void DrawDigitBox(const TRodGeometry &geometry, std::int32_t digit, std::int32_t index,
                  const TPoint &topLeft, TCanvas &canvas);

// The rod of `digit` from (left, top): a header one unit row high with the digit, then the
// boxes 1 to `boxes`. Sets the pen black and the brush white first.
void DrawDigitRod(const TRodGeometry &geometry, TCanvas &canvas, int digit, CheckedInt left,
                  CheckedInt top, int boxes);
// The same with the boxes of `boxes`, in its order.
void DrawDigitRod(const TRodGeometry &geometry, TCanvas &canvas, int digit, CheckedInt left,
                  CheckedInt top, const TBoxStack &boxes);

// The index rod with the boxes 1 to `boxes`: a frame as high as a digit rod around a header
// "Index"; each box framed, with its index centred on the whole box and its carry numbers 0 to
// index - 1 centred in its rows right of the carry line, which runs from the top of the first
// box down to the frame's bottom row, leaving that row out. Sets the pen black and the brush
// white first; uses the font as it is. A rod of another set names itself in `header` and may
// begin its boxes at `firstIndex`.
void DrawIndexRod(const TRodGeometry &geometry, TCanvas &canvas, CheckedInt left, CheckedInt top,
                  int boxes, const QString &header = QStringLiteral("Index"), int firstIndex = 1);
// The same with the boxes of `boxes`, in its order.
void DrawIndexRod(const TRodGeometry &geometry, TCanvas &canvas, CheckedInt left, CheckedInt top,
                  const TBoxStack &boxes, const QString &header = QStringLiteral("Index"));

// Every text of a multiplying set with the area it is centred in, for a font that fits them
// (FitFontSize): the headers, the digits in a box's column, the index rod's carry numbers right
// of its carry line.
std::vector<TTextArea> RodTexts(const TRodGeometry &geometry);

// The font of digits written one per rod in a line `rows` unit rows high, and of `others`
// written in such a line within a rod's width: the automatic size of a unit row that high,
// made smaller until those texts fit with `inset` to spare (FitFontSize). Leaves it set.
int SetLineFont(TCanvas &canvas, const TRodGeometry &geometry, int rows, int inset,
                std::span<const QString> others = {});
