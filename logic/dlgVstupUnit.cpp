#include "dlgVstupUnit.h"

#include "Texty.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgVstup::TdlgVstup(Druh druh, QWidget* parent) : QDialog(parent), m_druh(druh)
{
    setObjectName(QStringLiteral("dlgVstup"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const bool cele = druh == Druh::CeleCislo || druh == Druh::CeleCislo2;
    setWindowTitle(cele ? Texty::sVstupCelehoCisla
                        : druh == Druh::RealneCislo ? Texty::sVstupRealnehoCisla : Texty::sVstupRetezce);

    auto* ramecek = new QFrame(this);
    ramecek->setFrameShape(QFrame::StyledPanel);
    m_otazka = new QLabel(cele ? Texty::sZadejteCeleCislo
                               : druh == Druh::RealneCislo ? Texty::sZadejteRealneCislo : Texty::sZadejteRetezec,
                          ramecek);
    m_otazka->setObjectName(QStringLiteral("lblOtazka"));
    m_otazka->setWordWrap(druh == Druh::CeleCislo2);
    m_edit = new QLineEdit(ramecek);
    m_edit->setObjectName(QStringLiteral("edtVstup"));
    m_edit->setFixedWidth(druh == Druh::Retezec ? 249 : 97);
    auto* vnitrni = new QVBoxLayout(ramecek);
    vnitrni->addWidget(m_otazka);
    vnitrni->addWidget(m_edit);

    auto* ok = new QPushButton(Texty::sAkceDlgOK, this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* storno = new QPushButton(Texty::sAkceDlgStorno, this);
    storno->setObjectName(QStringLiteral("StornoBtn"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ramecek);
    l->addLayout(tlacitka);

    connect(ok, &QPushButton::clicked, this, [this] { done(1); });
    connect(storno, &QPushButton::clicked, this, [this] { done(2); });
    // Enter in the line closes the prompt with OK.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { done(1); });

    setFixedSize(QSize(279, druh == Druh::CeleCislo2 ? 111 : 97).expandedTo(sizeHint()));
}

void TdlgVstup::NastavOtazku(const QString& otazka)
{
    m_otazka->setText(otazka);
    setFixedSize(QSize(279, m_druh == Druh::CeleCislo2 ? 111 : 97).expandedTo(sizeHint()));
}

QString TdlgVstup::Otazka() const { return m_otazka->text(); }

QString TdlgVstup::Text() const { return m_edit->text(); }
