// The help as the program opens it: the help file built beside the programs holds one section
// for every help context the editor uses, and F1 in a dialog opens the file at its context.
#include "JadroBezOkna.h"
#include "OknoEditoru.h"

#include "KontextNapovedy.h"
#include "Napoveda.h"
#include "ProhlizecNapovedy.h"
#include "NastrojovaOkna.h"
#include "RadekOkStorno.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_image.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_nahcislo.h"
#include "v_rtftext.h"
#include "v_slovul.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include <functional>
#include <memory>
#include <set>

namespace {

const QString kSlozkaProgramu = QStringLiteral(QUILORA_BINARY_DIR "/bin");

QString TextNapovedy()
{
    QFile f(QDir(kSlozkaProgramu).filePath(QStringLiteral("Quilora.html")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

std::set<int> Cisla(const QString& text, const QString& vzor)
{
    std::set<int> cisla;
    auto it = QRegularExpression(vzor).globalMatch(text);
    while (it.hasNext())
        cisla.insert(it.next().captured(1).toInt());
    return cisla;
}

// Each dialog with an F1 of its own context, made as its command makes it.
struct TDialog {
    const char* nazev;
    std::function<QWidget*(EditorContext& jadro)> vyrob;
};

const std::vector<TDialog>& Dialogy()
{
    static const std::vector<TDialog> dialogy{
        {"Tv_stranka_dlg", [](EditorContext& jadro) { return new Tv_stranka_dlg(jadro); }},
        {"Tv_tlacitko_dlg", [](EditorContext&) { return new Tv_tlacitko_dlg; }},
        {"Tv_image_dlg", [](EditorContext&) { return new Tv_image_dlg; }},
        {"Tv_rtftext_dlg", [](EditorContext&) { return new Tv_rtftext_dlg; }},
        {"Tv_label_dlg", [](EditorContext&) { return new Tv_label_dlg; }},
        {"Tv_kalkul_dlg", [](EditorContext&) { return new Tv_kalkul_dlg; }},
        {"Tv_editradek_dlg", [](EditorContext&) { return new Tv_editradek_dlg; }},
        {"Tv_moznosti_dlg", [](EditorContext&) { return new Tv_moznosti_dlg; }},
        {"Tv_budik_dlg", [](EditorContext&) { return new Tv_budik_dlg; }},
        {"Tv_slovul_dlg", [](EditorContext&) { return new Tv_slovul_dlg; }},
        {"Tv_nahcislo_dlg", [](EditorContext&) { return new Tv_nahcislo_dlg; }},
        {"TdlgNastaveniTestu", [](EditorContext&) { return new TdlgNastaveniTestu(false); }},
        {"TdlgParametryProstredi", [](EditorContext&) { return new TdlgParametryProstredi(uoExpert); }},
        {"TdlgEditaceAkce", [](EditorContext&) { return new TdlgEditaceAkce; }},
        {"TdlgEditaceCyklu", [](EditorContext&) { return new TdlgEditaceCyklu; }},
        {"TdlgEditacePodminky", [](EditorContext&) { return new TdlgEditacePodminky; }},
        {"TdlgSmazatRidiciStrukturu", [](EditorContext&) { return new TdlgSmazatRidiciStrukturu; }},
        {"TdlgTextPochvalyApokarani", [](EditorContext&) { return new TdlgTextPochvalyApokarani; }},
        {"TdlgNastaveniParametruProOdeslaniZaznamu", [](EditorContext&) { return new TdlgNastaveniParametruProOdeslaniZaznamu; }},
        {"TdlgPoradiKomponent", [](EditorContext&) { return new TdlgPoradiKomponent; }},
        {"TdlgNoveJmenoKomponenty", [](EditorContext&) { return new TdlgNoveJmenoKomponenty; }},
        {"TfrmEditacePrechodu", [](EditorContext& jadro) { return new TfrmEditacePrechodu(jadro); }},
    };
    return dialogy;
}

} // namespace

TEST(Napoveda, TheHelpFileHoldsOneSectionForEveryContextOfTheProgramAndNoOther)
{
    const QString text = TextNapovedy();
    ASSERT_FALSE(text.isEmpty()) << "no help file in " << kSlozkaProgramu.toStdString();
    const std::set<int> kotvy = Cisla(text, QStringLiteral("name=\"kontext(\\d+)\""));
    const std::set<int> program(KontextyNapovedy().begin(), KontextyNapovedy().end());
    EXPECT_EQ(kotvy, program);
    // Each anchor once, and the contents lead to each section.
    EXPECT_EQ(int(text.count(QRegularExpression(QStringLiteral("name=\"kontext\\d+\"")))), int(kotvy.size()));
    EXPECT_EQ(Cisla(text, QStringLiteral("href=\"#kontext(\\d+)\"")), kotvy);
}

class NapovedaOken : public OknoEditoru {};

// The e-mail server field takes "server:port"; the help of the e-mail action and of the wizard's
// e-mail settings says so, with the port used without one.
TEST(Napoveda, TheEmailSectionsSayTheServerFieldTakesAPort)
{
    const QString text = TextNapovedy();
    ASSERT_FALSE(text.isEmpty()) << "no help file in " << kSlozkaProgramu.toStdString();
    for (const int kontext : {34, 5}) {
        SCOPED_TRACE(kontext);
        const qsizetype zacatek = text.indexOf(QStringLiteral("name=\"kontext%1\"").arg(kontext));
        ASSERT_GE(zacatek, 0);
        const QString sekce = text.mid(zacatek, text.indexOf(QStringLiteral("<h2"), zacatek) - zacatek);
        EXPECT_TRUE(sekce.contains(QStringLiteral("SMTP server:")));
        EXPECT_TRUE(sekce.contains(QStringLiteral("server:port"))) << sekce.toStdString();
        EXPECT_TRUE(sekce.contains(QStringLiteral("port 25"))) << sekce.toStdString();
    }
}

TEST_F(NapovedaOken, EveryContextTheWindowsCommandsAndDialogsOpenIsInTheProgramsList)
{
    const std::vector<int>& seznam = KontextyNapovedy();
    auto jeVSeznamu = [&seznam](int k) { return std::find(seznam.begin(), seznam.end(), k) != seznam.end(); };
    TfrmMain& m = Spust();
    for (QAction* a : m.findChildren<QAction*>()) {
        const int k = a->property("HelpContext").toInt();
        if (k > 0) {
            EXPECT_TRUE(jeVSeznamu(k)) << a->objectName().toStdString() << " " << k;
        }
    }
    for (int i = 0; i < PocetNastrojovychOken; ++i) {
        QWidget* okno = m.NastrojoveOkno(TNastrojoveOkno(i));
        ASSERT_NE(okno, nullptr);
        const int k = KontextNapovedy(okno);
        EXPECT_GT(k, 0) << okno->objectName().toStdString();
        EXPECT_TRUE(jeVSeznamu(k)) << okno->objectName().toStdString() << " " << k;
    }
    for (const TDialog& d : Dialogy()) {
        std::unique_ptr<QWidget> dialog(d.vyrob(m));
        const int k = KontextNapovedy(dialog.get());
        EXPECT_GT(k, 0) << d.nazev;
        EXPECT_TRUE(jeVSeznamu(k)) << d.nazev << " " << k;
    }
}

TEST(Napoveda, F1InADialogOpensTheHelpViewerAtTheDialogsSectionAndOneViewerServesEveryRequest)
{
    TNapoveda napoveda(kSlozkaProgramu);
    ASSERT_TRUE(napoveda.SouborExistuje());
    ASSERT_TRUE(QFileInfo(napoveda.Prohlizec()).isExecutable()) << napoveda.Prohlizec().toStdString();
    TCestaNapovedy cesta([&napoveda](int kontext) { napoveda.Zobraz(kontext); });
    TJadroBezOkna jadro;
    qint64 prohlizec = 0;
    for (const TDialog& d : Dialogy()) {
        SCOPED_TRACE(d.nazev);
        std::unique_ptr<QWidget> dialog(d.vyrob(jadro));
        // One route for all: no dialog keeps an F1 of its own.
        for (QShortcut* s : dialog->findChildren<QShortcut*>())
            EXPECT_NE(s->key(), QKeySequence(Qt::Key_F1));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // F1 goes to the control that has the keyboard, deep inside the dialog.
        QWidget* cil = dialog.get();
        for (QLineEdit* pole : dialog->findChildren<QLineEdit*>())
            if (pole->isEnabled() && pole->isVisible()) {
                cil = pole;
                break;
            }
        cil->setFocus();
        const size_t predtim = napoveda.ZobrazeneKontexty().size();
        QTest::keyClick(cil, Qt::Key_F1);
        // The viewer, not a window of the editor's own that the dialog would block, shows it.
        EXPECT_EQ(napoveda.Okno(), nullptr);
        ASSERT_NE(napoveda.Proces(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return napoveda.ZobrazeneKontexty().size() == predtim + 1; }, 30000));
        EXPECT_EQ(napoveda.ZobrazeneKontexty().back(), dialog->property("HelpContext").toInt());
        if (prohlizec == 0)
            prohlizec = napoveda.Proces()->processId();
        EXPECT_EQ(napoveda.Proces()->processId(), prohlizec);
        dialog->hide();
    }
}

// Every section starts at the top of the view, the last ones of the file too: the view never
// shows a section at its bottom or the end of the file instead.
TEST(Napoveda, EverySectionOpensAtTheTopOfTheView)
{
    TNapoveda napoveda(kSlozkaProgramu);
    TProhlizecNapovedy okno(napoveda.Soubor(), QStringLiteral("Nápověda"));
    // A view taller than the file's last sections, as on a large screen.
    okno.resize(640, 1000);
    // The main window's section first, as F1 in the main window asks for it before anything else.
    std::vector<int> kontexty{125};
    kontexty.insert(kontexty.end(), KontextyNapovedy().begin(), KontextyNapovedy().end());
    for (const int kontext : kontexty) {
        SCOPED_TRACE(kontext);
        okno.ZobrazKontext(kontext);
        const int zacatek = okno.ZacatekSekce(kontext);
        ASSERT_GT(zacatek, 0);
        EXPECT_EQ(okno.verticalScrollBar()->value(), zacatek);
        EXPECT_EQ(okno.Kontext(), kontext);
    }
    // A size changed by the author keeps the section where the author had it.
    okno.ZobrazKontext(127);
    const int hodnota = okno.verticalScrollBar()->value();
    okno.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.verticalScrollBar()->value(), hodnota);
    // The contents open at the file's beginning.
    okno.ZobrazKontext(0);
    EXPECT_EQ(okno.verticalScrollBar()->value(), 0);
}

// The viewer's side of the protocol: a line naming a context shows it; anything else is dropped.
TEST(Napoveda, TheViewerShowsTheContextsNamedOnItsInputAndIgnoresOtherLines)
{
    TNapoveda napoveda(kSlozkaProgramu);
    TProhlizecNapovedy okno(napoveda.Soubor(), QStringLiteral("Nápověda"));
    int roura[2];
    ASSERT_EQ(::pipe(roura), 0);
    TCteniPrikazuNapovedy cteni(okno, roura[0]);
    const struct {
        const char* radek;
        bool prijat;
        int kontext;
    } pripady[] = {
        {"43", true, 43}, {" 127 \r", true, 127}, {"", false, 127}, {"x1", false, 127}, {"-5", false, 127}, {"0", true, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek);
        EXPECT_EQ(cteni.ZpracujRadek(QByteArray(p.radek)), p.prijat);
        EXPECT_EQ(okno.Kontext(), p.kontext);
    }
    // Lines that arrive in pieces on the input, and its end.
    QSignalSpy konec(&cteni, &TCteniPrikazuNapovedy::VstupUzavren);
    ASSERT_EQ(::write(roura[1], "2", 1), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(::write(roura[1], "9\n", 2), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return okno.Kontext() == 29; }, 30000));
    ::close(roura[1]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return konec.count() == 1; }, 30000));
    ::close(roura[0]);
}

