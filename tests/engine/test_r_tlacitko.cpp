/*
 * Exercises run-time buttons and labels: fixtures build a test around one page "uvod" and write it
 * to a temporary folder, and BehTestu runs it through a list of steps given as lambdas. The checks
 * cover bracketed expressions substituted in captions while the authored text keeps its brackets,
 * and scripts that write text, visibility and position. They also cover a list lent from the
 * master page, the points action over answer components, creating components from record tags, and
 * tab-order numbers both on loose buttons and on a page read from its record.
 */
#include "BehTestu.h"
#include "KindFixtures.h"
#include "TestFixtures.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_IO.h"
#include "qxVstup.h"
#include "r_IO.h"
#include "r_stranka.h"

#include "QtPrinters.h"
#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Builds an action list from code and parameter pairs in the given order, adding each with 0 as
// its third argument.
TAkceList akce(std::initializer_list<std::pair<const char*, const char*>> polozky)
{
    TAkceList list;
    for (const auto& [kod, parametr] : polozky)
        list.Add(QString::fromUtf8(kod), QString::fromUtf8(parametr), 0);
    return list;
}

// A button at the given top with a fixed width of 150; its left edge and other fields keep the
// fixture's defaults.
fixtures::Button tlacitko(const char* jmeno, const char* text, TAkceList seznam, int top = 100)
{
    fixtures::Button b;
    b.Name = QString::fromUtf8(jmeno);
    b.Text = QString::fromUtf8(text);
    b.Top = top;
    b.Width = 150;
    b.Actions = std::move(seznam);
    return b;
}

fixtures::Label napis(const char* jmeno, const char* text, int top = 10)
{
    fixtures::Label l;
    l.Name = QString::fromUtf8(jmeno);
    l.Text = QString::fromUtf8(text);
    l.Top = top;
    return l;
}

// One page "uvod" whose transition "dalsi" ends the test.
fixtures::Test jednaStranka(fixtures::Page uvod)
{
    fixtures::Test t;
    uvod.Name = QStringLiteral("uvod");
    t.Pages.push_back(std::move(uvod));
    t.Transitions = {"0,0,S,uvod,-1,-1", "1,0,K,dalsi,0,0", "2,0,E,,-1,-1"};
    return t;
}

// Both file forms of a test, written into the folder.
std::vector<QString> obeFormy(const fixtures::Test& t, const QTemporaryDir& dir)
{
    // Both forms are written under the base name "test" in the same folder.
    return {fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
            fixtures::WriteTpt(t, dir.path(), QStringLiteral("test"))};
}

} // namespace

// Two clicks on Pridej give BODY 2; Hotovo adds 5 and sets klik before its "kon dalsi" ends the
// test, so BODY ends at 7.
TEST(TrtButton, ClickAddsPointsTheLabelShowsThemAndTheLastButtonEndsTheTest)
{
    fixtures::Page uvod;
    uvod.Data.Caption = QStringLiteral("Počítání bodů");
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis1", "Máte [BODY] bodů")));
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis2", "Bez výrazu", 40)));
    uvod.Components.push_back(fixtures::ButtonRecord(tlacitko("Pridej", "Přidat bod ([BODY])",
                                                              akce({{"prir", "BODY:=BODY+1"}}))));
    uvod.Components.push_back(fixtures::ButtonRecord(
        tlacitko("Hotovo", "Hotovo", akce({{"prir", "BODY:=BODY+5"}, {"prir", "klik:='ano'"}, {"kon", "dalsi"}}), 140)));
    fixtures::Button skryte = tlacitko("Skryte", "Skryté", akce({{"prir", "BODY:=100"}}), 180);
    skryte.Visible = false;
    uvod.Components.push_back(fixtures::ButtonRecord(skryte));
    fixtures::Test t = jednaStranka(uvod);
    t.Variables.push_back(fixtures::Variable::Textova(QStringLiteral("klik"), QStringLiteral("ne")));

    QTemporaryDir dir;
    // The same steps run against each file form, each with its own BehTestu so no state carries
    // between them.
    for (const QString& path : obeFormy(t, dir)) {
        SCOPED_TRACE(path.toStdString());
        BehTestu beh;
        beh.Spust(path,
                  {
                      [&] {
                          ASSERT_NE(beh.Stranka(), nullptr);
                          EXPECT_EQ(beh.Stranka()->Caption(), QStringLiteral("Počítání bodů"));
                          EXPECT_EQ(beh.Text("Napis1"), QStringLiteral("Máte 0 bodů"));
                          EXPECT_EQ(beh.Text("Napis2"), QStringLiteral("Bez výrazu"));
                          // A button caption takes expressions too.
                          EXPECT_EQ(beh.Tlacitko("Pridej")->text(), QStringLiteral("Přidat bod (0)"));
                          EXPECT_TRUE(beh.Tlacitko("Pridej")->isVisible());
                          EXPECT_FALSE(beh.Tlacitko("Skryte")->isVisible());
                          // GetViditelne reflects the authored flag as well as the widget state.
                          EXPECT_FALSE(beh.Tlacitko("Skryte")->GetViditelne());
                      },
                      [&] { beh.Klikni("Pridej"); },
                      [&] { beh.Klikni("Pridej"); },
                      [&] {
                          EXPECT_EQ(beh.Cislo("BODY"), 2);
                          EXPECT_EQ(beh.Text("Napis1"), QStringLiteral("Máte 2 bodů"));
                          EXPECT_EQ(beh.Tlacitko("Pridej")->text(), QStringLiteral("Přidat bod (2)"));
                          // The authored texts stay as written.
                          EXPECT_EQ(beh.Napis("Napis1")->CaptionNoSubst(), QStringLiteral("Máte [BODY] bodů"));
                          // A page that runs no list is enabled for the pupil again.
                          EXPECT_TRUE(beh.Stranka()->isEnabled());
                      },
                      [&] { beh.Klikni("Hotovo"); },
                  },
                  false);
        // One completion and a stopped launcher show that "kon dalsi" ended the test; the
        // variables stay readable afterwards.
        EXPECT_EQ(beh.Dokonceno, 1);
        EXPECT_FALSE(beh.Launcher.Running());
        EXPECT_EQ(beh.Cislo("BODY"), 7);
        EXPECT_EQ(beh.Retezec("klik"), QStringLiteral("ano"));
        EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
    }
}

