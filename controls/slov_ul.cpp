/*
 * TZadaniGrid is a read-only two-column table of names and values. A press always selects the
 * value cell and, for the left button, calls OnMouseDown; TSlovniUloha uses that to start a drag
 * of its own making. During the drag the grid sets the cursor according to whether the TDropLabel
 * under the pointer accepts, and on release it calls that label's OnDragDrop. TSlovniUloha lays
 * out the grid, calculator, restart button and progress label from its font and size, and routes
 * mouse moves from its children, mapped to its own coordinates, into MouseMove.
 */
#include "slov_ul.h"

#include "Utils_komp.h"
#include "kalk_bez.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

// ---------------------------------------------------------------------------------------------
// The grid of the given values

TZadaniGrid::TZadaniGrid(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets font-derived row heights below the style's usual minimum apply.
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus out of the grid instead of between cells.
    setTabKeyNavigation(false);
    SetDefaultRowHeight(20);
}

void TZadaniGrid::SetDefaultRowHeight(int h)
{
    m_defaultRowHeight = h;
    verticalHeader()->setDefaultSectionSize(h);
    // Existing rows are resized too, so every row has the same height.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

void TZadaniGrid::SetRowCount(int n)
{
    setRowCount(n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 2; ++c) {
            // Only missing cells get items, so growing keeps the texts already set and new rows
            // start empty.
            if (item(r, c))
                continue;
            auto* it = new QTableWidgetItem;
            if (c == 0) {
                // The fixed column: the names, not selectable, in the face colour.
                it->setFlags(Qt::ItemIsEnabled);
                it->setBackground(ToQColor(clBtnFace));
            } else {
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            setItem(r, c, it);
        }
    }
    // When there are rows and none is current, the first value cell becomes current.
    if (n > 0 && currentRow() < 0)
        setCurrentCell(0, 1);
}

QString TZadaniGrid::Cells(int col, int row) const
{
    // Cells take column then row; a cell without an item reads as empty, and SetCells ignores it.
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TZadaniGrid::SetCells(int col, int row, const QString& text)
{
    if (QTableWidgetItem* it = item(row, col))
        it->setText(text);
}

void TZadaniGrid::mousePressEvent(QMouseEvent* event)
{
    // The base class handles selection first; then the value column is forced whichever column was
    // hit.
    QTableWidget::mousePressEvent(event);
    // A row is taken by its value, wherever in the row the pupil presses.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        setCurrentCell(index.row(), 1);
    // Only the left button reports, and only while a callback is set; ZakazOdpovidani clears it to
    // stop drags.
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(this);
}

void TZadaniGrid::BeginDrag()
{
    m_dragging = true;
    // The cursor goes on the viewport because the viewport is the widget under the pointer.
    viewport()->setCursor(Qt::DragCopyCursor);
}

TDropLabel* TZadaniGrid::targetAt(const QPoint& globalPos) const
{
    // The walk up the parents lets a child of a drop label count. The first TDropLabel found
    // decides; if it refuses, no outer label is tried.
    for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget())
        if (auto* target = qobject_cast<TDropLabel*>(w))
            return target->isEnabled() && target->OnDragOver && target->OnDragOver(const_cast<TZadaniGrid*>(this))
                       ? target
                       : nullptr;
    return nullptr;
}

void TZadaniGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Moving only changes the cursor; nothing is dropped until release.
    viewport()->setCursor(targetAt(event->globalPosition().toPoint()) ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void TZadaniGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QTableWidget::mouseReleaseEvent(event);
        return;
    }
    // The target is found before the drag state is cleared; the drop handler then runs with the
    // grid already idle and its cursor restored.
    TDropLabel* target = targetAt(event->globalPosition().toPoint());
    endDrag();
    if (target)
        target->OnDragDrop(this);
}

void TZadaniGrid::endDrag()
{
    m_dragging = false;
    viewport()->unsetCursor();
}

// ---------------------------------------------------------------------------------------------
// The word problem

TSlovniUloha::TSlovniUloha(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets the widget take focus, and painting then draws the dotted focus frame.
    setFocusPolicy(Qt::StrongFocus);
    // Tracking makes moves without a pressed button reach MouseMove too.
    setMouseTracking(true);

    m_postupLabel = new QLabel(this);
    m_postupLabel->setObjectName(QStringLiteral("Postup"));

    m_znova = new QPushButton(QStringLiteral("Celé znova"), this);
    m_znova->setObjectName(QStringLiteral("CeleZnova"));
    m_znova->setToolTip(QStringLiteral("Začít řešit úlohu od začátku"));
    connect(m_znova, &QPushButton::clicked, this, &TSlovniUloha::CeleZnova);

    m_zadani = new TZadaniGrid(this);
    m_zadani->setObjectName(QStringLiteral("Zadani"));
    m_zadani->SetDefaultRowHeight(20);
    m_zadani->SetRowCount(0);
    // This is the same handler PovolOdpovidani puts back.
    m_zadani->OnMouseDown = [this](TZadaniGrid* g) { ZacniTahnout(g); };

    m_kalkulacka = new TKalkulackaBezTlacitek(this);
    m_kalkulacka->setObjectName(QStringLiteral("Kalkulacka"));
    // The calculator reports positions in its own coordinates, so they are mapped into this
    // widget's.
    m_kalkulacka->OnMouseMove = [this](QObject*, const QPoint& pos) { MouseMove(m_kalkulacka->mapTo(this, pos)); };

    sledujMys(m_zadani);
    // The viewport is filtered as well because it, not the grid, receives the grid's mouse events.
    sledujMys(m_zadani->viewport());
    sledujMys(m_znova);
    sledujMys(m_postupLabel);

    resize(350, 150);
    // SetFont also lays out the children, so the initial geometry comes from here.
    SetFont(m_font);
}

