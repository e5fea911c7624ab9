// The wizard's window and its two dialogs, driven as the author uses them: its steps, the
// controls of the final step, the refusals and the dialogs placed over it.
#include "JadroBezOkna.h"
#include "KontextNapovedy.h"
#include "MessageCatcher.h"
#include "QtPrinters.h"
#include "RecordFixtures.h"
#include "StartovniSablony.h"
#include "Texty.h"
#include "b_promenne.h"
#include "d_promenne.h"
#include "d_stranka.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "frmPruvodceTestemUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Drives the wizard window on its own over a TJadroBezOkna. A callback builds the pages from the
// starter templates, so no template browser is needed and each test can see which sections the
// window asked for.
class PruvodceOkno : public ::testing::Test {
protected:
    // Each test starts from a document whose variables were cleared and then set up by
    // VytvorPromennouBody, so pages loaded from templates meet the same variables every time.
    void SetUp() override
    {
        ZrusVsechnyPromenne(editor.Dokument());
        VytvorPromennouBody(editor.Dokument().Promenne());
        // The page callback returns the new page, or nullptr when nothing is chosen. The window
        // treats nullptr as a cancelled choice and stays on its step (see the test at 459).
        okno = std::make_unique<TfrmPruvodceTestem>(
            editor,
            [this](const QString& sekce, const QString&, const QString&) -> TdesignStranka* {
                // The section is recorded before the Zrusit check, so a cancelled request still
                // shows in Sekce. That is why "UVOD" appears twice in the list checked at 491.
                Sekce << sekce;
                if (Zrusit)
                    return nullptr;
                // Only the first template file of the matching group is loaded. A section missing
                // from SkupinyPruvodce falls through to nullptr, just like a cancel.
                for (const auto& [s, klice] : sablony::SkupinyPruvodce())
                    if (s == sekce)
                        for (const sablony::Sablona& t : sablony::StartovniSablony())
                            if (t.Soubor == klice.first()) {
                                // Pages are named by count: with two pages already held, the next
                                // one becomes "Stranka3".
                                auto p = sablony::NactiStranku(editor, t, QStringLiteral("Stranka%1").arg(stranky.size() + 1));
                                // The raw pointer is taken before ownership moves into the
                                // document. It stays usable while the document holds the page, and
                                // stranky.back() is the last page built.
                                stranky.push_back(p.get());
                                editor.Dokument().PridejStranku(std::move(p));
                                return stranky.back();
                            }
                return nullptr;
            },
            QStringLiteral("smtp.example.cz"));
        // A fixed place gives the dialog-position check at 595 known numbers: the wizard's top is
        // at y = 100.
        okno->move(300, 100);
        okno->show();
    }
    // The window is destroyed first, while the editor it was built over still exists. Then the
    // variables are reset the same way as in SetUp.
    void TearDown() override
    {
        okno.reset();
        ZrusVsechnyPromenne(editor.Dokument());
        VytvorPromennouBody(editor.Dokument().Promenne());
    }
    // Looks up a named child of the wizard. A missing name is reported as a non-fatal failure that
    // carries the name.
    template <class T>
    T* W(const char* jmeno) const
    {
        T* w = okno->findChild<T*>(QString::fromLatin1(jmeno));
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    void Klikni(const char* tlacitko) { QTest::mouseClick(W<QAbstractButton>(tlacitko), Qt::LeftButton); }
    // Gives the object name of the page the "Notebook" stack is showing, for example "Uvod" on
    // step 1 and "UlozeniTestu" on step 4.
    QString Stranka() const { return okno->findChild<QStackedWidget*>(QStringLiteral("Notebook"))->currentWidget()->objectName(); }

    // Members are destroyed in reverse order of declaration, so the editor outlives the window
    // even when okno is not reset.
    TJadroBezOkna editor;
    // The pages the wizard was given, which the test's document holds.
    std::vector<TdesignStranka*> stranky;
    // Holds the sections the window asked the callback for, in the order it asked.
    QStringList Sekce;
    // While this is true, the callback answers nullptr, as if the author had cancelled the
    // template choice.
    bool Zrusit = false;
    std::unique_ptr<TfrmPruvodceTestem> okno;
    // Answers the dialogs the window opens, using the handlers given through Odpovez. Zodpovezeno
    // counts how many were answered.
    FalesneDialogy Dialogy;
};

} // namespace

