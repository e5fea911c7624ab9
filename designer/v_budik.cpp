/*
 * Edits a TbaseBudik on four tabs: the basic fields with the mode and time limit, the looks and
 * colours, a table of elapsed time and percent rows, and an optional action editor.
 * NactiVlastnosti fills the widgets, rdbFceBudiku shows only what the chosen mode uses, and
 * OKBtnClick validates and writes back. All stored rows but the last fill StringGridModifikace;
 * the last one's percent fills the separate closing cell, saved again as a row with time -1.
 * m_vracim silences the cell-change check during the code's own row changes, and m_nactenaTabulka
 * keeps the table as loaded.
 */
#include "v_budik.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_budik.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "qxSelectTextEffectsDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The button's id in the group is the look's type, so checkedId() gives the type directly. The
// grid place comes from pozice: 4 goes to row 1, column 1. Text lines split by "\r\n" become "\n"
// lines on the button.
QToolButton* vzhled(QWidget* rodic, QButtonGroup* skupina, QGridLayout* g, const QString& text, int typ, int pozice)
{
    auto* b = new QToolButton(rodic);
    b->setObjectName(QStringLiteral("btnVzhled%1").arg(typ));
    QString popis = text;
    b->setText(popis.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    skupina->addButton(b, typ);
    g->addWidget(b, pozice / 3, pozice % 3);
    return b;
}

} // namespace

Tv_budik_dlg::Tv_budik_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaBudik, 85, parent)
{
    vytvorZalozkuZakladni();
    vytvorZalozkuVzhled();
    vytvorZalozkuModifikace();

    // ---- Akce ----
    TabSheetAkce = PridejZalozku(Texty::sZalozkaAkce, QStringLiteral("TabSheetAkce"));
    // With no factory set there is no action editor and m_akce stays empty; each later use checks
    // it.
    if (TvorbaEditoruAkci()) {
        m_akce = TvorbaEditoruAkci()(TabSheetAkce, false);
        TabSheetAkce->layout()->addWidget(m_akce->Okno());
    }

    connect(rdbOdpocet, &QRadioButton::toggled, this, &Tv_budik_dlg::rdbFceBudiku);
    // idClicked passes the id, but the slot takes none and reads checkedId() itself.
    connect(VzhledBudiku, &QButtonGroup::idClicked, this, &Tv_budik_dlg::btnTeplomerClick);
    connect(btnBarvaTeplomeru, &QPushButton::clicked, BarvaTeplomeruSample, &TBarevnyVzorek::Vyber);
    connect(Action_PridejRadek, &QAction::triggered, this, &Tv_budik_dlg::Action_PridejRadekExecute);
    connect(Action_OdstranRadek, &QAction::triggered, this, &Tv_budik_dlg::Action_OdstranRadekExecute);
    StringGridModifikace->OnInsert = [this] { Action_PridejRadekExecute(); };
    StringGridModifikace->OnDelete = [this] { Action_OdstranRadekExecute(); };
    // The table is checked when focus leaves the grid for a widget that JeOdchodVedle accepts.
    StringGridModifikace->OnExit = [this](QWidget* kam) {
        if (JeOdchodVedle(StringGridModifikace, kam))
            ZkontrolujTabulku();
    };
    connect(StringGridModifikace, &QTableWidget::currentCellChanged, this, &Tv_budik_dlg::StringGridModifikaceSelectCell);
    // An emptied closing percent is put back to "0" at once.
    connect(StringGridPosledni, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1 && item->text().isEmpty())
            item->setText(QStringLiteral("0"));
    });
}

