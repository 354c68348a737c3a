#pragma once

#include "platform/Canvas.h"

#include <cstdint>

// The index rod with the boxes 1 to `boxes`: a frame 1 + boxes (boxes + 1) / 2 unit rows high
// around a header "Index"; each box n framed, with n centred on the whole box and its carry
// numbers 0 to n - 1 centred in its rows right of the carry line, which stands at two thirds of
// the rod and runs from the top of box 1 down to the frame's bottom row, leaving that row out.
// Uses the pen, brush and font as they are.
void DrawIndexRod(TCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t rodWidth,
                  std::int32_t unitHeight, int boxes);
