#pragma once

#include <cstdint>

// The practice's source of random numbers: SplitMix64 (Steele, Lea and Flood, "Fast splittable
// pseudorandom number generators", 2014), written out here so that a seed gives the same
// numbers on every platform and with every library: the standard library's distributions are
// free to differ between implementations.
class TPracticeRandom {
public:
    explicit TPracticeRandom(std::uint64_t seed) : state_(seed) {}

    // The next 64 bits of the sequence.
    std::uint64_t Next();

    // A whole number from 0 to `count` - 1, each as likely (draws that would favour the low
    // numbers are thrown away and drawn again). `count` is at least 1.
    std::uint64_t Below(std::uint64_t count);

    // A whole number from `low` to `high`, both included, with low <= high.
    int Between(int low, int high);

private:
    std::uint64_t state_;
};
