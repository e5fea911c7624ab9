/*
 * Builds the calculator's property dialog as two tabs, fills it from a component and writes the
 * component back on OK. NactiVlastnosti must run first, since it stores the component that
 * OKBtnClick later writes. The two fonts are kept in PismoTlacitek and PismoDispleje between
 * loading and OK, and picking either one clears the page-font box. Decimals are one number on the
 * component, -1 meaning a floating point, which the dialog splits into a choice of radio button
 * plus a spin box.
 */
#include "v_kalkul.h"

#include "Texty.h"
#include "b_kalkulacka.h"
#include "qxEdit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

Tv_kalkul_dlg::Tv_kalkul_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaKalkulacka, 81, parent)
{
    QWidget* zakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    PridejZakladniPole(static_cast<QVBoxLayout*>(zakladni->layout()), true);
    static_cast<QVBoxLayout*>(zakladni->layout())->addStretch();

    QWidget* vzhled = PridejZalozku(Texty::sZalozkaVzhledANastaveni, QStringLiteral("TabSheetVzhled"));
    auto* layout = static_cast<QVBoxLayout*>(vzhled->layout());
    // Each colour row pairs a sample in column 0 with a button in column 1. The button opens the
    // sample's own colour choice, so the chosen colour lives in the sample and OK reads it from
    // there.
    auto barva = [this](QGridLayout* g, int radek, const QString& text, const char* tlacitko, const char* vzorek) {
        auto* s = new TBarevnyVzorek(QLatin1String(vzorek), this);
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(tlacitko));
        connect(b, &QPushButton::clicked, s, &TBarevnyVzorek::Vyber);
        g->addWidget(s, radek, 0);
        g->addWidget(b, radek, 1);
        return s;
    };
    // Only creates and names the button; the caller places it and connects it.
    auto tlacitko = [this](const QString& text, const char* jmeno) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        return b;
    };
    auto* horni = new QGridLayout;
    BarvaKalkulackySample = barva(horni, 0, Texty::sBarvaKalkulacky, "btnBarvaKalkulacky", "BarvaKalkulackySample");
    layout->addLayout(horni);

    auto* tlacitka = new QGroupBox(Texty::sTlacitkaKalkulacky, vzhled);
    auto* tg = new QGridLayout(tlacitka);
    // Two rows of two: four rows would make the tab higher than the dialog.
    BarvaTlacitekSample = barva(tg, 0, Texty::sBarvaTlacitek, "btnBarvaTlacitek", "BarvaTlacitekSample");
    QPushButton* pismoTlacitek = tlacitko(Texty::sPismoTlacitek, "btnPismoTlacitek");
    tg->addWidget(pismoTlacitek, 0, 2);
    ckbPismoStranky = new QCheckBox(Texty::sPouzitPismoStranky, tlacitka);
    ckbPismoStranky->setObjectName(QStringLiteral("ckbPismoStranky"));
    tg->addWidget(ckbPismoStranky, 1, 0, 1, 2);
    ckbPlochaTlacitka = new QCheckBox(Texty::sPlochaTlacitka, tlacitka);
    ckbPlochaTlacitka->setObjectName(QStringLiteral("ckbPlochaTlacitka"));
    tg->addWidget(ckbPlochaTlacitka, 1, 2);
    // Column 3 takes all the spare width, so the three used columns stay packed at the left.
    tg->setColumnStretch(3, 1);
    layout->addWidget(tlacitka);

    auto* radek = new QHBoxLayout;
    auto* display = new QGroupBox(Texty::sDisplay, vzhled);
    auto* dg = new QGridLayout(display);
    edtPocetCifer = new QSpinBox(display);
    edtPocetCifer->setObjectName(QStringLiteral("edtPocetCifer"));
    edtPocetCifer->setRange(4, 19);
    auto* cifry = new QFormLayout;
    cifry->addRow(Texty::sPocetMistNaDispleji, edtPocetCifer);
    dg->addLayout(cifry, 0, 0, 1, 2);
    QPushButton* pismoDispleje = tlacitko(Texty::sPismoDispleje, "btnPismoDispleje");
    dg->addWidget(pismoDispleje, 1, 1);
    BarvaDisplayeSample = barva(dg, 2, Texty::sBarvaDispleje, "btnBarvaDispleje", "BarvaDisplayeSample");
    radek->addWidget(display);
    auto* desetiny = new QGroupBox(Texty::sDesetinnaMista, vzhled);
    auto* dl = new QVBoxLayout(desetiny);
    // Both radio buttons have the group box as parent, so Qt makes them exclusive and checking one
    // clears the other.
    RadioButtonPlovouci = new QRadioButton(Texty::sPlovouciCarka, desetiny);
    RadioButtonPlovouci->setObjectName(QStringLiteral("RadioButtonPlovouci"));
    RadioButtonPevny = new QRadioButton(Texty::sPevnyPocetMist, desetiny);
    RadioButtonPevny->setObjectName(QStringLiteral("RadioButtonPevny"));
    edtDesetiny = new QSpinBox(desetiny);
    edtDesetiny->setObjectName(QStringLiteral("edtDesetiny"));
    edtDesetiny->setRange(0, 6);
    dl->addWidget(RadioButtonPlovouci);
    dl->addWidget(RadioButtonPevny);
    dl->addWidget(edtDesetiny);
    radek->addWidget(desetiny);
    layout->addLayout(radek);
    layout->addStretch();

    // toggled fires both when the floating button is checked and when choosing the fixed one
    // clears it. This one connection therefore keeps the spin box in step with either choice.
    connect(RadioButtonPlovouci, &QRadioButton::toggled, this, &Tv_kalkul_dlg::RadioButtonPointClick);
    connect(pismoTlacitek, &QPushButton::clicked, this, &Tv_kalkul_dlg::btnPismoTlacitekClick);
    connect(pismoDispleje, &QPushButton::clicked, this, &Tv_kalkul_dlg::btnPismoDisplejeClick);
}

