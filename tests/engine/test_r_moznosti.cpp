// Options groups and edit lines in a running test: the pupil's clicks and keys, the page's
// points, revealing, enabling and the page-results block of the record.
#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "qxVstup.h"
#include "r_IO.h"
#include "r_edit.h"
#include "r_moznosti.h"
#include "r_stranka.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name is used as the caption too. top places the button, and the four buttons on the page sit
// 30 px apart.
fixtures::Button tlacitko(const char* jmeno, TAkceList seznam, int top)
{
    fixtures::Button b;
    b.Name = QString::fromUtf8(jmeno);
    b.Text = QString::fromUtf8(jmeno);
    b.Left = 300;
    b.Top = top;
    b.Actions = std::move(seznam);
    return b;
}

// Praha and Ostrava are the correct items. The group scores 2 with both of them marked, and 0 with
// one missing or with Brno also marked. "Brno [x]" holds an expression that is shown with its
// value at run time.
fixtures::Options mesta()
{
    fixtures::Options o;
    o.Name = QStringLiteral("Mesta");
    o.Caption = QStringLiteral("Krajská města");
    o.Settings.BodyZaSpravnou = 2;
    o.Items = {{QStringLiteral("Praha"), QStringLiteral("1")},
               {QStringLiteral("Brno [x]"), QStringLiteral("0")},
               {QStringLiteral("Ostrava"), QStringLiteral("1")}};
    return o;
}

// Every line gets tab order 2 unless a test sets its own, as the last test does.
fixtures::Edit edit(const char* jmeno, TEditType typ, int top)
{
    fixtures::Edit e;
    e.Name = QString::fromUtf8(jmeno);
    e.Type = typ;
    e.Top = top;
    e.Left = 10;
    e.TabOrder = 2;
    return e;
}

// One page "uvod" with a group, a text line and an integer line, and buttons for the actions.
fixtures::Test stranka()
{
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Caption = QStringLiteral("Zkouška");
    p.Data.Width = 420;
    p.Components.push_back(fixtures::OptionsRecord(mesta()));
    fixtures::Edit hlavni = edit("Hlavni", etString, 120);
    // The pupil types "praha" below and scores, so case does not count against this answer.
    hlavni.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    p.Components.push_back(fixtures::EditRecord(hlavni));
    fixtures::Edit cislo = edit("Cislo", etInteger, 150);
    // The answer is an expression: with x = 4 set below, the right integer is 5.
    cislo.Settings.SpravnaOdpovedCislaCela = {QStringLiteral("[x+1]")};
    // The line is yellow so that taking a reveal back can be seen to bring this colour back.
    cislo.Color = clYellow;
    p.Components.push_back(fixtures::EditRecord(cislo));
    // Reveals, adds up the page into BODY and writes the record, in that order, so the record
    // holds the revealed answers.
    p.Components.push_back(fixtures::ButtonRecord(tlacitko("Prozradit", fixtures::Actions({{"prozr", ""}, {"body", ""}, {"zapv", ""}}), 10)));
    // Takes back the group and the integer line only, leaving Hlavni revealed.
    p.Components.push_back(fixtures::ButtonRecord(tlacitko("Vratit", fixtures::Actions({{"prir", "Mesta.prozrazene:='N'"},
                                                                           {"prir", "Cislo.prozrazene:='N'"}}),
                                                           40)));
    p.Components.push_back(fixtures::ButtonRecord(tlacitko("Zakazat", fixtures::Actions({{"zakaz", ""}}), 70)));
    p.Components.push_back(fixtures::ButtonRecord(tlacitko("Povolit", fixtures::Actions({{"povol", ""}}), 100)));
    fixtures::Test t;
    t.Pages.push_back(p);
    t.Variables.push_back(fixtures::Variable::Cislo(QStringLiteral("x"), 4));
    t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
    return t;
}

// Clicks 4 px in from the left edge at half the height, not in the centre.
void klikni(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, w->height() / 2)); }

