/*
 * Turns the settings into finished sheets, with each strip, mark, cut line, footer and scale arm
 * placed in millimetres. All of that happens in the constructor, whose checks run before anything
 * is placed because the placing code relies on them. The measures are free functions of the
 * settings, so the search for a kerf that fits can run them on altered copies, and the class's own
 * methods pass them the stored settings. Strips are placed first and the footers filled in
 * afterwards, when the number of sheets is known. The cut segments are not stored but worked out
 * from the placed strips on each call.
 */
#include "SheetLayout.h"

#include "Millimetres.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The scale's L stands this far above the printable area's bottom edge.
constexpr double ScaleAboveBottomMm = 2;

using F = ESheetError::TField;

QString mm(double value) {
    return LocalMillimetreText(value);
}

// Gives 0 for an empty list, which LargestUnitHeightMm tests before it divides. The count of an
// entry is not looked at, only its kind.
int tallestRows(const std::vector<TStripCount> &strips) {
    int rows = 0;
    for (const TStripCount &s : strips)
        rows = std::max(rows, StripRows(s.Kind));
    return rows;
}

// The strips one by one: for each copy the strips that have it, in the settings' order. Each
// copy of complete sets is a set of its own.
std::vector<TStrip> expand(const TSheetSettings &settings, const std::vector<TStripCount> &counts) {
    // The largest count sets the number of rounds, and a strip drops out once its own count is
    // used up. An index rod counted 2 and a digit rod counted 3 come out as index, rod, index,
    // rod, rod.
    int copies = 0;
    for (const TStripCount &s : counts)
        copies = std::max(copies, s.Count);
    // With a single complete set every strip keeps Set 0, so no set name is written on it and
    // SheetPerSet never starts a new sheet.
    const bool numbered = settings.CompleteSets() > 1;
    std::vector<TStrip> strips;
    for (int copy = 0; copy < copies; ++copy)
        for (const TStripCount &s : counts)
            if (copy < s.Count)
                strips.push_back({s.Kind, s.Digit, numbered ? copy + 1 : 0, false, {}});
    return strips;
}

// The layout's measures for any settings, so that other kerfs can be tried.
double spacing(const TSheetSettings &s) {
    // With a gutter of 0 and a kerf of 0.2, a strip that ends at 10 has its outline at 10.1; the
    // next strip starts at 10.2 and its outline at 10.1 too, so one cut serves both.
    return s.GutterMm > 0 ? s.GutterMm : s.KerfMm;
}

double markReach(const TSheetSettings &s) {
    if (s.GutterMm == 0)
        return 0; // the strips' own frames are the lines to cut along
    if (s.CutLines)
        return TSheetLayout::CutLineMm;
    // Two marks that face each other share the gutter: each takes its gap and its length, and
    // MarkClearMm stays between them. A gutter of 4 gives 2 - 0.5 - 0.25 = 1.25, so the reach is
    // 1.75 and two of them leave 0.5. A gutter of 10 would give 4.25 and is held to MarkMaxMm.
    const double length =
        std::min(TSheetLayout::MarkMaxMm,
                 s.GutterMm / 2 - TSheetLayout::MarkGapMm - TSheetLayout::MarkClearMm / 2);
    // The least length of 0.5 matches the narrowest gutter the constructor accepts for marks, 2.5
    // mm. In a narrower one it would bring the marks closer together than MarkClearMm.
    return TSheetLayout::MarkGapMm + std::max(length, 0.5);
}

QRectF printable(const TSheetSettings &s) {
    const QSizeF sheet = s.SheetMm();
    const double m = s.MarginMm;
    return QRectF(m, m, sheet.width() - 2 * m, sheet.height() - 2 * m);
}

QRectF stripArea(const TSheetSettings &s) {
    // The marks and the cut outlines stay inside the printable area too, the footer below
    // everything and the scale's upright arm right of everything.
    const double reach = std::max(markReach(s), s.KerfMm / 2);
    // The upright arm stands at the printable area's right edge and rises above the footer, so its
    // width and a clearance come off the whole right side. A 210 x 297 sheet with margins of 10,
    // no gutter and no kerf leaves 190 - 1.5 = 188.5 across and 277 - 9 = 268 down.
    return printable(s).adjusted(reach, reach,
                                 -reach - TSheetLayout::ScaleBarWidthMm - TSheetLayout::MarkClearMm,
                                 -reach - TSheetLayout::FooterMm);
}