void Tv_budik_dlg::vytvorZalozkuZakladni()
{
    TabSheetZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(TabSheetZakladni->layout());
    PridejZakladniPole(zl, true);
    ckbSpustene = v_dlg::Prvek<QCheckBox>(TabSheetZakladni, "ckbSpustene", Texty::sSpustitPriZobrazeni);
    zl->addWidget(ckbSpustene);
    auto* funkce = new QGroupBox(Texty::sFunkce, TabSheetZakladni);
    auto* fl = new QVBoxLayout(funkce);
    rdbOdpocet = v_dlg::Prvek<QRadioButton>(funkce, "rdbOdpocet", Texty::sFunkceOdpocet);
    rdbHodiny = v_dlg::Prvek<QRadioButton>(funkce, "rdbHodiny", Texty::sFunkceHodiny);
    fl->addWidget(rdbOdpocet);
    auto* limit = new QHBoxLayout;
    // Minutes run 0 to 3600, seconds 0 to 59 and milliseconds 0 to 1000; NactiVlastnosti splits
    // the stored limit across the three.
    edtLimitM = v_dlg::Spin(funkce, "edtLimitM", 0, 3600, 0);
    edtLimitS = v_dlg::Spin(funkce, "edtLimitS", 0, 59, 0);
    edtLimitMS = v_dlg::Spin(funkce, "edtLimitMS", 0, 1000, 0);
    // Each spin box is followed by the label of its unit.
    for (auto [pole, text] : {std::pair{edtLimitM, Texty::sMin}, {edtLimitS, Texty::sSec}, {edtLimitMS, Texty::sMsec}}) {
        limit->addWidget(pole);
        limit->addWidget(new QLabel(text, funkce));
    }
    limit->addStretch();
    fl->addLayout(limit);
    ckbOpakovatOdpocet = v_dlg::Prvek<QCheckBox>(funkce, "ckbOpakovatOdpocet", Texty::sOpakovatOdpocet);
    fl->addWidget(ckbOpakovatOdpocet);
    fl->addWidget(rdbHodiny);
    zl->addWidget(funkce);
    zl->addStretch();
}

void Tv_budik_dlg::vytvorZalozkuVzhled()
{
    // The looks above the colours: side by side they would need a wider dialog.
    TabSheetVzhled = PridejZalozku(Texty::sZalozkaVzhled, QStringLiteral("TabSheetVzhled"));
    auto* vl = static_cast<QVBoxLayout*>(TabSheetVzhled->layout());
    // Needs TabSheetVzhled set above, as it becomes the group's parent.
    vytvorVzhledyBudiku();
    vl->addWidget(GroupBoxVzhledBudiku);
    GroupBoxVzhledHodin = v_dlg::Prvek<QGroupBox>(TabSheetVzhled, "GroupBoxVzhledHodin", Texty::sVzhledHodin);
    auto* hg = new QGridLayout(GroupBoxVzhledHodin);
    VzhledHodin = new QButtonGroup(this);
    vzhled(GroupBoxVzhledHodin, VzhledHodin, hg, Texty::sDigitalniHodiny, cntdDigitalClock, 0);
    vzhled(GroupBoxVzhledHodin, VzhledHodin, hg, Texty::sAnalogoveHodiny, cntdAnalogueClock, 1);
    vl->addWidget(GroupBoxVzhledHodin);
    // One of the two looks shows at a time (the mode decides); until a component is loaded, the
    // countdown's.
    GroupBoxVzhledHodin->hide();
    vl->addWidget(vytvorSkupinuBarev());
    vl->addStretch();
}

// The positions put the two horizontal gauges in column 0, the two vertical ones in column 1 and
// the other two looks in column 2, on rows 0 and 1; the smooth box takes row 2 across all three
// columns.
void Tv_budik_dlg::vytvorVzhledyBudiku()
{
    GroupBoxVzhledBudiku = v_dlg::Prvek<QGroupBox>(TabSheetVzhled, "GroupBoxVzhledBudiku", Texty::sVzhledBudiku);
    auto* bg = new QGridLayout(GroupBoxVzhledBudiku);
    VzhledBudiku = new QButtonGroup(this);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sVodorovnyTeplomer, cntdHorizontalGauge, 0);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sVodorovnyTeplomerCisla, cntdHorizontalGaugeDigital, 3);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sSvislyTeplomer, cntdVerticalGauge, 1);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sSvislyTeplomerCisla, cntdVerticalGaugeDigital, 4);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sPouzeCisla, cntdDigitalCountdown, 2);
    vzhled(GroupBoxVzhledBudiku, VzhledBudiku, bg, Texty::sAnalogoveHodiny, cntdAnalogueCountDown, 5);
    ckbPlynulyTeplomer = v_dlg::Prvek<QCheckBox>(GroupBoxVzhledBudiku, "ckbPlynulyTeplomer", Texty::sPlynulyTeplomer);
    bg->addWidget(ckbPlynulyTeplomer, 2, 0, 1, 3);
}

