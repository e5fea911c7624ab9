#include "DockableFormUnit.h"
#include "PuvodPresunu.h"

#include "RamecekOkna.h"
#include "TazeniRamu.h"
#include "UmisteniOken.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QList<TDockableForm*>& dockableForms()
{
    static QList<TDockableForm*> list;
    return list;
}

QList<TDockHost*>& dockHosts()
{
    static QList<TDockHost*> list;
    return list;
}

// How long after the last move of a dragged form the drop happens.
constexpr int DropDelayMs = 300;

// The bar above a client of a side-by-side host: the client's caption and a close button;
// a double-click floats the client.
class TDockGrabber : public QWidget {
public:
    TDockGrabber(TDockableForm* client, TDockHost* host, QWidget* parent) : QWidget(parent), m_client(client), m_host(host)
    {
        setObjectName(QStringLiteral("Grabber_") + client->objectName());
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 1, 1, 1);
        layout->setSpacing(2);
        m_caption = new QLabel(this);
        m_caption->setObjectName(QStringLiteral("Caption"));
        layout->addWidget(m_caption, 1);
        auto* close = new QToolButton(this);
        close->setObjectName(QStringLiteral("Close"));
        close->setText(QStringLiteral("×"));
        close->setAutoRaise(true);
        close->setFixedSize(14, 14);
        layout->addWidget(close);
        connect(close, &QToolButton::clicked, this, [this] {
            if (m_client)
                m_client->close();
        });
        setFixedHeight(18);
        refresh();
    }
    void refresh()
    {
        if (m_client)
            m_caption->setText(m_client->windowTitle());
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (m_client && m_host)
            m_host->FloatClient(m_client);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }

private:
    QPointer<TDockableForm> m_client;
    QPointer<TDockHost> m_host;
    QLabel* m_caption;
};

} // namespace

namespace {

const QString kPlacementWaiting = QStringLiteral("qxRamPoOrameni");
const QString kPlacementAnew = QStringLiteral("qxRamPoNovemOrameni");

// A later placement replaces one still waiting for the frame.
void forgetWaitingPlacement(QWidget* window)
{
    for (const QString& name : {kPlacementWaiting, kPlacementAnew})
        if (auto* waiting = window->findChild<TCekaniNaRam*>(name, Qt::FindDirectChildrenOnly))
            waiting->Zrus();
}

// A window shown anew (another frame) waits for the manager to take it into its new frame; the
// manager may still hold it in the old one, which a move made meanwhile would name. A later
// placement is only the place that waiting puts the frame at.
bool waitsForFrameAnew(QWidget* window)
{
    return window->findChild<TCekaniNaRam*>(kPlacementAnew, Qt::FindDirectChildrenOnly) != nullptr;
}

// The window system is told that the position is the frame's.
void requestFramePosition(QWidget* window, const QPoint& position)
{
    if (QWindow* handle = window->isWindow() ? window->windowHandle() : nullptr) {
        handle->setFramePosition(position);
        OznamPozadavekProgramu(window, position);
    }
}

// A frame that is still to come: none comes without a window manager, nor to a window that asks
// for none.
bool waitsForFrame(QWidget* window)
{
    const QWindow* handle = window->isWindow() ? window->windowHandle() : nullptr;
    return handle && StavRamuOkna(window) == TStavRamu::Prijde;
}

// Where the toolkit is to be asked to move a framed window for its frame to stand at the position.
// The toolkit counts the frame by the widths it last took, which a manager that tells no frame's
// widths (twm) gives it only as the toolkit handles the window's taking into its frame: on a busy
// machine the program learns first that the window is framed, and the toolkit would then put the
// client's corner at the position, a title bar too high. The widths are read from the window tree
// then (nothing frames a window where no manager runs, and the tree shows no frame then).
QPoint toolkitFramePosition(QWidget* window, const QPoint& position)
{
    // One question of the X server where the manager tells the widths, as most do.
    if (!window->isWindow() || !window->internalWinId() || OznamenyRam(window->internalWinId()))
        return position;
    const std::optional<QMargins> tree = RamZeStromu(window->internalWinId());
    if (!tree)
        return position;
    const QPoint counted = window->geometry().topLeft() - window->frameGeometry().topLeft();
    return position + QPoint(tree->left(), tree->top()) - counted;
}

// A framed window's frame at the position. The toolkit moves a window only where it believes it
// does not stand yet, and it believes what the window manager last told it: a request of the
// program's made while the window was between frames (hidden and shown anew, a manager started
// anew) may still be on its way, and it landed elsewhere. The X server says where the frame is.
void moveFramed(QWidget* window, const QPoint& position)
{
    window->move(position);
    if (const std::optional<QPoint> stands = RamNaObrazovce(window); stands && *stands != position)
        PozadejRamNa(window, position);
}

const char* const kRequestedFrame = "qxPozadovanyRam";

} // namespace

