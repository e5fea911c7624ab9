// Components edited through their property dialogs, saved by their record writers and played:
// the pupil's page shows the new look, runs the new list and scores by the new answers.
#include "JadroBezOkna.h"
#include "VlastnostiFixtures.h"
#include "test_v_spolecne.h"
#include "../engine/BehTestu.h"
#include "KindFixtures.h"
#include "b_budik.h"
#include "b_edit.h"
#include "b_moznosti.h"
#include "r_edit.h"
#include "r_moznosti.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_moznosti.h"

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
#include <QTableWidget>
#include <QToolButton>

namespace {

// The player's path is fixed at build time from QUILORA_BINARY_DIR.
const QString kQuilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");

// Copies the player beside the test with an ini file naming it, runs it offscreen to its end.
QString Hraj(const QString& slozka, QString& vystup)
{
    // QFile::copy does not overwrite an existing file, so this needs a folder where no player has
    // been copied yet.
    const QString kopie = QDir(slozka).filePath(QStringLiteral("quilrun"));
    if (!QFile::copy(kQuilrun, kopie))
        return QStringLiteral("no player");
    // The copy receives the original's permissions, so it can be executed.
    QFile(kopie).setPermissions(QFile::permissions(kQuilrun));
    QFile ini(QDir(slozka).filePath(QStringLiteral("quilrun.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return QStringLiteral("no ini");
    // The ini is written in CP1250, which the player reads; it names upraveny.tst with the title
    // "Upravený".
    ini.write(StringToCp1250(QStringLiteral("[Spustit]\r\nupraveny.tst=Upravený\r\n")));
    ini.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the player run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // Merged channels put both standard output and standard error into vystup for failure
    // messages.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kopie, {});
    // If the player has not finished within 60 seconds it is killed and then waited for, so no
    // process outlives the test.
    const bool skoncil = p.waitForFinished(60000);
    if (!skoncil) {
        p.kill();
        p.waitForFinished();
    }
    vystup = QString::fromLocal8Bit(p.readAll());
    QFile zaznam(QDir(slozka).filePath(QStringLiteral("vysledky_001.txt")));
    // Returns the results file decoded from CP1250, or an empty string if the run wrote none. Only
    // the texts "no player" and "no ini" mark a failure to start.
    return zaznam.open(QIODevice::ReadOnly) ? Cp1250ToString(zaznam.readAll()) : QString();
}

// The page and the button are edited only through their dialogs, saved by their own writers and
// played by the real player. The results file must show the edits.
TEST(HraniUpravenehoTestu, PageAndButtonEditedInTheirDialogsPlayAsEdited)
{
    ASSERT_TRUE(QFileInfo::exists(kQuilrun));
    VlastnostiFixture f;
    TJadroBezOkna jadro;
    TbaseStranka stranka;
    stranka.SetName(QStringLiteral("uvod"));
    stranka.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Stary radek"), 0);
    // This line of the results file names the button's text, width and x, so after the edits it
    // must read "Tlacitko Pokracuj 140 40".
    stranka.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Tlacitko [Dalsi.text] [Dalsi.sirka] [Dalsi.x]"), 0);
    stranka.Akce.Add(QStringLiteral("zazu"), QStringLiteral("vysledky"), 0);
    stranka.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    auto* tlacitko = new TbaseButton(&stranka);
    tlacitko->setObjectName(QStringLiteral("Dalsi"));
    tlacitko->setGeometry(10, 10, 75, 25);
    tlacitko->SetCaptionNoSubst(QStringLiteral("OK"));

    {
        // The page: a new title, an ellipse, and the first action deleted in the tree.
        Tv_stranka_dlg dlg(jadro);
        dlg.NactiVlastnosti(&stranka);
        dlg.show();
        Napis(dlg.edtNadpis, QStringLiteral("Upraveno"));
        QTest::mouseClick(Dite<QToolButton>(dlg, "btnTvarElipsa"), Qt::LeftButton);
        NaZalozku(dlg, "tabAkce");
        auto* editor = dlg.findChild<TAkceEditor*>();
        ASSERT_NE(editor, nullptr);
        // The delete action removes the first action, "Stary radek", leaving three of the four.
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
    // The button is written by its own UlozKomponentu, so the test plays exactly the record that
    // the edit produced.
    p.Components.push_back([tlacitko](TqxWriter& w) { tlacitko->UlozKomponentu(w); });
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    QTemporaryDir dir;
    fixtures::WriteTst(t, dir.path(), QStringLiteral("upraveny"));

    QString vystup;
    const QString zaznam = Hraj(dir.path(), vystup);
    // If "Stary radek" is missing, the deletion reached the played file; on failure the player's
    // output is also printed.
    EXPECT_FALSE(zaznam.contains(QStringLiteral("Stary radek"))) << zaznam.toStdString();
    EXPECT_TRUE(zaznam.contains(QStringLiteral("Tlacitko Pokracuj 140 40"))) << zaznam.toStdString()
                                                                             << vystup.toStdString();
}

} // namespace

// Answers, points and the time table set through the options, edit-line and countdown dialogs
// decide what a pupil's answers score in a run of the written test.
TEST(HraniUpravenehoTestu, AnswersAndTimeTableSetInTheirDialogsScoreInARun)
{
    VlastnostiFixture f;
    QWidget stranka;
    fixtures::Options o;
    o.Name = QStringLiteral("Mesta");
    o.Items = {{QStringLiteral("Praha"), QStringLiteral("0")}, {QStringLiteral("Brno"), QStringLiteral("0")}};
    TbaseMoznosti moznosti(&stranka);
    vtest::Nacti(moznosti, fixtures::OptionsRecord(o));
    fixtures::Edit e;
    e.Name = QStringLiteral("Radek");
    // The edit line and the countdown are given different heights than the options, which stay at
    // the fixture's default.
    e.Top = 150;
    TbaseEdit radek(&stranka);
    vtest::Nacti(radek, fixtures::EditRecord(e));
    fixtures::Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Top = 200;
    TbaseBudik budik(&stranka);
    vtest::Nacti(budik, fixtures::CountdownRecord(c));

    {
        // One answer, the second item right, three points for it.
        Tv_moznosti_dlg dlg;
        dlg.NactiVlastnosti(&moznosti);
        dlg.show();
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
        vtest::Klikni(dlg, "rdbJedna");
        vtest::Napis(dlg, "edtBodyZaSpravnou", QStringLiteral("3"));
        // Double-clicking the points cell of row 1 marks the second item, "Brno", as right.
        dlg.PoklepNaBunku(1, Tv_moznosti_dlg::colBody);
        ASSERT_EQ(vtest::Potvrd(dlg), 1);
    }
    {
        // A whole number, right when it is 5 or the double of 4; two points.
        Tv_editradek_dlg dlg;
        dlg.NactiVlastnosti(&radek);
        dlg.show();
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
        vtest::Klikni(dlg, "rdbCele");
        // "[2*4]" is evaluated when the test is scored, so typing 8 counts as right just like 5.
        vtest::Napis(dlg, "MemoSpravnaOdpovedCele", QStringLiteral("5\n[2*4]"));
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetBody);
        vtest::Napis(dlg, "edtBodyZaSpravnou", QStringLiteral("2"));
        ASSERT_EQ(vtest::Potvrd(dlg), 1);
    }
    {
        // Within a minute 80 % of the points, later 35 %.
        Tv_budik_dlg dlg;
        dlg.NactiVlastnosti(&budik);
        dlg.show();
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
        vtest::Napis(dlg, "edtLimitM", QStringLiteral("2"));
        dlg.PageControl1->setCurrentWidget(dlg.TabSheetModifikace);
        QTableWidget* t = dlg.StringGridModifikace;
        // The grid's last row gets 35 %. A row is then added, and the first row is set to 60
        // seconds and 80 %.
        const int posledni = t->rowCount() - 1;
        t->setCurrentCell(posledni, 1);
        t->item(posledni, 1)->setText(QStringLiteral("35"));
        dlg.Action_PridejRadek->trigger();
        t->setCurrentCell(0, 1);
        t->item(0, 1)->setText(QStringLiteral("80"));
        t->setCurrentCell(0, 0);
        t->item(0, 0)->setText(QStringLiteral("60"));
        // The current cell is moved off the just-edited cell (0,0) before confirming.
        t->setCurrentCell(0, 1);
        ASSERT_EQ(vtest::Potvrd(dlg), 1);
    }

    fixtures::Button hotovo;
    hotovo.Name = QStringLiteral("Hotovo");
    hotovo.Left = 300;
    // The finishing button writes the points of both components and the countdown's percentage
    // into the results file.
    hotovo.Actions = fixtures::Actions({{"zapz", "Body [Mesta.body] [Radek.body], budík [Budik.procent] %"},
                                        {"zazu", "vysledky"},
                                        {"kon", "dalsi"}});
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Width = 500;
    p.Data.Height = 400;
    p.Components.push_back([&](TqxWriter& w) { moznosti.UlozKomponentu(w); });
    p.Components.push_back([&](TqxWriter& w) { radek.UlozKomponentu(w); });
    p.Components.push_back([&](TqxWriter& w) { budik.UlozKomponentu(w); });
    p.Components.push_back(fixtures::ButtonRecord(hotovo));
    fixtures::Test test;
    test.Pages.push_back(p);
    test.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                        QStringLiteral("2,0,E,,-1,-1")};

    struct Pripad {
        const char* nazev;
        int polozka;
        const char* odpoved;
        const char* zaznam;
    } pripady[] = {
        {"both right", 1, "8", "Body 3 2, budík 80 %"},
        {"both wrong", 0, "6", "Body 0 0, budík 80 %"},
    };
    // Each case plays in a new temporary folder, so a results file from the previous case cannot
    // be read.
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        QTemporaryDir dir;
        fixtures::WriteTst(test, dir.path(), QStringLiteral("upraveny"));
        BehTestu beh;
        // The first step answers and the second presses "Hotovo", which ends the run after the
        // results are written.
        beh.Spust(dir.filePath(QStringLiteral("upraveny.tst")),
                  {[&] {
                       auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                       auto* r = beh.Komponenta<TrtEdit>(QStringLiteral("Radek"));
                       ASSERT_TRUE(m && r);
                       QWidget* b = m->ItemButtons()[static_cast<size_t>(pr.polozka)];
                       // The click lands 4 pixels from the item's left edge, at half its height.
                       QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(4, b->height() / 2));
                       r->setFocus();
                       QTest::keyClicks(r, QString::fromLatin1(pr.odpoved));
                   },
                   [&] { beh.Klikni(QStringLiteral("Hotovo")); }});
        EXPECT_EQ(beh.Dokonceno, 1);
        QFile zaznam(dir.filePath(QStringLiteral("vysledky_001.txt")));
        ASSERT_TRUE(zaznam.open(QIODevice::ReadOnly));
        const QString text = Cp1250ToString(zaznam.readAll());
        // Right answers give 3 and 2 points. Wrong ones, Praha and 6, give 0 and 0. Both runs end
        // within a minute, so the countdown always reports 80 %.
        EXPECT_TRUE(text.contains(QString::fromUtf8(pr.zaznam))) << text.toStdString();
    }
}