std::vector<bool> znacky(const TrtMoznosti* m)
{
    std::vector<bool> z;
    for (const TqxCheckItemButton* b : m->ItemButtons())
        z.push_back(b->Checked());
    return z;
}

} // namespace

TEST(TrtMoznosti, ThePupilAnswersTheTestRevealsAndRecords)
{
    QTemporaryDir dir;
    BehTestu beh;
    TrtMoznosti* m = nullptr;
    TrtEdit* hlavni = nullptr;
    TrtEdit* cislo = nullptr;
    beh.Spust(fixtures::WriteTst(stranka(), dir.path(), QStringLiteral("test")),
              {
                  [&] {
                      m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                      hlavni = beh.Komponenta<TrtEdit>(QStringLiteral("Hlavni"));
                      cislo = beh.Komponenta<TrtEdit>(QStringLiteral("Cislo"));
                      ASSERT_TRUE(m && hlavni && cislo);
                      // The item texts show their expressions' values; the authored texts stay.
                      EXPECT_EQ(m->Items()[1], QStringLiteral("Brno 4"));
                      EXPECT_EQ(m->ItemButtons()[1]->Caption(), QStringLiteral("Brno 4"));
                      // Each authored item is followed by \r\n, the last one included.
                      EXPECT_EQ(m->GetItemsTextNoSubst(), QStringLiteral("Praha\r\nBrno [x]\r\nOstrava\r\n"));
                      EXPECT_TRUE(hlavni->text().isEmpty());
                      EXPECT_EQ(beh.Stranka()->GetBody(), 0);
                      klikni(m->ItemButtons()[0]);
                      EXPECT_EQ(m->GetBody(), 0) << "one correct item is missing";
                      klikni(m->ItemButtons()[2]);
                      EXPECT_EQ(m->GetBody(), 2);
                      QTest::keyClicks(hlavni, QStringLiteral("praha"));
                      // The integer line drops the letter and keeps 5, which is x + 1 and so is
                      // right.
                      QTest::keyClicks(cislo, QStringLiteral("5a"));
                      EXPECT_EQ(cislo->text(), QStringLiteral("5"));
                      EXPECT_EQ(hlavni->GetBody(), 1);
                      EXPECT_EQ(cislo->GetBody(), 1);
                      // 2 for the group plus 1 for each line.
                      EXPECT_EQ(beh.Stranka()->GetBody(), 4);
                  },
                  [&] { beh.Klikni(QStringLiteral("Prozradit")); },
                  [&] {
                      EXPECT_EQ(beh.Cislo(QStringLiteral("BODY")), 4);
                      EXPECT_TRUE(m->Prozrazeno());
                      EXPECT_TRUE(m->OknoProzrazeni().Existuje());
                      EXPECT_EQ(m->TextProzrazeni, QStringLiteral("SPRÁVNÁ ODPOVĚĎ!\r\nZISK: 2 body"));
                      for (TqxCheckItemButton* b : m->ItemButtons())
                          EXPECT_EQ(b->BackgroundColor(), clLime);
                      EXPECT_TRUE(hlavni->isReadOnly());
                      EXPECT_EQ(hlavni->Color(), clLime);
                      EXPECT_EQ(cislo->Color(), clLime);
                      // A click on a revealed group leaves the marks as they were.
                      klikni(m->ItemButtons()[1]);
                      klikni(m->ItemButtons()[0]);
                      EXPECT_EQ(znacky(m), (std::vector<bool>{true, false, true}));
                      // Points are frozen: a changed answer does not change them.
                      cislo->setText(QStringLiteral("9"));
                      EXPECT_EQ(cislo->GetBody(), 1);
                      EXPECT_EQ(beh.Stranka()->GetBody(), 4);
                  },
                  [&] { beh.Klikni(QStringLiteral("Vratit")); },
                  [&] {
                      EXPECT_FALSE(m->Prozrazeno());
                      EXPECT_FALSE(m->OknoProzrazeni().Existuje());
                      EXPECT_EQ(m->ItemButtons()[0]->BackgroundColor(), m->BackgroundColor());
                      EXPECT_EQ(cislo->Color(), clYellow);
                      EXPECT_FALSE(cislo->isReadOnly());
                      EXPECT_EQ(cislo->GetBody(), 0) << "live again";
                      // Marking Brno, a wrong item, makes the group score 0 now that it is live
                      // again.
                      klikni(m->ItemButtons()[1]);
                      EXPECT_EQ(m->GetBody(), 0);
                      EXPECT_TRUE(hlavni->Prozrazeno()) << "only the taken-back ones";
                  },
                  [&] { beh.Klikni(QStringLiteral("Zakazat")); },
                  [&] {
                      // After Povolit the page totals 1. The group gives 0 with Brno marked,
                      // Hlavni still gives its frozen 1, and Cislo gives 0 with its 9.
                      EXPECT_FALSE(m->isEnabled());
                      EXPECT_FALSE(cislo->isEnabled());
                      EXPECT_EQ(beh.Stranka()->GetBody(), 0) << "disabled answers do not count";
                  },
                  [&] { beh.Klikni(QStringLiteral("Povolit")); },
                  [&] { EXPECT_EQ(beh.Stranka()->GetBody(), 1); },
              });
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    // The record was written during the reveal, so it holds the answers and points of that moment;
    // mid(2) skips its first two lines.
    const QStringList z = beh.Launcher.Zaznam().mid(2);
    // Each component's lines are indented by three spaces. The marked items, indented by five in
    // TextOdpovedi, therefore show at eight here.
    const QStringList expected = {
        "Stránka: Zkouška",
        "Celkový zisk bodů na stránce: 4 body",
        "",
        "Možnosti 'Mesta'",
        "   Zadaná odpověď - byly označeny tyto položky:",
        "        č.1 - Praha",
        "        č.3 - Ostrava",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 2 body",
        "",
        "Editační řádek 'Hlavni'",
        "   Zadaná odpověď: praha",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 1 bod",
        "",
        "Editační řádek 'Cislo'",
        "   Zadaná odpověď: 5",
        "",
        "   SPRÁVNÁ ODPOVĚĎ!",
        "   ZISK: 1 bod",
        "",
        "--------------------------------",
    };
    EXPECT_EQ(z, expected);
}