// The small tolerance lets a strip exactly as large as the area fit in spite of rounding. layOut
// compares with the same tolerance, so a strip accepted here is not refused there.
bool fitsUpright(const QRectF &area, double width, double height) {
    return width <= area.width() + 1e-9 && height <= area.height() + 1e-9;
}

// Whether the strips fit, and whether only turned.
std::optional<bool> fitting(const TSheetSettings &s, int rows) {
    // A result that holds false still means that the strips fit, upright; only an empty result
    // means they do not. Callers must therefore test whether there is a value, not the value
    // itself. Upright is tried first, so strips are turned only when they have to be. Testing the
    // tallest is enough, since all strips share one width.
    const QRectF area = stripArea(s);
    const double w = s.RodWidthMm, h = rows * s.UnitHeightMm;
    if (fitsUpright(area, w, h))
        return false;
    if (fitsUpright(area, h, w))
        return true;
    return std::nullopt;
}

// The longest the tallest strip may be either way, with the rod width that fits that way.
double longestStrip(const TSheetSettings &s) {
    // The unit height plays no part here. In an area of 188.5 x 268 a rod 20 wide may be 268 long,
    // but one 200 wide fits only turned and may be 188.5 long. The result is 0 when the width fits
    // neither way.
    const QRectF area = stripArea(s);
    double longest = 0;
    if (s.RodWidthMm <= area.width() + 1e-9)
        longest = area.height();
    if (s.RodWidthMm <= area.height() + 1e-9)
        longest = std::max(longest, area.width());
    return longest;
}

} // namespace

QString SheetContentsText(const TSheetSettings &settings) {
    QString set;
    switch (settings.Set) {
    case TSheetSet::Multiplying:
        set = QCoreApplication::translate("TSheetLayout", "Multiplying set");
        break;
    case TSheetSet::Dividing:
        set = QCoreApplication::translate("TSheetLayout", "Dividing set");
        break;
    case TSheetSet::Both:
        set = QCoreApplication::translate("TSheetLayout", "Multiplying and dividing sets");
        break;
    }
    QString text;
    if (settings.Numbers.isEmpty()) {
        text = settings.Sets == 1
                   ? QCoreApplication::translate("TSheetLayout", "%1, 1 copy").arg(set)
                   : QCoreApplication::translate("TSheetLayout", "%1, %2 copies")
                         .arg(set)
                         .arg(settings.Sets);
    } else {
        QString numbers = settings.Numbers.join(QStringLiteral(", "));
        // Up to 60 characters stay whole; a longer list becomes 57 characters and three dots,
        // again 60. The cut goes by characters and can fall inside a number.
        if (numbers.size() > 60)
            numbers = numbers.left(57) + QStringLiteral("...");
        text = QCoreApplication::translate("TSheetLayout", "%1 for %2").arg(set, numbers);
    }
    if (settings.ExtraCopy)
        text += QCoreApplication::translate("TSheetLayout", ", one extra copy");
    return text;
}

std::vector<QLineF> MergedSegments(const std::vector<QLineF> &segments) {
    // Lines by their place across, to the ten-thousandth of a millimetre.
    using TSpans = std::vector<std::pair<double, double>>;
    // Horizontal segments are gathered by their y and vertical ones by their x. The maps are
    // ordered, so merged lines come out from top to bottom and then from left to right, after any
    // slanted segments.
    std::map<long long, std::pair<double, TSpans>> across, down;
    std::vector<QLineF> merged;
    auto add = [](auto &lines, double at, double from, double to) {
        auto &line = lines[std::llround(at * 1e4)];
        // Segments whose places round to the same key become one line, drawn at the exact place of
        // the last one added. Their ends are put in ascending order, so the direction in which a
        // segment was given does not matter.
        line.first = at;
        line.second.emplace_back(std::min(from, to), std::max(from, to));
    };
    for (const QLineF &s : segments) {
        // The exact comparison suits edges taken from a rectangle's corners, where both ends come
        // from the same coordinate. A segment that is even slightly slanted is passed on unmerged.
        if (s.y1() == s.y2())
            add(across, s.y1(), s.x1(), s.x2());
        else if (s.x1() == s.x2())
            add(down, s.x1(), s.y1(), s.y2());
        else
            merged.push_back(s);
    }
    auto merge = [&merged](auto &lines, bool horizontal) {
        for (auto &[key, line] : lines) {
            auto &[at, spans] = line;
            // Sorting by start lets one pass join everything: a span that begins beyond the
            // current end cannot be reached by a later one either.
            std::sort(spans.begin(), spans.end());
            for (std::size_t i = 0; i < spans.size();) {
                double from = spans[i].first, to = spans[i].second;
                // This loop moves the outer loop's index on, past each span it takes in. Spans 0
                // to 10, 8 to 15 and 20 to 25 become 0 to 15 and 20 to 25. The end is kept as a
                // maximum because a span can lie wholly inside an earlier one.
                for (++i; i < spans.size() && spans[i].first <= to + 1e-6; ++i)
                    to = std::max(to, spans[i].second);
                merged.push_back(horizontal ? QLineF(from, at, to, at) : QLineF(at, from, at, to));
            }
        }
    };
    merge(across, true);
    merge(down, false);
    return merged;
}

