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
                         std::function<std::string(const std::string&)> baselineOf = {},
                         std::vector<std::pair<std::string, std::string>> alsoCompare = {})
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
    // Cases run at several sizes ("name/size" counting items): their cost per item at each size,
    // and the cost at the largest size against that at the second one (a linear case stays near 1).
    std::vector<std::string> curves;
    for (const Median& m : reporter.medians) {
        const auto slash = m.name.rfind('/');
        if (slash == std::string::npos || m.nsPerItem <= 0 || m.name.find_first_not_of("0123456789", slash + 1) != std::string::npos)
            continue;
        const std::string curve = m.name.substr(0, slash);
        bool known = false;
        for (const auto& c : curves)
            known |= c == curve;
        if (!known)
            curves.push_back(curve);
    }
    if (!curves.empty())
        std::printf("\ncost per item by size (last/second: the largest size against the second):\n");
    for (const std::string& curve : curves) {
        std::vector<const Median*> points;
        for (const Median& m : reporter.medians)
            if (m.name.rfind(curve + "/", 0) == 0 && m.name.find('/', curve.size() + 1) == std::string::npos && m.nsPerItem > 0)
                points.push_back(&m);
        std::printf("%-40s", curve.c_str());
        for (const Median* m : points)
            std::printf(" %s: %.1f us", m->name.substr(curve.size() + 1).c_str(), m->nsPerItem / 1e3);
        if (points.size() >= 3)
            std::printf("  last/second %.2fx", points.back()->nsPerItem / points[1]->nsPerItem);
        std::printf("\n");
    }
    for (const auto& [what, against] : alsoCompare) {
        const Median* a = find(what);
        const Median* b = find(against);
        if (a && b && b->ns > 0)
            std::printf("%-44s %9.3fx of %s\n", a->name.c_str(), a->ns / b->ns, b->name.c_str());
    }
    return 0;
}