QGroupBox* Tv_budik_dlg::vytvorSkupinuBarev()
{
    auto* barvy = new QGroupBox(Texty::sBarvyAPismo, TabSheetVzhled);
    auto* cg = new QGridLayout(barvy);
    BarvaPozadiSample = new TBarevnyVzorek(QStringLiteral("BarvaPozadiSample"), barvy);
    auto* btnBarvaPozadi = v_dlg::Prvek<QPushButton>(barvy, "btnBarvaPozadi", Texty::sBarvaPozadi);
    cg->addWidget(BarvaPozadiSample, 0, 0);
    cg->addWidget(btnBarvaPozadi, 0, 1);
    ckbPruhledne = v_dlg::Prvek<QCheckBox>(barvy, "ckbPruhledne", Texty::sPruhlednePozadi);
    cg->addWidget(ckbPruhledne, 0, 2);
    auto* btnFont = v_dlg::Prvek<QPushButton>(barvy, "btnFont", Texty::sPismo);
    auto* btnTextEffects = v_dlg::Prvek<QPushButton>(barvy, "btnTextEffects", Texty::sEfekty);
    cg->addWidget(btnFont, 1, 0);
    cg->addWidget(btnTextEffects, 1, 1);
    ckbPismoStranky = v_dlg::Prvek<QCheckBox>(barvy, "ckbPismoStranky", Texty::sPouzitPismoStranky);
    cg->addWidget(ckbPismoStranky, 1, 2);
    BarvaTeplomeruSample = new TBarevnyVzorek(QStringLiteral("BarvaTeplomeruSample"), barvy);
    btnBarvaTeplomeru = v_dlg::Prvek<QPushButton>(barvy, "btnBarvaTeplomeru", Texty::sBarvaTeplomeru);
    cg->addWidget(BarvaTeplomeruSample, 2, 0);
    cg->addWidget(btnBarvaTeplomeru, 2, 1);
    ckbRamecek = v_dlg::Prvek<QCheckBox>(barvy, "ckbRamecek", Texty::sRamecekOkoloKomponenty);
    cg->addWidget(ckbRamecek, 2, 2);
    // The stretch in column 3 keeps the three used columns at their natural width on the left.
    cg->setColumnStretch(3, 1);
    connect(btnBarvaPozadi, &QPushButton::clicked, BarvaPozadiSample, &TBarevnyVzorek::Vyber);
    connect(btnFont, &QPushButton::clicked, this, &Tv_budik_dlg::btnFontClick);
    connect(btnTextEffects, &QPushButton::clicked, this, &Tv_budik_dlg::btnTextEffectsClick);
    return barvy;
}

void Tv_budik_dlg::vytvorZalozkuModifikace()
{
    TabSheetModifikace = PridejZalozku(Texty::sZalozkaModifikaceBodu, QStringLiteral("TabSheetModifikace"));
    auto* ml = static_cast<QVBoxLayout*>(TabSheetModifikace->layout());
    auto* skupina = new QGroupBox(Texty::sModifikaceBoduPodleCasu, TabSheetModifikace);
    auto* sl = new QVBoxLayout(skupina);
    auto* nastroje = new QToolBar(skupina);
    Action_PridejRadek = v_dlg::AkceNastroju(nastroje, Texty::sNovyRadek, "Action_PridejRadek", Texty::sNovyRadekTip);
    Action_OdstranRadek =
        v_dlg::AkceNastroju(nastroje, Texty::sOdstranitRadek, "Action_OdstranRadek", Texty::sOdstranitRadekTip);
    sl->addWidget(nastroje);
    // Starts with one row of two columns, elapsed time and percent; NactiVlastnosti resizes it to
    // the stored rows.
    StringGridModifikace = new TTabulkaRadku(1, 2, skupina);
    StringGridModifikace->setObjectName(QStringLiteral("StringGridModifikace"));
    StringGridModifikace->setHorizontalHeaderLabels({Texty::sUplynulyCas, Texty::sProcentBodu});
    StringGridModifikace->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGridModifikace->verticalHeader()->hide();
    StringGridModifikace->setSelectionMode(QAbstractItemView::SingleSelection);
    sl->addWidget(StringGridModifikace, 1);
    sl->addWidget(vytvorPosledniRadek(skupina));
    ml->addWidget(skupina);
    // Cells are addressed column first, so both cells of row 0 start at "0".
    NastavBunku(0, 0, QStringLiteral("0"));
    NastavBunku(1, 0, QStringLiteral("0"));
}

