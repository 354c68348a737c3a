/*
 * Writes a sheet as an SVG in millimetres with three layers: engrave, score and cut. Each rod is
 * first drawn on a laser canvas in its own units, then moved to its place on the sheet and turned
 * into SVG elements. Those results are kept and reused across the sheets of one writer. Lines to
 * score stay geometry until the whole sheet is known, because strips can share them. Text and
 * scale marks go to the engrave or the score layer, depending on the engraving setting.
 */
#include "SheetSvg.h"

#include "LaserCanvas.h"
#include "SheetSvgNames.h"
#include "SvgNumber.h"
#include "sheets/Millimetres.h"
#include "sheets/SheetPainter.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace {

// The document as it is written, straight into one buffer: numbers in millimetres to the
// ten-thousandth, without trailing zeros.
class TSvgWriter {
public:
    // The buffer's size is its capacity; what has been written ends at `cursor_`.
    explicit TSvgWriter(std::size_t capacity) { grow(capacity); }

    TSvgWriter &operator<<(const char *text) {
        put(text, std::strlen(text));
        return *this;
    }
    TSvgWriter &operator<<(const QByteArray &bytes) {
        put(bytes.constData(), std::size_t(bytes.size()));
        return *this;
    }
    // Only this overload escapes markup; plain characters and byte arrays go out as they are,
    // because they carry the tags themselves. UTF-8 matches the encoding that the document
    // declares.
    TSvgWriter &operator<<(const QString &text) { return *this << text.toHtmlEscaped().toUtf8(); }
    TSvgWriter &operator<<(double value) {
        // WriteSvgNumber gets no end of buffer, so room for the longest number must be there
        // before the call.
        reserve(SvgNumberMaxLength);
        cursor_ = WriteSvgNumber(cursor_, value);
        return *this;
    }
    TSvgWriter &operator<<(const QPointF &p) { return *this << p.x() << " " << p.y(); }

    // Closes every subpath, since a new one starts with "ZM". A rectangle 10 wide and 5 high
    // becomes "M0 0L10 0L10 5L0 5L0 0Z". A curve is one CurveToElement followed by two data
    // elements, which together give the three points after its "C". An empty path writes nothing.
    void Path(const QPainterPath &path) {
        const int count = path.elementCount();
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element &e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                *this << (i > 0 ? "ZM" : "M");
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
            *this << e.x << " " << e.y;
        }
        if (count > 0)
            *this << "Z";
    }

    std::size_t Size() const { return cursor_ ? std::size_t(cursor_ - data_.constData()) : 0; }
    // What has been written from `start` on.
    QByteArray Since(std::size_t start) const {
        // A copy, so it stays good when the buffer later grows and moves.
        return QByteArray(data_.constData() + start, qsizetype(Size() - start));
    }

    // What has been written, which the writer then no longer holds.
    QByteArray Take() {
        // Cuts off the capacity that was never written to.
        data_.truncate(cursor_ - data_.data());
        QByteArray written = std::move(data_);
        data_ = QByteArray();
        // With both pointers null there is no room left, so the next write makes a new buffer.
        cursor_ = end_ = nullptr;
        return written;
    }

private:
    void put(const char *bytes, std::size_t size) {
        reserve(size);
        std::memcpy(cursor_, bytes, size);
        cursor_ += size;
    }
    void reserve(std::size_t size) {
        if (std::size_t(end_ - cursor_) < size)
            grow(size);
    }
    // At least doubles the buffer, so that many small writes cause few copies: with 65530 of 65536
    // bytes used, asking for 20 more gives 131072. Resizing can move the bytes, so both pointers
    // are worked out again from the offset.
    void grow(std::size_t size) {
        const qsizetype used = cursor_ ? cursor_ - data_.data() : 0;
        data_.resize(std::max(2 * data_.size(), used + qsizetype(size)));
        cursor_ = data_.data() + used;
        end_ = data_.data() + data_.size();
    }

    QByteArray data_;
    char *cursor_ = nullptr;
    char *end_ = nullptr;
};

