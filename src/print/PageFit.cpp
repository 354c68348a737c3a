#include "PageFit.h"

#include <algorithm>

TRodSet RodsToFillPage(const TWorkedMeasures &measures, QSize page,
                       const std::function<QSize(const TRodSet &)> &sizeWith) {
    const QSize onScreen = sizeWith(measures.Rods());
    double scale = std::min(double(page.width()) / onScreen.width(),
                            double(page.height()) / onScreen.height());
    TRodSet rods = measures.Rods();
    // The gap and the halves of a rod round down on their own, so the picture can come out a
    // little larger than scaled; a few slightly smaller scales make it fit.
    for (int attempt = 0; attempt < 100; ++attempt, scale *= 0.99) {
        rods.RodWidth = std::max(1, int(measures.RodWidth * scale));
        rods.UnitHeight = std::max(1, int(measures.UnitHeight * scale));
        rods.RodGap = std::max(1, int(TWorkedMeasures::RodGap * scale));
        const QSize size = sizeWith(rods);
        if (size.width() <= page.width() && size.height() <= page.height())
            break;
    }
    return rods;
}
