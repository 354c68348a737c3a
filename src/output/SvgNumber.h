#pragma once

#include <QByteArray>

// Appends a length as the sheets' SVG files write it: in millimetres to the ten-thousandth,
// rounded as std::to_chars rounds the exact value to four decimals, without trailing zeros or a
// trailing point, and "0" for any value that rounds to zero.
void AppendSvgNumber(QByteArray &out, double value);