QTableWidget* Tv_budik_dlg::vytvorPosledniRadek(QWidget* skupina)
{
    StringGridPosledni = new QTableWidget(1, 2, skupina);
    StringGridPosledni->setObjectName(QStringLiteral("StringGridPosledni"));
    StringGridPosledni->horizontalHeader()->hide();
    StringGridPosledni->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGridPosledni->verticalHeader()->hide();
    // One row high plus 4 pixels, as this table never gets more rows and shows no header.
    StringGridPosledni->setFixedHeight(StringGridPosledni->verticalHeader()->defaultSectionSize() + 4);
    auto* avice = new QTableWidgetItem(Texty::sAViceTecky);
    // With only ItemIsEnabled the label cell can be neither edited nor selected, leaving the
    // percent as the closing row's only input.
    avice->setFlags(Qt::ItemIsEnabled);
    StringGridPosledni->setItem(0, 0, avice);
    StringGridPosledni->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0")));
    StringGridPosledni->setCurrentCell(0, 1);
    return StringGridPosledni;
}

Tv_budik_dlg::~Tv_budik_dlg() = default;

// Column first, then row, the reverse of QTableWidget::item; a cell without an item reads as an
// empty string.
QString Tv_budik_dlg::Bunka(int sloupec, int radek) const
{
    const QTableWidgetItem* item = StringGridModifikace->item(radek, sloupec);
    return item ? item->text() : QString();
}

void Tv_budik_dlg::NastavBunku(int sloupec, int radek, const QString& text)
{
    // A cell without an item gets one, so a newly inserted row can be written.
    if (QTableWidgetItem* item = StringGridModifikace->item(radek, sloupec))
        item->setText(text);
    else
        StringGridModifikace->setItem(radek, sloupec, new QTableWidgetItem(text));
}

// Flattened row by row, then the closing percent: two rows give t0, p0, t1, p1 and the closing
// value, five strings. Compared with the snapshot taken on load.
QStringList Tv_budik_dlg::ObsahTabulky() const
{
    QStringList obsah;
    for (int r = 0; r < StringGridModifikace->rowCount(); ++r)
        obsah << Bunka(0, r) << Bunka(1, r);
    obsah << StringGridPosledni->item(0, 1)->text();
    return obsah;
}

void Tv_budik_dlg::NactiVlastnosti(TbaseBudik* komponenta)
{
    // OKBtnClick writes to this component, so this must run before the dialog is accepted.
    m_komponenta = komponenta;
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    ckbSpustene->setChecked(komponenta->GetBezici());
    const std::int32_t limit = komponenta->TimeLimit();
    // Example: a limit of 125250 ms gives 250 ms, 125250 / 1000 % 60 = 5 s and 125250 / 60000 = 2
    // min.
    edtLimitMS->setValue(limit % 1000);
    edtLimitS->setValue(limit / 1000 % 60);
    edtLimitM->setValue(limit / 60000);
    const TCountdownType typ = komponenta->CountdownType();
    (JeTypHodin(typ) ? rdbHodiny : rdbOdpocet)->setChecked(true);
    // Called directly because setChecked emits no toggled when the radio already had that state,
    // and rdbFceBudiku also picks a default look for the visible group.
    rdbFceBudiku();
    // A type without a button in its group leaves checked the look that rdbFceBudiku or an earlier
    // load chose.
    if (QAbstractButton* b = (JeTypHodin(typ) ? VzhledHodin : VzhledBudiku)->button(typ))
        b->setChecked(true);
    // Sets the smooth box's enabled state for the loaded look before its stored value is applied.
    btnTeplomerClick();
    ckbPlynulyTeplomer->setChecked(komponenta->PlynulyTeplomer());
    ckbOpakovatOdpocet->setChecked(komponenta->AutomatickyOpakovatOdpocet);
    BarvaPozadiSample->SetBarva(komponenta->Color());
    BarvaTeplomeruSample->SetBarva(komponenta->GaugeColor());
    ckbPruhledne->setChecked(komponenta->Transparent());
    ckbPismoStranky->setChecked(komponenta->ParentFont());
    ckbRamecek->setChecked(komponenta->Frame());
    Pismo = komponenta->Font();
    Efekty.Assign(komponenta->TextEffects());
    if (m_akce) {
        // The action dialogs offer the components of the countdown's own page.
        if (const auto* stranka = qobject_cast<const TbaseStranka*>(komponenta->parentWidget()))
            m_akce->NastavStranku(*stranka);
        m_akce->NactiStromAkci(komponenta->Akce);
    }
    // Reset first, so a component without rows leaves "0" here.
    StringGridPosledni->item(0, 1)->setText(QStringLiteral("0"));
    const auto& radky = komponenta->ModifikaceBodu.Radky();
    // With three stored rows the grid gets two; the third row's percent goes to the closing cell,
    // and its time is not shown. With one stored row the grid keeps the rows it already has.
    if (radky.size() > 1) {
        StringGridModifikace->setRowCount(static_cast<int>(radky.size()) - 1);
        for (size_t i = 0; i + 1 < radky.size(); ++i) {
            NastavBunku(0, static_cast<int>(i), IntToStr(radky[i].Cas));
            NastavBunku(1, static_cast<int>(i), IntToStr(radky[i].Procent));
        }
    }
    if (!radky.empty())
        StringGridPosledni->item(0, 1)->setText(IntToStr(radky.back().Procent));
    // The snapshot for OKBtnClick, taken after every cell is filled.
    m_nactenaTabulka = ObsahTabulky();
}

