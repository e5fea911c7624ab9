/*
 * Builds the property dialog of a word problem and carries its data both ways. The basic tab holds
 * position, size, name and the reveal settings. A values tab holds a grid of descriptions and
 * numbers. A points tab holds a read-only numbered overview of that grid, the points and the right
 * procedures. NactiVlastnosti fills the fields and keeps a snapshot of the values grid and the
 * procedures text, and OKBtnClick runs both checks before writing back. It replaces values and
 * procedures only when they differ from that snapshot. The overview is refilled from the values
 * grid by PageControl1Change, which also runs after each row insert or delete but does nothing
 * unless the points tab is current.
 */
#include "v_slovul.h"

#include "Formatting.h"
#include "Texty.h"
#include "b_slovniuloha.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxEdit.h"
#include "UmisteniOken.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

Tv_slovul_dlg::Tv_slovul_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaSlovniUloha, 86, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    // ---- Základní ----
    TabSheetZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    // The cast relies on PridejZakladku giving every tab a QVBoxLayout.
    auto* zl = static_cast<QVBoxLayout*>(TabSheetZakladni->layout());
    PridejZakladniPole(zl, true);
    // False builds the group without the shared third button, so only the separate right and wrong
    // text buttons exist.
    Prozrazeni = new TSkupinaProzrazeni(TabSheetZakladni, false);
    zl->addWidget(Prozrazeni);
    zl->addStretch();

    vytvorZalozkuZadani();
    vytvorZalozkuBody();

    // The values grid starts with one row, and both of its cells get real empty items.
    NastavBunku(StringGridUdaje, 0, 0, QString());
    NastavBunku(StringGridUdaje, 0, 1, QString());
    // Both grids share one insert and one delete handler, and each works on the values grid.
    // Pressing them in the read-only overview therefore still edits the values.
    for (TTabulkaRadku* m : {StringGridUdaje, StringGridZadani}) {
        m->OnInsert = [this] { Action_InsRowExecute(); };
        m->OnDelete = [this] { Action_DelRowExecute(); };
        // The values are checked only when the focus moves to another widget on the same tab, as
        // JeOdchodVedle decides. Switching tabs or moving into the grid's own cell editor does not
        // check them.
        m->OnExit = [this, m](QWidget* kam) {
            if (JeOdchodVedle(m, kam))
                ZkontrolujUdaje();
        };
    }
    connect(Action_InsRow, &QAction::triggered, this, &Tv_slovul_dlg::Action_InsRowExecute);
    connect(Action_DelRow, &QAction::triggered, this, &Tv_slovul_dlg::Action_DelRowExecute);
    connect(PageControl1, &QTabWidget::currentChanged, this, &Tv_slovul_dlg::PageControl1Change);
}

void Tv_slovul_dlg::vytvorZalozkuZadani()
{
    TabSheetZadani = PridejZalozku(Texty::sZalozkaZadani, QStringLiteral("TabSheetZadani"));
    auto* al = static_cast<QVBoxLayout*>(TabSheetZadani->layout());
    al->addWidget(new QLabel(Texty::sCiselneUdaje, TabSheetZadani));
    auto* nastroje = new QToolBar(TabSheetZadani);
    Action_InsRow = v_dlg::AkceNastroju(nastroje, Texty::sNovaHodnota, "Action_InsRow", Texty::sNovaHodnotaTip);
    Action_DelRow = v_dlg::AkceNastroju(nastroje, Texty::sOdstranitHodnotu, "Action_DelRow", Texty::sOdstranitHodnotuTip);
    al->addWidget(nastroje);
    // Two columns: the description and the number.
    StringGridUdaje = new TTabulkaRadku(1, 2, TabSheetZadani);
    StringGridUdaje->setObjectName(QStringLiteral("StringGridUdaje"));
    StringGridUdaje->setHorizontalHeaderLabels({Texty::sPopisHodnoty, Texty::sHodnota});
    StringGridUdaje->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    StringGridUdaje->verticalHeader()->hide();
    al->addWidget(StringGridUdaje, 1);
    auto* vzhled = new QGroupBox(Texty::sSkupinaVzhled, TabSheetZadani);
    auto* vl = new QHBoxLayout(vzhled);
    auto* btnPismo = v_dlg::Prvek<QPushButton>(vzhled, "FontBtn", Texty::sPismo);
    ckbPismoStranky = v_dlg::Prvek<QCheckBox>(vzhled, "ckbPismoStranky", Texty::sPouzitPismoStranky);
    vl->addWidget(btnPismo);
    vl->addWidget(ckbPismoStranky);
    vl->addStretch();
    al->addWidget(vzhled);
    connect(btnPismo, &QPushButton::clicked, this, &Tv_slovul_dlg::FontBtnClick);
}

