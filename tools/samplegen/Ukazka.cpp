/*
 * Builds the sample test in memory, page by page, and gathers it into one Test. stranka gives
 * every page the same frame, napis and tlacitko append label and button records, and otazka builds
 * a three-answer question whose buttons may score, then write a record line and end the page.
 * Components are stored as writer functions and run in list order when the page is written, so the
 * order of push_back is the stored order. Pages hand control on by the parameters of "kon" (zacit,
 * dalsi, zpet, konec) and by the "vol" call, which the transition grid in UkazkovyTest matches to
 * its cells.
 */
#include "Ukazka.h"

#include "Skladba.h"

#include "ImageTextRecords.h"

#include "b_promenne.h"

#include <QPainter>

#include <algorithm>

using namespace testwriter;

namespace {

// The common frame: 460 × 320, centred, 10-point page font; poznavani, slovniUloha and others
// raise Height afterwards where their components need room.
Page stranka(const char* jmeno, const char* titulek)
{
    Page p;
    p.Name = QString::fromUtf8(jmeno);
    p.Data.Caption = QString::fromUtf8(titulek);
    p.Data.Width = 460;
    p.Data.Height = 320;
    p.Data.FormPosition = fpCenter;
    p.Data.Font = pismo(10);
    return p;
}

// The font defaults to 10-point plain; uhel becomes the label's Angle, used only for the tilted
// "Prani" on the start page (15).
void napis(Page& p, const char* jmeno, const char* text, int left, int top, TFont font = pismo(10), int uhel = 0)
{
    Label l;
    l.Name = QString::fromUtf8(jmeno);
    l.Text = QString::fromUtf8(text);
    l.Left = left;
    l.Top = top;
    l.Font = font;
    l.Angle = uhel;
    p.Components.push_back(LabelRecord(l));
}

// Every button gets the same 32-pixel height, bold 10-point font, slope 8 and antialiasing; poradi
// is the tab order, akce is moved into the button, and viditelne false creates it hidden, as
// "Dale" on Poznavani.
void tlacitko(Page& p, const char* jmeno, const char* text, int left, int top, int poradi, TAkceList akce,
              int sirka = 90, TButtonShape tvar = btsRoundRect, bool viditelne = true)
{
    Button b;
    b.Visible = viditelne;
    b.Name = QString::fromUtf8(jmeno);
    b.Text = QString::fromUtf8(text);
    b.Left = left;
    b.Top = top;
    b.Width = sirka;
    b.Height = 32;
    b.TabOrder = poradi;
    b.Font = pismo(10, true);
    b.Shape = tvar;
    b.Slope = 8;
    b.Antialiasing = true;
    b.Actions = std::move(akce);
    p.Components.push_back(ButtonRecord(b));
}

// The picture of the start page, drawn here and stored as a JPEG: a slate with sums on it.
TPicture tabulka()
{
    // 96 × 80 matches the "Tabulka" image component's size, so the picture fits its box exactly: a
    // brown rounded frame, a green board inset 6 pixels, two centred rows of white text.
    QImage img(96, 80, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(150, 100, 50));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 88, 72), 6, 6);
    p.setBrush(QColor(40, 80, 60));
    p.drawRect(QRectF(10, 10, 76, 60));
    p.setPen(QColor(240, 240, 240));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(10, 12, 76, 28), Qt::AlignCenter, QStringLiteral("2 + 3"));
    p.drawText(QRectF(10, 38, 76, 28), Qt::AlignCenter, QStringLiteral("3 × 4"));
    // The painter must end before the image is handed to AssignImage, or the image would still be
    // held by an active painter.
    p.end();
    TPicture picture;
    picture.AssignImage(img, TGraphicKind::Jpeg, 92);
    return picture;
}

