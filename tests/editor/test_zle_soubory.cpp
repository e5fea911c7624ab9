// Every file the editor and the player read, with something at its name that is no file they can
// read: a FIFO, a link to /dev/zero, a folder, a file they may not read, or junk. Each is read
// through the entry point the program uses for it, in a child process with a deadline and a bound
// of memory (the table runs in a process of its own, from which the children are forked): before, a FIFO waited for ever (no main window, no player window, the wizard and the
// template window frozen) and /dev/zero was read until the memory ran out (4 GB in 4 s).
#include "KontejnerFixture.h"
#include "ZleSoubory.h"

#include "IniFile.h"
#include "NastaveniEditoru.h"
#include "Picture.h"
#include "QtPrinters.h"
#include "SablonyStranek.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "frmRunTimeUnit.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using zlesoubory::Druh;

namespace {

// What a reader must give for a kind: that text, a text holding it, or any message at all.
struct Ocekavani {
    enum Jak { Presne, Obsahuje, NejakaZprava } jak;
    QString text;
};

Ocekavani presne(const QString& t) { return {Ocekavani::Presne, t}; }
Ocekavani obsahuje(const QString& t) { return {Ocekavani::Obsahuje, t}; }
Ocekavani nejakaZprava() { return {Ocekavani::NejakaZprava, {}}; }

bool sedi(const QString& dostal, const Ocekavani& o)
{
    switch (o.jak) {
    case Ocekavani::Presne: return dostal == o.text;
    case Ocekavani::Obsahuje: return dostal.contains(o.text);
    case Ocekavani::NejakaZprava:
        // Not the guard's own text, not a read as if nothing were wrong.
        return !dostal.isEmpty() && !dostal.startsWith(u'<') && dostal != u"read";
    }
    return false;
}

// The refusal the readers give for a file that cannot be opened, or any message for junk.
Ocekavani nelzeOtevrit(const QString& cesta, Druh d)
{
    if (d == Druh::Smeti)
        return nejakaZprava();
    return presne(Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(cesta), zlesoubory::Duvod(d)}));
}

