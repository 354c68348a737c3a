#pragma once

// What one box of a dividing ruler shows. The ruler of digit `Digit` has a box for every divisor
// 2 to 9, `Divisor` rows high; row r stands for the remainder r carried in from the ruler on the
// left. It shows the quotient digit (10 r + Digit) div Divisor, and its mark leads to row
// (10 r + Digit) mod Divisor of the same box on the ruler to the right, the remainder carried on.
// For the digits 0 to 9 every quotient digit is a digit and every target a row of the box.
struct TDivisionBoxFace {
    static constexpr int FirstDivisor = 2;
    static constexpr int LastDivisor = 9;

    TDivisionBoxFace(int digit, int divisor) : Digit(digit), Divisor(divisor) {}

    int Digit;
    int Divisor;

    int Rows() const { return Divisor; }
    int Quotient(int row) const { return (10 * row + Digit) / Divisor; }
    int TargetRow(int row) const { return (10 * row + Digit) % Divisor; }
};
