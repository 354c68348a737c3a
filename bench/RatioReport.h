#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks, prints their figures as usual and then, for each pair of
// benchmark names, the ratio of their real times. Nothing is checked against a target.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Pair = std::pair<std::string, std::string>;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(const std::vector<Pair> &pairs) const {
        std::printf("\n%-44s %-44s %8s\n", "Benchmark", "beside", "ratio");
        for (const auto &[numerator, denominator] : pairs) {
            const auto a = realTimes_.find(numerator), b = realTimes_.find(denominator);
            if (a == realTimes_.end() || b == realTimes_.end() || b->second <= 0)
                continue;
            std::printf("%-44s %-44s %8.2f\n", numerator.c_str(), denominator.c_str(),
                        a->second / b->second);
        }
    }

private:
    std::map<std::string, double> realTimes_;
};

inline int RunWithRatios(int argc, char **argv, const std::vector<RatioReporter::Pair> &pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
