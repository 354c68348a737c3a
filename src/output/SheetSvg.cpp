#include "SheetSvg.h"

#include "LaserCanvas.h"
#include "SheetSvgNames.h"
#include "SvgNumber.h"
#include "sheets/Millimetres.h"
#include "sheets/SheetPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

namespace {

// The document as it is written: numbers in millimetres to the ten-thousandth, without trailing
// zeros, straight into one buffer.
class TSvgWriter {
public:
    TSvgWriter() { data_.reserve(1 << 19); } // about a sheet's bytes
    TSvgWriter &operator<<(const char *text) {
        data_.append(text);
        return *this;
    }
    TSvgWriter &operator<<(const QString &text) {
        data_.append(text.toHtmlEscaped().toUtf8());
        return *this;
    }
    TSvgWriter &operator<<(double value) {
        AppendSvgNumber(data_, value);
        return *this;
    }
    TSvgWriter &operator<<(const QPointF &p) { return *this << p.x() << " " << p.y(); }

    void Path(const QPainterPath &path) {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                if (i > 0)
                    *this << "Z";
                *this << "M";
                break;
            case QPainterPath::LineToElement:
                *this << "L";
                break;
            case QPainterPath::CurveToElement:
                *this << "C";
                break;
            case QPainterPath::CurveToDataElement:
                *this << " ";
                break;
            }
            *this << QPointF(e.x, e.y);
        }
        if (path.elementCount() > 0)
            *this << "Z";
    }

    const QByteArray &Data() const { return data_; }

private:
    QByteArray data_;
};

// The glyphs of a sheet's text, in millimetres on the sheet.
QPainterPath textOutline(const TSheetText &text) {
    const QPainterPath path = GlyphOutline(SheetTextFont(text), text.Text);
    QTransform place;
    place.translate(text.Baseline.x(), text.Baseline.y());
    place.rotate(text.Angle);
    place.scale(0.1, 0.1);
    return place.map(path);
}

QPainterPath rectPath(const QRectF &r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

TLaserWork laserWork(const TSheetLayout &layout, int sheetIndex) {
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const TSheetSettings &settings = layout.Settings();
    TLaserWork work;
    const TStripMeasures m = StripMeasuresAt(settings, SheetRodPixelsPerInch);
    {
        TLaserCanvas canvas(SheetRodPixelsPerInch, settings.Engraving, work);
        canvas.SetFontSize(m.FontSize);
        for (const TStrip &strip : sheet.Strips) {
            canvas.SetPlace(RodUnitsToStrip(strip, m) * StripTransform(strip),
                            QRectF(0, 0, m.RodWidth, StripRows(strip.Kind) * m.UnitHeight));
            DrawStripRod(strip, m, canvas);
        }
    }
    work.ScoreLines.insert(work.ScoreLines.end(), sheet.CutMarks.begin(), sheet.CutMarks.end());
    const bool filled = settings.Engraving == TEngraving::Filled;
    for (const TSheetText &text : SheetTexts(layout, sheetIndex))
        (filled ? work.EngraveFills : work.ScoreOutlines).push_back(textOutline(text));
    for (const QRectF &arm : {sheet.ScaleBar, sheet.ScaleBarDown})
        (filled ? work.EngraveFills : work.ScoreOutlines).push_back(rectPath(arm));
    work.ScoreLines = MergedSegments(work.ScoreLines);
    return work;
}

void layer(TSvgWriter &svg, const char *id, const char *label) {
    svg << "<g id=\"" << id << "\" inkscape:groupmode=\"layer\" inkscape:label=\"" << label
        << "\">\n";
}

} // namespace

QString SheetSvgDescription(const TSheetLayout &layout, int sheetIndex) {
    const TSheetSettings &s = layout.Settings();
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const QSizeF size = layout.SheetMm();
    return QCoreApplication::translate(
               "SheetSvg",
               "Made by Dorvelle's Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit "
               "height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 "
               "(%10 x %11 mm)")
        .arg(sheet.Contents, MillimetreText(s.RodWidthMm), MillimetreText(s.UnitHeightMm),
             MillimetreText(s.KerfMm), TSheetSettings::ColourName(s.CutColour),
             s.Engraving == TEngraving::Filled
                 ? QCoreApplication::translate("SheetSvg", "filled")
                 : QCoreApplication::translate("SheetSvg", "as lines only"))
        .arg(sheetIndex + 1)
        .arg(layout.Sheets().size())
        .arg(s.Landscape ? QCoreApplication::translate("SheetSvg", "%1 landscape").arg(s.PaperName)
                         : s.PaperName,
             MillimetreText(size.width()), MillimetreText(size.height()));
}

QByteArray SheetSvg(const TSheetLayout &layout, int sheetIndex) {
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const QSizeF size = layout.SheetMm();
    const TSheetSettings &settings = layout.Settings();
    const TLaserWork work = laserWork(layout, sheetIndex);
    const QByteArray cut = TSheetSettings::ColourName(settings.CutColour).toLatin1();

    TSvgWriter svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << SheetSvgMark << "\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\""
        << size.width() << "mm\" height=\"" << size.height() << "mm\" viewBox=\"0 0 "
        << size.width() << " " << size.height() << "\">\n";
    svg << "<title>"
        << QCoreApplication::translate("SheetSvg", "Dorvelle's Multiplying Rods - %1, %2")
               .arg(sheet.Contents, sheet.Number.toLower())
        << "</title>\n<desc>" << SheetSvgDescription(layout, sheetIndex) << "</desc>\n";

    layer(svg, "engrave", "Engrave");
    for (const QPainterPath &fill : work.EngraveFills) {
        svg << "<path d=\"";
        svg.Path(fill);
        svg << "\" fill=\"" << EngraveColour << "\""
            << (fill.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : "")
            << " stroke=\"none\"/>\n";
    }
    svg << "</g>\n";

    layer(svg, "score", "Score");
    const auto scoreStyle = [&svg] {
        svg << "\" fill=\"none\" stroke=\"" << ScoreColour << "\" stroke-width=\""
            << LaserHairlineMm << "\"/>\n";
    };
    if (!work.ScoreLines.empty()) {
        svg << "<path d=\"";
        for (const QLineF &line : work.ScoreLines)
            svg << "M" << line.p1() << "L" << line.p2();
        scoreStyle();
    }
    for (const QPainterPath &outline : work.ScoreOutlines) {
        svg << "<path d=\"";
        svg.Path(outline);
        scoreStyle();
    }
    svg << "</g>\n";

    layer(svg, "cut", "Cut");
    const auto cutStyle = [&svg, &cut] {
        svg << "\" fill=\"none\" stroke=\"" << cut.constData() << "\" stroke-width=\""
            << LaserHairlineMm << "\"/>\n";
    };
    if (settings.GutterMm > 0) {
        // Closed outlines, one for each piece.
        std::vector<QRectF> pieces;
        for (const TStrip &strip : sheet.Strips)
            pieces.push_back(layout.CutOutline(strip.Mm));
        if (sheet.Square)
            pieces.push_back(layout.CutOutline(*sheet.Square));
        for (const QRectF &r : pieces) {
            svg << "<rect x=\"" << r.left() << "\" y=\"" << r.top() << "\" width=\"" << r.width()
                << "\" height=\"" << r.height();
            cutStyle();
        }
    } else {
        for (const QLineF &line : layout.CutSegments(sheetIndex)) {
            svg << "<path d=\"M" << line.p1() << "L" << line.p2();
            cutStyle();
        }
    }
    svg << "</g>\n</svg>\n";
    return svg.Data();
}
