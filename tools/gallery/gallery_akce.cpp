// The action editor: the action dialog on a few codes, the condition, loop and removal dialogs,
// the four prompts, the tree with nested structures in both styles, and both menus open.
#include "Akce.h"
#include "Gallery.h"
#include "IkonyAkci.h"
#include "MenuSestaveniAkce.h"
#include "PopisStranky.h"
#include "b_napis.h"
#include "b_tlacitko.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "dlgVstupUnit.h"

#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Builds a component description from UTF-8 strings: the property names are split on single spaces
// with empty pieces dropped, while the type string stays whole, and in the calls below it carries
// one letter per name (ten names and ten letters for Budik1).
TPopisKomponenty popis(const char* jmeno, const char* druh, const char* vlastnosti, const char* typy)
{
    return {QString::fromUtf8(jmeno), QString::fromUtf8(druh),
            QString::fromUtf8(vlastnosti).split(u' ', Qt::SkipEmptyParts), QString::fromUtf8(typy)};
}

// A page of the sample kind: a real button and label, a countdown and a random number as their
// kinds publish them, and three variables.
const TPopisStranky& stranka()
{
    // Built once on the first call and kept for the whole process, so the page pointers handed to
    // the dialogs and the editor below all refer to one object that outlives every render.
    static const TPopisStranky s = [] {
        TbaseButton tlacitko;
        tlacitko.setObjectName(QStringLiteral("Pridej"));
        TbaseLabel napis;
        napis.setObjectName(QStringLiteral("Napis1"));
        TPopisStranky p;
        p.Jmeno = QStringLiteral("uvod");
        p.Komponenty = {PopisKomponenty(tlacitko, QStringLiteral("btn")), PopisKomponenty(napis, QStringLiteral("lbl")),
                        popis("Budik1", "bud", "cas caslimit procent sirka bezici viditelne prozrazene vyska x y",
                              "RRIIBBBIII"),
                        popis("Kostka", "nhc", "cislo od do", "RRR")};
        p.Promenne = {{QStringLiteral("BODY"), TypCislo}, {QStringLiteral("JMENO"), TypText},
                      {QStringLiteral("POCET"), TypCislo}};
        return p;
    }();
    return s;
}

// Code and parameter are set before the grab so that the dialog shows them; an empty code and
// parameter give the render of a new action.
QImage akceDialog(const char* kod, const char* parametr)
{
    TdlgEditaceAkce dlg;
    dlg.Kod = QString::fromUtf8(kod);
    dlg.Parametr = QString::fromUtf8(parametr);
    dlg.Stranka = &stranka();
    return GrabWidget(dlg);
}

// The list nests by its third argument: the loop at level 0 holds the items at level 1, the
// question at level 1 holds the two at level 2, and each "kpodm" or "kcykl" closes at the level
// its opener had.
QImage strom(int styl)
{
    TAkceEditor editor;
    editor.Stranka = &stranka();
    editor.Model().NastavStyl(styl);
    TAkceList l;
    l.Add(QStringLiteral("prir"), QStringLiteral("POCET:=0"), 0);
    l.Add(QStringLiteral("cyklw"), QStringLiteral("POCET<3"), 0);
    l.Add(QStringLiteral("prir"), QStringLiteral("POCET:=POCET+1"), 1);
    l.Add(QStringLiteral("podmd"), QStringLiteral("Pokračovat?\\D\\Ano;Ne;;\\1;0;0;0"), 1);
    l.Add(QStringLiteral("body"), QString(), 2);
    l.Add(QStringLiteral("cekej"), QStringLiteral("500"), 2);
    l.Add(QStringLiteral("kpodm"), QString(), 1);
    l.Add(QStringLiteral("kcykl"), QString(), 0);
    l.Add(QStringLiteral("podmp"), QStringLiteral("BODY>=10"), 0);
    l.Add(QStringLiteral("zapv"), QString(), 1);
    l.Add(QStringLiteral("zazm"), QStringLiteral("ucitel@skola.cz*zak@skola.cz*Test*smtp.seznam.cz*zak"), 1);
    l.Add(QStringLiteral("kpodm"), QString(), 0);
    l.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    editor.Model().Nacti(l);
    // Sized and expanded before the grab, so the image shows every nested item within 380x330.
    editor.resize(380, 330);
    editor.RozvinStromAkci();
    editor.Strom()->NastavVyber({2}, 2);
    return GrabWidget(editor);
}