void Tv_slovul_dlg::vytvorZalozkuBody()
{
    TabSheetBody = PridejZalozku(Texty::sZalozkaBody, QStringLiteral("TabSheetBody"));
    auto* bl = static_cast<QVBoxLayout*>(TabSheetBody->layout());
    auto* horni = new QHBoxLayout;
    // It mirrors the values grid with a running number in front, so its cells are never edited
    // directly.
    StringGridZadani = new TTabulkaRadku(0, 3, TabSheetBody);
    StringGridZadani->setObjectName(QStringLiteral("StringGridZadani"));
    StringGridZadani->setHorizontalHeaderLabels({Texty::sCislo, Texty::sPopisHodnoty, Texty::sHodnota});
    StringGridZadani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridZadani->verticalHeader()->hide();
    // The description takes what the number and the value leave: the overview needs no scrolling sideways.
    StringGridZadani->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    StringGridZadani->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    StringGridZadani->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    horni->addWidget(StringGridZadani, 1);
    // Rows of a line each: at the grid's roomy default only two values showed in the overview.
    const int radek = StringGridZadani->fontMetrics().height() + 4;
    StringGridZadani->verticalHeader()->setMinimumSectionSize(radek);
    StringGridZadani->verticalHeader()->setDefaultSectionSize(radek);
    // For example, with a font height of 13 a row is 17 pixels, and the minimum is the header plus
    // 51 plus 4.
    StringGridZadani->setMinimumHeight(StringGridZadani->horizontalHeader()->sizeHint().height() + 3 * radek + 4);
    // SkupinaBodu creates both spin boxes and stores them in these fields through its reference
    // parameters.
    QGroupBox* body = SkupinaBodu(TabSheetBody, edtBodyZaSpravnou, edtBodyZaSpatnou);
    // The points stand below the overview, not beside it: beside them the grid was too narrow
    // for its own column captions.
    bl->addLayout(horni, 1);
    bl->addWidget(body);
    auto* postupy = new QGroupBox(Texty::sSpravnePostupy, TabSheetBody);
    auto* pl = new QVBoxLayout(postupy);
    MemoSpravnePostupy = v_dlg::Prvek<QPlainTextEdit>(postupy, "MemoSpravnePostupy");
    // Three procedures show at once, more scroll; the overview above takes the rest of the tab.
    MemoSpravnePostupy->setFixedHeight(3 * MemoSpravnePostupy->fontMetrics().lineSpacing() + 10);
    pl->addWidget(MemoSpravnePostupy);
    auto* poznamka = new QLabel(Texty::sPoznamkaPostupy, postupy);
    poznamka->setWordWrap(true);
    pl->addWidget(poznamka);
    bl->addWidget(postupy);
}

QString Tv_slovul_dlg::Bunka(int radek, int sloupec) const
{
    // Only the values grid is read here, and a cell without an item reads as empty.
    const QTableWidgetItem* item = StringGridUdaje->item(radek, sloupec);
    return item ? item->text() : QString();
}

void Tv_slovul_dlg::NastavBunku(QTableWidget* mrizka, int radek, int sloupec, const QString& text)
{
    // An existing item is reused; otherwise a new one is created, and the grid takes ownership of
    // it.
    if (QTableWidgetItem* item = mrizka->item(radek, sloupec))
        item->setText(text);
    else
        mrizka->setItem(radek, sloupec, new QTableWidgetItem(text));
}

