// The options group's property dialog: one or several answers, simple and extended scoring,
// random selection, the item grid with its pictures and marks, and the group's looks.
#include "test_v_spolecne.h"

#include "Texty.h"
#include "b_moznosti.h"
#include "qxSelectPictureDialog.h"
#include "v_moznosti.h"

#include <QAction>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>

using namespace vtest;

namespace {

struct Moznosti {
    QWidget stranka;
    TbaseMoznosti moz{&stranka};
    explicit Moznosti(const fixtures::Options& o) { Nacti(moz, fixtures::OptionsRecord(o)); }
};

TPicture obrazek(QColor barva)
{
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(barva);
    TPicture p;
    p.AssignImage(img);
    return p;
}

fixtures::Options tri(std::initializer_list<const char*> body, bool rozsirene = false)
{
    fixtures::Options o;
    int i = 0;
    for (const char* b : body)
        o.Items.emplace_back(QStringLiteral("Položka %1").arg(++i), QString::fromLatin1(b));
    o.Settings.RozsireneBodovani = rozsirene;
    return o;
}

QStringList sloupec(const Tv_moznosti_dlg& dlg, int s)
{
    QStringList texty;
    for (int r = 0; r < dlg.qxStringGridPolozky->rowCount(); ++r)
        texty << dlg.qxStringGridPolozky->item(r, s)->text();
    return texty;
}

TEST(Tv_moznosti_dlg, UntouchedDialogWritesTheRecordBackByteForByte)
{
    fixtures::Options jedna = tri({"0", "1", "0"});
    jedna.Radio = true;
    jedna.Style = csRadioButton;
    jedna.Items[0].Picture = obrazek(Qt::red);
    jedna.Settings.BodyZaSpravnou = 3;
    fixtures::Options rozsirene = tri({"3", "0", "-2"}, true);
    rozsirene.Settings.BodyZaSpravnou = 7; // not shown, not changed
    rozsirene.Settings.VlastniProzrazeniOdpovedi = true;
    rozsirene.Settings.VlastniTextProzrazeniOdpovediOK = QStringLiteral("Body: [BODY]");
    fixtures::Options nahodne = tri({"1", "1", "0"});
    nahodne.Settings.NahodnyVyberPolozek = true;
    nahodne.Settings.NahodnePoradiPolozek = true;
    nahodne.Settings.NahodneVybratPolozek = 2;
    nahodne.Layout = layBottom;
    nahodne.Columns = 3;
    fixtures::Options semafor = tri({"1"});
    semafor.Style = csTrafficLight; // a style without a button of its own
    fixtures::Options prazdne;
    const fixtures::Options pripady[] = {jedna, rozsirene, nahodne, semafor, prazdne};
    int i = 0;
    for (const fixtures::Options& o : pripady) {
        Moznosti k(o);
        const QByteArray pred = Zaznam(k.moz);
        Tv_moznosti_dlg dlg;
        dlg.NactiVlastnosti(&k.moz);
        EXPECT_EQ(Potvrd(dlg), 1);
        EXPECT_EQ(Rozdil(Zaznam(k.moz), pred), "") << i++;
    }
}

TEST(Tv_moznosti_dlg, NoItemsShowTheEmptyPanel)
{
    Moznosti k{fixtures::Options{}};
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetPolozky"));
    EXPECT_FALSE(dlg.qxStringGridPolozky->isVisible());
    EXPECT_TRUE(dlg.PanelPrazdny->isVisible());
    EXPECT_FALSE(dlg.Action_DelRow->isEnabled());
    EXPECT_FALSE(dlg.Action_VyberObrazku->isEnabled());
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_TRUE(k.moz.Items().isEmpty());
    EXPECT_TRUE(k.moz.BodyZaOdpovedi.isEmpty());
}

// The first item of an empty group is typed as every later one: "Nová položka", the text, Enter.
TEST(Tv_moznosti_dlg, TheFirstNewItemIsTypedAsEveryLaterOne)
{
    Moznosti k{fixtures::Options{}};
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.OKBtn->setFocus(); // where the focus stands before the first item: anywhere but the grid
    auto* nastroje = dlg.TabSheetPolozky->findChild<QToolBar*>();
    ASSERT_NE(nastroje, nullptr);
    QWidget* nova = nastroje->widgetForAction(dlg.Action_InsRow);
    ASSERT_NE(nova, nullptr);
    for (const char* text : {"Prvni", "Druha", "Treti"}) {
        SCOPED_TRACE(text);
        QTest::mouseClick(nova, Qt::LeftButton);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        for (const char* c = text; *c; ++c) // each key to where the focus stands, as typed
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the cell editor hands its text over queued
        ASSERT_TRUE(dlg.isVisible()) << "Enter ends the item's text, not the dialog";
    }
    EXPECT_EQ(sloupec(dlg, 0), (QStringList{"Prvni", "Druha", "Treti"}));
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.moz.Items(), (QStringList{"Prvni", "Druha", "Treti"}));
}