void Tv_budik_dlg::showEvent(QShowEvent* e)
{
    Tv_dialog_komponenty::showEvent(e);
    // Only for a show the program asks for, not one sent by the window system, so restoring the
    // window keeps the tab the author chose.
    if (!e->spontaneous()) {
        PageControl1->setCurrentWidget(TabSheetVzhled);
        if (m_akce)
            m_akce->ZobrazStromAkci();
    }
}

void Tv_budik_dlg::rdbFceBudiku()
{
    // In clock mode the limit is read-only, repeating is unticked and disabled, the clock looks
    // replace the countdown looks, and the gauge colour, the table tab and the action tab are
    // hidden.
    const bool odpocet = rdbOdpocet->isChecked();
    for (QSpinBox* s : {edtLimitM, edtLimitS, edtLimitMS})
        v_dlg::NastavJenProCteni(s, !odpocet);
    if (!odpocet)
        ckbOpakovatOdpocet->setChecked(false);
    ckbOpakovatOdpocet->setEnabled(odpocet);
    GroupBoxVzhledBudiku->setVisible(odpocet);
    GroupBoxVzhledHodin->setVisible(!odpocet);
    BarvaTeplomeruSample->setVisible(odpocet);
    btnBarvaTeplomeru->setVisible(odpocet);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetModifikace), odpocet);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetAkce), odpocet);
    // The visible group always ends with a checked look. A countdown without one starts as the
    // horizontal gauge, with the smooth box enabled and unticked.
    if (odpocet && VzhledBudiku->checkedId() < 0) {
        VzhledBudiku->button(cntdHorizontalGauge)->setChecked(true);
        ckbPlynulyTeplomer->setEnabled(true);
        ckbPlynulyTeplomer->setChecked(false);
    }
    if (!odpocet && VzhledHodin->checkedId() < 0)
        VzhledHodin->button(cntdDigitalClock)->setChecked(true);
}

void Tv_budik_dlg::btnTeplomerClick()
{
    const int typ = VzhledBudiku->checkedId();
    // Smooth movement applies only to the four gauge looks; any other look unticks and disables
    // the box.
    const bool teplomer = typ == cntdHorizontalGauge || typ == cntdHorizontalGaugeDigital ||
                          typ == cntdVerticalGauge || typ == cntdVerticalGaugeDigital;
    ckbPlynulyTeplomer->setEnabled(teplomer);
    if (!teplomer)
        ckbPlynulyTeplomer->setChecked(false);
}

void Tv_budik_dlg::btnFontClick()
{
    // Choosing a font of its own drops the page's font.
    if (VyberPismo(Pismo, this))
        ckbPismoStranky->setChecked(false);
}

void Tv_budik_dlg::btnTextEffectsClick()
{
    TqxSelectTextEffectsDialog dialog(this);
    dialog.SetTextEffects(Efekty);
    // The effects are copied back only when the effects dialog is accepted.
    if (dialog.Execute())
        Efekty.Assign(dialog.TextEffects());
}

void Tv_budik_dlg::Action_PridejRadekExecute()
{
    // Inserts above the current row, or at row 0 when none is current; m_vracim keeps the
    // cell-change check from judging the half-built row.
    const int radek = std::max(0, StringGridModifikace->currentRow());
    m_vracim = true;
    StringGridModifikace->insertRow(radek);
    NastavBunku(0, radek, QStringLiteral("0"));
    NastavBunku(1, radek, QStringLiteral("0"));
    // The new row becomes current, in the same column, or in column 0 when none was current.
    StringGridModifikace->setCurrentCell(radek, std::max(0, StringGridModifikace->currentColumn()));
    m_vracim = false;
}

