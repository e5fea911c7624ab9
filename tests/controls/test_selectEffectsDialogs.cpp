/*
 * Drives the text-effects and gradient selection dialogs through Execute() with no user. Spust
 * registers a callback for the form type with FalesneDialogy; the callback defers the test's steps
 * with a zero-delay timer, then clicks OKBtn or StornoBtn. Execute's boolean then tells whether
 * the dialog was accepted. Each test reads the record back from the wrapper (TextEffects,
 * Gradient) to see what reached it, and NaBarvu stands in for the colour picker. Najdi and Klikni
 * find children by object name.
 */
#include "FalesneDialogy.h"
#include "dlgSelectGradientUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxSelectGradientDialog.h"
#include "qxSelectTextEffectsDialog.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

template <class Form, class Dialog>
bool Spust(Dialog& d, std::function<void(Form&)> steps, bool ok = true)
{
    FalesneDialogy dialogy;
    dialogy.Na<Form>([steps, ok](Form& form) {
        // The zero-delay timer fires from the event loop that runs while Execute waits, so the
        // steps act on the shown form, and the final click is what lets Execute return.
        QTimer::singleShot(0, &form, [&form, steps, ok] {
            steps(form);
            // The template keyword is needed because Form is a dependent type; steps and ok were
            // captured by value so the timer lambda has its own copies.
            QTest::mouseClick(form.template findChild<QPushButton*>(ok ? QStringLiteral("OKBtn") : QStringLiteral("StornoBtn")),
                              Qt::LeftButton);
        });
    });
    // The tests expect true after OKBtn and false after StornoBtn.
    return d.Execute();
}

bool Effects(TqxSelectTextEffectsDialog& d, std::function<void(TdlgSelectTextEffects&)> steps, bool ok = true)
{
    return Spust<TdlgSelectTextEffects>(d, std::move(steps), ok);
}

bool Gradient(TqxSelectGradientDialog& d, std::function<void(TdlgSelectGradient&)> steps, bool ok = true)
{
    return Spust<TdlgSelectGradient>(d, std::move(steps), ok);
}

// EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning void; a
// missing child still fails the test by its name.
template <class T>
T* Najdi(QWidget& form, const char* name)
{
    T* w = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Klikni(QWidget& form, const char* name)
{
    QTest::mouseClick(Najdi<QWidget>(form, name), Qt::LeftButton);
}

// Builds a full effects record in one call, so a case states all six fields.
TTextEffects Zaznam(TDirection sd, int sdepth, TColor sc, TDirection hd, int hdepth, TColor hc)
{
    TTextEffects e;
    e.SetShadowDirection(sd);
    e.SetShadowDepth(std::uint8_t(sdepth));
    e.SetShadowColor(sc);
    e.SetHighlightDirection(hd);
    e.SetHighlightDepth(hdepth);
    e.SetHighlightColor(hc);
    return e;
}

// Compares field by field, so a failure names the field and the case given in what.
void OcekavejEfekty(const TTextEffects& e, const TTextEffects& expected, const char* what)
{
    EXPECT_EQ(e.ShadowDirection(), expected.ShadowDirection()) << what;
    EXPECT_EQ(e.ShadowDepth(), expected.ShadowDepth()) << what;
    EXPECT_EQ(e.ShadowColor(), expected.ShadowColor()) << what;
    EXPECT_EQ(e.HighlightDirection(), expected.HighlightDirection()) << what;
    EXPECT_EQ(e.HighlightDepth(), expected.HighlightDepth()) << what;
    EXPECT_EQ(e.HighlightColor(), expected.HighlightColor()) << what;
}

TEST(SelectTextEffectsDialog, PresetsFollowedByOk)
{
    const TTextEffects start = Zaznam(diUp, 5, RGB(1, 2, 3), diLeft, 7, RGB(4, 5, 6));
    struct Case {
        const char* preset;
        TTextEffects expected;
    } cases[] = {
        {"btnNone", Zaznam(diNone, 0, clBtnShadow, diNone, 1, clBtnHighlight)},
        {"btnShadow", Zaznam(diDownRight, 2, clBtnShadow, diNone, 1, clBtnHighlight)},
        {"btnLowered", Zaznam(diNone, 0, clBtnShadow, diDownRight, 1, clBtnHighlight)},
        {"btnRaised", Zaznam(diNone, 0, clBtnShadow, diUpLeft, 1, clBtnHighlight)},
    };
    for (const Case& c : cases) {
        TqxSelectTextEffectsDialog d;
        d.SetTextEffects(start);
        ASSERT_TRUE(Effects(d, [&](TdlgSelectTextEffects& f) { Klikni(f, c.preset); }));
        OcekavejEfekty(d.TextEffects(), c.expected, c.preset);
    }
}

TEST(SelectTextEffectsDialog, UntouchedOkStoresAHighlightDepthOfAtLeastOne)
{
    TqxSelectTextEffectsDialog d;
    // A highlight depth of 0 goes in: the spin box shows 1 and OK stores 1, with the other fields
    // kept.
    d.SetTextEffects(Zaznam(diDownLeft, 3, RGB(10, 20, 30), diNone, 0, RGB(200, 100, 0)));
    int spinShown = -1;
    ASSERT_TRUE(Effects(d, [&](TdlgSelectTextEffects& f) {
        spinShown = Najdi<QSpinBox>(f, "edtVzdalenostZvyrazneni")->value();
    }));
    EXPECT_EQ(spinShown, 1);
    OcekavejEfekty(d.TextEffects(), Zaznam(diDownLeft, 3, RGB(10, 20, 30), diNone, 1, RGB(200, 100, 0)), "untouched");
}

TEST(SelectTextEffectsDialog, PadsAreGroupsThatMayBeAllUp)
{
    TqxSelectTextEffectsDialog d;
    d.SetTextEffects(Zaznam(diUp, 2, clBtnShadow, diRight, 2, clBtnHighlight));
    bool topStillDown = true;
    ASSERT_TRUE(Effects(d, [&](TdlgSelectTextEffects& f) {
        // Shadow and highlight pads each act as a group: choosing one raises the other, and
        // clicking the one that is down raises it too, leaving diNone.
        Klikni(f, "btnShadowBottomLeft"); // the top one comes up
        topStillDown = Najdi<QToolButton>(f, "btnShadowTop")->isChecked();
        Klikni(f, "btnHighlightRight"); // the pressed one raised again: none down
    }));
    EXPECT_FALSE(topStillDown);
    EXPECT_EQ(d.TextEffects().ShadowDirection(), diDownLeft);
    EXPECT_EQ(d.TextEffects().HighlightDirection(), diNone);
}

TEST(SelectTextEffectsDialog, CancelLeavesTheRecordAndColoursComeFromTheColourDialog)
{
    const TTextEffects start = Zaznam(diUp, 4, RGB(9, 9, 9), diDown, 3, RGB(8, 8, 8));
    TqxSelectTextEffectsDialog d;
    d.SetTextEffects(start);
    // Storno after choosing a preset leaves the record exactly as it was set.
    ASSERT_FALSE(Effects(d, [](TdlgSelectTextEffects& f) { Klikni(f, "btnShadow"); }, false));
    OcekavejEfekty(d.TextEffects(), start, "cancelled");

    FalesneDialogy barvy;
    // The replacement picker writes a colour through its reference and returns true, as an
    // accepted pick.
    barvy.NaBarvu = [](TColor& c, QWidget*) {
        c = RGB(0, 128, 255);
        return true;
    };
    ASSERT_TRUE(Effects(d, [](TdlgSelectTextEffects& f) {
        Klikni(f, "BarvaStinuSample"); // a click on the sample acts as its button
    }));
    barvy.NaBarvu = [](TColor&, QWidget*) { return false; };
    // This opening starts from the record the previous OK stored; the refused pick keeps the
    // highlight colour that record already held.
    ASSERT_TRUE(Effects(d, [](TdlgSelectTextEffects& f) { Klikni(f, "btnBarvaZvyrazneni"); }));
    EXPECT_EQ(d.TextEffects().ShadowColor(), RGB(0, 128, 255));
    EXPECT_EQ(d.TextEffects().HighlightColor(), RGB(8, 8, 8)) << "a cancelled colour changes nothing";
}

TGradient Prechod(TColor a, TColor b, int steps, TGradientStyle style)
{
    TGradient g;
    g.SetBackgroundColor(a);
    g.SetSpreadColor(b);
    g.SetGradientSteps(steps);
    g.SetGradientStyle(style);
    return g;
}

TEST(SelectGradientDialog, OpensWithTheRecordsStyleMarkedAndStepsOfAtLeastTwo)
{
    // Listed in gradient-style order, so index s names the style whose value is s.
    const char* const radios[7] = {"VerticalSpread", "MiddleSpread", "HorizontalSpread", "CenterSpread",
                                   "DiagonalSpread", "ReDiagonalSpread", "OutSpread"};
    for (int style = 0; style < 7; ++style) {
        TqxSelectGradientDialog d;
        // A step count of 1 goes in; the form shows 2 and OK stores 2.
        d.SetGradient(Prechod(RGB(255, 0, 0), RGB(0, 0, 255), 1, TGradientStyle(style)));
        int pressed = 0, pressedStyle = -1, steps = 0;
        TColor sampleColor = 0;
        ASSERT_TRUE(Gradient(d, [&](TdlgSelectGradient& f) {
            for (int s = 0; s < 7; ++s) {
                auto* panel = Najdi<QFrame>(f, (std::string(radios[s]) + "Panel").c_str());
                // A sunken panel marks the chosen style; exactly one must be sunken, and it must
                // be the record's style.
                if (panel->frameShadow() == QFrame::Sunken) {
                    ++pressed;
                    pressedStyle = s;
                }
            }
            steps = Najdi<QSpinBox>(f, "GradientStepsEdit")->value();
            // The samples draw with the record's colours, so OutSpreadSample's spread colour is
            // the record's second colour.
            sampleColor = Najdi<TqxBackgroundImage>(f, "OutSpreadSample")->SpreadColor();
        }));
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(pressedStyle, style);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(sampleColor, RGB(0, 0, 255)) << "the samples show the record's colours";
        EXPECT_EQ(d.Gradient().GradientSteps(), 2) << "stored with 2 on OK";
        EXPECT_EQ(d.Gradient().GradientStyle(), style);
    }
}

TEST(SelectGradientDialog, TheStyleChosenLastIsTheOneOkGives)
{
    // Indexed by the gradient style; the seven radio buttons stand in cells of their own.
    const char* const names[7] = {"VerticalSpread", "MiddleSpread", "HorizontalSpread", "CenterSpread",
                                  "DiagonalSpread", "ReDiagonalSpread", "OutSpread"};
    // From a record of every style, each style chosen in turn, by its radio button or its sample.
    for (int start = 0; start < 7; ++start)
        for (int chosen = 0; chosen < 7; ++chosen) {
            // Odd sums use the sample and even sums the radio button: start 0, chosen 1 clicks the
            // sample; start 1, chosen 1 clicks the radio.
            const bool bySample = (start + chosen) % 2 == 1;
            TqxSelectGradientDialog d;
            d.SetGradient(Prechod(clBlue, clAqua, 10, TGradientStyle(start)));
            int checked = 0, sunken = 0;
            ASSERT_TRUE(Gradient(d, [&](TdlgSelectGradient& f) {
                Klikni(f, (std::string(names[chosen]) + (bySample ? "Sample" : "RadioButton")).c_str());
                for (int s = 0; s < 7; ++s) {
                    // A bool adds as 0 or 1, so checked counts the checked radio buttons.
                    checked += Najdi<QRadioButton>(f, (std::string(names[s]) + "RadioButton").c_str())->isChecked();
                    sunken += Najdi<QFrame>(f, (std::string(names[s]) + "Panel").c_str())->frameShadow() == QFrame::Sunken;
                }
            }));
            EXPECT_EQ(checked, 1) << "from " << start << " to " << chosen;
            EXPECT_EQ(sunken, 1) << "from " << start << " to " << chosen;
            EXPECT_EQ(d.Gradient().GradientStyle(), chosen) << "from " << start << (bySample ? " by sample" : " by radio");
        }

    // Several choices in one opening: the last one counts.
    TqxSelectGradientDialog d;
    d.SetGradient(Prechod(clBlue, clAqua, 10, grdHorizontalSpread));
    ASSERT_TRUE(Gradient(d, [&](TdlgSelectGradient& f) {
        // Clicked from style 6 down to 0, so the last click, and the expected result, is
        // grdVerticalSpread.
        for (int s : {6, 5, 4, 3, 2, 1, 0})
            Klikni(f, (std::string(names[s]) + "RadioButton").c_str());
    }));
    EXPECT_EQ(d.Gradient().GradientStyle(), grdVerticalSpread);
}

TEST(SelectGradientDialog, EditsReachTheRecordOnlyOnOk)
{
    const TGradient start = Prechod(clBlue, clAqua, 10, grdHorizontalSpread);
    // One set of edits, used for both the cancelled and the accepted opening.
    auto edit = [](TdlgSelectGradient& f) {
        Klikni(f, "DiagonalSpreadSample"); // a click on a sample chooses its style
        auto* steps = Najdi<QSpinBox>(f, "GradientStepsEdit");
        steps->selectAll();
        // selectAll first, so typing replaces the 10 with 77.
        QTest::keyClicks(steps, "77"); // stored on OK even though the samples were not refreshed
        Klikni(f, "SpreadColorBitBtn");
    };
    FalesneDialogy barvy;
    barvy.NaBarvu = [](TColor& c, QWidget*) {
        c = RGB(1, 2, 3);
        return true;
    };
    TqxSelectGradientDialog cancelled;
    cancelled.SetGradient(start);
    ASSERT_FALSE(Gradient(cancelled, edit, false));
    // SameValues compares the whole record, so no edit leaked through Storno.
    EXPECT_TRUE(cancelled.Gradient().SameValues(start));

    TqxSelectGradientDialog d;
    d.SetGradient(start);
    bool diagonalChecked = false;
    TColor refreshed = 0;
    ASSERT_TRUE(Gradient(d, [&](TdlgSelectGradient& f) {
        edit(f);
        diagonalChecked = Najdi<QRadioButton>(f, "DiagonalSpreadRadioButton")->isChecked();
        // Read after the colour pick, to show a sample taking the new spread colour while the
        // dialog is still open.
        refreshed = Najdi<TqxBackgroundImage>(f, "VerticalSpreadSample")->SpreadColor();
    }));
    EXPECT_TRUE(diagonalChecked);
    EXPECT_EQ(refreshed, RGB(1, 2, 3)) << "a colour change refreshes the samples at once";
    EXPECT_EQ(d.Gradient().GradientStyle(), grdDiagonalSpread);
    EXPECT_EQ(d.Gradient().GradientSteps(), 77);
    EXPECT_EQ(d.Gradient().SpreadColor(), RGB(1, 2, 3));
    // Only the spread colour was picked; the background colour stays as it was.
    EXPECT_EQ(d.Gradient().BackgroundColor(), clBlue);
}

} // namespace