QString StripSetText(const TStrip &strip) {
    return strip.Set > 0 ? QCoreApplication::translate("TSheetLayout", "Set %1").arg(strip.Set)
                         : QString();
}

QStringList CalibrationText(const TSheetSettings &settings) {
    QStringList lines{
        QCoreApplication::translate("TSheetLayout", "Calibration piece"),
        QCoreApplication::translate("TSheetLayout", "Square %1 x %1 mm")
            .arg(mm(TSheetLayout::ScaleBarMm)),
        QCoreApplication::translate("TSheetLayout", "Rod width %1 mm").arg(mm(settings.RodWidthMm)),
        QCoreApplication::translate("TSheetLayout", "Unit height %1 mm")
            .arg(mm(settings.UnitHeightMm)),
        QCoreApplication::translate("TSheetLayout", "Kerf %1 mm").arg(mm(settings.KerfMm)),
        QCoreApplication::translate("TSheetLayout", "Gutter %1 mm").arg(mm(settings.GutterMm)),
        QCoreApplication::translate("TSheetLayout", "Cut colour %1")
            .arg(TSheetSettings::ColourName(settings.CutColour)),
    };
    return lines;
}

QString StripName(const TStrip &strip) {
    switch (strip.Kind) {
    case TStripKind::IndexRod:
        return QCoreApplication::translate("TSheetLayout", "Index");
    case TStripKind::DigitRod:
        return QCoreApplication::translate("TSheetLayout", "Rod %1").arg(strip.Digit);
    case TStripKind::DivisorRuler:
        return QCoreApplication::translate("TSheetLayout", "Divisor ruler");
    case TStripKind::DigitRuler:
        return QCoreApplication::translate("TSheetLayout", "Ruler %1").arg(strip.Digit);
    case TStripKind::RemainderRuler:
        return QCoreApplication::translate("TSheetLayout", "Remainder ruler");
    }
    return {};
}

TSheetLayout::TSheetLayout(const TSheetSettings &settings, TSheetPurpose purpose)
    : settings_(settings), purpose_(purpose) {
    // Comes before any measure is derived, so the checks below only have to deal with settings
    // that clash with each other or with the paper.
    settings_.Check();
    // As the constants stand, the upright arm decides the height: 2 + 50 = 52 mm between the
    // margins, against 9 + 10 = 19 for the footer and the room above it. Across, the sheet needs
    // 50 mm between the margins.
    const QSizeF sheet = SheetMm();
    // The printable area holds the footer with room above it, and both arms of the scale.
    if (2 * settings_.MarginMm + std::max(FooterMm + 10, ScaleAboveBottomMm + ScaleBarMm) >
            sheet.height() ||
        2 * settings_.MarginMm + ScaleBarMm > sheet.width())
        throw ESheetError(F::Margin,
                          QCoreApplication::translate("TSheetLayout",
                                                      "Margins of %1 mm leave too little of a %2 x "
                                                      "%3 mm sheet")
                              .arg(mm(settings_.MarginMm), mm(sheet.width()), mm(sheet.height())));
    const double gutter = settings_.GutterMm;
    // Each strip needs its gap and a mark of at least 0.5 mm, with the clearance between the two
    // marks: 2 * (0.5 + 0.5) + 0.5 = 2.5 mm. markReach relies on this limit.
    if (gutter > 0 && !settings_.CutLines && gutter < 2 * (MarkGapMm + 0.5) + MarkClearMm)
        throw ESheetError(F::Gutter,
                          QCoreApplication::translate(
                              "TSheetLayout",
                              "Cut marks need a gutter of at least %1 mm; choose a wider gutter, "
                              "cut lines or a gutter of 0 to share the cuts")
                              .arg(mm(2 * (MarkGapMm + 0.5) + MarkClearMm)));
    if (gutter > 0 && settings_.CutLines && gutter < 2 * CutLineMm + MarkClearMm)
        throw ESheetError(F::Gutter, QCoreApplication::translate(
                                         "TSheetLayout",
                                         "Cut lines need a gutter of at least %1 mm, or a gutter "
                                         "of 0 to share the cuts")
                                         .arg(mm(2 * CutLineMm + MarkClearMm)));
    // Each outline grows by half the kerf, so a kerf as wide as the gutter makes neighbours touch.
    // The kerf named is a hundredth below the gutter, rounded down, so a gutter of 3 gives 2.99;
    // the 1e-6 keeps rounding error from costing another hundredth.
    if (gutter > 0 && settings_.KerfMm >= gutter - 1e-9)
        throw ESheetError(F::Kerf, QCoreApplication::translate(
                                       "TSheetLayout",
                                       "A kerf of %1 mm makes the cut outlines of neighbouring "
                                       "strips touch across a gutter of %2 mm; the largest kerf "
                                       "that fits is %3 mm, or a gutter of 0 shares the cuts")
                                       .arg(mm(settings_.KerfMm), mm(gutter),
                                            mm(std::floor(gutter * 100 - 1 + 1e-6) / 100)));
    // Must come before layOut, which puts the first strip on a new sheet without asking whether it
    // fits.
    checkFit();
    layOut();
}

