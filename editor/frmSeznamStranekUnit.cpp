/*
 * Shows the test's pages in a dockable window: a two-column table model (page name and page file)
 * keeps each page's visibility and the active row, and a tree view shows it, with a text label
 * standing in during modes that show no pages. Napln refills the model from the document; when
 * exactly one row was added or removed, it reports that row as an insert or a removal, and
 * otherwise it keeps the rows or resets the model. Dragging a row does not move it inside the
 * model: the model emits PresunutiPozadovano, and the window handles it through a queued
 * connection by asking the document to move the page and then selecting the page by name. The
 * context menu actions work on the selected page's name through the editor context, and UpdateAkce
 * enables them by the selection and the editor's mode.
 */
#include "frmSeznamStranekUnit.h"

#include "ErrorLogUnit.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "qxPopupMenu.h"
#include "RamecekOkna.h"

#include <QAction>
#include <QActionGroup>
#include <QDataStream>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A sheet of paper, 14 x 14: filled white for a shown page, grey for a hidden one; with lines of
// text for the column of pages, with a folded corner for the column of files.
QIcon obrazekStranky(int druh)
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Kinds: 0 a lined sheet, 1 a sheet with a folded corner, 2 a lined sheet with a green tick, 3
    // the grey hidden sheet.
    const bool schovana = druh == 3;
    p.setPen(schovana ? QColor(128, 128, 128) : QColor(0, 0, 0));
    p.setBrush(schovana ? QColor(200, 200, 200) : QColor(255, 255, 255));
    // The sheet covers pixels 2 to 11 across and 1 to 12 down, inside the 14 x 14 picture.
    p.drawRect(2, 1, 9, 11);
    if (druh == 1) {
        p.drawLine(8, 1, 11, 4);
        p.drawLine(8, 1, 8, 4);
        p.drawLine(8, 4, 11, 4);
    } else {
        p.setPen(schovana ? QColor(150, 150, 150) : QColor(0, 0, 160));
        // Three text lines, at y = 4, 6 and 8.
        for (int y = 4; y <= 9; y += 2)
            p.drawLine(4, y, 9, y);
    }
    // The green tick marks kind 2, the picture for a shown page; kind 3 is used for hidden ones.
    if (druh == 2) {
        p.setPen(QPen(QColor(0, 150, 0), 2));
        p.drawLine(7, 10, 9, 12);
        p.drawLine(9, 12, 13, 7);
    }
    return QIcon(pm);
}

QAction* akce(QWidget* okno, const char* jmeno, const QString& titulek)
{
    auto* a = new QAction(titulek, okno);
    a->setObjectName(QString::fromLatin1(jmeno));
    // The same help context as the window, so help from an action opens the page list's topic.
    a->setProperty("HelpContext", 19);
    return a;
}

} // namespace

// ---------------------------------------------------------------- the rows

TSeznamStranekModel::TSeznamStranekModel(QObject* parent) : QAbstractTableModel(parent) {}

const std::array<QIcon, 4>& TSeznamStranekModel::Obrazky()
{
    // Built once, on first use. The order is relied on: 0 and 1 are the column header pictures,
    // and 2 and 3 the row and menu pictures.
    static const std::array<QIcon, 4> obrazky{obrazekStranky(0), obrazekStranky(1), obrazekStranky(2),
                                              obrazekStranky(3)};
    return obrazky;
}

int TSeznamStranekModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int TSeznamStranekModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TSeznamStranekModel::data(const QModelIndex& index, int role) const
{
    // Guards against indexes past the rows after a refill.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TRadek& r = m_radky[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // The file as a path of this system; the test keeps it in its own form.
        return index.column() == 0 ? r.Jmeno : QVariant(WinPath::ToLocal(r.Soubor));
    case Qt::DecorationRole:
        // Only the name column has a picture: 2 for a shown page, 3 for a hidden one.
        return index.column() == 0 ? QVariant(Obrazky()[r.Viditelna ? 2 : 3]) : QVariant();
    case Qt::BackgroundRole:
        // The active page's row: the colour value 65535.
        return index.row() == m_aktivni ? QVariant(QColor(255, 255, 0)) : QVariant();
    default:
        return {};
    }
}

