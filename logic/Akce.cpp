/*
 * Implements the action tree editor in two parts: a QTreeView subclass that draws structure guide
 * lines, keeps selections contiguous and handles drags inside itself, and a widget that owns the
 * tree model, builds named QActions for the toolbar and popup menu and runs the edit dialogs. Each
 * command reads the selection from the view as sorted flat positions, asks the model to change,
 * then calls poZmene, which re-expands the tree, reselects by position and refreshes command
 * states. Commands are looked up by object name in m_akce, so vytvorPrikazy must run before Akce
 * or AktualizujAkce. A static initializer registers a factory that lets the property dialogs
 * create the editor through TEditorAkciDialogu.
 */
#include "Akce.h"

#include "EditorContext.h"
#include "DokumentTestu.h"
#include "d_stranka.h"
#include "IkonyAkci.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "EditorAkciDialogu.h"
#include "v_spolecne.h"

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Pixel width of one nesting level; it is both the view's indentation and the step between the
// vertical guide lines in drawRow, so each line sits under its level's indent.
constexpr int odsazeni = 23;
// Guide line colours: a line takes barvaCyklu when the block it belongs to starts or ends with a
// loop code, and barvaPodminky for every other block.
const QColor barvaPodminky(0, 128, 0);
const QColor barvaCyklu(0, 0, 255);

} // namespace

// ---- The view ----