// A question with three answers, one of them right; each answer writes a line of the record.
Page otazka(const char* jmeno, const char* titulek, const char* zadani, const char* cislo,
            std::initializer_list<int> odpovedi, int spravna)
{
    Page p = stranka(jmeno, titulek);
    napis(p, "Zadani", zadani, 30, 30, pismo(16, true, clNavy));
    napis(p, "Stav", "Zatím máte [BODY] b. Nápovědu jste použili [napovedy]×.", 30, 240);
    // left steps by 100 and poradi by 1, so three answers sit at x 30, 130, 230 with tab orders
    // 1–3; the help button added later on Otazka1 takes 4.
    int left = 30, poradi = 1;
    for (int odpoved : odpovedi) {
        const QByteArray jmenoTlacitka = "Odpoved" + QByteArray::number(odpoved);
        const QByteArray text = QByteArray::number(odpoved);
        const bool ok = odpoved == spravna;
        const QByteArray radek = QByteArray("Otázka ") + cislo + (ok ? ": správně (" : ": špatně (") + text + ")";
        // Only the right answer's list starts with the point; e.g. for Otazka1 with {4, 5, 6} and
        // spravna 5, "Odpoved4" gets just "zapz Otázka 1: špatně (4)" and "kon dalsi", while
        // "Odpoved5" first adds 1 to BODY.
        TAkceList akce = ok ? seznam({{"prir", "BODY:=BODY+1"}}) : TAkceList();
        akce.Add(QStringLiteral("zapz"), QString::fromUtf8(radek), 0);
        akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
        tlacitko(p, jmenoTlacitka.constData(), text.constData(), left, 110, poradi++, std::move(akce), 70, btsEllipse);
        left += 100;
    }
    return p;
}

// A page of typed answers: an options group and an edit line, a point each. One button reveals
// them, adds their points to the total and writes them into the record; only then may the pupil
// go on, so that no answer is left uncounted.
Page poznavani()
{
    Page p = stranka("Poznavani", "Poznávání");
    p.Data.Height = 340;
    Options m;
    m.Name = QStringLiteral("Mesta");
    m.Caption = QStringLiteral("Která města jsou krajská?");
    m.Left = 20;
    m.Top = 15;
    m.Width = 410;
    m.Height = 110;
    m.TabOrder = 1;
    m.Columns = 2;
    m.Font = pismo(10);
    m.CaptionFont = pismo(10, true, clNavy);
    // Under simple scoring "1" marks a right item and "0" a wrong one, so Brno and Ostrava are the
    // items to tick.
    m.Items = {{QStringLiteral("Brno"), QStringLiteral("1")},
               {QStringLiteral("Kolín"), QStringLiteral("0")},
               {QStringLiteral("Ostrava"), QStringLiteral("1")},
               {QStringLiteral("Tábor"), QStringLiteral("0")}};
    // The editor keeps a page's windowless components (labels, images, rich texts, countdowns,
    // random numbers) before its windowed ones, and writes them in that order.
    napis(p, "Otazka", "Hlavní město České republiky:", 20, 145);
    p.Components.push_back(OptionsRecord(m));
    Edit e;
    e.Name = QStringLiteral("Hlavni");
    e.Left = 230;
    // Top 141 against the label's 145 and Left 230 put the edit line on the label's row, to the
    // right of its text.
    e.Top = 141;
    e.Width = 150;
    e.TabOrder = 2;
    e.Font = pismo(10);
    e.HighlightFocus = true;
    // The one accepted answer of the edit line.
    e.Settings.SpravnaOdpovedRetezec = {QStringLiteral("Praha")};
    p.Components.push_back(EditRecord(e));
    // The last two assignments hide Vyhodnotit with 'N' and show Dale with 'A', so the evaluation
    // cannot be pressed again and the way on appears only after it.
    tlacitko(p, "Vyhodnotit", "Vyhodnotit", 20, 200, 3,
             seznam({{"prozr", ""},
                     {"body", ""},
                     {"zapv", ""},
                     {"prir", "Vyhodnotit.viditelne:='N'"},
                     {"prir", "Dale.viditelne:='A'"}}),
             120);
    tlacitko(p, "Dale", "Dále", 300, 200, 4, seznam({{"kon", "dalsi"}}), 110, btsArrowRight, false);
    return p;
}

