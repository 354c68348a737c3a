// Exports as whole processes, each beside the least a Qt program does to write a white PNG of
// the same size (white_png), in the same run:
// - `dorvelle --export rods.png` at the initial settings (what "Draw it" draws, 540 x 1128);
// - `dorvelle --multiply <40 digits>x9 --export product.png`, the largest worked multiplication;
// - the peak memory of `--export` at 100/100 (1260 x 4700), as bitmaps of that size above the
//   same program's peak for a tiny picture; white_png's figure beside it.
#include "RatioReport.h"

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

void WhitePngOfRods(benchmark::State &state) {
    const std::string rods = outputFile("rods-size.png");
    run(rodsExport(rods, "40", "24"));
    Repeat(state, whitePng(sizeOf(rods), outputFile("white-rods.png")));
}

void MultiplyPng(benchmark::State &state) {
    Repeat(state, multiplyExport(outputFile("product.png")));
}

void WhitePngOfProduct(benchmark::State &state) {
    const std::string product = outputFile("product-size.png");
    run(multiplyExport(product));
    Repeat(state, whitePng(sizeOf(product), outputFile("white-product.png")));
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

BENCHMARK(RodsPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(WhitePngOfRods)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(MultiplyPng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(WhitePngOfProduct)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_CAPTURE(PeakMemory, dorvelle, true)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, white_png, false)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    return RunWithRatios(
        argc, argv,
        {{"RodsPng/iterations:20/real_time", "WhitePngOfRods/iterations:20/real_time"},
         {"MultiplyPng/iterations:20/real_time", "WhitePngOfProduct/iterations:20/real_time"}});
}
