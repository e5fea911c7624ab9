// The transition editor window driven as an author drives it: markers dragged from the palette,
// markers and transitions dragged within the grid, the link-name and update dialogs, zoom and
// control level; the viewer following a run that calls a page and returns; and a grid edited
// in the window, saved and played by the real player along the edited path.
#include "FakeEditorContext.h"
#include "JadroBezOkna.h"
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "PrechodyFixtures.h"
#include "QtPrinters.h"
#include "TestFixtures.h"
#include "../engine/BehTestu.h"
#include "../player/PlayerFixtures.h"

#include "Texty.h"
#include "b_utils.h"
#include "frmEditacePrechoduUnit.h"
#include "qxPopupMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A test of four pages as the main window knows it: uvod ends with "dalsi" and calls "pomoc",
// otazka ends with "hotovo", pomoc ends with "zpet"; zbytecna has no transitions.
struct OknoPrechodu {
    explicit OknoPrechodu(const QStringList& radky = {}, int sloupcu = 8, int radku = 10, int rezim = 1)
    {
        for (const char* jmeno : {"uvod", "otazka", "pomoc", "zbytecna"}) {
            auto stranka = std::make_unique<TdesignStranka>(editor);
            stranka->SetName(QString::fromLatin1(jmeno));
            editor.Dokument().PridejStranku(std::move(stranka));
        }
        editor.KonceStranek[QStringLiteral("UVOD")] = {QStringLiteral("dalsi")};
        editor.VolaniStranek[QStringLiteral("UVOD")] = {QStringLiteral("pomoc")};
        editor.KonceStranek[QStringLiteral("OTAZKA")] = {QStringLiteral("hotovo")};
        editor.KonceStranek[QStringLiteral("POMOC")] = {QStringLiteral("zpet")};
        okno = std::make_unique<TfrmEditacePrechodu>(editor);
        okno->NastavRezim(rezim);
        okno->NaplnSeznamyStranek(editor.Dokument().SeznamStranek());
        okno->NactiDefiniciPrechodu(radky, sloupcu, radku);
        okno->resize(900, 600);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        QApplication::processEvents();
    }

    QWidget* Viewport() const { return okno->GridPrechody->viewport(); }
    QPoint Stred(int sloupec, int radek) const
    {
        return okno->GridPrechody->visualRect(okno->GridPrechody->model()->index(radek, sloupec)).center();
    }
    // Presses on the source, moves past the drag distance, moves over the cell; the drop follows.
    void Nad(QWidget* zdroj, QPoint odkud, int sloupec, int radek)
    {
        QTest::mousePress(zdroj, Qt::LeftButton, {}, odkud);
        QTest::mouseMove(zdroj, odkud + QPoint(QApplication::startDragDistance() + 3, 0));
        QTest::mouseMove(Viewport(), Stred(sloupec, radek));
    }
    void Pust(int sloupec, int radek) { QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Stred(sloupec, radek)); }
    void ZPalety(TDruhZnacky druh, int sloupec, int radek)
    {
        Nad(okno->Paleta[druh], QPoint(20, 10), sloupec, radek);
        Pust(sloupec, radek);
    }
    void ZGridu(int odSloupce, int odRadku, int sloupec, int radek)
    {
        Nad(Viewport(), Stred(odSloupce, odRadku), sloupec, radek);
        Pust(sloupec, radek);
    }
    QStringList Radky() const
    {
        QStringList r;
        int c = 0, n = 0;
        okno->UlozDefiniciPrechodu(r, c, n);
        return r;
    }

    FakeEditorContext editor;
    MessageCatcher zpravy;
    ErrorLogCatcher chyby;
    std::unique_ptr<TfrmEditacePrechodu> okno;
};

} // namespace