QPoint RequestedFramePosition(const QWidget* window)
{
    const QVariant requested = window->property(kRequestedFrame);
    return requested.isValid() ? requested.toPoint() : window->frameGeometry().topLeft();
}

void SetOuterBounds(QWidget* window, const QRect& bounds)
{
    const bool anew = waitsForFrameAnew(window);
    if (!anew)
        forgetWaitingPlacement(window);
    window->setProperty(kRequestedFrame, bounds.topLeft());
    QMargins frame;
    if (window->isWindow()) {
        window->winId();
        if (const QWindow* handle = window->windowHandle())
            frame = handle->frameMargins();
    }
    // A manager that tells no frames (twm) draws a titled window's frame the same as one it drew
    // already; the window system would take the frame's corner for the inside of its border, a
    // border's width off. The client goes where that frame leaves it, and stays once it comes.
    if (frame.isNull())
        if (const std::optional<QMargins> znamy = RamOknaBezRozsireni(window)) {
            const QSize size(qMax(1, bounds.width() - znamy->left() - znamy->right()),
                             qMax(1, bounds.height() - znamy->top() - znamy->bottom()));
            if (anew) {
                window->resize(size);
                requestFramePosition(window, bounds.topLeft());
                return;
            }
            window->setGeometry(QRect(bounds.topLeft() + QPoint(znamy->left(), znamy->top()), size));
            if (waitsForFrame(window))
                CekejNaRam(window, [window, bounds] { SetOuterBounds(window, bounds); }, kPlacementWaiting);
            return;
        }
    // Framed by a manager that told the frame's widths while the toolkit has not taken them yet
    // (its events wait on a busy machine): the toolkit would ask for the client's corner at the
    // place, with every resize and move, and the manager takes the request of the frame's corner
    // that follows with the same numbers for no move: the window would stand a title bar higher,
    // where whatever follows it would follow it. The frame's corner alone is asked for; the
    // toolkit's move after it finds the window where it was asked to be and sends nothing, and
    // the client's size, counted by the told widths, is asked for with its place kept.
    if (frame.isNull() && !anew && window->isWindow() && window->isVisible() && waitsForFrame(window))
        if (const std::optional<QMargins> told = OznamenyRam(window->internalWinId()); told && !told->isNull()) {
            const QSize client(qMax(1, bounds.width() - told->left() - told->right()),
                               qMax(1, bounds.height() - told->top() - told->bottom()));
            requestFramePosition(window, bounds.topLeft());
            window->move(bounds.topLeft());
            if (window->size() != client)
                PozadejVelikostKlienta(window, client);
            CekejNaRam(window, [window, bounds] { SetOuterBounds(window, bounds); }, kPlacementWaiting);
            return;
        }
    window->resize(qMax(1, bounds.width() - frame.left() - frame.right()),
                   qMax(1, bounds.height() - frame.top() - frame.bottom()));
    if (anew) {
        requestFramePosition(window, bounds.topLeft());
        return;
    }
    if (!frame.isNull() && window->isWindow())
        moveFramed(window, bounds.topLeft());
    else
        window->move(bounds.topLeft());
    // Until the window manager has framed a window its frame is unknown, and the move above then
    // places the client area: the title bar would stand above the given top, off the screen at
    // 0. The window system is told that the position is the frame's.
    if (window->isWindow() && window->windowHandle() && frame.isNull()) {
        requestFramePosition(window, bounds.topLeft());
        if (waitsForFrame(window))
            CekejNaRam(window, [window, bounds] { SetOuterBounds(window, bounds); }, kPlacementWaiting);
    }
}

