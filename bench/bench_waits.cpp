// Where a person waits for the program, each beside a plain program doing the least of the same
// work, in the same run:
// - `SheetsPreviewChange`: "Make a set..." with 30 sets of both kinds on thin cut lines, one
//   setting changed (the margin, back and forth between two values) and the preview painted,
//   beside `PlainVisibleSheets`: a plain QPainter program painting once, at the preview's size,
//   the shapes and texts of the sheets the preview shows;
// - `WorkedStep`: the multiplication window's Draw of a 40-digit number by a 40-digit
//   multiplier at unit height 60, then one step, each painted, beside `PlainVisibleArea`:
//   painting once the part of the same picture the window shows;
// - `LaserSvg`: the SVG sheets of 30 sets of both kinds written to files, beside `SameBytes`:
//   the same files written from memory.
#include "PlainShapes.h"
#include "RatioReport.h"

#include "app/MultiplyDialog.h"
#include "app/SheetsDialog.h"
#include "app/SheetsPreviewView.h"
#include "app/U_Dorvelle.h"
#include "multiply/MultiplyRender.h"
#include "output/SheetFiles.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetSettingTable.h"
#include "sheets/SheetsPreview.h"
#include "support/ProgramWindows.h"
#include "widgets/Application.h"
#include "widgets/MillimetreBox.h"
#include "widgets/PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cmath>

