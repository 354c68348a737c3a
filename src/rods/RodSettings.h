#pragma once

#include "RodSet.h"

#include <cstdint>

// The settings "Draw it" draws with, as the main window starts: the value each of its up-downs
// begins at and the range it allows, and the gap the Draw command leaves between the rods. The
// window sets its up-downs from here, the command line takes its defaults and ranges from here.
struct TSetting {
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Initial;
};

namespace RodSettings {

inline constexpr TSetting RodWidth{0, 100, 40};   // device units
inline constexpr TSetting UnitHeight{0, 100, 24}; // device units
inline constexpr TSetting FontSize{0, 24, 0};     // points, 0 for the automatic size
inline constexpr TSetting Digit{0, 9, 4};         // the rod drawn alone
inline constexpr TSetting Index{0, 9, 5};         // the box drawn alone
inline constexpr std::int32_t DrawGap = 5;        // device units between the rods "Draw it" draws

// A rod set with the initial settings and the Draw command's gap.
inline TRodSet InitialRods() {
    TRodSet rods;
    rods.RodWidth = RodWidth.Initial;
    rods.UnitHeight = UnitHeight.Initial;
    rods.FontSize = FontSize.Initial;
    rods.RodGap = DrawGap;
    return rods;
}

} // namespace RodSettings
