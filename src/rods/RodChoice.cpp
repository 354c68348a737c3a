#include "RodChoice.h"

#include "platform/Bitmap.h"
#include "CheckedInt.h"
#include "platform/Conversion.h"

void DrawRodChoice(const TRodSet &rods, const TRodChoice &choice, TBitmap &bitmap) {
    // Sizes in 64 bits: a size beyond the 32-bit range is one the bitmap refuses.
    const std::int64_t rw = rods.RodWidth, uh = rods.UnitHeight, rg = rods.RodGap;
    TCanvas &canvas = bitmap.Canvas();
    auto frame = [&](std::int64_t height, std::int64_t width) {
        bitmap.SetHeight(height);
        bitmap.SetWidth(width);
        canvas.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
    };

    if (choice.AllRods && choice.AllBoxes) {
        frame(uh * 47, (rw + rg) * 12);
        rods.DrawRodSet(canvas);
    } else if (choice.AllRods) {
        const std::int32_t index = StrToInt(choice.IndexText);
        frame((std::int64_t{index} + 1) * (uh + 2), rw * 12 + rg);
        TPoint point{-(rods.RodWidth / 2), rods.UnitHeight};
        for (int digit = 0; digit <= 9; ++digit) {
            point.X = (CheckedInt(point.X) + rods.RodWidth + rods.RodGap).get();
            rods.DrawBox(digit, index, point, canvas);
        }
    } else if (choice.AllBoxes) {
        const std::int32_t digit = StrToInt(choice.DigitText);
        frame(uh * 46 + 2, rw);
        TPoint point{0, rods.UnitHeight};
        for (int index = 1; index <= 9; ++index) {
            point.Y = (CheckedInt(point.Y) + CheckedInt(index - 1) * rods.UnitHeight).get();
            rods.DrawBox(digit, index, point, canvas);
        }
    } else {
        const std::int32_t digit = StrToInt(choice.DigitText);
        const std::int32_t index = StrToInt(choice.IndexText);
        frame(uh * index, rw);
        rods.DrawBox(digit, index, TPoint{0, 0}, canvas);
    }
}
