// Reading and writing a 10 MB stream of mixed values, against copying the same bytes with memcpy.
#include "qxFiler.h"

#include <QBuffer>
#include "RatioReport.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

QByteArray makeStream(int targetBytes)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TqxWriter w(&buffer);
    int i = 0;
    while (w.GetPosition() < targetBytes) {
        w.WriteIdent(QStringLiteral("hlx"));
        w.WriteInteger(i * 37);
        w.WriteString(QStringLiteral("Tlačítko číslo %1").arg(i));
        w.WriteFloat(i * 0.5L);
        w.WriteBoolean(i & 1);
        ++i;
    }
    w.WriteListEnd();
    w.FlushBuffer();
    return bytes;
}

const QByteArray& stream10MB()
{
    static const QByteArray s = makeStream(10 * 1024 * 1024);
    return s;
}

void BM_MemcpyBaseline(benchmark::State& state)
{
    const QByteArray& src = stream10MB();
    std::vector<char> dst(static_cast<size_t>(src.size()));
    for (auto _ : state) {
        std::memcpy(dst.data(), src.constData(), dst.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}

void BM_ReadMixedValues(benchmark::State& state)
{
    const QByteArray& src = stream10MB();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(src);
        buffer.open(QIODevice::ReadOnly);
        TqxReader r(&buffer);
        std::int64_t sum = 0;
        while (!r.EndOfList()) {
            sum += r.ReadIdent().size();
            sum += r.ReadInteger();
            sum += r.ReadString().size();
            sum += static_cast<std::int64_t>(r.ReadFloat());
            sum += r.ReadBoolean();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}

void BM_WriteMixedValues(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray bytes = makeStream(10 * 1024 * 1024);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * stream10MB().size());
}

} // namespace

BENCHMARK(BM_MemcpyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMixedValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMixedValues)->Unit(benchmark::kMillisecond);

// Prints each case as a ratio to the memcpy baseline of the same run.
int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv, "Memcpy", "memcpy", "%-28s %8.1fx %s\n");
}
