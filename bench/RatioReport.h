#pragma once
// Runs the registered benchmarks, each at least 10 times, and prints every case's median as a
// ratio to the median of a baseline case measured in the same run, with the absolute time per
// item (a case that calls SetItemsProcessed) or per iteration.
//
// Each case is compared with the baseline whose name is given for it by `baselineOf` (the first
// case whose name holds that text); the default compares everything with one baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

inline int RunWithRatios(int argc, char** argv, const char* baseline, const char* label, const char* /*format*/,
                         std::function<std::string(const std::string&)> baselineOf = {})
{
    // At least 10 repetitions, reported as their median, unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    bool repetitions = false;
    for (int i = 1; i < argc; ++i)
        repetitions |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    static char reps[] = "--benchmark_repetitions=10";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!repetitions) {
        args.push_back(reps);
        args.push_back(aggregates);
    }
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());

    struct Median {
        std::string name;
        double ns; // real time per iteration
        double nsPerItem; // 0 when the case counts no items
    };
    struct Collect : benchmark::ConsoleReporter {
        std::vector<Median> medians;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            for (const auto& r : runs) {
                const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
                const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
                if (!median && !single)
                    continue;
                const double ns = r.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                  benchmark::GetTimeUnitMultiplier(r.time_unit);
                double perItem = 0;
                const auto it = r.counters.find("items_per_second");
                if (it != r.counters.end() && it->second.value > 0)
                    perItem = 1e9 / it->second.value;
                medians.push_back({r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args), ns, perItem});
            }
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto find = [&](const std::string& key) -> const Median* {
        for (const Median& m : reporter.medians)
            if (m.name.find(key) != std::string::npos)
                return &m;
        return nullptr;
    };
    std::printf("\nmedians of the repetitions, as ratios to the baseline (%s):\n", label);
    for (const Median& m : reporter.medians) {
        const Median* base = find(baselineOf ? baselineOf(m.name) : std::string(baseline));
        const auto time = [](double ns) {
            char buf[32];
            if (ns >= 1e6)
                std::snprintf(buf, sizeof buf, "%.3f ms", ns / 1e6);
            else if (ns >= 1e3)
                std::snprintf(buf, sizeof buf, "%.3f us", ns / 1e3);
            else
                std::snprintf(buf, sizeof buf, "%.1f ns", ns);
            return std::string(buf);
        };
        std::printf("%-44s %9.3fx %-28s %12s per %s\n", m.name.c_str(), base && base->ns > 0 ? m.ns / base->ns : 0.0,
                    base ? ("of " + base->name).c_str() : "(no baseline)",
                    time(m.nsPerItem > 0 ? m.nsPerItem : m.ns).c_str(), m.nsPerItem > 0 ? "item" : "iteration");
    }
    return 0;
}
