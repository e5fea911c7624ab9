/*
 * Runs the test check on the open test and shows its findings in a list, filtered by severity. The
 * window owns the check (`TKontrolaTestu`) and three severity icons. The list model and the item
 * delegate only hold references to these, so the list must be destroyed before them. Three
 * checkable actions form a bit filter (1 information, 2 warnings, 4 errors).
 * `TVysledkyKontrolyModel::Napln` turns that filter into a list of indexes into the check's
 * findings, and `TVysledekKontrolyDelegate` draws each finding with word-wrapped text. Double
 * click or Space on a selected finding hands its place to the editor core.
 */
#include "frmKontrolaTestuUnit.h"

#include "EditorContext.h"
#include "Texty.h"
#include "b_utils.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "RamecekOkna.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QFrame>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The severity icons the window draws for itself: an "i" in a blue disc, a "!" in a yellow
// triangle, a cross in a red disc.
QPixmap ikonaZavaznosti(int zavaznost, int velikost)
{
    // The pixmap is filled with opaque white rather than transparent, so the corners around the
    // shape stay white wherever the icon is drawn.
    QPixmap pm(velikost, velikost);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a fraction of the size, so one drawing serves both sizes. For example,
    // at 32 pixels the disc spans 1.92 to 30.08 and the glyph font is int(32 * 0.62) = 19 pixels.
    const qreal s = velikost;
    const QRectF kruh(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(static_cast<int>(s * 0.62));
    p.setFont(f);
    switch (zavaznost) {
    case zcInformace:
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(40, 90, 220));
        p.drawEllipse(kruh);
        p.setPen(Qt::white);
        p.drawText(kruh, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case zcUpozorneni: {
        QPainterPath trojuhelnik;
        trojuhelnik.moveTo(s / 2, s * 0.06);
        trojuhelnik.lineTo(s * 0.95, s * 0.92);
        trojuhelnik.lineTo(s * 0.05, s * 0.92);
        trojuhelnik.closeSubpath();
        p.setPen(QPen(QColor(128, 96, 0), 1));
        p.setBrush(QColor(255, 210, 0));
        p.drawPath(trojuhelnik);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, s * 0.2, s, s * 0.72), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    // Any severity other than information or warning, including out-of-range values, gets the
    // error cross.
    default: {
        p.setPen(QPen(QColor(128, 0, 0), 1));
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(kruh);
        QPen krizek(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap);
        p.setPen(krizek);
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
        break;
    }
    }
    return pm;
}

// The picture of a filter button: the severity's small icon.
QIcon ikonaFiltru(int zavaznost)
{
    // A 16-pixel icon is placed 2 pixels in from each edge of a transparent 20 x 20 pixmap,
    // leaving a clear margin that matches the 20 x 20 icon size of the filter buttons.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.drawPixmap(2, 2, ikonaZavaznosti(zavaznost, 16));
    return QIcon(pm);
}

// A 40 x 20 picture of the check button: a tick.
QIcon ikonaKontroly()
{
    QPixmap pm(40, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The three points form a short down stroke and a long up stroke, centred roughly in the 40 x
    // 20 button icon.
    p.drawPolyline(QPolygonF({QPointF(13, 10), QPointF(18, 15), QPointF(27, 4)}));
    return QIcon(pm);
}

// Creates a window-owned action whose object name, tooltip and status tip come from the arguments.
// The filter actions are made checkable; the check action is not.
QAction* akce(QWidget* okno, const char* jmeno, const QString& titulek, const QString& hint, bool prepinac)
{
    auto* a = new QAction(titulek, okno);
    a->setObjectName(QString::fromLatin1(jmeno));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    a->setCheckable(prepinac);
    a->setProperty("HelpContext", 116);
    return a;
}

} // namespace

// ---------------------------------------------------------------- the list model

TVysledkyKontrolyModel::TVysledkyKontrolyModel(const TKontrolaTestu& kontrola, QObject* parent)
    : QAbstractListModel(parent), m_kontrola(kontrola)
{
}

int TVysledkyKontrolyModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list, so any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

QVariant TVysledkyKontrolyModel::data(const QModelIndex& index, int role) const
{
    // The row is mapped through `m_radky` before the finding is read, so a row number always means
    // the row-th visible finding and never the row-th finding overall.
    const TVysledekKontroly* v = Vysledek(index.row());
    if (!v || !index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return v->Text;
    if (role == Qt::UserRole)
        return v->Zaznam.Zavaznost;
    return {};
}

void TVysledkyKontrolyModel::Napln(int filtr)
{
    // The reset brackets the whole refill so views drop every index they held into the old row
    // list.
    beginResetModel();
    m_filtr = filtr;
    m_radky.clear();
    for (size_t i = 0; i < m_kontrola.Vysledky.size(); ++i) {
        const int zavaznost = m_kontrola.Vysledky[i].Zaznam.Zavaznost;
        // Only severities 0 to 2 whose bit is set are kept. For example, filter 5 (1 | 4) keeps
        // information and errors and drops warnings; a finding with severity 3 is never listed
        // under any filter.
        if (zavaznost >= 0 && zavaznost <= 2 && (filtr & (1 << zavaznost)))
            m_radky.push_back(static_cast<int>(i));
    }
    endResetModel();
}

const TVysledekKontroly* TVysledkyKontrolyModel::Vysledek(int radek) const
{
    // Rows outside the current list give null, as do indexes the check no longer has because its
    // findings were cleared after the last `Napln`.
    if (radek < 0 || radek >= static_cast<int>(m_radky.size()))
        return nullptr;
    const auto i = static_cast<size_t>(m_radky[static_cast<size_t>(radek)]);
    return i < m_kontrola.Vysledky.size() ? &m_kontrola.Vysledky[i] : nullptr;
}

// ---------------------------------------------------------------- drawing a finding

namespace {

// A finding's text as it is drawn: a lone carriage return is a line break.
QString TextNalezu(const QModelIndex& index)
{
    QString text = index.data(Qt::DisplayRole).toString();
    // The pair "\r\n" is replaced first, so it becomes one line break instead of two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Where the text starts right of the icon, and what the item leaves above and below it.
constexpr int kOdsazeniTextu = 35;
// The text's indent is the 32-pixel icon plus a 3-pixel gap.
constexpr int kOkrajPolozky = 2;

// The room a finding's text has: the list's width as it shows it, never what it would scroll to.
int SirkaTextu(const QStyleOptionViewItem& option)
{
    // The item rectangle is the fallback when the view is not a `QAbstractItemView`. The result
    // never drops below 1, so a very narrow list still gets a usable line width; a 400-pixel
    // viewport gives 365.
    int sirka = option.rect.width();
    if (auto* seznam = qobject_cast<const QAbstractItemView*>(option.widget))
        sirka = seznam->viewport()->width();
    return qMax(1, sirka - kOdsazeniTextu);
}

} // namespace

qreal TVysledekKontrolyDelegate::RozvrhniText(const QString& text, const QFont& font, qreal sirka, QPainter* painter,
                                              QPointF kde)
{
    // Tabs every eight "x", words wrapped, a word longer than the line broken anywhere.
    QTextOption volby(Qt::AlignLeft | Qt::AlignTop);
    // With this wrap mode, a word wider than the line is broken mid-word instead of overflowing to
    // the right.
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    volby.setTabStopDistance(8 * QFontMetricsF(font).horizontalAdvance(u'x'));
    qreal vyska = 0;
    // Each paragraph gets its own layout, but its lines are placed at the running height, so all
    // layouts drawn at the same point stack one under another.
    for (const QString& odstavec : text.split(u'\n')) {
        QTextLayout rozvrh(odstavec, font);
        rozvrh.setTextOption(volby);
        rozvrh.beginLayout();
        for (QTextLine radek = rozvrh.createLine(); radek.isValid(); radek = rozvrh.createLine()) {
            radek.setLineWidth(sirka);
            radek.setPosition(QPointF(0, vyska));
            vyska += radek.height();
        }
        rozvrh.endLayout();
        // Without a painter the function only measures, which is how `sizeHint` uses it.
        if (painter)
            rozvrh.draw(painter, kde);
    }
    return vyska;
}

void TVysledekKontrolyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The painter's state is saved and restored so the composition mode and pens set here do not
    // leak into the view's other painting.
    painter->save();
    const bool vybrano = option.state & QStyle::State_Selected;
    QRect r = option.rect;
    painter->fillRect(r, option.palette.brush(vybrano ? QPalette::Highlight : QPalette::Base));
    // The top and bottom margins are taken off only for the icon and text; the background fill and
    // the bottom line use the full rectangle.
    r.adjust(0, kOkrajPolozky, 0, -kOkrajPolozky);
    const int zavaznost = index.data(Qt::UserRole).toInt();
    if (zavaznost >= 0 && zavaznost <= 2) {
        // A selected item shows its icon combined with the selection colour.
        if (vybrano)
            painter->setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        painter->drawPixmap(r.topLeft(), m_ikony[static_cast<size_t>(zavaznost)]);
        // The composition mode is reset before the text is drawn, so only the icon uses the
        // inverting raster operation.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter->setPen(option.palette.color(vybrano ? QPalette::HighlightedText : QPalette::Text));
    // The smaller of the list's shown width and the item's own width is used, so the text never
    // runs past the item even when the view hands out a wider rectangle.
    RozvrhniText(TextNalezu(index), option.font, qMin(SirkaTextu(option), r.width() - kOdsazeniTextu), painter,
                 r.topLeft() + QPoint(kOdsazeniTextu, 0));
    painter->setPen(option.palette.color(QPalette::Button));
    // The separator line lies on the item's last pixel row, which is why `sizeHint` adds 1 pixel
    // beyond the margins.
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

QSize TVysledekKontrolyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As wide as the list shows, so the text wraps there and not under the scroll bar; as high as
    // the stored form's items, or as the wrapped text needs where a narrow list takes it to more
    // lines.
    const int sirka = SirkaTextu(option);
    const qreal text = RozvrhniText(TextNalezu(index), option.font, sirka);
    // For example, with a 400-pixel viewport and three 16-pixel lines: the width is 365 + 35 = 400
    // and the height is max(60, 48 + 4 + 1) = 60. Five lines give 80 + 5 = 85 instead.
    return {sirka + kOdsazeniTextu,
            qMax(TfrmKontrolaTestu::VyskaPolozky, int(std::ceil(text)) + 2 * kOkrajPolozky + 1)};
}

// ---------------------------------------------------------------- the window

TfrmKontrolaTestu::TfrmKontrolaTestu(EditorContext& jadro, QWidget* parent)
    : TMagneticDockableForm(parent), m_jadro(jadro), m_kontrola(jadro.Dokument().Promenne())
{
    // Everything the lambdas and `VymazVysledky` use must exist before they run. The icons are
    // made before the delegate takes a reference to them, and the actions before the toolbar
    // buttons take them.
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOknoMenitelne);
    setObjectName(QStringLiteral("frmKontrolaTestu"));
    setWindowTitle(Texty::sKontrolaTestu);
    setProperty("HelpContext", 116);
    for (int i = 0; i < 3; ++i)
        m_ikony[static_cast<size_t>(i)] = ikonaZavaznosti(i, 32);

    vytvorAkce();
    vytvorListu();
    QWidget* radek = vytvorRadekVysledku();
    vytvorSeznam();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lista);
    layout->addWidget(radek);
    layout->addWidget(m_seznam, 1);

    // The findings of a test that was closed go with it.
    const TDokumentTestu* dokument = &m_jadro.Dokument();
    // The document pointer is captured by value, so the lambda does not go through `m_jadro` every
    // time the state changes.
    connect(dokument, &TDokumentTestu::StavZmenen, this, [this, dokument] {
        if (!dokument->TestOtevren())
            VymazVysledky();
    });
    // Called before the first clear so that all three filters are checked when `VymazVysledky`
    // fills the model with `Filtr()`.
    NastavUrovenOvladani(m_jadro.UrovenOvladani);
    VymazVysledky();
    // Screens narrower than 1024 pixels get the 420-pixel width. Without a primary screen the
    // window takes 543.
    resize(QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->geometry().width() < 1024 ? 420 : 543,
           260);
}

void TfrmKontrolaTestu::vytvorAkce()
{
    m_zkontroluj = akce(this, "Action_ZkontrolujTest", Texty::sZkontrolovatTest, Texty::sZkontrolovatTestHint, false);
    m_zkontroluj->setIcon(ikonaKontroly());
    m_informace = akce(this, "Action_ZobrazujInformace", Texty::sFiltrInformace, Texty::sFiltrInformaceHint, true);
    m_informace->setIcon(ikonaFiltru(zcInformace));
    m_upozorneni = akce(this, "Action_ZobrazujUpozorneni", Texty::sFiltrUpozorneni, Texty::sFiltrUpozorneniHint, true);
    m_upozorneni->setIcon(ikonaFiltru(zcUpozorneni));
    m_chyby = akce(this, "Action_ZobrazujChyby", Texty::sFiltrChyby, Texty::sFiltrChybyHint, true);
    m_chyby->setIcon(ikonaFiltru(zcChyba));
    // Toggling any filter refills the list at once from the findings already held, without running
    // the check again.
    connect(m_zkontroluj, &QAction::triggered, this, &TfrmKontrolaTestu::ZkontrolujTest);
    for (QAction* a : {m_informace, m_upozorneni, m_chyby})
        connect(a, &QAction::toggled, this, &TfrmKontrolaTestu::ObnovSeznamVysledku);
}

// The toolbar: a row of buttons that fits the window's narrowest default width.
void TfrmKontrolaTestu::vytvorListu()
{
    // The toolbar is a plain widget with a horizontal layout, not a `QToolBar`; the trailing
    // stretch keeps the buttons packed to the left.
    m_lista = new QWidget(this);
    m_lista->setObjectName(QStringLiteral("ToolBar1"));
    auto* radaTlacitek = new QHBoxLayout(m_lista);
    radaTlacitek->setContentsMargins(1, 1, 1, 1);
    radaTlacitek->setSpacing(1);
    auto tlacitko = [this, radaTlacitek](QAction* a, const char* jmeno, QSize ikona) {
        auto* b = new QToolButton(m_lista);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setDefaultAction(a);
        b->setIconSize(ikona);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        radaTlacitek->addWidget(b);
        return b;
    };
    tlacitko(m_zkontroluj, "btnZkontrolujTest", QSize(40, 20));
    m_oddelovac = new QFrame(m_lista);
    m_oddelovac->setObjectName(QStringLiteral("ToolButton1"));
    m_oddelovac->setFrameShape(QFrame::VLine);
    m_oddelovac->setFrameShadow(QFrame::Sunken);
    radaTlacitek->addWidget(m_oddelovac);
    // The three filter buttons are kept so that `NastavUrovenOvladani` can hide and show them
    // together with their actions.
    m_tlacitkaFiltru = {tlacitko(m_informace, "btnZobrazujInformace", QSize(20, 20)),
                        tlacitko(m_upozorneni, "btnZobrazujUpozorneni", QSize(20, 20)),
                        tlacitko(m_chyby, "btnZobrazujChyby", QSize(20, 20))};
    radaTlacitek->addStretch(1);
}

// The line that sums the last check up.
QWidget* TfrmKontrolaTestu::vytvorRadekVysledku()
{
    auto* radek = new QWidget(this);
    radek->setObjectName(QStringLiteral("Panel1"));
    auto* radekLayout = new QHBoxLayout(radek);
    radekLayout->setContentsMargins(4, 2, 4, 2);
    // Both labels are made bold; the second takes the row's remaining width.
    auto* popisek = new QLabel(Texty::sVysledekKontroly, radek);
    popisek->setObjectName(QStringLiteral("Label1"));
    m_vysledek = new QLabel(Texty::sKontrolaNeprovedena, radek);
    m_vysledek->setObjectName(QStringLiteral("LabelVysledek"));
    for (QLabel* l : {popisek, m_vysledek}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    radekLayout->addWidget(popisek);
    radekLayout->addWidget(m_vysledek, 1);
    return radek;
}

void TfrmKontrolaTestu::vytvorSeznam()
{
    // The model reads `m_kontrola` directly, so it must be refilled through `Napln` after every
    // change to the findings.
    m_model = new TVysledkyKontrolyModel(m_kontrola, this);
    m_seznam = new QListView(this);
    m_seznam->setObjectName(QStringLiteral("ListBoxVysledky"));
    m_seznam->setModel(m_model);
    // The delegate keeps a reference to the window's icon array, not a copy.
    m_seznam->setItemDelegate(new TVysledekKontrolyDelegate(m_ikony, m_seznam));
    m_seznam->setSelectionMode(QAbstractItemView::SingleSelection);
    m_seznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each finding takes the lines its text needs at the list's width, which the window's width
    // and the scroll bar decide: the items are laid out again whenever the list changes its size.
    m_seznam->setResizeMode(QListView::Adjust);
    m_seznam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_seznam->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The filter lets Space on the list run `PrejdiNaChybu` (see `eventFilter`).
    m_seznam->installEventFilter(this);
    connect(m_seznam, &QListView::doubleClicked, this, &TfrmKontrolaTestu::PrejdiNaChybu);
}

TfrmKontrolaTestu::~TfrmKontrolaTestu()
{
    // The list reads the findings and icons, which go before the window's children do.
    delete m_seznam;
    // The model is deleted after the list that uses it.
    delete m_model;
}

void TfrmKontrolaTestu::VymazVysledky()
{
    // The check is cleared before the model is refilled, so the model never maps rows to findings
    // that are gone.
    m_kontrola.VymazVysledky();
    m_model->Napln(Filtr());
    m_vysledek->setText(Texty::sKontrolaNeprovedena);
}

void TfrmKontrolaTestu::ZkontrolujTest()
{
    // Old findings are cleared before the open-test check, so a failed attempt does not leave
    // stale results on show.
    VymazVysledky();
    if (!m_jadro.Dokument().TestOtevren()) {
        ShowDlgMsg(Texty::sKontrolaNeniNahranTest, dmkError, dmbOK);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard object restores the cursor on every exit from here on, including an exception
    // thrown by the check.
    struct Kurzor {
        ~Kurzor() { QGuiApplication::restoreOverrideCursor(); }
    } kurzor;
    // The display setting for control structures is copied from the editor's design settings
    // before every check, so a change made since the last run takes effect.
    m_kontrola.ZnazorneniRidicichStruktur = m_jadro.NastaveniNavrhu().ZnazorneniRidicichStruktur;
    const TDokumentTestu& d = m_jadro.Dokument();
    m_kontrola.ZkontrolujTest(d.SeznamStranek(), d.DesignovaPredloha(), d.Prechody(), d.PocetRadkuPrechodu(),
                              d.PocetSloupcuPrechodu());
    // The summary counts only errors and warnings; findings of the information severity appear in
    // the list but not in the numbers.
    if (m_kontrola.Vysledky.empty())
        m_vysledek->setText(Texty::sTestVPoradku);
    else
        m_vysledek->setText(Format(Texty::sChybyUpozorneni, {QString::number(m_kontrola.PocetChyb),
                                                             QString::number(m_kontrola.PocetUpozorneni)}));
    ObnovSeznamVysledku();
}

int TfrmKontrolaTestu::Filtr() const
{
    // The bits match the severities the model tests: all three checked gives 7, and warnings alone
    // gives 2.
    return (m_informace->isChecked() ? 1 : 0) | (m_upozorneni->isChecked() ? 2 : 0) | (m_chyby->isChecked() ? 4 : 0);
}

void TfrmKontrolaTestu::ObnovSeznamVysledku() { NaplnSeznamVysledku(Filtr()); }

void TfrmKontrolaTestu::NaplnSeznamVysledku(int filtr) { m_model->Napln(filtr); }

void TfrmKontrolaTestu::NastavUrovenOvladani(int uroven)
{
    // The buttons' own signals would refill the list three times over.
    for (QAction* a : {m_informace, m_upozorneni, m_chyby}) {
        // The blocker lives only for one pass of the loop, so each action's signal is restored
        // right after it is checked.
        const QSignalBlocker blok(a);
        a->setChecked(true);
    }
    QList<QObject*> prvky{m_oddelovac, m_informace, m_upozorneni, m_chyby};
    for (QToolButton* b : m_tlacitkaFiltru)
        prvky.append(b);
    for (QObject* prvek : prvky) {
        // At the beginner level the separator, the filter actions and their buttons are all
        // hidden, while all filters stay checked, so a beginner sees every finding.
        if (uroven == uoZacatecnik)
            SkryjPrvekUrovne(prvek);
        else
            ZobrazPrvekUrovne(prvek);
    }
    // Either branch refills the model exactly once with the current filter.
    if (m_vysledek->text() != Texty::sKontrolaNeprovedena)
        ObnovSeznamVysledku();
    else
        m_model->Napln(Filtr());
}

void TfrmKontrolaTestu::VychoziVzhled()
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    // Uses the same rule as the constructor: 420 pixels on a primary screen narrower than 1024,
    // otherwise 543.
    resize(obrazovka && obrazovka->geometry().width() < 1024 ? 420 : 543, 260);
    // Only the warning and error filters are set here; the information filter keeps whatever state
    // it had. Signals are blocked so the list is refilled once, by the call below.
    for (QAction* a : {m_upozorneni, m_chyby}) {
        const QSignalBlocker blok(a);
        a->setChecked(true);
    }
    ObnovSeznamVysledku();
}

void TfrmKontrolaTestu::PrejdiNaChybu()
{
    // Moving to a finding's place is only allowed while pages or the template are being edited; in
    // any other editor mode a warning is shown instead.
    if (m_jadro.RezimEditoru != reEditaceStranek && m_jadro.RezimEditoru != reEditacePredlohy) {
        ShowDlgMsg(Texty::sNelzePrejitNaChybu, dmkWarning, dmbOK);
        return;
    }
    const QModelIndex index = m_seznam->currentIndex();
    // The current index alone is not enough: it must also be selected, so a finding the user has
    // deselected does not trigger a jump.
    const TVysledekKontroly* v = index.isValid() && m_seznam->selectionModel()->isSelected(index)
                                     ? m_model->Vysledek(index.row())
                                     : nullptr;
    if (!v)
        return;
    // A copy: going there may close this window's list or run a new check.
    const TZaznamChyby z = v->Zaznam;
    // A finding in the transition grid goes to its column and row; any other finding goes to its
    // page and component.
    if (z.VPrechodech)
        m_jadro.EditujPrechodyNaPolicku(z.Sloupec, z.Radek);
    else
        m_jadro.PrepniNaStrankuAKomponentu(z.Stranka, z.Komponenta);
}

bool TfrmKontrolaTestu::eventFilter(QObject* watched, QEvent* event)
{
    // Space is consumed here, so the list never sees it and its own Space handling does not run.
    if (watched == m_seznam && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        PrejdiNaChybu();
        return true;
    }
    return TMagneticDockableForm::eventFilter(watched, event);
}
