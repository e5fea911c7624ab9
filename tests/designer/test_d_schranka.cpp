// Cut, copy and paste of design components through the editor's private clipboard format.
#include "JadroBezOkna.h"
#include "DesignFixtures.h"
#include "Displej.h"
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "NezobrazitelneStranky.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_schranka.h"
#include "d_selector.h"
#include "d_utils.h"
#include "dlgNoveJmenoKomponentyUnit.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

QByteArray zaznam(const QWidget* komponenta)
{
    return fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, komponenta); });
}

// The page's design components in child order.
QList<QWidget*> komponenty(const TdesignStranka& stranka)
{
    QList<QWidget*> v;
    for (QObject* o : stranka.children())
        if (auto* w = qobject_cast<QWidget*>(o); w && DruhKomponenty(w) != TDruhKomponenty::Zadny)
            v << w;
    return v;
}

// The records of the page's design components in child order: what a paste may change.
QByteArray zaznamyKomponent(const TdesignStranka& stranka)
{
    QByteArray v;
    for (QWidget* k : komponenty(stranka))
        v += zaznam(k);
    return v;
}

// Puts bytes on the system clipboard under a format, as another program would.
void naSchranku(const QString& format, const QByteArray& data)
{
    auto* m = new QMimeData;
    m->setData(format, data);
    QGuiApplication::clipboard()->setMimeData(m);
}

// Answers the new-name dialog, one answer per showing: a name typed and OK, a null string for OK
// on what the dialog proposes, none for Storno. Records what every showing said and proposed.
struct Prejmenovani {
    explicit Prejmenovani(std::vector<std::optional<QString>> odpovedi) : m_odpovedi(std::move(odpovedi))
    {
        m_dialogy.Na<TdlgNoveJmenoKomponenty>([this](TdlgNoveJmenoKomponenty& dialog) {
            Hlasky << dialog.lblHlaska()->text();
            Navrhy << dialog.edtJmeno()->text();
            const std::optional<QString> odpoved =
                m_dalsi < m_odpovedi.size() ? m_odpovedi[m_dalsi++] : std::optional<QString>();
            FalesneDialogy::PriSpusteni(dialog, [&dialog, odpoved] {
                if (!odpoved) {
                    dialog.done(2);
                    return;
                }
                if (!odpoved->isNull())
                    dialog.edtJmeno()->setText(*odpoved);
                dialog.done(1);
            });
        });
    }
    Prejmenovani(const Prejmenovani&) = delete;
    Prejmenovani& operator=(const Prejmenovani&) = delete;

    QStringList Hlasky;
    QStringList Navrhy;

private:
    std::vector<std::optional<QString>> m_odpovedi;
    size_t m_dalsi = 0;
    FalesneDialogy m_dialogy;
};

class Schranka : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        fixtures::Page p;
        p.Components = designfix::KazdyDruh();
        designfix::Nacti(zdroj, fixtures::PageRecord(p));
        cil.SetName(QStringLiteral("Cil"));
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    TJadroBezOkna editor;
    TdesignStranka zdroj{editor};
    TdesignStranka cil{editor};
    MessageCatcher zpravy;
};

