// The whole system as a teacher uses it: a test authored in the editor only through its windows,
// menus, dialogs and keys; checked, saved in both forms and run inside the editor; then the saved
// files played by the real player, answered by a pupil's clicks and keys, and the results file
// it writes compared line by line.
#include "EditorDriver.h"
#include "KrokyBehu.h"
#include "../player/PlayerFixtures.h"

#include "DefinicePrechodu.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_moznosti.h"
#include "d_komponenty.h"
#include "dlgEditaceCykluUnit.h"
#include "dlgEditacePodminkyUnit.h"
#include "dlgPromenneUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "r_edit.h"
#include "r_moznosti.h"
#include "r_napis.h"
#include "r_tlacitko.h"
#include "CodePage.h"
#include "MenuSestaveniAkce.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_slovul.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include "QtPrinters.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>

using namespace e2e;

namespace {

// A cell of a dialog's grid typed as the author types it: a click on the cell, F2 opens its
// editor, the text replaces what was there, Return ends the edit.
void NapisDoBunky(QTableWidget* t, int radek, int sloupec, const QString& text)
{
    ASSERT_NE(t, nullptr);
    const QPoint bod = t->visualRect(t->model()->index(radek, sloupec)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, bod);
    ASSERT_EQ(t->currentRow(), radek) << t->isVisible() << " " << t->width() << "x" << t->height() << " " << bod.x() << "," << bod.y() << " " << t->window()->isActiveWindow() << t->window()->metaObject()->className();
    ASSERT_EQ(t->currentColumn(), sloupec);
    QTest::keyClick(t, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* l : t->viewport()->findChildren<QLineEdit*>())
        if (l->isVisible())
            editor = l;
    ASSERT_NE(editor, nullptr) << "no cell editor at " << radek << "," << sloupec;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    Pis(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the text from its editor in a queued call.
    QCoreApplication::processEvents();
    ASSERT_EQ(t->item(radek, sloupec) ? t->item(radek, sloupec)->text() : QString(), text);
}

// The page's basic fields: its name, title and size, and whether the master page's components
// show on it.
void VlastnostiStranky(Tv_stranka_dlg& d, const QString& jmeno, const QString& nadpis, bool komponentyPredlohy)
{
    NaZalozku(d, QStringLiteral("tabZakladni"));
    Napis(d, QStringLiteral("edtJmeno"), jmeno);
    Napis(d, QStringLiteral("edtNadpis"), nadpis);
    Napis(d, QStringLiteral("edtSirka"), QStringLiteral("560"));
    Napis(d, QStringLiteral("edtVyska"), QStringLiteral("420"));
    auto* c = Najdi<QCheckBox>(d, QStringLiteral("ckbPouzitKomponenty"));
    if (c && c->isChecked() != komponentyPredlohy)
        Klikni(c);
}

// The file dialog `akce` opens answered with a name typed into its name line and the form chosen
// in its panel.
void UlozJako(const QString& soubor, const char* forma, const std::function<void()>& akce)
{
    Otevre<QFileDialog>(akce, [soubor, forma](QFileDialog& d) {
        Klikni(d, QString::fromLatin1(forma));
        auto* jmeno = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        jmeno->selectAll();
        Pis(jmeno, soubor);
        QTest::keyClick(jmeno, Qt::Key_Return);
    }, forma);
}

// The file dialogs that ask where each page of a test saved page by page goes, answered with
// the name they offer, in the test's folder, until `Konec`. The names offered are kept.
struct UkladaniStranek {
    explicit UkladaniStranek(const QString& slozka) : m_slozka(slozka) { dalsi(); }
    ~UkladaniStranek() { m_cekany->Zrusen = true; }
    QStringList Nabidnute;

private:
    void dalsi()
    {
        m_cekany = Odpovez<QFileDialog>([this](QFileDialog& d) {
            auto* jmeno = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            const QString nabizeny = jmeno->text();
            Nabidnute << nabizeny;
            dalsi();
            jmeno->selectAll();
            Pis(jmeno, QDir(m_slozka).filePath(nabizeny));
            QTest::keyClick(jmeno, Qt::Key_Return);
        }, "page", Texty::sUlozeniStrankyNaDisk.section(u'%', 0, 0));
    }
    QString m_slozka;
    std::shared_ptr<CekanyDialog> m_cekany;
};

// The results file the run saves: the pupil answered "Praha" on the first page, chose the right
// colour on the second, read the help page and left the word problem unsolved. Its first line
// carries the date and time of the run and is compared apart.
const QStringList kVysledky = {
    "--------------------------------",
    "Stránka: Úvod",
    "Celkový zisk bodů na stránce: 1 bod",
    "",
    "Editační řádek 'Mesto'",
    "   Zadaná odpověď: Praha",
    "",
    "   SPRÁVNÁ ODPOVĚĎ!",
    "   ZISK: 1 bod",
    "",
    "--------------------------------",
    "Nápověda přečtena",
    "Výborně!",
    "Stránka: Otázky",
    "Celkový zisk bodů na stránce: 1 bod (podle času 100%, tj. 1 bod)",
    "",
    // The page lists its components in child order: the countdown, drawn on the page, before
    // the windowed options placed ahead of it.
    "Budík 'Budik'",
    "   Uplynulo 0 sekund z časového limitu 300 sekund.",
    "   Zisk 100% bodů.",
    "",
    "Možnosti 'Barva'",
    "   Zadaná odpověď - byly označeny tyto položky:",
    "        č.2 - Modrou",
    "",
    "   SPRÁVNÁ ODPOVĚĎ!",
    "   ZISK: 1 bod (podle času 100%, tj. 1 bod)",
    "",
    "Slovní úloha 'Uloha'",
    "   Zadaná odpověď - postup výpočtu: ",
    "",
    "   ŠPATNÁ ODPOVĚĎ!",
    "   ZISK: 0 bodů (podle času 100%, tj. 0 bodů)",
    "   ",
    "   Správný postup je '3*12'.",
    "",
    "--------------------------------",
    "Body: 2, pokusů: 4",
    "",
};

// The lines of a results file after its first one, which goes to `prvni`. The countdown's line
// says how many seconds the pupil took; any time within the table's first row (120 s, full
// points) reads as no time at all.
QStringList RadkyVysledku(const QString& soubor, QString& prvni)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file %1>").arg(soubor)};
    QStringList radky = Cp1250ToString(f.readAll()).split(QStringLiteral("\r\n"));
    prvni = radky.isEmpty() ? QString() : radky.takeFirst();
    static const QRegularExpression cas(QStringLiteral("^   Uplynul[aoy]? (\\d+) sekund[ay]? z časového limitu 300 sekund\\.$"));
    for (QString& r : radky)
        if (const auto shoda = cas.match(r); shoda.hasMatch() && shoda.captured(1).toInt() < 120)
            r = QStringLiteral("   Uplynulo 0 sekund z časového limitu 300 sekund.");
    return radky;
}

// Where the pupil clicks, in the coordinates of the page window that shows it.
QPoint Stred(const QWidget* stranka, const QString& jmeno)
{
    const QWidget* k = stranka ? stranka->findChild<QWidget*>(jmeno) : nullptr;
    EXPECT_NE(k, nullptr) << jmeno.toStdString();
    return k ? k->geometry().center() : QPoint();
}
QPoint ZnackaPolozky(const QWidget* stranka, const QString& jmeno, int polozka)
{
    const auto* g = stranka ? stranka->findChild<const TbaseMoznosti*>(jmeno) : nullptr;
    EXPECT_NE(g, nullptr) << jmeno.toStdString();
    if (!g)
        return {};
    const QRect r = g->ItemButtons()[static_cast<size_t>(polozka)]->geometry();
    return g->pos() + r.topLeft() + QPoint(g->CheckSize() / 2 + 1, r.height() / 2);
}

template <class T>
T* NaStrance(TTestLauncher* launcher, const QString& jmeno)
{
    TrtStranka* s = launcher->AktualniStranka();
    T* k = s ? s->findChild<T*>(jmeno) : nullptr;
    EXPECT_NE(k, nullptr) << jmeno.toStdString() << " on " << (s ? s->objectName().toStdString() : "no page");
    return k;
}

} // namespace

