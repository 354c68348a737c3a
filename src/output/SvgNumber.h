#pragma once

#include <cstddef>

// A length as the sheets' SVG files write it: in millimetres to the ten-thousandth, rounded as
// std::to_chars rounds the exact value to four decimals, without trailing zeros or a trailing
// point, and "0" for any value that rounds to zero.

// The most characters one number takes (the largest double has 309 digits before the point).
inline constexpr std::size_t SvgNumberMaxLength = 320;

// Writes the number at `out`, which has room for SvgNumberMaxLength characters, and returns the
// end of the number; the room after it may have been written on.
char *WriteSvgNumber(char *out, double value);
