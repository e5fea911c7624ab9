/*
 * Edits the properties of a choice group on three tabs: the basic settings (one or several
 * answers, scoring, random generation, answer disclosure), the items with their pictures and
 * points in a grid, and the looks. NactiVlastnosti copies the component into the widgets, the grid
 * and the vector m_obrazky; OKBtnClick checks the input and only then writes it all back.
 * m_obrazky holds one picture per grid row by index, so every insert, delete, move and load
 * changes the rows and the vector together. The grid hands Insert, drags and double-clicks to the
 * dialog, and a delegate paints it. The application's focus signal gives the random count field
 * its own enter and leave checks.
 */
#include "v_moznosti.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_moznosti.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "qxSelectPictureDialog.h"
#include "qxSelectTextEffectsDialog.h"
#include "smartdraw.h"

#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Draws the current row on the tooltip colour, the pictures fitted into their cells and, under
// simple scoring, the mark of a right item.
class TKresleniPolozek : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and owns it; the dialog supplies the pictures and the
    // scoring mode the painting depends on.
    TKresleniPolozek(Tv_moznosti_dlg* dialog, QTableWidget* mrizka)
        : QStyledItemDelegate(mrizka), m_dialog(dialog), m_mrizka(mrizka)
    {
    }

    // Every cell goes through paintCell between save and restore.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view paints every cell with one painter: the mark's font and pens stay in this cell.
        p->save();
        paintCell(p, option, index);
        p->restore();
    }

private:
    // The text column is drawn wrapped, the picture column from the dialog's picture vector, and
    // the points column as a tick or cross under simple scoring or as the raw text under extended
    // scoring.
    void paintCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // The highlight follows the current row, not the selection; the constructor's repaint on
        // every current cell change clears the row that was left.
        const bool aktualni = index.row() == m_mrizka->currentRow();
        p->fillRect(option.rect, ToQColor(ColorToRGB(aktualni ? clInfoBk : clWhite)));
        // Shrunk by one pixel on the right and bottom so the drawing stays off the grid lines.
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        const QString text = index.data().toString();
        p->setPen(Qt::black);
        if (index.column() == Tv_moznosti_dlg::colText) {
            p->drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        } else if (index.column() == Tv_moznosti_dlg::colObrazek) {
            // The picture cell's own text is always empty; the picture is looked up by row in the
            // dialog's vector.
            const TPicture& obrazek = m_dialog->Obrazek(index.row());
            // An empty picture or one with no size draws nothing, leaving just the background.
            if (!obrazek.IsEmpty() && obrazek.Width() > 0 && obrazek.Height() > 0)
                SmartDrawGraphic(*p, r, obrazek);
        } else if (m_dialog->rdbJednoduche->isChecked()) {
            // A 24×24 square centred in the cell: a 50×32 cell at (0,0) gives r of 49×31 with
            // centre (24,15), so the mark starts at (12,3).
            const QRect znacka(r.center().x() - 12, r.center().y() - 12, 24, 24);
            QFont f = p->font();
            f.setPixelSize(18);
            f.setBold(true);
            p->setFont(f);
            // Only the exact text "1" counts as right; "0", an empty cell or anything else shows
            // the red cross.
            const bool spravne = text == QLatin1String("1");
            p->setPen(spravne ? QColor(0, 128, 0) : QColor(192, 0, 0));
            p->drawText(znacka, Qt::AlignCenter, spravne ? QStringLiteral("✔") : QStringLiteral("✘"));
        } else {
            // The points are drawn right-aligned in at most the first 25 pixels of the cell, on
            // one line.
            p->drawText(QRect(r.left(), r.top(), std::min(25, r.width()), r.height()),
                        Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
        }
    }

    Tv_moznosti_dlg* m_dialog;
    QTableWidget* m_mrizka;
};

} // namespace

// ---- TMrizkaPolozek ----