void TSheetLayout::checkFit() const {
    const int rows = tallestStripRows();
    if (fitting(settings_, rows))
        return;
    if (settings_.KerfMm > 0) {
        // What the kerf's outlines take from the printable area may be all that is missing.
        TSheetSettings without = settings_;
        without.KerfMm = 0;
        if (fitting(without, rows)) {
            // Climbs from a kerf of 0 in hundredths and keeps the last one that fits. Each step is
            // rounded, so that errors do not add up. With a gutter of 0 and 0.1 mm to spare at
            // each side, 0.20 still fits and 0.21 does not, so 0.2 is named.
            while (without.KerfMm + 0.01 < settings_.KerfMm) {
                TSheetSettings wider = without;
                wider.KerfMm = std::round((without.KerfMm + 0.01) * 100) / 100;
                if (!fitting(wider, rows))
                    break;
                without = wider;
            }
            throw ESheetError(F::Kerf, QCoreApplication::translate(
                                           "TSheetLayout",
                                           "A kerf of %1 mm grows the cut outlines out of the "
                                           "printable area; the largest kerf that fits is %2 mm")
                                           .arg(mm(settings_.KerfMm), mm(without.KerfMm)));
        }
    }
    const QRectF area = stripArea(settings_);
    // Reached only when the kerf alone is not to blame. The width is looked at before the height,
    // and the widest rod is rounded down so that the value named does fit.
    if (settings_.RodWidthMm > area.width())
        throw ESheetError(F::RodWidth,
                          QCoreApplication::translate(
                              "TSheetLayout", "A rod %1 mm wide does not fit the %2 mm across the "
                                              "sheet; the widest that fits is %3 mm")
                              .arg(mm(settings_.RodWidthMm), mm(area.width()),
                                   mm(std::floor(area.width() * 100) / 100)));
    // A result of 0 means that even the smallest unit height is too much, so the message then
    // states what that height would need instead of naming one that fits.
    const double largest = LargestUnitHeightMm();
    throw ESheetError(
        F::UnitHeight,
        largest > 0
            ? QCoreApplication::translate(
                  "TSheetLayout", "A rod of %1 rows %2 mm high does not fit the %3 mm the sheet "
                                  "leaves; the largest unit height that fits is %4 mm")
                  .arg(rows)
                  .arg(mm(settings_.UnitHeightMm), mm(longestStrip(settings_)), mm(largest))
            : QCoreApplication::translate(
                  "TSheetLayout", "No rod fits the %1 mm the sheet leaves: a rod of %2 rows "
                                  "needs %3 mm at the smallest unit height, %4 mm")
                  .arg(mm(longestStrip(settings_)))
                  .arg(rows)
                  .arg(mm(rows * SheetSettings::UnitHeight.Min),
                       mm(SheetSettings::UnitHeight.Min)));
}

int TSheetLayout::tallestStripRows() const {
    // The calibration piece holds a single index rod whatever set is chosen, so the settings'
    // strips do not count for it.
    return purpose_ == TSheetPurpose::Calibration ? StripRows(TStripKind::IndexRod)
                                                  : tallestRows(settings_.Strips());
}