// Dragging a box of the palette: while the mouse is over a cell the message line gives the
// refusal, and the drop places the marker only where the placing rules allow it.
TEST(EditacePrechodu, DragFromThePalettePlacesWhereTheRulesAllow)
{
    OknoPrechodu o;
    o.okno->edtNormalniStranka->setCurrentText(QStringLiteral("uvod"));
    o.ZPalety(dzStranka, 0, 0);
    EXPECT_EQ(o.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,V,pomoc,0,0"}));
    EXPECT_EQ(o.okno->Hlaseni(), QStringLiteral("Počáteční stránka 'uvod'."));
    EXPECT_EQ(o.okno->lblPozice->text(), QStringLiteral("[1, 1]"));

    // Over an odd column the end of test is refused; the drop there changes nothing.
    o.Nad(o.okno->Paleta[dzKonecTestu], QPoint(20, 10), 1, 2);
    EXPECT_TRUE(o.okno->Tahne());
    EXPECT_EQ(o.okno->Hlaseni(), Texty::sKonecTestuProPrechod);
    EXPECT_EQ(o.okno->ZavaznostHlaseni(), zpChyba);
    o.Pust(1, 2);
    EXPECT_FALSE(o.okno->Tahne());
    EXPECT_EQ(o.Radky().size(), 3);
    EXPECT_EQ(o.okno->Hlaseni(), QStringLiteral("Počáteční stránka 'uvod'.")) << "the current cell is described again";

    o.ZPalety(dzKonecTestu, 2, 0);
    o.okno->edtNavratNaStranku->setCurrentText(QStringLiteral("uvod"));
    o.ZPalety(dzNavratNaStranku, 2, 2);
    o.ZPalety(dzNavratZVolani, 2, 1);
    EXPECT_EQ(o.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,V,pomoc,0,0", "2,0,E,,-1,-1",
                            "2,1,Z,,-1,-1", "2,2,N,uvod,-1,-1"}));
    EXPECT_EQ(o.okno->Hlaseni(), Texty::sDoNavratuZVolaniVolani) << "the placed marker is current and checked";
    EXPECT_EQ(o.okno->ZavaznostHlaseni(), zpChyba);
    EXPECT_TRUE(o.zpravy.Messages.isEmpty()) << o.zpravy.Messages.join(u'|').toStdString();
}

// A page without page ends or calls is refused with the warning; a jump box without any link
// warns before any drag; a link asks for its name and gets its transition.
TEST(EditacePrechodu, PaletteWarningsAndTheLinkNameDialog)
{
    OknoPrechodu o;
    o.okno->edtNormalniStranka->setCurrentText(QStringLiteral("zbytecna"));
    o.ZPalety(dzStranka, 0, 0);
    o.ZPalety(dzKonecPropojeni, 2, 0);
    EXPECT_EQ(o.zpravy.Messages,
              QStringList({Format(Texty::sStrankaNemaPrechody, {QStringLiteral("zbytecna")}), Texty::sNejprveJmenoPropojeni}));
    EXPECT_TRUE(o.Radky().isEmpty());
    EXPECT_EQ(o.okno->edtKonecExistujicihoPropojeni->currentText(), QStringLiteral("???"));

    QString navrh;
    o.zpravy.Odpovez<TdlgNovePropojeni>([&](TdlgNovePropojeni& d) {
        navrh = d.edtJmenoPropojeni->text();
        d.edtJmenoPropojeni->setText(QStringLiteral("Cesta"));
        d.accept();
    });
    o.ZPalety(dzZacatekPropojeni, 2, 3);
    EXPECT_EQ(navrh, QStringLiteral("Propoj1"));
    EXPECT_EQ(o.Radky(), L({"2,3,P,Cesta,-1,-1", "3,3,K,,2,3"}));
    EXPECT_EQ(o.okno->edtKonecExistujicihoPropojeni->currentText(), QStringLiteral("Cesta"));

    // Storno places nothing.
    const int zodpovezeno = o.zpravy.Zodpovezeno;
    o.zpravy.Odpovez<TdlgNovePropojeni>([](TdlgNovePropojeni& d) { d.reject(); });
    o.ZPalety(dzZacatekPropojeni, 4, 5);
    EXPECT_EQ(o.zpravy.Zodpovezeno, zodpovezeno + 1) << "the name was asked for";
    EXPECT_EQ(o.Radky().size(), 2);
}

