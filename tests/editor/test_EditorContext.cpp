// The seam between the main window and designer/logic: the page list's look-ups and the fake
// that tests of designer/ and logic/ install in place of the main window.
#include "FakeEditorContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TdesignStranka* Stranka(int n) { return reinterpret_cast<TdesignStranka*>(static_cast<quintptr>(0x1000 + n * 16)); }

TEST(SeznamStranekTestu, FindsPagesWithoutRegardToCaseInTestOrder)
{
    TSeznamStranekTestu seznam;
    seznam.Add(QStringLiteral("Uvod"), Stranka(1));
    seznam.Add(QStringLiteral("Otazka"), Stranka(2));
    seznam.Add(QStringLiteral("Závěr"), Stranka(3));
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("OTAZKA")), 1);
    EXPECT_EQ(seznam.Najdi(QStringLiteral("závěR")), Stranka(3));
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("Otazka2")), -1);
    EXPECT_EQ(seznam.Najdi(QString()), nullptr);

    seznam.Rename(1, QStringLiteral("Otazka1"), Stranka(4));
    EXPECT_EQ(seznam.Najdi(QStringLiteral("otazka1")), Stranka(4));
    EXPECT_EQ(seznam.IndexOf(QStringLiteral("Otazka")), -1);

    seznam.Delete(0);
    seznam.Delete(7); // out of range: nothing
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Jmeno(0), QStringLiteral("Otazka1"));
    EXPECT_EQ(seznam.Jmeno(1), QStringLiteral("Závěr"));
}

// The look-ups go through an index beside the list: after each change every name must still
// lead to its page, whatever its letter case, and to the first page when two share a name.
TEST(SeznamStranekTestu, EveryNameLeadsToItsPageThroughAddsRenamesAndRemovals)
{
    TSeznamStranekTestu seznam;
    struct Krok {
        const char* popis;
        std::function<void()> akce;
        std::vector<std::pair<const char*, int>> hledani; // a name and the index it finds (-1 none)
    };
    const std::vector<Krok> kroky{
        {"added",
         [&] {
             seznam.Add(QStringLiteral("Uvod"), Stranka(1));
             seznam.Add(QStringLiteral("Otazka"), Stranka(2));
             seznam.Add(QStringLiteral("Zaver"), Stranka(3));
         },
         {{"uvod", 0}, {"OTAZKA", 1}, {"zaver", 2}, {"Jina", -1}}},
        // A second page of a name already listed (a page list being refilled): the first wins.
        {"same name again", [&] { seznam.Add(QStringLiteral("UVOD"), Stranka(4)); }, {{"Uvod", 0}}},
        {"case only", [&] { seznam.Rename(1, QStringLiteral("OTAZKA"), Stranka(2)); },
         {{"otazka", 1}, {"Otazka", 1}}},
        {"renamed", [&] { seznam.Rename(1, QStringLiteral("Otazka1"), Stranka(2)); },
         {{"Otazka", -1}, {"otazka1", 1}}},
        // The first of two equal names goes: the second is found from then on, at its new place.
        {"first removed", [&] { seznam.Delete(0); }, {{"uvod", 2}, {"Otazka1", 0}, {"Zaver", 1}}},
        {"last removed", [&] { seznam.Delete(2); }, {{"uvod", -1}, {"Otazka1", 0}, {"Zaver", 1}}},
        {"added after removals", [&] { seznam.Add(QStringLiteral("Uvod"), Stranka(5)); },
         {{"UVOD", 2}, {"zaver", 1}}},
        {"cleared", [&] { seznam.Clear(); }, {{"Uvod", -1}, {"Otazka1", -1}}},
    };
    for (const Krok& krok : kroky) {
        SCOPED_TRACE(krok.popis);
        krok.akce();
        for (const auto& [jmeno, index] : krok.hledani) {
            EXPECT_EQ(seznam.IndexOf(QString::fromLatin1(jmeno)), index) << jmeno;
            EXPECT_EQ(seznam.Najdi(QString::fromLatin1(jmeno)), index < 0 ? nullptr : seznam.Stranka(index)) << jmeno;
        }
    }
    EXPECT_EQ(seznam.Count(), 0);
}

TEST(FakeEditorContext, StandsInForTheMainWindowWhileItLives)
{
    EXPECT_EQ(frmMain, nullptr);
    {
        FakeEditorContext editor;
        EXPECT_EQ(frmMain, &editor);
        frmMain->NastavRezim(reEditacePredlohy);
        frmMain->VratPaletuNaSipku();
        EXPECT_EQ(editor.RezimEditoru, reEditacePredlohy);
        EXPECT_EQ(editor.Volani, (QStringList{QStringLiteral("NastavRezim 2"), QStringLiteral("VratPaletuNaSipku")}));
        // A new main window has the defaults the settings reader starts from.
        EXPECT_EQ(editor.VelikostMrizky, 10);
        EXPECT_EQ(editor.BarvaRamecku, 65280);
        EXPECT_EQ(editor.UrovenOvladani, uoStandard);
        EXPECT_EQ(editor.EditacePrechoduS, 640);
    }
    EXPECT_EQ(frmMain, nullptr);
}

} // namespace
