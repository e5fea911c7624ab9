#pragma once
// The base of the editor's main window and tool windows: three window behaviours, chosen by the
// editor's setting "ChovaniOken": standard (plain windows), docking (tool windows dock into each
// other, see TDockableForm) and magnetic (a moving window's edges snap to the other windows and to
// the screen edges, windows that touch are attached, and a sticky window drags the windows
// attached to it along).
//
// The window's system menu (its context menu here: the window manager owns the title bar) gets
// the item "Přilepit sousední okna" under the magnetic behaviour.
#include "DockableFormUnit.h"
#include "MagneticRules.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>

class QAction;
class QMenu;

enum TFormBehaviour : std::uint8_t { fbhStandard = 0, fbhDocking = 1, fbhMagnetic = 2 };

// System commands as the window's system menu sends them.
inline constexpr int scPrilepitSousedniOkna = 9991;
inline constexpr int scMinimize = 61472;
inline constexpr int scMaximize = 61488;
inline constexpr int scClose = 61536;
inline constexpr int scRestore = 61728;

class TMagneticDockableForm : public TDockableForm {
    Q_OBJECT
public:
    explicit TMagneticDockableForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Tool);
    ~TMagneticDockableForm() override;

    TFormBehaviour FormBehaviour() const { return m_formBehaviour; }
    void SetFormBehaviour(TFormBehaviour value);
    bool Sticky() const { return m_sticky; }
    void SetSticky(bool value);

    TFormAttract FormAttract;
    TScreenAttract ScreenAttract;
    bool CanAttractMagneticForms = true;

    // The windows attached to this one (the relation is kept in both windows).
    const QList<QPointer<TMagneticDockableForm>>& AttachedForms() const { return m_attached; }
    bool HasAttached() const;
    bool IsAttached(const TMagneticDockableForm* window) const;
    void DetachAll();
    void AttachTouching();

    int LastLeft() const { return m_lastLeft; }
    int LastTop() const { return m_lastTop; }
    int MoveDepth() const { return m_moveDepth; }
    const QString& MoveOrigin() const { return m_moveOrigin; }
    bool MenuItemInserted() const { return m_menuItemInserted; }

    // The window's system menu; the context menu of the window's own background.
    QMenu* SystemMenu() const { return m_systemMenu; }
    // A command of the system menu (its value is compared exactly).
    void SystemCommand(int command);

    // The rectangle the window takes when the user moves it to `proposed` (screen edges), after
    // a sticky window moved its group; also remembers the position.
    TOkraje Moving(const TOkraje& proposed);

    // Every magnetic window alive, in the order of creation.
    static QList<TMagneticDockableForm*> MagneticInstances();

signals:
    // `Sticky` changed.
    void StateChanged(TMagneticDockableForm* sender);

protected:
    void UserMoved() override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Attach(TMagneticDockableForm* window);
    void Detach(TMagneticDockableForm* window);
    void MoveBy(int dx, int dy, const QString& origin);
    void MoveAttached(int dx, int dy);
    void ClearMoveOrigins();
    void Moved();
    void UpdateSystemMenu();
    // The candidates of the neighbour search and the windows they stand for.
    std::vector<TKandidat> Candidates(bool moving, std::vector<TMagneticDockableForm*>& windows) const;

    class TMoveDepthGuard;

    bool m_destroying = false;
    bool m_menuItemInserted = false;
    TFormBehaviour m_formBehaviour = fbhStandard;
    QList<QPointer<TMagneticDockableForm>> m_attached;
    bool m_sticky = false;
    int m_lastLeft = 0;
    int m_lastTop = 0;
    int m_moveDepth = 0;
    QString m_moveOrigin;
    QMenu* m_systemMenu = nullptr;
    QAction* m_separator = nullptr;
    QAction* m_prilepit = nullptr;
};
