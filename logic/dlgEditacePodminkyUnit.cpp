/*
 * Provides the comparison helpers shared with the loop dialog: they place three fields in two grid
 * rows, load and read them as a TPorovnani, check them against a page and open a name menu on a
 * right-button press. The condition dialog itself uses a stacked widget with the comparison on
 * page 0 and the question on page 1. The question page holds a tab widget with the yes/no answer
 * on tab 0 and four custom buttons on tab 1. The width stays fixed at 439, and rozvrzeni resets
 * the height whenever the type or the tab changes. As with loops, the caller sets Kod, Parametr
 * and Stranka before the first show; OK checks the fields, stores them and calls done(1).
 */
#include "dlgEditacePodminkyUnit.h"
#include "Dialogs.h"
#include "RamecekOkna.h"

#include "MenuSestaveniAkce.h"
#include "ParametryAkci.h"
#include "PopisStranky.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgMsgUnit.h"
#include "UmisteniOken.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Dialog heights by the content shown: comparison, yes/no buttons, own buttons.
constexpr int vyskaPorovnani = 204;
// rozvrzeni applies each height with the fixed width; for example, switching from a comparison to
// a question with custom buttons grows the dialog from 204 to 324.
constexpr int vyskaAnoNe = 260;
constexpr int vyskaVlastni = 324;

} // namespace

// The message comes first, then the focus; with a null field only the message is shown.
void OdmitniPole(const TOdmitnuti& odmitnuti, QWidget* pole)
{
    ShowDlgMsg(odmitnuti.Zprava, dmkError, dmbOK);
    if (pole)
        pole->setFocus();
}

// Labels go in row radek and fields in row radek+1. The two sides share the spare width 3:3, while
// the operator column keeps its natural width.
TPolePorovnani VytvorPolePorovnani(QWidget* rodic, QGridLayout* mrizka, int radek)
{
    TPolePorovnani p;
    p.Leva = new QLineEdit(rodic);
    p.Leva->setObjectName(QStringLiteral("edtLeva"));
    p.Operator = new QComboBox(rodic);
    p.Operator->setObjectName(QStringLiteral("edtOperator"));
    for (const QString& op : OperatoryPorovnani)
        p.Operator->addItem(op);
    // With no operator selected, an unloaded comparison reads as an empty operator.
    p.Operator->setCurrentIndex(-1);
    p.Prava = new QLineEdit(rodic);
    p.Prava->setObjectName(QStringLiteral("edtPrava"));
    mrizka->addWidget(new QLabel(Texty::sLevaStrana, rodic), radek, 0);
    mrizka->addWidget(new QLabel(Texty::sPolePodminka, rodic), radek, 1);
    mrizka->addWidget(new QLabel(Texty::sPravaStrana, rodic), radek, 2);
    mrizka->addWidget(p.Leva, radek + 1, 0);
    mrizka->addWidget(p.Operator, radek + 1, 1);
    mrizka->addWidget(p.Prava, radek + 1, 2);
    mrizka->setColumnStretch(0, 3);
    mrizka->setColumnStretch(2, 3);
    return p;
}

void NactiPorovnani(const TPolePorovnani& pole, const QString& parametr)
{
    const TPorovnani p = RozdelPorovnani(parametr);
    pole.Leva->setText(p.Leva);
    pole.Prava->setText(p.Prava);
    // findText gives -1 for an operator that is not in the list, which leaves the combo blank.
    pole.Operator->setCurrentIndex(pole.Operator->findText(p.Operator));
}

TPorovnani PorovnaniZPoli(const TPolePorovnani& pole)
{
    // No selection reads as an empty operator rather than as any item's text.
    return {pole.Leva->text(), pole.Operator->currentIndex() < 0 ? QString() : pole.Operator->currentText(),
            pole.Prava->text()};
}

bool ZkontrolujPolePorovnani(const TPolePorovnani& pole, const TPopisStranky* stranka)
{
    // When stranka is null the empty page description is checked instead, so the checker always
    // gets a page; both objects live until the return.
    TPopisStranky zadna;
    const TKontrolaVyrazu kontrola(stranka ? *stranka : zadna);
    TOdmitnuti o;
    if (ZkontrolujPorovnani(PorovnaniZPoli(pole), &kontrola, o))
        return true;
    QWidget* const policka[] = {pole.Leva, pole.Operator, pole.Prava};
    // o.Pole 0, 1 and 2 select the left side, the operator and the right side, so Pole 1 focuses
    // the combo; any other value shows only the message.
    OdmitniPole(o, o.Pole >= 0 && o.Pole < 3 ? policka[o.Pole] : nullptr);
    return false;
}

