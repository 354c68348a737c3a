#include "LineRaster.h"

#include <algorithm>
#include <cstdlib>

void RasterizeSegment(TPoint from, TPoint to, bool withEnd, const TRect &clip,
                      const std::function<void(const TPixelRun &)> &emit) {
    const bool steep =
        std::abs(std::int64_t{to.Y} - from.Y) > std::abs(std::int64_t{to.X} - from.X);
    const std::int64_t major0 = steep ? from.Y : from.X, minor0 = steep ? from.X : from.Y;
    const std::int64_t major1 = steep ? to.Y : to.X, minor1 = steep ? to.X : to.Y;
    const std::int64_t run = major1 - major0, rise = minor1 - minor0;
    if (run == 0 && !withEnd)
        return;
    const std::int64_t step = run >= 0 ? 1 : -1;
    const std::int64_t last = withEnd ? major1 : major1 - step;

    const std::int64_t clipLow = steep ? clip.Top : clip.Left;
    const std::int64_t clipHigh = steep ? clip.Bottom : clip.Right; // exclusive
    const std::int64_t low = std::max(std::min(major0, last), clipLow);
    const std::int64_t high = std::min(std::max(major0, last), clipHigh - 1);
    if (low > high)
        return;

    auto emitRun = [&](std::int64_t first, std::int64_t lastMajor, std::int64_t minor) {
        if (steep)
            emit({minor, first, minor + 1, lastMajor + 1});
        else
            emit({first, minor, lastMajor + 1, minor + 1});
    };
    if (rise == 0 || run == 0) {
        emitRun(low, high, minor0);
        return;
    }

    // minor(major) = minor0 + floor((2 * num + den) / (2 * den)), num = (major - major0) * slope
    // numerator, den = |run|: the quotient and its remainder once in 128 bits, then stepped.
    // |rise| <= |run|, so each step moves the quotient by at most one.
    __extension__ using Wide = __int128;
    const std::int64_t den = run < 0 ? -run : run, twoDen = 2 * den;
    const std::int64_t rate = run < 0 ? -rise : rise; // the minor change per major step, x den
    const Wide twice = 2 * Wide(low - major0) * rate + den;
    Wide q = twice / twoDen, r = twice % twoDen;
    if (r < 0) {
        r += twoDen;
        --q;
    }
    std::int64_t minor = minor0 + std::int64_t(q), remainder = std::int64_t(r);
    const std::int64_t twoRate = 2 * rate;
    // Runs of pixels that share the minor coordinate become one rectangle.
    std::int64_t runStart = low;
    for (std::int64_t major = low + 1; major <= high; ++major) {
        remainder += twoRate;
        std::int64_t next = minor;
        if (remainder >= twoDen) {
            remainder -= twoDen;
            ++next;
        } else if (remainder < 0) {
            remainder += twoDen;
            --next;
        }
        if (next != minor) {
            emitRun(runStart, major - 1, minor);
            runStart = major;
            minor = next;
        }
    }
    emitRun(runStart, high, minor);
}
