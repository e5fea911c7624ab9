// Page templates in the main window, driven through its actions and dialogs: a page saved as a
// template and created again from it, the errors of a template file, and template editing from
// the managing browser's "Uprav šablonu" to the save command and back to the browser.
#include "test_sablony_fixture.h"

#include "KontejnerFixture.h"
#include "MessageCatcher.h"
#include "NezobrazitelneStranky.h"
#include "OknoEditoru.h"
#include "SablonyStranek.h"
#include "Texty.h"
#include "d_stranka.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgUlozitSablonuUnit.h"
#include "frmMainUnit.h"
#include "frmNahledStrankyUnit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using vzory::zapisBajty;
using vzory::zapisSablonu;

template <typename T>
T* prvek(QWidget& w, const char* jmeno)
{
    T* p = w.findChild<T*>(QString::fromLatin1(jmeno));
    EXPECT_NE(p, nullptr) << jmeno;
    return p;
}

// An action as the author reaches it: enabled by the idle-time update first.
void spust(TfrmMain& m, const char* akce)
{
    m.UpdateAkciPodleRezimu();
    QAction* a = m.Akce(QString::fromLatin1(akce));
    ASSERT_TRUE(a->isEnabled() && a->isVisible()) << akce;
    a->trigger();
}

// The template node of that base name becomes the browser's selection.
void vyber(TdlgSablonyStranek& d, const QString& zaklad)
{
    const QModelIndexList nalezene = d.Model()->match(d.Model()->index(0, 0), TModelSablon::RoleSouboru, zaklad, 1,
                                                      Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(nalezene.size(), 1) << zaklad.toStdString();
    d.TreeViewSablony()->setCurrentIndex(nalezene[0]);
}

// Drives every browser and save dialog the window opens: each gets the next step (the last
// step again when they run out); a dialog still open after its step is cancelled.
struct Ridic {
    using KrokProhlizece = std::function<void(TdlgSablonyStranek&)>;
    using KrokUlozeni = std::function<void(TdlgUlozitSablonu&)>;
    Ridic()
    {
        m_dialogy.Na<TdlgSablonyStranek>([this](TdlgSablonyStranek& d) { spust(d, Prohlizec, Prohlizecu); });
        m_dialogy.Na<TdlgUlozitSablonu>([this](TdlgUlozitSablonu& d) { spust(d, Ulozeni, Ulozenich); });
    }
    std::vector<KrokProhlizece> Prohlizec;
    std::vector<KrokUlozeni> Ulozeni;
    int Prohlizecu = 0, Ulozenich = 0;

private:
    FalesneDialogy m_dialogy;

    template <typename D>
    static void spust(D& d, std::vector<std::function<void(D&)>>& kroky, int& pocet)
    {
        std::function<void(D&)> krok;
        if (!kroky.empty())
            krok = kroky[std::min<size_t>(static_cast<size_t>(pocet), kroky.size() - 1)];
        ++pocet;
        QTimer::singleShot(0, &d, [&d, krok] {
            if (krok)
                krok(d);
            if (d.isVisible())
                d.reject();
        });
    }
};

class SablonyOkna : public OknoEditoru {
protected:
    TfrmMain& Spust()
    {
        OknoEditoru::Spust();
        okno->NastavUrovenOvladani(uoExpert);
        return *okno;
    }
    QString sablony() const { return QDir(slozka.path()).filePath(QStringLiteral("sablony")); }
    QString sablona(const QString& zaklad, const char* pripona) const
    {
        return QDir(sablony()).filePath(zaklad + QString::fromLatin1(pripona));
    }
};

TEST_F(SablonyOkna, APageSavedAsATemplateIsCreatedAgainAsTheSamePage)
{
    const QString tst = fixtures::WriteTst(TestSKazdymDruhem(), slozka.path(), QStringLiteral("t"));
    TfrmMain& m = Spust();
    emit m.OtevritTest(tst);
    ASSERT_EQ(m.Dokument().PocetStranek(), 3);
    TdesignStranka* p = m.Dokument().DesignovaStranka(0);
    ASSERT_EQ(p->PouzitZPredlohy, 16);
    // What the template is written without, and what stays on the page afterwards.
    p->SetFormPosition(fpTopRight);
    // A protected test saved page by page gives its pages its password.
    m.Kontejner().NastavHesloTestu(true, QStringLiteral("heslo"));
    ASSERT_TRUE(m.Kontejner().UlozTest(false));
    ASSERT_TRUE(m.Dokument().Stranka(0).MaHesloEditace());
    const QString heslo = m.Dokument().Stranka(0).HesloEditace();
    ASSERT_FALSE(p->Zmenena());
    Aktivuj(p);

    Ridic ridic;
    ridic.Ulozeni = {[](TdlgUlozitSablonu& d) {
        prvek<QLineEdit>(d, "EditJmeno")->setText(QStringLiteral("Uvod test"));
        prvek<QComboBox>(d, "ComboBoxKat1")->setEditText(QStringLiteral("Úvody"));
        prvek<QPlainTextEdit>(d, "MemoPopis")->setPlainText(QStringLiteral("ab\n\nc"));
        QTest::mouseClick(prvek<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    }};
    MessageCatcher zpravy;
    spust(m, "Action_UlozitStrankuJakoSablonu");
    ASSERT_EQ(ridic.Ulozenich, 1);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    EXPECT_EQ(p->PouzitZPredlohy, 16);
    EXPECT_EQ(p->FormPosition(), fpTopRight);
    EXPECT_TRUE(m.Dokument().Stranka(0).MaHesloEditace());
    EXPECT_EQ(m.Dokument().Stranka(0).HesloEditace(), heslo);
    EXPECT_FALSE(p->Zmenena());
    EXPECT_EQ(obsah(sablona(QStringLiteral("Uvod test"), ".txt")), StringToCp1250(QStringLiteral("Uvod test;Úvody;;\r\nab c\r\n")));
    QImage nahled(sablona(QStringLiteral("Uvod test"), ".bmp"));
    ASSERT_FALSE(nahled.isNull());
    EXPECT_EQ(nahled.size(), VelikostNahleduSablony(p->size(), 200, 150));
    EXPECT_EQ(QColor(nahled.pixel(0, nahled.height() / 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(nahled.pixel(nahled.width() - 1, nahled.height() - 1)), QColor(Qt::black));

    m.Dokument().OznacUlozeny();
    TdesignStranka* q = m.VytvorStrankuPodleSablony(sablona(QStringLiteral("Uvod test"), ".sbl"));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    ASSERT_EQ(m.Dokument().PocetStranek(), 4);
    EXPECT_EQ(m.Dokument().DesignovaStranka(3), q);
    EXPECT_EQ(q->Name(), QStringLiteral("Stranka1"));
    EXPECT_EQ(q->Caption(), QStringLiteral("Stranka1"));
    ASSERT_EQ(q->Komentare.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Stránka vytvořena \\d+\\.\\d+\\.\\d{4} \\d+:\\d\\d:\\d\\d podle "
                                                  "šablony Uvod test\\.sbl\\.$"))
                    .match(q->Komentare[0])
                    .hasMatch())
        << q->Komentare[0].toStdString();
    EXPECT_TRUE(q->Zmenena());
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(q->PriNavratu, TdesignStranka::TNavrat::Aktivni);
    EXPECT_EQ(m.AktivniStranka, q);
    EXPECT_TRUE(m.Dokument().JeZmenen());
    EXPECT_EQ(q->PouzitZPredlohy, 0);
    EXPECT_EQ(q->FormPosition(), fpCustom);
    EXPECT_FALSE(m.Dokument().NajdiStranku(q)->MaHesloEditace());

    // Apart from its name, caption, comment line and place, the page is the one saved: written
    // as a template again it gives the same bytes.
    const QString jmeno = q->Name();
    q->SetName(p->Name());
    q->SetCaption(p->Caption());
    q->Komentare = p->Komentare;
    q->move(p->pos());
    const QString znovu = QDir(slozka.path()).filePath(QStringLiteral("znovu.sbl"));
    UlozSablonuStranky(znovu, *q);
    q->SetName(jmeno);
    EXPECT_EQ(obsah(znovu), obsah(sablona(QStringLiteral("Uvod test"), ".sbl")));
}

TEST_F(SablonyOkna, ATemplateFileThatCannotBeReadAddsNoPage)
{
    QDir().mkpath(sablony());
    fixtures::Page chranena = vzory::stranka();
    chranena.HasPassword = true;
    chranena.Password = QStringLiteral("tajne");
    fixtures::Page tlacitko = vzory::stranka();
    const QByteArray zaznam = fixtures::PageRecord(vzory::stranka());
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        QString zprava; // empty: any read error
    };
    const Pripad pripady[] = {
        {"not a record", "nesmysl", Texty::sChybnyTvarSouboru},
        {"a component record", fixtures::Write([](TqxWriter& w) { w.WriteKomp(QStringLiteral("btn")); }),
         Texty::sChybnyTvarSouboru},
        {"no name", fixtures::Write([](TqxWriter& w) {
             w.WriteKomp(QStringLiteral("str"));
             w.WriteIdent(QStringLiteral("txt"));
         }),
         Texty::sChybnyTvarSouboru},
        {"password protected", fixtures::PageRecord(chranena), Texty::sSablonaChranenaHeslem},
        {"cut short", zaznam.left(zaznam.size() / 2), QString()},
    };
    TfrmMain& m = Spust();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        zapisBajty(sablona(QStringLiteral("vadna"), ".sbl"), p.obsah);
        m.Dokument().OznacUlozeny();
        Ridic ridic;
        ridic.Prohlizec = {[](TdlgSablonyStranek& d) {
            EXPECT_EQ(d.VybranySoubor(), QStringLiteral("vadna"));
            QTest::mouseClick(prvek<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        }};
        MessageCatcher zpravy;
        spust(m, "Action_NovaStrankaPodleSablony");
        EXPECT_EQ(ridic.Prohlizecu, 1);
        ASSERT_EQ(zpravy.Messages.size(), 1);
        if (!p.zprava.isEmpty()) {
            EXPECT_EQ(zpravy.Messages[0], p.zprava);
        }
        EXPECT_EQ(m.Dokument().PocetStranek(), 1);
        EXPECT_FALSE(m.Dokument().JeZmenen());
    }
    // A missing file is reported the same way.
    MessageCatcher zpravy;
    EXPECT_EQ(m.VytvorStrankuPodleSablony(sablona(QStringLiteral("neni"), ".sbl")), nullptr);
    EXPECT_EQ(zpravy.Messages.size(), 1);
    EXPECT_EQ(m.Dokument().PocetStranek(), 1);
}

// A template of a page the editor could not show (too many components to paint, no or a negative
// width or height) is refused with the reader's reason and adds no page: the editor goes on.
TEST_F(SablonyOkna, ATemplateOfAPageNoProgramCanShowAddsNoPage)
{
    QDir().mkpath(sablony());
    TfrmMain& m = Spust();
    for (const auto& c : fixtures::NezobrazitelneStranky()) {
        SCOPED_TRACE(c.co.toStdString());
        zapisBajty(sablona(QStringLiteral("vadna"), ".sbl"), fixtures::PageRecord(c.stranka));
        m.Dokument().OznacUlozeny();
        MessageCatcher zpravy;
        EXPECT_EQ(m.VytvorStrankuPodleSablony(sablona(QStringLiteral("vadna"), ".sbl")), nullptr);
        EXPECT_EQ(zpravy.Messages, QStringList{c.duvod});
        EXPECT_EQ(m.Dokument().PocetStranek(), 1);
        EXPECT_FALSE(m.Dokument().JeZmenen());
    }
}

TEST_F(SablonyOkna, ATemplateIsEditedFromTheBrowserAndSavedBackUnderItsName)
{
    zapisSablonu(sablony(), QStringLiteral("otazka"), QStringLiteral("Otázka;Otázky;;\r\nPopis"));
    TfrmMain& m = Spust();
    TdesignStranka* stranka1 = m.Dokument().DesignovaStranka(0);
    ASSERT_TRUE(stranka1->isVisible());

    Ridic ridic;
    auto uprav = [](TdlgSablonyStranek& d) {
        vyber(d, QStringLiteral("otazka"));
        d.findChild<QAction*>(QStringLiteral("Action_EditujSablonu"))->trigger();
    };
    // The browser opens from the action, comes back after the save and after the cancel.
    ridic.Prohlizec = {uprav, uprav, {}};
    spust(m, "Action_SablonyStranek");
    ASSERT_EQ(ridic.Prohlizecu, 1);
    EXPECT_EQ(m.RezimEditoru, reEditaceSablony);
    EXPECT_EQ(m.EditovanaSablona, QStringLiteral("otazka"));
    TdesignStranka* s = m.StrankaSablony();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->EditaceSablony);
    EXPECT_TRUE(s->Komentare.isEmpty());
    EXPECT_EQ(s->Caption(), QStringLiteral("Otázka – žluťoučký kůň"));
    EXPECT_EQ(m.AktivniStranka, s);
    EXPECT_FALSE(stranka1->isVisible());
    EXPECT_EQ(m.Dokument().PocetStranek(), 1);
    s->SetCaption(QStringLiteral("Změněná"));

    ridic.Ulozeni = {[](TdlgUlozitSablonu& d) {
                         EXPECT_EQ(prvek<QLineEdit>(d, "EditJmeno")->text(), QStringLiteral("Otázka"));
                         EXPECT_EQ(prvek<QLineEdit>(d, "EditSoubor")->text(), QStringLiteral("otazka"));
                         EXPECT_EQ(prvek<QPlainTextEdit>(d, "MemoPopis")->toPlainText(), QStringLiteral("Popis"));
                         EXPECT_EQ(d.Kategorie(1), QStringLiteral("Otázky"));
                         prvek<QLineEdit>(d, "EditJmeno")->setText(QStringLiteral("Otázka nová"));
                         QTest::mouseClick(prvek<QPushButton>(d, "OKBtn"), Qt::LeftButton);
                     },
                     {}};
    MessageCatcher zpravy;
    spust(m, "Action_UlozitStrankuJakoSablonu");
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    EXPECT_EQ(m.StrankaSablony(), nullptr);
    EXPECT_EQ(m.AktivniStranka, nullptr);
    EXPECT_TRUE(m.EditovanaSablona.isEmpty());
    EXPECT_TRUE(m.Timer_PrepniZEditaceSablon()->isActive());
    EXPECT_EQ(obsah(sablona(QStringLiteral("otazka"), ".txt")), StringToCp1250(QStringLiteral("Otázka nová;Otázky;;\r\nPopis\r\n")));
    EXPECT_EQ(QDir(sablony()).entryList(QDir::Files), (QStringList{"otazka.bmp", "otazka.sbl", "otazka.txt"}));

    // After the command the timer opens the browser again, whose "Uprav šablonu" shows the page
    // as it was saved; cancelling the save dialog then gives it up and comes back once more.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ridic.Prohlizecu == 2; }, 20000)) << ridic.Prohlizecu;
    ASSERT_EQ(m.RezimEditoru, reEditaceSablony);
    ASSERT_NE(m.StrankaSablony(), nullptr);
    EXPECT_EQ(m.StrankaSablony()->Caption(), QStringLiteral("Změněná"));
    const QByteArray ulozena = obsah(sablona(QStringLiteral("otazka"), ".sbl"));
    spust(m, "Action_UlozitStrankuJakoSablonu");
    EXPECT_EQ(ridic.Ulozenich, 2);
    EXPECT_EQ(m.StrankaSablony(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ridic.Prohlizecu == 3; }, 20000)) << ridic.Prohlizecu;
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(stranka1->isVisible());
    EXPECT_EQ(obsah(sablona(QStringLiteral("otazka"), ".sbl")), ulozena);
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
}

