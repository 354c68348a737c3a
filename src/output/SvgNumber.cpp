#include "SvgNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The plain way: the exact value rounded to four decimals, then trimmed.
void appendThroughFixed(QByteArray &out, double value) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    char *end = result.ptr;
    while (end > buffer && end[-1] == '0')
        --end;
    if (end > buffer && end[-1] == '.')
        --end;
    const char *begin = buffer;
    if (end - begin == 2 && begin[0] == '-' && begin[1] == '0')
        ++begin;
    out.append(begin, end - begin);
}

} // namespace

void AppendSvgNumber(QByteArray &out, double value) {
    // The ten-thousandths as a whole number, where the product's rounding cannot decide the
    // digits: far enough from a half, and small enough to be exact in a double.
    const double scaled = value * 10000;
    const double below = std::floor(scaled);
    if (!(std::abs(scaled) < 1e12) || std::abs(scaled - below - 0.5) < 1e-3) {
        appendThroughFixed(out, value);
        return;
    }
    std::int64_t units = std::int64_t(scaled - below < 0.5 ? below : below + 1);
    if (units == 0) {
        out.append('0');
        return;
    }
    char buffer[32];
    char *p = buffer;
    if (units < 0) {
        *p++ = '-';
        units = -units;
    }
    p = std::to_chars(p, buffer + sizeof buffer, units / 10000).ptr;
    int fraction = int(units % 10000);
    if (fraction != 0) {
        *p++ = '.';
        int digits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        for (int i = digits - 1; i >= 0; --i) {
            p[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p += digits;
    }
    out.append(buffer, p - buffer);
}
