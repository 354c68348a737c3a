#pragma once

#include "AnswerCheck.h"
#include "division/DivisionPicture.h"
#include "multiply/MultiplicationPicture.h"
#include "worked/WorkedMeasures.h"

#include <QSize>
#include <optional>

class TCanvas;

// A problem as the worked-example windows work it, at their measures: its steps
// (TMultiplicationSteps, TDivisionSteps) and its picture at a step; and the rods or rulers laid
// out for it alone, with no path marked and nothing written, for the pupil to read.
class TProblemReading {
public:
    TProblemReading(const TProblem &problem, const TWorkedMeasures &measures);

    int StepCount() const;
    QString StepText(int step) const;
    // The example and its result in one line: the problem's ResultLine.
    QString Line() const;

    // The step at which the reading of a wrong answer begins: the one that reads or writes its
    // first wrong digit (TAnswerCheck::FirstWrong).
    int StartStep(const TAnswerCheck::TFirstWrong &wrong) const;

    // The worked picture, whole or at a step, as the worked-example windows draw it.
    QSize PictureSize() const;
    void Draw(TCanvas &canvas, std::optional<int> step) const;
    // Where the picture shows step `step`: the place to keep in sight.
    TRodArea StepArea(int step) const;

    // The rods or rulers alone: the problem's number laid out for a multiplication or a
    // division by one digit, the divisor's rods for a longer divisor.
    QSize RodsSize() const;
    void DrawRods(TCanvas &canvas) const;

private:
    TProblem problem_;
    TRodSet rods_;
    std::optional<TMultiplicationPicture> multiplication_;
    std::optional<TMultiplicationSteps> multiplicationSteps_;
    std::optional<TDivisionPicture> division_;
    std::optional<TDivisionSteps> divisionSteps_;
};
