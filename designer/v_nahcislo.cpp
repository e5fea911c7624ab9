/*
 * Builds the property dialog of the random number and moves values between it and a TbaseNahCislo.
 * NactiVlastnosti fills the controls from a component and must run before OKBtnClick. OKBtnClick
 * checks every input, then writes all values back and closes with result 1. rdbTypCislaClick keeps
 * the decimals editable only for real numbers.
 */
#include "v_nahcislo.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_nahcislo.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Each radio button gets its group box as parent. Qt makes radio buttons with the same parent
// exclusive, so each group box holds exactly one choice.
QRadioButton* prepinac(QWidget* rodic, QLayout* layout, const QString& text, const char* jmeno)
{
    auto* r = new QRadioButton(text, rodic);
    r->setObjectName(QLatin1String(jmeno));
    layout->addWidget(r);
    return r;
}

} // namespace

Tv_nahcislo_dlg::Tv_nahcislo_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaNahodneCislo, 87, parent)
{
    QWidget* zakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    auto* layout = static_cast<QVBoxLayout*>(zakladni->layout());
    PridejZakladniPole(layout, false, false);

    // The two moments side by side: one below the other they make the tab higher than the dialog.
    auto* generovat = new QGroupBox(Texty::sGenerovatNoveCislo, zakladni);
    auto* gl = new QHBoxLayout(generovat);
    rdbPriZobrazeni = prepinac(generovat, gl, Texty::sPriZobrazeniStranky, "rdbPriZobrazeni");
    rdbPriDotazu = prepinac(generovat, gl, Texty::sPriKazdemDotazu, "rdbPriDotazu");
    gl->addStretch();
    layout->addWidget(generovat);

    auto* radek = new QHBoxLayout;
    auto* typ = new QGroupBox(Texty::sNahodneCislo, zakladni);
    auto* tl = new QVBoxLayout(typ);
    rdbCele = prepinac(typ, tl, Texty::sCisloCele, "rdbCele");
    rdbRealne = prepinac(typ, tl, Texty::sCisloRealne, "rdbRealne");
    radek->addWidget(typ);
    auto* interval = new QGroupBox(Texty::sCislaZIntervalu, zakladni);
    auto* il = new QFormLayout(interval);
    edtOd = new QLineEdit(interval);
    edtOd->setObjectName(QStringLiteral("edtOd"));
    edtDo = new QLineEdit(interval);
    edtDo->setObjectName(QStringLiteral("edtDo"));
    il->addRow(Texty::sPoleOd, edtOd);
    il->addRow(Texty::sPoleDo, edtDo);
    edtPocDesMist = new QSpinBox(interval);
    edtPocDesMist->setObjectName(QStringLiteral("edtPocDesMist"));
    // Decimal places range from 1 to 8. The spin box shows 1 until NactiVlastnosti loads the
    // component's value.
    edtPocDesMist->setRange(1, 8);
    edtPocDesMist->setValue(1);
    il->addRow(Texty::sPocetDesetinnychMist, edtPocDesMist);
    radek->addWidget(interval);
    layout->addLayout(radek);
    layout->addStretch();
    // Only rdbCele is connected. Switching between the two buttons of its group toggles rdbCele
    // either way, so one connection sees both changes.
    connect(rdbCele, &QRadioButton::toggled, this, &Tv_nahcislo_dlg::rdbTypCislaClick);
}

void Tv_nahcislo_dlg::NactiVlastnosti(TbaseNahCislo* komponenta)
{
    m_komponenta = komponenta;
    NactiZaklad(*komponenta, true);
    v_dlg::NactiReal(edtOd, komponenta->Min());
    v_dlg::NactiReal(edtDo, komponenta->Max());
    v_dlg::NactiSpin(edtPocDesMist, komponenta->DecimalPlaces);
    (komponenta->NumberType() == tntInteger ? rdbCele : rdbRealne)->setChecked(true);
    (komponenta->GenerateWhen() == gwAfterCreate ? rdbPriZobrazeni : rdbPriDotazu)->setChecked(true);
    // This is called directly because loading a real number checks rdbRealne while rdbCele stays
    // unchecked, and that emits no toggled signal.
    rdbTypCislaClick();
    PageControl1->setCurrentIndex(0);
}

void Tv_nahcislo_dlg::rdbTypCislaClick()
{
    v_dlg::NastavJenProCteni(edtPocDesMist, !rdbRealne->isChecked());
}

void Tv_nahcislo_dlg::OKBtnClick()
{
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    // The interval is checked from the texts of both bounds together with v_dlg::PuvodniReal of
    // each edit. A problem names the bound whose edit gets the focus and says whether it is shown
    // as a warning or an error.
    const TVstupNahCisla vstup{edtOd->text(), edtDo->text(), v_dlg::PuvodniReal(edtOd), v_dlg::PuvodniReal(edtDo)};
    if (const auto problem = ZkontrolujVstupNahCisla(vstup)) {
        Odmitni(m_zakladni, problem->Pole == TPoleNahCisla::Od ? edtOd : edtDo, problem->Zprava,
                problem->Varovani ? dmkWarning : dmkError);
        return;
    }
    // Every check has passed before the first write, so a rejected dialog leaves the component
    // unchanged. The bounds come from the checked input, not from parsing the texts again.
    const Extended od = vstup.HodnotaOd();
    const Extended do_ = vstup.HodnotaDo();
    m_komponenta->move(Cislo(edtX), Cislo(edtY));
    m_komponenta->setObjectName(edtJmeno->text());
    m_komponenta->DecimalPlaces = v_dlg::HodnotaSpinu(edtPocDesMist);
    m_komponenta->SetMin(od);
    m_komponenta->SetMax(do_);
    m_komponenta->SetNumberType(rdbCele->isChecked() ? tntInteger : tntReal);
    m_komponenta->SetGenerateWhen(rdbPriZobrazeni->isChecked() ? gwAfterCreate : gwAfterAccess);
    done(1);
}