// Every kind copied from one page and pasted on another comes back with its record byte for
// byte, where it was, selected; pasted again on its own page it only takes a new name.
TEST_F(Schranka, EveryKindPastesAsItWasCopied)
{
    const QList<QWidget*> puvodni = komponenty(zdroj);
    ASSERT_EQ(puvodni.size(), 11);
    // The record as copied, but for the tab-order number a pasted focusable component takes.
    auto sPoradim = [](QWidget* k, int poradi) {
        if (!DruhVPoradi(DruhKomponenty(k)))
            return zaznam(k);
        const int bylo = PoradiKomponenty(k);
        NastavPoradiKomponenty(k, poradi);
        const QByteArray z = zaznam(k);
        NastavPoradiKomponenty(k, bylo);
        return z;
    };
    int vlozenychVPoradi = 0;
    for (QWidget* k : puvodni) {
        const std::string druh = TagDruhu(DruhKomponenty(k)).toStdString();
        if (DruhVPoradi(DruhKomponenty(k)))
            ++vlozenychVPoradi;
        const QByteArray pred = sPoradim(k, vlozenychVPoradi);
        zdroj.Selector->SelectControl(k);
        zdroj.KopirujKomponentu();
        ASSERT_TRUE(TqxClipboard::MaKomponentu()) << druh;

        cil.Jadro().Dokument().StrankaUlozena(cil);
        cil.VlozKomponentu();
        QWidget* vlozena = cil.Selector->SelectedControl;
        ASSERT_NE(vlozena, nullptr) << druh;
        EXPECT_EQ(vlozena->parentWidget(), &cil);
        EXPECT_EQ(DruhKomponenty(vlozena), DruhKomponenty(k)) << druh;
        EXPECT_EQ(zaznam(vlozena), pred) << druh;
        EXPECT_EQ(vlozena->geometry(), k->geometry()) << druh;
        EXPECT_FALSE(vlozena->isHidden()) << druh;
        EXPECT_EQ(cil.children().last(), cil.Selector) << "the selector stays on top";
        EXPECT_TRUE(cil.Zmenena());

        // Its own page already has the name: the dialog proposes the kind's first free name.
        const QString navrh = zdroj.UnikatniJmenoKomponenty(ZakladniJmenoDruhu(DruhKomponenty(k)));
        Prejmenovani odpovedi({QString()});
        zdroj.VlozKomponentu();
        QWidget* kopie = zdroj.Selector->SelectedControl;
        ASSERT_NE(kopie, k) << druh;
        EXPECT_EQ(odpovedi.Hlasky,
                  QStringList{QStringLiteral("Komponenta jménem '%1' už na stránce existuje!").arg(k->objectName())});
        EXPECT_EQ(odpovedi.Navrhy, QStringList{navrh});
        EXPECT_EQ(kopie->objectName(), navrh);
        kopie->setObjectName(k->objectName());
        EXPECT_EQ(zaznam(kopie), sPoradim(k, PoradiKomponenty(kopie))) << druh << ": only the name differs";
        if (DruhVPoradi(DruhKomponenty(k))) {
            for (QWidget* jina : komponenty(zdroj)) {
                if (jina == kopie)
                    continue;
                EXPECT_LT(PoradiKomponenty(jina), PoradiKomponenty(kopie)) << druh << ": last in the tab order";
            }
        }
        delete kopie;
    }
}

// A pasted focusable component goes last in its new page's tab order, also when the numbers
// there have a gap; it never shares a number with a component already on the page.
TEST_F(Schranka, APastedComponentGoesLastInTheTabOrder)
{
    struct Pripad {
        std::vector<int> naStrance; // tab-order numbers of the buttons already there
        int ocekavane;
    };
    const Pripad pripady[] = {{{}, 1}, {{1, 2}, 3}, {{1, 3}, 4}, {{2, 1}, 3}, {{5}, 6}};
    auto* tlacitko = zdroj.findChild<QWidget*>(QStringLiteral("Dalsi"));
    auto* edit = zdroj.findChild<QWidget*>(QStringLiteral("EditacniRadek1"));
    ASSERT_TRUE(tlacitko && edit);
    ASSERT_EQ(PoradiKomponenty(tlacitko), 3);
    for (QWidget* kopirovana : {tlacitko, edit})
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(TagDruhu(DruhKomponenty(kopirovana)).toStdString() + " after " +
                         std::to_string(p.naStrance.size()));
            TdesignStranka stranka{editor};
            int i = 0;
            for (int poradi : p.naStrance) {
                QWidget* b = VytvorDesignKomponentu(TDruhKomponenty::Tlacitko, &stranka);
                b->setObjectName(QStringLiteral("B%1").arg(++i));
                NastavPoradiKomponenty(b, poradi);
            }
            zdroj.Selector->SelectControl(kopirovana);
            zdroj.KopirujKomponentu();
            stranka.VlozKomponentu();
            QWidget* vlozena = stranka.Selector->SelectedControl;
            ASSERT_NE(vlozena, nullptr);
            EXPECT_EQ(PoradiKomponenty(vlozena), p.ocekavane);
        }
    // A label keeps no tab order: nothing is given to it.
    auto* napis = zdroj.findChild<QWidget*>(QStringLiteral("Napis1"));
    zdroj.Selector->SelectControl(napis);
    zdroj.KopirujKomponentu();
    cil.VlozKomponentu();
    EXPECT_EQ(zaznam(cil.Selector->SelectedControl), zaznam(napis));
}