bool Tv_slovul_dlg::JedenPrazdnyRadek() const
{
    // Exactly one row with both cells empty stands for "no values". Two empty rows do not count.
    return StringGridUdaje->rowCount() == 1 && Bunka(0, 0).isEmpty() && Bunka(0, 1).isEmpty();
}

QStringList Tv_slovul_dlg::ObsahUdaju() const
{
    // The rows are flattened into pairs, for example ("a","1") and ("b","2") into
    // {"a","1","b","2"}. Comparing two such lists therefore catches edited cells as well as
    // inserted or deleted rows.
    QStringList obsah;
    for (int r = 0; r < StringGridUdaje->rowCount(); ++r)
        obsah << Bunka(r, 0) << Bunka(r, 1);
    return obsah;
}

void Tv_slovul_dlg::NactiVlastnosti(TbaseSlovniUloha* komponenta)
{
    // Kept for OKBtnClick, which writes into the same component.
    m_komponenta = komponenta;
    // NactiZaklad also remembers the component's page, which the name check in ZkontrolujZaklad
    // needs.
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    Prozrazeni->Nacti(komponenta->BarevneZvyraznovatSpravnouOdpoved, komponenta->VlastniProzrazeniOdpovedi,
                      komponenta->VlastniTextProzrazeniOdpovediOK, komponenta->VlastniTextProzrazeniOdpovediKO);
    // The dialog edits this copy of the font, and it reaches the component only on OK.
    Pismo = komponenta->Font();
    ckbPismoStranky->setChecked(komponenta->ParentFont());
    v_dlg::NactiSpin(edtBodyZaSpravnou, komponenta->BodyZaSpravnou);
    v_dlg::NactiSpin(edtBodyZaSpatnou, komponenta->BodyZaSpatnou);
    const auto& hodnoty = komponenta->Hodnoty;
    // There is always at least one row to type into. With zero values the grid has one empty row,
    // which JedenPrazdnyRadek reads as no values.
    StringGridUdaje->setRowCount(std::max<int>(1, static_cast<int>(hodnoty.size())));
    for (size_t i = 0; i < hodnoty.size(); ++i) {
        NastavBunku(StringGridUdaje, static_cast<int>(i), 0, hodnoty[i].Jmeno);
        // The number is shown as FloatToStr text, which may not round-trip exactly. This is why OK
        // compares against the snapshot instead of re-parsing untouched values.
        NastavBunku(StringGridUdaje, static_cast<int>(i), 1, FloatToStr(hodnoty[i].Hodnota));
    }
    // The snapshot is taken after filling, so it matches exactly what the grid shows.
    m_nacteneUdaje = ObsahUdaju();
    MemoSpravnePostupy->setPlainText(komponenta->SpravnePostupy.join(QLatin1Char('\n')));
    // The snapshot is taken from the editor's own text, so OK compares like with like.
    m_nactenePostupy = MemoSpravnePostupy->toPlainText();
    PageControl1->setCurrentWidget(TabSheetZadani);
}

bool Tv_slovul_dlg::ZkontrolujUdaje()
{
    if (JedenPrazdnyRadek())
        return true;
    // Only the value column is checked; descriptions may hold anything, including nothing.
    for (int r = 0; r < StringGridUdaje->rowCount(); ++r)
        if (!v_dlg::JeReal(Bunka(r, 1))) {
            // The tab is switched and the bad cell selected and focused before the message, so the
            // author sees the cell the message is about.
            PageControl1->setCurrentWidget(TabSheetZadani);
            StringGridUdaje->setCurrentCell(r, 1);
            StringGridUdaje->setFocus(Qt::OtherFocusReason);
            ShowDlgMsg(Format(Texty::sNeniRealneCislo, {Bunka(r, 1)}), dmkError, dmbOK);
            return false;
        }
    return true;
}

void Tv_slovul_dlg::Action_InsRowExecute()
{
    // The new row goes above the current one. When no cell is current, currentRow is -1 and the
    // row goes to the top.
    const int radek = std::max(0, StringGridUdaje->currentRow());
    StringGridUdaje->insertRow(radek);
    NastavBunku(StringGridUdaje, radek, 0, QString());
    NastavBunku(StringGridUdaje, radek, 1, QString());
    StringGridUdaje->setCurrentCell(radek, 0);
    // This refreshes the overview only if the points tab is the one showing.
    PageControl1Change();
}

