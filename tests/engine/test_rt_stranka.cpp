#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_IO.h"
#include "b_utils.h"

#include "QtPrinters.h"
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

fixtures::Button button(const char* name, const char* text, std::initializer_list<std::pair<const char*, const char*>> actions,
                        int top = 100)
{
    fixtures::Button b;
    b.Name = QString::fromUtf8(name);
    b.Text = QString::fromUtf8(text);
    b.Top = top;
    b.Width = 150;
    for (const auto& [kod, parametr] : actions)
        b.Actions.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return b;
}

fixtures::Label label(const char* name, const char* text, int top = 10)
{
    fixtures::Label l;
    l.Name = QString::fromUtf8(name);
    l.Text = QString::fromUtf8(text);
    l.Top = top;
    return l;
}

fixtures::Test onePage(fixtures::Page uvod)
{
    fixtures::Test t;
    uvod.Name = QStringLiteral("uvod");
    t.Pages.push_back(std::move(uvod));
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,E,,-1,-1")};
    return t;
}

// An answer component whose revealing fails with an error that is not the program's own.
class FailingAnswer : public QWidget, public TrtKomponenta {
public:
    explicit FailingAnswer(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Odpoved1")); }
    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return nullptr; }
    QString TridaKomponenty() const override { return QStringLiteral("TrtEdit"); }
    void NactiKomponentu(TqxReader&) override {}
    bool JeOdpoved() const override { return true; }
    void Prozrad() override { throw std::out_of_range("index mimo rozsah"); }
};

} // namespace

// The texts are substituted when the page shows and whenever a value changes, never by painting:
// before anything is painted the controls already hold what the pupil sees, and painting
// changes neither a text nor a size.
TEST(TrtStranka, TextsAreReadyBeforePaintingAndPaintingOnlyReads)
{
    fixtures::Page uvod;
    uvod.Components = {fixtures::LabelRecord(label("Napis1", "Máte [BODY] bodů")),
                       fixtures::LabelRecord(label("Prosty", "Bez výrazu", 70)),
                       fixtures::ButtonRecord(button("Pridej", "Přidat k [BODY]", {{"prir", "BODY:=BODY+2"}}))};
    QTemporaryDir dir;
    BehTestu beh;
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTst(onePage(uvod), dir.path(), QStringLiteral("test")),
              {[&] {
                   EXPECT_EQ(beh.Napis("Napis1")->Caption(), QStringLiteral("Máte 0 bodů"));
                   EXPECT_EQ(beh.Napis("Prosty")->Caption(), QStringLiteral("Bez výrazu"));
                   EXPECT_EQ(beh.Tlacitko("Pridej")->text(), QStringLiteral("Přidat k 0"));
                   const QString size = QStringLiteral("%1x%2").arg(beh.Napis("Napis1")->width()).arg(beh.Napis("Napis1")->height());
                   beh.Stranka()->grab();
                   beh.Stranka()->grab();
                   EXPECT_EQ(QStringLiteral("%1x%2").arg(beh.Napis("Napis1")->width()).arg(beh.Napis("Napis1")->height()),
                             size)
                       << "painting sized the label";
               },
               [&] { beh.Klikni(QStringLiteral("Pridej")); },
               [&] {
                   EXPECT_EQ(beh.Napis("Napis1")->Caption(), QStringLiteral("Máte 2 bodů"));
                   EXPECT_EQ(beh.Tlacitko("Pridej")->text(), QStringLiteral("Přidat k 2"));
               }});
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

// A master-page control lent to a page belongs to the master page: when the page goes, however
// it goes, the control goes back instead of going with it.
TEST(TrtStranka, LentMasterControlsGoBackWhenThePageGoes)
{
    fixtures::Page predloha;
    predloha.Components.push_back(fixtures::ButtonRecord(button("_Dale", "Dále", {{"kon", "dalsi"}}, 240)));
    fixtures::Page uvod;
    uvod.Data.PouzitZPredlohy = mpKomponenty;
    fixtures::Test t = onePage(uvod);
    t.Master = predloha;
    QTemporaryDir dir;
    BehTestu beh;
    QPointer<QWidget> dale;
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {[&] {
                  dale = beh.Tlacitko(QStringLiteral("_Dale"));
                  ASSERT_NE(dale, nullptr);
                  // A second page borrows the control and is destroyed without being closed.
                  auto* other = new TrtStranka(beh.Launcher.Promenne());
                  other->Launcher = &beh.Launcher;
                  other->PouzitZPredlohy = mpKomponenty;
                  other->PujcKomponentyPredlohy();
                  ASSERT_EQ(dale->parentWidget(), other);
                  delete other;
                  ASSERT_FALSE(dale.isNull()) << "the lent control went with the page";
                  EXPECT_EQ(dale->parentWidget(), beh.Launcher.Predloha());
                  beh.Stranka()->PujcKomponentyPredlohy();
                  EXPECT_EQ(dale->parentWidget(), beh.Stranka());
              }},
              true);
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    ASSERT_FALSE(dale.isNull()) << "the run's end gave the control back";
    EXPECT_EQ(dale->parentWidget(), beh.Launcher.Predloha());
    beh.Launcher.Reset();
    EXPECT_TRUE(dale.isNull()) << "the master page's controls end with the master page";
}

