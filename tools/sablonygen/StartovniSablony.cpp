/*
 * Builds the editor's starter page templates in code and writes them into a "sablony" folder
 * beside the program, with the wizard's groups in pruvodce.ini. The helpers stranka, napis and
 * tlacitko assemble a Page; uvod, the question builders and zaver wrap pages into Sablona values
 * with a file name, title, categories and description. StartovniSablony lists them all.
 * ZapisStartovniSadu turns each page into its record bytes, reads those back into a TdesignStranka
 * through NactiStranku with a windowless core, and saves that with the editor's template writers.
 * SkupinyPruvodce refers to templates only by their Soubor names, so both lists must change
 * together.
 */
#include "StartovniSablony.h"

#include "Skladba.h"

#include "IniFile.h"
#include "JadroBezOkna.h"
#include "SablonyStranek.h"
#include "SysUtils.h"
#include "d_stranka.h"
#include "qxFiler.h"

#include <QBuffer>
#include <QDir>

using namespace testwriter;

namespace sablony {

namespace {

// Every page starts at 460×320 with a custom position and a size-10 font; callers change fields
// afterwards, as otazkaSlovniUloha does with the height.
Page stranka(const char* jmeno, const char* titulek, TColor barva)
{
    Page p;
    p.Name = QString::fromUtf8(jmeno);
    p.Data.Caption = QString::fromUtf8(titulek);
    p.Data.Width = 460;
    p.Data.Height = 320;
    p.Data.FormPosition = fpCustom;
    p.Data.Color = barva;
    p.Data.Font = pismo(10);
    return p;
}

void napis(Page& p, const char* jmeno, const char* text, int left, int top, TFont font = pismo(10),
           bool viditelny = true)
{
    // Labels are appended to Components in call order; viditelny false is used only for the two
    // verdict labels of the end page.
    Label l;
    l.Name = QString::fromUtf8(jmeno);
    l.Text = QString::fromUtf8(text);
    l.Left = left;
    l.Top = top;
    l.Font = font;
    l.Visible = viditelny;
    p.Components.push_back(LabelRecord(l));
}

void tlacitko(Page& p, const char* jmeno, const char* text, int left, int top, int poradi, TAkceList akce,
              int sirka = 110)
{
    // Every button is 32 high, rounded with slope 8, bold size 10; poradi becomes its tab order
    // and the action list is moved in.
    Button b;
    b.Name = QString::fromUtf8(jmeno);
    b.Text = QString::fromUtf8(text);
    b.Left = left;
    b.Top = top;
    b.Width = sirka;
    b.Height = 32;
    b.TabOrder = poradi;
    b.Font = pismo(10, true);
    b.Shape = btsRoundRect;
    b.Slope = 8;
    b.Antialiasing = true;
    b.Actions = std::move(akce);
    p.Components.push_back(ButtonRecord(b));
}

// One background per kind of page: intro, question, end.
const TColor BarvaUvodu = RGB(235, 242, 255);
const TColor BarvaOtazky = RGB(245, 245, 235);
const TColor BarvaZaveru = RGB(235, 250, 235);

// seJmenem picks the file name, the title and the description, and adds the name row with its edit
// field.
Sablona uvod(bool seJmenem)
{
    Sablona s;
    s.Soubor = seJmenem ? QStringLiteral("UvodSeJmenem") : QStringLiteral("Uvod");
    s.Titulek = seJmenem ? QStringLiteral("Úvodní stránka se jménem žáka") : QStringLiteral("Úvodní stránka");
    s.Kategorie1 = QStringLiteral("Úvodní stránky");
    s.Kategorie2 = QStringLiteral("Průvodce testem");
    s.Popis = seJmenem ? QStringLiteral("Uvítání, pokyny a řádek, do kterého žák napíše své jméno. "
                                        "Tlačítko \"Začít\" uloží jméno do proměnné JMENO a přejde dál.")
                       : QStringLiteral("Uvítání a pokyny k testu s tlačítky \"Začít\" a \"Konec\".");
    Page p = stranka("Uvod", "Úvod", BarvaUvodu);
    napis(p, "Nadpis", "Vítejte v testu!", 30, 25, pismo(18, true, clNavy));
    napis(p, "Pokyny", "Odpovězte na otázky na následujících stránkách.\nZa správné odpovědi získáte body.", 30,
          80);
    TAkceList zacit;
    if (seJmenem) {
        napis(p, "PopisJmena", "Napište své jméno:", 30, 150);
        Edit e;
        e.Name = QStringLiteral("EditJmeno");
        e.Left = 170;
        e.Top = 146;
        e.Width = 200;
        // Tab order 1 puts the name field before the buttons, which get 2 and 3.
        e.TabOrder = 1;
        e.Font = pismo(10);
        e.HighlightFocus = true;
        p.Components.push_back(EditRecord(e));
        // The assignment to JMENO is listed before the move to the next page; zaver(true) shows
        // this same variable as [JMENO].
        zacit = seznam({{"prir", "JMENO:=EditJmeno.text"}, {"kon", "dalsi"}});
    } else {
        zacit = seznam({{"kon", "dalsi"}});
    }
    tlacitko(p, "TlacitkoDalsi", "Začít", 30, 230, 2, std::move(zacit));
    tlacitko(p, "TlacitkoKonec", "Konec", 310, 230, 3, seznam({{"kon", "konec"}}));
    s.Stranka = std::move(p);
    return s;
}

// The actions of a question page's "TlacitkoDalsi": the page's points, the answers shown for a
// moment when revealing, the end of the page.
TAkceList dalsiOtazky(bool prozrazovat)
{
    return prozrazovat ? seznam({{"body", ""}, {"prozr", ""}, {"zakaz", ""}, {"cekej", "1500"}, {"kon", "dalsi"}})
                       : seznam({{"body", ""}, {"kon", "dalsi"}});
}

Sablona zaklad(const char* soubor, const char* titulek, const char* popis, bool prozrazovat)
{
    Sablona s;
    // The suffixes keep both variants apart: zaklad("OtazkaEdit", …, true) gives Soubor
    // "OtazkaEditSProzrazenim" and a title ending " (s prozrazením)", the names that
    // SkupinyPruvodce lists.
    s.Soubor = QString::fromUtf8(soubor) + (prozrazovat ? QStringLiteral("SProzrazenim") : QString());
    s.Titulek = QString::fromUtf8(titulek) + (prozrazovat ? QStringLiteral(" (s prozrazením)") : QString());
    s.Kategorie1 = QStringLiteral("Stránky s úlohou");
    s.Kategorie2 = QStringLiteral("Průvodce testem");
    s.Kategorie3 = prozrazovat ? QStringLiteral("S prozrazením") : QStringLiteral("Bez prozrazení");
    s.Popis = QString::fromUtf8(popis) +
              (prozrazovat ? QStringLiteral(" Tlačítko \"Další\" na chvíli ukáže správné odpovědi.") : QString());
    // Only the empty question page is made here; each caller adds its own components and its
    // "TlacitkoDalsi".
    s.Stranka = stranka("Otazka", "Otázka", BarvaOtazky);
    return s;
}

Sablona otazkaMoznosti(bool prozrazovat)
{
    Sablona s = zaklad("OtazkaMoznosti", "Otázka s výběrem odpovědi",
                       "Otázka s nabídkou odpovědí, ze kterých žák vybere jednu.", prozrazovat);
    Options m;
    m.Name = QStringLiteral("Odpovedi");
    m.Caption = QStringLiteral("Které z čísel je sudé?");
    m.Left = 30;
    m.Top = 30;
    m.Width = 390;
    m.Height = 150;
    m.TabOrder = 1;
    m.Radio = true;
    m.Style = csRadioButton;
    m.Font = pismo(10);
    m.CaptionFont = pismo(11, true, clNavy);
    // Only "4", the one even number among the three, carries "1" as its second value; the others
    // carry "0".
    m.Items = {{QStringLiteral("3"), QStringLiteral("0")},
               {QStringLiteral("4"), QStringLiteral("1")},
               {QStringLiteral("7"), QStringLiteral("0")}};
    s.Stranka.Components.push_back(OptionsRecord(m));
    tlacitko(s.Stranka, "TlacitkoDalsi", "Další", 310, 230, 2, dalsiOtazky(prozrazovat));
    return s;
}

Sablona otazkaEdit(bool prozrazovat)
{
    Sablona s = zaklad("OtazkaEdit", "Otázka s napsanou odpovědí",
                       "Otázka, na kterou žák odpoví napsáním slova do řádku.", prozrazovat);
    napis(s.Stranka, "Zadani", "Jak se jmenuje hlavní město České republiky?", 30, 40, pismo(12, true, clNavy));
    Edit e;
    e.Name = QStringLiteral("Odpoved");
    e.Left = 30;
    e.Top = 90;
    e.Width = 200;
    e.TabOrder = 1;
    e.Font = pismo(10);
    e.HighlightFocus = true;
    // The single accepted answer for the edit field.
    e.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    s.Stranka.Components.push_back(EditRecord(e));
    tlacitko(s.Stranka, "TlacitkoDalsi", "Další", 310, 230, 2, dalsiOtazky(prozrazovat));
    return s;
}

Sablona otazkaSlovniUloha(bool prozrazovat)
{
    Sablona s = zaklad("SlovniUloha", "Slovní úloha",
                       "Slovní úloha: žák sestaví výpočet ze zadaných hodnot.", prozrazovat);
    // Raised from the default 320; the word problem ends at 50+190=240 and the button sits at 260,
    // lower than on the other question pages.
    s.Stranka.Data.Height = 340;
    napis(s.Stranka, "Zadani", "Sešit stojí 12 Kč. Kolik zaplatíte za 3 sešity?", 20, 12,
          pismo(11, true, clNavy));
    WordProblem u;
    u.Name = QStringLiteral("Vypocet");
    u.Left = 20;
    u.Top = 50;
    u.Width = 420;
    u.Height = 190;
    u.Font = pismo(9);
    u.Values = {{QStringLiteral("Cena sešitu (Kč)"), 12}, {QStringLiteral("Počet sešitů"), 3}};
    // Both orders of the same product of the two values are listed.
    u.RightProcedures = {QStringLiteral("[1]*[2]="), QStringLiteral("[2]*[1]=")};
    s.Stranka.Components.push_back(WordProblemRecord(u));
    tlacitko(s.Stranka, "TlacitkoDalsi", "Další", 330, 260, 2, dalsiOtazky(prozrazovat));
    return s;
}

Sablona zaver(bool seJmenem)
{
    Sablona s;
    s.Soubor = seJmenem ? QStringLiteral("ZaverSeJmenem") : QStringLiteral("Zaver");
    s.Titulek = seJmenem ? QStringLiteral("Závěrečná stránka se jménem žáka") : QStringLiteral("Závěrečná stránka");
    s.Kategorie1 = QStringLiteral("Závěrečné stránky");
    s.Kategorie2 = QStringLiteral("Průvodce testem");
    s.Popis = QStringLiteral("Počet získaných bodů, pochvala nebo pokárání a tlačítka pro návrat na začátek "
                             "a pro konec testu.");
    Page p = stranka("Zaver", "Závěr", BarvaZaveru);
    napis(p, "Nadpis", "Konec testu", 30, 25, pismo(18, true, clNavy));
    // The placeholders are written literally into the label text; with seJmenem the text also uses
    // JMENO.
    napis(p, "Vysledek", seJmenem ? "[JMENO], získali jste [BODY] b." : "Získali jste [BODY] b.", 30, 80,
          pismo(12, true));
    // Hidden in the test: the wizard's condition shows one of them.
    napis(p, "NapisPochvala", "Pochvala", 30, 130, pismo(14, true, clGreen), false);
    napis(p, "NapisPokarani", "Pokárání", 30, 130, pismo(14, true, clMaroon), false);
    // "Znovu" runs the same "dalsi" end action as the intro's "Začít" button.
    tlacitko(p, "TlacitkoNavrat", "Znovu", 30, 230, 1, seznam({{"kon", "dalsi"}}));
    tlacitko(p, "TlacitkoKonec", "Konec", 310, 230, 2, seznam({{"kon", "konec"}}));
    s.Stranka = std::move(p);
    return s;
}

} // namespace

// Ten templates: the two intros, three question pages with revealing, the same three without, then
// the two end pages.
std::vector<Sablona> StartovniSablony()
{
    std::vector<Sablona> v;
    v.push_back(uvod(false));
    v.push_back(uvod(true));
    for (bool prozrazovat : {true, false}) {
        v.push_back(otazkaMoznosti(prozrazovat));
        v.push_back(otazkaEdit(prozrazovat));
        v.push_back(otazkaSlovniUloha(prozrazovat));
    }
    v.push_back(zaver(false));
    v.push_back(zaver(true));
    return v;
}

// Each section holds keys with empty values, one per template of that group; every key equals a
// Soubor produced by StartovniSablony.
std::vector<std::pair<QString, QStringList>> SkupinyPruvodce()
{
    return {
        {QStringLiteral("UVOD"), {QStringLiteral("Uvod")}},
        {QStringLiteral("UVOD_SE_JMENEM"), {QStringLiteral("UvodSeJmenem")}},
        {QStringLiteral("STRANKY_S_PROZRAZENIM"),
         {QStringLiteral("OtazkaMoznostiSProzrazenim"), QStringLiteral("OtazkaEditSProzrazenim"),
          QStringLiteral("SlovniUlohaSProzrazenim")}},
        {QStringLiteral("STRANKY_BEZ_PROZRAZENI"),
         {QStringLiteral("OtazkaMoznosti"), QStringLiteral("OtazkaEdit"), QStringLiteral("SlovniUloha")}},
        {QStringLiteral("ZAVER"), {QStringLiteral("Zaver")}},
        {QStringLiteral("ZAVER_SE_JMENEM"), {QStringLiteral("ZaverSeJmenem")}},
    };
}

std::unique_ptr<TdesignStranka> NactiStranku(EditorContext& jadro, const Sablona& sablona, const QString& jmeno)
{
    // The buffer reads from this local byte array, so the page must be fully read before the
    // function returns, as it is here.
    QByteArray zaznam = PageRecord(sablona.Stranka);
    QBuffer buffer(&zaznam);
    buffer.open(QIODevice::ReadOnly);
    TqxReader reader(&buffer, QxFileBufferSize);
    // The template header is read first so that the reader is left at the page content that
    // NactiStranku expects.
    CtiHlavickuSablony(reader);
    auto stranka = std::make_unique<TdesignStranka>(jadro);
    // The name is set before the page content is read.
    stranka->SetName(jmeno);
    stranka->NactiStranku(reader);
    return stranka;
}

void ZapisStartovniSadu(const QString& slozkaProgramu)
{
    const QDir program(slozkaProgramu);
    const QString slozka = program.filePath(QStringLiteral("sablony"));
    // A folder that cannot be created ends the whole write with EStreamError carrying its path;
    // nothing is written then.
    if (!QDir().mkpath(slozka))
        throw EStreamError(slozka);
    // The pages are read without an editor window.
    TJadroBezOkna jadro;
    for (const Sablona& s : StartovniSablony()) {
        // Written as the editor saves a page as a template: the page read from its record, then
        // the editor's own template writers.
        const std::unique_ptr<TdesignStranka> stranka = NactiStranku(jadro, s, s.Stranka.Name);
        // Each template gives two files with the same base name: the page and its description,
        // told apart by their extensions.
        UlozSablonuStranky(CestaSablony(slozka, s.Soubor, PriponaSablony), *stranka);
        ZapisPopisSablony(CestaSablony(slozka, s.Soubor, PriponaPopisuSablony), s.Titulek, s.Kategorie1, s.Kategorie2,
                          s.Kategorie3, s.Popis);
    }
    TIniFile ini(program.filePath(QStringLiteral("pruvodce.ini")));
    // The writes are bracketed by BeginUpdate and EndUpdate.
    ini.BeginUpdate();
    for (const auto& [sekce, klice] : SkupinyPruvodce()) {
        // Erasing each section first makes a rerun replace its keys rather than add to them;
        // sections not in the list stay as they are.
        ini.EraseSection(sekce);
        for (const QString& k : klice)
            ini.WriteString(sekce, k, QString());
    }
    ini.EndUpdate();
}

} // namespace sablony