// Dragging within the grid moves markers and transitions by the moving rules; in the viewer
// nothing is accepted, Del does nothing and no menu opens.
TEST(EditacePrechodu, DragWithinTheGridMovesMarkersAndTransitions)
{
    const QStringList radky = L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,V,pomoc,0,0", "2,0,E,,-1,-1"});
    {
        OknoPrechodu o(radky);
        o.ZGridu(1, 1, 1, 3); // the call moves down within its column
        o.ZGridu(2, 0, 4, 2); // the end of test moves anywhere allowed
        EXPECT_EQ(o.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,3,V,pomoc,0,0", "4,2,E,,-1,-1"}));
        EXPECT_EQ(o.okno->Hlaseni(), Texty::sDoKonceTestuNevede);

        o.Nad(o.Viewport(), o.Stred(1, 0), 3, 0);
        EXPECT_EQ(o.okno->Hlaseni(), Texty::sPrechodJinySloupec);
        o.Pust(3, 0);
        EXPECT_EQ(o.Radky()[1], QStringLiteral("1,0,K,dalsi,0,0"));
    }
    {
        OknoPrechodu o(radky, 8, 10, 0);
        EXPECT_FALSE(o.okno->Paleta[0]->isVisible());
        EXPECT_EQ(o.okno->windowTitle(), Texty::sZobrazeniPrechoduCaption);
        o.ZGridu(2, 0, 4, 2);
        o.okno->VyberPolicko(2, 0);
        QTest::keyClick(o.okno->GridPrechody, Qt::Key_Delete);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, o.Stred(2, 0), o.Viewport()->mapToGlobal(o.Stred(2, 0)));
        QApplication::sendEvent(o.Viewport(), &menu);
        EXPECT_FALSE(o.okno->qxPopupMenu_policko->isVisible());
        EXPECT_EQ(o.Radky(), radky);
    }
}

// Under a main window the editor is a dialog window of its own, modal while it runs, and the
// viewer a tool window; switching between the two keeps it a window.
TEST(EditacePrechodu, EachModeIsAWindowOfItsOwnAboveTheMainWindow)
{
    TJadroBezOkna jadro;
    QWidget hlavni;
    TfrmEditacePrechodu okno(jadro, &hlavni);
    const struct {
        int rezim;
        Qt::WindowType typ;
    } pripady[] = {{1, Qt::Dialog}, {0, Qt::Tool}, {1, Qt::Dialog}};
    for (const auto& p : pripady) {
        okno.NastavRezim(p.rezim);
        EXPECT_TRUE(okno.isWindow()) << p.rezim;
        EXPECT_EQ(okno.windowType(), p.typ) << p.rezim;
        EXPECT_EQ(okno.parentWidget(), &hlavni);
    }
    bool modalni = false;
    QTimer::singleShot(0, &okno, [&] {
        modalni = QApplication::activeModalWidget() == &okno;
        okno.reject();
    });
    okno.exec();
    EXPECT_TRUE(modalni);
}

