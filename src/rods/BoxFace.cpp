#include "BoxFace.h"

#include "CheckedInt.h"

TBoxFace::TBoxFace(std::int32_t digit, std::int32_t index) : Digit(digit), Index(index) {
    const CheckedInt product = CheckedInt(digit) * index;
    Units = (product % 10).get();
    Carry = (product / 10).get();
    // Whether the last digit wraps inside the box is a comparison, not a position: it is
    // decided in 64 bits, so that the tallest boxes are drawn rather than refused.
    TwoTriangles = std::int64_t{Units} + index - 1 > 9;
    FirstEnd = TwoTriangles ? 10 - Units : index;
}
