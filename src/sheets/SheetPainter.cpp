/*
 * Draws a sheet of strips, marks and texts through a QPainter by chaining coordinate systems: a
 * rod's whole units, the strip's upright millimetres, the sheet's millimetres and the device.
 * PaintSheet takes the rod's measures from StripMeasuresAt, sets the product of these transforms
 * for each strip, and has the rod drawn from (0, 0). It then returns to plain sheet millimetres
 * for marks, outlines, texts and scale bars. The texts come from TSheetTexts, which keeps header
 * widths and label fits between calls, so one object can serve many sheets without measuring the
 * same text again.
 */
#include "SheetPainter.h"

#include "SheetDigits.h"
#include "SheetFooter.h"

#include "canvas/PainterCanvas.h"
#include "canvas/Units.h"
#include "rods/RodParts.h"

#include "division/DivisionSet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

// The resolution at which the program shows its pictures; the automatic font is taken there.

int dots(double mm, double dotsPerMm) {
    return int(std::lround(mm * dotsPerMm));
}

// Digit is read for digit rods and digit rulers alone; the other kinds carry no digit. The rulers
// share one TDivisionSet built from the same geometry, so rods and rulers come out at the same
// width and unit height.
void drawRod(const TStrip &strip, const TRodGeometry &geometry, TCanvas &canvas) {
    switch (strip.Kind) {
    case TStripKind::IndexRod:
        DrawIndexRod(geometry, canvas, 0, 0, Units::LastBox);
        return;
    case TStripKind::DigitRod:
        DrawDigitRod(geometry, canvas, strip.Digit, 0, 0, Units::LastBox);
        return;
    case TStripKind::DivisorRuler:
    case TStripKind::DigitRuler:
    case TStripKind::RemainderRuler: {
        const TDivisionSet rulers(geometry);
        if (strip.Kind == TStripKind::DivisorRuler)
            rulers.DrawDivisorRuler(0, 0, canvas);
        else if (strip.Kind == TStripKind::RemainderRuler)
            rulers.DrawRemainderRuler(0, 0, canvas);
        else
            rulers.DrawRuler(strip.Digit, 0, 0, canvas);
        return;
    }
    }
}

// Used to measure how much of the top row the header takes, so that setText can keep its label
// clear of it. The two digit kinds leave the switch and share the number below.
QString headerText(const TStrip &strip) {
    switch (strip.Kind) {
    case TStripKind::IndexRod:
        return QStringLiteral("Index");
    case TStripKind::DivisorRuler:
        return QStringLiteral("Div");
    case TStripKind::RemainderRuler:
        return QStringLiteral("Rem");
    case TStripKind::DigitRod:
    case TStripKind::DigitRuler:
        break;
    }
    return QString::number(strip.Digit);
}

// The rods' font as a canvas at the sheets' resolution sets it.
QFont rodFont(const TStripMeasures &m) {
    // A painter needs a device before it can be used, so one pixel serves; nothing is drawn on it.
    // The font is returned by value and outlives the canvas, the painter and the image, which are
    // destroyed in that order.
    QImage image(1, 1, QImage::Format_Mono);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter, SheetRodPixelsPerInch);
    canvas.SetFontSize(m.FontSize);
    return canvas.Font();
}

// Millimetres to whole tenths.
double tenths(double mm) {
    return std::round(mm * 10) / 10;
}

} // namespace

TStripMeasures StripMeasuresAt(const TSheetSettings &settings, int pixelsPerInch) {
    const double dotsPerMm = pixelsPerInch / Units::MmPerInch;
    TStripMeasures m;
    // At least one unit, because RodUnitsToStrip divides by both measures. At 254 pixels an inch
    // there are 10 dots to the millimetre, so 20 mm gives 200 units and 5.5 mm gives 55.
    m.RodWidth = std::max(1, dots(settings.RodWidthMm, dotsPerMm));
    m.UnitHeight = std::max(1, dots(settings.UnitHeightMm, dotsPerMm));
    // The automatic size is worked out from the millimetres alone, so pixelsPerInch does not
    // change it.
    m.FontSize = settings.FontSize > 0
                     ? settings.FontSize
                     : AutomaticSheetDigit(settings.RodWidthMm, settings.UnitHeightMm).FontSize;
    return m;
}

QTransform StripTransform(const TStrip &strip) {
    const QRectF &r = strip.Mm;
    // Turned a quarter anticlockwise: the strip's top along the sheet's left, its left edge
    // along the bottom.
    return strip.Turned ? QTransform(0, -1, 1, 0, r.left(), r.bottom())
                        : QTransform::fromTranslate(r.left(), r.top());
}