// The rename dialog comes back until the page accepts a name (the refusal's own message shown);
// Storno drops the pasted component and leaves the page as it was.
TEST_F(Schranka, ClashingNameIsAskedForUntilAcceptedOrGivenUp)
{
    auto* tlacitko = zdroj.findChild<QWidget*>(QStringLiteral("Dalsi"));
    ASSERT_NE(tlacitko, nullptr);
    zdroj.Selector->SelectControl(tlacitko);
    zdroj.KopirujKomponentu();
    const QByteArray strankaPred = zaznamyKomponent(zdroj);

    struct Pripad {
        const char* nazev;
        std::vector<std::optional<QString>> odpovedi;
        QStringList zpravy;
        QString jmeno; // empty: nothing pasted
    };
    const Pripad pripady[] = {
        {"storno at once", {std::nullopt}, {}, QString()},
        {"typed name", {QStringLiteral("Zpet")}, {}, QStringLiteral("Zpet")},
        {"taken, then bad, then free",
         {QStringLiteral("DALSI"), QStringLiteral("2x"), QStringLiteral("Zpet")},
         {QStringLiteral("Komponenta jménem 'DALSI' už na stránce existuje!"),
          QStringLiteral("'2x' není platné jméno komponenty!")},
         QStringLiteral("Zpet")},
        {"refused, then storno",
         {QStringLiteral("_Dalsi"), std::nullopt},
         {QStringLiteral("'_Dalsi' není platné jméno komponenty!\rJména začínající '_' jsou vyhrazena pro "
                         "komponenty předlohy stránek.")},
         QString()},
    };
    for (const Pripad& p : pripady) {
        TdesignStranka stranka{editor};
        fixtures::Page s;
        s.Components = designfix::KazdyDruh();
        designfix::Nacti(stranka, fixtures::PageRecord(s));
        const QByteArray pred = zaznamyKomponent(stranka);
        const auto pocet = komponenty(stranka).size();
        zpravy.Messages.clear();
        Prejmenovani odpovedi(p.odpovedi);
        stranka.VlozKomponentu();
        EXPECT_EQ(zpravy.Messages, p.zpravy) << p.nazev;
        EXPECT_EQ(odpovedi.Navrhy.size(), static_cast<qsizetype>(p.odpovedi.size())) << p.nazev;
        EXPECT_EQ(odpovedi.Hlasky.value(0), QStringLiteral("Komponenta jménem 'Dalsi' už na stránce existuje!"));
        // Shown again, the dialog holds the name typed last.
        for (qsizetype i = 1; i < odpovedi.Navrhy.size(); ++i)
            EXPECT_EQ(odpovedi.Navrhy[i], *p.odpovedi[static_cast<size_t>(i - 1)]) << p.nazev;
        if (p.jmeno.isEmpty()) {
            EXPECT_EQ(komponenty(stranka).size(), pocet) << p.nazev;
            EXPECT_EQ(zaznamyKomponent(stranka), pred) << p.nazev;
        } else {
            ASSERT_EQ(komponenty(stranka).size(), pocet + 1) << p.nazev;
            EXPECT_EQ(stranka.Selector->SelectedControl->objectName(), p.jmeno);
        }
    }
    EXPECT_EQ(zaznamyKomponent(zdroj), strankaPred) << "copying changes nothing";
}

// What the clipboard holds when it holds no component of this editor: nothing is pasted and
// nothing said; a damaged record is refused with its message. The page stays as it was.
TEST_F(Schranka, DamagedOrForeignClipboardPastesNothing)
{
    cil.Selector->SelectControl(nullptr);
    const QByteArray zaznamTlacitka = zaznam(zdroj.findChild<QWidget*>(QStringLiteral("Dalsi")));
    const QString chyba = QStringLiteral("Chyba při vkládání komponenty ze schránky!");
    struct Pripad {
        const char* nazev;
        std::function<void()> naplnit;
        QStringList zpravy;
    };
    const Pripad pripady[] = {
        {"empty clipboard", [] { QGuiApplication::clipboard()->clear(); }, {}},
        {"text only", [] { QGuiApplication::clipboard()->setText(QStringLiteral("Dalsi")); }, {}},
        {"empty block", [] { naSchranku(CF_QXCOMPONENT, QByteArray()); }, {}},
        {"first value no component",
         [] { naSchranku(CF_QXCOMPONENT, fixtures::Write([](TqxWriter& w) { w.WriteString(QStringLiteral("btn")); })); },
         {}},
        {"kind of no component",
         [] {
             naSchranku(CF_QXCOMPONENT, fixtures::Write([](TqxWriter& w) {
                 w.WriteKomp(QStringLiteral("xyz"));
                 w.WriteListEnd();
             }));
         },
         {}},
        {"record cut short", [&] { naSchranku(CF_QXCOMPONENT, zaznamTlacitka.left(zaznamTlacitka.size() / 2)); },
         {chyba}},
        {"length beyond the block",
         [&] {
             QByteArray b = zaznamTlacitka;
             b.truncate(6);
             b.append(char(vaLString)).append(QByteArray("\xff\xff\xff\x7f", 4));
             naSchranku(CF_QXCOMPONENT, b);
         },
         {chyba}},
    };
    const QByteArray pred = zaznamyKomponent(cil);
    for (const Pripad& p : pripady) {
        p.naplnit();
        zpravy.Messages.clear();
        cil.Jadro().Dokument().StrankaUlozena(cil);
        cil.VlozKomponentu();
        EXPECT_EQ(zpravy.Messages, p.zpravy) << p.nazev;
        EXPECT_TRUE(komponenty(cil).isEmpty()) << p.nazev;
        EXPECT_EQ(cil.Selector->SelectedControl, nullptr) << p.nazev;
        EXPECT_FALSE(cil.Zmenena()) << p.nazev;
        EXPECT_EQ(zaznamyKomponent(cil), pred) << p.nazev;
    }
}

