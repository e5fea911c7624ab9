#pragma once
// The two pop-up menus that spare the author typing: "Sestavit akci", which builds a whole
// action from the page's components, the page and the variables (asking for a value where one
// is needed) and hands it to the action dialog; and the insert-name menu, which puts a
// component's property or a variable's name at the caret of an expression line.
//
// Both are rebuilt from the page description at every opening; each lives until one of its
// commands has run or the next menu of its kind opens.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class TdlgEditaceAkce;
struct TPopisKomponenty;
struct TPopisStranky;

// The four values every command item of "Sestavit akci" carries.
struct TPolozkaMenu {
    QString Operace;
    QString Komponenta;
    QString Vlastnost; // a variable's name for the variable commands
    QString Typ;       // "I", "R", "S", "A", "N"; a countdown's name for "bodyc"
    // The item's object name: operation, component, PROPERTY and type joined by "_".
    QString JmenoPolozky() const;
};

// What a command asks for before it can build its action.
enum class TVstupPrikazu { Zadny, CeleCislo, CeleCislo2, RealneCislo, Retezec };
TVstupPrikazu VstupPrikazu(const TPolozkaMenu& p, QString& otazka);
// The action a command builds from the typed text; false with the message when a number
// prompt's text is not a number.
bool SestavAkci(const TPolozkaMenu& p, const QString& napsano, QString& kod, QString& parametr, QString& chyba);

class TMenuKomponentyBuilder : public QObject {
    Q_OBJECT
public:
    QPointer<TdlgEditaceAkce> Dialog;

    void VytvorMenu(const TPopisStranky& stranka, QMenu* menu, bool akceStranky);
    // Runs a command item: asks for the value, then hands code and parameter to the dialog.
    void PolozkaClick(QAction* polozka);

private:
    QAction* polozka(QMenu* menu, const QString& text, const TPolozkaMenu& p);
    void umisteniAVelikost(QMenu* menu, const TPopisKomponenty& k);
    void ukazSchovej(QMenu* menu, const TPopisKomponenty& k);
    void povolZakaz(QMenu* menu, const TPopisKomponenty& k, bool prozrazeni);
    void VytvorMenuObrazek(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuNapis(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuText(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuKalkulacka(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuEditacniRadek(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuMoznosti(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuTlacitko(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuBudik(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuSlovniUloha(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuNahodneCislo(QMenu* menu, const TPopisKomponenty& k);
    void VytvorMenuStranka(QMenu* menu, const TPopisStranky& stranka, bool akceStranky);
    void VytvorMenuPromenne(QMenu* menu, const TPopisStranky& stranka);
};

class TMenuSeznamKomponentBuilder : public QObject {
    Q_OBJECT
public:
    QPointer<QWidget> Form;
    QPointer<QLineEdit> Edit;
    int Rezim = 0; // 0 everything, 1 only the page's countdowns

    void VytvorMenu(const TPopisStranky& stranka, QMenu* menu);
    // Inserts the item's name text at the edit's caret.
    void PolozkaClick(QAction* polozka);
};

// Pops up "Sestavit akci" at a screen point for the dialog.
void ZobrazMenuSestaveniAkce(QPoint bod, const TPopisStranky* stranka, bool akceStranky, TdlgEditaceAkce* dialog);
// Pops up the insert-name menu at a screen point for an edit line of a form.
void ZobrazMenuSeznamuKomponent(QPoint bod, const TPopisStranky* stranka, int rezim, QLineEdit* edit, QWidget* form);

// The live menus (nullptr when none is open), for the gallery and the tests.
QMenu* MenuSestaveniAkce();
QMenu* MenuSeznamuKomponent();
// An item of a live menu or its submenus by its object name.
QAction* NajdiPolozkuMenu(QMenu* menu, const QString& jmeno);