TEST(Napoveda, F1OutsideAnyWindowWithAContextOpensNothing)
{
    TNapoveda napoveda(kSlozkaProgramu);
    TCestaNapovedy cesta([&napoveda](int kontext) { napoveda.Zobraz(kontext); });
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    okno.show();
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_F1);
    EXPECT_EQ(napoveda.Okno(), nullptr);
    EXPECT_EQ(napoveda.Proces(), nullptr);
}

namespace {

// A help shower that only records the contexts the route asked for.
struct TZaznamNapovedy {
    std::vector<int> kontexty;
    TCestaNapovedy cesta{[this](int kontext) { kontexty.push_back(kontext); }};
};

} // namespace

TEST(Napoveda, F1InTheDialogsAsksTheOneRouteForTheDialogsContext)
{
    TJadroBezOkna jadro;
    const struct {
        const char* nazev;
        std::function<QDialog*()> vyrob;
        int kontext;
    } pripady[] = {
        {"TdlgNoveJmenoKomponenty", [] { return new TdlgNoveJmenoKomponenty; }, 13},
        {"TdlgPoradiKomponent", [] { return new TdlgPoradiKomponent; }, 14},
        {"TfrmEditacePrechodu", [&jadro] { return new TfrmEditacePrechodu(jadro); }, 64},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TZaznamNapovedy zaznam;
        std::unique_ptr<QDialog> dialog(p.vyrob());
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QWidget* cil = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        QTest::keyClick(cil, Qt::Key_F1);
        EXPECT_EQ(zaznam.kontexty, std::vector<int>{p.kontext});
    }
}