// Del removes the current marker; the cell menu shows the delete item of the marker's kind
// and the preview item only on a page; Ctrl with the left button previews a page.
TEST(EditacePrechodu, CellCommandsAndThePreview)
{
    OknoPrechodu o(L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,V,pomoc,0,0", "2,0,E,,-1,-1"}));
    QTest::mouseClick(o.Viewport(), Qt::LeftButton, Qt::ControlModifier, o.Stred(0, 0));
    ASSERT_EQ(o.editor.Volani.size(), 1);
    EXPECT_TRUE(o.editor.Volani[0].startsWith(QStringLiteral("ZobrazNahledStranky uvod "))) << o.editor.Volani[0].toStdString();
    QTest::mouseClick(o.Viewport(), Qt::LeftButton, Qt::ControlModifier, o.Stred(2, 0));
    EXPECT_EQ(o.editor.Volani.size(), 1) << "no preview of an end of test";

    const struct {
        int sloupec, radek;
        bool nahled;
        int smazat; // the delete item shown, -1 none
    } pripady[] = {{0, 0, true, dzStranka}, {2, 0, false, dzKonecTestu}, {1, 0, false, -1}, {3, 3, false, -1}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.sloupec << "," << p.radek);
        o.okno->VyberPolicko(p.sloupec, p.radek);
        o.okno->ZobrazMenuPolicka(o.Viewport()->mapToGlobal(o.Stred(p.sloupec, p.radek)));
        EXPECT_TRUE(o.okno->qxPopupMenu_policko->isVisible());
        EXPECT_EQ(o.okno->PolozkaNahled->isVisible(), p.nahled);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(o.okno->PolozkySmazat[static_cast<size_t>(i)]->isVisible(), i == p.smazat) << i;
        o.okno->qxPopupMenu_policko->close();
    }

    o.okno->VyberPolicko(2, 0);
    QTest::keyClick(o.okno->GridPrechody, Qt::Key_Delete);
    EXPECT_EQ(o.Radky().size(), 3);
    o.okno->VyberPolicko(1, 0);
    EXPECT_FALSE(o.okno->Action_SmazatPolicko->isEnabled()) << "a transition is never deleted by Del";
    o.okno->VyberPolicko(4, 4);
    QTest::keyClick(o.okno->GridPrechody, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(o.okno->GridPrechody->rowCount(), 11);
}

// A press of the left button with Ctrl previews a page and goes on to drag it; on any other
// cell it does nothing at all, while without Ctrl every marker and transition drags.
TEST(EditacePrechodu, CtrlPressPreviewsAndDragsOnlyAPage)
{
    const QStringList radky = L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,V,pomoc,0,0", "2,0,P,Cesta,-1,-1",
                                 "3,0,K,,2,0", "4,0,E,,-1,-1"});
    const struct {
        int sloupec, radek;
        bool ctrl;
        bool nahled, tazeni;
    } pripady[] = {{0, 0, true, true, true},   {2, 0, true, false, false}, {4, 0, true, false, false},
                   {1, 0, true, false, false}, {5, 5, true, false, false}, {4, 0, false, false, true},
                   {1, 0, false, false, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.sloupec << "," << p.radek << (p.ctrl ? " with Ctrl" : ""));
        OknoPrechodu o(radky);
        const QPoint bod = o.Stred(p.sloupec, p.radek);
        QTest::mousePress(o.Viewport(), Qt::LeftButton, p.ctrl ? Qt::ControlModifier : Qt::NoModifier, bod);
        QTest::mouseMove(o.Viewport(), bod + QPoint(QApplication::startDragDistance() + 3, 0));
        EXPECT_EQ(o.editor.Volani.filter(QStringLiteral("ZobrazNahledStranky")).size(), p.nahled ? 1 : 0);
        EXPECT_EQ(o.okno->Tahne(), p.tazeni);
        QTest::mouseRelease(o.Viewport(), Qt::LeftButton, {}, bod);
        EXPECT_FALSE(o.okno->Tahne());
        EXPECT_EQ(o.Radky(), radky) << "a drop on its own cell moves nothing";
    }
}

TEST(EditacePrechodu, ZoomScalesCellsAndFont)
{
    OknoPrechodu o;
    const struct {
        int zoom, sirka, vyska, pismo;
    } pripady[] = {{50, 37, 14, 4}, {75, 56, 21, 6}, {100, 74, 28, 8}, {150, 111, 42, 12}, {200, 148, 56, 16}};
    for (const auto& p : pripady) {
        o.okno->edtZoom->setValue(p.zoom);
        EXPECT_EQ(o.okno->GridPrechody->DefaultColWidth(), p.sirka) << p.zoom;
        EXPECT_EQ(o.okno->GridPrechody->DefaultRowHeight(), p.vyska) << p.zoom;
        EXPECT_EQ(o.okno->GridPrechody->font().pointSize(), p.pismo) << p.zoom;
        EXPECT_EQ(o.okno->GridPrechody->columnWidth(0), p.sirka) << p.zoom;
    }
}