QRectF TSheetLayout::PrintableMm() const {
    return printable(settings_);
}

QRectF TSheetLayout::StripAreaMm() const {
    return stripArea(settings_);
}

double TSheetLayout::MarkReachMm() const {
    return markReach(settings_);
}

double TSheetLayout::SpacingMm() const {
    return spacing(settings_);
}

QRectF TSheetLayout::CutOutline(const QRectF &mm) const {
    const double grow = settings_.KerfMm / 2;
    return mm.adjusted(-grow, -grow, grow, grow);
}

std::vector<QLineF> TSheetLayout::CutSegments(int sheetIndex) const {
    // An index outside the sheets makes at() throw std::out_of_range.
    const TSheet &sheet = sheets_.at(sheetIndex);
    std::vector<QRectF> outlines;
    for (const TStrip &strip : sheet.Strips)
        outlines.push_back(CutOutline(strip.Mm));
    if (sheet.Square)
        outlines.push_back(CutOutline(*sheet.Square));
    std::vector<QLineF> edges;
    for (const QRectF &r : outlines)
        edges.insert(edges.end(),
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                      QLineF(r.bottomLeft(), r.bottomRight()),
                      QLineF(r.topLeft(), r.bottomLeft())});
    // Where strips share a cut, the right edge of one outline and the left edge of the next fall
    // on one line; merging them keeps that line from being cut twice.
    return MergedSegments(edges);
}

double TSheetLayout::LargestUnitHeightMm() const {
    const int rows = tallestStripRows();
    const double longest = longestStrip(settings_);
    if (rows == 0 || longest <= 0)
        return 0;
    // Rounded down, so that the tallest strip still fits with the result: 268 mm over 11 rows is
    // 24.3636, which gives 24.36. The 1e-9 keeps a quotient that is exactly a hundredth from
    // slipping to the one below.
    const double largest = std::floor(longest / rows * 100 + 1e-9) / 100;
    return largest >= SheetSettings::UnitHeight.Min ? largest : 0;
}

void TSheetLayout::addMarks(TSheet &sheet, const QRectF &s) const {
    if (settings_.GutterMm == 0)
        return;
    if (settings_.CutLines) {
        sheet.CutLines.push_back(s.adjusted(-CutLineMm, -CutLineMm, CutLineMm, CutLineMm));
        return;
    }
    const double gap = MarkGapMm, reach = MarkReachMm();
    const QPointF corners[] = {s.topLeft(), s.topRight(), s.bottomRight(), s.bottomLeft()};
    for (const QPointF &c : corners) {
        // The signs point away from the strip, with y growing downwards. For a top-left corner at
        // (10, 10) and a reach of 1.75, the marks run from (9.5, 10) to (8.25, 10) and from (10,
        // 9.5) to (10, 8.25).
        const double dx = c.x() == s.left() ? -1 : 1, dy = c.y() == s.top() ? -1 : 1;
        // Along the strip's top or bottom edge, out to the side, and along its side edge, out
        // above or below.
        sheet.CutMarks.emplace_back(c + QPointF(dx * gap, 0), c + QPointF(dx * reach, 0));
        sheet.CutMarks.emplace_back(c + QPointF(0, dy * gap), c + QPointF(0, dy * reach));
    }
}

