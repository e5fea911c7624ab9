#pragma once
// The system's own texts: messages, captions and names shown by both programs, as one table.
// Each entry keeps the exact wording the users know, typos included.
#include <QString>

namespace Texty {

// Variables and assignments
inline const QString sPromennaNeniCiselna = QStringLiteral("Proměnná '%s' není číselná!");
inline const QString sPromennaNeniText = QStringLiteral("Proměnná '%s' není typu text!");
inline const QString sVlastnostJenProCteni =
    QStringLiteral("Vlastnost '%s' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!");
inline const QString sChybnyOdkazNaPromennou = QStringLiteral("Chybný odkaz na proměnnou (proměnná '%s' neexistuje)!");

// Script properties
inline const QString sKomponentaNemaVlastnost = QStringLiteral("Komponenta '%s' nemá vlastnost '%s'!");
inline const QString sNelzePriraditCeleCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit celé číslo!");
inline const QString sNelzePriraditRealneCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit reálné číslo!");
inline const QString sVlastnostNeniText = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu text!");
inline const QString sVlastnostNeniCislo = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu číslo!");
inline const QString sVlastnostNeniRealne = QStringLiteral("Vlastnost '%s' komponenty '%s' není reálné číslo!");

// Numeric expressions and conditions
inline const QString sChybneZavorky = QStringLiteral("Chybné závorky ve výraze!");
inline const QString sChybnyTvarVyrazu = QStringLiteral("Chybný tvar výrazu '%s'!\rChyba u ' %s '!");
inline const QString sPromennaNeexistuje = QStringLiteral("Proměnná '%s' neexistuje!");
inline const QString sPromennaMusiBytCislo = QStringLiteral("Proměnná '%s' musí být typu číslo!");
inline const QString sRetezcovaPromennaVCiselnemVyrazu = QStringLiteral(
    "V číselném výrazu je použita retězcová proměnná! Obsahuje-li tato textová proměnná správný zápis čísla, "
    "bude její hodnota převedena na číslo, jinak dojde k běhové chybě!");
inline const QString sChybaPrevoduTextovePromenne =
    QStringLiteral("Při převodu hodnoty '%s' textové proměnné '%s' na číslo došlo k chybě!");
inline const QString sDeleniNulou = QStringLiteral("Dělení nulou!");
inline const QString sChybnyZapisPodminky = QStringLiteral("Chybný zápis podmínky!");

// String expressions
inline const QString sPromennaMusiBytText = QStringLiteral("Proměnná '%s' musí být typu text!");
inline const QString sCiselnaPromennaPrevedenaNaText =
    QStringLiteral("Hodnota číselné proměnná '%s' ve výraze ' %s ' bude automaticky převedena na text.");

// Tagged value stream
inline const QString sQxReadError = QStringLiteral("qxRead error!");
inline const QString sQxReadIntegerError = QStringLiteral("qxRead integer error!");
inline const QString sQxReadIdentError = QStringLiteral("qxRead ident error!");
inline const QString sQxReadKompError = QStringLiteral("qxRead komp error!");
inline const QString sQxReadStringError = QStringLiteral("qxRead string error!");


// ---- Loading and running a test ----
inline const QString sStrankaNeniStrankouTestu = QStringLiteral("Stránka jménem '%s' není stránkou testu!");
inline const QString sChybnyTvarSouboru = QStringLiteral("Chybný tvar souboru!");
inline const QString sNeniNahranTest = QStringLiteral("V paměti není nahrán žádný test, který by bylo možno spustit!");
inline const QString sNeniPrvniStranka = QStringLiteral("V testu není definována první stránka!");
inline const QString sPrvniSloupec = QStringLiteral("první sloupec");
inline const QString sPropojkaNeexistuje = QStringLiteral("Propojka jménem '%s' neexistuje! Definice přechodů je chybná!");
inline const QString sZPropojkyNeveddePrechod = QStringLiteral("Z propojky '%s' nevede přechod! Definice přechodů je chybná!");
inline const QString sPoleJePrazdne = QStringLiteral("Pole je prázdné!");
inline const QString sDoPropojkyNesmiVestPrechod =
    QStringLiteral("Do značky 'Propojka' nesmí vést přechod! Definice přechodů je chybná!");
inline const QString sStrankaJizZobrazena = QStringLiteral(
    "Stránka '%s' je již na obrazovce zobrazena! Ze stránky '%s' bylo v definici přechodů na pozici [%s, %s] provedeno "
    "volání. Stránka nemůže být zobrazena dvakrát! Definice přechodů je chybná!");
inline const QString sChybaNahravaniStranky = QStringLiteral("Při nahrávání stránky '%s' ze souboru došlo k chybě!");
// The file and the reason behind a page that could not be read.
inline const QString sSouborADuvod = QStringLiteral("Soubor: %s\rChyba: %s");
inline const QString sNavratNaVolajiciStranku = QStringLiteral(
    "Při návratu na již projitou stránku '%s' byla na pozici %s x %s nalezena stránka '%s', ze které bylo provedeno "
    "volání jiné stránky! Na takovou stránku je nutno se vrátit pomocí značky Návrat z volání. Definice přechodů je "
    "chybná!");
inline const QString sNavratStrankaNenalezena = QStringLiteral(
    "Při návratu na již projitou stránku '%s' tato stránka nebyla na projité cestě nalezena! Definice přechodů je chybná!");
inline const QString sNavratZVolaniNezobrazena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, byla tato stránka sice nalezena, ale není zobrazena na "
    "obrazovce! Při provádění definice přechodů došlo k chybě!");