QTransform RodUnitsToStrip(const TStrip &strip, const TStripMeasures &m) {
    const int rows = StripRows(strip.Kind);
    // Mm is the rectangle as it lies on the sheet, so a turned strip's sides are swapped back to
    // get the rod's width and length.
    const QSizeF size = strip.Turned ? strip.Mm.size().transposed() : strip.Mm.size();
    // The scale takes up the rounding: at 96 pixels an inch a 20 mm rod is 75.6, rounded to 76
    // units, and each unit then becomes 20 / 76 mm, so the strip is still 20 mm wide. The two axes
    // are scaled separately, since each has its own rounding.
    return QTransform::fromScale(size.width() / m.RodWidth,
                                 size.height() / (double(rows) * m.UnitHeight));
}

void DrawStripRod(const TStrip &strip, const TStripMeasures &m, TCanvas &canvas) {
    drawRod(strip, TRodGeometry(m.RodWidth, m.UnitHeight), canvas);
}

int SheetTextPixelSize(double sizeMm) {
    // A size of 3 mm gives 30 pixels. The lower bound is needed because QFont takes only pixel
    // sizes above zero.
    return std::max(1, int(std::lround(sizeMm * 10)));
}

QFont SheetTextFont(const TSheetText &text) {
    QFont font(TPainterCanvas::StandInFamily());
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(SheetTextPixelSize(text.SizeMm));
    return font;
}

void DrawSheetText(QPainter &painter, const TSheetText &text) {
    painter.save();
    painter.setPen(Qt::black);
    // The order matters: the move is in sheet millimetres, the turn is then about the baseline's
    // left end, and the scale comes last so that it shrinks the glyphs and not the position. A
    // font of 30 pixels scaled by 0.1 stands 3 mm high.
    painter.translate(text.Baseline);
    painter.rotate(text.Angle);
    painter.scale(0.1, 0.1);
    painter.setFont(SheetTextFont(text));
    painter.drawText(QPointF(0, 0), text.Text);
    painter.restore();
}

std::vector<TSheetText> SheetTexts(const TSheetLayout &layout, int sheetIndex) {
    // The measuring caches last for this one call. Code that goes through many sheets does better
    // to keep a TSheetTexts and call Of for each.
    return TSheetTexts(layout).Of(sheetIndex);
}

TSheetTexts::TSheetTexts(const TSheetLayout &layout)
    : layout_(layout), rods_(rodFont(StripMeasuresAt(layout.Settings(), SheetRodPixelsPerInch))) {}

double TSheetTexts::headerAdvance(const QString &header) {
    auto known = headers_.find(header);
    if (known == headers_.end())
        known = headers_.emplace(header, rods_.horizontalAdvance(header)).first;
    return known->second;
}

TSheetTexts::TLabelFit TSheetTexts::fitLabel(const QString &text, double free, double unit) {
    // Starts at 0.3 of the unit row, at most 1.8 mm: a row of 5 mm starts at 1.5 mm.
    double size = tenths(std::min(0.3 * unit, 1.8));
    for (;;) {
        // Advances are in tenths of a millimetre and the room is in millimetres, hence the
        // division. A size of 1 mm or less is taken even when the text is too wide, which also
        // ends the loop when the room is zero or negative.
        if (size <= 1 || metrics_.Advance(size, text) / 10 <= free) {
            const double ascent = metrics_.Ascent(size);
            const double cell = (ascent + metrics_.Descent(size)) / 10;
            // Centres ascent and descent together in the unit row, then goes down by the ascent to
            // the baseline. With a row of 5.5 mm, an ascent of 12 and a descent of 3, the cell is
            // 1.5 mm and the baseline lies at 2 + 1.2 = 3.2 mm.
            return {size, (unit - cell) / 2 + ascent / 10};
        }
        // Rounded again after each step so that binary fractions do not add up and the size stays
        // a whole tenth.
        size = tenths(size - 0.1);
    }
}

