#pragma once

// The measures every layer converts with.
namespace Units {

// A screen's pixels per inch when nothing else is known, and the resolution the forms are laid
// out in.
inline constexpr int ScreenPixelsPerInch = 96;
inline constexpr double MmPerInch = 25.4;

// The last box of a rod, 1 to 9 from the top: a rod drawn to it is drawn whole.
inline constexpr int LastBox = 9;

} // namespace Units