// The clipboard holds one component's record: a block of 30,000 pastes the first of them. A page
// takes components by pasting up to what any reader of a page takes, and no more: the paste
// beyond is refused with its message and the page stays as it was. A component of no or a
// negative width or height pastes as one of width or height 0 (a child, unlike a page, needs no
// window of its own to be shown).
TEST_F(Schranka, APasteTakesOneRecordAndNoPageIsFilledBeyondWhatAPageMayHold)
{
    constexpr int Mez = MezeSouboru::KomponentNaStrance;
    naSchranku(CF_QXCOMPONENT, fixtures::Write(fixtures::ZaznamyNapisu(30000)));
    cil.VlozKomponentu();
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    EXPECT_EQ(komponenty(cil).size(), 1);

    for (const int rozmer : {0, -1, std::numeric_limits<std::int32_t>::min()})
        for (const char* ident : {"sir", "vys"}) {
            SCOPED_TRACE(std::string(ident) + " " + std::to_string(rozmer));
            naSchranku(CF_QXCOMPONENT, fixtures::Write([&](TqxWriter& w) {
                           w.WriteKomp(QStringLiteral("btn"));
                           w.WriteIdent(QStringLiteral("jmn"));
                           w.WriteString(QStringLiteral("Rozmer"));
                           w.WriteIdent(QString::fromLatin1(ident));
                           w.WriteInteger(rozmer);
                           w.WriteListEnd();
                       }));
            TdesignStranka stranka{editor};
            stranka.VlozKomponentu();
            EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
            ASSERT_EQ(komponenty(stranka).size(), 1);
            const QSize velikost = komponenty(stranka)[0]->size();
            EXPECT_EQ(QLatin1String(ident) == QLatin1String("sir") ? velikost.width() : velikost.height(), 0);
        }

    fixtures::Page p;
    p.Components.push_back(fixtures::ZaznamyNapisu(Mez - 1));
    TdesignStranka plna{editor};
    designfix::Nacti(plna, fixtures::PageRecord(p));
    ASSERT_EQ(komponenty(plna).size(), Mez - 1);
    naSchranku(CF_QXCOMPONENT, zaznam(zdroj.findChild<QWidget*>(QStringLiteral("Dalsi"))));
    plna.VlozKomponentu();
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join(u'|').toStdString();
    ASSERT_EQ(komponenty(plna).size(), Mez);

    // A component of a name the page does not hold yet: nothing asks for another.
    naSchranku(CF_QXCOMPONENT, zaznam(zdroj.findChild<QWidget*>(QStringLiteral("Obrazek2"))));
    plna.Jadro().Dokument().StrankaUlozena(plna);
    const QByteArray pred = zaznamyKomponent(plna);
    plna.VlozKomponentu();
    EXPECT_EQ(zpravy.Messages, QStringList{Format(Texty::sStrankaJePlna, {QString::number(Mez)})});
    EXPECT_EQ(komponenty(plna).size(), Mez);
    EXPECT_FALSE(plna.Zmenena());
    EXPECT_EQ(zaznamyKomponent(plna), pred);
}