void Tv_kalkul_dlg::NactiVlastnosti(TbaseKalkulacka* komponenta)
{
    m_komponenta = komponenta;
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    BarvaDisplayeSample->SetBarva(komponenta->DisplayColor());
    BarvaTlacitekSample->SetBarva(komponenta->ButtonColor());
    BarvaKalkulackySample->SetBarva(komponenta->Color());
    v_dlg::NactiSpin(edtPocetCifer, komponenta->MaxFigures());
    ckbPlochaTlacitka->setChecked(komponenta->FlatButtons());
    ckbPismoStranky->setChecked(komponenta->ParentFont());
    PismoTlacitek = komponenta->Font();
    PismoDispleje = komponenta->DisplayFont();
    // Example: a stored -1 checks the floating button and puts 2 in the spin box, so switching to
    // fixed starts at two decimals; a stored 3 checks the fixed button and loads 3.
    if (komponenta->DecimalPlaces() == -1) {
        RadioButtonPlovouci->setChecked(true);
        edtDesetiny->setValue(2);
    } else {
        RadioButtonPevny->setChecked(true);
        v_dlg::NactiSpin(edtDesetiny, komponenta->DecimalPlaces());
    }
    // Called directly because setChecked emits toggled only when the floating button's state
    // really changes. On a first load with the fixed choice it stays unchecked and sends no
    // signal, which would leave the spin box's read-only state unset.
    RadioButtonPointClick();
    PageControl1->setCurrentIndex(1);
}

void Tv_kalkul_dlg::RadioButtonPointClick()
{
    // While floating point is chosen the spin box is read-only, not disabled, and OKBtnClick
    // ignores its value.
    v_dlg::NastavJenProCteni(edtDesetiny, RadioButtonPlovouci->isChecked());
}

void Tv_kalkul_dlg::btnPismoTlacitekClick()
{
    // A font picked here replaces the page font, so the page-font box is cleared. A cancelled
    // choice changes neither.
    if (VyberPismo(PismoTlacitek, this))
        ckbPismoStranky->setChecked(false);
}

void Tv_kalkul_dlg::btnPismoDisplejeClick()
{
    if (VyberPismo(PismoDispleje, this))
        ckbPismoStranky->setChecked(false);
}

void Tv_kalkul_dlg::OKBtnClick()
{
    // If the basic fields fail the check, this returns with the dialog still open and the
    // component untouched. The check is given the component's current name.
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    m_komponenta->move(Cislo(edtX), Cislo(edtY));
    m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    m_komponenta->setObjectName(edtJmeno->text());
    m_komponenta->SetViditelne(ckbViditelne->isChecked());
    m_komponenta->SetDisplayColor(BarvaDisplayeSample->Barva());
    m_komponenta->SetButtonColor(BarvaTlacitekSample->Barva());
    m_komponenta->SetColor(BarvaKalkulackySample->Barva());
    m_komponenta->SetMaxFigures(v_dlg::HodnotaSpinu(edtPocetCifer));
    m_komponenta->SetFlatButtons(ckbPlochaTlacitka->isChecked());
    m_komponenta->SetFont(PismoTlacitek);
    m_komponenta->SetDisplayFont(PismoDispleje);
    m_komponenta->SetParentFont(ckbPismoStranky->isChecked());
    // Floating point is written back as -1, the same value NactiVlastnosti reads as floating;
    // otherwise the spin box's value is written.
    m_komponenta->SetDecimalPlaces(RadioButtonPlovouci->isChecked() ? -1 : v_dlg::HodnotaSpinu(edtDesetiny));
    done(1);
}