TEST_F(SablonyOkna, SavingWithoutAnActivePageIsRefused)
{
    TfrmMain& m = Spust();
    m.AktivniStranka = nullptr;
    Ridic ridic;
    MessageCatcher zpravy;
    m.UlozStrankuJakoSablonu();
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sZadnaStrankaNeniAktivni});
    EXPECT_EQ(ridic.Ulozenich, 0);
    EXPECT_FALSE(QDir(sablony()).exists());
}

TEST_F(SablonyOkna, ATemplateThatCannotBeEditedLeadsBackToTheBrowser)
{
    fixtures::Page chranena = vzory::stranka();
    chranena.HasPassword = true;
    chranena.Password = QStringLiteral("tajne");
    zapisSablonu(sablony(), QStringLiteral("chranena"), QStringLiteral("Chráněná;;;"), chranena);
    TfrmMain& m = Spust();
    Ridic ridic;
    ridic.Prohlizec = {[](TdlgSablonyStranek& d) {
                           vyber(d, QStringLiteral("chranena"));
                           d.findChild<QAction*>(QStringLiteral("Action_EditujSablonu"))->trigger();
                       },
                       {}};
    MessageCatcher zpravy;
    spust(m, "Action_SablonyStranek");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sSablonaChranenaHeslem});
    EXPECT_EQ(m.StrankaSablony(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ridic.Prohlizecu == 2; }, 20000)) << ridic.Prohlizecu;
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(m.EditovanaSablona.isEmpty());
    EXPECT_TRUE(m.Dokument().DesignovaStranka(0)->isVisible());
}

