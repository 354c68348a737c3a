#pragma once

#include "Multiplication.h"

#include <QString>
#include <cstdint>
#include <vector>

// A multiplication worked one rod at a time, as a teacher walks through it: for each multiplier
// digit, the rightmost multiplier digit first, the rods of the number from the right, then the
// index rod; after several multiplier digits, the sum. Each step says what it reads and writes,
// in what the picture marks and in words.

struct TMultiplicationStep {
    enum class TKind {
        Rod,           // a digit rod read: a row of the multiplier's box and its triangle
        IndexRod,      // the carry number on the index rod, where the reading ends
        NothingToRead, // a multiplier digit 0: no box to read, its partial product is 0
        Sum            // the partial products added
    };

    TKind Kind = TKind::Rod;
    int Reading = 0;           // the reading of TMultiplication::Readings; for Sum, their count
    int Rod = -1;              // Rod: the position of the rod read, 0 the leftmost
    std::int32_t Row = 0;      // Rod and IndexRod: the row read in the multiplier's box
    std::int32_t Written = -1; // the digit written under the rods, -1 when none is
    std::int32_t NextRow = -1; // Rod: where reading goes on, on the rod to the left
    int Places = 0;            // the places of the reading's line written after this step
    QString Line;              // that line's digits as they then stand
};

class TMultiplicationSteps {
public:
    explicit TMultiplicationSteps(const TMultiplication &multiplication);

    const std::vector<TMultiplicationStep> &Steps() const { return steps_; }
    int Count() const { return int(steps_.size()); }
    const TMultiplicationStep &operator[](int step) const { return steps_[step]; }
    // What step `step` does, in words.
    QString Text(int step) const;

    // How the partial product of a reading is named: "x 7", "x 40"; "x 0" for a digit 0.
    static QString LabelOf(const TReading &reading);

private:
    void addReading(int readingIndex);

    TMultiplication multiplication_;
    std::vector<TMultiplicationStep> steps_;
};

// What a picture of the multiplication shows: every reading whole, or the work up to a step.
struct TMultiplicationView {
    const TMultiplicationSteps *Steps = nullptr; // null: the whole picture
    int Step = 0;

    bool Whole() const { return Steps == nullptr; }
    // The places of a reading read so far, of `places` (its rods and the index rod).
    int PlacesOf(int reading, int places) const;
    // The digits of a reading's line written so far, of the whole line `whole`.
    QString LineOf(int reading, const QString &whole) const;
    bool SumShown() const;
    const TMultiplicationStep *Current() const { return Steps ? &(*Steps)[Step] : nullptr; }
};