QVariant TSeznamStranekModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > 1)
        return {};
    if (role == Qt::DisplayRole)
        return section == 0 ? Texty::sSloupecStranka : Texty::sSloupecSoubor;
    if (role == Qt::DecorationRole)
        return Obrazky()[static_cast<size_t>(section)];
    return {};
}

Qt::ItemFlags TSeznamStranekModel::flags(const QModelIndex& index) const
{
    // The empty area below the rows still accepts drops, so a page can be dropped at the end.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList TSeznamStranekModel::mimeTypes() const { return {QString::fromLatin1(MimeTyp)}; }

QMimeData* TSeznamStranekModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index's row is sent, as decimal text; with one selected row, both columns'
    // indexes name the same row.
    data->setData(QString::fromLatin1(MimeTyp), QByteArray::number(indexes.first().row()));
    return data;
}

bool TSeznamStranekModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    // Only the list's own rows.
    return data && data->hasFormat(QString::fromLatin1(MimeTyp));
}

bool TSeznamStranekModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    bool ok = false;
    // Data that is not a number, or a row outside the list, is refused.
    const int odkud = data->data(QString::fromLatin1(MimeTyp)).toInt(&ok);
    if (!ok || odkud < 0 || odkud >= rowCount())
        return false;
    // On a row: that row's place; anywhere else below the rows: the end.
    const int kam = parent.isValid() ? parent.row() : row >= 0 && row < rowCount() ? row : rowCount() - 1;
    emit PresunutiPozadovano(odkud, kam);
    // The move is done on the main window's list; nothing for the view to remove.
    return false;
}

bool TSeznamStranekModel::Napln(const TDokumentTestu& dokument, const QString& aktivni)
{
    std::vector<TRadek> radky;
    radky.reserve(static_cast<size_t>(dokument.PocetStranek()));
    int aktivniRadek = -1;
    for (int i = 0; i < dokument.PocetStranek(); ++i) {
        const TdesignStranka* s = dokument.DesignovaStranka(i);
        // Pages without a design page get no row, so the row numbers skip them.
        if (!s)
            continue;
        radky.push_back({s->Name(), dokument.Stranka(i).SouborStranky(), s->isVisible()});
        // The active page is matched by name, ignoring case; if several names match, the last one
        // wins.
        if (!aktivni.isEmpty() && radky.back().Jmeno.compare(aktivni, Qt::CaseInsensitive) == 0)
            aktivniRadek = static_cast<int>(radky.size()) - 1;
    }
    // The rows alike at the start and at the end: a page added or removed leaves one row between
    // them. A view told of one row keeps the others as they are laid out.
    const size_t stare = m_radky.size(), nove = radky.size();
    const size_t kratsi = std::min(stare, nove);
    size_t zacatek = 0;
    // Counts the leading rows that are equal in the old and the new list.
    while (zacatek < kratsi && m_radky[zacatek] == radky[zacatek])
        ++zacatek;
    size_t konec = 0;
    // Counts equal trailing rows, limited so they never overlap the leading ones. Example: old A B
    // C D and new A B X C D give 2 leading and 2 trailing rows; 2 + 2 equals the old count, so X
    // is inserted at row 2.
    while (konec < kratsi - zacatek && m_radky[stare - 1 - konec] == radky[nove - 1 - konec])
        ++konec;
    const int radek = static_cast<int>(zacatek);
    if (nove == stare + 1 && zacatek + konec == stare) {
        beginInsertRows({}, radek, radek);
        m_radky.insert(m_radky.begin() + radek, std::move(radky[zacatek]));
        endInsertRows();
    } else if (stare == nove + 1 && zacatek + konec == nove) {
        beginRemoveRows({}, radek, radek);
        m_radky.erase(m_radky.begin() + radek);
        endRemoveRows();
    } else if (!(stare == nove && zacatek == stare)) {
        beginResetModel();
        m_radky = std::move(radky);
        m_aktivni = aktivniRadek;
        endResetModel();
        // true means a reset; the view drops its selection on a reset by itself.
        return true;
    }
    const int predchozi = m_aktivni;
    m_aktivni = aktivniRadek;
    // Both the old and the new active row are repainted, so the highlight moves; a row that is
    // both old and new is simply repainted twice.
    for (const int r : {predchozi, m_aktivni})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, 0), index(r, 1), {Qt::BackgroundRole});
    // false means the rows were patched or kept, so the view's selection survives and the caller
    // must clear it.
    return false;
}

