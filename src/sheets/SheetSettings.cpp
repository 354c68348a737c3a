/*
 * Turns texts into sheet settings, holds them to the ranges of the setting table, and works out
 * which strips they ask for. The parsing methods reject bad text with an ESheetError that names
 * the field, and Check tests the stored values again, so values assigned directly are covered too.
 * Strips runs Check first and then counts rods and rulers, either from the number of sets or from
 * the digits of the numbers given. The defaults and the help texts are read from the same table
 * rows.
 */
#include "SheetSettings.h"

#include "Millimetres.h"
#include "canvas/Paper.h"
#include "canvas/Units.h"
#include "division/DivisionSet.h"
#include "rods/RodGeometry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

using F = ESheetError::TField;

// A length within its setting's range.
void checkRange(F field, const char *what, double value, const TSheetSetting &range) {
    // Both limits are allowed. The finite test is needed because NaN compares false with both
    // limits and would otherwise pass.
    if (!std::isfinite(value) || value < range.Min || value > range.Max)
        throw ESheetError(
            field,
            QCoreApplication::translate("SheetSettings", "The %1 must be from %2 to %3 mm, not %4")
                .arg(QCoreApplication::translate("SheetSettings", what),
                     LocalMillimetreText(range.Min), LocalMillimetreText(range.Max),
                     LocalMillimetreText(value)));
}

// The one list behind both SetNamed and SetName, so the two directions agree. The default in
// SheetSettings::Set must be spelt as one of these.
constexpr std::pair<TSheetSet, const char *> setNames[] = {
    {TSheetSet::Multiplying, "multiplying"},
    {TSheetSet::Dividing, "dividing"},
    {TSheetSet::Both, "both"},
};

// The most times any one number holds each digit.
std::array<int, 10> digitsNeeded(const QStringList &numbers) {
    // Takes the maximum over the numbers, not the sum, as the rods are used again for the next
    // number. For 112 and 21 it gives two of digit 1 and one of digit 2. Characters must be 0 to
    // 9, since they index the array directly; Strips makes sure of that through Check.
    std::array<int, 10> most{};
    for (const QString &number : numbers) {
        std::array<int, 10> count{};
        for (QChar c : number)
            ++count[c.unicode() - '0'];
        for (int d = 0; d < 10; ++d)
            most[d] = std::max(most[d], count[d]);
    }
    return most;
}

} // namespace

QString SettingHelp(const TSheetSetting &setting) {
    auto value = [&](double number) {
        return setting.Unit == TSheetUnit::Millimetre ? MillimetreText(number)
                                                      : QString::number(number);
    };
    // The translation is looked up with its placeholders still in it and filled afterwards. Each
    // replacement leaves the text alone when its placeholder is absent, so a help line may use any
    // of the three. The row for sets becomes "N complete sets, 1 to 30 (default 1)".
    return QCoreApplication::translate("SheetSettings", setting.Help)
        .replace(QLatin1String("%1"), SettingDefault(setting))
        .replace(QLatin1String("%2"), value(setting.Min))
        .replace(QLatin1String("%3"), value(setting.Max));
}

QString SettingDefault(const TSheetSetting &setting) {
    switch (setting.Unit) {
    case TSheetUnit::Millimetre:
        return MillimetreText(setting.Default);
    case TSheetUnit::Point:
    case TSheetUnit::Count:
        return QString::number(setting.Default);
    case TSheetUnit::Word:
        return QLatin1String(setting.DefaultText);
    case TSheetUnit::Switch:
        // A switch has no value to show, so it gives an empty text.
        break;
    }
    return {};
}

int StripRows(TStripKind kind) {
    // Rods and rulers differ in length, so layout and painting must ask for the rows by kind
    // instead of using one number.
    return IsDividing(kind) ? TDivisionSet::RulerRows().get()
                            : TRodGeometry::RodRows(Units::LastBox).get();
}

bool IsDividing(TStripKind kind) {
    return kind == TStripKind::DivisorRuler || kind == TStripKind::DigitRuler ||
           kind == TStripKind::RemainderRuler;
}

// The set's name is dereferenced without a test, so the table's default must be found in setNames.
// The paper goes through SetPaper so that its name and its size are set together.
TSheetSettings::TSheetSettings()
    : Set(*SetNamed(QLatin1String(SheetSettings::Set.DefaultText))),
      CutColour(ParseColour(QLatin1String(SheetSettings::CutColour.DefaultText))) {
    SetPaper(QLatin1String(SheetSettings::Paper.DefaultText));
}

