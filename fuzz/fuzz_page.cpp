// The page of --page: every text is either refused with a message or gives a page that a PDF
// printer takes exactly, within the bounds the help text states.
//
// The input is the text in UTF-8.
#include "FuzzSupport.h"

#include "output/ExportError.h"
#include "output/PageSetup.h"

#include <QGuiApplication>
#include <QPrinter>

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
    // No file is written until a page is painted.
    for (const bool landscape : {false, true}) {
        page.Landscape = landscape;
        QPrinter printer(QPrinter::HighResolution);
        try {
            page.SetUp(printer, QStringLiteral("never-written.pdf"));
        } catch (const EExportError &error) {
            FUZZ_CHECK(false, text + QStringLiteral(": ") + error.Message());
        }
        const QSize expected =
            landscape ? QSize(page.Height, page.Width) : QSize(page.Width, page.Height);
        FUZZ_CHECK(QSize(printer.width(), printer.height()) == expected, text);
    }
    return 0;
}