QString TSeznamStranekModel::Jmeno(int radek) const
{
    // A row outside the list gives an empty name, which the callers treat as no page.
    return radek >= 0 && radek < rowCount() ? m_radky[static_cast<size_t>(radek)].Jmeno : QString();
}

bool TSeznamStranekModel::Viditelna(int radek) const
{
    return radek >= 0 && radek < rowCount() && m_radky[static_cast<size_t>(radek)].Viditelna;
}

int TSeznamStranekModel::Radek(const QString& jmeno) const
{
    // Linear search ignoring case; the first matching row wins; -1 when there is none.
    for (size_t i = 0; i < m_radky.size(); ++i)
        if (m_radky[i].Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool TSeznamStranekModel::NastavViditelnost(const QString& jmeno, bool viditelna)
{
    const int r = Radek(jmeno);
    if (r < 0)
        return false;
    m_radky[static_cast<size_t>(r)].Viditelna = viditelna;
    // Only the name column's picture depends on visibility, so only that cell is repainted.
    emit dataChanged(index(r, 0), index(r, 0), {Qt::DecorationRole});
    return true;
}

bool TSeznamStranekModel::NastavAktivni(const QString& jmeno)
{
    const int r = Radek(jmeno);
    if (r < 0)
        return false;
    const int predchozi = m_aktivni;
    m_aktivni = r;
    // The old highlight is removed only if its row still exists.
    if (predchozi >= 0 && predchozi < rowCount())
        emit dataChanged(index(predchozi, 0), index(predchozi, 1), {Qt::BackgroundRole});
    emit dataChanged(index(r, 0), index(r, 1), {Qt::BackgroundRole});
    return true;
}

// ---------------------------------------------------------------- the window

TfrmSeznamStranek::TfrmSeznamStranek(EditorContext& jadro, QWidget* parent)
    : TMagneticDockableForm(parent), m_jadro(jadro)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOknoMenitelne);
    setObjectName(QStringLiteral("frmSeznamStranek"));
    setWindowTitle(Texty::sSeznamStranek);
    setProperty("HelpContext", 19);

    // The model is a child of the window and is freed with it.
    m_model = new TSeznamStranekModel(this);
    // After the drop has finished with the rows it points at.
    connect(m_model, &TSeznamStranekModel::PresunutiPozadovano, this, &TfrmSeznamStranek::presun, Qt::QueuedConnection);
    // The rows follow the test's pages while the list shows them (page editing, the wizard).
    const TDokumentTestu* dokument = &m_jadro.Dokument();
    auto obnov = [this] {
        // In template editing and during a test run the list is not refreshed; showEvent refills
        // it once the window is shown again.
        if (m_rezim == reZadny || m_rezim == reEditaceStranek || m_rezim == rePruvodce)
            NactiSeznamStranek();
    };
    connect(dokument, &TDokumentTestu::SeznamStranekZmenen, this, obnov);
    connect(dokument, &TDokumentTestu::StrankaPrejmenovana, this, obnov);

    // The order matters: the popup connects to the list and uses the actions, and the format
    // setting below checks one of the format actions.
    vytvorSeznam();
    vytvorPanel();
    vytvorAkce();
    vytvorPopup();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_seznam);
    layout->addWidget(m_panel);

    // Format 3 is the detailed view with both columns and the header.
    NastavFormatZobrazeni(3);
    NastavUrovenOvladani(m_jadro.UrovenOvladani);
    NastavVychoziVelikost();
    UpdateAkce();
}

TfrmSeznamStranek::~TfrmSeznamStranek() = default;

