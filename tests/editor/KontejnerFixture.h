#pragma once
// A test container over page models with scripted answers to everything it asks, and a test
// on disk with every component kind, a master page, variables, transitions and a password.
#include "JadroBezOkna.h"
#include "ImageTextRecords.h"
#include "KontejnerTestu.h"
#include "ModeloveStranky.h"
#include "TestFixtures.h"
#include "b_promenne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <map>

// Answers in order; a prompt without a prepared answer is cancelled ("Storno").
struct SkriptovaneDialogy : TDialogyKontejneru {
    std::deque<QString> Hesla;          // password prompt answers
    QStringList DotazyNaHeslo;           // the page name of each prompt ("" = the test's)
    std::deque<int> Odpovedi;            // answers to messages with more than "OK"
    QStringList Zpravy;                  // every message shown
    std::deque<QString> Soubory;         // save dialog answers; "" = cancelled
    std::deque<TTypUlozeniTestu> Typy;   // form chosen in the test save dialog
    QStringList Titulky;                 // title (or "volba" for the test save dialog) of each

    bool ZadejHeslo(const QString& jmenoStranky, QString& heslo) override
    {
        DotazyNaHeslo << jmenoStranky;
        if (Hesla.empty())
            return false;
        heslo = Hesla.front();
        Hesla.pop_front();
        return true;
    }
    int Zprava(const QString& text, TDlgMsgKind, TDlgMsgButtons tlacitka) override
    {
        Zpravy << text;
        if (tlacitka == dmbOK)
            return mrOk;
        if (Odpovedi.empty())
            return mrCancel;
        const int o = Odpovedi.front();
        Odpovedi.pop_front();
        return o;
    }
    bool dalsiSoubor(QString& soubor)
    {
        if (Soubory.empty())
            return false;
        soubor = Soubory.front();
        Soubory.pop_front();
        return !soubor.isEmpty();
    }
    bool UlozTestSVolbou(QString& soubor, TTypUlozeniTestu& typ, const QString&) override
    {
        Titulky << QStringLiteral("volba");
        if (!Typy.empty()) {
            typ = Typy.front();
            Typy.pop_front();
        }
        return dalsiSoubor(soubor);
    }
    bool UlozSoubor(const QString& titulek, const QString&, const QString&, QString& soubor, const QString&) override
    {
        Titulky << titulek;
        return dalsiSoubor(soubor);
    }
};

// The container with what only its own operations do made public: a test gives a page the file
// another save would have left it.
struct KontejnerProTest : TKontejnerTestu {
    using TKontejnerTestu::TKontejnerTestu;
    void NastavSouborStranky(int i, const QString& soubor) { nastavSouborStranky(Stranka(i), soubor); }
};

struct KontejnerFixture {
    TJadroBezOkna editor;
    TModeloveStranky stranky;
    SkriptovaneDialogy dialogy;
    KontejnerProTest kontejner{editor, stranky, dialogy};

    KontejnerFixture()
    {
        editor.UrovenOvladani = uoStandard;
    }
    ~KontejnerFixture() { kontejner.ZavriTestBezDotazu(); }

    TModelovaStranka& model(int i) { return dynamic_cast<TModelovaStranka&>(*kontejner.Stranka(i).Stranka); }
    // Every page of the open test gets a caption of its own ("Nový titulek <index>") and is to be saved.
    void zmenKazdouStranku()
    {
        for (int i = 0; i < kontejner.PocetStranek(); ++i) {
            model(i).SetCaption(QStringLiteral("Nový titulek %1").arg(i));
            model(i).Zmenena = true;
        }
    }
    QStringList jmenaStranek()
    {
        QStringList j;
        for (int i = 0; i < kontejner.PocetStranek(); ++i)
            j << kontejner.Stranka(i).Jmeno();
        return j;
    }
};

inline QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybi>");
}

// Every file under a folder with its bytes, by relative path.
inline std::map<QString, QByteArray> obsahSlozky(const QString& slozka)
{
    std::map<QString, QByteArray> m;
    QDir d(slozka);
    for (const QString& f : d.entryList(QDir::Files))
        m[f] = obsah(d.filePath(f));
    for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (auto& [k, v] : obsahSlozky(d.filePath(s)))
            m[s + u'/' + k] = v;
    return m;
}