// A menu opened with one of its submenus beside it, as the screen shows a path through it.
QImage menuSPodmenu(QMenu* menu, const QString& podmenu)
{
    // Grabs the menu once as it opens, then again after the named entry is made active, so the
    // left half shows that entry highlighted beside its open submenu.
    menu->adjustSize();
    const QImage hlavni = menu->grab().toImage();
    QImage vedlejsi;
    // The text is compared whole; if several entries match, the last one's submenu is kept, and if
    // none does the submenu image stays null with zero size.
    for (QAction* a : menu->actions())
        if (a->text() == podmenu && a->menu()) {
            menu->setActiveAction(a);
            a->menu()->adjustSize();
            vedlejsi = a->menu()->grab().toImage();
        }
    const QImage levy = menu->grab().toImage();
    // The submenu is drawn 20 px down, hence the height; e.g. a 200x150 menu with a 180x200
    // submenu gives 380x220, the submenu starting at x 198 and overlapping the menu's edge by 2
    // px.
    QImage obraz(levy.width() + vedlejsi.width(), std::max(levy.height(), vedlejsi.height() + 20),
                 QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    // Falls back to the first grab should the one after activation come back empty.
    p.drawImage(0, 0, levy.isNull() ? hlavni : levy);
    if (!vedlejsi.isNull())
        p.drawImage(levy.width() - 2, 20, vedlejsi);
    return obraz;
}

GALLERY_RENDER("akce_dialog_prir", [] { return akceDialog("prir", "Pridej.X:=Pridej.X-10"); });
GALLERY_RENDER("akce_dialog_cekej", [] { return akceDialog("cekej", "2500"); });
GALLERY_RENDER("akce_dialog_zazm",
               [] { return akceDialog("zazm", "ucitel@skola.cz*zak@skola.cz*Test*smtp.seznam.cz*zak"); });
GALLERY_RENDER("akce_dialog_nova", [] { return akceDialog("", ""); });

GALLERY_RENDER("akce_podminka_porovnani", [] {
    TdlgEditacePodminky dlg;
    dlg.Kod = QStringLiteral("podmp");
    dlg.Parametr = QStringLiteral("BODY>=10");
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_podminka_anone", [] {
    TdlgEditacePodminky dlg;
    dlg.Kod = QStringLiteral("podmd");
    dlg.Parametr = QStringLiteral("Pokračovat?\\D\\Ano;Ne;;\\0;1;0;0");
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_podminka_vlastni", [] {
    TdlgEditacePodminky dlg;
    dlg.Kod = QStringLiteral("podmd");
    dlg.Parametr = QStringLiteral("Kolik je 2+2?\\U\\Tři;Čtyři;Pět;\\0;1;0;0");
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_cyklus_pocet", [] {
    TdlgEditaceCyklu dlg;
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_cyklus_podminka", [] {
    TdlgEditaceCyklu dlg;
    dlg.Kod = QStringLiteral("cyklw");
    dlg.Parametr = QStringLiteral("POCET<3");
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_smazat_cyklus", [] {
    TdlgSmazatRidiciStrukturu dlg;
    dlg.NastavTyp(1);
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_vstup_cele_cislo", [] {
    TdlgVstupInteger2 dlg;
    dlg.NastavOtazku(QStringLiteral("Nová vzdálenost komponenty 'Pridej' od levého okraje stránky:"));
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_vstup_retezec", [] {
    TdlgVstupString dlg;
    dlg.NastavOtazku(QStringLiteral("Nový text pro komp. 'Napis1':"));
    return GrabWidget(dlg);
});
GALLERY_RENDER("akce_strom_cary", [] { return strom(zrsCary); });
GALLERY_RENDER("akce_strom_ikony", [] { return strom(zrsIkony); });
GALLERY_RENDER("akce_ikony", [] {
    // One 24 px cell per icon after a 4 px margin; with 10 icons the strip is 244 px wide and each
    // icon starts at 4 + 24·i.
    QImage obraz(PocetIkonAkci * 24 + 4, 28, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    for (int i = 0; i < PocetIkonAkci; ++i)
        p.drawPixmap(4 + i * 24, 4, IkonaAkce(i));
    return obraz;
});
GALLERY_RENDER("akce_menu_sestavit", [] {
    TdlgEditaceAkce dlg;
    // The menu is shown at the origin with the dialog behind it, then fetched back by its
    // accessor, grabbed and scheduled for deletion once the image is taken.
    ZobrazMenuSestaveniAkce(QPoint(0, 0), &stranka(), false, &dlg);
    const QImage obraz = menuSPodmenu(MenuSestaveniAkce(), QStringLiteral("Pridej"));
    MenuSestaveniAkce()->deleteLater();
    return obraz;
});
GALLERY_RENDER("akce_menu_jmena", [] {
    TdlgEditaceAkce dlg;
    ZobrazMenuSeznamuKomponent(QPoint(0, 0), &stranka(), 0, nullptr, &dlg);
    // The trailing spaces belong to the text the entry must match, since menuSPodmenu compares the
    // whole text.
    const QImage obraz = menuSPodmenu(MenuSeznamuKomponent(), QStringLiteral("Budik1   "));
    MenuSeznamuKomponent()->deleteLater();
    return obraz;
});

} // namespace