// "read" when the read raised nothing; else the message of what it raised.
QString zpravaCteni(const std::function<void()>& cteni)
{
    try {
        cteni();
        return QStringLiteral("read");
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// A test of one page "uvod", page by page: its page file is stranky/uvod.str.
void zapisTest(const QString& slozka)
{
    fixtures::Test t;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    t.Pages = {p};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1")};
    fixtures::WriteTst(t, slozka, QStringLiteral("test"), QStringLiteral("stranky"));
}

struct Ctenar {
    const char* nazev;
    const char* soubor; // the file, in the folder, that is made of the kind
    std::function<void(const QString& slozka)> priprav; // the good files around it
    std::function<QString(const QString& slozka, const QString& cesta)> precti; // runs in the child
    std::function<Ocekavani(const QString& cesta, Druh d)> ocekavano;
};

} // namespace

TEST(ZleSoubory, EveryReaderRefusesWhatIsNoFileOrGivesItsDefaultsAtOnce)
{
    if (!zlesoubory::JeVlastniProces()) {
        const QString chyba = zlesoubory::VlastniProces(QStringLiteral("ZleSoubory.EveryReaderRefusesWhatIsNoFileOrGivesItsDefaultsAtOnce"));
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return;
    }
    const Ctenar ctenari[] = {
        {"the editor's settings", "quilora.ini", {},
         [](const QString&, const QString& cesta) {
             const TIniFile ini(cesta);
             return TParametry::Cti(ini) == TParametry{} && CtiPosledneOtevrene(ini).isEmpty() ? QStringLiteral("defaults")
                                                                                              : QStringLiteral("read");
         },
         [](const QString&, Druh) { return presne(QStringLiteral("defaults")); }},
        // As a missing file, a folder and a file without the section give the open page quietly.
        {"the player's list", "quilrun.ini", {},
         [](const QString&, const QString& cesta) {
             const TSeznamTestu s = CtiSeznamTestu(cesta, TfrmRunTime::MezSeznamu);
             return QStringLiteral("%1 [%2]").arg(s.Polozky.size()).arg(s.Chyba);
         },
         [](const QString& cesta, Druh d) {
             if (d == Druh::Slozka || d == Druh::Smeti)
                 return presne(QStringLiteral("0 []"));
             return presne(QStringLiteral("0 [") + Texty::sChybaNacitaniSouboruTestu + u'\r' +
                           Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(cesta), zlesoubory::Duvod(d)}) +
                           u']');
         }},
        {"the wizard's groups", "pruvodce.ini", {},
         [](const QString&, const QString& cesta) {
             return QStringLiteral("[%1]").arg(KlicePruvodce(cesta, QStringLiteral("UVOD")).join(u','));
         },
         [](const QString&, Druh) { return presne(QStringLiteral("[]")); }},
        {"a template's page", "sablona.sbl", {},
         [](const QString&, const QString& cesta) {
             return zpravaCteni([&] { NactiStrankuSablony(cesta, [] { return std::make_unique<TbaseStranka>(); }); });
         },
         nelzeOtevrit},
        // A description that cannot be read leaves the template listed under its base name.
        {"a template's description", "sablona.txt", {},
         [](const QString& slozka, const QString&) {
             const TZahlaviSablony z = NactiZahlaviSablony(slozka, QStringLiteral("sablona"));
             return QStringList{z.Titulek, z.Kategorie[0], z.Kategorie[1], z.Kategorie[2]}.join(u';');
         },
         [](const QString&, Druh d) {
             return d == Druh::Smeti ? nejakaZprava() : presne(QStringLiteral("sablona;;;"));
         }},
        {"a template's preview", "sablona.bmp", {},
         [](const QString& slozka, const QString&) {
             QString odmitnuto;
             const QImage obrazek = NactiNahledSablony(slozka, QStringLiteral("sablona"), &odmitnuto);
             return QStringLiteral("%1 [%2]").arg(obrazek.isNull() ? "none" : "a picture", odmitnuto);
         },
         [](const QString&, Druh) { return presne(QStringLiteral("none []")); }},
        {"a picture", "obrazek.bmp", {},
         [](const QString&, const QString& cesta) {
             TPicture p;
             try {
                 p.LoadFromFile(cesta);
                 return QStringLiteral("read");
             } catch (const EInvalidGraphic& e) {
                 return e.Kod() == TChybaGrafiky::NelzeOtevrit ? e.Udaje().value(1) : QStringLiteral("damaged");
             }
         },
         [](const QString&, Druh d) {
             return presne(d == Druh::Smeti ? QStringLiteral("damaged") : zlesoubory::Duvod(d));
         }},
        {"a test in the player", "test.tst", {},
         [](const QString&, const QString& cesta) {
             TTestLauncher launcher;
             return zpravaCteni([&] { launcher.LoadTest(cesta); });
         },
         nelzeOtevrit},
        {"a test in the editor", "test.tst", {},
         [](const QString&, const QString& cesta) {
             KontejnerFixture k;
             return k.kontejner.NahrajTest(cesta) ? QStringLiteral("read") : k.dialogy.Zpravy.join(u'|');
         },
         [](const QString& cesta, Druh d) {
             return d == Druh::Smeti ? nejakaZprava()
                                     : obsahuje(Format(Texty::sSouborNelzeOtevrit,
                                                       {QDir::toNativeSeparators(cesta), zlesoubory::Duvod(d)}));
         }},
        {"a page file in the player", "stranky/uvod.str", zapisTest,
         [](const QString& slozka, const QString&) {
             TTestLauncher launcher;
             return zpravaCteni([&] {
                 launcher.LoadTest(QDir(slozka).filePath(QStringLiteral("test.tst")));
                 launcher.NactiStrankuTestu(QStringLiteral("uvod"));
             });
         },
         [](const QString&, Druh d) { return d == Druh::Smeti ? nejakaZprava() : obsahuje(zlesoubory::Duvod(d)); }},
        {"a page file in the editor", "stranky/uvod.str", zapisTest,
         [](const QString& slozka, const QString&) {
             KontejnerFixture k;
             return k.kontejner.NahrajTest(QDir(slozka).filePath(QStringLiteral("test.tst"))) ? QStringLiteral("read")
                                                                                           : k.dialogy.Zpravy.join(u'|');
         },
         [](const QString&, Druh d) { return d == Druh::Smeti ? nejakaZprava() : obsahuje(zlesoubory::Duvod(d)); }},
    };
    for (const Ctenar& c : ctenari) {
        for (const Druh d : zlesoubory::Vsechny) {
            SCOPED_TRACE(std::string(c.nazev) + ", " + zlesoubory::Nazev(d));
            QTemporaryDir dir;
            zlesoubory::OtevriSlozku(dir.path());
            if (c.priprav)
                c.priprav(dir.path());
            const QString cesta = dir.filePath(QString::fromLatin1(c.soubor));
            ASSERT_TRUE(zlesoubory::Vytvor(cesta, d));
            const QString dostal = zlesoubory::Hlidane([&] { return c.precti(dir.path(), cesta); }, d == Druh::Necitelny);
            const Ocekavani o = c.ocekavano(cesta, d);
            EXPECT_TRUE(sedi(dostal, o)) << "gave: " << dostal.toStdString() << "\nexpected"
                                         << (o.jak == Ocekavani::Obsahuje ? " a text holding: " : ": ")
                                         << (o.jak == Ocekavani::NejakaZprava ? "a message" : o.text.toStdString());
        }
    }
}
