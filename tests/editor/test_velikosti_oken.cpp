// Dialogs open at the size they were designed for, and at that size no Czech text is cut on any
// of their tabs. Where a text needs more room, the dialog is widened by the least that fits and
// says so beside its size; the size listed here is then that one.
#include "EditorContext.h"
#include "KontrolaOrezani.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "Zalozky.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_nahcislo.h"
#include "v_slovul.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct TVelikost {
    const char* jmeno;
    std::function<QDialog*()> vytvor;
    QSize velikost;
};

const TVelikost kDialogy[] = {
    {"countdown", [] { return new Tv_budik_dlg; }, {440, 356}},
    {"edit_line", [] { return new Tv_editradek_dlg; }, {440, 356}},
    {"label", [] { return new Tv_label_dlg; }, {440, 356}},
    {"calculator", [] { return new Tv_kalkul_dlg; }, {440, 356}},
    {"word_problem", [] { return new Tv_slovul_dlg; }, {440, 356}},
    {"random_number", [] { return new Tv_nahcislo_dlg; }, {440, 356}},
    {"environment_expert", [] { return new TdlgParametryProstredi(uoExpert); }, {322, 359}},
    {"environment_beginner", [] { return new TdlgParametryProstredi(uoZacatecnik); }, {322, 359}},
    {"action", [] { return new TdlgEditaceAkce; }, {479, 225}},
    {"delete_structure", [] { return new TdlgSmazatRidiciStrukturu; }, {445, 120}},
};

class VelikostDialogu : public ::testing::TestWithParam<TVelikost> {};

TEST_P(VelikostDialogu, OpensAtItsSizeWithNoTextCutOnAnyTab)
{
    std::unique_ptr<QDialog> dlg(GetParam().vytvor());
    dlg->show();
    QApplication::processEvents();
    const QSize velikost = dlg->size();
    EXPECT_EQ(velikost, GetParam().velikost) << velikost.width() << " x " << velikost.height();
    // Every tab in turn: the size must hold for the largest of them, and no tab may grow it.
    QStringList nalezy = TKontrolaOrezani::ZkontrolujOkno(dlg.get());
    for (QTabWidget* tabs : dlg->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            nalezy += TKontrolaOrezani::ZkontrolujOkno(dlg.get());
            EXPECT_EQ(dlg->size(), velikost) << "tab " << tabs->tabText(i).toStdString();
        }
    for (TZalozky* z : dlg->findChildren<TZalozky*>())
        for (int i = 0; i < z->Pocet(); ++i) {
            if (!z->JeViditelna(i))
                continue;
            z->NastavAktivniZalozku(i);
            QApplication::processEvents();
            nalezy += TKontrolaOrezani::ZkontrolujOkno(dlg.get());
            EXPECT_EQ(dlg->size(), velikost) << "tab " << i;
        }
    nalezy.removeDuplicates();
    EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(QLatin1Char('\n')).toStdString();
}

// Whether a frame's bottom edge is drawn in the dialog's picture: along one of its two lowest
// rows nearly every pixel differs from the window's background.
bool SpodniHranaVidet(const QImage& obraz, const QRect& r, const QColor& pozadi)
{
    for (int y : {r.bottom(), r.bottom() - 1}) {
        if (y < 0 || y >= obraz.height())
            continue;
        int jine = 0, vse = 0;
        for (int x = r.left() + 4; x <= r.right() - 4 && x < obraz.width(); ++x, ++vse)
            jine += obraz.pixelColor(x, y) != pozadi;
        if (vse > 0 && jine * 10 >= vse * 9)
            return true;
    }
    return false;
}

