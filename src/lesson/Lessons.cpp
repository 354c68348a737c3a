// The lessons of a multiplication and of a division.
#include "Lesson.h"

#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "multiply/MultiplicationPicture.h"
#include "multiply/MultiplicationSteps.h"

#include <algorithm>
#include <set>

namespace {

// The boxes of the digits 1 to 9 among `digits`, in ascending order; each once.
TBoxStack boxesOfDigits(const QString &digits) {
    // The set sorts the digits and drops repeats, so the multiplier 4034 gives the boxes 3 and 4.
    // digitValue() is 0 for a zero and -1 for a character that is no digit, and neither gets a
    // box.
    std::set<int> boxes;
    for (const QChar digit : digits)
        if (digit.digitValue() > 0)
            boxes.insert(digit.digitValue());
    return TBoxStack(std::vector<int>(boxes.begin(), boxes.end()));
}

QSize sizeOf(const auto &picture) {
    return {picture.Width(), picture.Height()};
}

TLesson::TTextHeights textHeightsOf(TCanvas &canvas, const auto &picture) {
    const QString digit = QStringLiteral("0");
    // Measures one digit under the box font, then under the line font. The canvas keeps the line
    // font afterwards, so whoever draws on it next has to set a font first.
    picture.SetFont(canvas);
    const int boxes = canvas.TextHeight(digit);
    picture.SetLineFont(canvas);
    return {boxes, canvas.TextHeight(digit)};
}

// The rods with the box of every multiplier digit, the paths, the readings and their sum.
class TMultiplicationLesson : public TLesson {
public:
    TMultiplicationLesson(const TMultiplication &multiplication, double proportion)
        : TLesson(proportion), multiplication_(multiplication), steps_(multiplication_),
          boxes_(boxesOfDigits(multiplication_.Multiplier)) {}

    int StepCount() const override { return steps_.Count(); }
    TBoxStack Boxes(std::optional<int>) const override { return boxes_; }
    std::vector<TColor> BoxColors(std::optional<int>) const override {
        // The colours follow from the readings alone, so rods without measures are enough here.
        const TMultiplicationPicture colours = picture(TRodSet());
        const auto &readings = multiplication_.Readings;
        std::vector<TColor> shown;
        for (const int box : boxes_.Indexes()) {
            // The first reading with this digit will do, because PerDigit gives every reading of
            // the same digit the same colour. The boxes come from the multiplier's own digits,
            // which is why a reading is expected for each.
            const auto first = std::ranges::find(readings, box, &TReading::Multiplier);
            shown.push_back(colours.ReadingColor(int(first - readings.begin())));
        }
        return shown;
    }
    QSize Size(const TRodSet &rods, std::optional<int>) const override {
        return sizeOf(picture(rods));
    }
    TTextHeights TextHeights(TCanvas &canvas, const TRodSet &rods) const override {
        return textHeightsOf(canvas, picture(rods));
    }
    // A line written whole, as the sum and the 0 of a multiplier digit 0 are, framed whole.
    std::optional<TRodArea> StepArea(const TRodSet &rods, int step) const override {
        using TKind = TMultiplicationStep::TKind;
        const TMultiplicationStep &current = steps_[step];
        const TMultiplicationPicture shown = picture(rods);
        // The minimum keeps the line inside the picture: with a single reading there is no
        // separate sum line, LineCount() - 1 is 0, and the reading's own line is framed.
        if (current.Kind == TKind::Sum || current.Kind == TKind::NothingToRead)
            return shown.LineArea(std::min(current.Reading, shown.LineCount() - 1));
        return shown.StepArea(current);
    }

protected:
    void draw(TCanvas &canvas, const TRodSet &rods, std::optional<int> step) const override {
        picture(rods).Draw(canvas,
                           step ? TMultiplicationView{&steps_, *step} : TMultiplicationView{});
    }

private:
    // Size, areas, text heights and drawing all go through this one set-up, so for the same rods
    // they agree on where everything lies. A setting made elsewhere would let the frame drift off
    // the drawing.
    TMultiplicationPicture picture(const TRodSet &rods) const {
        TMultiplicationPicture shown(multiplication_, rods, boxes_);
        shown.SetPathColours(TMultiplicationPicture::TPathColours::PerDigit);
        shown.SetLargeLines(LineRows(rods));
        shown.SetTextInset(TextInset(rods));
        return shown;
    }

