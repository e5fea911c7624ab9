#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"

#include "Texty.h"
#include "dlgHesloProEditaciUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTestVyzadujeVyssiUrovenOvladani::TdlgTestVyzadujeVyssiUrovenOvladani(const QStringList& duvody,
                                                                         std::uint8_t cilovaUroven, QWidget* parent)
    : QDialog(parent)
{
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
    m_duvody->setPlainText(duvody.join(u'\n'));
    m_duvody->setFixedHeight(90);
    layout->addWidget(m_duvody);
    auto* zaver = new QLabel(Texty::sUrovenText3, this);
    QFont tucne = zaver->font();
    tucne.setBold(true);
    zaver->setFont(tucne);
    layout->addWidget(zaver);
    auto* radek = new QHBoxLayout;
    m_prepnout = new QPushButton(cilovaUroven >= 2 ? Texty::sPrepnoutNaExpert : Texty::sPrepnoutNaStandardni, this);
    m_prepnout->setObjectName(QStringLiteral("btnPrepnout"));
    m_prepnout->setDefault(true);
    auto* ponechat = new QPushButton(Texty::sPonechatUroven, this);
    ponechat->setObjectName(QStringLiteral("btnPonechat"));
    radek->addWidget(m_prepnout);
    radek->addWidget(ponechat);
    layout->addLayout(radek);
    connect(m_prepnout, &QPushButton::clicked, this, [this] { done(1); });
    connect(ponechat, &QPushButton::clicked, this, [this] { done(2); });
    setMinimumWidth(420);
}