// A strip's set, small at the left of its header, clear of the header's own text.
std::optional<TSheetText> TSheetTexts::setText(const TStrip &strip) {
    const QString text = StripSetText(strip);
    if (text.isEmpty())
        return std::nullopt;
    const TSheetSettings &settings = layout_.Settings();
    const double unit = settings.UnitHeightMm, width = settings.RodWidthMm;
    const double header =
        headerAdvance(headerText(strip)) * Units::MmPerInch / SheetRodPixelsPerInch;
    // The header is taken as centred, so half of what it leaves is the room on its left, less the
    // inset at the edge and the gap before the header. A 20 mm rod with a 2 mm header leaves 9 -
    // 0.3 - 0.8 = 7.9 mm.
    const double inset = 0.3, clear = 0.8, free = (width - header) / 2 - inset - clear;
    // The unit height also decides the fit but is not in the key, because it is the same for the
    // whole layout.
    auto fit = fits_.find({text, free});
    if (fit == fits_.end())
        fit = fits_.emplace(std::pair(text, free), fitLabel(text, free, unit)).first;
    TSheetText label{text, StripTransform(strip).map(QPointF(inset, fit->second.BaselineMm)),
                     fit->second.SizeMm};
    // Matches the quarter turn of StripTransform, which places the baseline's start but does not
    // turn the text itself.
    label.Angle = strip.Turned ? -90 : 0;
    return label;
}

std::vector<TSheetText> TSheetTexts::Of(int sheetIndex) {
    const TSheet &sheet = layout_.Sheets().at(sheetIndex);
    std::vector<TSheetText> texts = FooterTexts(sheet, metrics_);
    for (std::size_t i = 0; i < sheet.Strips.size(); ++i)
        if (std::optional<TSheetText> set = setText(sheet.Strips[i])) {
            set->Strip = int(i);
            texts.push_back(*set);
        }
    // The square's lines start 3 mm from its left edge, with baselines 7, 12.5, 18 mm and so on
    // below its top, at the default text size.
    if (sheet.Square)
        for (int i = 0; i < sheet.SquareText.size(); ++i)
            texts.push_back(
                {sheet.SquareText[i], sheet.Square->topLeft() + QPointF(3, 7 + 5.5 * i)});
    return texts;
}

void PaintSheet(QPainter &painter, const TSheetLayout &layout, int sheetIndex, double dotsPerMm,
                int rodPixelsPerInch) {
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const int ppi = std::max(1, rodPixelsPerInch);
    const TStripMeasures m = StripMeasuresAt(layout.Settings(), ppi);
    const QTransform toDevice = QTransform::fromScale(dotsPerMm, dotsPerMm);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TStrip &strip : sheet.Strips) {
        const int rows = StripRows(strip.Kind);
        // Qt applies the left factor first: rod units, strip millimetres, sheet millimetres,
        // device. setTransform replaces the painter's transform instead of adding to it, so a
        // transform set by the caller has no effect here until restore brings it back.
        painter.setTransform(RodUnitsToStrip(strip, m) * StripTransform(strip) * toDevice);
        {
            // A canvas for each strip's transform: it sees the whole device in the rod's units.
            TPainterCanvas canvas(&painter, ppi);
            canvas.SetFontSize(m.FontSize);
            DrawStripRod(strip, m, canvas);
            // Flushed, and the canvas ended, before the painter is used directly again for the
            // frame.
            canvas.Flush();
        }
        // The strip's outer frame once more as the device's thinnest line, through the frame's
        // own units: the edge to cut along never vanishes at a low resolution.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // Half a unit inside each edge, through the middle of the outermost units: a rod 200 units
        // wide gets its frame from 0.5 to 199.5.
        painter.drawRect(QRectF(0.5, 0.5, m.RodWidth - 1.0, rows * double(m.UnitHeight) - 1));
    }
    painter.setTransform(toDevice);

    // Marks as wide as a printer draws them clearly, lines as thin.
    QPen marks(Qt::black, TSheetLayout::MarkWidthMm);
    // Flat caps end a mark exactly at its end points; the pen's default square cap would lengthen
    // it by half its width at both ends.
    marks.setCapStyle(Qt::FlatCap);
    painter.setPen(marks);
    painter.setBrush(Qt::NoBrush);
    for (const QLineF &mark : sheet.CutMarks)
        painter.drawLine(mark);
    QPen line(QColor(0x80, 0x80, 0x80), 0.1);
    painter.setPen(line);
    for (const QRectF &outline : sheet.CutLines)
        painter.drawRect(outline);
    if (sheet.Square) {
        painter.setPen(QPen(Qt::black, 0.1));
        // Moved in by half of the 0.1 mm pen, so that the line's outer edge, and not its middle,
        // measures the square's size.
        painter.drawRect(sheet.Square->adjusted(0.05, 0.05, -0.05, -0.05));
    }

    for (const TSheetText &text : SheetTexts(layout, sheetIndex))
        DrawSheetText(painter, text);
    painter.fillRect(sheet.ScaleBar, Qt::black);
    painter.fillRect(sheet.ScaleBarDown, Qt::black);
    painter.restore();
}