// The glyphs of a sheet's text, in millimetres on the sheet.
QPainterPath textOutline(const TSheetText &text) {
    const QPainterPath path = GlyphOutline(SheetTextFont(text), text.Text);
    // The steps apply to a point in reverse order: scaled, then turned about the baseline's
    // origin, then moved. With a baseline at (20, 30) and an angle of 90, the glyph point (70, 0)
    // becomes (7, 0), then (0, 7), then (20, 37).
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

// SVG fills by the nonzero rule unless told otherwise, so an odd-even path must say so or holes in
// it could be filled.
void writeFill(TSvgWriter &svg, const QPainterPath &fill) {
    svg << "<path d=\"";
    svg.Path(fill);
    svg << "\" fill=\"" << EngraveColour << "\""
        << (fill.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : "")
        << " stroke=\"none\"/>\n";
}

// Finishes an element whose last attribute the caller has left open: the text begins with that
// attribute's closing quote. The caller must therefore not close it, whether it is a path's `d` or
// a rectangle's `height`.
void writeStroke(TSvgWriter &svg, const char *colour) {
    svg << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"" << LaserHairlineMm
        << "\"/>\n";
}

void writeScoreOutline(TSvgWriter &svg, const QPainterPath &outline) {
    svg << "<path d=\"";
    svg.Path(outline);
    writeStroke(svg, ScoreColour);
}

// Opens a group that the caller has to close. The id and the label are not escaped.
void layer(TSvgWriter &svg, const char *id, const char *label) {
    svg << "<g id=\"" << id << "\" inkscape:groupmode=\"layer\" inkscape:label=\"" << label
        << "\">\n";
}

// A strip's share of its sheet, written as it lies there.
struct TStripPart {
    QByteArray Engrave;             // its filled areas' elements
    QByteArray ScoreOutlines;       // its glyphs' outlines, when they are engraved as lines
    std::vector<QLineF> ScoreLines; // for the sheet's lines to score, which strips share
};

// The rod of a strip in its own units.
TLaserWork rodWork(const TStrip &strip, const TStripMeasures &m, TEngraving engraving) {
    TLaserWork work;
    // The canvas fills `work` through a reference while the rod is drawn. The rectangle is the
    // rod's whole outline, so that its border is not scored as well as cut.
    TLaserCanvas canvas(SheetRodPixelsPerInch, engraving,
                        QRectF(0, 0, m.RodWidth, StripRows(strip.Kind) * m.UnitHeight), work);
    canvas.SetFontSize(m.FontSize);
    DrawStripRod(strip, m, canvas);
    return work;
}

TStripPart stripPart(const TLaserWork &rod, const QTransform &toMm) {
    TStripPart part;
    TSvgWriter engrave(1 << 16), outlines(1 << 12);
    for (const QPainterPath &fill : rod.EngraveFills)
        writeFill(engrave, toMm.map(fill));
    for (const QPainterPath &outline : rod.ScoreOutlines)
        writeScoreOutline(outlines, toMm.map(outline));
    // Only the end points are mapped; the lines become text after the sheet has merged them.
    for (const QLineF &line : rod.ScoreLines)
        part.ScoreLines.emplace_back(toMm.map(line.p1()), toMm.map(line.p2()));
    part.Engrave = engrave.Take();
    part.ScoreOutlines = outlines.Take();
    return part;
}

} // namespace

// What the sheets share, each worked out once: a strip's rod by what it shows, its part by where
// it lies too, a text's element by where it stands, and the texts' measures.
struct TSheetSvgWriter::TParts {
    explicit TParts(const TSheetLayout &layout)
        : Measures(StripMeasuresAt(layout.Settings(), SheetRodPixelsPerInch)),
          Engraving(layout.Settings().Engraving), Texts(layout) {}

    // Neither these measures nor the engraving appear in the keys below, so they must not change
    // while the kept results are in use.
    const TStripMeasures Measures;
    const TEngraving Engraving;
    TSheetTexts Texts;

    // The reference stays valid while further strips are added, because a std::map does not move
    // its entries; Sheet keeps pointers to several parts at once.
    const TStripPart &Strip(const TStrip &strip) {
        const QRectF &r = strip.Mm;
        // The coordinates are compared exactly. A strip at the same place on another sheet finds
        // its part; the slightest difference only means that a new one is made.
        const TPartKey key{strip.Kind, strip.Digit, strip.Turned, r.x(),
                           r.y(),      r.width(),   r.height()};
        auto part = strips_.find(key);
        if (part == strips_.end()) {
            // One drawing serves all strips of a kind and digit, so it may depend on nothing else
            // in the strip. Place and turn come in afterwards, through the transform.
            auto rod = rods_.find({strip.Kind, strip.Digit});
            if (rod == rods_.end())
                rod = rods_
                          .emplace(TRodKey{strip.Kind, strip.Digit},
                                   rodWork(strip, Measures, Engraving))
                          .first;
            // Qt applies the left factor of a product first: rod units to the strip, then the
            // strip to the sheet.
            part = strips_
                       .emplace(key, stripPart(rod->second, RodUnitsToStrip(strip, Measures) *
                                                                StripTransform(strip)))
                       .first;
        }
        return part->second;
    }

    // Engraved, or as lines its outline scored.
    void WriteText(TSvgWriter &svg, const TSheetText &text) {
        const TTextKey key{text.Text, text.Baseline.x(), text.Baseline.y(), text.SizeMm,
                           text.Angle};
        if (const auto known = texts_.find(key); known != texts_.end()) {
            svg << known->second;
            return;
        }
        // The first use writes straight into the document, and the bytes just added are kept for
        // the next text with the same key.
        const std::size_t start = svg.Size();
        WriteMark(svg, textOutline(text));
        texts_.emplace(key, svg.Since(start));
    }

    void WriteMark(TSvgWriter &svg, const QPainterPath &mark) const {
        if (Engraving == TEngraving::Filled)
            writeFill(svg, mark);
        else
            writeScoreOutline(svg, mark);
    }

private:
    using TRodKey = std::pair<TStripKind, int>;
    using TPartKey = std::tuple<TStripKind, int, bool, double, double, double, double>;
    using TTextKey = std::tuple<QString, double, double, double, double>;
    std::map<TRodKey, TLaserWork> rods_;
    std::map<TPartKey, TStripPart> strips_;
    std::map<TTextKey, QByteArray> texts_;
};

