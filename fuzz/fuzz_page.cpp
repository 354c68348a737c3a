// The page of --page: every text is either refused with a message or gives a PDF page whose
// printable area is the one asked for to the dot, within the bounds the help text states.
//
// The input is the text in UTF-8.
#include "FuzzSupport.h"

#include "output/ExportError.h"
#include "output/PageSetup.h"

#include <QGuiApplication>
#include <QRect>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    useOffscreenPlatformByDefault();
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    TPageSetup page;
    try {
        page = TPageSetup::Parse(text);
    } catch (const EExportError &error) {
        FUZZ_CHECK(error.Message().startsWith(QStringLiteral("--page ")), error.Message());
        return 0;
    }
    if (!page.Exact)
        return 0;
    FUZZ_CHECK(page.DotsPerInch >= 1 && page.DotsPerInch <= TPageSetup::MaxDotsPerInch, text);
    FUZZ_CHECK(page.Width >= 78 && page.Height >= 47, text);
    FUZZ_CHECK(std::int64_t{page.Width} <= std::int64_t{TPageSetup::MaxInches} * page.DotsPerInch &&
                   std::int64_t{page.Height} <=
                       std::int64_t{TPageSetup::MaxInches} * page.DotsPerInch,
               text);
    for (const bool landscape : {false, true}) {
        page.Landscape = landscape;
        TPdfPage pdf;
        try {
            pdf = page.Page();
        } catch (const EExportError &error) {
            FUZZ_CHECK(false, text + QStringLiteral(": ") + error.Message());
        }
        const QSize expected =
            landscape ? QSize(page.Height, page.Width) : QSize(page.Width, page.Height);
        FUZZ_CHECK(pdf.DotsPerInch == page.DotsPerInch &&
                       pdf.Layout.paintRectPixels(pdf.DotsPerInch).size() == expected,
                   text);
    }
    return 0;
}
