/*
 * Runs the transition editor, which lays markers (pages, returns, test end, link starts and ends,
 * transitions) in a grid held by the TDefinicePrechodu m_def. Above the grid is a palette of
 * marker boxes to drag from; below it are a message line for the current cell and a bar with zoom,
 * connector mode and commands. Commands change m_def, obnovGrid matches the grid's size to it, and
 * VyberPolicko describes the current cell again. A delegate draws each cell through KresliPolicko
 * and KresliZnacku, and the grid's OnPaint hook adds the lines between cells. Dragging is tracked
 * by the window itself rather than by Qt drag and drop: the grid and palette widgets forward
 * presses, moves and releases to ZacniTazeni, TazeniNad and Pusteni, and an override cursor shows
 * whether a drop would be accepted.
 */
#include "frmEditacePrechoduUnit.h"
#include "RamecekOkna.h"
#include "UmisteniOken.h"

#include "KontrolaOrezani.h"

#include "EditorContext.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "KontextNapovedy.h"
#include "RadekOkStorno.h"
#include "qxPopupMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Yellow marks the selected cell and the fill of selected markers; silver draws column borders and
// empty-cell dots; grey draws the last row and column edges; blue and red mark the viewer's path
// and faulty markers.
const QColor kZluta(255, 255, 0);
const QColor kStribrna(192, 192, 192);
const QColor kSeda(128, 128, 128);
const QColor kModra(0, 0, 255);
const QColor kCervena(255, 0, 0);

// Hints keep their "\r" line breaks.
QString radky(const QString& text)
{
    QString t = text;
    // The "\r\n" pairs go first, so each pair becomes one break rather than two; any "\r" left on
    // its own then becomes a break too.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// A whole number with halves going to the even neighbour.
int zaokrouhli(double v) { return static_cast<int>(std::nearbyint(v)); }

// A dotted line: dashes one pen width long with gaps of one pen width.
QPen teckovanePero(const QColor& barva, int sirka)
{
    QPen pen(barva, sirka);
    // Dash and gap are measured in pen widths, so a width of 2 gives 2-pixel dots. Flat caps keep
    // each dash from growing past its length into the gap.
    pen.setDashPattern({1.0, 1.0});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The small pictures of the window's buttons and message line, drawn here.
QIcon ikona(int druh)
{
    QPixmap pm(20, 20);
    // Filled with transparency first, so only the drawn shapes cover the label or button behind
    // the picture.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Callers pass 0 to 2 for the message line's severity pictures, 3 to 5 for the connector
    // buttons and 6 or 7 for the two commands. Any other value draws the update picture.
    switch (druh) {
    case 0: // error
        p.setBrush(kCervena);
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 16, 16);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(7, 7, 13, 13);
        p.drawLine(13, 7, 7, 13);
        break;
    case 1: // warning
        p.setBrush(QColor(255, 210, 0));
        p.setPen(QPen(Qt::black, 1));
        p.drawPolygon(QPolygon({QPoint(10, 2), QPoint(18, 17), QPoint(2, 17)}));
        p.drawLine(10, 7, 10, 12);
        p.drawPoint(10, 15);
        break;
    case 2: // information
        p.setBrush(kModra);
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 16, 16);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(10, 9, 10, 15);
        p.drawPoint(10, 6);
        break;
    case 3: // connectors never
    case 4: // connectors for the selected cell
    case 5: // connectors always
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(192, 220, 192));
        p.drawRect(1, 2, 6, 5);
        p.drawRect(12, 13, 6, 5);
        // Mode 3 leaves the two boxes unconnected; mode 4 links them in grey and mode 5 in blue.
        if (druh != 3) {
            p.setPen(QPen(druh == 4 ? kSeda : kModra, 2));
            p.drawLine(7, 5, 12, 15);
        }
        break;
    case 6: // remove empty rows
        p.setPen(QPen(Qt::black, 1));
        for (int y : {3, 9, 15})
            p.drawRect(2, y, 16, 3);
        p.setPen(QPen(kCervena, 2));
        p.drawLine(11, 8, 18, 15);
        p.drawLine(18, 8, 11, 15);
        break;
    default: // update of the transitions
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawArc(3, 3, 14, 14, 30 * 16, 280 * 16);
        p.drawLine(15, 2, 16, 7);
        p.drawLine(16, 7, 11, 7);
        break;
    }
    return QIcon(pm);
}

// Hands every cell's painting to the window, so what a cell shows depends only on the window's
// state and m_def, never on the table's items.
class TKresleniPolicka : public QStyledItemDelegate {
public:
    explicit TKresleniPolicka(TfrmEditacePrechodu* okno, QObject* parent) : QStyledItemDelegate(parent), m_okno(okno) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // KresliPolicko changes the pen and brush. Saving and restoring keeps those changes from
        // reaching the next cell the view paints with the same painter.
        p->save();
        m_okno->KresliPolicko(*p, option.rect, index.column(), index.row());
        p->restore();
    }

private:
    TfrmEditacePrechodu* m_okno;
};

// Restores the cursor, frees the update dialog and repaints, however the update ends.
struct TKonecAktualizace {
    TfrmEditacePrechodu* okno;
    TdlgAktualizacePrechodu* dlg;
    ~TKonecAktualizace()
    {
        delete dlg;
        QApplication::restoreOverrideCursor();
        okno->GridPrechody->viewport()->update();
    }
};

// An upright sunken line between groups of the bottom bar.
QFrame* svislaCara(QWidget* rodic)
{
    auto* cara = new QFrame(rodic);
    cara->setFrameShape(QFrame::VLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

} // namespace

// ---------------------------------------------------------------- the test's pages

bool TStrankyEditoru::JeStrankaTestu(const QString& jmeno) const { return m_jadro.Dokument().MaStranku(jmeno); }

bool TStrankyEditoru::PredlohaExistuje() const { return m_jadro.Dokument().PredlohaExistuje(); }

// Both lists are emptied here, so nothing the caller passed in survives next to the context's
// entries.
void TStrankyEditoru::SeznamKoncuAVolaniStranky(const QString& jmeno, QStringList& konce, QStringList& volani) const
{
    konce.clear();
    volani.clear();
    m_jadro.SeznamKoncuAVolaniStranky(jmeno, konce, volani);
}

bool TStrankyEditoru::PrechodyNoveUmisteneStrankyRozvijetINahoru() const
{
    return m_jadro.NastaveniNavrhu().PrechodyNoveUmisteneStrankyRozvijetINahoru;
}

// ---------------------------------------------------------------- drawing a marker

namespace {

// The marker's rectangle by its inclusive edges, its pen and the two ways every kind fills and
// labels itself.
struct TKresbaZnacky {
    // R and B are the last pixels inside the rectangle. For example, o = (0, 2, 74, 24) gives L 0,
    // T 2, R 73, B 25, H 23 and stred 13. The marker's pen is set up once here, so every outline
    // is drawn in its colour and width.
    TKresbaZnacky(QPainter& malir, const QRect& o, const TVzhledZnacky& znacka)
        : p(malir), z(znacka), L(o.left()), T(o.top()), R(o.left() + o.width() - 1),
          B(o.top() + o.height() - 1), H(B - T), stred(T + H / 2), pero(z.Barva, z.SirkaPera)
    {
        pero.setJoinStyle(Qt::MiterJoin);
        p.setPen(pero);
    }
    // Markers filled through vypln turn yellow when selected, whatever their own colour.
    void vypln(const QColor& barva) { p.setBrush(z.Vybrano ? kZluta : barva); }
    void text(const QRect& r, const QString& t)
    {
        // Text is drawn with a one-pixel pen in the marker's colour, so a thick red outline does
        // not thicken the letters; the outline pen is put back afterwards.
        p.setPen(z.Barva);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, t);
        p.setPen(pero);
    }

    QPainter& p;
    const TVzhledZnacky& z;
    const int L, T, R, B, H, stred;
    QPen pero;
};

void kresliStranku(TKresbaZnacky& k)
{
    // A page and the template share one shape and differ only in fill.
    k.vypln(k.z.Typ == tpStranka ? QColor(255, 245, 221) : QColor(217, 254, 255));
    k.p.drawRect(QRect(k.L, k.T, k.R - k.L, k.B - k.T));
    k.text(QRect(k.L, k.T, k.R - k.L, k.B - k.T), k.z.Jmeno);
}

void kresliNavratNaStranku(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T, R = k.R, B = k.B;
    QPainter& p = k.p;
    k.vypln(QColor(217, 255, 238));
    p.drawPolygon(QPolygon({QPoint(L + 6, T), QPoint(R - 15, T), QPoint(R - 15, B), QPoint(L + 6, B),
                            QPoint(L, B - 6), QPoint(L, T + 6)}));
    // The name keeps clear of the arrow: left of its upright stroke and below its head, as far
    // down as the box leaves room for a line ("uvod" was drawn into the head in the palette).
    const int horni = std::max(T, std::min(T + 9, B - p.fontMetrics().height()));
    k.text(QRect(L, horni, R - 20 - L, B - horni), k.z.Jmeno);
    // The arrow's head sits two thirds of the way across the room left of the 15 free pixels: with
    // L 0 and R 73, x0 = 2 * 58 / 3 = 38.
    const int x0 = L + 2 * (R - L - 15) / 3;
    // The arrow rises from the middle of the right side to T + 4, then runs left to x0, where two
    // short strokes form a head pointing left.
    p.drawPolyline(QPolygon({QPoint(R - 19, k.stred), QPoint(R - 19, T + 4), QPoint(x0, T + 4)}));
    p.drawLine(x0, T + 4, x0 + 4, T);
    p.drawLine(x0, T + 4, x0 + 4, T + 8);
}

void kresliNavratZVolani(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T, B = k.B;
    // The right 15 pixels stay outside the shape. h is half the height, so the point on the left
    // sits at mid-height and the body is 5 pixels narrower at top and bottom.
    const int r = k.R - 15, h = k.H / 2;
    k.vypln(QColor(235, 235, 255));
    k.p.drawPolygon(QPolygon({QPoint(L, T + h), QPoint(L + h, T), QPoint(L + h, T + 5), QPoint(r, T + 5),
                              QPoint(r, B - 5), QPoint(L + h, B - 5), QPoint(L + h, B)}));
    k.text(QRect(L + h, T, r - L - h, B - T), Texty::sZnackaNavrat);
}

void kresliKonecTestu(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T;
    // The corners are cut by a third of the height (7 pixels when H is 23). The right and bottom
    // edges are drawn one pixel further in than the other markers' edges.
    const int r = k.R - 1, b = k.B - 1, a = k.H / 3;
    // The brush is set directly rather than through vypln, so the test end keeps its pink fill
    // even when selected.
    k.p.setBrush(QColor(255, 229, 244));
    k.p.drawPolygon(QPolygon({QPoint(L, T + a), QPoint(L + a, T), QPoint(r - a, T), QPoint(r, T + a),
                              QPoint(r, b - a), QPoint(r - a, b), QPoint(L + a, b), QPoint(L, b - a)}));
    k.text(QRect(L, T, r - L, b - T), Texty::sZnackaKonec);
}

void kresliZacatekPropojeni(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T, R = k.R, B = k.B;
    const int h = k.H / 2;
    QPainter& p = k.p;
    // The filled triangle on the right takes the link's colour. The rest is an open outline
    // notched on the left, and the name sits between the notch and the triangle.
    p.setBrush(k.z.BarvaPropojky);
    p.drawPolygon(QPolygon({QPoint(R - h, T), QPoint(R, T + h), QPoint(R - h, B)}));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygon({QPoint(R - h, T), QPoint(L, T), QPoint(L + h, T + h), QPoint(L, B), QPoint(R - h, B)}));
    k.text(QRect(L + h, T, R - 2 * h - L, B - T), k.z.Jmeno);
}

