// fuzzseeds <target> <folder>: writes seed inputs for one fuzz target (fuzz_loader or
// fuzz_qxreader) into the folder. The seeds hold what a real test holds: a master page with
// components, variables of both kinds, pages with buttons, labels, pictures and action lists with
// conditions and loops, and a transition grid with every kind of cell, so that fuzzing starts
// deep inside the loader instead of at its first check.
#include "TestWriter.h"
#include "Ukazka.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

using namespace testwriter;

namespace {

TAkceList akce(std::initializer_list<std::pair<const char*, const char*>> polozky)
{
    TAkceList list;
    for (const auto& [kod, parametr] : polozky)
        list.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return list;
}

TPicture obrazek(const char* format, TGraphicKind druh)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    TPicture p;
    p.LoadFromBytes(druh, bytes);
    return p;
}

Page stranka(const QString& jmeno, bool obrazkem)
{
    Page p;
    p.Name = jmeno;
    p.Data.Caption = QStringLiteral("Stránka ") + jmeno;
    p.Data.Width = 400;
    p.Data.Height = 300;
    p.Data.Akce = akce({{"prir", "pocet:=pocet+1"}, {"podmp", "pocet>2"}, {"prir", "text:='dost'"}, {"kpodm", ""},
                        {"cyklf", "2"}, {"zapz", "Krok [pocet]"}, {"kcykl", ""}});
    if (obrazkem) {
        p.Data.FormBackground = fbTiledBitmap;
        p.Data.BackgroundBitmap = obrazek("BMP", TGraphicKind::Bitmap);
    }
    Label l;
    l.Text = QStringLiteral("Máte [BODY] bodů, [text]");
    p.Components.push_back(LabelRecord(l));
    Button b;
    b.Actions = akce({{"body", ""}, {"cyklw", "pocet<5"}, {"prir", "pocet:=pocet+1"}, {"kcykl", ""}, {"kon", "dalsi"}});
    p.Components.push_back(ButtonRecord(b));
    Button v;
    v.Name = QStringLiteral("Volej");
    v.Top = 50;
    v.Actions = akce({{"vol", "pomoc"}, {"zapv", ""}});
    p.Components.push_back(ButtonRecord(v));
    return p;
}

