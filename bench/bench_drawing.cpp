// The cost of drawing, each beside an honest baseline in the same run:
// - the whole Draw command of the main window (bitmap created, drawn, handed to the picture area
//   and the picture area painted) at the initial measures (40, 24) and at the largest (100, 100),
//   beside a plain QImage of the same size created, filled white and given the same shapes and
//   texts through QPainter's plain calls: what the picture's pixels cost a plain Qt program;
// - a full set printed on one 600-dpi PDF page (Letter, left and right margins of 0.25 in),
//   beside a plain QPdfWriter page with the same shapes and texts, and beside the Draw command at
//   40/24; the same page with one digit on it beside the Draw command too: what any page with
//   text costs;
// - each piece of the fast canvas beside the plain canvas it stands in for, in the same run: the
//   full set on a new bitmap through the direct pixels with their kept texts and through plain
//   QPainter, a full set on a PDF page through the page that holds its texts back and through the
//   plain printed page, and a large bitmap's pixels in a mapping of their own and from the
//   allocator.
#include "PlainShapes.h"
#include "RatioReport.h"

#include "app/U_Dorvelle.h"
#include "app/U_DorvelleInfo.h"
#include "canvas/PainterCanvas.h"
#ifdef DORVELLE_FAST_CANVAS
#include "fastcanvas/MappedImage.h"
#endif
#include "print/RodPrinting.h"
#include "rods/RodChoice.h"
#include "rods/RodSet.h"
#include "support/ProgramWindows.h"
#include "support/RodSets.h"
#include "widgets/Application.h"
#include "widgets/Image.h"
#include "widgets/UpDown.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

namespace {

TRodSet rodsOf(const benchmark::State &state) {
    return RodSetWith({.RodWidth = int(state.range(0)),
                       .UnitHeight = int(state.range(1)),
                       .FontSize = 0,
                       .RodGap = 5});
}

const TRodChoice FullSet{true, true, QStringLiteral("0"), QStringLiteral("1")};

// The Draw command's shapes and texts drawn with QPainter on a plain image of the same size.
void PlainDrawing(benchmark::State &state) {
    const TRodSet rods = rodsOf(state);
    const TRodChoiceSize size = RodChoiceSize(rods, FullSet);
    const QSize pixels(int(size.Width), int(size.Height));
    TShapeRecorder recorder;
    DrawRodChoice(rods, FullSet, recorder);
    for (auto _ : state) {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintShapes(painter, recorder.Shapes);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(pixels.width()) + " x " + std::to_string(pixels.height()) + ", " +
                   std::to_string(recorder.Shapes.size()) + " shapes and texts");
}

void DrawCommand(benchmark::State &state) {
    Form1->BarWidthUpDn->SetPosition(int(state.range(0)));
    Form1->BarHeightUpDn->SetPosition(int(state.range(1)));
    Form1->FontsizeUpDn->SetPosition(0);
    for (auto _ : state) {
        Form1->DrawItBtnClick(nullptr);
        Form1->Image1->repaint();
    }
}

// Letter at 600 dpi, left and right margins of 0.25 in, as "Print full rod set" prints to a PDF
// printer.
void setUpLetterPdf(QPrinter &printer, const QString &file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
}

void PrintFullSetToPdf(benchmark::State &state) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    setUpLetterPdf(printer, folder.filePath(QStringLiteral("rods.pdf")));
    TRodSet rods;
    for (auto _ : state)
        PrintFullRodSet(rods, printer);
}

// What any such page with text costs, however little is drawn: the page begun and ended, its
// file written, and the font of one digit, in the full set's size, embedded.
void PdfPageOfOneDigit(benchmark::State &state) {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    setUpLetterPdf(printer, folder.filePath(QStringLiteral("digit.pdf")));
    for (auto _ : state)
        PrintOnePage(printer, [](TCanvas &canvas, QSize printable) {
            TRodSet rods;
            rods.UnitHeight = printable.height() / 47;
            canvas.SetFontSize(rods.AutomaticFontSize(canvas.PixelsPerInch()));
            canvas.TextOut(printable.width() / 2, printable.height() / 2, QStringLiteral("0"));
        });
}