namespace {

const QString Number40 = QStringLiteral("1234567890123456789012345678901234567890");
constexpr int WorkedUnitHeight = 60;

template <typename Control> Control *control(QWidget *window, const char *name) {
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Everything the change set going, and the window painted.
void settle(QWidget *window) {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    window->repaint();
}

TSheetsDialog *sheetsWindow() {
    static TSheetsDialog *window = [] {
        Form1->MakeSetClick(nullptr);
        auto *dialog = Form1->findChild<TSheetsDialog *>();
        namespace S = SheetSettings;
        auto *set = control<QComboBox>(dialog, S::Set.Name);
        set->setCurrentIndex(set->findData(QVariant::fromValue(TSheetSet::Both)));
        control<QSpinBox>(dialog, S::Sets.Name)->setValue(30);
        control<QCheckBox>(dialog, S::CutLines.Name)->setChecked(true);
        settle(dialog);
        return dialog;
    }();
    return window;
}

void SheetsPreviewChange(benchmark::State &state) {
    TSheetsDialog *window = sheetsWindow();
    auto *margin = control<TMillimetreBox>(window, SheetSettings::Margin.Name);
    const auto *view = window->findChild<TSheetsPreviewView *>();
    static bool wider = false; // each repetition goes on from the last
    for (auto _ : state) {
        // Each change a frame after the last, as a person makes them: drawn at once, not held
        // back to the end of the frame.
        state.PauseTiming();
        while (view->InFrame())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.ResumeTiming();
        wider = !wider;
        margin->setValue(wider ? 10.5 : 10);
        settle(window);
    }
    state.SetLabel(std::to_string(window->Layout()->Sheets().size()) + " sheets");
}

constexpr double PreviewDotsPerMm = TSheetsPreview::DotsPerMm;

// One sheet's shapes and texts in the preview's pixels: each strip's rod drawn at the
// preview's resolution and placed in its rectangle, the cut lines, the texts and the scale.
std::vector<TPlainShape> sheetShapes(const TSheetLayout &layout, int index) {
    const TSheet &sheet = layout.Sheets()[index];
    const int ppi = int(PreviewDotsPerMm * Units::MmPerInch * 2);
    const TStripMeasures m = StripMeasuresAt(layout.Settings(), ppi);
    const QTransform toDevice = QTransform::fromScale(PreviewDotsPerMm, PreviewDotsPerMm);
    std::vector<TPlainShape> shapes;
    for (const TStrip &strip : sheet.Strips) {
        TShapeRecorder rod(ppi);
        rod.SetFontSize(m.FontSize);
        DrawStripRod(strip, m, rod);
        const QTransform place = RodUnitsToStrip(strip, m) * StripTransform(strip) * toDevice;
        for (TPlainShape &shape : Placed(std::move(rod.Shapes), place)) {
            if (shape.Kind == TPlainShape::TKind::Text)
                shape.Font.setPixelSize(
                    std::max(1, int(std::lround(shape.Font.pixelSize() * place.m22()))));
            shapes.push_back(std::move(shape));
        }
    }
    for (const QRectF &outline : sheet.CutLines)
        shapes.push_back(TPlainShape::Area(toDevice.mapRect(outline).toRect(),
                                           QColor(0x80, 0x80, 0x80), Qt::transparent));
    for (const TSheetText &text : SheetTexts(layout, index)) {
        QFont font = SheetTextFont(text);
        font.setPixelSize(std::max(1, int(std::lround(text.SizeMm * PreviewDotsPerMm))));
        shapes.push_back(
            TPlainShape::Written(QRect(), text.Text, toDevice.map(text.Baseline).toPoint(), font));
    }
    for (const QRectF &arm : {sheet.ScaleBar, sheet.ScaleBarDown})
        shapes.push_back(TPlainShape::Area(toDevice.mapRect(arm).toRect(), Qt::black, Qt::black));
    return shapes;
}

void PlainVisibleSheets(benchmark::State &state) {
    TSheetsDialog *window = sheetsWindow();
    const TSheetLayout &layout = *window->Layout();
    const QWidget *view = window->findChild<QScrollArea *>()->viewport();
    const QSize shown = view->size();
    const TSheetsPreview places(layout);
    struct VisibleSheet {
        QRect place;
        std::vector<TPlainShape> shapes;
    };
    std::vector<VisibleSheet> visible;
    for (int i = 0; i < int(layout.Sheets().size()); ++i)
        if (places.SheetRect(i).intersects(QRect(QPoint(0, 0), shown)))
            visible.push_back({places.SheetRect(i), sheetShapes(layout, i)});
    for (auto _ : state) {
        QImage image(shown, QImage::Format_RGB32);
        image.fill(QColor(0xa0, 0xa0, 0xa0));
        QPainter painter(&image);
        for (const VisibleSheet &sheet : visible) {
            painter.resetTransform();
            painter.fillRect(sheet.place, Qt::white);
            painter.translate(sheet.place.topLeft());
            PaintShapes(painter, sheet.shapes);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(visible.size()) + " sheets in view, " +
                   std::to_string(shown.width()) + " x " + std::to_string(shown.height()));
}

TMultiplyDialog *multiplyWindow() {
    static TMultiplyDialog *window = [] {
        Form1->MultiplyClick(nullptr);
        auto *dialog = Form1->findChild<TMultiplyDialog *>();
        control<QLineEdit>(dialog, "NumberEdt")->setText(Number40);
        control<QLineEdit>(dialog, "MultiplierEdt")->setText(Number40);
        control<QSpinBox>(dialog, "UnitHeightSpin")->setValue(WorkedUnitHeight);
        settle(dialog);
        return dialog;
    }();
    return window;
}

// The window's answer to a click as a person sees it: the events the click sets going handled,
// and the parts of the window they change painted as Qt paints them, the picture among them.
bool answered(TMultiplyDialog *window) {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    return control<TPictureView>(window, "PictureLbl")->PixelsDrawn() > 0;
}

void WorkedStep(benchmark::State &state) {
    TMultiplyDialog *window = multiplyWindow();
    auto *draw = control<QPushButton>(window, "DrawBtn");
    auto *next = control<QPushButton>(window, "NextBtn");
    for (auto _ : state) {
        draw->click();
        const bool drawn = answered(window);
        next->click();
        if (!drawn || !answered(window)) {
            state.SkipWithError("the picture was not painted");
            return;
        }
    }
    const QWidget *picture = control<QScrollArea>(window, "PictureArea")->widget();
    state.SetLabel(std::to_string(picture->width()) + " x " + std::to_string(picture->height()));
}

void PlainVisibleArea(benchmark::State &state) {
    TMultiplyDialog *window = multiplyWindow();
    // Where the window stands after a Draw and its first step.
    control<QPushButton>(window, "DrawBtn")->click();
    control<QPushButton>(window, "NextBtn")->click();
    settle(window);
    const auto *area = control<QScrollArea>(window, "PictureArea");
    const QRect shown(
        QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
        area->viewport()->size());
    const TWorkedMeasures measures{control<QSpinBox>(window, "RodWidthSpin")->value(),
                                   WorkedUnitHeight};
    TShapeRecorder recorder;
    MultiplicationPictureFor(Number40, Number40, measures).Draw(recorder);
    const std::vector<TPlainShape> visible = Within(recorder.Shapes, shown);
    for (auto _ : state) {
        QImage image(shown.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-shown.topLeft());
        PaintShapes(painter, visible);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(std::to_string(visible.size()) + " of " +
                   std::to_string(recorder.Shapes.size()) + " shapes, " +
                   std::to_string(shown.width()) + " x " + std::to_string(shown.height()) + " at " +
                   std::to_string(shown.left()) + ", " + std::to_string(shown.top()));
}

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

const TSheetLayout &laserLayout() {
    static const TSheetLayout layout = [] {
        TSheetSettings settings;
        settings.Set = TSheetSet::Both;
        settings.Sets = 30;
        return TSheetLayout(settings);
    }();
    return layout;
}

void LaserSvg(benchmark::State &state) {
    const QString file = folder().filePath(QStringLiteral("laser.svg"));
    qint64 bytes = 0;
    QStringList names;
    for (auto _ : state)
        names = WriteSheetsSvg(file, laserLayout());
    for (const QString &name : names)
        bytes += QFileInfo(name).size();
    state.SetLabel(std::to_string(names.size()) + " files, " + std::to_string(bytes) + " bytes");
}

void SameBytes(benchmark::State &state) {
    const QStringList names =
        WriteSheetsSvg(folder().filePath(QStringLiteral("bytes.svg")), laserLayout());
    std::vector<QByteArray> contents;
    for (const QString &name : names) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(name));
        contents.push_back(file.readAll());
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < contents.size(); ++i) {
            QFile file(names[qsizetype(i)]);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(contents[i]) != contents[i].size()) {
                state.SkipWithError("cannot write the files");
                return;
            }
        }
}

#define MS Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(SheetsPreviewChange)->MS;
BENCHMARK(PlainVisibleSheets)->MS;
BENCHMARK(WorkedStep)->MS;
BENCHMARK(PlainVisibleArea)->MS;
BENCHMARK(LaserSvg)->MS;
BENCHMARK(SameBytes)->MS;

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    MakeProgramWindows(TMainWindowShown::Maximized);
    QApplication::processEvents();
    const int result =
        RunWithRatios(argc, argv,
                      {{"SheetsPreviewChange/real_time", "PlainVisibleSheets/real_time"},
                       {"WorkedStep/real_time", "PlainVisibleArea/real_time"},
                       {"LaserSvg/real_time", "SameBytes/real_time"}});
    DeleteProgramWindows();
    return result;
}
