#pragma once

#include <optional>

// Where a window stands in a worked example of Count() steps: at one step, or showing the whole
// (no step). Next from the whole goes to the first step, Back from the whole to the last; at
// either end a step further stays where it is.
class TStepCursor {
public:
    int Count() const { return count_; }
    // The step shown; nothing for the whole.
    std::optional<int> Step() const { return step_; }

    void Next();
    void Back();
    void First();
    void Last();
    // Step `step`, kept within the first and the last.
    void GoTo(int step);
    void ShowAll() { step_.reset(); }

    // A new example of `count` steps: stepping starts again at its first step, the whole stays
    // the whole. With no steps, the whole.
    void Restart(int count);

private:
    int count_ = 0;
    std::optional<int> step_;
};
