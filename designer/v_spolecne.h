#pragma once
// What the property dialogs of the page and the components share: the action-list editor of
// their "Akce" tab (provided by the logic library), the font choice, read-only fields, the
// position and size fields, and the check of a component's new name.
#include "Graphics.h"
#include "Typy.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QDialog;
class QGridLayout;
class QPushButton;
class QTabWidget;
class QWidget;
class TbaseStranka;
class TqxEdit;

// The action-list editor on a dialog's "Akce" tab. The dialog reads the list into it and, only
// on an accepted OK, writes it back.
class TEditorAkciDialogu {
public:
    virtual ~TEditorAkciDialogu() = default;
    // The editor's widget; the dialog's tab takes it as its child.
    virtual QWidget* Widget() = 0;
    // Raises EAkceStromError for a list whose levels jump.
    virtual void NactiStromAkci(const TAkceList& seznam) = 0;
    virtual void UlozStromAkci(TAkceList& seznam) const = 0;
    // Expands the tree and selects its first node (the dialog is being shown).
    virtual void ZobrazStromAkci() = 0;
};

// Makes the editor of a dialog's "Akce" tab: akceStranky for a page's own list, stranka the page
// whose components the action dialogs offer. The logic library installs it; without it the tab
// says that the list cannot be edited here and the list stays as it was.
using TVytvorEditorAkci =
    std::function<std::unique_ptr<TEditorAkciDialogu>(QWidget* parent, bool akceStranky, TbaseStranka* stranka)>;
extern TVytvorEditorAkci VytvorEditorAkciDialogu;

// The font dialog; false when the author cancels. Tests replace it.
extern std::function<bool(TFont& font, QWidget* parent)> ChooseFontHook;
bool ChooseFont(TFont& font, QWidget* parent);

// A single-line field made read-only (button-face colour, no tab stop) and editable again.
void NastavJenProCteni(TqxEdit* pole);
void ZrusJenProCteni(TqxEdit* pole);

// The new name of a component checked as its page checks it; it shows its own message when
// zobrazitZpravy is set.
using TKontrolaJmenaKomponenty = std::function<bool(const QString& jmeno, bool zobrazitZpravy)>;
// The check of the design page the component lies on, else of the editor's active page; a
// component on no design page takes any name.
bool JePlatneJmenoKomponenty(const QWidget& komponenta, const QString& jmeno, bool zobrazitZpravy);

// The frame every property dialog shares: the tabs, the fields of position, size and name on
// the first tab, and the OK and "Storno" buttons. OK runs the dialog's own check and write and
// closes only when it accepted.
class TZakladVlastnosti {
public:
    TZakladVlastnosti(QDialog& dialog, const QString& titulek, int helpKontext);

    QTabWidget* PageControl1 = nullptr;
    QWidget* tabZakladni = nullptr;
    QGridLayout* zakladniMrizka = nullptr; // rows below 3 are free for the dialog
    TqxEdit* edtX = nullptr;
    TqxEdit* edtY = nullptr;
    TqxEdit* edtSirka = nullptr;
    TqxEdit* edtVyska = nullptr;
    TqxEdit* edtJmeno = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* StornoBtn = nullptr;

    void NactiRozmery(const QWidget& w, const QString& jmeno);
    // The four fields as numbers; a field that holds no number keeps the value given.
    int X(int stara) const;
    int Y(int stara) const;
    int Sirka(int stara) const;
    int Vyska(int stara) const;
    // A refused field: the first tab comes to the front and the field takes the focus.
    void OdmitniPole(QWidget* pole);
    // Adds a tab whose widgets are laid out by the caller; returns the tab.
    QWidget* PridejZalozku(const QString& jmeno, const QString& titulek);

private:
    QDialog& m_dialog;
};

// A hint as the tool tip shows it: "\r\n" and a lone "\r" break the line.
QString Napoveda(const QString& hint);

// Radio buttons that exclude only each other, wherever they sit: Qt's own exclusion would also
// reach the radio buttons of a nested group box.
void VylucujiSe(QObject* vlastnik, std::initializer_list<QAbstractButton*> tlacitka);

// A check box with its name, caption and hint.
QCheckBox* NovyCheckBox(QWidget* parent, const QString& jmeno, const QString& titulek, const QString& hint = {});
