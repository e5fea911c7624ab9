// The seam between the main window and designer/logic: the test document's page look-ups and
// the fake that tests of designer/ and logic/ install in place of the main window.
#include "FakeEditorContext.h"
#include "JadroBezOkna.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

TdesignStranka* Stranka(int n) { return reinterpret_cast<TdesignStranka*>(static_cast<quintptr>(0x1000 + n * 16)); }

TEST(SeznamStranekTestu, FindsPagesWithoutRegardToCaseInTestOrderTheFirstOfANameWinning)
{
    TSeznamStranekTestu seznam;
    seznam.Add(QStringLiteral("Uvod"), Stranka(1));
    seznam.Add(QStringLiteral("Otazka"), Stranka(2));
    seznam.Add(QStringLiteral("Závěr"), Stranka(3));
    seznam.Add(QStringLiteral("UVOD"), Stranka(4));
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("OTAZKA")), 1);
    EXPECT_EQ(seznam.Najdi(QStringLiteral("závěR")), Stranka(3));
    EXPECT_EQ(seznam.Najdi(QStringLiteral("uvod")), Stranka(1));
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("Otazka2")), -1);
    EXPECT_EQ(seznam.Najdi(QString()), nullptr);
    seznam.Clear();
    EXPECT_EQ(seznam.Count(), 0);
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("Uvod")), -1);
}

// The document finds pages through an index beside its list: after each change every name
// must still lead to its page, whatever its letter case, and to the first page of two that
// share a name; a page renamed by anyone is found under its new name.
TEST(DokumentTestu, EveryNameLeadsToItsPageThroughAddsRenamesMovesAndRemovals)
{
    TJadroBezOkna editor;
    TDokumentTestu& d = editor.Dokument();
    auto pridej = [&](const char* jmeno) {
        auto s = std::make_unique<TdesignStranka>(editor);
        s->SetName(QString::fromLatin1(jmeno));
        TdesignStranka* p = s.get();
        d.PridejStranku(std::move(s));
        return p;
    };
    TdesignStranka* uvod = nullptr;
    TdesignStranka* otazka = nullptr;
    struct Krok {
        const char* popis;
        std::function<void()> akce;
        std::vector<std::pair<const char*, int>> hledani; // a name and the place it finds (-1 none)
    };
    const std::vector<Krok> kroky{
        {"added",
         [&] {
             uvod = pridej("Uvod");
             otazka = pridej("Otazka");
             pridej("Zaver");
         },
         {{"uvod", 0}, {"OTAZKA", 1}, {"zaver", 2}, {"Jina", -1}}},
        {"case only", [&] { otazka->SetName(QStringLiteral("OTAZKA")); }, {{"otazka", 1}, {"Otazka", 1}}},
        {"renamed", [&] { otazka->SetName(QStringLiteral("Otazka1")); }, {{"Otazka", -1}, {"otazka1", 1}}},
        {"moved to the end", [&] { d.PresunStranku(0, 7); }, {{"uvod", 2}, {"Otazka1", 0}, {"Zaver", 1}}},
        {"removed", [&] { d.OdeberStranku(uvod).reset(); }, {{"uvod", -1}, {"Otazka1", 0}, {"Zaver", 1}}},
        {"added after a removal", [&] { pridej("Uvod"); }, {{"UVOD", 2}, {"zaver", 1}}},
        {"sorted by names", [&] { d.SeradStranky({QStringLiteral("uvod"), QStringLiteral("ZAVER")}); },
         {{"Uvod", 0}, {"Zaver", 1}, {"otazka1", 2}}},
    };
    for (const Krok& krok : kroky) {
        SCOPED_TRACE(krok.popis);
        krok.akce();
        for (const auto& [jmeno, index] : krok.hledani) {
            EXPECT_EQ(d.IndexStranky(QString::fromLatin1(jmeno)), index) << jmeno;
            EXPECT_EQ(d.MaStranku(QString::fromLatin1(jmeno)), index >= 0) << jmeno;
            EXPECT_EQ(d.NajdiDesignovouStranku(QString::fromLatin1(jmeno)),
                      index < 0 ? nullptr : d.DesignovaStranka(index))
                << jmeno;
        }
        const TSeznamStranekTestu seznam = d.SeznamStranek();
        ASSERT_EQ(seznam.Count(), d.PocetStranek());
        for (int i = 0; i < seznam.Count(); ++i)
            EXPECT_EQ(seznam.Jmeno(i), d.JmenoStranky(i));
    }
}