// Every row's text is drawn alike, whatever mark the rows above it drew.
TEST(Tv_moznosti_dlg, ItemTextsLookAlikeInEveryRow)
{
    fixtures::Options o;
    for (const char* mark : {"1", "0", "1"})
        o.Items.emplace_back(QStringLiteral("Praha"), QString::fromLatin1(mark));
    Moznosti k(o);
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    QTableWidget* grid = dlg.qxStringGridPolozky;
    grid->setCurrentCell(-1, -1);
    const QImage obraz = grid->viewport()->grab().toImage();
    auto textRadku = [&](int r) {
        return obraz.copy(grid->visualRect(grid->model()->index(r, Tv_moznosti_dlg::colText)))
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage prvni = textRadku(0);
    ASSERT_FALSE(prvni.isNull());
    int tmavych = 0;
    for (int y = 0; y < prvni.height(); ++y)
        for (int x = 0; x < prvni.width(); ++x)
            tmavych += qGray(prvni.pixel(x, y)) < 128;
    EXPECT_GT(tmavych, 0) << "the text is drawn";
    for (int r = 1; r < 3; ++r)
        EXPECT_EQ(textRadku(r), prvni) << "row " << r;
}

TEST(Tv_moznosti_dlg, ScoringAndChoiceRewriteTheMarks)
{
    // Extended points 3, 0, -2 become the marks 1, 0, 0.
    Moznosti k(tri({"3", "0", "-2"}, true));
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    EXPECT_FALSE(dlg.GroupBoxBody->isVisible());
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
    Klikni(dlg, "rdbJednoduche");
    EXPECT_EQ(sloupec(dlg, 2), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(dlg.qxStringGridPolozky->horizontalHeaderItem(2)->text(), Texty::sSloupecSpravne);

    // One answer only keeps the first mark.
    Moznosti k2(tri({"0", "1", "1"}));
    Tv_moznosti_dlg dlg2;
    dlg2.NactiVlastnosti(&k2.moz);
    dlg2.show();
    dlg2.PageControl1->setCurrentWidget(dlg2.TabSheetZakladni);
    Klikni(dlg2, "rdbJedna");
    EXPECT_EQ(sloupec(dlg2, 2), (QStringList{"0", "1", "0"}));
    EXPECT_TRUE(dlg2.Tvar->button(csCheckBox)->isHidden());
    EXPECT_EQ(dlg2.Tvar->checkedId(), csRadioButton);
    // A double click on the third mark marks it and clears the others.
    dlg2.PoklepNaBunku(2, Tv_moznosti_dlg::colBody);
    EXPECT_EQ(sloupec(dlg2, 2), (QStringList{"0", "0", "1"}));
    ASSERT_EQ(Potvrd(dlg2), 1);
    EXPECT_TRUE(k2.moz.RadioButtons());
    EXPECT_EQ(k2.moz.BodyZaOdpovedi, (QStringList{"0", "0", "1"}));
    EXPECT_EQ(k2.moz.Style(), csRadioButton);
}

TEST(Tv_moznosti_dlg, RefusalsNameTheirCauseFocusTheFieldAndChangeNothing)
{
    struct Pripad {
        std::function<void(Tv_moznosti_dlg&)> uprav;
        QString zprava;
        const char* zalozka;
        const char* fokus;
    };
    const Pripad pripady[] = {
        {[](Tv_moznosti_dlg& d) {
             d.rdbRozsirene->click();
             d.qxStringGridPolozky->item(1, 2)->setText(QString());
         },
         Texty::sPocetBoduCeleCislo, "TabSheetPolozky", "qxStringGridPolozky"},
        {[](Tv_moznosti_dlg& d) {
             d.CheckBoxNahodnyVyber->click();
             d.edtNahodneVybrat->setValue(1); // two are marked right
         },
         Texty::sNahodnychMene, "TabSheetZakladni", "edtNahodneVybrat"},
        {[](Tv_moznosti_dlg& d) {
             d.CheckBoxNahodnyVyber->click();
             d.edtNahodneVybrat->setValue(4);
         },
         Texty::sNahodnychVice, "TabSheetZakladni", "edtNahodneVybrat"},
    };
    for (const Pripad& p : pripady) {
        Moznosti k(tri({"1", "1", "0"}));
        const QByteArray pred = Zaznam(k.moz);
        Tv_moznosti_dlg dlg;
        dlg.NactiVlastnosti(&k.moz);
        dlg.show();
        p.uprav(dlg);
        QStringList zpravy;
        EXPECT_EQ(Potvrd(dlg, &zpravy), 0) << p.fokus;
        EXPECT_EQ(zpravy, QStringList{p.zprava});
        EXPECT_EQ(Zalozka(dlg), QLatin1String(p.zalozka));
        EXPECT_EQ(Fokus(dlg), QLatin1String(p.fokus));
        EXPECT_EQ(Zaznam(k.moz), pred);
    }
}

TEST(Tv_moznosti_dlg, ItemsAreAddedMovedDeletedAndGivenPictures)
{
    Moznosti k(tri({"1", "0"}));
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    auto* mrizka = dlg.qxStringGridPolozky;
    mrizka->setCurrentCell(1, 0);
    dlg.Action_InsRow->trigger(); // on the last row: appended
    ASSERT_EQ(mrizka->rowCount(), 3);
    EXPECT_EQ(mrizka->currentRow(), 2);
    mrizka->item(2, 0)->setText(QStringLiteral("Nová"));
    mrizka->setCurrentCell(0, 0);
    QTest::keyClick(mrizka, Qt::Key_Insert); // above the current row
    ASSERT_EQ(mrizka->rowCount(), 4);
    mrizka->item(0, 0)->setText(QStringLiteral("První"));
    EXPECT_EQ(sloupec(dlg, 0), (QStringList{"První", "Položka 1", "Položka 2", "Nová"}));

    // Dragging the last row onto the second moves it there.
    mrizka->setFocus();
    const QPoint z = mrizka->visualItemRect(mrizka->item(3, 0)).center();
    const QPoint na = mrizka->visualItemRect(mrizka->item(1, 0)).center();
    QTest::mousePress(mrizka->viewport(), Qt::LeftButton, {}, z);
    QTest::mouseMove(mrizka->viewport(), na);
    QTest::mouseRelease(mrizka->viewport(), Qt::LeftButton, {}, na);
    EXPECT_EQ(sloupec(dlg, 0), (QStringList{"První", "Nová", "Položka 1", "Položka 2"}));

    // A picture for the current row.
    {
        FalesneDialogy dialogy;
        dialogy.Na<TdlgSelectPicture>([](TdlgSelectPicture& f) {
            f.Picture = obrazek(Qt::blue);
            QTimer::singleShot(0, &f, &QDialog::accept);
        });
        mrizka->setCurrentCell(1, 0);
        dlg.Action_VyberObrazku->trigger();
    }

    // The first row deleted after the confirmation.
    mrizka->setCurrentCell(0, 0);
    {
        MessageCatcher ano(mrYes);
        dlg.Action_DelRow->trigger();
        EXPECT_EQ(ano.Messages, QStringList{Texty::sOpravduSmazatPolozku});
    }
    {
        MessageCatcher ne(mrNo);
        dlg.Action_DelRow->trigger();
    }
    ASSERT_EQ(Potvrd(dlg), 1);
    EXPECT_EQ(k.moz.Items(), (QStringList{"Nová", "Položka 1", "Položka 2"}));
    EXPECT_EQ(k.moz.BodyZaOdpovedi, (QStringList{"0", "1", "0"}));
    EXPECT_EQ(k.moz.ObrazekPolozky(0), obrazek(Qt::blue));
    EXPECT_TRUE(k.moz.ObrazekPolozky(1).IsEmpty());
}

TEST(Tv_moznosti_dlg, LooksAndCaptionReachTheRecord)
{
    Moznosti k(tri({"1", "0"}));
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetVzhled);
    if (!dlg.CheckBoxDrawCaption->isChecked())
        Klikni(dlg, "CheckBoxDrawCaption");
    Napis(dlg, "edtNadpis", QStringLiteral("Vyberte"));
    Klikni(dlg, "btnCaptionRight");
    {
        FalesneDialogy dialogy;
        dialogy.NaPismo = [](TFont& f, QWidget*) {
            f.Size = 16;
            return true;
        };
        Klikni(dlg, "btnCaptionFont");
    }
    EXPECT_FALSE(dlg.ckbPismoStranky->isChecked());
    Klikni(dlg, "btnLayoutTop");
    Klikni(dlg, "btnStyleDiamond");
    Napis(dlg, "edtPocetSloupcu", QStringLiteral("2"));
    Napis(dlg, "edtCheckSize", QStringLiteral("20"));
    ASSERT_EQ(Potvrd(dlg), 1);

    QWidget stranka;
    TbaseMoznosti zpet(&stranka);
    Nacti(zpet, [&](TqxWriter& w) { k.moz.UlozKomponentu(w); });
    EXPECT_TRUE(zpet.DrawCaption());
    EXPECT_EQ(zpet.Caption(), QStringLiteral("Vyberte"));
    EXPECT_EQ(zpet.CaptionAlignment(), taRightJustify);
    EXPECT_EQ(zpet.CaptionFont().Size, 16);
    EXPECT_EQ(zpet.Layout(), layTop);
    EXPECT_EQ(zpet.Style(), csDiamond);
    EXPECT_EQ(zpet.Columns(), 2);
    EXPECT_EQ(zpet.CheckSize(), 20);
}

} // namespace

