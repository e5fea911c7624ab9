/*
 * Builds the two popup menus of the action editor: one assembles an action's code and parameter
 * from an operation on a component, the page or a variable, and the other inserts a property,
 * variable or alarm name into a line edit at its cursor. Each item of the first menu stores its
 * operation, component, property and type in its data. A click rebuilds those four, asks for a
 * value when VstupPrikazu says one is needed, has SestavAkci check it and build code and
 * parameter, and loads them into the editing dialog. At most one menu of each kind is held at a
 * time; showing a new one or clicking an item frees the current one, together with its builder.
 */
#include "MenuSestaveniAkce.h"

#include "Dialogs.h"
#include "Formatting.h"
#include "ParametryAkci.h"
#include "PopisStranky.h"
#include "Texty.h"
#include "b_utils.h"
#include "d_IO.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "dlgVstupUnit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The current menu of each kind. QPointer turns null by itself if the menu is destroyed some other
// way.
QPointer<QMenu> g_menuSestaveni;
QPointer<QMenu> g_menuSeznamu;

// Frees a menu (and the builder it owns) once the event that ran its command is over.
void uvolni(QPointer<QMenu>& menu)
{
    if (menu)
        menu->deleteLater();
    // Cleared at once, though deletion waits for the event loop, so MenuSestaveniAkce and
    // MenuSeznamuKomponent return null straight after the menu is freed.
    menu = nullptr;
}