void TSheetSettings::SetPaper(const QString &text) {
    // Names are tried first; other text must have the form WIDTHxHEIGHTmm.
    if (const std::optional<QPageSize::PageSizeId> paper = PaperNamed(text)) {
        SetPaper(*paper);
        return;
    }
    const QString trimmed = text.trimmed();
    // In "300x200mm" the x is at 3: the width is read from "300", and the height from "200mm" less
    // its last two characters. Without an x the width stays empty, so the text is refused whatever
    // the height gives.
    const qsizetype times = trimmed.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive);
    const std::optional<double> width =
        times < 0 ? std::nullopt : ParseMillimetres(QStringView(trimmed).left(times));
    const std::optional<double> height =
        !trimmed.endsWith(QLatin1String("mm"), Qt::CaseInsensitive)
            ? std::nullopt
            : ParseMillimetres(QStringView(trimmed).mid(times + 1).chopped(2));
    if (!width || !height)
        throw ESheetError(F::Paper,
                          QCoreApplication::translate(
                              "SheetSettings", "The paper must be %1 or WIDTHxHEIGHTmm, not \"%2\"")
                              .arg(PaperNames(), text));
    SetCustomPaper(*width, *height);
}

void TSheetSettings::SetPaper(QPageSize::PageSizeId paper) {
    // The leading :: reaches the free functions, which the members of the same names hide here.
    PaperName = ::PaperName(paper);
    PaperMm = ::PaperMm(paper);
}

void TSheetSettings::SetCustomPaper(double widthMm, double heightMm) {
    // Both sides are checked before either member is assigned, so a refused size leaves the
    // earlier paper in place.
    checkRange(F::Paper, QT_TRANSLATE_NOOP("SheetSettings", "paper's width"), widthMm,
               SheetSettings::Paper);
    checkRange(F::Paper, QT_TRANSLATE_NOOP("SheetSettings", "paper's height"), heightMm,
               SheetSettings::Paper);
    PaperName = QStringLiteral("%1x%2mm").arg(MillimetreText(widthMm), MillimetreText(heightMm));
    PaperMm = {widthMm, heightMm};
}

QSizeF TSheetSettings::SheetMm() const {
    // Swaps the sides and does not force the longer one across: A4 becomes 297 x 210, but a paper
    // given as 300 x 200 becomes 200 x 300. PaperMm itself stays unturned.
    return Landscape ? PaperMm.transposed() : PaperMm;
}

TColor TSheetSettings::ParseColour(const QString &text) {
    static const QRegularExpression colour(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = colour.match(text.trimmed());
    if (!match.hasMatch())
        throw ESheetError(F::CutColour,
                          QCoreApplication::translate("SheetSettings",
                                                      "The cut colour must be #RRGGBB, not \"%1\"")
                              .arg(text));
    // The pattern allows exactly six hexadecimal digits, so the conversion cannot fail or exceed
    // 24 bits. "#ff8000" gives 0xFF8000, with red in the highest byte.
    return match.captured(1).toUInt(nullptr, 16);
}

std::optional<TSheetSet> TSheetSettings::SetNamed(const QString &name) {
    // Compares exactly, capitals included. An unknown name gives an empty optional and leaves the
    // error to the caller, unlike EngravingNamed, which throws.
    for (const auto &[set, setName] : setNames)
        if (name == QLatin1String(setName))
            return set;
    return std::nullopt;
}

TEngraving TSheetSettings::EngravingNamed(const QString &name) {
    if (name == QLatin1String("fill"))
        return TEngraving::Filled;
    if (name == QLatin1String("lines"))
        return TEngraving::Lines;
    throw ESheetError(ESheetError::TField::Engraving,
                      QCoreApplication::translate("SheetSettings",
                                                  "The engraving must be fill or lines, not '%1'")
                          .arg(name));
}

QString TSheetSettings::SetName(TSheetSet set) {
    for (const auto &[named, setName] : setNames)
        if (named == set)
            return QLatin1String(setName);
    return QString();
}

QString TSheetSettings::ColourName(TColor colour) {
    // The mask drops bits above the 24 of the colour, and the padding keeps leading zeros:
    // 0x0000FF becomes "#0000ff", which ParseColour can read back.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QStringList TSheetSettings::ParseNumbers(const QString &text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // Commas and white space separate alike, and empty parts are dropped, so "12, 345," gives 12
    // and 345. A text of separators alone gives an empty list, which checkNumbers refuses.
    const QStringList numbers = text.split(separators, Qt::SkipEmptyParts);
    checkNumbers(numbers);
    return numbers;
}

void TSheetSettings::checkNumbers(const QStringList &numbers) {
    if (numbers.isEmpty())
        throw ESheetError(F::Numbers,
                          QCoreApplication::translate("SheetSettings", "Give at least one number"));
    if (numbers.size() > MaxNumbers)
        throw ESheetError(F::Numbers, QCoreApplication::translate("SheetSettings",
                                                                  "Give at most %1 numbers, not %2")
                                          .arg(MaxNumbers)
                                          .arg(numbers.size()));
    // \z matches at the very end alone, whereas $ would let a final line break through. This test
    // keeps digitsNeeded within its ten counters. An empty number fails too, as at least one digit
    // is required.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    for (const QString &number : numbers) {
        if (!digits.match(number).hasMatch())
            throw ESheetError(F::Numbers,
                              QCoreApplication::translate("SheetSettings",
                                                          "\"%1\" is not a number of the digits "
                                                          "0 to 9")
                                  .arg(number.simplified()));
        if (number.size() > MaxDigits)
            throw ESheetError(F::Numbers, QCoreApplication::translate(
                                              "SheetSettings", "A number has at most %1 digits, "
                                                               "not %2")
                                              .arg(MaxDigits)
                                              .arg(number.size()));
    }
}