TEST_F(PruvodceOkno, ANewWizardStandsOnStepOneWithItsControlsSet)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Průvodce testem - 1/4"));
    EXPECT_EQ(Stranka(), QStringLiteral("Uvod"));
    EXPECT_EQ(okno->size(), QSize(202, 287));
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(okno->FormShape(), fshpRoundRect);
    EXPECT_EQ(okno->UserMoveFormStyle(), umfAnywhere);
    for (const char* c : {"ckbZaznamenavatOdpovedi", "ckbUchovavatJmeno", "ckbProzrazovat"})
        EXPECT_TRUE(W<QCheckBox>(c)->isChecked()) << c;
    EXPECT_FALSE(W<QCheckBox>("ckbPochvalit")->isChecked());
    EXPECT_FALSE(W<QPushButton>("btnTextPochvaly")->isEnabled());
    EXPECT_TRUE(W<QLineEdit>("edtBodu")->isReadOnly());
    EXPECT_TRUE(W<QCheckBox>("ckbNavrat")->isChecked());
    EXPECT_TRUE(okno->Pravidla().TextPochvaly.isEmpty());
    // F1 asks the one help route for the wizard's page.
    {
        std::vector<int> kontexty;
        // Collects every help context that is asked for. Exactly one request, with 5, is expected
        // from the F1 press.
        TCestaNapovedy cesta([&kontexty](int kontext) { kontexty.push_back(kontext); });
        okno->activateWindow();
        // The key click goes to the active window, so the test waits for the wizard to become
        // active before pressing F1.
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
        QTest::keyClick(okno.get(), Qt::Key_F1);
        EXPECT_EQ(kontexty, std::vector<int>{5});
    }
    EXPECT_TRUE(W<QPushButton>("btnDalsi")->isVisible());
    EXPECT_TRUE(W<QPushButton>("btnKonec")->isVisible());
    EXPECT_FALSE(W<QPushButton>("btnHotovo")->isVisible());
    // The title strip carries the caption in white on the desktop colour.
    const QImage obraz = okno->grab().toImage();
    // Pixel (5, 3) lies in the drawn title strip, whose background is the desktop colour.
    EXPECT_EQ(QColor(obraz.pixel(5, 3)), ToQColor(ColorToRGB(clBackground)));
}

