/*
 * Implements the window-free rules of the tool windows: the drop zone under a point, the frame a
 * dock host takes, the nearest neighbour at each edge, snapping a moving rectangle, and the
 * neighbours that touch it. NajdiSousedy's result is indexed by THrana and its indices point into
 * the same candidate list that PrichytPriPosunu and DotykajiciSe then read, so callers must pass
 * that list unchanged.
 */
#include "MagneticRules.h"

#include <algorithm>
#include <cstdlib>

TDockZoneHit DockZoneAt(QPoint bod, int W, int H)
{
    // The client area is cut into fifths. For example, W=500 and H=400 give w=100 and h=80: x<100
    // is left, x>=400 is right, y<80 is top, y>=320 is bottom, and the rest is centre. The side
    // strips are tested first, so they take the corners; a point outside the area gets no zone.
    const int w = W / 5;
    const int h = H / 5;
    const int x = bod.x();
    const int y = bod.y();
    auto in = [&](int x0, int x1, int y0, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    if (in(0, w, 0, H))
        return {dzLeft, QRect(0, 0, W / 2, H)};
    if (in(w, 4 * w, 0, h))
        return {dzTop, QRect(0, 0, W, H / 2)};
    if (in(4 * w, W, 0, H))
        return {dzRight, QRect(W / 2, 0, W - W / 2, H)};
    if (in(w, 4 * w, 4 * h, H))
        return {dzBottom, QRect(0, H / 2, W, H - H / 2)};
    if (in(w, 4 * w, h, 4 * h))
        return {dzCenter, QRect(w, h, 3 * w, 3 * h)};
    return {};
}

QRect MistoDockHostu(const QRect& misto, const QSize& potreba, const QRect& plocha)
{
    QSize velikost = misto.size().expandedTo(potreba);
    if (plocha.isEmpty())
        return {misto.topLeft(), velikost};
    // Bounding the size by the work area first keeps each clamp's upper limit at or above its
    // lower one, which std::clamp requires.
    velikost = velikost.boundedTo(plocha.size());
    const int x = std::clamp(misto.x(), plocha.x(), plocha.x() + plocha.width() - velikost.width());
    const int y = std::clamp(misto.y(), plocha.y(), plocha.y() + plocha.height() - velikost.height());
    return {QPoint(x, y), velikost};
}

std::array<TSoused, 4> NajdiSousedy(const TOkraje& R, const std::vector<TKandidat>& kandidati, int deadZone)
{
    std::array<TSoused, 4> sousede{};
    auto nech = [&](THrana hrana, int index, int vzdalenost) {
        TSoused& s = sousede[hrana];
        if (!s.Existuje() || vzdalenost < s.Vzdalenost)
            s = {index, vzdalenost};
    };
    for (size_t i = 0; i < kandidati.size(); ++i) {
        const QRect& F = kandidati[i].Bounds;
        const int index = static_cast<int>(i);
        // The overlap is narrowed by deadZone on both ends. With F at x=100, width 200 and
        // deadZone 25, R overlaps only when R.Left <= 275 and R.Right >= 125; only then are its
        // top and bottom edges compared with F.
        const bool vodorovne = R.Left <= F.x() + F.width() - deadZone && R.Right >= F.x() + deadZone;
        const bool svisle = R.Bottom >= F.y() + deadZone && R.Top <= F.y() + F.height() - deadZone;
        if (vodorovne) {
            // R's top meets F's bottom. The distance is absolute, so a window already past the
            // edge still counts as near.
            nech(hrTop, index, std::abs(R.Top - (F.y() + F.height())));
            nech(hrBottom, index, std::abs(R.Bottom - F.y()));
        }
        if (svisle) {
            nech(hrRight, index, std::abs(R.Right - F.x()));
            nech(hrLeft, index, std::abs(R.Left - (F.x() + F.width())));
        }
    }
    return sousede;
}

TOkraje PrichytPriPosunu(const TOkraje& proposed, const std::array<TSoused, 4>& sousede,
                         const std::vector<TKandidat>& kandidati, const TFormAttract& forms,
                         const TScreenAttract& screen, QSize obrazovka)
{
    TOkraje R = proposed;
    // Screen edges snap only when window attraction is on as well.
    if (forms.Active && screen.Active) {
        const int grip = screen.GripDistance;
        if (screen.BorderTop && std::abs(R.Top) <= grip)
            R.PosunTop(0);
        if (screen.BorderBottom && std::abs(R.Bottom - obrazovka.height()) <= grip)
            R.PosunBottom(obrazovka.height());
        if (screen.BorderRight && std::abs(R.Right - obrazovka.width()) <= grip)
            R.PosunRight(obrazovka.width());
        if (screen.BorderLeft && std::abs(R.Left) <= grip)
            R.PosunLeft(0);
    }
    if (forms.Active) {
        auto blizko = [&](THrana hrana, bool prepinac) {
            const TSoused& s = sousede[hrana];
            return prepinac && s.Existuje() && s.Vzdalenost <= forms.GripDistance;
        };
        auto F = [&](THrana hrana) { return kandidati[static_cast<size_t>(sousede[hrana].Index)].Bounds; };
        // The neighbour distances were measured on the proposed rectangle, so a window snap can
        // override a screen snap on the same axis.
        if (blizko(hrTop, forms.BorderTop))
            R.PosunTop(F(hrTop).y() + F(hrTop).height());
        if (blizko(hrBottom, forms.BorderBottom))
            R.PosunBottom(F(hrBottom).y());
        if (blizko(hrRight, forms.BorderRight))
            R.PosunRight(F(hrRight).x());
        if (blizko(hrLeft, forms.BorderLeft))
            R.PosunLeft(F(hrLeft).x() + F(hrLeft).width());
    }
    return R;
}

std::vector<int> DotykajiciSe(const std::array<TSoused, 4>& sousede, const TFormAttract& forms)
{
    std::vector<int> vysledek;
    if (!forms.Active)
        return vysledek;
    const std::array<std::pair<THrana, bool>, 4> poradi{{{hrTop, forms.BorderTop},
                                                        {hrBottom, forms.BorderBottom},
                                                        {hrRight, forms.BorderRight},
                                                        {hrLeft, forms.BorderLeft}}};
    for (const auto& [hrana, prepinac] : poradi) {
        const TSoused& s = sousede[hrana];
        // A distance of 0 or 1 pixel counts as touching; a candidate nearest to two edges is
        // listed twice.
        if (prepinac && s.Existuje() && s.Vzdalenost <= 1)
            vysledek.push_back(s.Index);
    }
    return vysledek;
}