// The full set on a new white bitmap of its size, through the canvas's surfaces of the kind.
void RodsOnBitmap(benchmark::State &state, TSurfaces surfaces) {
    const TRodSet rods = rodsOf(state);
    const TRodChoiceSize size = RodChoiceSize(rods, FullSet);
    for (auto _ : state) {
        QImage image(int(size.Width), int(size.Height), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TPainterCanvas canvas(nullptr, 96, surfaces);
        canvas.SetPainter(&painter, clWhite);
        DrawRodChoice(rods, FullSet, canvas);
        canvas.Flush();
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A full set on a 600-dpi Letter page of a PDF writer (Qt's PDF engine), measured as printing
// measures it, through the canvas's surfaces of the kind.
void FullSetOnPdfPage(benchmark::State &state, TSurfaces surfaces) {
    QTemporaryDir folder;
    for (auto _ : state) {
        QPdfWriter page(folder.filePath(QStringLiteral("set.pdf")));
        page.setResolution(600);
        page.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
        QPainter painter(&page);
        TPainterCanvas canvas(&painter, 600, surfaces);
        TRodSet rods;
        rods.RodWidth = page.width() / 13 - 5;
        rods.UnitHeight = page.height() / 47;
        rods.FontSize = 0;
        rods.DrawRodSet(canvas);
        canvas.Flush();
    }
}

#ifdef DORVELLE_FAST_CANVAS
// The pixels of a bitmap of the largest Draw picture (1260 x 4700), filled white and crossed by
// the rods' upright lines, one every 45 pixels: a mapping of their own asking for huge pages, or
// the allocator's.
template <QImage (*pixels)(int, int)> void LargeBitmap(benchmark::State &state) {
    for (auto _ : state) {
        QImage image = pixels(1260, 4700);
        image.fill(Qt::white);
        for (int x = 0; x < image.width(); x += 45)
            for (int y = 0; y < image.height(); ++y)
                reinterpret_cast<QRgb *>(image.scanLine(y))[x] = 0xFF000000;
        benchmark::DoNotOptimize(image.constBits());
    }
}
QImage allocatedImage(int width, int height) {
    return QImage(width, height, QImage::Format_RGB32);
}
BENCHMARK(LargeBitmap<MappedImage>)
    ->Name("LargeBitmap/mapped")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LargeBitmap<allocatedImage>)
    ->Name("LargeBitmap/allocated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// The same page from a plain QPdfWriter: the full set's shapes and texts, as the printed page
// lays them out, drawn with QPainter.
void PlainPdfPage(benchmark::State &state) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plain.pdf"));
    const auto setUp = [&file](QPdfWriter &writer) {
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
    };
    QPdfWriter measure(file);
    setUp(measure);
    const QSize printable = measure.pageLayout().paintRectPixels(600).size();
    TRodSet rods;
    rods.UnitHeight = printable.height() / 47;
    rods.RodWidth = printable.width() / 13 - 5;
    rods.FontSize = 0;
    rods.RodGap = 10;
    TShapeRecorder recorder(600);
    rods.DrawRodSet(recorder);
    for (auto _ : state) {
        QPdfWriter writer(file);
        setUp(writer);
        QPainter painter(&writer);
        PaintShapes(painter, recorder.Shapes);
        painter.end();
    }
    state.SetLabel(std::to_string(recorder.Shapes.size()) + " shapes and texts");
}

#define AT_BOTH_SIZES Args({40, 24})->Args({100, 100})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(PlainDrawing)->AT_BOTH_SIZES;
BENCHMARK(DrawCommand)->AT_BOTH_SIZES;
BENCHMARK(PrintFullSetToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PdfPageOfOneDigit)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RodsOnBitmap, fast, TSurfaces::Fastest)->AT_BOTH_SIZES;
BENCHMARK_CAPTURE(RodsOnBitmap, plain, TSurfaces::PlainOnly)->AT_BOTH_SIZES;
BENCHMARK_CAPTURE(FullSetOnPdfPage, fast, TSurfaces::Fastest)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FullSetOnPdfPage, plain, TSurfaces::PlainOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PlainPdfPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    MakeProgramWindows(TMainWindowShown::Maximized);
    QApplication::processEvents();

    const int result = RunWithRatios(
        argc, argv,
        {{"DrawCommand/40/24/real_time", "PlainDrawing/40/24/real_time"},
         {"DrawCommand/100/100/real_time", "PlainDrawing/100/100/real_time"},
         {"PrintFullSetToPdf/real_time", "PlainPdfPage/real_time"},
         {"PrintFullSetToPdf/real_time", "DrawCommand/40/24/real_time"},
         {"PdfPageOfOneDigit/real_time", "DrawCommand/40/24/real_time"},
         {"RodsOnBitmap/fast/40/24/real_time", "RodsOnBitmap/plain/40/24/real_time"},
         {"RodsOnBitmap/fast/100/100/real_time", "RodsOnBitmap/plain/100/100/real_time"},
         {"FullSetOnPdfPage/fast/real_time", "FullSetOnPdfPage/plain/real_time"},
         {"LargeBitmap/mapped/real_time", "LargeBitmap/allocated/real_time"}});
    DeleteProgramWindows();
    return result;
}