namespace {

// The dialog on the component, shown and active (so the focus moves as the author moves it), on
// the tab "Základní".
void otevriNaZakladni(Tv_moznosti_dlg& dlg, Moznosti& k)
{
    dlg.NactiVlastnosti(&k.moz);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.PageControl1->setCurrentWidget(dlg.TabSheetZakladni);
}

} // namespace

// Entering the "Náhodně vybrat" count bounds it by the items marked right and the number of
// items, clamping what it held; a count not in use is left as it is.
TEST(Tv_moznosti_dlg, EnteringTheRandomCountClampsItBetweenTheRightItemsAndAllItems)
{
    struct Pripad {
        std::initializer_list<const char*> znacky;
        int ulozeno;
        bool zaskrtnuto;
        int poVstupu;
    };
    const Pripad pripady[] = {
        {{"1", "1", "0", "0"}, 1, true, 2},  // below the right items
        {{"1", "0"}, 5, true, 2},            // above all items
        {{"1", "0", "0"}, 2, true, 2},       // inside: kept
        {{"0", "0", "0"}, 1, true, 1},       // nothing right: one is still fine
        {{"1", "1", "0"}, 1, false, 1},      // not in use: untouched
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.ulozeno << (p.zaskrtnuto ? " ticked" : " unticked"));
        fixtures::Options o = tri(p.znacky);
        o.Settings.NahodnyVyberPolozek = p.zaskrtnuto;
        o.Settings.NahodneVybratPolozek = p.ulozeno;
        Moznosti k(o);
        Tv_moznosti_dlg dlg;
        otevriNaZakladni(dlg, k);
        ASSERT_EQ(dlg.edtNahodneVybrat->value(), p.ulozeno);
        Klikni(dlg, "ckbViditelne"); // the focus somewhere else in the dialog first
        QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
        EXPECT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
        EXPECT_EQ(dlg.edtNahodneVybrat->value(), p.poVstupu);
        Klikni(dlg, "ckbViditelne"); // leaving a count in its bounds says nothing
        QStringList zpravy;
        EXPECT_EQ(Potvrd(dlg, &zpravy), 1);
        EXPECT_EQ(zpravy, QStringList());
        EXPECT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, p.poVstupu);
    }
}

