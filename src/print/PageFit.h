#pragma once

#include "worked/WorkedMeasures.h"

#include <QSize>
#include <functional>

// The rod set a worked example's picture is printed with on `page` (the printable area, in
// device dots), by the page rule of a full set (PrintFullRodSet): the unit height from the
// page's height and the rod width from its width, each on its own, the rods ten dots apart with
// the automatic font size. Each is the largest at which the picture, with its own margins of
// half a row and half a rod, fits: the unit height first, then the rod width. Where the rods
// would come out narrower for their unit height than `measures` draws them (a long number, the
// labels of a long multiplier), the unit height is lowered until they do not.
//
// `sizeWith` gives the picture's size drawn with a rod set; it may raise EIntOverflow for a
// picture too large to lay out, which counts as too large, and goes on when the picture cannot
// be laid out at all.
TRodSet RodsByPageRule(const TWorkedMeasures &measures, QSize page,
                       const std::function<QSize(const TRodSet &)> &sizeWith);
