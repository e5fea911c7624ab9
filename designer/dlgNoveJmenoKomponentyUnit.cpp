#include "dlgNoveJmenoKomponentyUnit.h"

#include "EditorContext.h"
#include "Texty.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TdlgNoveJmenoKomponenty::TdlgNoveJmenoKomponenty(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgNoveJmenoKomponenty"));
    setWindowTitle(Texty::sNoveJmenoKomponenty);
    setProperty("HelpContext", 13);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] {
        if (frmMain)
            frmMain->ZobrazNapovedu(13);
    });
    auto* layout = new QVBoxLayout(this);
    auto* ramec = new QFrame(this);
    ramec->setFrameShape(QFrame::StyledPanel);
    auto* vnitrni = new QVBoxLayout(ramec);
    m_hlaska = new QLabel(ramec);
    m_hlaska->setObjectName(QStringLiteral("lblHlaska"));
    m_hlaska->setWordWrap(true);
    m_hlaska->setMinimumHeight(2 * m_hlaska->fontMetrics().lineSpacing());
    vnitrni->addWidget(m_hlaska);
    vnitrni->addWidget(new QLabel(Texty::sZadejteNoveJmenoKomponenty, ramec));
    m_jmeno = new QLineEdit(ramec);
    m_jmeno->setObjectName(QStringLiteral("edtJmeno"));
    vnitrni->addWidget(m_jmeno);
    layout->addWidget(ramec);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(Texty::sOK, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    tlacitka->addButton(Texty::sStorno, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelBtn"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { done(1); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, [this] { done(2); });
    layout->addWidget(tlacitka);
    setMinimumWidth(320);
}

void TdlgNoveJmenoKomponenty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_jmeno->setFocus();
}