TEST(TrtMoznosti, RadioGroupAndAWrongRevealedAnswer)
{
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    fixtures::Options o = mesta();
    // Radio makes marking one item clear the other one, as the marks below show.
    o.Radio = true;
    o.Items = {{QStringLiteral("Ano"), QStringLiteral("1")}, {QStringLiteral("Ne"), QStringLiteral("0")}};
    p.Components.push_back(fixtures::OptionsRecord(o));
    fixtures::Edit e = edit("Realne", etReal, 130);
    // A real answer of 10 within 5%, that is from 9.5 to 10.5, so the pupil's 10,6 falls outside.
    e.Settings.JakJeSpravnaOdpovedRealneCislo = soTolerance;
    e.Settings.SpravnaOdpovedCisloRealne = QStringLiteral("10");
    p.Components.push_back(fixtures::EditRecord(e));
    p.Components.push_back(fixtures::ButtonRecord(tlacitko("Prozradit", fixtures::Actions({{"prozr", ""}}), 10)));
    fixtures::Test t;
    t.Pages.push_back(p);
    t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
    QTemporaryDir dir;
    BehTestu beh;
    beh.Spust(fixtures::WriteTpt(t, dir.path(), QStringLiteral("test")),
              {
                  [&] {
                      auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                      auto* r = beh.Komponenta<TrtEdit>(QStringLiteral("Realne"));
                      klikni(m->ItemButtons()[0]);
                      klikni(m->ItemButtons()[1]);
                      EXPECT_EQ(znacky(m), (std::vector<bool>{false, true}));
                      EXPECT_EQ(m->ItemIndex(), 1);
                      QTest::keyClicks(r, QStringLiteral("10,6"));
                  },
                  [&] { beh.Klikni(QStringLiteral("Prozradit")); },
                  [&] {
                      auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                      auto* r = beh.Komponenta<TrtEdit>(QStringLiteral("Realne"));
                      EXPECT_EQ(m->ItemButtons()[0]->BackgroundColor(), clRed) << "correct, not marked";
                      EXPECT_EQ(m->ItemButtons()[1]->BackgroundColor(), clRed) << "wrong, marked";
                      EXPECT_EQ(r->Color(), clRed);
                      EXPECT_EQ(r->TextProzrazeni,
                                QStringLiteral("ŠPATNÁ ODPOVĚĎ!\r\nZISK: 0 bodů\r\n\r\nSprávnou odpovědí je reálné "
                                               "číslo 10 s tolerancí 5%."));
                      // Only the marked item is listed, by its 1-based number.
                      EXPECT_EQ(m->TextOdpovedi(),
                                QStringLiteral("Zadaná odpověď - byly označeny tyto položky:\r\n     č.2 - Ne"));
                      // The popup follows the mouse over the revealed line.
                      QTest::mouseMove(r, QPoint(5, 5));
                      ASSERT_NE(r->OknoProzrazeni().Okno(), nullptr);
                      EXPECT_TRUE(r->OknoProzrazeni().Okno()->isVisible());
                      EXPECT_EQ(r->OknoProzrazeni().Okno()->pos(), r->mapToGlobal(QPoint(5, 5)));
                  },
              });
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

TEST(TrtMoznosti, RandomSelectionKeepsEachItemsTextPictureAndPointsTogether)
{
    fixtures::Options o = mesta();
    o.Settings.NahodnyVyberPolozek = true;
    // 3 of the 5 items are shown. The two correct ones, S1 and S2, are among them in every run, as
    // spravnych checks.
    o.Settings.NahodneVybratPolozek = 3;
    o.Items.clear();
    const char* texty[] = {"S1", "W1", "W2", "S2", "W3"};
    for (int i = 0; i < 5; ++i) {
        QImage img(4, 4, QImage::Format_RGB32);
        // Each item gets a different red, so each picture can be matched to the item it belongs
        // to.
        img.fill(qRgb(10 * i, 0, 0));
        fixtures::OptionItem item{QString::fromUtf8(texty[i]), texty[i][0] == 'S' ? QStringLiteral("1") : QStringLiteral("0"),
                                  TPicture()};
        item.Picture.AssignImage(img);
        o.Items.push_back(item);
    }
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Components.push_back(fixtures::OptionsRecord(o));
    fixtures::Test t;
    t.Pages.push_back(p);
    t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
    QTemporaryDir dir;
    const QString path = fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
    // Five runs, because the selection is random and a single run could keep the items in place by
    // chance.
    for (int pokus = 0; pokus < 5; ++pokus) {
        BehTestu beh;
        beh.Spust(path, {[&] {
                      auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                      ASSERT_EQ(m->Items().size(), 3);
                      ASSERT_EQ(m->ItemButtons().size(), 3u);
                      int spravnych = 0;
                      for (int i = 0; i < 3; ++i) {
                          const QString text = m->Items()[i];
                          // The item's place in the authored list; its points and its picture are
                          // checked against that place.
                          const int puvodni = m->PolozkyPuvodni.indexOf(text);
                          ASSERT_GE(puvodni, 0);
                          EXPECT_EQ(m->BodyZaOdpovedi[i], text.startsWith(u'S') ? QStringLiteral("1") : QStringLiteral("0"));
                          EXPECT_EQ(m->ObrazekPolozky(i), m->ObrazkyPuvodni[static_cast<size_t>(puvodni)]);
                          spravnych += text.startsWith(u'S');
                      }
                      EXPECT_EQ(spravnych, 2);
                  }});
    }
}

// A file stored by an earlier build with "Náhodně vybrat" ticked and a count below 1 (the dialog
// no longer stores one): the pupil sees one item rather than an empty group when no item is
// correct, and every correct one otherwise; the count read stays as stored.
TEST(TrtMoznosti, ASelectionCountBelowOneStoredInAFileShowsAtLeastOneItem)
{
    const struct {
        const char* popis;
        int vybrat;
        std::vector<const char*> body;
        int zobrazeno;
    } pripady[] = {
        {"0 with none correct", 0, {"0", "0", "0"}, 1},
        {"-3 with none correct", -3, {"0", "0", "0"}, 1},
        {"0 with 2 correct", 0, {"1", "0", "1", "0"}, 2},
        {"2 with none correct", 2, {"0", "0", "0"}, 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        fixtures::Options o = mesta();
        o.Settings.NahodnyVyberPolozek = true;
        o.Settings.NahodneVybratPolozek = p.vybrat;
        o.Items.clear();
        for (size_t i = 0; i < p.body.size(); ++i)
            o.Items.push_back({QStringLiteral("P%1").arg(i), QString::fromUtf8(p.body[i]), TPicture()});
        fixtures::Page stranka;
        stranka.Name = QStringLiteral("uvod");
        stranka.Components.push_back(fixtures::OptionsRecord(o));
        fixtures::Test t;
        t.Pages.push_back(stranka);
        t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
        QTemporaryDir dir;
        BehTestu beh;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] {
                      auto* m = beh.Komponenta<TrtMoznosti>(QStringLiteral("Mesta"));
                      ASSERT_NE(m, nullptr);
                      EXPECT_EQ(m->Items().size(), p.zobrazeno);
                      EXPECT_EQ(m->ItemButtons().size(), size_t(p.zobrazeno));
                      // Each item shown still carries the points it was authored with.
                      for (int i = 0; i < m->Items().size(); ++i)
                          EXPECT_EQ(m->BodyZaOdpovedi[i], m->BodyPuvodni[m->PolozkyPuvodni.indexOf(m->Items()[i])]);
                      EXPECT_EQ(m->Nastaveni.NahodneVybratPolozek, p.vybrat) << "the count as stored";
                  }});
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    }
}

