/*
 * Builds and edits a loop in a modal dialog: either a fixed repeat count or a comparison that
 * keeps the loop going, each on its own page of a stacked widget that the "for" radio button
 * switches. The caller sets Kod, Parametr and Stranka before the first show, because the first
 * showEvent loads them into the fields through NactiCyklus. OK runs ZkontrolujCyklus, then
 * UlozCyklus writes Kod and Parametr back, then done(1). The comparison fields, their loading,
 * reading and checking, and the right-button name menu all come from the shared helpers of the
 * condition dialog, so this dialog filters the events of both comparison sides.
 */
#include "dlgEditaceCykluUnit.h"

#include "ParametryAkci.h"
#include "Texty.h"
#include "dlgEditaceAkceUnit.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

TdlgEditaceCyklu::TdlgEditaceCyklu(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgEditaceCyklu"));
    setWindowTitle(Texty::sSestaveniCyklu);
    setProperty("HelpContext", 111);

    auto* typ = new QGroupBox(Texty::sTypCyklu, this);
    rdbTypCyklu_for = new QRadioButton(Texty::sCyklusFor, typ);
    rdbTypCyklu_for->setObjectName(QStringLiteral("rdbTypCyklu_for"));
    rdbTypCyklu_for->setToolTip(ZalomeniRadku(Texty::sCyklusForHint));
    rdbTypCyklu_while = new QRadioButton(Texty::sCyklusWhile, typ);
    rdbTypCyklu_while->setObjectName(QStringLiteral("rdbTypCyklu_while"));
    rdbTypCyklu_while->setToolTip(ZalomeniRadku(Texty::sCyklusWhileHint));
    auto* typLayout = new QHBoxLayout(typ);
    typLayout->addWidget(rdbTypCyklu_for);
    typLayout->addWidget(rdbTypCyklu_while);
    typLayout->addStretch();

    NotebookCyklus = new QStackedWidget(this);
    NotebookCyklus->setObjectName(QStringLiteral("NotebookCyklus"));
    auto* pro = new QWidget(NotebookCyklus);
    pro->setObjectName(QStringLiteral("for"));
    auto* proLayout = new QHBoxLayout(pro);
    edtPocetOpakovani = new QSpinBox(pro);
    edtPocetOpakovani->setObjectName(QStringLiteral("edtPocetOpakovani"));
    // QSpinBox clamps setValue to this range, so a loaded count of 300 shows as 255.
    edtPocetOpakovani->setRange(0, 255);
    edtPocetOpakovani->setValue(VychoziPocetOpakovani);
    edtPocetOpakovani->setToolTip(ZalomeniRadku(Texty::sPocetOpakovaniHint));
    proLayout->addWidget(new QLabel(Texty::sPoleOpakuj, pro));
    proLayout->addWidget(edtPocetOpakovani);
    proLayout->addWidget(new QLabel(Texty::sPoleKrat, pro));
    proLayout->addStretch();
    NotebookCyklus->addWidget(pro);

    auto* dokud = new QWidget(NotebookCyklus);
    dokud->setObjectName(QStringLiteral("while"));
    auto* mrizka = new QGridLayout(dokud);
    mrizka->addWidget(new QLabel(Texty::sOpakujDokud, dokud), 0, 0, 1, 3);
    // Row 0 holds the caption across all three columns, so the helper puts its labels in row 1 and
    // its fields in row 2.
    m_porovnani = VytvorPolePorovnani(dokud, mrizka, 1);
    NotebookCyklus->addWidget(dokud);

    auto* l = new QVBoxLayout(this);
    l->addWidget(typ);
    l->addWidget(NotebookCyklus, 1);
    // The OK button closes the dialog only through OKBtnClick, which stays open when a check
    // fails.
    RadekOkStorno(*this, [this] { OKBtnClick(); }, RadekAkci()).PridejDo(l);

    // The two radio buttons share one group box and are auto-exclusive, so toggling either one
    // also toggles "for"; this single connection covers both.
    connect(rdbTypCyklu_for, &QRadioButton::toggled, this, [this] { rdbTypCykluClick(); });
    // Both sides send their events to eventFilter, which opens the name menu on a right-button
    // press.
    m_porovnani.Leva->installEventFilter(this);
    m_porovnani.Prava->installEventFilter(this);

    // Checking "for" here emits toggled, so page 0 is current before the size is fixed.
    rdbTypCyklu_for->setChecked(true);
    // The dialog gets at least 439×201; for example, a size hint of 420×230 gives a fixed size of
    // 439×230.
    setFixedSize(QSize(439, 201).expandedTo(sizeHint()));
}

TdlgEditaceCyklu::~TdlgEditaceCyklu() = default;

void TdlgEditaceCyklu::showEvent(QShowEvent* event)
{
    // Loading runs only on the first show, so hiding and reshowing the dialog keeps the user's
    // edits.
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        NactiCyklus();
    }
    QDialog::showEvent(event);
}

void TdlgEditaceCyklu::rdbTypCykluClick() { NotebookCyklus->setCurrentIndex(rdbTypCyklu_for->isChecked() ? 0 : 1); }

void TdlgEditaceCyklu::NactiCyklus()
{
    // Only "cyklw" loads a comparison. Any other code, including an empty one for a new loop,
    // opens the count page, and only "cyklf" replaces the default count.
    if (Kod == u"cyklw") {
        NactiPorovnani(m_porovnani, Parametr);
        rdbTypCyklu_while->setChecked(true);
    } else {
        if (Kod == u"cyklf")
            edtPocetOpakovani->setValue(RozdelPocetOpakovani(Parametr));
        rdbTypCyklu_for->setChecked(true);
    }
    // setChecked on a button that is already checked emits no toggled signal, so the page is set
    // explicitly here.
    rdbTypCykluClick();
}

bool TdlgEditaceCyklu::ZkontrolujCyklus()
{
    // The shared check handles a null Stranka.
    if (rdbTypCyklu_while->isChecked())
        return ZkontrolujPolePorovnani(m_porovnani, Stranka);
    bool ok = false;
    // The spin box text is parsed again so that text which is not a whole number, such as an
    // emptied field, is refused before value() is used.
    edtPocetOpakovani->cleanText().toInt(&ok);
    if (!ok) {
        TOdmitnuti o;
        o.Zprava = Texty::sPocetOpakovaniCele;
        OdmitniPole(o, edtPocetOpakovani);
        return false;
    }
    return true;
}

void TdlgEditaceCyklu::UlozCyklus()
{
    if (rdbTypCyklu_for->isChecked()) {
        Kod = QStringLiteral("cyklf");
        // value() is the clamped integer, so a count of 7 is stored as "7".
        Parametr = QString::number(edtPocetOpakovani->value());
    } else {
        Kod = QStringLiteral("cyklw");
        Parametr = SlozPorovnani(PorovnaniZPoli(m_porovnani));
    }
}

void TdlgEditaceCyklu::OKBtnClick()
{
    if (!ZkontrolujCyklus())
        return;
    UlozCyklus();
    // Result 1 tells the caller to read Kod and Parametr.
    done(1);
}

bool TdlgEditaceCyklu::eventFilter(QObject* watched, QEvent* event)
{
    // The helper consumes only right-button presses and context-menu events on the two sides;
    // everything else reaches the base class.
    if (MenuJmenProPorovnani(m_porovnani, watched, event, Stranka, this))
        return true;
    return QDialog::eventFilter(watched, event);
}