void Tv_budik_dlg::Action_OdstranRadekExecute()
{
    const int radek = StringGridModifikace->currentRow();
    m_vracim = true;
    // The last row is blanked instead of removed, so the grid always keeps one row; a single blank
    // row is what OKBtnClick saves as no rows.
    if (StringGridModifikace->rowCount() <= 1) {
        NastavBunku(0, 0, QString());
        NastavBunku(1, 0, QString());
    } else if (radek >= 0) {
        StringGridModifikace->removeRow(radek);
    }
    m_vracim = false;
}

// Runs when the current cell changes. It does nothing while the code itself moves the cell, or
// when the previous row no longer exists, as after a removal.
void Tv_budik_dlg::StringGridModifikaceSelectCell(int radek, int sloupec, int predchoziRadek, int predchoziSloupec)
{
    if (m_vracim || predchoziRadek < 0 || predchoziRadek >= StringGridModifikace->rowCount())
        return;
    // An empty cell being left counts as 0.
    if (Bunka(predchoziSloupec, predchoziRadek).isEmpty())
        NastavBunku(predchoziSloupec, predchoziRadek, QStringLiteral("0"));
    const QString text = Bunka(predchoziSloupec, predchoziRadek);
    // A non-integer sends the author back to that cell; the guard keeps this move from running the
    // handler again.
    if (!IsInteger(text)) {
        m_vracim = true;
        StringGridModifikace->setCurrentCell(predchoziRadek, predchoziSloupec);
        m_vracim = false;
        ShowDlgMsg(Format(Texty::sNeniCeleCislo, {text}), dmkError, dmbOK);
        return;
    }
    // The cell being entered is filled with 0 as well when it is empty.
    if (radek >= 0 && Bunka(sloupec, radek).isEmpty())
        NastavBunku(sloupec, radek, QStringLiteral("0"));
    // Guarded because the check may sort the rows or make a wrong cell current.
    m_vracim = true;
    ZkontrolujTabulku();
    m_vracim = false;
}

TRadkyModifikace Tv_budik_dlg::RadkyTabulky() const
{
    TRadkyModifikace radky;
    for (int r = 0; r < StringGridModifikace->rowCount(); ++r)
        radky.push_back({Bunka(0, r), Bunka(1, r)});
    return radky;
}

void Tv_budik_dlg::UkazProblem(const TProblemVstupu<TPoleBudiku>& problem)
{
    switch (problem.Pole) {
    case TPoleBudiku::LimitSekundy:
        Odmitni(TabSheetZakladni, edtLimitS, problem.Zprava, dmkError);
        return;
    case TPoleBudiku::PosledniProcento:
        PageControl1->setCurrentWidget(TabSheetModifikace);
        StringGridPosledni->setCurrentCell(0, 1);
        StringGridPosledni->setFocus(Qt::OtherFocusReason);
        ShowDlgMsg(problem.Zprava, dmkError, dmbOK);
        return;
    case TPoleBudiku::Tabulka: {
        // The earlier guard is restored, not cleared, because this also runs inside the
        // cell-change handler while its guard is set.
        const bool byl = m_vracim;
        m_vracim = true;
        StringGridModifikace->setCurrentCell(problem.Radek, problem.Sloupec);
        m_vracim = byl;
        Odmitni(TabSheetModifikace, StringGridModifikace, problem.Zprava, dmkError);
        return;
    }
    }
}

bool Tv_budik_dlg::ZkontrolujTabulku()
{
    // The rows are checked first, and only a valid table is sorted; after sorting, only cells
    // whose text differs are rewritten. Returns false once the problem is shown.
    TRadkyModifikace radky = RadkyTabulky();
    if (const auto problem = ZkontrolujRadkyModifikace(radky)) {
        UkazProblem(*problem);
        return false;
    }
    SeradRadkyModifikace(radky);
    for (size_t r = 0; r < radky.size(); ++r)
        for (int s = 0; s < 2; ++s)
            if (Bunka(s, static_cast<int>(r)) != radky[r][static_cast<size_t>(s)])
                NastavBunku(s, static_cast<int>(r), radky[r][static_cast<size_t>(s)]);
    return true;
}

