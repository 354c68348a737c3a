#pragma once

#include "Division.h"

#include <QString>
#include <vector>

// A division worked one step at a time, as a teacher walks through it, by the way it was
// worked:
//   Rulers        each digit ruler from the left: the row entered in the divisor's box, the
//                 quotient digit it shows and the row its mark leads to on the next ruler; then
//                 the remainder ruler.
//   LongDivision  the divisor's nine multiples read off its rods, 1 to 9; then each step of the
//                 long division: the partial dividend, the multiple taken, the difference and
//                 the digit brought down; then the result.
//   ByOne         the one step saying so.
struct TDivisionStep {
    enum class TKind {
        Ruler,     // a digit ruler read
        Remainder, // the remainder ruler reached
        Multiple,  // one of the divisor's multiples read off the rods
        LongStep,  // one step of the long division
        Result,    // the quotient and remainder of a long division
        ByOne      // a division by 1
    };

    TKind Kind = TKind::Ruler;
    int Index = 0;    // Ruler: the ruler's position (0 the leftmost); Multiple: the multiplier
                      // less 1; LongStep: the step of TLongDivision::Steps
    int Row = 0;      // Ruler, Remainder: the row entered, the remainder carried in
    int Written = -1; // Ruler: the quotient digit written, -1 for a leading zero left out
    int NextRow = -1; // Ruler: the row its mark leads to on the ruler to the right
    QString Quotient; // the quotient's digits written so far
    QString Text;     // the step in words
};

class TDivisionSteps {
public:
    explicit TDivisionSteps(const TDivision &division);

    const std::vector<TDivisionStep> &Steps() const { return steps_; }
    int Count() const { return int(steps_.size()); }
    const TDivisionStep &operator[](int step) const { return steps_[step]; }

private:
    void addRulers(const TDivision &division);
    void addLongDivision(const TDivision &division);

    std::vector<TDivisionStep> steps_;
};

// What a picture of the division shows: the whole, or the work up to a step.
struct TDivisionView {
    const TDivisionSteps *Steps = nullptr; // null: the whole picture
    int Step = 0;

    bool Whole() const { return Steps == nullptr; }
    const TDivisionStep *Current() const { return Steps ? &(*Steps)[Step] : nullptr; }
    // How many steps of a kind are done at the view's step, the current one included; all of
    // `all` for the whole picture.
    int DoneOf(TDivisionStep::TKind kind, int all) const;
};
