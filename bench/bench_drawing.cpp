// The cost of drawing: a full set on a bitmap, and the whole Draw command of the main window
// (bitmap created, drawn, handed to the picture area), each at the initial measures (40, 24)
// and at the largest (100, 100), beside the cost of only creating and filling a bitmap of the
// same size.
#include "RatioReport.h"

#include "app/U_Dorvelle.h"
#include "app/U_DorvelleInfo.h"
#include "canvas/Bitmap.h"
#include "widgets/Application.h"
#include "widgets/UpDown.h"

namespace {

constexpr int RodGap = 5;

struct Measures {
    int rodWidth, unitHeight;
    int width() const { return (rodWidth + RodGap) * 12; }
    int height() const { return unitHeight * 47; }
};

Measures measuresOf(const benchmark::State &state) {
    return {int(state.range(0)), int(state.range(1))};
}

void CreateAndFill(benchmark::State &state) {
    const Measures m = measuresOf(state);
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.Canvas().SetBrushColor(clWhite);
        bitmap.SetHeight(m.height());
        bitmap.SetWidth(m.width());
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
    state.SetLabel(std::to_string(m.width()) + " x " + std::to_string(m.height()));
}

void DrawRodSet(benchmark::State &state) {
    const Measures m = measuresOf(state);
    TBitmap bitmap;
    bitmap.Canvas().SetBrushColor(clWhite);
    bitmap.SetSize(m.width(), m.height());
    TRodSet rods;
    rods.RodWidth = m.rodWidth;
    rods.UnitHeight = m.unitHeight;
    rods.RodGap = RodGap;
    for (auto _ : state) {
        rods.DrawRodSet(bitmap.Canvas());
        benchmark::DoNotOptimize(bitmap.Image().constBits());
    }
}

void DrawCommand(benchmark::State &state) {
    const Measures m = measuresOf(state);
    Form1->BarWidthUpDn->SetPosition(m.rodWidth);
    Form1->BarHeightUpDn->SetPosition(m.unitHeight);
    for (auto _ : state)
        Form1->DrawItBtnClick(nullptr);
}

#define AT_BOTH_SIZES Args({40, 24})->Args({100, 100})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(CreateAndFill)->AT_BOTH_SIZES;
BENCHMARK(DrawRodSet)->AT_BOTH_SIZES;
BENCHMARK(DrawCommand)->AT_BOTH_SIZES;

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Form1 = new TForm1;
    Form1->showMaximized();
    InfoForm = new TInfoForm;
    QApplication::processEvents();

    const int result =
        RunWithRatios(argc, argv,
                      {{"DrawRodSet/40/24/real_time", "CreateAndFill/40/24/real_time"},
                       {"DrawCommand/40/24/real_time", "CreateAndFill/40/24/real_time"},
                       {"DrawRodSet/100/100/real_time", "CreateAndFill/100/100/real_time"},
                       {"DrawCommand/100/100/real_time", "CreateAndFill/100/100/real_time"}});
    delete InfoForm;
    delete Form1;
    return result;
}
