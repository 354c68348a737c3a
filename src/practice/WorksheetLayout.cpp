/*
 * Works out, in millimetres, where each problem and each line of the answer key stands on the
 * paper. The constructor makes the problems and refuses a paper that cannot hold one cell or one
 * key line. Pages then asks layOut for problem pages, key pages or both, giving it the size of one
 * item, and numbers the result. Sizes are estimated from character counts and not from a font, so
 * a layout can be made without a painter or device.
 */
#include "WorksheetLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerPoint = 25.4 / 72;
// No character of the key's lines is wider than this part of the font's size.
constexpr double WidestCharacter = 0.62;

} // namespace

TWorksheetLayout::TWorksheetLayout(const TPracticeSettings &settings)
    : settings_(settings), problems_(MakeProblems(settings)) {
    // The key line's width is tested even when no key is asked for. Its height needs no test: at 7
    // mm it is lower than a single 9 mm row of a cell.
    const QRectF grid = GridMm();
    const QSizeF cell = CellMm();
    if (grid.width() < cell.width() || grid.height() < cell.height() ||
        grid.width() < KeyItemMm().width())
        throw EPracticeError(PracticeSettings::Paper,
                             QCoreApplication::translate(
                                 "Worksheet",
                                 "is too small for a problem of these sizes: one needs %1 x %2 mm "
                                 "within margins of %3 mm")
                                 .arg(std::ceil(std::max(cell.width(), KeyItemMm().width())))
                                 .arg(std::ceil(cell.height() + HeaderMm + FooterMm))
                                 .arg(MarginMm));
}

// A product has at most n + m digits, and the sign takes one column more: 4 digits by 2 gives 7
// columns, of which 9999 x 99 = 989901 fills 6 beside the sign.
int TWorksheetLayout::CellColumns() const {
    const int n = settings_.NumberDigits, m = settings_.ByDigits;
    if (settings_.Kind == TPracticeKind::Multiply)
        return n + m + 1;
    return m + n;
}

// A two-digit multiplier needs 5 rows: number, multiplier, two partial products, sum. A quotient
// has at most n - m + 1 digits, each a step of two rows, so 5 digits by 2 needs 3 + 2 x 4 = 11
// rows.
int TWorksheetLayout::CellRows() const {
    const int n = settings_.NumberDigits, m = settings_.ByDigits;
    if (settings_.Kind == TPracticeKind::Multiply)
        return m == 1 ? 3 : 3 + m;
    // The quotient, the number, the long division's steps, the remainder.
    return 3 + (m == 1 ? 0 : 2 * (n - m + 1));
}

QSizeF TWorksheetLayout::CellMm() const {
    double width = LabelMm + CellColumns() * ColumnMm;
    if (settings_.Kind == TPracticeKind::Divide) {
        width += BracketMm;
        // "remainder" and a line for as many digits as the divisor has.
        const double remainder =
            WorksheetTexts::Remainder().size() * WidestCharacter * TextPoints * MmPerPoint +
            (settings_.ByDigits + 1) * ColumnMm;
        // The remainder's row can be the wider one. For 4 digits by 1 the digits need 11 + 5 x 4.5
        // + 3 = 36.5 mm, but the nine letters of "remainder" and its line need about 11 + 21.7 + 9
        // = 41.7 mm.
        width = std::max(width, LabelMm + remainder);
    }
    return {width, CellRows() * RowMm};
}

// One width for all the key's lines, taken from the longest, so that its columns line up. This
// reads problems_, which must be filled first.
QSizeF TWorksheetLayout::KeyItemMm() const {
    qsizetype characters = 0;
    for (const TProblem &problem : problems_)
        characters = std::max(characters, problem.ResultLine().size());
    characters += QString::number(problems_.size()).size() + 2; // "20. "
    return {characters * WidestCharacter * TextPoints * MmPerPoint, KeyRowMm};
}

QRectF TWorksheetLayout::GridMm() const {
    const QSizeF page = settings_.PageMm();
    return QRectF(MarginMm, MarginMm + HeaderMm, page.width() - 2 * MarginMm,
                  page.height() - 2 * MarginMm - HeaderMm - FooterMm);
}