TStromAkci::TStromAkci(TAkceEditor* editor, QWidget* parent) : QTreeView(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("TreeView_akce"));
    setHeaderHidden(true);
    // The model's checks treat a selection as a run of flat positions, so only contiguous rows may
    // be selected; mousePressEvent also strips Ctrl for the same reason.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(false);
    // Nodes cannot be collapsed: positions count every node in pre-order, and the editor calls
    // expandAll after every change so all of them stay visible.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(odsazeni);
    setIconSize(QSize(VelikostIkonyAkce, VelikostIkonyAkce));
    setUniformRowHeights(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // The model never decodes the dragged data; dropEvent passes the target position to the
    // editor's Presun, which does the move.
    setDragDropMode(QAbstractItemView::InternalMove);
    // The menu request is handled by the editor, which connects customContextMenuRequested to
    // zobrazMenu.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

// The editor sets its own TAkceStromModel as this view's model in its constructor; the static cast
// relies on that.
TAkceStromModel* TStromAkci::Model() const { return static_cast<TAkceStromModel*>(model()); }

// Returns the selected rows as flat pre-order positions, sorted ascending; empty when there is no
// selection model.
std::vector<int> TStromAkci::Vyber() const
{
    std::vector<int> v;
    if (!selectionModel())
        return v;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        v.push_back(Model()->PoziceIndexu(i));
    // selectedRows follows the order of the selection ranges, not position order, while the
    // model's checks take front() and back() as the first and last rows.
    std::sort(v.begin(), v.end());
    return v;
}

// -1 when there is no current index, because PoziceIndexu maps an invalid index to -1.
int TStromAkci::Aktualni() const { return Model()->PoziceIndexu(currentIndex()); }

// Restores a selection by position after a model reset; positions with no node, such as -1, are
// skipped. The current index is set with NoUpdate so it does not alter the selection, and the
// whole selection is then replaced in one call.
void TStromAkci::NastavVyber(const std::vector<int>& pozice, int aktualni)
{
    QItemSelection vyber;
    for (int p : pozice) {
        const QModelIndex i = Model()->IndexPozice(p);
        if (i.isValid())
            vyber.select(i, i);
    }
    const QModelIndex a = Model()->IndexPozice(aktualni);
    if (a.isValid())
        selectionModel()->setCurrentIndex(a, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->clearCurrentIndex();
    // The Rows flag widens each index to its whole row, matching SelectRows.
    selectionModel()->select(vyber, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (a.isValid())
        scrollTo(a);
}

int TStromAkci::PoziceNaBode(QPoint bod) const { return Model()->PoziceIndexu(indexAt(bod)); }

// Paints the normal row, then the guides. For a node at depth L, a vertical line is drawn at each
// ancestor level k below L in that ancestor's colour. In line style (zrsCary) a node inside a
// block gets a short tick off its parent's line, and an end node draws an elbow that closes its
// block; in the other style begin and end nodes only get 3-pixel stubs.
void TStromAkci::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    const TAkceStromModel* m = Model();
    const int p = m->PoziceIndexu(index);
    if (p < 0)
        return;
    const QRect r = option.rect;
    const int top = r.top();
    const int bottom = r.bottom();
    const int w = VelikostIkonyAkce;
    // Centre of the icon column at level k, corrected for horizontal scrolling. Example with an
    // icon size of 16, left edge 0 and no scroll: level 2 gives 2*23 + 0 + 8 = 54.
    auto x = [&](int k) { return k * odsazeni + r.left() + w / 2 - horizontalScrollBar()->value(); };
    auto barva = [m](int pozice) {
        return IsLoopBegin(m->Akce(pozice).Kod) || IsLoopEnd(m->Akce(pozice).Kod) ? barvaCyklu : barvaPodminky;
    };
    const int L = m->Hloubka(p);
    const QString& kod = m->Akce(p).Kod;
    painter->save();
    auto svisle = [&] {
        // Each segment runs from one pixel below the row to one pixel above it, so lines of
        // adjacent rows join without gaps.
        for (int k = L - 1; k >= 0; --k) {
            painter->setPen(QPen(barva(m->PredekNaUrovni(p, k)), 1));
            painter->drawLine(x(k), bottom + 1, x(k), top - 1);
        }
    };
    if (m->Styl() == zrsCary) {
        // End nodes get no tick: they are siblings of their begin node and draw the elbow below
        // instead.
        if (L > 0 && !IsBlockEnd(kod)) {
            painter->setPen(QPen(barva(m->PredekNaUrovni(p, L - 1)), 1));
            const int y = top + (bottom - top) / 2;
            painter->drawLine(x(L - 1), y, x(L - 1) + odsazeni / 3, y);
        }
        if (L > 0)
            svisle();
        // End nodes sit at the same depth as their begin node, so x(L) is the column of the body's
        // line; the elbow continues it from the row's top to a third of its height and turns right
        // to the row's edge.
        if (IsBlockEnd(kod)) {
            painter->setPen(QPen(barva(p), 1));
            const int y = top + (bottom - top) / 3;
            painter->drawLine(x(L), top, x(L), y);
            painter->drawLine(x(L), y, r.right(), y);
        }
    } else {
        if (L > 0)
            svisle();
        // In icon style a begin node starts its body line with a stub at its bottom and an end
        // node finishes it with a stub at its top.
        if (IsBlockBegin(kod)) {
            painter->setPen(QPen(barva(p), 1));
            painter->drawLine(x(L), bottom, x(L), bottom - 3);
        } else if (IsBlockEnd(kod)) {
            painter->setPen(QPen(barva(p), 1));
            painter->drawLine(x(L), top, x(L), top + 3);
        }
    }
    painter->restore();
}

// Refuses, with the model's reason, a selection that cannot be moved before Qt builds the drag;
// the move itself happens in dropEvent.
void TStromAkci::startDrag(Qt::DropActions supportedActions)
{
    QString duvod;
    if (!Model()->LzeProvest(TOperaceVyberu::Presunout, Vyber(), duvod)) {
        ShowDlgMsg(duvod, dmkWarning, dmbOK);
        return;
    }
    QTreeView::startDrag(supportedActions);
}

// Only drags that started in this same view are accepted.
void TStromAkci::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TStromAkci::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The base call updates the drop indicator and auto-scroll; the proposed action is then
    // accepted whatever the base decided, since the model checks the target in Presun.
    QTreeView::dragMoveEvent(event);
    event->acceptProposedAction();
}

void TStromAkci::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // -1 when the drop lands below the last row.
    const int cil = PoziceNaBode(event->position().toPoint());
    // The model is rearranged here; the view must not remove the dragged rows afterwards.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The base dropEvent is not called, so auto-scroll and the drag state are reset here, before
    // the model is rebuilt.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    // Presun resets the model and sets the new selection through poZmene.
    m_editor->Presun(cil);
}

