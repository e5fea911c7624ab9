// The sample test as the generator writes it is the test as the editor saves it: opened in the
// editor and saved in either form in its place, or into a new folder as one file, it keeps every
// byte: variable names, page places and the order of the components are the editor's.
#include "KontejnerTestu.h"
#include "MessageCatcher.h"
#include "RecordFixtures.h"
#include "d_stranka.h"
#include "frmMainUnit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kUkazka = QStringLiteral(QUILORA_BINARY_DIR "/bin/sample");

// Every file under the folder, by its path inside it, with its bytes.
std::map<QString, QByteArray> ObsahSlozky(const QString& slozka)
{
    std::map<QString, QByteArray> obsah;
    QDirIterator it(slozka, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile f(cesta);
        if (f.open(QIODevice::ReadOnly))
            obsah[QDir(slozka).relativeFilePath(cesta)] = f.readAll();
    }
    return obsah;
}

void Kopiruj(const QString& z, const QString& kam)
{
    for (const auto& [cesta, bajty] : ObsahSlozky(z)) {
        const QString cil = QDir(kam).filePath(cesta);
        QDir().mkpath(QFileInfo(cil).path());
        QFile f(cil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
}

// Where two files part: the idents of the records up to the first differing byte.
std::string Rozdil(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return std::string();
    // The names stored before that byte, unscrambled, say which record and field it is.
    QByteArray pred = a.mid(std::max<qsizetype>(0, i - 60), std::min<qsizetype>(i, 60));
    for (char& c : pred)
        c = (c ^ char(0xB3)) >= 0x20 && (c ^ char(0xB3)) < 0x7f ? char(c ^ 0xB3) : '.';
    return "at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           " after \"" + pred.toStdString() + "\": " + a.mid(i, 12).toHex(' ').toStdString() + " vs " +
           b.mid(i, 12).toHex(' ').toStdString();
}

struct Editor {
    QTemporaryDir prostredi;
    std::unique_ptr<TfrmMain> m;

    explicit Editor(const QString& test)
    {
        m = std::make_unique<TfrmMain>(prostredi.path(), QStringList{test});
        QSignalSpy nacteno(m.get(), &TfrmMain::ProstrediNacteno);
        m->show();
        EXPECT_TRUE(nacteno.wait(10000));
    }
    ~Editor()
    {
        m->ZavriTestBezDotazu();
        m.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Every page written anew, as if each had been edited and changed back.
    void VseZmenene()
    {
        for (int i = 0; i < m->Dokument().PocetStranek(); ++i)
            m->Dokument().OznacStrankuZmenenou(*m->Dokument().DesignovaStranka(i));
    }
};

} // namespace

TEST(UlozeniUkazky, SavedInEitherFormInPlaceOrIntoANewFolderTheSampleKeepsEveryByte)
{
    ASSERT_TRUE(QFileInfo::exists(kUkazka + QStringLiteral("/ukazka.tst")));
    const std::map<QString, QByteArray> vzor = ObsahSlozky(kUkazka);
    auto porovnej = [&](const std::map<QString, QByteArray>& ulozene, const QStringList& soubory) {
        for (const QString& s : soubory) {
            SCOPED_TRACE(s.toStdString());
            ASSERT_TRUE(ulozene.count(s)) << "not written";
            ASSERT_TRUE(vzor.count(s));
            EXPECT_EQ(Rozdil(ulozene.at(s), vzor.at(s)), "");
        }
    };
    QStringList strankyTst;
    for (const auto& [cesta, bajty] : vzor)
        if (cesta != QLatin1String("ukazka.tpt"))
            strankyTst << cesta;

    for (const char* forma : {"tst", "tpt"}) {
        SCOPED_TRACE(forma);
        const bool jedenSoubor = QLatin1String(forma) == QLatin1String("tpt");
        const QString jmeno = QStringLiteral("ukazka.") + QLatin1String(forma);
        MessageCatcher zpravy;
        // In its place, every page written anew.
        {
            QTemporaryDir slozka;
            Kopiruj(kUkazka, slozka.path());
            Editor e(QDir(slozka.path()).filePath(jmeno));
            ASSERT_GT(e.m->Dokument().PocetStranek(), 0);
            EXPECT_FALSE(e.m->Dokument().JeZmenen()) << "opening changed the test";
            e.VseZmenene();
            ASSERT_TRUE(e.m->UlozTest(false));
            std::vector<QString> jmena, jmenaVzoru;
            for (const auto& [cesta, bajty] : ObsahSlozky(slozka.path()))
                jmena.push_back(cesta);
            for (const auto& [cesta, bajty] : vzor)
                jmenaVzoru.push_back(cesta);
            EXPECT_EQ(jmena, jmenaVzoru);
            porovnej(ObsahSlozky(slozka.path()), jedenSoubor ? QStringList{jmeno} : strankyTst);
        }
        // Into a new folder in the one-file form, from either form. (A test saved page by page
        // under a new name keeps its page files where they are, so its main file names them
        // there.)
        {
            QTemporaryDir slozka, nova;
            Kopiruj(kUkazka, slozka.path());
            Editor e(QDir(slozka.path()).filePath(jmeno));
            e.VseZmenene();
            ASSERT_TRUE(e.m->Kontejner().UlozTestDoJednohoSouboru(QDir(nova.path()).filePath(QStringLiteral("ukazka.tpt")), false));
            porovnej(ObsahSlozky(nova.path()), {QStringLiteral("ukazka.tpt")});
        }
        EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    }
}

namespace {

// Page files of the sample gone behind the editor's back, then Ctrl+S with Uvod changed or
// nothing changed: the save says nothing, puts every page back as the sample holds it, and the
// test opens whole. Before, only the header (and Uvod.str) were written, and the next open said
// "Soubor '…/ukazka/Otazka1.str' nelze otevřít".
TEST(UlozeniUkazky, CtrlSAfterPageFilesWentFromTheDiskPutsEveryPageBackAndTheSampleOpensWhole)
{
    ASSERT_TRUE(QFileInfo::exists(kUkazka + QStringLiteral("/ukazka.tst")));
    const std::map<QString, QByteArray> vzor = ObsahSlozky(kUkazka);
    for (const bool kazdaStranka : {false, true}) {
        for (const bool zmena : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (kazdaStranka ? "every page file gone" : "Otazka1.str gone")
                                              << (zmena ? ", Uvod changed" : ", nothing changed"));
            QTemporaryDir slozka;
            Kopiruj(kUkazka, slozka.path());
            QFile::remove(QDir(slozka.path()).filePath(QStringLiteral("ukazka.tpt")));
            const QString tst = QDir(slozka.path()).filePath(QStringLiteral("ukazka.tst"));
            MessageCatcher zpravy;
            Editor e(tst);
            const int stranek = e.m->Dokument().PocetStranek();
            ASSERT_EQ(stranek, 8);
            for (const auto& [cesta, bajty] : vzor) {
                const bool smazat = kazdaStranka ? cesta.startsWith(QLatin1String("ukazka/"))
                                                 : cesta == QLatin1String("ukazka/Otazka1.str");
                ASSERT_TRUE(!smazat || QFile::remove(QDir(slozka.path()).filePath(cesta))) << cesta.toStdString();
            }
            if (zmena)
                e.m->Dokument().OznacStrankuZmenenou(*e.m->Dokument().DesignovaStranka(0));
            e.m->Akce(QStringLiteral("Action_UlozitTest"))->trigger();
            EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
            EXPECT_FALSE(e.m->Dokument().JeZmenen());
            std::map<QString, QByteArray> ocekavany = vzor;
            ocekavany.erase(QStringLiteral("ukazka.tpt"));
            EXPECT_TRUE(ObsahSlozky(slozka.path()) == ocekavany);
            e.m->NahrajTest(tst);
            EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
            EXPECT_EQ(e.m->Dokument().PocetStranek(), stranek);
        }
    }
}

} // namespace