void SetFramePosition(QWidget* window, const QPoint& position)
{
    const QPoint askedBefore = RequestedFramePosition(window);
    window->setProperty(kRequestedFrame, position);
    if (waitsForFrameAnew(window)) {
        requestFramePosition(window, position);
        return;
    }
    forgetWaitingPlacement(window);
    if (window->isWindow())
        window->winId();
    // A framed window is moved by its frame already. The toolkit moves it only where it believes
    // it does not stand yet, and it believes what the window manager reported last: on a busy
    // machine a report of an earlier place may come after the program asked for another one, and
    // that request, still on its way, would be the last. The frame is asked for of the X server
    // then, after it.
    if (!waitsForFrame(window)) {
        const QPoint toolkit = toolkitFramePosition(window, position);
        const bool believedThere = window->isWindow() && window->frameGeometry().topLeft() == toolkit;
        window->move(toolkit);
        if (believedThere && askedBefore != position)
            PozadejRamNa(window, position);
        return;
    }
    // Not framed yet: the window system is told that the position is the frame's, and the frame
    // is put there again once the window manager has drawn it.
    requestFramePosition(window, position);
    CekejNaRam(window, [window, position] { SetFramePosition(window, position); }, kPlacementWaiting);
}

void SetFramePositionAnew(QWidget* window, const QPoint& position)
{
    forgetWaitingPlacement(window);
    window->setProperty(kRequestedFrame, position);
    requestFramePosition(window, position);
    // The frame goes where the program asked for last by the time it comes.
    CekejNaNovyRam(
        window,
        [window] {
            const QPoint last = RequestedFramePosition(window);
            if (waitsForFrame(window) || !window->isWindow())
                SetFramePosition(window, last);
            else
                moveFramed(window, last);
        },
        kPlacementAnew);
}

bool MuzeUkazatRam(QEvent::Type typ)
{
    // The frame shows in the first move or painting after the window manager took the window.
    switch (typ) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::WindowActivate: return true;
    default: return false;
    }
}

void PoOrameni(QWidget* window, std::function<void()> step)
{
    if (!window->isWindow() || !window->windowHandle()) {
        step();
        return;
    }
    CekejNaRam(window, std::move(step), QStringLiteral("qxPoOrameni"));
}

// ---------------------------------------------------------------- TDockableForm

TDockableForm::TDockableForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    dockableForms().append(this);
    m_dropTimer = new QTimer(this);
    m_dropTimer->setSingleShot(true);
    m_dropTimer->setInterval(DropDelayMs);
    connect(m_dropTimer, &QTimer::timeout, this, &TDockableForm::dropAfterMove);
}

TDockableForm::~TDockableForm()
{
    dockableForms().removeAll(this);
    delete m_preview;
}

const QList<TDockableForm*>& TDockableForm::Instances()
{
    return dockableForms();
}

void TDockableForm::SetDockable(bool on)
{
    m_dockingEnabled = on;
    // Only the author's drag of the window by its frame docks it: the presses on the frame are
    // followed from now on.
    if (on)
        SledujRam(this);
    if (!on) {
        m_dropTimer->stop();
        if (m_preview)
            m_preview->hide();
    }
}

TDockHost* TDockableForm::HostDockSite() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = qobject_cast<TDockHost*>(w))
            return host;
    return nullptr;
}

void TDockableForm::SetScreenBounds(const QRect& bounds)
{
    ++m_programMoves;
    SetOuterBounds(this, bounds);
    --m_programMoves;
}

