#include "SheetSettings.h"

#include "division/DivisionSet.h"
#include "rods/RodGeometry.h"

#include <QRegularExpression>
#include <array>
#include <cmath>

namespace {

using F = ESheetError::TField;

struct TPaper {
    const char *Name;
    double Width, Height;
};
constexpr std::array<TPaper, 4> papers = {{
    {"A4", 210, 297},
    {"Letter", 215.9, 279.4},
    {"Legal", 215.9, 355.6},
    {"A3", 297, 420},
}};

constexpr double MaxPaperMm = 2000;

QString mm(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

void checkRange(F field, const char *what, double value, double low, double high) {
    if (!std::isfinite(value) || value < low || value > high)
        throw ESheetError(field, QStringLiteral("The %1 must be from %2 to %3 mm, not %4")
                                     .arg(QLatin1String(what), mm(low), mm(high), mm(value)));
}

// The most times any one number holds each digit.
std::array<int, 10> digitsNeeded(const QStringList &numbers) {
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

int StripRows(TStripKind kind) {
    return IsDividing(kind) ? TDivisionSet::RulerRows().get() : TRodGeometry::RodRows(9).get();
}

bool IsDividing(TStripKind kind) {
    return kind == TStripKind::DivisorRuler || kind == TStripKind::DigitRuler ||
           kind == TStripKind::RemainderRuler;
}

void TSheetSettings::SetPaper(const QString &text) {
    for (const TPaper &paper : papers)
        if (text.compare(QLatin1String(paper.Name), Qt::CaseInsensitive) == 0) {
            PaperName = QLatin1String(paper.Name);
            PaperMm = {paper.Width, paper.Height};
            return;
        }
    static const QRegularExpression custom(
        QStringLiteral("^(\\d{1,4}(?:\\.\\d{1,2})?)x(\\d{1,4}(?:\\.\\d{1,2})?)mm$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = custom.match(text.trimmed());
    if (!match.hasMatch())
        throw ESheetError(F::Paper, QStringLiteral("The paper must be A4, Letter, Legal, A3 or "
                                                   "WIDTHxHEIGHTmm, not \"%1\"")
                                        .arg(text));
    const double width = match.captured(1).toDouble(), height = match.captured(2).toDouble();
    checkRange(F::Paper, "paper's width", width, 20, MaxPaperMm);
    checkRange(F::Paper, "paper's height", height, 20, MaxPaperMm);
    PaperName = QStringLiteral("%1x%2mm").arg(mm(width), mm(height));
    PaperMm = {width, height};
}

QSizeF TSheetSettings::SheetMm() const {
    return Landscape ? PaperMm.transposed() : PaperMm;
}

TColor TSheetSettings::ParseColour(const QString &text) {
    static const QRegularExpression colour(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = colour.match(text.trimmed());
    if (!match.hasMatch())
        throw ESheetError(F::CutColour,
                          QStringLiteral("The cut colour must be #RRGGBB, not \"%1\"").arg(text));
    return match.captured(1).toUInt(nullptr, 16);
}

QString TSheetSettings::ColourName(TColor colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QStringList TSheetSettings::ParseNumbers(const QString &text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList numbers = text.split(separators, Qt::SkipEmptyParts);
    if (numbers.isEmpty())
        throw ESheetError(F::Numbers, QStringLiteral("Give at least one number"));
    if (numbers.size() > MaxNumbers)
        throw ESheetError(
            F::Numbers,
            QStringLiteral("Give at most %1 numbers, not %2").arg(MaxNumbers).arg(numbers.size()));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (const QString &number : numbers) {
        if (!digits.match(number).hasMatch())
            throw ESheetError(F::Numbers, QStringLiteral("\"%1\" is not a number of the digits "
                                                         "0 to 9")
                                              .arg(number));
        if (number.size() > MaxDigits)
            throw ESheetError(F::Numbers, QStringLiteral("A number has at most %1 digits, "
                                                         "not %2")
                                              .arg(MaxDigits)
                                              .arg(number.size()));
    }
    return numbers;
}

void TSheetSettings::Check() const {
    if (Numbers.isEmpty() && (Sets < 1 || Sets > MaxSets))
        throw ESheetError(F::Contents, QStringLiteral("The number of sets must be from 1 to %1, "
                                                      "not %2")
                                           .arg(MaxSets)
                                           .arg(Sets));
    if (!Numbers.isEmpty())
        ParseNumbers(Numbers.join(QLatin1Char(' ')));
    checkRange(F::RodWidth, "rod width", RodWidthMm, 5, 200);
    checkRange(F::UnitHeight, "unit height", UnitHeightMm, 1, 50);
    if (FontSize < 0 || FontSize > 72)
        throw ESheetError(F::FontSize,
                          QStringLiteral("The font size must be from 0 (automatic) to 72 points, "
                                         "not %1")
                              .arg(FontSize));
    checkRange(F::Paper, "paper's width", PaperMm.width(), 20, MaxPaperMm);
    checkRange(F::Paper, "paper's height", PaperMm.height(), 20, MaxPaperMm);
    checkRange(F::Margin, "margin", MarginMm, 0, 100);
    checkRange(F::Gutter, "gutter", GutterMm, 0, 50);
    checkRange(F::Kerf, "kerf", KerfMm, 0, 5);
}

std::vector<TStripCount> TSheetSettings::Strips() const {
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
        if (count > 0)
            strips.push_back({kind, digit, count + extra});
    };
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
