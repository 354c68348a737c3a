#pragma once

#include <QtGlobal>
#include <array>

// Every setting of the sheets, once: its name on the command line, its unit, its default, its
// range and its help line. The settings' defaults and checks, the "Make a set" window, the
// command line and its help all read these rows.

// What a setting's value is measured in.
enum class TSheetUnit {
    Millimetre, // a length, to the hundredth of a millimetre
    Point,      // a font size in whole points
    Count,      // a whole number
    Word,       // a text: a paper, a set, a colour, numbers
    Switch      // given or not
};

struct TSheetSetting {
    const char *Name;  // the command line's option without "--": "rod-width-mm"
    const char *Value; // the value's placeholder in the help: "W"; empty for a switch
    TSheetUnit Unit;
    double Default;
    double Min;
    double Max;
    // The help line, to translate in the context "SheetSettings": %1 stands for the default, %2
    // for the minimum and %3 for the maximum; a "\n" starts a new line of the help.
    const char *Help;
    const char *DefaultText = ""; // a word's default
};

namespace SheetSettings {

// clang-format off
inline constexpr TSheetSetting Paper{"paper", "PAPER", TSheetUnit::Word, 0, 20, 2000,
    QT_TRANSLATE_NOOP("SheetSettings", "A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm"),
    "A4"}; // the range: each side of a paper given as WxHmm, in millimetres
inline constexpr TSheetSetting Landscape{"landscape", "", TSheetUnit::Switch, 0, 0, 1,
    QT_TRANSLATE_NOOP("SheetSettings", "turn the paper")};
inline constexpr TSheetSetting Margin{"margin-mm", "M", TSheetUnit::Millimetre, 10, 0, 100,
    QT_TRANSLATE_NOOP("SheetSettings", "the margins (default %1)")};
inline constexpr TSheetSetting RodWidth{"rod-width-mm", "W", TSheetUnit::Millimetre, 20, 5, 200,
    QT_TRANSLATE_NOOP("SheetSettings", "the width of each strip (default %1)")};
inline constexpr TSheetSetting UnitHeight{"unit-height-mm", "H", TSheetUnit::Millimetre, 5.5, 1, 50,
    QT_TRANSLATE_NOOP("SheetSettings", "the height of one unit row (default %1); a rod has 46 rows,\n"
                                       "a dividing ruler 45, and must fit the sheet whole")};
inline constexpr TSheetSetting FontSize{"font-size", "N", TSheetUnit::Point, 0, 0, 72,
    QT_TRANSLATE_NOOP("SheetSettings", "the digits' size, 1 to %3 points; 0 picks it from the unit\n"
                                       "height (default %1)")};
inline constexpr TSheetSetting Sets{"sets", "N", TSheetUnit::Count, 1, 1, 30,
    QT_TRANSLATE_NOOP("SheetSettings", "N complete sets, %2 to %3 (default %1)")};
// The range: how many numbers, each of at most MaxDigits digits.
inline constexpr TSheetSetting Numbers{"for-numbers", "N1,N2,...", TSheetUnit::Word, 0, 1, 100,
    QT_TRANSLATE_NOOP("SheetSettings", "instead of --sets: for each digit as many rods as the most it\n"
                                       "appears in one of the numbers, and one index rod (for the\n"
                                       "dividing set its divisor and remainder rulers)")};
inline constexpr int MaxDigits = 40;
inline constexpr TSheetSetting ExtraCopy{"extra-copy", "", TSheetUnit::Switch, 0, 0, 1,
    QT_TRANSLATE_NOOP("SheetSettings", "one more copy of every rod")};
inline constexpr TSheetSetting Set{"set", "SET", TSheetUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("SheetSettings", "multiplying (the default), dividing or both"),
    "multiplying"};
inline constexpr TSheetSetting SheetPerSet{"sheet-per-set", "", TSheetUnit::Switch, 0, 0, 1,
    QT_TRANSLATE_NOOP("SheetSettings", "with --sets: each set starts on a sheet of its own")};
inline constexpr TSheetSetting Gutter{"gutter-mm", "G", TSheetUnit::Millimetre, 4, 0, 50,
    QT_TRANSLATE_NOOP("SheetSettings", "the space between strips (default %1); 0: the strips abut\n"
                                       "and neighbours share one cut, spaced by the kerf")};
inline constexpr TSheetSetting CutLines{"cut-lines", "", TSheetUnit::Switch, 0, 0, 1,
    QT_TRANSLATE_NOOP("SheetSettings", "thin lines round every strip instead of marks at its corners")};
inline constexpr TSheetSetting CutColour{"cut-colour", "#RRGGBB", TSheetUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("SheetSettings", "the cut outlines' colour in an SVG (default %1)"),
    "#ff0000"};
inline constexpr TSheetSetting Kerf{"kerf-mm", "K", TSheetUnit::Millimetre, 0, 0, 5,
    QT_TRANSLATE_NOOP("SheetSettings", "the laser's kerf: an SVG's cut outlines grow by half of it,\n"
                                       "so that every strip comes out at its true size (default %1);\n"
                                       "less than the gutter")};
inline constexpr TSheetSetting Engrave{"engrave", "fill|lines", TSheetUnit::Word, 0, 0, 0,
    QT_TRANSLATE_NOOP("SheetSettings", "in an SVG, digits, triangles and wedges as filled areas to\n"
                                       "engrave (fill, the default) or as outlines to score (lines)"),
    "fill"};
// clang-format on

// Every row, in the order the help lists them.
inline constexpr std::array<const TSheetSetting *, 16> All{
    &Paper,     &Landscape, &Margin,      &RodWidth, &UnitHeight, &FontSize,  &Sets, &Numbers,
    &ExtraCopy, &Set,       &SheetPerSet, &Gutter,   &CutLines,   &CutColour, &Kerf, &Engrave,
};

} // namespace SheetSettings