void kresliKonecPropojeni(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T, R = k.R, B = k.B;
    const int h = k.H / 2;
    k.p.setBrush(k.z.BarvaPropojky);
    // A link end is a triangle in the link's colour on the left edge, with the name to its right.
    k.p.drawPolygon(QPolygon({QPoint(L, T), QPoint(L + h, T + h), QPoint(L, B)}));
    k.text(QRect(L + h, T, R - L - h, B - T), k.z.Jmeno);
}

void kresliPrechod(TKresbaZnacky& k)
{
    const int L = k.L, T = k.T, R = k.R;
    const TVzhledZnacky& z = k.z;
    QPainter& p = k.p;
    // One pixel below the middle, which is where KresliPoPolickach ends the line from the page.
    // For a 28-pixel row starting at 0, the marker spans 2 to 25, so stred is 13 and y is 14; the
    // line from the page arrives at center 13 + 1 = 14.
    const int y = k.stred + 1;
    // Only the shaft of a page call is dotted; the arrowhead is always drawn solid.
    p.setPen(z.TypPrechodu == TPrechod::VolaniStranky ? teckovanePero(z.Barva, z.SirkaPera) : k.pero);
    // The shaft starts at L + 5, where the line from the page arrives. The name starts 4 pixels
    // further right and ends one pixel above the shaft.
    p.drawLine(L + 5, y, R, y);
    p.setPen(k.pero);
    p.drawLine(R - 1, y, R - 6, y - 5);
    p.drawLine(R - 1, y, R - 6, y + 5);
    p.setPen(z.Barva);
    p.drawText(QRect(L + 9, T, R - L - 9, y - T - 1), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, z.Jmeno);
}

} // namespace

void KresliZnacku(QPainter& p, const QRect& o, const TVzhledZnacky& z)
{
    TKresbaZnacky k(p, o, z);
    switch (z.Typ) {
    case tpStranka:
    case tpPredloha: kresliStranku(k); break;
    case tpNavratNaStranku: kresliNavratNaStranku(k); break;
    case tpNavratZVolani: kresliNavratZVolani(k); break;
    case tpKonecTestu: kresliKonecTestu(k); break;
    case tpZacatekPropojeni: kresliZacatekPropojeni(k); break;
    case tpKonecPropojeni: kresliKonecPropojeni(k); break;
    case tpPrechod: kresliPrechod(k); break;
    // Empty cells and unknown types draw nothing here; KresliPolicko draws empty cells itself.
    default: break;
    }
}

// ---------------------------------------------------------------- the grid

TGridPrechodu::TGridPrechodu(TfrmEditacePrechodu* okno) : TqxPaintStringGrid(okno), m_okno(okno)
{
    setObjectName(QStringLiteral("GridPrechody"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 keeps small zoomed sizes, such as 14-pixel rows at 50 %, from being raised to
    // the header's default minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    // Cells are never edited, and there is at most one current cell; the delegate draws every
    // cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setItemDelegate(new TKresleniPolicka(okno, this));
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TGridPrechodu::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so the clicked cell is already current (through
    // currentCellChanged and priZmeneBunky) when StiskVGridu and LzeTahnoutZGridu read m_def's
    // current cell.
    TqxPaintStringGrid::mousePressEvent(event);
    m_mozneTazeni = false;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint globalne = event->globalPosition().toPoint();
    // StiskVGridu returns false outside editing and for a Ctrl-click on anything but a page or the
    // template. A Ctrl-click on a page shows its preview and still arms a drag.
    if (!m_okno->StiskVGridu(event->modifiers() & Qt::ControlModifier, globalne))
        return;
    if (m_okno->LzeTahnoutZGridu()) {
        m_mozneTazeni = true;
        // The press point is kept in widget coordinates, so the move's distance can be compared
        // with the system's drag distance.
        m_stisk = event->position().toPoint();
    }
}

void TGridPrechodu::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint globalne = event->globalPosition().toPoint();
    // Once a drag runs, every move only updates the drop test and cursor.
    if (m_okno->Tahne()) {
        m_okno->TazeniNad(globalne);
        return;
    }
    if (m_mozneTazeni && (event->buttons() & Qt::LeftButton)) {
        if ((event->position().toPoint() - m_stisk).manhattanLength() >= QApplication::startDragDistance()) {
            m_mozneTazeni = false;
            // -1 asks to move the current cell's marker rather than to place a new one from the
            // palette.
            if (m_okno->ZacniTazeni(-1))
                m_okno->TazeniNad(globalne);
        }
        return;
    }
    // Moving with a button held never drags a selection over the grid.
    if (event->buttons() == Qt::NoButton)
        TqxPaintStringGrid::mouseMoveEvent(event);
}

void TGridPrechodu::mouseReleaseEvent(QMouseEvent* event)
{
    m_mozneTazeni = false;
    // Only the left button's release drops; the other buttons go to the table.
    if (m_okno->Tahne() && event->button() == Qt::LeftButton) {
        m_okno->Pusteni(event->globalPosition().toPoint());
        return;
    }
    TqxPaintStringGrid::mouseReleaseEvent(event);
}

// The menu always belongs to the current cell, not to the point of the click.
void TGridPrechodu::contextMenuEvent(QContextMenuEvent* event) { m_okno->ZobrazMenuPolicka(event->globalPos()); }

// ---------------------------------------------------------------- the palette

TPaletaZnacky::TPaletaZnacky(TfrmEditacePrechodu* okno, TDruhZnacky druh, QWidget* parent)
    : QWidget(parent), m_okno(okno), m_druh(druh)
{
    // Both tables are indexed by TDruhZnacky, so druh must be 0 to 5, in the palette's order.
    static const char* const jmena[] = {"pbStranka",           "pbNavratNaStranku", "pbNavratZVolani",
                                        "pbKonecTestu",        "pbZacatekPropojeni", "pbKonecPropojeni"};
    setObjectName(QString::fromLatin1(jmena[druh]));
    setFixedSize(87, 32);
    const QString* hinty[] = {&Texty::sHintZnackaStranka,   &Texty::sHintZnackaNavratNaStranku,
                              &Texty::sHintZnackaNavratZVolani, &Texty::sHintZnackaKonecTestu,
                              &Texty::sHintZnackaPropojka,  &Texty::sHintZnackaKonecPropojeni};
    setToolTip(radky(*hinty[druh]));
}

void TPaletaZnacky::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The marker is drawn 8 pixels in from the sides and 4 from the top and bottom of the 87 by 32
    // box.
    m_okno->KresliPaletu(p, m_druh, rect().adjusted(8, 4, -8, -4));
}

void TPaletaZnacky::mousePressEvent(QMouseEvent* event)
{
    m_mozneTazeni = false;
    if (event->button() != Qt::LeftButton)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A Ctrl press only shows a page preview; a drag is armed only for a plain left press with no
    // other button held.
    m_okno->StiskNaPalete(m_druh, ctrl, event->globalPosition().toPoint());
    if (event->modifiers() == Qt::NoModifier && event->buttons() == Qt::LeftButton) {
        m_mozneTazeni = true;
        m_stisk = event->position().toPoint();
    }
}

void TPaletaZnacky::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint globalne = event->globalPosition().toPoint();
    if (m_okno->Tahne()) {
        m_okno->TazeniNad(globalne);
        return;
    }
    if (m_mozneTazeni && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_stisk).manhattanLength() >= QApplication::startDragDistance()) {
        m_mozneTazeni = false;
        // ZacniTazeni can refuse, for example when no name is chosen; it then warns, and no drag
        // follows.
        if (m_okno->ZacniTazeni(m_druh))
            m_okno->TazeniNad(globalne);
    }
}