bool Tv_budik_dlg::StringGridPosledniExit()
{
    QTableWidgetItem* procent = StringGridPosledni->item(0, 1);
    // An empty closing percent becomes 0 before the integer check, as the table cells do.
    if (procent->text().isEmpty())
        procent->setText(QStringLiteral("0"));
    if (IsInteger(procent->text()))
        return true;
    UkazProblem({TPoleBudiku::PosledniProcento, Format(Texty::sNeniCeleCislo, {procent->text()})});
    return false;
}

void Tv_budik_dlg::OKBtnClick()
{
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    const bool odpocet = rdbOdpocet->isChecked();
    // Example: 2 min, 5 s and 250 ms give 2 * 60000 + 5 * 1000 + 250 = 125250 ms. Computed in 64
    // bits for the check, then stored as 32 bits below.
    const std::int64_t limit = std::int64_t(edtLimitM->value()) * 60000 + edtLimitS->value() * 1000 + edtLimitMS->value();
    // Only the countdown checks its limit and table; a clock is saved without these checks.
    if (odpocet) {
        // A closing percent left empty counts as 0, as leaving its cell makes it.
        QTableWidgetItem* procent = StringGridPosledni->item(0, 1);
        const bool prazdne = procent->text().isEmpty();
        const auto problem =
            ZkontrolujVstupBudiku({true, limit, prazdne ? QStringLiteral("0") : procent->text(), RadkyTabulky()});
        // The empty cell is written as 0 unless the reported problem is the seconds field.
        if (prazdne && !(problem && problem->Pole == TPoleBudiku::LimitSekundy))
            procent->setText(QStringLiteral("0"));
        if (problem) {
            UkazProblem(*problem);
            return;
        }
        // The table is valid by now; this sorts the rows shown before they may be saved.
        ZkontrolujTabulku();
    }
    m_komponenta->move(Cislo(edtX), Cislo(edtY));
    m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    m_komponenta->setObjectName(edtJmeno->text());
    m_komponenta->SetViditelne(ckbViditelne->isChecked());
    m_komponenta->SetBezici(ckbSpustene->isChecked());
    m_komponenta->SetTimeLimit(static_cast<std::int32_t>(limit));
    // The type is the checked id of the group that belongs to the chosen mode.
    m_komponenta->SetCountdownType(static_cast<TCountdownType>((odpocet ? VzhledBudiku : VzhledHodin)->checkedId()));
    m_komponenta->SetPlynulyTeplomer(ckbPlynulyTeplomer->isChecked());
    m_komponenta->AutomatickyOpakovatOdpocet = ckbOpakovatOdpocet->isChecked();
    m_komponenta->SetColor(BarvaPozadiSample->Barva());
    m_komponenta->SetGaugeColor(BarvaTeplomeruSample->Barva());
    m_komponenta->SetTransparent(ckbPruhledne->isChecked());
    m_komponenta->SetParentFont(ckbPismoStranky->isChecked());
    m_komponenta->SetFrame(ckbRamecek->isChecked());
    m_komponenta->SetFont(Pismo);
    m_komponenta->SetTextEffects(Efekty);
    if (m_akce)
        m_akce->UlozStromAkci(m_komponenta->Akce);
    // A table the author left as it was loaded stays exactly as stored (a table without a
    // closing row included).
    if (ObsahTabulky() != m_nactenaTabulka) {
        TModifikaceBodu& tabulka = m_komponenta->ModifikaceBodu;
        tabulka.Clear();
        const int pocet = StringGridModifikace->rowCount();
        // A single row with both cells empty saves no rows; a row with a non-integer cell is left
        // out.
        if (!(pocet == 1 && Bunka(0, 0).isEmpty() && Bunka(1, 0).isEmpty()))
            for (int r = 0; r < pocet; ++r)
                if (IsInteger(Bunka(0, r)) && IsInteger(Bunka(1, r)))
                    tabulka.Pridej(StrToInt(Bunka(0, r)), StrToInt(Bunka(1, r)));
        const QString posledni = StringGridPosledni->item(0, 1)->text();
        // The closing row is always added, with time -1 and its percent, or 0 when that is not an
        // integer.
        tabulka.Pridej(-1, IsInteger(posledni) ? StrToInt(posledni) : 0);
    }
    done(1);
}
