#pragma once

#include "SheetLayout.h"
#include "SheetTextMetrics.h"

#include <QPointF>
#include <QString>
#include <QTransform>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class TCanvas;

// The measures a strip's rod is drawn at on a surface of `pixelsPerInch`: the rod width and unit
// height in whole device units, nearest to the millimetres, and the font: the size given, or the
// automatic digit of the sheets (AutomaticSheetDigit), the same in millimetres on every output.
struct TStripMeasures {
    int RodWidth = 0;
    int UnitHeight = 0;
    int FontSize = 0; // for TCanvas::SetFontSize
};
TStripMeasures StripMeasuresAt(const TSheetSettings &settings, int pixelsPerInch);

// The resolution the rods of a sheet are drawn at: one unit, the width of their lines, is a tenth
// of a millimetre, a line that prints clearly on card and shows at any resolution.
inline constexpr int SheetRodPixelsPerInch = 254;

// From a strip's own millimetres (upright: the rod width across, its rows down, the origin at
// its top-left corner) to the sheet's.
QTransform StripTransform(const TStrip &strip);
// From the rod's device units at StripMeasuresAt `m` to the strip's own millimetres: exactly the
// strip's size, whatever the rounding to whole units.
QTransform RodUnitsToStrip(const TStrip &strip, const TStripMeasures &m);
// Draws the strip's rod from (0, 0) in the canvas's units.
void DrawStripRod(const TStrip &strip, const TStripMeasures &m, TCanvas &canvas);

// A text of the sheet, in the program's stand-in typeface: the footer's lines, the scale's
// label, each strip's set and the calibration square's settings.
struct TSheetText {
    QString Text;
    QPointF Baseline;  // the left end of its baseline on the sheet, in millimetres
    double SizeMm = 3; // the font's pixel size; whole tenths of a millimetre
    double Angle = 0;  // degrees clockwise, as QPainter turns
    int Strip = -1;    // the strip it is written on, by its place in the sheet's; -1 for none
};
std::vector<TSheetText> SheetTexts(const TSheetLayout &layout, int sheet);

// The texts of a layout's sheets, as SheetTexts places them, for one sheet after another: what
// the sheets share (the fonts' measures, the rods' headers, the set labels' fits) is worked out
// once. The layout must outlive it.
class TSheetTexts {
public:
    explicit TSheetTexts(const TSheetLayout &layout);
    std::vector<TSheetText> Of(int sheet);

private:
    // A set's label that fits the room it has: its size, and its baseline below the strip's top.
    struct TLabelFit {
        double SizeMm;
        double BaselineMm;
    };
    TLabelFit fitLabel(const QString &text, double free, double unit);
    std::optional<TSheetText> setText(const TStrip &strip);
    double headerAdvance(const QString &header);

    const TSheetLayout &layout_;
    TSheetTextMetrics metrics_;
    QFontMetricsF rods_; // the rods' own font, in which their headers are written
    std::map<QString, double> headers_;
    std::map<std::pair<QString, double>, TLabelFit> fits_; // by the label and its room
};
// The font of a sheet's text, at a pixel size in tenths of a millimetre: SheetTextPixelSize, the
// one thing in which the fonts of two texts differ.
QFont SheetTextFont(const TSheetText &text);
int SheetTextPixelSize(double sizeMm);
// Writes the text in black, the painter's transform taking the sheet's millimetres to the device.
void DrawSheetText(QPainter &painter, const TSheetText &text);

// Draws one sheet of the layout with a painter already active on its device, at `dotsPerMm`
// device units a millimetre; the device's origin is the sheet's top-left corner. Each strip is
// drawn by its rods at StripMeasuresAt `rodPixelsPerInch` and then fitted exactly into its
// rectangle, so that its width and height are the millimetres asked, whatever the rounding to
// whole units. A picture for the screen draws the rods at its own resolution, so that each line
// is one of its pixels. The rods' frames and digits, the marks or cut lines, the texts and the
// scale are drawn in black and gray; nothing in the cut colour.
//
// The painter's device must take world transforms into its drawing: a vector device, a printer,
// or a bitmap of a format other than 32 bits.
void PaintSheet(QPainter &painter, const TSheetLayout &layout, int sheet, double dotsPerMm,
                int rodPixelsPerInch = SheetRodPixelsPerInch);