void TfrmSeznamStranek::vytvorSeznam()
{
    m_seznam = new QTreeView(this);
    m_seznam->setObjectName(QStringLiteral("ListView1"));
    m_seznam->setModel(m_model);
    m_seznam->setRootIsDecorated(false);
    // Every row is one line with a picture of one size: a test of thousands of pages is laid out
    // without measuring each row.
    m_seznam->setUniformRowHeights(true);
    m_seznam->setItemsExpandable(false);
    m_seznam->setAllColumnsShowFocus(true);
    m_seznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_seznam->setIconSize(QSize(14, 14));
    m_seznam->setDragEnabled(true);
    m_seznam->setAcceptDrops(true);
    m_seznam->setDropIndicatorShown(true);
    m_seznam->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops land on a row, and the view offers a move; the model itself decides where the row
    // goes.
    m_seznam->setDragDropOverwriteMode(true);
    m_seznam->setDefaultDropAction(Qt::MoveAction);
    // Header clicks do nothing, so the order is always the test's own order.
    m_seznam->header()->setSectionsClickable(false);
    m_seznam->header()->setStretchLastSection(true);
    m_seznam->setColumnWidth(0, 100);
    m_seznam->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filters catch Enter on the list and Ctrl+click in its rows (see eventFilter).
    m_seznam->installEventFilter(this);
    m_seznam->viewport()->installEventFilter(this);
    connect(m_seznam, &QTreeView::doubleClicked, this, &TfrmSeznamStranek::ZobrazitStranku);
    connect(m_seznam->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmSeznamStranek::UpdateAkce);
    // A reset refills the rows and drops the selection, so the actions are updated for it as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TfrmSeznamStranek::UpdateAkce);
}

// Stands in for the list in the modes that show no pages.
void TfrmSeznamStranek::vytvorPanel()
{
    m_panel = new QLabel(Texty::sSeznamJinyRezim, this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setWordWrap(true);
    // The mode notice uses Arial at 10 points.
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPointSize(10);
    m_panel->setFont(pismo);
    m_panel->hide();
}

void TfrmSeznamStranek::vytvorAkce()
{
    m_zobrazit = akce(this, "Action_ZobrazitStranku", Texty::sMenuZobrazitStranku);
    m_schovat = akce(this, "Action_SchovatStranku", Texty::sMenuSchovatStranku);
    m_nahled = akce(this, "Action_UkazatNahled", Texty::sMenuUkazatNahled);
    m_odstranit = akce(this, "Action_OdstranitStranku", Texty::sMenuOdstranitStranku);
    m_detaily = akce(this, "Action_Detaily", Texty::sMenuDetaily);
    m_strucne = akce(this, "Action_Strucne", Texty::sMenuStrucne);
    connect(m_zobrazit, &QAction::triggered, this, &TfrmSeznamStranek::ZobrazitStranku);
    connect(m_schovat, &QAction::triggered, this, &TfrmSeznamStranek::SchovatStranku);
    connect(m_nahled, &QAction::triggered, this, &TfrmSeznamStranek::UkazatNahled);
    connect(m_odstranit, &QAction::triggered, this, &TfrmSeznamStranek::OdstranitStranku);
    // The group makes the two format choices exclusive: ticking one unticks the other.
    auto* format = new QActionGroup(this);
    for (QAction* a : {m_detaily, m_strucne}) {
        a->setCheckable(true);
        format->addAction(a);
    }
    // 3 is details and 1 is brief; only 1 hides the file column.
    connect(m_detaily, &QAction::triggered, this, [this] { NastavFormatZobrazeni(3); });
    connect(m_strucne, &QAction::triggered, this, [this] { NastavFormatZobrazeni(1); });
}

void TfrmSeznamStranek::vytvorPopup()
{
    // The menu's pictures are the list's own: a shown page for showing, a hidden one for hiding.
    // An owner-drawn menu draws a check mark only where it has a picture list, so the format
    // submenu shares them to mark its choice.
    m_obrazky = new TImageList(14, 14, this);
    m_obrazky->setObjectName(QStringLiteral("ImageList1"));
    // The image list mirrors Obrazky, so indexes 2 and 3 are the shown and the hidden page.
    for (const QIcon& obrazek : TSeznamStranekModel::Obrazky())
        m_obrazky->Add(obrazek.pixmap(14, 14));
    SetImageIndex(m_zobrazit, 2);
    SetImageIndex(m_schovat, 3);
    m_popup = new TqxPopupMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->SetImages(m_obrazky);
    m_popup->addActions({m_zobrazit, m_schovat, m_nahled});
    m_popup->addSeparator();
    m_popup->addAction(m_odstranit);
    // This separator is kept as the anchor for the actions that NastavAkceVsechStranek adds.
    m_oddelovacVsech = m_popup->addSeparator();
    m_formatMenu = new TqxPopupMenu(Texty::sMenuFormatZobrazeni, m_popup);
    m_formatMenu->setObjectName(QStringLiteral("FormatZobrazeni1"));
    m_formatMenu->SetImages(m_obrazky);
    m_formatMenu->addActions({m_detaily, m_strucne});
    m_popup->addSeparator();
    // The submenu's action is kept so the control level can hide or show it.
    m_formatMenuAkce = m_popup->addMenu(m_formatMenu);
    m_formatMenuAkce->setObjectName(QStringLiteral("Action_FormatZobrazeni"));
    connect(m_seznam, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popup->popup(m_seznam->viewport()->mapToGlobal(p)); });
}