// Entries of the insert-name menu carry their type after a tab; it is drawn right-aligned in a
// font one point smaller, 5 pixels from the right edge.
class TStylMenuJmen : public QProxyStyle {
public:
    // Items without a tab, and anything that is not a menu item, go to the base style unchanged.
    // For tabbed items the base style draws only the text before the tab, and the type after it is
    // drawn over that item.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !mi || !mi->text.contains(u'\t')) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem levy = *mi;
        const qsizetype tab = mi->text.indexOf(u'\t');
        levy.text = mi->text.left(tab);
        QProxyStyle::drawControl(element, &levy, painter, widget);
        QFont f = mi->font;
        // A 9-point font gives 8 points. For a font sized in pixels, pointSizeF is -1, so the
        // clamp gives 1.
        f.setPointSizeF(std::max(1.0, f.pointSizeF() - 1));
        painter->save();
        painter->setFont(f);
        // The pen follows the selection state, so the type text stays readable on a highlighted
        // row.
        painter->setPen(mi->palette.color((mi->state & State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(mi->rect.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, mi->text.mid(tab + 1));
        painter->restore();
    }
};

// One style object is shared by every insert-name menu and its submenus. It is parented to the
// application so it outlives the menus, and it is created again if it was ever destroyed.
QStyle* stylMenuJmen()
{
    static QPointer<TStylMenuJmen> styl;
    if (!styl) {
        styl = new TStylMenuJmen;
        styl->setParent(qApp);
    }
    return styl;
}

// S and B read as text; every other type letter is shown as numeric.
QString typVlastnosti(QChar typ)
{
    return (typ == u'S' || typ == u'B') ? Texty::sMenuTextova : Texty::sMenuCiselna;
}

// For "SIRKA" this gives "SIRKA \t(" plus the type word and ")". The part after the tab is what
// TStylMenuJmen draws right-aligned.
QString popisekPolozky(const QString& nazev, const QString& typ)
{
    return nazev + QStringLiteral(" \t(") + typ + u')';
}

} // namespace

// For moving Obr1 across this gives "nastkompx_Obr1_X_I". Page items have empty component and
// property, so "zakaz" gives "zakaz___". NajdiPolozkuMenu looks items up by this name.
QString TPolozkaMenu::JmenoPolozky() const
{
    return Operace + u'_' + Komponenta + u'_' + Vlastnost + u'_' + Typ;
}

// Looks the operation up in the table and fills the question for the value prompt. Operations with
// no row, such as prir, zakaz or bodyc, return Zadny and leave the question empty. For variable
// rows the kind comes from Typ: "S" is a string, "I" an integer, anything else a real number. For
// example, incprom on an "I" variable returns CeleCislo.
TVstupPrikazu VstupPrikazu(const TPolozkaMenu& p, QString& otazka)
{
    const QString& op = p.Operace;
    const QStringList c{p.Komponenta};
    const QStringList v{p.Vlastnost};
    otazka.clear();
    struct Radek {
        const char* op;
        const QString* otazka;
        TVstupPrikazu vstup;
        bool promenna;
    };
    static const Radek radky[] = {
        {"kon", &Texty::sQNazevKonce, TVstupPrikazu::Retezec, false},
        {"vol", &Texty::sQNazevVolani, TVstupPrikazu::Retezec, false},
        {"zald", &Texty::sQSouborDeniku, TVstupPrikazu::Retezec, false},
        {"zapd", &Texty::sQTextDeniku, TVstupPrikazu::Retezec, false},
        {"nastlimit", &Texty::sQCasovyLimit, TVstupPrikazu::RealneCislo, false},
        {"nastcas", &Texty::sQAktualniCas, TVstupPrikazu::RealneCislo, false},
        {"nastnadpis", &Texty::sQNadpis, TVstupPrikazu::Retezec, false},
        {"nasttext", &Texty::sQText, TVstupPrikazu::Retezec, false},
        {"nastkompsirka", &Texty::sQSirka, TVstupPrikazu::CeleCislo, false},
        {"nastkompvyska", &Texty::sQVyska, TVstupPrikazu::CeleCislo, false},
        {"nastkompx", &Texty::sQLevyOkraj, TVstupPrikazu::CeleCislo2, false},
        {"nastkompy", &Texty::sQHorniOkraj, TVstupPrikazu::CeleCislo2, false},
        {"posundoleva", &Texty::sQDoleva, TVstupPrikazu::CeleCislo2, false},
        {"posundoprava", &Texty::sQDoprava, TVstupPrikazu::CeleCislo2, false},
        {"posunnahoru", &Texty::sQNahoru, TVstupPrikazu::CeleCislo2, false},
        {"posundolu", &Texty::sQDolu, TVstupPrikazu::CeleCislo2, false},
        {"nastdolnimez", &Texty::sQDolniMez, TVstupPrikazu::RealneCislo, false},
        {"nasthornimez", &Texty::sQHorniMez, TVstupPrikazu::RealneCislo, false},
        {"nastprom", &Texty::sQHodnotaPromenne, TVstupPrikazu::Zadny, true},
        {"incprom", &Texty::sQZvetsiPromennou, TVstupPrikazu::Zadny, true},
        {"decprom", &Texty::sQZmensiPromennou, TVstupPrikazu::Zadny, true},
    };
    for (const Radek& r : radky) {
        if (op != QLatin1String(r.op))
            continue;
        // The question names the variable on variable rows and the component on all other rows.
        otazka = Format(*r.otazka, r.promenna ? v : c);
        if (!r.promenna)
            return r.vstup;
        if (p.Typ == u"S")
            return TVstupPrikazu::Retezec;
        return p.Typ == u"I" ? TVstupPrikazu::CeleCislo : TVstupPrikazu::RealneCislo;
    }
    return TVstupPrikazu::Zadny;
}

// Checks the typed text against the kind VstupPrikazu expects, then builds the action. Most
// branches keep the default code "prir" and build an assignment. An unknown operation returns
// false with an empty error, so the caller shows nothing.
bool SestavAkci(const TPolozkaMenu& p, const QString& napsano, QString& kod, QString& parametr, QString& chyba)
{
    chyba.clear();
    QString otazka;
    const TVstupPrikazu vstup = VstupPrikazu(p, otazka);
    // The two integer kinds are checked alike here; they differ only in the prompt kind chosen in
    // PolozkaClick.
    if ((vstup == TVstupPrikazu::CeleCislo || vstup == TVstupPrikazu::CeleCislo2) && !IsInteger(napsano)) {
        chyba = Format(Texty::sNeniCeleCislo, {napsano});
        return false;
    }
    if (vstup == TVstupPrikazu::RealneCislo && !IsReal(napsano)) {
        chyba = Format(Texty::sNeniRealneCislo, {napsano});
        return false;
    }
    const QString& op = p.Operace;
    // The component name with its dot, e.g. "Obr1.", prefixes every property target below.
    const QString c = p.Komponenta + u'.';
    const QString& v = p.Vlastnost;
    kod = QStringLiteral("prir");
    if (op == u"prir") {
        // The value travels in Typ and is quoted here, e.g. Obr1.VIDITELNE:='A'.
        parametr = c + p.Vlastnost + QStringLiteral(":='") + p.Typ + u'\'';
    } else if (op == u"zakaz" || op == u"povol" || op == u"prozr" || op == u"body" || op == u"zapv") {
        kod = op;
        parametr.clear();
    } else if (op == u"bodyc") {
        kod = op;
        // For bodyc, Typ holds the alarm's name, as set in VytvorMenuStranka.
        parametr = p.Typ;
    } else if (op == u"kon" || op == u"vol") {
        kod = op;
        parametr = napsano;
    } else if (op == u"zald") {
        // The stored code differs from the menu operation here: zald becomes zazu and zapd becomes
        // zapz.
        kod = QStringLiteral("zazu");
        parametr = napsano;
    } else if (op == u"zapd") {
        kod = QStringLiteral("zapz");
        parametr = napsano;
    } else if (op == u"nastlimit") {
        parametr = c + QStringLiteral("CASLIMIT:=") + napsano;
    } else if (op == u"nastcas") {
        parametr = c + QStringLiteral("CAS:=") + napsano;
    } else if (op == u"nastnadpis") {
        // Text values are wrapped by TextovyLiteral, while numbers are inserted as typed.
        parametr = c + QStringLiteral("NADPIS:=") + TextovyLiteral(napsano);
    } else if (op == u"nasttext") {
        parametr = c + QStringLiteral("TEXT:=") + TextovyLiteral(napsano);
    } else if (op == u"nastkompsirka") {
        parametr = c + QStringLiteral("SIRKA:=") + napsano;
    } else if (op == u"nastkompvyska") {
        parametr = c + QStringLiteral("VYSKA:=") + napsano;
    } else if (op == u"nastkompx") {
        parametr = c + QStringLiteral("X:=") + napsano;
    } else if (op == u"nastkompy") {
        parametr = c + QStringLiteral("Y:=") + napsano;
    } else if (op == u"posundoleva") {
        // Moving Obr1 left by 10 gives "Obr1.X:=Obr1.X-10", an assignment relative to the current
        // value.
        parametr = c + QStringLiteral("X:=") + c + QStringLiteral("X-") + napsano;
    } else if (op == u"posundoprava") {
        parametr = c + QStringLiteral("X:=") + c + QStringLiteral("X+") + napsano;
    } else if (op == u"posunnahoru") {
        parametr = c + QStringLiteral("Y:=") + c + QStringLiteral("Y-") + napsano;
    } else if (op == u"posundolu") {
        parametr = c + QStringLiteral("Y:=") + c + QStringLiteral("Y+") + napsano;
    } else if (op == u"nastdolnimez") {
        parametr = c + QStringLiteral("OD:=") + napsano;
    } else if (op == u"nasthornimez") {
        parametr = c + QStringLiteral("DO:=") + napsano;
    } else if (op == u"nastprom" || op == u"incprom" || op == u"decprom") {
        // A real number is written back in the shortest form: 2,50 becomes 2,5.
        const QString hodnota = p.Typ == u"R" ? FloatToStr(StrToFloatAnySeparator(napsano.trimmed())) : napsano;
        // A text variable gets the raw input as a literal. Increment and decrement append the
        // sign, so 2,50 on real variable "body" gives "body:=body+2,5".
        if (op == u"nastprom")
            parametr = v + QStringLiteral(":=") + (p.Typ == u"S" ? TextovyLiteral(napsano) : hodnota);
        else
            parametr = v + QStringLiteral(":=") + v + (op == u"incprom" ? u'+' : u'-') + hodnota;
    } else {
        // An operation no branch knows yields no action and no message.
        return false;
    }
    return true;
}

// ---- "Sestavit akci" ----

QAction* TMenuKomponentyBuilder::polozka(QMenu* menu, const QString& text, const TPolozkaMenu& p)
{
    // The four fields go into the action's data as a string list, from which PolozkaClick rebuilds
    // them. The connection ends with the builder, which the menu owns.
    QAction* a = menu->addAction(text);
    a->setObjectName(p.JmenoPolozky());
    a->setData(QStringList{p.Operace, p.Komponenta, p.Vlastnost, p.Typ});
    connect(a, &QAction::triggered, this, [this, a] { PolozkaClick(a); });
    return a;
}

// The "I" passed here only enters the object name: the prompt kind of these operations comes from
// the table in VstupPrikazu.
void TMenuKomponentyBuilder::umisteniAVelikost(QMenu* menu, const TPopisKomponenty& k)
{
    const QString& c = k.Jmeno;
    QMenu* umisteni = menu->addMenu(Texty::sZmenUmisteni);
    QMenu* naPozici = umisteni->addMenu(Texty::sUmistiNaPozici);
    polozka(naPozici, Texty::sVodorovne, {QStringLiteral("nastkompx"), c, QStringLiteral("X"), QStringLiteral("I")});
    polozka(naPozici, Texty::sSvisle, {QStringLiteral("nastkompy"), c, QStringLiteral("Y"), QStringLiteral("I")});
    QMenu* posun = umisteni->addMenu(Texty::sPosun);
    polozka(posun, Texty::sDoleva, {QStringLiteral("posundoleva"), c, QStringLiteral("X"), QStringLiteral("I")});
    polozka(posun, Texty::sDoprava, {QStringLiteral("posundoprava"), c, QStringLiteral("X"), QStringLiteral("I")});
    polozka(posun, Texty::sNahoru, {QStringLiteral("posunnahoru"), c, QStringLiteral("Y"), QStringLiteral("I")});
    polozka(posun, Texty::sDolu, {QStringLiteral("posundolu"), c, QStringLiteral("Y"), QStringLiteral("I")});
    QMenu* velikost = menu->addMenu(Texty::sZmenVelikost);
    polozka(velikost, Texty::sSirku, {QStringLiteral("nastkompsirka"), c, QStringLiteral("SIRKA"), QStringLiteral("I")});
    polozka(velikost, Texty::sVysku, {QStringLiteral("nastkompvyska"), c, QStringLiteral("VYSKA"), QStringLiteral("I")});
    menu->addSeparator();
}

void TMenuKomponentyBuilder::ukazSchovej(QMenu* menu, const TPopisKomponenty& k)
{
    // Show and hide are plain assignments of A or N to VIDITELNE, so no value is asked for.
    polozka(menu, Texty::sUkaz, {QStringLiteral("prir"), k.Jmeno, QStringLiteral("VIDITELNE"), QStringLiteral("A")});
    polozka(menu, Texty::sSchovej, {QStringLiteral("prir"), k.Jmeno, QStringLiteral("VIDITELNE"), QStringLiteral("N")});
}

void TMenuKomponentyBuilder::povolZakaz(QMenu* menu, const TPopisKomponenty& k, bool prozrazeni)
{
    const QString& c = k.Jmeno;
    polozka(menu, Texty::sPovol, {QStringLiteral("prir"), c, QStringLiteral("POVOLENE"), QStringLiteral("A")});
    polozka(menu, Texty::sZakaz, {QStringLiteral("prir"), c, QStringLiteral("POVOLENE"), QStringLiteral("N")});
    // Edit lines, option lists and word tasks get the reveal items; buttons pass false.
    if (prozrazeni) {
        polozka(menu, Texty::sProzradOdpovedi,
                {QStringLiteral("prir"), c, QStringLiteral("PROZRAZENE"), QStringLiteral("A")});
        polozka(menu, Texty::sZrusProzrazeni,
                {QStringLiteral("prir"), c, QStringLiteral("PROZRAZENE"), QStringLiteral("N")});
    }
    menu->addSeparator();
}

void TMenuKomponentyBuilder::VytvorMenuObrazek(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuKalkulacka(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuNapis(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    polozka(menu, Texty::sZmenText, {QStringLiteral("nasttext"), k.Jmeno, QStringLiteral("TEXT"), QStringLiteral("S")});
    menu->addSeparator();
    ukazSchovej(menu, k);
}

// Text components get the same menu as captions.
void TMenuKomponentyBuilder::VytvorMenuText(QMenu* menu, const TPopisKomponenty& k) { VytvorMenuNapis(menu, k); }

void TMenuKomponentyBuilder::VytvorMenuTlacitko(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    polozka(menu, Texty::sZmenText, {QStringLiteral("nasttext"), k.Jmeno, QStringLiteral("TEXT"), QStringLiteral("S")});
    menu->addSeparator();
    povolZakaz(menu, k, false);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuEditacniRadek(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    polozka(menu, Texty::sZmenText, {QStringLiteral("nasttext"), k.Jmeno, QStringLiteral("TEXT"), QStringLiteral("S")});
    menu->addSeparator();
    povolZakaz(menu, k, true);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuMoznosti(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    polozka(menu, Texty::sZmenNadpis,
            {QStringLiteral("nastnadpis"), k.Jmeno, QStringLiteral("NADPIS"), QStringLiteral("S")});
    menu->addSeparator();
    povolZakaz(menu, k, true);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuSlovniUloha(QMenu* menu, const TPopisKomponenty& k)
{
    umisteniAVelikost(menu, k);
    povolZakaz(menu, k, true);
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuBudik(QMenu* menu, const TPopisKomponenty& k)
{
    const QString& c = k.Jmeno;
    umisteniAVelikost(menu, k);
    polozka(menu, Texty::sNastavCasovyLimit,
            {QStringLiteral("nastlimit"), c, QStringLiteral("CASLIMIT"), QStringLiteral("R")});
    polozka(menu, Texty::sNastavAktualniCas, {QStringLiteral("nastcas"), c, QStringLiteral("CAS"), QStringLiteral("R")});
    menu->addSeparator();
    polozka(menu, Texty::sSpust, {QStringLiteral("prir"), c, QStringLiteral("BEZICI"), QStringLiteral("A")});
    polozka(menu, Texty::sZastav, {QStringLiteral("prir"), c, QStringLiteral("BEZICI"), QStringLiteral("N")});
    menu->addSeparator();
    ukazSchovej(menu, k);
}

void TMenuKomponentyBuilder::VytvorMenuNahodneCislo(QMenu* menu, const TPopisKomponenty& k)
{
    // A random number gets only its bounds submenu, with no location, size or visibility items.
    QMenu* meze = menu->addMenu(Texty::sZmenMeze);
    polozka(meze, Texty::sDolniMez, {QStringLiteral("nastdolnimez"), k.Jmeno, QStringLiteral("OD"), QStringLiteral("R")});
    polozka(meze, Texty::sHorniMez, {QStringLiteral("nasthornimez"), k.Jmeno, QStringLiteral("DO"), QStringLiteral("R")});
}

void TMenuKomponentyBuilder::VytvorMenuStranka(QMenu* menu, const TPopisStranky& stranka, bool akceStranky)
{
    QMenu* m = menu->addMenu(Texty::sMenuStranka);
    m->setObjectName(QStringLiteral("menuStranka"));
    // Page items have no component or property. Typ carries "S", or the alarm's name for bodyc.
    auto stranky = [](const char* op, const QString& typ = QString()) {
        return TPolozkaMenu{QString::fromLatin1(op), QString(), QString(), typ};
    };
    polozka(m, Texty::sZakazOdpovidat, stranky("zakaz"));
    polozka(m, Texty::sPovolOdpovidat, stranky("povol"));
    m->addSeparator();
    polozka(m, Texty::sProzradOdpovedi, stranky("prozr"));
    m->addSeparator();
    polozka(m, Texty::sPrictiBody, stranky("body"));
    QMenu* dleCasu = m->addMenu(Texty::sPrictiBodyDleCasu);
    const auto budiky = stranka.Budiky();
    for (const TPopisKomponenty* b : budiky)
        polozka(dleCasu, b->Jmeno, stranky("bodyc", b->Jmeno));
    // The points-by-time submenu is still listed but disabled when the page has no alarms.
    dleCasu->setEnabled(!budiky.empty());
    m->addSeparator();
    polozka(m, Texty::sZalozDenik, stranky("zald", QStringLiteral("S")));
    polozka(m, Texty::sZapisTextDoDeniku, stranky("zapd", QStringLiteral("S")));
    polozka(m, Texty::sZapisVysledkyDoDeniku, stranky("zapv"));
    // End and call are left out when the action list belongs to the page itself.
    if (!akceStranky) {
        m->addSeparator();
        polozka(m, Texty::sMenuKonecStranky, stranky("kon", QStringLiteral("S")));
        polozka(m, Texty::sMenuVolaniStranky, stranky("vol", QStringLiteral("S")));
    }
}

void TMenuKomponentyBuilder::VytvorMenuPromenne(QMenu* menu, const TPopisStranky& stranka)
{
    QMenu* m = menu->addMenu(Texty::sMenuPromenne);
    m->setObjectName(QStringLiteral("menuPromenne"));
    for (const TPopisPromenne& v : stranka.Promenne) {
        QMenu* pm = m->addMenu(v.Jmeno);
        // Text maps to "S", number to "R", any other type to "I"; text variables get no increase
        // or decrease.
        const QString typ = v.Typ == TypText ? QStringLiteral("S") : v.Typ == TypCislo ? QStringLiteral("R")
                                                                                         : QStringLiteral("I");
        polozka(pm, Texty::sNastavHodnotu, {QStringLiteral("nastprom"), QString(), v.Jmeno, typ});
        if (v.Typ != TypText) {
            polozka(pm, Texty::sZvetsiHodnotu, {QStringLiteral("incprom"), QString(), v.Jmeno, typ});
            polozka(pm, Texty::sZmensiHodnotu, {QStringLiteral("decprom"), QString(), v.Jmeno, typ});
        }
    }
    // With no variables the submenu is still shown, only disabled.
    m->setEnabled(!stranka.Promenne.empty());
}

void TMenuKomponentyBuilder::VytvorMenu(const TPopisStranky& stranka, QMenu* menu, bool akceStranky)
{
    // One submenu per component, in the order SerazeneKomponenty gives. A component of kind Zadny
    // keeps an empty submenu.
    for (const TPopisKomponenty* k : stranka.SerazeneKomponenty()) {
        QMenu* m = menu->addMenu(k->Jmeno);
        m->setObjectName(QStringLiteral("menu_") + k->Jmeno);
        switch (DruhPodleTagu(k->Druh)) {
        case TDruhKomponenty::Obrazek: VytvorMenuObrazek(m, *k); break;
        case TDruhKomponenty::Napis: VytvorMenuNapis(m, *k); break;
        case TDruhKomponenty::RTFText: VytvorMenuText(m, *k); break;
        case TDruhKomponenty::Kalkulacka: VytvorMenuKalkulacka(m, *k); break;
        case TDruhKomponenty::Edit: VytvorMenuEditacniRadek(m, *k); break;
        case TDruhKomponenty::Moznosti: VytvorMenuMoznosti(m, *k); break;
        case TDruhKomponenty::Tlacitko: VytvorMenuTlacitko(m, *k); break;
        case TDruhKomponenty::Budik: VytvorMenuBudik(m, *k); break;
        case TDruhKomponenty::SlovniUloha: VytvorMenuSlovniUloha(m, *k); break;
        case TDruhKomponenty::NahCislo: VytvorMenuNahodneCislo(m, *k); break;
        case TDruhKomponenty::Zadny: break;
        }
    }
    menu->addSeparator();
    VytvorMenuStranka(menu, stranka, akceStranky);
    VytvorMenuPromenne(menu, stranka);
}

void TMenuKomponentyBuilder::PolozkaClick(QAction* a)
{
    const QStringList hodnoty = a->data().toStringList();
    // The data must hold exactly the four fields written by polozka; anything else is ignored.
    if (hodnoty.size() != 4)
        return;
    const TPolozkaMenu p{hodnoty[0], hodnoty[1], hodnoty[2], hodnoty[3]};
    // The dialog pointer is copied before the builder is freed. The QPointer turns null if the
    // dialog closes while the modal prompt runs.
    QPointer<TdlgEditaceAkce> dialog = Dialog;
    // The menu and this builder go once the command is over, whatever it does.
    uvolni(g_menuSestaveni);

    QString otazka;
    const TVstupPrikazu vstup = VstupPrikazu(p, otazka);
    QString napsano;
    if (vstup != TVstupPrikazu::Zadny) {
        TdlgVstup::Druh druh = TdlgVstup::Druh::Retezec;
        switch (vstup) {
        case TVstupPrikazu::CeleCislo: druh = TdlgVstup::Druh::CeleCislo; break;
        case TVstupPrikazu::CeleCislo2: druh = TdlgVstup::Druh::CeleCislo2; break;
        case TVstupPrikazu::RealneCislo: druh = TdlgVstup::Druh::RealneCislo; break;
        default: break;
        }
        TdlgVstup prompt(druh, VlastnikDialogu());
        prompt.NastavOtazku(otazka);
        // Any result other than 1 counts as cancelling the prompt and builds nothing.
        if (SluzbaDialogu().Spust(prompt) != 1)
            return;
        napsano = prompt.Text();
    }
    QString kod, parametr, chyba;
    if (!SestavAkci(p, napsano, kod, parametr, chyba)) {
        // Only a failed number check has text to show; an unknown operation returns silently.
        if (!chyba.isEmpty())
            ShowDlgMsg(chyba, dmkError, dmbOK);
        return;
    }
    if (!dialog)
        return;
    dialog->Kod = kod;
    dialog->Parametr = parametr;
    // The dialog takes the new code and parameter and reloads its fields from them.
    dialog->NactiAkci();
}

void ZobrazMenuSestaveniAkce(QPoint bod, const TPopisStranky* stranka, bool akceStranky, TdlgEditaceAkce* dialog)
{
    // Any earlier menu is freed first. One left open without a click stays alive until this point
    // or the next click.
    uvolni(g_menuSestaveni);
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("MenuSestaveniAkce"));
    // The menu is not deleted when it closes, so freeing it stays with uvolni.
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* builder = new TMenuKomponentyBuilder;
    builder->setParent(menu);
    // With no page description an empty one is used, leaving only the page menu and a disabled
    // variables menu.
    builder->VytvorMenu(stranka ? *stranka : TPopisStranky(), menu, akceStranky);
    builder->Dialog = dialog;
    g_menuSestaveni = menu;
    menu->popup(bod);
}

// ---- The insert-name menu ----

void TMenuSeznamKomponentBuilder::VytvorMenu(const TPopisStranky& stranka, QMenu* menu)
{
    // Each inserting item keeps the text to insert both as its object name and as its data.
    auto vloz = [this](QMenu* m, const QString& text, const QString& vlozit) {
        QAction* a = m->addAction(text);
        a->setObjectName(vlozit);
        a->setData(vlozit);
        connect(a, &QAction::triggered, this, [this, a] { PolozkaClick(a); });
        return a;
    };
    // Mode 1 lists only the page's alarm names, flat and without submenus.
    if (Rezim == 1) {
        for (const TPopisKomponenty* b : stranka.Budiky())
            vloz(menu, b->Jmeno, b->Jmeno);
        return;
    }
    auto vlastnosti = [&](QMenu* m, const QString& jmeno, const QStringList& nazvy, const QString& typy) {
        // Names and types are paired by index up to the shorter list. Each item inserts
        // "Name.PROPERTY" with the property uppercased.
        for (qsizetype i = 0; i < nazvy.size() && i < typy.size(); ++i)
            vloz(m, popisekPolozky(nazvy[i].toUpper(), typVlastnosti(typy[i])), jmeno + u'.' + nazvy[i].toUpper());
    };
    for (const TPopisKomponenty* k : stranka.SerazeneKomponenty()) {
        QMenu* m = menu->addMenu(k->Jmeno + QStringLiteral("   "));
        m->setObjectName(QStringLiteral("menu_") + k->Jmeno);
        vlastnosti(m, k->Jmeno, k->Vlastnosti, k->Typy);
    }
    menu->addSeparator();
    QMenu* s = menu->addMenu(stranka.Jmeno + QStringLiteral("   "));
    s->setObjectName(QStringLiteral("menuStranka"));
    vlastnosti(s, stranka.Jmeno, stranka.Vlastnosti, stranka.Typy);
    menu->addSeparator();
    if (stranka.Promenne.empty()) {
        // With no variables a plain item is added. It has no connection, so choosing it inserts
        // nothing.
        menu->addAction(Texty::sMenuPromenna + QStringLiteral("   "));
        return;
    }
    QMenu* p = menu->addMenu(Texty::sMenuPromenna + QStringLiteral("   "));
    p->setObjectName(QStringLiteral("menuPromenne"));
    // The label shows the variable name uppercased, but the name is inserted exactly as stored.
    for (const TPopisPromenne& v : stranka.Promenne)
        vloz(p, popisekPolozky(v.Jmeno.toUpper(), v.Typ == TypText ? Texty::sMenuTextova : Texty::sMenuCiselna),
             v.Jmeno);
}

// Inserts at the cursor without replacing any selection. With "A=" and the cursor at 2, inserting
// "Obr1.X" gives "A=Obr1.X" with the cursor at 8.
void TMenuSeznamKomponentBuilder::PolozkaClick(QAction* a)
{
    const QString vlozit = a->data().toString();
    // The edit is copied to a QPointer before the builder is freed, then checked in case the line
    // edit is gone.
    QPointer<QLineEdit> edit = Edit;
    uvolni(g_menuSeznamu);
    if (!edit)
        return;
    const QString text = edit->text();
    const int kurzor = edit->cursorPosition();
    edit->setText(text.left(kurzor) + vlozit + text.mid(kurzor));
    edit->setCursorPosition(kurzor + static_cast<int>(vlozit.size()));
}

void ZobrazMenuSeznamuKomponent(QPoint bod, const TPopisStranky* stranka, int rezim, QLineEdit* edit, QWidget* form)
{
    uvolni(g_menuSeznamu);
    auto* menu = new QMenu;
    menu->setObjectName(QStringLiteral("MenuSeznamuKomponent"));
    menu->setStyle(stylMenuJmen());
    auto* builder = new TMenuSeznamKomponentBuilder;
    builder->setParent(menu);
    builder->Rezim = rezim;
    builder->VytvorMenu(stranka ? *stranka : TPopisStranky(), menu);
    builder->Form = form;
    builder->Edit = edit;
    // Setting a widget's style does not reach its children, so each submenu gets the style too,
    // after building, when all of them exist.
    for (QMenu* sub : menu->findChildren<QMenu*>())
        sub->setStyle(stylMenuJmen());
    g_menuSeznamu = menu;
    menu->popup(bod);
}

// Each accessor returns the current menu of its kind, or null once it has been freed.
QMenu* MenuSestaveniAkce() { return g_menuSestaveni; }
QMenu* MenuSeznamuKomponent() { return g_menuSeznamu; }

// Searches depth-first through submenus for an item with the given object name. A null menu, or an
// item without a submenu, ends that branch with null.
QAction* NajdiPolozkuMenu(QMenu* menu, const QString& jmeno)
{
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == jmeno)
            return a;
        if (QAction* v = NajdiPolozkuMenu(a->menu(), jmeno))
            return v;
    }
    return nullptr;
}