QRect TDockableForm::ScreenBounds() const
{
    if (isWindow())
        return frameGeometry();
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

TDockZoneHit TDockableForm::DockZoneAtScreen(QPoint clientPoint) const
{
    TDockZoneHit hit = DockZoneAt(clientPoint, width(), height());
    if (hit.Zone != dzZadna)
        hit.Preview.translate(mapToGlobal(QPoint(0, 0)));
    return hit;
}

bool TDockableForm::FormDockOver(QWidget* source, QPoint clientPoint, QRect* preview) const
{
    if (!m_dockingEnabled || !m_dockSite)
        return false;
    auto* form = qobject_cast<TDockableForm*>(source);
    if (!form || form == this)
        return false;
    const TDockZoneHit hit = DockZoneAtScreen(clientPoint);
    if (hit.Zone != dzZadna && preview)
        *preview = hit.Preview;
    return true;
}

TDockHost* TDockableForm::DockClient(QWidget* source, QPoint clientPoint)
{
    auto* D = qobject_cast<TDockableForm*>(source);
    if (!D || D == this)
        return nullptr;
    const TDockZone zone = DockZoneAt(clientPoint, width(), height()).Zone;
    if (zone == dzZadna)
        return nullptr;
    const QRect bounds = ScreenBounds();
    TDockHost* host;
    if (zone == dzCenter) {
        auto* tabs = new TTabDockHost;
        tabs->Dock(this);
        tabs->Dock(D);
        host = tabs;
    } else {
        auto* conjoin = new TConjoinDockHost;
        conjoin->Dock(this, dzZadna);
        SetDockSite(false);
        conjoin->Dock(D, zone);
        D->SetDockSite(false);
        host = conjoin;
    }
    // Placed once it holds both forms: only then is it known how much room they need.
    host->UmistiNaMisto(bounds);
    host->show();
    host->RefreshCaption();
    return host;
}

void TDockableForm::FloatAt(const QRect& screenRect)
{
    const bool wasVisible = !isHidden();
    TDockHost* host = HostDockSite();
    if (host) {
        const int countBefore = host->Clients().size();
        host->Remove(this);
        if (qobject_cast<TConjoinDockHost*>(host))
            SetDockSite(true);
        setParent(nullptr, Qt::Tool);
        SetScreenBounds(screenRect);
        if (wasVisible)
            show();
        host->ClientLeft(this, countBefore);
    } else {
        SetScreenBounds(screenRect);
    }
}

void TDockableForm::Float()
{
    const int w = m_undockWidth > 0 ? m_undockWidth : width();
    const int h = m_undockHeight > 0 ? m_undockHeight : height();
    FloatAt(QRect(mapToGlobal(QPoint(0, 0)), QSize(w, h)));
}

void TDockableForm::ProgramMove(const QPoint& topLeft)
{
    ++m_programMoves;
    move(topLeft);
    --m_programMoves;
}

bool TDockableForm::event(QEvent* event)
{
    // A floating form is given a native window of its own to be placed by its frame. Taken into a
    // host or a panel, it must lose it: a native window kept inside the parent would stay where
    // the form stood on the screen, now counted from the parent's corner, out of sight, and its
    // ancestors would be made native windows too. Floated again, it gets a new window.
    if (event->type() == QEvent::ParentAboutToChange && isWindow())
        setAttribute(Qt::WA_NativeWindow, false);
    return QWidget::event(event);
}

void TDockableForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (auto* host = qobject_cast<TConjoinDockHost*>(HostDockSite()))
        host->RefreshCaption();
    emit VisibilityChanged(true);
}

void TDockableForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit VisibilityChanged(false);
}