TEST(EditacePrechodu, ControlLevelHidesLinksAndColumnCommands)
{
    OknoPrechodu o;
    const struct {
        int uroven;
        bool propojky, sloupce;
    } pripady[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const auto& p : pripady) {
        o.okno->NastavUrovenOvladani(p.uroven);
        EXPECT_EQ(o.okno->Paleta[dzZacatekPropojeni]->isVisible(), p.propojky) << p.uroven;
        EXPECT_EQ(o.okno->edtKonecExistujicihoPropojeni->isVisible(), p.propojky) << p.uroven;
        EXPECT_EQ(o.okno->btnSpojniceKreslitVzdy->isVisible(), p.propojky) << p.uroven;
        EXPECT_EQ(o.okno->Action_PridejSloupecZa->isVisible(), p.sloupce) << p.uroven;
        EXPECT_EQ(o.okno->Action_OdstranPrazdnySloupec->isVisible(), p.sloupce) << p.uroven;
    }
}

TEST(EditacePrechodu, TheLinkNameDialogRefusesBadAndExistingNames)
{
    Mrizka m(L({"2,3,P,Propoj1,-1,-1", "3,3,K,,2,3"}));
    const struct {
        const char* jmeno;
        const char* zprava; // empty: accepted
    } pripady[] = {{"Devet9999", "'Devet9999' není platné jméno propojení!"},
                   {"1abc", "'1abc' není platné jméno propojení!"},
                   {"PROPOJ1", "Propojení jménem 'PROPOJ1' už existuje!"},
                   {"Osm_8888", ""}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        MessageCatcher zpravy;
        TdlgNovePropojeni dlg(m.D, nullptr);
        dlg.edtJmenoPropojeni->setText(QString::fromUtf8(p.jmeno));
        dlg.accept();
        EXPECT_EQ(dlg.result(), *p.zprava ? 0 : QDialog::Accepted);
        EXPECT_EQ(zpravy.Messages, *p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
    }
}

// The update walks the grid: a page that gained a page end is shown with its repair text and,
// once accepted, gets the transition below its last one; a refused cell stays as it was.
TEST(EditacePrechodu, UpdateShowsEachOutOfDateCellAndRepairsOnlyAccepted)
{
    OknoPrechodu o(L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,S,otazka,-1,-1", "3,0,K,hotovo,2,0",
                      "2,3,S,smazana,-1,-1", "3,3,K,x,2,3"}));
    o.editor.KonceStranek[QStringLiteral("UVOD")] = {QStringLiteral("dalsi"), QStringLiteral("jinam")};
    o.editor.VolaniStranek[QStringLiteral("UVOD")] = {};
    QStringList mista, texty;
    // The first problem is repaired, the second refused.
    o.zpravy.Odpovez<TdlgAktualizacePrechodu>([&](TdlgAktualizacePrechodu& d) {
        mista << d.lblMistoProblemu->text();
        texty << d.edtMemo->toPlainText();
        if (mista.size() == 1)
            d.accept();
        else
            d.reject();
    });
    o.okno->Action_AktualizacePrechodu->trigger();
    EXPECT_EQ(mista, QStringList({Format(Texty::sMistoProblemuPolicko, {QStringLiteral("Stránka uvod"), "1", "1"}),
                                  Format(Texty::sMistoProblemuPolicko, {QStringLiteral("Stránka smazana"), "3", "5"})}));
    EXPECT_EQ(texty[0], Format(Texty::sOpravaNovyKonec, {QStringLiteral("uvod"), QStringLiteral("jinam")}));
    EXPECT_EQ(o.Radky(), L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "1,1,K,jinam,0,0", "2,0,S,otazka,-1,-1",
                            "2,4,S,smazana,-1,-1", "3,0,K,hotovo,2,0", "3,4,K,x,2,4"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// What the grid draws: in the editor a cell whose check fails is outlined in red, in the viewer
// the same cell in black; the connector of a link to its jump is drawn never, only while the
// link or the jump is the current cell, or always, as the three buttons say.
TEST(EditacePrechodu, ProblemCellsAreRedInTheEditorAndConnectorsFollowTheirSetting)
{
    // otazka in row 5 has nothing leading to it; the jump in row 0 leads to the link in row 3.
    const QStringList radky = L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,O,Cesta,-1,-1", "2,3,P,Cesta,-1,-1",
                                 "3,3,K,,2,3", "4,3,E,,-1,-1", "2,5,S,otazka,-1,-1", "3,5,K,hotovo,2,5",
                                 "4,5,E,,-1,-1"});
    const QColor cervena(255, 0, 0);
    for (int rezim : {1, 0}) {
        SCOPED_TRACE(rezim);
        OknoPrechodu o(radky, 8, 10, rezim);
        auto pixely = [&](int sloupec, int radek, const QColor& barva) {
            const QImage img = o.Viewport()->grab(o.okno->GridPrechody->visualRect(
                                                       o.okno->GridPrechody->model()->index(radek, sloupec)))
                                   .toImage();
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    n += std::abs(c.red() - barva.red()) + std::abs(c.green() - barva.green()) +
                             std::abs(c.blue() - barva.blue()) <
                         24;
                }
            return n;
        };
        o.okno->VyberPolicko(6, 8);
        EXPECT_EQ(pixely(2, 5, cervena) > 20, rezim == 1) << "the page nothing leads to";
        for (const auto& [c, r] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 3}, {3, 3}, {4, 3}, {3, 5}})
            EXPECT_EQ(pixely(c, r, cervena), 0) << c << "," << r;

        // The connector crosses the empty cells between the jump and its link.
        const QColor barvaPropojky = o.okno->Definice().BarvaPropojky(QStringLiteral("Cesta"));
        const struct {
            QToolButton* tlacitko;
            int sloupec, radek; // the current cell
            bool spojnice;
        } pripady[] = {
            {o.okno->btnSpojniceNekreslit, 2, 3, false},          {o.okno->btnSpojniceKreslitVzdy, 0, 0, true},
            {o.okno->btnSpojniceKreslitProVybranePole, 0, 0, false}, {o.okno->btnSpojniceKreslitProVybranePole, 2, 3, true},
            {o.okno->btnSpojniceKreslitProVybranePole, 2, 0, true},  {o.okno->btnSpojniceKreslitProVybranePole, 2, 5, false},
        };
        for (const auto& p : pripady) {
            SCOPED_TRACE(testing::Message() << p.tlacitko->objectName().toStdString() << " at " << p.sloupec << ","
                                            << p.radek);
            p.tlacitko->click();
            o.okno->VyberPolicko(p.sloupec, p.radek);
            EXPECT_EQ(pixely(2, 1, barvaPropojky) > 10, p.spojnice);
            EXPECT_EQ(pixely(2, 2, barvaPropojky) > 10, p.spojnice);
            EXPECT_EQ(pixely(4, 1, barvaPropojky), 0);
        }
        EXPECT_EQ(o.editor.NastaveniNavrhu().PrechodyKdyKreslitSipkyMeziPropojkami, 1) << "the setting is the main window's";
    }
}