TEST_F(PruvodceOkno, TheStepsGoForwardBuildingThePagesAndEndOnTheLastOnesKonec)
{
    // With the name and reveal boxes off, the groups requested become UVOD, STRANKY_BEZ_PROZRAZENI
    // and ZAVER rather than the name variants.
    W<QCheckBox>("ckbUchovavatJmeno")->setChecked(false);
    W<QCheckBox>("ckbProzrazovat")->setChecked(false);
    // A cancelled choice keeps step 1.
    Zrusit = true;
    Klikni("btnDalsi");
    EXPECT_EQ(okno->Krok(), 1);
    Zrusit = false;
    Klikni("btnDalsi");
    EXPECT_EQ(okno->Krok(), 2);
    EXPECT_EQ(Stranka(), QStringLiteral("Stranky"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Průvodce testem - 2/4"));
    Klikni("btnPridatStrankuSOtazkou");
    Klikni("btnPridatStrankuSOtazkou");
    // After two question pages the counter stands at 3, the number the next question would get.
    EXPECT_EQ(okno->Pravidla().CisloOtazky, 3);
    Klikni("btnDalsi");
    EXPECT_EQ(okno->Krok(), 3);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Průvodce testem - 3/4"));
    EXPECT_TRUE(W<QGroupBox>("GroupBoxZaznamCoUdelat")->isVisible());
    EXPECT_TRUE(W<QRadioButton>("rdbZaznamUlozitNaDisk")->isChecked());
    EXPECT_EQ(W<QLineEdit>("edtZaznamUlozitNaDisk")->text(), QStringLiteral("denik"));
    EXPECT_FALSE(W<QPushButton>("btnOdeslatNastaveni")->isEnabled());
    EXPECT_EQ(okno->Pravidla().TextPochvaly, QStringLiteral("GRATULUJI!!!"));
    EXPECT_EQ(okno->Pravidla().Mail.SmtpServer, QStringLiteral("smtp.example.cz"));
    Klikni("btnDalsi");
    EXPECT_EQ(okno->Krok(), 4);
    EXPECT_EQ(Stranka(), QStringLiteral("UlozeniTestu"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Průvodce testem - 4/4"));
    EXPECT_FALSE(W<QPushButton>("btnDalsi")->isVisible());
    EXPECT_FALSE(W<QPushButton>("btnKonec")->isVisible());
    EXPECT_TRUE(W<QPushButton>("btnHotovo")->isVisible());
    // Traced: the cancelled UVOD, the accepted UVOD, two question pages and finally ZAVER, which
    // is requested when step 3 is left.
    EXPECT_EQ(Sekce, (QStringList{"UVOD", "UVOD", "STRANKY_BEZ_PROZRAZENI", "STRANKY_BEZ_PROZRAZENI", "ZAVER"}));
    // Thirteen transitions are expected for these four pages.
    EXPECT_EQ(editor.Dokument().Prechody().size(), 13);
    // Saving and ending are the main window's: the window asks for them.
    int ulozit = 0, ukoncit = 0;
    // The window only emits these signals. Nothing here saves or closes, so counting them is the
    // whole check.
    QObject::connect(okno.get(), &TfrmPruvodceTestem::UlozitTest, [&] { ++ulozit; });
    QObject::connect(okno.get(), &TfrmPruvodceTestem::Ukoncit, [&] { ++ukoncit; });
    Klikni("btnUlozitTestNaDisk");
    Klikni("btnHotovo");
    EXPECT_EQ(ulozit, 1);
    EXPECT_EQ(ukoncit, 1);
}

// Each case leaves the window on step 3 with one message and the focus on the offending field. No
// ZAVER_SE_JMENEM request means the final page was not built.
TEST_F(PruvodceOkno, TheFinalStepRefusesWithItsMessageAndFocusAndBuildsNothing)
{
    struct Case {
        const char* nazev;
        bool pochvalit;
        const char* bodu;
        const char* soubor;
        QString zprava;
        const char* pole;
    };
    const Case cases[] = {
        {"points", true, "pět", "denik", Texty::sPocetBoduCeleCislo, "edtBodu"},
        {"no file", false, "0", "", Texty::sNeniNazevSouboru, "edtZaznamUlozitNaDisk"},
        {"extension", false, "0", "denik.txt", Texty::sNazevSouboruSPriponou, "edtZaznamUlozitNaDisk"},
    };
    Klikni("btnDalsi");
    Klikni("btnDalsi");
    ASSERT_EQ(okno->Krok(), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // The box is clicked only when its state differs from the case, since each click flips it.
        // The last case leaves it unticked, so the click at 535 ticks it.
        if (W<QCheckBox>("ckbPochvalit")->isChecked() != c.pochvalit)
            Klikni("ckbPochvalit");
        W<QLineEdit>("edtBodu")->setText(QString::fromUtf8(c.bodu));
        W<QLineEdit>("edtZaznamUlozitNaDisk")->setText(QString::fromUtf8(c.soubor));
        MessageCatcher zpravy;
        Klikni("btnDalsi");
        EXPECT_EQ(zpravy.Messages, QStringList{c.zprava});
        EXPECT_EQ(okno->focusWidget(), W<QWidget>(c.pole));
        EXPECT_EQ(okno->Krok(), 3);
        // ZAVER_SE_JMENEM is the group expected with the name box still on, because this test
        // leaves it ticked.
        EXPECT_EQ(Sekce.count(QStringLiteral("ZAVER_SE_JMENEM")), 0);
    }
    // Ticking the praise opens the points and the texts' button.
    Klikni("ckbPochvalit");
    EXPECT_FALSE(W<QLineEdit>("edtBodu")->isReadOnly());
    EXPECT_TRUE(W<QPushButton>("btnTextPochvaly")->isEnabled());
    // Mail instead: the file name is read-only and the settings open.
    Klikni("rdbZaznamOdeslatMailem");
    EXPECT_FALSE(W<QRadioButton>("rdbZaznamUlozitNaDisk")->isChecked());
    EXPECT_TRUE(W<QLineEdit>("edtZaznamUlozitNaDisk")->isReadOnly());
    EXPECT_TRUE(W<QPushButton>("btnOdeslatNastaveni")->isEnabled());
    // These points are valid, so the missing addressee is the only refusal left for mail.
    W<QLineEdit>("edtBodu")->setText(QStringLiteral("3"));
    MessageCatcher zpravy;
    Klikni("btnDalsi");
    EXPECT_EQ(zpravy.Messages, QStringList{Texty::sNeniAdresat});
    EXPECT_EQ(okno->Krok(), 3);
}

TEST_F(PruvodceOkno, WithRecordingOffTheRecordGroupIsHiddenAndNothingOfItIsChecked)
{
    W<QCheckBox>("ckbZaznamenavatOdpovedi")->setChecked(false);
    Klikni("btnDalsi");
    Klikni("btnDalsi");
    EXPECT_FALSE(W<QGroupBox>("GroupBoxZaznamCoUdelat")->isVisible());
    // This name was refused in the "extension" case at 503. With recording off it is not checked,
    // and step 4 is reached.
    W<QLineEdit>("edtZaznamUlozitNaDisk")->setText(QStringLiteral("denik.txt"));
    MessageCatcher zpravy;
    Klikni("btnDalsi");
    EXPECT_TRUE(zpravy.Messages.isEmpty());
    EXPECT_EQ(okno->Krok(), 4);
}

TEST_F(PruvodceOkno, KonecAsksAndEndsOnlyOnAno)
{
    int ukoncit = 0;
    QObject::connect(okno.get(), &TfrmPruvodceTestem::Ukoncit, [&] { ++ukoncit; });
    {
        // A "no" answer keeps the wizard running, so Ukoncit must not be emitted.
        MessageCatcher ne(mrNo);
        Klikni("btnKonec");
        EXPECT_EQ(ne.Messages, QStringList{Texty::sOpravduUkoncitPruvodce});
    }
    EXPECT_EQ(ukoncit, 0);
    MessageCatcher ano(mrYes);
    Klikni("btnKonec");
    EXPECT_EQ(ukoncit, 1);
}

TEST_F(PruvodceOkno, ThePraiseTextsAreEditedInTheirDialogPlacedOverTheWizard)
{
    Klikni("btnDalsi");
    Klikni("btnDalsi");
    Klikni("ckbPochvalit");
    QPoint misto;
    // The handler runs while the modal dialog is open. That lets it read and edit fields and note
    // the dialog's place before closing it with a button.
    Dialogy.Odpovez<QDialog>([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Texty pochvaly a pokárání"));
        auto* pochvala = d.findChild<QLineEdit*>(QStringLiteral("edtPochvala"));
        EXPECT_EQ(pochvala->text(), QStringLiteral("GRATULUJI!!!"));
        pochvala->setText(QStringLiteral("Výborně!"));
        misto = d.pos();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    Klikni("btnTextPochvaly");
    EXPECT_EQ(okno->Pravidla().TextPochvaly, QStringLiteral("Výborně!"));
    EXPECT_EQ(okno->Pravidla().TextPokarani, QStringLiteral("Mohlo to být lepší..."));
    // The check is relative to the wizard's middle. With y = 100 and height 287, that middle is
    // 100 + 143 = 243, so the dialog's top must fall strictly between 100 and 386.
    EXPECT_LT(std::abs(misto.y() - (okno->y() + okno->height() / 2)), okno->height() / 2);
    // "Storno" keeps the texts.
    Dialogy.Odpovez<QDialog>([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("edtPokarani"))->setText(QStringLiteral("x"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    });
    Klikni("btnTextPochvaly");
    EXPECT_EQ(okno->Pravidla().TextPokarani, QStringLiteral("Mohlo to být lepší..."));
    EXPECT_EQ(Dialogy.Zodpovezeno, 2);
}

TEST_F(PruvodceOkno, TheMailDialogChecksItsFieldsInOrderAndKeepsOpenUntilTheyPass)
{
    Klikni("btnDalsi");
    Klikni("btnDalsi");
    Klikni("rdbZaznamOdeslatMailem");
    struct Krok {
        const char* pole;
        const char* text;
        QString zprava; // after OK; empty: the dialog closes
        const char* fokus;
    };
    // The fields are checked in the order addressee, sender, SMTP server. Blanking the proposed
    // host first means each OK reports the next empty field, until the last step fills the host
    // and the dialog closes.
    const std::vector<Krok> kroky{
        {"edtHost", "", Texty::sNeniAdresat, "edtPostMessageToAddress"},
        {"edtPostMessageToAddress", "ucitel@skola.cz", Texty::sNeniOdesilatel, "edtPostMessageFromAddress"},
        {"edtPostMessageFromAddress", "zak@skola.cz", Texty::sNeniSmtpServer, "edtHost"},
        {"edtHost", "smtp.skola.cz", QString(), nullptr},
    };
    MessageCatcher zpravy;
    bool zavreno = false;
    Dialogy.Odpovez<QDialog>([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Parametry pro odeslání záznamu"));
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edtPostMessageSubject"))->text(),
                  QStringLiteral("Quilora - Záznam o průběhu testu"));
        // The user id is pre-filled with trailing spaces. The same padded value ends the action
        // parameter checked at 659.
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("edtUserID"))->text(), QStringLiteral("quilora       "));
        for (const Krok& k : kroky) {
            SCOPED_TRACE(k.pole);
            d.findChild<QLineEdit*>(QString::fromLatin1(k.pole))->setText(QString::fromUtf8(k.text));
            // Messages are cleared before each OK, so every step sees only its own message.
            zpravy.Messages.clear();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            if (k.zprava.isEmpty()) {
                EXPECT_TRUE(zpravy.Messages.isEmpty());
                zavreno = !d.isVisible();
            } else {
                EXPECT_EQ(zpravy.Messages, QStringList{k.zprava});
                EXPECT_EQ(d.focusWidget()->objectName(), QString::fromLatin1(k.fokus));
                EXPECT_TRUE(d.isVisible());
            }
        }
    });
    Klikni("btnOdeslatNastaveni");
    EXPECT_EQ(Dialogy.Zodpovezeno, 1);
    EXPECT_TRUE(zavreno);
    // After OK the dialog's fields are stored in the wizard's rules, including the subject the
    // dialog proposed.
    const TParametryMailu& m = okno->Pravidla().Mail;
    EXPECT_EQ(m.Adresat, QStringLiteral("ucitel@skola.cz"));
    EXPECT_EQ(m.Odesilatel, QStringLiteral("zak@skola.cz"));
    EXPECT_EQ(m.SmtpServer, QStringLiteral("smtp.skola.cz"));
    EXPECT_EQ(m.Predmet, QStringLiteral("Quilora - Záznam o průběhu testu"));
    // The final page then sends the record with those values.
    zpravy.Messages.clear();
    Klikni("btnDalsi");
    EXPECT_TRUE(zpravy.Messages.isEmpty());
    ASSERT_EQ(okno->Krok(), 4);
    TdesignStranka* zaver = stranky.back();
    // The last action of the final page carries addressee, sender, subject, server and user id,
    // joined by "*" in that order.
    EXPECT_EQ(zaver->Akce.Objects(zaver->Akce.Count() - 1).Parametr,
              QStringLiteral("ucitel@skola.cz*zak@skola.cz*Quilora - Záznam o průběhu testu*smtp.skola.cz*quilora       "));
}