// The random count stored is the one the dialog shows. Before, a group that had never chosen a
// count (0) showed 1 and kept 0 behind it: ticked, left at 1 or retyped 1, it stored 0, and the
// pupil saw an empty box of three items none of them right.
TEST(Tv_moznosti_dlg, TheRandomCountStoredIsTheOneShown)
{
    struct Pripad {
        const char* nazev;
        std::initializer_list<const char*> znacky;
        int ulozeno;
        bool zaskrtnuto;
        bool zaskrtnout;     // the author ticks "Náhodně vybrat"
        const char* napsat;  // and types this into the count (nothing: leaves it)
        int ukazano;         // shown when OK is clicked
        QString zprava;      // OK refused with it; else the shown count is stored
    };
    const Pripad pripady[] = {
        {"never chosen, ticked, left", {"0", "0", "0"}, 0, false, true, nullptr, 1, {}},
        {"never chosen, ticked, 1 typed", {"0", "0", "0"}, 0, false, true, "1", 1, {}},
        {"never chosen, ticked, 2 typed", {"0", "0", "0"}, 0, false, true, "2", 2, {}},
        {"2, 1 typed", {"0", "0", "0"}, 2, true, false, "1", 1, {}},
        {"never chosen, not in use", {"0", "0", "0"}, 0, false, false, nullptr, 0, {}},
        {"0 in use, right items", {"1", "1", "0"}, 0, true, false, nullptr, 1, Texty::sNahodnychMene},
        {"beyond the range, not in use", {"1", "0", "0"}, 300, false, false, nullptr, 300, {}},
        {"beyond the range, in use", {"1", "0", "0"}, 300, true, false, nullptr, 255, Texty::sNahodnychVice},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        fixtures::Options o = tri(p.znacky);
        o.Settings.NahodnyVyberPolozek = p.zaskrtnuto;
        o.Settings.NahodneVybratPolozek = p.ulozeno;
        Moznosti k(o);
        Tv_moznosti_dlg dlg;
        otevriNaZakladni(dlg, k);
        if (p.zaskrtnout)
            Klikni(dlg, "CheckBoxNahodnyVyber");
        if (p.napsat) {
            QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
            Napis(dlg, "edtNahodneVybrat", QString::fromLatin1(p.napsat));
        }
        EXPECT_EQ(dlg.edtNahodneVybrat->value(), p.ukazano);
        QStringList zpravy;
        const int vysledek = Potvrd(dlg, &zpravy);
        if (!p.zprava.isEmpty()) {
            EXPECT_EQ(vysledek, 0);
            EXPECT_EQ(zpravy, QStringList{p.zprava});
            EXPECT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, p.ulozeno);
            continue;
        }
        ASSERT_EQ(vysledek, 1);
        EXPECT_EQ(zpravy, QStringList());
        EXPECT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, p.ukazano);
        // The record holds it, and the dialog opened again shows it.
        Moznosti znovu(o);
        Nacti(znovu.moz, [&](TqxWriter& w) { k.moz.UlozKomponentu(w); });
        EXPECT_EQ(znovu.moz.Nastaveni.NahodneVybratPolozek, p.ukazano);
        Tv_moznosti_dlg dlg2;
        dlg2.NactiVlastnosti(&znovu.moz);
        EXPECT_EQ(dlg2.edtNahodneVybrat->value(), p.ukazano);
    }
}

