// A length in millimetres as a person types it, on the command line or in a window: every text
// is either refused or gives a length from 0 to 9999.99 mm in hundredths, which its own text
// ("5.5") reads back as, whichever decimal points are taken.
//
// The input: one byte choosing the decimal points (".,", "." or ","), then the text in UTF-8.
#include "FuzzSupport.h"

#include "sheets/Millimetres.h"

#include <cmath>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader fields(data, size);
    static const QString pointChoices[] = {QStringLiteral(".,"), QStringLiteral("."),
                                           QStringLiteral(",")};
    const QString &points = pointChoices[fields.byte() % 3];
    const QString text = QString::fromUtf8(fields.rest());
    const std::optional<double> mm = ParseMillimetres(text, points);
    if (!mm)
        return 0;
    FUZZ_CHECK(std::isfinite(*mm) && *mm >= 0 && *mm <= 9999.99, text);
    const double hundredths = *mm * 100;
    FUZZ_CHECK(std::abs(hundredths - std::round(hundredths)) < 1e-6, text);
    const QString written = MillimetreText(*mm);
    FUZZ_CHECK(ParseMillimetres(written, u".") == mm, text + QStringLiteral(" -> ") + written);
    // With the point it was typed with, or any other taken.
    FUZZ_CHECK(ParseMillimetres(text) == mm, text);
    return 0;
}