bool MenuJmenProPorovnani(const TPolePorovnani& pole, QObject* watched, QEvent* event, const TPopisStranky* stranka,
                          QWidget* form)
{
    // Only the two sides are handled; the operator combo keeps its normal behaviour.
    if (watched != pole.Leva && watched != pole.Prava)
        return false;
    // The context-menu event is swallowed, so the line edit's own menu never opens in place of the
    // name menu.
    if (event->type() == QEvent::ContextMenu)
        return true;
    // Only a right-button press opens the menu; left presses and all other events pass on.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    auto* e = static_cast<QLineEdit*>(watched);
    // The menu opens at the field's bottom-left corner, mapped to global coordinates.
    ZobrazMenuSeznamuKomponent(e->mapToGlobal(e->rect().bottomLeft()), stranka, 0, e, form);
    return true;
}

TdlgEditacePodminky::TdlgEditacePodminky(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgEditacePodminky"));
    setWindowTitle(Texty::sSestaveniPodminky);
    setProperty("HelpContext", 57);

    // Pages must be added in this order: the comparison becomes index 0 and the question index 1,
    // and rdbTypPodminkyClick relies on both.
    QGroupBox* typ = vytvorTypPodminky();
    NotebookPodminka = new QStackedWidget(this);
    NotebookPodminka->setObjectName(QStringLiteral("NotebookPodminka"));
    vytvorStrankuPorovnani();
    vytvorStrankuDotazu();

    auto* l = new QVBoxLayout(this);
    l->addWidget(typ);
    l->addWidget(NotebookPodminka, 1);
    RadekOkStorno(*this, [this] { OKBtnClick(); }, RadekAkci()).PridejDo(l);

    connect(rdbTypPodminky_porovnani, &QRadioButton::toggled, this, [this] { rdbTypPodminkyClick(); });
    // Switching tabs changes the height between the yes/no and custom-button layouts.
    connect(PageControlTlacitka, &QTabWidget::currentChanged, this, [this] { PageControlTlacitkaChange(); });
    m_porovnani.Leva->installEventFilter(this);
    m_porovnani.Prava->installEventFilter(this);

    // Checking the comparison button emits toggled and shows page 0 at height 204.
    rdbTypPodminky_porovnani->setChecked(true);
    // At the designed heights Qt's default spacing squeezed the yes/no answers below their text.
    ZhustiRozvrzeni(this);
    // Fixing the size after the layout change keeps it at 439×204 whatever size the layout now
    // asks for.
    rozvrzeni(vyskaPorovnani);
}

QGroupBox* TdlgEditacePodminky::vytvorTypPodminky()
{
    auto* typ = new QGroupBox(Texty::sTypPodminky, this);
    rdbTypPodminky_porovnani = new QRadioButton(Texty::sPorovnani, typ);
    rdbTypPodminky_porovnani->setObjectName(QStringLiteral("rdbTypPodminky_porovnani"));
    rdbTypPodminky_porovnani->setToolTip(ZalomeniRadku(Texty::sPorovnaniHint));
    rdbTypPodminky_dotaz = new QRadioButton(Texty::sDotazKUzivateli, typ);
    rdbTypPodminky_dotaz->setObjectName(QStringLiteral("rdbTypPodminky_dotaz"));
    rdbTypPodminky_dotaz->setToolTip(ZalomeniRadku(Texty::sDotazKUzivateliHint));
    auto* typLayout = new QHBoxLayout(typ);
    typLayout->addWidget(rdbTypPodminky_porovnani);
    typLayout->addWidget(rdbTypPodminky_dotaz);
    typLayout->addStretch();
    return typ;
}

void TdlgEditacePodminky::vytvorStrankuPorovnani()
{
    auto* porovnani = new QWidget(NotebookPodminka);
    porovnani->setObjectName(QStringLiteral("porovnani"));
    auto* mrizka = new QGridLayout(porovnani);
    mrizka->setContentsMargins(0, 0, 0, 0);
    // The fields sit in rows 0 and 1, and the stretch in row 2 keeps them at the top of the page.
    m_porovnani = VytvorPolePorovnani(porovnani, mrizka, 0);
    mrizka->setRowStretch(2, 1);
    NotebookPodminka->addWidget(porovnani);
}

