// The help as the program opens it: the help file built beside the programs holds one section
// for every help context the editor uses, and F1 in a dialog opens the file at its context.
#include "JadroBezOkna.h"
#include "OknoEditoru.h"

#include "Napoveda.h"
#include "NastrojovaOkna.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_image.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_nahcislo.h"
#include "v_rtftext.h"
#include "v_slovul.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

namespace {

const QString kSlozkaProgramu = QStringLiteral(QUILORA_BINARY_DIR "/bin");

QString TextNapovedy()
{
    QFile f(QDir(kSlozkaProgramu).filePath(QStringLiteral("Quilora.html")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

std::set<int> Cisla(const QString& text, const QString& vzor)
{
    std::set<int> cisla;
    auto it = QRegularExpression(vzor).globalMatch(text);
    while (it.hasNext())
        cisla.insert(it.next().captured(1).toInt());
    return cisla;
}

// Each dialog with an F1 of its own context, made as its command makes it.
struct TDialog {
    const char* nazev;
    std::function<QWidget*(EditorContext& jadro)> vyrob;
};

const std::vector<TDialog>& Dialogy()
{
    static const std::vector<TDialog> dialogy{
        {"Tv_stranka_dlg", [](EditorContext& jadro) { return new Tv_stranka_dlg(jadro); }},
        {"Tv_tlacitko_dlg", [](EditorContext&) { return new Tv_tlacitko_dlg; }},
        {"Tv_image_dlg", [](EditorContext&) { return new Tv_image_dlg; }},
        {"Tv_rtftext_dlg", [](EditorContext&) { return new Tv_rtftext_dlg; }},
        {"Tv_label_dlg", [](EditorContext&) { return new Tv_label_dlg; }},
        {"Tv_kalkul_dlg", [](EditorContext&) { return new Tv_kalkul_dlg; }},
        {"Tv_editradek_dlg", [](EditorContext&) { return new Tv_editradek_dlg; }},
        {"Tv_moznosti_dlg", [](EditorContext&) { return new Tv_moznosti_dlg; }},
        {"Tv_budik_dlg", [](EditorContext&) { return new Tv_budik_dlg; }},
        {"Tv_slovul_dlg", [](EditorContext&) { return new Tv_slovul_dlg; }},
        {"Tv_nahcislo_dlg", [](EditorContext&) { return new Tv_nahcislo_dlg; }},
        {"TdlgNastaveniTestu", [](EditorContext&) { return new TdlgNastaveniTestu(false); }},
        {"TdlgParametryProstredi", [](EditorContext&) { return new TdlgParametryProstredi(uoExpert); }},
        {"TdlgEditaceAkce", [](EditorContext&) { return new TdlgEditaceAkce; }},
        {"TdlgEditaceCyklu", [](EditorContext&) { return new TdlgEditaceCyklu; }},
        {"TdlgEditacePodminky", [](EditorContext&) { return new TdlgEditacePodminky; }},
        {"TdlgSmazatRidiciStrukturu", [](EditorContext&) { return new TdlgSmazatRidiciStrukturu; }},
        {"TdlgTextPochvalyApokarani", [](EditorContext&) { return new TdlgTextPochvalyApokarani; }},
        {"TdlgNastaveniParametruProOdeslaniZaznamu", [](EditorContext&) { return new TdlgNastaveniParametruProOdeslaniZaznamu; }},
        {"TdlgPoradiKomponent", [](EditorContext&) { return new TdlgPoradiKomponent; }},
    };
    return dialogy;
}

} // namespace

TEST(Napoveda, TheHelpFileHoldsOneSectionForEveryContextOfTheProgramAndNoOther)
{
    const QString text = TextNapovedy();
    ASSERT_FALSE(text.isEmpty()) << "no help file in " << kSlozkaProgramu.toStdString();
    const std::set<int> kotvy = Cisla(text, QStringLiteral("name=\"kontext(\\d+)\""));
    const std::set<int> program(KontextyNapovedy().begin(), KontextyNapovedy().end());
    EXPECT_EQ(kotvy, program);
    // Each anchor once, and the contents lead to each section.
    EXPECT_EQ(int(text.count(QRegularExpression(QStringLiteral("name=\"kontext\\d+\"")))), int(kotvy.size()));
    EXPECT_EQ(Cisla(text, QStringLiteral("href=\"#kontext(\\d+)\"")), kotvy);
}

class NapovedaOken : public OknoEditoru {};

TEST_F(NapovedaOken, EveryContextTheWindowsCommandsAndDialogsOpenIsInTheProgramsList)
{
    const std::vector<int>& seznam = KontextyNapovedy();
    auto jeVSeznamu = [&seznam](int k) { return std::find(seznam.begin(), seznam.end(), k) != seznam.end(); };
    TfrmMain& m = Spust();
    for (QAction* a : m.findChildren<QAction*>()) {
        const int k = a->property("HelpContext").toInt();
        if (k > 0)
            EXPECT_TRUE(jeVSeznamu(k)) << a->objectName().toStdString() << " " << k;
    }
    for (int i = 0; i < PocetNastrojovychOken; ++i) {
        QWidget* okno = m.NastrojoveOkno(TNastrojoveOkno(i));
        ASSERT_NE(okno, nullptr);
        const int k = TNapoveda::KontextWidgetu(okno);
        EXPECT_GT(k, 0) << okno->objectName().toStdString();
        EXPECT_TRUE(jeVSeznamu(k)) << okno->objectName().toStdString() << " " << k;
    }
    for (const TDialog& d : Dialogy()) {
        std::unique_ptr<QWidget> dialog(d.vyrob(m));
        const int k = TNapoveda::KontextWidgetu(dialog.get());
        EXPECT_GT(k, 0) << d.nazev;
        EXPECT_TRUE(jeVSeznamu(k)) << d.nazev << " " << k;
    }
}

TEST(Napoveda, F1InADialogOpensTheHelpFileAtTheDialogsSection)
{
    TNapoveda napoveda(kSlozkaProgramu);
    ASSERT_TRUE(napoveda.SouborExistuje());
    TJadroBezOkna jadro;
    for (const TDialog& d : Dialogy()) {
        SCOPED_TRACE(d.nazev);
        std::unique_ptr<QWidget> dialog(d.vyrob(jadro));
        // A dialog whose F1 of its own asks the main window is not for this test, which starts none.
        if (dialog->findChild<QShortcut*>())
            continue;
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // F1 goes to the control that has the keyboard, deep inside the dialog.
        QWidget* cil = dialog.get();
        for (QLineEdit* pole : dialog->findChildren<QLineEdit*>())
            if (pole->isEnabled() && pole->isVisible()) {
                cil = pole;
                break;
            }
        cil->setFocus();
        QTest::keyClick(cil, Qt::Key_F1);
        ASSERT_NE(napoveda.Okno(), nullptr);
        const int kontext = dialog->property("HelpContext").toInt();
        EXPECT_EQ(napoveda.Okno()->source().fragment(), QStringLiteral("kontext%1").arg(kontext));
        // The section's own text shows, not the contents at the top.
        EXPECT_GT(napoveda.Okno()->verticalScrollBar()->value(), 0);
        napoveda.Okno()->setSource(napoveda.Adresa(0));
        dialog->hide();
    }
}

TEST(Napoveda, F1OutsideAnyWindowWithAContextOpensNothing)
{
    TNapoveda napoveda(kSlozkaProgramu);
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    okno.show();
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_F1);
    EXPECT_EQ(napoveda.Okno(), nullptr);
}