TMrizkaPolozek::TMrizkaPolozek(Tv_moznosti_dlg* dialog, QWidget* parent) : QTableWidget(0, 3, parent), m_dialog(dialog)
{
    setObjectName(QStringLiteral("qxStringGridPolozky"));
    // The delegate needs the dialog to reach the pictures and the scoring choice.
    setItemDelegate(new TKresleniPolozek(dialog, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only from a key press; a double-click does not open an editor, so
    // mouseDoubleClickEvent can hand the picture and points columns to the dialog.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    verticalHeader()->hide();
    // Rows are 32 pixels high, enough for the 24-pixel tick or cross.
    verticalHeader()->setDefaultSectionSize(32);
    // Only the text column stretches; the picture and points columns keep fixed widths of 60 and
    // 50.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    setColumnWidth(1, 60);
    setColumnWidth(2, 50);
    // The whole viewport is repainted because the delegate highlights the full current row, and
    // the old row must lose its colour.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { viewport()->update(); });
}

void TMrizkaPolozek::keyPressEvent(QKeyEvent* e)
{
    // Insert adds an item only when no cell is being edited; while editing, the key goes to the
    // editor through the base class.
    if (state() != QAbstractItemView::EditingState && e->key() == Qt::Key_Insert) {
        m_dialog->Action_InsRowExecute();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TMrizkaPolozek::mousePressEvent(QMouseEvent* e)
{
    // The base class runs first so the press also makes the row current. Only a plain left press
    // records a drag source; any other press clears it.
    QTableWidget::mousePressEvent(e);
    m_tazenyRadek = e->button() == Qt::LeftButton && e->modifiers() == Qt::NoModifier
                        ? rowAt(e->position().toPoint().y())
                        : -1;
}

void TMrizkaPolozek::mouseReleaseEvent(QMouseEvent* e)
{
    QTableWidget::mouseReleaseEvent(e);
    // rowAt gives -1 when the release falls below the last row, and then nothing moves.
    const int cil = rowAt(e->position().toPoint().y());
    // Pressing on row 0 and releasing on row 2 calls PresunPolozku(0, 2); a release on the same
    // row is an ordinary click.
    if (m_tazenyRadek >= 0 && cil >= 0 && cil != m_tazenyRadek)
        m_dialog->PresunPolozku(m_tazenyRadek, cil);
    // Cleared after every release, so a later release with no press of its own cannot move a row.
    m_tazenyRadek = -1;
}

void TMrizkaPolozek::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex index = indexAt(e->position().toPoint());
    // Double-clicks on the picture or points column go to the dialog; the drag source is cleared
    // so the release that follows moves nothing. Text-column double-clicks go to the base class.
    if (index.isValid() && index.column() != Tv_moznosti_dlg::colText) {
        m_tazenyRadek = -1;
        m_dialog->PoklepNaBunku(index.row(), index.column());
        return;
    }
    QTableWidget::mouseDoubleClickEvent(e);
}

// ---- Tv_moznosti_dlg ----

Tv_moznosti_dlg::Tv_moznosti_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaMoznosti, 83, parent)
{
    // The tabs must exist before the connections below, which use their widgets.
    vytvorZalozkuZakladni();
    vytvorZalozkuPolozky();
    vytvorZalozkuVzhled();

    connect(rdbJedna, &QRadioButton::clicked, this, &Tv_moznosti_dlg::RadioGroupVyberClick);
    connect(rdbVice, &QRadioButton::clicked, this, &Tv_moznosti_dlg::RadioGroupVyberClick);
    connect(rdbJednoduche, &QRadioButton::clicked, this, &Tv_moznosti_dlg::RadioGroupBodovaniClick);
    connect(rdbRozsirene, &QRadioButton::clicked, this, &Tv_moznosti_dlg::RadioGroupBodovaniClick);
    connect(CheckBoxNahodnyVyber, &QCheckBox::clicked, this, &Tv_moznosti_dlg::CheckBoxNahodnyVyberClick);
    connect(CheckBoxDrawCaption, &QCheckBox::clicked, this, &Tv_moznosti_dlg::CheckBoxDrawCaptionClick);
    // The connection is kept so the destructor can cut it.
    m_sledovaniFokusu = connect(qApp, &QApplication::focusChanged, this, &Tv_moznosti_dlg::ZmenaFokusu);
    connect(Action_InsRow, &QAction::triggered, this, &Tv_moznosti_dlg::Action_InsRowExecute);
    connect(Action_DelRow, &QAction::triggered, this, &Tv_moznosti_dlg::Action_DelRowExecute);
    connect(Action_VyberObrazku, &QAction::triggered, this, &Tv_moznosti_dlg::Action_VyberObrazkuExecute);
    propojMrizku();
    PageControl1->setCurrentWidget(TabSheetZakladni);
    // setChecked does not emit clicked, so the handlers do not run here; NactiVlastnosti calls
    // them once it has loaded a component.
    rdbVice->setChecked(true);
    rdbJednoduche->setChecked(true);
}

void Tv_moznosti_dlg::vytvorZalozkuZakladni()
{
    TabSheetZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    // The static_cast takes the page's layout to be a vertical box.
    auto* zl = static_cast<QVBoxLayout*>(TabSheetZakladni->layout());
    PridejZakladniPole(zl, true);
    auto* volby = new QHBoxLayout;
    auto* vyber = v_dlg::Prvek<QGroupBox>(TabSheetZakladni, "RadioGroupVyber", Texty::sVyber);
    auto* vl = new QVBoxLayout(vyber);
    rdbJedna = v_dlg::Prvek<QRadioButton>(vyber, "rdbJedna", Texty::sPraveJednePolozky);
    rdbVice = v_dlg::Prvek<QRadioButton>(vyber, "rdbVice", Texty::sVicePolozek);
    vl->addWidget(rdbJedna);
    vl->addWidget(rdbVice);
    volby->addWidget(vyber);
    auto* bodovani = v_dlg::Prvek<QGroupBox>(TabSheetZakladni, "RadioGroupBodovani", Texty::sBodovani);
    auto* bl = new QVBoxLayout(bodovani);
    rdbJednoduche = v_dlg::Prvek<QRadioButton>(bodovani, "rdbJednoduche", Texty::sBodovaniJednoduche);
    rdbRozsirene = v_dlg::Prvek<QRadioButton>(bodovani, "rdbRozsirene", Texty::sBodovaniRozsirene);
    bl->addWidget(rdbJednoduche);
    bl->addWidget(rdbRozsirene);
    volby->addWidget(bodovani);
    zl->addLayout(volby);
    auto* nahodne = new QGroupBox(Texty::sNahodneGenerovani, TabSheetZakladni);
    auto* nl = new QGridLayout(nahodne);
    CheckBoxNahodnePoradi = v_dlg::Prvek<QCheckBox>(nahodne, "CheckBoxNahodnePoradi", Texty::sNahodnePoradi);
    nl->addWidget(CheckBoxNahodnePoradi, 0, 0, 1, 3);
    CheckBoxNahodnyVyber = v_dlg::Prvek<QCheckBox>(nahodne, "CheckBoxNahodnyVyber", Texty::sNahodneVybrat);
    edtNahodneVybrat = v_dlg::Spin(nahodne, "edtNahodneVybrat", NejmeneNahodnychPolozek, NejviceNahodnychPolozek, 1);
    nl->addWidget(CheckBoxNahodnyVyber, 1, 0);
    nl->addWidget(edtNahodneVybrat, 1, 1);
    nl->addWidget(new QLabel(Texty::sPolozek, nahodne), 1, 2);
    zl->addWidget(nahodne);
    // The disclosure group is filled in NactiVlastnosti and read back field by field in
    // OKBtnClick.
    Prozrazeni = new TSkupinaProzrazeni(TabSheetZakladni, true);
    zl->addWidget(Prozrazeni);
    zl->addStretch();
}

void Tv_moznosti_dlg::vytvorZalozkuPolozky()
{
    TabSheetPolozky = PridejZalozku(Texty::sZalozkaPolozkyABody, QStringLiteral("TabSheetPolozky"));
    auto* pl = static_cast<QVBoxLayout*>(TabSheetPolozky->layout());
    auto* nastroje = new QToolBar(TabSheetPolozky);
    Action_InsRow = v_dlg::AkceNastroju(nastroje, Texty::sNovaPolozka, "Action_InsRow", Texty::sNovaPolozkaTip);
    Action_DelRow = v_dlg::AkceNastroju(nastroje, Texty::sSmazatPolozku, "Action_DelRow", Texty::sSmazatPolozkuTip);
    // Ctrl+Delete deletes an item while the focus is anywhere in the dialog, because the action is
    // added to the dialog below and its context includes child widgets.
    Action_DelRow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Action_DelRow->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Action_VyberObrazku =
        v_dlg::AkceNastroju(nastroje, Texty::sObrazekPolozky, "Action_VyberObrazku", Texty::sObrazekPolozkyTip);
    addAction(Action_DelRow);
    pl->addWidget(nastroje);
    // The grid gets the dialog so it can forward Insert, drags and double-clicks to it.
    qxStringGridPolozky = new TMrizkaPolozek(this, TabSheetPolozky);
    qxStringGridPolozky->setHorizontalHeaderLabels({Texty::sSloupecText, Texty::sSloupecObrazek, Texty::sSloupecSpravne});
    // The two narrow columns keep their designed widths unless their Czech caption needs more.
    for (int sloupec : {1, 2})
        qxStringGridPolozky->setColumnWidth(sloupec, qMax(qxStringGridPolozky->columnWidth(sloupec),
                                                          qxStringGridPolozky->horizontalHeader()->sectionSizeHint(sloupec)));
    // The grid and the empty panel both stretch; AktualizujAkcePolozek keeps just one of them
    // visible.
    pl->addWidget(qxStringGridPolozky, 1);
    PanelPrazdny = v_dlg::Prvek<QFrame>(TabSheetPolozky, "PanelPrazdny");
    static_cast<QFrame*>(PanelPrazdny)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pl->addWidget(PanelPrazdny, 1);
    // The points for right and wrong answers, shown only under simple scoring (see
    // RadioGroupBodovaniClick).
    GroupBoxBody = SkupinaBodu(TabSheetPolozky, edtBodyZaSpravnou, edtBodyZaSpatnou);
    pl->addWidget(GroupBoxBody);
}

void Tv_moznosti_dlg::propojMrizku()
{
    // Typing edits the text always and the points only under extended scoring.
    connect(qxStringGridPolozky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { qxStringGridPolozky->viewport()->update(); });
    // On leaving a points cell under extended scoring, any text that is neither empty nor an
    // integer, such as "2.5", returns the cursor to the cell and shows an error. The signal
    // blocker keeps that setCurrentCell from running this handler again.
    connect(qxStringGridPolozky, &QTableWidget::currentCellChanged, this,
            [this](int, int, int predchoziRadek, int predchoziSloupec) {
                // The previous row may no longer exist after a removal, so out-of-range rows are
                // skipped.
                if (predchoziSloupec != colBody || predchoziRadek < 0 || predchoziRadek >= PocetPolozek() ||
                    !rdbRozsirene->isChecked())
                    return;
                const QString text = Bunka(predchoziRadek, colBody);
                if (!text.isEmpty() && !IsInteger(text)) {
                    const QSignalBlocker blok(qxStringGridPolozky);
                    qxStringGridPolozky->setCurrentCell(predchoziRadek, predchoziSloupec);
                    ShowDlgMsg(Texty::sPocetBoduCeleCislo, dmkError, dmbOK);
                }
            });
}

void Tv_moznosti_dlg::vytvorZalozkuVzhled()
{
    TabSheetVzhled = PridejZalozku(Texty::sZalozkaVzhled, QStringLiteral("TabSheetVzhled"));
    auto* vzl = static_cast<QVBoxLayout*>(TabSheetVzhled->layout());
    auto* horni = new QHBoxLayout;
    horni->addWidget(vytvorSkupinuUsporadani());
    horni->addWidget(vytvorSkupinuTvaru());
    vzl->addLayout(horni);
    vzl->addWidget(vytvorSkupinuNadpisu());
    vzl->addLayout(vytvorVzhledTlacitek());
    vzl->addStretch();
}

QGroupBox* Tv_moznosti_dlg::vytvorSkupinuUsporadani()
{
    auto* usporadani = new QGroupBox(Texty::sUsporadaniTextu, TabSheetVzhled);
    auto* ul = new QHBoxLayout(usporadani);
    // The button ids are the TLayout values, so OKBtnClick can turn checkedId straight back into a
    // layout.
    Usporadani = new QButtonGroup(this);
    v_dlg::TlacitkoSkupiny(usporadani, Usporadani, ul, layLeft, QStringLiteral("btnLayoutLeft"), QStringLiteral("◧"));
    v_dlg::TlacitkoSkupiny(usporadani, Usporadani, ul, layRight, QStringLiteral("btnLayoutRight"), QStringLiteral("◨"));
    v_dlg::TlacitkoSkupiny(usporadani, Usporadani, ul, layTop, QStringLiteral("btnLayoutTop"), QStringLiteral("⬒"));
    v_dlg::TlacitkoSkupiny(usporadani, Usporadani, ul, layBottom, QStringLiteral("btnLayoutBottom"), QStringLiteral("⬓"));
    return usporadani;
}

QGroupBox* Tv_moznosti_dlg::vytvorSkupinuTvaru()
{
    auto* tvar = new QGroupBox(Texty::sTvarPolicek, TabSheetVzhled);
    auto* tl = new QHBoxLayout(tvar);
    // The ids are TCheckStyle values; RadioGroupVyberClick shows either the check box style or the
    // radio button style, never both.
    Tvar = new QButtonGroup(this);
    v_dlg::TlacitkoSkupiny(tvar, Tvar, tl, csCheckBox, QStringLiteral("btnStyleCheckBox"), QStringLiteral("☑"));
    v_dlg::TlacitkoSkupiny(tvar, Tvar, tl, csRadioButton, QStringLiteral("btnStyleRadioButton"), QStringLiteral("◉"));
    v_dlg::TlacitkoSkupiny(tvar, Tvar, tl, csDiamond, QStringLiteral("btnStyleDiamond"), QStringLiteral("◆"));
    v_dlg::TlacitkoSkupiny(tvar, Tvar, tl, csPushButton, QStringLiteral("btnStylePushButton"), QStringLiteral("▣"));
    edtCheckSize = v_dlg::Spin(tvar, "edtCheckSize", 4, 64, 4);
    tl->addWidget(new QLabel(Texty::sVelikost, tvar));
    tl->addWidget(edtCheckSize);
    return tvar;
}

QGroupBox* Tv_moznosti_dlg::vytvorSkupinuNadpisu()
{
    auto* nadpis = new QGroupBox(Texty::sNadpisSkupiny, TabSheetVzhled);
    auto* nal = new QGridLayout(nadpis);
    CheckBoxDrawCaption = v_dlg::Prvek<QCheckBox>(nadpis, "CheckBoxDrawCaption", Texty::sZobrazovatNadpis);
    edtNadpis = v_dlg::Prvek<QLineEdit>(nadpis, "edtNadpis");
    nal->addWidget(CheckBoxDrawCaption, 0, 0);
    nal->addWidget(edtNadpis, 0, 1, 1, 3);
    nal->addWidget(new QLabel(Texty::sZarovnani, nadpis), 1, 0);
    auto* zarovnani = new QHBoxLayout;
    // The ids are TAlignment values, cast back in OKBtnClick.
    ZarovnaniNadpisu = new QButtonGroup(this);
    v_dlg::TlacitkoSkupiny(nadpis, ZarovnaniNadpisu, zarovnani, taLeftJustify, QStringLiteral("btnCaptionLeft"), QStringLiteral("L"));
    v_dlg::TlacitkoSkupiny(nadpis, ZarovnaniNadpisu, zarovnani, taCenter, QStringLiteral("btnCaptionCenter"), QStringLiteral("C"));
    v_dlg::TlacitkoSkupiny(nadpis, ZarovnaniNadpisu, zarovnani, taRightJustify, QStringLiteral("btnCaptionRight"), QStringLiteral("R"));
    nal->addLayout(zarovnani, 1, 1);
    btnCaptionFont = v_dlg::Prvek<QPushButton>(nadpis, "btnCaptionFont", Texty::sPismo);
    btnCaptionTextEffects = v_dlg::Prvek<QPushButton>(nadpis, "btnCaptionTextEffects", Texty::sEfekty);
    nal->addWidget(btnCaptionFont, 1, 2);
    nal->addWidget(btnCaptionTextEffects, 1, 3);
    // Each button edits its own member: the caption font and effects here, the item font and
    // effects in vytvorVzhledTlacitek.
    connect(btnCaptionFont, &QPushButton::clicked, this, [this] { vyberPismo(PismoNadpisu); });
    connect(btnCaptionTextEffects, &QPushButton::clicked, this, [this] { vyberEfekty(EfektyNadpisu); });
    return nadpis;
}

QGridLayout* Tv_moznosti_dlg::vytvorVzhledTlacitek()
{
    auto* dolni = new QGridLayout;
    // 0 to 16 columns.
    edtPocetSloupcu = v_dlg::Spin(TabSheetVzhled, "edtPocetSloupcu", 0, 16, 0);
    auto* sloupce = new QFormLayout;
    sloupce->addRow(Texty::sPocetSloupcu, edtPocetSloupcu);
    dolni->addLayout(sloupce, 0, 0);
    ckbPismoStranky = v_dlg::Prvek<QCheckBox>(TabSheetVzhled, "ckbPismoStranky", Texty::sPouzitPismoStranky);
    ckbPruhledne = v_dlg::Prvek<QCheckBox>(TabSheetVzhled, "ckbPruhledne", Texty::sPruhlednePozadi);
    ckbZalamovat = v_dlg::Prvek<QCheckBox>(TabSheetVzhled, "ckbZalamovat", Texty::sZalamovatText);
    ckbRamecek = v_dlg::Prvek<QCheckBox>(TabSheetVzhled, "ckbRamecek", Texty::sRamecekOkoloKomponenty);
    dolni->addWidget(ckbPismoStranky, 1, 0);
    dolni->addWidget(ckbPruhledne, 2, 0);
    dolni->addWidget(ckbZalamovat, 3, 0);
    dolni->addWidget(ckbRamecek, 4, 0);
    auto* barva = new QHBoxLayout;
    BarvaPozadiSample = new TBarevnyVzorek(QStringLiteral("BarvaPozadiSample"), TabSheetVzhled);
    auto* btnBarvaPozadi = v_dlg::Prvek<QPushButton>(TabSheetVzhled, "btnBarvaPozadi", Texty::sBarvaPozadi);
    barva->addWidget(BarvaPozadiSample);
    barva->addWidget(btnBarvaPozadi);
    dolni->addLayout(barva, 0, 1);
    auto* btnPismo = v_dlg::Prvek<QPushButton>(TabSheetVzhled, "btnPismoTlacitek", Texty::sPismo);
    auto* btnEfekty = v_dlg::Prvek<QPushButton>(TabSheetVzhled, "btnEfektyTlacitek", Texty::sEfekty);
    dolni->addWidget(btnPismo, 1, 1);
    dolni->addWidget(btnEfekty, 2, 1);
    connect(btnBarvaPozadi, &QPushButton::clicked, BarvaPozadiSample, &TBarevnyVzorek::Vyber);
    connect(btnPismo, &QPushButton::clicked, this, [this] { vyberPismo(Pismo); });
    connect(btnEfekty, &QPushButton::clicked, this, [this] { vyberEfekty(Efekty); });
    return dolni;
}

// A confirmed font choice unticks the page-font box, so OK stores ParentFont false along with the
// chosen font.
void Tv_moznosti_dlg::vyberPismo(TFont& pismo)
{
    if (VyberPismo(pismo, this))
        ckbPismoStranky->setChecked(false);
}

// The effects change only when the dialog is confirmed; cancelling leaves them as they were.
void Tv_moznosti_dlg::vyberEfekty(TTextEffects& efekty)
{
    TqxSelectTextEffectsDialog dialog(this);
    dialog.SetTextEffects(efekty);
    if (dialog.Execute())
        efekty.Assign(dialog.TextEffects());
}

Tv_moznosti_dlg::~Tv_moznosti_dlg()
{
    // The fields about to go move the focus; this part of the dialog is gone by then.
    disconnect(m_sledovaniFokusu);
}

// One grid row per item.
int Tv_moznosti_dlg::PocetPolozek() const { return qxStringGridPolozky->rowCount(); }

// Rows made by insertRow have no items until NastavBunku fills them, and such a cell reads as an
// empty string.
QString Tv_moznosti_dlg::Bunka(int radek, int sloupec) const
{
    const QTableWidgetItem* item = qxStringGridPolozky->item(radek, sloupec);
    return item ? item->text() : QString();
}

// The item is created when missing, and its flags are set on every call, so editability follows
// the current scoring. Text is always editable, points only under extended scoring, and the
// picture cell never. This is why RadioGroupBodovaniClick rewrites every points cell.
void Tv_moznosti_dlg::NastavBunku(int radek, int sloupec, const QString& text)
{
    QTableWidgetItem* item = qxStringGridPolozky->item(radek, sloupec);
    if (!item) {
        item = new QTableWidgetItem;
        qxStringGridPolozky->setItem(radek, sloupec, item);
    }
    item->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (sloupec == colText || (sloupec == colBody && rdbRozsirene->isChecked()))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
}

// Gathers what the checks need; the random choice counts only when it is ticked and its field is
// enabled.
TVstupMoznosti Tv_moznosti_dlg::Vstup() const
{
    TVstupMoznosti vstup;
    vstup.RozsireneBodovani = !rdbJednoduche->isChecked();
    for (int r = 0; r < PocetPolozek(); ++r)
        vstup.BodyPolozek << Bunka(r, colBody);
    vstup.NahodnyVyber = CheckBoxNahodnyVyber->isChecked() && edtNahodneVybrat->isEnabled();
    vstup.PocetNahodnych = edtNahodneVybrat->value();
    return vstup;
}

int Tv_moznosti_dlg::PocetSpravnych() const
{
    const TVstupMoznosti vstup = Vstup();
    return PocetSpravnychPolozek(vstup.BodyPolozek, vstup.RozsireneBodovani);
}

// A problem with the random count is shown on the basic tab at its field; any other problem
// selects the named cell on the items tab and reports it.
void Tv_moznosti_dlg::UkazProblem(const TProblemVstupu<TPoleMoznosti>& problem)
{
    if (problem.Pole == TPoleMoznosti::PocetNahodnych) {
        Odmitni(TabSheetZakladni, edtNahodneVybrat, problem.Zprava, problem.Varovani ? dmkWarning : dmkError);
        return;
    }
    PageControl1->setCurrentWidget(TabSheetPolozky);
    qxStringGridPolozky->setCurrentCell(problem.Radek, problem.Sloupec);
    qxStringGridPolozky->setFocus(Qt::OtherFocusReason);
    ShowDlgMsg(problem.Zprava, dmkError, dmbOK);
}

// m_komponenta is kept so that OKBtnClick knows where to write. The handler calls below set the
// widgets that depend on each choice before the later fields are loaded.
void Tv_moznosti_dlg::NactiVlastnosti(TbaseMoznosti* komponenta)
{
    m_komponenta = komponenta;
    const TNastaveniMoznosti& n = komponenta->Nastaveni;
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    (komponenta->RadioButtons() ? rdbJedna : rdbVice)->setChecked(true);
    RadioGroupVyberClick();
    // Points for right and wrong answers are loaded only under simple scoring; under extended
    // scoring each item carries its own points.
    if (!n.RozsireneBodovani) {
        rdbJednoduche->setChecked(true);
        v_dlg::NactiSpin(edtBodyZaSpravnou, n.BodyZaSpravnou);
        v_dlg::NactiSpin(edtBodyZaSpatnou, n.BodyZaSpatnou);
    } else {
        rdbRozsirene->setChecked(true);
    }
    RadioGroupBodovaniClick();
    Prozrazeni->Nacti(n.BarevneZvyraznovatSpravnouOdpoved, n.VlastniProzrazeniOdpovedi, n.VlastniTextProzrazeniOdpovediOK,
                      n.VlastniTextProzrazeniOdpovediKO);
    CheckBoxNahodnePoradi->setChecked(n.NahodnePoradiPolozek);
    CheckBoxNahodnyVyber->setChecked(n.NahodnyVyberPolozek);
    v_dlg::NactiSpin(edtNahodneVybrat, n.NahodneVybratPolozek);
    CheckBoxNahodnyVyberClick();
    // A random selection always means random order as well, so the order box is ticked whenever
    // either setting is on.
    CheckBoxNahodnePoradi->setChecked(n.NahodnePoradiPolozek || n.NahodnyVyberPolozek);
    CheckBoxDrawCaption->setChecked(komponenta->DrawCaption());
    edtNadpis->setText(komponenta->Caption());
    // An alignment above taCenter falls back to the taLeftJustify button.
    ZarovnaniNadpisu->button(komponenta->CaptionAlignment() <= taCenter ? komponenta->CaptionAlignment() : taLeftJustify)
        ->setChecked(true);
    CheckBoxDrawCaptionClick();
    BarvaPozadiSample->SetBarva(komponenta->BackgroundColor());
    ckbPruhledne->setChecked(komponenta->Transparent());
    Pismo = komponenta->Font();
    PismoNadpisu = komponenta->CaptionFont();
    Efekty.Assign(komponenta->TextEffects());
    EfektyNadpisu.Assign(komponenta->CaptionTextEffects());
    ckbPismoStranky->setChecked(komponenta->ParentFont());
    ckbZalamovat->setChecked(komponenta->WordWrap());
    v_dlg::NactiSpin(edtPocetSloupcu, komponenta->Columns());
    ckbRamecek->setChecked(komponenta->DrawBorder());
    v_dlg::NactiSpin(edtCheckSize, komponenta->CheckSize());
    // A layout or style with no button leaves its group as it was.
    if (QAbstractButton* b = Usporadani->button(komponenta->Layout()))
        b->setChecked(true);
    if (QAbstractButton* b = Tvar->button(komponenta->Style()))
        b->setChecked(true);
    const QStringList& polozky = komponenta->Items();
    // The row count and the picture vector are rebuilt together, one picture per item.
    qxStringGridPolozky->setRowCount(static_cast<int>(polozky.size()));
    m_obrazky.clear();
    for (int i = 0; i < polozky.size(); ++i) {
        NastavBunku(i, colText, polozky[i]);
        NastavBunku(i, colObrazek, QString());
        // A points list shorter than the items leaves the extra rows with empty points.
        NastavBunku(i, colBody, i < komponenta->BodyZaOdpovedi.size() ? komponenta->BodyZaOdpovedi[i] : QString());
        m_obrazky.push_back(komponenta->ObrazekPolozky(i));
    }
    // Run again now that the grid is filled: under simple scoring this turns every points cell
    // into "1" or "0" and sets its editability.
    RadioGroupBodovaniClick();
    CheckBoxNahodnyVyberClick();
    AktualizujAkcePolozek();
    // The dialog opens on the items tab.
    PageControl1->setCurrentWidget(TabSheetPolozky);
}

void Tv_moznosti_dlg::AktualizujAkcePolozek()
{
    // With no items the grid is hidden behind the empty panel, and the delete and picture actions
    // are disabled since there is no row to act on.
    const bool jsou = PocetPolozek() > 0;
    Action_DelRow->setEnabled(jsou);
    Action_VyberObrazku->setEnabled(jsou);
    qxStringGridPolozky->setVisible(jsou);
    PanelPrazdny->setVisible(!jsou);
}

// Single-answer mode hides the check box style and moves a checked check box style to the radio
// style; several-answer mode does the reverse.
void Tv_moznosti_dlg::RadioGroupVyberClick()
{
    QAbstractButton* zaskrtavaci = Tvar->button(csCheckBox);
    QAbstractButton* prepinac = Tvar->button(csRadioButton);
    prepinac->setEnabled(true);
    if (rdbJedna->isChecked()) {
        zaskrtavaci->hide();
        prepinac->show();
        if (zaskrtavaci->isChecked())
            prepinac->setChecked(true);
        // Under simple scoring only the first item marked right stays right: points 0,1,1,1 become
        // 0,1,0,0.
        if (rdbJednoduche->isChecked()) {
            bool prvni = false;
            for (int r = 0; r < PocetPolozek(); ++r)
                if (Bunka(r, colBody) == QLatin1String("1")) {
                    if (prvni)
                        NastavBunku(r, colBody, QStringLiteral("0"));
                    prvni = true;
                }
        }
    } else {
        prepinac->hide();
        zaskrtavaci->show();
        if (prepinac->isChecked())
            zaskrtavaci->setChecked(true);
    }
    qxStringGridPolozky->viewport()->update();
}

// Simple scoring turns each points cell into "1" for a positive integer and "0" otherwise: "3"
// gives "1", while "-2", "" and "abc" give "0". Extended scoring keeps the text, but every cell is
// still rewritten so its flags follow the mode.
void Tv_moznosti_dlg::RadioGroupBodovaniClick()
{
    const bool jednoduche = rdbJednoduche->isChecked();
    qxStringGridPolozky->setHorizontalHeaderItem(colBody,
                                                 new QTableWidgetItem(jednoduche ? Texty::sSloupecSpravne : Texty::sSloupecBody));
    GroupBoxBody->setVisible(jednoduche);
    for (int r = 0; r < PocetPolozek(); ++r) {
        QString t = Bunka(r, colBody);
        if (jednoduche)
            t = IsInteger(t) && StrToInt(t) > 0 ? QStringLiteral("1") : QStringLiteral("0");
        NastavBunku(r, colBody, t);
    }
    Prozrazeni->NastavRozsirene(!jednoduche);
    qxStringGridPolozky->viewport()->update();
}

// Unticked, the count becomes read-only but stays enabled. Ticking resets its range to the full
// limits, forces random order on and locks that box.
void Tv_moznosti_dlg::CheckBoxNahodnyVyberClick()
{
    const bool vyber = CheckBoxNahodnyVyber->isChecked();
    v_dlg::NastavJenProCteni(edtNahodneVybrat, !vyber);
    edtNahodneVybrat->setEnabled(true);
    // A count in use is one of 1 to 255: a stored count outside them (0 in a group that never
    // chose one) is shown brought into them, so that what is stored is what the author sees.
    if (vyber) {
        edtNahodneVybrat->setRange(NejmeneNahodnychPolozek, NejviceNahodnychPolozek);
        CheckBoxNahodnePoradi->setChecked(true);
    }
    CheckBoxNahodnePoradi->setEnabled(!vyber);
}

bool Tv_moznosti_dlg::ZkontrolujPocetNahodnych()
{
    // Vstup would treat the choice as off if the field were disabled.
    TVstupMoznosti vstup = Vstup();
    // Its callers have found the count in use.
    vstup.NahodnyVyber = true;
    if (const auto problem = ::ZkontrolujPocetNahodnych(vstup)) {
        UkazProblem(*problem);
        return false;
    }
    return true;
}

// The count stays enabled while read-only here (the author may still select and copy it), so
// its handlers act only while "Náhodně vybrat" is ticked: passing through a count that is not in
// use changes nothing.
void Tv_moznosti_dlg::edtNahodneVybratEnter()
{
    // Passing through the count while it is not in use changes nothing.
    if (!CheckBoxNahodnyVyber->isChecked() || !edtNahodneVybrat->isEnabled())
        return;
    // The range clamps the value into it. It stays inside the field's own range: with no item
    // marked right the lower limit would be 0, a selection that shows the pupil an empty group;
    // with no items at all the count stays 1, which OK refuses until there are items to pick from.
    const int od = std::clamp(PocetSpravnych(), NejmeneNahodnychPolozek, NejviceNahodnychPolozek);
    // With 2 of 5 items right the range is 2 to 5; with 3 of 300 it is 3 to 255; with no items the
    // range is 1 to 1.
    edtNahodneVybrat->setRange(od, std::clamp(PocetPolozek(), od, NejviceNahodnychPolozek));
}

void Tv_moznosti_dlg::edtNahodneVybratExit()
{
    // m_kontrolaPoctu blocks a second check while one is running, since its message box moves the
    // focus again.
    if (!CheckBoxNahodnyVyber->isChecked() || !edtNahodneVybrat->isEnabled() || m_kontrolaPoctu)
        return;
    m_kontrolaPoctu = true;
    ZkontrolujPocetNahodnych();
    m_kontrolaPoctu = false;
}

void Tv_moznosti_dlg::ZmenaFokusu(QWidget* pred, QWidget* po)
{
    // Enter and leave as the dialog's own fields see them: a message box or another window
    // taking the focus is no leave, and the focus coming back from one no enter.
    auto vPoctu = [this](QWidget* w) { return w && (w == edtNahodneVybrat || edtNahodneVybrat->isAncestorOf(w)); };
    auto vDialogu = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    // Entering counts only when the focus comes from inside the dialog or from nowhere, and only
    // once until the next leave.
    if (vPoctu(po) && !m_vPoctuNahodnych && (!pred || vDialogu(pred))) {
        m_vPoctuNahodnych = true;
        edtNahodneVybratEnter();
    } else if (m_vPoctuNahodnych && !vPoctu(po) && vDialogu(po)) {
        m_vPoctuNahodnych = false;
        // The box that governs the count is no field beside it: a refusal there would swallow
        // the very click that switches the random choice off, again at every try.
        if (po != CheckBoxNahodnyVyber && JeOdchodVedle(edtNahodneVybrat, po))
            edtNahodneVybratExit();
    }
}

void Tv_moznosti_dlg::CheckBoxDrawCaptionClick()
{
    // With no caption the caption text is read-only, and its alignment, font and effects buttons
    // are disabled.
    const bool on = CheckBoxDrawCaption->isChecked();
    v_dlg::NastavJenProCteni(edtNadpis, !on);
    for (QAbstractButton* b : ZarovnaniNadpisu->buttons())
        b->setEnabled(on);
    btnCaptionFont->setEnabled(on);
    btnCaptionTextEffects->setEnabled(on);
}

void Tv_moznosti_dlg::Action_InsRowExecute()
{
    // The new row goes in at the current row, pushing it down, unless there is no current row or
    // the last row is current; then it is appended. With 3 rows, current row 1 inserts at 1 and
    // current row 2 appends at 3.
    const int pocet = PocetPolozek();
    const int aktualni = qxStringGridPolozky->currentRow();
    const int radek = aktualni < 0 || aktualni >= pocet - 1 ? pocet : aktualni;
    qxStringGridPolozky->insertRow(radek);
    // An empty picture at the same index keeps the vector in step with the rows.
    m_obrazky.insert(m_obrazky.begin() + radek, TPicture());
    NastavBunku(radek, colText, QString());
    NastavBunku(radek, colObrazek, QString());
    // A new item starts with "0" points, which means wrong under simple scoring.
    NastavBunku(radek, colBody, QStringLiteral("0"));
    qxStringGridPolozky->setCurrentCell(radek, colText);
    AktualizujAkcePolozek();
    // The first item shows the grid that was hidden; the focus stood elsewhere, where typing
    // reached no cell and Enter closed the dialog. The new row is typed into as any other.
    qxStringGridPolozky->setFocus(Qt::OtherFocusReason);
}

void Tv_moznosti_dlg::Action_DelRowExecute()
{
    const int radek = qxStringGridPolozky->currentRow();
    // Nothing is current in an empty grid, so the delete does nothing.
    if (radek < 0 || radek >= PocetPolozek())
        return;
    if (ShowDlgMsg(Texty::sOpravduSmazatPolozku, dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    qxStringGridPolozky->removeRow(radek);
    // The picture is removed at the same index as the row.
    m_obrazky.erase(m_obrazky.begin() + radek);
    AktualizujAkcePolozek();
}

void Tv_moznosti_dlg::VyberObrazek(int radek)
{
    if (radek < 0 || radek >= PocetPolozek())
        return;
    TqxSelectPictureDialog dialog(this);
    // The dialog works on a copy; the vector changes only when the dialog is confirmed.
    dialog.Picture = m_obrazky[static_cast<size_t>(radek)];
    if (dialog.Execute()) {
        m_obrazky[static_cast<size_t>(radek)] = dialog.Picture;
        qxStringGridPolozky->viewport()->update();
    }
}

void Tv_moznosti_dlg::Action_VyberObrazkuExecute() { VyberObrazek(qxStringGridPolozky->currentRow()); }

void Tv_moznosti_dlg::PoklepNaBunku(int radek, int sloupec)
{
    // The picture column opens the picture chooser. Under simple scoring the points column toggles
    // between "1" and "0", and in single-answer mode it clears every other row, so one item at
    // most is right. Under extended scoring it opens the cell editor.
    if (sloupec == colObrazek) {
        VyberObrazek(radek);
    } else if (sloupec == colBody && rdbJednoduche->isChecked()) {
        NastavBunku(radek, colBody, Bunka(radek, colBody) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        if (rdbJedna->isChecked())
            for (int r = 0; r < PocetPolozek(); ++r)
                if (r != radek)
                    NastavBunku(r, colBody, QStringLiteral("0"));
        qxStringGridPolozky->viewport()->update();
    } else if (sloupec == colBody) {
        qxStringGridPolozky->editItem(qxStringGridPolozky->item(radek, sloupec));
    }
}

void Tv_moznosti_dlg::PresunPolozku(int z, int na)
{
    // Out-of-range or equal rows do nothing.
    if (z == na || z < 0 || na < 0 || z >= PocetPolozek() || na >= PocetPolozek())
        return;
    // Text, points and picture are copied before the row is removed.
    const QString text = Bunka(z, colText), body = Bunka(z, colBody);
    const TPicture obrazek = m_obrazky[static_cast<size_t>(z)];
    qxStringGridPolozky->removeRow(z);
    m_obrazky.erase(m_obrazky.begin() + z);
    // The target index is taken after removal: moving row 0 to 2 among four rows removes it,
    // shifts the rest up, and inserts it so it ends at index 2.
    qxStringGridPolozky->insertRow(na);
    m_obrazky.insert(m_obrazky.begin() + na, obrazek);
    NastavBunku(na, colText, text);
    NastavBunku(na, colObrazek, QString());
    NastavBunku(na, colBody, body);
    qxStringGridPolozky->setCurrentCell(na, colText);
}

void Tv_moznosti_dlg::OKBtnClick()
{
    // The basic fields are checked first, then the items; a refusal returns before anything is
    // written, so the component stays as it was.
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    const bool jednoduche = rdbJednoduche->isChecked();
    if (const auto problem = ZkontrolujVstupMoznosti(Vstup())) {
        UkazProblem(*problem);
        return;
    }
    TbaseMoznosti* k = m_komponenta;
    TNastaveniMoznosti& n = k->Nastaveni;
    k->move(Cislo(edtX), Cislo(edtY));
    k->resize(Cislo(edtSirka), Cislo(edtVyska));
    k->setObjectName(edtJmeno->text());
    k->SetViditelne(ckbViditelne->isChecked());
    k->SetRadioButtons(rdbJedna->isChecked());
    n.RozsireneBodovani = !jednoduche;
    // The right and wrong points are stored only under simple scoring; under extended scoring the
    // stored values stay as they were.
    if (jednoduche) {
        n.BodyZaSpravnou = v_dlg::HodnotaSpinu(edtBodyZaSpravnou);
        n.BodyZaSpatnou = v_dlg::HodnotaSpinu(edtBodyZaSpatnou);
    }
    n.NahodnePoradiPolozek = CheckBoxNahodnePoradi->isChecked();
    n.NahodnyVyberPolozek = CheckBoxNahodnyVyber->isChecked();
    n.NahodneVybratPolozek = v_dlg::HodnotaSpinu(edtNahodneVybrat);
    n.BarevneZvyraznovatSpravnouOdpoved = Prozrazeni->ckbBarevneZvyraznovatSpravnouOdpoved->isChecked();
    n.VlastniProzrazeniOdpovedi = Prozrazeni->ckbVlastniTextProzrazeni->isChecked();
    n.VlastniTextProzrazeniOdpovediOK = Prozrazeni->TextOK;
    n.VlastniTextProzrazeniOdpovediKO = Prozrazeni->TextKO;
    k->SetDrawCaption(CheckBoxDrawCaption->isChecked());
    k->SetCaption(edtNadpis->text());
    k->SetCaptionAlignment(static_cast<TAlignment>(ZarovnaniNadpisu->checkedId()));
    k->SetBackgroundColor(BarvaPozadiSample->Barva());
    k->SetTransparent(ckbPruhledne->isChecked());
    k->SetFont(Pismo);
    k->SetTextEffects(Efekty);
    k->SetCaptionFont(PismoNadpisu);
    k->SetCaptionTextEffects(EfektyNadpisu);
    k->SetParentFont(ckbPismoStranky->isChecked());
    k->SetWordWrap(ckbZalamovat->isChecked());
    k->SetColumns(v_dlg::HodnotaSpinu(edtPocetSloupcu));
    k->SetDrawBorder(ckbRamecek->isChecked());
    k->SetCheckSize(v_dlg::HodnotaSpinu(edtCheckSize));
    // A layout or style without a button of its own stays as it was.
    if (Usporadani->checkedId() >= 0)
        k->SetLayout(static_cast<TLayout>(Usporadani->checkedId()));
    if (Tvar->checkedId() >= 0)
        k->SetStyle(static_cast<TCheckStyle>(Tvar->checkedId()));
    QStringList polozky, body;
    for (int r = 0; r < PocetPolozek(); ++r) {
        polozky << Bunka(r, colText);
        body << Bunka(r, colBody);
    }
    // Items and points are stored from the grid rows in order; the pictures follow by the same
    // indices.
    k->SetItems(polozky);
    k->BodyZaOdpovedi = body;
    for (int r = 0; r < PocetPolozek(); ++r)
        k->NastavObrazekPolozky(r, m_obrazky[static_cast<size_t>(r)]);
    // Closes the dialog with result 1.
    done(1);
}