void TStromAkci::mousePressEvent(QMouseEvent* event)
{
    // A left click on empty space clears the selection and is not passed on.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid()) {
        clearSelection();
        return;
    }
    // Ctrl adds nothing: a selection is always a Shift range.
    if (event->modifiers() & Qt::ControlModifier) {
        // A copy of the event without Ctrl, so the base class treats it as a plain or Shift click
        // and cannot create a non-contiguous selection.
        QMouseEvent bezCtrl(event->type(), event->position(), event->globalPosition(), event->button(),
                            event->buttons(), event->modifiers() & ~Qt::ControlModifier);
        QTreeView::mousePressEvent(&bezCtrl);
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TStromAkci::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a row opens the editor matching the current node; on empty space the base
    // class handles it.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        m_editor->Editovat();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

// Space edits, Insert adds and Delete removes; every other key, including navigation, goes to the
// base class.
void TStromAkci::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space: m_editor->Editovat(); return;
    case Qt::Key_Insert: m_editor->PridejAkci(); return;
    case Qt::Key_Delete: m_editor->Smazat(); return;
    default: QTreeView::keyPressEvent(event);
    }
}

// ---- The editor ----

TAkceEditor::TAkceEditor(QWidget* parent) : QWidget(parent), m_model(m_styl)
{
    // m_model was built from m_styl, which is declared before it, so the default style is already
    // set.
    setObjectName(QStringLiteral("AkceEditor"));
    m_strom = new TStromAkci(this, this);
    m_strom->setModel(&m_model);

    // The commands must exist before the toolbar fetches them by name and before AktualizujAkce
    // dereferences them.
    vytvorPrikazy();

    m_nastroje = new QToolBar(this);
    m_nastroje->setObjectName(QStringLiteral("ToolBarAkce"));
    m_nastroje->setIconSize(QSize(VelikostIkonyAkce, VelikostIkonyAkce));
    m_nastroje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar offers only adding an action and the generic delete and edit commands, which
    // choose by the current node.
    m_nastroje->addAction(Akce(QStringLiteral("Action_PridejAkci")));
    m_nastroje->addAction(Akce(QStringLiteral("Action_Smazat")));
    m_nastroje->addAction(Akce(QStringLiteral("Action_Editovat")));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(m_nastroje);
    l->addWidget(m_strom, 1);

    connect(m_strom, &QWidget::customContextMenuRequested, this, [this](QPoint bod) { zobrazMenu(bod); });
    // Command states follow both the selection and the current index, since either can change
    // without the other.
    connect(m_strom->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { AktualizujAkce(); });
    connect(m_strom->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AktualizujAkce(); });
    // Sets the initial states for an empty tree.
    AktualizujAkce();
}

// Every command of the toolbar and the menu, kept by its object name.
void TAkceEditor::vytvorPrikazy()
{
    // One table row per command; ikona -1 means no icon and a null napoveda means no tooltip.
    struct Prikaz {
        const char* jmeno;
        const QString* text;
        const QString* napoveda;
        int ikona;
        void (TAkceEditor::*provest)();
    };
    const Prikaz prikazy[] = {
        {"Action_PridejAkci", &Texty::sAkceNovaAkce, &Texty::sAkceNovaAkceHint, 0, &TAkceEditor::PridejAkci},
        {"Action_EditovatAkci", &Texty::sAkceEditovatAkci, &Texty::sAkceEditovatAkciHint, -1,
         &TAkceEditor::EditovatAkci},
        {"Action_SmazatAkci", &Texty::sAkceOdstranitAkci, &Texty::sAkceOdstranitAkciHint, -1,
         &TAkceEditor::SmazatAkci},
        {"Action_NovaPodminka", &Texty::sAkceNovaPodminka, nullptr, 13, &TAkceEditor::NovaPodminka},
        {"Action_PodminkaProVybraneAkce", &Texty::sAkcePodminkaProVybrane, nullptr, -1,
         &TAkceEditor::PodminkaProVybraneAkce},
        {"Action_EditovatPodminku", &Texty::sAkceEditovatPodminku, nullptr, -1, &TAkceEditor::EditovatPodminku},
        {"Action_SmazatPodminku", &Texty::sAkceSmazatPodminku, nullptr, -1, &TAkceEditor::SmazatPodminku},
        {"Action_NovyCyklus", &Texty::sAkceNovyCyklus, nullptr, 17, &TAkceEditor::NovyCyklus},
        {"Action_CyklusProVybraneAkce", &Texty::sAkceCyklusProVybrane, nullptr, -1,
         &TAkceEditor::CyklusProVybraneAkce},
        {"Action_EditovatCyklus", &Texty::sAkceEditovatCyklus, nullptr, -1, &TAkceEditor::EditovatCyklus},
        {"Action_SmazatCyklus", &Texty::sAkceSmazatCyklus, nullptr, -1, &TAkceEditor::SmazatCyklus},
        {"Action_Editovat", &Texty::sAkceEditovat, &Texty::sAkceEditovatHint, -1, &TAkceEditor::Editovat},
        {"Action_Smazat", &Texty::sAkceOdstranit, &Texty::sAkceOdstranitHint, -1, &TAkceEditor::Smazat},
    };
    for (const Prikaz& p : prikazy) {
        // Parented to the editor, which therefore owns every command.
        auto* a = new QAction(*p.text, this);
        a->setObjectName(QString::fromLatin1(p.jmeno));
        if (p.napoveda)
            a->setToolTip(ZalomeniRadku(*p.napoveda));
        if (p.ikona >= 0)
            a->setIcon(QIcon(IkonaAkce(p.ikona)));
        // The member pointer is copied so the lambda captures it by value rather than a reference
        // to the loop variable.
        const auto provest = p.provest;
        // Each trigger runs the command and then refreshes every command's state, because a
        // command can change the model or the selection.
        connect(a, &QAction::triggered, this, [this, provest] {
            (this->*provest)();
            AktualizujAkce();
        });
        // Keyed by object name; a later row with the same name would replace the earlier one in
        // the map.
        m_akce[a->objectName()] = a;
    }
}

