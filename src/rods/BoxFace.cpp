#include "BoxFace.h"

#include "CheckedInt.h"

#include <QCoreApplication>
#include <limits>

namespace {

// The digit times the multiplier; out of range it is the digit and the index that are too
// large, not the rod's measures.
CheckedInt productOf(std::int32_t digit, std::int32_t index) {
    const std::int64_t product = std::int64_t{digit} * index;
    if (product < std::numeric_limits<std::int32_t>::min() ||
        product > std::numeric_limits<std::int32_t>::max())
        throw EIntOverflow(QCoreApplication::translate(
                               "BoxFace", "The box of the digit %1 for the multiplier %2 cannot be "
                                          "drawn: %1 x %2 leaves the range of 32-bit numbers")
                               .arg(digit)
                               .arg(index));
    return CheckedInt(std::int32_t(product));
}

} // namespace

TBoxFace::TBoxFace(std::int32_t digit, std::int32_t index) : Digit(digit), Index(index) {
    const CheckedInt product = productOf(digit, index);
    Units = (product % 10).get();
    Carry = (product / 10).get();
    // Whether the last digit wraps inside the box is a comparison, not a position: it is
    // decided in 64 bits, so that the tallest boxes are drawn rather than refused.
    TwoTriangles = std::int64_t{Units} + index - 1 > 9;
    FirstEnd = TwoTriangles ? 10 - Units : index;
}
