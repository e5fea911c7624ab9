// The OK / Storno row that every dialog gets from one helper: Escape, Storno and the title bar's
// close give one answer, which is not OK, and OK on a dialog the author did not touch hands back
// exactly what the dialog was given.
#include "DefinicePrechodu.h"
#include "Formatting.h"
#include "KontejnerTestu.h"
#include "d_stranka.h"
#include "qxEdit.h"
#include "JadroBezOkna.h"
#include "MessageCatcher.h"
#include "NastaveniEditoru.h"
#include "PopisStranky.h"
#include "PruvodceTestem.h"
#include "RadekOkStorno.h"
#include "b_tlacitko.h"
#include "d_utils.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgMsgUnit.h"
#include "dlgPromenneUnit.h"
#include "dlgProstrediUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgSelectGradientUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "dlgSmazatRidiciStrukturuUnit.h"
#include "dlgTestVyzadujeVyssiUrovenOvladaniUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "dlgUlozitSablonuUnit.h"
#include "dlgVstupUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "qxSelectPictureDialog.h"
#include "v_nahcislo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// How the author leaves a dialog.
enum class TOdchod { Escape, Storno, Zavreni, OK };

// Gives the SCOPED_TRACE label for each way out, so a failure names how the dialog was left; the
// final return is reached only for a value outside the four enumerators.
const char* Nazev(TOdchod o)
{
    switch (o) {
    case TOdchod::Escape: return "Escape";
    case TOdchod::Storno: return "Storno";
    case TOdchod::Zavreni: return "the title bar's close";
    case TOdchod::OK: return "OK";
    }
    return "";
}

// The row as a dialog shows it, where it keeps the names and captions its callers and tests know.
struct TRadek {
    // Object names that Odejdi and the third test look up with findChild; a case overrides only
    // the members that differ from these defaults, using designated initializers.
    const char* ok = "OKBtn";
    const char* storno = "CancelBtn";
    // The third test compares these captions with the buttons' text after QString::fromUtf8, so
    // accented captions must be written exactly as the dialog shows them.
    const char* titulekOK = "OK";
    const char* titulekStorna = "Storno";
    // What OK gives where the dialog's callers read another number than QDialog::Accepted.
    int vysledekOK = QDialog::Accepted;
};

// Runs the dialog modally and leaves it the given way; its result.
int Odejdi(QDialog& d, TOdchod odchod, const TRadek& radek = {})
{
    // Zero-delay timer: the lambda runs only once exec below has started its event loop and shown
    // the dialog, because exec blocks until the dialog closes. With &d as context, the timer is
    // dropped if the dialog goes away first.
    QTimer::singleShot(0, &d, [&d, odchod, radek] {
        switch (odchod) {
        case TOdchod::Escape: {
            // Escape goes where a real key press would go, the focused child; the dialog itself is
            // the fallback when nothing has focus yet.
            QWidget* cil = d.focusWidget() ? d.focusWidget() : &d;
            QTest::keyClick(cil, Qt::Key_Escape);
            break;
        }
        case TOdchod::Storno:
        case TOdchod::OK: {
            const QString jmeno =
                QString::fromLatin1(odchod == TOdchod::OK ? radek.ok : radek.storno);
            // findChild searches every descendant by object name. A missing button only records a
            // failure and does not abort, so the dialog stays open until the watchdog below closes
            // it.
            auto* b = d.findChild<QPushButton*>(jmeno);
            if (b)
                QTest::mouseClick(b, Qt::LeftButton);
            else
                ADD_FAILURE() << "no " << jmeno.toStdString();
            break;
        }
        case TOdchod::Zavreni:
            // What the window manager's close box sends.
            d.windowHandle()->close();
            break;
        }
        // A dialog that is still open when the test expected it closed must not hang it.
        QTimer::singleShot(2000, &d, [&d] {
            if (d.isVisible())
                d.done(-1);
        });
    });
    // Returns the value passed to done(): by default QDialog::Rejected for Escape and close, or
    // whatever the pressed button's handler chose.
    return d.exec();
}

// Aggregate initialised positionally in Pripady: name, maker, change, answer, piseSam, row. A case
// may stop after any field, and the rest keep their defaults.
struct TPripad {
    const char* nazev;
    // The dialog as its command makes and fills it.
    std::function<std::unique_ptr<QDialog>()> vyrob;
    // A change the author makes before leaving.
    std::function<void(QDialog&)> zmen;
    // What the dialog hands back to its command; empty where OK needs the author's input first.
    std::function<QString(QDialog&)> odpoved;
    // The answer is what the dialog wrote where it works (the page), not a field of its own: a
    // dialog left without OK must leave it as it was.
    bool piseSam = false;
    // Cases that omit it get the default OKBtn/CancelBtn row with result QDialog::Accepted.
    TRadek radek = {};
};