void TDockableForm::closeEvent(QCloseEvent* event)
{
    // Closing only hides: the form lives until its owner frees it.
    event->ignore();
    TDockHost* host = HostDockSite();
    if (auto* conjoin = qobject_cast<TConjoinDockHost*>(host)) {
        conjoin->RefreshCaption(this);
        int visible = 0;
        for (TDockableForm* c : conjoin->Clients())
            if (c != this && !c->isHidden())
                ++visible;
        if (visible <= 1)
            conjoin->hide();
    } else if (auto* tabs = qobject_cast<TTabDockHost*>(host)) {
        int visible = 0;
        for (TDockableForm* c : tabs->Clients())
            if (c != this && !c->isHidden())
                ++visible;
        if (visible <= 1)
            tabs->hide();
    }
    hide();
}

void TDockableForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_programMoves == 0 && isWindow() && isVisible())
        UserMoved();
}

void TDockableForm::UserMoved()
{
    if (!m_dockingEnabled || !Floating())
        return;
    // The window manager moves a window of its own accord too (placing it as it shows, keeping it
    // on the screen), and so does a program asking it to: such a move over another window, with
    // the pointer resting there, is no drop. Only a move that the author's press on the window's
    // frame began is a drag.
    if (!StiskNaRamu(this)) {
        if (m_preview)
            m_preview->hide();
        m_dropTimer->stop();
        return;
    }
    // The drag ends a moment after its last move, with or without a drop.
    m_dropTimer->start();
    TDockHost* host = nullptr;
    const QPoint cursor = QCursor::pos();
    TDockableForm* target = dropTargetAt(cursor, &host);
    QRect preview;
    if (target)
        target->FormDockOver(this, target->mapFromGlobal(cursor), &preview);
    else if (host)
        preview = host->frameGeometry();
    if (!preview.isEmpty()) {
        if (!m_preview)
            m_preview = new QRubberBand(QRubberBand::Rectangle);
        m_preview->setGeometry(preview);
        m_preview->show();
    } else if (m_preview) {
        m_preview->hide();
    }
}

TDockableForm* TDockableForm::dropTargetAt(QPoint screenPoint, TDockHost** host) const
{
    *host = nullptr;
    for (TDockHost* h : TDockHost::Instances())
        if (h->isVisible() && h->frameGeometry().contains(screenPoint) && h->Accepts(this)) {
            *host = h;
            return nullptr;
        }
    for (TDockableForm* f : Instances())
        if (f != this && f->isWindow() && f->isVisible() && f->frameGeometry().contains(screenPoint)
            && f->FormDockOver(const_cast<TDockableForm*>(this), f->mapFromGlobal(screenPoint), nullptr))
            return f;
    return nullptr;
}

