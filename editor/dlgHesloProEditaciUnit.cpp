/*
 * Builds the editing-password prompt: a two-page stack above a masked entry and an OK/Storno row.
 * Page 0 explains a protected test; page 1 names a protected page. The Priprav methods choose the
 * page and empty the entry. The Zadej methods call them and then run the dialog through
 * SluzbaDialogu.
 */
#include "dlgHesloProEditaciUnit.h"

#include "KontextNapovedy.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "b_utils.h"
#include "RamecekOkna.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

void NastavHvezdickovyVstup(QLineEdit& edit)
{
    edit.setEchoMode(QLineEdit::Password);
    // 42 is the code of "*", set here as the mask character.
    edit.setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

void NastavNapovedu(QDialog& dialog, int kontext)
{
    NastavKontextNapovedy(&dialog, kontext);
}

TdlgHesloProEditaci::TdlgHesloProEditaci(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgHesloProEditaci"));
    setWindowTitle(Texty::sEditaceChranenaHeslem);
    NastavNapovedu(*this, 27);
    auto* layout = new QVBoxLayout(this);
    m_notebook = new QStackedWidget(this);
    m_notebook->setObjectName(QStringLiteral("Notebook"));

    auto* test = new QWidget(m_notebook);
    test->setObjectName(QStringLiteral("test"));
    auto* lt = new QVBoxLayout(test);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(new QLabel(Texty::sEditaceTestuJenSHeslem, test));
    lt->addStretch();
    // Added first, so this is index 0, the one PripravTest selects; "stranka" becomes index 1.
    m_notebook->addWidget(test);

    auto* stranka = new QWidget(m_notebook);
    stranka->setObjectName(QStringLiteral("stranka"));
    auto* ls = new QVBoxLayout(stranka);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(new QLabel(Texty::sEditaceStranky, stranka));
    // Holds the unformatted text until PripravStranku fills in the name.
    m_jmenoStranky = new QLabel(Texty::sJmenoStrankyVUvozovkach, stranka);
    m_jmenoStranky->setObjectName(QStringLiteral("lblJmenoStranky"));
    QFont tucne = m_jmenoStranky->font();
    tucne.setBold(true);
    m_jmenoStranky->setFont(tucne);
    ls->addWidget(m_jmenoStranky);
    ls->addWidget(new QLabel(Texty::sJeMoznaJenSHeslem, stranka));
    m_notebook->addWidget(stranka);
    layout->addWidget(m_notebook);

    m_heslo = new QLineEdit(this);
    m_heslo->setObjectName(QStringLiteral("edtHeslo"));
    NastavHvezdickovyVstup(*m_heslo);
    layout->addWidget(m_heslo);

    RadekOkStorno(*this).PridejDo(layout);
    setMinimumWidth(300);
}

void TdlgHesloProEditaci::PripravTest()
{
    m_notebook->setCurrentIndex(0);
    // Cleared so a password typed for an earlier prompt does not show again.
    m_heslo->clear();
}

void TdlgHesloProEditaci::PripravStranku(const QString& jmenoStranky)
{
    m_notebook->setCurrentIndex(1);
    m_jmenoStranky->setText(Format(Texty::sJmenoStrankyVUvozovkach, {jmenoStranky}));
    m_heslo->clear();
}

int TdlgHesloProEditaci::ZadejHesloTestu()
{
    PripravTest();
    return SluzbaDialogu().Spust(*this);
}

int TdlgHesloProEditaci::ZadejHesloStranky(const QString& jmenoStranky)
{
    PripravStranku(jmenoStranky);
    return SluzbaDialogu().Spust(*this);
}

QString TdlgHesloProEditaci::Heslo() const { return m_heslo->text(); }

void TdlgHesloProEditaci::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the entry each time the dialog appears, so typing can start at once.
    m_heslo->setFocus();
}
