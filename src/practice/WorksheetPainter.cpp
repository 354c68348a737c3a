/*
 * Draws one laid-out page: the header and footer first, then each item in the rectangle the layout
 * gave it. Positions stay in millimetres until TPagePen turns them into device units, so the same
 * code serves any resolution. The drawing functions share the painter's current font through the
 * pen, so SetFont must come before the texts and the width measurements that depend on it. Rows
 * meant for the pupil's writing are simply left blank.
 */
#include "WorksheetPainter.h"

#include "canvas/PainterCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

using L = TWorksheetLayout;

// Places, lines and texts in millimetres on a painter working in device units.
class TPagePen {
public:
    // Keeps a reference to the painter, which must outlive the pen.
    TPagePen(QPainter &painter, double dotsPerMm) : painter_(painter), dotsPerMm_(dotsPerMm) {}

    void SetFont(double points, bool bold = false) {
        QFont font(TPainterCanvas::StandInFamily());
        // The size is worked out in pixels from dotsPerMm, so that letters scale with the lines:
        // 18 points at 600 dots an inch are 150 pixels. Qt takes only pixel sizes above 0, hence
        // the lower limit.
        font.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72 * dotsPerMm_))));
        font.setBold(bold);
        painter_.setFont(font);
    }
    // A text with its baseline at y, starting at x, ending at x, or centred on x.
    enum class TAlign { Left, Right, Centre };
    void Text(double x, double y, const QString &text, TAlign align = TAlign::Left) {
        const double width =
            QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text);
        double left = x * dotsPerMm_;
        if (align == TAlign::Right)
            left -= width;
        else if (align == TAlign::Centre)
            left -= width / 2;
        painter_.drawText(QPointF(left, y * dotsPerMm_), text);
    }
    // Measures with the font set at the moment; after another SetFont the same text has another
    // width.
    double TextWidthMm(const QString &text) const {
        return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text) /
               dotsPerMm_;
    }
    // Flat caps end a line exactly at its coordinates. The pen stays set on the painter
    // afterwards, and since it is black, later texts are black too.
    void Line(double x1, double y1, double x2, double y2, double widthMm = 0.3) {
        painter_.setPen(QPen(Qt::black, widthMm * dotsPerMm_, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(x1 * dotsPerMm_, y1 * dotsPerMm_),
                          QPointF(x2 * dotsPerMm_, y2 * dotsPerMm_));
    }

private:
    QPainter &painter_;
    double dotsPerMm_;
};

// The baseline of a written row, a little above its bottom.
double baseline(const QRectF &cell, int row) {
    // Row 0 has its baseline 6.5 mm below the cell's top, row 1 15.5 mm.
    return cell.top() + (row + 1) * L::RowMm - 2.5;
}

// A number as one text, so that it reads as one word, ending half a digit's spare room before
// `right`.
void digits(TPagePen &pen, double right, double y, const QString &number) {
    // The digits font must be set already. If a "0" is 3.5 mm wide in a 4.5 mm column, the number
    // ends 0.5 mm before `right`.
    pen.Text(right - (L::ColumnMm - pen.TextWidthMm(QStringLiteral("0"))) / 2, y, number,
             TPagePen::TAlign::Right);
}

void paintMultiplication(TPagePen &pen, const TWorksheetLayout &layout, const TProblem &problem,
                         const QRectF &cell) {
    const int columns = layout.CellColumns(), m = layout.Settings().ByDigits;
    // The leftmost column is the one CellColumns adds for the sign, so the "x" stays clear of the
    // multiplier's digits.
    const double left = cell.left() + L::LabelMm, right = left + columns * L::ColumnMm;
    pen.SetFont(L::DigitPoints);
    digits(pen, right, baseline(cell, 0), problem.Number);
    pen.Text(left + L::ColumnMm / 2, baseline(cell, 1), QStringLiteral("x"),
             TPagePen::TAlign::Centre);
    digits(pen, right, baseline(cell, 1), problem.Operand);
    pen.Line(left, cell.top() + 2 * L::RowMm, right, cell.top() + 2 * L::RowMm);
    if (m > 1) {
        // For a two-digit multiplier the partial products take rows 2 and 3, so the second rule
        // lies 4 rows down, on top of the sum's row.
        const double sumTop = cell.top() + (2 + m) * L::RowMm;
        pen.Line(left, sumTop, right, sumTop);
    }
}

