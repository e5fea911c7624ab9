// Reading and writing a 10 MB stream of mixed values, against copying the same bytes with memcpy.
#include "qxFiler.h"

#include <QBuffer>
#include <QDataStream>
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

// The same values as QDataStream writes them: the ident and the text as QStrings, the integer as
// 64 bits, the real as a double, the boolean as a byte.
const QByteArray& dataStream10MB()
{
    static const QByteArray s = [] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        const QByteArray& src = stream10MB();
        QBuffer buffer;
        buffer.setData(src);
        buffer.open(QIODevice::ReadOnly);
        TqxReader r(&buffer);
        while (!r.EndOfList()) {
            out << r.ReadIdent() << static_cast<qint64>(r.ReadInteger()) << r.ReadString()
                << static_cast<double>(r.ReadFloat()) << r.ReadBoolean();
        }
        return bytes;
    }();
    return s;
}

// Reading as a record reader does: idents compared where they lie, texts decoded into a string
// that is reused because nothing keeps them.
void BM_ReadMixedValues(benchmark::State& state)
{
    const QByteArray& src = stream10MB();
    std::int64_t values = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(src);
        buffer.open(QIODevice::ReadOnly);
        TqxReader r(&buffer);
        std::int64_t sum = 0;
        QString text;
        values = 0;
        while (!r.EndOfList()) {
            sum += r.ReadIdentName() == "hlx";
            sum += r.ReadInteger();
            r.ReadString(text);
            sum += text.size();
            sum += static_cast<std::int64_t>(r.ReadFloat());
            sum += r.ReadBoolean();
            values += 5;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * src.size());
    state.SetItemsProcessed(state.iterations() * values);
}

// Reading with a new string for every text and ident, as a caller that keeps them does.
void BM_ReadMixedValuesKeepingStrings(benchmark::State& state)
{
    const QByteArray& src = stream10MB();
    std::int64_t values = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(src);
        buffer.open(QIODevice::ReadOnly);
        TqxReader r(&buffer);
        std::int64_t sum = 0;
        values = 0;
        while (!r.EndOfList()) {
            sum += r.ReadIdent().size();
            sum += r.ReadInteger();
            sum += r.ReadString().size();
            sum += static_cast<std::int64_t>(r.ReadFloat());
            sum += r.ReadBoolean();
            values += 5;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * src.size());
    state.SetItemsProcessed(state.iterations() * values);
}

void BM_QDataStreamSameValues(benchmark::State& state)
{
    const QByteArray& src = dataStream10MB();
    std::int64_t values = 0;
    for (auto _ : state) {
        QDataStream in(src);
        std::int64_t sum = 0;
        QString ident, text;
        qint64 integer;
        double real;
        bool flag;
        values = 0;
        while (!in.atEnd()) {
            in >> ident >> integer >> text >> real >> flag;
            sum += ident.size() + integer + text.size() + static_cast<std::int64_t>(real) + flag;
            values += 5;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * values);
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
BENCHMARK(BM_ReadMixedValuesKeepingStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDataStreamSameValues)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMixedValues)->Unit(benchmark::kMillisecond);

// Prints each case as a ratio to the memcpy baseline of the same run.
int main(int argc, char** argv)
{
    return RunWithRatios(argc, argv, "Memcpy", "memcpy", "%-28s %8.1fx %s\n", {},
                         {{"BM_ReadMixedValues", "BM_QDataStreamSameValues"},
                          {"BM_ReadMixedValuesKeepingStrings", "BM_QDataStreamSameValues"}});
}