// Cut takes the component off its page onto the clipboard; a second copy replaces the first.
TEST_F(Schranka, CutMovesAndTheLastCopyWins)
{
    auto* tlacitko = zdroj.findChild<QWidget*>(QStringLiteral("Dalsi"));
    auto* napis = zdroj.findChild<QWidget*>(QStringLiteral("Napis1"));
    ASSERT_TRUE(tlacitko && napis);
    const QByteArray zaznamNapisu = zaznam(napis);

    zdroj.Selector->SelectControl(tlacitko);
    zdroj.KopirujKomponentu();
    zdroj.Selector->SelectControl(napis);
    zdroj.VyjmiKomponentu();
    EXPECT_EQ(zdroj.findChild<QWidget*>(QStringLiteral("Napis1")), nullptr);
    EXPECT_TRUE(zdroj.Zmenena());

    cil.VlozKomponentu();
    ASSERT_EQ(komponenty(cil).size(), 1);
    EXPECT_EQ(zaznam(komponenty(cil).front()), zaznamNapisu);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{CF_QXCOMPONENT})
        << "only the private format is placed";

    // Nothing selected: copy and cut leave the clipboard as it is.
    zdroj.Selector->SelectControl(nullptr);
    zdroj.KopirujKomponentu();
    zdroj.VyjmiKomponentu();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(CF_QXCOMPONENT), zaznamNapisu);
    EXPECT_NE(zdroj.findChild<QWidget*>(QStringLiteral("Dalsi")), nullptr);
}

// The master page takes only label, rich text, countdown, button and image, each named with '_';
// a pasted button loses its smoothing there.
TEST_F(Schranka, MasterPageRefusesKindsItCannotHoldAndWantsItsOwnNames)
{
    TdesignStranka predloha{editor};
    predloha.NastavPredlohu(true);
    // Whether the master page takes the kind, by its record tag.
    const QHash<QString, bool> prijata = {
        {"btn", true}, {"lbl", true}, {"img", true}, {"rtt", true}, {"bud", true},
        {"klk", false}, {"edt", false}, {"moz", false}, {"slv", false}, {"nhc", false},
    };
    for (QWidget* k : komponenty(zdroj)) {
        const QString tag = TagDruhu(DruhKomponenty(k));
        ASSERT_TRUE(prijata.contains(tag));
        const QString jmeno = k->objectName();
        zdroj.Selector->SelectControl(k);
        zdroj.KopirujKomponentu();
        zpravy.Messages.clear();
        Prejmenovani odpovedi({QString()});
        const auto pocet = komponenty(predloha).size();
        predloha.VlozKomponentu();
        if (!prijata[tag]) {
            EXPECT_EQ(zpravy.Messages,
                      QStringList{QStringLiteral("Komponentu '%1' nelze vložit na předlohu stránek.").arg(jmeno)});
            EXPECT_TRUE(odpovedi.Hlasky.isEmpty()) << tag.toStdString();
            EXPECT_EQ(komponenty(predloha).size(), pocet) << tag.toStdString();
            continue;
        }
        EXPECT_TRUE(zpravy.Messages.isEmpty()) << tag.toStdString();
        EXPECT_EQ(odpovedi.Hlasky,
                  QStringList{QStringLiteral("'%1' není platné jméno komponenty!\rJména komponent na předloze stránek "
                                             "musí začínat '_'.")
                                  .arg(jmeno)});
        ASSERT_EQ(komponenty(predloha).size(), pocet + 1) << tag.toStdString();
        EXPECT_TRUE(predloha.Selector->SelectedControl->objectName().startsWith(u'_')) << tag.toStdString();
        if (auto* b = qobject_cast<TbaseButton*>(predloha.Selector->SelectedControl.data())) {
            EXPECT_FALSE(b->Antialiasing());
        }
    }
}

// ---------------------------------------------------------------- between two running editors

