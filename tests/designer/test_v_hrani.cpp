// A page and a button edited through their property dialogs, saved by their record writers and
// played by the real player: the pupil's page shows the new look and runs the new list.
#include "VlastnostiFixtures.h"

#include "Akce.h"
#include "CodePage.h"
#include "TestFixtures.h"
#include "b_stranka.h"
#include "b_tlacitko.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// Copies the player beside the test with an ini file naming it, runs it offscreen to its end.
QString Hraj(const QString& slozka, QString& vystup)
{
    const QString kopie = QDir(slozka).filePath(QStringLiteral("quilrun"));
    if (!QFile::copy(kQuilrun, kopie))
        return QStringLiteral("no player");
    QFile(kopie).setPermissions(QFile::permissions(kQuilrun));
    QFile ini(QDir(slozka).filePath(QStringLiteral("quilrun.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return QStringLiteral("no ini");
    ini.write(StringToCp1250(QStringLiteral("[Spustit]\r\nupraveny.tst=Upravený\r\n")));
    ini.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kopie, {});
    const bool skoncil = p.waitForFinished(60000);
    if (!skoncil) {
        p.kill();
        p.waitForFinished();
    }
    vystup = QString::fromLocal8Bit(p.readAll());
    QFile zaznam(QDir(slozka).filePath(QStringLiteral("vysledky_001.txt")));
    return zaznam.open(QIODevice::ReadOnly) ? Cp1250ToString(zaznam.readAll()) : QString();
}

TEST(HraniUpravenehoTestu, PageAndButtonEditedInTheirDialogsPlayAsEdited)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun));
    VlastnostiFixture f;
    TbaseStranka stranka;
    stranka.SetName(QStringLiteral("uvod"));
    stranka.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Stary radek"), 0);
    stranka.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Tlacitko [Dalsi.text] [Dalsi.sirka] [Dalsi.x]"), 0);
    stranka.Akce.Add(QStringLiteral("zazu"), QStringLiteral("vysledky"), 0);
    stranka.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    auto* tlacitko = new TbaseButton(&stranka);
    tlacitko->setObjectName(QStringLiteral("Dalsi"));
    tlacitko->setGeometry(10, 10, 75, 25);
    tlacitko->SetCaptionNoSubst(QStringLiteral("OK"));

    {
        // The page: a new title, an ellipse, and the first action deleted in the tree.
        Tv_stranka_dlg dlg;
        dlg.NactiVlastnosti(&stranka);
        dlg.show();
        Napis(dlg.edtNadpis, QStringLiteral("Upraveno"));
        QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarElipsa"), Qt::LeftButton);
        NaZalozku(dlg, "tabAkce");
        auto* editor = dlg.findChild<TAkceEditor*>();
        ASSERT_NE(editor, nullptr);
        editor->Akce(QStringLiteral("Action_SmazatAkci"))->trigger();
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        Tv_tlacitko_dlg dlg;
        dlg.NactiVlastnosti(tlacitko);
        dlg.show();
        Napis(dlg.edtText, QStringLiteral("Pokracuj"));
        NaZalozku(dlg, "tabZakladni");
        Napis(dlg.edtX, QStringLiteral("40"));
        Napis(dlg.edtSirka, QStringLiteral("140"));
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stranka.Caption(), QStringLiteral("Upraveno"));
    EXPECT_EQ(stranka.FormShape(), fshpEllipse);
    ASSERT_EQ(stranka.Akce.Count(), 3);

    // Saved by the writers of the page and the button.
    fixtures::Test t;
    fixtures::Page p;
    p.Name = stranka.Name();
    p.Data = stranka.DataStranky();
    p.Components.push_back([tlacitko](TqxWriter& w) { tlacitko->UlozKomponentu(w); });
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    QTemporaryDir dir;
    fixtures::WriteTst(t, dir.path(), QStringLiteral("upraveny"));

    QString vystup;
    const QString zaznam = Hraj(dir.path(), vystup);
    EXPECT_FALSE(zaznam.contains(QStringLiteral("Stary radek"))) << zaznam.toStdString();
    EXPECT_TRUE(zaznam.contains(QStringLiteral("Tlacitko Pokracuj 140 40"))) << zaznam.toStdString()
                                                                             << vystup.toStdString();
}

} // namespace
