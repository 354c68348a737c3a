#pragma once

// How far a worked example's picture and text are zoomed: a factor of 1.25 to the power of a
// whole level from -6 to 6 (about a quarter to nearly four times the size it opened at), so that
// zooming out retraces the sizes zooming in went through. In and Out tell whether the factor
// changed; at either end it stays.
class TZoom {
public:
    static constexpr double StepFactor = 1.25;
    static constexpr int LowestLevel = -6, HighestLevel = 6;

    double Factor() const;
    int Level() const { return level_; }

    bool In();
    bool Out();
    // Back to the size it opened with.
    bool Reset();

private:
    bool setLevel(int level);

    int level_ = 0;
};
