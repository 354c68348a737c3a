/*
 * Keeps a whole zoom level and derives the factor from it; level changes go through one clamp,
 * which reports whether anything moved.
 */
#include "Zoom.h"

#include <algorithm>
#include <cmath>

double TZoom::Factor() const {
    return std::pow(StepFactor, level_);
}

bool TZoom::In() {
    return setLevel(level_ + 1);
}

bool TZoom::Out() {
    return setLevel(level_ - 1);
}

bool TZoom::Reset() {
    return setLevel(0);
}

bool TZoom::setLevel(int level) {
    level = std::clamp(level, LowestLevel, HighestLevel);
    if (level == level_)
        return false;
    level_ = level;
    return true;
}