inline const QString sNavratZVolaniNenalezena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, nebyla na projité cestě taková stránka nalezena! Definice "
    "přechodů je chybná!");
inline const QString sZasobnikPrazdny = QStringLiteral("Na vrcholu zásobníku není žádná stránka!");
inline const QString sZasobnikNeniStranka = QStringLiteral("Na vrcholu zásobníku není stránka!");
inline const QString sZasobnikStrankaNeexistuje = QStringLiteral("Stránka umístěná na vrcholu zásobníku neexistuje!");
inline const QString sNesouhlasiJmenoStranky =
    QStringLiteral("Nesouhlasí jméno ukončené stránky (%s) a stránky na vrcholu zásobníku (%s)!");
inline const QString sStrankaNemaPrechod = QStringLiteral(
    "Stránka '%s' nemá přechod '%s'! Definice přechodů není aktuální, musíte ji aktualizovat!");
inline const QString sPrechodJinehoDruhu = QStringLiteral(
    "Přechod '%s' je v akcích stránky '%s' uveden jako '%s' a v definici přechodů jako '%s'! Definice přechodů není "
    "aktuální, musíte ji aktualizovat!");
inline const QString sKonecStranky = QStringLiteral("konec stránky");
inline const QString sVolaniStranky = QStringLiteral("volání stránky");
inline const QString sPrechodNedefinovan =
    QStringLiteral("Přechod '%s' (%s) ze stránky '%s' není definován (vede na prázdné políčko)!");
inline const QString sChybaDefinicePrechodu = QStringLiteral("Chyba v definici přechodů\rSloupec X řádek: %s\rChyba: %s");
inline const QString sChybaAkciStranky = QStringLiteral("Chyba v akcích stránky\rStránka: %s\rAkce: %s\rChyba: %s");
inline const QString sChybaAkciKomponenty =
    QStringLiteral("Chyba v akcích komponenty\rStránka: %s\rKomponenta: %s\rAkce: %s\rChyba: %s");
inline const QString sChybaVyrazuVTextu =
    QStringLiteral("V textu komponenty '%s' je nekorektní zápis výrazu!\rStránka: %s\rChyba: %s");
inline const QString sChybaBehuTestu = QStringLiteral("Chyba při běhu testu\r%s");

// ---- The interpreter ----
inline const QString sSeznamAkciBezi =
    QStringLiteral("Požadovanou akci nelze provést, protože se právě provádí seznam akcí komponenty %s!");
inline const QString sNenalezenKonecPodminky = QStringLiteral("Nebyl nalezen konec podmínky!");
inline const QString sNenalezenKonecCyklu = QStringLiteral("Nebyl nalezen konec cyklu!");
inline const QString sNenalezenZacatekCyklu = QStringLiteral("Nebyl nalezen začátek cyklu!");
inline const QString sNekorektniPravaStrana = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
inline const QString sPromennaNeznamehoTypu = QStringLiteral("Proměnná '%s' je neznámého typu!");
inline const QString sBudikNaStranceNeni = QStringLiteral("Budík '%s' na stránce není!");