    // Has to stay declared before steps_ and boxes_, which are initialised from this member.
    TMultiplication multiplication_;
    TMultiplicationSteps steps_;
    TBoxStack boxes_;
};

// The rulers cut down to the divisor's box with the quotient and remainder under them; or the
// divisor's rods cut down to the box being read, the long division beside or under them,
// whichever lets the picture be larger.
class TDivisionLesson : public TLesson {
public:
    TDivisionLesson(const TDivision &division, double proportion)
        : TLesson(proportion), division_(division), steps_(division_) {
        if (division_.Long) {
            // The arrangement that lets the picture be larger on a wide screen.
            const TRodSet probe = rodsOfHeight(24);
            // workBeside_ is still false here, and picture() reads it on every call, so switching
            // the member between the two measurements is what makes them differ. Steps and
            // division are already initialised by then, as Boxes() needs them.
            const QSize below = largest(probe);
            workBeside_ = true;
            const QSize beside = largest(probe);
            // How far a size can grow on a 16 by 9 screen, limited by its tighter side: 320 x 90
            // gives min(0.05, 0.1) = 0.05 and 160 x 90 gives 0.1, so the second wins. On a tie the
            // work stays below.
            auto scale = [](QSize size) {
                return std::min(16.0 / size.width(), 9.0 / size.height());
            };
            workBeside_ = scale(beside) > scale(below);
        }
    }

    int StepCount() const override { return steps_.Count(); }
    TBoxStack Boxes(std::optional<int> step) const override {
        switch (division_.Method) {
        case TDivision::TMethod::Rulers:
            return TBoxStack(std::vector<int>{division_.Reading->Divisor});
        case TDivision::TMethod::ByOne:
            return TBoxStack(std::vector<int>{});
        case TDivision::TMethod::LongDivision:
            break;
        }
        // For the whole example the rods show the box of every quotient digit other than 0.
        if (!step)
            return boxesOfDigits(division_.Long->Quotient);
        const TDivisionStep &current = steps_[*step];
        switch (current.Kind) {
        case TDivisionStep::TKind::Multiple:
            // Index counts from 0 and the multiples from 1, so Index 0 shows box 1.
            return TBoxStack(std::vector<int>{current.Index + 1});
        case TDivisionStep::TKind::LongStep:
            // A quotient digit 0 yields an empty stack, since boxesOfDigits passes over zeros.
            return boxesOfDigits(QString::number(division_.Long->Steps[current.Index].Digit));
        default:
            return TBoxStack(std::vector<int>{});
        }
    }
    std::vector<TColor> BoxColors(std::optional<int> step) const override {
        // A long division reads multiple k off the divisor's rods as their reading k - 1.
        const TDivisionPicture colours = picture(TRodSet(), step);
        const TBoxStack boxes = Boxes(step);
        std::vector<TColor> shown;
        for (const int box : boxes.Indexes())
            shown.push_back(colours.Rods() ? colours.Rods()->ReadingColor(box - 1)
                                           : TDivisionPicture::PathColor);
        return shown;
    }
    QSize Size(const TRodSet &rods, std::optional<int> step) const override {
        return sizeOf(picture(rods, step));
    }
    TTextHeights TextHeights(TCanvas &canvas, const TRodSet &rods) const override {
        // Measured on the picture of the whole, which gives one pair of heights for all the steps.
        return textHeightsOf(canvas, picture(rods, std::nullopt));
    }
    std::optional<TRodArea> StepArea(const TRodSet &rods, int step) const override {
        if (division_.Method == TDivision::TMethod::ByOne)
            return std::nullopt;
        return picture(rods, step).StepArea(steps_[step]);
    }

protected:
    void draw(TCanvas &canvas, const TRodSet &rods, std::optional<int> step) const override {
        picture(rods, step).Draw(canvas, step ? TDivisionView{&steps_, *step} : TDivisionView{});
    }

private:
    TDivisionPicture picture(const TRodSet &rods, std::optional<int> step) const {
        // The boxes depend on the step, so the picture's size can change from step to step; a
        // caller has to pass the same step for the size, the area and the drawing.
        TDivisionPicture shown(division_, rods, {Boxes(step), workBeside_});
        shown.SetLargeLines(LineRows(rods));
        shown.SetTextInset(TextInset(rods));
        return shown;
    }
    // The largest picture of any step at these measures.
    QSize largest(const TRodSet &rods) const {
        // Width and height grow separately, so the result can exceed each single picture: 300 x
        // 100 and 200 x 150 give 300 x 150.
        QSize size = Size(rods, std::nullopt);
        for (int step = 0; step < StepCount(); ++step)
            size = size.expandedTo(Size(rods, step));
        return size;
    }

    TDivision division_;
    TDivisionSteps steps_;
    bool workBeside_ = false;
};

} // namespace

std::unique_ptr<TLesson> MultiplicationLesson(const TMultiplication &multiplication,
                                              double proportion) {
    return std::make_unique<TMultiplicationLesson>(multiplication, proportion);
}

std::unique_ptr<TLesson> DivisionLesson(const TDivision &division, double proportion) {
    return std::make_unique<TDivisionLesson>(division, proportion);
}