TSlovniUloha::~TSlovniUloha() = default;

void TSlovniUloha::sledujMys(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void TSlovniUloha::SetFont(const TFont& font)
{
    m_font = font;
    setFont(font.ToQFont());
    m_kalkulacka->SetFont(font);
    RozmistiPrvky();
    update();
}

void TSlovniUloha::SetColor(TColor value)
{
    m_color = value;
    update();
}

void TSlovniUloha::PridejKrok(const QString& zobrazeny, const QString& referencni)
{
    // Both texts grow together; the label shows only the displayed one.
    m_postup += zobrazeny;
    m_referencni += referencni;
    m_postupLabel->setText(m_postup);
}

void TSlovniUloha::CeleZnova()
{
    m_postup.clear();
    m_referencni.clear();
    m_postupLabel->setText(QString());
    // Restarting clears both texts and also zeroes the calculator.
    m_kalkulacka->Vynuluj();
}

void TSlovniUloha::ZacniTahnout(TZadaniGrid* grid) { grid->BeginDrag(); }

void TSlovniUloha::ZakazOdpovidani()
{
    m_znova->setEnabled(false);
    m_kalkulacka->ZamkniOperace();
    m_zadani->OnMouseDown = nullptr;
}

void TSlovniUloha::PovolOdpovidani()
{
    m_znova->setEnabled(true);
    m_kalkulacka->OdemkniOperace();
    m_zadani->OnMouseDown = [this](TZadaniGrid* g) { ZacniTahnout(g); };
}

void TSlovniUloha::UpravVyskuZadani()
{
    // The 46 pixels leave room below the grid for the restart button: at H = 150 the grid may be
    // 104 high, ending at 112, just above the button at 115.
    int h = height() - 46;
    const int w = width() * 2 / 3;
    // The grid shrinks to its rows' height when that is smaller than the space available.
    const int rows = (m_zadani->DefaultRowHeight() + TZadaniGrid::GridLineWidth) * m_zadani->RowCount() + 4;
    if (rows < h)
        h = rows;
    m_zadani->resize(w, h);
}

void TSlovniUloha::RozmistiPrvky()
{
    const QFontMetrics fm(m_font.ToQFont());
    const int W = width(), H = height();
    m_znova->setGeometry(8, H - 35, fm.horizontalAdvance(m_znova->text()) + 10, 25);

    m_zadani->move(8, 8);
    // The row height follows the font, 4 pixels taller than a line.
    m_zadani->SetDefaultRowHeight(fm.height() + 4);
    UpravVyskuZadani();
    const int gw = m_zadani->width();
    // The grid width is split 3 : 1 between names and values.
    m_zadani->setColumnWidth(0, static_cast<int>(0.75 * gw));
    m_zadani->setColumnWidth(1, static_cast<int>(0.25 * gw));

    // The calculator starts 5 pixels right of the grid and ends 8 pixels from the right edge, 4
    // from top and bottom.
    m_kalkulacka->setGeometry(m_zadani->x() + gw + 5, 4, W - gw - 21, H - 8);

    // For 350 x 150 the label's top is 100 + 18 = 118, right of the restart button.
    const int top = static_cast<int>(H * 2.0 / 3.0) + 18;
    const int left = m_znova->x() + m_znova->width() + 10;
    m_postupLabel->setGeometry(left, top, W - left - m_kalkulacka->width() - 8, H - top - 5);
    TFont bigger = m_font;
    // The progress text uses the same font with its Size raised by 2.
    bigger.Size += 2;
    m_postupLabel->setFont(bigger.ToQFont());
}

void TSlovniUloha::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RozmistiPrvky();
}

void TSlovniUloha::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The repaint draws or removes the dotted focus frame.
    update();
}

void TSlovniUloha::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TSlovniUloha::MouseMove(const QPoint&) {}

void TSlovniUloha::mouseMoveEvent(QMouseEvent* event)
{
    MouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool TSlovniUloha::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        MouseMove(w->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    // The base call is returned, so the children still receive their own events.
    return QWidget::eventFilter(watched, event);
}

void TSlovniUloha::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

// The frame is drawn by a free function, so other code can draw the same frame with its own
// rectangle and state.
void TSlovniUloha::Paint(QPainter& canvas) { PaintWordProblemFrame(canvas, rect(), m_color, hasFocus()); }

void PaintWordProblemFrame(QPainter& canvas, const QRect& client, TColor color, bool focused)
{
    // The colour fills the area inside the two 3D rings drawn next.
    canvas.fillRect(client.adjusted(2, 2, -2, -2), ToQColor(color));
    Frame3D(canvas, client, clBtnShadow, clWindowFrame);
    Frame3D(canvas, client.adjusted(1, 1, -1, -1), clBtnHighlight, clBtnShadow);
    if (focused) {
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        canvas.setPen(dots);
        canvas.setBrush(Qt::NoBrush);
        // The dotted rectangle lies one pixel inside the outer edge, over the inner ring.
        canvas.drawRect(client.adjusted(1, 1, -2, -2));
    }
}
