#pragma once
// What the component property dialogs share: the modal frame with its tabs and OK/Storno, the
// position, size, name and visibility fields, the colour samples, the font chooser, the reveal
// group of the answer kinds and the small form that edits an own reveal text.
//
// Every dialog loads a component with NactiVlastnosti, lets the author edit copies, and writes
// the component only in OKBtnClick once every check has passed. OK closes with 1, Storno with 2.
#include "Extended.h"
#include "Graphics.h"

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QTabWidget>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

class QAction;
class QCheckBox;
class QLabel;
class QToolBar;
class TAkceList;
class TbaseStranka;
class TdesignStranka;
class QAbstractButton;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QLayout;
class QButtonGroup;
class QTabWidget;
class QVBoxLayout;
class TqxEdit;

namespace v_dlg {

// Lines joined by line feeds; an empty line becomes one space, so that it survives a split.
QString SpojRadky(const QStringList& radky);
// The text split into its lines (CR LF, LF or CR).
QStringList Radky(const QString& text);
// A field that cannot be typed into; its value stays.
void NastavJenProCteni(QWidget* pole, bool jenProCteni);
// A spin shows a stored value as it is, its range widened to take one outside it, and the dialog
// stores what it shows: an unchanged dialog writes the component back as it was, and no value
// kept behind a different one shown reaches the test unseen (a count of 0 shown as 1).
void NactiSpin(QSpinBox* spin, int hodnota);
int HodnotaSpinu(const QSpinBox* spin);
// A number typed as a text: while the text is the one loaded, the stored value stays exactly.
void NactiReal(QLineEdit* pole, Extended hodnota);
// The stored value a real-number field was loaded with, while its text is as loaded.
std::optional<Extended> PuvodniReal(const QLineEdit* pole);
Extended HodnotaReal(const QLineEdit* pole);
// A real number with either decimal separator.
bool JeReal(const QString& text);
// A list edited one entry per line: while the memo holds the text loaded, the list stays as it
// was (empty entries and all); otherwise every line that is not blank, as typed.
void NactiMemo(QPlainTextEdit* memo, const QStringList& seznam);
QStringList HodnotaMemo(const QPlainTextEdit* memo, const QStringList& puvodni);

// The pictures of the buttons that set an alignment or an edit line's look: each shows what it
// sets. Alignment: 0 left, 1 right, 2 centre (TAlignment); vertical: 0 top, 1 middle, 2 bottom
// (TTextLayout); look: the edit line's style (qxEdit::TEditStyle).
QIcon ObrazekZarovnani(int zarovnani);
QIcon ObrazekSvislehoZarovnani(int layout);
QIcon ObrazekVzhleduEditu(int styl);

// A control made elsewhere, under its object name (tests and the gallery find it so).
template <typename T>
T* Pojmenuj(T* w, const char* jmeno)
{
    w->setObjectName(QLatin1String(jmeno));
    return w;
}
// A control of a dialog under its object name, with its caption where its kind takes one.
template <typename T>
T* Prvek(QWidget* rodic, const char* jmeno, const QString& text = QString())
{
    T* w;
    if constexpr (std::is_constructible_v<T, QString, QWidget*>)
        w = new T(text, rodic);
    else
        w = new T(rodic);
    w->setObjectName(QLatin1String(jmeno));
    return w;
}
// A spin with its range and its preset value.
QSpinBox* Spin(QWidget* rodic, const char* jmeno, int min, int max, int hodnota);
// One checkable button of a group of choices, under the id the group reports, put into the
// layout; the caller gives it its text or picture.
QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno);
// The same button showing a 16 x 16 picture, its hint telling what it sets (none: the picture
// says it).
QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno,
                             const QIcon& obrazek, const QString& tip);
// The same button showing a short text.
QToolButton* TlacitkoSkupiny(QWidget* rodic, QButtonGroup* skupina, QLayout* layout, int id, const QString& jmeno,
                             const QString& text);
// A command of a tool bar with its object name and tool tip.
QAction* AkceNastroju(QToolBar* lista, const QString& text, const char* jmeno, const QString& tip);
// A note under a field, wrapped to the dialog's width ("\r\n" breaks its lines).
QLabel* Poznamka(QWidget* rodic, const QString& text);

} // namespace v_dlg

// The font dialog of the class library on a copy of the font; true and the font changed on OK.
bool VyberPismo(TFont& pismo, QWidget* parent);

// The name check every property dialog makes on OK: a name that differs from the old one other
// than in letter case must be accepted by the component's design page, which shows its own
// message; without a page any name passes.
bool JePrijatelneJmenoKomponenty(const TdesignStranka* stranka, const QString& puvodni, const QString& nove);

// A colour sample: a framed rectangle of the colour; a click opens the colour dialog on it.
class TBarevnyVzorek : public QFrame {
    Q_OBJECT
public:
    explicit TBarevnyVzorek(const QString& jmeno, QWidget* parent = nullptr);
    TColor Barva() const { return m_barva; }
    void SetBarva(TColor barva);
    // The colour dialog on the sample's colour; the sample takes the chosen one.
    void Vyber();

signals:
    void zmenena();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    TColor m_barva = clWhite;
};

// The small form in which an own reveal text is written.
class TfrmEditaceVlastnihoHlaseniProzrazeni : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditaceVlastnihoHlaseniProzrazeni(QWidget* parent = nullptr);
    QPlainTextEdit* edtText;

    // Opens the form with the caption on the text; on OK the text takes the lines joined.
    static bool Edituj(QWidget* parent, const QString& titulek, QString& text);
};

