/*
 * Lays out and draws a worked division in one of three forms, chosen by its Method. The
 * constructor fixes measures, boxes and, for a long division, a multiplication picture of the
 * divisor's rods. The inset and large-line setters change fonts or line heights, so they belong
 * before sizing and drawing. Sizes, step areas and drawing share the same position helpers,
 * LineTop and ColumnLeft for writing and RulerLeft for rulers, so a change there moves all of them
 * together. Draw hands the view to the rulers or long-division method, which shows the steps done
 * so far; a by-one division is drawn whole.
 */
#include "DivisionPicture.h"

#include "canvas/Conversion.h"
#include "canvas/Errors.h"
#include "canvas/Units.h"
#include "rods/RodParts.h"

#include <algorithm>

namespace {

using I = CheckedInt;

// The rods of the divisor read for the multipliers 1 to 9, as a multiplication shows them.
TMultiplication multiples(const TLongDivision &division) {
    TMultiplication rods;
    rods.Number = division.Divisor;
    rods.Multiplier = QStringLiteral("1"); // one column for the index rod, none left of it
    rods.Readings.assign(division.Multiples.begin(), division.Multiples.end());
    return rods;
}

} // namespace

// The initialisers read division_, never the parameter, which is already moved from. They also
// rely on the members' declaration order: set_ needs geometry_, and boxes_ and workBeside_ need
// division_. WorkBeside has no effect without a long division.
TDivisionPicture::TDivisionPicture(TDivision division, const TRodSet &rods, TDivisionLayout layout)
    : division_(std::move(division)), geometry_(rods.Geometry()), set_(geometry_),
      boxes_(layout.Boxes
                 ? *layout.Boxes
                 : (division_.Long ? TBoxStack(1, Units::LastBox) : TDivisionSet::Boxes())),
      workBeside_(layout.WorkBeside && division_.Long) {
    // Built in the body because it needs the finished boxes_. From here on rods_ is set exactly
    // when division_.Long is, which lets the long-division methods dereference both unchecked.
    if (division_.Long)
        rods_.emplace(multiples(*division_.Long), rods, boxes_);
}

// The rods picture keeps an inset of its own, so it must be told too, or rods and written lines
// would be fitted by different rules.
void TDivisionPicture::SetTextInset(int inset) {
    textInset_ = inset;
    if (rods_)
        rods_->SetTextInset(inset);
}

// The size the geometry proposes is only a starting point; FitFontSize then fits it to the texts
// this form shows. Rulers have their own texts and columns, while the other two forms use the
// rods' texts.
int TDivisionPicture::SetFont(TCanvas &canvas) const {
    const int automatic = geometry_.SetFontSize(canvas.PixelsPerInch());
    if (division_.Method == TDivision::TMethod::Rulers)
        return FitFontSize(canvas, automatic, set_.Texts(), textInset_);
    return FitFontSize(canvas, automatic, RodTexts(geometry_), textInset_);
}

int TDivisionPicture::SetLineFont(TCanvas &canvas) const {
    if (!largeLines_)
        return SetFont(canvas);
    // Only the by-one form writes "Rem" among its lines, so only there may the word limit the
    // size. The array must outlive the call, since the span only points into it.
    const QString others[] = {QStringLiteral("Rem")};
    return ::SetLineFont(
        canvas, geometry_, lineRows_, textInset_,
        division_.Method == TDivision::TMethod::ByOne ? others : std::span<const QString>());
}

// The divisor ruler takes the place the index rod has in a multiplication.
I TDivisionPicture::DivisorRulerLeft() const {
    return geometry_.IndexRodLeft();
}

I TDivisionPicture::RulerLeft(int position) const {
    return set_.RulerLeft(DivisorRulerLeft(), position);
}

I TDivisionPicture::RemainderRulerLeft() const {
    return set_.RemainderRulerLeft(DivisorRulerLeft(), int(division_.Number.size()));
}

// A division without a ruler reading has no divisor row to look up, so the first box, 2, stands
// in. With all boxes kept, box 4 starts 1 + 2 + 3 = 6 rows below the header's top.
I TDivisionPicture::DivisorBoxTop() const {
    const int divisor = division_.Reading ? division_.Reading->Divisor : TDivisionSet::FirstDivisor;
    return set_.BoxTop(geometry_.HeaderTop(), boxes_, divisor);
}

