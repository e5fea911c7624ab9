// Drives every read operation of the tagged reader from the input: the first byte of each step
// picks the operation, the rest of the input is the stream.
#include "qxFiler.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t ops = std::min<std::size_t>(size / 4 + 1, 64);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data) + ops, static_cast<qsizetype>(size - ops));
    buffer.open(QIODevice::ReadOnly);
    try {
        TqxReader r(&buffer, data[0] & 1 ? QxClipboardBufferSize : QxFileBufferSize);
        for (std::size_t i = 0; i < ops; ++i) {
            switch (data[i] % 18) {
            case 0: r.ReadValue(); break;
            case 1: r.ReadOptionalValue(data[i] / 18); break;
            case 2: r.NextValue(); break;
            case 3: r.EndOfList(); break;
            case 4: r.ReadListEnd(); break;
            case 5: r.ReadInteger(); break;
            case 6: r.ReadFloat(); break;
            case 7: r.ReadBoolean(); break;
            case 8: r.ReadString(); break;
            case 9: r.ReadIdent(); break;
            case 10: r.ReadKomp(); break;
            case 11: { TPicture p; r.ReadPicture(p); break; }
            case 12: { QStringList l; r.ReadStrings(l); break; }
            case 13: { TPicture p; r.ReadBitmap(p); break; }
            case 14: { TPicture p; r.ReadJPEG(p); break; }
            case 15: { TPicture p; r.ReadGIF(p); break; }
            case 16: { TPicture p; r.ReadIcon(p); break; }
            case 17: { std::uint8_t b[16]; r.Read(b, data[i] / 18 % 16); break; }
            }
        }
    } catch (const Exception&) {
        // read errors and invalid pictures are the expected answer to damaged data
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole process and never destroyed: Qt's font and thread caches go with
    // the process, as in the programs.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app; // image plugins need an application object
    return 0;
}