void TPaletaZnacky::mouseReleaseEvent(QMouseEvent* event)
{
    m_mozneTazeni = false;
    // A release without a running drag does nothing.
    if (m_okno->Tahne() && event->button() == Qt::LeftButton)
        m_okno->Pusteni(event->globalPosition().toPoint());
}

// ---------------------------------------------------------------- the link-name dialog

TdlgNovePropojeni::TdlgNovePropojeni(const TDefinicePrechodu& definice, QWidget* owner)
    : QDialog(owner), m_definice(definice)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgNovePropojeni"));
    setWindowTitle(Texty::sNovePropojeniCaption);
    setProperty("HelpContext", 117);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Texty::sJmenoNovehoPropojeni, this));
    edtJmenoPropojeni = new QLineEdit(this);
    edtJmenoPropojeni->setObjectName(QStringLiteral("edtJmenoPropojeni"));
    layout->addWidget(edtJmenoPropojeni);
    RadekOkStorno(*this, {}, {.TitulekOK = Texty::sPrechodyOK, .TitulekStorna = Texty::sPrechodyStorno})
        .PridejDo(layout);
    // As wide as its title too, which the window manager would elide.
    setFixedSize(sizeHint().expandedTo(QSize(std::max(260, TKontrolaOrezani::SirkaTitulku(this)), 0)));
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredVlastnika);
}

QString TdlgNovePropojeni::Jmeno() const { return edtJmenoPropojeni->text(); }

