/*
 * Turns a division that is already worked into a list of steps with their numbers and wording. The
 * constructor picks one path by the division's Method, and that path appends to steps_ in the
 * order the steps are told. Rows, digits and differences are taken from the reading or long
 * division the TDivision carries, so the steps agree with it. Whichever path runs, its last step
 * closes with division.Line(). A TDivisionView then points into the finished list and counts how
 * much of it is done.
 */
#include "DivisionSteps.h"

#include "multiply/DigitString.h"
#include <QCoreApplication>

namespace {

QString rulerName(const QString &number, int position) {
    // Position 1 of the number 156 gives "ruler 5"; the position must lie within the number.
    return QCoreApplication::translate("DivisionSteps", "ruler %1").arg(number[position]);
}

QString capitalised(QString text) {
    // An empty string has no character 0 to index.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

TDivisionSteps::TDivisionSteps(const TDivision &division) {
    switch (division.Method) {
    case TDivision::TMethod::ByOne: {
        TDivisionStep step;
        step.Kind = TDivisionStep::TKind::ByOne;
        step.Quotient = division.Quotient;
        step.Text = QCoreApplication::translate(
                        "DivisionSteps", "Divided by 1, the quotient is the number itself and the "
                                         "remainder 0. ") +
                    division.Line();
        steps_.push_back(step);
        break;
    }
    case TDivision::TMethod::Rulers:
        addRulers(division);
        break;
    case TDivision::TMethod::LongDivision:
        addLongDivision(division);
        break;
    }
}

void TDivisionSteps::addRulers(const TDivision &division) {
    // A division whose Method is Rulers must carry its Reading, which is dereferenced here.
    const TRulerReading &reading = *division.Reading;
    const int rulers = int(reading.Steps.size());
    // The quotient's digits before its first one that is not 0 are leading zeros, left out;
    // a quotient that is all zeros keeps its last.
    int firstWritten = 0;
    // For the digits 039 this stops at 1. For 000 the bound stops it at 2, so one 0 still gets
    // written.
    while (firstWritten + 1 < rulers && reading.QuotientDigits[firstWritten] == u'0')
        ++firstWritten;

    // One step object serves the whole loop so that Quotient grows from ruler to ruler; push_back
    // stores a copy. The other fields must therefore be set afresh on each turn.
    TDivisionStep step;
    for (int position = 0; position < rulers; ++position) {
        const TRulerStep &ruler = reading.Steps[position];
        step.Kind = TDivisionStep::TKind::Ruler;
        step.Index = position;
        step.Row = ruler.Row;
        step.NextRow = ruler.TargetRow;
        // For 156 / 4 the rulers show 0, 3 and 9: Written is -1, 3, 9 and Quotient goes from empty
        // to 3 to 39.
        step.Written = position >= firstWritten ? ruler.Quotient : -1;
        if (step.Written >= 0)
            step.Quotient += QString::number(ruler.Quotient);
        const QString next =
            position + 1 < rulers
                ? rulerName(division.Number, position + 1)
                : QCoreApplication::translate("DivisionSteps", "the remainder ruler");
        const QString write =
            step.Written >= 0
                ? QCoreApplication::translate("DivisionSteps", "write %1").arg(ruler.Quotient)
                : QCoreApplication::translate("DivisionSteps", "0 is a leading zero, not written");
        // Each arg() fills the lowest-numbered place still open, so the calls must keep the order
        // of the numbers in the text.
        step.Text = QCoreApplication::translate(
                        "DivisionSteps", "%1, box %2, row %3: %4, the mark leads to row %5 of %6")
                        .arg(capitalised(rulerName(division.Number, position)))
                        .arg(reading.Divisor)
                        .arg(ruler.Row)
                        .arg(write)
                        .arg(ruler.TargetRow)
                        .arg(next);
        steps_.push_back(step);
    }
    // The step still holds the last ruler's values, so the fields that differ are overwritten, the
    // row and mark included.
    step.Kind = TDivisionStep::TKind::Remainder;
    step.Index = rulers;
    step.Row = reading.Remainder;
    step.NextRow = -1;
    step.Written = -1;
    step.Quotient = reading.Quotient;
    step.Text = QCoreApplication::translate(
                    "DivisionSteps", "Remainder ruler, box %1, row %2: the remainder is %2. ")
                    .arg(reading.Divisor)
                    .arg(reading.Remainder) +
                division.Line();
    steps_.push_back(step);
}

void TDivisionSteps::addLongDivision(const TDivision &division) {
    // Long must be present when Method is LongDivision.
    const TLongDivision &work = *division.Long;
    for (int k = 1; k <= 9; ++k) {
        TDivisionStep step;
        step.Kind = TDivisionStep::TKind::Multiple;
        step.Index = k - 1;
        step.Text = QCoreApplication::translate("DivisionSteps",
                                                "Read the rods of %1 in box %2: %2 x %1 = %3")
                        .arg(work.Divisor)
                        .arg(k)
                        .arg(work.Multiples[k - 1].Product);
        steps_.push_back(step);
    }
    // Collects the digits as worked; the copy in each step is trimmed of leading zeros.
    QString quotient;
    for (int i = 0; i < int(work.Steps.size()); ++i) {
        const TLongDivisionStep &longStep = work.Steps[i];
        quotient += QString::number(longStep.Digit);
        TDivisionStep step;
        step.Kind = TDivisionStep::TKind::LongStep;
        step.Index = i;
        step.Quotient = WithoutLeadingZeros(quotient);
        const QString times =
            longStep.Digit == 1
                ? QCoreApplication::translate("DivisionSteps", "once")
                : QCoreApplication::translate("DivisionSteps", "%1 times").arg(longStep.Digit);
        // For 156 / 12 the first step reads "12 goes into 15 once: write 1; 15 - 12 = 3, bring
        // down 6". %2 stands twice in the text and one argument fills both.
        QString text = QCoreApplication::translate("DivisionSteps",
                                                   "%1 goes into %2 %3: write %4; %2 - %5 = %6")
                           .arg(work.Divisor, longStep.Partial, times)
                           .arg(longStep.Digit)
                           .arg(longStep.Multiple, longStep.Difference);
        if (longStep.BroughtDown)
            text += QCoreApplication::translate("DivisionSteps", ", bring down %1")
                        .arg(*longStep.BroughtDown);
        step.Text = text;
        steps_.push_back(step);
    }
    TDivisionStep result;
    result.Kind = TDivisionStep::TKind::Result;
    result.Quotient = work.Quotient;
    result.Text =
        QCoreApplication::translate("DivisionSteps", "The last difference is the remainder. ") +
        division.Line();
    steps_.push_back(result);
}

int TDivisionView::DoneOf(TDivisionStep::TKind kind, int all) const {
    if (Whole())
        return all;
    int done = 0;
    // Step must be below Steps->Count(). In a long division the multiples are steps 0 to 8, so at
    // Step 10 the count is 9 for Multiple and 2 for LongStep.
    for (int step = 0; step <= Step; ++step)
        done += (*Steps)[step].Kind == kind;
    return done;
}
