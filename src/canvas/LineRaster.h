#pragma once

#include "Types.h"

#include <cstdint>
#include <functional>

// The pixels of a segment as the canvas draws it: along the longer ("major") axis every step
// gets one pixel; the other coordinate is the true line's, rounded to the nearest unit with
// halves going to the larger coordinate. The rounding depends on the line alone, so a segment
// covers the same pixels whichever way it is drawn.
//
// Only the pixels inside `clip` are reported, as runs that share the minor coordinate: each
// run is the half-open rectangle x1 <= x < x2, y1 <= y < y2. The work is proportional to the
// clipped length and the number of runs, whatever the segment's length.
struct TPixelRun {
    std::int64_t X1, Y1, X2, Y2;
};
void RasterizeSegment(TPoint from, TPoint to, bool withEnd, const TRect &clip,
                      const std::function<void(const TPixelRun &)> &run);