I TDivisionPicture::LineTop(int line) const {
    // A free row between the rulers or the rods and what is written under them.
    // Beside the rods, the work begins level with their headers.
    I rowsAbove = 0;
    if (division_.Method != TDivision::TMethod::ByOne && !workBeside_)
        rowsAbove = boxes_.Rows() + 1;
    // The line number is made a CheckedInt before multiplying, so a product too large is caught
    // instead of wrapping.
    return geometry_.RowTop(geometry_.HeaderTop(), rowsAbove + I(line) * lineRows_);
}

I TDivisionPicture::lineHeight() const {
    return I(geometry_.UnitHeight()) * lineRows_;
}

TRodArea TDivisionPicture::lineArea(I left, int line) const {
    return geometry_.BoxArea(left, LineTop(line), lineRows_);
}

// Beside the rods, the work's columns begin one column right of the multiples' last digit.
int TDivisionPicture::workColumn() const {
    // For a divisor of 2 digits this gives 8. The multiples end at rod position 5, which lies
    // beyond the index rod and five more rods, so the work starts clear of them.
    return workBeside_ ? 2 * int(division_.Long->Divisor.size()) + 4 : 0;
}

I TDivisionPicture::ColumnLeft(int column) const {
    return geometry_.IndexRodLeft() + I(workColumn() + column) * geometry_.Pitch();
}

// The divisor takes columns 0 to m - 1 and the bracket column m, so with a divisor of 2 digits the
// dividend's first digit stands in column 3.
int TDivisionPicture::dividendColumn(int digit) const {
    return int(division_.Long->Divisor.size()) + 1 + digit;
}

// Right of the rods "x k" and up to m + 1 digits of the multiple.
I TDivisionPicture::rodsRight() const {
    // Needs rods_ and Long, so it may be called for a long division only.
    return geometry_.Right(I(rods_->RodLeft(2 * int(division_.Long->Divisor.size()) + 1)));
}

// A long division has the quotient line, the dividend line and two lines for each step: 3 steps
// make 8 lines, numbered 0 to 7.
int TDivisionPicture::lineCount() const {
    if (division_.Long)
        return 2 + 2 * int(division_.Long->Steps.size());
    return 1;
}

std::int32_t TDivisionPicture::Width() const {
    const I margin = geometry_.IndexRodLeft();
    const int digits = int(division_.Number.size());
    switch (division_.Method) {
    case TDivision::TMethod::Rulers:
        // The right margin repeats the left one, the index rod's distance from the edge.
        return (geometry_.Right(RemainderRulerLeft()) + margin).get();
    case TDivision::TMethod::LongDivision: {
        // The work: the divisor, the bracket, the dividend and a note as long as the divisor
        // and four more characters.
        const int m = int(division_.Long->Divisor.size());
        // With m = 2 and 4 dividend digits, the dividend fills columns 3 to 6, the note starts at
        // column 8 and its six characters, one column allowed for each, end at 13, so the edge is
        // the left of column 14. The note's start here must agree with noteLeft in
        // drawLongDivision.
        const I work = ColumnLeft(2 * m + digits + 6) + margin;
        return std::max(rodsRight() + margin, work).get();
    }
    case TDivision::TMethod::ByOne:
        break;
    }
    // A quotient of 4 digits fills columns 0 to 3, "Rem" stands in 5 and the remainder in 6, so
    // the edge is the left of column 7. drawByOne uses the same columns.
    return (ColumnLeft(int(division_.Quotient.size()) + 3) + margin).get();
}

std::int32_t TDivisionPicture::Height() const {
    // The top of the line after the last one is the bottom of the writing.
    I bottom = LineTop(lineCount());
    // Side by side, either the rods or the work may reach further down, so the lower end counts.
    if (workBeside_)
        bottom = std::max(bottom, geometry_.RowTop(geometry_.HeaderTop(), boxes_.Rows()));
    return (bottom + I(geometry_.UnitHeight()) / 2).get();
}

// The rods' font is set first because the drawing methods expect it; each one switches to the line
// font for its writing and back again, which leaves the rods' font set at the end.
void TDivisionPicture::Draw(TCanvas &canvas, const TDivisionView &view) const {
    SetFont(canvas);
    switch (division_.Method) {
    case TDivision::TMethod::Rulers:
        drawRulers(canvas, view);
        break;
    case TDivision::TMethod::LongDivision:
        drawLongDivision(canvas, view);
        break;
    case TDivision::TMethod::ByOne:
        drawByOne(canvas);
        break;
    }
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}

