#pragma once
// Where a window opens on the screen. One rule per window, named where the window is made; the
// position itself comes from one function of the screen, the owner and the rule, so that every
// dialog of both programs is placed the same way, the frame (title bar) counted in.
#include <QEvent>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <qwindowdefs.h>

#include <functional>
#include <optional>

class QDialog;
class QWidget;

enum class TPravidloUmisteni {
    // No rule of its own: clear of the main window's menu bar and of the dialog that opened it
    // (beside it where the screen has room, else at least clear of its OK and Storno where the
    // screen has room for that); over the window that opened it when that is no dialog.
    Volne,
    // In the middle of the screen's work area, whoever owns it.
    StredObrazovky,
    // In the middle of its owner (the screen's middle without one).
    StredVlastnika,
    // Beside its owner where the screen has room; where it has none, never over the owner's
    // buttons (OK, Storno), which the author still needs: made smaller when that takes it.
    VedleVlastnika,
};

// What the rule reads. Rectangles are frames in screen coordinates; an empty one is absent.
struct TPodminkyUmisteni {
    QRect Obrazovka;              // the work area of the screen
    QRect Vlastnik;               // the window that opened this one
    bool VlastnikJeDialog = false; // ... is a dialog
    QRect Tlacitka;               // the owner's OK and Storno
    QRect Nabidka;                // the main window's menu bar
    QSize Okno;                   // the size of the window placed, frame included
};

// The window's frame on the screen: its size, unless the rule may make it smaller (the help
// beside a dialog), and where it stands. The window stays on the screen where it fits; a larger
// one keeps its top left corner (its title bar) on it.
QRect UmisteniOkna(TPravidloUmisteni pravidlo, const TPodminkyUmisteni& podminky);
// The frame of a window with a place of its own (where the author last left it): there where it
// fits in the work area; else moved in past the edge it crosses, and no larger than the work area
// (a size kept while the window was maximised, or from a larger screen), so that its title bar
// and its edges stay within reach. An empty work area (no screen known) leaves it as it is.
QRect UmisteniNaMiste(const QPoint& ram, const QSize& okno, const QRect& plocha);

// Names a window's rule (where it is made): from then on the window is placed by it whenever the
// program shows it, just before it is mapped, and again for a new size the program gives it while
// it shows, until the author moves or resizes it.
void NastavPravidloUmisteni(QWidget* okno, TPravidloUmisteni pravidlo);
// A window with a place of its own (stored by the author's last move): its frame stands there
// whenever the program shows it, in place of a rule, kept within the work area (UmisteniNaMiste).
void NastavMistoRamu(QWidget* okno, const QPoint& ram);
// The rule of a window; false when none was named.
bool PravidloUmisteni(const QWidget* okno, TPravidloUmisteni& pravidlo);

// The owner's buttons (OK, Storno) on the screen, frame coordinates; empty when it has none shown.
QRect TlacitkaOkna(const QWidget* okno);
// The main window's menu bar on the screen; empty when no shown window has one.
QRect NabidkaHlavnihoOkna();

// The widths of the frame (title bar and borders) the window manager gives the window: its own
// when it has been framed, else as the manager tells them before it maps the window (asked for,
// with a bounded wait), else those of the last window of its kind; none without a manager.
QMargins RamOkna(QWidget* okno);
// Under a window manager that tells no frames (neither before it draws them nor after): the
// window's frame as the window tree shows it once it has been framed, else the frame it drew
// around a titled window (the program's or another's), which such a manager draws alike; none
// under any other manager, or where it has framed no titled window yet. Asks nothing.
std::optional<QMargins> RamOknaBezRozsireni(QWidget* okno);
// Whether the window manager that runs tells no frame's widths, neither before it draws a frame
// nor after (twm, i3): the window tree is all that shows them.
bool SpravceBezRozsireni();
// The frame drawn around the native window as the window tree shows it; none while nothing
// frames it.
std::optional<QMargins> RamZeStromu(WId okno);
// The widths of its frame that a window manager has told the native window (the extended hints'
// frame extents); none where none were told, or off X11.
std::optional<QMargins> OznamenyRam(WId okno);
// The frame the window manager will draw around a titled window of the normal kind, asked of it
// before any such window of the program shows (no window of the program's is made for it); none
// when no window manager answers. One of a fixed size has no resize handle in many a frame.
std::optional<QMargins> RamTitulovanehoOkna(bool pevnaVelikost = false);