// A question on time: the countdown shows the time left; the right answer earns the share of a
// point that the time table gives for the time used; when the time is up the page ends.
Page casovanaOtazka()
{
    Page p = stranka("Casovana", "Otázka 3 – na čas");
    napis(p, "Zadani", "Kolik je 7 + 8?", 30, 30, pismo(16, true, clNavy));
    napis(p, "Pokyn", "Čím rychleji odpovíte, tím víc bodů: do 5 s celý bod, pak méně.", 30, 70);
    Countdown c;
    c.Name = QStringLiteral("Budik");
    c.Left = 30;
    c.Top = 175;
    c.Width = 240;
    c.Height = 36;
    c.Type = cntdHorizontalGaugeDigital;
    // With Running set the 20 seconds start with the page; the Actions below are the list that
    // ends it when they run out.
    c.Limit = 20;
    c.Running = true;
    c.Smooth = true;
    c.GaugeColor = RGB(120, 180, 255);
    c.Font = pismo(12, true);
    // The record gets its line before the page ends, so a timed-out question still leaves a trace
    // in the results.
    c.Actions = seznam({{"zapz", "Otázka 3: čas vypršel"}, {"kon", "dalsi"}});
    // Rows of elapsed seconds and percentage, -1 covering whatever remains: as the Pokyn text
    // describes, an answer after 7 s would fall in the 10-second row, Budik.procent would be 75
    // and the right answer would add 75/100 = 0.75 to BODY.
    c.Table = {{5, 100}, {10, 75}, {15, 50}, {-1, 25}};
    p.Components.push_back(CountdownRecord(c));
    napis(p, "Stav", "Zatím máte [BODY] b. Za správnou odpověď teď [Budik.procent] % bodu.", 30, 240);
    int left = 30, poradi = 1;
    // 15 is the right answer; unlike otazka, the right button's point is weighted, and every
    // button still ends the page by "dalsi".
    for (int odpoved : {14, 15, 16}) {
        const QByteArray jmeno = "Odpoved" + QByteArray::number(odpoved);
        const QByteArray text = QByteArray::number(odpoved);
        TAkceList akce =
            odpoved == 15
                ? seznam({{"prir", "BODY:=BODY+Budik.procent/100"}, {"zapz", "Otázka 3: správně ([Budik.procent] %)"}})
                : seznam({{"zapz", "Otázka 3: špatně"}});
        akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);
        tlacitko(p, jmeno.constData(), text.constData(), left, 110, poradi++, std::move(akce), 70, btsEllipse);
        left += 100;
    }
    return p;
}

// A word problem: the pupil drags the given values onto the calculation line and builds the
// calculation; a clock shows how long it takes.
Page slovniUloha()
{
    Page p = stranka("Uloha", "Slovní úloha");
    p.Data.Height = 360;
    napis(p, "Zadani", "Sešit stojí 12 Kč. Kolik zaplatíte za 3 sešity,\nkdyž dostanete slevu 2,50 Kč?", 20, 12,
          pismo(11, true, clNavy));
    WordProblem u;
    u.Name = QStringLiteral("Vypocet");
    u.Left = 20;
    u.Top = 60;
    u.Width = 420;
    u.Height = 200;
    u.Font = pismo(9);
    u.Values = {{QStringLiteral("Cena sešitu (Kč)"), 12}, {QStringLiteral("Počet sešitů"), 3},
                {QStringLiteral("Sleva (Kč)"), 2.5L}};
    // With the values in this order, [1]*[2]-[3] is 12 × 3 − 2.5 = 33.5; the second procedure
    // accepts the product in the other order.
    u.RightProcedures = {QStringLiteral("[1]*[2]-[3]="), QStringLiteral("[2]*[1]-[3]=")};
    Countdown hodiny;
    hodiny.Name = QStringLiteral("Hodiny");
    hodiny.Left = 20;
    hodiny.Top = 272;
    hodiny.Width = 90;
    hodiny.Height = 32;
    hodiny.Type = cntdDigitalClock;
    hodiny.Running = true;
    hodiny.Font = pismo(12, true);
    p.Components.push_back(CountdownRecord(hodiny)); // windowless: before the word problem, as the editor keeps it
    p.Components.push_back(WordProblemRecord(u));
    // Tab order 2 because the word problem keeps its default TabOrder of 1; "body" and "zapv" run
    // before "kon" so the page's points and results are taken before it ends.
    tlacitko(p, "Hotovo", "Hotovo", 330, 272, 2, seznam({{"body", ""}, {"zapv", ""}, {"kon", "dalsi"}}), 110);
    return p;
}

