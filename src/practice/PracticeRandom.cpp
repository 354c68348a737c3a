#include "PracticeRandom.h"

std::uint64_t TPracticeRandom::Next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t TPracticeRandom::Below(std::uint64_t count) {
    // 2^64 mod count: the draws below it would make the low numbers one draw more likely.
    const std::uint64_t skipped = (0 - count) % count;
    for (;;) {
        const std::uint64_t draw = Next();
        if (draw >= skipped)
            return draw % count;
    }
}

int TPracticeRandom::Between(int low, int high) {
    return low + int(Below(std::uint64_t(high - low) + 1));
}