// The settings are one value: a change is announced once with the value as it now stands, the
// same value stored again is no change, and another core keeps its own.
TEST(JadroEditoru, SettingsAreOneValueAnnouncedWhenTheyChange)
{
    TJadroBezOkna jadro;
    TJadroBezOkna jine;
    EXPECT_EQ(jadro.NastaveniNavrhu(), TNastaveniNavrhu{});
    QList<TNastaveniNavrhu> oznameno;
    int jindeOznameno = 0;
    QObject::connect(&jadro.Signaly(), &TSignalyJadra::NastaveniNavrhuZmenena,
                     [&](const TNastaveniNavrhu& n) { oznameno << n; });
    QObject::connect(&jine.Signaly(), &TSignalyJadra::NastaveniNavrhuZmenena, [&] { ++jindeOznameno; });

    jadro.NastavNastaveniNavrhu(TNastaveniNavrhu{});
    EXPECT_TRUE(oznameno.isEmpty());
    jadro.UpravNastaveniNavrhu([](TNastaveniNavrhu& n) {
        n.VelikostMrizky = 16;
        n.PrechodyKdyKreslitSipkyMeziPropojkami = 2;
    });
    ASSERT_EQ(oznameno.size(), 1);
    EXPECT_EQ(oznameno[0], jadro.NastaveniNavrhu());
    EXPECT_EQ(oznameno[0].VelikostMrizky, 16);
    EXPECT_EQ(oznameno[0].PrechodyKdyKreslitSipkyMeziPropojkami, 2);
    jadro.UpravNastaveniNavrhu([](TNastaveniNavrhu& n) { n.VelikostMrizky = 16; });
    EXPECT_EQ(oznameno.size(), 1);
    EXPECT_EQ(jindeOznameno, 0);
    EXPECT_EQ(jine.NastaveniNavrhu(), TNastaveniNavrhu{});
}

// The core of code without a main window: the state of a new main window, a document of its own
// whose pages are design pages of this core, and no main window to reach.
TEST(JadroEditoru, WithoutAWindowHasANewWindowsStateAndItsOwnPages)
{
    TJadroBezOkna jadro;
    EXPECT_EQ(jadro.UrovenOvladani, uoStandard);
    EXPECT_EQ(jadro.RezimEditoru, reZadny);
    EXPECT_EQ(jadro.EditacePrechoduS, 640);
    EXPECT_EQ(jadro.EditacePrechoduX, -1);
    jadro.Dokument().VytvorPredlohu();
    TdesignStranka* predloha = jadro.Dokument().DesignovaPredloha();
    ASSERT_NE(predloha, nullptr);
    EXPECT_EQ(&predloha->Jadro(), &jadro);
    EXPECT_TRUE(predloha->JePredloha());
}

TEST(FakeEditorContext, RecordsTheServicesItIsAskedForAndStartsWithANewWindowsDefaults)
{
    FakeEditorContext editor;
    EditorContext& jadro = editor;
    jadro.ZobrazStranku(QStringLiteral("Uvod"));
    jadro.VratPaletuNaSipku();
    EXPECT_EQ(editor.Volani, (QStringList{QStringLiteral("ZobrazStranku Uvod"), QStringLiteral("VratPaletuNaSipku")}));
    // A new main window has the defaults the settings reader starts from.
    EXPECT_EQ(editor.NastaveniNavrhu().VelikostMrizky, 10);
    EXPECT_EQ(editor.NastaveniNavrhu().BarvaRamecku, 65280);
    EXPECT_EQ(editor.UrovenOvladani, uoStandard);
    EXPECT_EQ(editor.EditacePrechoduS, 640);
}

} // namespace
