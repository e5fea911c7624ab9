// Whose move a window manager's report of a window's place was, told by what the X server said
// before it: a table of the reports' stories as openbox tells them, and as twm and i3 do, which
// tell no frame's widths (read from the window tree then).
#include "PuvodPresunu.h"

#include <optional>
#include <vector>
#include <gtest/gtest.h>

namespace {

enum class Krok { Pozadavek, Okraje, Strom, Preparentovani, Hlaseni, Oramovano, Toolkit };

struct TKrok {
    Krok krok;
    // For Okraje and Strom, x is the left width and y the top; for Preparentovani, x is 1 into a
    // frame and 0 onto the root.
    QPoint bod; // the frame asked for, the client area told of, or the widths (left, top)
    TPuvodPresunu::TVerdikt verdikt = TPuvodPresunu::Nic; // of a report
    // Reports keep this size unless a case passes another: the resize case reports 470 x 320 at
    // 400,361 and expects Nic both times.
    QSize velikost = QSize(460, 320);
    bool oramovano = false; // whether the window is to be put back now
};

// A request for the frame's corner, not the client area's: under widths 1,20 a request for 100,100
// is later reported at 101,120.
TKrok pozadavek(int x, int y) { return {Krok::Pozadavek, {x, y}}; }
TKrok okraje(int l, int t) { return {Krok::Okraje, {l, t}}; }
// The frame's widths as the window tree shows them.
TKrok strom(int l, int t) { return {Krok::Strom, {l, t}}; }
// Into a frame, or onto the root (the manager gone).
TKrok preparentovani(bool doRamu = true) { return {Krok::Preparentovani, {doRamu ? 1 : 0, 0}}; }
// Where the toolkit has the client area (read from the X server, not told by the manager).
TKrok toolkit(int x, int y) { return {Krok::Toolkit, {x, y}}; }
// The point and size are spelled out only so that aggregate order reaches the bool at the end.
TKrok oramovano(bool ano) { return {Krok::Oramovano, {}, TPuvodPresunu::Nic, QSize(460, 320), ano}; }
// The optional size lets a report tell a resize apart from the default 460 x 320.
TKrok hlaseni(int x, int y, TPuvodPresunu::TVerdikt v, QSize s = QSize(460, 320)) { return {Krok::Hlaseni, {x, y}, v, s}; }

// Short aliases keep each table row to a line or two.
constexpr auto Nic = TPuvodPresunu::Nic;
constexpr auto Odpoved = TPuvodPresunu::Odpoved;
constexpr auto Prevzeti = TPuvodPresunu::Prevzeti;
constexpr auto Autor = TPuvodPresunu::Autor;

// One scenario: a name for the trace, its steps in order, and what the object reports at the end.
struct TPribeh {
    const char* nazev;
    // Run in order on one object, so each step sees the state left by all steps before it.
    std::vector<TKrok> kroky;
    // Expected from RamPredPrevzetim() after the last step; std::nullopt where the story never
    // puts the window back.
    std::optional<QPoint> ramPredPrevzetim;
};

// A titled page: frame 1 left, 20 top; shown with its frame at 409,341 (client 410,361) for the
// first time (its showing places it).
std::vector<TKrok> ukazana(std::vector<TKrok> dale)
{
    // The first okraje(0,0) comes before any frame. After reparenting, the widths become 1,20, so
    // the request 409,341 is reported at 409+1, 341+20 = 410,361 and counts as the manager's
    // answer. oramovano(false) checks that the first showing is no put-back.
    std::vector<TKrok> k{okraje(0, 0), pozadavek(409, 341), preparentovani(), okraje(1, 20), oramovano(false),
                         hlaseni(410, 361, Odpoved)};
    // The story's own steps follow the shown page, so every case built on ukazana starts from the
    // same state.
    k.insert(k.end(), dale.begin(), dale.end());
    return k;
}

} // namespace

