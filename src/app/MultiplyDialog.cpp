/*
 * Adapts a multiplication with rods to the shared worked-example window, which gets its texts, a
 * digit limit and a factory. The factory turns the typed number and multiplier into a picture, and
 * the example derives its steps from the multiplication that picture holds, so both describe the
 * same work. The window can then ask by step number for text, area, drawing or print, where
 * drawing and printing also take an empty step.
 */
#include "MultiplyDialog.h"

#include "app/PrintCommand.h"
#include "lesson/Lesson.h"
#include "multiply/MultiplicationPicture.h"
#include "multiply/MultiplicationSteps.h"

namespace {

class TMultiplicationExample : public TWorkedExample {
public:
    TMultiplicationExample(TMultiplicationPicture picture, const TWorkedMeasures &measures)
        : picture_(std::move(picture)), steps_(picture_.Multiplication()), measures_(measures) {}

    int StepCount() const override { return steps_.Count(); }
    QString StepText(int step) const override { return steps_.Text(step); }
    std::optional<TRodArea> StepArea(int step) const override {
        return picture_.StepArea(steps_[step]);
    }

    QString Line() const override { return picture_.Multiplication().Line(); }
    QString FileName() const override {
        const TMultiplication &done = picture_.Multiplication();
        // For 365 by 24 the name is "365x24", without an extension.
        return QStringLiteral("%1x%2").arg(done.Number, done.Multiplier);
    }

    // Lays the same multiplication out anew at the measures for `scale`; the copy gets the base
    // measures, so a later AtScale is again relative to those.
    std::unique_ptr<TWorkedExample> AtScale(double scale) const override {
        return std::make_unique<TMultiplicationExample>(
            TMultiplicationPicture(picture_.Multiplication(), measures_.RodsAt(scale)), measures_);
    }
    std::unique_ptr<TLesson> Lesson() const override {
        return MultiplicationLesson(picture_.Multiplication(),
                                    double(measures_.RodWidth) / measures_.UnitHeight);
    }
    int HeaderBottom() const override { return picture_.BoxTop(1); }
    int ResultsTop() const override { return picture_.LineTop(0); }

    QSize PictureSize() const override { return {picture_.Width(), picture_.Height()}; }
    void Draw(TCanvas &canvas, std::optional<int> step) const override {
        picture_.Draw(canvas, view(step));
    }
    void Print(std::optional<int> step, QWidget *parent) const override {
        PrintMultiplicationWithDialog(picture_.Multiplication(), view(step), measures_, parent);
    }

private:
    // Points at this example's own steps_, so the example has to live as long as the view is in
    // use.
    TMultiplicationView view(std::optional<int> step) const {
        return step ? TMultiplicationView{&steps_, *step} : TMultiplicationView{};
    }

    // Declared before steps_, whose initializer reads it; in the other order it would be read
    // before it is constructed.
    TMultiplicationPicture picture_;
    TMultiplicationSteps steps_;
    TWorkedMeasures measures_;
};

} // namespace

TMultiplyDialog::TMultiplyDialog(QWidget *parent)
    : TWorkedExampleWindow(
          {QStringLiteral("MultiplyDialog"), tr("Multiply a number"), tr("multiplication"),
           tr("multiplier"), tr("&Multiplier:"), QStringLiteral("MultiplierEdt"),
           QStringLiteral("4"), TMultiplication::MaxDigits,
           [](const QString &number, const QString &multiplier,
              const TWorkedMeasures &measures) -> std::unique_ptr<TWorkedExample> {
               return std::make_unique<TMultiplicationExample>(
                   MultiplicationPictureFor(number, multiplier, measures), measures);
           }},
          parent) {}
