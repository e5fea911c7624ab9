// The condition dialog on a real X display with openbox, switched between its contents as the
// author switches them: it takes the height of each and stands in the middle of the screen at
// every one, its frame counted in, whatever order the window manager answers the program's
// resizing and moving in. Each switch is read once the manager has answered everything the
// program asked of it until then.
#include "../player/PlayerFixtures.h"
#include "OdpovedSpravce.h"

#include "dlgEditacePodminkyUnit.h"

#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Named, not anonymous: the test files are compiled in batches, where another one's names would clash.
namespace podminka_displej {

const char* const kDite = "QUILORA_PODMINKA_NA_DISPLEJI";

std::string popis(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

void NaDispleji()
{
    ASSERT_NE(fixtures::SpojeniX(), nullptr) << "not on an X display";
    TdlgEditacePodminky dlg;
    auto* porovnani = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_porovnani"));
    auto* dotaz = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_dotaz"));
    auto* tlacitka = dlg.findChild<QTabWidget*>(QStringLiteral("PageControlTlacitka"));
    ASSERT_TRUE(porovnani && dotaz && tlacitka);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg, 20000));
    fixtures::OdpovedSpravce odpoved;
    const QRect obrazovka = dlg.screen()->availableGeometry();

    const auto klikni = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); };
    const auto zalozka = [tlacitka](int i) {
        QTabBar* lista = tlacitka->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
    };
    const std::function<void()> naPorovnani = [&] { klikni(porovnani); };
    const std::function<void()> naDotaz = [&] { klikni(dotaz); };
    const std::function<void()> naAnoNe = [&] { zalozka(0); };
    const std::function<void()> naVlastni = [&] { zalozka(1); };
    // Each row: what the author does (one switch, or several in a row before the window manager
    // has answered the first), and the height the dialog takes.
    struct TPrepnuti {
        const char* popis;
        std::vector<std::function<void()>> kroky;
        int vyska;
    };
    std::vector<TPrepnuti> tabulka = {
        {"comparison at first", {}, 204},
        {"question with yes and no", {naDotaz}, 260},
        {"back to the comparison", {naPorovnani}, 204},
        {"question again", {naDotaz}, 260},
        {"own buttons", {naVlastni}, 324},
        {"comparison from the own buttons", {naPorovnani}, 204},
        {"question with the own buttons", {naDotaz}, 324},
        {"yes and no from the own buttons", {naAnoNe}, 260},
        {"own buttons and back at once", {naVlastni, naAnoNe}, 260},
        {"comparison and the question at once", {naPorovnani, naDotaz}, 260},
        {"own buttons, comparison at once", {naVlastni, naPorovnani}, 204},
        {"question and comparison at once", {naDotaz, naPorovnani}, 204},
        {"question with the own buttons, then yes and no, at once", {naDotaz, naAnoNe}, 260},
    };
    // Then the author switches back and forth as fast as the dialog lets them, many times.
    for (int i = 0; i < 6; ++i) {
        tabulka.push_back({"comparison", {naPorovnani}, 204});
        tabulka.push_back({"own buttons", {naDotaz, naVlastni}, 324});
        tabulka.push_back({"comparison, question, comparison", {naPorovnani, naDotaz, naPorovnani}, 204});
        tabulka.push_back({"question with yes and no", {naDotaz, naAnoNe}, 260});
    }
    int mimo = 0;
    for (size_t i = 0; i < tabulka.size(); ++i) {
        const TPrepnuti& p = tabulka[i];
        SCOPED_TRACE(std::to_string(i) + ": " + p.popis);
        for (const auto& krok : p.kroky)
            krok();
        const QRect ram = odpoved.RamPoOdpovedi(dlg);
        ASSERT_FALSE(ram.isEmpty()) << "the window manager did not answer";
        const QRect cekany(QPoint(obrazovka.x() + (obrazovka.width() - ram.width()) / 2,
                                  obrazovka.y() + (obrazovka.height() - ram.height()) / 2),
                           ram.size());
        EXPECT_EQ(dlg.size(), QSize(439, p.vyska));
        if (ram != cekany)
            ++mimo;
        EXPECT_EQ(popis(ram), popis(cekany)) << "the dialog stands off the screen's middle; the program has it at " << popis(dlg.frameGeometry());
    }
    EXPECT_EQ(mimo, 0) << "of " << tabulka.size() << " switches";
}

} // namespace podminka_displej

TEST(PodminkaNaDispleji, TheConditionDialogStaysCentredAtEveryHeightItSwitchesTo)
{
    if (qEnvironmentVariableIsSet(podminka_displej::kDite)) {
        podminka_displej::NaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        podminka_displej::kDite,
        QStringLiteral("PodminkaNaDispleji.TheConditionDialogStaysCentredAtEveryHeightItSwitchesTo"), 240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
