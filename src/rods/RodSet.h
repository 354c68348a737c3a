#pragma once

#include "RodGeometry.h"
#include "canvas/Canvas.h"
#include "canvas/Types.h"

#include <cstdint>

// A set of multiplying rods: ten digit rods, each with a header and boxes for the multipliers
// 1 to 9, and the index rod. Callers write the four measures directly and then draw.
//
// What a box shows is TBoxFace's rule, where its parts sit TRodGeometry's.
//
// All arithmetic is 32-bit with division truncating toward zero; measures so large that a
// position leaves the 32-bit range raise EIntOverflow.
class TRodSet {
public:
    std::int32_t RodWidth = 0;   // device units, every rod and box
    std::int32_t UnitHeight = 0; // device units, one unit row
    std::int32_t FontSize = 0;   // points for a full set; 0 or less picks the size automatically
    std::int32_t RodGap = 0;     // device units between digit rods

    // The box for `index` on the rod of `digit`, its top-left corner at `topLeft`. Uses the
    // canvas's font as it is. Leaves the pen black and the brush white.
    void DrawBox(std::int32_t digit, std::int32_t index, const TPoint &topLeft,
                 TCanvas &canvas) const;

    // A full set at fixed places from the surface's origin: the rods 0 to 9, the index rod left of
    // them. Sets the canvas's font size (see AutomaticFontSize) and leaves it so; leaves the pen
    // black and the brush white.
    void DrawRodSet(TCanvas &canvas) const;

    // The font size DrawRodSet sets: FontSize when positive, otherwise -T with
    // T = ((UnitHeight - 8) * 72) / pixelsPerInch truncated toward zero.
    std::int32_t AutomaticFontSize(int pixelsPerInch) const;

    // Where the parts of these rods sit (see TRodGeometry).
    TRodGeometry Geometry() const { return {RodWidth, UnitHeight, RodGap, FontSize}; }
};
