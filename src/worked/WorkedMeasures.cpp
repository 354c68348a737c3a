/*
 * Checks the two adjustable measures against their ranges and turns them into a rod set, plain or
 * scaled. Neither conversion calls Check(), so a caller that needs the ranges kept calls it first.
 */
#include "WorkedMeasures.h"

#include "canvas/Errors.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

void TWorkedMeasures::Check() const {
    if (RodWidth < MinRodWidth || RodWidth > MaxRodWidth)
        throw EInputError(
            QCoreApplication::translate("WorkedMeasures", "The rod width must be from %1 to %2.")
                .arg(MinRodWidth)
                .arg(MaxRodWidth));
    if (UnitHeight < MinUnitHeight || UnitHeight > MaxUnitHeight)
        throw EInputError(
            QCoreApplication::translate("WorkedMeasures", "The unit height must be from %1 to %2.")
                .arg(MinUnitHeight)
                .arg(MaxUnitHeight));
}

TRodSet TWorkedMeasures::Rods() const {
    TRodSet rods;
    rods.RodWidth = RodWidth;
    rods.UnitHeight = UnitHeight;
    rods.FontSize = 0;
    rods.RodGap = RodGap;
    return rods;
}

TRodSet TWorkedMeasures::RodsAt(double scale) const {
    auto scaled = [scale](int measure) {
        // The cap of 1e6 keeps a huge scale from overflowing int. A measure of 25 gives 38 at 1.5,
        // and 1 at 0.01.
        return std::max(1, int(std::lround(std::min(measure * scale, 1e6))));
    };
    TRodSet rods = Rods();
    rods.RodWidth = scaled(RodWidth);
    rods.UnitHeight = scaled(UnitHeight);
    rods.RodGap = scaled(RodGap);
    return rods;
}
