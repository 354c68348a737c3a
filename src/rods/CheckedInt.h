/*
 * The arithmetic operators widen their operands to 64 bits, where no sum, difference or product of
 * two 32-bit values can overflow, and hand the result to checked(), which narrows it or throws.
 * Plain integers enter implicitly through the constructor, while leaving takes an explicit get().
 */
#pragma once

#include "canvas/Errors.h"
#include <QCoreApplication>

#include <compare>
#include <cstdint>
#include <limits>

// A signed 32-bit integer whose arithmetic refuses to overflow: a result outside the 32-bit
// range raises EIntOverflow instead of wrapping. Division truncates toward zero.
class CheckedInt {
public:
    // A wider integer passed here is narrowed before anything can check it, so 64-bit values need
    // a range check first.
    constexpr CheckedInt(std::int32_t value) : value_(value) {}
    constexpr std::int32_t get() const { return value_; }

    friend CheckedInt operator+(CheckedInt a, CheckedInt b) {
        return checked(std::int64_t{a.value_} + b.value_);
    }
    friend CheckedInt operator-(CheckedInt a, CheckedInt b) {
        return checked(std::int64_t{a.value_} - b.value_);
    }
    friend CheckedInt operator*(CheckedInt a, CheckedInt b) {
        return checked(std::int64_t{a.value_} * b.value_);
    }
    friend CheckedInt operator/(CheckedInt a, CheckedInt b) {
        if (b.value_ == 0)
            throw EIntOverflow(QCoreApplication::translate("CheckedInt", "Division by zero"));
        // The one quotient out of range is -2147483648 / -1 = 2147483648, which 64 bits hold and
        // checked() refuses.
        return checked(std::int64_t{a.value_} / b.value_);
    }
    friend CheckedInt operator%(CheckedInt a, CheckedInt b) {
        if (b.value_ == 0)
            throw EIntOverflow(QCoreApplication::translate("CheckedInt", "Division by zero"));
        // The remainder takes the sign of the dividend: -42 % 10 is -2.
        return checked(std::int64_t{a.value_} % b.value_);
    }
    CheckedInt operator-() const { return checked(-std::int64_t{value_}); }
    friend auto operator<=>(CheckedInt, CheckedInt) = default;

private:
    static CheckedInt checked(std::int64_t value) {
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            throw EIntOverflow(QCoreApplication::translate(
                "CheckedInt", "These rod measures are too large to draw: a position "
                              "or size leaves the range of 32-bit numbers"));
        return CheckedInt(static_cast<std::int32_t>(value));
    }

    std::int32_t value_;
};