Test bohatyTest()
{
    Test t;
    Page predloha = stranka(QStringLiteral("_Predloha"), false);
    predloha.Components.resize(1);
    t.Master = predloha;
    t.Pages = {stranka(QStringLiteral("uvod"), true), stranka(QStringLiteral("pomoc"), false),
               stranka(QStringLiteral("konec"), false)};
    t.Variables = {Variable::Cislo(QStringLiteral("BODY"), 0), Variable::Cislo(QStringLiteral("pocet"), 1.5L),
                   Variable::Textova(QStringLiteral("text"), QStringLiteral("žluťoučký"))};
    t.Columns = 8;
    t.Rows = 3;
    t.Transitions = {
        QStringLiteral("0,0,S,uvod,-1,-1"),   QStringLiteral("0,2,M,_Predloha,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
        QStringLiteral("1,1,V,pomoc,0,0"),    QStringLiteral("1,2,K,konec,0,2"),      QStringLiteral("2,0,P,spoj,-1,-1"),
        QStringLiteral("2,1,S,pomoc,-1,-1"),  QStringLiteral("2,2,E,,-1,-1"),         QStringLiteral("3,0,K,dal,2,0"),
        QStringLiteral("3,1,K,zpet,2,1"),     QStringLiteral("4,0,S,konec,-1,-1"),    QStringLiteral("4,1,Z,,-1,-1"),
        QStringLiteral("5,0,K,znovu,4,0"),    QStringLiteral("6,0,O,spoj,-1,-1"),     QStringLiteral("6,1,N,uvod,-1,-1"),
    };
    return t;
}

bool zapis(const QString& slozka, const QString& jmeno, const QByteArray& obsah)
{
    QFile f(QDir(slozka).filePath(jmeno));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        return false;
    std::printf("%s\n", qPrintable(f.fileName()));
    return true;
}

QByteArray soubor(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The loader's input: one byte that chooses the form (even: one file), then the file.
bool seminkaNacitani(const QString& slozka)
{
    QTemporaryDir tmp;
    bool ok = true;
    for (const auto& [jmeno, test] : {std::pair{QStringLiteral("rich"), bohatyTest()}, std::pair{QStringLiteral("sample"), UkazkovyTest()}}) {
        ok &= zapis(slozka, QStringLiteral("packed_") + jmeno, QByteArray(1, '\0') + soubor(WriteTpt(test, tmp.path(), jmeno)));
        QStringList cesty;
        for (const Page& p : test.Pages)
            cesty << p.Name + QStringLiteral(".str");
        ok &= zapis(slozka, QStringLiteral("header_") + jmeno, QByteArray(1, '\1') + HeaderRecord(test, cesty));
    }
    return ok;
}

// The reader's input: the operations first (one byte each, the target takes size / 4 + 1 of them,
// at most 64), then a stream holding every kind of value in the order the operations read them.
bool seminkaCteni(const QString& slozka)
{
    enum : char { Int = 5, Real = 6, Bool = 7, Str = 8, Ident = 9, Komp = 10, Pic = 11, List = 12, ListEnd = 4 };
    const QByteArray tok = QByteArray() + Int + Int + Int + Int + Real + Bool + Bool + Str + Str + Ident + Komp + Pic +
                           Pic + Pic + Pic + List + ListEnd;
    const QByteArray hodnoty = Write([](TqxWriter& w) {
        for (std::int64_t v : {std::int64_t(-5), std::int64_t(300), std::int64_t(-70000), std::int64_t(1) << 40})
            w.WriteInteger(v);
        w.WriteFloat(3.25L);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteString(QStringLiteral("Příliš žluťoučký kůň"));
        w.WriteString(QString(300, u'x'));
        w.WriteIdent(QStringLiteral("hlx"));
        w.WriteKomp(QStringLiteral("btn"));
        w.WritePicture(obrazek("BMP", TGraphicKind::Bitmap));
        w.WritePicture(obrazek("JPG", TGraphicKind::Jpeg));
        w.WritePicture(obrazek("ICO", TGraphicKind::Icon));
        TPicture gif;
        gif.LoadFromBytes(TGraphicKind::Gif, QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"));
        w.WritePicture(gif);
        w.WriteStrings({QStringLiteral("řádek 1"), QString(), QStringLiteral("řádek 3")});
        w.WriteListEnd();
    });
    // The target reads size / 4 + 1 operations, at most 64: with pictures in it the stream is long
    // enough for all 64, and those after ours read single tags until the data ends.
    bool ok = true;
    QByteArray maly = tok.leftJustified(64, '\0') + hodnoty; // Int is odd: the small buffer
    ok &= zapis(slozka, QStringLiteral("values_small_buffer"), maly);
    // An even first operation picks the file buffer: it reads one tag put there for it.
    QByteArray velky = (QByteArray(1, '\0') + tok).leftJustified(64, '\0') + QByteArray(1, '\x06') + hodnoty;
    ok &= zapis(slozka, QStringLiteral("values"), velky);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: fuzzseeds fuzz_loader|fuzz_qxreader <folder>\n");
        return 2;
    }
    QDir().mkpath(args[2]);
    try {
        if (args[1] == QStringLiteral("fuzz_loader"))
            return seminkaNacitani(args[2]) ? 0 : 1;
        if (args[1] == QStringLiteral("fuzz_qxreader"))
            return seminkaCteni(args[2]) ? 0 : 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "fuzzseeds: %s\n", qPrintable(e.Message()));
        return 1;
    }
    std::fprintf(stderr, "fuzzseeds: no seeds for %s\n", qPrintable(args[1]));
    return 0;
}
