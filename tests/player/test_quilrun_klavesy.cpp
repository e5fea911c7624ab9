// A held key fires once, in the real player on a display with a window manager: X sends a held
// key as release and press pairs, which the toolkit does not always see as a repeat while windows
// switch. The key is held for two seconds; each firing saves a results file, so the files count
// the firings.
#include "KindFixtures.h"
#include "PlayerFixtures.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace playerfix;

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

QStringList vysledky(const QString& slozka)
{
    return QDir(slozka).entryList({QStringLiteral("vysledky*")}, QDir::Files, QDir::Name);
}

// The results files once the first firing's file is there, however late a loaded machine writes
// it (30 s at most), and the time a second firing of the same hold, queued before the key's
// release, would take to follow it has passed.
QStringList vysledkyPoDrzeni(const QString& slozka)
{
    for (int i = 0; i < 300 && vysledky(slozka).isEmpty(); ++i)
        QThread::msleep(100);
    QThread::msleep(1500);
    return vysledky(slozka);
}

fixtures::Button tlacitko(const char* jmeno, const char* text, std::initializer_list<std::pair<const char*, const char*>> akce)
{
    fixtures::Button b;
    b.Name = QString::fromUtf8(jmeno);
    b.Text = QString::fromUtf8(text);
    b.Left = 40;
    b.Top = 60;
    b.Width = 150;
    b.TabOrder = 1;
    for (const auto& [kod, parametr] : akce)
        b.Actions.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return b;
}

// A page whose focused button saves a results file and calls a page whose focused button saves
// one and returns: a held key that fired again would walk the call and its return round.
fixtures::Test volaniTamAZpet()
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Caption = QStringLiteral("Úvod");
    uvod.Components = {fixtures::ButtonRecord(tlacitko("Tam", "Tam", {{"zapz", "tam"}, {"zazu", "vysledky"}, {"vol", "pomoc"}}))};
    fixtures::Page pomoc;
    pomoc.Name = QStringLiteral("pomoc");
    pomoc.Data.Caption = QStringLiteral("Pomoc");
    pomoc.Components = {fixtures::ButtonRecord(tlacitko("Zpet", "Zpět", {{"zapz", "zpet"}, {"zazu", "vysledky"}, {"kon", "zpet"}}))};
    t.Pages = {uvod, pomoc};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,V,pomoc,0,0"),
                     QStringLiteral("2,0,S,pomoc,-1,-1"), QStringLiteral("3,0,K,zpet,2,0"),
                     QStringLiteral("4,0,Z,,-1,-1")};
    return t;
}

void ukonci(QProcess& p)
{
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
    }
}

} // namespace

TEST(QuilrunKlavesy, AHeldKeyFiresTheFocusedButtonOnce)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    for (const char* klavesa : {"Return", "space"}) {
        SCOPED_TRACE(klavesa);
        QTemporaryDir dir;
        HracNaDispleji h;
        ASSERT_EQ(h.displej.SpustSpravceOken(), QString());
        ASSERT_EQ(h.Spust(kQuilrun, dir.path(), volaniTamAZpet(), QStringLiteral("klavesy"), QStringLiteral("Úvod")),
                  QString());
        ASSERT_TRUE(h.displej.Aktivuj(h.okno));
        h.displej.Drz(QString::fromLatin1(klavesa), 2000);
        const QStringList soubory = vysledkyPoDrzeni(dir.path());
        ukonci(h.hrac);
        ASSERT_EQ(soubory.size(), 1) << soubory.join(u' ').toStdString();
        const QString zaznam = Cp1250ToString(ReadAll(QDir(dir.path()).filePath(soubory.front())));
        EXPECT_TRUE(zaznam.contains(QStringLiteral("tam"))) << zaznam.toStdString();
    }
}

// The list of tests: a held Enter starts the chosen test once; the test ends by itself and the
// list comes back while the key is still down, and must not start the test again.
TEST(QuilrunKlavesy, AHeldEnterInTheListStartsTheTestOnce)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun)) << kQuilrun.toStdString();
    QTemporaryDir dir;
    Displej displej;
    ASSERT_EQ(displej.SpustSpravceOken(), QString());
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("prvni"));
    fixtures::WriteTst(SelfEndingTest(), dir.path(), QStringLiteral("druhy"));
    WriteIni(QDir(dir.path()).filePath(QStringLiteral("quilrun.ini")),
             {QStringLiteral("prvni.tst=První test"), QStringLiteral("druhy.tst=Druhý test")});
    const QString program = CopyOfPlayer(kQuilrun, dir.path());
    ASSERT_FALSE(program.isEmpty());
    QProcess hrac;
    hrac.setProcessEnvironment(displej.Prostredi());
    hrac.setProcessChannelMode(QProcess::MergedChannels);
    hrac.start(program, {});
    ASSERT_TRUE(hrac.waitForStarted(10000));
    const QString okno = displej.Okno(QStringLiteral("Quilora"));
    ASSERT_FALSE(okno.isEmpty()) << hrac.readAll().toStdString();
    ASSERT_TRUE(displej.Aktivuj(okno));
    displej.Drz(QStringLiteral("Return"), 2000);
    const QStringList soubory = vysledkyPoDrzeni(dir.path());
    ukonci(hrac);
    EXPECT_EQ(soubory, QStringList{QStringLiteral("vysledky_001.txt")});
}