// The names of those files.
inline QStringList jmenaSouboru(const std::map<QString, QByteArray>& m)
{
    QStringList j;
    for (const auto& [f, bajty] : m)
        j << f;
    return j;
}

// Three pages holding every kind between them, a master page with a label and a button,
// numbers and texts among the variables, transitions with a link, and an editing password.
inline fixtures::Test TestSKazdymDruhem(const QString& heslo = QString())
{
    fixtures::Test t;
    fixtures::Page uvod;
    uvod.Name = QStringLiteral("Uvod");
    uvod.Data.Caption = QStringLiteral("Úvod – žluťoučký kůň");
    uvod.Data.Akce.Add(QStringLiteral("prir"), QStringLiteral("pocet:=1"), 0);
    uvod.Data.PouzitZPredlohy = 16;
    // The components in the order the editor writes them: the windowless kinds first.
    testwriter::Label l;
    l.Text = QStringLiteral("Máte [BODY] bodů");
    uvod.Components.push_back(testwriter::LabelRecord(l));
    uvod.Components.push_back(testwriter::ImageRecord({}));
    testwriter::RichText rt;
    rt.Rtf = testwriter::RtfLines(QStringLiteral("Ahoj \\'e8"));
    uvod.Components.push_back(testwriter::RichTextRecord(rt));
    testwriter::Button b;
    b.Name = QStringLiteral("Dalsi");
    b.Actions.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
    uvod.Components.push_back(testwriter::ButtonRecord(b));

    fixtures::Page otazka;
    otazka.Name = QStringLiteral("Otazka");
    testwriter::Options o;
    o.Items = {{QStringLiteral("ano"), QStringLiteral("1")}, {QStringLiteral("ne")}};
    otazka.Components.push_back(testwriter::RandomNumberRecord({}));
    otazka.Components.push_back(testwriter::OptionsRecord(o));
    otazka.Components.push_back(testwriter::EditRecord({}));
    otazka.Components.push_back(testwriter::CalculatorRecord({}));

    fixtures::Page konec;
    konec.Name = QStringLiteral("Konec");
    konec.Components.push_back(testwriter::CountdownRecord({}));
    konec.Components.push_back(testwriter::WordProblemRecord({}));

    t.Pages = {uvod, otazka, konec};
    fixtures::Page predloha;
    testwriter::Label pl;
    pl.Name = QStringLiteral("_Titulek");
    // A design label with no text takes its name once it is painted; this one keeps its own.
    pl.Text = QStringLiteral("Zlomky");
    predloha.Components.push_back(testwriter::LabelRecord(pl));
    t.Master = predloha;
    t.Variables = {fixtures::Variable::Cislo(QStringLiteral("BODY"), 0), fixtures::Variable::Cislo(QStringLiteral("POCET"), 3.25L),
                   fixtures::Variable::Textova(QStringLiteral("TEXT"), QStringLiteral("čau"))};
    t.Transitions = {QStringLiteral("0,0,S,Uvod,-1,-1"), QStringLiteral("1,0,K,dalsi,0,0"),
                     QStringLiteral("2,0,S,Otazka,-1,-1"), QStringLiteral("3,0,P,spoj,-1,-1"),
                     QStringLiteral("4,0,S,Konec,-1,-1"), QStringLiteral("5,0,E,,-1,-1")};
    if (!heslo.isEmpty()) {
        t.HasPassword = true;
        t.Password = heslo;
        for (auto& p : t.Pages) {
            p.HasPassword = true;
            p.Password = heslo;
        }
    }
    return t;
}

// An older version of that test in another folder: every page's caption marked "Starší ".
inline fixtures::Test StarsiVerzeTestu()
{
    fixtures::Test starsi = TestSKazdymDruhem();
    for (auto& p : starsi.Pages)
        p.Data.Caption = QStringLiteral("Starší ") + p.Name;
    return starsi;
}
