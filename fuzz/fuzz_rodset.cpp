// One box or a full set with any measures, digit, index and corner on a small bitmap. Drawing
// must end, leave the pen black and the brush white, and a full set must leave the font at its
// size; measures too large for 32-bit positions may instead end it with EIntOverflow.
//
// The input, as little-endian fields: RodWidth, UnitHeight, FontSize, RodGap, digit, index,
// corner x, corner y (each 32 bits), pixels per inch (16 bits), bitmap width and height (a byte
// each, up to 63) and a last byte whose lowest bit picks the full set over the one box.
#include "FuzzSupport.h"

#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "rods/RodSet.h"

#include <QGuiApplication>

namespace {

struct Drawing {
    TRodSet rods;
    std::int32_t digit = 0, index = 0;
    TPoint corner;
    int pixelsPerInch = 96;
    int width = 0, height = 0;
    bool fullSet = false;
};

Drawing readDrawing(FieldReader &input) {
    Drawing d;
    d.rods.RodWidth = input.i32();
    d.rods.UnitHeight = input.i32();
    d.rods.FontSize = input.i32();
    d.rods.RodGap = input.i32();
    d.digit = input.i32();
    d.index = input.i32();
    d.corner = {input.i32(), input.i32()};
    d.pixelsPerInch = 1 + (input.byte() | input.byte() << 8) % 1200;
    d.width = input.byte() % 64;
    d.height = input.byte() % 64;
    d.fullSet = input.byte() & 1;
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    useOffscreenPlatformByDefault();
    new QGuiApplication(*argc, *argv); // fonts need it; never destroyed
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader input(data, size);
    const Drawing d = readDrawing(input);

    TBitmap bitmap(d.pixelsPerInch);
    bitmap.Canvas().SetBrushColor(clWhite);
    bitmap.SetSize(d.width, d.height);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetPenColor(clGray);
    canvas.SetBrushColor(clBlack);
    try {
        if (d.fullSet) {
            d.rods.DrawRodSet(canvas);
            FUZZ_CHECK(canvas.FontSize() == d.rods.AutomaticFontSize(d.pixelsPerInch),
                       QStringLiteral("font size %1").arg(canvas.FontSize()));
        } else {
            d.rods.DrawBox(d.digit, d.index, d.corner, canvas);
        }
    } catch (const EIntOverflow &) {
        return 0;
    }
    FUZZ_CHECK(canvas.PenColor() == clBlack,
               QStringLiteral("pen %1").arg(canvas.PenColor(), 0, 16));
    FUZZ_CHECK(canvas.BrushColor() == clWhite,
               QStringLiteral("brush %1").arg(canvas.BrushColor(), 0, 16));
    return 0;
}