void TDivisionPicture::drawRulers(TCanvas &canvas, const TDivisionView &view) const {
    using TKind = TDivisionStep::TKind;
    // Requires a ruler reading, which the Rulers method must have supplied.
    const TRulerReading &reading = *division_.Reading;
    const int rulers = int(reading.Steps.size());
    const int rulersRead = view.DoneOf(TKind::Ruler, rulers);
    const bool ended = view.DoneOf(TKind::Remainder, 1) > 0;
    const I top = geometry_.HeaderTop(), boxTop = DivisorBoxTop();
    const int d = reading.Divisor;
    set_.DrawDivisorRuler(DivisorRulerLeft(), top, canvas, boxes_);
    for (int position = 0; position < int(reading.Steps.size()); ++position)
        set_.DrawRuler(reading.Steps[position].Digit, RulerLeft(position), top, canvas, boxes_);
    set_.DrawRemainderRuler(RemainderRulerLeft(), top, canvas, boxes_);

    // The path: where it starts, each ruler's row and mark, where it ends.
    const TRodArea start = geometry_.CarryCell(DivisorRulerLeft(), boxTop, 0);
    TMultiplicationPicture::MarkCell(canvas, start, d, 0, PathColor);
    DrawCentredText(canvas, IntToStr(0), start);
    // For 75 / 4, ruler 7 is entered in row 0 and gives 1 with its mark leading to row 3; ruler 5
    // is entered in row 3 and gives 35 / 4 = 8, again leading to row 3. The answer is 18,
    // remainder 3.
    for (int position = 0; position < rulersRead; ++position) {
        const TRulerStep &step = reading.Steps[position];
        const I left = RulerLeft(position);
        const TRodArea cell = set_.QuotientCell(left, boxTop, step.Row);
        TMultiplicationPicture::MarkCell(canvas, cell, d, step.Row, PathColor);
        DrawCentredText(canvas, IntToStr(step.Quotient), cell);
        // Set again on each turn, after MarkCell, so the wedge's colours do not depend on what
        // that call leaves.
        canvas.SetPenColor(clBlack);
        canvas.SetBrushColor(PathColor);
        canvas.Polygon(set_.Mark(left, boxTop, step.Row, step.TargetRow));
    }
    // Worked out even when the remainder is not reached yet, since the frame below uses the same
    // area.
    const TRodArea end =
        geometry_.RowArea(RemainderRulerLeft(), geometry_.RowTop(boxTop, reading.Remainder));
    if (ended) {
        TMultiplicationPicture::MarkCell(canvas, end, d, reading.Remainder, PathColor);
        DrawCentredText(canvas, IntToStr(reading.Remainder), end);
    }

    // The answer under the rulers.
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    SetLineFont(canvas);
    // QuotientDigits has one digit per ruler, Quotient lacks the leading zeros. For 138 / 4 they
    // are 034 and 34, so leading is 1 and the space under the first ruler stays blank.
    const qsizetype leading = reading.QuotientDigits.size() - reading.Quotient.size();
    for (qsizetype position = leading; position < rulersRead; ++position)
        DrawCentredText(canvas, QString(reading.QuotientDigits[position]),
                        lineArea(RulerLeft(int(position)), 0));
    if (ended)
        DrawCentredText(canvas, IntToStr(reading.Remainder), lineArea(RemainderRulerLeft(), 0));
    SetFont(canvas);

    // The step: the row entered framed twice, the row it leads to once.
    const TDivisionStep *step = view.Current();
    if (!step || (step->Kind != TKind::Ruler && step->Kind != TKind::Remainder))
        return;
    auto rowOf = [&](I left, int row) {
        return geometry_.RowArea(left, geometry_.RowTop(boxTop, row));
    };
    if (step->Kind == TKind::Remainder) {
        TMultiplicationPicture::FrameArea(canvas, end, 2);
        return;
    }
    TMultiplicationPicture::FrameArea(canvas, rowOf(RulerLeft(step->Index), step->Row), 2);
    // The last digit ruler has no digit ruler after it, so its mark leads to the remainder ruler.
    const I next = step->Index + 1 < rulers ? RulerLeft(step->Index + 1) : RemainderRulerLeft();
    TMultiplicationPicture::FrameArea(canvas, rowOf(next, step->NextRow), 1);
}

