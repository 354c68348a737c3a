/*
 * Holds one problem worked out, as a picture and the steps that read it, and draws it whole, at
 * one step, or as the rods alone. The constructor fills either the multiplication's pair of
 * members or the division's, so the methods test for one kind and take the other to be there if it
 * is not. StartStep links this to a checked answer: it turns the first wrong place into the step
 * to start reading from.
 */
#include "ProblemReading.h"

#include "canvas/Canvas.h"
#include "multiply/MultiplyRender.h"

TProblemReading::TProblemReading(const TProblem &problem, const TWorkedMeasures &measures)
    : problem_(problem), rods_(measures.Rods()) {
    // The picture is made first, because the steps are built from the calculation it holds.
    if (problem.Kind == TPracticeKind::Multiply) {
        multiplication_.emplace(
            MultiplicationPictureFor(problem.Number, problem.Operand, measures));
        multiplicationSteps_.emplace(multiplication_->Multiplication());
    } else {
        division_.emplace(DivisionPictureFor(problem.Number, problem.Operand, measures));
        divisionSteps_.emplace(division_->Division());
    }
}

int TProblemReading::StepCount() const {
    return multiplicationSteps_ ? multiplicationSteps_->Count() : divisionSteps_->Count();
}

QString TProblemReading::StepText(int step) const {
    return multiplicationSteps_ ? multiplicationSteps_->Text(step) : (*divisionSteps_)[step].Text;
}

QString TProblemReading::Line() const {
    return multiplication_ ? multiplication_->Multiplication().Line()
                           : division_->Division().Line();
}

int TProblemReading::StartStep(const TAnswerCheck::TFirstWrong &wrong) const {
    const int count = StepCount();
    if (multiplicationSteps_) {
        // The first step that writes the place, in any partial product; else the sum.
        const TMultiplication &worked = multiplication_->Multiplication();
        // A step writes the one place shift + Places - 1, but a NothingToRead step covers all
        // places from its shift up to there. With shift 1 and Places 3, the first writes place 3
        // and the second places 1 to 3. Reaching the sum means that no step before it wrote the
        // place.
        for (int i = 0; i < count; ++i) {
            const TMultiplicationStep &step = (*multiplicationSteps_)[i];
            if (step.Kind == TMultiplicationStep::TKind::Sum)
                return i;
            const int shift = worked.Readings[step.Reading].Shift;
            const int lowest = step.Kind == TMultiplicationStep::TKind::NothingToRead
                                   ? shift
                                   : shift + step.Places - 1;
            if (wrong.Place >= lowest && wrong.Place <= shift + step.Places - 1)
                return i;
        }
        // No step writes the place and there is no sum, so the last step has to do.
        return count - 1;
    }

    using TKind = TDivisionStep::TKind;
    const TDivision &worked = division_->Division();
    // The quotient's place p is written from the number's digit n - 1 - p.
    const int digit = int(worked.Number.size()) - 1 - wrong.Place;
    // For a remainder: the last long step seen so far, or the very last step if there is none.
    int last = count - 1;
    for (int i = 0; i < count; ++i) {
        const TDivisionStep &step = (*divisionSteps_)[i];
        if (wrong.InRemainder) {
            // The remainder ruler, or the long division's last difference.
            if (step.Kind == TKind::Remainder)
                return i;
            if (step.Kind == TKind::LongStep)
                last = i;
            continue;
        }
        // A quotient typed with too many digits can be wrong beyond the number's own length: for a
        // 4-digit number, place 4 gives digit -1, and reading starts at the first ruler.
        if (step.Kind == TKind::Ruler && step.Index == std::max(digit, 0))
            return i;
        // A long step may end past the wanted digit, so the first one that reaches it is taken.
        if (step.Kind == TKind::LongStep && worked.Long->Steps[step.Index].Last >= digit)
            return i;
    }
    // A quotient place that no step matched starts from the beginning.
    return wrong.InRemainder ? last : 0;
}

QSize TProblemReading::PictureSize() const {
    return multiplication_ ? QSize(multiplication_->Width(), multiplication_->Height())
                           : QSize(division_->Width(), division_->Height());
}

// The view points at this object's own steps and is needed only for the call. Without a step, the
// default view is passed.
void TProblemReading::Draw(TCanvas &canvas, std::optional<int> step) const {
    if (multiplication_)
        multiplication_->Draw(canvas, step ? TMultiplicationView{&*multiplicationSteps_, *step}
                                           : TMultiplicationView{});
    else
        division_->Draw(canvas, step ? TDivisionView{&*divisionSteps_, *step} : TDivisionView{});
}

TRodArea TProblemReading::StepArea(int step) const {
    return multiplication_ ? multiplication_->StepArea((*multiplicationSteps_)[step])
                           : division_->StepArea((*divisionSteps_)[step]);
}

// The height ends where the first line of the working begins, so only what stands above it is
// counted. The cases are tried in the same order as in DrawRods, and the two must stay in step.
QSize TProblemReading::RodsSize() const {
    if (multiplication_)
        return {multiplication_->Width(), multiplication_->LineTop(0)};
    if (const auto &rods = division_->Rods())
        return {rods->Width(), rods->LineTop(0)};
    return {division_->Width(), division_->LineTop(0).get()};
}

void TProblemReading::DrawRods(TCanvas &canvas) const {
    const TRodGeometry geometry = rods_.Geometry();
    canvas.SetFontSize(geometry.SetFontSize(canvas.PixelsPerInch()));
    if (multiplication_) {
        multiplication_->DrawRods(canvas, 0);
    } else if (const auto &rods = division_->Rods()) {
        rods->DrawRods(canvas, 0);
    } else if (const auto &reading = division_->Division().Reading) {
        // There is no rods picture to ask here, so the rulers are drawn one by one at the places
        // the division's picture gives: the divisor's, one for the digit of each reading step, and
        // the remainder's. A division with neither rods nor a reading draws nothing.
        const TDivisionSet set(geometry);
        const CheckedInt top = geometry.HeaderTop();
        set.DrawDivisorRuler(division_->DivisorRulerLeft(), top, canvas);
        for (int position = 0; position < int(reading->Steps.size()); ++position)
            set.DrawRuler(reading->Steps[position].Digit, division_->RulerLeft(position), top,
                          canvas);
        set.DrawRemainderRuler(division_->RemainderRulerLeft(), top, canvas);
    }
    // Leaves a black pen and a white brush for what is drawn next; the font size set above stays.
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}
