// The editor's pages: the component palette with the label chosen, and the main window with two
// design pages cascaded below it, one holding components placed from the palette and showing
// the master page's button, the other selected for the quick preview; and an elliptic page
// without its title as the screen shows it.
#include "Gallery.h"
#include "JadroBezOkna.h"
#include "d_IO.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "b_napis.h"
#include "frmMainUnit.h"
#include "frmNahledStrankyUnit.h"
#include "qxPopupMenu.h"
#include "qxToolButtonEx.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

namespace {

// The windows as they stand on the screen, on a desktop-coloured ground; windows without a frame
// of their own (pages) get a thin one, menus draw theirs.
QImage SlozenaOkna(const QList<QWidget*>& okna, bool ramecky)
{
    QRect vse;
    for (QWidget* w : okna)
        vse |= w->geometry();
    vse.adjust(-8, -8, 8, 8);
    QImage obraz(vse.size(), QImage::Format_RGB32);
    obraz.fill(QColor(58, 110, 165));
    QPainter p(&obraz);
    p.translate(-vse.topLeft());
    for (QWidget* w : okna) {
        p.drawImage(w->geometry().topLeft(), w->grab().toImage());
        if (ramecky) {
            p.setPen(QColor(64, 64, 64));
            p.drawRect(w->geometry().adjusted(-1, -1, 0, 0));
        }
    }
    return obraz;
}


std::unique_ptr<TfrmMain> editorSeDvemaStrankami(const QString& slozka)
{
    auto okno = std::make_unique<TfrmMain>(slozka);
    QEventLoop loop;
    QObject::connect(okno.get(), &TfrmMain::ProstrediNacteno, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    okno->show();
    loop.exec();
    okno->NastavUrovenOvladani(uoExpert);
    okno->UpravNastaveniNavrhu([](TNastaveniNavrhu& n) { n.StrankyNaJednomMiste = false; });
    okno->PocatekNovychStranekX = okno->DalsiStrankaX = 0;
    okno->PocatekNovychStranekY = okno->DalsiStrankaY = okno->frameGeometry().bottom() + 8;
    // The first page goes back to the origin so the two cascade from there.
    TdesignStranka* prvni = okno->Dokument().DesignovaStranka(0);
    prvni->move(okno->DalsiStrankaX, okno->DalsiStrankaY);
    okno->DalsiStrankaX += 40;
    okno->DalsiStrankaY += 40;

    TdesignStranka* predloha = okno->VytvorPredlohu();
    QWidget* spolecne = VytvorDesignKomponentu(TDruhKomponenty::Tlacitko, predloha);
    spolecne->setObjectName(QStringLiteral("_Dalsi"));
    spolecne->move(300, 220);
    auto place = [](TdesignStranka* s, TDruhKomponenty druh, const QString& jmeno, QPoint kde) {
        QWidget* w = VytvorDesignKomponentu(druh, s);
        w->setObjectName(jmeno);
        w->move(kde);
        w->show();
        return w;
    };
    place(prvni, TDruhKomponenty::Napis, QStringLiteral("Napis1"), {20, 20});
    QWidget* moznosti = place(prvni, TDruhKomponenty::Moznosti, QStringLiteral("Moznosti1"), {20, 60});
    prvni->PouzitZPredlohy = mpKomponenty;
    prvni->PouzijPredlohu();
    prvni->Selector->raise();
    prvni->Selector->SelectControl(moznosti);

    TdesignStranka* druha = okno->NovaPrazdnaStranka();
    place(druha, TDruhKomponenty::Tlacitko, QStringLiteral("Tlacitko1"), {160, 200});
    place(druha, TDruhKomponenty::Budik, QStringLiteral("Budik1"), {20, 20});
    druha->Selector->raise();
    // After the new page's activation, which puts the palette back on the arrow.
    QApplication::processEvents();
    okno->VyberZPalety(3);
    QApplication::processEvents();
    return okno;
}

GALLERY_RENDER("editor_paleta_komponent", [] {
    QTemporaryDir slozka;
    auto okno = editorSeDvemaStrankami(slozka.path());
    QToolBar* paleta = okno->NastrojovaLista(3);
    const QImage obraz = paleta->grab().toImage();
    okno->ZavriTestBezDotazu();
    // Nothing is left to save: closing asks no question.
    okno->Dokument().OznacUlozeny();
    okno->close();
    return obraz;
});

GALLERY_RENDER("editor_main_window_two_pages", [] {
    QTemporaryDir slozka;
    auto okno = editorSeDvemaStrankami(slozka.path());
    okno->ZobrazNahledStranky(QStringLiteral("Stranka1"), 620, 120);
    QApplication::processEvents();
    QList<QWidget*> okna{okno.get(), okno->Dokument().DesignovaStranka(0), okno->Dokument().DesignovaStranka(1)};
    if (Nahled())
        okna << Nahled();
    const QImage obraz = SlozenaOkna(okna, true);
    ZavriNahled(true);
    okno->ZavriTestBezDotazu();
    // Nothing is left to save: closing asks no question.
    okno->Dokument().OznacUlozeny();
    okno->close();
    return obraz;
});

// A page window as the screen shows it: the window manager's title bar above it only when the
// window asks for a frame, the desktop through everything outside the page's shape.
QImage OknoStranky(TdesignStranka& stranka)
{
    constexpr int titulek = 20;
    const bool sRamem = !(stranka.windowFlags() & Qt::FramelessWindowHint);
    const QImage strana = stranka.grab().toImage();
    QImage obraz(strana.width() + 16, strana.height() + 16 + (sRamem ? titulek : 0), QImage::Format_RGB32);
    obraz.fill(QColor(58, 110, 165));
    QPainter p(&obraz);
    const QPoint kde(8, 8 + (sRamem ? titulek : 0));
    if (sRamem) {
        const QRect lista(8, 8, strana.width(), titulek);
        QLinearGradient g(lista.topLeft(), lista.topRight());
        g.setColorAt(0, QColor(0, 0, 128));
        g.setColorAt(1, QColor(16, 132, 208));
        p.fillRect(lista, g);
        p.setPen(Qt::white);
        p.drawText(lista.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, stranka.windowTitle());
    }
    const QRegion tvar = stranka.FormRegion();
    if (!tvar.isEmpty())
        p.setClipRegion(tvar.translated(kde));
    p.drawImage(kde, strana);
    return obraz;
}

} // namespace

// An elliptic page without its title, with a label on it: no title bar, no border, the painted
// 3D frame along the ellipse.
GALLERY_RENDER("editor_stranka_elipsa_bez_titulku", [] {
    TJadroBezOkna jadro;
    TdesignStranka stranka(jadro);
    stranka.SetName(QStringLiteral("Elipsa"));
    stranka.SetCaption(QStringLiteral("Elipsa"));
    stranka.resize(360, 240);
    QWidget* napis = VytvorDesignKomponentu(TDruhKomponenty::Napis, &stranka);
    napis->setObjectName(QStringLiteral("Napis1"));
    if (auto* text = dynamic_cast<TbaseLabel*>(napis))
        text->SetCaptionNoSubst(QStringLiteral("Stránka bez titulku"));
    napis->move(120, 110);
    napis->show();
    stranka.SetFormShape(fshpEllipse);
    stranka.SetShowTitle(false);
    stranka.Selector->raise();
    return OknoStranky(stranka);
});

// The page's pop-up menu over its selected component, with the "Úpravy" submenu open: the
// theme's pictures beside the commands.
GALLERY_RENDER("editor_stranka_menu", [] {
    QTemporaryDir slozka;
    auto okno = editorSeDvemaStrankami(slozka.path());
    TdesignStranka* stranka = okno->Dokument().DesignovaStranka(0);
    stranka->raise();
    stranka->ZobrazMenu(stranka->mapToGlobal(QPoint(120, 90)));
    QApplication::processEvents();
    TqxPopupMenu* menu = stranka->PopupMenu_design();
    QAction* upravy = stranka->Action_UpravySubMenu()->menuAction();
    menu->setActiveAction(upravy);
    stranka->Action_UpravySubMenu()->popup(menu->mapToGlobal(menu->actionGeometry(upravy).topRight()));
    QApplication::processEvents();
    QList<QWidget*> okna{stranka, menu, stranka->Action_UpravySubMenu()};
    const QImage obraz = SlozenaOkna(okna, false);
    stranka->Action_UpravySubMenu()->close();
    menu->close();
    okno->ZavriTestBezDotazu();
    okno->Dokument().OznacUlozeny();
    okno->close();
    return obraz;
});
