/*
 * Moves an optional zero-based step within the count; the moves do nothing while there are no
 * steps.
 */
#include "StepCursor.h"

#include <algorithm>

void TStepCursor::Next() {
    if (count_ > 0)
        step_ = step_ ? std::min(*step_ + 1, count_ - 1) : 0;
}

void TStepCursor::Back() {
    // With 5 steps, Back goes from the whole to 4, and from 0 stays at 0.
    if (count_ > 0)
        step_ = step_ ? std::max(*step_ - 1, 0) : count_ - 1;
}

void TStepCursor::First() {
    if (count_ > 0)
        step_ = 0;
}

void TStepCursor::Last() {
    if (count_ > 0)
        step_ = count_ - 1;
}

void TStepCursor::GoTo(int step) {
    if (count_ > 0)
        step_ = std::clamp(step, 0, count_ - 1);
}

void TStepCursor::Restart(int count) {
    count_ = std::max(count, 0);
    if (count_ == 0)
        step_.reset();
    else if (step_)
        step_ = 0;
}