void Tv_slovul_dlg::Action_DelRowExecute()
{
    const int radek = StringGridUdaje->currentRow();
    // The last row is cleared instead of removed, so the grid never has zero rows. With several
    // rows and none current, nothing is deleted.
    if (StringGridUdaje->rowCount() <= 1) {
        NastavBunku(StringGridUdaje, 0, 0, QString());
        NastavBunku(StringGridUdaje, 0, 1, QString());
    } else if (radek >= 0) {
        StringGridUdaje->removeRow(radek);
    }
    PageControl1Change();
}

void Tv_slovul_dlg::PageControl1Change()
{
    // On other tabs the overview is left stale; it is rebuilt when the points tab becomes current.
    if (PageControl1->currentWidget() != TabSheetBody)
        return;
    const int pocet = StringGridUdaje->rowCount();
    StringGridZadani->setRowCount(pocet);
    for (int r = 0; r < pocet; ++r) {
        // For example, three values give the rows 1, 2 and 3.
        NastavBunku(StringGridZadani, r, 0, IntToStr(r + 1));
        NastavBunku(StringGridZadani, r, 1, Bunka(r, 0));
        NastavBunku(StringGridZadani, r, 2, Bunka(r, 1));
    }
}

void Tv_slovul_dlg::FontBtnClick()
{
    // A chosen font turns off the page font. A cancelled dialog leaves both the font and the box
    // as they were.
    if (VyberPismo(Pismo, this))
        ckbPismoStranky->setChecked(false);
}

void Tv_slovul_dlg::OKBtnClick()
{
    // The basic fields are checked first. A failing check has already shown its message or focus,
    // and the dialog stays open.
    if (!ZkontrolujZaklad(m_komponenta->objectName()) || !ZkontrolujUdaje())
        return;
    TbaseSlovniUloha* k = m_komponenta;
    // Cislo would give 0 for bad text, but ZkontrolujZaklad has just confirmed that every one of
    // these fields holds an integer.
    k->move(Cislo(edtX), Cislo(edtY));
    k->resize(Cislo(edtSirka), Cislo(edtVyska));
    k->setObjectName(edtJmeno->text());
    k->SetViditelne(ckbViditelne->isChecked());
    k->BarevneZvyraznovatSpravnouOdpoved = Prozrazeni->ckbBarevneZvyraznovatSpravnouOdpoved->isChecked();
    k->VlastniProzrazeniOdpovedi = Prozrazeni->ckbVlastniTextProzrazeni->isChecked();
    k->VlastniTextProzrazeniOdpovediOK = Prozrazeni->TextOK;
    k->VlastniTextProzrazeniOdpovediKO = Prozrazeni->TextKO;
    k->SetFont(Pismo);
    k->SetParentFont(ckbPismoStranky->isChecked());
    k->BodyZaSpravnou = v_dlg::HodnotaSpinu(edtBodyZaSpravnou);
    k->BodyZaSpatnou = v_dlg::HodnotaSpinu(edtBodyZaSpatnou);
    // Values the author left as loaded keep their exact stored numbers.
    if (ObsahUdaju() != m_nacteneUdaje) {
        k->Hodnoty.clear();
        // When the grid was changed down to a single empty row, the component ends up with no
        // values.
        if (!JedenPrazdnyRadek())
            for (int r = 0; r < StringGridUdaje->rowCount(); ++r)
                k->Hodnoty.push_back({Bunka(r, 0), StrToFloatAnySeparator(Bunka(r, 1))});
    }
    // This is called whether or not the values changed.
    k->NaplnTabulkuZadani();
    const QString postupy = MemoSpravnePostupy->toPlainText();
    if (postupy != m_nactenePostupy)
        k->SpravnePostupy = postupy.isEmpty() ? QStringList() : postupy.split(QLatin1Char('\n'));
    // Closes the dialog with result 1, the accepted code.
    done(1);
}
