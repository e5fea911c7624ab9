// The OK / Storno row that every dialog gets from one helper: Escape, Storno and the title bar's
// close give one answer, which is not OK, and OK on a dialog the author did not touch hands back
// exactly what the dialog was given.
#include "MessageCatcher.h"
#include "NastaveniEditoru.h"
#include "PruvodceTestem.h"
#include "RadekOkStorno.h"
#include "b_tlacitko.h"
#include "d_utils.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "dlgNastaveniTestuUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "dlgParametryProstrediUnit.h"
#include "dlgPoradiKomponentUnit.h"
#include "dlgPromenneUnit.h"
#include "dlgProstrediUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgTextPochvalyApokaraniUnit.h"
#include "dlgUlozitSablonuUnit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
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

// Runs the dialog modally and leaves it the given way; its result.
int Odejdi(QDialog& d, TOdchod odchod)
{
    QTimer::singleShot(0, &d, [&d, odchod] {
        switch (odchod) {
        case TOdchod::Escape: {
            QWidget* cil = d.focusWidget() ? d.focusWidget() : &d;
            QTest::keyClick(cil, Qt::Key_Escape);
            break;
        }
        case TOdchod::Storno:
        case TOdchod::OK: {
            const QString jmeno = odchod == TOdchod::OK ? QStringLiteral("OKBtn") : QStringLiteral("CancelBtn");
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
    return d.exec();
}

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
};

template <class T>
T& D(QDialog& d)
{
    return static_cast<T&>(d);
}

QString Mail(const TParametryMailu& m)
{
    return QStringList{m.Adresat, m.Odesilatel, m.Predmet, m.SmtpServer, m.JmenoUzivatele}.join(u'|');
}

TParametryMailu PlnyMail()
{
    return {QStringLiteral("ucitel@skola.cz"), QStringLiteral("test@skola.cz"), QStringLiteral("Výsledky"),
            QStringLiteral("smtp.skola.cz"), QStringLiteral("zak")};
}

void Pis(QDialog& d, const char* pole, const QString& text)
{
    auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(pole));
    ASSERT_NE(e, nullptr) << pole;
    e->setText(text);
}

std::vector<TPripad> Pripady(const QString& slozka)
{
    return {
        {"TdlgParametryProstredi",
         [] {
             auto d = std::make_unique<TdlgParametryProstredi>(uoExpert);
             d->Nacti(TParametry{});
             return d;
         },
         [](QDialog& d) { D<TdlgParametryProstredi>(d).Prvek<QCheckBox>("CheckBoxStrankyNaJednomMiste")->toggle(); },
         [](QDialog& d) {
             TParametry p;
             D<TdlgParametryProstredi>(d).Uloz(p);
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
             d->edtJmeno()->setText(QStringLiteral("Tlacitko1"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtJmeno", QStringLiteral("Jine")); },
         [](QDialog& d) { return D<TdlgNoveJmenoKomponenty>(d).edtJmeno()->text(); }},
        {"TdlgPoradiKomponent",
         [] {
             // The page stays hidden with the dialog that lists its two buttons.
             auto d = std::make_unique<TdlgPoradiKomponent>();
             auto* stranka = new QWidget(d.get());
             stranka->setObjectName(QStringLiteral("stranka"));
             stranka->hide();
             for (const char* jmeno : {"Prvni", "Druhe"}) {
                 auto* b = new TbaseButton(stranka);
                 b->setObjectName(QString::fromLatin1(jmeno));
             }
             NastavPoradi(stranka->findChild<QWidget*>(QStringLiteral("Prvni")), 1);
             NastavPoradi(stranka->findChild<QWidget*>(QStringLiteral("Druhe")), 2);
             d->Napln(stranka);
             return d;
         },
         [](QDialog& d) { D<TdlgPoradiKomponent>(d).Presun(0, 1); },
         [](QDialog& d) {
             auto* stranka = d.findChild<QWidget*>(QStringLiteral("stranka"));
             return QStringLiteral("%1 %2")
                 .arg(PoradiKomponenty(stranka->findChild<QWidget*>(QStringLiteral("Prvni"))))
                 .arg(PoradiKomponenty(stranka->findChild<QWidget*>(QStringLiteral("Druhe"))));
         },
         true},
        {"TdlgDefNovePromenne", [] { return std::make_unique<TdlgDefNovePromenne>(); },
         [](QDialog& d) { Pis(d, "EditJmeno", QStringLiteral("Pocet")); }, {}},
        {"TdlgZmenaHodnotyPromenne",
         [] {
             auto d = std::make_unique<TdlgZmenaHodnotyPromenne>();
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
             d->edtPochvala->setText(QStringLiteral("Výborně"));
             d->edtPokarani->setText(QStringLiteral("Zkus to znovu"));
             return d;
         },
         [](QDialog& d) { Pis(d, "edtPochvala", QStringLiteral("Dobře")); },
         [](QDialog& d) {
             auto& t = D<TdlgTextPochvalyApokarani>(d);
             return t.edtPochvala->text() + u'|' + t.edtPokarani->text();
         }},
    };
}

} // namespace

TEST(RadekOkStorno, EscapeStornoAndTheCloseBoxGiveOneAnswerThatIsNotOK)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        SCOPED_TRACE(p.nazev);
        std::vector<int> odpovedi;
        for (TOdchod o : {TOdchod::Escape, TOdchod::Storno, TOdchod::Zavreni}) {
            SCOPED_TRACE(Nazev(o));
            std::unique_ptr<QDialog> d = p.vyrob();
            const QString predtim = p.piseSam ? p.odpoved(*d) : QString();
            p.zmen(*d);
            odpovedi.push_back(Odejdi(*d, o));
            EXPECT_FALSE(d->isVisible());
            if (p.piseSam)
                EXPECT_EQ(p.odpoved(*d), predtim);
        }
        EXPECT_EQ(odpovedi[0], odpovedi[1]);
        EXPECT_EQ(odpovedi[2], odpovedi[1]);
        EXPECT_NE(odpovedi[1], int(QDialog::Accepted));
        EXPECT_NE(odpovedi[1], -1) << "the dialog stayed open";
    }
}

TEST(RadekOkStorno, OKOnAnUntouchedDialogHandsBackWhatTheDialogWasGiven)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        if (!p.odpoved)
            continue;
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<QDialog> d = p.vyrob();
        const QString predtim = p.odpoved(*d);
        EXPECT_EQ(Odejdi(*d, TOdchod::OK), int(QDialog::Accepted));
        EXPECT_EQ(p.odpoved(*d), predtim);
    }
}

TEST(RadekOkStorno, TheRowHoldsTheSameButtonsInEveryDialog)
{
    QTemporaryDir slozka;
    for (const TPripad& p : Pripady(slozka.path())) {
        SCOPED_TRACE(p.nazev);
        std::unique_ptr<QDialog> d = p.vyrob();
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        auto* storno = d->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(storno, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(storno->text(), QStringLiteral("Storno"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(storno->isDefault());
    }
}

TEST(RadekOkStorno, OKThatTheDialogsChecksRefuseSaysWhyAndKeepsTheDialogOpen)
{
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
             d->chkChranit()->click();
             return d;
         }},
        {"TdlgDefNovePromenne", [] { return std::make_unique<TdlgDefNovePromenne>(); }},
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
        MessageCatcher zpravy;
        std::unique_ptr<QDialog> d = p.vyrob();
        bool otevreny = false;
        QTimer::singleShot(0, d.get(), [&] {
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
            otevreny = d->isVisible();
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
        });
        EXPECT_NE(d->exec(), int(QDialog::Accepted));
        EXPECT_TRUE(otevreny);
        EXPECT_EQ(zpravy.Messages.size(), 1);
    }
}