// Throws at the first value out of range, so one error is reported at a time. Sets is tested only
// when no numbers are given, because Numbers takes its place in Strips.
void TSheetSettings::Check() const {
    if (Numbers.isEmpty() && (Sets < SheetSettings::Sets.Min || Sets > MaxSets))
        throw ESheetError(F::Contents,
                          QCoreApplication::translate("SheetSettings",
                                                      "The number of sets must be from %1 to %2, "
                                                      "not %3")
                              .arg(SheetSettings::Sets.Min)
                              .arg(MaxSets)
                              .arg(Sets));
    if (!Numbers.isEmpty())
        checkNumbers(Numbers);
    checkRange(F::RodWidth, QT_TRANSLATE_NOOP("SheetSettings", "rod width"), RodWidthMm,
               SheetSettings::RodWidth);
    checkRange(F::UnitHeight, QT_TRANSLATE_NOOP("SheetSettings", "unit height"), UnitHeightMm,
               SheetSettings::UnitHeight);
    if (FontSize < SheetSettings::FontSize.Min || FontSize > SheetSettings::FontSize.Max)
        throw ESheetError(F::FontSize,
                          QCoreApplication::translate("SheetSettings",
                                                      "The font size must be from %1 (automatic) "
                                                      "to %2 points, not %3")
                              .arg(SheetSettings::FontSize.Min)
                              .arg(SheetSettings::FontSize.Max)
                              .arg(FontSize));
    checkRange(F::Paper, QT_TRANSLATE_NOOP("SheetSettings", "paper's width"), PaperMm.width(),
               SheetSettings::Paper);
    checkRange(F::Paper, QT_TRANSLATE_NOOP("SheetSettings", "paper's height"), PaperMm.height(),
               SheetSettings::Paper);
    checkRange(F::Margin, QT_TRANSLATE_NOOP("SheetSettings", "margin"), MarginMm,
               SheetSettings::Margin);
    checkRange(F::Gutter, QT_TRANSLATE_NOOP("SheetSettings", "gutter"), GutterMm,
               SheetSettings::Gutter);
    checkRange(F::Kerf, QT_TRANSLATE_NOOP("SheetSettings", "kerf"), KerfMm, SheetSettings::Kerf);
}

int TSheetSettings::CompleteSets() const {
    // Three sets with an extra copy count as four. With numbers the answer is 1, even with an
    // extra copy.
    return Numbers.isEmpty() ? Sets + (ExtraCopy ? 1 : 0) : 1;
}

std::vector<TStripCount> TSheetSettings::Strips() const {
    // Must come first: the counting below relies on numbers made of plain digits.
    Check();
    std::array<int, 10> digits{};
    int sets = Sets;
    if (Numbers.isEmpty()) {
        digits.fill(Sets);
    } else {
        digits = digitsNeeded(Numbers);
        sets = 1;
    }
    const int extra = ExtraCopy ? 1 : 0;
    std::vector<TStripCount> strips;
    auto add = [&](TStripKind kind, int digit, int count) {
        // A digit that is not needed gets no strip, not even an extra one. For 112 and 21 with an
        // extra copy, the multiplying set has two index rods, three rods of digit 1, two of digit
        // 2 and none of the others.
        if (count > 0)
            strips.push_back({kind, digit, count + extra});
    };
    // The two conditions exclude the opposite set instead of naming their own, so Both passes each
    // of them and gets the rods followed by the rulers. A digit of -1 marks the strips that have
    // none.
    if (Set != TSheetSet::Dividing) {
        add(TStripKind::IndexRod, -1, sets);
        for (int d = 0; d < 10; ++d)
            add(TStripKind::DigitRod, d, digits[d]);
    }
    if (Set != TSheetSet::Multiplying) {
        add(TStripKind::DivisorRuler, -1, sets);
        for (int d = 0; d < 10; ++d)
            add(TStripKind::DigitRuler, d, digits[d]);
        add(TStripKind::RemainderRuler, -1, sets);
    }
    return strips;
}
