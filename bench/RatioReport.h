#pragma once
// Runs the registered benchmarks and prints each case as a ratio to the baseline case (the
// first whose name holds `baseline`) measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

inline int RunWithRatios(int argc, char** argv, const char* baseline, const char* label, const char* format)
{
    benchmark::Initialize(&argc, argv);
    struct Collect : benchmark::ConsoleReporter {
        std::vector<std::pair<std::string, double>> times;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            for (const auto& r : runs)
                times.emplace_back(r.benchmark_name(), r.GetAdjustedRealTime());
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double base = 0;
    for (auto& [name, t] : reporter.times)
        if (base == 0 && name.find(baseline) != std::string::npos)
            base = t;
    for (auto& [name, t] : reporter.times)
        if (base > 0)
            std::printf(format, name.c_str(), t / base, label);
    return 0;
}
