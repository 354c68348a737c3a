#pragma once

#include "Problems.h"

#include <QString>
#include <optional>
#include <vector>

// A number as the pupil typed it, set against the right one place by place from the right.
struct TTypedNumber {
    QString Digits;          // as typed, without surrounding spaces
    std::vector<bool> Wrong; // one per typed digit, from the left: the digit is not the right
                             // one of its place (a leading zero is never wrong)
    int Missing = 0;         // places the right number has left of the typed digits

    bool Right() const;
    // The places wrong or missing, 0 the units; the lowest first.
    std::vector<int> WrongPlaces() const;
};

// An answer checked: right, wrong, or not an answer at all (nothing typed, or something that is
// not digits), which does not count as a try.
struct TAnswerCheck {
    enum class TResult { Right, Wrong, NotAnAnswer };

    TResult Result = TResult::NotAnAnswer;
    QString Message;     // for NotAnAnswer: what to type; for Wrong: what is wrong, in words
    TTypedNumber Answer; // the product or the quotient
    TTypedNumber Remainder;
    bool RemainderTooLarge = false;    // a remainder not below the divisor
    bool RemainderNotAnAnswer = false; // for NotAnAnswer: the remainder is what cannot be checked

    // Where the pupil's reading first went wrong, in the order the rods are read: a place of
    // the answer (0 the units) or the remainder. A multiplication is read from the units up, a
    // division from its highest place down and then its remainder. Nothing when right.
    struct TFirstWrong {
        bool InRemainder = false;
        int Place = 0; // of the answer
    };
    std::optional<TFirstWrong> FirstWrong;
};

// Checks `answer` (and for a division `remainder`) against the problem's.
TAnswerCheck CheckAnswer(const TProblem &problem, const QString &answer,
                         const QString &remainder = QString());
