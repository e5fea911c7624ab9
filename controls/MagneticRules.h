#pragma once
// The rules of the editor's tool windows that need no window: where a dragged window may be
// dropped onto another (the five drop zones), which neighbour each edge of a window meets, how a
// moving window snaps to its neighbours and to the screen edges, and which neighbours touch it.
//
// Rectangles here are edges as the window system gives them: right = left + width and
// bottom = top + height (the right and bottom edges lie just outside the window).
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

struct TOkraje {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    static TOkraje Z(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
    QRect Rect() const { return {Left, Top, Width(), Height()}; }
    // Moves the rectangle so that one edge lies at a place; the size stays.
    void PosunLeft(int v) { Right += v - Left; Left = v; }
    void PosunTop(int v) { Bottom += v - Top; Top = v; }
    void PosunRight(int v) { Left += v - Right; Right = v; }
    void PosunBottom(int v) { Top += v - Bottom; Bottom = v; }
    bool operator==(const TOkraje&) const = default;
};

// Snapping to other magnetic windows.
struct TFormAttract {
    bool Active = true;
    int GripDistance = 10;
    int DeadZone = 25;
    bool BorderLeft = true, BorderRight = true, BorderTop = true, BorderBottom = true;
};

// Snapping to the screen edges.
struct TScreenAttract {
    bool Active = true;
    int GripDistance = 10;
    bool BorderLeft = true, BorderRight = true, BorderTop = true, BorderBottom = true;
};

// ---- Drop zones ----

enum TDockZone : std::uint8_t { dzZadna, dzLeft, dzTop, dzRight, dzBottom, dzCenter };

struct TDockZoneHit {
    TDockZone Zone = dzZadna;
    QRect Preview; // in client coordinates; empty without a zone
};

// The zone of a point in a client area of width W and height H, and the part of the client area
// a drop there would take.
TDockZoneHit DockZoneAt(QPoint bod, int W, int H);

// ---- Dock hosts ----

// The frame a dock host takes (screen coordinates, frames included): the frame of the window it
// takes the place of, grown to what its forms need, then kept inside the screen's work area (an
// empty one: no screen known): moved in where it would stand past an edge, and never larger than
// the work area, so that its title bar and close box stay within reach.
QRect MistoDockHostu(const QRect& misto, const QSize& potreba, const QRect& plocha);

// ---- Neighbours ----

enum THrana : std::uint8_t { hrTop = 0, hrBottom = 1, hrRight = 2, hrLeft = 3 };

// A window that the search examines, in the order of the application's windows.
struct TKandidat {
    QRect Bounds; // left, top, width, height
};

struct TSoused {
    int Index = -1;     // into the candidate list; -1 = none
    int Vzdalenost = 0; // distance between the two edges
    bool Existuje() const { return Index >= 0; }
};

// The nearest candidate of each edge (indexed by THrana); a later candidate replaces an earlier
// one only when strictly nearer.
std::array<TSoused, 4> NajdiSousedy(const TOkraje& R, const std::vector<TKandidat>& kandidati, int deadZone);

// The rectangle a moving window takes: screen edges first (only when both attractions are on),
// then the neighbours found on the proposed rectangle; a later snap overrides an earlier one on
// the same axis. The size never changes.
TOkraje PrichytPriPosunu(const TOkraje& R, const std::array<TSoused, 4>& sousede,
                         const std::vector<TKandidat>& kandidati, const TFormAttract& forms,
                         const TScreenAttract& screen, QSize obrazovka);

// The neighbours to attach after a move: those edges whose switch is on and whose nearest
// candidate is at most 1 pixel away (in the order top, bottom, right, left).
std::vector<int> DotykajiciSe(const std::array<TSoused, 4>& sousede, const TFormAttract& forms);
