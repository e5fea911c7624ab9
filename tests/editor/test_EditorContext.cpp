// The seam between the main window and designer/logic: the page list's look-ups and the fake
// that tests of designer/ and logic/ install in place of the main window.
#include "FakeEditorContext.h"

#include <gtest/gtest.h>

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
