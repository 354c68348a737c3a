/*
 * Turns a choice and its typed texts into a picture size and a drawing. layoutFor converts the
 * texts and computes the size, and drawRods then draws from the same converted numbers, so the two
 * cannot disagree about the input. The bitmap overload sizes its surface itself, while the canvas
 * overload draws on a surface that already has its size.
 */
#include "RodChoice.h"

#include "CheckedInt.h"
#include "canvas/Bitmap.h"
#include "canvas/Conversion.h"
#include "canvas/Units.h"

#include <algorithm>
#include <limits>

namespace {

// A choice with its texts converted.
struct Layout {
    // Digit and index stay 0 unless the choice needs them; the text of an unneeded field is not
    // converted, so whatever it holds raises nothing.
    std::int32_t digit = 0;
    std::int32_t index = 0;
    TRodChoiceSize size;
};

Layout layoutFor(const TRodSet &rods, const TRodChoice &choice) {
    // Sizes in 64 bits: a size beyond the 32-bit range is one the bitmap refuses.
    const std::int64_t rw = rods.RodWidth, uh = rods.UnitHeight, rg = rods.RodGap;
    const std::int64_t rodRows = TRodGeometry::RodRows(Units::LastBox).get();
    Layout layout;
    // These four cases must match those of drawRods: a change in where rods are placed there needs
    // a matching size here.
    if (choice.AllRods && choice.AllBoxes) {
        // The extra row is half a row of margin above the set and half below.
        layout.size = {(rw + rg) * 12, uh * (rodRows + 1)};
    } else if (choice.AllRods) {
        layout.index = StrToInt(choice.IndexText);
        // The index is widened before the 1 is added, so that 2147483647 does not overflow. The
        // boxes start one unit row down, which accounts for the extra row in the height.
        layout.size = {rw * 12 + rg, (std::int64_t{layout.index} + 1) * (uh + 2)};
    } else if (choice.AllBoxes) {
        layout.digit = StrToInt(choice.DigitText);
        layout.size = {rw, uh * rodRows + 2};
    } else {
        layout.digit = StrToInt(choice.DigitText);
        layout.index = StrToInt(choice.IndexText);
        layout.size = {rw, uh * layout.index};
    }
    return layout;
}

void drawRods(const TRodSet &rods, const TRodChoice &choice, const Layout &layout,
              TCanvas &canvas) {
    const TRodGeometry geometry = rods.Geometry();
    if (choice.AllRods && choice.AllBoxes) {
        rods.DrawRodSet(canvas);
    } else if (choice.AllRods) {
        // The pitch is added before each box is drawn, so the start lies one pitch to the left of
        // digit 0. With width 50 and gap 4, X starts at -25 and the first box stands at 29.
        TPoint point{-(rods.RodWidth / 2), rods.UnitHeight};
        for (int digit = 0; digit <= 9; ++digit) {
            point.X = (CheckedInt(point.X) + geometry.Pitch()).get();
            rods.DrawBox(digit, layout.index, point, canvas);
        }
    } else if (choice.AllBoxes) {
        // The boxes stand where they stand on a rod whose header begins at the top.
        for (int index = 1; index <= Units::LastBox; ++index)
            rods.DrawBox(layout.digit, index, TPoint{0, geometry.BoxTop(0, index).get()}, canvas);
    } else {
        rods.DrawBox(layout.digit, layout.index, TPoint{0, 0}, canvas);
    }
}

} // namespace

TRodChoiceSize RodChoiceSize(const TRodSet &rods, const TRodChoice &choice) {
    return layoutFor(rods, choice).size;
}

void DrawRodChoice(const TRodSet &rods, const TRodChoice &choice, TBitmap &bitmap) {
    const Layout layout = layoutFor(rods, choice);
    // Refused before either side is set, so that the message names the picture's whole size.
    TBitmap::CheckSize(layout.size.Width, layout.size.Height);
    bitmap.SetHeight(layout.size.Height);
    bitmap.SetWidth(layout.size.Width);
    // The frame comes before the rods, because its filled interior would cover them.
    bitmap.Canvas().Rectangle(0, 0, bitmap.Width(), bitmap.Height());
    drawRods(rods, choice, layout, bitmap.Canvas());
}

void DrawRodChoice(const TRodSet &rods, const TRodChoice &choice, TCanvas &canvas) {
    const Layout layout = layoutFor(rods, choice);
    // Keeps the narrowing within range: a negative size, such as height 20 * -3 = -60 for index
    // -3, becomes 0, and one above the 32-bit maximum becomes that maximum.
    auto toInt = [](std::int64_t value) {
        return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
    };
    canvas.Rectangle(0, 0, toInt(layout.size.Width), toInt(layout.size.Height));
    drawRods(rods, choice, layout, canvas);
}