std::vector<TWorksheetPage> TWorksheetLayout::layOut(TWorksheetPage::TKind kind, int document,
                                                     QSizeF item) const {
    const QRectF grid = GridMm();
    const double gap = kind == TWorksheetPage::TKind::Problems ? GapMm : GapMm / 2;
    // The last column needs no gap after it, so one gap is added to the width before dividing: 180
    // mm with cells of 40 mm and gaps of 8 gives 188 / 48, so 3 columns, set 70 mm apart. The
    // lower limit of 1 keeps the divisions by columns and rows below from dividing by zero.
    const int columns = std::max(1, int((grid.width() + gap) / (item.width() + gap)));
    const int rows = std::max(1, int((grid.height() + gap / 2) / (item.height() + gap / 2)));
    // The columns spread over the grid's width, the rows from its top.
    const double pitchX = columns > 1 ? (grid.width() - item.width()) / (columns - 1) : 0;
    const double pitchY = item.height() + gap / 2;
    std::vector<TWorksheetPage> pages;
    const int count = int(problems_.size());
    for (int i = 0; i < count; ++i) {
        const int onPage = i % (columns * rows);
        if (onPage == 0) {
            // Number and Of stay 0 until Pages knows how many pages the whole document has.
            pages.push_back({kind, document, 0, 0, {}});
        }
        // Problems go along the rows; the key down the columns, as a list is read.
        const int row = kind == TWorksheetPage::TKind::Problems ? onPage / columns : onPage % rows;
        // With 3 columns and 7 rows, the ninth item (onPage 8) stands in row 2, column 2 among the
        // problems, but in row 1, column 1 of the key, both counted from 0.
        const int column =
            kind == TWorksheetPage::TKind::Problems ? onPage % columns : onPage / rows;
        pages.back().Items.push_back(
            {i, QRectF(QPointF(grid.left() + column * pitchX, grid.top() + row * pitchY), item)});
    }
    return pages;
}

// A document that does not exist gives no pages, which WorksheetPdf reports as an error.
std::vector<TWorksheetPage> TWorksheetLayout::Pages(int document) const {
    std::vector<TWorksheetPage> pages;
    const TAnswerKey key = settings_.AnswerKey;
    if (document == 0) {
        pages = layOut(TWorksheetPage::TKind::Problems, 0, CellMm());
        if (key == TAnswerKey::After) {
            const auto after = layOut(TWorksheetPage::TKind::Key, 0, KeyItemMm());
            pages.insert(pages.end(), after.begin(), after.end());
        }
    } else if (document == 1 && key == TAnswerKey::Separate) {
        pages = layOut(TWorksheetPage::TKind::Key, 1, KeyItemMm());
    }
    // Numbered after the key is joined on, so that a key after two problem pages goes on as page 3
    // of 3.
    for (int i = 0; i < int(pages.size()); ++i) {
        pages[i].Number = i + 1;
        pages[i].Of = int(pages.size());
    }
    return pages;
}

QString WorksheetTexts::Title(const TPracticeSettings &settings) {
    return settings.Kind == TPracticeKind::Multiply
               ? QCoreApplication::translate("Worksheet", "Multiplication with the rods")
               : QCoreApplication::translate("Worksheet", "Division with the rods");
}

QString WorksheetTexts::KeyTitle(const TPracticeSettings &settings) {
    return settings.Kind == TPracticeKind::Multiply
               ? QCoreApplication::translate("Worksheet",
                                             "Answer key: multiplication with the rods")
               : QCoreApplication::translate("Worksheet", "Answer key: division with the rods");
}

QString WorksheetTexts::Name() {
    return QCoreApplication::translate("Worksheet", "Name:");
}

QString WorksheetTexts::Date() {
    return QCoreApplication::translate("Worksheet", "Date:");
}

QString WorksheetTexts::Footer(const TWorksheetLayout &layout, const TWorksheetPage &page) {
    return QCoreApplication::translate("Worksheet", "%1 - page %2 of %3")
        .arg(layout.Settings().Description())
        .arg(page.Number)
        .arg(page.Of);
}

// CellMm counts this word's letters and the painter draws it, so a longer translation can widen a
// division's cell.
QString WorksheetTexts::Remainder() {
    return QCoreApplication::translate("Worksheet", "remainder");
}
