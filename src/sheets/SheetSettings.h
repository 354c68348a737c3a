#pragma once

#include "SheetSettingTable.h"
#include "canvas/Errors.h"
#include "canvas/Types.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a set to cut out holds and how it is laid out, as the user gives it: in millimetres,
// to the hundredth of a millimetre.
enum class TSheetSet { Multiplying, Dividing, Both };

// The strips a set is made of: the multiplying set's index rod and digit rods, the dividing
// set's divisor ruler, digit rulers and remainder ruler.
enum class TStripKind { IndexRod, DigitRod, DivisorRuler, DigitRuler, RemainderRuler };

// How an SVG for a laser cutter takes the filled parts (digits, triangles, wedges): as filled
// areas to engrave, or as their outlines to score, so that the whole sheet runs as vector work.
enum class TEngraving { Filled, Lines };

struct TStripCount {
    TStripKind Kind;
    int Digit; // 0 to 9 for digit rods and rulers, -1 otherwise
    int Count;
    friend bool operator==(const TStripCount &, const TStripCount &) = default;
};

// A setting the sheets cannot be made with. Field names the setting, so that a window shows the
// message beside it.
class ESheetError : public Exception {
public:
    enum class TField {
        Contents,
        Numbers,
        RodWidth,
        UnitHeight,
        FontSize,
        Paper,
        Margin,
        Gutter,
        CutColour,
        Kerf,
        Engraving
    };
    ESheetError(TField field, QString message) : Exception(std::move(message)), field_(field) {}
    TField Field() const { return field_; }

private:
    TField field_;
};

struct TSheetSettings {
    static constexpr int MaxSets = int(SheetSettings::Sets.Max);
    static constexpr int MaxNumbers = int(SheetSettings::Numbers.Max);
    static constexpr int MaxDigits = SheetSettings::MaxDigits;

    // Every setting at its default.
    TSheetSettings();

    TSheetSet Set;
    int Sets = int(SheetSettings::Sets.Default); // complete sets when Numbers is empty
    QStringList Numbers; // "rods for these numbers": each 1 to MaxDigits digits
    bool ExtraCopy = false;

    double RodWidthMm = SheetSettings::RodWidth.Default;
    double UnitHeightMm = SheetSettings::UnitHeight.Default;
    int FontSize = int(SheetSettings::FontSize.Default); // points; 0 picks it from the unit height

    QString PaperName; // "A4", "Letter", "Legal", "A3" or "WxHmm"
    QSizeF PaperMm;    // portrait: width below height as named
    bool Landscape = false;
    double MarginMm = SheetSettings::Margin.Default;
    double GutterMm = SheetSettings::Gutter.Default; // 0: the strips abut and share their cuts

    bool CutLines = false; // thin lines round each strip instead of marks at its corners
    TColor CutColour;
    double KerfMm = SheetSettings::Kerf.Default;
    TEngraving Engraving = TEngraving::Filled;
    bool SheetPerSet = false; // each complete set starts on a sheet of its own

    // Complete sets the sheets hold, counting the extra copy: 1 for rods for numbers.
    int CompleteSets() const;

    // The paper by name (any case) or "WxHmm" (e.g. "100x150mm", with a point or a comma in
    // either side); raises ESheetError (Paper).
    void SetPaper(const QString &text);
    void SetPaper(QPageSize::PageSizeId paper);
    // A paper of this width and height, named "WxHmm"; raises ESheetError (Paper) for a side out
    // of range.
    void SetCustomPaper(double widthMm, double heightMm);
    // The sheet as laid out: the paper turned for landscape.
    QSizeF SheetMm() const;

    // The strips the contents need, in the order they are laid out: for each copy of each set
    // its strips from left to right. Raises ESheetError for contents out of range.
    std::vector<TStripCount> Strips() const;

    // Every setting in its range (but the fit on the paper, which the layout checks); raises
    // ESheetError naming the first that is not.
    void Check() const;

    // "#RRGGBB" (any case) to a colour; raises ESheetError (CutColour) otherwise.
    static TColor ParseColour(const QString &text);
    static QString ColourName(TColor colour);
    // "8888, 123" or "8888 123" to the numbers; raises ESheetError (Numbers).
    static QStringList ParseNumbers(const QString &text);
    // "multiplying", "dividing" or "both" to the set, or nothing.
    static std::optional<TSheetSet> SetNamed(const QString &name);
    static QString SetName(TSheetSet set);
    // "fill" or "lines" to the engraving; raises ESheetError (Engraving).
    static TEngraving EngravingNamed(const QString &name);

private:
    // Each number 1 to MaxDigits digits, and 1 to MaxNumbers of them; raises ESheetError
    // (Numbers).
    static void checkNumbers(const QStringList &numbers);
};

// The setting's help line in the user's language, with its default and range filled in.
QString SettingHelp(const TSheetSetting &setting);

// The setting's default as its help writes it ("5.5", "A4"); empty for a switch and for a
// setting that has none.
QString SettingDefault(const TSheetSetting &setting);

// Unit rows of each kind of strip: a header and its boxes.
int StripRows(TStripKind kind);
bool IsDividing(TStripKind kind);
