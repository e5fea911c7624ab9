/*
 * Provides two dialogs and two helpers. The definition dialog takes a name, a type from a combo
 * (index 0 number, 1 text) and an initial value; only the value field for the chosen type is
 * visible, and OK accepts only when Zkontroluj passes. The value-change dialog shows the name and
 * type as labels filled by Nastav, and on OK it checks only number values. Both dialogs keep their
 * minimum width at their title's width through changeEvent. The helpers style a field as read-only
 * and centre a dialog over a window or over the dock site that holds it.
 */
#include "dlgPromenneUnit.h"

#include "DockableFormUnit.h"
#include "Graphics.h"
#include "KontrolaOrezani.h"
#include "RadekOkStorno.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "b_utils.h"
#include "b_promenne.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "RamecekOkna.h"

#include <QEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

bool jeIdentifikator(const QString& jmeno)
{
    // The pattern accepts a letter or underscore followed by up to 31 letters, digits or
    // underscores, so at most 32 ASCII characters: "_x1" passes, "1x" fails, and a 33-character
    // name fails. It is static so it is compiled once.
    static const QRegularExpression vzor(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,31}$"));
    return vzor.match(jmeno).hasMatch();
}

void chyba(const QString& zprava, QWidget* pole)
{
    // The field is dereferenced here, so pole must not be null.
    ShowDlgMsg(zprava, dmkError, dmbOK);
    pole->setFocus();
}

} // namespace

void NastavJenProCteni(QLineEdit* edit)
{
    edit->setReadOnly(true);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, ToQColor(clBtnFace));
    edit->setPalette(p);
    // Click focus leaves the field out of the Tab order but still lets the mouse select and copy
    // its text.
    edit->setFocusPolicy(Qt::ClickFocus);
}

// The window manager elides a title the dialog is too narrow for ("Definice no… proměnné"); the
// two dialogs are given the width of their title, whichever the caller sets.
static void DrzSirkuTitulku(QDialog* dialog, QEvent* event)
{
    // Only title changes matter; the minimum width follows the measured title width, up or down.
    if (event->type() == QEvent::WindowTitleChange)
        dialog->setMinimumWidth(TKontrolaOrezani::SirkaTitulku(dialog));
}

void VycentrujNadOknem(QWidget* dialog, QWidget* okno)
{
    // With no window, the dialog stays where it is.
    if (!okno)
        return;
    QRect oblast = okno->frameGeometry();
    // A docked form is centred over its dock site in global coordinates; a floating form or any
    // other window uses its frame geometry.
    if (auto* f = qobject_cast<TDockableForm*>(okno); f && !f->Floating())
        oblast = QRect(f->HostDockSite()->mapToGlobal(QPoint(0, 0)), f->HostDockSite()->size());
    // adjustSize comes first so that a dialog not yet shown reports its real size.
    dialog->adjustSize();
    // For example, an area with left 100 and width 801, and a dialog 301 wide, give x = 100 + 400
    // - 150 = 350.
    const QSize d = dialog->size();
    // Integer halves toward zero, as the window places its dialogs.
    dialog->move(oblast.left() + oblast.width() / 2 - d.width() / 2, oblast.top() + oblast.height() / 2 - d.height() / 2);
}

// ---------------------------------------------------------------- definition

TdlgDefNovePromenne::TdlgDefNovePromenne(const TSeznamPromennych& promenne, QWidget* parent)
    : QDialog(parent), m_promenne(promenne)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgDefNovePromenne"));
    setWindowTitle(Texty::sDefiniceNovePromenne);
    setProperty("HelpContext", 29);
    m_jmeno = new QLineEdit(this);
    m_jmeno->setObjectName(QStringLiteral("EditJmeno"));
    m_typ = new QComboBox(this);
    m_typ->setObjectName(QStringLiteral("ComboBoxTyp"));
    // Typ() maps index 1 to text and every other index to number.
    m_typ->addItems({Texty::sTypCislo, Texty::sTypText});
    m_typ->setCurrentIndex(0);
    m_pocReal = new TqxEdit(this);
    m_pocReal->setObjectName(QStringLiteral("EditPocReal"));
    // A new number variable starts at "0", which passes IsReal without any typing.
    m_pocReal->setText(QStringLiteral("0"));
    m_pocString = new QLineEdit(this);
    m_pocString->setObjectName(QStringLiteral("EditPocString"));
    // The text field starts hidden because the combo starts at number.
    m_pocString->hide();

    auto* hodnota = new QWidget(this);
    auto* hl = new QVBoxLayout(hodnota);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(m_pocReal);
    hl->addWidget(m_pocString);
    auto* form = new QFormLayout;
    form->addRow(Texty::sJmenoPromenne, m_jmeno);
    form->addRow(Texty::sTypPromenne, m_typ);
    form->addRow(Texty::sPocHodnota, hodnota);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // OK runs the dialog's own checks.
    const TRadekOkStorno radek = RadekOkStorno(*this, [this] {
        if (Zkontroluj())
            accept();
    });
    // The OK button is kept for the OKBtn accessor.
    m_ok = radek.OK;
    radek.PridejDo(layout);
    // Connected after setCurrentIndex(0), so construction does not call ZmenaTypu; the visibility
    // already matches the number type.
    connect(m_typ, &QComboBox::currentIndexChanged, this, [this] { ZmenaTypu(); });
}

