#pragma once
// Tool windows that dock into each other. A dockable window dragged by its caption onto another
// one that accepts docking joins it in a host window: side by side (TConjoinDockHost) when it is
// dropped near an edge, as tabs (TTabDockHost) when dropped in the middle. Closing a host floats
// every window it holds and frees the host.
//
// Under X11 the window manager moves a window; a window the author drags by its frame over a dock
// site shows the drop preview and is docked a moment after the drag ends (holding Ctrl keeps it
// floating). A window moved otherwise (shown, placed by the window manager, moved by a program)
// never docks, wherever the pointer rests. The new host takes the place of the window dropped
// onto, grown to what the forms need and kept on the screen.
#include "MagneticRules.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QRubberBand;
class QSplitter;
class QTabWidget;
class QTimer;
class TDockHost;

// Gives a window an outer rectangle on the screen (frame included), as the window system knows it.
void SetOuterBounds(QWidget* window, const QRect& bounds);
// Puts a window's frame (its title bar) at the position and keeps its client size; a window the
// window manager has not framed yet gets its frame there once it has.
void SetFramePosition(QWidget* window, const QPoint& position);
// The same for a window just shown anew (with other flags): its frame goes to the position once the
// window manager has framed it again, whatever the frame it had before; a later placement calls
// this one off.
void SetFramePositionAnew(QWidget* window, const QPoint& position);
// Runs the step once the window manager has framed the window (at once when it has, when the
// window asks for no frame, or when no window manager runs to frame it).
void PoOrameni(QWidget* window, std::function<void()> step);
// Whether an event of the type may be the first to follow the window manager's framing of a window.
bool MuzeUkazatRam(QEvent::Type typ);

class TDockableForm : public QWidget {
    Q_OBJECT
public:
    explicit TDockableForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Tool);
    ~TDockableForm() override;

    // Only while docking is enabled does the form accept other forms dropped onto it; it is also
    // what lets the form itself be docked by dragging.
    bool DockingEnabled() const { return m_dockingEnabled; }
    void SetDockable(bool on);
    // False while the form is a client of a side-by-side host.
    bool DockSite() const { return m_dockSite; }
    void SetDockSite(bool on) { m_dockSite = on; }

    // The host holding the form; none while it floats.
    TDockHost* HostDockSite() const;
    bool Floating() const { return HostDockSite() == nullptr; }
    // Width and height the form takes when it floats again.
    int UndockWidth() const { return m_undockWidth; }
    int UndockHeight() const { return m_undockHeight; }
    void SetUndockSize(int w, int h) { m_undockWidth = w; m_undockHeight = h; }

    // The drop zone of a point in client coordinates, its preview in screen coordinates.
    TDockZoneHit DockZoneAtScreen(QPoint clientPoint) const;
    // Whether a form dragged over this one may be dropped; fills the preview (screen) for a zone.
    bool FormDockOver(QWidget* source, QPoint clientPoint, QRect* preview) const;
    // The drop of a form at a client point (a new host takes this form's place); anything that
    // is not a dockable form, or a point outside every zone, is ignored. Returns the new host.
    TDockHost* DockClient(QWidget* source, QPoint clientPoint);

    // Leaves the host and floats at a screen rectangle (left, top, width, height).
    void FloatAt(const QRect& screenRect);
    // Leaves the host and floats where its client area now is, at its undocked size.
    void Float();

    // The form's outer rectangle on the screen (its frame included).
    QRect ScreenBounds() const;
    // Gives the form an outer rectangle on the screen; the program's own move.
    void SetScreenBounds(const QRect& bounds);

    // Every dockable form alive, in the order of creation.
    static const QList<TDockableForm*>& Instances();

signals:
    // The form was shown or hidden (also while docked).
    void VisibilityChanged(bool visible);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Position changes the program makes itself are not user moves.
    int ProgramMoves() const { return m_programMoves; }
    void ProgramMove(const QPoint& topLeft);
    // A floating form moved by the user: docking preview and drop.
    virtual void UserMoved();

private:
    friend class TDockHost;
    void dropAfterMove();
    TDockableForm* dropTargetAt(QPoint screenPoint, TDockHost** host) const;

    bool m_dockingEnabled = false;
    bool m_dockSite = true;
    int m_undockWidth = 0;
    int m_undockHeight = 0;
    int m_programMoves = 0;
    QTimer* m_dropTimer = nullptr;
    QRubberBand* m_preview = nullptr;
};

// A host window that holds docked tool windows.
class TDockHost : public QWidget {
    Q_OBJECT
public:
    explicit TDockHost(QWidget* parent = nullptr);
    ~TDockHost() override;

    // The docked windows in their order.
    virtual QList<TDockableForm*> Clients() const = 0;
    // Whether the host takes this form.
    virtual bool Accepts(const QWidget* source) const = 0;
    // Docks a form into the host; alignment matters to side-by-side hosts only.
    virtual void Dock(TDockableForm* client, TDockZone alignment) = 0;

    // The caption: the captions of the visible clients but the excluded one, joined by ", ",
    // each followed by a blank.
    void RefreshCaption(const TDockableForm* excluded = nullptr);
    // The client floats at its client area's screen position with its undocked size.
    void FloatClient(TDockableForm* client);
    // Visible clients.
    int VisibleClientCount() const;
    // Takes the place of a window's frame (screen coordinates), grown to what the docked forms
    // need, kept inside the screen's work area (MistoDockHostu).
    void UmistiNaMisto(const QRect& misto);

    // Every host alive, in the order of creation.
    static const QList<TDockHost*>& Instances();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A client left: for a host of two, the host closes after the current event.
    void ClientLeft(TDockableForm* client, int countBefore);
    virtual void Remove(TDockableForm* client) = 0;
    // Prepares a client to sit in the host.
    void Adopt(TDockableForm* client);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TDockableForm;
    void postClose();
    bool m_closePosted = false;
};

// Tool windows as tabs of one page control.
class TTabDockHost : public TDockHost {
    Q_OBJECT
public:
    explicit TTabDockHost(QWidget* parent = nullptr);
    QTabWidget* PageControl1() const { return m_pageControl; }
    QList<TDockableForm*> Clients() const override;
    bool Accepts(const QWidget* source) const override;
    void Dock(TDockableForm* client, TDockZone alignment = dzZadna) override;

protected:
    void Remove(TDockableForm* client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateTab(TDockableForm* client);
    static TDockableForm* clientOf(QWidget* page);
    QTabWidget* m_pageControl;
};

// Tool windows side by side, each under a grabber with its caption and a close button.
class TConjoinDockHost : public TDockHost {
    Q_OBJECT
public:
    explicit TConjoinDockHost(QWidget* parent = nullptr);
    QList<TDockableForm*> Clients() const override;
    bool Accepts(const QWidget* source) const override;
    // dzZadna fills the host's free place; an edge puts the client at that edge.
    void Dock(TDockableForm* client, TDockZone alignment = dzZadna) override;
    QSplitter* Splitter() const { return m_splitter; }

protected:
    void Remove(TDockableForm* client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSplitter* m_splitter;
    QList<QPointer<TDockableForm>> m_clients;
};