TEST(Scenar, ATestAuthoredThroughTheEditorIsCheckedSavedRunAndPlayed)
{
    Editor e;
    TfrmMain& m = e.Okno();
    const QStringList& zpravy = e.Dialogy.Zpravy;
    const QString slozkaTestu = e.Slozka.filePath(QStringLiteral("testy"));
    ASSERT_TRUE(QDir().mkpath(slozkaTestu));

    // ---- a new test at the expert level
    e.Menu("Action_UrovenOvladaniExpert");
    e.Klavesa(QKeySequence(Qt::CTRL | Qt::Key_N));
    ASSERT_EQ(m.Dokument().PocetStranek(), 1);
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);

    // ---- the variable the test counts its attempts in
    e.Menu("Action_UkazSeznamPromennych");
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(m.SeznamPromennych());
    ASSERT_NE(promenne, nullptr);
    Otevre<TdlgDefNovePromenne>([promenne] { KlikniNaAkci(promenne->Action_NovaPromenna()); },
                                [](TdlgDefNovePromenne& d) {
                                    d.EditJmeno()->setFocus();
                                    Pis(d.EditJmeno(), QStringLiteral("pokus"));
                                    EXPECT_EQ(d.Typ(), TypCislo);
                                    d.EditPocReal()->selectAll();
                                    Pis(d.EditPocReal(), QStringLiteral("0"));
                                    Klikni(d.OKBtn());
                                });
    ASSERT_GE(IndexPromenneVSeznamu(m.Dokument().Promenne(), QStringLiteral("pokus")), 0);

    // ---- the master page: a shared button that calls the help page (names there begin with "_")
    e.Menu("Action_EditovatPredlohuStranek");
    ASSERT_EQ(m.RezimEditoru, reEditacePredlohy);
    TdesignStranka* predloha = m.Dokument().DesignovaPredloha();
    ASSERT_NE(predloha, nullptr);
    ASSERT_NE(e.Umisti(predloha, "tbtnTlacitko", QPoint(330, 60)), nullptr);
    e.Vlastnosti<Tv_tlacitko_dlg>(predloha, QPoint(335, 65), [](Tv_tlacitko_dlg& d) {
        NaZalozku(d, QStringLiteral("tabZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("_Napoveda"));
        Napis(d, QStringLiteral("edtText"), QStringLiteral("Nápověda"));
        SeznamAkci a(d);
        a.PridejAkci(QStringLiteral("vol"), QStringLiteral("edtIdVolani"), QStringLiteral("_napoveda"));
        EXPECT_EQ(a.Tvar(), QStringLiteral("0vol:_napoveda"));
    });
    ASSERT_NE(predloha->findChild<QWidget*>(QStringLiteral("_Napoveda")), nullptr) << zpravy.join(u'|').toStdString();
    e.Menu("Action_EditovatStrankyTestu");
    ASSERT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();

    // ---- page 1 "Uvod": a label with an expression, an edit line and a button that scores
    TdesignStranka* uvod = m.Dokument().DesignovaStranka(0);
    e.Vlastnosti<Tv_stranka_dlg>(uvod, QPoint(400, 280), [](Tv_stranka_dlg& d) {
        VlastnostiStranky(d, QStringLiteral("Uvod"), QStringLiteral("Úvod"), true);
        SeznamAkci a(d);
        a.PridejAkci(QStringLiteral("prir"), [](QWidget& akce) {
            Napis(akce, QStringLiteral("edtPromenna"), QStringLiteral("pokus"));
            Napis(akce, QStringLiteral("edtVyraz"), QStringLiteral("pokus+1"));
        });
        EXPECT_EQ(a.Tvar(), QStringLiteral("0prir:pokus:=pokus+1"));
    });
    ASSERT_EQ(e.Stranka(QStringLiteral("Uvod")), uvod);
    ASSERT_NE(e.Umisti(uvod, "tbtnNapis", QPoint(20, 20)), nullptr);
    e.Vlastnosti<Tv_label_dlg>(uvod, QPoint(25, 25), [](Tv_label_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Pozdrav"));
        NaZalozku(d, QStringLiteral("TabSheetNapis"));
        Napis(d, QStringLiteral("MemoText"), QStringLiteral("Pokus č. [pokus]"));
    });
    ASSERT_NE(e.Umisti(uvod, "tbtnEditacniRadek", QPoint(20, 80)), nullptr);
    e.Vlastnosti<Tv_editradek_dlg>(uvod, QPoint(25, 85), [](Tv_editradek_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Mesto"));
        NaZalozku(d, QStringLiteral("TabSheetBody"));
        Napis(d, QStringLiteral("MemoSpravnaOdpovedRetezec"), QStringLiteral("Praha"));
    });
    ASSERT_NE(e.Umisti(uvod, "tbtnTlacitko", QPoint(20, 140)), nullptr);
    e.Vlastnosti<Tv_tlacitko_dlg>(uvod, QPoint(25, 145), [](Tv_tlacitko_dlg& d) {
        NaZalozku(d, QStringLiteral("tabZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Dalsi"));
        Napis(d, QStringLiteral("edtText"), QStringLiteral("Dále"));
        SeznamAkci a(d);
        a.PridejAkci(QStringLiteral("body"), {});
        a.PridejAkci(QStringLiteral("zapv"), {});
        a.PridejAkci(QStringLiteral("kon"), QStringLiteral("edtIdKonce"), QStringLiteral("dalsi"));
        EXPECT_EQ(a.Tvar(), QStringLiteral("0body | 0zapv | 0kon:dalsi"));
    });
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();

    // ---- pages 2 and 3, made from the menu
    e.Menu("Action_NovaStranka");
    e.Menu("Action_NovaStranka");
    ASSERT_EQ(m.Dokument().PocetStranek(), 3);
    TdesignStranka* otazky = m.Dokument().DesignovaStranka(1);
    TdesignStranka* napoveda = m.Dokument().DesignovaStranka(2);
    e.Vlastnosti<Tv_stranka_dlg>(otazky, QPoint(400, 280), [](Tv_stranka_dlg& d) {
        VlastnostiStranky(d, QStringLiteral("Otazky"), QStringLiteral("Otázky"), true);
    });
    e.Vlastnosti<Tv_stranka_dlg>(napoveda, QPoint(400, 280), [](Tv_stranka_dlg& d) {
        VlastnostiStranky(d, QStringLiteral("Napoveda"), QStringLiteral("Nápověda"), false);
    });

    // ---- page 2 "Otazky": an options group, a countdown with its time table, a word problem
    ASSERT_NE(e.Umisti(otazky, "tbtnMoznosti", QPoint(10, 10)), nullptr);
    e.Vlastnosti<Tv_moznosti_dlg>(otazky, QPoint(15, 15), [](Tv_moznosti_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Barva"));
        Klikni(d, QStringLiteral("rdbJedna"));
        NaZalozku(d, QStringLiteral("TabSheetPolozky"));
        KlikniNaAkci(d.Action_InsRow);
        KlikniNaAkci(d.Action_InsRow);
        NapisDoBunky(d.qxStringGridPolozky, 0, 0, QStringLiteral("Zelenou"));
        NapisDoBunky(d.qxStringGridPolozky, 1, 0, QStringLiteral("Modrou"));
        const QPoint spravne =
            d.qxStringGridPolozky->visualRect(d.qxStringGridPolozky->model()->index(1, Tv_moznosti_dlg::colBody)).center();
        QTest::mouseDClick(d.qxStringGridPolozky->viewport(), Qt::LeftButton, {}, spravne);
    });
    ASSERT_NE(e.Umisti(otazky, "tbtnOmezovacCasu", QPoint(300, 10)), nullptr);
    e.Vlastnosti<Tv_budik_dlg>(otazky, QPoint(305, 15), [](Tv_budik_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Budik"));
        Napis(d, QStringLiteral("edtLimitM"), QStringLiteral("5"));
        Napis(d, QStringLiteral("edtLimitS"), QStringLiteral("0"));
        NaZalozku(d, QStringLiteral("TabSheetModifikace"));
        NapisDoBunky(d.StringGridModifikace, 0, 1, QStringLiteral("100"));
        NapisDoBunky(d.StringGridModifikace, 0, 0, QStringLiteral("120"));
        NapisDoBunky(d.StringGridPosledni, 0, 1, QStringLiteral("50"));
    });
    ASSERT_NE(e.Umisti(otazky, "tbtnSlovniUloha", QPoint(10, 150)), nullptr);
    e.Vlastnosti<Tv_slovul_dlg>(otazky, QPoint(15, 155), [](Tv_slovul_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Uloha"));
        NaZalozku(d, QStringLiteral("TabSheetZadani"));
        NapisDoBunky(d.StringGridUdaje, 0, 0, QStringLiteral("Jablek v koši"));
        NapisDoBunky(d.StringGridUdaje, 0, 1, QStringLiteral("12"));
        KlikniNaAkci(d.Action_InsRow);
        const int novy = d.StringGridUdaje->currentRow();
        ASSERT_EQ(d.StringGridUdaje->rowCount(), 2);
        NapisDoBunky(d.StringGridUdaje, novy, 0, QStringLiteral("Košů"));
        NapisDoBunky(d.StringGridUdaje, novy, 1, QStringLiteral("3"));
        NaZalozku(d, QStringLiteral("TabSheetBody"));
        Napis(d, QStringLiteral("MemoSpravnePostupy"), QStringLiteral("[1]*[2]"));
    });
    // The button that scores the page by the time used, praises a good score, counts three
    // attempts in a loop, writes the results record, saves it and ends the page.
    ASSERT_NE(e.Umisti(otazky, "tbtnTlacitko", QPoint(400, 330)), nullptr);
    e.Vlastnosti<Tv_tlacitko_dlg>(otazky, QPoint(405, 335), [](Tv_tlacitko_dlg& d) {
        NaZalozku(d, QStringLiteral("tabZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Hotovo"));
        Napis(d, QStringLiteral("edtText"), QStringLiteral("Hotovo"));
        SeznamAkci a(d);
        a.PridejAkciZMenu(QStringLiteral("bodyc___Budik"));
        a.PridejStrukturu<TdlgEditacePodminky>("Action_NovaPodminka", [](TdlgEditacePodminky& p) {
            Napis(p, QStringLiteral("edtLeva"), QStringLiteral("BODY"));
            auto* op = Najdi<QComboBox>(p, QStringLiteral("edtOperator"));
            op->setCurrentIndex(op->findText(QStringLiteral(">=")));
            Napis(p, QStringLiteral("edtPrava"), QStringLiteral("2"));
        });
        a.PridejAkci(QStringLiteral("zapz"), QStringLiteral("edtTextDeniku"), QStringLiteral("Výborně!"));
        a.VyberUzel(3);
        a.PridejStrukturu<TdlgEditaceCyklu>("Action_NovyCyklus", [](TdlgEditaceCyklu& c) {
            Napis(c, QStringLiteral("edtPocetOpakovani"), QStringLiteral("3"));
        });
        a.PridejAkciZMenu(QStringLiteral("incprom__POKUS_R"), QStringLiteral("1"));
        a.VyberUzel(6);
        a.PridejAkci(QStringLiteral("zapv"), {});
        a.PridejAkci(QStringLiteral("zapz"), QStringLiteral("edtTextDeniku"), QStringLiteral("Body: [BODY], pokusů: [pokus]"));
        a.PridejAkci(QStringLiteral("zazu"), QStringLiteral("edtNazevSouboru"), QStringLiteral("vysledky"));
        a.PridejAkci(QStringLiteral("kon"), QStringLiteral("edtIdKonce"), QStringLiteral("dalsi"));
        EXPECT_EQ(a.Tvar(), QStringLiteral("0bodyc:Budik | 0podmp:BODY>=2 | 1zapz:Výborně! | 0kpodm | 0cyklf:3 | "
                                           "1prir:POKUS:=POKUS+1 | 0kcykl | 0zapv | 0zapz:Body: [BODY], pokusů: [pokus] | "
                                           "0zazu:vysledky | 0kon:dalsi"));
    });
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();

    // ---- page 3 "Napoveda", called from the master page's button: a hint and the way back
    ASSERT_NE(e.Umisti(napoveda, "tbtnNapis", QPoint(20, 20)), nullptr);
    e.Vlastnosti<Tv_label_dlg>(napoveda, QPoint(25, 25), [](Tv_label_dlg& d) {
        NaZalozku(d, QStringLiteral("TabSheetZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Rada"));
        NaZalozku(d, QStringLiteral("TabSheetNapis"));
        Napis(d, QStringLiteral("MemoText"), QStringLiteral("Zatím máte [BODY] b."));
    });
    ASSERT_NE(e.Umisti(napoveda, "tbtnTlacitko", QPoint(20, 80)), nullptr);
    e.Vlastnosti<Tv_tlacitko_dlg>(napoveda, QPoint(25, 85), [](Tv_tlacitko_dlg& d) {
        NaZalozku(d, QStringLiteral("tabZakladni"));
        Napis(d, QStringLiteral("edtJmeno"), QStringLiteral("Zpet"));
        Napis(d, QStringLiteral("edtText"), QStringLiteral("Zpět"));
        SeznamAkci a(d);
        a.PridejAkci(QStringLiteral("zapz"), QStringLiteral("edtTextDeniku"), QStringLiteral("Nápověda přečtena"));
        a.PridejAkci(QStringLiteral("kon"), QStringLiteral("edtIdKonce"), QStringLiteral("zpet"));
    });
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();

    // ---- the transitions: Uvod -> Otazky -> end; the master page's call -> Napoveda -> return
    QStringList prechody;
    Otevre<TfrmEditacePrechodu>([&e] { e.Menu("Action_DefinicePrechodu"); }, [&prechody](TfrmEditacePrechodu& okno) {
        OknoPrechodu o{okno};
        o.Stranka(QStringLiteral("Uvod"), 0, 0);
        o.Stranka(QStringLiteral("Otazky"), 2, 0);
        o.Znacka(dzKonecTestu, 4, 0);
        // The master page's marker stands where the editor put it, its call beside it.
        int radekPredlohy = -1;
        for (const QString& r : o.Radky())
            if (r.section(u',', 2, 2) == u"M")
                radekPredlohy = r.section(u',', 1, 1).toInt();
        ASSERT_GT(radekPredlohy, 0) << o.Radky().join(u' ').toStdString();
        o.Stranka(QStringLiteral("Napoveda"), 2, radekPredlohy);
        o.Znacka(dzNavratZVolani, 4, radekPredlohy);
        prechody = o.Radky();
        Klikni(okno, QStringLiteral("OKBtn"));
    });
    EXPECT_EQ(m.Dokument().Prechody(), prechody);
    ASSERT_EQ(prechody.size(), 10) << prechody.join(u' ').toStdString();
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();

    // ---- the test check finds nothing to mend
    e.Klavesa(QKeySequence(Qt::CTRL | Qt::Key_K));
    auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(m.NastrojoveOkno(noKontrolaTestu));
    ASSERT_NE(kontrola, nullptr);
    QStringList nalezy;
    for (const TVysledekKontroly& v : kontrola->Vysledky())
        nalezy << QString::number(v.Zaznam.Zavaznost) + u' ' + v.Text;
    EXPECT_EQ(kontrola->PocetChyb(), 0) << nalezy.join(u'|').toStdString();
    EXPECT_EQ(kontrola->PocetUpozorneni(), 0) << nalezy.join(u'|').toStdString();

    // ---- saved page by page, then in one file
    const QString tst = QDir(slozkaTestu).filePath(QStringLiteral("scitani.tst"));
    const QString tpt = QDir(slozkaTestu).filePath(QStringLiteral("scitani.tpt"));
    {
        // The test's file first, then each page's.
        UkladaniStranek stranky(slozkaTestu);
        UlozJako(tst, "PoStrankachBtn", [&e] { e.Klavesa(QKeySequence(Qt::CTRL | Qt::Key_S)); });
        EXPECT_EQ(stranky.Nabidnute, (QStringList{"Uvod", "Otazky", "Napoveda"}));
    }
    EXPECT_EQ(m.Dokument().JmenoSouboru(), tst);
    EXPECT_TRUE(QFileInfo::exists(tst));
    EXPECT_FALSE(m.Dokument().JeZmenen());
    UlozJako(tpt, "DoJednohoSouboruBtn", [&e] { e.Menu("Action_UlozitTestJako"); });
    EXPECT_EQ(m.Dokument().JmenoSouboru(), tpt);
    EXPECT_TRUE(QFileInfo::exists(tpt));
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    QStringList soubory = QDir(slozkaTestu).entryList(QDir::Files);
    soubory.sort();
    EXPECT_EQ(soubory, (QStringList{"Napoveda.str", "Otazky.str", "Uvod.str", "scitani.tpt", "scitani.tst"}));

    // ---- run inside the editor (F9): the pupil answers, reads the help page and finishes
    TTestLauncher* beh = m.TestLauncher;
    QStringList videno;
    KrokyBehu kroky(beh, {
        [&] {
            EXPECT_EQ(m.RezimEditoru, reBehTestu);
            videno << beh->AktualniStranka()->objectName();
            // The page's own list has counted the attempt, and the label shows it.
            if (auto* l = NaStrance<TrtLabel>(beh, QStringLiteral("Pozdrav")))
                videno << l->Caption();
            if (auto* edit = NaStrance<TrtEdit>(beh, QStringLiteral("Mesto"))) {
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClicks(edit, QStringLiteral("Praha"));
            }
            if (auto* b = NaStrance<TrtButton>(beh, QStringLiteral("Dalsi")))
                QTest::mouseClick(b, Qt::LeftButton);
        },
        [&] {
            videno << beh->AktualniStranka()->objectName();
            if (auto* g = NaStrance<TrtMoznosti>(beh, QStringLiteral("Barva")))
                QTest::mouseClick(g->ItemButtons()[1], Qt::LeftButton);
            // The master page's button, lent to the page.
            if (auto* b = NaStrance<TrtButton>(beh, QStringLiteral("_Napoveda")))
                QTest::mouseClick(b, Qt::LeftButton);
        },
        [&] {
            videno << beh->AktualniStranka()->objectName();
            if (auto* l = NaStrance<TrtLabel>(beh, QStringLiteral("Rada")))
                videno << l->Caption();
            if (auto* b = NaStrance<TrtButton>(beh, QStringLiteral("Zpet")))
                QTest::mouseClick(b, Qt::LeftButton);
        },
        [&] {
            videno << beh->AktualniStranka()->objectName();
            if (auto* b = NaStrance<TrtButton>(beh, QStringLiteral("Hotovo")))
                QTest::mouseClick(b, Qt::LeftButton);
        },
    });
    QSignalSpy konec(beh, &TTestLauncher::OnFinished);
    e.Klavesa(QKeySequence(Qt::Key_F9));
    EXPECT_EQ(kroky.Hotovo, 4u);
    EXPECT_EQ(konec.count(), 1);
    EXPECT_EQ(videno, (QStringList{"Uvod", "Pokus č. 1", "Otazky", "Napoveda", "Zatím máte 1 b.", "Otazky"}));
    EXPECT_EQ(m.RezimEditoru, reEditaceStranek);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    QString prvni;
    EXPECT_EQ(RadkyVysledku(QDir(slozkaTestu).filePath(QStringLiteral("vysledky_001.txt")), prvni), kVysledky);
    EXPECT_TRUE(prvni.startsWith(QStringLiteral("Záznam ze dne "))) << prvni.toStdString();

    // ---- both saved forms played by the real player on a display of its own, the pupil working
    // it with the mouse and the keyboard as in the editor's run
    const QString quilrun = QStringLiteral(QUILORA_BINARY_DIR "/bin/quilrun");
    ASSERT_TRUE(QFileInfo::exists(quilrun)) << quilrun.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) << "tools/setup installs xvfb";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "tools/setup installs xdotool";
    const QPoint mesto = Stred(uvod, QStringLiteral("Mesto")), dalsi = Stred(uvod, QStringLiteral("Dalsi"));
    const QPoint modrou = ZnackaPolozky(otazky, QStringLiteral("Barva"), 1);
    const QPoint pomoc = Stred(predloha, QStringLiteral("_Napoveda")), hotovo = Stred(otazky, QStringLiteral("Hotovo"));
    const QPoint zpet = Stred(napoveda, QStringLiteral("Zpet"));
    const QString program = e.Slozka.filePath(QStringLiteral("quilrun"));
    ASSERT_TRUE(QFile::copy(quilrun, program));
    QFile(program).setPermissions(QFile::permissions(quilrun));
    playerfix::Displej displej;
    ASSERT_FALSE(displej.Jmeno.isEmpty()) << "Xvfb did not start";
    int cislo = 1;
    for (const QString& forma : {QStringLiteral("tst"), QStringLiteral("tpt")}) {
        SCOPED_TRACE(forma.toStdString());
        playerfix::WriteIni(e.Slozka.filePath(QStringLiteral("quilrun.ini")),
                            {QStringLiteral("testy\\scitani.") + forma + QStringLiteral("=Sčítání")});
        QProcess hrac;
        hrac.setProcessEnvironment(displej.Prostredi());
        hrac.setProcessChannelMode(QProcess::MergedChannels);
        hrac.start(program, {});
        ASSERT_TRUE(hrac.waitForStarted(10000));
        // Page windows are found by the ends of their titles.
        const QString okUvod = displej.Okno(QStringLiteral("vod$"));
        ASSERT_FALSE(okUvod.isEmpty()) << hrac.readAll().constData();
        ASSERT_TRUE(displej.CekejNaKlid(okUvod));
        displej.Klikni(okUvod, mesto);
        displej.Pis(QStringLiteral("Praha"));
        displej.Klikni(okUvod, dalsi);
        const QString okOtazky = displej.Okno(QStringLiteral("zky$"));
        ASSERT_FALSE(okOtazky.isEmpty()) << hrac.readAll().constData();
        ASSERT_TRUE(displej.CekejNaKlid(okOtazky));
        displej.Klikni(okOtazky, modrou);
        displej.Klikni(okOtazky, pomoc);
        const QString okNapoveda = displej.Okno(QStringLiteral("pov"));
        ASSERT_FALSE(okNapoveda.isEmpty()) << hrac.readAll().constData();
        ASSERT_TRUE(displej.CekejNaKlid(okNapoveda));
        displej.Klikni(okNapoveda, zpet);
        // Back on the calling page once the called one is gone.
        ASSERT_TRUE(displej.CekejNaZavreni(QStringLiteral("pov")));
        const QString okZpet = displej.Okno(QStringLiteral("zky$"));
        ASSERT_FALSE(okZpet.isEmpty()) << hrac.readAll().constData();
        ASSERT_TRUE(displej.CekejNaKlid(okZpet));
        displej.Klikni(okZpet, hotovo);

        const bool skoncil = hrac.waitForFinished(60000);
        const QByteArray vystup = hrac.readAll();
        if (!skoncil) {
            hrac.kill();
            hrac.waitForFinished();
        }
        ASSERT_TRUE(skoncil) << "the player did not end: " << vystup.constData();
        EXPECT_EQ(hrac.exitCode(), 0) << vystup.constData();
        ++cislo;
        const QString vysledky = QDir(slozkaTestu).filePath(QStringLiteral("vysledky_%1.txt").arg(cislo, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(RadkyVysledku(vysledky, prvni), kVysledky) << vystup.constData();
        EXPECT_TRUE(prvni.startsWith(QStringLiteral("Záznam ze dne "))) << prvni.toStdString();
    }
}