// The quotient's row 0 stays blank, the divisor and number stand in row 1, and the remainder takes
// the last row; rows between them are for the long division.
void paintDivision(TPagePen &pen, const TWorksheetLayout &layout, const TProblem &problem,
                   const QRectF &cell) {
    const int m = layout.Settings().ByDigits, n = layout.Settings().NumberDigits;
    const double divisorRight = cell.left() + L::LabelMm + m * L::ColumnMm;
    const double bracket = divisorRight + L::BracketMm / 2;
    const double barY = cell.top() + L::RowMm;
    pen.SetFont(L::DigitPoints);
    digits(pen, divisorRight, baseline(cell, 1), problem.Operand);
    // The number just right of the bracket, the bar over it and the room for the quotient.
    const double numberLeft = bracket + L::BracketMm / 2;
    pen.Text(numberLeft, baseline(cell, 1), problem.Number);
    // The number is drawn with the font's own spacing, not column by column, so the bar takes the
    // longer of its drawn width and n columns. It must be measured here, before the font changes
    // to the smaller text size.
    const double barRight =
        std::max(numberLeft + pen.TextWidthMm(problem.Number), divisorRight + n * L::ColumnMm);
    pen.Line(bracket, barY, barRight, barY);
    pen.Line(bracket, barY, bracket, barY + L::RowMm - 1);

    pen.SetFont(L::TextPoints);
    const int last = layout.CellRows() - 1;
    const QString remainder = WorksheetTexts::Remainder();
    const double x = cell.left() + L::LabelMm;
    pen.Text(x, baseline(cell, last), remainder);
    const double lineLeft = x + pen.TextWidthMm(remainder) + 2;
    // A remainder is less than its divisor and so has at most m digits; the line leaves one column
    // to spare.
    pen.Line(lineLeft, baseline(cell, last) + 0.8, lineLeft + (m + 1) * L::ColumnMm,
             baseline(cell, last) + 0.8, 0.15);
}

void paintHeader(TPagePen &pen, const TWorksheetLayout &layout, const TWorksheetPage &page) {
    const QSizeF size = layout.Settings().PageMm();
    const double left = L::MarginMm, right = size.width() - L::MarginMm;
    const bool key = page.Kind == TWorksheetPage::TKind::Key;
    pen.SetFont(L::TitlePoints, true);
    pen.Text(left, L::MarginMm + 6,
             key ? WorksheetTexts::KeyTitle(layout.Settings())
                 : WorksheetTexts::Title(layout.Settings()));
    if (!key) {
        // The name's line over most of the width, the date's after it.
        pen.SetFont(L::TextPoints);
        // The title's baseline is 21 mm and this line's 31 mm from the page's top, both above the
        // grid, which begins at 39 mm. Key pages leave the line out but keep the same grid.
        const double y = L::MarginMm + 16;
        const QString name = WorksheetTexts::Name(), date = WorksheetTexts::Date();
        const double dateLeft = left + (right - left) * 0.62;
        pen.Text(left, y, name);
        pen.Line(left + pen.TextWidthMm(name) + 2, y + 0.8, dateLeft - 6, y + 0.8, 0.15);
        pen.Text(dateLeft, y, date);
        pen.Line(dateLeft + pen.TextWidthMm(date) + 2, y + 0.8, right, y + 0.8, 0.15);
    }
    pen.SetFont(L::FooterPoints);
    // The baseline lies 8 mm below the grid's end, at the edge of the bottom margin.
    pen.Text(left, size.height() - L::MarginMm, WorksheetTexts::Footer(layout, page));
}

} // namespace

void PaintWorksheetPage(QPainter &painter, const TWorksheetLayout &layout,
                        const TWorksheetPage &page, double dotsPerMm) {
    // Fonts, pens and the rendering hint are changed below; saving the state gives the caller its
    // painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    TPagePen pen(painter, dotsPerMm);
    paintHeader(pen, layout, page);
    for (const TWorksheetPage::TItem &item : page.Items) {
        // An item holds only an index into the problems, so the page must come from this same
        // layout.
        const TProblem &problem = layout.Problems()[item.Problem];
        const QString number = QStringLiteral("%1.").arg(item.Problem + 1);
        if (page.Kind == TWorksheetPage::TKind::Key) {
            pen.SetFont(L::TextPoints);
            pen.Text(item.Mm.left(), item.Mm.bottom() - 2,
                     number + QLatin1Char(' ') + problem.ResultLine());
            continue;
        }
        // A division's label goes beside its number in row 1, since row 0 is the quotient's.
        const int labelRow = problem.Kind == TPracticeKind::Multiply ? 0 : 1;
        // Set again for each item, because painting the problem before it left another font.
        pen.SetFont(L::TextPoints, true);
        pen.Text(item.Mm.left(), baseline(item.Mm, labelRow), number);
        if (problem.Kind == TPracticeKind::Multiply)
            paintMultiplication(pen, layout, problem, item.Mm);
        else
            paintDivision(pen, layout, problem, item.Mm);
    }
    painter.restore();
}