void TfrmSeznamStranek::NactiSeznamStranek()
{
    NaplnSeznam();
    UpdateAkce();
}

void TfrmSeznamStranek::NaplnSeznam()
{
    // Without an active page the name is empty, and no row is highlighted.
    const QString aktivni = m_jadro.AktivniStranka ? m_jadro.AktivniStranka->Name() : QString();
    // After a fill the list has no selected row, whether every row was refilled or one.
    if (!m_model->Napln(m_jadro.Dokument(), aktivni))
        m_seznam->selectionModel()->clear();
}

void TfrmSeznamStranek::UpdateViditelnostStranky(const QString& jmeno, bool viditelna)
{
    // A page missing from the list is only written to the error log; nothing is changed.
    if (!m_model->NastavViditelnost(jmeno, viditelna))
        ErrorLog(QStringLiteral("procedure TfrmSeznamStranek.UpdateViditelnostStranky(AJmenoStranky: string)"),
                 Format(Texty::sStrankaNeniVSeznamu, {jmeno}));
}

void TfrmSeznamStranek::UpdateVybranouSeznamStranek()
{
    const QString jmeno = m_jadro.AktivniStranka ? m_jadro.AktivniStranka->Name() : QString();
    if (!m_model->NastavAktivni(jmeno))
        ErrorLog(QStringLiteral("procedure TfrmSeznamStranek.UpdateVybranouSeznamStranek"),
                 Format(Texty::sStrankaNeniVSeznamu, {jmeno}));
}

QString TfrmSeznamStranek::VybranaStranka() const
{
    const QModelIndexList vybrane = m_seznam->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one.
    return vybrane.isEmpty() ? QString() : m_model->Jmeno(vybrane.first().row());
}

void TfrmSeznamStranek::UpdateAkce()
{
    const bool vybrana = !VybranaStranka().isEmpty();
    m_zobrazit->setEnabled(vybrana);
    m_schovat->setEnabled(vybrana);
    m_nahled->setEnabled(vybrana);
    // While the wizard runs, removing keeps the state it had.
    if (!vybrana)
        m_odstranit->setEnabled(false);
    else if (m_jadro.RezimEditoru != rePruvodce)
        m_odstranit->setEnabled(true);
}

void TfrmSeznamStranek::NastavFormatZobrazeni(std::uint8_t format)
{
    m_format = format;
    // Any value other than 1 shows the details.
    const bool strucne = format == 1;
    m_seznam->setColumnHidden(1, strucne);
    m_seznam->setHeaderHidden(strucne);
    (strucne ? m_strucne : m_detaily)->setChecked(true);
}

void TfrmSeznamStranek::NastavVychoziVelikost()
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    // 141 pixels high on screens narrower than 1024 pixels, otherwise 200.
    resize(260, obrazovka && obrazovka->geometry().width() < 1024 ? 141 : 200);
    NastavFormatZobrazeni(3);
}

void TfrmSeznamStranek::NastavUrovenOvladani(std::uint8_t uroven)
{
    m_uroven = uroven;
    // Beginners always get the details, and the format submenu is hidden from them.
    if (uroven == uoZacatecnik) {
        NastavFormatZobrazeni(3);
        SkryjPrvekUrovne(m_formatMenuAkce);
    } else {
        ZobrazPrvekUrovne(m_formatMenuAkce);
    }
}

