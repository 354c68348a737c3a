// What the user types for a worked multiplication, NUMBERxMULTIPLIER, at any measures the
// window and the command line take: each text is either refused with a message,
// drawing nothing, or gives a picture with pixels. (The division's input has its own target,
// fuzz_division; a further input of the program gets one of its own beside these.)
//
// The input: two bytes for the rod width and the unit height (each taken into its range), then
// the text in UTF-8.
#include "FuzzSupport.h"

#include "canvas/Errors.h"
#include "multiply/MultiplyRender.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    useOffscreenPlatformByDefault();
    // The picture measures its texts with the platform's fonts.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FieldReader input(data, size);
    TWorkedMeasures measures;
    const int widths = TWorkedMeasures::MaxRodWidth - TWorkedMeasures::MinRodWidth + 1;
    const int heights = TWorkedMeasures::MaxUnitHeight - TWorkedMeasures::MinUnitHeight + 1;
    measures.RodWidth = TWorkedMeasures::MinRodWidth + input.byte() * 2 % widths;
    measures.UnitHeight = TWorkedMeasures::MinUnitHeight + input.byte() % heights;
    const QString text = QString::fromUtf8(input.rest());
    try {
        const TMultiplicationPicture picture = MultiplicationPictureFor(text, measures);
        FUZZ_CHECK(picture.Width() > 0 && picture.Height() > 0, text);
    } catch (const EInputError &error) {
        // A line break in the message is the text's own, quoted.
        const QString &message = error.Message();
        FUZZ_CHECK(!message.isEmpty() && (!message.contains(u'\n') || text.contains(u'\n')), text);
    }
    return 0;
}