void TSheetLayout::layOut() {
    std::vector<TStrip> strips;
    const int rows = tallestStripRows();
    // checkFit has already thrown if there is no value, so the fallback only satisfies the type.
    turned_ = fitting(settings_, rows).value_or(false);
    if (purpose_ == TSheetPurpose::Calibration)
        strips.push_back({TStripKind::IndexRod, -1, 0, false, {}});
    else
        strips = expand(settings_, settings_.Strips());
    const QRectF area = StripAreaMm();
    // The strips are laid out upright in `frame`: the strip area itself, or turned, the strip
    // area with its sides swapped, each place swapped back at the end.
    const QRectF frame =
        turned_ ? QRectF(area.top(), area.left(), area.height(), area.width()) : area;
    const double w = settings_.RodWidthMm, g = SpacingMm(), u = settings_.UnitHeightMm;

    double x = frame.left(), y = frame.top(), rowHeight = 0;
    // Null means that the next strip starts a new sheet. The pointer leads into sheets_, which can
    // move its elements when it grows, so it is taken afresh after each sheet is added.
    TSheet *sheet = nullptr;
    int set = 0;
    for (const TStrip &strip : strips) {
        const double h = StripRows(strip.Kind) * u;
        if (sheet && settings_.SheetPerSet && strip.Set != set)
            sheet = nullptr;
        set = strip.Set;
        // The spacing after a row's last strip is not counted. In a frame from 10 to 198.5, strips
        // 20 wide and 3 apart start at 10, 33 and so on up to 171; the ninth would end at 214 and
        // begins a new row.
        if (sheet && x + w > frame.right() + 1e-9) {
            x = frame.left();
            y += rowHeight + g;
            rowHeight = 0;
        }
        // Comes after the row break, which may have moved y down. It is asked for every strip,
        // since a taller kind can overflow a row that shorter ones fitted in.
        if (sheet && y + h > frame.bottom() + 1e-9)
            sheet = nullptr;
        if (!sheet) {
            sheets_.emplace_back();
            sheet = &sheets_.back();
            x = frame.left();
            y = frame.top();
            rowHeight = 0;
        }
        TStrip placed = strip;
        placed.Turned = turned_;
        // In the turned frame x runs down the sheet and y across it, so both the place and the
        // size are swapped. A strip 15 x 120 at (10, 20) in the frame lies at (20, 10) on the
        // sheet, 120 across and 15 down.
        placed.Mm = turned_ ? QRectF(y, x, h, w) : QRectF(x, y, w, h);
        sheet->Strips.push_back(placed);
        addMarks(*sheet, placed.Mm);
        x += w + g;
        // The next row starts below the tallest strip of this one, so rows of mixed kinds do not
        // overlap.
        rowHeight = std::max(rowHeight, h);
    }

    const QRectF printable = PrintableMm();
    const QString contents = purpose_ == TSheetPurpose::Calibration ? CalibrationText(settings_)[0]
                                                                    : SheetContentsText(settings_);
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        TSheet &s = sheets_[i];
        s.Footer =
            QRectF(printable.left(), printable.bottom() - FooterMm, printable.width(), FooterMm);
        s.Contents = contents;
        s.Number = QCoreApplication::translate("TSheetLayout", "Sheet %1 of %2")
                       .arg(i + 1)
                       .arg(sheets_.size());
        s.Advice = QCoreApplication::translate("TSheetLayout", "Print at 100% (actual size)");
        // Both arms end at this height and at the printable area's right edge, which makes the
        // corner of the L. The upright arm is 50 mm long and starts 2 mm up, so it stands 43 mm
        // above the 9 mm footer.
        const double barBottom = s.Footer.bottom() - ScaleAboveBottomMm;
        s.ScaleBar = QRectF(printable.right() - ScaleBarMm, barBottom - ScaleBarWidthMm, ScaleBarMm,
                            ScaleBarWidthMm);
        s.ScaleBarDown = QRectF(printable.right() - ScaleBarWidthMm, barBottom - ScaleBarMm,
                                ScaleBarWidthMm, ScaleBarMm);
    }
    // The square is placed relative to the index rod, so the rod must already be in place. The
    // calibration list has exactly one strip, so a first sheet exists.
    if (purpose_ == TSheetPurpose::Calibration)
        placeSquare(sheets_.front());
}

void TSheetLayout::placeSquare(TSheet &sheet) const {
    // Beside the index rod, or under it where the sheet is too narrow.
    const QRectF area = StripAreaMm(), &rod = sheet.Strips.front().Mm;
    // Usually the strips' own spacing, but at least room for the marks of both pieces and a
    // clearance. With a gutter of 0 and a kerf of 0.2 this gives 0.5, so the rod and the square do
    // not share a cut.
    const double gap = std::max(SpacingMm(), 2 * MarkReachMm() + MarkClearMm);
    const QSizeF size(ScaleBarMm, ScaleBarMm);
    for (const QPointF &at :
         {QPointF(rod.right() + gap, rod.top()), QPointF(rod.left(), rod.bottom() + gap)}) {
        const QRectF square(at, size);
        // The first place that fits is taken. The strip area already leaves out the footer and the
        // upright arm, so the square keeps clear of both.
        if (area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(square)) {
            sheet.Square = square;
            sheet.SquareText = CalibrationText(settings_);
            addMarks(sheet, square);
            return;
        }
    }
    throw ESheetError(F::Paper, QCoreApplication::translate(
                                    "TSheetLayout",
                                    "The calibration piece, an index rod and a %1 mm square, does "
                                    "not fit the sheet")
                                    .arg(mm(ScaleBarMm)));
}
