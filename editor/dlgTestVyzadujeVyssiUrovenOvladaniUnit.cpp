/*
 * Builds the dialog that lists why the opened test needs a higher control level and offers to
 * switch. The reasons appear one per line in a read-only box. OK is captioned with the target
 * level and closes with 1, while "Ponechat" closes with 2, so the caller can tell the two apart.
 */
#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"

#include "RadekOkStorno.h"
#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"
#include "RamecekOkna.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTestVyzadujeVyssiUrovenOvladani::TdlgTestVyzadujeVyssiUrovenOvladani(const QStringList& duvody,
                                                                         std::uint8_t cilovaUroven, QWidget* parent)
    : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgTestVyzadujeVyssiUrovenOvladani"));
    setWindowTitle(Texty::sZmenaUrovneOvladani);
    NastavNapovedu(*this, 25);
    auto* layout = new QVBoxLayout(this);
    auto* uvod = new QLabel(Texty::sUrovenText1, this);
    uvod->setWordWrap(true);
    layout->addWidget(uvod);
    layout->addWidget(new QLabel(Texty::sUrovenText2, this));
    m_duvody = new QPlainTextEdit(this);
    m_duvody->setObjectName(QStringLiteral("edtProblemoveVlastnosti"));
    m_duvody->setReadOnly(true);
    // Each reason gets its own line. The fixed height of 90 makes longer lists scroll inside the
    // box.
    m_duvody->setPlainText(duvody.join(u'\n'));
    m_duvody->setFixedHeight(90);
    layout->addWidget(m_duvody);
    auto* zaver = new QLabel(Texty::sUrovenText3, this);
    QFont tucne = zaver->font();
    tucne.setBold(true);
    zaver->setFont(tucne);
    layout->addWidget(zaver);
    // "Ponechat" and every other way out keep the level; only the switch changes it.
    TNastaveniRadku nastaveni;
    nastaveni.Tvar = TNastaveniRadku::TTvar::Vpravo;
    // A target level of 2 or more is captioned as the expert level, and 0 or 1 as the standard
    // level.
    nastaveni.TitulekOK = cilovaUroven >= 2 ? Texty::sPrepnoutNaExpert : Texty::sPrepnoutNaStandardni;
    nastaveni.TitulekStorna = Texty::sPonechatUroven;
    nastaveni.JmenoOK = QStringLiteral("btnPrepnout");
    nastaveni.JmenoStorna = QStringLiteral("btnPonechat");
    nastaveni.VysledekStorna = 2;
    const TRadekOkStorno radek = RadekOkStorno(*this, [this] { done(1); }, nastaveni);
    m_prepnout = radek.OK;
    radek.PridejDo(layout);
    setMinimumWidth(420);
}
