// The page list (rows over the test's pages, visibility and active page, commands, reordering by
// dragging, modes and levels) and the info panel (fields and both layouts).
#include "FakeEditorContext.h"
#include "KontrolaOrezani.h"
#include "MessageCatcher.h"
#include "QtPrinters.h"

#include "d_stranka.h"
#include "frmInfoPanelUnit.h"
#include "frmSeznamStranekUnit.h"
#include "Graphics.h"
#include "qxImageList.h"
#include "qxPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// An open test of the pages A to E in a fake main window, and the page list over it.
struct SeznamStranek {
    FakeEditorContext Editor;
    std::vector<std::unique_ptr<TdesignStranka>> Stranky;
    std::unique_ptr<TfrmSeznamStranek> Okno;

    explicit SeznamStranek(int pocet = 5)
    {
        Editor.Test().NastavOtevren(true);
        Editor.RezimEditoru = reEditaceStranek;
        for (int i = 0; i < pocet; ++i) {
            Stranky.push_back(std::make_unique<TdesignStranka>(Editor));
            const QString jmeno(QChar(u'A' + i));
            Stranky.back()->SetName(jmeno);
            Editor.Dokument().StrankaUlozena(*Stranky.back());
            Editor.PujcStranku(Stranky.back().get(), QStringLiteral("str\\") + jmeno + QStringLiteral(".str"));
        }
        Editor.Dokument().OznacUlozeny();
        Okno = std::make_unique<TfrmSeznamStranek>(Editor);
        Okno->show();
        Okno->NactiSeznamStranek();
    }
    QStringList Poradi() const
    {
        QStringList p;
        for (int i = 0; i < Editor.Dokument().PocetStranek(); ++i)
            p << Editor.Dokument().JmenoStranky(i);
        return p;
    }
    QStringList Radky() const
    {
        QStringList r;
        for (int i = 0; i < Okno->Model()->rowCount(); ++i)
            r << Okno->Model()->Jmeno(i);
        return r;
    }
    QTreeView* Seznam() const { return Okno->ListView1(); }
    QPoint StredRadku(int radek) const
    {
        return Seznam()->visualRect(Okno->Model()->index(radek, 0)).center();
    }
    void Vyber(int radek) const { QTest::mouseClick(Seznam()->viewport(), Qt::LeftButton, {}, StredRadku(radek)); }
    // A drop of the row onto a point of the list, as the view receives it.
    void Pust(int radek, const QPoint& bod) const
    {
        std::unique_ptr<QMimeData> data(Okno->Model()->mimeData({Okno->Model()->index(radek, 0)}));
        QDragEnterEvent vstup(bod, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(Seznam()->viewport(), &vstup);
        QDragMoveEvent pohyb(bod, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(Seznam()->viewport(), &pohyb);
        QDropEvent pusteni(bod, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(Seznam()->viewport(), &pusteni);
        QApplication::processEvents();
    }
};

} // namespace

TEST(SeznamStranek, RowsFollowThePagesTheirVisibilityAndTheActivePage)
{
    SeznamStranek s(3);
    s.Editor.AktivniStranka = s.Stranky[1].get();
    s.Stranky[2]->show();
    s.Okno->NactiSeznamStranek();
    const TSeznamStranekModel& m = *s.Okno->Model();
    ASSERT_EQ(s.Radky(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // The page's file as a path of this system, not as the test stores it.
    EXPECT_EQ(m.index(2, 1).data().toString(), QStringLiteral("str/C.str"));
    EXPECT_EQ(s.Editor.Dokument().Stranka(2).SouborStranky(), QStringLiteral("str\\C.str"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), U("Stránka"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), U("Soubor"));
    EXPECT_FALSE(m.Viditelna(0));
    EXPECT_TRUE(m.Viditelna(2));
    EXPECT_EQ(s.Okno->AktivniRadek(), 1);
    EXPECT_EQ(m.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_FALSE(m.index(0, 0).data(Qt::BackgroundRole).isValid());

    s.Okno->UpdateViditelnostStranky(QStringLiteral("a"), true);
    EXPECT_TRUE(m.Viditelna(0));
    s.Editor.AktivniStranka = s.Stranky[2].get();
    s.Okno->UpdateVybranouSeznamStranek();
    EXPECT_EQ(s.Okno->AktivniRadek(), 2);

    // A name the list does not hold is an internal error and changes nothing.
    MessageCatcher zpravy;
    s.Okno->UpdateViditelnostStranky(QStringLiteral("Z"), false);
    ASSERT_EQ(zpravy.Messages.size(), 1);
    EXPECT_TRUE(zpravy.Messages[0].contains(U("Stránka 'Z' v seznamu stránek neexistuje!"))) << zpravy.Messages[0].toStdString();
    s.Stranky.push_back(std::make_unique<TdesignStranka>(s.Editor));
    s.Stranky.back()->SetName(QStringLiteral("Nova"));
    s.Editor.AktivniStranka = s.Stranky.back().get();
    s.Okno->UpdateVybranouSeznamStranek();
    EXPECT_EQ(zpravy.Messages.size(), 2);
    EXPECT_EQ(s.Okno->AktivniRadek(), 2);
}

TEST(SeznamStranek, DraggingARowReordersTheTestsPages)
{
    const struct {
        const char* nazev;
        int radek;
        int naRadek; // -1: the empty area below the rows
        const char* poradi;
        bool zmena;
    } pripady[] = {
        {"third onto the first", 2, 0, "CABDE", true},
        {"third below the rows", 2, -1, "ABDEC", true},
        {"third onto itself", 2, 2, "ABCDE", false},
        {"first onto the last", 0, 4, "BCDEA", true},
        {"last onto the second", 4, 1, "AEBCD", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SeznamStranek s;
        s.Okno->resize(260, 300);
        s.Vyber(p.radek);
        const QPoint cil = p.naRadek >= 0 ? s.StredRadku(p.naRadek)
                                          : QPoint(20, s.Seznam()->viewport()->height() - 5);
        s.Pust(p.radek, cil);
        EXPECT_EQ(s.Poradi().join(QString()), QString::fromLatin1(p.poradi));
        EXPECT_EQ(s.Radky().join(QString()), QString::fromLatin1(p.poradi));
        EXPECT_EQ(s.Editor.Dokument().JeZmenen(), p.zmena) << "a new order is a change to save";
        EXPECT_EQ(s.Okno->VybranaStranka(), QString(QChar(u'A' + p.radek))) << "the moved page stays selected";
    }
    // Only the list's own rows are taken.
    SeznamStranek s;
    QMimeData ciziData;
    ciziData.setText(QStringLiteral("C"));
    EXPECT_FALSE(s.Okno->Model()->canDropMimeData(&ciziData, Qt::MoveAction, -1, -1, {}));
}

TEST(SeznamStranek, APageAddedOrRemovedIsOneRowOtherChangesRefillTheList)
{
    enum class Zmena { Zadna, Pridana, Odebrana, Presunuta };
    const struct {
        const char* nazev;
        Zmena zmena;
        int stranka; // the page removed or moved
        const char* poradi;
        int vlozeno, odebrano, obnoveno; // row inserted, row removed (-1: none), whole refills
    } pripady[] = {
        {"a new page at the end", Zmena::Pridana, -1, "ABCDEF", 5, -1, 0},
        {"a page from the middle removed", Zmena::Odebrana, 2, "ABDE", -1, 2, 0},
        {"the first page removed", Zmena::Odebrana, 0, "BCDE", -1, 0, 0},
        {"the last page removed", Zmena::Odebrana, 4, "ABCD", -1, 4, 0},
        {"a page moved", Zmena::Presunuta, 0, "BCDAE", -1, -1, 1},
        {"nothing changed", Zmena::Zadna, -1, "ABCDE", -1, -1, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SeznamStranek s;
        s.Editor.AktivniStranka = s.Stranky[3].get();
        s.Okno->NactiSeznamStranek();
        s.Vyber(1);
        ASSERT_EQ(s.Okno->VybranaStranka(), QStringLiteral("B"));
        const TSeznamStranekModel* m = s.Okno->Model();
        QSignalSpy vlozene(m, &QAbstractItemModel::rowsInserted);
        QSignalSpy odebrane(m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy obnovy(m, &QAbstractItemModel::modelReset);
        switch (p.zmena) {
        case Zmena::Zadna:
            s.Okno->NactiSeznamStranek();
            break;
        case Zmena::Pridana:
            s.Stranky.push_back(std::make_unique<TdesignStranka>(s.Editor));
            s.Stranky.back()->SetName(QStringLiteral("F"));
            s.Editor.PujcStranku(s.Stranky.back().get(), QStringLiteral("str\\F.str"));
            break;
        case Zmena::Odebrana:
            (void)s.Editor.Dokument().OdeberStranku(s.Stranky[static_cast<size_t>(p.stranka)].get()).release();
            break;
        case Zmena::Presunuta:
            s.Editor.Dokument().PresunStranku(p.stranka, 3);
            break;
        }
        EXPECT_EQ(s.Radky().join(QString()), QString::fromLatin1(p.poradi));
        EXPECT_EQ(vlozene.size(), p.vlozeno < 0 ? 0 : 1);
        if (p.vlozeno >= 0 && !vlozene.isEmpty()) {
            EXPECT_EQ(vlozene.first().at(1).toInt(), p.vlozeno);
        }
        EXPECT_EQ(odebrane.size(), p.odebrano < 0 ? 0 : 1);
        if (p.odebrano >= 0 && !odebrane.isEmpty()) {
            EXPECT_EQ(odebrane.first().at(1).toInt(), p.odebrano);
        }
        EXPECT_EQ(obnovy.size(), p.obnoveno);
        // As after any fill: no row selected, and the active page's row is the marked one.
        EXPECT_EQ(s.Okno->VybranaStranka(), QString());
        EXPECT_FALSE(s.Okno->Action_ZobrazitStranku()->isEnabled());
        const int aktivni = s.Okno->AktivniRadek();
        ASSERT_GE(aktivni, 0);
        EXPECT_EQ(m->Jmeno(aktivni), QStringLiteral("D"));
        for (int r = 0; r < m->rowCount(); ++r)
            EXPECT_EQ(m->index(r, 0).data(Qt::BackgroundRole).isValid(), r == aktivni) << r;
        // Each row shows its own page's file.
        for (int r = 0; r < m->rowCount(); ++r)
            EXPECT_EQ(m->index(r, 1).data().toString(), QStringLiteral("str/") + m->Jmeno(r) + QStringLiteral(".str"))
                << r;
    }
}

TEST(SeznamStranek, CommandsOnTheSelectedRow)
{
    SeznamStranek s;
    QString odstranena;
    s.Okno->OdstranStrankuZTestu = [&odstranena](const QString& jmeno) { odstranena = jmeno; };
    // Without a selection the four commands are off and do nothing.
    for (QAction* a : {s.Okno->Action_ZobrazitStranku(), s.Okno->Action_SchovatStranku(),
                       s.Okno->Action_UkazatNahled(), s.Okno->Action_OdstranitStranku()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    s.Okno->ZobrazitStranku();
    EXPECT_EQ(s.Editor.Volani, QStringList());

    s.Vyber(1);
    for (QAction* a : {s.Okno->Action_ZobrazitStranku(), s.Okno->Action_SchovatStranku(),
                       s.Okno->Action_UkazatNahled(), s.Okno->Action_OdstranitStranku()})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    s.Editor.Volani.clear();
    QTest::mouseDClick(s.Seznam()->viewport(), Qt::LeftButton, {}, s.StredRadku(1));
    QTest::keyClick(s.Seznam(), Qt::Key_Return);
    s.Okno->Action_SchovatStranku()->trigger();
    s.Okno->Action_OdstranitStranku()->trigger();
    const QPoint levyHorni = s.Okno->mapToGlobal(QPoint(0, 0));
    s.Okno->Action_UkazatNahled()->trigger();
    EXPECT_EQ(s.Editor.Volani,
              (QStringList{QStringLiteral("ZobrazStranku B"), QStringLiteral("ZobrazStranku B"),
                           QStringLiteral("SchovejStranku B"),
                           QStringLiteral("ZobrazNahledStranky B %1 %2")
                               .arg(levyHorni.x() + s.Okno->width() / 2)
                               .arg(levyHorni.y() + s.Okno->height() / 2)}));
    EXPECT_EQ(odstranena, QStringLiteral("B"));

    // Ctrl with the left button on the selected row: the preview at the pointer.
    s.Editor.Volani.clear();
    const QPoint bod = s.StredRadku(1);
    QTest::mousePress(s.Seznam()->viewport(), Qt::LeftButton, Qt::ControlModifier, bod);
    QTest::mouseRelease(s.Seznam()->viewport(), Qt::LeftButton, Qt::ControlModifier, bod);
    const QPoint globalni = s.Seznam()->viewport()->mapToGlobal(bod);
    EXPECT_EQ(s.Editor.Volani,
              QStringList{QStringLiteral("ZobrazNahledStranky B %1 %2").arg(globalni.x()).arg(globalni.y())});
    EXPECT_EQ(s.Okno->VybranaStranka(), QStringLiteral("B"));

    // In the wizard removing keeps the state it had.
    s.Editor.RezimEditoru = rePruvodce;
    s.Okno->Action_OdstranitStranku()->setEnabled(false);
    s.Vyber(2);
    EXPECT_FALSE(s.Okno->Action_OdstranitStranku()->isEnabled());
    EXPECT_TRUE(s.Okno->Action_ZobrazitStranku()->isEnabled());
}

TEST(SeznamStranek, ModesLevelsAndFormat)
{
    SeznamStranek s;
    const struct {
        std::uint8_t rezim;
        bool seznam; // the list shows (else the text panel)
    } kroky[] = {{reEditacePredlohy, false}, {reEditaceSablony, false}, {reEditaceStranek, true},
                 {reEditaceSablony, true},   {reBehTestu, false},       {rePruvodce, false},
                 {reZadny, true}};
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.rezim);
        s.Okno->NastavRezim(k.rezim);
        EXPECT_EQ(s.Okno->Rezim(), k.rezim);
        EXPECT_EQ(s.Seznam()->isVisible(), k.seznam);
        EXPECT_EQ(s.Okno->Panel1()->isVisible(), !k.seznam);
    }
    EXPECT_EQ(s.Okno->Panel1()->text(), U("V jiném režimu než je \"Editace stránek\" nelze mezi stránkami přepínat."));

    s.Okno->Action_Strucne()->trigger();
    EXPECT_EQ(s.Okno->FormatZobrazeni(), 1);
    EXPECT_TRUE(s.Seznam()->isColumnHidden(1));
    EXPECT_TRUE(s.Okno->Action_Strucne()->isChecked());
    s.Okno->NastavUrovenOvladani(uoZacatecnik);
    EXPECT_EQ(s.Okno->FormatZobrazeni(), 3);
    EXPECT_FALSE(s.Seznam()->isColumnHidden(1));
    EXPECT_TRUE(s.Okno->Action_Detaily()->isChecked());
    EXPECT_FALSE(s.Okno->FormatZobrazeniMenu()->menuAction()->isVisible());
    s.Okno->NastavUrovenOvladani(uoExpert);
    EXPECT_TRUE(s.Okno->FormatZobrazeniMenu()->menuAction()->isVisible());

    QAction vsechny(QStringLiteral("Zobrazit všechny stránky"));
    s.Okno->NastavAkceVsechStranek({&vsechny});
    const QList<QAction*> polozky = s.Okno->PopupMenu1()->actions();
    const qsizetype i = polozky.indexOf(&vsechny);
    ASSERT_GE(i, 0);
    EXPECT_LT(i, polozky.indexOf(s.Okno->FormatZobrazeniMenu()->menuAction()));
    EXPECT_GT(i, polozky.indexOf(s.Okno->Action_OdstranitStranku()));
}

// The format submenu as the author sees it: the choice that is set carries the check mark in the
// picture column before its caption, the other one leaves that column bare.
TEST(SeznamStranek, TheFormatSetIsMarkedInTheDrawnSubmenu)
{
    SeznamStranek s;
    TqxPopupMenu* menu = s.Okno->FormatZobrazeniMenu();
    // The picture column: as wide as the menu's pictures (16 without any).
    const int sirka = menu->Images() ? menu->Images()->Width() : 16;
    const QColor pozadi = ToQColor(clMenu);
    const QColor znacka = ToQColor(clBtnText);
    // The pixels of the mark's colour in an item's picture column (the width of its pictures),
    // and whether the rest of the column is the menu's plain background.
    struct Sloupec {
        int Znacka = 0;
        bool Prazdny = true;
    };
    const auto sloupec = [&](const QImage& obraz, QAction* a) {
        const QRect r = menu->actionGeometry(a);
        Sloupec v;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.left() + 1 + sirka; ++x) {
                const QColor c = obraz.pixelColor(x, y);
                v.Znacka += c == znacka;
                v.Prazdny = v.Prazdny && c == pozadi;
            }
        return v;
    };
    const struct {
        const char* volba;
        std::function<void()> nastav;
        QAction* oznacena;
        QAction* neoznacena;
    } pripady[] = {
        {"at first", [] {}, s.Okno->Action_Detaily(), s.Okno->Action_Strucne()},
        {"Strucne chosen", [&] { s.Okno->Action_Strucne()->trigger(); }, s.Okno->Action_Strucne(),
         s.Okno->Action_Detaily()},
        {"Detaily chosen", [&] { s.Okno->Action_Detaily()->trigger(); }, s.Okno->Action_Detaily(),
         s.Okno->Action_Strucne()},
        {"brief set by the window", [&] { s.Okno->NastavFormatZobrazeni(1); }, s.Okno->Action_Strucne(),
         s.Okno->Action_Detaily()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.volba);
        p.nastav();
        const QImage obraz = menu->grab().toImage();
        const Sloupec ano = sloupec(obraz, p.oznacena);
        const Sloupec ne = sloupec(obraz, p.neoznacena);
        EXPECT_GE(ano.Znacka, 10) << "the mark of " << p.oznacena->text().toStdString();
        EXPECT_FALSE(ano.Prazdny);
        EXPECT_EQ(ne.Znacka, 0) << p.neoznacena->text().toStdString();
        EXPECT_TRUE(ne.Prazdny) << p.neoznacena->text().toStdString();
    }
}

TEST(InfoPanel, FieldsAndBothLayouts)
{
    FakeEditorContext editor;
    TfrmInfoPanel info(editor);
    info.show();
    for (int i = 0; i < 6; ++i)
        info.NastavInformaci(i, QString::number(i * 11));
    info.NastavInformaci(6, QStringLiteral("x"));
    info.NastavInformaci(-1, QStringLiteral("x"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.Informace(i), QString::number(i * 11)) << i;
    EXPECT_TRUE(info.Pole(0)->font().bold());
    EXPECT_TRUE(info.Pole(1)->font().bold());
    EXPECT_EQ(info.Pole(2)->width(), 32);

    // What the panel shows while the author works: the fields hold values of a usual width.
    const QString hodnoty[6] = {QStringLiteral("Otazka12"), QStringLiteral("Napis1"), QStringLiteral("1024"),
                                QStringLiteral("768"),      QStringLiteral("nezměněná"), QStringLiteral("ano")};
    for (int i = 0; i < 6; ++i)
        info.NastavInformaci(i, hodnoty[i]);
    QLabel* const* popisek = info.Popisky().data();
    // The captions: "Poz.kurzoru", "X:", "Y:", "Stránka:", "Komponenta:", "Předloha:", "Stav stránky:".
    QLabel* const poz = popisek[0];
    QLabel *const x = popisek[1], *const y = popisek[2], *const stranka = popisek[3], *const komponenta = popisek[4],
                  *const predloha = popisek[5], *const stav = popisek[6];
    QLabel *const poleX = info.Pole(2), *const poleY = info.Pole(3), *const poleStranka = info.Pole(0),
                  *const poleKomponenta = info.Pole(1), *const polePredloha = info.Pole(5), *const poleStav = info.Pole(4);
    const std::vector<QLabel*> vse{poz,         x,           y,           stranka,        komponenta,   predloha, stav,
                                   poleX,       poleY,       poleStranka, poleKomponenta, polePredloha, poleStav};
    auto scroll = info.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(scroll, nullptr);
    // What each layout keeps whatever the font: every text whole, no element over another, all
    // inside the window at its size with no scroll bar.
    const auto drzi = [&](const char* rozlozeni, QSize velikost) {
        SCOPED_TRACE(rozlozeni);
        QApplication::processEvents();
        EXPECT_EQ(info.size(), velikost);
        for (QLabel* l : vse) {
            const std::string jmeno = l->objectName().toStdString() + " \"" + l->text().toStdString() + "\"";
            EXPECT_EQ(TKontrolaOrezani::Zkontroluj(l), QStringList()) << jmeno;
            EXPECT_TRUE(QRect(QPoint(0, 0), velikost).contains(l->geometry())) << jmeno;
            for (QLabel* jiny : vse) {
                if (jiny != l) {
                    EXPECT_FALSE(l->geometry().intersects(jiny->geometry()))
                        << jmeno << " over " << jiny->objectName().toStdString();
                }
            }
        }
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    };
    // a stands left of b in the same row / a stands above b (in the same column).
    const auto vlevo = [](QLabel* a, QLabel* b) {
        EXPECT_EQ(a->y(), b->y()) << a->objectName().toStdString() << " " << b->objectName().toStdString();
        EXPECT_LT(a->geometry().right(), b->x()) << a->objectName().toStdString() << " " << b->objectName().toStdString();
    };
    const auto nad = [](QLabel* a, QLabel* b) {
        EXPECT_LT(a->geometry().bottom(), b->y()) << a->objectName().toStdString() << " " << b->objectName().toStdString();
    };

    // Horizontal: two rows, each read left to right; the captions of a pair share their column.
    EXPECT_EQ(info.Orientace(), 0);
    drzi("horizontal", QSize(450, 50));
    for (auto [a, b] : {std::pair{poz, x}, {x, poleX}, {poleX, stranka}, {stranka, poleStranka}, {poleStranka, predloha},
                        {predloha, polePredloha}, {y, poleY}, {poleY, komponenta}, {komponenta, poleKomponenta},
                        {poleKomponenta, stav}, {stav, poleStav}})
        vlevo(a, b);
    for (auto [a, b] : {std::pair{x, y}, {poleX, poleY}, {stranka, komponenta}, {predloha, stav}}) {
        nad(a, b);
        EXPECT_EQ(a->x(), b->x()) << a->objectName().toStdString();
    }
    EXPECT_EQ(popisek[0]->text(), QStringLiteral("Poz.kurzoru"));

    // Vertical: one under another in the order of the panel, each field under its caption and
    // set in from it; X and Y with their values beside them.
    info.NastavOrientaci(1);
    EXPECT_EQ(info.Orientace(), 1);
    drzi("vertical", QSize(79, 165));
    const std::vector<QLabel*> sloupec{poz,  x,           y,        stranka,      poleStranka, komponenta,
                                       poleKomponenta, predloha, polePredloha, stav,        poleStav};
    for (size_t i = 1; i < sloupec.size(); ++i)
        nad(sloupec[i - 1], sloupec[i]);
    vlevo(x, poleX);
    vlevo(y, poleY);
    for (auto [popis, pole] : {std::pair{stranka, poleStranka}, {komponenta, poleKomponenta},
                               {predloha, polePredloha}, {stav, poleStav}, {poz, x}})
        EXPECT_GT(pole->x(), popis->x()) << pole->objectName().toStdString();

    info.NastavOrientaci(0);
    drzi("horizontal again", QSize(450, 50));
    vlevo(poz, x);
    nad(x, y);

    info.VymazInformace();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(info.Informace(i), QString()) << i;
}

// Docked in the main window the panel has 427 pixels, not its floating 450: what it shows fits
// there without a scroll bar; only a name that really runs past the edge brings one.
TEST(InfoPanel, DockedInTheMainWindowsWidthItNeedsNoScrollBar)
{
    TJadroBezOkna editor;
    QWidget hlavni;
    auto* info = new TfrmInfoPanel(editor);
    info->setParent(&hlavni, Qt::Widget);
    info->move(3, 2);
    hlavni.resize(433, 54);
    hlavni.show();
    info->resize(427, 50);
    info->show();
    auto* scroll = info->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(scroll, nullptr);
    const QString pole[6] = {QStringLiteral("Otazka12"), QStringLiteral("EditacniRadek1"), QStringLiteral("1024"),
                             QStringLiteral("768"), QStringLiteral("nezměněná"), QStringLiteral("ano")};
    for (int i = 0; i < 6; ++i)
        info->NastavInformaci(i, pole[i]);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    for (int i = 0; i < 6; ++i) {
        const QRect kde = info->Pole(i)->geometry();
        EXPECT_LE(kde.right(), scroll->viewport()->width()) << i;
    }

    // A name far too long for the panel keeps to its field's room, cut there, and brings no bar.
    const QString dlouhe = QStringLiteral("StrankaSVelmiDlouhymJmenemKteraSeDoPaneluRozhodneNevejde");
    info->NastavInformaci(0, dlouhe);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
        << "content " << scroll->widget()->width() << ", viewport " << scroll->viewport()->width() << ", panel "
        << info->width();
    EXPECT_EQ(info->Informace(0), dlouhe);
    EXPECT_EQ(info->Pole(0)->toolTip(), dlouhe);
    info->NastavInformaci(0, QStringLiteral("Otazka12"));
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(info->Pole(0)->text(), QStringLiteral("Otazka12"));
    EXPECT_EQ(info->Pole(0)->toolTip(), QString());
}

// Each field has the room up to the next element of its row (less a gap of 4 pixels) or up to
// the panel's edge; the mouse position keeps its 32 pixels.
TEST(InfoPanel, EachFieldsRoomEndsBeforeTheNextElementOfItsRow)
{
    struct Pripad {
        int pole;
        int vodorovne, svisle;
    } pripady[] = {
        {0, 296 - 170 - 4, 79 - 8 - 4}, // active page, before "Předloha:"
        {1, 296 - 194 - 4, 79 - 8 - 4}, // component, before "Stav stránky:"
        {2, 32, 32},                    {3, 32, 32},
        {4, 450 - 362 - 4, 79 - 8 - 4}, // page state, to the edge
        {5, 450 - 346 - 4, 79 - 8 - 4}, // master page, to the edge
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(TRozlozeniInfoPanelu::MistoPole(p.pole, true), p.vodorovne) << p.pole;
        EXPECT_EQ(TRozlozeniInfoPanelu::MistoPole(p.pole, false), p.svisle) << p.pole;
    }
}

// A floating info panel's frame goes right under the main window's frame, at its left edge, and is
// kept inside the work area (1280 x 1024) whole, as the main window is: a main window at the work
// area's bottom edge (pulled onto the screen from a place stored past it) has the panel above it,
// not past the edge or under itself.
TEST(InfoPanel, TheFloatingPanelStandsUnderTheMainWindowWithinTheWorkArea)
{
    const QRect plocha(0, 0, 1280, 1024);
    const QSize vodorovny(452, 77), svisly(97, 188);
    const struct {
        const char* nazev;
        QRect hlavni;
        QSize panel;
        QRect plocha;
        QPoint misto;
    } pripady[] = {
        {"under the main window", {0, 0, 432, 166}, vodorovny, plocha, {0, 166}},
        {"room to the pixel under it", {100, 781, 432, 166}, vodorovny, plocha, {100, 947}},
        {"main window at the bottom edge: above it", {100, 858, 432, 166}, vodorovny, plocha, {100, 781}},
        {"a vertical main window at the bottom right corner", {1199, 424, 81, 600}, svisly, plocha, {1183, 236}},
        {"past the right edge: moved in", {1199, 0, 81, 600}, vodorovny, plocha, {828, 600}},
        {"no room above either: on the screen all the same", {0, 0, 432, 1024}, vodorovny, plocha, {0, 947}},
        {"a work area below a panel of the desktop", {0, 60, 432, 920}, vodorovny, {0, 30, 1280, 994}, {0, 947}},
        {"no screen known: under it", {100, 900, 432, 166}, vodorovny, {}, {100, 1066}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QPoint misto = TfrmInfoPanel::MistoPodHlavnimOknem(p.hlavni, p.panel, p.plocha);
        EXPECT_EQ(misto, p.misto) << misto.x() << "," << misto.y();
        if (!p.plocha.isEmpty()) {
            EXPECT_TRUE(p.plocha.contains(QRect(misto, p.panel)));
        }
    }
}

// A component name of 32 characters, and as long names in every other field, in both layouts:
// each field keeps to its room, cut with an ellipsis, and runs over no caption or other field;
// the whole text stays the field's value and shows in its tool tip.
TEST(InfoPanel, ALongNameKeepsToItsFieldsRoom)
{
    FakeEditorContext editor;
    TfrmInfoPanel info(editor);
    info.show();
    const QString jmeno = QStringLiteral("KomponentaSVelmiDlouhymJmenem123");
    ASSERT_EQ(jmeno.size(), 32);
    const QString texty[6] = {QStringLiteral("StrankaSVelmiDlouhymJmenem12345"), jmeno, QStringLiteral("1024"),
                              QStringLiteral("768"), QStringLiteral("nezměněnánezměněnánezměněná"),
                              QStringLiteral("anoanoanoanoanoanoanoanoanoano")};
    for (const uint8_t orientace : {0, 1}) {
        SCOPED_TRACE(orientace == 0 ? "horizontal" : "vertical");
        info.NastavOrientaci(orientace);
        for (int i = 0; i < 6; ++i)
            info.NastavInformaci(i, texty[i]);
        QApplication::processEvents();
        std::vector<QLabel*> vse(info.Popisky().begin(), info.Popisky().end());
        for (int i = 0; i < 6; ++i)
            vse.push_back(info.Pole(i));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            QLabel* pole = info.Pole(i);
            EXPECT_EQ(info.Informace(i), texty[i]);
            EXPECT_LE(pole->width(), TRozlozeniInfoPanelu::MistoPole(i, orientace == 0));
            EXPECT_EQ(TKontrolaOrezani::Zkontroluj(pole), QStringList());
            for (QLabel* jiny : vse)
                if (jiny != pole) {
                    EXPECT_FALSE(pole->geometry().intersects(jiny->geometry()))
                        << pole->objectName().toStdString() << " over " << jiny->objectName().toStdString() << " \""
                        << jiny->text().toStdString() << "\"";
                }
            if (i == 2 || i == 3)
                continue;
            EXPECT_TRUE(pole->text().endsWith(QChar(0x2026))) << pole->text().toStdString();
            EXPECT_TRUE(texty[i].startsWith(pole->text().chopped(1))) << pole->text().toStdString();
            EXPECT_EQ(pole->toolTip(), texty[i]);
        }
    }
}