// ---- The results record ----
inline const QString sZaznamZeDne = QStringLiteral("Záznam ze dne");
inline const QString sZaznamOddelovac = QStringLiteral("--------------------------------");
inline const QString sZaznamStranka = QStringLiteral("Stránka");
inline const QString sZaznamZiskBodu = QStringLiteral("Celkový zisk bodů na stránce");
inline const QString sZaznamPodleCasu = QStringLiteral("podle času");
inline const QString sZaznamMax999 = QStringLiteral("Ve složce '%s' může být maximálně 999 souborů uložených záznamů!");
inline const QString sChybaUkladaniZaznamu = QStringLiteral("Při ukládání záznamu na disk došlo k chybě!");
inline const QString sChybaOdesilaniZaznamu = QStringLiteral("Při odesílání záznamu e-mailem došlo k chybě!");
// Action catalogue: names
inline const QString sAkcePrirNazev = QStringLiteral("Přiřazení");
inline const QString sAkceBodyNazev = QStringLiteral("Přičti body za stránku");
inline const QString sAkceBodycNazev = QStringLiteral("Přičti body za stránku dle času");
inline const QString sAkceProzrNazev = QStringLiteral("Prozraď správné odpovědi");
inline const QString sAkcePovolNazev = QStringLiteral("Povol odpovídat na stránce");
inline const QString sAkceZakazNazev = QStringLiteral("Zakaž odpovídat na stránce");
inline const QString sAkceKonNazev = QStringLiteral("Konec stránky");
inline const QString sAkceVolNazev = QStringLiteral("Volání stránky");
inline const QString sAkceStopNazev = QStringLiteral("Ukonči provádění akcí");
inline const QString sAkceCekejNazev = QStringLiteral("Čekej");
inline const QString sAkceZalzNazev = QStringLiteral("Vymaž záznam");
inline const QString sAkceZapzNazev = QStringLiteral("Zapiš do záznamu");
inline const QString sAkceZapvNazev = QStringLiteral("Zapiš výsledky do záznamu");
inline const QString sAkcePodmNazev = QStringLiteral("Když");
inline const QString sAkceKpodmNazev = QStringLiteral("konec Když");
inline const QString sAkceCyklNazev = QStringLiteral("Opakuj");
inline const QString sAkceKcyklNazev = QStringLiteral("konec Opakuj");
inline const QString sAkceZazuNazev = QStringLiteral("Ulož záznam na disk");
inline const QString sAkceZazmNazev = QStringLiteral("Odešli záznam e-mailem");

// Action catalogue: descriptions
inline const QString sAkcePrirPopis = QStringLiteral(
    "Do proměnné nebo vlastnosti komponenty na levé straně přiřadí hodnotu výrazu na straně pravé. Při přiřazení "
    "se provádí automatický převod čísel na textové řetězce (a naopak).");
inline const QString sAkceBodyPopis =
    QStringLiteral("K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce.");
inline const QString sAkceBodycPopis = QStringLiteral(
    "K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce. Získané body jsou "
    "ovlivněny uběhnutým časem v komponentě BUDÍK (její jméno je parametrem akce).");
inline const QString sAkceProzrPopis =
    QStringLiteral("Prozradí správné odpovědi ve všech komponentách umístěných na stránce.");
