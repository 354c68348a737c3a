/*
 * Turns typed texts into practice settings, checks them, and words them for the help and for
 * descriptions. Set takes one setting at a time and knows a row by its address, so it must be
 * given the objects of the PracticeSettings table and not copies of them. Check looks at the
 * fields together, so it belongs after the last Set. Both raise EPracticeError with the row at
 * fault, which lets the caller point to the setting.
 */
#include "PracticeSettings.h"

#include "Problems.h"
#include "sheets/SheetSettings.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

// The context must be the one the table's QT_TRANSLATE_NOOP entries carry, or the translation is
// not found.
QString translated(const char *text) {
    return QCoreApplication::translate("PracticeSettings", text);
}

// "multiply or divide", "after, separate or none".
QString choices(const QString &words) {
    QStringList values = words.split(u' ');
    // A single word has nothing to be joined with and is returned as it is.
    if (values.size() < 2)
        return words;
    const QString last = values.takeLast();
    return QCoreApplication::translate("PracticeSettings", "%1 or %2")
        .arg(values.join(QStringLiteral(", ")), last);
}

} // namespace

QString TPracticeSetting::HelpLine() const {
    QString help = translated(Help);
    QString values;
    if (Unit == TPracticeUnit::Count)
        values = QCoreApplication::translate("PracticeSettings", "%1 to %2").arg(Min).arg(Max);
    else if (*Words)
        values = choices(QLatin1String(Words));
    // A range follows a comma and words follow a colon. A paper has no Words, so only its default
    // is added.
    if (!values.isEmpty())
        help +=
            (Unit == TPracticeUnit::Count ? QStringLiteral(", ") : QStringLiteral(": ")) + values;
    if (Unit != TPracticeUnit::Switch)
        help += u' ' +
                QCoreApplication::translate("PracticeSettings", "(default %1)").arg(DefaultValue());
    // Lines of at most HelpWidth characters.
    QString wrapped;
    // The characters on the current line. With 50 there, a word of 5 still fits (50 + 1 + 5 = 56)
    // and one of 6 starts a new line. A word longer than HelpWidth gets a line of its own, since
    // an empty line is never broken.
    qsizetype line = 0;
    for (const QString &word : help.split(u' ')) {
        if (line > 0 && line + 1 + word.size() > HelpWidth) {
            wrapped += u'\n';
            line = 0;
        } else if (line > 0) {
            wrapped += u' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
    }
    return wrapped;
}

// The text goes before the number: the seed's row has the count 0 but must show "random".
QString TPracticeSetting::DefaultValue() const {
    if (*DefaultText || Unit == TPracticeUnit::Switch)
        return QLatin1String(DefaultText);
    return QString::number(Default);
}

// The match is exact, case included.
int TPracticeSetting::WordIndex(const QString &word) const {
    return int(QString::fromLatin1(Words).split(u' ').indexOf(word));
}

void TPracticeSettings::Set(const TPracticeSetting &setting, const QString &text) {
    namespace P = PracticeSettings;
    switch (setting.Unit) {
    case TPracticeUnit::Switch:
        if (&setting == &P::Landscape)
            Landscape = true;
        return;
    case TPracticeUnit::Count: {
        bool ok = false;
        // Read as 64 bits and narrowed only after the range test, so that the largest seed,
        // 4294967295, fits and a larger number is refused instead of wrapping round. A number too
        // long even for 64 bits clears ok. The conversion skips spaces around the number, so these
        // are refused by comparing with the trimmed text.
        const qlonglong value = text.toLongLong(&ok, 10);
        if (!ok || value < setting.Min || value > setting.Max || text.trimmed() != text)
            throw EPracticeError(
                setting, QCoreApplication::translate(
                             "PracticeSettings", "must be a whole number from %1 to %2, not '%3'")
                             .arg(setting.Min)
                             .arg(setting.Max)
                             .arg(text));
        if (&setting == &P::NumberDigits)
            NumberDigits = int(value);
        else if (&setting == &P::ByDigits)
            ByDigits = int(value);
        else if (&setting == &P::Problems)
            Problems = int(value);
        else if (&setting == &P::Seed)
            Seed = std::uint32_t(value);
        return;
    }
    case TPracticeUnit::Word:
        break;
    }
    // Must come before the look-up among Words, which the paper's row does not have. The text is
    // read into a settings object of its own, so a refused paper leaves PaperName and PaperMm as
    // they were. The sheet's error is raised again as EPracticeError to carry the row.
    if (&setting == &P::Paper) {
        TSheetSettings paper;
        try {
            paper.SetPaper(text);
        } catch (const ESheetError &error) {
            throw EPracticeError(setting, error.Message());
        }
        PaperName = paper.PaperName;
        PaperMm = paper.PaperMm;
        return;
    }
    const int choice = setting.WordIndex(text);
    if (choice < 0)
        throw EPracticeError(setting,
                             QCoreApplication::translate("PracticeSettings", "must be %1, not '%2'")
                                 .arg(choices(QLatin1String(setting.Words)), text));
    // The choices are positions in the row's Words, so the order here and in the table must stay
    // the same: "separate" is position 1 and picks the array's second value.
    if (&setting == &P::Kind)
        Kind = choice == 0 ? TPracticeKind::Multiply : TPracticeKind::Divide;
    else if (&setting == &P::AnswerKey)
        AnswerKey = std::array{TAnswerKey::After, TAnswerKey::Separate, TAnswerKey::None}[choice];
    else if (&setting == &P::Rods)
        RodsShown = choice == 0;
}

void TPracticeSettings::Check() const {
    namespace P = PracticeSettings;
    // The fields can be set without Set, so their ranges are tested again. The seed is left out
    // because its range is all that its type holds. The first pair is written out to give the list
    // its element type.
    for (const auto &[setting, value] : {std::pair{&P::NumberDigits, std::int64_t(NumberDigits)},
                                         {&P::ByDigits, ByDigits},
                                         {&P::Problems, Problems}})
        if (value < setting->Min || value > setting->Max)
            throw EPracticeError(
                *setting, QCoreApplication::translate(
                              "PracticeSettings", "must be a whole number from %1 to %2, not %3")
                              .arg(setting->Min)
                              .arg(setting->Max)
                              .arg(value));
    // The table lets by-digits go up to 4, which suits a multiplier; a divisor of 4 digits passes
    // the test above and is refused here.
    if (Kind == TPracticeKind::Divide) {
        if (ByDigits > P::MaxDivisorDigits)
            throw EPracticeError(
                P::ByDigits, QCoreApplication::translate("PracticeSettings",
                                                         "must be 1 to %1 for a divisor, not %2")
                                 .arg(P::MaxDivisorDigits)
                                 .arg(ByDigits));
        if (NumberDigits < ByDigits)
            throw EPracticeError(P::NumberDigits,
                                 QCoreApplication::translate(
                                     "PracticeSettings",
                                     "must be at least the divisor's %1 digits, not %2, so that "
                                     "the quotient is not 0")
                                     .arg(ByDigits)
                                     .arg(NumberDigits));
    }
    // Comes last, so that only sizes that passed the tests above are counted. Problems is at least
    // 1 by now, so the cast to unsigned cannot turn a negative number into a huge one.
    const std::uint64_t different = DifferentProblems(Kind, NumberDigits, ByDigits);
    if (std::uint64_t(Problems) > different)
        throw EPracticeError(P::Problems, QCoreApplication::translate(
                                              "PracticeSettings",
                                              "must be at most %1: there are no more different "
                                              "problems of these sizes, not %2")
                                              .arg(different)
                                              .arg(Problems));
}

// PaperMm itself stays unturned, so the paper and landscape can be set in either order. A4 turned
// is 297 by 210.
QSizeF TPracticeSettings::PageMm() const {
    return Landscape ? PaperMm.transposed() : PaperMm;
}

QString TPracticeSettings::SizesText() const {
    if (Kind == TPracticeKind::Multiply)
        return QCoreApplication::translate(
                   "PracticeSettings", "Multiplication of %1-digit numbers by %2-digit multipliers")
            .arg(NumberDigits)
            .arg(ByDigits);
    return QCoreApplication::translate("PracticeSettings",
                                       "Division of %1-digit numbers by %2-digit divisors")
        .arg(NumberDigits)
        .arg(ByDigits);
}

QString TPracticeSettings::Description() const {
    return QCoreApplication::translate("PracticeSettings", "%1, seed %2")
        .arg(SizesText())
        .arg(Seed);
}

// The upper bound is not included: the seeds run from 1 to 999999.
std::uint32_t TPracticeSettings::RandomSeed() {
    return QRandomGenerator::system()->bounded(1u, 1000000u);
}
