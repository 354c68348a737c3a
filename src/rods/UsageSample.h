#pragma once

#include "RodSet.h"

#include <QString>

// The worked example shown between the two usage texts: the index rod and the rods for the
// digits of `number`, each with its header and the boxes 1 to n (n the number's length, so that
// a rod is TRodGeometry::RodRows(n) rows high), at the rod set's RodWidth and UnitHeight, 2
// units apart, from the top-left of the canvas. Sets the canvas's font size to the rod set's
// FontSize.
void DrawUsageSample(const TRodSet &rods, const QString &number, TCanvas &canvas);
