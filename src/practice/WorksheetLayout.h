#pragma once

#include "Problems.h"

#include <QRectF>
#include <QSizeF>
#include <vector>

// A worksheet laid out for writing by hand, in millimetres on the settings' paper: on every
// problem page a title, a line for the name and the date, and a grid of numbered problems, each
// set out as in a school book with room for the answer; the answer key on pages of its own, one
// result line per problem. Every page has a footer with the kind, the sizes and the seed.
//
//   multiplication        the number over the multiplier with "x", right-aligned, a rule, a
//                         row for the product; for a multiplier of several digits a row per
//                         partial product, a second rule and a row for the sum
//   division              the divisor, a bracket and a bar over the number with the row above
//                         it for the quotient; for a divisor of several digits two rows per
//                         step of the long division under it; and "remainder" with a line
struct TWorksheetPage {
    enum class TKind { Problems, Key };
    TKind Kind = TKind::Problems;
    int Document = 0; // 0 the worksheet, 1 the separate answer key
    int Number = 1;   // in its document, from 1
    int Of = 1;       // the pages of its document
    struct TItem {
        int Problem; // its index, numbered from 1 on the page
        QRectF Mm;   // where it stands on the page
    };
    std::vector<TItem> Items;
};

class TWorksheetLayout {
public:
    // Measures of the layout, in millimetres.
    static constexpr double MarginMm = 15;
    static constexpr double HeaderMm = 24;  // the title and the name and date line
    static constexpr double FooterMm = 8;   // below the grid, within the margin
    static constexpr double LabelMm = 11;   // the problem's number, left of its digits
    static constexpr double ColumnMm = 4.5; // one digit's column
    static constexpr double RowMm = 9;      // one written row
    static constexpr double BracketMm = 3;  // between a divisor and its number
    static constexpr double GapMm = 8;      // between problems
    static constexpr double KeyRowMm = 7;
    static constexpr double DigitPoints = 18, TitlePoints = 15, TextPoints = 11, FooterPoints = 9;

    // The settings' problems laid out; raises EPracticeError for settings that are wrong
    // (TPracticeSettings::Check), and for a paper too small for one problem (Paper).
    explicit TWorksheetLayout(const TPracticeSettings &settings);

    const TPracticeSettings &Settings() const { return settings_; }
    const std::vector<TProblem> &Problems() const { return problems_; }
    // The pages of a document: 0 the worksheet, with the key after it when it goes after; 1 the
    // separate key, empty unless the key is separate.
    std::vector<TWorksheetPage> Pages(int document) const;

    // The size of one problem's cell, the gap not included.
    QSizeF CellMm() const;
    // The written rows of a problem's cell: for a multiplication the number's row first, for a
    // division the quotient's.
    int CellRows() const;
    // Digit columns right of the label: the answer's longest and the sign's for a
    // multiplication, the divisor's and the number's for a division.
    int CellColumns() const;
    QSizeF KeyItemMm() const;
    QRectF GridMm() const; // where the problems or the key lines stand

private:
    std::vector<TWorksheetPage> layOut(TWorksheetPage::TKind kind, int document, QSizeF item) const;

    TPracticeSettings settings_;
    std::vector<TProblem> problems_;
};

// The worksheet's texts, as its pages show them.
namespace WorksheetTexts {
QString Title(const TPracticeSettings &settings); // "Multiplication with the rods"
QString KeyTitle(const TPracticeSettings &settings);
QString Name(); // "Name:", before a line to write on
QString Date(); // "Date:"
QString Footer(const TWorksheetLayout &layout, const TWorksheetPage &page);
QString Remainder(); // "remainder"
} // namespace WorksheetTexts