// Leaving a count that no longer fits the items warns (too few) or refuses (too many) and puts
// the focus back on it.
TEST(Tv_moznosti_dlg, LeavingARandomCountThatNoLongerFitsWarnsAndKeepsTheFocus)
{
    struct Pripad {
        std::function<void(Tv_moznosti_dlg&)> zmen; // the items change under the entered count
        QString zprava;
    };
    const Pripad pripady[] = {
        {[](Tv_moznosti_dlg& d) { d.qxStringGridPolozky->item(2, Tv_moznosti_dlg::colBody)->setText(QStringLiteral("1")); },
         Texty::sNahodnychMene},
        {[](Tv_moznosti_dlg& d) { d.qxStringGridPolozky->setRowCount(1); }, Texty::sNahodnychVice},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava.toStdString());
        fixtures::Options o = tri({"1", "1", "0"});
        o.Settings.NahodnyVyberPolozek = true;
        o.Settings.NahodneVybratPolozek = 2;
        Moznosti k(o);
        Tv_moznosti_dlg dlg;
        otevriNaZakladni(dlg, k);
        QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
        p.zmen(dlg);
        MessageCatcher zpravy;
        Klikni(dlg, "ckbViditelne");
        EXPECT_EQ(zpravy.Messages, QStringList{p.zprava});
        EXPECT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
        EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZakladni"));
    }
}