// Whether the frame of any of the other windows stands above the window's own in the stacking
// order of the X server (a window the manager has not framed counts by itself); false off X11.
bool OknoPodJinym(const QWidget* okno, const QList<QWidget*>& jina);
// Asks the X server to tell the native window whenever another window covers a part of it or
// uncovers it (a visibility change), beside the events the toolkit asks for; nothing off X11.
void HlasZakrytiOkna(WId okno);
// Where the window's frame (its outer corner) stands on the screen as the X server has it now,
// which the toolkit learns only from the window manager's answers, later; none while the window
// manager has not framed it, or off X11.
std::optional<QPoint> RamNaObrazovce(QWidget* okno);
// Asks the X server (the window manager) for the framed window's frame at the place, counted by
// the frame the window stands in now and by the corner the window's position names (its gravity),
// whatever the toolkit believes of either; false (nothing asked) while no frame holds the window.
bool PozadejRamNa(QWidget* okno, const QPoint& ram);
// Asks the X server (the window manager) for the native window's client area of the size, its
// place kept by the corner its position names (its gravity): nothing of its place is asked for, as
// the toolkit asks for the place it believes the window has with every size. The toolkit learns
// the size from the window manager's answer. False (nothing asked) off X11.
bool PozadejVelikostKlienta(QWidget* okno, const QSize& velikost);
// Whether the window's position names its client's corner, not its frame's (static gravity in its
// size hints, which the toolkit gives a window placed before it was first shown); false off X11.
bool MaStatickouTihu(WId okno);

// Where a window's frame stands in coming: no frame will come (no window manager runs, or the
// window asks for none), the window manager has framed it, or the frame is still to come.
enum class TStavRamu { ZadnyNeprijde, Oramovano, Prijde };

// A step that waits for a window's frame: it runs once the look at the window says that the frame
// has come or that none will, and never before. It looks at once, and again only when told that
// something happened to the window (Podivej): it never wakes on its own, so a frame that never
// comes costs nothing. Named while it waits, so that a later placement can call off one still
// waiting (Zrus). The step runs after the event at hand, unless it has been called off by then.
class TCekaniNaRam : public QObject {
public:
    TCekaniNaRam(QObject* rodic, std::function<TStavRamu()> pohled, std::function<void()> krok,
                 const QString& jmeno);
    // Looks again: something happened to the window that may have brought its frame.
    void Podivej();
    // Calls the step off.
    void Zrus();
    bool Ceka() const { return !m_hotovo; }
    // Looks again after each X event of the window's that may bring its frame (of the native
    // window the window has at that moment: it may be given a new one meanwhile).
    void SledujOkno(QWidget* okno);

private:
    std::function<TStavRamu()> m_pohled;
    std::function<void()> m_krok;
    bool m_hotovo = false;
};

// What the window's frame is now; the X events that may bring it are watched for the window.
TStavRamu StavRamuOkna(QWidget* okno);
// Runs the step once the window manager has framed the window: at once when it has, or when no
// frame will come; else on the first X event of the window's that brings the frame.
TCekaniNaRam* CekejNaRam(QWidget* okno, std::function<void()> krok, const QString& jmeno);
// The same for a window shown anew (with other flags, say) right after it was hidden: its old
// frame, which may still stand while the manager lets the window go, is not the one waited for;
// the window framed and mapped again is.
TCekaniNaRam* CekejNaNovyRam(QWidget* okno, std::function<void()> krok, const QString& jmeno);

// A window that asks for no frame, placed by the program and shown: once the window manager has
// taken it in and mapped it, it stands where the program put it; where the manager put it
// elsewhere, the place is asked for once more. (i3 takes a floating window's place for that of
// the frame it draws by default and keeps the client where that frame would have held it, also
// when it then draws none for the window, which would stand a border and a title bar off.)
// Nothing for a window the program did not place, without a window manager, or off X11.
void DrzMistoOknaBezRamu(QWidget* okno);

// Places a window by its rule, its owner the window of its parent widget, its frame counted: its
// frame stands there once the window manager maps it (or at once when it is shown already).
void UmistiOkno(QWidget* okno);
// A dialog about to run: one without a rule gets TPravidloUmisteni::Volne, unless its caller has
// placed it itself (it then stays there).
void UmistiDialog(QDialog& dialog);
// The same with the owner, its buttons and the main window's menu bar given as rectangles (a window
// whose owner lives in another program).
void UmistiOkno(QWidget* okno, TPravidloUmisteni pravidlo, const QRect& vlastnik, const QRect& tlacitka,
                const QRect& nabidka);
