// Dialogs open at the size they were designed for, and at that size no Czech text is cut on any
// of their tabs. Where a text needs more room, the dialog is widened by the least that fits and
// says so beside its size; the size listed here is then that one.
#include "EditorContext.h"
#include "KontrolaOrezani.h"
#include "dlgEditaceAkceUnit.h"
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
#include <QTabWidget>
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

INSTANTIATE_TEST_SUITE_P(Dialogs, VelikostDialogu, ::testing::ValuesIn(kDialogy),
                         [](const auto& info) { return std::string(info.param.jmeno); });

} // namespace
