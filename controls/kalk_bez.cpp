/*
 * Implements an on-screen calculator without digit keys for a word problem. Numbers arrive only by
 * dragging a row's value from a TZadaniGrid onto the drop label, and the operator buttons or the
 * matching typed keys drive KeyPress. Each operator press appends two steps to the owning
 * TSlovniUloha: the last value with its row number, then the operator. "Hotovo" or "=" also
 * appends the result and freezes the calculator until Vynuluj. KeyPress keeps an accumulator and a
 * pending operator, and it defers a pending + or - when * or / follows, so that * and / bind
 * tighter.
 */
#include "kalk_bez.h"

#include "Formatting.h"
#include "slov_ul.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace {

const char kOperatory[5] = {'+', '-', '*', '/', '='};
const char* const kJmenaTlacitek[5] = {"Plus", "Minus", "Krat", "Deleno", "Hotovo"};

// A border of 1 gives no inner margin, and a border of 2 gives 1 px.
QFrame* panel(QWidget* parent, int border = 1)
{
    auto* p = new QFrame(parent);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setLineWidth(1);
    p->setContentsMargins(border - 1, border - 1, border - 1, border - 1);
    return p;
}

} // namespace

TKalkulackaBezTlacitek::TKalkulackaBezTlacitek(TSlovniUloha* parent) : QWidget(parent), m_uloha(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(100, 150);

    m_displejPanel = panel(this);
    m_displejPanel->setObjectName(QStringLiteral("DisplejPanel"));
    m_displejPanel->setAutoFillBackground(true);
    QPalette grey = m_displejPanel->palette();
    grey.setColor(QPalette::Window, ToQColor(0x808080));
    m_displejPanel->setPalette(grey);

    m_displej = new QLabel(m_displejPanel);
    m_displej->setObjectName(QStringLiteral("Displej"));
    m_displej->setAutoFillBackground(true);
    QPalette face = m_displej->palette();
    face.setColor(QPalette::Window, ToQColor(clBtnFace));
    m_displej->setPalette(face);
    m_displej->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_dropPanel = panel(this, 2);
    m_dropPanel->setObjectName(QStringLiteral("CilPanel"));
    m_dropLabel = new TDropLabel(m_dropPanel);
    m_dropLabel->setObjectName(QStringLiteral("Cil"));
    m_dropLabel->setAlignment(Qt::AlignCenter);
    m_dropLabel->setWordWrap(true);
    m_dropLabel->setText(QStringLiteral("Číslo ze zadání přetáhněte SEM."));
    // Only drags from a TZadaniGrid are accepted, and the drop reads that grid's current row.
    m_dropLabel->OnDragOver = [](QObject* source) { return qobject_cast<TZadaniGrid*>(source) != nullptr; };
    m_dropLabel->OnDragDrop = [this](QObject* source) { PrijmiHodnotu(source); };

    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(i == 4 ? QStringLiteral("Hotovo") : QString(QLatin1Char(kOperatory[i])), this);
        b->setObjectName(QLatin1String(kJmenaTlacitek[i]));
        // The buttons take no focus, so typed operators keep reaching keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFlat(false);
        connect(b, &QPushButton::clicked, this, [this, b] { tlacitkoClick(b); });
        m_tlacitka[static_cast<size_t>(i)] = b;
    }
    // Mouse moves over these children are reported through OnMouseMove as if they happened over
    // this widget.
    for (QWidget* w : {static_cast<QWidget*>(m_displejPanel), static_cast<QWidget*>(m_displej),
                       static_cast<QWidget*>(m_dropPanel), static_cast<QWidget*>(m_dropLabel)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QPushButton* b : m_tlacitka) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    SetFont(m_font);
    ZobrazText(QStringLiteral("0"));
    rozmisti();
}

TKalkulackaBezTlacitek::~TKalkulackaBezTlacitek() = default;

QPushButton* TKalkulackaBezTlacitek::Tlacitko(QChar op) const
{
    for (int i = 0; i < 5; ++i)
        if (op == QLatin1Char(kOperatory[i]))
            return m_tlacitka[static_cast<size_t>(i)];
    return nullptr;
}

