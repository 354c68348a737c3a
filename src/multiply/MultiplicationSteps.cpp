/*
 * Turns the finished readings of a multiplication into the list of steps a viewer moves through.
 * The constructor takes the readings in order, addReading appends the steps of each, and a sum
 * step closes the list when there are several. Text looks up a step's reading again to word it,
 * and the view methods compare reading indices with the current step's to decide how much of each
 * line shows.
 */
#include "MultiplicationSteps.h"

#include "DigitString.h"
#include <QCoreApplication>

namespace {

// A negative rod stands for the index rod, so Text can pass rod - 1 for the left neighbour even
// from rod 0. Digit rods are named by their digit, not their position.
QString rodName(const TMultiplication &multiplication, int rod) {
    if (rod < 0)
        return QCoreApplication::translate("MultiplicationSteps", "the index rod");
    return QCoreApplication::translate("MultiplicationSteps", "rod %1")
        .arg(multiplication.Number[rod]);
}

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QString TMultiplicationSteps::LabelOf(const TReading &reading) {
    // The shift comes before the zeros are stripped: multiplier 4 with shift 1 gives "x 40", while
    // 0 with shift 2 becomes 000 and then "x 0". Text cuts off the first two characters, so the
    // prefix must stay two long.
    return QStringLiteral("x ") +
           WithoutLeadingZeros(ShiftedLeft(QString::number(reading.Multiplier), reading.Shift));
}

TMultiplicationSteps::TMultiplicationSteps(const TMultiplication &multiplication)
    : multiplication_(multiplication) {
    const int readings = int(multiplication.Readings.size());
    for (int reading = 0; reading < readings; ++reading)
        addReading(reading);
    if (readings > 1) {
        TMultiplicationStep sum;
        sum.Kind = TMultiplicationStep::TKind::Sum;
        // One past the last reading, so the view's comparisons count every reading as finished at
        // this step.
        sum.Reading = readings;
        sum.Line = multiplication.Product;
        sum.Places = int(sum.Line.size());
        steps_.push_back(sum);
    }
}

void TMultiplicationSteps::addReading(int readingIndex) {
    const TReading &reading = multiplication_.Readings[readingIndex];
    const int rods = int(reading.Steps.size());
    const int places = rods + 1;

    // One variable serves the whole reading and each push stores a copy. A field not set again
    // keeps its earlier value, which is why the index rod's step resets Rod and NextRow.
    TMultiplicationStep step;
    step.Reading = readingIndex;
    if (rods == 0) {
        step.Kind = TMultiplicationStep::TKind::NothingToRead;
        step.Written = 0;
        step.Line = reading.Product;
        step.Places = places;
        steps_.push_back(step);
        return;
    }

    // A place of the rods' digits left of the product's first digit is a leading zero and is
    // not written.
    const int written = int(reading.Product.size());
    for (int read = 1; read <= rods; ++read) {
        const int rod = rods - read;
        const TRodStep &rodStep = reading.Steps[rod];
        step.Kind = TMultiplicationStep::TKind::Rod;
        step.Rod = rod;
        step.Row = rodStep.Row;
        // With 005 read for 7 the product 35 has two digits, so the third rod read writes nothing
        // and the line stays 35.
        step.Written = read <= written ? rodStep.Shown : -1;
        step.NextRow = rodStep.TipRow;
        step.Places = read;
        step.Line = reading.Product.right(std::min(read, written));
        steps_.push_back(step);
    }

    step.Kind = TMultiplicationStep::TKind::IndexRod;
    step.Rod = -1;
    step.Row = reading.IndexRow;
    step.NextRow = -1;
    step.Places = places;
    step.Line = reading.Product;
    // An index row of 0 would only add a leading zero, so it is not written.
    step.Written = reading.IndexRow > 0 ? reading.IndexRow : -1;
    steps_.push_back(step);
}

// The words are put together when they are asked for: a long multiplication has thousands of
// steps, and a window shows one at a time.
QString TMultiplicationSteps::Text(int index) const {
    const TMultiplicationStep &step = steps_[index];
    const TMultiplication &multiplication = multiplication_;
    // The sum has to return before the lookup below, since its Reading is the count of readings
    // and not a valid index.
    if (step.Kind == TMultiplicationStep::TKind::Sum)
        return QCoreApplication::translate("MultiplicationSteps",
                                           "Add the partial products: %1 x %2 = %3")
            .arg(multiplication.Number, multiplication.Multiplier, multiplication.Product);

    const TReading &reading = multiplication.Readings[step.Reading];
    const bool labelled = multiplication.Readings.size() > 1;
    const QString prefix = labelled ? LabelOf(reading) + QStringLiteral(": ") : QString();
    const auto result = [&] {
        return QStringLiteral("%1 x %2 = %3")
            .arg(multiplication.Number, LabelOf(reading).mid(2),
                 WithoutLeadingZeros(ShiftedLeft(reading.Product, reading.Shift)));
    };
    switch (step.Kind) {
    case TMultiplicationStep::TKind::NothingToRead:
        return prefix +
               QCoreApplication::translate("MultiplicationSteps",
                                           "the rods have no box for 0; write 0. ") +
               result();
    case TMultiplicationStep::TKind::Rod: {
        const int rod = step.Rod;
        const TRodStep &rodStep = reading.Steps[rod];
        QString where = QCoreApplication::translate("MultiplicationSteps", "%1, row %2")
                            .arg(rodName(multiplication, rod))
                            .arg(reading.Multiplier);
        // The first rod read starts at row 0 with nothing carried in, so no carry row is named for
        // it.
        if (step.Places > 1)
            where += QCoreApplication::translate("MultiplicationSteps", ", carry row %1")
                         .arg(rodStep.Row);
        const QString write =
            step.Written >= 0
                ? QCoreApplication::translate("MultiplicationSteps", "write %1").arg(step.Written)
                : QCoreApplication::translate("MultiplicationSteps",
                                              "%1 is a leading zero, not written")
                      .arg(rodStep.Shown);
        return prefix + capitalised(where) + QStringLiteral(": ") + write +
               QCoreApplication::translate("MultiplicationSteps", ", carry to row %1 of %2")
                   .arg(rodStep.TipRow)
                   .arg(rodName(multiplication, rod - 1));
    }
    default: { // the index rod
        const QString carry =
            step.Written >= 0
                ? QCoreApplication::translate("MultiplicationSteps", "write %1")
                      .arg(reading.IndexRow)
                : QCoreApplication::translate("MultiplicationSteps", "nothing more to write");
        return prefix +
               QCoreApplication::translate("MultiplicationSteps",
                                           "Index rod, row %1: carry %2, %3. ")
                   .arg(reading.Multiplier)
                   .arg(reading.IndexRow)
                   .arg(carry) +
               result();
    }
    }
}

// Readings before the current step's are complete, its own stands at the places read so far, and
// later ones have none. At the sum step every reading falls under the first case.
int TMultiplicationView::PlacesOf(int reading, int places) const {
    if (Whole())
        return places;
    const TMultiplicationStep &current = (*Steps)[Step];
    if (reading < current.Reading)
        return places;
    return reading == current.Reading ? current.Places : 0;
}

// The same three cases as PlacesOf, so a reading's digits and places advance together.
QString TMultiplicationView::LineOf(int reading, const QString &whole) const {
    if (Whole())
        return whole;
    const TMultiplicationStep &current = (*Steps)[Step];
    if (reading < current.Reading)
        return whole;
    return reading == current.Reading ? current.Line : QString();
}

bool TMultiplicationView::SumShown() const {
    return Whole() || (*Steps)[Step].Kind == TMultiplicationStep::TKind::Sum;
}
