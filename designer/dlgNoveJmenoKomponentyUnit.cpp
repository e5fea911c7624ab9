/*
 * A modal dialog asking for a new component name, centred on the screen, with help context 13. A
 * framed message label, a prompt and the name edit sit above an OK/Cancel row whose Cancel gives
 * result 2. Showing the dialog puts the focus in the name edit.
 */
#include "dlgNoveJmenoKomponentyUnit.h"

#include "KontextNapovedy.h"
#include "RadekOkStorno.h"
#include "RamecekOkna.h"
#include "Texty.h"
#include "UmisteniOken.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TdlgNoveJmenoKomponenty::TdlgNoveJmenoKomponenty(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgNoveJmenoKomponenty"));
    setWindowTitle(Texty::sNoveJmenoKomponenty);
    NastavKontextNapovedy(this, 13);
    auto* layout = new QVBoxLayout(this);
    auto* ramec = new QFrame(this);
    ramec->setFrameShape(QFrame::StyledPanel);
    auto* vnitrni = new QVBoxLayout(ramec);
    m_hlaska = new QLabel(ramec);
    m_hlaska->setObjectName(QStringLiteral("lblHlaska"));
    m_hlaska->setWordWrap(true);
    // Leaves room for a two-line message before any text is set, so the dialog does not grow when
    // one arrives.
    m_hlaska->setMinimumHeight(2 * m_hlaska->fontMetrics().lineSpacing());
    vnitrni->addWidget(m_hlaska);
    vnitrni->addWidget(new QLabel(Texty::sZadejteNoveJmenoKomponenty, ramec));
    m_jmeno = new QLineEdit(ramec);
    m_jmeno->setObjectName(QStringLiteral("edtJmeno"));
    vnitrni->addWidget(m_jmeno);
    layout->addWidget(ramec);
    TNastaveniRadku radek;
    radek.VysledekStorna = 2;
    RadekOkStorno(*this, {}, radek).PridejDo(layout);
    setMinimumWidth(320);
}

void TdlgNoveJmenoKomponenty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Called after the base handler so the focus lands in the name edit once the dialog is
    // visible.
    m_jmeno->setFocus();
}