// The question and the buttons it offers: yes and no, or up to four of the author's own.
void TdlgEditacePodminky::vytvorStrankuDotazu()
{
    // The tab order matters: tab 0 is yes/no and tab 1 is the custom buttons, as
    // PageControlTlacitkaChange, NactiPodminku and the storing code read it.
    auto* dotaz = new QWidget(NotebookPodminka);
    dotaz->setObjectName(QStringLiteral("dotaz"));
    auto* dotazLayout = new QVBoxLayout(dotaz);
    dotazLayout->setContentsMargins(0, 0, 0, 0);
    dotazLayout->addWidget(new QLabel(Texty::sTextDotazu, dotaz));
    edtDotaz = new QLineEdit(dotaz);
    edtDotaz->setObjectName(QStringLiteral("edtDotaz"));
    dotazLayout->addWidget(edtDotaz);
    PageControlTlacitka = new QTabWidget(dotaz);
    PageControlTlacitka->setObjectName(QStringLiteral("PageControlTlacitka"));
    PageControlTlacitka->setToolTip(ZalomeniRadku(Texty::sTlacitkaHint));
    dotazLayout->addWidget(PageControlTlacitka, 1);
    // This call creates rdbAno and rdbNe, which NactiPodminku and UlozPodminku use later.
    PageControlTlacitka->addTab(vytvorZalozkuAnoNe(), Texty::sTlacitkaAnoNe);
    PageControlTlacitka->addTab(vytvorZalozkuVlastnichTlacitek(), Texty::sVlastniTlacitka);
    NotebookPodminka->addWidget(dotaz);
}

QWidget* TdlgEditacePodminky::vytvorZalozkuAnoNe()
{
    // The page has no parent; addTab reparents it into the tab widget.
    auto* anoNe = new QWidget;
    anoNe->setObjectName(QStringLiteral("TabSheet_AnoNe"));
    anoNe->setToolTip(ZalomeniRadku(Texty::sTlacitkaAnoNeHint));
    auto* skupina = new QGroupBox(Texty::sSplnenaPriOdpovedi, anoNe);
    skupina->setObjectName(QStringLiteral("RadioGroupProvestKdy"));
    skupina->setToolTip(ZalomeniRadku(Texty::sSplnenaPriOdpovediHint));
    rdbAno = new QRadioButton(Texty::sAno, skupina);
    rdbAno->setObjectName(QStringLiteral("rdbAno"));
    rdbNe = new QRadioButton(Texty::sNe, skupina);
    rdbNe->setObjectName(QStringLiteral("rdbNe"));
    // A new question is met on the answer yes.
    rdbAno->setChecked(true);
    auto* sl = new QHBoxLayout(skupina);
    sl->addWidget(rdbAno);
    sl->addWidget(rdbNe);
    auto* anoNeLayout = new QVBoxLayout(anoNe);
    anoNeLayout->addWidget(skupina);
    anoNeLayout->addStretch();
    return anoNe;
}

QWidget* TdlgEditacePodminky::vytvorZalozkuVlastnichTlacitek()
{
    auto* vlastni = new QWidget;
    vlastni->setObjectName(QStringLiteral("TabSheet_VlastniTlacitka"));
    auto* vl = new QGridLayout(vlastni);
    vl->setVerticalSpacing(2);
    // The ordinal texts go into each checkbox's tooltip, indexed like the loop.
    const QString* poradi[] = {&Texty::sTlacitkoPrvni, &Texty::sTlacitkoDruhe, &Texty::sTlacitkoTreti,
                               &Texty::sTlacitkoCtvrte};
    // The button texts and the met flags start as a default-constructed TDotaz holds them.
    const TDotaz predvolby;
    for (int i = 0; i < 4; ++i) {
        // The labels are numbered 1 to 4 from i+1.
        vl->addWidget(new QLabel(Format(Texty::sTlacitkoC, {QString::number(i + 1)}), vlastni), i, 0);
        edtTlacitko[static_cast<size_t>(i)] = new QLineEdit(predvolby.Tlacitka[static_cast<size_t>(i)], vlastni);
        edtTlacitko[static_cast<size_t>(i)]->setObjectName(QStringLiteral("edtTlacitko%1").arg(i + 1));
        vl->addWidget(edtTlacitko[static_cast<size_t>(i)], i, 1);
        ckbTlacitko[static_cast<size_t>(i)] = new QCheckBox(Texty::sPodminkaSplnena, vlastni);
        ckbTlacitko[static_cast<size_t>(i)]->setObjectName(QStringLiteral("ckbTlacitko%1").arg(i + 1));
        ckbTlacitko[static_cast<size_t>(i)]->setChecked(predvolby.Splneno[static_cast<size_t>(i)]);
        ckbTlacitko[static_cast<size_t>(i)]->setToolTip(
            ZalomeniRadku(Format(Texty::sPodminkaSplnenaHint, {*poradi[i]})));
        vl->addWidget(ckbTlacitko[static_cast<size_t>(i)], i, 2);
    }
    return vlastni;
}

TdlgEditacePodminky::~TdlgEditacePodminky() = default;

// Only the height varies; the width is always 439.
void TdlgEditacePodminky::rozvrzeni(int vyska) { setFixedSize(439, vyska); }

void TdlgEditacePodminky::showEvent(QShowEvent* event)
{
    // Loading runs only on the first show, so reshowing the dialog keeps the edits.
    if (!m_zobrazeno) {
        m_zobrazeno = true;
        NactiPodminku();
    }
    QDialog::showEvent(event);
}