void TdlgNovePropojeni::accept()
{
    QString zprava;
    // An invalid name shows the definition's reason and keeps the dialog open with the focus in
    // the name line; only a valid name closes it as accepted.
    if (!m_definice.JePlatneJmenoPropojeni(Jmeno(), zprava)) {
        ShowDlgMsg(zprava, dmkError, dmbOK);
        edtJmenoPropojeni->setFocus();
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- the update dialog

TdlgAktualizacePrechodu::TdlgAktualizacePrechodu(const EditorContext& jadro, QWidget* owner) : QDialog(owner)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setObjectName(QStringLiteral("dlgAktualizacePrechodu"));
    setWindowTitle(Texty::sAktualizaceCaption);
    setProperty("HelpContext", 73);
    auto* layout = new QVBoxLayout(this);
    auto* nadpis = new QLabel(Texty::sAktualizaceNadpis, this);
    QFont f = nadpis->font();
    f.setBold(true);
    nadpis->setFont(f);
    layout->addWidget(nadpis);
    lblMistoProblemu = new QLabel(this);
    lblMistoProblemu->setObjectName(QStringLiteral("lblMistoProblemu"));
    lblMistoProblemu->setWordWrap(true);
    // The place label keeps room for three lines, so a long wrapped place does not push the text
    // area down.
    lblMistoProblemu->setMinimumHeight(lblMistoProblemu->fontMetrics().height() * 3);
    layout->addWidget(lblMistoProblemu);
    edtMemo = new QPlainTextEdit(this);
    edtMemo->setObjectName(QStringLiteral("edtMemo"));
    edtMemo->setReadOnly(true);
    edtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(edtMemo, 1);
    const TRadekOkStorno radek = RadekOkStorno(
        *this, {}, {.TitulekOK = Texty::sAktualizaceProvest, .TitulekStorna = Texty::sAktualizacePonechat});
    radek.PridejDo(layout);
    // The dialog has a fixed size; the text area takes all the height the rest leaves.
    setFixedSize(480, 300);
    // The focus is on the button that applies the change, so Enter applies it.
    radek.OK->setFocus();
    // Its frame, title bar and all: centred on its owner, or where the author last left it.
    if (jadro.AktualizacePrechoduX != -1 && jadro.AktualizacePrechoduY != -1)
        NastavMistoRamu(this, QPoint(jadro.AktualizacePrechoduX, jadro.AktualizacePrechoduY));
    else
        NastavPravidloUmisteni(this, TPravidloUmisteni::StredVlastnika);
}

void TdlgAktualizacePrechodu::NastavMistoProblemu(int druh, int sloupec, const QString& popis, int radek)
{
    // DruhMista 1 gives the general text. Any other value names the cell with a 1-based column and
    // row: column 0 and row 4 appear as "1" and "5".
    lblMistoProblemu->setText(druh == 1 ? Texty::sMistoProblemuObecne
                                        : Format(Texty::sMistoProblemuPolicko,
                                                 {popis, QString::number(sloupec + 1), QString::number(radek + 1)}));
}

// ---------------------------------------------------------------- the window

TfrmEditacePrechodu::TfrmEditacePrechodu(EditorContext& jadro, QWidget* parent)
    : QDialog(parent), m_jadro(jadro), m_stranky(jadro), m_def(&m_stranky)
{
    setObjectName(QStringLiteral("frmEditacePrechodu"));
    setWindowTitle(Texty::sEditacePrechoduCaption);
    NastavKontextNapovedy(this, 64);
    setSizeGripEnabled(true);
    // m_def reaches the window only through these three hooks: to ask for a link's name, to report
    // a changed link list and to select a cell.
    m_def.ZadejJmenoPropojeni = [this](QString& jmeno) { return zadejJmenoPropojeni(jmeno); };
    m_def.PriZmeneSeznamuPropojek = [this] { naplnSeznamPropojek(); };
    m_def.PriVyberuPolicka = [this](int c, int r) { VyberPolicko(c, r); };
    // The actions come before the widgets, because the bottom bar's buttons and the cell menu are
    // built from them.
    vytvorAkce();
    vytvorOkno();
    resize(m_jadro.EditacePrechoduS, m_jadro.EditacePrechoduV);
    // Its frame, title bar and all: centred on the screen, or where the author last left it.
    if (m_jadro.EditacePrechoduX == -1 || m_jadro.EditacePrechoduY == -1)
        NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    else
        NastavMistoRamu(this, QPoint(m_jadro.EditacePrechoduX, m_jadro.EditacePrechoduY));
    // This runs after vytvorOkno, because it hides palette boxes and bar buttons that must already
    // exist.
    NastavUrovenOvladani(m_jadro.UrovenOvladani);
    m_kdySipky = m_jadro.NastaveniNavrhu().PrechodyKdyKreslitSipkyMeziPropojkami;
    // Borders and empty cells are read when painting: a change of the settings only repaints.
    connect(&m_jadro.Signaly(), &TSignalyJadra::NastaveniNavrhuZmenena, this,
            [this] { GridPrechody->viewport()->update(); });
    // The clamp makes sure some button is checked even for a stored value outside 0 to 2;
    // m_kdySipky keeps the value as stored.
    if (QAbstractButton* b = m_spojnice->button(std::clamp(m_kdySipky, 0, 2)))
        b->setChecked(true);
    // edtZoom already holds 100, so NastavZoom applies the sizes and font directly instead of
    // going through valueChanged.
    NastavZoom(100);
    // The editor starts on an empty grid of the default size until NactiDefiniciPrechodu loads a
    // definition.
    m_def.Vyprazdni(TDefinicePrechodu::VychoziPocetSloupcu, TDefinicePrechodu::VychoziPocetRadku);
    naplnSeznamPropojek();
    obnovGrid();
    VymazHlaseni();
    VyberPolicko(0, 0);
}

TfrmEditacePrechodu::~TfrmEditacePrechodu()
{
    // The cursor pushed by a drag that is still running is popped here, or it would outlive the
    // window.
    if (m_tazeni)
        QApplication::restoreOverrideCursor();
    m_jadro.EditacePrechoduS = width();
    m_jadro.EditacePrechoduV = height();
    m_jadro.EditacePrechoduX = x();
    m_jadro.EditacePrechoduY = y();
    // The hooks must not reach a half-destroyed window while the grid frees its cells.
    m_def.ZadejJmenoPropojeni = nullptr;
    m_def.PriZmeneSeznamuPropojek = nullptr;
    m_def.PriVyberuPolicka = nullptr;
}

void TfrmEditacePrechodu::vytvorAkce()
{
    // WindowShortcut lets Delete, Shift+Insert and the other keys work wherever the focus is
    // inside this window.
    auto akce = [this](const char* jmeno, const QString& text, const QKeySequence& zkratka = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setShortcut(zkratka);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    Action_UkazatNahledStranky = akce("Action_UkazatNahledStranky", Texty::sUkazatNahledStranky);
    Action_SmazatPolicko = akce("Action_SmazatPolicko", Texty::sSmazatZnacku, QKeySequence(Qt::Key_Delete));
    Action_PridejRadekPred = akce("Action_PridejRadekPred", Texty::sPridatRadekPred, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    Action_PridejRadekZa = akce("Action_PridejRadekZa", Texty::sPridatRadekZa, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Action_OdstranPrazdnyRadek = akce("Action_OdstranPrazdnyRadek", Texty::sOdstranitPrazdnyRadek,
                                      QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Action_PridejSloupecZa = akce("Action_PridejSloupecZa", Texty::sPridatSloupceZa);
    Action_PridejSloupecPred = akce("Action_PridejSloupecPred", Texty::sPridatSloupcePred);
    Action_OdstranPrazdnySloupec = akce("Action_OdstranPrazdnySloupec", Texty::sOdstranitPrazdneSloupce);
    // The empty text makes the bottom bar show this command as an icon only; the tooltip carries
    // its description.
    Action_OdstranPrebytecneRadky = akce("Action_OdstranPrebytecneRadky", QString());
    Action_OdstranPrebytecneRadky->setToolTip(radky(Texty::sHintOdstranPrebytecneRadky));
    Action_OdstranPrebytecneRadky->setIcon(ikona(6));
    Action_AktualizacePrechodu = akce("Action_AktualizacePrechodu", Texty::sAktualizacePrechodu);
    Action_AktualizacePrechodu->setToolTip(radky(Texty::sHintAktualizacePrechodu));
    Action_AktualizacePrechodu->setIcon(ikona(7));

    // Every grid command is ignored outside editing and during a drag. After the change the grid
    // is resized to m_def and the grid's current cell is described again.
    auto prikaz = [this](QAction* a, auto&& co) {
        connect(a, &QAction::triggered, this, [this, co] {
            if (Rezim() != RezimEditace || m_tazeni)
                return;
            co();
            obnovGrid();
            VyberPolicko(GridPrechody->currentColumn(), GridPrechody->currentRow());
        });
    };
    // The preview is not wrapped by prikaz; nahledNaPolicku checks the mode and the cell's type
    // itself.
    connect(Action_UkazatNahledStranky, &QAction::triggered, this, [this] {
        const int c = m_def.AktualniSloupec, r = m_def.AktualniRadek;
        const QRect o = obdelnikPolicka(c, r);
        nahledNaPolicku(c, r, GridPrechody->viewport()->mapToGlobal(o.center()));
    });
    prikaz(Action_SmazatPolicko, [this] { SmazZnacku(); });
    prikaz(Action_PridejRadekPred, [this] { m_def.PridejRadek(m_def.AktualniRadek, false); });
    prikaz(Action_PridejRadekZa, [this] { m_def.PridejRadek(m_def.AktualniRadek, true); });
    prikaz(Action_OdstranPrazdnyRadek, [this] { m_def.OdstranRadek(m_def.AktualniRadek); });
    prikaz(Action_PridejSloupecZa, [this] { m_def.PridejSloupce(m_def.AktualniSloupec, true); });
    prikaz(Action_PridejSloupecPred, [this] { m_def.PridejSloupce(m_def.AktualniSloupec, false); });
    prikaz(Action_OdstranPrazdnySloupec, [this] { m_def.OdstranSloupce(m_def.AktualniSloupec); });
    prikaz(Action_OdstranPrebytecneRadky, [this] { m_def.OdstranPrebytecneRadky(); });
    // The update checks the mode itself and selects the cell again when it ends.
    connect(Action_AktualizacePrechodu, &QAction::triggered, this, [this] { AktualizujPrechody(); });
}

void TfrmEditacePrechodu::vytvorOkno()
{
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(4, 4, 4, 4);
    hlavni->setSpacing(4);
    hlavni->addWidget(vytvorPaletu());

    GridPrechody = new TGridPrechodu(this);
    // The lines between cells, from pages to transitions and between link ends, are drawn through
    // this hook rather than by any single cell.
    GridPrechody->OnPaint = [this](QObject*, QPainter& p) { KresliPoPolickach(p); };
    connect(GridPrechody, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int pr, int pc) { priZmeneBunky(c, r, pc, pr); });
    hlavni->addWidget(GridPrechody, 1);

    hlavni->addLayout(vytvorRadekHlaseni());
    hlavni->addLayout(vytvorSpodniListu());
    vytvorMenuPolicka();
}

// The palette: six boxes, three with their name lists under them.
QWidget* TfrmEditacePrechodu::vytvorPaletu()
{
    auto* posuv = new QScrollArea(this);
    posuv->setObjectName(QStringLiteral("pnlPaleta"));
    posuv->setWidgetResizable(true);
    posuv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    posuv->setFrameShape(QFrame::NoFrame);
    auto* obsah = new QWidget(posuv);
    auto* radek = new QHBoxLayout(obsah);
    radek->setContentsMargins(0, 0, 0, 0);
    // Three kinds have no name list: the return from a call, the test end and the link start.
    QComboBox** seznamy[6] = {&edtNormalniStranka, &edtNavratNaStranku, nullptr, nullptr, nullptr,
                              &edtKonecExistujicihoPropojeni};
    for (int i = 0; i < 6; ++i) {
        QWidget* sloupec = vytvorSloupecPalety(obsah, i, seznamy[i]);
        radek->addWidget(sloupec);
        // The two link columns are kept so that NastavUrovenOvladani can hide them whole.
        if (i == dzZacatekPropojeni)
            m_boxPropojka = sloupec;
        if (i == dzKonecPropojeni)
            m_boxKonecPropojeni = sloupec;
    }
    radek->addStretch(1);
    posuv->setWidget(obsah);
    // The height is fixed to the boxes plus a horizontal scroll bar, so in a narrow window the bar
    // appears under the boxes without covering them. The vertical bar is off.
    posuv->setFixedHeight(obsah->sizeHint().height() + posuv->horizontalScrollBar()->sizeHint().height());
    m_panelPalety = posuv;
    return posuv;
}

// One box of the palette on white, and under it the name list when the kind has one.
QWidget* TfrmEditacePrechodu::vytvorSloupecPalety(QWidget* obsah, int i, QComboBox** seznam)
{
    static const char* const jmenaSeznamu[6] = {"edtNormalniStranka", "edtNavratNaStranku", "", "", "",
                                                "edtKonecExistujicihoPropojeni"};
    const QString* hintySeznamu[6] = {&Texty::sHintJmenoStranky, &Texty::sHintNavratNaStranku, nullptr, nullptr,
                                      nullptr, &Texty::sHintExistujiciPropojka};
    auto* sloupec = new QWidget(obsah);
    auto* l = new QVBoxLayout(sloupec);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    auto* ramecek = new QFrame(sloupec);
    ramecek->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ramecek->setAutoFillBackground(true);
    QPalette pal = ramecek->palette();
    pal.setColor(QPalette::Window, Qt::white);
    ramecek->setPalette(pal);
    auto* rl = new QVBoxLayout(ramecek);
    rl->setContentsMargins(1, 1, 1, 1);
    // The box is a child of a white sunken frame, so each palette marker sits on white like a grid
    // cell.
    auto* box = new TPaletaZnacky(this, static_cast<TDruhZnacky>(i), ramecek);
    Paleta[static_cast<size_t>(i)] = box;
    rl->addWidget(box);
    l->addWidget(ramecek);
    if (seznam) {
        auto* cb = new QComboBox(sloupec);
        cb->setObjectName(QString::fromLatin1(jmenaSeznamu[i]));
        cb->setToolTip(radky(*hintySeznamu[i]));
        cb->setFixedWidth(91);
        // The box shows the list's current name, so choosing another name repaints it.
        connect(cb, &QComboBox::currentIndexChanged, box, qOverload<>(&QWidget::update));
        *seznam = cb;
        l->addWidget(cb);
    }
    l->addStretch(1);
    return sloupec;
}

// The message line: three severity icons, the message and the cell's position.
QLayout* TfrmEditacePrechodu::vytvorRadekHlaseni()
{
    auto* zpravy = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The label at index i shows picture i, and ZobrazHlaseni picks the label by severity, so
        // each severity has its own picture.
        m_ikony[static_cast<size_t>(i)] = new QLabel(this);
        m_ikony[static_cast<size_t>(i)]->setObjectName(QStringLiteral("imgHlaseni%1").arg(i));
        m_ikony[static_cast<size_t>(i)]->setPixmap(ikona(i).pixmap(20, 20));
        m_ikony[static_cast<size_t>(i)]->setFixedSize(20, 20);
        zpravy->addWidget(m_ikony[static_cast<size_t>(i)], 0, Qt::AlignTop);
    }
    lblHlaseni = new QLabel(this);
    lblHlaseni->setObjectName(QStringLiteral("lblHlaseni"));
    lblHlaseni->setWordWrap(true);
    // Room for two lines is kept, so a wrapped message does not change the layout's height.
    lblHlaseni->setMinimumHeight(lblHlaseni->fontMetrics().height() * 2);
    lblHlaseni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zpravy->addWidget(lblHlaseni, 1);
    lblPozice = new QLabel(this);
    lblPozice->setObjectName(QStringLiteral("lblPozice"));
    zpravy->addWidget(lblPozice, 0, Qt::AlignTop);
    return zpravy;
}

// The bottom bar: the zoom, when to draw the connecting lines, two commands, OK and Storno.
QLayout* TfrmEditacePrechodu::vytvorSpodniListu()
{
    auto* spodek = new QHBoxLayout;
    spodek->addWidget(new QLabel(Texty::sMeritko, this));
    edtZoom = new QSpinBox(this);
    edtZoom->setObjectName(QStringLiteral("edtZoom"));
    // The zoom runs from 50 to 200 %, and every change goes through NastavZoom.
    edtZoom->setRange(50, 200);
    edtZoom->setValue(100);
    edtZoom->setToolTip(radky(Texty::sHintZoom));
    connect(edtZoom, &QSpinBox::valueChanged, this, [this](int z) { NastavZoom(z); });
    spodek->addWidget(edtZoom);
    spodek->addWidget(new QLabel(QStringLiteral("%"), this));
    pridejTlacitkaSpojnic(spodek);
    spodek->addWidget(svislaCara(this));
    for (QAction* a : {Action_OdstranPrebytecneRadky, Action_AktualizacePrechodu}) {
        auto* b = new QToolButton(this);
        // The button's name is "btn" followed by the action's name after "Action_":
        // Action_AktualizacePrechodu gives btnAktualizacePrechodu.
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(7));
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setToolButtonStyle(a->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        spodek->addWidget(b);
    }
    spodek->addStretch(1);
    pridejOKStorno(spodek);
    return spodek;
}

void TfrmEditacePrechodu::pridejTlacitkaSpojnic(QHBoxLayout* spodek)
{
    m_spojnice = new QButtonGroup(this);
    m_spojnice->setExclusive(true);
    QToolButton** tlacitka[3] = {&btnSpojniceNekreslit, &btnSpojniceKreslitProVybranePole, &btnSpojniceKreslitVzdy};
    static const char* const jmenaTlacitek[3] = {"btnSpojniceNekreslit", "btnSpojniceKreslitProVybranePole",
                                                 "btnSpojniceKreslitVzdy"};
    const QString* hintyTlacitek[3] = {&Texty::sHintSpojniceNekreslit, &Texty::sHintSpojniceVybrane,
                                       &Texty::sHintSpojniceVzdy};
    m_oddelovacSpojnic = svislaCara(this);
    spodek->addWidget(m_oddelovacSpojnic);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(jmenaTlacitek[i]));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setIcon(ikona(3 + i));
        b->setToolTip(radky(*hintyTlacitek[i]));
        // The button's id is the connector mode (0 never, 1 for the selected cell, 2 always), and
        // idClicked hands it to nastavKdySipky.
        m_spojnice->addButton(b, i);
        *tlacitka[i] = b;
        spodek->addWidget(b);
    }
    connect(m_spojnice, &QButtonGroup::idClicked, this, [this](int id) { nastavKdySipky(id); });
}

void TfrmEditacePrechodu::pridejOKStorno(QHBoxLayout* spodek)
{
    auto* ok = new QPushButton(Texty::sPrechodyOK, this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // Neither button is an auto-default, so Enter pressed elsewhere in the editor does not close
    // it through them.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* storno = new QPushButton(Texty::sPrechodyStorno, this);
    storno->setObjectName(QStringLiteral("CancelBtn"));
    storno->setAutoDefault(false);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    m_btnOK = ok;
    m_btnStorno = storno;
    spodek->addWidget(ok);
    spodek->addWidget(storno);
}

// The cell menu.
void TfrmEditacePrechodu::vytvorMenuPolicka()
{
    qxPopupMenu_policko = new TqxPopupMenu(this);
    qxPopupMenu_policko->setObjectName(QStringLiteral("qxPopupMenu_policko"));
    PolozkaNahled = qxPopupMenu_policko->addAction(Action_UkazatNahledStranky->text());
    // The menu item only forwards to the action, so the menu can hide it without hiding the action
    // and its shortcut.
    connect(PolozkaNahled, &QAction::triggered, Action_UkazatNahledStranky, &QAction::trigger);
    m_oddelovacNahledu = qxPopupMenu_policko->addSeparator();
    // There is one delete item per kind of marker; ZobrazMenuPolicka shows only the one whose kind
    // matches the current cell. Each item triggers the same action.
    for (size_t i = 0; i < PolozkySmazat.size(); ++i) {
        PolozkySmazat[i] = qxPopupMenu_policko->addAction(Action_SmazatPolicko->text());
        PolozkySmazat[i]->setShortcut(Action_SmazatPolicko->shortcut());
        connect(PolozkySmazat[i], &QAction::triggered, Action_SmazatPolicko, &QAction::trigger);
    }
    qxPopupMenu_policko->addSeparator();
    qxPopupMenu_policko->addActions({Action_PridejRadekPred, Action_PridejRadekZa, Action_OdstranPrazdnyRadek});
    // The separator is kept so that NastavUrovenOvladani can hide it with the column commands.
    m_oddelovacSloupcu = qxPopupMenu_policko->addSeparator();
    qxPopupMenu_policko->addActions({Action_PridejSloupecPred, Action_PridejSloupecZa, Action_OdstranPrazdnySloupec});
}

// ---- modes, control level, zoom ----

void TfrmEditacePrechodu::NastavRezim(int rezim)
{
    m_def.Rezim = rezim;
    const bool editace = rezim == RezimEditace;
    setWindowTitle(editace ? Texty::sEditacePrechoduCaption : Texty::sZobrazeniPrechoduCaption);
    // The window type as a whole: clearing the tool flag alone would clear the dialog's window
    // bits with it and leave the editor a plain child of the main window, modal to nothing.
    if (!isVisible())
        NastavRamecekOkna(this, editace ? TRamecekOkna::DialogMenitelny : TRamecekOkna::NastrojoveOknoMenitelne);
    // Outside editing the palette, OK and Storno are hidden, leaving the grid and the message
    // line.
    m_panelPalety->setVisible(editace);
    m_btnOK->setVisible(editace);
    m_btnStorno->setVisible(editace);
    aktualizujAkce();
    GridPrechody->viewport()->update();
}

void TfrmEditacePrechodu::NastavUrovenOvladani(int uroven)
{
    // Column commands appear only at expert level. Links and the connector buttons appear from
    // standard level up.
    for (QAction* a : {Action_PridejSloupecPred, Action_PridejSloupecZa, Action_OdstranPrazdnySloupec})
        a->setVisible(uroven >= uoExpert);
    m_oddelovacSloupcu->setVisible(uroven >= uoExpert);
    for (QWidget* w : std::initializer_list<QWidget*>{m_boxPropojka, m_boxKonecPropojeni, btnSpojniceNekreslit,
                                                      btnSpojniceKreslitProVybranePole, btnSpojniceKreslitVzdy,
                                                      m_oddelovacSpojnic})
        w->setVisible(uroven >= uoStandard);
}

void TfrmEditacePrechodu::NastavZoom(int procent)
{
    if (edtZoom->value() != procent) {
        edtZoom->setValue(procent); // comes back through valueChanged
        return;
    }
    // For example, 150 % gives 111 by 42 pixels; 75 % gives 55.5, rounded to the even 56, by 21.
    GridPrechody->SetDefaultColWidth(zaokrouhli(74.0 * procent / 100.0));
    GridPrechody->SetDefaultRowHeight(zaokrouhli(28.0 * procent / 100.0));
    QFont f(QStringLiteral("Arial"));
    // The font is 8 points at 100 %, so 4 at 50 % and 16 at 200 %; at least 1 in any case.
    f.setPointSize(std::max(1, zaokrouhli(8.0 * procent / 100.0)));
    GridPrechody->setFont(f);
    obnovGrid();
}

void TfrmEditacePrechodu::nastavKdySipky(int kdy)
{
    m_kdySipky = kdy;
    // The mode goes into the design settings, which the constructor reads, so the next editor
    // starts with it.
    m_jadro.UpravNastaveniNavrhu(
        [kdy](TNastaveniNavrhu& n) { n.PrechodyKdyKreslitSipkyMeziPropojkami = static_cast<std::uint8_t>(kdy); });
    GridPrechody->viewport()->update();
}

int TfrmEditacePrechodu::kdySipky() const { return m_kdySipky; }

// ---- reading and writing ----

void TfrmEditacePrechodu::NaplnSeznamyStranek(const TSeznamStranekTestu& stranky)
{
    edtNormalniStranka->clear();
    edtNavratNaStranku->clear();
    for (int i = 0; i < stranky.Count(); ++i) {
        edtNormalniStranka->addItem(stranky.Jmeno(i));
        edtNavratNaStranku->addItem(stranky.Jmeno(i));
    }
    // The template's name is offered as a return target only when the template exists and has at
    // least one end or call.
    if (m_stranky.PredlohaExistuje() && m_stranky.PocetKoncuAVolaniStranky(Texty::sZnackaPredlohyJmeno) > 0)
        edtNavratNaStranku->addItem(Texty::sZnackaPredlohyJmeno);
    // Each list starts on its first page, or on no entry when the test has no pages.
    edtNormalniStranka->setCurrentIndex(edtNormalniStranka->count() ? 0 : -1);
    edtNavratNaStranku->setCurrentIndex(edtNavratNaStranku->count() ? 0 : -1);
}

void TfrmEditacePrechodu::NactiDefiniciPrechodu(const QStringList& radky, int sloupcu, int radku)
{
    // After loading, the grid takes the definition's size and the first cell is described.
    m_def.NactiDefiniciPrechodu(radky, sloupcu, radku);
    obnovGrid();
    VyberPolicko(0, 0);
}

void TfrmEditacePrechodu::UlozDefiniciPrechodu(QStringList& radky, int& sloupcu, int& radku) const
{
    m_def.UlozDefiniciPrechodu(radky, sloupcu, radku);
}

void TfrmEditacePrechodu::obnovGrid()
{
    // The row and column counts change only when they differ. Every cell is then repainted, since
    // markers are read from m_def when painted.
    if (GridPrechody->columnCount() != m_def.PocetSloupcu())
        GridPrechody->setColumnCount(m_def.PocetSloupcu());
    if (GridPrechody->rowCount() != m_def.PocetRadku())
        GridPrechody->setRowCount(m_def.PocetRadku());
    GridPrechody->viewport()->update();
}

// ---- the current cell ----

void TfrmEditacePrechodu::VyberPolicko(int sloupec, int radek)
{
    // The grid is resized first, so the cell exists before it is made current; a cell outside the
    // definition is ignored.
    obnovGrid();
    if (!m_def.JeVGridu(sloupec, radek))
        return;
    if (GridPrechody->currentColumn() != sloupec || GridPrechody->currentRow() != radek)
        GridPrechody->setCurrentCell(radek, sloupec); // describes the cell through currentCellChanged
    else
        priZmeneBunky(sloupec, radek, sloupec, radek);
}

void TfrmEditacePrechodu::priZmeneBunky(int sloupec, int radek, int predSloupec, int predRadek)
{
    if (!m_def.JeVGridu(sloupec, radek))
        return;
    // m_def's current cell follows the grid, and the commands and drag code read it from there.
    m_def.AktualniSloupec = sloupec;
    m_def.AktualniRadek = radek;
    QString text;
    int zavaznost = zpInformace;
    m_def.PopisPolicka(sloupec, radek, text, zavaznost);
    VymazHlaseni();
    lblPozice->setText(TDefinicePrechodu::PozicePolicka(sloupec, radek));
    ZobrazHlaseni(text, zavaznost);
    // A negative previous cell (Qt's -1 for none, or the -1 passed by this code) leaves the stored
    // previous cell as it was.
    if (predSloupec >= 0 && predRadek >= 0) {
        PredchoziSloupec = predSloupec;
        PredchoziRadek = predRadek;
    }
    aktualizujAkce();
    // The connectors of a selected link appear and disappear whole, so the whole grid repaints.
    GridPrechody->viewport()->update();
}

void TfrmEditacePrechodu::aktualizujAkce()
{
    const bool editace = Rezim() == RezimEditace;
    const int c = m_def.AktualniSloupec, r = m_def.AktualniRadek;
    const int typ = m_def.TypPolicka(c, r);
    // Any marker can be deleted except a transition.
    Action_SmazatPolicko->setEnabled(m_def.Policko(c, r) && typ != tpPrechod);
    // A row or a column can be removed only while it is empty.
    Action_OdstranPrazdnyRadek->setEnabled(m_def.JeVGridu(c, r) && m_def.JeRadekPrazdny(r));
    Action_OdstranPrazdnySloupec->setEnabled(m_def.JeVGridu(c, r) && m_def.JeSloupecPrazdny(c));
    Action_UkazatNahledStranky->setEnabled(typ == tpStranka || typ == tpPredloha);
    Action_OdstranPrebytecneRadky->setEnabled(editace);
    Action_AktualizacePrechodu->setEnabled(editace);
}

// ---- the viewer ----

bool TfrmEditacePrechodu::JePoziceVPrubehu(int sloupec, int radek) const
{
    // A launcher followed through SledujBeh takes precedence over the context's; with neither, no
    // cell is on the path.
    const TTestLauncher* launcher = m_launcher ? m_launcher.data() : m_jadro.TestLauncher;
    if (!launcher)
        return false;
    // Every frame on the run's stack counts, not only the top one, so the whole chain of calls is
    // marked.
    for (const auto& prubeh : launcher->Zasobnik())
        if (prubeh->Pole && prubeh->Pole->Sloupec == sloupec && prubeh->Pole->Radek == radek)
            return true;
    return false;
}

void TfrmEditacePrechodu::ZobrazAktualniPozici()
{
    const TTestLauncher* launcher = m_launcher ? m_launcher.data() : m_jadro.TestLauncher;
    if (launcher && !launcher->Zasobnik().empty()) {
        // The top of the stack is its last entry, and its cell becomes current.
        const TPozice* pole = launcher->Zasobnik().back()->Pole;
        if (pole && m_def.JeVGridu(pole->Sloupec, pole->Radek))
            VyberPolicko(pole->Sloupec, pole->Radek);
    }
    GridPrechody->viewport()->update();
}

void TfrmEditacePrechodu::SledujBeh(TTestLauncher* launcher)
{
    // The previous launcher is disconnected first, so only one run moves the selection.
    if (m_launcher)
        disconnect(m_launcher, nullptr, this, nullptr);
    m_launcher = launcher;
    if (launcher)
        connect(launcher, &TTestLauncher::OnPositionChanged, this, [this] {
            // A hidden viewer does not follow the run.
            if (isVisible())
                ZobrazAktualniPozici();
        });
}

// ---- the message line ----

void TfrmEditacePrechodu::ZobrazHlaseni(const QString& text, int zavaznost)
{
    lblHlaseni->setText(text);
    lblHlaseni->setStyleSheet(QStringLiteral("color: black"));
    // Everything is reset first. Empty text or a severity outside 0 to 2 leaves no picture, black
    // text and m_zavaznostHlaseni at -1.
    for (QLabel* i : m_ikony)
        i->setVisible(false);
    m_zavaznostHlaseni = -1;
    if (text.isEmpty() || zavaznost < 0 || zavaznost > 2)
        return;
    m_zavaznostHlaseni = zavaznost;
    lblHlaseni->setStyleSheet(zavaznost == zpInformace ? QStringLiteral("color: black") : QStringLiteral("color: red"));
    m_ikony[static_cast<size_t>(zavaznost)]->setVisible(true);
}

void TfrmEditacePrechodu::VymazHlaseni() { ZobrazHlaseni(QString(), zpInformace); }

QString TfrmEditacePrechodu::Hlaseni() const { return lblHlaseni->text(); }

// ---- commands ----

void TfrmEditacePrechodu::SmazZnacku()
{
    const int typ = m_def.TypPolicka(m_def.AktualniSloupec, m_def.AktualniRadek);
    // Empty cells, transitions and the template are never removed by this command, whatever the
    // menu offers.
    if (Rezim() != RezimEditace || typ == tpPrazdne || typ == tpPrechod || typ == tpPredloha)
        return;
    m_def.SmazZnackuNaAktualnimPolicku();
}

void TfrmEditacePrechodu::OdstranPrebytecneRadky() { Action_OdstranPrebytecneRadky->trigger(); }

void TfrmEditacePrechodu::AktualizujPrechody()
{
    // m_aktualizuji refuses a second update while the dialog for one cell waits in its own event
    // loop.
    if (Rezim() != RezimEditace || m_aktualizuji)
        return;
    m_aktualizuji = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // From here on, konec pops the wait cursor, deletes the dialog and repaints on every way out,
    // including the rethrow below.
    TKonecAktualizace konec{this, new TdlgAktualizacePrechodu(m_jadro, this)};
    TdlgAktualizacePrechodu* dlg = konec.dlg;
    try {
        // The callback runs once per problem found and returns whether to apply the change at that
        // cell.
        m_def.AktualizujPrechody([this, dlg](const TProblemAktualizace& problem) {
            dlg->edtMemo->setPlainText(problem.Texty.join(u'\n'));
            dlg->NastavMistoProblemu(problem.DruhMista, problem.Sloupec, problem.Popis, problem.Radek);
            // An arrow is pushed over the wait cursor while the dialog waits for an answer, then
            // popped again.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            const bool provest = SluzbaDialogu().Spust(*dlg) == QDialog::Accepted;
            QApplication::restoreOverrideCursor();
            // The stored position is read by the dialog's constructor, so the next update opens
            // where this one was left.
            m_jadro.AktualizacePrechoduX = dlg->x();
            m_jadro.AktualizacePrechoduY = dlg->y();
            // Shown again for the next cell where it stood.
            NastavMistoRamu(dlg, dlg->pos());
            if (provest)
                obnovGrid();
            return provest;
        });
    } catch (...) {
        // The flag is cleared before the exception goes on, or every later update would be
        // refused.
        m_aktualizuji = false;
        obnovGrid();
        throw;
    }
    m_aktualizuji = false;
    obnovGrid();
    // The update can change the current cell's marker, so the message line is brought up to date.
    VyberPolicko(GridPrechody->currentColumn(), GridPrechody->currentRow());
}

void TfrmEditacePrechodu::nahledNaPolicku(int sloupec, int radek, const QPoint& globalne)
{
    const int typ = m_def.TypPolicka(sloupec, radek);
    // Only pages and the template in edit mode have a preview; the cast below relies on this
    // check.
    if (Rezim() != RezimEditace || (typ != tpStranka && typ != tpPredloha))
        return;
    const auto* s = static_cast<const TStranka*>(m_def.Policko(sloupec, radek));
    m_jadro.ZobrazNahledStranky(s->Jmeno, globalne.x(), globalne.y());
}

void TfrmEditacePrechodu::ZobrazMenuPolicka(const QPoint& globalne)
{
    if (Rezim() != RezimEditace || m_tazeni)
        return;
    const int typ = m_def.TypPolicka(m_def.AktualniSloupec, m_def.AktualniRadek);
    // The preview item is shown only for a page, not for the template, though the action is also
    // enabled for the template.
    PolozkaNahled->setVisible(typ == tpStranka);
    PolozkaNahled->setEnabled(Action_UkazatNahledStranky->isEnabled());
    m_oddelovacNahledu->setVisible(typ == tpStranka);
    static const int druhy[6] = {tpStranka, tpNavratNaStranku, tpNavratZVolani, tpKonecTestu, tpZacatekPropojeni,
                                 tpKonecPropojeni};
    for (size_t i = 0; i < PolozkySmazat.size(); ++i)
        PolozkySmazat[i]->setVisible(typ == druhy[i]);
    qxPopupMenu_policko->popup(globalne);
}

// ---- drawing ----

QRect TfrmEditacePrechodu::obdelnikPolicka(int sloupec, int radek) const
{
    return GridPrechody->visualRect(GridPrechody->model()->index(radek, sloupec));
}

void TfrmEditacePrechodu::KresliPolicko(QPainter& p, const QRect& obdelnik, int sloupec, int radek) const
{
    if (m_def.ProbihaZmena || !m_def.JeVGridu(sloupec, radek))
        return;
    const bool vybrano = sloupec == GridPrechody->currentColumn() && radek == GridPrechody->currentRow();
    // The current cell's background is yellow, so an empty selected cell shows too.
    p.fillRect(obdelnik, vybrano ? kZluta : QColor(Qt::white));
    // Only odd columns get a dotted right edge, so the border falls after every second column.
    if (m_jadro.NastaveniNavrhu().PrechodyKreslitHraniciDvouSloupcu && sloupec % 2 == 1) {
        p.setPen(teckovanePero(kStribrna, 1));
        p.drawLine(obdelnik.right(), obdelnik.top(), obdelnik.right(), obdelnik.bottom());
    }
    // A 2-pixel grey edge marks the right of the last column and the bottom of the last row.
    if (sloupec == m_def.PocetSloupcu() - 1)
        p.fillRect(QRect(obdelnik.right() - 1, obdelnik.top(), 2, obdelnik.height()), kSeda);
    if (radek == m_def.PocetRadku() - 1)
        p.fillRect(QRect(obdelnik.left(), obdelnik.bottom() - 1, obdelnik.width(), 2), kSeda);
    // The marker keeps 2 pixels free above and below inside the cell.
    const QRect o = obdelnik.adjusted(0, 2, 0, -2);
    const TPozice* b = m_def.Policko(sloupec, radek);
    const int typ = GetCellKind(b);
    if (typ == tpPrazdne) {
        // Setting 1 draws a dot in the middle of an empty cell, setting 2 a small cross of 5
        // pixels; any other value leaves the cell blank.
        const int vzhled = m_jadro.NastaveniNavrhu().VzhledPrazdnehoPolickaDefPrechodu;
        const QPoint s = o.center();
        p.setPen(QPen(kStribrna, 1));
        if (vzhled == 1)
            p.drawPoint(s);
        else if (vzhled == 2) {
            p.drawLine(s.x() - 2, s.y(), s.x() + 2, s.y());
            p.drawLine(s.x(), s.y() - 2, s.x(), s.y() + 2);
        }
        return;
    }
    TVzhledZnacky z;
    z.Typ = typ;
    z.Vybrano = vybrano;
    switch (typ) {
    case tpStranka:
    case tpPredloha:
    case tpZacatekPropojeni:
        z.Jmeno = static_cast<const TStranka*>(b)->Jmeno;
        // The link colour is looked up by name for pages too; only the link shapes use it.
        z.BarvaPropojky = m_def.BarvaPropojky(z.Jmeno);
        break;
    case tpNavratNaStranku:
        z.Jmeno = static_cast<const TNavratNaStranku*>(b)->Jmeno;
        break;
    case tpPrechod:
        z.Jmeno = static_cast<const TPrechod*>(b)->Jmeno;
        z.TypPrechodu = static_cast<const TPrechod*>(b)->Typ;
        break;
    case tpKonecPropojeni: {
        const auto* o2 = static_cast<const TKonecPropojeni*>(b);
        // A link end with no link has no name or colour to show.
        if (!o2->Propojka)
            return; // an unbound jump is not drawn
        z.Jmeno = o2->Propojka->Jmeno;
        z.BarvaPropojky = m_def.BarvaPropojky(z.Jmeno);
        break;
    }
    default:
        break;
    }
    // In editing, a marker that fails its check is outlined in red, 2 pixels wide; the template is
    // never checked. In the viewer, cells on the run's path get a blue outline.
    if (Rezim() == RezimEditace) {
        int zavaznost = zpInformace;
        QString text;
        if (typ != tpPredloha && !m_def.ZkontrolujPolicko(sloupec, radek, zavaznost, text)) {
            z.Barva = kCervena;
            z.SirkaPera = 2;
        }
    } else if (JePoziceVPrubehu(sloupec, radek)) {
        z.Barva = kModra;
        z.SirkaPera = 2;
    }
    KresliZnacku(p, o, z);
}

void TfrmEditacePrechodu::KresliPoPolickach(QPainter& p) const
{
    if (m_def.ProbihaZmena)
        return;
    const bool prohlizeni = Rezim() != RezimEditace;
    const int kdy = kdySipky();
    const int ac = m_def.AktualniSloupec, ar = m_def.AktualniRadek;
    for (int c = 0; c < m_def.PocetSloupcu(); ++c)
        for (int r = 0; r < m_def.PocetRadku(); ++r) {
            const TPozice* b = m_def.Policko(c, r);
            // For a transition attached to a page, the line leaves the page's right edge, runs 6
            // pixels right, then goes to the start of the transition's shaft. A page in column 0
            // at 100 % gives x 74, then 80.
            if (const auto* t = dynamic_cast<const TPrechod*>(b); t && t->Stranka) {
                const QRect ro = obdelnikPolicka(t->Stranka->Sloupec, t->Stranka->Radek);
                const QRect rt = obdelnikPolicka(c, r);
                const bool naCeste = prohlizeni && JePoziceVPrubehu(c, r);
                p.setPen(QPen(naCeste ? kModra : QColor(Qt::black), naCeste ? 2 : 1));
                const int x = ro.x() + ro.width(), y = ro.center().y() + 1;
                p.drawPolyline(QPolygon({QPoint(x, y), QPoint(x + 6, y), QPoint(rt.left() + 5, rt.center().y() + 1)}));
            } else if (const auto* o = dynamic_cast<const TKonecPropojeni*>(b); o && o->Propojka && kdy > 0) {
                const TZacatekPropojeni* l = o->Propojka;
                // In mode 1 a link line is drawn only while the current cell is its end or its
                // start.
                if (kdy == 1 && !((ac == c && ar == r) || (ac == l->Sloupec && ar == l->Radek)))
                    continue;
                const QRect rj = obdelnikPolicka(c, r);
                const QRect rl = obdelnikPolicka(l->Sloupec, l->Radek);
                p.setPen(QPen(m_def.BarvaPropojky(l->Jmeno), 2));
                // The line runs from a quarter of the row height inside the end cell's left edge
                // to a quarter inside the start cell's right edge: 7 pixels at a 28-pixel row.
                p.drawLine(rj.left() + rj.height() / 4, rj.center().y(), rl.x() + rl.width() - rl.height() / 4,
                           rl.center().y());
            }
        }
}

QString TfrmEditacePrechodu::jmenoPalety(TDruhZnacky druh) const
{
    switch (druh) {
    case dzStranka: return edtNormalniStranka->currentText();
    case dzNavratNaStranku: return edtNavratNaStranku->currentText();
    case dzKonecPropojeni: return edtKonecExistujicihoPropojeni->currentText();
    // Kinds without a name list give an empty name.
    default: return {};
    }
}

void TfrmEditacePrechodu::KresliPaletu(QPainter& p, TDruhZnacky druh, const QRect& obdelnik) const
{
    static const int typy[6] = {tpStranka, tpNavratNaStranku, tpNavratZVolani, tpKonecTestu, tpZacatekPropojeni,
                                tpKonecPropojeni};
    TVzhledZnacky z;
    z.Typ = typy[druh];
    // The link start shows a placeholder name and grey, because a new link has no name or colour
    // until it is placed.
    z.Jmeno = druh == dzZacatekPropojeni ? Texty::sNovaPropojka : jmenoPalety(druh);
    z.BarvaPropojky = kSeda;
    // The palette uses the grid's font, which NastavZoom sets, so its markers scale with the zoom
    // even though the boxes keep their size.
    p.setFont(GridPrechody->font());
    KresliZnacku(p, obdelnik, z);
}

// ---- mouse, palette and drag and drop ----

bool TfrmEditacePrechodu::StiskVGridu(bool ctrl, const QPoint& globalne)
{
    if (Rezim() != RezimEditace)
        return false;
    // The return value tells the grid whether a drag may be armed: a plain press in edit mode
    // always may.
    if (!ctrl)
        return true;
    const int typ = m_def.TypPolicka(m_def.AktualniSloupec, m_def.AktualniRadek);
    if (typ != tpStranka && typ != tpPredloha)
        return false;
    nahledNaPolicku(m_def.AktualniSloupec, m_def.AktualniRadek, globalne);
    return true;
}

bool TfrmEditacePrechodu::LzeTahnoutZGridu() const
{
    return Rezim() == RezimEditace && m_def.TypPolicka(m_def.AktualniSloupec, m_def.AktualniRadek) != tpPrazdne;
}

void TfrmEditacePrechodu::StiskNaPalete(TDruhZnacky druh, bool ctrl, const QPoint& globalne)
{
    // Only a Ctrl press on the page or return box shows a preview, and only when a name is chosen.
    if (!ctrl || (druh != dzStranka && druh != dzNavratNaStranku))
        return;
    const QString jmeno = jmenoPalety(druh);
    if (!jmeno.isEmpty())
        m_jadro.ZobrazNahledStranky(jmeno, globalne.x(), globalne.y());
}

bool TfrmEditacePrechodu::ZacniTazeni(int druh)
{
    if (Rezim() != RezimEditace || m_tazeni)
        return false;
    // A refusal puts the focus on the list to fill in, warns, and describes the current cell
    // again.
    auto odmitni = [this](QComboBox* seznam, const QString& zprava) {
        seznam->setFocus();
        ShowDlgMsg(zprava, dmkWarning, dmbOK);
        priZmeneBunky(m_def.AktualniSloupec, m_def.AktualniRadek, -1, -1);
        return false;
    };
    if ((druh == dzStranka || druh == dzNavratNaStranku) && jmenoPalety(static_cast<TDruhZnacky>(druh)).isEmpty())
        return odmitni(druh == dzStranka ? edtNormalniStranka : edtNavratNaStranku, Texty::sNejprveJmenoStranky);
    // The placeholder shown when no link exists cannot be placed as a link end.
    if (druh == dzKonecPropojeni && jmenoPalety(dzKonecPropojeni) == Texty::sZadnaPropojka)
        return odmitni(edtKonecExistujicihoPropojeni, Texty::sNejprveJmenoPropojeni);
    // -1 moves the current cell's marker, and an empty cell has nothing to move.
    if (druh < 0 && !LzeTahnoutZGridu())
        return false;
    m_tazeni = true;
    m_druhTazeni = druh;
    m_prijmout = false;
    // The cursor forbids a drop until TazeniNad finds a cell that accepts it.
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    return true;
}

bool TfrmEditacePrechodu::polickoNa(const QPoint& globalne, int& sloupec, int& radek) const
{
    const QPoint bod = GridPrechody->viewport()->mapFromGlobal(globalne);
    // A point outside the viewport is no cell. columnAt and rowAt give -1 past the last column or
    // row, which JeVGridu then rejects.
    if (!GridPrechody->viewport()->rect().contains(bod))
        return false;
    sloupec = GridPrechody->columnAt(bod.x());
    radek = GridPrechody->rowAt(bod.y());
    return m_def.JeVGridu(sloupec, radek);
}

bool TfrmEditacePrechodu::testTazeni(int sloupec, int radek, QString& duvod) const
{
    // A palette kind is placed with the name chosen in its list; -1 moves the marker from the
    // current cell.
    if (m_druhTazeni >= 0)
        return m_def.LzeUmistit(static_cast<TDruhZnacky>(m_druhTazeni), sloupec, radek,
                                jmenoPalety(static_cast<TDruhZnacky>(m_druhTazeni)), duvod);
    return m_def.LzePresunout(m_def.AktualniSloupec, m_def.AktualniRadek, sloupec, radek, duvod);
}

void TfrmEditacePrechodu::TazeniNad(const QPoint& globalne)
{
    if (!m_tazeni)
        return;
    int c = 0, r = 0;
    QString duvod;
    // Outside the grid there is no reason, so the last message stays; a refused cell shows its
    // reason as an error.
    m_prijmout = polickoNa(globalne, c, r) && testTazeni(c, r, duvod);
    if (m_prijmout)
        VymazHlaseni();
    else if (!duvod.isEmpty())
        ZobrazHlaseni(duvod, zpChyba);
    QApplication::changeOverrideCursor(m_prijmout ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TfrmEditacePrechodu::konecTazeni()
{
    // Calling it again after a drag has ended does nothing, so the close and the destructor can
    // both call it.
    if (!m_tazeni)
        return;
    m_tazeni = false;
    m_prijmout = false;
    QApplication::restoreOverrideCursor();
}

void TfrmEditacePrechodu::Pusteni(const QPoint& globalne)
{
    if (!m_tazeni)
        return;
    const int druh = m_druhTazeni;
    int c = 0, r = 0;
    QString duvod;
    // The drop is tested again at the release point instead of trusting the last move's result.
    const bool naPolicko = polickoNa(globalne, c, r) && testTazeni(c, r, duvod);
    // The drag cursor is popped before the definition changes.
    konecTazeni();
    if (naPolicko) {
        if (druh >= 0)
            m_def.Umisti(static_cast<TDruhZnacky>(druh), c, r, jmenoPalety(static_cast<TDruhZnacky>(druh)), duvod);
        else
            m_def.Presun(m_def.AktualniSloupec, m_def.AktualniRadek, c, r, duvod);
    }
    obnovGrid();
    // Whatever the drop did, the message line describes the current cell again.
    priZmeneBunky(m_def.AktualniSloupec, m_def.AktualniRadek, -1, -1);
}

void TfrmEditacePrechodu::keyPressEvent(QKeyEvent* event)
{
    // Esc cancels a running drag without closing the window; otherwise it goes to the dialog as
    // usual.
    if (m_tazeni && event->key() == Qt::Key_Escape) {
        konecTazeni();
        priZmeneBunky(m_def.AktualniSloupec, m_def.AktualniRadek, -1, -1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmEditacePrechodu::closeEvent(QCloseEvent* event)
{
    // Closing during a drag pops the drag cursor first.
    konecTazeni();
    QDialog::closeEvent(event);
    // The main window's action follows the viewer once it is hidden.
    if (Rezim() == RezimProhlizeni)
        QMetaObject::invokeMethod(
            this, [this] { m_jadro.UpdateZobrazeniPrechodu(); },
            Qt::QueuedConnection);
}

// ---- links ----

void TfrmEditacePrechodu::naplnSeznamPropojek()
{
    // The hook can fire before the palette's lists exist; then there is nothing to fill.
    if (!edtKonecExistujicihoPropojeni)
        return;
    const QStringList jmena = m_def.JmenaPropojek();
    edtKonecExistujicihoPropojeni->clear();
    // With no links, the list holds one placeholder entry, which ZacniTazeni refuses to place.
    edtKonecExistujicihoPropojeni->addItems(jmena.isEmpty() ? QStringList{Texty::sZadnaPropojka} : jmena);
    edtKonecExistujicihoPropojeni->setCurrentIndex(0);
    Paleta[dzKonecPropojeni]->update();
}

bool TfrmEditacePrechodu::zadejJmenoPropojeni(QString& jmeno)
{
    // The proposed name starts selected, so typing replaces it. On cancel, false is returned and
    // jmeno stays as it was; the dialog accepts only a name the definition calls valid.
    TdlgNovePropojeni dlg(m_def, this);
    dlg.edtJmenoPropojeni->setText(jmeno);
    dlg.edtJmenoPropojeni->selectAll();
    if (SluzbaDialogu().Spust(dlg) != QDialog::Accepted)
        return false;
    jmeno = dlg.Jmeno();
    return true;
}