template <class T>
T& D(QDialog& d)
{
    // Unchecked downcast: it is correct only because each case's lambdas use the same T that its
    // vyrob made.
    return static_cast<T&>(d);
}

// What a dialog works on lives as long as the dialog.
template <class T>
const T& DrzenoDialogem(QDialog& d, std::shared_ptr<T> drzene)
{
    // The connection holds a copy of the shared_ptr until d is destroyed, so the object lives
    // exactly as long as the dialog. The lambda body is empty because only its capture matters.
    QObject::connect(&d, &QObject::destroyed, [drzene] {});
    // The returned reference stays valid for as long as the dialog does, which is why it may be
    // stored in the dialog.
    return *drzene;
}

// A dialog of the action editor on a page with the variable BODY.
template <class T>
std::unique_ptr<QDialog> AkcniDialog(const char* kod, const char* parametr)
{
    // Each call makes its own dialog and its own page, so no two runs of a case share state.
    auto d = std::make_unique<T>();
    d->Kod = QString::fromUtf8(kod);
    d->Parametr = QString::fromUtf8(parametr);
    auto stranka = std::make_shared<TPopisStranky>();
    // A single variable BODY of type TypCislo, which the condition "BODY >=10" in the
    // TdlgEditacePodminky case refers to.
    stranka->Promenne = {{QStringLiteral("BODY"), TypCislo}};
    // Stranka points into the page that the dialog now keeps alive.
    d->Stranka = &DrzenoDialogem(*d, stranka);
    return d;
}

// A dialog of the transition editor over what it reads.
template <class T, class Nad>
std::unique_ptr<T> DialogNad()
{
    auto nad = std::make_shared<Nad>();
    // The dialog is built over a reference to nad; DrzenoDialogem below keeps nad alive for the
    // dialog's lifetime, and its returned reference is not needed here.
    auto d = std::make_unique<T>(*nad, nullptr);
    DrzenoDialogem(*d, nad);
    return d;
}

template <class T>
QString KodAParametr(QDialog& d)
{
    // Both fields in one string, e.g. "podmp|BODY >=10", so a change to either one makes the
    // answers differ.
    return D<T>(d).Kod + u'|' + D<T>(d).Parametr;
}

template <class T>
void Klikni(QDialog& d, const char* jmeno)
{
    auto* w = d.findChild<T*>(QString::fromLatin1(jmeno));
    // ASSERT_NE inside a helper returns only from Klikni; the calling test goes on, and a missing
    // widget simply leaves the dialog unchanged.
    ASSERT_NE(w, nullptr) << jmeno;
    w->click();
}

// The row whose Storno is "StornoBtn", as the callers of the older dialogs know it.
const TRadek radekStornoBtn{.storno = "StornoBtn"};

QString Mail(const TParametryMailu& m)
{
    // Five fields in a fixed order joined by '|', so a change in any one of them changes the
    // answer.
    return QStringList{m.Adresat, m.Odesilatel, m.Predmet, m.SmtpServer, m.JmenoUzivatele}.join(u'|');
}

TParametryMailu PlnyMail()
{
    // Fills all five fields; the refusal test clears only Adresat, so exactly one field is missing
    // there.
    return {QStringLiteral("ucitel@skola.cz"), QStringLiteral("test@skola.cz"), QStringLiteral("Výsledky"),
            QStringLiteral("smtp.skola.cz"), QStringLiteral("zak")};
}

void Pis(QDialog& d, const char* pole, const QString& text)
{
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(pole));
    ASSERT_NE(e, nullptr) << pole;
    // setText sets the field directly without keystrokes, which is enough to emit the edit's
    // change signals.
    e->setText(text);
}