int TdlgDefNovePromenne::Typ() const
{
    // Index -1, with nothing chosen, also counts as number.
    return m_typ->currentIndex() == 1 ? TypText : TypCislo;
}

void TdlgDefNovePromenne::ZmenaTypu()
{
    const bool cislo = Typ() == TypCislo;
    m_pocReal->setVisible(cislo);
    m_pocString->setVisible(!cislo);
}

void TdlgDefNovePromenne::changeEvent(QEvent* event)
{
    // The base class handles the event first, then the title width is applied.
    QDialog::changeEvent(event);
    DrzSirkuTitulku(this, event);
}

void TdlgZmenaHodnotyPromenne::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    DrzSirkuTitulku(this, event);
}

void TdlgDefNovePromenne::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // When the name cannot be edited, focus starts at the number value field; otherwise it starts
    // at the name.
    if (m_jmeno->isReadOnly())
        m_pocReal->setFocus();
    else
        m_jmeno->setFocus();
}

bool TdlgDefNovePromenne::Zkontroluj()
{
    const QString jmeno = m_jmeno->text();
    // The checks run in order (identifier, then duplicate, then number) and stop at the first
    // refusal.
    if (!jeIdentifikator(jmeno)) {
        chyba(Format(Texty::sNeniPlatnyIdentifikatorPromenne, {jmeno}), m_jmeno);
        return false;
    }
    const bool existuje = JePromennaNeboVlastnost(m_promenne, jmeno, nullptr, nullptr);
    // A new variable refuses any existing name. An edited one refuses only a different existing
    // name, so keeping "a" passes while renaming to an existing "b" fails.
    if (PuvodniJmeno.isEmpty() ? existuje : (jmeno != PuvodniJmeno && existuje)) {
        chyba(Format(Texty::sPromennaUzExistuje, {jmeno}), m_jmeno);
        return false;
    }
    // Text values are not checked; any string is accepted.
    if (Typ() == TypCislo && !IsReal(m_pocReal->text())) {
        chyba(Format(Texty::sNeniRealneCislo, {m_pocReal->text()}), m_pocReal);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- change of a current value

TdlgZmenaHodnotyPromenne::TdlgZmenaHodnotyPromenne(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgZmenaHodnotyPromenne"));
    setWindowTitle(Texty::sZmenaHodnotyPromenne);
    setProperty("HelpContext", 29);
    // Name and type are labels, so they cannot be changed here; Nastav fills them.
    m_jmeno = new QLabel(this);
    m_jmeno->setObjectName(QStringLiteral("lblJmeno"));
    m_typ = new QLabel(this);
    m_typ->setObjectName(QStringLiteral("lblTyp"));
    m_hodnotaR = new TqxEdit(this);
    m_hodnotaR->setObjectName(QStringLiteral("edtHodnotaR"));
    m_hodnotaR->setText(QStringLiteral("0"));
    m_hodnotaS = new QLineEdit(this);
    m_hodnotaS->setObjectName(QStringLiteral("edtHodnotaS"));
    m_hodnotaS->hide();
    auto* hodnota = new QWidget(this);
    auto* hl = new QVBoxLayout(hodnota);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(m_hodnotaR);
    hl->addWidget(m_hodnotaS);
    auto* form = new QFormLayout;
    form->addRow(Texty::sJmenoPromenne, m_jmeno);
    form->addRow(Texty::sTypPromenne, m_typ);
    form->addRow(Texty::sPocHodnota, hodnota);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const TRadekOkStorno radek = RadekOkStorno(*this, [this] {
        if (Zkontroluj())
            accept();
    });
    m_ok = radek.OK;
    radek.PridejDo(layout);
}

void TdlgZmenaHodnotyPromenne::Nastav(const QString& jmeno, int typ, const QString& hodnota)
{
    // The type passed in is kept for Zkontroluj and Typ(); any value other than TypCislo is shown
    // and edited as text.
    m_typCislo = typ;
    m_jmeno->setText(jmeno);
    m_typ->setText(typ == TypCislo ? Texty::sTypCislo : Texty::sTypText);
    // The value goes into the field for its type; the cast gives both branches the type
    // QLineEdit*.
    const bool cislo = typ == TypCislo;
    m_hodnotaR->setVisible(cislo);
    m_hodnotaS->setVisible(!cislo);
    (cislo ? static_cast<QLineEdit*>(m_hodnotaR) : m_hodnotaS)->setText(hodnota);
}

bool TdlgZmenaHodnotyPromenne::Zkontroluj()
{
    // Only number values are checked; a text value always passes.
    if (m_typCislo == TypCislo && !IsReal(m_hodnotaR->text())) {
        chyba(Format(Texty::sNeniRealneCislo, {m_hodnotaR->text()}), m_hodnotaR);
        return false;
    }
    return true;
}
