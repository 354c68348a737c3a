#pragma once

#include "rods/RodSet.h"
#include "rods/RodSettings.h"

// The measures a worked example (a multiplication or a division of one's own) is drawn at: the
// rod width and unit height in device units, with the rods RodGap apart and the automatic font
// size. The windows, the command line and the printed pages of both take them from here.
struct TWorkedMeasures {
    static constexpr int MinRodWidth = 10;
    static constexpr int MaxRodWidth = 400;
    static constexpr int MinUnitHeight = 10;
    static constexpr int MaxUnitHeight = 200;
    static constexpr int RodGap = RodSettings::DrawGap;

    int RodWidth = RodSettings::RodWidth.Initial;
    int UnitHeight = RodSettings::UnitHeight.Initial;

    // Measures outside the ranges above raise EInputError.
    void Check() const;
    // A rod set with these measures, the gap and the automatic font size.
    TRodSet Rods() const;
    // The same with every measure times `scale`, rounded (at least 1): the rods drawn for a
    // screen whose device pixels are smaller, or zoomed.
    TRodSet RodsAt(double scale) const;
};
