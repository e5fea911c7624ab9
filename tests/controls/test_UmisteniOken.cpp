// Where a window opens, by its rule, without a window: the screen 1024 x 768, the main window's
// menu bar across the top left, and an owner where each case puts it.
#include "UmisteniOken.h"

#include <gtest/gtest.h>

namespace {

const QRect kObrazovkaPravidel(0, 0, 1024, 768);
const QRect kNabidkaPravidel(1, 20, 430, 20);

struct TPripadUmisteni {
    const char* nazev;
    TPravidloUmisteni pravidlo;
    QRect vlastnik;
    bool vlastnikJeDialog;
    QRect tlacitka;
    QSize okno;
    QRect misto;
};

} // namespace

TEST(UmisteniOken, EachRulePutsTheWindowsFrameWhereItBelongs)
{
    using P = TPravidloUmisteni;
    const QRect nastaveni(350, 194, 324, 380); // a dialog in the middle of the screen
    const QRect jehoTlacitka(500, 544, 160, 25);
    const TPripadUmisteni pripady[] = {
        // Centred on the screen, whoever owns it; halves toward zero.
        {"centred without an owner", P::StredObrazovky, {}, false, {}, {301, 201}, {361, 283, 301, 201}},
        {"centred, not over its page", P::StredObrazovky, {560, 370, 400, 300}, false, {}, {301, 201}, {361, 283, 301, 201}},
        {"centred, not at the main window's corner", P::StredObrazovky, {0, 0, 432, 166}, false, {}, {324, 380}, {350, 194, 324, 380}},
        {"larger than the screen: title bar on it", P::StredObrazovky, {}, false, {}, {1100, 800}, {0, 0, 1100, 800}},
        // Centred on its owner, kept on the screen.
        {"centred on its owner", P::StredVlastnika, {100, 100, 400, 300}, true, {}, {200, 100}, {200, 200, 200, 100}},
        {"owner at the right edge", P::StredVlastnika, {900, 100, 124, 300}, true, {}, {300, 100}, {724, 200, 300, 100}},
        {"owner above the top", P::StredVlastnika, {100, -200, 400, 300}, true, {}, {200, 300}, {200, 0, 200, 300}},
        // No rule of its own: beside the dialog that called it ...
        {"right of the calling dialog", P::Volne, {300, 234, 300, 300}, true, {}, {200, 150}, {600, 234, 200, 150}},
        {"left when the right has no room", P::Volne, {800, 200, 224, 300}, true, {}, {300, 150}, {500, 200, 300, 150}},
        {"below when neither side has room", P::Volne, {0, 100, 1024, 300}, true, {}, {300, 200}, {0, 400, 300, 200}},
        {"no room anywhere: over the least of it", P::Volne, {0, 60, 1024, 700}, true, {}, {300, 200}, {0, 40, 300, 200}},
        // ... and where no side has room beside it, clear of its OK and Storno where the screen
        // has room for that (a file dialog over the picture form in the middle of the screen).
        {"above the calling dialog's buttons", P::Volne, {371, 214, 283, 341}, true, {470, 520, 170, 25}, {600, 420},
         {371, 40, 600, 420}},
        {"buttons given, room beside it: right of it", P::Volne, {100, 100, 300, 300}, true, {200, 370, 180, 25},
         {400, 300}, {400, 100, 400, 300}},
        {"the owner's buttons at its top: below them", P::Volne, {300, 60, 424, 500}, true, {300, 60, 424, 30},
         {700, 600}, {300, 168, 700, 600}},
        {"no room clear of the buttons: over the least of them", P::Volne, {0, 40, 1024, 728}, true,
         {400, 380, 224, 25}, {1024, 700}, {0, 40, 1024, 700}},
        // ... over a window that is no dialog, but never over the menu bar.
        {"over the page that called it", P::Volne, {0, 171, 400, 300}, false, {}, {200, 100}, {100, 271, 200, 100}},
        {"off the menu bar", P::Volne, {0, 0, 300, 100}, false, {}, {200, 200}, {50, 40, 200, 200}},
        {"no owner: the screen's middle below the menu bar", P::Volne, {}, false, {}, {1024, 700}, {0, 40, 1024, 700}},
        // The help beside the dialog that asked ...
        {"help right of the dialog", P::VedleVlastnika, {50, 100, 300, 400}, true, {200, 470, 140, 25}, {640, 520},
         {350, 100, 640, 520}},
        {"help left of the dialog", P::VedleVlastnika, {650, 100, 300, 400}, true, {800, 470, 140, 25}, {640, 520},
         {10, 100, 640, 520}},
        // ... and where neither side has room, over the dialog but never over its OK and Storno.
        {"help above the buttons", P::VedleVlastnika, nastaveni, true, jehoTlacitka, {640, 520}, {350, 40, 640, 504}},
        {"help without an owner", P::VedleVlastnika, {}, false, {}, {640, 520}, {192, 124, 640, 520}},
    };
    for (const TPripadUmisteni& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TPodminkyUmisteni m;
        m.Obrazovka = kObrazovkaPravidel;
        m.Vlastnik = p.vlastnik;
        m.VlastnikJeDialog = p.vlastnikJeDialog;
        m.Tlacitka = p.tlacitka;
        m.Nabidka = kNabidkaPravidel;
        m.Okno = p.okno;
        const QRect r = UmisteniOkna(p.pravidlo, m);
        EXPECT_EQ(r, p.misto) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Wherever it goes, a window that fits stays on the screen, and one placed by a rule that
        // keeps clear of the menu bar does.
        if (p.okno.width() <= 1024 && p.okno.height() <= 768) {
            EXPECT_TRUE(kObrazovkaPravidel.contains(r));
        }
        if (p.pravidlo == P::Volne || p.pravidlo == P::VedleVlastnika) {
            EXPECT_FALSE(r.intersects(kNabidkaPravidel));
        }
        if (p.pravidlo == P::VedleVlastnika && !p.tlacitka.isEmpty()) {
            EXPECT_FALSE(r.intersects(p.tlacitka));
        }
    }
}