TEST(Napoveda, ADialogWithoutAContextOfItsOwnOpensItsOwnersAndItsNapovedaButtonAsksTheSameRoute)
{
    TZaznamNapovedy zaznam;
    QWidget okno;
    NastavKontextNapovedy(&okno, 19);
    QDialog dialog(&okno);
    TNastaveniRadku nastaveni;
    nastaveni.Napoveda = true;
    auto* layout = new QVBoxLayout(&dialog);
    auto* pole = new QLineEdit(&dialog);
    layout->addWidget(pole);
    const TRadekOkStorno radek = RadekOkStorno(dialog, {}, nastaveni);
    radek.PridejDo(layout);
    ASSERT_NE(radek.Napoveda, nullptr);
    EXPECT_EQ(radek.Napoveda->text(), QStringLiteral("Nápověda"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_F1);
    QTest::mouseClick(radek.Napoveda, Qt::LeftButton);
    NastavKontextNapovedy(&dialog, 27);
    QTest::mouseClick(radek.Napoveda, Qt::LeftButton);
    QTest::keyClick(pole, Qt::Key_F1);
    EXPECT_EQ(zaznam.kontexty, (std::vector<int>{19, 19, 27, 27}));
    // The help button leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NapovedaOken, F1OnAToolWindowsOpenPopUpMenuClosesTheMenuAndOpensThatWindowsHelp)
{
    TfrmMain& m = Spust();
    // The transition window opened as the viewer, as the author opens it beside the pages.
    m.ZobrazPrechody();
    TZaznamNapovedy zaznam;
    const struct {
        TNastrojoveOkno okno;
        const char* menu;
        int kontext;
    } pripady[] = {
        {noSeznamStranek, "PopupMenu1", 19},
        {noSeznamPromennych, "PopupMenu1", 29},
        {noEditacePrechodu, "qxPopupMenu_policko", 64},
    };
    for (const auto& p : pripady) {
        for (const bool polozka : {false, true}) {
            SCOPED_TRACE(std::string(p.menu) + (polozka ? " with an item highlighted" : ""));
            QWidget* okno = m.NastrojoveOkno(p.okno);
            ASSERT_NE(okno, nullptr);
            auto* menu = okno->findChild<QMenu*>(QString::fromLatin1(p.menu));
            ASSERT_NE(menu, nullptr);
            menu->popup(okno->mapToGlobal(QPoint(10, 10)));
            ASSERT_TRUE(menu->isVisible());
            if (polozka)
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                        menu->setActiveAction(a);
                        break;
                    }
            zaznam.kontexty.clear();
            QTest::keyClick(menu, Qt::Key_F1);
            EXPECT_FALSE(menu->isVisible());
            EXPECT_EQ(zaznam.kontexty, std::vector<int>{p.kontext});
        }
    }
    // The test check has no pop-up menu: F1 in its window.
    QWidget* kontrola = m.NastrojoveOkno(noKontrolaTestu);
    zaznam.kontexty.clear();
    QWidget* cil = kontrola->focusWidget() ? kontrola->focusWidget() : kontrola;
    QTest::keyClick(cil, Qt::Key_F1);
    EXPECT_EQ(zaznam.kontexty, std::vector<int>{116});
}
