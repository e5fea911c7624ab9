// A page built with the designer's mouse operations, written by the designer's writer, loads in
// the player and runs.
#include "../engine/BehTestu.h"
#include "DesignFixtures.h"
#include "JadroBezOkna.h"
#include "TestFixtures.h"
#include "d_komponenty.h"
#include "d_selector.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Builds a page with the designer's palette, mouse clicks and a drag, saves it with the designer's
// writer, and plays it. The page is written into a temporary directory next to a test header that
// names it. `BehTestu` then runs two steps on it: one checks what is shown, the other clicks the
// button. The designer's objects live in an inner scope, so they are destroyed and the page file
// is closed before the player reads the directory.
TEST(DesignToPlayer, APageBuiltInTheDesignerPlays)
{
    QTemporaryDir dir;
    {
        TJadroBezOkna editor;
        TdesignStranka page{editor};
        page.SetName(QStringLiteral("uvod"));
        page.show();
        // Lets the shown page settle before the mouse reaches its selector.
        QApplication::processEvents();
        editor.AktivniStranka = &page;
        // The page sets BODY to 1 when it loads, so the label first reads "Máte 1 bodů".
        page.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=1"), 0);

        page.NastavVkladanouKomponentu(QStringLiteral("Napis"));
        QTest::mouseClick(page.Selector, Qt::LeftButton, {}, QPoint(20, 20));
        auto* napis = qobject_cast<TdesignLabel*>(page.Selector->SelectedControl);
        ASSERT_TRUE(napis);
        // The caption keeps "[BODY]" as typed; the player puts the value in its place.
        napis->SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů"));

        page.NastavVkladanouKomponentu(QStringLiteral("Tlacitko"));
        QTest::mouseClick(page.Selector, Qt::LeftButton, {}, QPoint(20, 60));
        auto* tlacitko = qobject_cast<TdesignButton*>(page.Selector->SelectedControl);
        ASSERT_TRUE(tlacitko);
        // Clicking adds 5, so BODY ends at 1 + 5 = 6.
        tlacitko->Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY+5"), 0);
        tlacitko->Akce.Add(QStringLiteral("kon"), QStringLiteral("konec"), 0);
        // One grid step to the right by the mouse.
        QTest::mousePress(page.Selector, Qt::LeftButton, {}, QPoint(30, 70));
        // The button's left edge goes from 20 to 31 and its top from 60 to 61; snapping to the
        // grid of 10 brings it back to (30, 60), one step right.
        QTest::mouseMove(page.Selector, QPoint(36, 70));
        QTest::mouseMove(page.Selector, QPoint(41, 71));
        QTest::mouseRelease(page.Selector, Qt::LeftButton, {}, QPoint(41, 71));
        ASSERT_EQ(tlacitko->pos(), QPoint(30, 60));

        QFile file(QDir(dir.path()).filePath(QStringLiteral("uvod.str")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(designfix::Zapis(page));
    }
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    t.Pages = {uvod};
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,K,konec,0,0"), QStringLiteral("2,0,E,,-1,-1")};
    const QString path = QDir(dir.path()).filePath(QStringLiteral("test.tst"));
    QFile header(path);
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write(testwriter::HeaderRecord(t, {QStringLiteral("uvod.str")}));
    header.close();

    BehTestu beh;
    beh.Spust(path,
              {
                  [&] {
                      // A label and a button placed first take the kind's first names, "Napis1"
                      // and "Tlacitko1".
                      EXPECT_EQ(beh.Text(QStringLiteral("Napis1")), QStringLiteral("Máte 1 bodů"));
                      ASSERT_NE(beh.Tlacitko(QStringLiteral("Tlacitko1")), nullptr);
                      EXPECT_EQ(beh.Tlacitko(QStringLiteral("Tlacitko1"))->pos(), QPoint(30, 60));
                      EXPECT_EQ(beh.Tlacitko(QStringLiteral("Tlacitko1"))->Caption(), QStringLiteral("Tlacitko1"));
                  },
                  [&] { beh.Klikni(QStringLiteral("Tlacitko1")); },
              },
              false);
    EXPECT_EQ(beh.Dokonceno, 1);
    EXPECT_EQ(BehTestu::Cislo(QStringLiteral("BODY")), 6);
    // Any message the player shows fails the test and is printed.
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'\n').toStdString();
}