// An error of any kind raised by an action is that action's error: it is reported with the
// action and the run goes on by the flags; nothing crosses the button's click.
TEST(TrtStranka, AnyErrorOfAnActionIsTheActionsError)
{
    fixtures::Page uvod;
    uvod.Components = {fixtures::ButtonRecord(button("Ukaz", "Ukázat", {{"prozr", ""}, {"prir", "BODY:=5"}}))};
    QTemporaryDir dir;
    BehTestu beh;
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTst(onePage(uvod), dir.path(), QStringLiteral("test")),
              {[&] { beh.Stranka()->PridejKomponentu(new FailingAnswer(beh.Stranka())); },
               [&] { beh.Klikni(QStringLiteral("Ukaz")); },
               [&] { EXPECT_EQ(beh.Cislo(QStringLiteral("BODY")), 5) << "the list went on"; }});
    ASSERT_EQ(beh.Zpravy.size(), 1);
    EXPECT_EQ(beh.Zpravy[0], Format(Texty::sChybaAkciKomponenty, {QStringLiteral("uvod"), QStringLiteral("Ukaz"),
                                                                  GetActionName(QStringLiteral("prozr"), false) +
                                                                      QStringLiteral(" : "),
                                                                  QStringLiteral("index mimo rozsah")}));
}

// A random number drawn after every read hands out one number per bracket: checking a bracket
// before evaluating it reads no value. The draws come from a known sequence, so a second read of
// the first bracket would show as a skipped number.
TEST(TrtStranka, OneBracketWithARandomNumberDrawsOnce)
{
    const std::function<Extended()> saved = TqxRandomNumber::Source;
    int draws = 0;
    TqxRandomNumber::Source = [&draws] { return (static_cast<Extended>(++draws) + 0.5L) / 100; };
    fixtures::RandomNumber kostka;
    kostka.Min = 0;
    kostka.Max = 100;
    kostka.When = gwAfterAccess;
    fixtures::Page uvod;
    uvod.Components = {fixtures::RandomNumberRecord(kostka),
                       fixtures::LabelRecord(label("Napis1", "[NahodneCislo1.cislo] a [NahodneCislo1.cislo]", 40))};
    QTemporaryDir dir;
    BehTestu beh;
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTst(onePage(uvod), dir.path(), QStringLiteral("test")),
              {[&] {
                  // The first read draws the number it shows and the next one: 1 and 2 of the sequence,
                  // then the second bracket shows 2 and draws 3.
                  EXPECT_EQ(beh.Napis("Napis1")->Caption(), QStringLiteral("1 a 2"));
                  EXPECT_EQ(draws, 3);
              }});
    TqxRandomNumber::Source = saved;
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