void TdlgEditacePodminky::rdbTypPodminkyClick()
{
    // The comparison page has a single height; the question page takes its height from the current
    // tab.
    if (rdbTypPodminky_porovnani->isChecked()) {
        NotebookPodminka->setCurrentIndex(0);
        rozvrzeni(vyskaPorovnani);
    } else {
        NotebookPodminka->setCurrentIndex(1);
        PageControlTlacitkaChange();
    }
}

void TdlgEditacePodminky::PageControlTlacitkaChange()
{
    // This guard stops tab changes made while the comparison type is chosen, such as the reset in
    // NactiPodminku, from resizing the dialog.
    if (rdbTypPodminky_dotaz->isChecked())
        rozvrzeni(PageControlTlacitka->currentIndex() == 0 ? vyskaAnoNe : vyskaVlastni);
}

void TdlgEditacePodminky::NactiPodminku()
{
    // With custom buttons, all four texts and flags are loaded; otherwise only the yes/no answer
    // is set and the custom fields keep their defaults.
    if (Kod == u"podmd") {
        const TDotaz d = RozdelDotaz(Parametr);
        edtDotaz->setText(d.Otazka);
        PageControlTlacitka->setCurrentIndex(d.VlastniTlacitka ? 1 : 0);
        if (d.VlastniTlacitka) {
            for (size_t i = 0; i < 4; ++i) {
                edtTlacitko[i]->setText(d.Tlacitka[i]);
                ckbTlacitko[i]->setChecked(d.Splneno[i]);
            }
        } else {
            (d.SplnenoPriNe ? rdbNe : rdbAno)->setChecked(true);
        }
        rdbTypPodminky_dotaz->setChecked(true);
        // The explicit call sets the page and the height even when checking the button emits no
        // toggled signal.
        rdbTypPodminkyClick();
        return;
    }
    // An empty code, meaning a new condition, resets the tab to yes/no. Any other code that is not
    // "podmd" is read as a comparison.
    if (Kod.isEmpty())
        PageControlTlacitka->setCurrentIndex(0);
    else
        NactiPorovnani(m_porovnani, Parametr);
    rdbTypPodminky_porovnani->setChecked(true);
    rdbTypPodminkyClick();
}

bool TdlgEditacePodminky::ZkontrolujPodminku()
{
    if (rdbTypPodminky_porovnani->isChecked())
        return ZkontrolujPolePorovnani(m_porovnani, Stranka);
    // The question check always gets all four buttons, whichever tab is shown.
    TDotaz d;
    d.Otazka = edtDotaz->text();
    d.VlastniTlacitka = PageControlTlacitka->currentIndex() == 1;
    for (size_t i = 0; i < 4; ++i) {
        d.Tlacitka[i] = edtTlacitko[i]->text();
        d.Splneno[i] = ckbTlacitko[i]->isChecked();
    }
    TOdmitnuti o;
    if (ZkontrolujDotaz(d, o))
        return true;
    // o.Pole 0 focuses the question, and 1 to 4 focus the button field at Pole-1, so Pole 3
    // focuses the third button; any other value only shows the message.
    OdmitniPole(o, o.Pole == 0 ? static_cast<QWidget*>(edtDotaz)
                               : o.Pole >= 1 && o.Pole <= 4 ? edtTlacitko[static_cast<size_t>(o.Pole - 1)] : nullptr);
    return false;
}

void TdlgEditacePodminky::UlozPodminku()
{
    if (rdbTypPodminky_porovnani->isChecked()) {
        // A comparison condition is stored as "podmp" with its composed comparison.
        Kod = QStringLiteral("podmp");
        Parametr = SlozPorovnani(PorovnaniZPoli(m_porovnani));
        return;
    }
    // Both tabs' contents are stored; VlastniTlacitka tells which of them applies.
    TDotaz d;
    d.Otazka = edtDotaz->text();
    d.VlastniTlacitka = PageControlTlacitka->currentIndex() == 1;
    d.SplnenoPriNe = rdbNe->isChecked();
    for (size_t i = 0; i < 4; ++i) {
        d.Tlacitka[i] = edtTlacitko[i]->text();
        d.Splneno[i] = ckbTlacitko[i]->isChecked();
    }
    Kod = QStringLiteral("podmd");
    Parametr = SlozDotaz(d);
}

void TdlgEditacePodminky::OKBtnClick()
{
    if (!ZkontrolujPodminku())
        return;
    UlozPodminku();
    // Result 1 tells the caller to read Kod and Parametr.
    done(1);
}

bool TdlgEditacePodminky::eventFilter(QObject* watched, QEvent* event)
{
    // As in the loop dialog, the helper consumes right-button presses and context-menu events on
    // the sides.
    if (MenuJmenProPorovnani(m_porovnani, watched, event, Stranka, this))
        return true;
    return QDialog::eventFilter(watched, event);
}
