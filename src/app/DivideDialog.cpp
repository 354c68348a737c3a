/*
 * Joins a division's picture, its steps and its measures into one worked example, and hands the
 * shared window a factory that builds such an example from the two typed texts. A step number from
 * the window goes through the steps to the picture, which answers with an area; for drawing and
 * printing it becomes a view that points into the steps. Scaled copies, the lesson and the print
 * start from the division and the measures, not from pixels already drawn.
 */
#include "DivideDialog.h"

#include "app/PrintCommand.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "lesson/Lesson.h"

namespace {

class TDivisionExample : public TWorkedExample {
public:
    // The steps are made from the division inside the picture_ member, as the parameter has been
    // moved from by then; picture_ must therefore stay declared before steps_.
    TDivisionExample(TDivisionPicture picture, const TWorkedMeasures &measures)
        : picture_(std::move(picture)), steps_(picture_.Division()), measures_(measures) {}

    int StepCount() const override { return steps_.Count(); }
    QString StepText(int step) const override { return steps_[step].Text; }
    std::optional<TRodArea> StepArea(int step) const override {
        return picture_.StepArea(steps_[step]);
    }

    QString Line() const override { return picture_.Division().Line(); }
    QString FileName() const override {
        return QStringLiteral("%1div%2").arg(picture_.Division().Number,
                                             picture_.Division().Divisor);
    }

    // The copy keeps the unscaled measures, so scales do not multiply: AtScale(2) followed by
    // AtScale(3) gives scale 3, not 6.
    std::unique_ptr<TWorkedExample> AtScale(double scale) const override {
        return std::make_unique<TDivisionExample>(
            TDivisionPicture(picture_.Division(), measures_.RodsAt(scale)), measures_);
    }
    std::unique_ptr<TLesson> Lesson() const override {
        return DivisionLesson(picture_.Division(),
                              double(measures_.RodWidth) / measures_.UnitHeight);
    }
    int HeaderBottom() const override {
        if (picture_.Division().Method == TDivision::TMethod::ByOne)
            return 0;
        const TRodGeometry &g = picture_.Geometry();
        return (g.HeaderTop() + g.UnitHeight()).get();
    }
    // The quotient and remainder under the rulers; a long division's work is too tall to keep.
    int ResultsTop() const override {
        if (picture_.Division().Method != TDivision::TMethod::Rulers)
            return 0;
        return picture_.LineTop(0).get();
    }

    QSize PictureSize() const override { return {picture_.Width(), picture_.Height()}; }
    void Draw(TCanvas &canvas, std::optional<int> step) const override {
        picture_.Draw(canvas, view(step));
    }
    void Print(std::optional<int> step, QWidget *parent) const override {
        PrintDivisionWithDialog(picture_.Division(), view(step), measures_, parent);
    }

private:
    // The view borrows the address of steps_, so it must not outlive this example; without a step
    // it is the default view.
    TDivisionView view(std::optional<int> step) const {
        return step ? TDivisionView{&steps_, *step} : TDivisionView{};
    }

    TDivisionPicture picture_;
    TDivisionSteps steps_;
    TWorkedMeasures measures_;
};

} // namespace

TDivideDialog::TDivideDialog(QWidget *parent)
    : TWorkedExampleWindow({QStringLiteral("DivideDialog"), tr("Divide a number"), tr("division"),
                            tr("divisor"), tr("&Divisor:"), QStringLiteral("DivisorEdt"),
                            QStringLiteral("4"), TDivision::MaxDigits,
                            [](const QString &number, const QString &divisor,
                               const TWorkedMeasures &measures) -> std::unique_ptr<TWorkedExample> {
                                return std::make_unique<TDivisionExample>(
                                    DivisionPictureFor(number, divisor, measures), measures);
                            }},
                           parent) {}
