#pragma once

// Rod sets for the tests and benchmarks, their measures named:
//
//     RodSetWith({.RodWidth = 33})                    33 wide, the rest as the window starts
//     RodSetWith({.UnitHeight = 50, .RodGap = 0})     a set with no gap between its rods
//     GeometryWith({.RodWidth = 52, .UnitHeight = 30})
//
// A measure left out is the main window's initial setting (RodSettings): rod width 40, unit
// height 24, font size 0 (the automatic size), and the gap of 5 that "Draw it" leaves between
// the rods. Name every measure a test's expected values depend on, even one equal to its
// default, so that the test reads without this header.
#include "rods/RodGeometry.h"
#include "rods/RodSet.h"
#include "rods/RodSettings.h"

#include <cstdint>

struct RodMeasures {
    std::int32_t RodWidth = RodSettings::RodWidth.Initial;
    std::int32_t UnitHeight = RodSettings::UnitHeight.Initial;
    std::int32_t FontSize = RodSettings::FontSize.Initial;
    std::int32_t RodGap = RodSettings::DrawGap;
};

inline TRodSet RodSetWith(const RodMeasures &measures) {
    return TRodSet{.RodWidth = measures.RodWidth,
                   .UnitHeight = measures.UnitHeight,
                   .FontSize = measures.FontSize,
                   .RodGap = measures.RodGap};
}

// Where the parts of such a set sit.
inline TRodGeometry GeometryWith(const RodMeasures &measures) {
    return RodSetWith(measures).Geometry();
}