void TKalkulackaBezTlacitek::SetFont(const TFont& font)
{
    m_font = font;
    setFont(font.ToQFont());
    TFont smaller = font;
    // The drop hint stays at size 8 whatever the calculator's font size is.
    smaller.Size = 8;
    m_dropLabel->setFont(smaller.ToQFont());
    update();
}

void TKalkulackaBezTlacitek::SetColor(TColor value)
{
    m_color = value;
    update();
}

void TKalkulackaBezTlacitek::ZobrazText(const QString& text)
{
    // The display holds at most 12 characters. A longer text only beeps and keeps the previous
    // text, and Vysledek then goes on reading that old value.
    if (text.size() > 12) {
        QApplication::beep();
        return;
    }
    m_displej->setText(text);
}

Extended TKalkulackaBezTlacitek::Vysledek() const { return StrToFloat(m_displej->text()); }

void TKalkulackaBezTlacitek::SetVysledek(Extended value)
{
    QString text;
    // A DesMist of -1, or a magnitude of 1e10 or more, gives 10 significant digits. Otherwise the
    // value gets fixed decimals, e.g. DesMist 2 turns 3.14159 into 3.14.
    if (DesMist == -1 || std::fabs(value) >= 1e10L)
        text = FloatToStrPrec(value, 10);
    else
        text = FloatToStrFixed(value, DesMist);
    ZobrazText(text);
}

void TKalkulackaBezTlacitek::Vynuluj()
{
    m_chyba = false;
    ZobrazText(QStringLiteral("0"));
    m_akumulator = 0;
    m_operator = QChar();
    m_scitaniCeka = false;
    m_posledniRadek = -1;
    m_posledniHodnota = QStringLiteral("0");
    m_dokonceno = false;
}

void TKalkulackaBezTlacitek::ZamkniOperace()
{
    for (QPushButton* b : m_tlacitka)
        b->setEnabled(false);
}

void TKalkulackaBezTlacitek::OdemkniOperace()
{
    for (QPushButton* b : m_tlacitka)
        b->setEnabled(true);
}

void TKalkulackaBezTlacitek::PrijmiHodnotu(QObject* source)
{
    auto* grid = qobject_cast<TZadaniGrid*>(source);
    if (m_dokonceno || !grid)
        return;
    // The value comes from column 1 of the grid's current row. The row is stored one-based for the
    // step reference, so grid row 2 is recorded as [3].
    const QString text = grid->Cells(1, grid->Row());
    ZobrazText(text);
    m_posledniRadek = grid->Row() + 1;
    m_posledniHodnota = text;
}

void TKalkulackaBezTlacitek::tlacitkoClick(QPushButton* sender)
{
    // The button's index maps into kOperatory, so Hotovo sends '='.
    for (int i = 0; i < 5; ++i)
        if (m_tlacitka[static_cast<size_t>(i)] == sender)
            KeyPress(QLatin1Char(kOperatory[i]));
}

