/*
 * Builds the test-settings dialog: a box that asks for password protection and a starred entry for
 * the password. The entry's state follows the box through AktualizujHeslo, which runs at
 * construction, on each click and each time the dialog is shown. accept checks the pair before
 * closing, and the caller reads the result through Chranit and Heslo.
 */
#include "dlgNastaveniTestuUnit.h"

#include "RadekOkStorno.h"
#include "RamecekOkna.h"

#include "Graphics.h"
#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgMsgUnit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgNastaveniTestu::TdlgNastaveniTestu(bool chraneny, QWidget* parent) : QDialog(parent), m_bylChranen(chraneny)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgNastaveniTestu"));
    setWindowTitle(Texty::sNastaveniTestu);
    NastavNapovedu(*this, 27);
    auto* layout = new QVBoxLayout(this);
    m_chranit = new QCheckBox(Texty::sChranitEditaciTestuHeslem, this);
    m_chranit->setObjectName(QStringLiteral("chkChranit"));
    m_chranit->setToolTip(QString(Texty::sChranitEditaciTestuHeslemHint).remove(u'\r'));
    m_chranit->setChecked(chraneny);
    layout->addWidget(m_chranit);
    auto* radek = new QHBoxLayout;
    radek->addWidget(new QLabel(Texty::sHeslo, this));
    m_heslo = new QLineEdit(this);
    m_heslo->setObjectName(QStringLiteral("edtHeslo"));
    NastavHvezdickovyVstup(*m_heslo);
    radek->addWidget(m_heslo);
    layout->addLayout(radek);
    RadekOkStorno(*this).PridejDo(layout);
    // QCheckBox::clicked comes from the user's clicks, not from setChecked, so a tick set in code
    // through chkChranit() does not reach the entry until the next AktualizujHeslo.
    connect(m_chranit, &QCheckBox::clicked, this, &TdlgNastaveniTestu::AktualizujHeslo);
    AktualizujHeslo();
}

bool TdlgNastaveniTestu::Chranit() const { return m_chranit->isChecked(); }
QString TdlgNastaveniTestu::Heslo() const { return m_heslo->text(); }

void TdlgNastaveniTestu::AktualizujHeslo()
{
    QPalette paleta = m_heslo->palette();
    if (m_chranit->isChecked()) {
        m_heslo->setEnabled(true);
        paleta.setColor(QPalette::Base, ToQColor(clWindow));
    } else {
        m_heslo->setEnabled(false);
        // Emptied so that Heslo returns an empty string whenever protection is off.
        m_heslo->clear();
        paleta.setColor(QPalette::Base, ToQColor(clBtnFace));
    }
    m_heslo->setPalette(paleta);
}

void TdlgNastaveniTestu::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Brings the entry back in line if the box was set in code between construction and showing.
    AktualizujHeslo();
}

void TdlgNastaveniTestu::accept()
{
    // The empty-password check applies only to a test that was not protected before. For example,
    // chraneny true, box still ticked and entry left empty: the dialog closes and Heslo is empty.
    // With chraneny false, the warning shows and focus goes back to the entry.
    if (m_chranit->isChecked() && m_heslo->text().isEmpty() && !m_bylChranen) {
        ShowDlgMsg(Texty::sMusiBytZadanoHeslo, dmkWarning, dmbOK);
        m_heslo->setFocus();
        return;
    }
    QDialog::accept();
}