// Stored as the editor keeps its variables, so that the sample saved unchanged stays the same
// bytes: names upper-cased, in the editor's sorted order.
std::vector<Variable> promenne()
{
    // BODY is listed here, so the header writer does not add its own copy of it.
    std::vector<Variable> v = {Variable::Cislo(QStringLiteral("BODY"), 0), Variable::Cislo(QStringLiteral("napovedy"), 0),
                               Variable::Textova(QStringLiteral("hodnoceni"), QString())};
    for (Variable& p : v)
        p.Name = JmenoPromenneVelkymi(p.Name);
    // QString's operator< compares code units, so the upper-cased names end up as BODY, HODNOCENI,
    // NAPOVEDY.
    std::sort(v.begin(), v.end(), [](const Variable& a, const Variable& b) { return a.Name < b.Name; });
    return v;
}

Page uvodniStranka()
{
    Page uvod = stranka("Uvod", "Ukázkový test");
    napis(uvod, "Nadpis", "Vítejte v ukázkovém testu!", 30, 25, pismo(18, true, clNavy));
    napis(uvod, "Pokyny",
          "Odpovězte na dvě otázky z počítání.\n"
          "Za každou správnou odpověď získáte jeden bod.\n"
          "Když si nebudete vědět rady, použijte nápovědu.",
          30, 80);
    // 12-point bold green, tilted by 15.
    napis(uvod, "Prani", "Hodně štěstí!", 300, 190, pismo(12, true, clGreen), 15);
    Image obrazek;
    obrazek.Name = QStringLiteral("Tabulka");
    obrazek.Left = 340;
    obrazek.Top = 70;
    obrazek.Width = 96;
    obrazek.Height = 80;
    // Drawn at the component's own 96 × 80, so neither Stretch nor Center is needed.
    obrazek.Picture = tabulka();
    uvod.Components.push_back(ImageRecord(obrazek));
    // The record's title line is written before "kon zacit", whose parameter the grid's cell
    // 1,0,K,zacit matches to leave Uvod.
    tlacitko(uvod, "Zacit", "Začít", 30, 220, 1,
             seznam({{"zalz", ""}, {"zapz", "Ukázkový test – výsledky žáka"}, {"kon", "zacit"}}));
    return uvod;
}

Page prvniOtazka()
{
    // The answers take tab orders 1–3, so the help button below gets 4; "vol napoveda" is matched
    // by the grid's cell 3,1,V,napoveda.
    Page otazka1 = otazka("Otazka1", "Otázka 1", "Kolik je 2 + 3?", "1", {4, 5, 6}, 5);
    // After the called help page returns, the list goes on behind "vol" and counts the help.
    tlacitko(otazka1, "Napoveda", "Nápověda", 330, 180, 4,
             seznam({{"vol", "napoveda"}, {"prir", "napovedy:=napovedy+1"}}), 100, btsRectangle);
    return otazka1;
}

Page napovedaStranka()
{
    Page napoveda = stranka("Napoveda", "Nápověda");
    napis(napoveda, "Rada",
          "2 + 3 znamená: ke dvěma přidáme tři.\n"
          "Počítejte na prstech: po dvojce následuje 3, 4, 5.",
          30, 40, pismo(11));
    napis(napoveda, "Kalkulackou", "Nebo si to spočítejte:", 300, 90, pismo(10));
    Calculator kalkulacka;
    kalkulacka.Name = QStringLiteral("Kalkulacka");
    kalkulacka.Left = 300;
    kalkulacka.Top = 110;
    kalkulacka.Width = 130;
    kalkulacka.Height = 170;
    kalkulacka.DecimalPlaces = -1;
    // The calculator follows "Zpet" (tab order 1) in the tab sequence.
    kalkulacka.TabOrder = 2;
    kalkulacka.Color = RGB(210, 220, 235);
    kalkulacka.ButtonColor = RGB(235, 240, 250);
    kalkulacka.DisplayColor = RGB(225, 245, 225);
    napoveda.Components.push_back(CalculatorRecord(kalkulacka));
    // "zpet" is matched by the grid's cell 5,1,K,zpet, leaving the help page on the branch that
    // began with the call.
    tlacitko(napoveda, "Zpet", "Zpět k otázce", 30, 200, 1, seznam({{"kon", "zpet"}}), 130, btsArrowLeft);
    return napoveda;
}