// The table holds openbox, twm and i3 stories. Those with strom() steps give the frame's widths
// from the window tree only, as managers that tell none do.
TEST(PuvodPresunu, TellsTheAuthorsMovesFromTheManagersAnswersAndTakings)
{
    const TPribeh pribehy[] = {
        {"placed where the program asked, then told again", ukazana({hlaseni(410, 361, Nic)}), std::nullopt},
        {"the first place of a window the manager placed itself",
         {okraje(0, 0), preparentovani(), okraje(1, 20), oramovano(false), hlaseni(50, 70, Prevzeti),
          hlaseni(50, 70, Nic)},
         std::nullopt},
        {"the program's move, also told in passing at the frame's place",
         ukazana({pozadavek(100, 100), hlaseni(100, 100, Odpoved), hlaseni(101, 120, Odpoved), pozadavek(200, 200),
                  hlaseni(201, 220, Odpoved)}),
         std::nullopt},
        {"answers told late, after the program's next request",
         ukazana({pozadavek(100, 100), pozadavek(300, 300), hlaseni(101, 120, Odpoved), hlaseni(301, 320, Odpoved),
                  hlaseni(101, 120, Autor)}),
         std::nullopt},
        {"the manager's move asks; the same point again after the page went back asks again",
         ukazana({hlaseni(100, 100, Autor), hlaseni(100, 100, Nic), pozadavek(409, 341), hlaseni(410, 361, Odpoved),
                  hlaseni(100, 100, Autor), pozadavek(409, 341), hlaseni(410, 361, Odpoved), hlaseni(100, 100, Autor)}),
         std::nullopt},
        {"another program's move request; the page put back by its client's corner, then named by its frame's, "
         "each answered; the same request again asks again",
         ukazana({hlaseni(301, 220, Autor), pozadavek(409, 341), pozadavek(409, 341), hlaseni(410, 361, Odpoved),
                  hlaseni(410, 361, Odpoved), hlaseni(301, 220, Autor), hlaseni(301, 220, Nic)}),
         std::nullopt},
        {"a place the program asked for long ago is no answer once a later one was answered",
         ukazana({pozadavek(100, 100), pozadavek(409, 341), hlaseni(410, 361, Odpoved), hlaseni(101, 120, Autor)}),
         std::nullopt},
        {"a resize moves the client area without a move",
         ukazana({hlaseni(400, 361, Nic, QSize(470, 320)), hlaseni(400, 361, Nic, QSize(470, 320))}), std::nullopt},
        {"the manager killed and started again: the frame put around the client where it stood",
         ukazana({oramovano(false), preparentovani(false), oramovano(false), preparentovani(), okraje(1, 20),
                  oramovano(true), oramovano(false), hlaseni(411, 381, Prevzeti), pozadavek(409, 341),
                  hlaseni(410, 361, Odpoved), hlaseni(410, 361, Nic), oramovano(false)}),
         QPoint(409, 341)},
        {"started again, telling of no place as it frames the window",
         ukazana({preparentovani(false), preparentovani(), okraje(1, 20), oramovano(true), pozadavek(409, 341),
                  hlaseni(410, 361, Odpoved), hlaseni(500, 500, Autor)}),
         QPoint(409, 341)},
        {"the frame switched off: the window unmapped, taken in anew without a frame",
         ukazana({pozadavek(409, 341), preparentovani(false), preparentovani(), okraje(0, 0), oramovano(true),
                  hlaseni(409, 341, Odpoved),
                  pozadavek(410, 352), hlaseni(410, 352, Odpoved), hlaseni(410, 352, Nic)}),
         QPoint(409, 341)},
        {"the frame switched on again: the client told at the frame's place in passing, then at twice the "
         "frame's widths, before the frame's answer",
         ukazana({pozadavek(409, 341), preparentovani(false), preparentovani(), okraje(0, 0), oramovano(true),
                  hlaseni(409, 341, Odpoved), pozadavek(409, 341), preparentovani(false), preparentovani(),
                  okraje(1, 20), hlaseni(409, 341, Odpoved), hlaseni(411, 381, Prevzeti), hlaseni(410, 361, Odpoved),
                  hlaseni(500, 500, Autor)}),
         QPoint(409, 341)},
        {"the frame switched off: the place asked for as the flags change told first with the old frame "
         "counted twice, before the manager lets the window go",
         ukazana({pozadavek(0, 0), hlaseni(2, 40, Odpoved), pozadavek(409, 341), okraje(0, 0), oramovano(false),
                  preparentovani(false), preparentovani(), okraje(0, 0), oramovano(true), hlaseni(409, 341, Odpoved),
                  hlaseni(2, 40, Autor)}),
         QPoint(409, 341)},
        {"the frame's widths changed while mapped: the client area moves with the frame",
         ukazana({okraje(2, 30), hlaseni(411, 371, Prevzeti), hlaseni(411, 371, Nic), hlaseni(500, 500, Autor)}),
         QPoint(409, 341)},
        {"a place asked for while the window was hidden, before the manager let it go, is where it belongs",
         ukazana({pozadavek(600, 430), preparentovani(false), preparentovani(), okraje(1, 20), oramovano(true),
                  hlaseni(601, 450, Odpoved)}),
         QPoint(600, 430)},
        {"a place asked for while the manager takes the window in is where it belongs",
         ukazana({preparentovani(false), pozadavek(50, 60), preparentovani(), hlaseni(700, 700, Prevzeti),
                  oramovano(false)}),
         QPoint(50, 60)},
        {"openbox told to restart: it clears the frame's widths before it lets the window go, and the window "
         "is put back once framed anew",
         ukazana({okraje(0, 0), oramovano(false), preparentovani(false), oramovano(false), preparentovani(),
                  okraje(1, 20), oramovano(true), oramovano(false), hlaseni(410, 361, Prevzeti), pozadavek(409, 341),
                  hlaseni(410, 361, Odpoved), hlaseni(500, 500, Autor)}),
         QPoint(409, 341)},
        {"told to restart, telling of the client at the frame's corner as it lets the window go; a place asked "
         "for before the first showing, the window shown elsewhere, is not where it belongs",
         {okraje(0, 0), pozadavek(50, 128), preparentovani(), okraje(1, 20), oramovano(false),
          hlaseni(51, 169, Prevzeti), okraje(0, 0), oramovano(false), hlaseni(50, 149, Prevzeti),
          pozadavek(50, 149), preparentovani(false), preparentovani(), okraje(1, 20), oramovano(true),
          hlaseni(51, 169, Odpoved), hlaseni(51, 169, Nic)},
         QPoint(50, 149)},
        {"killed and started again; a place asked for before the first showing, the window shown elsewhere, is "
         "not where it belongs",
         {okraje(0, 0), pozadavek(50, 128), preparentovani(), okraje(1, 20), oramovano(false),
          hlaseni(51, 169, Prevzeti), preparentovani(false), preparentovani(), okraje(1, 20), oramovano(true),
          hlaseni(52, 189, Prevzeti), pozadavek(50, 149), hlaseni(51, 169, Odpoved), hlaseni(51, 169, Nic)},
         QPoint(50, 149)},
        // twm: its frame is 2 wide with a title bar of 27, and its answers count it, but it tells
        // neither the widths nor that it answers.
        {"twm: a centred page shown with no frame known, put at its place once framed",
         {okraje(0, 0), pozadavek(282, 224), preparentovani(), strom(2, 29), oramovano(false),
          hlaseni(284, 253, Odpoved), strom(2, 29), pozadavek(280, 208), hlaseni(282, 237, Odpoved),
          hlaseni(282, 237, Nic)},
         std::nullopt},
        {"twm: the author's drag, then the page put back after Ne",
         {okraje(0, 0), pozadavek(280, 208), preparentovani(), strom(2, 29), hlaseni(282, 237, Odpoved),
          strom(2, 29), hlaseni(132, 147, Autor), pozadavek(280, 208), strom(2, 29), hlaseni(282, 237, Odpoved),
          hlaseni(282, 237, Nic)},
         std::nullopt},
        {"twm: a second page placed again before it shows, its first place told in passing; the program's "
         "place as it is framed is no place to put it back to",
         {okraje(0, 0), pozadavek(282, 224), pozadavek(280, 208), preparentovani(), strom(2, 29),
          oramovano(false), hlaseni(282, 224, Odpoved), pozadavek(280, 208), oramovano(false),
          hlaseni(282, 237, Odpoved), hlaseni(500, 400, Autor)},
         std::nullopt},
        // i3 (floating): a frame 2 wide with a title bar of 18; the tree may show the window at the
        // frame's corner as it is reparented, before i3 lays the frame out.
        {"i3: shown, framed, put at its place and dragged by its title bar",
         {okraje(0, 0), pozadavek(282, 224), preparentovani(), strom(0, 0), oramovano(false), strom(2, 18),
          hlaseni(284, 242, Odpoved), pozadavek(280, 214), hlaseni(282, 232, Odpoved), hlaseni(257, 217, Autor),
          hlaseni(232, 202, Autor), hlaseni(132, 142, Autor), pozadavek(280, 214), hlaseni(282, 232, Odpoved)},
         std::nullopt},
        {"widths the manager tells count over the window tree's",
         ukazana({strom(2, 29), hlaseni(410, 361, Nic), pozadavek(100, 100), hlaseni(101, 120, Odpoved)}),
         std::nullopt},
        {"twm started anew: the page framed again is put back where it stood",
         {okraje(0, 0), pozadavek(280, 208), preparentovani(), strom(2, 29), hlaseni(282, 237, Odpoved),
          preparentovani(false), preparentovani(), strom(2, 29), oramovano(true), pozadavek(280, 208),
          hlaseni(282, 237, Odpoved), hlaseni(282, 237, Nic)},
         QPoint(280, 208)},
        // The page list of a kept layout: placed before it shows, framed there, and never told of.
        {"framed where it was asked to be and never told of: killed and started again, put back where the program "
         "asked for it",
         {okraje(1, 20), pozadavek(700, 100), preparentovani(), toolkit(701, 120), oramovano(false), toolkit(701, 120),
          preparentovani(false), toolkit(701, 120), preparentovani(), okraje(1, 20), oramovano(true),
          hlaseni(702, 140, Prevzeti), pozadavek(700, 100), hlaseni(701, 120, Odpoved)},
         QPoint(700, 100)},
        {"framed where the manager put it and never told of: told to restart, put back where it stood",
         {okraje(1, 20), preparentovani(), toolkit(301, 220), oramovano(false), toolkit(301, 220), okraje(0, 0),
          preparentovani(false), preparentovani(), okraje(1, 20), oramovano(true), pozadavek(300, 200),
          hlaseni(301, 220, Odpoved)},
         QPoint(300, 200)},
        {"the toolkit's place before the frame comes puts nothing back at the first showing, the widths told "
         "after the framing",
         {okraje(0, 0), toolkit(500, 300), pozadavek(500, 300), toolkit(500, 300), preparentovani(), toolkit(500, 300),
          okraje(1, 20), oramovano(false), toolkit(501, 320), hlaseni(501, 320, Odpoved)},
         std::nullopt},
        {"an author's drag of the title bar told once it ended",
         ukazana({hlaseni(511, 431, Autor), pozadavek(409, 341), hlaseni(410, 361, Odpoved)}), std::nullopt},
    };
    // Every story runs even when an earlier one fails, because the checks use EXPECT and not
    // ASSERT.
    for (const TPribeh& p : pribehy) {
        // A failure message carries the story's name, so a failing row can be found in the table.
        SCOPED_TRACE(p.nazev);
        TPuvodPresunu puvod;
        // Step index counted from 0 in the order of the story's vector, shown in the trace under
        // the name.
        int i = 0;
        for (const TKrok& k : p.kroky) {
            // i++ numbers every step, including those that check nothing, so the index matches the
            // position in kroky.
            SCOPED_TRACE(i++);
            switch (k.krok) {
            case Krok::Pozadavek: puvod.PozadavekProgramu(k.bod); break;
            // Margins are built as (left, top, left, left): okraje(1,20) gives left 1, top 20,
            // right 1, bottom 1. The right and bottom widths never come from the table.
            case Krok::Okraje: puvod.Okraje(QMargins(k.bod.x(), k.bod.y(), k.bod.x(), k.bod.x())); break;
            case Krok::Strom: puvod.RamStromu(QMargins(k.bod.x(), k.bod.y(), k.bod.x(), k.bod.x())); break;
            // preparentovani() stores x = 1 and preparentovani(false) x = 0, so only 1 means into
            // a frame.
            case Krok::Preparentovani: puvod.Preparentovani(k.bod.x() == 1); break;
            // The verdict is checked for every report, including Nic, so an extra Odpoved or Autor
            // fails just as a missing one does.
            case Krok::Hlaseni: EXPECT_EQ(puvod.Hlaseni(k.bod, k.velikost), k.verdikt); break;
            // Oramovano() is asked at these points only, so the expected true or false holds for
            // that moment in the story.
            case Krok::Oramovano: EXPECT_EQ(puvod.Oramovano(), k.oramovano); break;
            // The toolkit's client position passes straight in; no widths are added to it here.
            case Krok::Toolkit: puvod.MistoToolkitu(k.bod); break;
            }
        }
        // Checked once after the last step, so it holds what the whole story left, whatever steps
        // came after the put-back.
        EXPECT_EQ(puvod.RamPredPrevzetim(), p.ramPredPrevzetim);
    }
}
