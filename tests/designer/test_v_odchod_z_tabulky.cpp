// A table of a property dialog checked as the author leaves it (the countdown's time table, the word
// problem's given values), left with a cell that is no number, typed in and confirmed or still being
// typed: by a field beside it, by another tab, by OK or by Storno. The refusal is said once per thing the author does and brings the focus
// back only from a field beside the table; the tab header shows the page shown; Storno leaves at
// any moment and changes nothing.
#include "test_v_spolecne.h"

#include "b_budik.h"
#include "b_slovniuloha.h"
#include "v_budik.h"
#include "v_slovul.h"

#include <memory>

using namespace vtest;

namespace {

// What the author meets in a dialog with a table.
struct PopisTabulky {
    QTableWidget* tabulka;
    int radek, sloupec;     // the cell the author types into
    const char* napsat;     // and the text typed, which is no number
    QString zprava;         // its refusal
    QWidget* zalozkaTabulky;
    QWidget* jinaZalozka;
    const char* vedle;      // a field beside the table, on its tab
};

// One dialog opened on its component.
struct DialogSTabulkou {
    virtual ~DialogSTabulkou() = default;
    virtual Tv_dialog_komponenty& Dialog() = 0;
    virtual QByteArray Zaznam() const = 0;
    PopisTabulky p{};
};

struct BudikSTabulkou : DialogSTabulkou {
    QWidget stranka;
    TbaseBudik budik{&stranka};
    Tv_budik_dlg dlg;
    BudikSTabulkou()
    {
        fixtures::Countdown c;
        c.Table = {{10, 100}, {-1, 0}};
        vtest::Nacti(budik, fixtures::CountdownRecord(c));
        dlg.NactiVlastnosti(&budik);
        p = {dlg.StringGridModifikace, 0, 0, "x", QStringLiteral("'x' není celé číslo!"), dlg.TabSheetModifikace,
             dlg.TabSheetZakladni, "StringGridPosledni"};
    }
    Tv_dialog_komponenty& Dialog() override { return dlg; }
    QByteArray Zaznam() const override { return vtest::Zaznam(budik); }
};

struct UlohaSHodnotami : DialogSTabulkou {
    QWidget stranka;
    TbaseSlovniUloha uloha{&stranka};
    Tv_slovul_dlg dlg;
    UlohaSHodnotami()
    {
        fixtures::WordProblem w;
        w.Values = {{QStringLiteral("Cena"), 2.5L}, {QStringLiteral("Počet"), 4}};
        vtest::Nacti(uloha, fixtures::WordProblemRecord(w));
        dlg.NactiVlastnosti(&uloha);
        p = {dlg.StringGridUdaje, 1, 1, "4a", QStringLiteral("'4a' není reálné číslo!"), dlg.TabSheetZadani,
             dlg.TabSheetBody, "ckbPismoStranky"};
    }
    Tv_dialog_komponenty& Dialog() override { return dlg; }
    QByteArray Zaznam() const override { return vtest::Zaznam(uloha); }
};

} // namespace

TEST(OdchodZTabulky, ACellThatIsNoNumberIsSaidOnceAndStornoAlwaysLeaves)
{
    enum class Odchod { Vedle, Zalozka, OK, Storno };
    const std::pair<Odchod, const char*> odchody[] = {
        {Odchod::Vedle, "a field beside"}, {Odchod::Zalozka, "another tab"}, {Odchod::OK, "OK"}, {Odchod::Storno, "Storno"}};
    struct Druh {
        std::function<std::unique_ptr<DialogSTabulkou>()> vytvor;
        const char* nazev;
    };
    const Druh dialogy[] = {
        {[] { return std::make_unique<BudikSTabulkou>(); }, "countdown"},
        {[] { return std::make_unique<UlohaSHodnotami>(); }, "word problem"},
    };
    for (const auto& [vytvor, dialog] : dialogy) {
        for (const auto& [odchod, nazev] : odchody) {
            // Left from the table, or straight from the cell's editor with the text still in it.
            for (const bool potvrzena : {true, false}) {
                SCOPED_TRACE(testing::Message() << dialog << ", left by " << nazev
                                                << (potvrzena ? "" : " from the cell still edited"));
                const std::unique_ptr<DialogSTabulkou> d = vytvor();
                Tv_dialog_komponenty& dlg = d->Dialog();
                const QByteArray pred = d->Zaznam();
                dlg.show();
                QApplication::setActiveWindow(&dlg);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
                dlg.PageControl1->setCurrentWidget(d->p.zalozkaTabulky);
                // The cell typed over as the author types: a double click, the text, Enter when confirmed.
                QTableWidget* t = d->p.tabulka;
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(d->p.radek, d->p.sloupec)).center());
                QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(d->p.radek, d->p.sloupec)).center());
                ASSERT_NE(QApplication::focusWidget(), t) << "the cell is edited";
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(d->p.napsat));
                if (potvrzena) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QCoreApplication::processEvents(); // the cell editor hands its text over queued
                    ASSERT_EQ(t->item(d->p.radek, d->p.sloupec)->text(), QString::fromLatin1(d->p.napsat));
                    ASSERT_EQ(Fokus(dlg), t->objectName());
                }

                auto krok = [&](const char* co, const std::function<void()>& udelej) { return KrokAutora(dlg, co, udelej); };
                const std::string zprava = d->p.zprava.toStdString();
                switch (odchod) {
                case Odchod::Vedle:
                    // Refused there, and the focus back in the table.
                    EXPECT_EQ(krok("a field beside", [&] { KlikniNa(Najdi(dlg, d->p.vedle)); }), zprava);
                    EXPECT_EQ(t->item(d->p.radek, d->p.sloupec)->text(), QString::fromLatin1(d->p.napsat));
                    EXPECT_EQ(Zalozka(dlg), d->p.zalozkaTabulky->objectName());
                    EXPECT_EQ(Fokus(dlg), t->objectName());
                    break;
                case Odchod::Zalozka:
                    // The author looks elsewhere; OK brings the cell back.
                    EXPECT_EQ(krok("another tab", [&] { KlikniNaZalozku(dlg, d->p.jinaZalozka); }), "");
                    EXPECT_EQ(Zalozka(dlg), d->p.jinaZalozka->objectName());
                    EXPECT_EQ(krok("OK", [&] { KlikniNa(dlg.OKBtn); }), zprava);
                    EXPECT_EQ(Zalozka(dlg), d->p.zalozkaTabulky->objectName());
                    EXPECT_EQ(Fokus(dlg), t->objectName());
                    break;
                case Odchod::OK:
                    EXPECT_EQ(krok("OK", [&] { KlikniNa(dlg.OKBtn); }), zprava);
                    EXPECT_EQ(Fokus(dlg), t->objectName());
                    break;
                case Odchod::Storno:
                    break;
                }
                ASSERT_TRUE(dlg.isVisible());
                EXPECT_EQ(krok("Storno", [&] { KlikniNa(Najdi(dlg, "StornoBtn")); }), "");
                ASSERT_FALSE(dlg.isVisible()) << "Storno leaves";
                EXPECT_EQ(dlg.result(), 2);
                EXPECT_EQ(d->Zaznam(), pred) << "Storno changes nothing";
            }
        }
    }
}