// Refreshes the states first so the menu matches the current selection; each nullptr entry becomes
// a separator.
void TAkceEditor::zobrazMenu(QPoint bod)
{
    AktualizujAkce();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupMenuAkce"));
    const char* polozky[] = {"Action_PridejAkci",
                             "Action_EditovatAkci",
                             "Action_SmazatAkci",
                             nullptr,
                             "Action_NovaPodminka",
                             "Action_PodminkaProVybraneAkce",
                             "Action_EditovatPodminku",
                             "Action_SmazatPodminku",
                             nullptr,
                             "Action_NovyCyklus",
                             "Action_CyklusProVybraneAkce",
                             "Action_EditovatCyklus",
                             "Action_SmazatCyklus"};
    for (const char* p : polozky) {
        if (p)
            menu.addAction(Akce(QString::fromLatin1(p)));
        else
            menu.addSeparator();
    }
    // The context menu request of a scroll area gives a position in viewport coordinates, hence
    // the viewport mapping.
    menu.exec(m_strom->viewport()->mapToGlobal(bod));
}

// Returns nullptr for an unknown name.
QAction* TAkceEditor::Akce(const QString& jmeno) const
{
    const auto it = m_akce.find(jmeno);
    return it == m_akce.end() ? nullptr : it->second;
}

// The current style is passed to the model before loading, so every node gets its name and icon in
// that style; an exception from Nacti propagates with the model left empty.
void TAkceEditor::NactiStromAkci(const TAkceList& seznam)
{
    m_model.NastavStyl(m_styl);
    m_model.Nacti(seznam);
    RozvinStromAkci();
    AktualizujAkce();
}

void TAkceEditor::UlozStromAkci(TAkceList& seznam) const { m_model.Uloz(seznam); }

// Needed after each model reset, which rebuilds every index.
void TAkceEditor::RozvinStromAkci() { m_strom->expandAll(); }

// Selects position 0 only when the list has at least one node.
void TAkceEditor::ZobrazStromAkci()
{
    RozvinStromAkci();
    if (m_model.Pocet() > 0)
        m_strom->NastavVyber({0}, 0);
}

// True only when there is a current node and exactly one selected row; the current index need not
// be one of the selected rows.
bool TAkceEditor::jedenVybrany() const { return m_strom->Aktualni() >= 0 && m_strom->Vyber().size() == 1; }

// Runs after every model change: the reset dropped the expansion state and the selection, so the
// tree is expanded again, the given positions are selected and the command states are refreshed.
void TAkceEditor::poZmene(const std::vector<int>& vyber, int aktualni)
{
    RozvinStromAkci();
    m_strom->NastavVyber(vyber, aktualni);
    AktualizujAkce();
}

