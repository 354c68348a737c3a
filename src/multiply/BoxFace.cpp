/*
 * Works out a box's digits and triangles: 7 by 4 makes 28, so the first triangle ends at row 1.
 */
#include "BoxFace.h"

TBoxFace::TBoxFace(std::int32_t digit, std::int32_t index)
    : Digit(digit), Index(index), Units(digit * index % 10), Carry(digit * index / 10),
      LastOfFirst(index - 1), TwoTriangles(Units + index - 1 > 9) {
    if (TwoTriangles)
        LastOfFirst = 9 - Units;
}
