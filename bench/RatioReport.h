#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks, prints their figures as usual and then, for each pair of
// benchmark names, the ratio of the medians of their repetitions' real times, and beside it the
// least and the greatest ratio of a repetition to the baseline's repetition of the same number.
// The repetitions of all benchmarks are interleaved in a random order, so that a change in the
// machine's load falls on both sides of a pair alike. Nothing is checked against a target.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pair = std::pair<std::string, std::string>;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTimes_[run.run_name.str()].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<Pair> &pairs) const {
        std::printf("\n%-44s %-44s %8s %15s\n", "Benchmark", "beside", "ratio", "spread");
        for (const auto &[numerator, denominator] : pairs) {
            const auto a = realTimes_.find(numerator), b = realTimes_.find(denominator);
            if (a == realTimes_.end() || b == realTimes_.end() || median(b->second) <= 0)
                continue;
            double least = 0, greatest = 0;
            const std::size_t count = std::min(a->second.size(), b->second.size());
            for (std::size_t i = 0; i < count; ++i) {
                const double ratio = a->second[i] / b->second[i];
                least = i == 0 ? ratio : std::min(least, ratio);
                greatest = i == 0 ? ratio : std::max(greatest, ratio);
            }
            std::printf("%-44s %-44s %8.2f %6.2f to %5.2f\n", numerator.c_str(),
                        denominator.c_str(), median(a->second) / median(b->second), least,
                        greatest);
        }
    }

private:
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> realTimes_;
};

// Five repetitions of each benchmark, interleaved, unless the arguments say otherwise.
inline int RunWithRatios(int argc, char **argv, const std::vector<RatioReporter::Pair> &pairs) {
    std::vector<char *> arguments(argv, argv + argc);
    const auto given = [&](const char *flag) {
        return std::any_of(arguments.begin(), arguments.end(), [flag](const char *argument) {
            return std::strncmp(argument, flag, std::strlen(flag)) == 0;
        });
    };
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions"))
        arguments.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving"))
        arguments.push_back(interleaving);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