// Closing the editor while a template is edited offers the template's save first: OK writes
// it, Storno gives it up, a failed write keeps it and the editor open. The browser does not
// open again.
TEST_F(SablonyOkna, ClosingTheEditorDuringTemplateEditingOffersTheTemplatesSave)
{
    zapisSablonu(sablony(), QStringLiteral("otazka"), QStringLiteral("Otázka;;;\r\nPopis"));
    // A folder stands where the description of "jina" would go.
    QDir(sablony()).mkdir(QStringLiteral("jina.txt"));
    const QByteArray puvodni = obsah(sablona(QStringLiteral("otazka"), ".sbl"));
    const struct {
        const char* nazev;
        const char* soubor; // the name typed into the save dialog; nullptr: Storno
        bool zavreno;
        bool zmenena;       // the template's page on disk carries the new caption
    } pripady[] = {{"a failed write", "jina", false, false},
                   {"Storno", nullptr, true, false},
                   {"OK", "otazka", true, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TfrmMain& m = Spust();
        Ridic ridic;
        ridic.Prohlizec = {[](TdlgSablonyStranek& d) {
                               vyber(d, QStringLiteral("otazka"));
                               d.findChild<QAction*>(QStringLiteral("Action_EditujSablonu"))->trigger();
                           },
                           {}};
        spust(m, "Action_SablonyStranek");
        ASSERT_NE(m.StrankaSablony(), nullptr);
        m.StrankaSablony()->SetCaption(QStringLiteral("Změněná"));
        const char* soubor = p.soubor;
        ridic.Ulozeni = {[soubor](TdlgUlozitSablonu& d) {
            EXPECT_EQ(prvek<QLineEdit>(d, "EditSoubor")->text(), QStringLiteral("otazka"));
            if (soubor) {
                prvek<QLineEdit>(d, "EditSoubor")->setText(QString::fromLatin1(soubor));
                QTest::mouseClick(prvek<QPushButton>(d, "OKBtn"), Qt::LeftButton);
            }
        }};
        QSignalSpy zavreno(&m, &TfrmMain::Zavreno);
        MessageCatcher zpravy;
        EXPECT_EQ(m.close(), p.zavreno);
        EXPECT_EQ(ridic.Ulozenich, 1);
        EXPECT_EQ(zavreno.count(), p.zavreno ? 1 : 0);
        EXPECT_EQ(zpravy.Messages.size(), p.zavreno ? 0 : 1) << zpravy.Messages.join('|').toStdString();
        EXPECT_EQ(obsah(sablona(QStringLiteral("otazka"), ".sbl")) != puvodni, p.zmenena);
        if (p.zavreno) {
            EXPECT_EQ(m.StrankaSablony(), nullptr);
            EXPECT_NE(m.RezimEditoru, reEditaceSablony);
            EXPECT_FALSE(m.Dokument().TestOtevren());
        } else {
            EXPECT_EQ(m.RezimEditoru, reEditaceSablony);
            EXPECT_NE(m.StrankaSablony(), nullptr);
        }
        // The browser comes back only through the switch back from template editing.
        EXPECT_FALSE(m.Timer_PrepniZEditaceSablon()->isActive()) << "the browser is to open again";
        EXPECT_EQ(ridic.Prohlizecu, 1) << "the browser stays closed";
        okno->ZavriTestBezDotazu();
        okno.reset();
    }
}

TEST_F(SablonyOkna, AFailedSaveDuringTemplateEditingKeepsThePage)
{
    zapisSablonu(sablony(), QStringLiteral("otazka"), QStringLiteral("Otázka;;;"));
    // The description of the new name cannot be written: a folder stands in its place.
    QDir(sablony()).mkdir(QStringLiteral("jina.txt"));
    TfrmMain& m = Spust();
    Ridic ridic;
    ridic.Prohlizec = {[](TdlgSablonyStranek& d) {
                           vyber(d, QStringLiteral("otazka"));
                           d.findChild<QAction*>(QStringLiteral("Action_EditujSablonu"))->trigger();
                       },
                       {}};
    spust(m, "Action_SablonyStranek");
    ASSERT_NE(m.StrankaSablony(), nullptr);
    ridic.Ulozeni = {[](TdlgUlozitSablonu& d) {
        prvek<QLineEdit>(d, "EditSoubor")->setText(QStringLiteral("jina"));
        QTest::mouseClick(prvek<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    }};
    MessageCatcher zpravy;
    spust(m, "Action_UlozitStrankuJakoSablonu");
    EXPECT_EQ(zpravy.Messages.size(), 1);
    // The page written before the error stays; the editing goes on with the page as it was.
    EXPECT_TRUE(QFile::exists(sablona(QStringLiteral("jina"), ".sbl")));
    EXPECT_FALSE(QFile::exists(sablona(QStringLiteral("jina"), ".bmp")));
    EXPECT_EQ(m.RezimEditoru, reEditaceSablony);
    EXPECT_NE(m.StrankaSablony(), nullptr);
    EXPECT_EQ(m.EditovanaSablona, QStringLiteral("otazka"));
    EXPECT_FALSE(m.Timer_PrepniZEditaceSablon()->isActive());
    EXPECT_EQ(ridic.Prohlizecu, 1);
}

} // namespace