// One side of the test below, run in a process of its own on a shared X display: "kopie" copies
// the button of the every-kind page and serves the clipboard until its input closes; "vlozeni"
// pastes onto a page that already has a component of that name and says on its output what it
// got.
TEST(SchrankaMeziProcesy, DISABLED_JednaStrana)
{
    const QByteArray role = qgetenv("QUILORA_SCHRANKA_ROLE");
    if (role.isEmpty())
        GTEST_SKIP() << "run by the test in another process";
    TJadroBezOkna editor;
    QTextStream out(stdout);
    if (role == "kopie") {
        fixtures::Page p;
        p.Components = designfix::KazdyDruh();
        TdesignStranka zdroj{editor};
        designfix::Nacti(zdroj, fixtures::PageRecord(p));
        zdroj.Selector->SelectControl(zdroj.findChild<QWidget*>(QStringLiteral("Dalsi")));
        zdroj.KopirujKomponentu();
        out << "zkopirovano\n";
        out.flush();
        QEventLoop smycka;
        QSocketNotifier vstup(0, QSocketNotifier::Read);
        QObject::connect(&vstup, &QSocketNotifier::activated, &smycka, &QEventLoop::quit);
        QTimer::singleShot(60000, &smycka, &QEventLoop::quit);
        smycka.exec();
        return;
    }
    TdesignStranka cil{editor};
    cil.SetName(QStringLiteral("Cil"));
    auto* stejne = VytvorDesignKomponentu(TDruhKomponenty::Napis, &cil);
    stejne->setObjectName(QStringLiteral("Dalsi"));
    Prejmenovani odpovedi({QString()});
    cil.VlozKomponentu();
    QWidget* vlozena = cil.Selector->SelectedControl;
    out << "hlaska " << odpovedi.Hlasky.join(u'|') << "\n";
    out << "jmeno " << (vlozena ? vlozena->objectName() : QStringLiteral("-")) << "\n";
    if (vlozena && vlozena != stejne) {
        vlozena->setObjectName(QStringLiteral("Dalsi"));
        out << "zaznam " << QString::fromLatin1(zaznam(vlozena).toHex()) << "\n";
    }
    out.flush();
}

// Copied in one running editor, a component pastes in another through the system clipboard:
// the same record, renamed there because the name is taken.
TEST(SchrankaMeziProcesy, AComponentCopiedInOneEditorPastesInAnotherUnderANewName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no X server to share a clipboard on";
    fixtures::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "the X server gave no display";

    auto strana = [&](QProcess& p, const char* role) {
        QProcessEnvironment env = displej.Prostredi();
        env.insert(QStringLiteral("QUILORA_SCHRANKA_ROLE"), QString::fromLatin1(role));
        // Run whole, not as a shard of the run around it: a shard may hold no test at all.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SchrankaMeziProcesy.DISABLED_JednaStrana"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
        return p.waitForStarted(10000);
    };
    QProcess kopie;
    ASSERT_TRUE(strana(kopie, "kopie"));
    QByteArray vystupKopie;
    for (int i = 0; i < 300 && !vystupKopie.contains("zkopirovano"); ++i)
        if (kopie.waitForReadyRead(100))
            vystupKopie += kopie.readAllStandardOutput();
    ASSERT_TRUE(vystupKopie.contains("zkopirovano")) << vystupKopie.toStdString() << kopie.readAllStandardError().toStdString();

    QProcess vlozeni;
    ASSERT_TRUE(strana(vlozeni, "vlozeni"));
    ASSERT_TRUE(vlozeni.waitForFinished(60000));
    const QStringList radky = QString::fromUtf8(vlozeni.readAllStandardOutput()).split(u'\n');
    kopie.closeWriteChannel();
    EXPECT_TRUE(kopie.waitForFinished(10000));

    auto hodnota = [&radky](const QString& klic) {
        for (const QString& r : radky)
            if (r.startsWith(klic + u' '))
                return r.mid(klic.size() + 1);
        return QStringLiteral("(none)");
    };
    // What the other editor copied: the button of the every-kind page.
    fixtures::Page p;
    p.Components = designfix::KazdyDruh();
    TJadroBezOkna jadro;
    TdesignStranka zdroj{jadro};
    designfix::Nacti(zdroj, fixtures::PageRecord(p));
    QWidget* dalsi = zdroj.findChild<QWidget*>(QStringLiteral("Dalsi"));
    NastavPoradiKomponenty(dalsi, 1); // first and last in the tab order of a page holding a label only
    const QByteArray puvodni = zaznam(dalsi);

    EXPECT_EQ(hodnota(QStringLiteral("hlaska")), QStringLiteral("Komponenta jménem 'Dalsi' už na stránce existuje!"))
        << radky.join(u'\n').toStdString();
    EXPECT_EQ(hodnota(QStringLiteral("jmeno")), QStringLiteral("Tlacitko1"));
    EXPECT_EQ(hodnota(QStringLiteral("zaznam")), QString::fromLatin1(puvodni.toHex()))
        << "only the name and the tab order differ";
}

} // namespace
