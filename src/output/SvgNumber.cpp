#include "SvgNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The plain way: the exact value rounded to four decimals, then trimmed.
char *writeThroughFixed(char *out, double value) {
    char *end =
        std::to_chars(out, out + SvgNumberMaxLength, value, std::chars_format::fixed, 4).ptr;
    while (end > out && end[-1] == '0')
        --end;
    if (end > out && end[-1] == '.')
        --end;
    if (end - out == 2 && out[0] == '-' && out[1] == '0') {
        out[0] = '0';
        end = out + 1;
    }
    return end;
}

// A whole number below 1000 as its digits and their count, in four bytes copied at once.
struct TSmallNumber {
    char Digits[3];
    char Length;
};
constexpr std::array<TSmallNumber, 1000> SmallNumbers = [] {
    std::array<TSmallNumber, 1000> numbers{};
    for (int n = 0; n < 1000; ++n) {
        TSmallNumber &number = numbers[std::size_t(n)];
        number.Length = char(n < 10 ? 1 : n < 100 ? 2 : 3);
        for (int i = number.Length - 1, rest = n; i >= 0; --i, rest /= 10)
            number.Digits[i] = char('0' + rest % 10);
    }
    return numbers;
}();

// "00" to "99".
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

// For four decimals after the point, how much of ".dddd" is left without the trailing zeros:
// nothing when all four are zeros.
constexpr std::array<std::uint8_t, 10000> FractionLengths = [] {
    std::array<std::uint8_t, 10000> lengths{};
    for (int f = 1; f < 10000; ++f)
        lengths[std::size_t(f)] = std::uint8_t(f % 10 ? 5 : f % 100 ? 4 : f % 1000 ? 3 : 2);
    return lengths;
}();

} // namespace

char *WriteSvgNumber(char *out, double value) {
    // The ten-thousandths as a whole number, where the product's rounding cannot decide the
    // digits: far enough from a half, and small enough to be exact in a double. Adding and
    // taking away 1.5 x 2^52 rounds to the nearest whole number.
    const double scaled = value * 10000;
    if (!(std::abs(scaled) < 1e12))
        return writeThroughFixed(out, value);
    constexpr double Rounder = 6755399441055744.0;
    const double nearest = (scaled + Rounder) - Rounder;
    if (std::abs(scaled - nearest) > 0.499)
        return writeThroughFixed(out, value);
    const auto units = std::int64_t(nearest);
    if (units == 0) {
        *out = '0';
        return out + 1;
    }
    // The sign, the whole millimetres and all four decimals are written, and `out` moves on
    // past what the number keeps of them.
    *out = '-';
    out += units < 0;
    const auto magnitude = std::uint64_t(units < 0 ? -units : units);
    const std::uint64_t whole = magnitude / 10000;
    const auto fraction = std::size_t(magnitude - whole * 10000);
    if (whole < 1000) {
        std::memcpy(out, &SmallNumbers[whole], sizeof(TSmallNumber));
        out += SmallNumbers[whole].Length;
    } else {
        out = std::to_chars(out, out + 16, whole).ptr;
    }
    out[0] = '.';
    std::memcpy(out + 1, DigitPairs + 2 * (fraction / 100), 2);
    std::memcpy(out + 3, DigitPairs + 2 * (fraction % 100), 2);
    return out + FractionLengths[fraction];
}