// A window with a place of its own (the transition editor where the author left it) stands there
// while it fits in the work area, and is brought inside it whole where it does not: a size kept
// while the window was maximised gives a frame larger than the screen by the manager's borders.
TEST(UmisteniOken, AWindowWithAPlaceOfItsOwnStandsWithinTheWorkArea)
{
    const QRect plocha(0, 0, 1280, 1024);
    const struct {
        const char* nazev;
        QPoint ram;
        QSize okno;
        QRect plocha;
        QRect misto;
    } pripady[] = {
        {"fits: where it was left", {70, 90}, {642, 532}, plocha, {70, 90, 642, 532}},
        {"fits to the pixel at the corner", {638, 492}, {642, 532}, plocha, {638, 492, 642, 532}},
        {"past the right and bottom edges: moved in", {900, 800}, {642, 532}, plocha, {638, 492, 642, 532}},
        {"past the left and top edges: moved in", {-300, -40}, {642, 532}, plocha, {0, 0, 642, 532}},
        {"closed maximised: the work area", {0, 0}, {1282, 1030}, plocha, {0, 0, 1280, 1024}},
        {"wider than the work area only", {100, 200}, {1400, 500}, plocha, {0, 200, 1280, 500}},
        {"a work area below a panel", {0, 0}, {1282, 1030}, {0, 30, 1280, 994}, {0, 30, 1280, 994}},
        {"a second screen's work area", {1300, 50}, {642, 532}, {1280, 0, 1024, 768}, {1300, 50, 642, 532}},
        {"no screen known: as it was", {-300, -40}, {1282, 1030}, {}, {-300, -40, 1282, 1030}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QRect r = UmisteniNaMiste(p.ram, p.okno, p.plocha);
        EXPECT_EQ(r, p.misto) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}
