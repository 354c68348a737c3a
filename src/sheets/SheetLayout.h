#pragma once

#include "SheetSettings.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The sheets of a set to cut out, as data in millimetres from each sheet's top-left corner: the
// PDF, the SVG, the printed pages, the preview and the tests all read this one layout.
struct TStrip {
    TStripKind Kind = TStripKind::DigitRod;
    int Digit = -1;
    int Set = 0; // the complete set it belongs to, from 1; 0 when the sheets hold one set
    bool Turned =
        false; // laid along the sheet: turned a quarter anticlockwise, its top at the left
    QRectF Mm; // exactly the rod width by the strip's rows times the unit height (turned: across)
};

struct TSheet {
    std::vector<TStrip> Strips;
    std::vector<QLineF> CutMarks; // short lines outside the corners of the strips, or none
    std::vector<QRectF> CutLines; // thin outlines just round the strips, or none
    QRectF Footer;                // the band under the strips that holds the texts and the bar
    QString Contents;             // "Multiplying set, 3 copies"
    QString Number;               // "Sheet 1 of 2"
    QString Advice;               // "Print at 100% (actual size)"
    // The scale: an L from the bottom-right corner, each arm exactly ScaleBarMm long.
    QRectF ScaleBar;     // across
    QRectF ScaleBarDown; // down
    // The calibration piece's square, exactly ScaleBarMm each way, and the settings written in it.
    std::optional<QRectF> Square;
    QStringList SquareText;
};

// What the sheets are made for: the strips of a set, or the calibration piece (one index rod and
// a square of ScaleBarMm) to check the scale and the kerf before a class set is cut.
enum class TSheetPurpose { Set, Calibration };

class TSheetLayout {
public:
    static constexpr double ScaleBarMm = 50;
    static constexpr double ScaleBarWidthMm = 1; // each arm of the L
    static constexpr double FooterMm = 9;        // the band at the bottom of the printable area
    static constexpr double MarkGapMm = 0.5;     // between a strip's corner and its marks
    static constexpr double MarkMaxMm = 3;       // the longest mark
    static constexpr double MarkClearMm = 0.5;   // at least between the marks of two strips
    static constexpr double MarkWidthMm = 0.25;  // the marks' line
    static constexpr double CutLineMm = 0.1;     // how far out the thin cut lines run

    // The sheets for the settings: strips in rows, each row filled from the left, each sheet
    // filled before the next (and each complete set begun on a sheet of its own when the
    // settings ask). Strips that fit the sheet only along its width are laid that way, turned.
    // Raises ESheetError for a setting out of range, for a kerf that makes cut outlines touch or
    // leave the printable area, and for a strip that fits the printable area neither way, naming
    // the largest unit height (or rod width, or kerf) that fits.
    explicit TSheetLayout(const TSheetSettings &settings,
                          TSheetPurpose purpose = TSheetPurpose::Set);

    const TSheetSettings &Settings() const { return settings_; }
    TSheetPurpose Purpose() const { return purpose_; }
    QSizeF SheetMm() const { return settings_.SheetMm(); }
    // The paper inside the margins: everything drawn lies in it.
    QRectF PrintableMm() const;
    // Where the strips, their marks and their cut outlines lie: the printable area less the
    // marks' reach, the footer and the scale's upright arm.
    QRectF StripAreaMm() const;
    const std::vector<TSheet> &Sheets() const { return sheets_; }
    // Whether the strips lie along the sheet.
    bool Turned() const { return turned_; }
    // How far marks reach out of a strip; 0 without marks.
    double MarkReachMm() const;
    // Between neighbouring strips: the gutter, or with a gutter of 0 the kerf, so that the
    // neighbours' cut outlines fall on one line.
    double SpacingMm() const;

    // A strip's (or the square's) outline for the laser: grown by half the kerf, so that what
    // is cut out has the size asked.
    QRectF CutOutline(const QRectF &mm) const;
    // Every cut outline of a sheet as straight segments, where outlines meet each stretch once.
    std::vector<QLineF> CutSegments(int sheet) const;

    // The largest unit height, to the hundredth of a millimetre, with which the tallest strip
    // fits either way; 0 when none in the unit height's range does.
    double LargestUnitHeightMm() const;

private:
    int tallestStripRows() const;
    void checkFit() const;
    void layOut();
    void addMarks(TSheet &sheet, const QRectF &strip) const;
    void placeSquare(TSheet &sheet) const;

    TSheetSettings settings_;
    TSheetPurpose purpose_;
    bool turned_ = false;
    std::vector<TSheet> sheets_;
};

// "Multiplying set, 3 copies" and the like: what the sheets hold, for their footers and titles.
QString SheetContentsText(const TSheetSettings &settings);
// A strip's name: "Index", "Rod 7", "Divisor ruler", "Ruler 7", "Remainder ruler".
QString StripName(const TStrip &strip);
// "Set 3": the set a strip belongs to, written on it; empty for the strips of a single set.
QString StripSetText(const TStrip &strip);
// The segments with every stretch that lies on more than one of them once: horizontal and
// vertical segments that overlap or meet on one line are joined; slanted ones are kept as given.
std::vector<QLineF> MergedSegments(const std::vector<QLineF> &segments);
// The settings in words, as the calibration piece's square shows them.
QStringList CalibrationText(const TSheetSettings &settings);