Page vysledkovaStranka()
{
    Page vysledek = stranka("Vysledek", "Výsledek");
    // 6 is the most a pupil can get: a point each from Otazka1, Otazka2, Casovana (at 100 %) and
    // Uloha, two from Poznavani; a weighted total such as 5.75 falls under BODY<6. The third field
    // 1 puts each assignment inside its condition, which "kpodm" closes.
    vysledek.Data.Akce = seznam({
        {"podmp", "BODY=6"},
        {"prir", "hodnoceni:='Výborně, všechno správně!'", 1},
        {"kpodm", ""},
        {"podmp", "BODY<6"},
        {"prir", "hodnoceni:='Příště to půjde lépe.'", 1},
        {"kpodm", ""},
        {"zapz", "Body celkem: [BODY] ze 6"},
        {"zapz", "Nápověda použita: [napovedy]×"},
        {"zapz", "Hodnocení: [hodnoceni]"},
    });
    napis(vysledek, "Souhrn", "Získali jste [BODY] ze 6 bodů.", 30, 40, pismo(14, true));
    // The placeholder shows the text the page's own actions have just assigned.
    napis(vysledek, "Hodnoceni", "[hodnoceni]", 30, 90, pismo(12, false, clMaroon));
    RichText shrnuti;
    shrnuti.Name = QStringLiteral("Shrnuti");
    shrnuti.Left = 30;
    shrnuti.Top = 125;
    shrnuti.Width = 400;
    shrnuti.Height = 60;
    shrnuti.BackgroundColor = RGB(255, 252, 235);
    // The same head and body layout as RtfLines, plus a colour table so that cf1 and cf2 pick its
    // two colours; [BODY] and [napovedy] stay as placeholders in the text.
    shrnuti.Rtf = {
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}"),
        QStringLiteral("{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green128\\blue0;}"),
        QStringLiteral("\\uc1\\pard\\f0\\fs20 Spr\\'e1vn\\'fdch odpov\\'ecd\\'ed: {\\b\\cf1 [BODY]} ze 6.\\par"),
        QStringLiteral("\\pard N\\'e1pov\\'ecdu jste pou\\'9eili {\\i [napovedy]\\'d7}. {\\cf2\\ul D\\'eckujeme!}\\par"),
        QStringLiteral("}"),
    };
    vysledek.Components.push_back(RichTextRecord(shrnuti));
    // "konec" is matched by the grid's cell 13,0,K,konec, which leads to the end cell.
    tlacitko(vysledek, "Ulozit", "Uložit výsledky a skončit", 30, 200, 1,
             seznam({{"zazu", "vysledky"}, {"kon", "konec"}}), 220);
    return vysledek;
}

} // namespace

Test UkazkovyTest()
{
    Test t;
    t.Variables = promenne();
    t.Pages = {uvodniStranka(),
               prvniOtazka(),
               napovedaStranka(),
               otazka("Otazka2", "Otázka 2", "Kolik je 3 × 4?", "2", {11, 12, 13}, 12),
               poznavani(),
               casovanaOtazka(),
               slovniUloha(),
               vysledkovaStranka()};
    // The grid's cells use columns 0–14 and rows 0–1, so 15 × 2 holds it exactly.
    t.Columns = 15;
    t.Rows = 2;
    // Row 0 is the main path, each S cell a page followed by its K exit; row 1 is the help branch
    // called from Otazka1. The last pair of every K or V cell names the S cell it leaves from,
    // e.g. 3,1,V,napoveda,2,0 leaves Otazka1 at 2,0; the others carry -1,-1.
    t.Transitions = {
        "0,0,S,Uvod,-1,-1",     "1,0,K,zacit,0,0",     "2,0,S,Otazka1,-1,-1", "3,0,K,dalsi,2,0",
        "3,1,V,napoveda,2,0",   "4,1,S,Napoveda,-1,-1", "5,1,K,zpet,4,1",      "6,1,Z,,-1,-1",
        "4,0,S,Otazka2,-1,-1",  "5,0,K,dalsi,4,0",     "6,0,S,Poznavani,-1,-1", "7,0,K,dalsi,6,0",
        "8,0,S,Casovana,-1,-1", "9,0,K,dalsi,8,0",     "10,0,S,Uloha,-1,-1",  "11,0,K,dalsi,10,0",
        "12,0,S,Vysledek,-1,-1", "13,0,K,konec,12,0",  "14,0,E,,-1,-1",
    };
    return t;
}