// The random count of a new group (none chosen yet, 0 behind it) as the author sets it: "Náhodně
// vybrat" ticked, the count typed into, Tab, OK. The count in use is what the author sees and
// never 0: a count the items cannot give is refused on OK, on the tab "Základní" with the count
// focused; a group refused for having no items, given them, stores the count it shows. Before,
// with no item marked right the count offered 0 and stored it, and with no items at all it
// became 0 on entering, which the items added later let through.
TEST(Tv_moznosti_dlg, TheRandomCountTypedIsRefusedOrStoredAsShownNeverZero)
{
    struct Pripad {
        const char* nazev;
        std::initializer_list<const char*> znacky; // the group's items with their marks
        const char* napsat;  // typed into the count (nothing: the count is not entered)
        int ukazano;         // shown after Tab
        QString zprava;      // said on leaving and on OK, which is refused; else the count is stored
        int pridat;          // after a refusal: items added with "Nová položka", then OK again
    };
    const QString vice = Texty::sNahodnychVice;
    const Pripad pripady[] = {
        {"none marked, 0 typed", {"0", "0", "0"}, "0", 1, {}, 0},
        {"none marked, 2 typed", {"0", "0", "0"}, "2", 2, {}, 0},
        {"none marked, more than the items typed", {"0", "0", "0"}, "9", 1, {}, 0},
        {"one marked, 0 typed", {"0", "1", "0"}, "0", 1, {}, 0},
        {"two marked, fewer typed", {"1", "1", "0"}, "1", 2, {}, 0},
        {"all marked, all typed", {"1", "1", "1"}, "3", 3, {}, 0},
        {"none marked, not entered", {"0", "0", "0"}, nullptr, 1, {}, 0},
        {"no items, 0 typed", {}, "0", 1, vice, 3},
        {"no items, not entered", {}, nullptr, 1, vice, 3},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Moznosti k(tri(p.znacky));
        ASSERT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, 0);
        ASSERT_FALSE(k.moz.Nastaveni.NahodnyVyberPolozek);
        Tv_moznosti_dlg dlg;
        otevriNaZakladni(dlg, k);
        Klikni(dlg, "CheckBoxNahodnyVyber");
        EXPECT_EQ(dlg.edtNahodneVybrat->value(), 1);
        QStringList zpravyPriOdchodu;
        if (p.napsat) {
            MessageCatcher zpravy;
            QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
            ASSERT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(p.napsat));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            zpravyPriOdchodu = zpravy.Messages;
        }
        EXPECT_EQ(dlg.edtNahodneVybrat->value(), p.ukazano);
        QStringList zpravy;
        const int vysledek = Potvrd(dlg, &zpravy);
        if (!p.zprava.isEmpty()) {
            if (p.napsat) {
                EXPECT_EQ(zpravyPriOdchodu, QStringList{p.zprava});
            }
            EXPECT_EQ(vysledek, 0);
            EXPECT_EQ(zpravy, QStringList{p.zprava});
            EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZakladni"));
            EXPECT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
            EXPECT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, 0) << "nothing written";
            EXPECT_EQ(dlg.edtNahodneVybrat->value(), p.ukazano);
            // The author goes to the items and adds them.
            MessageCatcher priPridavani;
            QTabBar* zalozky = dlg.PageControl1->tabBar();
            QTest::mouseClick(zalozky, Qt::LeftButton, {},
                              zalozky->tabRect(dlg.PageControl1->indexOf(dlg.TabSheetPolozky)).center());
            ASSERT_EQ(Zalozka(dlg), QStringLiteral("TabSheetPolozky")) << priPridavani.Messages.join(u'|').toStdString();
            QWidget* nova = dlg.TabSheetPolozky->findChild<QToolBar*>()->widgetForAction(dlg.Action_InsRow);
            for (int i = 0; i < p.pridat; ++i)
                QTest::mouseClick(nova, Qt::LeftButton);
            ASSERT_EQ(dlg.PocetPolozek(), p.pridat);
            EXPECT_EQ(priPridavani.Messages, QStringList());
            EXPECT_EQ(Potvrd(dlg, &zpravy), 1) << zpravy.join(u'|').toStdString();
        } else {
            EXPECT_EQ(zpravyPriOdchodu, QStringList());
            ASSERT_EQ(vysledek, 1);
            EXPECT_EQ(zpravy, QStringList());
        }
        EXPECT_TRUE(k.moz.Nastaveni.NahodnyVyberPolozek);
        // The record holds the count shown.
        Moznosti znovu(fixtures::Options{});
        Nacti(znovu.moz, [&](TqxWriter& w) { k.moz.UlozKomponentu(w); });
        EXPECT_TRUE(znovu.moz.Nastaveni.NahodnyVyberPolozek);
        EXPECT_EQ(znovu.moz.Nastaveni.NahodneVybratPolozek, p.ukazano);
    }
}