// The frames of what a dialog shows now (its group boxes, the frame of a tab's page): each whole
// inside every widget it stands in, above OK and Storno, given the height its content needs,
// and with its bottom edge drawn. A group that ran into the button row, or a page control whose
// page had no bottom edge, is named here.
QStringList NeceleRamy(QDialog& dlg)
{
    QStringList nalezy;
    const QImage obraz = dlg.grab().toImage();
    const QColor pozadi = dlg.palette().color(QPalette::Window);
    const auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("OKBtn"));
    const QRect okRect = ok ? QRect(ok->mapTo(&dlg, QPoint(0, 0)), ok->size()) : QRect();
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        const auto* stranky = qobject_cast<QStackedWidget*>(w);
        const bool ram = qobject_cast<QGroupBox*>(w) || qobject_cast<QTabWidget*>(w) ||
                         (stranky && stranky->frameShape() != QFrame::NoFrame);
        if (!ram || !w->isVisibleTo(&dlg))
            continue;
        const QString jmeno = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                              (qobject_cast<QGroupBox*>(w) ? QStringLiteral(" \"") + static_cast<QGroupBox*>(w)->title() + u'"'
                                                           : QString());
        const QRect naDialogu(w->mapTo(&dlg, QPoint(0, 0)), w->size());
        for (QWidget* rodic = w->parentWidget(); rodic && rodic != dlg.parentWidget(); rodic = rodic->parentWidget())
            if (!QRect(QPoint(0, 0), rodic->size()).contains(QRect(w->mapTo(rodic, QPoint(0, 0)), w->size()))) {
                nalezy << jmeno + QStringLiteral(": runs out of ") + QString::fromLatin1(rodic->metaObject()->className()) +
                              QLatin1Char(' ') + rodic->objectName();
                break;
            }
        // A page control is measured by the page it shows: a dialog may size itself to that page.
        QWidget* obsah = w;
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            obsah = tabs->currentWidget();
        else if (stranky)
            obsah = stranky->currentWidget();
        if (obsah && obsah->height() < obsah->minimumSizeHint().height())
            nalezy << jmeno + QStringLiteral(": %1 high, its content needs %2").arg(obsah->height()).arg(obsah->minimumSizeHint().height());
        if (ok && !w->isAncestorOf(ok) && naDialogu.intersects(okRect))
            nalezy << jmeno + QStringLiteral(": runs into the button row");
        if (!SpodniHranaVidet(obraz, naDialogu, pozadi))
            nalezy << jmeno + QStringLiteral(": no bottom edge");
    }
    return nalezy;
}

// "Nastavení prostředí" at each level: every tab fits the dialog at its size.
TEST(VelikostDialogu, EveryTabOfTheEnvironmentSettingsHoldsItsFramesWhole)
{
    for (const std::uint8_t uroven : {uoZacatecnik, uoStandard, uoExpert}) {
        SCOPED_TRACE(int(uroven));
        TdlgParametryProstredi dlg(uroven);
        dlg.show();
        QApplication::processEvents();
        TZalozky* z = dlg.PageControl1();
        for (int i = 0; i < z->Pocet(); ++i) {
            if (!z->JeViditelna(i))
                continue;
            SCOPED_TRACE(z->Tlacitko(i)->text().toStdString());
            z->NastavAktivniZalozku(i);
            QApplication::processEvents();
            EXPECT_EQ(dlg.size(), QSize(322, 359));
            const QStringList nalezy = NeceleRamy(dlg);
            EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The condition dialog takes the height of what it shows, switched either way; each content fits
// it, the own buttons' page with its frame closed below.
TEST(VelikostDialogu, TheConditionDialogFitsEachOfItsContents)
{
    TdlgEditacePodminky dlg;
    dlg.show();
    QApplication::processEvents();
    auto* dotaz = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_dotaz"));
    auto* porovnani = dlg.findChild<QRadioButton*>(QStringLiteral("rdbTypPodminky_porovnani"));
    auto* tlacitka = dlg.findChild<QTabWidget*>(QStringLiteral("PageControlTlacitka"));
    ASSERT_TRUE(dotaz && porovnani && tlacitka);
    const struct {
        const char* obsah;
        std::function<void()> zvol;
        int vyska;
    } kroky[] = {
        {"comparison", [] {}, 204},
        {"question, yes and no", [&] { dotaz->click(); }, 260},
        {"question, own buttons", [&] { tlacitka->setCurrentIndex(1); }, 324},
        {"back to yes and no", [&] { tlacitka->setCurrentIndex(0); }, 260},
        {"own buttons again", [&] { tlacitka->setCurrentIndex(1); }, 324},
        {"comparison again", [&] { porovnani->click(); }, 204},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.obsah);
        k.zvol();
        QApplication::processEvents();
        EXPECT_EQ(dlg.size(), QSize(439, k.vyska));
        const QStringList nalezy = NeceleRamy(dlg);
        EXPECT_TRUE(nalezy.isEmpty()) << nalezy.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, VelikostDialogu, ::testing::ValuesIn(kDialogy),
                         [](const auto& info) { return std::string(info.param.jmeno); });

} // namespace