// The group "Prozrazování odpovědi" of the answer kinds: colouring, the own-text box and its
// buttons; it keeps the two texts until the dialog's OK takes them.
class TSkupinaProzrazeni : public QGroupBox {
    Q_OBJECT
public:
    // With `nastavit` the group has the third button for extended scoring.
    TSkupinaProzrazeni(QWidget* parent, bool nastavit);

    QCheckBox* ckbBarevneZvyraznovatSpravnouOdpoved;
    QCheckBox* ckbVlastniTextProzrazeni;
    QPushButton* btnNastavTextProzrazeniOdpovediOK;
    QPushButton* btnNastavTextProzrazeniOdpovediKO;
    QPushButton* btnNastavTextProzrazeniOdpovediUni = nullptr;
    QString TextOK;
    QString TextKO;

    void Nacti(bool barevne, bool vlastni, const QString& ok, const QString& ko);
    void ckbVlastniTextProzrazeniClick();
    // Extended scoring tells right from wrong no more: only "nastavit" is shown.
    void NastavRozsirene(bool rozsirene);
};

// The action-list tree editor of the logic editors as a property dialog embeds it on its tab
// "Akce". The editor lives in a layer above the dialogs, so it is made through this seam, which
// that layer fills when it is linked in; without it the tab shows the list untouched.
class TEditorAkciDialogu {
public:
    virtual ~TEditorAkciDialogu() = default;
    // The editor's window, owned by the parent it was made with.
    virtual QWidget* Okno() = 0;
    // Raises the editor's error when the list cannot be shown as a tree.
    virtual void NactiStromAkci(const TAkceList& seznam) = 0;
    virtual void UlozStromAkci(TAkceList& seznam) const = 0;
    virtual void ZobrazStromAkci() = 0;
    // The page whose components and variables the action dialogs offer; without it they offer
    // none of the page's components.
    virtual void NastavStranku(const TbaseStranka& stranka) { (void)stranka; }
};
// `akceStranky`: the list is a page's own list.
using TTvorbaEditoruAkci = std::function<std::unique_ptr<TEditorAkciDialogu>(QWidget* rodic, bool akceStranky)>;
TTvorbaEditoruAkci& TvorbaEditoruAkci();

// The frame of a component property dialog.
class Tv_dialog_komponenty : public QDialog {
    Q_OBJECT
public:
    Tv_dialog_komponenty(const QString& titulek, int napoveda, QWidget* parent);

    QTabWidget* PageControl1;
    TqxEdit* edtX = nullptr;
    TqxEdit* edtY = nullptr;
    TqxEdit* edtSirka = nullptr;
    TqxEdit* edtVyska = nullptr;
    QLineEdit* edtJmeno = nullptr;
    QCheckBox* ckbViditelne = nullptr;
    QPushButton* OKBtn;

    int HelpContext() const { return m_napoveda; }
    // Checks, writes the component and closes with 1; a refusal keeps the dialog open.
    virtual void OKBtnClick() = 0;
    void reject() override { done(2); }

protected:
    // A new tab with a vertical layout.
    QWidget* PridejZalozku(const QString& nazev, const QString& jmeno);
    // The group "Levý horní roh -" (and the size) with the name and "Viditelná", into a tab.
    void PridejZakladniPole(QVBoxLayout* layout, bool velikost, bool viditelne = true);
    void NactiZaklad(const QWidget& komponenta, bool viditelne);
    // The name check and the integer check of the position and size fields; on a refusal the
    // tab "Základní" is shown and the field focused.
    bool ZkontrolujZaklad(const QString& puvodniJmeno);
    // Shows the tab, focuses the field, and shows the message (when not empty).
    void Odmitni(QWidget* zalozka, QWidget* pole, const QString& zprava, int druh);
    // Whether the focus going to `kam` leaves `pole` for another field beside it on the tab shown:
    // the one leave a field's own check answers, with its message and the focus back. Going to
    // another tab, to OK or Storno, or to another window is no such leave (see the definition).
    bool JeOdchodVedle(const QWidget* pole, const QWidget* kam) const;
    static int Cislo(const TqxEdit* pole);
    // The client size the dialog is designed for (440 x 356 unless the dialog sets its own).
    void NastavNavrhovanouVelikost(QSize velikost);
    // The first showing tightens the layouts and takes the designed size, or the least more
    // that the Czech texts of every tab need.
    void showEvent(QShowEvent* event) override;
    QWidget* m_zakladni = nullptr;

private:
    // The design page of the component NactiZaklad loaded; none for a page or a lone component.
    const TdesignStranka* m_strankaKomponenty = nullptr;
    int m_napoveda;
    QSize m_navrh;
    bool m_zhusteno = false;
};

// The group "Body" of the answer kinds: the points for a right and for a wrong answer (-255 to
// 255, presets 1 and 0), side by side on one row.
QGroupBox* SkupinaBodu(QWidget* rodic, QSpinBox*& zaSpravnou, QSpinBox*& zaSpatnou);

// A hint as the tool tip shows it: "\r\n" and a lone "\r" break the line.
QString Napoveda(const QString& hint);

// Radio buttons that exclude only each other, wherever they sit: Qt's own exclusion would also
// reach the radio buttons of a nested group box.
void VylucujiSe(QObject* vlastnik, std::initializer_list<QAbstractButton*> tlacitka);

// A check box with its name, caption and hint.
QCheckBox* NovyCheckBox(QWidget* parent, const QString& jmeno, const QString& titulek, const QString& hint = {});
