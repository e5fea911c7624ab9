// The editor: its splash window, its main window with one tool window docked beside another and
// one floating, and the "Soubor" menu open with its owner-drawn items. Windows are drawn where
// they stand on the screen, each with a plain title bar (offscreen there is no window manager).
#include "Gallery.h"
#include "NastrojovaOkna.h"
#include "frmMainUnit.h"
#include "frmSplashUnit.h"
#include "qxMainMenu.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The main window after its deferred first step, in a folder of its own.
std::unique_ptr<TfrmMain> SpustEditor(const QString& slozka)
{
    auto okno = std::make_unique<TfrmMain>(slozka);
    // The quit connection is made before show(), so a ProstrediNacteno emitted during showing is
    // not missed. The 5000 ms timer ends the wait even if the signal never comes, and the window
    // is returned either way.
    QEventLoop loop;
    QObject::connect(okno.get(), &TfrmMain::ProstrediNacteno, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    okno->show();
    loop.exec();
    return okno;
}

// Height in pixels of the drawn title bar above each window.
constexpr int Titulek = 20;

// Windows composed as the screen shows them: the desktop colour, each window under its title.
QImage Obrazovka(const QList<QWidget*>& okna, const QList<QPair<QPoint, QImage>>& navic = {})
{
    // The image covers every window's frame, raised by the title height, plus every extra image,
    // with an 8-pixel margin all round. For example, a frame of (460, 20, 560×220) contributes
    // (460, 0, 560×240).
    QRect vse;
    for (QWidget* w : okna)
        vse |= w->frameGeometry().adjusted(0, -Titulek, 0, 0);
    for (const auto& [kde, obr] : navic)
        vse |= QRect(kde, obr.size());
    vse.adjust(-8, -8, 8, 8);
    QImage obraz(vse.size(), QImage::Format_RGB32);
    obraz.fill(QColor(58, 110, 165));
    QPainter p(&obraz);
    // Translates so that screen coordinates can be used directly: the point vse.topLeft() maps to
    // the image's (0, 0).
    p.translate(-vse.topLeft());
    for (QWidget* w : okna) {
        const QRect r = w->frameGeometry();
        // The title bar is drawn directly above the frame, as wide as the frame.
        const QRect lista(r.x(), r.y() - Titulek, r.width(), Titulek);
        QLinearGradient g(lista.topLeft(), lista.topRight());
        g.setColorAt(0, QColor(0, 0, 128));
        g.setColorAt(1, QColor(16, 132, 208));
        p.fillRect(lista, g);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(lista.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        // The widget's own contents go at its client-area position, below the bar.
        p.drawImage(w->geometry().topLeft(), w->grab().toImage());
        p.setPen(QColor(64, 64, 64));
        // One outline runs around both the bar and the window.
        p.drawRect(QRect(lista.topLeft(), r.bottomRight()));
    }
    // The extra images are drawn after all the windows, so the open menus appear on top.
    for (const auto& [kde, obr] : navic)
        p.drawImage(kde, obr);
    return obraz;
}

GALLERY_RENDER("editor_splash", [] {
    TfrmSplash splash;
    return GrabWidget(splash);
});

GALLERY_RENDER("editor_main_window", [] {
    QTemporaryDir slozka;
    auto okno = SpustEditor(slozka.path());
    // The docking behaviour is set before any tool window is docked.
    okno->NastavChovaniOken(fbhDocking);
    auto* seznam = static_cast<TDockableForm*>(okno->SeznamStranek());
    auto* kontrola = static_cast<TDockableForm*>(okno->KontrolaTestu());
    auto* promenne = static_cast<TDockableForm*>(okno->SeznamPromennych());
    seznam->SetScreenBounds(QRect(460, 0, 260, 200));
    kontrola->show();
    // Docks the check window into the page list, at a point 2 pixels in and halfway down. When no
    // host comes back, the host is neither resized nor drawn.
    TDockHost* host = seznam->DockClient(kontrola, QPoint(2, seznam->height() / 2));
    if (host)
        SetOuterBounds(host, QRect(460, 20, 560, 220));
    promenne->SetScreenBounds(QRect(740, 270, 282, 200));
    promenne->show();
    // Fills two of the info fields, the ones at indices 0 and 4.
    okno->NastavInformaci(0, QStringLiteral("Stranka1"));
    okno->NastavInformaci(4, QStringLiteral("nezměněná"));
    // Lets the docking, moves and showing take effect before the windows are grabbed.
    QApplication::processEvents();
    QList<QWidget*> okna{okno.get()};
    if (host)
        okna << host;
    okna << promenne;
    const QImage obraz = Obrazovka(okna);
    okno->close();
    return obraz;
});

GALLERY_RENDER("editor_menu_soubor", [] {
    QTemporaryDir slozka;
    auto okno = SpustEditor(slozka.path());
    TqxMainMenu* bar = okno->MainMenu_vodorovne();
    // The first action of the bar holds this menu.
    QMenu* soubor = bar->actions().first()->menu();
    // Highlights the bar item so it looks pressed while its menu is open.
    bar->setActiveAction(bar->actions().first());
    QApplication::processEvents();
    // Opens the menu at the bottom-left corner of its bar item, converted to screen coordinates.
    const QPoint kde = bar->mapToGlobal(bar->actionGeometry(bar->actions().first()).bottomLeft());
    soubor->popup(kde);
    // Highlights one item inside the open menu.
    soubor->setActiveAction(okno->Akce(QStringLiteral("Action_UlozitTest")));
    QApplication::processEvents();
    const QImage menu = soubor->grab().toImage();
    // The menu is drawn at its own screen position, on top of the main window.
    const QImage obraz = Obrazovka({okno.get()}, {{soubor->pos(), menu}});
    soubor->close();
    okno->close();
    return obraz;
});

// The main window with a chain of its menus open: the top item, then each named submenu to the
// right of its item; the last one shows `aktivni` highlighted.
QImage OtevreneMenu(std::uint8_t orientace, const QStringList& cesta, const QString& aktivni)
{
    QTemporaryDir slozka;
    auto okno = SpustEditor(slozka.path());
    // The orientation is set and allowed to settle before the active menu bar is read.
    okno->NastavOrientaciOkna(orientace);
    QApplication::processEvents();
    TqxMainMenu* bar = okno->AktivniMenu();
    QList<QPair<QPoint, QImage>> obrazy;
    QList<QMenu*> otevrena;
    QAction* polozka = nullptr;
    // Looks up the top item by its exact title, including any '&'. If two items match, the last
    // one wins. If none matches, the function returns a null image.
    for (QAction* a : bar->actions())
        if (a->menu() && a->menu()->title() == cesta.first())
            polozka = a;
    if (!polozka)
        return {};
    bar->setActiveAction(polozka);
    QMenu* menu = polozka->menu();
    menu->popup(bar->mapToGlobal(bar->actionGeometry(polozka).bottomLeft()));
    QApplication::processEvents();
    otevrena << menu;
    // Looks up each further title in the menu that is open now. The first title that is not found
    // ends the chain, and the rest of the path is ignored.
    for (int i = 1; i < cesta.size(); ++i) {
        QAction* dalsi = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() && a->menu()->title() == cesta[i])
                dalsi = a;
        if (!dalsi)
            break;
        menu->setActiveAction(dalsi);
        QMenu* sub = dalsi->menu();
        // Each submenu opens at the top-right corner of its item, in screen coordinates.
        sub->popup(menu->mapToGlobal(menu->actionGeometry(dalsi).topRight()));
        QApplication::processEvents();
        menu = sub;
        otevrena << menu;
    }
    // Highlights the named action in the last menu that opened. If Akce finds no action with that
    // name, nothing is highlighted.
    if (QAction* a = okno->Akce(aktivni))
        menu->setActiveAction(a);
    QApplication::processEvents();
    // Every menu is grabbed only after the whole chain is open, so the earlier menus show their
    // open items highlighted.
    for (QMenu* m : otevrena)
        obrazy << qMakePair(m->pos(), m->grab().toImage());
    const QImage obraz = Obrazovka({okno.get()}, obrazy);
    // Closes the menus from the innermost outward.
    for (auto it = otevrena.rbegin(); it != otevrena.rend(); ++it)
        (*it)->close();
    okno->close();
    return obraz;
}

// The horizontal layout, with a three-level chain opened.
GALLERY_RENDER("editor_menu_vodorovne_ostatni", [] {
    return OtevreneMenu(0, {QStringLiteral("&Ostatní"), QStringLiteral("Prostředí"), QStringLiteral("Hlavní okno")},
                        QStringLiteral("Action_HlOkno_svisle"));
});

GALLERY_RENDER("editor_menu_vodorovne_test", [] {
    return OtevreneMenu(0, {QStringLiteral("Test")}, QStringLiteral("Action_RunTest"));
});

// The vertical layout, where the top item is itself a menu holding the file menu.
GALLERY_RENDER("editor_menu_svisle", [] {
    return OtevreneMenu(1, {QStringLiteral("Menu"), QStringLiteral("Soubor")}, QStringLiteral("Action_NahratTest"));
});

} // namespace

// The editor's "about" box.
#include "frmSplashUnit.h"

namespace {
// Grabs the about box.
GALLERY_RENDER("editor_o_programu", [] {
    TdlgAbout dlg;
    return GrabWidget(dlg);
});
} // namespace