// The viewer follows a run: the calling page and the called one are both on the run path while
// the call lasts, and the current cell follows the run's position back after the return.
TEST(ZobrazeniPrechodu, FollowsARunThatCallsAndReturns)
{
    QTemporaryDir dir;
    fixtures::Test t;
    fixtures::Button volej;
    volej.Name = QStringLiteral("Pomoc");
    volej.Actions.Add(QStringLiteral("vol"), QStringLiteral("pomoc"), 0);
    fixtures::Button zpet;
    zpet.Name = QStringLiteral("Zpet");
    zpet.Actions.Add(QStringLiteral("kon"), QStringLiteral("zpet"), 0);
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components.push_back(fixtures::ButtonRecord(volej));
    fixtures::Page pomoc;
    pomoc.Name = QStringLiteral("pomoc");
    pomoc.Components.push_back(fixtures::ButtonRecord(zpet));
    t.Pages = {uvod, pomoc};
    t.Transitions = L({"0,0,S,uvod,-1,-1", "1,0,V,pomoc,0,0", "2,0,S,pomoc,-1,-1", "3,0,K,zpet,2,0", "4,0,Z,,-1,-1"});

    TJadroBezOkna editor;
    BehTestu beh;
    TfrmEditacePrechodu okno(editor);
    okno.NastavRezim(0);
    okno.NactiDefiniciPrechodu(t.Transitions, t.Columns, t.Rows);
    okno.SledujBeh(&beh.Launcher);
    okno.show();
    QStringList vybrane;
    QObject::connect(&beh.Launcher, &TTestLauncher::OnPositionChanged, [&] {
        vybrane << TDefinicePrechodu::PozicePolicka(okno.Definice().AktualniSloupec, okno.Definice().AktualniRadek);
    });
    auto modrePixely = [&](int sloupec, int radek) {
        const QRect r = okno.GridPrechody->visualRect(okno.GridPrechody->model()->index(radek, sloupec));
        const QImage img = okno.GridPrechody->viewport()->grab(r).toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(0, 0, 255);
        return n;
    };
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {[&] {
                   EXPECT_TRUE(okno.JePoziceVPrubehu(0, 0));
                   EXPECT_EQ(okno.Definice().AktualniSloupec, 0);
                   vybrane.clear();
                   beh.Klikni(QStringLiteral("Pomoc"));
               },
               [&] {
                   EXPECT_EQ(okno.Definice().AktualniSloupec, 2);
                   EXPECT_TRUE(okno.JePoziceVPrubehu(0, 0)) << "the calling page stays on the path";
                   EXPECT_TRUE(okno.JePoziceVPrubehu(2, 0));
                   EXPECT_GT(modrePixely(0, 0), 20);
                   EXPECT_GT(modrePixely(2, 0), 20);
                   EXPECT_EQ(modrePixely(4, 0), 0);
                   beh.Klikni(QStringLiteral("Zpet"));
               },
               [&] {
                   EXPECT_EQ(okno.Definice().AktualniSloupec, 0);
                   EXPECT_FALSE(okno.JePoziceVPrubehu(2, 0));
                   EXPECT_EQ(modrePixely(2, 0), 0);
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    ASSERT_FALSE(vybrane.isEmpty());
    EXPECT_TRUE(vybrane.contains(QStringLiteral("[3, 1]"))) << vybrane.join(u' ').toStdString();
    EXPECT_EQ(vybrane.back(), QStringLiteral("[1, 1]")) << vybrane.join(u' ').toStdString();
}

// A grid built in the editor by dragging, written with the shared header writer and played by
// the real player: the run goes along the edited path (uvod -> otazka -> end of test), and the
// page reached only by that path writes the results record.
TEST(EditacePrechodu, AnEditedGridIsPlayedByThePlayerAlongTheEditedPath)
{
    const QString quilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");
    ASSERT_TRUE(QFileInfo::exists(quilrun));
    QStringList radky;
    int sloupcu = 0, radku = 0;
    {
        OknoPrechodu o;
        o.editor.KonceStranek[QStringLiteral("UVOD")] = {QStringLiteral("dalsi")};
        o.editor.VolaniStranek[QStringLiteral("UVOD")] = {};
        o.okno->edtNormalniStranka->setCurrentText(QStringLiteral("uvod"));
        o.ZPalety(dzStranka, 0, 0);
        o.okno->edtNormalniStranka->setCurrentText(QStringLiteral("otazka"));
        o.ZPalety(dzStranka, 2, 0);
        o.ZPalety(dzKonecTestu, 4, 1);
        o.ZGridu(4, 1, 4, 0); // the end of test moves up to where otazka's transition leads
        o.okno->UlozDefiniciPrechodu(radky, sloupcu, radku);
    }
    ASSERT_EQ(radky, L({"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,S,otazka,-1,-1", "3,0,K,hotovo,2,0",
                        "4,0,E,,-1,-1"}));

    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    fixtures::Page otazka;
    otazka.Name = QStringLiteral("otazka");
    otazka.Data.Akce.Add(QStringLiteral("zapz"), QStringLiteral("Prošel jsem otázkou"), 0);
    otazka.Data.Akce.Add(QStringLiteral("zazu"), QStringLiteral("vysledky"), 0);
    otazka.Data.Akce.Add(QStringLiteral("kon"), QStringLiteral("hotovo"), 0);
    t.Pages = {uvod, otazka};
    t.Transitions = radky;
    t.Columns = sloupcu;
    t.Rows = radku;

    QTemporaryDir dir;
    fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
    playerfix::WriteIni(dir.filePath(QStringLiteral("quilrun.ini")), {QStringLiteral("test.tst=Test")});
    const QString kopie = dir.filePath(QStringLiteral("quilrun"));
    ASSERT_TRUE(QFile::copy(quilrun, kopie));
    QFile(kopie).setPermissions(QFile::permissions(quilrun));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kopie, {});
    ASSERT_TRUE(p.waitForFinished(60000)) << p.readAll().constData();
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
    const QByteArray zaznam = playerfix::ReadAll(dir.filePath(QStringLiteral("vysledky_001.txt")));
    EXPECT_TRUE(zaznam.contains(StringToCp1250(u"Prošel jsem otázkou"))) << zaznam.constData();
}

// The return-to-page marker's arrow and its page name do not touch: in the palette's box and in a
// grid cell, the pixels the name adds (the marker drawn with and without it) stay out of the
// arrow's head and horizontal stroke, and left of its upright stroke. "uvod" was drawn into the
// head in the palette; an accent and a name too long for the box show the same.
TEST(TransitionMarkers, TheReturnArrowIsNotDrawnOverThePageName)
{
    struct TMisto {
        const char* jmeno;
        QRect obdelnik;
    };
    const TMisto mista[] = {{"palette", QRect(8, 4, 71, 24)}, {"grid cell", QRect(0, 2, 74, 24)}};
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPointSize(8);
    for (const TMisto& m : mista)
        for (const char* jmeno : {"uvod", "Úvod", "Navstivenastrankaspolem"}) {
            SCOPED_TRACE(std::string(m.jmeno) + " " + jmeno);
            auto kresli = [&](const QString& text) {
                QImage obraz(m.obdelnik.right() + 9, m.obdelnik.bottom() + 5, QImage::Format_RGB32);
                obraz.fill(Qt::white);
                QPainter p(&obraz);
                p.setFont(pismo);
                TVzhledZnacky z;
                z.Typ = tpNavratNaStranku;
                z.Jmeno = text;
                KresliZnacku(p, m.obdelnik, z);
                return obraz;
            };
            const QImage bez = kresli(QString());
            const QImage s = kresli(QString::fromUtf8(jmeno));
            const int L = m.obdelnik.left(), T = m.obdelnik.top();
            const int R = m.obdelnik.right(), B = m.obdelnik.bottom();
            const int x0 = L + 2 * (R - L - 15) / 3;
            // The arrow with a pixel of room around it: head and stroke, then the upright.
            const QRegion sipka = QRegion(x0 - 1, T, R - 18 - x0 + 2, 10) + QRegion(R - 20, T, 3, (B - T) / 2 + 2);
            int dotyku = 0, textu = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (s.pixel(x, y) != bez.pixel(x, y)) {
                        ++textu;
                        if (sipka.contains(QPoint(x, y)))
                            ++dotyku;
                    }
            EXPECT_GT(textu, 20) << "the name is drawn";
            EXPECT_EQ(dotyku, 0);
        }
}
