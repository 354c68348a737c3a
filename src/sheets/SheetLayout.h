#pragma once

#include "SheetSettings.h"

#include <QLineF>
#include <QRectF>
#include <QString>
#include <vector>

// The sheets of a set to cut out, as data in millimetres from each sheet's top-left corner: the
// PDF, the SVG, the printed pages, the preview and the tests all read this one layout.
struct TStrip {
    TStripKind Kind = TStripKind::DigitRod;
    int Digit = -1;
    QRectF Mm; // exactly the rod width by the strip's rows times the unit height
};

struct TSheet {
    std::vector<TStrip> Strips;
    std::vector<QLineF> CutMarks; // short lines outside the corners of the strips, or none
    std::vector<QRectF> CutLines; // thin outlines just round the strips, or none
    QRectF Footer;                // the band under the strips that holds the texts and the bar
    QString Contents;             // "Multiplying set, 3 copies"
    QString Number;               // "Sheet 1 of 2"
    QRectF ScaleBar;              // exactly ScaleBarMm long
};

class TSheetLayout {
public:
    static constexpr double ScaleBarMm = 50;
    static constexpr double FooterMm = 9;      // the band at the bottom of the printable area
    static constexpr double MarkGapMm = 0.5;   // between a strip's corner and its marks
    static constexpr double MarkMaxMm = 3;     // the longest mark
    static constexpr double MarkClearMm = 0.5; // at least between the marks of two strips
    static constexpr double CutLineMm = 0.1;   // how far out the thin cut lines run

    // The sheets for the settings: strips in rows, each row filled from the left, each sheet
    // filled before the next. Raises ESheetError for a setting out of range and for a strip that
    // does not fit the printable area, naming the largest unit height (or rod width) that fits.
    explicit TSheetLayout(const TSheetSettings &settings);

    const TSheetSettings &Settings() const { return settings_; }
    QSizeF SheetMm() const { return settings_.SheetMm(); }
    // The paper inside the margins: everything drawn lies in it.
    QRectF PrintableMm() const;
    const std::vector<TSheet> &Sheets() const { return sheets_; }
    // The strips' columns one sheet holds.
    int Columns() const;
    // How far marks reach out of a strip.
    double MarkReachMm() const;

    // The largest unit height, to the hundredth of a millimetre, with which the tallest strip
    // fits; 0 when none does.
    double LargestUnitHeightMm() const;

private:
    QRectF stripArea() const;
    void layOut();
    void addMarks(TSheet &sheet, const QRectF &strip) const;

    TSheetSettings settings_;
    std::vector<TSheet> sheets_;
};

// "Multiplying set, 3 copies" and the like: what the sheets hold, for their footers and titles.
QString SheetContentsText(const TSheetSettings &settings);
// A strip's name: "Index", "Rod 7", "Divisor ruler", "Ruler 7", "Remainder ruler".
QString StripName(const TStrip &strip);
