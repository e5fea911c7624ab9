/*
 * Keeps magnetic windows attached to the windows they touch, carries attached windows along when a
 * sticky window moves, and lets a dragged window be placed by PrichytPriPosunu against other
 * windows and the screen. Each window holds guarded pointers to its attached windows;
 * AttachTouching links both ways and DetachAll unlinks both ways. A user's drag goes through
 * UserMoved, then Moving, which shifts attached windows by the drag's delta and returns the
 * adjusted edges, then either a programmatic move or Moved. Chains of moves between attached
 * windows are bounded by a depth counter and by the name of the window that started the chain.
 */
#include "MagneticDockableFormUnit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

// Raises the window's MoveDepth for its own lifetime.
class TMagneticDockableForm::TMoveDepthGuard {
public:
    // The destructor lowers the count only while it is above zero. MoveAttached and
    // ClearMoveOrigins skip any window whose depth is not zero, so the mutual attachment links
    // cannot send a chain back into a window already in it.
    explicit TMoveDepthGuard(TMagneticDockableForm& form) : m_form(form) { ++m_form.m_moveDepth; }
    ~TMoveDepthGuard()
    {
        if (m_form.m_moveDepth > 0)
            --m_form.m_moveDepth;
    }
    TMoveDepthGuard(const TMoveDepthGuard&) = delete;
    TMoveDepthGuard& operator=(const TMoveDepthGuard&) = delete;

private:
    TMagneticDockableForm& m_form;
};

