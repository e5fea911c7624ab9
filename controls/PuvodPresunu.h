#pragma once
// Who moved a window under a window manager. The manager tells the program of every place its
// window comes to (a synthetic configure notification with the client area's place on the
// screen), whoever caused it: its answer to the program's own request, its taking the window in
// (mapping it, giving it another frame, a manager started anew), or a move of its own at the
// user's request (a drag of the title bar, another program's request such as a pager's). Only
// the last is the user's; it is told from the rest by what the X server says happened before it
// (a reparenting, the frame's widths changing, the program's own request for that place), not by
// the places the window stood at before, which cannot tell a second move to one point from an
// echo.
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <optional>

class QWidget;

// The rule, without a window: fed with what the X server reports, in the order it reports it.
class TPuvodPresunu {
public:
    enum TVerdikt {
        // The window stands where it stood (a report repeated).
        Nic,
        // The manager's answer to the program's own request.
        Odpoved,
        // The manager took the window in (mapped it, framed it anew, started anew).
        Prevzeti,
        // The manager moved it at the user's request.
        Autor,
    };

    // The program asked for the window's frame (its outer corner) at the place.
    void PozadavekProgramu(const QPoint& ram);
    // The widths of the frame the manager draws around the window now (left and top count), as
    // the manager tells them (none while it has told none).
    void Okraje(const QMargins& okraje);
    // The frame around the window as the window tree shows it, for a manager that tells no widths
    // (twm, i3): they count as told until the manager tells some of its own.
    void RamStromu(const QMargins& ram);
    // The window was put into a frame of the manager's, or back onto the screen's root.
    void Preparentovani(bool doRamu);
    // Whether the window is to be put back where it stood before the manager took it in: once
    // for each taking of a window that stood somewhere told of, as soon as the manager has put it
    // into a frame and told the frame's widths (it may tell of no place as it does), or as it
    // tells of the place it took it in at.
    bool Oramovano();
    bool OznamPrevzeti();
    // The manager's report of the client area's place on the screen and its size.
    TVerdikt Hlaseni(const QPoint& klient, const QSize& velikost);
    // Where the toolkit has the client area on the screen (it reads the place from the X server
    // as the window is framed or moved). A window the manager framed where it was asked to be and
    // never moved is told of no place by it: it stood there when the manager lets it go.
    void MistoToolkitu(const QPoint& klient) { m_klientToolkitu = klient; }
    // Where the frame stood before the manager took the window in last; none when it had not
    // stood anywhere told of yet.
    std::optional<QPoint> RamPredPrevzetim() const { return m_ramPredPrevzetim; }

private:
    void pustenoBezHlaseni();
    void zacniPrevzeti();
    void noveOkraje(const QMargins& okraje);

    QList<QPoint> m_pozadavky;
    QMargins m_okraje;
    // The frame's widths before they last changed: a request made before is answered by them.
    QMargins m_okrajePredtim;
    bool m_okrajeZname = false;
    // The manager has told widths of its own: the window tree no longer counts.
    bool m_okrajeReceny = false;
    bool m_prevzeti = false;
    // Put into a frame since the taking-in began.
    bool m_doRamu = false;
    // Whether the last request was made after the manager last placed the window itself.
    bool m_mistoPozadavku = false;
    bool m_oznameno = false;
    std::optional<QPoint> m_klient;
    std::optional<QPoint> m_klientToolkitu;
    QSize m_velikost;
    std::optional<QPoint> m_ramPredPrevzetim;
};

// Follows what the X server reports of a top-level window and tells whose moves they were. Off
// X11 (no window system of that kind, an offscreen test) it reports nothing.
class TSledovaniPresunu : public QObject {
    Q_OBJECT
public:
    explicit TSledovaniPresunu(QWidget* okno);
    ~TSledovaniPresunu() override;

    // The program asks for the window's frame at the place (told as it asks, before the answer).
    void PozadavekProgramu(const QPoint& ram) { m_puvod.PozadavekProgramu(ram); }

signals:
    // The window manager moved the window at the user's request.
    void AutorPresunul();
    // The window manager took the shown window in again (a frame of another kind, a manager
    // started anew); the frame stood at the place before.
    void SpravcePrevzal(QPoint ramPredtim);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    friend class TFiltrPresunu;
    void prihlas();
    // One event of the X server about the window.
    void udalostX(const void* udalost);
    // Under a manager that tells no frame's widths: they are read from the window tree, and a
    // put-back is told of when the window was just put into a frame.
    void ramStromu(bool oramovani);
    // Tells of a put-back due once the window is framed.
    void oramovano();

    QPointer<QWidget> m_okno;
    unsigned m_id = 0;
    // The window's manager tells no frame's widths (found as it framed the window).
    bool m_ramZeStromu = false;
    TPuvodPresunu m_puvod;
};

// The program asked for the window's frame at the place in a way the toolkit tells the window of
// no move for (the window system asked for the frame's place, the X server asked directly): the
// window's follower, if it has one, takes the manager's answer for the program's.
void OznamPozadavekProgramu(QWidget* okno, const QPoint& ram);

// A window manager that ends without letting go of the windows it framed (killed, crashed) leaves
// each client where it stood inside its frame; the next manager then frames a window whose
// position counts its frame (north-west gravity) around that place, a title bar lower than it
// stood. One that ends properly puts each client back by the gravity it knew, which the toolkit
// may have changed since. From the call on, the program puts each of its shown windows that a
// manager left where the next one frames it at its frame's old place (the client's corner where
// the window keeps its client's place, static gravity, else the frame's), so that every frame
// stays where it stood. Off X11 it does nothing.
void DrzRamyPoOdchoduSpravce();