TEST(TrtButton, ScriptWritesTextAndVisibilityDuringTheRun)
{
    fixtures::Page uvod;
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis1", "Start")));
    // One click runs five assignments: a point value, a text, two visibility flags and a position.
    uvod.Components.push_back(fixtures::ButtonRecord(tlacitko("Ukaz", "Ukázat", akce({
                                                                                  {"prir", "BODY:=3"},
                                                                                  {"prir", "Napis1.text:=sablona"},
                                                                                  {"prir", "Tajne.viditelne:='A'"},
                                                                                  {"prir", "Ukaz.viditelne:='N'"},
                                                                                  {"prir", "Tajne.x:=Tajne.x+40"},
                                                                              }))));
    // Tajne has no actions and starts hidden, so only the script can show it.
    fixtures::Button tajne = tlacitko("Tajne", "Tajné", TAkceList(), 150);
    tajne.Visible = false;
    uvod.Components.push_back(fixtures::ButtonRecord(tajne));
    fixtures::Test t = jednaStranka(uvod);
    // The variable holds a template, so the label shows it substituted, with BODY already 3 when
    // it is assigned.
    t.Variables.push_back(fixtures::Variable::Textova(QStringLiteral("sablona"), QStringLiteral("Body: [BODY]")));

    QTemporaryDir dir;
    BehTestu beh;
    beh.Spust(fixtures::WriteTpt(t, dir.path(), QStringLiteral("test")),
              {
                  [&] { beh.Klikni("Ukaz"); },
                  [&] {
                      // The new text shows substituted at once; the author's text keeps its brackets.
                      EXPECT_EQ(beh.Text("Napis1"), QStringLiteral("Body: 3"));
                      EXPECT_EQ(beh.Napis("Napis1")->CaptionNoSubst(), QStringLiteral("Body: [BODY]"));
                      EXPECT_TRUE(beh.Tlacitko("Tajne")->isVisible());
                      EXPECT_FALSE(beh.Tlacitko("Ukaz")->isVisible());
                      // The expected 50 means Tajne starts at x 10 before the script adds 40.
                      EXPECT_EQ(beh.Tlacitko("Tajne")->x(), 50);
                  },
              });
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

TEST(TrtLabel, BadExpressionIsReportedOnceAndDroppedFromTheText)
{
    fixtures::Page uvod;
    // The bad bracket becomes empty text, which leaves two spaces between "Výsledek:" and "a";
    // BODY is 0.
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis1", "Výsledek: [neznama+] a [BODY]")));
    QTemporaryDir dir;
    BehTestu beh;
    beh.Launcher.StopOnError = false;
    beh.Spust(fixtures::WriteTpt(jednaStranka(uvod), dir.path(), QStringLiteral("test")),
              {
                  [&] { beh.Stranka()->repaint(); },
                  [&] { EXPECT_EQ(beh.Text("Napis1"), QStringLiteral("Výsledek:  a 0")); },
              });
    ASSERT_EQ(beh.Zpravy.size(), 1) << beh.Zpravy.join(u'|').toStdString();
    EXPECT_TRUE(beh.Zpravy[0].startsWith(QStringLiteral("V textu komponenty 'Napis1' je nekorektní zápis výrazu!")))
        << beh.Zpravy[0].toStdString();
}

TEST(TrtButton, MasterButtonLentToAPageRunsItsListThere)
{
    // The button lives on the master page "_Predloha"; its second action writes to Napis1, which
    // exists only on uvod.
    fixtures::Page predloha;
    predloha.Name = QStringLiteral("_Predloha");
    predloha.Components.push_back(fixtures::LabelRecord(napis("_Stav", "Body: [BODY]", 200)));
    predloha.Components.push_back(
        fixtures::ButtonRecord(tlacitko("_Pridej", "Přidat", akce({{"prir", "BODY:=BODY+1"}, {"prir", "Napis1.text:='jinde'"}}), 240)));
    fixtures::Page uvod;
    // mpKomponenty lends the master's components to this page.
    uvod.Data.PouzitZPredlohy = mpKomponenty;
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis1", "[BODY]")));
    fixtures::Test t = jednaStranka(uvod);
    t.Master = predloha;

    QTemporaryDir dir;
    BehTestu beh;
    beh.Spust(fixtures::WriteTst(t, dir.path(), QStringLiteral("test")),
              {
                  [&] {
                      ASSERT_NE(beh.Tlacitko("_Pridej"), nullptr);
                      // The master's label is substituted like one of the page's own.
                      EXPECT_EQ(beh.Text("_Stav"), QStringLiteral("Body: 0"));
                  },
                  [&] { beh.Klikni("_Pridej"); },
                  [&] {
                      EXPECT_EQ(beh.Cislo("BODY"), 1);
                      EXPECT_EQ(beh.Text("_Stav"), QStringLiteral("Body: 1"));
                      // The list ran on the page that shows the button: it reached the page's label.
                      EXPECT_EQ(beh.Text("Napis1"), QStringLiteral("jinde"));
                  },
              });
    EXPECT_TRUE(beh.Zpravy.isEmpty()) << beh.Zpravy.join(u'|').toStdString();
}

namespace {

// An answer component of fixed points, standing in for the answer kinds.
class OdpovedZaPet : public QWidget, public TrtKomponenta {
public:
    // Both instances added below take this same object name.
    explicit OdpovedZaPet(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Odpoved1")); }
    QWidget* Ovladac() override { return this; }
    TSkriptovyObjekt* Skript() override { return nullptr; }
    // Reports the class name TrtEdit while being a plain QWidget.
    QString TridaKomponenty() const override { return QStringLiteral("TrtEdit"); }
    void NactiKomponentu(TqxReader&) override {}
    bool JeOdpoved() const override { return true; }
    // Worth 5 points on every call.
    int GetBody() override { return 5; }
};

} // namespace

TEST(TrtButton, BodyActionCountsOnlyTheEnabledAnswers)
{
    // The page takes no input while a list runs but disables nothing; a disabled answer does not
    // count.
    fixtures::Page uvod;
    // The points action, with an empty parameter.
    uvod.Components.push_back(fixtures::ButtonRecord(tlacitko("Vyhodnot", "Vyhodnotit", akce({{"body", ""}}))));
    QTemporaryDir dir;
    BehTestu beh;
    beh.Spust(fixtures::WriteTpt(jednaStranka(uvod), dir.path(), QStringLiteral("test")),
              {
                  [&] {
                      // Added after the page has started: two answers worth 5 each, one of them
                      // disabled, so the click should yield 5, not 10.
                      beh.Stranka()->PridejKomponentu(new OdpovedZaPet(beh.Stranka()));
                      auto* zakazana = new OdpovedZaPet(beh.Stranka());
                      zakazana->setEnabled(false);
                      beh.Stranka()->PridejKomponentu(zakazana);
                  },
                  [&] { beh.Klikni("Vyhodnot"); },
                  [&] { EXPECT_EQ(beh.Cislo("BODY"), 5); },
              });
}

TEST(TrtButton, RunTimeKindsAreCreatedByTheirTags)
{
    TSeznamPromennych promenne;
    TrtStranka page(promenne);
    const QByteArray bytes =
        fixtures::Write([](TqxWriter& w) {
            fixtures::ButtonRecord(tlacitko("Tlacitko1", "OK", TAkceList()))(w);
            fixtures::LabelRecord(napis("Napis1", "Text"))(w);
        });
    fixtures::BytesReader in(bytes);
    // The tag is read here and passed to the factory, which reads the rest of the record; both
    // kinds are expected to report SdilenaPredlohou true.
    for (const char* tag : {"btn", "lbl"}) {
        ASSERT_EQ(in.reader.ReadKomp(), QString::fromLatin1(tag));
        TrtKomponenta* k = CreateComponentByTag(in.reader, QString::fromLatin1(tag), &page);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Ovladac()->parentWidget(), &page);
        EXPECT_TRUE(k->SdilenaPredlohou());
    }
    ASSERT_EQ(page.Komponenty().size(), 2u);
    EXPECT_EQ(page.Komponenty()[0]->TridaKomponenty(), QStringLiteral("TrtButton"));
    // The button is expected to report 1 and the label -1.
    EXPECT_EQ(page.Komponenty()[0]->PoradiZaznamu(), 1);
    EXPECT_NE(page.Komponenty()[0]->SeznamAkci(), nullptr);
    EXPECT_EQ(page.Komponenty()[1]->TridaKomponenty(), QStringLiteral("TrtLabel"));
    EXPECT_EQ(page.Komponenty()[1]->PoradiZaznamu(), -1);
    // The lookup with lowercase "napis1" finds Napis1's script.
    EXPECT_EQ(page.KomponentaSkriptu(u"napis1"), page.Komponenty()[1]->Skript());
}

namespace {

// The names of a parent's buttons in the order the Tab key visits them.
QStringList tabOrder(const QWidget& parent)
{
    QStringList names;
    // Follows the focus chain from the parent until it comes back round or ends, keeping only the
    // parent's direct children that are TbaseButton.
    for (QWidget* w = parent.nextInFocusChain(); w && w != &parent; w = w->nextInFocusChain())
        if (w->parentWidget() == &parent && qobject_cast<TbaseButton*>(w))
            names << w->objectName();
    return names;
}

} // namespace

// A button's tab-order number takes effect at once among its siblings; a page reapplies the
// numbers of its records once all are read, "tob" v as v - 1, in increasing order, and a button
// without a number keeps the place it was read into.
TEST(TrtButton, TabOrderNumbersAreApplied)
{
    QWidget parent;
    // Buttons enter the focus chain in creation order: A, B, C.
    for (const char* name : {"A", "B", "C"})
        (new TbaseButton(&parent))->setObjectName(QString::fromLatin1(name));
    EXPECT_EQ(tabOrder(parent), (QStringList{"A", "B", "C"}));
    auto* c = parent.findChild<TbaseButton*>(QStringLiteral("C"));
    // Number 0 moves C to the front at once.
    c->NastavPoradi(0);
    EXPECT_EQ(c->Poradi, 0);
    EXPECT_EQ(tabOrder(parent), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(TabOrderOf(c), 0);
    // A with 7, past the last of three places, goes to the end.
    parent.findChild<TbaseButton*>(QStringLiteral("A"))->NastavPoradi(7);
    EXPECT_EQ(tabOrder(parent), (QStringList{"C", "B", "A"})) << "a number beyond the last puts it last";

    fixtures::Page uvod;
    uvod.Name = QStringLiteral("uvod");
    uvod.Components.push_back(fixtures::LabelRecord(napis("Napis1", "Text")));
    // In read order the buttons are X, Y, Z behind the label. X's 3 and Y's 1 give places 2 and 0,
    // while Z's 0 gives -1, so Z stays where it was read. Placing Y first gives Y, X, Z; then X to
    // place 2 gives Y, Z, X.
    fixtures::Button x = tlacitko("X", "x", TAkceList());
    x.TabOrder = 3;
    fixtures::Button y = tlacitko("Y", "y", TAkceList());
    y.TabOrder = 1;
    fixtures::Button z = tlacitko("Z", "z", TAkceList());
    z.TabOrder = 0;
    for (const auto& b : {x, y, z})
        uvod.Components.push_back(fixtures::ButtonRecord(b));
    fixtures::BytesReader in(fixtures::PageRecord(uvod));
    // The page record starts with the "str" tag, the "jmn" identifier and the name string; the
    // test consumes these, and NactiStranku reads the rest.
    ASSERT_EQ(in.reader.ReadKomp(), QStringLiteral("str"));
    ASSERT_EQ(in.reader.ReadIdent(), QStringLiteral("jmn"));
    TSeznamPromennych promenne;
    TrtStranka page(promenne);
    // The name is set before the page body is read.
    page.SetName(in.reader.ReadString());
    page.NactiStranku(in.reader);
    EXPECT_EQ(tabOrder(page), (QStringList{"Y", "Z", "X"})) << "Y takes place 0, X place 2";
}
