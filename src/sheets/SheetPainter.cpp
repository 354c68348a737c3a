#include "SheetPainter.h"

#include "canvas/PainterCanvas.h"
#include "canvas/Units.h"
#include "rods/RodParts.h"

#include "division/DivisionSet.h"

#include <QFont>
#include <QPainter>
#include <cmath>

namespace {

// The resolution at which the program shows its pictures; the automatic font is taken there.

int dots(double mm, double dotsPerMm) {
    return int(std::lround(mm * dotsPerMm));
}

void drawRod(const TStrip &strip, const TRodGeometry &geometry, TCanvas &canvas) {
    switch (strip.Kind) {
    case TStripKind::IndexRod:
        canvas.SetPenColor(clBlack);
        canvas.SetBrushColor(clWhite);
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

void drawText(QPainter &painter, const QFont &font, const QPointF &baseline, const QString &text) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(baseline, text);
}

} // namespace

TStripMeasures StripMeasuresAt(const TSheetSettings &settings, int pixelsPerInch) {
    const double dotsPerMm = pixelsPerInch / Units::MmPerInch;
    TStripMeasures m;
    m.RodWidth = std::max(1, dots(settings.RodWidthMm, dotsPerMm));
    m.UnitHeight = std::max(1, dots(settings.UnitHeightMm, dotsPerMm));
    if (settings.FontSize > 0) {
        m.FontSize = settings.FontSize;
    } else {
        const int screenUnit =
            dots(settings.UnitHeightMm, Units::ScreenPixelsPerInch / Units::MmPerInch);
        m.FontSize = TRodGeometry(m.RodWidth, screenUnit).SetFontSize(Units::ScreenPixelsPerInch);
    }
    return m;
}

void PaintSheet(QPainter &painter, const TSheetLayout &layout, int sheetIndex, double dotsPerMm,
                int rodPixelsPerInch) {
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const int ppi = std::max(1, rodPixelsPerInch);
    const TStripMeasures m = StripMeasuresAt(layout.Settings(), ppi);
    const TRodGeometry geometry(m.RodWidth, m.UnitHeight);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    {
        TPainterCanvas canvas(&painter, ppi);
        canvas.SetFontSize(m.FontSize);
        for (const TStrip &strip : sheet.Strips) {
            const int rows = StripRows(strip.Kind);
            painter.resetTransform();
            painter.translate(strip.Mm.left() * dotsPerMm, strip.Mm.top() * dotsPerMm);
            painter.scale(strip.Mm.width() * dotsPerMm / m.RodWidth,
                          strip.Mm.height() * dotsPerMm / (double(rows) * m.UnitHeight));
            drawRod(strip, geometry, canvas);
            canvas.Flush();
            // The strip's outer frame once more as the device's thinnest line, through the
            // frame's own units: the edge to cut along never vanishes at a low resolution.
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(0.5, 0.5, m.RodWidth - 1.0, rows * double(m.UnitHeight) - 1));
        }
    }
    painter.resetTransform();
    painter.scale(dotsPerMm, dotsPerMm);

    // Marks and lines as thin as a printer draws them clearly.
    QPen thin(Qt::black, 0.1);
    thin.setCapStyle(Qt::FlatCap);
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    for (const QLineF &mark : sheet.CutMarks)
        painter.drawLine(mark);
    QPen line(QColor(0x80, 0x80, 0x80), 0.1);
    painter.setPen(line);
    for (const QRectF &outline : sheet.CutLines)
        painter.drawRect(outline);

    QFont font(TPainterCanvas::StandInFamily());
    font.setStyleStrategy(QFont::NoAntialias);
    // Texts 3 mm high; pixel sizes are whole, so they are drawn in tenths of a millimetre.
    font.setPixelSize(30);
    painter.save();
    painter.scale(0.1, 0.1);
    const QRectF &f = sheet.Footer;
    drawText(painter, font, QPointF(f.left(), f.top() + 3.5) * 10, sheet.Contents);
    drawText(painter, font, QPointF(f.left(), f.bottom() - 1) * 10, sheet.Number);
    drawText(
        painter, font, QPointF(sheet.ScaleBar.left(), sheet.ScaleBar.top() - 1) * 10,
        QStringLiteral("%1 mm: measure it to check the scale").arg(int(TSheetLayout::ScaleBarMm)));
    painter.restore();
    painter.fillRect(sheet.ScaleBar, Qt::black);
    painter.restore();
}