// The folder is a QTemporaryDir owned by the calling test, so TdlgUlozitSablonu works in a
// throwaway directory. Every call builds fresh lambdas, but the dialogs themselves are made only
// when vyrob runs.
std::vector<TPripad> Pripady(const QString& slozka)
{
    return {
        {"TdlgParametryProstredi",
         [] {
             auto d = std::make_unique<TdlgParametryProstredi>(uoExpert);
             // Starts from a default TParametry, so the answer below only has to compare against
             // the default.
             d->Nacti(TParametry{});
             return d;
         },
         [](QDialog& d) { D<TdlgParametryProstredi>(d).Prvek<QCheckBox>("CheckBoxStrankyNaJednomMiste")->toggle(); },
         [](QDialog& d) {
             TParametry p;
             D<TdlgParametryProstredi>(d).Uloz(p);
             // The settings are written into a fresh default object; they come out equal only if
             // the dialog changed nothing, so the answer is one of two fixed strings.
             return QString::fromLatin1(p == TParametry{} ? "the settings given" : "changed settings");
         }},
        {"TdlgUlozeniProstredi", [] { return std::make_unique<TdlgUlozeniProstredi>(QStringList{"Moje"}); },
         [](QDialog& d) { D<TdlgUlozeniProstredi>(d).ComboBoxJmeno()->setEditText(QStringLiteral("Nove")); }, {}},
        {"TdlgNacteniProstredi", [] { return std::make_unique<TdlgNacteniProstredi>(QStringList{"Moje", "Tvoje"}); },
         [](QDialog&) {}, {}},
        {"TdlgSablonyStranek", [] { return std::make_unique<TdlgSablonyStranek>(); }, [](QDialog&) {}, {}},
        {"TdlgUlozitSablonu", [slozka] { return std::make_unique<TdlgUlozitSablonu>(slozka); },
         [](QDialog& d) { Pis(d, "EditJmeno", QStringLiteral("Moje šablona")); }, {}},
        {"TdlgNastaveniTestu", [] { return std::make_unique<TdlgNastaveniTestu>(false); },
         [](QDialog& d) { D<TdlgNastaveniTestu>(d).chkChranit()->click(); },
         [](QDialog& d) {
             auto& n = D<TdlgNastaveniTestu>(d);
             // Protection flag and password in one string; the change clicks the checkbox, so the
             // flag differs after a change.
             return QStringLiteral("%1|%2").arg(n.Chranit()).arg(n.Heslo());
         }},
        {"TdlgHesloProEditaci",
         [] {
             auto d = std::make_unique<TdlgHesloProEditaci>();
             d->PripravTest();
             return d;
         },
         [](QDialog& d) { Pis(d, "edtHeslo", QStringLiteral("tajne")); },
         [](QDialog& d) { return D<TdlgHesloProEditaci>(d).Heslo(); }},
        {"TdlgNoveJmenoKomponenty",
         [] {
             auto d = std::make_unique<TdlgNoveJmenoKomponenty>();
             // The starting name that the first case's answer must still show after an untouched
             // OK.
             d->edtJmeno()->setText(QStringLiteral("Tlacitko1"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtJmeno", QStringLiteral("Jine")); },
         [](QDialog& d) { return D<TdlgNoveJmenoKomponenty>(d).edtJmeno()->text(); }},
        {"TdlgPoradiKomponent",
         [] {
             // The page stays hidden with the dialog that lists its two buttons.
             auto d = std::make_unique<TdlgPoradiKomponent>();
             // A child of the dialog, so the page and its buttons are destroyed with it. It is
             // hidden so that only the dialog is on screen, and named so the answer can find it.
             auto* stranka = new QWidget(d.get());
             stranka->setObjectName(QStringLiteral("stranka"));
             stranka->hide();
             for (const char* jmeno : {"Prvni", "Druhe"}) {
                 auto* b = new TbaseButton(stranka);
                 b->setObjectName(QString::fromLatin1(jmeno));
             }
             // The order values 1 and 2 are set before Napln, so the dialog lists what the page
             // already holds and the untouched answer reads "1 2".
             NastavPoradi(stranka->findChild<QWidget*>(QStringLiteral("Prvni")), 1);
             NastavPoradi(stranka->findChild<QWidget*>(QStringLiteral("Druhe")), 2);
             d->Napln(stranka);
             return d;
         },
         [](QDialog& d) { D<TdlgPoradiKomponent>(d).Presun(0, 1); },
         [](QDialog& d) {
             // The answer is read from the page, not from the dialog; this is why the case sets
             // piseSam, so that a dialog left without OK must keep "1 2".
             auto* stranka = d.findChild<QWidget*>(QStringLiteral("stranka"));
             return QStringLiteral("%1 %2")
                 .arg(PoradiKomponenty(stranka->findChild<QWidget*>(QStringLiteral("Prvni"))))
                 .arg(PoradiKomponenty(stranka->findChild<QWidget*>(QStringLiteral("Druhe"))));
         },
         true},
        {"TdlgDefNovePromenne", [] { return DialogNad<TdlgDefNovePromenne, TSeznamPromennych>(); },
         [](QDialog& d) { Pis(d, "EditJmeno", QStringLiteral("Pocet")); }, {}},
        {"TdlgZmenaHodnotyPromenne",
         [] {
             auto d = std::make_unique<TdlgZmenaHodnotyPromenne>();
             // Sets the starting value "5"; the refusal test passes the word "pet" in the same
             // slot instead of digits.
             d->Nastav(QStringLiteral("Pocet"), 2, QStringLiteral("5"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtHodnotaR", QStringLiteral("7")); },
         [](QDialog& d) { return D<TdlgZmenaHodnotyPromenne>(d).edtHodnotaR()->text(); }},
        {"TdlgNastaveniParametruProOdeslaniZaznamu",
         [] {
             auto d = std::make_unique<TdlgNastaveniParametruProOdeslaniZaznamu>();
             d->Nastav(PlnyMail());
             return d;
         },
         [](QDialog& d) { Pis(d, "edtHost", QStringLiteral("jiny.server.cz")); },
         [](QDialog& d) { return Mail(D<TdlgNastaveniParametruProOdeslaniZaznamu>(d).Parametry()); }},
        {"TdlgTextPochvalyApokarani",
         [] {
             auto d = std::make_unique<TdlgTextPochvalyApokarani>();
             // Both texts are filled in, but the change alters only the first, so the answer joins
             // both to show that the second is kept.
             d->edtPochvala->setText(QStringLiteral("Výborně"));
             d->edtPokarani->setText(QStringLiteral("Zkus to znovu"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtPochvala", QStringLiteral("Dobře")); },
         [](QDialog& d) {
             auto& t = D<TdlgTextPochvalyApokarani>(d);
             return t.edtPochvala->text() + u'|' + t.edtPokarani->text();
         }},
        {"TdlgEditaceAkce", [] { return AkcniDialog<TdlgEditaceAkce>("zazm", "a@b.cz*c@d.cz*Věc*smtp.b.cz*jan"); },
         [](QDialog&) {}, KodAParametr<TdlgEditaceAkce>, false, radekStornoBtn},
        // These three show what they were given only when they open.
        {"TdlgEditacePodminky", [] { return AkcniDialog<TdlgEditacePodminky>("podmp", "BODY >=10"); },
         [](QDialog&) {}, KodAParametr<TdlgEditacePodminky>, false, radekStornoBtn},
        {"TdlgEditaceCyklu", [] { return AkcniDialog<TdlgEditaceCyklu>("cyklf", "12"); }, [](QDialog&) {},
         KodAParametr<TdlgEditaceCyklu>, false, radekStornoBtn},
        {"TdlgSmazatRidiciStrukturu", [] { return std::make_unique<TdlgSmazatRidiciStrukturu>(); },
         [](QDialog& d) { Klikni<QRadioButton>(d, "rdbVymazat"); },
         [](QDialog& d) {
             // Reduces the dialog's choice to two fixed strings; the case's row sets mrYes as what
             // OK returns.
             return QString::fromLatin1(D<TdlgSmazatRidiciStrukturu>(d).SmazatTelo() ? "the body" : "no body");
         },
         false, {.storno = "StornoBtn", .vysledekOK = mrYes}},
        {"TdlgVstup",
         [] {
             auto d = std::make_unique<TdlgVstup>(TdlgVstup::Druh::Retezec);
             // The edit is found by name, the same name Pis uses in the change, so the starting
             // text and the change act on one field.
             d->findChild<QLineEdit*>(QStringLiteral("edtVstup"))->setText(QStringLiteral("ahoj"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtVstup", QStringLiteral("jinak")); },
         [](QDialog& d) { return D<TdlgVstup>(d).Text(); }, false, radekStornoBtn},
        {"TdlgSelectGradient",
         [] {
             auto d = std::make_unique<TdlgSelectGradient>();
             TGradient g;
             // A fresh TGradient receives the dialog's values at 335, so the 20 appears in the
             // answer only if Nastav and Zapis carry the step count across.
             g.SetGradientSteps(20);
             d->Nastav(g);
             return d;
         },
         [](QDialog& d) { Klikni<QRadioButton>(d, "VerticalSpreadRadioButton"); },
         [](QDialog& d) {
             TGradient g;
             D<TdlgSelectGradient>(d).Zapis(g);
             // Four values separated by spaces; the style is cast to int so that arg() formats it
             // as a number.
             return QStringLiteral("%1 %2 %3 %4")
                 .arg(g.BackgroundColor())
                 .arg(g.SpreadColor())
                 .arg(int(g.GradientStyle()))
                 .arg(g.GradientSteps());
         },
         false, radekStornoBtn},
        {"TdlgSelectTextEffects", [] { return std::make_unique<TdlgSelectTextEffects>(); },
         [](QDialog& d) { Klikni<QToolButton>(d, "btnShadow"); }, {}, false, radekStornoBtn},
        {"TdlgSelectPicture", [] { return std::make_unique<TdlgSelectPicture>(tpGlyph); }, [](QDialog&) {}, {}, false,
         radekStornoBtn},
        {"TfrmEditaceVlastnihoHlaseniProzrazeni",
         [] {
             auto d = std::make_unique<TfrmEditaceVlastnihoHlaseniProzrazeni>();
             // The %s is part of the message text itself; nothing substitutes into it here.
             d->edtText->setPlainText(QStringLiteral("Správně je %s"));
             return d;
         },
         [](QDialog& d) {
             D<TfrmEditaceVlastnihoHlaseniProzrazeni>(d).edtText->setPlainText(QStringLiteral("Jinak"));
         },
         [](QDialog& d) { return D<TfrmEditaceVlastnihoHlaseniProzrazeni>(d).edtText->toPlainText(); }, false,
         radekStornoBtn},
        // The frame every component's property dialog shares.
        {"Tv_dialog_komponenty", [] { return std::make_unique<Tv_nahcislo_dlg>(); },
         [](QDialog& d) { Pis(d, "edtOd", QStringLiteral("3")); }, {}, false, radekStornoBtn},
        {"TdlgNovePropojeni",
         [] {
             auto d = DialogNad<TdlgNovePropojeni, TDefinicePrechodu>();
             // Set after construction, so an untouched OK must hand back "vpred" through Jmeno().
             d->edtJmenoPropojeni->setText(QStringLiteral("vpred"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtJmenoPropojeni", QStringLiteral("jinam")); },
         [](QDialog& d) { return D<TdlgNovePropojeni>(d).Jmeno(); }},
        {"TdlgAktualizacePrechodu", [] { return DialogNad<TdlgAktualizacePrechodu, TJadroBezOkna>(); },
         [](QDialog&) {}, {}, false,
         {.titulekOK = "Provést potřebné akce", .titulekStorna = "Ponechat políčko beze změny"}},
        // Only the switch changes the level; its caller reads 1 as the switch.
        {"TdlgTestVyzadujeVyssiUrovenOvladani",
         [] { return std::make_unique<TdlgTestVyzadujeVyssiUrovenOvladani>(QStringList{"Předloha stránek"}, 2); },
         [](QDialog&) {}, {}, false,
         {.ok = "btnPrepnout",
          .storno = "btnPonechat",
          .titulekOK = "Přepnout na úroveň ovládání 'Expert'",
          .titulekStorna = "Ponechat stávající úroveň",
          .vysledekOK = 1}},
    };
}

} // namespace

// Each case is made three times, once per way out, because a closed dialog cannot be reused. The
// three exec results are then compared with each other, not with a fixed value.
TEST(RadekOkStorno, EscapeStornoAndTheCloseBoxGiveOneAnswerThatIsNotOK)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        SCOPED_TRACE(p.nazev);
        std::vector<int> odpovedi;
        for (TOdchod o : {TOdchod::Escape, TOdchod::Storno, TOdchod::Zavreni}) {
            SCOPED_TRACE(Nazev(o));
            std::unique_ptr<QDialog> d = p.vyrob();
            // For dialogs that write to their page, the page state is read before the change so
            // that it can be compared after leaving.
            const QString predtim = p.piseSam ? p.odpoved(*d) : QString();
            p.zmen(*d);
            odpovedi.push_back(Odejdi(*d, o, p.radek));
            // exec has returned by now, so the dialog must be hidden whichever way it was left.
            EXPECT_FALSE(d->isVisible());
            if (p.piseSam) {
                EXPECT_EQ(p.odpoved(*d), predtim);
            }
        }
        // For example, Escape 0, Storno 0 and close 0 pass; 0, 0 and 1 fail at the next line,
        // because the close box gave a different answer.
        EXPECT_EQ(odpovedi[0], odpovedi[1]);
        EXPECT_EQ(odpovedi[2], odpovedi[1]);
        EXPECT_NE(odpovedi[1], int(QDialog::Accepted));
        // -1 can only come from the watchdog in Odejdi, so it means none of the three ways closed
        // the dialog.
        EXPECT_NE(odpovedi[1], -1) << "the dialog stayed open";
    }
}

// Cases without an answer function are skipped; for the others, the answer read before OK must
// equal the answer read after it.
TEST(RadekOkStorno, OKOnAnUntouchedDialogHandsBackWhatTheDialogWasGiven)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        if (!p.odpoved)
            continue;
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<QDialog> d = p.vyrob();
        const QString predtim = p.odpoved(*d);
        // The expected value comes from the case's row, e.g. mrYes for TdlgSmazatRidiciStrukturu
        // and 1 for the level switch, and otherwise QDialog::Accepted.
        EXPECT_EQ(Odejdi(*d, TOdchod::OK, p.radek), p.radek.vysledekOK);
        EXPECT_EQ(p.odpoved(*d), predtim);
    }
}

// Runs over every case, including those without an answer; the dialog is never shown, and only its
// buttons are inspected.
TEST(RadekOkStorno, TheRowHoldsTheSameButtonsInEveryDialog)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<QDialog> d = p.vyrob();
        auto* ok = d->findChild<QPushButton*>(QString::fromLatin1(p.radek.ok));
        auto* storno = d->findChild<QPushButton*>(QString::fromLatin1(p.radek.storno));
        // An ASSERT in the test body ends the whole test, so the first dialog without its row
        // stops the check of all later cases.
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(storno, nullptr);
        EXPECT_EQ(ok->text(), QString::fromUtf8(p.radek.titulekOK));
        EXPECT_EQ(storno->text(), QString::fromUtf8(p.radek.titulekStorna));
        // The default button is the one Enter triggers, so Enter takes OK and never Storno.
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(storno->isDefault());
    }
}

TEST(RadekOkStorno, OKThatTheDialogsChecksRefuseSaysWhyAndKeepsTheDialogOpen)
{
    // Each case makes a dialog filled so that its own checks refuse OK, e.g. the mail settings
    // without Adresat, or a new-name dialog left empty.
    const struct {
        const char* nazev;
        std::function<std::unique_ptr<QDialog>()> vyrob;
    } pripady[] = {
        {"TdlgNastaveniParametruProOdeslaniZaznamu",
         [] {
             auto d = std::make_unique<TdlgNastaveniParametruProOdeslaniZaznamu>();
             TParametryMailu m = PlnyMail();
             m.Adresat.clear();
             d->Nastav(m);
             return d;
         }},
        {"TdlgNastaveniTestu",
         [] {
             auto d = std::make_unique<TdlgNastaveniTestu>(false);
             // Turns protection on in a fresh dialog and types nothing else before OK.
             d->chkChranit()->click();
             return d;
         }},
        {"TdlgDefNovePromenne", [] { return DialogNad<TdlgDefNovePromenne, TSeznamPromennych>(); }},
        {"TdlgNovePropojeni", [] { return DialogNad<TdlgNovePropojeni, TDefinicePrechodu>(); }},
        {"TdlgUlozeniProstredi", [] { return std::make_unique<TdlgUlozeniProstredi>(QStringList{}); }},
        {"TdlgZmenaHodnotyPromenne",
         [] {
             auto d = std::make_unique<TdlgZmenaHodnotyPromenne>();
             d->Nastav(QStringLiteral("Pocet"), 2, QStringLiteral("pet"));
             return d;
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Created before the dialog, so it collects every message box the case raises; exactly one
        // is expected.
        MessageCatcher zpravy;
        std::unique_ptr<QDialog> d = p.vyrob();
        bool otevreny = false;
        QTimer::singleShot(0, d.get(), [&] {
            // The names are fixed here because every dialog in this list uses the default
            // OK/Cancel row.
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            // The click is handled synchronously, so visibility read at this point shows whether
            // OK closed the dialog.
            otevreny = d->isVisible();
            // Storno ends exec. If OK had already accepted, this click would reach a hidden
            // dialog, and exec would return Accepted and fail the next check.
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
        });
        EXPECT_NE(d->exec(), int(QDialog::Accepted));
        EXPECT_TRUE(otevreny);
        // Zero means OK was refused silently; two means more than one message was raised.
        EXPECT_EQ(zpravy.Messages.size(), 1);
    }
}