// The random count is typed into and left, as the author leaves it: by the tab "Položky a Body",
// by the item grid there, by OK or by Storno. Whatever the items, each thing the author does says
// at most one message, the tab header shows the page shown, the author reaches the items and adds
// them, Storno leaves at any moment and changes nothing, and what is stored is the count shown.
// Before, a count refused on leaving (no items) was checked again at every leave its own refusal
// caused: the tab click brought "Chyba" again after every box closed, under a header reading
// "Základní" over the items, and nothing but ending the editor got out.
TEST(Tv_moznosti_dlg, ARandomCountThatDoesNotFitIsSaidOnceAndTheAuthorGetsToTheItemsOrOut)
{
    enum class Odchod { Vedle, Zalozka, Mrizka, OK, Storno, Vypnuti, VypnutiPoOdmitnuti };
    struct Obsah {
        std::initializer_list<const char*> znacky;
        const char* napsat;
        int ukazano; // after typing: the count within the items
    };
    const Obsah obsahy[] = {
        {{}, "1", 1},         {{}, "2", 1},         {{"0", "0"}, "1", 1},
        {{"0", "0"}, "2", 2}, {{"1", "0"}, "1", 1}, {{"0", "1"}, "2", 2},
    };
    const std::pair<Odchod, const char*> odchody[] = {
        {Odchod::Vedle, "a field beside"}, {Odchod::Zalozka, "the tab"}, {Odchod::Mrizka, "the grid"},
        {Odchod::OK, "OK"},                {Odchod::Storno, "Storno"},
        {Odchod::Vypnuti, "unticking the random choice"},
        {Odchod::VypnutiPoOdmitnuti, "a field beside, then unticking the random choice"}};
    for (const Obsah& o : obsahy) {
        for (const auto& [odchod, nazev] : odchody) {
            const int polozek = static_cast<int>(o.znacky.size());
            SCOPED_TRACE(testing::Message() << polozek << " items, " << o.napsat << " typed, left by " << nazev);
            Moznosti k(tri(o.znacky));
            const QByteArray pred = Zaznam(k.moz);
            Tv_moznosti_dlg dlg;
            otevriNaZakladni(dlg, k);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            Klikni(dlg, "CheckBoxNahodnyVyber");
            QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
            ASSERT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(o.napsat));
            EXPECT_EQ(dlg.edtNahodneVybrat->value(), o.ukazano);

            auto krok = [&](const char* co, const std::function<void()>& udelej) { return KrokAutora(dlg, co, udelej); };
            QAbstractButton* storno = Najdi<QAbstractButton>(dlg, "StornoBtn");
            bool ulozeno = false;
            if (odchod == Odchod::Vedle) {
                // Refused there, said once, the focus back on the count; the author then goes on.
                const std::string zpravy = krok("a field beside", [&] { Klikni(dlg, "ckbViditelne"); });
                ulozeno = polozek > 0;
                EXPECT_EQ(zpravy, ulozeno ? std::string() : Texty::sNahodnychVice.toStdString());
                EXPECT_EQ(Fokus(dlg), ulozeno ? QStringLiteral("ckbViditelne") : QStringLiteral("edtNahodneVybrat"));
                if (ulozeno) {
                    Klikni(dlg, "ckbViditelne"); // back as it was
                    EXPECT_EQ(krok("OK", [&] { KlikniNa(dlg.OKBtn); }), "");
                }
            } else if (odchod == Odchod::Zalozka || odchod == Odchod::Mrizka) {
                EXPECT_EQ(krok("the tab", [&] { KlikniNaZalozku(dlg, dlg.TabSheetPolozky); }), "");
                ASSERT_EQ(Zalozka(dlg), QStringLiteral("TabSheetPolozky"));
                QWidget* nova = dlg.TabSheetPolozky->findChild<QToolBar*>()->widgetForAction(dlg.Action_InsRow);
                for (int i = polozek; i < 2; ++i)
                    EXPECT_EQ(krok("Nová položka", [&] { KlikniNa(nova); }), "");
                ASSERT_EQ(dlg.PocetPolozek(), 2);
                if (odchod == Odchod::Mrizka) {
                    QTableWidget* mrizka = dlg.qxStringGridPolozky;
                    EXPECT_EQ(krok("the grid", [&] {
                                  KlikniNa(mrizka->viewport(), mrizka->visualItemRect(mrizka->item(1, 0)).center());
                              }),
                              "");
                    EXPECT_EQ(Fokus(dlg), QStringLiteral("qxStringGridPolozky"));
                }
                EXPECT_EQ(krok("OK", [&] { KlikniNa(dlg.OKBtn); }), "");
                ulozeno = true;
            } else if (odchod == Odchod::Vypnuti || odchod == Odchod::VypnutiPoOdmitnuti) {
                // The box that governs the count is no field beside it: going there from the count
                // (also from one refused already) says nothing, the click unticks it, and OK
                // takes the dialog without a word.
                if (odchod == Odchod::VypnutiPoOdmitnuti) {
                    const std::string zpravy = krok("a field beside", [&] { Klikni(dlg, "ckbViditelne"); });
                    EXPECT_EQ(zpravy, polozek > 0 ? std::string() : Texty::sNahodnychVice.toStdString());
                    if (polozek > 0) {
                        Klikni(dlg, "ckbViditelne"); // back as it was
                        QTest::mouseClick(dlg.edtNahodneVybrat->findChild<QLineEdit*>(), Qt::LeftButton);
                    }
                    ASSERT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
                }
                EXPECT_EQ(krok("Náhodně vybrat", [&] { Klikni(dlg, "CheckBoxNahodnyVyber"); }), "");
                EXPECT_FALSE(dlg.CheckBoxNahodnyVyber->isChecked());
                EXPECT_EQ(krok("OK", [&] { KlikniNa(dlg.OKBtn); }), "");
                ulozeno = true;
            } else if (odchod == Odchod::OK) {
                const std::string zpravy = krok("OK", [&] { KlikniNa(dlg.OKBtn); });
                ulozeno = polozek > 0;
                EXPECT_EQ(zpravy, ulozeno ? std::string() : Texty::sNahodnychVice.toStdString());
                if (!ulozeno) {
                    EXPECT_EQ(Zalozka(dlg), QStringLiteral("TabSheetZakladni"));
                    EXPECT_EQ(Fokus(dlg), QStringLiteral("edtNahodneVybrat"));
                }
            }
            if (dlg.isVisible()) {
                EXPECT_EQ(krok("Storno", [&] { KlikniNa(storno); }), "");
            }
            ASSERT_FALSE(dlg.isVisible()) << "Storno leaves";
            EXPECT_EQ(dlg.result(), ulozeno ? 1 : 2);
            if (!ulozeno) {
                EXPECT_EQ(Zaznam(k.moz), pred) << "Storno changes nothing";
                continue;
            }
            const bool vypnuto = odchod == Odchod::Vypnuti || odchod == Odchod::VypnutiPoOdmitnuti;
            EXPECT_EQ(k.moz.Nastaveni.NahodnyVyberPolozek, !vypnuto);
            EXPECT_EQ(k.moz.Nastaveni.NahodneVybratPolozek, o.ukazano);
            EXPECT_EQ(k.moz.Items().size(), vypnuto ? polozek : 2);
        }
    }
}
