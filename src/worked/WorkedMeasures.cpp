#include "WorkedMeasures.h"

#include "canvas/Errors.h"

void TWorkedMeasures::Check() const {
    if (RodWidth < MinRodWidth || RodWidth > MaxRodWidth)
        throw EInputError(QStringLiteral("The rod width must be from %1 to %2.")
                              .arg(MinRodWidth)
                              .arg(MaxRodWidth));
    if (UnitHeight < MinUnitHeight || UnitHeight > MaxUnitHeight)
        throw EInputError(QStringLiteral("The unit height must be from %1 to %2.")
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
