/*
 * Two dialogs work over the list of saved environments: one asks for a name to save under, the
 * other picks a saved one to load or delete. Both build OK and Cancel through tlacitka, whose OK
 * runs the dialog's Zkontroluj and accepts only when it returns true. The load dialog deletes
 * through a context menu and the Smazani callback, which returns the names to show afterwards.
 */
#include "dlgProstrediUnit.h"

#include "Prostredi.h"
#include "RadekOkStorno.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxPopupMenu.h"
#include "RamecekOkna.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// OK runs the dialog's own checks.
QDialogButtonBox* tlacitka(QDialog* dlg, QPushButton*& ok, std::function<bool()> kontrola)
{
    // OK closes the dialog only when the check passes; a failed check leaves it open for another
    // try.
    const TRadekOkStorno radek = RadekOkStorno(*dlg, [dlg, kontrola] {
        if (kontrola())
            dlg->accept();
    });
    ok = radek.OK;
    return radek.Box;
}

} // namespace

TdlgUlozeniProstredi::TdlgUlozeniProstredi(const QStringList& jmena, QWidget* parent) : QDialog(parent), m_jmena(jmena)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgUlozeniProstredi"));
    setWindowTitle(Texty::sUlozeniProstredi);
    m_jmeno = new QComboBox(this);
    m_jmeno->setObjectName(QStringLiteral("ComboBoxJmeno"));
    m_jmeno->setEditable(true);
    // A typed name is not added to the list, so the list keeps only the names passed in.
    m_jmeno->setInsertPolicy(QComboBox::NoInsert);
    m_jmeno->addItems(jmena);
    // The dialog starts with no item chosen and an empty text, so a name has to be typed or
    // picked.
    m_jmeno->setCurrentIndex(-1);
    m_jmeno->setEditText(QString());
    m_jmeno->setMinimumWidth(220);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Texty::sNazevProstredi, this));
    layout->addWidget(m_jmeno);
    layout->addWidget(tlacitka(this, m_ok, [this] { return Zkontroluj(); }));
}

QString TdlgUlozeniProstredi::Jmeno() const
{
    return m_jmeno->currentText();
}

bool TdlgUlozeniProstredi::Zkontroluj()
{
    const QString jmeno = Jmeno();
    // Only leading spaces are trimmed for the test, so a name of spaces alone is refused.
    if (TrimLeadingSpaces(jmeno).isEmpty()) {
        ShowDlgMsg(Texty::sMusiteZadatJmeno, dmkError, dmbOK);
        return false;
    }
    // For an existing name the user confirms; any answer but Yes keeps the dialog open.
    if (!ExistujiciJmenoProstredi(m_jmena, jmeno).isEmpty()
        && ShowDlgMsg(Format(Texty::sProstrediUzExistuje, {jmeno}), dmkConfirmation, dmbAnoNe) != mrYes)
        return false;
    return true;
}

TdlgNacteniProstredi::TdlgNacteniProstredi(const QStringList& jmena, QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgNacteniProstredi"));
    setWindowTitle(Texty::sNacteniProstredi);
    m_seznam = new QListWidget(this);
    m_seznam->setObjectName(QStringLiteral("ListBoxProstredi"));
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    m_popup = new TqxPopupMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuProstredi"));
    m_smazat = m_popup->addAction(Texty::sSmazatUlozeneProstredi);
    m_smazat->setObjectName(QStringLiteral("SmazatUlozeneProstredi"));
    connect(m_smazat, &QAction::triggered, this, &TdlgNacteniProstredi::SmazVybrane);
    // Delete is enabled only while a selected item exists at the moment the menu opens.
    connect(m_seznam, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        m_smazat->setEnabled(!Jmeno().isEmpty());
        m_popup->popup(m_seznam->viewport()->mapToGlobal(p));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Texty::sUlozenaProstredi, this));
    layout->addWidget(m_seznam);
    layout->addWidget(tlacitka(this, m_ok, [this] { return Zkontroluj(); }));
    // A double-click presses OK, so it goes through the same check as the button.
    connect(m_seznam, &QListWidget::itemDoubleClicked, m_ok, &QPushButton::click);
    NastavJmena(jmena);
}

QString TdlgNacteniProstredi::Jmeno() const
{
    const QListWidgetItem* i = m_seznam->currentItem();
    // A current item that is not selected counts as no choice and yields an empty string.
    return i && i->isSelected() ? i->text() : QString();
}

void TdlgNacteniProstredi::NastavJmena(const QStringList& jmena)
{
    m_seznam->clear();
    m_seznam->addItems(jmena);
    // Disabled after each refill; the context-menu handler enables it again when there is a
    // selection.
    m_smazat->setEnabled(false);
}

bool TdlgNacteniProstredi::Zkontroluj()
{
    if (Jmeno().isEmpty()) {
        ShowDlgMsg(Texty::sMusiteVybratProstredi, dmkWarning, dmbOK);
        return false;
    }
    return true;
}

void TdlgNacteniProstredi::SmazVybrane()
{
    const QString jmeno = Jmeno();
    if (jmeno.isEmpty())
        return;
    if (ShowDlgMsg(Format(Texty::sOpravduSmazatProstredi, {jmeno}), dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    // Without a Smazani callback, nothing is deleted and the list stays as it is.
    if (Smazani)
        NastavJmena(Smazani(jmeno));
}
