// Feeds the input to the RTF reader as a stored rich text: the bytes decoded from CP1250 as
// the record reader does. Whatever it holds, the reader either fills the document or raises
// its read error; what it filled must write out and read back.
#include "CodePage.h"
#include "Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = Cp1250ToString(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QTextDocument doc;
    try {
        RtfToDocument(text, doc);
    } catch (const ERtfError&) {
        return 0; // damaged text is a read error
    }
    // Our own writer's output always reads back, to the same lines.
    const QStringList lines = DocumentToRtf(doc);
    QTextDocument back;
    back.setDefaultFont(doc.defaultFont());
    try {
        RtfToDocument(lines.join(QLatin1String("\r\n")), back);
    } catch (const ERtfError&) {
        std::abort();
    }
    const QStringList again = DocumentToRtf(back);
    if (again != lines) {
        // Printed so that a failing run shows where the two writings part.
        for (qsizetype i = 0; i < std::max(lines.size(), again.size()); ++i) {
            const QString a = i < lines.size() ? lines[i] : QString();
            const QString b = i < again.size() ? again[i] : QString();
            if (a != b)
                std::fprintf(stderr, "line %lld:\n  first: %s\n  again: %s\n", static_cast<long long>(i),
                             qPrintable(a), qPrintable(b));
        }
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process: the document's fonts need an application object.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}