// The new action goes after the highest selected position, or into it when that node begins a
// block; it is then selected and made current.
void TAkceEditor::PridejAkci()
{
    TdlgEditaceAkce dlg(this);
    dlg.AkceStranky = AkceStranky;
    dlg.Stranka = Stranka;
    // Any result other than 1 leaves the list unchanged.
    if (SluzbaDialogu().Spust(dlg) != 1)
        return;
    const int p = m_model.Pridej(m_strom->Vyber(), dlg.Kod, dlg.Parametr);
    poZmene({p}, p);
}

void TAkceEditor::EditovatAkci()
{
    const int p = m_strom->Aktualni();
    // Conditions and loops are edited through their own dialogs, so only simple actions proceed.
    if (p < 0 || !IsSimpleAction(m_model.Akce(p).Kod))
        return;
    if (m_strom->Vyber().size() > 1) {
        ShowDlgMsg(Texty::sNelzeEditovatViceAkci, dmkWarning, dmbOK);
        return;
    }
    TdlgEditaceAkce dlg(this);
    dlg.Kod = m_model.Akce(p).Kod;
    dlg.Parametr = m_model.Akce(p).Parametr;
    dlg.AkceStranky = AkceStranky;
    dlg.Stranka = Stranka;
    if (SluzbaDialogu().Spust(dlg) != 1)
        return;
    // Zmen keeps the node and its children, so positions stay valid for the reselection.
    m_model.Zmen(p, dlg.Kod, dlg.Parametr);
    poZmene({p}, p);
}