void TDivisionPicture::writeDigits(TCanvas &canvas, const QString &digits, int lastColumn,
                                   int line) const {
    // Three digits ending in column 6 start in column 4. An empty string draws nothing.
    const int first = lastColumn - int(digits.size()) + 1;
    for (int i = 0; i < digits.size(); ++i)
        DrawCentredText(canvas, QString(digits[i]), lineArea(ColumnLeft(first + i), line));
}

// Each multiple as read, level with its box, right of the rods, "x k" and its digits: in the
// rods' font, or for large lines in theirs, "x k" made to fit a rod's width.
void TDivisionPicture::writeMultiples(TCanvas &canvas, int read) const {
    const TLongDivision &work = *division_.Long;
    const int m = int(work.Divisor.size());
    const QString widest[] = {QStringLiteral("x 9")};
    for (int k = 1; k <= read; ++k) {
        // A multiple whose box was cut away has no row to stand level with, so it is left out.
        if (!boxes_.Contains(k))
            continue;
        const I boxTop = rods_->BoxTop(k);
        // Fitting "x 9" for each k, not the label itself, gives all labels one size. The digits
        // need the line font again, hence the switch back below.
        if (largeLines_)
            ::SetLineFont(canvas, geometry_, lineRows_, textInset_, widest);
        DrawCentredText(canvas, QStringLiteral("x %1").arg(k),
                        geometry_.BoxArea(rods_->RodLeft(m), boxTop, k));
        if (largeLines_)
            SetLineFont(canvas);
        const QString &multiple = work.Multiples[k - 1].Product;
        // The last digit always falls on rod position 2m + 1, so units line up. With m = 2, "144"
        // fills positions 3 to 5 and "48" positions 4 and 5.
        const int first = 2 * m + 2 - int(multiple.size());
        for (int i = 0; i < multiple.size(); ++i)
            DrawCentredText(canvas, QString(multiple[i]),
                            geometry_.BoxArea(rods_->RodLeft(first + i), boxTop, k));
    }
    if (largeLines_)
        SetFont(canvas);
}

void TDivisionPicture::drawLongDivision(TCanvas &canvas, const TDivisionView &view) const {
    const TLongDivision &work = *division_.Long;
    const int m = int(work.Divisor.size()), n = int(work.Number.size());
    const int multiplesRead = view.DoneOf(TDivisionStep::TKind::Multiple, 9);
    const int stepsDone = view.DoneOf(TDivisionStep::TKind::LongStep, int(work.Steps.size()));
    // Only the multipliers read so far are passed on, so the rods and the multiples beside them
    // advance together.
    rods_->DrawRods(canvas, multiplesRead);

    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    writeMultiples(canvas, multiplesRead);

    // The divisor, the bracket and the bar, the dividend, and the quotient above the bar.
    SetLineFont(canvas);
    writeDigits(canvas, work.Divisor, m - 1, 1);
    writeDigits(canvas, work.Number, dividendColumn(n - 1), 1);
    // Halfway across column m, the one left free between divisor and dividend.
    const I bracketX = ColumnLeft(m) + I(geometry_.RodWidth()) / 2;
    canvas.MoveTo(bracketX.get(), LineTop(2).get());
    canvas.LineTo(bracketX.get(), LineTop(1).get());
    canvas.LineTo(geometry_.Right(ColumnLeft(dividendColumn(n - 1))).get(), LineTop(1).get());
    // Each quotient digit stands above the last dividend digit its step used. In 1728 / 24, the 7
    // comes from 172 and stands above the 2.
    for (int s = 0; s < stepsDone; ++s)
        writeDigits(canvas, QString::number(work.Steps[s].Digit),
                    dividendColumn(work.Steps[s].Last), 0);

    // The steps.
    const I noteLeft = ColumnLeft(dividendColumn(n - 1) + 2);
    for (int s = 0; s < stepsDone; ++s) {
        const TLongDivisionStep &step = work.Steps[s];
        const int multipleLine = 2 + 2 * s, differenceLine = multipleLine + 1;
        const int last = dividendColumn(step.Last);
        writeDigits(canvas, step.Multiple, last, multipleLine);
        const QString note = QStringLiteral("%1 x %2").arg(step.Digit).arg(work.Divisor);
        // The area is exactly as wide as the note, so centring it makes every note start at
        // noteLeft.
        DrawCentredText(canvas, note,
                        {noteLeft, LineTop(multipleLine), canvas.TextWidth(note), lineHeight()});
        canvas.MoveTo(ColumnLeft(last - int(step.Multiple.size()) + 1).get(),
                      LineTop(differenceLine).get());
        canvas.LineTo(geometry_.Right(ColumnLeft(last)).get(), LineTop(differenceLine).get());
        writeDigits(canvas, step.Difference, last, differenceLine);
        // Difference and brought-down digit together read as the number the next step divides: 172
        // - 168 leaves 4, and with the 8 it reads 48. The brush goes back to white at once, or
        // later writing would be tinted too.
        if (step.BroughtDown) {
            canvas.SetBrushColor(BroughtDownColor);
            writeDigits(canvas, QString(*step.BroughtDown), last + 1, differenceLine);
            canvas.SetBrushColor(clWhite);
        }
    }

    SetFont(canvas);

    // The step framed.
    if (const TDivisionStep *step = view.Current();
        step && step->Kind != TDivisionStep::TKind::Result)
        if (step->Kind != TDivisionStep::TKind::Multiple || boxes_.Contains(step->Index + 1))
            TMultiplicationPicture::FrameArea(canvas, StepArea(*step), 2);
}