// A page that takes its place and size from the master page has them when its window shows: a
// window manager frames a window at the size it was mapped with, and a size asked for while it
// maps the window may be dropped, so a page given the master's size only after it showed kept its
// own on the screen. The place is the master's own, or the master's automatic place for the page.
TEST(TrtStranka, APageHasTheMastersPlaceAndSizeWhenItsWindowShows)
{
    const struct {
        const char* nazev;
        std::uint8_t flags;
        TFormPosition mistoPredlohy;
    } pripady[] = {
        {"place and size, the master at its own place", mpPoziceAVelikost, fpCustom},
        {"place and size, the master centred", mpPoziceAVelikost, fpCenter},
        {"place, size and shape, the master centred", mpPoziceAVelikost | mpTvar, fpCenter},
        {"the shape only", mpTvar, fpCenter},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fixtures::Page predloha;
        predloha.Data.Left = 110;
        predloha.Data.Top = 70;
        predloha.Data.Width = 600;
        predloha.Data.Height = 400;
        predloha.Data.FormPosition = c.mistoPredlohy;
        fixtures::Page uvod;
        uvod.Data.Left = 30;
        uvod.Data.Top = 40;
        uvod.Data.PouzitZPredlohy = c.flags;
        uvod.Data.FormShape = fshpEllipse;
        fixtures::Test t = onePage(uvod);
        t.Master = predloha;
        QTemporaryDir dir;
        // The page's geometry as its window first shows.
        struct PrvniZobrazeni : QObject {
            std::optional<QRect> geometrie;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show && !geometrie)
                    if (auto* s = qobject_cast<TrtStranka*>(o); s && s->objectName() == QStringLiteral("uvod"))
                        geometrie = s->geometry();
                return false;
            }
        } zobrazeni;
        qApp->installEventFilter(&zobrazeni);
        BehTestu beh;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[] {}});
        qApp->removeEventFilter(&zobrazeni);
        ASSERT_TRUE(zobrazeni.geometrie.has_value());
        const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
        const QRect cekana =
            !(c.flags & mpPoziceAVelikost) ? QRect(30, 40, 434, 300)
            : c.mistoPredlohy == fpCustom ? QRect(110, 70, 600, 400)
                                          : QRect(QPoint((obrazovka.width() - 600) / 2, (obrazovka.height() - 400) / 2),
                                                  QSize(600, 400));
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        EXPECT_EQ(text(*zobrazeni.geometrie), text(cekana));
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    }
}

// The pupil cannot resize a page of a run: a titled rectangle has a single-line border, and every
// page the only size the program gave it (the window manager is told so). The program still gives
// it each of its sizes, before it shows and while it shows: the page's own, the full screen, the
// master's. Only an untitled page or another shape has no border.
TEST(TrtStranka, APageKeepsTheSizeTheProgramGaveItAsItsOnlyOne)
{
    const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
    auto sPredlohou = [](fixtures::Test& t) {
        fixtures::Page predloha;
        predloha.Data.Width = 600;
        predloha.Data.Height = 400;
        t.Master = predloha;
        t.Pages[0].Data.PouzitZPredlohy = mpPoziceAVelikost;
    };
    const struct {
        const char* nazev;
        std::function<void(fixtures::Test&)> uprav;
        // What the program does to the shown page.
        std::function<void(TTestLauncher&, TrtStranka&)> poZobrazeni;
        QSize velikost;
        TFormBorderStyle ramecek;
    } pripady[] = {
        {"its own size", [](fixtures::Test&) {}, nullptr, QSize(500, 320), bsSingle},
        {"untitled", [](fixtures::Test& t) { t.Pages[0].Data.ShowTitle = false; }, nullptr, QSize(500, 320), bsNone},
        {"an ellipse", [](fixtures::Test& t) { t.Pages[0].Data.FormShape = fshpEllipse; }, nullptr, QSize(500, 320),
         bsNone},
        {"the full screen", [](fixtures::Test& t) { t.Pages[0].Data.FormSize = fsFullScreen; }, nullptr, obrazovka,
         bsSingle},
        {"the full screen given while it shows", [](fixtures::Test&) {},
         [](TTestLauncher&, TrtStranka& s) {
             s.SetFormSize(fsFullScreen);
             s.ApplyFormSize();
         },
         obrazovka, bsSingle},
        {"the master's size", sPredlohou, nullptr, QSize(600, 400), bsSingle},
        {"the master's new size taken while it shows", sPredlohou,
         [](TTestLauncher& l, TrtStranka& s) {
             l.Predloha()->SetFormClientSize(QSize(640, 420));
             s.PrevezmiVzhledPredlohy();
         },
         QSize(640, 420), bsSingle},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fixtures::Page uvod;
        uvod.Data.Width = 500;
        uvod.Data.Height = 320;
        fixtures::Test t = onePage(uvod);
        c.uprav(t);
        QTemporaryDir dir;
        BehTestu beh;
        beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")), {[&] {
                      TrtStranka* s = beh.Stranka();
                      ASSERT_NE(s, nullptr);
                      ASSERT_TRUE(s->isVisible());
                      if (c.poZobrazeni)
                          c.poZobrazeni(beh.Launcher, *s);
                      EXPECT_EQ(s->BorderStyle(), c.ramecek);
                      EXPECT_EQ(s->size(), c.velikost);
                      EXPECT_EQ(s->minimumSize(), c.velikost);
                      EXPECT_EQ(s->maximumSize(), c.velikost);
                  }});
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    }
}