// `sheetIndex` counts from 0, the text from 1. The order of the arg calls matters, because each
// fills the lowest markers left: the first takes %1 to %6, the next two %7 and %8, the last %9 to
// %11.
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

// What this call works out is dropped with its writer; for several sheets, keep one
// TSheetSvgWriter and ask it for each.
QByteArray SheetSvg(const TSheetLayout &layout, int sheetIndex) {
    return TSheetSvgWriter(layout).Sheet(sheetIndex);
}

TSheetSvgWriter::TSheetSvgWriter(const TSheetLayout &layout)
    : layout_(layout), parts_(std::make_unique<TParts>(layout)) {}

// Defined here because the unique_ptr can delete TParts only where that type is complete.
TSheetSvgWriter::~TSheetSvgWriter() = default;

QByteArray TSheetSvgWriter::Sheet(int sheetIndex) {
    const TSheet &sheet = layout_.Sheets().at(sheetIndex);
    const QSizeF size = layout_.SheetMm();
    const TSheetSettings &settings = layout_.Settings();
    const QByteArray cut = TSheetSettings::ColourName(settings.CutColour).toLatin1();

    std::vector<const TStripPart *> strips;
    std::vector<QLineF> scoreLines;
    for (const TStrip &strip : sheet.Strips) {
        strips.push_back(&parts_->Strip(strip));
        scoreLines.insert(scoreLines.end(), strips.back()->ScoreLines.begin(),
                          strips.back()->ScoreLines.end());
    }
    // Cut marks are scored too, so they join the strips' lines before merging.
    scoreLines.insert(scoreLines.end(), sheet.CutMarks.begin(), sheet.CutMarks.end());
    scoreLines = MergedSegments(scoreLines);
    // The texts and the scale: engraved, or as lines their outlines scored.
    const auto writeMarks = [&](TSvgWriter &svg) {
        for (const TSheetText &text : parts_->Texts.Of(sheetIndex))
            parts_->WriteText(svg, text);
        for (const QRectF &arm : {sheet.ScaleBar, sheet.ScaleBarDown})
            parts_->WriteMark(svg, rectPath(arm));
    };
    // Decides which layer calls `writeMarks`, exactly once. WriteMark chooses fill or outline by
    // the same setting, so the elements suit their layer.
    const bool filled = settings.Engraving == TEngraving::Filled;

    TSvgWriter svg(1 << 19); // about a sheet's bytes
    // The viewBox repeats the size in millimetres, which makes one SVG unit one millimetre; every
    // coordinate below depends on that.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << SheetSvgMark << "\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" version=\"1.1\" width=\""
        << size.width() << "mm\" height=\"" << size.height() << "mm\" viewBox=\"0 0 "
        << size.width() << " " << size.height() << "\">\n";
    svg << "<title>"
        << QCoreApplication::translate("SheetSvg", "Dorvelle's Multiplying Rods - %1, %2")
               .arg(sheet.Contents, sheet.Number.toLower())
        << "</title>\n<desc>" << SheetSvgDescription(layout_, sheetIndex) << "</desc>\n";

    layer(svg, "engrave", "Engrave");
    for (const TStripPart *strip : strips)
        svg << strip->Engrave;
    if (filled)
        writeMarks(svg);
    svg << "</g>\n";

    layer(svg, "score", "Score");
    // All the lines share one path, each starting with its own "M". Without lines the path is left
    // out instead of being written empty.
    if (!scoreLines.empty()) {
        svg << "<path d=\"";
        for (const QLineF &line : scoreLines)
            svg << "M" << line.p1() << "L" << line.p2();
        writeStroke(svg, ScoreColour);
    }
    for (const TStripPart *strip : strips)
        svg << strip->ScoreOutlines;
    if (!filled)
        writeMarks(svg);
    svg << "</g>\n";

    layer(svg, "cut", "Cut");
    // With a gutter the pieces stand apart, and each gets a closed outline of its own. Without
    // one, separate outlines would cut an edge between two pieces twice, so the layout's segments
    // are written instead.
    if (settings.GutterMm > 0) {
        // Closed outlines, one for each piece.
        std::vector<QRectF> pieces;
        for (const TStrip &strip : sheet.Strips)
            pieces.push_back(layout_.CutOutline(strip.Mm));
        // A sheet need not have a square; when it has one, it is cut out like a strip.
        if (sheet.Square)
            pieces.push_back(layout_.CutOutline(*sheet.Square));
        for (const QRectF &r : pieces) {
            svg << "<rect x=\"" << r.left() << "\" y=\"" << r.top() << "\" width=\"" << r.width()
                << "\" height=\"" << r.height();
            writeStroke(svg, cut.constData());
        }
    } else {
        for (const QLineF &line : layout_.CutSegments(sheetIndex)) {
            svg << "<path d=\"M" << line.p1() << "L" << line.p2();
            writeStroke(svg, cut.constData());
        }
    }
    svg << "</g>\n</svg>\n";
    return svg.Take();
}
