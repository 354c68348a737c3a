// Exports as whole processes, in the same run:
// - `dorvelle --export rods.png` at the initial settings (what "Draw it" draws, 540 x 1128) and
//   `dorvelle --multiply <40 digits>x9 --export product.png`, the largest worked multiplication,
//   each beside plain_png, a plain Qt program drawing the same shapes and texts with QPainter
//   and writing them with the same encoder settings (a palette image at quality 65), and beside
//   libpng_palette, libpng writing the same palette pixels from memory at the same level: the
//   floor of any such export;
// - the peak memory of `--export` at 100/100 (1260 x 4700), as bitmaps of that size above the
//   same program's peak for a tiny picture; that of white_png, the least a Qt program does to
//   write a white PNG of the size, beside it.
#include "RatioReport.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

const std::string Number40 = "1234567890123456789012345678901234567890";

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

std::string outputFile(const char *name) {
    return folder().filePath(QString::fromLatin1(name)).toStdString();
}

// Runs the program to its end; its peak resident memory in KiB, or -1 when it failed.
long run(std::vector<std::string> arguments) {
    std::vector<std::string> environment;
    for (char **v = environ; *v; ++v)
        if (!std::string(*v).starts_with("QT_QPA_PLATFORM="))
            environment.push_back(*v);
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> env, argv;
    for (std::string &variable : environment)
        env.push_back(variable.data());
    env.push_back(nullptr);
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

QSize sizeOf(const std::string &file) {
    return QImageReader(QString::fromStdString(file)).size();
}

std::vector<std::string> rodsExport(const std::string &file, const char *rodWidth,
                                    const char *unitHeight) {
    return {DORVELLE_PROGRAM, "--export",      file,      "--rod-width",
            rodWidth,         "--unit-height", unitHeight};
}

std::vector<std::string> multiplyExport(const std::string &file) {
    return {DORVELLE_PROGRAM, "--multiply", Number40 + "x9", "--export", file};
}

std::vector<std::string> whitePng(QSize size, const std::string &file) {
    return {WHITE_PNG_PROGRAM, std::to_string(size.width()), std::to_string(size.height()), file};
}

std::vector<std::string> plainPng(const std::string &file, const char *rodWidth,
                                  const char *unitHeight) {
    return {PLAIN_PNG_PROGRAM, "rods", rodWidth, unitHeight, file};
}

// The palette pixels of a PNG the program wrote, as libpng_palette reads them.
std::string palettePixels(const std::string &png) {
    const QImage image(QString::fromStdString(png));
    if (image.format() != QImage::Format_Indexed8)
        qFatal("%s is not a palette image", png.c_str());
    const std::string file = png + ".pixels";
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", file.c_str());
    out.write(QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) + ' ' +
              QByteArray::number(image.colorCount()) + '\n');
    for (const QRgb colour : image.colorTable()) {
        const char rgb[] = {char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))};
        out.write(rgb, 3);
    }
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width());
    return file;
}

void Repeat(benchmark::State &state, const std::vector<std::string> &arguments) {
    for (auto _ : state)
        if (run(arguments) < 0) {
            state.SkipWithError("the program failed");
            break;
        }
}

void RodsPng(benchmark::State &state) {
    Repeat(state, rodsExport(outputFile("rods.png"), "40", "24"));
}

void PlainPngOfRods(benchmark::State &state) {
    Repeat(state, plainPng(outputFile("plain-rods.png"), "40", "24"));
}

void LibpngOfRods(benchmark::State &state) {
    const std::string rods = outputFile("rods-pixels.png");
    run(rodsExport(rods, "40", "24"));
    Repeat(state, {LIBPNG_PROGRAM, palettePixels(rods), outputFile("libpng-rods.png")});
}

void MultiplyPng(benchmark::State &state) {
    Repeat(state, multiplyExport(outputFile("product.png")));
}

void PlainPngOfProduct(benchmark::State &state) {
    Repeat(state,
           {PLAIN_PNG_PROGRAM, "multiply", Number40 + "x9", outputFile("plain-product.png")});
}

void LibpngOfProduct(benchmark::State &state) {
    const std::string product = outputFile("product-pixels.png");
    run(multiplyExport(product));
    Repeat(state, {LIBPNG_PROGRAM, palettePixels(product), outputFile("libpng-product.png")});
}

// Peak memory above a tiny picture's, in bitmaps of the large picture's size (4 bytes a pixel).
void PeakMemory(benchmark::State &state, bool program) {
    const std::string large = outputFile("large.png"), tiny = outputFile("tiny.png");
    run(rodsExport(large, "100", "100"));
    const QSize size = sizeOf(large);
    long peak = 0, base = 0;
    for (auto _ : state) {
        if (program) {
            peak = run(rodsExport(large, "100", "100"));
            base = run(rodsExport(tiny, "1", "1"));
        } else {
            peak = run(whitePng(size, large));
            base = run(whitePng(QSize(1, 1), tiny));
        }
    }
    const double bitmapKiB = double(size.width()) * size.height() * 4 / 1024;
    state.counters["base_MiB"] = double(base) / 1024;
    state.counters["peak_MiB"] = double(peak) / 1024;
    state.counters["bitmaps"] = double(peak - base) / bitmapKiB;
    state.SetLabel(std::to_string(size.width()) + " x " + std::to_string(size.height()));
}

#define PROCESSES Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)
BENCHMARK(RodsPng)->PROCESSES;
BENCHMARK(PlainPngOfRods)->PROCESSES;
BENCHMARK(LibpngOfRods)->PROCESSES;
BENCHMARK(MultiplyPng)->PROCESSES;
BENCHMARK(PlainPngOfProduct)->PROCESSES;
BENCHMARK(LibpngOfProduct)->PROCESSES;
BENCHMARK_CAPTURE(PeakMemory, dorvelle, true)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, white_png, false)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    return RunWithRatios(
        argc, argv,
        {{"RodsPng/iterations:10/real_time", "PlainPngOfRods/iterations:10/real_time"},
         {"RodsPng/iterations:10/real_time", "LibpngOfRods/iterations:10/real_time"},
         {"MultiplyPng/iterations:10/real_time", "PlainPngOfProduct/iterations:10/real_time"},
         {"MultiplyPng/iterations:10/real_time", "LibpngOfProduct/iterations:10/real_time"}});
}
