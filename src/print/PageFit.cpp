#include "PageFit.h"

#include "canvas/Errors.h"

#include <cstdint>
#include <optional>

namespace {

constexpr int PrintedRodGap = 10;

// The largest value from 1 to `most` that `fits`, which holds up to some value and not beyond;
// 0 when not even 1 does.
int largestThat(int most, const std::function<bool(int)> &fits) {
    int low = 0, high = most; // fits(low) holds, or low is 0; nothing above high does
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

TRodSet RodsByPageRule(const TWorkedMeasures &measures, QSize page,
                       const std::function<QSize(const TRodSet &)> &sizeWith) {
    TRodSet rods;
    rods.FontSize = 0;
    rods.RodGap = PrintedRodGap;
    auto size = [&](int rodWidth, int unitHeight) -> std::optional<QSize> {
        rods.RodWidth = rodWidth;
        rods.UnitHeight = unitHeight;
        try {
            return sizeWith(rods);
        } catch (const EIntOverflow &) {
            return std::nullopt;
        }
    };
    auto widestRods = [&](int unitHeight) {
        return largestThat(page.width(), [&](int rodWidth) {
            const std::optional<QSize> drawn = size(rodWidth, unitHeight);
            return drawn && drawn->width() <= page.width();
        });
    };
    // The picture's height does not depend on the rod width.
    const int unitHeight = largestThat(page.height(), [&](int unitHeight) {
        const std::optional<QSize> drawn = size(1, unitHeight);
        if (!drawn || drawn->height() > page.height())
            return false;
        // Rods at least as wide for their unit height as the measures draw them.
        return std::int64_t{widestRods(unitHeight)} * measures.UnitHeight >=
               std::int64_t{unitHeight} * measures.RodWidth;
    });
    const int rodWidth = widestRods(unitHeight);
    if (unitHeight == 0 || rodWidth == 0) {
        // Too large for the page at any measures: the smallest, or the picture's own error.
        rods.RodWidth = rods.UnitHeight = 1;
        sizeWith(rods);
        return rods;
    }
    rods.RodWidth = rodWidth;
    rods.UnitHeight = unitHeight;
    return rods;
}