namespace {

// The name a window pushes its neighbours with.
QString nameOf(const QObject* o)
{
    // An unnamed window is named by its address in hex. MoveBy stores this name as m_moveOrigin
    // and then accepts moves only from the same name until ClearMoveOrigins empties it.
    return o->objectName().isEmpty() ? QStringLiteral("0x%1").arg(quintptr(o), 0, 16) : o->objectName();
}

QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An empty size when there is no primary screen.
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

TMagneticDockableForm::TMagneticDockableForm(QWidget* parent, Qt::WindowFlags flags) : TDockableForm(parent, flags)
{
    // Moving takes the difference between these and the proposed edges as the delta for attached
    // windows.
    m_lastLeft = x();
    m_lastTop = y();
    m_systemMenu = new QMenu(this);
    m_systemMenu->setObjectName(QStringLiteral("SystemMenu"));
    const struct {
        const char* caption;
        int command;
    } items[] = {{"Obnovit", scRestore}, {"Přesunout", 61456}, {"Velikost", 61440},
                 {"Minimalizovat", scMinimize}, {"Maximalizovat", scMaximize}};
    // Each action carries its command number as data; the triggered handler passes that number to
    // SystemCommand.
    for (const auto& item : items) {
        QAction* a = m_systemMenu->addAction(QString::fromUtf8(item.caption));
        a->setData(item.command);
    }
    m_systemMenu->addSeparator();
    QAction* close = m_systemMenu->addAction(QStringLiteral("Zavřít"));
    close->setData(scClose);
    connect(m_systemMenu, &QMenu::triggered, this, [this](QAction* a) {
        if (a->data().isValid())
            SystemCommand(a->data().toInt());
    });
}

TMagneticDockableForm::~TMagneticDockableForm()
{
    // Set first, so that SystemCommand, AttachTouching and the event handlers do nothing and
    // Candidates skips this window while it is torn down; every other magnetic window then drops
    // it from its list.
    m_destroying = true;
    for (TMagneticDockableForm* f : MagneticInstances())
        if (f != this)
            f->m_attached.removeAll(this);
    m_attached.clear();
}

QList<TMagneticDockableForm*> TMagneticDockableForm::MagneticInstances()
{
    QList<TMagneticDockableForm*> list;
    for (TDockableForm* f : TDockableForm::Instances())
        if (auto* m = qobject_cast<TMagneticDockableForm*>(f))
            list.append(m);
    return list;
}

// ---- behaviour and the system menu ----

void TMagneticDockableForm::SetFormBehaviour(TFormBehaviour value)
{
    // These flags are set even when the value is unchanged; detaching, reattaching and the menu
    // update happen only on a change. Entering magnetic mode does not switch screen attraction on.
    SetDockable(value == fbhDocking);
    FormAttract.Active = value == fbhMagnetic;
    if (value != fbhMagnetic)
        ScreenAttract.Active = false;
    if (value == m_formBehaviour)
        return;
    m_formBehaviour = value;
    DetachAll();
    AttachTouching();
    UpdateSystemMenu();
}

void TMagneticDockableForm::UpdateSystemMenu()
{
    if (m_formBehaviour == fbhMagnetic) {
        if (!m_menuItemInserted) {
            const QList<QAction*> actions = m_systemMenu->actions();
            // The menu holds five commands, then a separator at index 5, then Zavřít; the new pair
            // goes before that separator. With fewer actions, a null pointer makes insertAction
            // append them.
            QAction* before = actions.size() > 5 ? actions[5] : nullptr;
            m_separator = new QAction(m_systemMenu);
            m_separator->setSeparator(true);
            m_prilepit = new QAction(QStringLiteral("Přilepit sousední okna"), m_systemMenu);
            m_prilepit->setObjectName(QStringLiteral("PrilepitSousedniOkna"));
            m_prilepit->setData(scPrilepitSousedniOkna);
            m_prilepit->setCheckable(true);
            m_systemMenu->insertAction(before, m_separator);
            m_systemMenu->insertAction(before, m_prilepit);
            m_menuItemInserted = true;
        }
        m_prilepit->setChecked(m_sticky);
    } else if (m_menuItemInserted) {
        // Deleting the actions takes them out of the menu; the pointers are cleared so that
        // SetSticky and contextMenuEvent do not touch them.
        delete m_prilepit;
        delete m_separator;
        m_prilepit = nullptr;
        m_separator = nullptr;
        m_menuItemInserted = false;
    }
}

void TMagneticDockableForm::SetSticky(bool value)
{
    if (value == m_sticky)
        return;
    m_sticky = value;
    if (m_prilepit)
        m_prilepit->setChecked(m_sticky);
    // Emitted only on a real change, because an unchanged value returns early.
    emit StateChanged(this);
}

void TMagneticDockableForm::SystemCommand(int command)
{
    if (m_destroying)
        return;
    switch (command) {
    case scPrilepitSousedniOkna:
        SetSticky(!m_sticky);
        if (m_prilepit)
            m_prilepit->setChecked(m_sticky);
        break;
    case scMinimize:
        // Minimise and maximise drop every attachment; restore also reattaches touching windows,
        // using the bounds the window has before showNormal.
        DetachAll();
        showMinimized();
        break;
    case scMaximize:
        DetachAll();
        showMaximized();
        break;
    case scRestore:
        DetachAll();
        AttachTouching();
        showNormal();
        break;
    case scClose:
        close();
        break;
    default:
        break;
    }
}

void TMagneticDockableForm::contextMenuEvent(QContextMenuEvent* event)
{
    // A window that is not top level shows no system menu.
    if (m_destroying || !isWindow())
        return;
    if (m_menuItemInserted)
        m_prilepit->setChecked(m_sticky);
    m_systemMenu->popup(event->globalPos());
}

// ---- attaching ----

bool TMagneticDockableForm::HasAttached() const
{
    // Entries are QPointer, so a deleted window reads as null and does not count.
    for (const auto& f : m_attached)
        if (f)
            return true;
    return false;
}

bool TMagneticDockableForm::IsAttached(const TMagneticDockableForm* window) const
{
    for (const auto& f : m_attached)
        if (f == window)
            return true;
    return false;
}

void TMagneticDockableForm::Attach(TMagneticDockableForm* window)
{
    // Refuses null, itself and duplicates, so the list holds each window at most once.
    if (window && window != this && !IsAttached(window))
        m_attached.append(window);
}

void TMagneticDockableForm::Detach(TMagneticDockableForm* window)
{
    m_attached.removeAll(window);
}

void TMagneticDockableForm::DetachAll()
{
    // The copy is needed because the loop empties the list. Each former partner drops this window,
    // and only after all have done so does each one look for touching windows again. A partner
    // that still touches this window can attach it again.
    QList<QPointer<TMagneticDockableForm>> remembered = m_attached;
    while (!m_attached.isEmpty()) {
        QPointer<TMagneticDockableForm> f = m_attached.takeFirst();
        if (f)
            f->Detach(this);
    }
    for (const auto& f : remembered)
        if (f)
            f->AttachTouching();
}

std::vector<TKandidat> TMagneticDockableForm::Candidates(bool moving,
                                                         std::vector<TMagneticDockableForm*>& windows) const
{
    std::vector<TKandidat> candidates;
    windows.clear();
    // When not moving, nothing is a candidate unless this window can attract. When moving, each
    // candidate must also be a top-level window that can attract. The windows vector stays
    // parallel to the result, index for index.
    if (!moving && !CanAttractMagneticForms)
        return candidates;
    for (TMagneticDockableForm* f : MagneticInstances()) {
        if (f == this || f->m_destroying || !f->isVisible() || IsAttached(f))
            continue;
        if (moving && (!f->isWindow() || !f->CanAttractMagneticForms))
            continue;
        candidates.push_back({f->ScreenBounds()});
        windows.push_back(f);
    }
    return candidates;
}

void TMagneticDockableForm::AttachTouching()
{
    if (m_destroying)
        return;
    std::vector<TMagneticDockableForm*> windows;
    const std::vector<TKandidat> candidates = Candidates(false, windows);
    // The indexes returned refer to candidates and are used unchanged into windows; each
    // attachment is made in both directions.
    const auto neighbours = NajdiSousedy(TOkraje::Z(ScreenBounds()), candidates, FormAttract.DeadZone);
    for (int index : DotykajiciSe(neighbours, FormAttract)) {
        TMagneticDockableForm* f = windows[static_cast<size_t>(index)];
        Attach(f);
        f->Attach(this);
    }
}

// ---- moving ----

TOkraje TMagneticDockableForm::Moving(const TOkraje& proposed)
{
    TOkraje R = proposed;
    // MoveBy subtracts the delta from the position. For example, a last left of 100 and a proposed
    // left of 130 give dx = -30, so attached windows move 30 to the right. The guard keeps this
    // window out of the chain it starts.
    if (m_sticky) {
        TMoveDepthGuard guard(*this);
        MoveAttached(m_lastLeft - R.Left, m_lastTop - R.Top);
    }
    // The proposed edges are recorded, not the adjusted ones; Moved later stores the actual
    // position.
    m_lastLeft = R.Left;
    m_lastTop = R.Top;
    if (!FormAttract.Active && !ScreenAttract.Active)
        return R;
    // With only screen attraction active, neighbours stay value-initialised and candidates stay
    // empty.
    std::array<TSoused, 4> neighbours{};
    std::vector<TMagneticDockableForm*> windows;
    std::vector<TKandidat> candidates;
    if (FormAttract.Active) {
        candidates = Candidates(true, windows);
        neighbours = NajdiSousedy(R, candidates, FormAttract.DeadZone);
    }
    return PrichytPriPosunu(R, neighbours, candidates, FormAttract, ScreenAttract, primaryScreenSize());
}

void TMagneticDockableForm::MoveAttached(int dx, int dy)
{
    const QList<QPointer<TMagneticDockableForm>> attached = m_attached;
    for (const auto& f : attached)
        if (f && f->m_moveDepth == 0)
            f->MoveBy(dx, dy, nameOf(this));
}

void TMagneticDockableForm::MoveBy(int dx, int dy, const QString& origin)
{
    // A window already claimed by another origin's chain refuses the move; an empty origin or the
    // same origin is accepted.
    if (m_destroying || !(m_moveOrigin.isEmpty() || m_moveOrigin == origin))
        return;
    m_moveOrigin = origin;
    TMoveDepthGuard guard(*this);
    if (m_sticky)
        MoveAttached(dx, dy);
    ProgramMove(pos() - QPoint(dx, dy));
}

void TMagneticDockableForm::ClearMoveOrigins()
{
    m_moveOrigin.clear();
    TMoveDepthGuard guard(*this);
    const QList<QPointer<TMagneticDockableForm>> attached = m_attached;
    for (const auto& f : attached)
        if (f && f->m_moveDepth == 0)
            f->ClearMoveOrigins();
}

void TMagneticDockableForm::Moved()
{
    // A move with no origin ends any chain; the origins are cleared through the attached windows,
    // and the depth guard stops the mutual links from recursing forever.
    if (m_moveOrigin.isEmpty())
        ClearMoveOrigins();
    m_lastLeft = x();
    m_lastTop = y();
    // Only outside a chain of moves: a window that is not sticky drops its attachments, then
    // reattaches whatever it now touches.
    if (m_moveDepth == 0) {
        if (!m_sticky)
            DetachAll();
        AttachTouching();
    }
}

void TMagneticDockableForm::UserMoved()
{
    TDockableForm::UserMoved();
    const TOkraje current = TOkraje::Z(ScreenBounds());
    const TOkraje R = Moving(current);
    // When the adjusted edges differ from the current ones the window is moved to them; otherwise
    // Moved runs directly.
    if (R.Left != current.Left || R.Top != current.Top)
        ProgramMove(QPoint(R.Left, R.Top));
    else
        Moved();
}

void TMagneticDockableForm::moveEvent(QMoveEvent* event)
{
    if (m_destroying) {
        // While being destroyed, TDockableForm's handling is skipped and only QWidget's runs.
        QWidget::moveEvent(event);
        return;
    }
    // Decided before the base class handles the event; a user's move is left to the base class,
    // and every other move runs Moved here.
    const bool userMove = ProgramMoves() == 0 && isWindow() && isVisible();
    TDockableForm::moveEvent(event);
    if (!userMove)
        Moved();
}

void TMagneticDockableForm::resizeEvent(QResizeEvent* event)
{
    TDockableForm::resizeEvent(event);
    if (m_destroying)
        return;
    // New edges can touch different windows, so attachments are rebuilt.
    DetachAll();
    AttachTouching();
}

void TMagneticDockableForm::showEvent(QShowEvent* event)
{
    TDockableForm::showEvent(event);
    if (m_destroying)
        return;
    UpdateSystemMenu();
    AttachTouching();
}

void TMagneticDockableForm::hideEvent(QHideEvent* event)
{
    TDockableForm::hideEvent(event);
    if (!m_destroying)
        AttachTouching();
}

void TMagneticDockableForm::closeEvent(QCloseEvent* event)
{
    // Attachments are dropped before the base class handles the close.
    if (!m_destroying)
        DetachAll();
    TDockableForm::closeEvent(event);
}