// Gives the area from positions alone, whether or not the step is drawn yet. For a multiple,
// drawLongDivision asks only if the rods keep that box.
TRodArea TDivisionPicture::StepArea(const TDivisionStep &step) const {
    using TKind = TDivisionStep::TKind;
    const I unit = geometry_.UnitHeight();
    switch (step.Kind) {
    case TKind::Ruler:
        return geometry_.RowArea(RulerLeft(step.Index),
                                 geometry_.RowTop(DivisorBoxTop(), step.Row));
    case TKind::Remainder:
        return geometry_.RowArea(RemainderRulerLeft(), geometry_.RowTop(DivisorBoxTop(), step.Row));
    case TKind::Multiple: {
        // Step indexes count from 0, multipliers from 1. The area runs from the index rod to the
        // multiple's last digit and is k rows high, like the box.
        const int k = step.Index + 1;
        const I left = rods_->IndexRodLeft();
        return {left, rods_->BoxTop(k), rodsRight() - left, I(k) * unit};
    }
    case TKind::LongStep: {
        const TLongDivisionStep &work = division_.Long->Steps[step.Index];
        const int last = dividendColumn(work.Last);
        const I left = ColumnLeft(last - int(work.Multiple.size()) + 1);
        // One column wider than the multiple, to take in the digit brought down. The note to the
        // right stays outside.
        return {left, LineTop(2 + 2 * step.Index), geometry_.Right(ColumnLeft(last + 1)) - left,
                lineHeight() * 2};
    }
    case TKind::Result: {
        const I left = ColumnLeft(dividendColumn(0));
        const int n = int(division_.Number.size());
        return {left, LineTop(0), geometry_.Right(ColumnLeft(dividendColumn(n - 1))) - left,
                lineHeight()};
    }
    case TKind::ByOne:
        break;
    }
    const I left = ColumnLeft(0);
    return {left, LineTop(0),
            geometry_.Right(ColumnLeft(int(division_.Quotient.size()) - 1)) - left, lineHeight()};
}

void TDivisionPicture::drawByOne(TCanvas &canvas) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    SetLineFont(canvas);
    const int digits = int(division_.Quotient.size());
    writeDigits(canvas, division_.Quotient, digits - 1, 0);
    DrawCentredText(canvas, QStringLiteral("Rem"), lineArea(ColumnLeft(digits + 1), 0));
    writeDigits(canvas, division_.Remainder, digits + 2, 0);
    SetFont(canvas);
}

TDivisionPicture DivisionPictureFor(const QString &number, const QString &divisor,
                                    const TWorkedMeasures &measures) {
    // The division is worked before the measures are checked, so if both are bad the error is
    // about the numbers. The check must still come before Rods().
    TDivision division = Divide(number, divisor);
    measures.Check();
    return TDivisionPicture(std::move(division), measures.Rods());
}

TDivisionPicture DivisionPictureFor(const QString &argument, const TWorkedMeasures &measures) {
    TDivision division = ParseDivision(argument);
    measures.Check();
    return TDivisionPicture(std::move(division), measures.Rods());
}