inline const QString sAkcePovolPopis = QStringLiteral(
    "Povolí uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
inline const QString sAkceZakazPopis = QStringLiteral(
    "Zakáže uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
inline const QString sAkceKonPopis = QStringLiteral(
    "Ukončí stránku a podle definice přechodů pro tento přechod přejde na následující stránku. Název přechodu je "
    "parametrem akce.");
inline const QString sAkceVolPopis = QStringLiteral(
    "Podle definice přechodů pro toto volání zobrazí jinou stránku (původní stránka zůstane zobrazena). Název "
    "volání je parametrem akce.");
inline const QString sAkceStopPopis = QStringLiteral("Ukončí provádění akcí na tomto místě.");
inline const QString sAkceCekejPopis =
    QStringLiteral("Pozastaví provádění akcí na zadaný počet milisekund (podle parametru akce).");
inline const QString sAkceZalzPopis = QStringLiteral("Vymaže ze záznamu veškeré informace.");
inline const QString sAkceZapzPopis =
    QStringLiteral("Zapíše do záznamu libovolný text. V textu lze používat výrazy ve tvaru [VYRAZ].");
inline const QString sAkceZapvPopis = QStringLiteral(
    "Automaticky zapíše do záznamu jak uživatel odpověděl v komponentách umístěných na stránce.");
inline const QString sAkcePodmpPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, platí-li výraz uvedený v podmínce.");
inline const QString sAkcePodmdPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, stiskne-li uživatel ve zobrazeném dialogovém okně požadované "
    "tlačítko (jak je uvedeno v podmínce).");
inline const QString sAkceCyklfPopis = QStringLiteral("Cyklus - akce v těle cyklu se provedou právě X-krát.");
inline const QString sAkceCyklwPopis = QStringLiteral(
    "Cyklus - akce v těle cyklu se budou opakovat tak dlouho, dokud bude platit podmínka cyklu.");
inline const QString sAkceZazuPopis = QStringLiteral(
    "Uloží záznam do souboru na disk, název a cesta souboru jsou parametrem akce. V názvu souboru se neuvádí "
    "přípona, která se při ukládání doplní automaticky.");
inline const QString sAkceZazmPopis = QStringLiteral(
    "Odešle záznam mailem na adresu uvedenou v parametru akce.\r\nNechcete-li pro odeslání mailu používat "
    "vlastní SMTP server, ponechte pole \"SMTP server\" a \"Jméno uživatele\" beze změny!");

// Descriptions of conditions and loops
inline const QString sOdpovedNa = QStringLiteral("Odpověď na");
inline const QString sJe = QStringLiteral("je");
inline const QString sAno = QStringLiteral("Ano");
inline const QString sNe = QStringLiteral("Ne");
inline const QString sCyklusKrat = QStringLiteral("%s krát");
inline const QString sCyklusDokud = QStringLiteral("dokud %s");

// Pages
inline const QString sPredlohaStranek = QStringLiteral("Předloha stránek");

// The player
inline const QString sChybaNacitaniSouboruTestu = QStringLiteral("Chyba při načítání souborů testů!");
inline const QString sChybaProvadeniTestu = QStringLiteral("Chyba při provádění testu: %s");
inline const QString sChybaNahravaniTestu = QStringLiteral("Chyba při nahrávání testu '%s' \r(%s)!");
inline const QString sBezNadpisu = QStringLiteral("Bez nadpisu");
inline const QString sZadnyTest = QStringLiteral("(žádný)");

// Options and edit line


// Countdown and word problem
inline const QString sBudikVyhodnoceni = QStringLiteral("%s %s %s z časového limitu %s sekund.\r\nZisk %s");
inline const QString sBudikProcentBodu = QStringLiteral("% bodů.");
inline const QString sSlvSpravnaOdpoved = QStringLiteral("SPRÁVNÁ ODPOVĚĎ!");
inline const QString sSlvSpatnaOdpoved = QStringLiteral("ŠPATNÁ ODPOVĚĎ!");
inline const QString sSlvZisk = QStringLiteral("ZISK");
inline const QString sSlvSpravnyPostupJe = QStringLiteral("Správný postup je");
inline const QString sSlvZadanaOdpoved = QStringLiteral("Zadaná odpověď - postup výpočtu:");


// Image, rich text, calculator and random number


// The editor's shell, menus and tool windows
inline const QString sTitulekAplikace = QStringLiteral("Quilora 4");
inline const QString sVerze = QStringLiteral("Verze 4.50");
inline const QString sSystemProTvorbuTestu = QStringLiteral("Systém pro tvorbu testů");
inline const QString sRezim0 = QStringLiteral("Quilora");
inline const QString sRezim1 = QStringLiteral("Quilora - editace stránek");
inline const QString sRezim2 = QStringLiteral("Quilora - editace předlohy stránek");
inline const QString sRezim3 = QStringLiteral("Quilora - editace šablony stránek");
inline const QString sRezim4 = QStringLiteral("Quilora - běžící test");
inline const QString sRezim5 = QStringLiteral("Quilora - průvodce testem");
inline const QString sNejprveUkonceteBehTestu = QStringLiteral("Nejprve ukončete běh testu!");
inline const QString sNejprveUkoncetePruvodce = QStringLiteral("Nejprve ukončete průvodce tvorbou testu!");
inline const QString sPosledneOtevrene = QStringLiteral("Posledně otevřené");
inline const QString sOProgramu = QStringLiteral("O programu");
inline const QString sPredlohaAno = QStringLiteral("ano");
inline const QString sPredlohaNe = QStringLiteral("ne");
inline const QString sStrankaNeexistuje = QStringLiteral("Stránka '%1' neexistuje!");
inline const QString sNeniPlatneJmenoStranky = QStringLiteral("'%s' není platné jméno stránky!");
inline const QString sStrankaUzExistuje = QStringLiteral("Stránka jménem '%s' už v testu exituje!");
inline const QString sNapovedaTitulek = QStringLiteral("Nápověda - Quilora");
inline const QString sNapovedaNenalezena = QStringLiteral("Soubor nápovědy '%1' nebyl nalezen, nápovědu nelze zobrazit.");


// Transition grid


// Action building


// Hardening


} // namespace Texty
