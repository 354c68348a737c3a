#pragma once

#include "RodSet.h"
#include "RodSettings.h"

#include <QString>
#include <cstdint>

class TBitmap;

// What "Draw it" draws: the choice of its two radio groups and the digit and index as typed.
struct TRodChoice {
    bool AllRods = true;
    bool AllBoxes = true;
    QString DigitText = QString::number(RodSettings::Digit.Initial);
    QString IndexText = QString::number(RodSettings::Index.Initial);
};

// The size of the picture for a choice, in 64 bits: a size beyond the 32-bit range is one no
// surface can take.
struct TRodChoiceSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// Converts the texts the choice needs (the digit first) and gives the picture's size:
//   all rods, all boxes     the full set          height UH * 47,             width (RW + RG) * 12
//   all rods, single box    box N of every rod    height (N + 1) * (UH + 2),  width RW * 12 + RG
//   single rod, all boxes   boxes 1-9 of rod D    height UH * 46 + 2,         width RW
//   single rod, single box  box N of rod D        height UH * N,              width RW
// with RW, UH and RG the rod set's RodWidth, UnitHeight and RodGap.
// A text that is not an integer raises EConvertError.
TRodChoiceSize RodChoiceSize(const TRodSet &rods, const TRodChoice &choice);

// Draws the choice with the rod set's measures onto a new, empty bitmap: converts the texts,
// sizes the bitmap (height, then width), frames it and draws the rods. A text that is not an
// integer raises EConvertError, a size the bitmap cannot take EOutOfResources; either leaves
// the bitmap unusable.
void DrawRodChoice(const TRodSet &rods, const TRodChoice &choice, TBitmap &bitmap);

// The same drawing on a white surface of RodChoiceSize that is not a bitmap (a vector file).
void DrawRodChoice(const TRodSet &rods, const TRodChoice &choice, TCanvas &canvas);
