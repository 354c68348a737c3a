// The texts of a set to cut out that the window and the command line read alike: the paper
// ("A4", "100x150mm"), the numbers the rods are for ("8888, 123") and the cut colour
// ("#ff0000"). Every text is either refused, naming its setting, or gives a value in range that
// its own text reads back as.
//
// The input: one byte choosing the parser (paper, numbers, colour), then the text in UTF-8.
#include "FuzzSupport.h"

#include "sheets/SheetSettings.h"

#include <QRegularExpression>

namespace {

void paper(const QString &text) {
    TSheetSettings settings;
    try {
        settings.SetPaper(text);
    } catch (const ESheetError &error) {
        FUZZ_CHECK(error.Field() == ESheetError::TField::Paper, error.Message());
        return;
    }
    const QSizeF mm = settings.PaperMm;
    FUZZ_CHECK(mm.width() >= SheetSettings::Paper.Min && mm.width() <= SheetSettings::Paper.Max &&
                   mm.height() >= SheetSettings::Paper.Min &&
                   mm.height() <= SheetSettings::Paper.Max,
               text);
    TSheetSettings again;
    again.SetPaper(settings.PaperName);
    FUZZ_CHECK(again.PaperName == settings.PaperName && again.PaperMm == mm,
               text + QStringLiteral(" -> ") + settings.PaperName);
    settings.Check();
}

void numbers(const QString &text) {
    QStringList numbers;
    try {
        numbers = TSheetSettings::ParseNumbers(text);
    } catch (const ESheetError &error) {
        FUZZ_CHECK(error.Field() == ESheetError::TField::Numbers, error.Message());
        FUZZ_CHECK(!error.Message().contains(u'\n'), error.Message());
        return;
    }
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,40}\\z"));
    FUZZ_CHECK(!numbers.isEmpty() && numbers.size() <= TSheetSettings::MaxNumbers, text);
    for (const QString &number : numbers)
        FUZZ_CHECK(digits.match(number).hasMatch(), number);
    FUZZ_CHECK(TSheetSettings::ParseNumbers(numbers.join(QStringLiteral(", "))) == numbers, text);
}

void colour(const QString &text) {
    TColor colour = 0;
    try {
        colour = TSheetSettings::ParseColour(text);
    } catch (const ESheetError &error) {
        FUZZ_CHECK(error.Field() == ESheetError::TField::CutColour, error.Message());
        return;
    }
    FUZZ_CHECK(colour <= 0xFFFFFF, text);
    const QString name = TSheetSettings::ColourName(colour);
    FUZZ_CHECK(name.compare(text.trimmed(), Qt::CaseInsensitive) == 0, text);
    FUZZ_CHECK(TSheetSettings::ParseColour(name) == colour, name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader fields(data, size);
    const std::uint8_t parser = fields.byte() % 3;
    const QString text = QString::fromUtf8(fields.rest());
    if (parser == 0)
        paper(text);
    else if (parser == 1)
        numbers(text);
    else
        colour(text);
    return 0;
}