void TfrmSeznamStranek::NastavRezim(std::uint8_t rezim)
{
    m_rezim = rezim;
    // The modes that show pages show the list, the other known modes show the notice, and an
    // unknown mode leaves both as they are.
    switch (rezim) {
    case reZadny:
    case reEditaceStranek:
        m_panel->hide();
        m_seznam->show();
        break;
    case reEditacePredlohy:
    case reBehTestu:
    case rePruvodce:
        m_seznam->hide();
        m_panel->show();
        break;
    default:
        break;
    }
}

void TfrmSeznamStranek::NastavAkceVsechStranek(const QList<QAction*>& akce)
{
    // The actions given last time are removed first, so repeated calls do not pile them up; null
    // entries are skipped.
    for (QAction* a : m_akceVsech)
        m_popup->removeAction(a);
    m_akceVsech.clear();
    for (QAction* a : akce)
        if (a)
            m_akceVsech.append(a);
    // They stand between the removal and the format submenu.
    const QList<QAction*> polozky = m_popup->actions();
    const qsizetype i = polozky.indexOf(m_oddelovacVsech);
    // In the menu as built, the anchor separator follows the removal entry and a second separator
    // comes before the submenu; the new actions go before that second separator. If there is
    // nothing after the anchor, a null pred appends them at the end.
    QAction* pred = i >= 0 && i + 1 < polozky.size() ? polozky[i + 1] : nullptr;
    m_popup->insertActions(pred, m_akceVsech);
}

void TfrmSeznamStranek::ZobrazitStranku()
{
    const QString jmeno = VybranaStranka();
    if (!jmeno.isEmpty())
        m_jadro.ZobrazStranku(jmeno);
}

void TfrmSeznamStranek::SchovatStranku()
{
    const QString jmeno = VybranaStranka();
    if (!jmeno.isEmpty())
        m_jadro.SchovejStranku(jmeno);
}

void TfrmSeznamStranek::UkazatNahled()
{
    const QString jmeno = VybranaStranka();
    if (jmeno.isEmpty())
        return;
    const QPoint levyHorni = mapToGlobal(QPoint(0, 0));
    // The preview is centred on this window, in screen coordinates.
    m_jadro.ZobrazNahledStranky(jmeno, levyHorni.x() + width() / 2, levyHorni.y() + height() / 2);
}

void TfrmSeznamStranek::OdstranitStranku()
{
    const QString jmeno = VybranaStranka();
    // If no removal handler is set, the command does nothing.
    if (!jmeno.isEmpty() && OdstranStrankuZTestu)
        OdstranStrankuZTestu(jmeno);
}

void TfrmSeznamStranek::presun(int odkud, int kam)
{
    // The name is taken before the move, because the row numbers change with it.
    const QString jmeno = m_model->Jmeno(odkud);
    // The test's order changes; the list follows the document and shows it.
    if (!m_jadro.Dokument().PresunStranku(odkud, kam))
        return;
    // The page is looked up again by name after the move; if it is not found, the row is -1 and
    // the index is invalid.
    const int radek = m_model->Radek(jmeno);
    m_seznam->selectionModel()->select(m_model->index(radek, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_seznam->setCurrentIndex(m_model->index(radek, 0));
}

void TfrmSeznamStranek::showEvent(QShowEvent* event)
{
    TMagneticDockableForm::showEvent(event);
    // The pages may have changed while the window was hidden.
    NactiSeznamStranek();
}

bool TfrmSeznamStranek::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_seznam && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        // Enter shows the selected page, and the key is consumed so the view does not handle it
        // too.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            ZobrazitStranku();
            return true;
        }
    }
    if (watched == m_seznam->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mys = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_seznam->indexAt(mys->position().toPoint());
        // Ctrl+left-click on the already selected row opens the preview at the mouse pointer and
        // consumes the press, so the view does not treat it as a Ctrl-click on the selection.
        if (mys->button() == Qt::LeftButton && (mys->modifiers() & Qt::ControlModifier) && index.isValid()
            && m_seznam->selectionModel()->isRowSelected(index.row(), {})) {
            const QPoint bod = mys->globalPosition().toPoint();
            m_jadro.ZobrazNahledStranky(m_model->Jmeno(index.row()), bod.x(), bod.y());
            return true;
        }
    }
    // All other events go on to the base form's filter.
    return TMagneticDockableForm::eventFilter(watched, event);
}