void TDockableForm::dropAfterMove()
{
    if (m_preview)
        m_preview->hide();
    if (QGuiApplication::mouseButtons() != Qt::NoButton || DrziTlacitkoMysi()) {
        m_dropTimer->start();
        return;
    }
    // The drag is over: a later move is not part of it.
    const bool tazeno = StiskNaRamu(this);
    ZapomenStiskNaRamu(this);
    if (!tazeno || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return;
    TDockHost* host = nullptr;
    const QPoint cursor = QCursor::pos();
    if (TDockableForm* target = dropTargetAt(cursor, &host))
        target->DockClient(this, target->mapFromGlobal(cursor));
    else if (host) {
        host->Dock(this, dzRight);
        host->RefreshCaption();
        host->UmistiNaMisto(host->frameGeometry());
    }
}

// ---------------------------------------------------------------- TDockHost

TDockHost::TDockHost(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOknoMenitelne);
    dockHosts().append(this);
    setWindowTitle(QStringLiteral("..."));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TDockHost::~TDockHost()
{
    dockHosts().removeAll(this);
}

const QList<TDockHost*>& TDockHost::Instances()
{
    return dockHosts();
}

void TDockHost::RefreshCaption(const TDockableForm* excluded)
{
    QString caption;
    bool first = true;
    for (TDockableForm* client : Clients()) {
        if (client == excluded || client->isHidden())
            continue;
        if (first)
            caption = client->windowTitle() + QLatin1Char(' ');
        else
            caption += QStringLiteral(", ") + client->windowTitle() + QLatin1Char(' ');
        first = false;
    }
    setWindowTitle(caption);
}

void TDockHost::UmistiNaMisto(const QRect& misto)
{
    // What the forms need is what the host's layout asks for once the style has polished them.
    ensurePolished();
    const QMargins ram = RamOkna(this);
    const QSize potreba = minimumSizeHint().grownBy(ram);
    const QScreen* obrazovka = QGuiApplication::screenAt(misto.center());
    if (!obrazovka)
        obrazovka = QGuiApplication::primaryScreen();
    const QRect kam = MistoDockHostu(misto, potreba, obrazovka ? obrazovka->availableGeometry() : QRect());
    // Where the work area is smaller than what the forms need, the host keeps to the work area
    // all the same (the forms are cut, not pushed off the screen); otherwise its layout keeps it
    // no smaller than the forms need.
    const QSize klient = kam.size().shrunkBy(ram);
    const QSize nejmene = minimumSizeHint();
    setMinimumSize(klient.width() < nejmene.width() ? klient.width() : 0,
                   klient.height() < nejmene.height() ? klient.height() : 0);
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    SetOuterBounds(this, kam);
}

int TDockHost::VisibleClientCount() const
{
    int n = 0;
    for (TDockableForm* c : Clients())
        if (!c->isHidden())
            ++n;
    return n;
}

void TDockHost::FloatClient(TDockableForm* client)
{
    if (client && client->HostDockSite() == this)
        client->Float();
}

void TDockHost::Adopt(TDockableForm* client)
{
    if (TDockHost* old = client->HostDockSite(); old && old != this)
        old->FloatClient(client);
    if (client->isWindow())
        client->SetUndockSize(client->frameGeometry().width(), client->frameGeometry().height());
    client->installEventFilter(this);
}

void TDockHost::ClientLeft(TDockableForm* client, int countBefore)
{
    client->removeEventFilter(this);
    RefreshCaption(client);
    if (countBefore == 2)
        postClose();
}

void TDockHost::postClose()
{
    if (m_closePosted)
        return;
    m_closePosted = true;
    QTimer::singleShot(0, this, [this] {
        m_closePosted = false;
        close();
    });
}

void TDockHost::closeEvent(QCloseEvent* event)
{
    QList<TDockableForm*> clients = Clients();
    if (clients.size() <= 1) {
        event->accept();
        if (!clients.isEmpty())
            FloatClient(clients.first());
        deleteLater();
        return;
    }
    event->ignore();
    // Floating the second-to-last client posts the close that floats the last one.
    while (Clients().size() > 1)
        FloatClient(Clients().first());
    hide();
}

bool TDockHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        RefreshCaption();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TTabDockHost

TTabDockHost::TTabDockHost(QWidget* parent) : TDockHost(parent)
{
    setObjectName(QStringLiteral("TabDockHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageControl = new QTabWidget(this);
    m_pageControl->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl->setDocumentMode(true);
    m_pageControl->tabBar()->setMouseTracking(true); // hot-tracked tabs
    m_pageControl->tabBar()->installEventFilter(this);
    layout->addWidget(m_pageControl);
}

QList<TDockableForm*> TTabDockHost::Clients() const
{
    QList<TDockableForm*> list;
    for (int i = 0; i < m_pageControl->count(); ++i)
        if (TDockableForm* f = clientOf(m_pageControl->widget(i)))
            list.append(f);
    return list;
}

bool TTabDockHost::Accepts(const QWidget* source) const
{
    auto* form = qobject_cast<const TDockableForm*>(source);
    return form && !Clients().contains(const_cast<TDockableForm*>(form));
}

void TTabDockHost::Dock(TDockableForm* client, TDockZone)
{
    if (!Accepts(client))
        return;
    const bool wasVisible = !client->isHidden();
    Adopt(client);
    // The page control hides the pages it does not show; the client inside keeps its own state.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Tab_") + client->objectName());
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    client->setParent(page, Qt::Widget);
    layout->addWidget(client);
    client->setVisible(wasVisible);
    const int index = m_pageControl->addTab(page, client->windowTitle());
    m_pageControl->setTabVisible(index, wasVisible);
    RefreshCaption();
}

void TTabDockHost::Remove(TDockableForm* client)
{
    QWidget* page = client->parentWidget();
    client->setParent(nullptr, Qt::Tool);
    const int index = m_pageControl->indexOf(page);
    if (index >= 0) {
        m_pageControl->removeTab(index);
        delete page;
    }
}

TDockableForm* TTabDockHost::clientOf(QWidget* page)
{
    return page ? page->findChild<TDockableForm*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TTabDockHost::updateTab(TDockableForm* client)
{
    const int index = m_pageControl->indexOf(client->parentWidget());
    if (index >= 0) {
        m_pageControl->setTabText(index, client->windowTitle());
        m_pageControl->setTabVisible(index, !client->isHidden());
    }
}

bool TTabDockHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageControl->tabBar() && event->type() == QEvent::MouseButtonDblClick) {
        const int index = m_pageControl->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->pos());
        if (TDockableForm* f = clientOf(m_pageControl->widget(index))) {
            FloatClient(f);
            return true;
        }
    }
    if (auto* f = qobject_cast<TDockableForm*>(watched)) {
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::HideToParent
            || event->type() == QEvent::ShowToParent)
            updateTab(f);
    }
    return TDockHost::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TConjoinDockHost

TConjoinDockHost::TConjoinDockHost(QWidget* parent) : TDockHost(parent)
{
    setObjectName(QStringLiteral("ConjoinDockHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter);
}

QList<TDockableForm*> TConjoinDockHost::Clients() const
{
    QList<TDockableForm*> list;
    for (int i = 0; i < m_splitter->count(); ++i)
        for (const QPointer<TDockableForm>& c : m_clients)
            if (c && c->parentWidget() == m_splitter->widget(i))
                list.append(c);
    return list;
}

bool TConjoinDockHost::Accepts(const QWidget* source) const
{
    return qobject_cast<const TDockableForm*>(source) != nullptr;
}

void TConjoinDockHost::Dock(TDockableForm* client, TDockZone alignment)
{
    if (!client || Clients().contains(client))
        return;
    const bool wasVisible = !client->isHidden();
    Adopt(client);
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("Frame_") + client->objectName());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TDockGrabber(client, this, frame));
    client->setParent(frame, Qt::Widget);
    layout->addWidget(client, 1);
    client->setVisible(true);
    frame->setVisible(wasVisible);
    if (m_splitter->count() == 1 && alignment != dzZadna)
        m_splitter->setOrientation(alignment == dzTop || alignment == dzBottom ? Qt::Vertical : Qt::Horizontal);
    if (alignment == dzLeft || alignment == dzTop)
        m_splitter->insertWidget(0, frame);
    else
        m_splitter->addWidget(frame);
    m_clients.append(client);
    // The dock manager shares the place out evenly.
    const int extent = m_splitter->orientation() == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
    m_splitter->setSizes(QList<int>(m_splitter->count(), qMax(1, extent / qMax(1, m_splitter->count()))));
    client->installEventFilter(this);
    RefreshCaption();
}

void TConjoinDockHost::Remove(TDockableForm* client)
{
    m_clients.removeAll(client);
    QWidget* frame = client->parentWidget();
    client->setParent(nullptr, Qt::Tool);
    if (frame && frame->parentWidget() == m_splitter)
        delete frame;
}

bool TConjoinDockHost::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* f = qobject_cast<TDockableForm*>(watched); f && f->parentWidget()
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        f->parentWidget()->setVisible(!f->isHidden());
    if (auto* f = qobject_cast<TDockableForm*>(watched); f && event->type() == QEvent::WindowTitleChange)
        for (auto* grabber : f->parentWidget()->findChildren<QWidget*>(QStringLiteral("Grabber_") + f->objectName()))
            static_cast<TDockGrabber*>(grabber)->refresh();
    return TDockHost::eventFilter(watched, event);
}