void TKalkulackaBezTlacitek::KeyPress(QChar key)
{
    if (m_dokonceno)
        return;
    const QChar k = key.toUpper();
    const bool op = k == u'*' || k == u'+' || k == u'-' || k == u'/' || k == u'=';
    // Once m_chyba is set, operator keys add no steps and cannot finish the procedure. Only
    // Vynuluj clears it.
    if (!m_chyba && op) {
        // This is recorded even when nothing was dropped since the last operator, so the same
        // value and row can appear twice.
        m_uloha->PridejKrok(m_posledniHodnota, u'[' + QString::number(m_posledniRadek) + u']');
        m_uloha->PridejKrok(QString(k), QString(k));
        // A is the left operand, the value shown when the previous operator was pressed.
        // Vysledek() gives the right operand, the value dropped since then.
        const Extended A = m_akumulator;
        const bool nasobeni = k == u'*' || k == u'/';
        auto dokonciScitani = [&](Extended soucin) {
            SetVysledek(m_odlozenyOperator == u'+' ? soucin + m_odlozenyScitanec : m_odlozenyScitanec - soucin);
            m_scitaniCeka = false;
        };
        // Example 2 + 3 * 4 =: '+' stores 2 with '+'. '*' then defers 2 and '+' and stores 3 with
        // '*'. '=' computes 3 * 4 = 12, and dokonciScitani gives 2 + 12 = 14.
        if (m_operator == u'*') {
            const Extended x = Vysledek();
            if (m_scitaniCeka && !nasobeni)
                dokonciScitani(x * A);
            else
                SetVysledek(x * A);
        } else if (m_operator == u'/') {
            const Extended x = Vysledek();
            // On an exact zero no result is set, and the display shows Chyba at the end of the
            // call.
            if (x == 0)
                m_chyba = true;
            else if (m_scitaniCeka && !nasobeni)
                dokonciScitani(A / x);
            else
                SetVysledek(A / x);
        } else if (m_operator == u'+' || m_operator == u'-') {
            // While a sum waits, further * or / keys keep chaining into the product, e.g. 2 + 3 *
            // 4 * 5 = gives 2 + 60.
            if (nasobeni) {
                // The product or quotient comes first; the sum waits.
                m_odlozenyScitanec = A;
                m_odlozenyOperator = m_operator;
                m_scitaniCeka = true;
            } else {
                const Extended x = Vysledek();
                SetVysledek(m_operator == u'+' ? x + A : A - x);
            }
        }
        if (k == u'=') {
            // A division by zero right before "Hotovo" ends the procedure in the error, not
            // with the divisor shown as if it were the result.
            m_uloha->PridejKrok(m_chyba ? QStringLiteral("Chyba") : m_displej->text(), QString());
            m_dokonceno = true;
            m_operator = QChar();
        } else if (!m_chyba) {
            // The shown result becomes the left operand for the operator just pressed.
            m_akumulator = Vysledek();
            m_operator = k;
        }
    }
    // This runs for every key, so while an error stands any typed character shows Chyba again.
    if (m_chyba)
        ZobrazText(QStringLiteral("Chyba"));
}

void TKalkulackaBezTlacitek::keyPressEvent(QKeyEvent* event)
{
    const QString t = event->text();
    if (t.size() == 1) {
        KeyPress(t[0]);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TKalkulackaBezTlacitek::rozmisti()
{
    // With the default size of 100 x 150, W = 21 and H = 23. The drop panel is 66 x 76 at (6, 43),
    // the operator buttons stack at x 73 from y 53 to y 122, and Hotovo is 63 px wide at y 122,
    // below the drop panel.
    const int W = static_cast<std::uint16_t>((width() - 15) / 4);
    const int H = static_cast<std::uint16_t>((height() - 35) / 5);
    m_displejPanel->setGeometry(4, 4, width() - 8, 25);
    m_displej->setGeometry(4, 2, width() - 17, 20);
    m_dropPanel->setGeometry(6, 43, 3 * W + 3, height() - H - 51);
    m_dropLabel->setGeometry(m_dropPanel->contentsRect());
    for (int i = 0; i < 4; ++i)
        m_tlacitka[static_cast<size_t>(i)]->setGeometry(3 * W + 10, (i + 1) * H + 30, W, H);
    m_tlacitka[4]->setGeometry(5, 4 * H + 30, 3 * W, H);
}

void TKalkulackaBezTlacitek::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rozmisti();
}

void TKalkulackaBezTlacitek::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaint so the frame reflects focus, which Paint passes on.
    update();
}

void TKalkulackaBezTlacitek::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TKalkulackaBezTlacitek::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(this, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

bool TKalkulackaBezTlacitek::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && OnMouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        // Child coordinates are mapped into this widget's space, and the event still goes on to
        // the child.
        OnMouseMove(this, w->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint()));
    }
    return QWidget::eventFilter(watched, event);
}

void TKalkulackaBezTlacitek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void TKalkulackaBezTlacitek::Paint(QPainter& canvas) { PaintWordProblemFrame(canvas, rect(), m_color, hasFocus()); }
