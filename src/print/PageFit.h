#pragma once

#include "worked/WorkedMeasures.h"

#include <QSize>
#include <functional>

// The rod set a worked example's picture is drawn with to fill `page` (device dots) as far as it
// can: the measures' rod width, unit height and gap scaled alike, the picture no larger than the
// page. `sizeWith` gives the picture's size drawn with a rod set; it may raise EIntOverflow for a
// picture too large to lay out at all, which goes on.
TRodSet RodsToFillPage(const TWorkedMeasures &measures, QSize page,
                       const std::function<QSize(const TRodSet &)> &sizeWith);