// A single simple action is deleted at once, without the range check or a confirmation; a
// multi-row selection must pass LzeProvest for Smazat and a yes/no question. Nothing is selected
// afterwards.
void TAkceEditor::SmazatAkci()
{
    const int p = m_strom->Aktualni();
    if (p < 0)
        return;
    const std::vector<int> vyber = m_strom->Vyber();
    if (vyber.size() <= 1) {
        if (!IsSimpleAction(m_model.Akce(p).Kod))
            return;
        m_model.SmazVybrane({p});
        poZmene({}, -1);
        return;
    }
    QString duvod;
    if (!m_model.LzeProvest(TOperaceVyberu::Smazat, vyber, duvod)) {
        ShowDlgMsg(duvod, dmkWarning, dmbOK);
        return;
    }
    if (ShowDlgMsg(Texty::sOpravduSmazatAkce, dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    m_model.SmazVybrane(vyber);
    poZmene({}, -1);
}

// Adds an empty condition or loop: the begin node at the insertion spot and its end node right
// after it, with the begin node selected.
void TAkceEditor::novaStruktura(bool podminka)
{
    QString kod, parametr;
    if (podminka) {
        TdlgEditacePodminky dlg(this);
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        kod = dlg.Kod;
        parametr = dlg.Parametr;
    } else {
        TdlgEditaceCyklu dlg(this);
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        kod = dlg.Kod;
        parametr = dlg.Parametr;
    }
    const int p = m_model.PridejStrukturu(m_strom->Vyber(), kod, parametr);
    poZmene({p}, p);
}

void TAkceEditor::NovaPodminka() { novaStruktura(true); }
void TAkceEditor::NovyCyklus() { novaStruktura(false); }

// The selection is checked before the dialog opens, so no parameters are asked for a selection
// that cannot be wrapped; Obal repeats the check and returns -1 if it fails.
void TAkceEditor::obalVyber(bool podminka)
{
    const std::vector<int> vyber = m_strom->Vyber();
    QString duvod;
    if (!m_model.LzeProvest(podminka ? TOperaceVyberu::PridatPodminku : TOperaceVyberu::PridatCyklus, vyber, duvod)) {
        ShowDlgMsg(duvod, dmkError, dmbOK);
        return;
    }
    QString kod, parametr;
    if (podminka) {
        TdlgEditacePodminky dlg(this);
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        kod = dlg.Kod;
        parametr = dlg.Parametr;
    } else {
        TdlgEditaceCyklu dlg(this);
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        kod = dlg.Kod;
        parametr = dlg.Parametr;
    }
    const int p = m_model.Obal(vyber, kod, parametr);
    poZmene({p}, p);
}

void TAkceEditor::PodminkaProVybraneAkce() { obalVyber(true); }
void TAkceEditor::CyklusProVybraneAkce() { obalVyber(false); }

// Proceeds only when the current node begins the matching kind of block; the dialog starts from
// its code and parameter, and Zmen replaces both.
void TAkceEditor::editujStrukturu(bool podminka)
{
    const int p = m_strom->Aktualni();
    if (p < 0)
        return;
    const QString& kod = m_model.Akce(p).Kod;
    if (podminka ? !IsConditionBegin(kod) : !IsLoopBegin(kod))
        return;
    if (m_strom->Vyber().size() > 1) {
        ShowDlgMsg(Texty::sNelzeEditovatViceAkci, dmkWarning, dmbOK);
        return;
    }
    QString novyKod, parametr;
    if (podminka) {
        TdlgEditacePodminky dlg(this);
        dlg.Kod = kod;
        dlg.Parametr = m_model.Akce(p).Parametr;
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        novyKod = dlg.Kod;
        parametr = dlg.Parametr;
    } else {
        TdlgEditaceCyklu dlg(this);
        dlg.Kod = kod;
        dlg.Parametr = m_model.Akce(p).Parametr;
        dlg.Stranka = Stranka;
        if (SluzbaDialogu().Spust(dlg) != 1)
            return;
        novyKod = dlg.Kod;
        parametr = dlg.Parametr;
    }
    m_model.Zmen(p, novyKod, parametr);
    poZmene({p}, p);
}

void TAkceEditor::EditovatPodminku() { editujStrukturu(true); }
void TAkceEditor::EditovatCyklus() { editujStrukturu(false); }

// Needs exactly one selected row with a matching begin node; the dialog decides whether the body
// is deleted with the structure.
void TAkceEditor::smazStrukturu(bool podminka)
{
    if (!jedenVybrany())
        return;
    const int p = m_strom->Aktualni();
    const QString& kod = m_model.Akce(p).Kod;
    if (podminka ? !IsConditionBegin(kod) : !IsLoopBegin(kod))
        return;
    TdlgSmazatRidiciStrukturu dlg(this);
    // 0 asks about a condition, 1 about a loop.
    dlg.NastavTyp(podminka ? 0 : 1);
    if (SluzbaDialogu().Spust(dlg) != mrYes)
        return;
    // With SmazatTelo the body is removed too; otherwise the body moves up to the structure's
    // place.
    m_model.SmazStrukturu(p, dlg.SmazatTelo());
    poZmene({}, -1);
}

void TAkceEditor::SmazatPodminku() { smazStrukturu(true); }
void TAkceEditor::SmazatCyklus() { smazStrukturu(false); }

// Dispatches by the current node's code; each called command repeats its own checks.
void TAkceEditor::Editovat()
{
    const int p = m_strom->Aktualni();
    if (p < 0)
        return;
    if (m_strom->Vyber().size() > 1) {
        ShowDlgMsg(Texty::sNelzeEditovatViceAkci, dmkWarning, dmbOK);
        return;
    }
    const QString& kod = m_model.Akce(p).Kod;
    if (IsConditionBegin(kod))
        EditovatPodminku();
    else if (IsLoopBegin(kod))
        EditovatCyklus();
    else
        EditovatAkci();
}

// With exactly one selected row and a current begin node, the structure is deleted; every other
// case goes to SmazatAkci.
void TAkceEditor::Smazat()
{
    const int p = m_strom->Aktualni();
    if (p < 0)
        return;
    if (m_strom->Vyber().size() == 1) {
        const QString& kod = m_model.Akce(p).Kod;
        if (IsConditionBegin(kod)) {
            SmazatPodminku();
            return;
        }
        if (IsLoopBegin(kod)) {
            SmazatCyklus();
            return;
        }
    }
    SmazatAkci();
}

// Called from dropEvent with the target position. The model leaves chyba empty for some refusals,
// so a message is shown only when it carries text. The moved nodes and their descendants become
// the selection, with the first of them current.
void TAkceEditor::Presun(int cil)
{
    const std::vector<int> vyber = m_strom->Vyber();
    if (vyber.empty())
        return;
    QString chyba;
    std::vector<int> novy;
    if (!m_model.Presun(vyber, cil, chyba, novy)) {
        if (!chyba.isEmpty())
            ShowDlgMsg(chyba, dmkError, dmbOK);
        return;
    }
    poZmene(novy, novy.empty() ? -1 : novy.front());
}

// duvod only collects LzeProvest's reasons here; none of them is shown.
void TAkceEditor::AktualizujAkce()
{
    const std::vector<int> vyber = m_strom->Vyber();
    const bool jeden = jedenVybrany();
    const int p = m_strom->Aktualni();
    const QString kod = p >= 0 ? m_model.Akce(p).Kod : QString();
    QString duvod;
    // Akce is dereferenced without a check, so every name used below must be one that
    // vytvorPrikazy created.
    auto nastav = [this](const char* jmeno, bool povolit) { Akce(QString::fromLatin1(jmeno))->setEnabled(povolit); };
    nastav("Action_PridejAkci", true);
    nastav("Action_EditovatAkci", jeden && IsSimpleAction(kod));
    nastav("Action_SmazatAkci", !vyber.empty() && m_model.LzeProvest(TOperaceVyberu::Smazat, vyber, duvod));
    // The caption switches from singular to plural when two or more rows are selected.
    Akce(QStringLiteral("Action_SmazatAkci"))
        ->setText(vyber.size() < 2 ? Texty::sAkceOdstranitAkci : Texty::sAkceOdstranitAkce);
    nastav("Action_NovaPodminka", true);
    // Wrapping is enabled only when the model would accept the current selection; inserting a new
    // structure is always enabled.
    nastav("Action_PodminkaProVybraneAkce", m_model.LzeProvest(TOperaceVyberu::PridatPodminku, vyber, duvod));
    nastav("Action_EditovatPodminku", jeden && IsConditionBegin(kod));
    nastav("Action_SmazatPodminku", jeden && IsConditionBegin(kod));
    nastav("Action_NovyCyklus", true);
    nastav("Action_CyklusProVybraneAkce", m_model.LzeProvest(TOperaceVyberu::PridatCyklus, vyber, duvod));
    nastav("Action_EditovatCyklus", jeden && IsLoopBegin(kod));
    nastav("Action_SmazatCyklus", jeden && IsLoopBegin(kod));
    nastav("Action_Editovat", jeden);
    nastav("Action_Smazat", !vyber.empty());
}

// ---- The editor on the "Akce" tab of the component property dialogs ----

namespace {

// Adapter through which the component property dialogs host a TAkceEditor via the
// TEditorAkciDialogu interface.
class TEditorAkciVDialogu final : public TEditorAkciDialogu {
public:
    // The editor is parented to rodic, so the Qt parent owns it and the adapter only keeps the
    // pointer.
    TEditorAkciVDialogu(QWidget* rodic, bool akceStranky) : m_editor(new TAkceEditor(rodic))
    {
        m_editor->setObjectName(QStringLiteral("AkceEditor"));
        m_editor->AkceStranky = akceStranky;
    }
    QWidget* Okno() override { return m_editor; }
    void NactiStromAkci(const TAkceList& seznam) override { m_editor->NactiStromAkci(seznam); }
    void UlozStromAkci(TAkceList& seznam) const override { m_editor->UlozStromAkci(seznam); }
    void ZobrazStromAkci() override { m_editor->ZobrazStromAkci(); }
    // The page description is kept as a member because the editor stores only a pointer to it.
    // Design pages also pass the test's variables and their display style; the style takes effect
    // at the next NactiStromAkci.
    void NastavStranku(const TbaseStranka& stranka) override
    {
        // The variables are those of the test the page belongs to.
        const auto* design = qobject_cast<const TdesignStranka*>(&stranka);
        m_stranka = PopisStrankyProAkce(stranka, design ? &design->Jadro().Dokument().Promenne() : nullptr);
        m_editor->Stranka = &m_stranka;
        if (design)
            m_editor->NastavZnazorneni(design->Jadro().NastaveniNavrhu().ZnazorneniRidicichStruktur);
    }

private:
    TAkceEditor* m_editor; // owned by its parent
    // Stranka points here, so this member must live as long as the editor uses it.
    TPopisStranky m_stranka;
};

// Linked in with the tree editor, so every program that has the editor gives it to the dialogs.
const bool s_editorProDialogy = [] {
    // Dynamic initialization of this namespace-scope constant installs the factory at program
    // start; TvorbaEditoruAkci yields the slot that is assigned.
    TvorbaEditoruAkci() = [](QWidget* rodic, bool akceStranky) -> std::unique_ptr<TEditorAkciDialogu> {
        return std::make_unique<TEditorAkciVDialogu>(rodic, akceStranky);
    };
    return true;
}();

} // namespace