// Options groups and edit lines take their place in the tab order by their records' numbers as
// buttons do: "tob" v becomes place v - 1 once the page is read.
TEST(TrtMoznosti, GroupsAndLinesTakeTheirTabOrderFromTheRecords)
{
    fixtures::Options m = mesta();
    m.TabOrder = 3;
    fixtures::Edit hlavni = edit("Hlavni", etString, 120);
    hlavni.TabOrder = 1;
    fixtures::Edit cislo = edit("Cislo", etInteger, 150);
    cislo.TabOrder = 0;
    fixtures::Button b = tlacitko("Hotovo", TAkceList(), 10);
    b.TabOrder = 2;
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Components = {fixtures::OptionsRecord(m), fixtures::EditRecord(hlavni), fixtures::EditRecord(cislo),
                    fixtures::ButtonRecord(b)};
    // Reads the page record directly, without running a test. The record's kind and its name
    // identifier come first, and the name must be read before NactiStranku reads the rest.
    fixtures::BytesReader in(fixtures::PageRecord(p));
    ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("str"));
    ASSERT_EQ(in.reader.ReadIdent(), QStringLiteral("jmn"));
    TSeznamPromennych promenne;
    TrtStranka page(promenne);
    page.SetName(in.reader.ReadString());
    page.NactiStranku(in.reader);
    // The place the named widget holds in the page's tab order.
    auto misto = [&](const char* jmeno) { return TabOrderOf(page.findChild<QWidget*>(QString::fromUtf8(jmeno))); };
    EXPECT_EQ(misto("Hlavni"), 0);
    EXPECT_EQ(misto("Hotovo"), 1);
    EXPECT_EQ(misto("Mesta"), 2);
    // Cislo's record holds 0, so there is no place v - 1 to give it.
    EXPECT_GE(misto("Cislo"), 0) << "a line without a number stays in the tab order";
}
