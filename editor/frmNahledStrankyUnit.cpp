/*
 * Keeps one borderless, stay-on-top preview window that shows a single page picture, scaled down
 * to fit. The free functions manage that window through a guarded static pointer. PripravNahled
 * reuses the window or creates it, and the caller then fills it with NastavObrazek and places it
 * with Umisti. UkazNahled shows it and starts the 3000 ms single-shot timer. ZavriNahled runs when
 * the timer fires, when the window is clicked, or when the caller asks; it clears the pointer
 * before hiding and freeing the window. The destructor clears the pointer too, but only if the
 * pointer still names this window.
 */
#include "frmNahledStrankyUnit.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPointer<TfrmNahledStranky>& instance()
{
    // QPointer turns null by itself when the widget is destroyed, so a freed window never leaves a
    // dangling pointer here.
    static QPointer<TfrmNahledStranky> nahled;
    return nahled;
}

} // namespace

TfrmNahledStranky::TfrmNahledStranky(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmNahledStranky"));
    // Showing the preview does not take the keyboard focus from the editor window under it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty("HelpContext", 126);
    setFixedSize(168, 109);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(1);
    layout->addWidget(m_panel);
    auto* vnitrni = new QVBoxLayout(m_panel);
    vnitrni->setContentsMargins(1, 1, 1, 1);
    m_picture = new QLabel(m_panel);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(1, 1);
    vnitrni->addWidget(m_picture);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(3000);
    // Closing through ZavriNahled, not hide(), also clears the shared pointer and frees the
    // window.
    connect(m_timer, &QTimer::timeout, this, [] { ZavriNahled(); });
}

TfrmNahledStranky::~TfrmNahledStranky()
{
    if (instance() == this)
        instance() = nullptr;
}

void TfrmNahledStranky::NastavObrazek(const QPixmap& obrazek)
{
    m_obrazek = obrazek;
    zobrazObrazek();
}

void TfrmNahledStranky::zobrazObrazek()
{
    if (m_obrazek.isNull()) {
        m_picture->clear();
        return;
    }
    // The panel's bevel and margin take two pixels on each side; the label's own size may not
    // have followed the window yet while it is hidden.
    const QSize misto = (size() - QSize(4, 4)).expandedTo(QSize(1, 1));
    // Pictures are only shrunk, never enlarged: in the 168 x 109 window the room is 164 x 105, so
    // a 328 x 210 picture becomes 164 x 105, while a 100 x 50 one is shown unchanged.
    if (m_obrazek.width() > misto.width() || m_obrazek.height() > misto.height())
        m_picture->setPixmap(m_obrazek.scaled(misto, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_picture->setPixmap(m_obrazek);
}

void TfrmNahledStranky::Umisti(const QRect& misto)
{
    setFixedSize(misto.size());
    move(misto.topLeft());
}

void TfrmNahledStranky::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Released after this event has been handled.
    QTimer::singleShot(0, [] { ZavriNahled(); });
}

void TfrmNahledStranky::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture is recomputed from the new window size on every resize, so Umisti's new size
    // takes effect even while the window is hidden.
    if (layout())
        layout()->activate();
    zobrazObrazek();
}

TfrmNahledStranky* PripravNahled()
{
    if (TfrmNahledStranky* n = instance()) {
        // Stopping the old countdown keeps a running timer from closing the window while it is
        // being refilled for a new page.
        n->Timer()->stop();
        n->hide();
        return n;
    }
    instance() = new TfrmNahledStranky;
    return instance();
}

void UkazNahled()
{
    if (TfrmNahledStranky* n = instance()) {
        n->Timer()->start();
        n->show();
        n->raise();
    }
}

void ZavriNahled(bool hned)
{
    if (TfrmNahledStranky* n = instance()) {
        // The pointer is cleared first, so a PripravNahled call during deleteLater's wait creates
        // a fresh window instead of returning the dying one.
        instance() = nullptr;
        n->Timer()->stop();
        n->hide();
        if (hned)
            delete n;
        else
            n->deleteLater();
    }
}

TfrmNahledStranky* Nahled() { return instance(); }
