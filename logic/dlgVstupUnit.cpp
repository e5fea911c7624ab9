#include "dlgVstupUnit.h"

#include "Texty.h"
#include "dlgEditaceAkceUnit.h"
#include "qxEdit.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TdlgVstup::TdlgVstup(Druh druh, QWidget* parent) : QDialog(parent), m_druh(druh)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgVstup"));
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
    m_edit = new TqxEdit(ramecek);
    m_edit->setObjectName(QStringLiteral("edtVstup"));
    m_edit->SetEditType(cele ? etInteger : druh == Druh::RealneCislo ? etReal : etString);
    m_edit->SetShowWarning(true);
    m_edit->setFixedWidth(druh == Druh::Retezec ? 249 : 97);
    auto* vnitrni = new QVBoxLayout(ramecek);
    vnitrni->addWidget(m_otazka);
    vnitrni->addWidget(m_edit);

    auto* l = new QVBoxLayout(this);
    l->addWidget(ramecek);
    const TRadekOkStorno radek = RadekOkStorno(*this, [this] { done(1); }, RadekAkci());
    radek.PridejDo(l);

    // The buttons never take the focus from the line: a text that is no number is refused once,
    // by the command after OK, and not a second time by the line's own check on leaving.
    radek.OK->setFocusPolicy(Qt::NoFocus);
    radek.Storno->setFocusPolicy(Qt::NoFocus);
    // Enter in the line closes the prompt with OK.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { done(1); });

    prizpusobVelikost();
}

void TdlgVstup::prizpusobVelikost()
{
    // A wrapped question needs the height for the width the label gets in the prompt, which no
    // size hint gives; a height guessed from another width left the label taller than its lines
    // and the layout, short of room, laid the edit line over the second of them.
    // Measured as it will be shown: the style sets the margins only when it polishes the prompt.
    // The frame's cached height is let go too, or a new question is measured as the old one was.
    ensurePolished();
    m_otazka->parentWidget()->updateGeometry();
    layout()->invalidate();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int sirka = std::max(279, minimumSizeHint().width());
    const int vyska = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(sirka) : sizeHint().height();
    setFixedSize(sirka, std::max(m_druh == Druh::CeleCislo2 ? 111 : 97, vyska));
}

void TdlgVstup::NastavOtazku(const QString& otazka)
{
    m_otazka->setText(otazka);
    prizpusobVelikost();
}

QString TdlgVstup::Otazka() const { return m_otazka->text(); }

QString TdlgVstup::Text() const { return m_edit->text(); }
