// Parsing and evaluating a fixed set of numeric expressions, against muparser doing the same
// expressions with the same variables in the same run: muparser given each text anew, and
// muparser compiling each text once and evaluating it many times. A script evaluates the same
// texts over and over, so our repeated evaluation is held against the compiled-once baseline.
#include "b_vyrazy_ciselne.h"

#include "RatioReport.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Written so that both readers take them: decimal points, no commas.
const char* const Vyrazy[] = {
    "1 + 2*3 + 4",
    "(1 + 2) * 3 - 4 / 2",
    "3.14159265358979 * r * r",
    "a*2 + b/3 - (c - 1)*4",
    "-(a + b) * (c - 2.5) / 7",
    "((a + 1) * (b + 2) - (c + 3)) / (a + b + c)",
    "2*-3 + 10 - 2 - 3",
    "body + 12.75*a - b*b/4",
};

struct Promenna {
    const char* jmeno;
    double hodnota;
};
const Promenna Promenne[] = {{"a", 1.5}, {"b", 4}, {"c", 10.25}, {"r", 2}, {"body", 17}};

TSeznamPromennych& seznam()
{
    static TSeznamPromennych s;
    if (s.Count() == 0) {
        for (const Promenna& p : Promenne) {
            VytvorPromennou(s, QString::fromUtf8(p.jmeno), TypCislo);
            s.Najdi(QString::fromUtf8(p.jmeno))->Cislo = p.hodnota;
        }
    }
    return s;
}

// muparser reads its variables through pointers, so their values live beside the parser.
struct TMuparser {
    TMuparser()
    {
        for (size_t i = 0; i < std::size(Promenne); ++i) {
            hodnoty[i] = Promenne[i].hodnota;
            parser.DefineVar(Promenne[i].jmeno, &hodnoty[i]);
        }
    }
    double hodnoty[std::size(Promenne)];
    mu::Parser parser;
};

void BM_Muparser(benchmark::State& state)
{
    TMuparser mu;
    mu::Parser& parser = mu.parser;
    std::vector<std::string> vyrazy(std::begin(Vyrazy), std::end(Vyrazy));
    for (auto _ : state) {
        double soucet = 0;
        for (const std::string& v : vyrazy) {
            parser.SetExpr(v);
            soucet += parser.Eval();
        }
        benchmark::DoNotOptimize(soucet);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(Vyrazy)));
}

void BM_MuparserCompiledOnce(benchmark::State& state)
{
    // One parser per text, each compiled once before the loop, as a caller keeping them would.
    std::vector<std::unique_ptr<TMuparser>> parsers;
    for (const char* v : Vyrazy) {
        parsers.push_back(std::make_unique<TMuparser>());
        parsers.back()->parser.SetExpr(v);
        parsers.back()->parser.Eval();
    }
    for (auto _ : state) {
        double soucet = 0;
        for (const auto& p : parsers)
            soucet += p->parser.Eval();
        benchmark::DoNotOptimize(soucet);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(Vyrazy)));
}

void BM_VyhodnotCiselnyVyraz(benchmark::State& state)
{
    const TSeznamPromennych& s = seznam();
    std::vector<QString> vyrazy;
    for (const char* v : Vyrazy)
        vyrazy.push_back(QString::fromUtf8(v));
    for (auto _ : state) {
        Extended soucet = 0;
        for (const QString& v : vyrazy)
            soucet += VyhodnotCiselnyVyraz(s, v, nullptr, nullptr, false, false);
        benchmark::DoNotOptimize(soucet);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(Vyrazy)));
}

void BM_KontrolaCiselnehoVyrazu(benchmark::State& state)
{
    const TSeznamPromennych& s = seznam();
    std::vector<QString> vyrazy;
    for (const char* v : Vyrazy)
        vyrazy.push_back(QString::fromUtf8(v));
    for (auto _ : state) {
        int dobrych = 0;
        for (const QString& v : vyrazy)
            dobrych += KontrolaCiselnehoVyrazu(s, v, nullptr, nullptr);
        benchmark::DoNotOptimize(dobrych);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(Vyrazy)));
}

} // namespace

BENCHMARK(BM_Muparser);
BENCHMARK(BM_MuparserCompiledOnce);
BENCHMARK(BM_VyhodnotCiselnyVyraz);
BENCHMARK(BM_KontrolaCiselnehoVyrazu);

// Prints each case as a ratio to muparser in the same run, after checking that both readers
// agree on every value.
int main(int argc, char** argv)
{
    {
        TMuparser vzor;
        for (const char* v : Vyrazy) {
            vzor.parser.SetExpr(v);
            const double mu = vzor.parser.Eval();
            const double my =
                static_cast<double>(VyhodnotCiselnyVyraz(seznam(), QString::fromUtf8(v), nullptr, nullptr, false, false));
            if (std::abs(mu - my) > 1e-9 * (1 + std::abs(mu))) {
                std::fprintf(stderr, "values differ for %s: muparser %.17g, ours %.17g\n", v, mu, my);
                return 1;
            }
        }
    }
    return RunWithRatios(argc, argv, "BM_Muparser", "muparser given each text anew", "", {},
                         {{"BM_VyhodnotCiselnyVyraz", "BM_MuparserCompiledOnce"}});
}
