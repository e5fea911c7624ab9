// The system's own texts: messages, captions and names shown by both programs, as one table.
// Each entry keeps the exact wording the users know, typos included. Texts that are built from
// other texts come after them, since one file's variables are made in order.
#include "Texty.h"

// The texts are made before any other variable of the programs, so that a table elsewhere that
// copies them while the program starts (the action catalogue does) finds them made.
#define TEXT [[gnu::init_priority(101)]] const QString

namespace Texty {

// Variables and assignments
TEXT sPromennaNeniCiselna = QStringLiteral("Proměnná '%s' není číselná!");
// The variable's name is the one argument; the text-typed counterpart of sPromennaNeniCiselna just
// above, which says the variable is not numeric.
TEXT sPromennaNeniText = QStringLiteral("Proměnná '%s' není typu text!");
// One argument, the property's name: it is read-only and so cannot stand on the left of an
// assignment. The source splits the literal over two lines, but the text itself has no break.
TEXT sVlastnostJenProCteni =
    QStringLiteral("Vlastnost '%s' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!");
// One argument, the name of the variable that a bad reference points to and that does not exist.
TEXT sChybnyOdkazNaPromennou = QStringLiteral("Chybný odkaz na proměnnou (proměnná '%s' neexistuje)!");

// Script properties
TEXT sKomponentaNemaVlastnost = QStringLiteral("Komponenta '%s' nemá vlastnost '%s'!");
// Two arguments in this order: the property, then the component; a whole number cannot be assigned
// into that property.
TEXT sNelzePriraditCeleCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit celé číslo!");
// The same two arguments as the whole-number message above, property first and component second,
// for a real number that cannot be assigned.
TEXT sNelzePriraditRealneCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit reálné číslo!");
// Property, then component, as in the assignment messages above: the property is not of type text.
// The two below keep the same order for number and real number.
TEXT sVlastnostNeniText = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu text!");
TEXT sVlastnostNeniCislo = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu číslo!");
TEXT sVlastnostNeniRealne = QStringLiteral("Vlastnost '%s' komponenty '%s' není reálné číslo!");

// Numeric expressions and conditions
TEXT sChybneZavorky = QStringLiteral("Chybné závorky ve výraze!");
// Two arguments: the whole expression, then the part at which it went wrong, quoted between
// spaces. The \r puts the second sentence on a line of its own.
TEXT sChybnyTvarVyrazu = QStringLiteral("Chybný tvar výrazu '%s'!\rChyba u ' %s '!");
// One argument, the name of the variable that does not exist.
TEXT sPromennaNeexistuje = QStringLiteral("Proměnná '%s' neexistuje!");
// One argument, the variable's name; it must be of type number. sPromennaMusiBytText below is its
// text-typed twin.
TEXT sPromennaMusiBytCislo = QStringLiteral("Proměnná '%s' musí být typu číslo!");
// No arguments: a warning rather than a refusal. A text variable used in a numeric expression is
// converted when it holds a correctly written number; otherwise running the test ends in a
// run-time error.
TEXT sRetezcovaPromennaVCiselnemVyrazu = QStringLiteral(
    "V číselném výrazu je použita retězcová proměnná! Obsahuje-li tato textová proměnná správný zápis čísla, "
    "bude její hodnota převedena na číslo, jinak dojde k běhové chybě!");
// Two arguments, value first and variable second: the value that could not be converted and the
// text variable that held it.
TEXT sChybaPrevoduTextovePromenne =
    QStringLiteral("Při převodu hodnoty '%s' textové proměnné '%s' na číslo došlo k chybě!");
// No arguments: division by zero.
TEXT sDeleniNulou = QStringLiteral("Dělení nulou!");
// No arguments: the condition is written wrongly.
TEXT sChybnyZapisPodminky = QStringLiteral("Chybný zápis podmínky!");

// String expressions
TEXT sPromennaMusiBytText = QStringLiteral("Proměnná '%s' musí být typu text!");
// Two arguments: the numeric variable and the expression in which it stands. It is a notice that
// the value will be turned into text automatically, not an error.
TEXT sCiselnaPromennaPrevedenaNaText =
    QStringLiteral("Hodnota číselné proměnná '%s' ve výraze ' %s ' bude automaticky převedena na text.");

// Tagged value stream
TEXT sQxReadError = QStringLiteral("qxRead error!");
// The stream's read errors keep English wording among the Czech texts. Each names the kind of item
// whose reading failed (integer, ident, komp or string); sQxReadError is the general one.
TEXT sQxReadIntegerError = QStringLiteral("qxRead integer error!");
TEXT sQxReadIdentError = QStringLiteral("qxRead ident error!");
TEXT sQxReadKompError = QStringLiteral("qxRead komp error!");
TEXT sQxReadStringError = QStringLiteral("qxRead string error!");

// Pictures that cannot be opened
TEXT sObrazekPoskozen = QStringLiteral("Obrázek formátu %s je poškozený a nelze jej přečíst.");
// Three arguments: the picture's width, its height and the limit in millions of points. duvodChyby
// in ChybaObrazku.cpp passes the platform's list for TChybaGrafiky::PrilisVelka straight into
// these slots.
TEXT sObrazekPrilisVelky =
    QStringLiteral("Obrázek má rozměry %s x %s bodů; obrázky větší než %s milionů bodů nelze otevřít.");
// One argument, the bound in megabytes that all pictures of the open test together may not exceed;
// chosen for TChybaGrafiky::PametObrazku.
TEXT sObrazkyPrekrocilyPamet =
    QStringLiteral("Obrázky otevřeného testu by spolu zabraly více než %s MB paměti; další obrázek už nelze otevřít.");
// One argument, the file's name; chosen for TChybaGrafiky::NeznamaPripona.
TEXT sNeznamyFormatObrazku = QStringLiteral("Soubor '%s' není obrázek známého formátu.");
// No arguments. CtiObrazek gives it for a stream read error inside a picture's data, whether the
// data are short or damaged.
TEXT sObrazekNeuplny = QStringLiteral("Data obrázku jsou poškozená nebo neúplná.");
// Two arguments, both in megabytes: the file's size and the bound. Chosen for
// TChybaGrafiky::VelkySoubor.
TEXT sSouborObrazkuPrilisVelky = QStringLiteral("Soubor má %s MB; soubory obrázků větší než %s MB nelze otevřít.");
// The frame of every picture error: the place fills the first %s and the reason the second, after
// the \r. For component 'A' on page 'P' it begins "Obrázek komponenty 'A' na stránce 'P' nelze
// otevřít." and the reason follows on the next line.
TEXT sObrazekNelzeOtevrit = QStringLiteral("Obrázek %s nelze otevřít.\r%s");
// The place's parts, which zprava joins with single spaces. This part or sObrazekPozadiStranky
// always comes first; the page and file parts follow only when they are known.
TEXT sObrazekKomponenty = QStringLiteral("komponenty '%s'");
// No argument. It stands first in the place when the picture is the page's background, that is,
// when the component's name is empty.
TEXT sObrazekPozadiStranky = QStringLiteral("pozadí stránky");
// One argument, the page's name; it is added once SeStrankouObrazku names the page.
TEXT sObrazekNaStrance = QStringLiteral("na stránce '%s'");
// One argument, the file's name; textChybyGrafiky also uses it alone when nothing but the file is
// known.
TEXT sObrazekVSouboru = QStringLiteral("v souboru '%s'");


// ---- Loading and running a test ----
TEXT sStrankaNeniStrankouTestu = QStringLiteral("Stránka jménem '%s' není stránkou testu!");
// No arguments: the file does not have the expected form.
TEXT sChybnyTvarSouboru = QStringLiteral("Chybný tvar souboru!");
// No arguments: no test is loaded in memory that could be run.
TEXT sNeniNahranTest = QStringLiteral("V paměti není nahrán žádný test, který by bylo možno spustit!");
// No arguments: the test defines no first page.
TEXT sNeniPrvniStranka = QStringLiteral("V testu není definována první stránka!");
// A phrase, not a message: "first column".
TEXT sPrvniSloupec = QStringLiteral("první sloupec");
// One argument, the link's name; the link does not exist, so the transition definition is wrong.
TEXT sPropojkaNeexistuje = QStringLiteral("Propojka jménem '%s' neexistuje! Definice přechodů je chybná!");
// One argument, the link's name; no transition leads out of it.
TEXT sZPropojkyNeveddePrechod = QStringLiteral("Z propojky '%s' nevede přechod! Definice přechodů je chybná!");
// No arguments: the array is empty.
TEXT sPoleJePrazdne = QStringLiteral("Pole je prázdné!");
// No arguments. The same rule appears among the marker refusals as sDoPropojkyNemuzeVestPrechod,
// without the closing sentence about a wrong definition.
TEXT sDoPropojkyNesmiVestPrechod =
    QStringLiteral("Do značky 'Propojka' nesmí vést přechod! Definice přechodů je chybná!");
// Four arguments in this order: the page already on screen, the page that made the call, then the
// column and the row of the call's position. A page cannot be shown twice.
TEXT sStrankaJizZobrazena = QStringLiteral(
    "Stránka '%s' je již na obrazovce zobrazena! Ze stránky '%s' bylo v definici přechodů na pozici [%s, %s] provedeno "
    "volání. Stránka nemůže být zobrazena dvakrát! Definice přechodů je chybná!");
// One argument, the name of the page whose loading from its file failed.
TEXT sChybaNahravaniStranky = QStringLiteral("Při nahrávání stránky '%s' ze souboru došlo k chybě!");
// The file and the reason behind a page that could not be read.
TEXT sSouborADuvod = QStringLiteral("Soubor: %s\rChyba: %s");
// A test file that cannot be opened, with the system's reason.
TEXT sSouborNelzeOtevrit = QStringLiteral("Soubor '%s' nelze otevřít. %s");
// A results file that cannot be written, with the system's reason.
TEXT sSouborNelzeZapsat = QStringLiteral("Soubor '%s' nelze zapsat. %s");
// Four arguments: the page being returned to, the two coordinates of the cell, and the page found
// there that had called another. The text tells the user that such a page is returned to with the
// 'Návrat z volání' marker.
TEXT sNavratNaVolajiciStranku = QStringLiteral(
    "Při návratu na již projitou stránku '%s' byla na pozici %s x %s nalezena stránka '%s', ze které bylo provedeno "
    "volání jiné stránky! Na takovou stránku je nutno se vrátit pomocí značky Návrat z volání. Definice přechodů je "
    "chybná!");
// One argument, the page sought; it was not found on the path walked.
TEXT sNavratStrankaNenalezena = QStringLiteral(
    "Při návratu na již projitou stránku '%s' tato stránka nebyla na projité cestě nalezena! Definice přechodů je chybná!");
// No arguments: the calling page was found on the path but is not on screen.
TEXT sNavratZVolaniNezobrazena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, byla tato stránka sice nalezena, ale není zobrazena na "
    "obrazovce! Při provádění definice přechodů došlo k chybě!");
// No arguments: no calling page was found on the path walked.
TEXT sNavratZVolaniNenalezena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, nebyla na projité cestě taková stránka nalezena! Definice "
    "přechodů je chybná!");
// The three stack messages take no arguments: nothing is on top, what is on top is not a page, or
// that page does not exist.
TEXT sZasobnikPrazdny = QStringLiteral("Na vrcholu zásobníku není žádná stránka!");
TEXT sZasobnikNeniStranka = QStringLiteral("Na vrcholu zásobníku není stránka!");
TEXT sZasobnikStrankaNeexistuje = QStringLiteral("Stránka umístěná na vrcholu zásobníku neexistuje!");
// Two arguments, each in parentheses: the name of the page that ended, then the name found on top
// of the stack.
TEXT sNesouhlasiJmenoStranky =
    QStringLiteral("Nesouhlasí jméno ukončené stránky (%s) a stránky na vrcholu zásobníku (%s)!");
// Two arguments: the page and the transition it lacks. The text asks the user to update the
// transition definition.
TEXT sStrankaNemaPrechod = QStringLiteral(
    "Stránka '%s' nemá přechod '%s'! Definice přechodů není aktuální, musíte ji aktualizovat!");
// Four arguments: the transition, the page, the kind given in the page's actions and the kind
// given in the definition.
TEXT sPrechodJinehoDruhu = QStringLiteral(
    "Přechod '%s' je v akcích stránky '%s' uveden jako '%s' a v definici přechodů jako '%s'! Definice přechodů není "
    "aktuální, musíte ji aktualizovat!");
// The two transition kinds in words, end of page and call of page. sKonecStrankyPopis and
// sVolaniStrankyPopis further down hold the same words.
TEXT sKonecStranky = QStringLiteral("konec stránky");
TEXT sVolaniStranky = QStringLiteral("volání stránky");
// Three arguments: the transition, its kind in parentheses and the page it leaves; the transition
// leads to an empty cell.
TEXT sPrechodNedefinovan =
    QStringLiteral("Přechod '%s' (%s) ze stránky '%s' není definován (vede na prázdné políčko)!");
// Two arguments, each on its own line after a \r: the cell as column X row, then the error.
TEXT sChybaDefinicePrechodu = QStringLiteral("Chyba v definici přechodů\rSloupec X řádek: %s\rChyba: %s");
// Three arguments on lines of their own: page, action, error. sChybaAkciKomponenty below adds the
// component between page and action.
TEXT sChybaAkciStranky = QStringLiteral("Chyba v akcích stránky\rStránka: %s\rAkce: %s\rChyba: %s");
TEXT sChybaAkciKomponenty =
    QStringLiteral("Chyba v akcích komponenty\rStránka: %s\rKomponenta: %s\rAkce: %s\rChyba: %s");
// Three arguments: the component whose text holds a bad expression, then the page and the error on
// lines of their own.
TEXT sChybaVyrazuVTextu =
    QStringLiteral("V textu komponenty '%s' je nekorektní zápis výrazu!\rStránka: %s\rChyba: %s");
// One argument, the error's text, on the line after the heading.
TEXT sChybaBehuTestu = QStringLiteral("Chyba při běhu testu\r%s");

// ---- The interpreter ----
TEXT sSeznamAkciBezi =
    QStringLiteral("Požadovanou akci nelze provést, protože se právě provádí seznam akcí komponenty %s!");
// No arguments: the end of a condition was not found. The two below say the same for the end and
// the start of a loop.
TEXT sNenalezenKonecPodminky = QStringLiteral("Nebyl nalezen konec podmínky!");
TEXT sNenalezenKonecCyklu = QStringLiteral("Nebyl nalezen konec cyklu!");
TEXT sNenalezenZacatekCyklu = QStringLiteral("Nebyl nalezen začátek cyklu!");
// No arguments. sPrirazeniPrava and sNekorektniVyrazVPrirazeni hold the same words, the closing
// space included.
TEXT sNekorektniPravaStrana = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
// One argument, the variable of unknown type.
TEXT sPromennaNeznamehoTypu = QStringLiteral("Proměnná '%s' je neznámého typu!");
// One argument, the name of the timer that is not on the page.
TEXT sBudikNaStranceNeni = QStringLiteral("Budík '%s' na stránce není!");

// ---- The results record ----
TEXT sZaznamZeDne = QStringLiteral("Záznam ze dne");
// A row of dashes that separates parts of the results record.
TEXT sZaznamOddelovac = QStringLiteral("--------------------------------");
// Words of the results record's headings: page, total points on the page, and the time-based
// variant.
TEXT sZaznamStranka = QStringLiteral("Stránka");
TEXT sZaznamZiskBodu = QStringLiteral("Celkový zisk bodů na stránce");
TEXT sZaznamPodleCasu = QStringLiteral("podle času");
// One argument, the folder; it may hold at most 999 saved record files.
TEXT sZaznamMax999 = QStringLiteral("Ve složce '%s' může být maximálně 999 souborů uložených záznamů!");
// No arguments: saving the record to disk failed. The next entry is the same for sending it by
// e-mail.
TEXT sChybaUkladaniZaznamu = QStringLiteral("Při ukládání záznamu na disk došlo k chybě!");
TEXT sChybaOdesilaniZaznamu = QStringLiteral("Při odesílání záznamu e-mailem došlo k chybě!");
// The e-mail module beside the program is missing or damaged.
TEXT sModulPostyNelzeNacist = QStringLiteral("Modul pro odesílání e-mailu (%s) nelze načíst.");
// Action catalogue: names
TEXT sAkcePrirNazev = QStringLiteral("Přiřazení");
// Action names as the catalogue lists them. sAkceBodyNazev and sAkceBodycNazev differ only in "dle
// času", the time-weighted variant. The menu's sPrictiBody and sPrictiBodyDleCasu hold the same
// words.
TEXT sAkceBodyNazev = QStringLiteral("Přičti body za stránku");
TEXT sAkceBodycNazev = QStringLiteral("Přičti body za stránku dle času");
TEXT sAkceProzrNazev = QStringLiteral("Prozraď správné odpovědi");
TEXT sAkcePovolNazev = QStringLiteral("Povol odpovídat na stránce");
TEXT sAkceZakazNazev = QStringLiteral("Zakaž odpovídat na stránce");
// End of page and call of page: the two actions whose parameter names a transition of the
// transition definition.
TEXT sAkceKonNazev = QStringLiteral("Konec stránky");
TEXT sAkceVolNazev = QStringLiteral("Volání stránky");
// Stops running the actions at that place.
TEXT sAkceStopNazev = QStringLiteral("Ukonči provádění akcí");
TEXT sAkceCekejNazev = QStringLiteral("Čekej");
// The three record actions: clear the record, write a text into it, and write the page's results
// into it.
TEXT sAkceZalzNazev = QStringLiteral("Vymaž záznam");
TEXT sAkceZapzNazev = QStringLiteral("Zapiš do záznamu");
TEXT sAkceZapvNazev = QStringLiteral("Zapiš výsledky do záznamu");
TEXT sAkcePodmNazev = QStringLiteral("Když");
// The closing entries of a condition and of a loop put "konec" before the opening action's name,
// so each pair reads as a start and its end.
TEXT sAkceKpodmNazev = QStringLiteral("konec Když");
TEXT sAkceCyklNazev = QStringLiteral("Opakuj");
TEXT sAkceKcyklNazev = QStringLiteral("konec Opakuj");
// Saving the record to disk and sending it by e-mail: the two ways the record leaves the program.
TEXT sAkceZazuNazev = QStringLiteral("Ulož záznam na disk");
TEXT sAkceZazmNazev = QStringLiteral("Odešli záznam e-mailem");

// Action catalogue: descriptions
TEXT sAkcePrirPopis = QStringLiteral(
    "Do proměnné nebo vlastnosti komponenty na levé straně přiřadí hodnotu výrazu na straně pravé. Při přiřazení "
    "se provádí automatický převod čísel na textové řetězce (a naopak).");
// The page's points are added to the variable BODY.
TEXT sAkceBodyPopis =
    QStringLiteral("K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce.");
// The points added depend on the time run on a BUDÍK component, whose name is the action's
// parameter.
TEXT sAkceBodycPopis = QStringLiteral(
    "K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce. Získané body jsou "
    "ovlivněny uběhnutým časem v komponentě BUDÍK (její jméno je parametrem akce).");
// Reveals the right answers in every component on the page.
TEXT sAkceProzrPopis =
    QStringLiteral("Prozradí správné odpovědi ve všech komponentách umístěných na stránce.");
// Allows the user to work with the answer components on the page; the next entry forbids it.
TEXT sAkcePovolPopis = QStringLiteral(
    "Povolí uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
TEXT sAkceZakazPopis = QStringLiteral(
    "Zakáže uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
// The transition's name is the action's parameter; where it leads is looked up in the transition
// definition.
TEXT sAkceKonPopis = QStringLiteral(
    "Ukončí stránku a podle definice přechodů pro tento přechod přejde na následující stránku. Název přechodu je "
    "parametrem akce.");
// Unlike the end of page, the calling page stays shown; the call's name is the parameter.
TEXT sAkceVolPopis = QStringLiteral(
    "Podle definice přechodů pro toto volání zobrazí jinou stránku (původní stránka zůstane zobrazena). Název "
    "volání je parametrem akce.");
TEXT sAkceStopPopis = QStringLiteral("Ukončí provádění akcí na tomto místě.");
// The pause is a number of milliseconds, given as the action's parameter.
TEXT sAkceCekejPopis =
    QStringLiteral("Pozastaví provádění akcí na zadaný počet milisekund (podle parametru akce).");
TEXT sAkceZalzPopis = QStringLiteral("Vymaže ze záznamu veškeré informace.");
// Expressions may be written inside the text in square brackets, in the form [VYRAZ].
TEXT sAkceZapzPopis =
    QStringLiteral("Zapíše do záznamu libovolný text. V textu lze používat výrazy ve tvaru [VYRAZ].");
// Writes into the record how the user answered in the page's components.
TEXT sAkceZapvPopis = QStringLiteral(
    "Automaticky zapíše do záznamu jak uživatel odpověděl v komponentách umístěných na stránce.");
// The two forms of a condition: by an expression here, and in the next entry by the button the
// user presses in a shown dialog.
TEXT sAkcePodmpPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, platí-li výraz uvedený v podmínce.");
TEXT sAkcePodmdPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, stiskne-li uživatel ve zobrazeném dialogovém okně požadované "
    "tlačítko (jak je uvedeno v podmínce).");
// The two forms of a loop: exactly X times, or as long as its condition holds.
TEXT sAkceCyklfPopis = QStringLiteral("Cyklus - akce v těle cyklu se provedou právě X-krát.");
TEXT sAkceCyklwPopis = QStringLiteral(
    "Cyklus - akce v těle cyklu se budou opakovat tak dlouho, dokud bude platit podmínka cyklu.");
// The file's name and path are the parameter, given without an extension; the extension is added
// when saving.
TEXT sAkceZazuPopis = QStringLiteral(
    "Uloží záznam do souboru na disk, název a cesta souboru jsou parametrem akce. V názvu souboru se neuvádí "
    "přípona, která se při ukládání doplní automaticky.");
// Breaks lines with \r\n, the pair the hints use. The quoted field names match sSmtpServer and
// sJmenoUzivatele without their colons.
TEXT sAkceZazmPopis = QStringLiteral(
    "Odešle záznam mailem na adresu uvedenou v parametru akce.\r\nNechcete-li pro odeslání mailu používat "
    "vlastní SMTP server, ponechte pole \"SMTP server\" a \"Jméno uživatele\" beze změny!");

// Descriptions of conditions and loops
TEXT sOdpovedNa = QStringLiteral("Odpověď na");
// Words of a condition's description: answer to, is, yes, no.
TEXT sJe = QStringLiteral("je");
TEXT sAno = QStringLiteral("Ano");
TEXT sNe = QStringLiteral("Ne");
// One argument, the count: a count of 3 reads "3 krát".
TEXT sCyklusKrat = QStringLiteral("%s krát");
// One argument, the loop's condition: for X<10 it reads "dokud X<10".
TEXT sCyklusDokud = QStringLiteral("dokud %s");

// Pages
TEXT sPredlohaStranek = QStringLiteral("Předloha stránek");

// The design page and its selector
TEXT sStrankaVytvorena = QStringLiteral("Stránka vytvořena %s.");
// The page's state in words: changed or unchanged.
TEXT sStrankaZmenena = QStringLiteral("změněná");
TEXT sStrankaNezmenena = QStringLiteral("nezměněná");
// One argument, the component's name: names on the master page must begin with '_'.
TEXT sJmenoNaPredlozeMusiZacinat = QStringLiteral(
    "'%s' není platné jméno komponenty!\rJména komponent na předloze stránek musí začínat '_'.");
// The converse of the message above: names beginning with '_' are kept for the master page's
// components.
TEXT sJmenoVyhrazenoPredloze = QStringLiteral(
    "'%s' není platné jméno komponenty!\rJména začínající '_' jsou vyhrazena pro komponenty předlohy stránek.");
// One argument, the name already used on the page.
TEXT sKomponentaUzNaStranceExistuje = QStringLiteral("Komponenta jménem '%s' už na stránce existuje!");
// A question after moving a page that is placed by the master page: should that placing be
// switched off and the page moved? The next entry asks the same for automatic placement.
TEXT sPresunutaStrankaPodlePredlohy = QStringLiteral(
    "Přemístili jste stránku, která používá umístění podle předlohy stránek!\rChcete umístění podle předlohy "
    "vypnout a změnit umístění stránky?");
TEXT sPresunutaStrankaAutomaticky = QStringLiteral(
    "Přemístili jste stránku, která má nastavené \"Automatické umístění\"!\rChcete automatické umístění vypnout a "
    "změnit umístění stránky?");
// The same question for a change of size: here for a page sized by the master page, in the next
// entry for a full-screen page.
TEXT sVelikostStrankyPodlePredlohy = QStringLiteral(
    "Změnili jste velikost stránky, která používá velikost podle předlohy stránek!\rChcete velikost podle předlohy "
    "stránek vypnout a změnit velikost stránky?");
TEXT sVelikostStrankyPresObrazovku = QStringLiteral(
    "Změnili jste velikost stránky, která má nastavenou automatickou velikost \"Přes celou obrazovku\"!\rChcete "
    "automatickou velikost vypnout a změnit velikost stránky?");
// No arguments: the master page cannot be closed. To edit the test's pages, the user switches mode
// in the Test menu.
TEXT sPredlohuNelzeZavrit = QStringLiteral(
    "Předlohu stránek nelze zavřít. Chcete-li editovat stránky testu, přepněte se do režimu \"Editovat stránky "
    "testu\" v menu \"Test\".");
// No arguments: a page template being edited cannot be closed until it is saved and its templates
// window is closed.
TEXT sSablonuNelzeZavrit = QStringLiteral(
    "Editovanou šablony stránek nelze zavřít. Chcete-li editovat stránky testu, uložte tuto šablonu a uzavřete okno "
    "\"Šablony stránek\", ze kterého jste editaci vyvolali.");
// Commands and captions of the design page's menus and its selector categories.
TEXT sZarovnatKeMrizce = QStringLiteral("Zarovnat ke mřížce");
TEXT sPrenestDozadu = QStringLiteral("Přenést dozadu");
TEXT sPrenestDopredu = QStringLiteral("Přenést dopředu");
TEXT sVlastnostiKomponenty = QStringLiteral("Vlastnosti komponenty");
TEXT sPoradiKomponent = QStringLiteral("Pořadí komponent");
TEXT sVlastnostiStranky = QStringLiteral("Vlastnosti stránky");
TEXT sUpravy = QStringLiteral("Úpravy");
TEXT sKategorieKomponenta = QStringLiteral("Komponenta");
TEXT sKategorieStranka = QStringLiteral("Stránka");

// The player
TEXT sChybaNacitaniSouboruTestu = QStringLiteral("Chyba při načítání souborů testů!");
// One argument, the error that stopped the test.
TEXT sChybaProvadeniTestu = QStringLiteral("Chyba při provádění testu: %s");
// Two arguments: the test's name, then the reason in parentheses on its own line.
TEXT sChybaNahravaniTestu = QStringLiteral("Chyba při nahrávání testu '%s' \r(%s)!");
// Captions for a test without a title and for no test chosen.
TEXT sBezNadpisu = QStringLiteral("Bez nadpisu");
TEXT sZadnyTest = QStringLiteral("(žádný)");
// The player's window
TEXT sPrehravacNadpis = QStringLiteral("Quilora 4 - Spuštění testu");
// Captions and hints of the player's window.
TEXT sPrehravacVyberteTest = QStringLiteral("Vyberte test, který chcete spustit:");
TEXT sPrehravacSpustitTest = QStringLiteral("Spustit test");
TEXT sPrehravacOtevritTest = QStringLiteral("Otevřít test");
TEXT sPrehravacHintSpustitVybrany = QStringLiteral("Spustí vybraný test");
TEXT sPrehravacHintOtevritTest = QStringLiteral("Nahraje test z disku");
TEXT sPrehravacHintSpustitTest = QStringLiteral("Spustí otevřený test");
TEXT sPrehravacOtevrenyTest = QStringLiteral("Otevřený test:");
// Both guiding sentences end in a space, so the button's name can follow directly.
TEXT sPrehravacNavodNahrat = QStringLiteral("Test z disku nahrajete stiskem tlačítka ");
TEXT sPrehravacNavodSpustit = QStringLiteral("Takto otevřený test spustíte tlačítkem ");
// Shown while a test is being started.
TEXT sPrehravacSpoustimTest = QStringLiteral("Spouštím test ...");
TEXT sPrehravacZavrit = QStringLiteral("Zavřít");
TEXT sPrehravacHintZavrit = QStringLiteral("Ukončí program Quilrun");
TEXT sPrehravacNahraniTestu = QStringLiteral("Nahrání testu");
// The open dialog offers the two test forms first; any file may still be chosen.
TEXT sPrehravacFiltrTestu = QStringLiteral("Testy (*.tst *.tpt)");
// The entry after the two test forms: any file, in the same "name (pattern)" form.
TEXT sPrehravacFiltrVse = QStringLiteral("Všechny soubory (*)");

// Options and edit line
TEXT sSpravnaOdpoved = QStringLiteral("SPRÁVNÁ ODPOVĚĎ!");
// Verdicts in capitals for a wrong and an incomplete answer; sSpravnaOdpoved above is the verdict
// for a right one.
TEXT sSpatnaOdpoved = QStringLiteral("ŠPATNÁ ODPOVĚĎ!");
TEXT sNeuplnaOdpoved = QStringLiteral("NEÚPLNÁ ODPOVĚĎ!");
// The word put before the points gained.
TEXT sZisk = QStringLiteral("ZISK");
// The heading before the list of items the user marked; the next entry says that none was marked.
TEXT sMozZadanaOdpovedOznaceny = QStringLiteral("Zadaná odpověď - byly označeny tyto položky:");
TEXT sMozZadanaOdpovedZadna = QStringLiteral("Zadaná odpověď - nebyla označena žádná položka.");
// The right marking: none of the options, all of them, or the ones listed.
TEXT sMozSpravneZadna = QStringLiteral("Správně neměla být označena žádná možnost.");
TEXT sMozSpravneVsechny = QStringLiteral("Správně měly být označeny všechny možnosti.");
TEXT sMozSpravneTyto = QStringLiteral("Správně měly být označeny tyto možnosti:");
// The heading before the points of each option.
TEXT sMozBodoveOhodnoceni = QStringLiteral("Bodové ohodnocení jednotlivých možností:");
TEXT sEdtZadanaOdpoved = QStringLiteral("Zadaná odpověď: ");
// %d rather than %s: a printf-style integer, the right whole number.
TEXT sEdtCeleCislo = QStringLiteral("Správnou odpovědí je celé číslo %d.");
// The heading before a list of whole numbers, any of which is right.
TEXT sEdtJednoZCelychCisel = QStringLiteral("Správnou odpovědí je jedno z celých čísel ");
// %g: the right real number, in printf's shortest form.
TEXT sEdtRealneCislo = QStringLiteral("Správnou odpovědí je reálné číslo %g.");
// %g then %d: the right real number and its tolerance, the field that sProcento labels with '%'.
TEXT sEdtRealneCisloTolerance = QStringLiteral("Správnou odpovědí je reálné číslo %g s tolerancí %d");
// %g twice: the lower and the upper bound of the interval, between < and >.
TEXT sEdtRealneCisloInterval =
    QStringLiteral("Správnou odpovědí je libovolné reálné číslo z intervalu <%g, %g>.");
// No right answer was entered.
TEXT sEdtOdpovedNeniZadana = QStringLiteral("Správná odpověď není zadaná.");
TEXT sEdtSpravnouOdpovediJe = QStringLiteral("Správnou odpovědí je");
// Pieces of a text answer's description: the right answer is one of the following strings, and
// sEdtBezOhleduNaVelikost adds that case is ignored.
TEXT sEdtJedenZRetezcu = QStringLiteral("Správnou odpovědí je jeden z následujících řetezců");
TEXT sEdtBezOhleduNaVelikost = QStringLiteral("(bez ohledu na velikost písmen)");
TEXT sEdtSpravnaOdpoved = QStringLiteral("Správná odpoveď");
// Pieces of a keyword answer's description: it must contain the word, all the following words (in
// the given order), or at least one of them.
TEXT sEdtMusiObsahovat = QStringLiteral("- musí obsahovat");
TEXT sEdtSlovo = QStringLiteral("slovo");
TEXT sEdtVsechnaSlova = QStringLiteral("všechna následující slova");
TEXT sEdtVUvedenemPoradi = QStringLiteral("(v uvedeném pořadí)");
TEXT sEdtAsponJedno = QStringLiteral("aspoň jedno z následujících slov:");
// Forbidden words: the answer must not contain any of the following.
TEXT sEdtNesmiObsahovat = QStringLiteral("- nesmí obsahovat");
TEXT sEdtZadneZeSlov = QStringLiteral("žádné z následujících slov:");
// Ignored words: only the word, only the following words, or all other words.
TEXT sEdtIgnorovanoSlovo = QStringLiteral("- ignorováno bude pouze slovo");
TEXT sEdtIgnorovanaSlova = QStringLiteral("- ignorována budou pouze následující slova:");
TEXT sEdtOstatniIgnorovana = QStringLiteral("- ostatní slova jsou ignorována");


// Countdown and word problem
TEXT sBudikVyhodnoceni = QStringLiteral("%s %s %s z časového limitu %s sekund.\r\nZisk %s");
TEXT sBudikProcentBodu = QStringLiteral("% bodů.");
// The word problem keeps its own copies of the right, wrong and gain words; they are identical to
// sSpravnaOdpoved, sSpatnaOdpoved and sZisk.
TEXT sSlvSpravnaOdpoved = QStringLiteral("SPRÁVNÁ ODPOVĚĎ!");
TEXT sSlvSpatnaOdpoved = QStringLiteral("ŠPATNÁ ODPOVĚĎ!");
TEXT sSlvZisk = QStringLiteral("ZISK");
// Headings: the right procedure, and the procedure of calculation the user entered.
TEXT sSlvSpravnyPostupJe = QStringLiteral("Správný postup je");
TEXT sSlvZadanaOdpoved = QStringLiteral("Zadaná odpověď - postup výpočtu:");


// Image, rich text, calculator and random number
// A rich text whose stored form cannot be read (the page's load then fails as a whole).
TEXT sQxReadRtfError = QStringLiteral("qxRead rtf error!");


// The editor's shell, menus and tool windows
TEXT sTitulekAplikace = QStringLiteral("Quilora 4");
TEXT sVerze = QStringLiteral("Verze 4.50");
TEXT sSystemProTvorbuTestu = QStringLiteral("Systém pro tvorbu testů");
// The window's title for each mode, numbered 0 to 5: plain, page editing, master page editing,
// template editing, running test, test wizard.
TEXT sRezim0 = QStringLiteral("Quilora");
TEXT sRezim1 = QStringLiteral("Quilora - editace stránek");
TEXT sRezim2 = QStringLiteral("Quilora - editace předlohy stránek");
TEXT sRezim3 = QStringLiteral("Quilora - editace šablony stránek");
TEXT sRezim4 = QStringLiteral("Quilora - běžící test");
TEXT sRezim5 = QStringLiteral("Quilora - průvodce testem");
// Refusals while a test runs or the wizard is open: the user must end that first.
TEXT sNejprveUkonceteBehTestu = QStringLiteral("Nejprve ukončete běh testu!");
TEXT sNejprveUkoncetePruvodce = QStringLiteral("Nejprve ukončete průvodce tvorbou testu!");
// Running a test from the editor
TEXT sPredSpustenimUlozit = QStringLiteral(
    "Před spuštěním musí být všechny změny v testu uloženy! Stiskem ANO budou změny uloženy a test spuštěn, jinak "
    "se test nespustí.");
// No arguments: the test cannot be run before it is saved to disk.
TEXT sTestNelzeSpustit = QStringLiteral("Test není možno spustit, nebyl uložen na disk!");
// Captions: recently opened, and about the program.
TEXT sPosledneOtevrene = QStringLiteral("Posledně otevřené");
TEXT sOProgramu = QStringLiteral("O programu");
// The master page's yes and no, as words.
TEXT sPredlohaAno = QStringLiteral("ano");
TEXT sPredlohaNe = QStringLiteral("ne");
// Uses %1, QString::arg's numbered marker, rather than %s; its one argument is the page's name.
TEXT sStrankaNeexistuje = QStringLiteral("Stránka '%1' neexistuje!");
// One argument, the name that is not a valid page name.
TEXT sNeniPlatneJmenoStranky = QStringLiteral("'%s' není platné jméno stránky!");
// One argument, the page name the test already holds.
TEXT sStrankaUzExistuje = QStringLiteral("Stránka jménem '%s' už v testu exituje!");
TEXT sNapovedaTitulek = QStringLiteral("Nápověda - Quilora");
// %1 again: the help file's name; help cannot be shown without that file.
TEXT sNapovedaNenalezena = QStringLiteral("Soubor nápovědy '%1' nebyl nalezen, nápovědu nelze zobrazit.");


// Transition grid
// Rows, columns and links of the grid
TEXT sRadekNeniPrazdny = QStringLiteral("Řádek není prázdný, proto ho nelze odstranit!");
// At least one row must stay.
TEXT sMusiZustatRadek = QStringLiteral("Tento řádek nelze odstranit - musí zůstat alespoň jeden řádek!");
TEXT sSloupceNejsouPrazdne = QStringLiteral("Sloupce nejsou prázdné, proto je nelze odstranit!");
// At least two columns must stay.
TEXT sMusiZustatSloupce = QStringLiteral("Tyto sloupce nelze odstranit - musí zůstat alespoň dva sloupce!");
// Removing the first columns is refused when the first column, kept for the starting page, would
// hold another marker. The next entry refuses it when there would be more than one starting page.
TEXT sPrvniSloupceJinaZnacka = QStringLiteral("První sloupce nelze odstranit, protože by pak v prvním sloupci určeném pro počátečním stránku byla jiná značka než značka stránky!");
TEXT sPrvniSloupceViceStranek = QStringLiteral("První sloupce nelze odstranit, protože by pak bylo více počátečních stránek!");
// The master page's marker name; it begins with '_', the prefix kept for the master page.
TEXT sZnackaPredlohyJmeno = QStringLiteral("_Predloha");
// The prefix of a link's name.
TEXT sPropojPrefix = QStringLiteral("Propoj");
// Three question marks, shown where there is no link.
TEXT sZadnaPropojka = QStringLiteral("???");
// Internal inconsistencies of the grid operations
TEXT sMistoTypPrechodu = QStringLiteral("TfrmEditacePrechodu.TypPrechodu");
// Class.method names of the grid operations, naming where an internal inconsistency was found; the
// messages that follow give its details.
TEXT sMistoOdstranStranku = QStringLiteral("TfrmEditacePrechodu.OdstranStranku");
TEXT sMistoOdstranNavratNaStranku = QStringLiteral("TfrmEditacePrechodu.OdstranNavratNaStranku");
TEXT sMistoOdstranNavratZVolani = QStringLiteral("TfrmEditacePrechodu.OdstranNavratZVolani");
TEXT sMistoOdstranKonecTestu = QStringLiteral("TfrmEditacePrechodu.OdstranKonecTestu");
TEXT sMistoOdstranZacatekPropojeni = QStringLiteral("TfrmEditacePrechodu.OdstranZacatekPropojeni");
TEXT sMistoOdstranKonecPropojeni = QStringLiteral("TfrmEditacePrechodu.OdstranKonecPropojeni");
TEXT sMistoLzePresunoutZacatekPropojeni = QStringLiteral("TfrmEditacePrechodu.LzePresunoutZacatekPropojeni");
TEXT sMistoUmisteniPrvnihoPrechodu = QStringLiteral("TfrmEditacePrechodu.UmisteniPrvnihoPrechoduPriRozvinutiPrechodu");
TEXT sMistoRozvinPrechodyStranky = QStringLiteral("TfrmEditacePrechodu.RozvinPrechodyStranky");
TEXT sMistoKrajniPrechodyStranky = QStringLiteral("TfrmEditacePrechodu.KrajniPrechodyStranky");
TEXT sMistoObsadPolicka = QStringLiteral("TfrmEditacePrechodu.ObsadPolickaMeziPrechodyStranky");
TEXT sMistoZrusObsazeniPolicek = QStringLiteral("TfrmEditacePrechodu.ZrusObsazeniPolicekMeziPrechodyStranky");
TEXT sMistoPresunPrechod = QStringLiteral("TfrmEditacePrechodu.PresunPrechod");
TEXT sMistoOdstranPrechod = QStringLiteral("TfrmEditacePrechodu.OdstranPrechod");
TEXT sMistoPridejPrechod = QStringLiteral("TfrmEditacePrechodu.PridejPrechod");
TEXT sMistoJeSloupecPrazdny = QStringLiteral("TfrmEditacePrechodu.JeSloupecPrazdny");
// Two arguments, the cell's column and row, written "[%s, %s]" with a space; the cell messages
// below write "[%s,%s]".
TEXT sNaPoziciNeniPrechod = QStringLiteral("Na pozici [%s, %s] není přechod!");
// Each of these takes the cell's column and row and names what the cell lacks; from the return to
// page on, it is the thing that was to be deleted.
TEXT sPolickoNeobsahujeStranku = QStringLiteral("Políčko [%s,%s] neobsahuje stránku nebo předlohu.");
TEXT sPolickoNeobsahujeNavratNaStranku = QStringLiteral("Políčko [%s,%s] neobsahuje návrat na stránku, který se má mazat.");
TEXT sPolickoNeobsahujeNavratZVolani = QStringLiteral("Políčko [%s,%s] neobsahuje návrat z volání, který se má mazat.");
TEXT sPolickoNeobsahujeKonecTestu = QStringLiteral("Políčko [%s,%s] neobsahuje konec testu, který se má mazat.");
TEXT sPolickoNeobsahujePropojku = QStringLiteral("Políčko [%s,%s] neobsahuje propojku, která se má mazat.");
TEXT sPolickoNeobsahujeKonecPropojeni = QStringLiteral("Políčko [%s,%s] neobsahuje konec propojení, který se má mazat.");
// No arguments: the start of a link does not have exactly one transition.
TEXT sZacatekPropojeniNemaJedenPrechod = QStringLiteral("Začátek propojení nemá právě jeden přechod.");
// The column and row of the cell to the right of a page, which must be empty.
TEXT sPolickoNapravoNeniPrazdne = QStringLiteral("Políčko [%s,%s] napravo od stránky není prázdné, jinak to nejde.");
// The column and row of a cell that is not a normal page or master page, or that is not empty.
TEXT sNaPoziciNeniNormalniStranka = QStringLiteral("Na pozici [%s, %s] není normální stránka nebo předloha!");
TEXT sNaPoziciNeniPrazdnePolicko = QStringLiteral("Na pozici [%s, %s] není prázdné políčko!");
// The column and row of a cell without a page, or without a page, link or master page.
TEXT sPolickoNeobsahujeJenStranku = QStringLiteral("Políčko [%s,%s] neobsahuje stránku.");
TEXT sPolickoNeobsahujeVlastnika = QStringLiteral("Políčko [%s,%s] neobsahuje stránku nebo propojku nebo předlohu.");
// No arguments: a transition cannot be dragged to another column.
TEXT sPrechodNelzePretahnout = QStringLiteral("Přechod nelze přetáhnout do jiného sloupce.");
// The column and row of a page without any transition, which should not be in the definition at
// all.
TEXT sStrankaNemaZadnyPrechodInterni = QStringLiteral("Stránka na pozici [%s,%s] nemá žádný přechod, taková stránka by v definici vůbec být neměla.");
// Two column numbers, either of which lies outside the grid.
TEXT sSloupecMimoGrid = QStringLiteral("Sloupec %s nebo %s leží mimo grid.");
// Placing and moving markers
TEXT sStrankaProPrechod = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// Refusals of dropping a marker. The markers have their own wordings for a cell kept for a
// transition, the cell kept for the starting page, a cell that is not empty, and a crossing with
// another page's transitions.
TEXT sStrankaPocatecniJedna = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Počáteční stránka může být pouze jedna.");
TEXT sStrankaNeprazdne = QStringLiteral("Značku 'Stránka' nelze umístit na neprázdné políčko!");
// A page needs the cell to its right empty, as room for its transitions.
TEXT sStrankaNapravoNeniPrazdne = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Políčko napravo není prázdné - není zde místo pro přechody stránky.");
TEXT sStrankaKrizeni = QStringLiteral("Značku 'Stránka' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
TEXT sNavratNaStrankuProPrechod = QStringLiteral("Značku 'Návrat na stránku' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
TEXT sNavratNaStrankuProPocatecni = QStringLiteral("Značku 'Návrat na stránku' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
TEXT sNavratNaStrankuNeprazdne = QStringLiteral("Značku 'Návrat na stránku' nelze umístit na neprázdné políčko!");
TEXT sNavratZVolaniProPrechod = QStringLiteral("Značku 'Návrat z volání' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
TEXT sNavratZVolaniProPocatecni = QStringLiteral("Značku 'Návrat z volání' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
TEXT sNavratZVolaniNeprazdne = QStringLiteral("Značku 'Návrat z volání' nelze umístit na neprázdné políčko!");
TEXT sKonecTestuProPrechod = QStringLiteral("Značku 'Konec testu' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
TEXT sKonecTestuProPocatecni = QStringLiteral("Značku 'Konec testu' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
TEXT sKonecTestuNeprazdne = QStringLiteral("Značku 'Konec testu' nelze umístit na neprázdné políčko!");
TEXT sPropojkaProPrechod = QStringLiteral("Značku 'Propojka' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
TEXT sPropojkaProPocatecni = QStringLiteral("Značka 'Propojka' nemůže být umístěno v políčku určeném pro počáteční stránku!");
TEXT sPropojkaNeprazdne = QStringLiteral("Značku 'Propojka' nelze umístit na neprázdné políčko!");
// No arguments; the same rule as sDoPropojkyNesmiVestPrechod, stated when the marker is placed.
TEXT sDoPropojkyNemuzeVestPrechod = QStringLiteral("Do značky 'Propojka' nemůže vést přechod!");
// A link needs room to its right for its outgoing transition.
TEXT sPropojkaNapravoNeniMisto = QStringLiteral("Značku 'Propojka' nelze umístit do tohoto místa! Napravo není místo pro přechod z propojky.");
TEXT sPropojkaKrizeni = QStringLiteral("Značku 'Propojka' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
TEXT sKonecPropojeniProPrechod = QStringLiteral("Značku 'Přechod na propojku' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
TEXT sKonecPropojeniProPocatecni = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěno v políčku určeném pro počáteční stránku!");
TEXT sKonecPropojeniNeprazdne = QStringLiteral("Značku 'Přechod na propojku' nelze umístit na neprázdné políčko!");
// An end of link cannot stand right after a transition from the same link.
TEXT sKonecPropojeniZaStejnouPropojkou = QStringLiteral("Značku 'Přechod na propojku' nelze umístit ihned za přechod vycházející ze stejné propojky!");
// The master page marker goes only into the first column.
TEXT sPredlohaJenPrvniSloupec = QStringLiteral("Značku 'Předloha stránek' nelze umístit jinam než do prvního sloupce!");
TEXT sPredlohaNeprazdne = QStringLiteral("Značku 'Předloha stránek' nelze umístit na neprázdné políčko!");
TEXT sPredlohaKrizeni = QStringLiteral("Značku 'Předloha stránek' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// Transitions stay in their column, may not cover a taken cell and may not cross another page's
// transitions.
TEXT sPrechodJinySloupec = QStringLiteral("Přechod nelze umístit do jiného sloupce!");
TEXT sPrechodNeprazdne = QStringLiteral("Přechod nelze umístit na neprázdné políčko!");
TEXT sPrechodKrizeni = QStringLiteral("Přechod nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// One argument, the page; without transitions it cannot be placed into the definition.
TEXT sStrankaNemaPrechody = QStringLiteral("Stránka '%s' nemá  definované žádné přechody! Nelze ji umístit do definice přechodů.");
// One argument, the link. Removing it removes every transition to it, so the user is asked to
// confirm.
TEXT sOdstranitPropojku = QStringLiteral("Odstraníte-li propojku '%s', budou odstraněny i všechny přechody na ni. Pokračovat?");
// One argument, the page; since it has no transitions, its marker will be removed from the
// definition.
TEXT sStrankaBudeOdstranena = QStringLiteral("Stránka '%s' nemá žádné přechody, proto bude tato značka z definice přechodů odstraněna!");
// Checks of one cell
TEXT sNaStrankuNevedePrechod = QStringLiteral("Na stránku '%s' nevede přechod!");
// Two %s with nothing between them: sPrechodCast, which ends in a space, and an origin such as
// sZeStranky. For transition 'dál' of kind konec stránky from page 'P1' the message reads "Přechod
// 'dál' (konec stránky) ze stránky 'P1' vede na prázdné políčko!"
TEXT sPrechodNaPrazdnePolicko = QStringLiteral("Přechod %s%s vede na prázdné políčko!");
// The same two parts as above; here the transition leads to a link.
TEXT sPrechodNaPropojku = QStringLiteral("Přechod %s%s vede na propojku!");
// Two arguments: the transition's name and its kind in words.
TEXT sPrechodCast = QStringLiteral("'%s' (%s) ");
TEXT sKonecStrankyPopis = QStringLiteral("konec stránky");
TEXT sVolaniStrankyPopis = QStringLiteral("volání stránky");
// The three origins of a transition: a page (its name), a link (its name), or the master page.
TEXT sZeStranky = QStringLiteral("ze stránky '%s'");
TEXT sZPropojky = QStringLiteral("z propojky '%s'");
TEXT sZPredlohyStranek = QStringLiteral("z předlohy stránek");
// Checks of one cell. A marker may not sit in the starting-page cell or in a transition cell, and
// something must lead into it. For the returns and the end of test, a call may not lead there
// directly.
TEXT sNavratNaStrankuVPocatecnim = QStringLiteral("Značka 'Návrat na stránku' nemůže být umístěna v políčku určeném pro počáteční stránku!");
TEXT sNavratNaStrankuVPrechodu = QStringLiteral("Značka 'Návrat na stránku' nemůže být umístěna v políčku určeném pro přechod!");
TEXT sDoNavratuNaStrankuNevede = QStringLiteral("Do značky 'Návrat na stránku' nevede žádný přechod!");
TEXT sDoNavratuNaStrankuVolani = QStringLiteral("Do značky 'Návrat na stránku' nemůže přímo vést volání stránky!");
// A warning: the path into this return probably lacks the page it returns to.
TEXT sNavratNaStrankuCesta = QStringLiteral("Do značky 'Návrat na stránku' vede cesta, na které se požadavaná stránky pravděpodobně nevyskytuje!");
TEXT sNavratZVolaniVPocatecnim = QStringLiteral("Značka 'Návrat z volání' nemůže být umístěna v políčku určeném pro počáteční stránku!");
TEXT sNavratZVolaniVPrechodu = QStringLiteral("Značka 'Návrat z volání' nemůže být umístěna v políčku určeném pro přechod!");
TEXT sDoNavratuZVolaniNevede = QStringLiteral("Do značky 'Návrat z volání' nevede žádný přechod!");
TEXT sDoNavratuZVolaniVolani = QStringLiteral("Do značky 'Návrat z volání' nemůže přímo vést volání stránky!");
// A warning: the path into this return probably lacks a call.
TEXT sNavratZVolaniCesta = QStringLiteral("Do značky 'Návrat z volání' vede cesta, na které se volání stránky pravděpodobně nevyskytuje!");
TEXT sKonecTestuVPocatecnim = QStringLiteral("Značka 'Konec testu' nemůže být umístěna v políčku určeném pro počáteční stránku!");
TEXT sKonecTestuVPrechodu = QStringLiteral("Značka 'Konec testu' nemůže být umístěna v políčku určeném pro přechod!");
TEXT sDoKonceTestuNevede = QStringLiteral("Do značky 'Konec testu' nevede žádný přechod!");
TEXT sDoKonceTestuVolani = QStringLiteral("Do značky 'Konec testu' nemůže vést volání stránky!");
TEXT sPropojkaVPocatecnim = QStringLiteral("Značka 'Propojka' nemůže být umístěna v políčku určeném pro počáteční stránku!");
TEXT sPropojkaVPrechodu = QStringLiteral("Značka 'Propojka' nemůže být umístěna v políčku určeném pro přechod!");
TEXT sKonecPropojeniVPocatecnim = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna v políčku určeném pro počáteční stránku!");
TEXT sKonecPropojeniVPrechodu = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna v políčku určeném pro přechod!");
TEXT sDoKonecPropojeniNevede = QStringLiteral("Do značky 'Přechod na propojku' nevede žádný přechod!");
// The check's wording of sKonecPropojeniZaStejnouPropojkou, the refusal given when the marker is
// placed.
TEXT sKonecPropojeniZaStejnouPropojkouChyba = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna ihned za přechod vycházející ze stejné propojky!");
// Description of the selected cell
TEXT sPozicePolicka = QStringLiteral("[%s, %s]");
// Descriptions of the selected cell, one for each marker. Each takes the name it shows; the return
// from call and the end of test take none.
TEXT sPopisPocatecniStranka = QStringLiteral("Počáteční stránka '%s'.");
TEXT sPopisStranka = QStringLiteral("Stránka '%s'.");
TEXT sPopisNavratNaStranku = QStringLiteral("Návrat na již projitou stránku '%s'.");
TEXT sPopisNavratZVolani = QStringLiteral("Návrat na stránku, ze které bylo provedeno volání.");
TEXT sPopisKonecTestu = QStringLiteral("Konec testu.");
TEXT sPopisPropojka = QStringLiteral("Propojka '%s'.");
TEXT sPopisKonecPropojeni = QStringLiteral("Přechod na propojku '%s'.");
// Four arguments: the transition, its kind, the page it leaves and the page it reaches. The
// entries below name the marker reached instead of a page.
TEXT sPopisStrankaNaStranku = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na stránku '%s'.");
// Four arguments; the last is the page named in the return marker.
TEXT sPopisStrankaNaNavratNaStranku = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Návrat na stránku %s'.");
TEXT sPopisStrankaNaNavratZVolani = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Návrat z volání'.");
TEXT sPopisStrankaNaKonecTestu = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Konec testu'.");
TEXT sPopisStrankaNaKonecPropojeni = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Přechod na projku %s'.");
// From a link: the link, then the page or marker reached. A link leading to a return or to an end
// of test is described as rather unusual.
TEXT sPopisPropojkaNaStranku = QStringLiteral("Přechod z propojky '%s' na stránku '%s'.");
TEXT sPopisPropojkaNaNavratNaStranku = QStringLiteral("Přechod z propojky '%s' na značku 'Návrat na stránku %s' - dosti netypické.");
TEXT sPopisPropojkaNaNavratZVolani = QStringLiteral("Přechod z propojky '%s' na značku 'Návrat z volání' - dosti netypické.");
TEXT sPopisPropojkaNaKonecTestu = QStringLiteral("Přechod z propojky '%s' na značku 'Konec testu' - dosti netypické.");
// From the master page, only what is reached is named.
TEXT sPopisPredlohaNaStranku = QStringLiteral("Přechod z předlohy stránek na stránku '%s'.");
TEXT sPopisPredlohaNaNavratNaStranku = QStringLiteral("Přechod z předlohy stránek na značku 'Návrat na stránku %s'.");
TEXT sPopisPredlohaNaNavratZVolani = QStringLiteral("Přechod z předlohy stránek na značku 'Návrat z volání'.");
TEXT sPopisPredlohaNaKonecTestu = QStringLiteral("Přechod z předlohy stránek na značku 'Konec testu'.");
// Comparison with the pages and the update
TEXT sStrankaLabel = QStringLiteral("Stránka");
// Labels: page, and return to page.
TEXT sNavratNaStrankuLabel = QStringLiteral("Návrat na stránku");
// Update texts come in pairs. An Oprava says after "-->" what the update will do; its Problem twin
// only states the mismatch. Here: the page, then the page of the marker that will be removed with
// all its transitions.
TEXT sOpravaStrankaNeexistuje = QStringLiteral("Stránka '%s' neexistuje --> Značka stránky '%s' bude odstraněna včetně všech přechodů.");
TEXT sProblemStrankaNeexistuje = QStringLiteral("Stránka '%s' uvedená v definici přechodů neexistuje v testu.");
// Two arguments, the page and its new end; the transition will be added.
TEXT sOpravaNovyKonec = QStringLiteral("Stránka '%s' má nový konec '%s' --> do definice přechodů bude přidán tento přechod.");
TEXT sProblemNovyKonec = QStringLiteral("Stránka '%s' má nový konec '%s', který není uveden v definici přechodů.");
// Two arguments, the page and its new call; the transition will be added.
TEXT sOpravaNoveVolani = QStringLiteral("Stránka '%s' má nové volání '%s' --> do definice přechodů bude přidán tento přechod.");
TEXT sProblemNoveVolani = QStringLiteral("Stránka '%s' má nové volání '%s', které není uvedeno v definici přechodů.");
// Two arguments, the page and the call it no longer has; the matching transition will be removed.
TEXT sOpravaNemaVolani = QStringLiteral("Stránka '%s' nemá akci Volání stránky '%s' --> přechod odpovídající tomuto volání bude odstraněn.");
TEXT sProblemNemaVolani = QStringLiteral("Stránka '%s' nemá akci Volání stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// Two arguments, the page and the end it no longer has; the matching transition will be removed.
TEXT sOpravaNemaKonec = QStringLiteral("Stránka '%s' nemá akci Konec stránky '%s' --> přechod odpovídající tomuto konci bude odstraněn.");
TEXT sProblemNemaKonec = QStringLiteral("Stránka '%s' nemá akci Konec stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// A return marker to a missing page: only the marker goes, since it has no transitions of its own.
TEXT sOpravaNavratNeexistuje = QStringLiteral("Stránka '%s' neexistuje --> Značka stránky '%s' bude odstraněna.");
// No arguments: the master page marker goes, together with all its transitions.
TEXT sOpravaPredlohaNeexistuje = QStringLiteral("Předloha stránek neexistuje --> Značka 'Předloha stránek' bude odstraněna včetně všech přechodů.");
TEXT sProblemPredlohaNeexistuje = QStringLiteral("Předloha stránek uvedená v definici přechodů neexistuje v testu.");
// The master page's versions name no page; the new or missing end or call is their only argument.
TEXT sOpravaPredlohaNovyKonec = QStringLiteral("Předloha stránek má nový konec '%s' --> do definice přechodů bude přidán tento přechod.");
TEXT sProblemPredlohaNovyKonec = QStringLiteral("Předloha stránek má nový konec '%s', který není uveden v definici přechodů.");
TEXT sOpravaPredlohaNoveVolani = QStringLiteral("Předloha stránek má nové volání '%s' --> do definice přechodů bude přidán tento přechod.");
TEXT sProblemPredlohaNoveVolani = QStringLiteral("Předloha stránek má nové volání '%s', které není uvedeno v definici přechodů.");
TEXT sOpravaPredlohaNemaVolani = QStringLiteral("Předloha stránek nemá akci Volání stránky '%s' --> přechod odpovídající tomuto volání bude odstraněn.");
TEXT sProblemPredlohaNemaVolani = QStringLiteral("Předloha stránek nemá akci Volání stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
TEXT sOpravaPredlohaNemaKonec = QStringLiteral("Předloha stránek nemá akci Konec stránky '%s' --> přechod odpovídající tomuto konci bude odstraněn.");
TEXT sProblemPredlohaNemaKonec = QStringLiteral("Předloha stránek nemá akci Konec stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// No arguments: the test has a master page with transitions but no master page marker in the
// definition, so the update adds one.
TEXT sChybiZnackaPredlohy = QStringLiteral("V testu je definována předloha stránek, ze které vedou přechody, ale tato značka není umístěna v definici přechodů! --> Do definice přechodů bude přidána značka 'Předloha stránek'.");
// The general heading ends without a colon; the cell's heading below ends with one.
TEXT sMistoProblemuObecne = QStringLiteral("V definici přechodů byly zjištěny následující problémy, pro jejich odstranění je třeba provést uvedené akce");
// Three arguments: the marker's name, then the cell's column and row.
TEXT sMistoProblemuPolicko = QStringLiteral("Na políčku '%s' na pozici [%s, %s] v definici přechodů byly zjištěny následující problémy, pro jejich odstranění je třeba provést uvedené akce:");
TEXT sAktualizaceCaption = QStringLiteral("Chyba v definici přechodů");
TEXT sAktualizaceNadpis = QStringLiteral("Definice přechodů není aktuální");
// The update dialog's two choices: carry out the actions, or leave the cell unchanged.
TEXT sAktualizaceProvest = QStringLiteral("Provést potřebné akce");
TEXT sAktualizacePonechat = QStringLiteral("Ponechat políčko beze změny");
// The transition editor window and the link-name dialog
TEXT sEditacePrechoduCaption = QStringLiteral("Editace přechodů mezi stránkami");
// The window's caption when it shows the transitions rather than edits them.
TEXT sZobrazeniPrechoduCaption = QStringLiteral("Zobrazení přechodů mezi stránkami");
TEXT sHintZnackaStranka = QStringLiteral("Značka \"Stránka\"");
// The markers' hints break lines with \r\n; the field hints below use \r alone.
TEXT sHintZnackaNavratNaStranku = QStringLiteral("Značka \"Návrat na stránku\" -\r\nnávrat na již navštívenou stránku\r\npo projité cestě");
TEXT sHintZnackaNavratZVolani = QStringLiteral("Značka \"Návrat z volání\" - \r\nnávrat na stránku, ze které\r\nbylo provedeno volání");
TEXT sHintZnackaKonecTestu = QStringLiteral("Značka \"Konec testu\"");
TEXT sHintZnackaPropojka = QStringLiteral("Značka \"Propojka\" - \r\nzaloží novou propojku");
TEXT sHintZnackaKonecPropojeni = QStringLiteral("Značka \"Přechod na propojku\" - \r\npřechod na existující propojku");
TEXT sHintJmenoStranky = QStringLiteral("Jméno stránky testu");
TEXT sHintNavratNaStranku = QStringLiteral("Jméno stránky, na\rkterou se chcete vrátit");
TEXT sHintExistujiciPropojka = QStringLiteral("Jméno existující propojky");
TEXT sMeritko = QStringLiteral("Měřítko");
// The scale goes from 50 to 100 %.
TEXT sHintZoom = QStringLiteral("Změní měřítko (50-100%)\roblasti pro definici přechodů");
// Three choices for the lines between links and their calls: never, only for the selected link, or
// always.
TEXT sHintSpojniceNekreslit = QStringLiteral("Nekreslit spojnice mezi\rpropojkami a jejich voláními");
TEXT sHintSpojniceVybrane = QStringLiteral("Kreslit spojnice pouze mezi vybranou\rpropojkou a jejími voláními");
TEXT sHintSpojniceVzdy = QStringLiteral("Vždy kreslit spojnice mezi\rpropojkami a jejich voláními");
TEXT sUkazatNahledStranky = QStringLiteral("Ukázat náhled stránky");
TEXT sSmazatZnacku = QStringLiteral("Smazat značku");
// Grid commands: add a row before or after, remove an empty row, and the same for columns.
TEXT sPridatRadekPred = QStringLiteral("Přidat řádek před...");
TEXT sPridatRadekZa = QStringLiteral("Přidat řádek za...");
TEXT sOdstranitPrazdnyRadek = QStringLiteral("Odstranit prázdný řádek");
TEXT sPridatSloupceZa = QStringLiteral("Přidat sloupce za...");
TEXT sPridatSloupcePred = QStringLiteral("Přidat sloupce před...");
TEXT sOdstranitPrazdneSloupce = QStringLiteral("Odstranit prázdné sloupce");
TEXT sHintOdstranPrebytecneRadky = QStringLiteral("Odstraní přebytečné (prázdné) řádky\rz oblasti pro definici přechodů");
TEXT sAktualizacePrechodu = QStringLiteral("Aktualizace přechodů");
TEXT sHintAktualizacePrechodu = QStringLiteral("Provede aktualizaci přechodů podle\rskutečného stavu na stránkách testu");
// Refusals before a name is chosen: a page name or a link name.
TEXT sNejprveJmenoStranky = QStringLiteral("Nejprve musíte vybrat jméno stránky!");
TEXT sNejprveJmenoPropojeni = QStringLiteral("Nejprve musíte vybrat jméno propojení!");
// Written in the link list for a new link.
TEXT sNovaPropojka = QStringLiteral("<nová>");
TEXT sZnackaNavrat = QStringLiteral("Návrat");
TEXT sZnackaKonec = QStringLiteral("Konec");
TEXT sNovePropojeniCaption = QStringLiteral("Založení nového propojení");
// The names of new links have at most 8 characters.
TEXT sJmenoNovehoPropojeni = QStringLiteral("Jméno nového propojení (max. 8 znaků):");
// One argument, the rejected name.
TEXT sNeplatneJmenoPropojeni = QStringLiteral("'%s' není platné jméno propojení!");
// One argument, the name already taken.
TEXT sPropojeniExistuje = QStringLiteral("Propojení jménem '%s' už existuje!");
TEXT sPrechodyOK = QStringLiteral("OK");
TEXT sPrechodyStorno = QStringLiteral("Storno");


// Action building
TEXT sAkceDlgOK = QStringLiteral("OK");
TEXT sAkceDlgStorno = QStringLiteral("Storno");
// The action-list tree
TEXT sChybaNacitaniStromuAkci = QStringLiteral("Při načítání stromu akcí došlo k chybě!");
// No arguments: only one action can be edited at a time.
TEXT sNelzeEditovatViceAkci = QStringLiteral("Nelze editovat více akcí najednou!\rVyberte pouze jednu akci.");
TEXT sOpravduSmazatAkce = QStringLiteral("Chcete opravdu smazat všechny označené akce?");
// Selected actions cannot be moved back into the selection.
TEXT sPresunDoVyberu = QStringLiteral("Vybrané akce nemůžete přesunout opět do výběru!");
// Refusals of a selection, per operation (add condition, add loop, delete, move) and per test.
TEXT sVyberPodminkaNic = QStringLiteral("Nejprve musíte vybrat akce, ke kterým chcete podmínku přidat!");
// Besides an empty selection, given by the Nic entries, each operation refuses on the same four
// grounds. The first and last selected lie on different levels, an action between them lies lower,
// the first is the end of a preceding block, or the last is the start of a following one.
TEXT sVyberPodminkaUrovne = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože první a poslední akce ve výběru leží na různých úrovních!");
TEXT sVyberPodminkaNizsi = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
TEXT sVyberPodminkaPrvni = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
TEXT sVyberPodminkaPosledni = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
TEXT sVyberCyklusNic = QStringLiteral("Nejprve musíte vybrat akce, ke kterým chcete cyklus přidat!");
TEXT sVyberCyklusUrovne = QStringLiteral(
    "K vybraným akcím nelze přidat cyklu, protože první a poslední akce ve výběru leží na různých úrovních!");
TEXT sVyberCyklusNizsi = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
TEXT sVyberCyklusPrvni = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
TEXT sVyberCyklusPosledni = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
TEXT sVyberSmazatNic = QStringLiteral("Nejprve musíte vybrat akce, které chcete mazat!");
TEXT sVyberSmazatUrovne = QStringLiteral(
    "Vybrané akce nelze smazat, protože první a poslední akce ve výběru leží na různých úrovních!");
TEXT sVyberSmazatNizsi = QStringLiteral(
    "Vybrané akce nelze smazat, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
TEXT sVyberSmazatPrvni = QStringLiteral(
    "Vybrané akce nelze smazat, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
TEXT sVyberSmazatPosledni = QStringLiteral(
    "Vybrané akce nelze smazat, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
TEXT sVyberPresunNic = QStringLiteral("Nejprve musíte vybrat akce, které chcete přesunout!");
TEXT sVyberPresunUrovne = QStringLiteral(
    "Vybrané akce nelze přesunout, protože první a poslední akce ve výběru leží na různých úrovních!");
TEXT sVyberPresunNizsi = QStringLiteral(
    "Vybrané akce nelze přesunout, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
TEXT sVyberPresunPrvni = QStringLiteral(
    "Vybrané akce nelze přesunout, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
TEXT sVyberPresunPosledni = QStringLiteral(
    "Vybrané akce nelze přesunout, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
// Commands of the tree's toolbar and popup menu, with their hints
TEXT sAkceNovaAkce = QStringLiteral("Nová akce");
// The toolbar hints break lines with \r\n.
TEXT sAkceNovaAkceHint = QStringLiteral("Přidá novou akci\r\ndo seznamu");
TEXT sAkceEditovatAkci = QStringLiteral("Editovat akci");
TEXT sAkceEditovatAkciHint = QStringLiteral("Změní vybranou akci\r\nv seznamu");
TEXT sAkceOdstranitAkci = QStringLiteral("Odstranit akci");
// The plural of the remove command, for several actions.
TEXT sAkceOdstranitAkce = QStringLiteral("Odstranit akce");
TEXT sAkceOdstranitAkciHint = QStringLiteral("Vymaže vybranou akci\r\nze seznamu");
// Popup menu commands for conditions and loops: a new empty one, one for the selected actions,
// edit, remove.
TEXT sAkceNovaPodminka = QStringLiteral("Nová prádná podmínka");
TEXT sAkcePodminkaProVybrane = QStringLiteral("Definovat podmínku pro vybrané akce");
TEXT sAkceEditovatPodminku = QStringLiteral("Editovat podmínku");
TEXT sAkceSmazatPodminku = QStringLiteral("Odstranit podmínku");
TEXT sAkceNovyCyklus = QStringLiteral("Nový prázdný cyklus");
TEXT sAkceCyklusProVybrane = QStringLiteral("Definovat cyklus pro vybrané akce");
TEXT sAkceEditovatCyklus = QStringLiteral("Editovat cyklus");
TEXT sAkceSmazatCyklus = QStringLiteral("Odstranit cyklus");
TEXT sAkceEditovat = QStringLiteral("Editovat");
TEXT sAkceEditovatHint = QStringLiteral("Změní vybranou položku\r\nv seznamu");
TEXT sAkceOdstranit = QStringLiteral("Odstranit");
TEXT sAkceOdstranitHint = QStringLiteral("Odstraní vybranou položku\r\nze seznamu");
// The action dialog
TEXT sSestaveniAkce = QStringLiteral("Sestavení akce");
// Shown when no action is chosen; sNeniVybranaAkce below is the refusal, with an exclamation mark.
TEXT sNeniVybranaAkce3 = QStringLiteral("Není vybraná žádná akce...");
TEXT sPolePromenna = QStringLiteral("Proměnná");
// The assignment sign between the variable and the expression.
TEXT sPrirazeniZnak = QStringLiteral(":=");
TEXT sPoleVyraz = QStringLiteral("Výraz");
TEXT sAkceBezParametru = QStringLiteral("Akce nemá žádné parametry");
// Labels of the action parameters: timer name, end name, call name, and a pause in milliseconds.
TEXT sJmenoBudiku = QStringLiteral("Jméno komponenty BUDÍK:");
TEXT sNazevKonceStranky = QStringLiteral("Název konce stránky:");
TEXT sNazevVolaniStranky = QStringLiteral("Název volání stránky:");
TEXT sPozastavitNa = QStringLiteral("Běh aplikace pozastavit na");
TEXT sMilisekund = QStringLiteral("milisekund");
// Labels of the record fields and the e-mail fields.
TEXT sTextDoZaznamu = QStringLiteral("Text, který se má do záznamu zapsat:");
TEXT sPoleNazevSouboru = QStringLiteral("Název souboru:");
TEXT sAdresat = QStringLiteral("Adresát:");
TEXT sOdesilatel = QStringLiteral("Odesílatel:");
TEXT sVec = QStringLiteral("Věc:");
TEXT sSmtpServer = QStringLiteral("SMTP server:");
TEXT sJmenoUzivatele = QStringLiteral("Jméno uživatele:");
// The subject offered for the e-mailed record.
TEXT sVecZaznamu = QStringLiteral("Quilora - Záznam o průběhu testu");
TEXT sAdresatHint = QStringLiteral("E-mailová adresa, na kterou\r\nse má záznam zaslat");
TEXT sOdesilatelHint = QStringLiteral("E-mailová adresa odesílatele");
TEXT sVecHint = QStringLiteral("Věc (předmět, subject)\r\nodesílaného e-mailu");
TEXT sSmtpServerHint = QStringLiteral("Adresa SMTP serveru, pomocí\r\nkteré se má e-mail zaslat");
TEXT sJmenoUzivateleHint = QStringLiteral("Uživatelský účet na SMTP serveru,\r\npřes který se má e-mail odeslat");
TEXT sParametryAkce = QStringLiteral("Parametry akce:");
// One argument, the action's name.
TEXT sParametryAkceS = QStringLiteral("Parametry akce '%s':");
TEXT sSestavitAkci = QStringLiteral("Sestavit akci");
TEXT sSestavitAkciHint = QStringLiteral("Umožní jednoduše sestavit\r\npožadovanou akci pomocí menu");
TEXT sNeniVybranaAkce = QStringLiteral("Není vybraná žádná akce!");
// End names may not begin with spaces, nor with '_', which is kept for ends on the master page;
// there they must begin with '_'.
TEXT sKonecMezery = QStringLiteral("Název konce stránky nesmí začínat mezerami!");
TEXT sKonecPodtrzitko = QStringLiteral(
    "Název konce stránky nesmí začínat podtržítkem (tyto názvy jsou vyhraženy pro názvy konců na předloze stránek)!");
TEXT sKonecPredloha =
    QStringLiteral("Název konce stránky, který je místěn na předloze stránek, musí začínat podtržítkem!");
// The left or right side of an assignment is not a correct expression; both texts end in a space.
TEXT sPrirazeniLeva = QStringLiteral("Na levé straně přiřazení není korektní výraz! ");
TEXT sPrirazeniPrava = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
// One argument, the rejected component name.
TEXT sNeplatneJmenoKomponenty = QStringLiteral("'%s' není platné jméno komponenty!");
// The record's file name must be given, and without an extension.
TEXT sNeniNazevSouboru = QStringLiteral("Není zadán název souboru, do kterého se má záznam uložit!");
TEXT sNazevSouboruSPriponou = QStringLiteral(
    "U jména souboru, do kterého bude uložen záznam, nelze uvádět příponu, ta se doplní automaticky!");
// Refusals of an empty recipient, sender or server. sChybiAdresaAdresata and its neighbours in the
// check hold the same words.
TEXT sNeniAdresat = QStringLiteral("Není zadána e-mailová adresa adresáta!");
TEXT sNeniOdesilatel = QStringLiteral("Není zadána e-mailová adresa odesílatele!");
TEXT sNeniSmtpServer = QStringLiteral("Není zadána adresa SMTP serveru!");
// The same rules as for end names, applied to call names.
TEXT sVolaniMezery = QStringLiteral("Název volání stránky nesmí začínat mezerami!");
TEXT sVolaniPodtrzitko = QStringLiteral(
    "Název volání stránky nesmí začínat podtržítkem (tyto názvy jsou vyhraženy pro názvy volání na předloze stránek)!");
TEXT sVolaniPredloha =
    QStringLiteral("Název volání stránky, které je místěno na předloze stránek, musí začínat podtržítkem!");
// The seconds must be a whole number.
TEXT sPocetSekund = QStringLiteral("Počet sekund musí být celé číslo!");
// Characters that the parameter syntax has no way to carry
TEXT sHvezdickaVPoli =
    QStringLiteral("Znak '*' nelze v tomto poli použít, protože odděluje údaje pro odeslání záznamu!");
// A control character would end or cut the server's command line: a lenient server takes what follows
// as a second command (another recipient).
TEXT sRidiciZnakVPoli =
    QStringLiteral("Toto pole nesmí obsahovat řídicí znaky (konec řádku, tabulátor ani jiné neviditelné znaky)!");
// ':' and '=' make up the assignment sign :=, so the left side may hold neither of them.
TEXT sLevaStranaZnaky =
    QStringLiteral("Levá strana přiřazení nesmí obsahovat znaky ':' a '='!");
// '<', '=' and '>' are the comparison signs, so an expression in a condition may hold none of
// them.
TEXT sZnakyPorovnani =
    QStringLiteral("Výraz v podmínce nesmí obsahovat znaky '<', '=' a '>', ty jsou vyhrazeny pro porovnání!");
// Both sides of a condition must be numeric, or both must be text.
TEXT sRuzneTypyStran =
    QStringLiteral("Levá a pravá strana podmínky musí být obě číselné nebo obě textové!");
// '\\' in the literal is a single backslash; it separates the parts of a condition.
TEXT sLomitkoVDotazu =
    QStringLiteral("Text dotazu nesmí obsahovat znak '\\', ten odděluje části podmínky!");
// A backslash and ';' separate the condition's parts, so button texts may hold neither.
TEXT sZnakyVTlacitku =
    QStringLiteral("Text tlačítka nesmí obsahovat znaky '\\' a ';', ty oddělují části podmínky!");
// A comma separates data in the transition definition, so end names and call names may not hold
// one.
TEXT sCarkaVNazvuKonce =
    QStringLiteral("Název konce stránky nesmí obsahovat čárku, ta odděluje údaje v definici přechodů!");
TEXT sCarkaVNazvuVolani =
    QStringLiteral("Název volání stránky nesmí obsahovat čárku, ta odděluje údaje v definici přechodů!");
// The condition and loop dialogs
TEXT sSestaveniPodminky = QStringLiteral("Sestavení podmínky akce");
// Captions of the condition dialog: a comparison, or a question put to the user.
TEXT sTypPodminky = QStringLiteral("Typ podmínky");
TEXT sPorovnani = QStringLiteral("porovnání");
TEXT sPorovnaniHint = QStringLiteral("Porovnávací podmínka - porovná výrazy\r\nuvedené na levé a pravé straně");
TEXT sDotazKUzivateli = QStringLiteral("dotaz k uživateli");
TEXT sDotazKUzivateliHint = QStringLiteral(
    "Podmínka s dotazem k uživateli - zobrazí dotaz a pokračuje\r\nv závislosti na tlačítku stisknutém uživatelem");
TEXT sLevaStrana = QStringLiteral("Levá strana");
TEXT sPolePodminka = QStringLiteral("Podmínka");
TEXT sPravaStrana = QStringLiteral("Pravá strana");
TEXT sTextDotazu = QStringLiteral("Text dotazu:");
// Up to four buttons may carry texts of the user's own.
TEXT sTlacitkaHint = QStringLiteral("Uživatelská tlačítka - můžete definovat\r\naž čtyři tlačítka s různými texty");
TEXT sTlacitkaAnoNe = QStringLiteral("Tlačítka ANO/NE");
TEXT sTlacitkaAnoNeHint = QStringLiteral("Standardní dvě tlačítka ANO a NE");
TEXT sVlastniTlacitka = QStringLiteral("Vlastní tlačítka");
TEXT sSplnenaPriOdpovedi = QStringLiteral("Podmínka je splněna při odpovědi");
TEXT sSplnenaPriOdpovediHint = QStringLiteral("Při jaké odpovědi uživatele\r\nbude podmínka splněna");
// One argument, the button's number.
TEXT sTlacitkoC = QStringLiteral("Tlačítko č.%s:");
TEXT sPodminkaSplnena = QStringLiteral("Podmínka splněna");
// One argument, an ordinal word from the four below: with sTlacitkoPrvni it reads "Podmínka bude
// splněna, pokud\r\nuživatel stiskne první tlačítko".
TEXT sPodminkaSplnenaHint = QStringLiteral("Podmínka bude splněna, pokud\r\nuživatel stiskne %s tlačítko");
TEXT sTlacitkoPrvni = QStringLiteral("první");
TEXT sTlacitkoDruhe = QStringLiteral("druhé");
TEXT sTlacitkoTreti = QStringLiteral("třetí");
TEXT sTlacitkoCtvrte = QStringLiteral("čtvrté");
// The expression is written wrongly.
TEXT sChybneZapsanyVyraz = QStringLiteral("Chybně zapsaný výraz!");
// With button texts of their own, at least one button must have a text.
TEXT sVyplnteTlacitko =
    QStringLiteral("Při definici vlastních textů tlačítek musíte vyplnit text alespoň na jednom tlačítku!");
// Buttons may not be skipped, except empty ones at the end: texts in buttons 1 and 3 with 2 empty
// are refused, while texts in 1 and 2 alone are taken.
TEXT sVynechaneTlacitko = QStringLiteral(
    "Při definici vlastních textů tlačítek není možné vynechat některé tlačítko (s výjimkou nevyplněných tlačítek na konci)!");
// A button must have its text.
TEXT sTlacitkoBezTextu = QStringLiteral("U tlačítka musí být vyplněn text!");
TEXT sSestaveniCyklu = QStringLiteral("Sestavení cyklu");
TEXT sTypCyklu = QStringLiteral("Typ cyklu");
// The two loop kinds: a fixed count, or driven by a condition.
TEXT sCyklusFor = QStringLiteral("pevný počet opakování");
TEXT sCyklusForHint = QStringLiteral("Cyklus s pevně daným\r\npočtem opakování");
TEXT sCyklusWhile = QStringLiteral("řízený podmínkou");
TEXT sCyklusWhileHint = QStringLiteral("Cyklus řízený podmínkou - opakuje\r\nse tak dlouho, dokud podmínka platí");
TEXT sPoleOpakuj = QStringLiteral("Opakuj");
TEXT sPocetOpakovaniHint = QStringLiteral("Počet opakování cyklu");
TEXT sPoleKrat = QStringLiteral("krát");
TEXT sOpakujDokud = QStringLiteral("Opakuj dokud platí podmínka:");
// The count must be a whole number.
TEXT sPocetOpakovaniCele = QStringLiteral("Počet opakování cyklu musí být celé číslo!");
// Confirmation of deleting a condition or a loop; the user then chooses to delete the actions it
// covers as well, or to keep them.
TEXT sSmazaniPodminky = QStringLiteral("Potvrzení - smazání podmínky akcí");
TEXT sSmazaniPodminkyText = QStringLiteral("Chystáte se smazat podmínku akcí.");
TEXT sSmazaniCyklu = QStringLiteral("Potvrzení - smazání cyklu");
TEXT sSmazaniCykluText = QStringLiteral("Chystáte se smazat cyklus.");
TEXT sAkceKterychSeTyka = QStringLiteral("Akce, kterých se tato podmínka týká, chcete:");
TEXT sTakeVymazat = QStringLiteral("také vymazat");
TEXT sPonechat = QStringLiteral("ponechat");
// The action-building menu
TEXT sZmenUmisteni = QStringLiteral("Změň umístění");
// Action-menu words for changing place: place at a position horizontally or vertically, or shift
// left, right, up or down.
TEXT sUmistiNaPozici = QStringLiteral("umísti na pozici");
TEXT sVodorovne = QStringLiteral("vodorovně");
TEXT sSvisle = QStringLiteral("svisle");
TEXT sPosun = QStringLiteral("posuň");
TEXT sDoleva = QStringLiteral("doleva");
TEXT sDoprava = QStringLiteral("doprava");
TEXT sNahoru = QStringLiteral("nahoru");
TEXT sDolu = QStringLiteral("dolů");
// Changing the size: width or height.
TEXT sZmenVelikost = QStringLiteral("Změň velikost");
TEXT sSirku = QStringLiteral("šířku");
TEXT sVysku = QStringLiteral("výšku");
// Show, hide, change text, change caption, enable, disable.
TEXT sUkaz = QStringLiteral("Ukaž");
TEXT sSchovej = QStringLiteral("Schovej");
TEXT sZmenText = QStringLiteral("Změň text");
TEXT sZmenNadpis = QStringLiteral("Změň nadpis");
TEXT sPovol = QStringLiteral("Povol");
TEXT sZakaz = QStringLiteral("Zakaž");
// Reveal answers, cancel the reveal, set the time limit or the current time, start, stop.
TEXT sProzradOdpovedi = QStringLiteral("Prozraď odpovědi");
TEXT sZrusProzrazeni = QStringLiteral("Zruš prozrazení odpovědí");
TEXT sNastavCasovyLimit = QStringLiteral("Nastav časový limit");
TEXT sNastavAktualniCas = QStringLiteral("Nastav aktuální čas");
TEXT sSpust = QStringLiteral("Spusť");
TEXT sZastav = QStringLiteral("Zastav");
// Change the interval's bounds: lower or upper.
TEXT sZmenMeze = QStringLiteral("Změň meze intervalu");
TEXT sDolniMez = QStringLiteral("dolní mez");
TEXT sHorniMez = QStringLiteral("horní mez");
TEXT sMenuStranka = QStringLiteral("Stránka");
// Page commands; in these menu entries the record is called deník.
TEXT sZakazOdpovidat = QStringLiteral("Zakaž odpovídat na stránce");
TEXT sPovolOdpovidat = QStringLiteral("Povol odpovídat na stránce");
TEXT sPrictiBody = QStringLiteral("Přičti body za stránku");
TEXT sPrictiBodyDleCasu = QStringLiteral("Přičti body za stránku dle času");
TEXT sZalozDenik = QStringLiteral("Založ nový deník");
TEXT sZapisTextDoDeniku = QStringLiteral("Zapiš text do deníku");
TEXT sZapisVysledkyDoDeniku = QStringLiteral("Zapiš výsledky do deníku");
TEXT sMenuKonecStranky = QStringLiteral("Konec stránky");
TEXT sMenuVolaniStranky = QStringLiteral("Volání stránky");
// Variable commands: set, increase or decrease the value of a text or a number variable.
TEXT sMenuPromenne = QStringLiteral("Proměnné");
TEXT sNastavHodnotu = QStringLiteral("Nastav hodnotu");
TEXT sZvetsiHodnotu = QStringLiteral("Zvětši hodnotu");
TEXT sZmensiHodnotu = QStringLiteral("Zmenši hodnotu");
TEXT sMenuPromenna = QStringLiteral("Proměnná");
TEXT sMenuTextova = QStringLiteral("textová");
TEXT sMenuCiselna = QStringLiteral("číselná");
// Questions of the prompts
TEXT sQNazevKonce = QStringLiteral("Název konce stránky:");
// Prompt questions; those with %s take the timer's or the component's name.
TEXT sQNazevVolani = QStringLiteral("Název volání stránky:");
TEXT sQCasovyLimit = QStringLiteral("Nový časový limit pro budík '%s':");
TEXT sQAktualniCas = QStringLiteral("Nový aktuální čas pro budík '%s':");
TEXT sQNadpis = QStringLiteral("Nový nadpis pro komp. '%s':");
TEXT sQText = QStringLiteral("Nový text pro komp. '%s':");
TEXT sQSirka = QStringLiteral("Nová šířka komponenty '%s':");
TEXT sQVyska = QStringLiteral("Nová výška komponenty '%s':");
// One argument, the component; the new distance from the page's left or top edge.
TEXT sQLevyOkraj = QStringLiteral("Nová vzdálenost komponenty '%s' od levého okraje stránky:");
TEXT sQHorniOkraj = QStringLiteral("Nová vzdálenost komponenty '%s' od horního okraje stránky:");
// One argument, the component; the amount follows in the prompt.
TEXT sQDoleva = QStringLiteral("Posunout komponentu '%s' doleva o:");
TEXT sQDoprava = QStringLiteral("Posunout komponentu '%s' doprava o:");
TEXT sQNahoru = QStringLiteral("Posunout komponentu '%s' nahoru o:");
TEXT sQDolu = QStringLiteral("Posunout komponentu '%s' dolů o:");
// The prompts for new bounds take no argument.
TEXT sQDolniMez = QStringLiteral("Nová dolní mez");
TEXT sQHorniMez = QStringLiteral("Nová horní mez");
// One argument, the variable's name, here without quotes.
TEXT sQHodnotaPromenne = QStringLiteral("Nová hodnota proměnné %s:");
TEXT sQZvetsiPromennou = QStringLiteral("Zvětši hodnotu proměnné %s o:");
TEXT sQZmensiPromennou = QStringLiteral("Zmenši hodnotu proměnné %s o:");
TEXT sQSouborDeniku = QStringLiteral("Název souboru deníku:");
TEXT sQTextDeniku = QStringLiteral("Text pro zápis do deníku:");
// One argument, the entered text that is not a whole or a real number.
TEXT sNeniCeleCislo = QStringLiteral("'%s' není celé číslo!");
TEXT sNeniRealneCislo = QStringLiteral("'%s' není reálné číslo!");
// The prompts
TEXT sVstupCelehoCisla = QStringLiteral("Vstup celého čísla");
// Captions and questions of the three prompts: whole number, real number, string.
TEXT sZadejteCeleCislo = QStringLiteral("Zadejte celé číslo:");
TEXT sVstupRealnehoCisla = QStringLiteral("Vstup reálného čísla");
TEXT sZadejteRealneCislo = QStringLiteral("Zadejte reálné číslo:");
TEXT sVstupRetezce = QStringLiteral("Vstup řetězce");
TEXT sZadejteRetezec = QStringLiteral("Zadejte řetězec:");


// Property dialogs of pages, buttons, images and rich texts
TEXT sZalozkaKomentare = QStringLiteral("Komentáře");
// Tab names of the property dialogs.
TEXT sZalozkaObrazek = QStringLiteral("Obrázek");
TEXT sZalozkaPrechod = QStringLiteral("Barevný přechod");
TEXT sZalozkaText = QStringLiteral("Text");
TEXT sViditelnaHint = QStringLiteral("Zda bude komponenta\r\npo spuštění viditelná");
// The action list cannot be edited here.
TEXT sAkceNelzeUpravit = QStringLiteral("Seznam akcí zde nelze upravit.");
// The page dialog
TEXT sStrankaTitulek = QStringLiteral("STRÁNKA");
// The page dialog's heading for the master page; sStrankaTitulek is the heading for a page.
TEXT sPredlohaTitulek = QStringLiteral("PŘEDLOHA STRÁNEK");
TEXT sZPredlohyPouzit = QStringLiteral("Z předlohy stránek použít");
TEXT sUmisteniStranky = QStringLiteral("Umístění stránky");
// Ends in \r\n; one of the nine place words below completes it, as in "Stránka bude automaticky
// umístěna\r\nuprostřed obrazovky".
TEXT sUmisteniStrankyHint = QStringLiteral("Stránka bude automaticky umístěna\r\n");
TEXT sHintTopLeft = QStringLiteral("v levém horním rohu obrazovky");
TEXT sHintTop = QStringLiteral("uprostřed u horního okraje obrazovky");
TEXT sHintTopRight = QStringLiteral("v pravém horním rohu obrazovky");
TEXT sHintRight = QStringLiteral("uprostřed u pravého okraje obrazovky");
TEXT sHintBottomRight = QStringLiteral("v pravém dolním rohu obrazovky");
TEXT sHintBottom = QStringLiteral("uprostřed u dolního okraje obrazovky");
TEXT sHintBottomLeft = QStringLiteral("v levém dolním rohu obrazovky");
TEXT sHintLeft = QStringLiteral("uprostřed u levého okraje obrazovky");
TEXT sHintCenter = QStringLiteral("uprostřed obrazovky");
// Captions of the page dialog: fixed placement, size, title bar, background, picture placement,
// shape, comments.
TEXT sPevneUmisteni = QStringLiteral("Pevné umístění");
TEXT sVelikostStranky = QStringLiteral("Velikost stránky");
TEXT sTitulkovyPruh = QStringLiteral("Zobrazovat titulkový pruh (nadpis stránky)");
TEXT sPozadiStranky = QStringLiteral("Pozadí stránky");
TEXT sUmisteniObrazku = QStringLiteral("Umístění obrázku");
TEXT sTvarStranky = QStringLiteral("Tvar stránky");
TEXT sKomentareKeStrance = QStringLiteral("Komentáře ke stránce:");
// Shape hints: rectangle, rounded corners, bevelled corners, ellipse.
TEXT sHintObdelnik = QStringLiteral("Obdélník");
TEXT sHintZaobleny = QStringLiteral("Obdélník se\r\nzaoblenými rohy");
TEXT sHintZaoblenyTlacitko = QStringLiteral("Obdélník se \r\nzaoblenými rohy");
TEXT sHintZkoseny = QStringLiteral("Obdélník se\r\nzkosenými rohy");
TEXT sHintElipsa = QStringLiteral("Elipsa");
// Labels and hints for the size of the rounding and the bevelling.
TEXT sZaobleniRohu = QStringLiteral("Zaoblení rohů:");
TEXT sZaobleniRohuHint = QStringLiteral("Velikost zaoblení rohů");
TEXT sZkoseniRohu = QStringLiteral("Zkosení rohů:");
TEXT sZkoseniRohuHint = QStringLiteral("Velikost zkosení rohů");
// The button dialog
TEXT sTlacitkoTitulek = QStringLiteral("Komponenta TLAČÍTKO");
// Captions and hints of the button dialog.
TEXT sTextNaTlacitku = QStringLiteral("Text na tlačítku");
TEXT sPismoTlacitkaHint = QStringLiteral("Písmo tlačítka");
TEXT sEfektyTlacitkaHint = QStringLiteral("Textové efekty\r\npísma tlačítka");
TEXT sBarvaTlacitka = QStringLiteral("Barva tlačítka");
TEXT sTvarTlacitka = QStringLiteral("Tvar tlačítka");
// Antialiasing of edges, above all for the look of rounded shapes.
TEXT sVyhlazovaniHint =
    QStringLiteral("Vyhlazování (antialiasing) hran pro lepší\r\nvzhled především zaoblených tvarů");
TEXT sObrazekNaTlacitkoHint = QStringLiteral("Výběr obrázku na tlačítko");
// How many variants of the picture the chosen file holds.
TEXT sPocetObrazku = QStringLiteral("Počet obrázků v souboru:");
TEXT sPocetObrazkuHint = QStringLiteral("Počet variant obrázku\r\nve zvoleném souboru");
// More button shapes, arrows and leaning rectangles, with their settings.
TEXT sSipkaDoleva = QStringLiteral("Šipka doleva");
TEXT sSipkaDoprava = QStringLiteral("Šipka doprava");
TEXT sNaklonenyDoleva = QStringLiteral("Obdélník nakloněný\r\ndoleva");
TEXT sNaklonenyDoprava = QStringLiteral("Obdélník nakloněný\r\ndoprava");
TEXT sNastaveni = QStringLiteral("Nastavení:");
TEXT sOstrostSipky = QStringLiteral("Ostrost šipky:");
TEXT sNakloneni = QStringLiteral("Naklonění:");
TEXT sNakloneniHint = QStringLiteral("Velikost naklonění obdélníka");
// Where the picture stands against the button's text.
TEXT sObrazekVlevo = QStringLiteral("Obrázek vlevo od textu");
TEXT sObrazekVpravo = QStringLiteral("Obrázek vpravo od textu");
TEXT sObrazekNad = QStringLiteral("Obrázek nad textem");
TEXT sObrazekPod = QStringLiteral("Obrázek pod textem");
// The image dialog
TEXT sObrazekTitulek = QStringLiteral("Komponenta OBRÁZEK");
// Image dialog: the component's size follows the picture.
TEXT sAutoSize = QStringLiteral("Automatická změna velikosti");
TEXT sAutoSizeHint = QStringLiteral("Velikost komponenty se\r\npřizpůsobí velikosti obrázku");
TEXT sTypObrazku = QStringLiteral("Typ obrázku");
// Picture types: stretched to the component, centred, with a transparent background, tiled.
TEXT sStretch = QStringLiteral("Velikost obrázku podle komponenty");
TEXT sStretchHint = QStringLiteral("Velikost obrázku se přizpůsobí\r\nvelikosti komponenty");
TEXT sCenter = QStringLiteral("Obrázek ve středu");
TEXT sCenterHint = QStringLiteral("Obrázek bude umístěn\r\nve středu komponenty");
TEXT sTransparent = QStringLiteral("Průhledné pozadí");
TEXT sTransparentHint = QStringLiteral("Obrázek bude mít\r\nprůhledné pozadí");
TEXT sTiled = QStringLiteral("Obrázek jako dlaždice");
TEXT sTiledHint = QStringLiteral("Obrázek vyplní celou plochu\r\nkomponenty jako dlaždice");
// The gradient's first colour (or the background), its second colour, and the number of steps
// between them.
TEXT sBarvaPozadiPrechoduHint = QStringLiteral("První barva přechodu\r\n(resp. barva pozadí)");
TEXT sBarvaPopredi = QStringLiteral("Barva popředí");
TEXT sBarvaPoprediHint = QStringLiteral("Druhá barva přechodu");
TEXT sPocetKroku = QStringLiteral("Počet kroků:");
TEXT sPocetKrokuHint = QStringLiteral("Počet barevných mezistupňů\r\nv přechodu");
// Hints of the picture commands: load from disk, save to disk, cut, copy, paste, delete. A click
// on the picture sets the transparent colour.
TEXT sNahratZDiskuHint = QStringLiteral("Nahraje obrázek\r\nz disku");
TEXT sUlozitNaDiskHint = QStringLiteral("Uloží obrázek\r\nna disk");
TEXT sVyjmoutObrazekHint = QStringLiteral("Vyjme obrázek\r\ndo schránky");
TEXT sKopirovatObrazekHint = QStringLiteral("Zkopíruje obrázek\r\ndo schránky");
TEXT sVlozitObrazekHint = QStringLiteral("Vloží obrázek\r\nze schránky");
TEXT sVymazatObrazekHint = QStringLiteral("Vymaže obrázek");
TEXT sPruhlednaBarvaHint = QStringLiteral("Po kliknutí na obrázek\r\nnastaví průhlednou barvu");
// The clipboard holds no picture of a known format.
TEXT sSchrankaBezObrazku = QStringLiteral("Schránka neobsahuje obrázek známého formátu!");
// Shown when there is no picture.
TEXT sObrazekNeni = QStringLiteral("(není)");
// A filter in "description|patterns" form: seven pairs joined by '|', with the patterns within a
// pair joined by ';'. The player's sPrehravacFiltrTestu uses the "name (patterns)" form instead.
TEXT sVsechnyObrazkyFiltr = QStringLiteral(
    "Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "Obrázky formátu CompuServe GIF Image (*.gif)|*.gif|Obrázky formátu JPEG (*.jpg;*jpeg)|*.jpg;*.jpeg|"
    "Bitmapy (*.bmp)|*.bmp|Ikony (*.ico)|*.ico|Obrázky formátu Enhanced Metafile (*.emf)|*.emf|"
    "Obrázky formátu Metafile (*.wmf)|*.wmf");
// The rich-text dialog
TEXT sRtfTitulek = QStringLiteral("Komponenta TEXT");
// The background colour of the text.
TEXT sBarvaPozadiTextuHint = QStringLiteral("Barva pozadí textu");
// Two pairs in the same "description|pattern" form: RTF files and plain text files.
TEXT sRtfFiltr = QStringLiteral("Soubory formátu RTF (*.RTF)|*.RTF|Textové soubory (*.TXT)|*.TXT");
// One argument, the file to overwrite.
TEXT sPrepsatSoubor = QStringLiteral("Chcete přepsat soubor %s ?");
// The component clipboard and paste
TEXT sChybaPriVkladaniKomponenty = QStringLiteral("Chyba při vkládání komponenty ze schránky!");
// One argument, the component that cannot be pasted onto the master page.
TEXT sKomponentuNelzeVlozitNaPredlohu = QStringLiteral("Komponentu '%s' nelze vložit na předlohu stránek.");
// One argument, the number of components already on the page.
TEXT sStrankaJePlna = QStringLiteral("Na stránce je %s komponent, víc jich stránka mít nemůže!");


// The test container and the editing password
TEXT sChybneHeslo = QStringLiteral("Chybné heslo!");
// The reason follows in parentheses on its own line.
TEXT sChybaPriNahravaniTestu = QStringLiteral("Při nahrávání testu došlo k chybě!\r(%s)");
// Five arguments: the grid's columns and rows, then the most columns, rows and cells allowed.
TEXT sMrizkaPrechoduPrilisVelka = QStringLiteral("Mřížka přechodů o %s sloupcích a %s řádcích je příliš velká: může mít nejvýše %s sloupců, %s řádků a %s políček!");
// Four arguments: the definition's line number, that line's text, and the grid's columns and rows.
TEXT sPrechodMimoMrizku = QStringLiteral("Řádek %s definice přechodů (\"%s\") míří mimo mřížku přechodů o %s sloupcích a %s řádcích!");
// Two arguments: the line's number and its text; the cell it belongs to has no page.
TEXT sPrechodBezStranky = QStringLiteral("Řádek %s definice přechodů (\"%s\") patří k políčku, na kterém není stránka!");
// Four arguments: the line number, its text, and the most columns and rows.
TEXT sPrechodZaHraniciMrizky = QStringLiteral("Řádek %s definice přechodů (\"%s\") míří za hranici mřížky přechodů (nejvýše %s sloupců a %s řádků)!");
// Two arguments: the test's page count and the most pages the editor opens.
TEXT sPrilisMnohoStranek = QStringLiteral("Test má %s stránek, editor otevře test nejvýše o %s stránkách!");
// One argument, the bound of components on a page.
TEXT sPrilisMnohoKomponent = QStringLiteral("Stránka má víc než %s komponent, tolik jich nelze zobrazit!");
// Two arguments, the width and then the height.
TEXT sNezobrazitelnaVelikostStranky = QStringLiteral("Stránka má šířku %s a výšku %s, takovou stránku nelze zobrazit!");
// One argument, the page name already in use.
TEXT sStrankaSeJmenemUzExistuje = QStringLiteral("Stránka se jménem '%s' už existuje!");
TEXT sChybaPriNahravaniStranky = QStringLiteral("Při nahrávání stránky došlo k chybě!");
// One argument, the test's name; it asks whether to save.
TEXT sTestBylZmenen = QStringLiteral("Test '%s' byl změněn, chcete ho uložit?");
TEXT sQuiloraTest = QStringLiteral("Quilora test");
// The save failed, so the test was not saved whole.
TEXT sChybaPriUkladaniTestu = QStringLiteral("Při ukládání testu došlo k chybě,\rtest nebyl celý uložen!");
// One argument, the page's name, in the save dialog's caption.
TEXT sUlozeniStrankyNaDisk = QStringLiteral("Uložení stránky '%s' na disk");
// One argument, the file that already holds another page.
TEXT sVSouboruUzJeJinaStranka =
    QStringLiteral("V souboru '%s' už je uložena jiná stránka testu, uložte stránku do jiného souboru!");
// Changes must be saved before the test's pages are joined together.
TEXT sPredSehranimUlozit = QStringLiteral("Před sehráním testu dohromady je nutno všechny změny uložit!");
// One argument, the file name that two pages share; the pages cannot be joined.
TEXT sDveStrankyStejnehoJmena = QStringLiteral(
    "Mezi stránkami testu jsou dvě uloženy v souborech stejného jména '%s'. Proto nelze stránky testu sehrát dohromady!");
// A password must be given.
TEXT sMusiBytZadanoHeslo = QStringLiteral("Musí být zadáno heslo!");
TEXT sNahraniTestu = QStringLiteral("Nahrání testu");
TEXT sUlozeniTestu = QStringLiteral("Uložení testu");
TEXT sNahraniStrankyZDisku = QStringLiteral("Nahrání stránky z disku");
// The page file filter, in "description|pattern" form.
TEXT sFiltrStrankyTestu = QStringLiteral("stránka testu|*.str");
// Pages left out of an open because their name is taken: after the first lines, their number.
TEXT sCelkemVynechanychStranek = QStringLiteral("Celkový počet vynechaných stránek: %s");
// Before a save: files the editor read or wrote that another editor (or window) saved since.
TEXT sSouborZmenenJinde = QStringLiteral(
    "Soubor '%s' byl od nahrání nebo posledního uložení změněn jinde (v jiném okně editoru nebo jiným "
    "uživatelem).\rChcete ho přepsat?\r\"Ne\" uloží změny pod jiným jménem, \"Storno\" neuloží nic.");
// The plural of sSouborZmenenJinde. The list of files stands on its own lines after the first \r;
// "Ne" saves under another name and "Storno" saves nothing.
TEXT sSouboryZmenenyJinde = QStringLiteral(
    "Tyto soubory byly od nahrání nebo posledního uložení změněny jinde (v jiném okně editoru nebo jiným "
    "uživatelem):\r%s\rChcete je přepsat?\r\"Ne\" uloží změny pod jiným jménem, \"Storno\" neuloží nic.");
// One argument, the number of files, given after the first lines of a list.
TEXT sCelkemSouboru = QStringLiteral("Celkový počet souborů: %s");
// The caption and the text asking for the password before editing.
TEXT sEditaceChranenaHeslem = QStringLiteral("Editace je chráněna heslem");
TEXT sEditaceTestuJenSHeslem = QStringLiteral("Editace testu je možná jen po zadání správného hesla:");
// Page editing's words for the password prompt; sJmenoStrankyVUvozovkach gives a page's name in
// quotes.
TEXT sEditaceStranky = QStringLiteral("Editace stránky");
TEXT sJmenoStrankyVUvozovkach = QStringLiteral("'%s'");
TEXT sJeMoznaJenSHeslem = QStringLiteral("je možná jen po zadání správného hesla:");
TEXT sNastaveniTestu = QStringLiteral("Nastavení testu");
// The setting and its hint for protecting editing with a password.
TEXT sChranitEditaciTestuHeslem = QStringLiteral("Chránit editaci testu heslem");
TEXT sChranitEditaciTestuHeslemHint =
    QStringLiteral("Test (i jeho libovolnou stránku) bude\r\nmožno editovat až po zadání hesla");
TEXT sHeslo = QStringLiteral("Heslo:");
TEXT sOK = QStringLiteral("OK");
TEXT sStorno = QStringLiteral("Storno");
TEXT sZmenaUrovneOvladani = QStringLiteral("Změna úrovně ovládání");
// Switching the control level: why it is needed, what the test holds that the current level cannot
// edit, and the three choices.
TEXT sUrovenText1 = QStringLiteral(
    "Aby bylo možno editovat všechny vlastnosti právě otevíraného testu, je třeba přepnout prostředí na vyšší úroveň "
    "ovládání.");
TEXT sUrovenText2 =
    QStringLiteral("Vlastnosti obsažené v testu, které nelze editovat v nastavené úrovni ovládání:");
TEXT sUrovenText3 = QStringLiteral("Pro editaci testu je třeba přepnout na vyšší úroveň ovládání");
TEXT sPrepnoutNaStandardni = QStringLiteral("Přepnout na úroveň ovládání 'Standardní'");
TEXT sPrepnoutNaExpert = QStringLiteral("Přepnout na úroveň ovládání 'Expert'");
TEXT sPonechatUroven = QStringLiteral("Ponechat stávající úroveň");
// Reasons listed for a higher level: a master page, a test saved page by page, links in the
// transitions, buttons or timers on the master page.
TEXT sDuvodPredloha = QStringLiteral("Předloha stránek");
TEXT sDuvodPoStrankach = QStringLiteral("Test byl uložen po jednotlivých stránkách");
TEXT sDuvodPropojky = QStringLiteral("V definici přechodů jsou použity propojky.");
TEXT sDuvodTlacitkoBudik =
    QStringLiteral("Na předloze stránek jsou umístěny komponenty TLAČÍTKO nebo BUDÍK.");


// The rename prompt and the hints of the order buttons.
TEXT sNoveJmenoKomponenty = QStringLiteral("Nové jméno komponenty");
TEXT sZadejteNoveJmenoKomponenty = QStringLiteral("Zadejte nové jméno komponenty:");
TEXT sPresunNahoruHint = QStringLiteral("Přesune vybranou komponentu\ro jednu pozici nahoru");
TEXT sPresunDoluHint = QStringLiteral("Přesune vybranou komponentu\ro jednu pozici dolů");

// The editor's variables window and its dialogs
TEXT sTypCislo = QStringLiteral("číslo");
// The variable types in words: number, text.
TEXT sTypText = QStringLiteral("text");
// Captions of the variables window: the test's variables, their current values, editing.
TEXT sPromenneTestu = QStringLiteral("Proměnné testu");
TEXT sPromenneAktualniHodnoty = QStringLiteral("Proměnné testu - aktuální hodnoty");
TEXT sPromenneEditace = QStringLiteral("Proměnné testu - editace");
// Column heads; the start value and the current value are abbreviated.
TEXT sHlavickaPromenna = QStringLiteral("Proměnná");
TEXT sHlavickaTyp = QStringLiteral("Typ");
TEXT sHlavickaPocHodnota = QStringLiteral("Poč.hodnota");
TEXT sHlavickaAktHodnota = QStringLiteral("Akt.hodnota");
// Commands and hints of the variables window; the button texts below are shortened forms of them.
TEXT sNovaPromenna = QStringLiteral("Nová proměnná");
TEXT sNovaPromennaHint = QStringLiteral("Založí novou\rproměnnou");
TEXT sSmazatPromennou = QStringLiteral("Smazat proměnnou");
TEXT sSmazatPromennouHint = QStringLiteral("Odstraní vybranou\rproměnnou");
TEXT sEditovatPromennou = QStringLiteral("Editovat proměnnou");
TEXT sEditovatPromennouHint = QStringLiteral("Úprava vybrané\rproměnné");
TEXT sZmenaHodnotyPromenne = QStringLiteral("Změna hodnoty proměnné");
TEXT sZmenaHodnotyPromenneHint = QStringLiteral("Změní aktuální\rhodnotu proměnné");
TEXT sTlacitkoNovaProm = QStringLiteral("Nová prom.");
TEXT sTlacitkoSmazatProm = QStringLiteral("Smazat prom.");
TEXT sTlacitkoEditovatProm = QStringLiteral("Editovat prom.");
// Captions and labels of the variable dialog.
TEXT sDefiniceNovePromenne = QStringLiteral("Definice nové proměnné");
TEXT sEditacePromenne = QStringLiteral("Editace proměnné");
TEXT sJmenoPromenne = QStringLiteral("Jméno proměnné:");
TEXT sTypPromenne = QStringLiteral("Typ proměnné:");
TEXT sPocHodnota = QStringLiteral("Poč.hodnota:");
// One argument, the rejected identifier.
TEXT sNeniPlatnyIdentifikatorPromenne = QStringLiteral("'%s' není platný identifikátor proměnné!");
// One argument, the variable name already taken.
TEXT sPromennaUzExistuje = QStringLiteral("Proměnná jménem '%s' už existuje!");
// The variable BODY cannot be removed; it is the one the points actions add to.
TEXT sBodyNelzeZrusit = QStringLiteral("Proměnnou BODY nelze zrušit!");
// One argument, the variable to remove; it asks for confirmation.
TEXT sOpravduZrusitPromennou = QStringLiteral("Opravdu chcete zrušit proměnnou '%s'?");


// The editor's environments and recent tests
TEXT sMusiteZadatJmeno = QStringLiteral("Musíte zadat nějaké jméno!");
// One argument, the environment name already in use; it asks whether to overwrite it.
TEXT sProstrediUzExistuje = QStringLiteral("Prostředí s názvem '%s' už existuje, chcete ho přepsat?");
// An environment must be chosen in the list before it can be loaded.
TEXT sMusiteVybratProstredi = QStringLiteral("Musíte v seznamu vybrat prostředí, které chcete nahrát!");
// One argument, the saved environment to delete.
TEXT sOpravduSmazatProstredi = QStringLiteral("Opravdu chcete smazat uložené prostředí '%s'?");
TEXT sSmazatUlozeneProstredi = QStringLiteral("Smazat uložené prostředí");
TEXT sUlozeniProstredi = QStringLiteral("Uložení prostředí");
TEXT sNacteniProstredi = QStringLiteral("Načtení prostředí");
TEXT sNazevProstredi = QStringLiteral("Název prostředí:");
TEXT sUlozenaProstredi = QStringLiteral("Uložená prostředí:");

// Hardening


// ---- Property dialogs of countdowns, options, edit lines, labels, calculators, word problems
// ---- and random numbers
TEXT sKomponentaBudik = QStringLiteral("Komponenta BUDÍK");
// Headings of the property dialogs, one for each component kind.
TEXT sKomponentaMoznosti = QStringLiteral("Komponenta MOŽNOSTI");
TEXT sKomponentaEditRadek = QStringLiteral("Komponenta EDITAČNÍ ŘÁDEK");
TEXT sKomponentaNapis = QStringLiteral("Komponenta NÁPIS");
TEXT sKomponentaKalkulacka = QStringLiteral("Komponenta KALKULAČKA");
TEXT sKomponentaSlovniUloha = QStringLiteral("Komponenta SLOVNÍ ÚLOHA");
TEXT sKomponentaNahodneCislo = QStringLiteral("Komponenta NÁHODNÉ ČÍSLO");
// Tab names of these dialogs.
TEXT sZalozkaZakladni = QStringLiteral("Základní");
TEXT sZalozkaVzhled = QStringLiteral("Vzhled");
TEXT sZalozkaAkce = QStringLiteral("Akce");
TEXT sZalozkaModifikaceBodu = QStringLiteral("Modifikace bodů");
TEXT sZalozkaPolozkyABody = QStringLiteral("Položky a Body");
TEXT sZalozkaBody = QStringLiteral("Body");
TEXT sZalozkaNapis = QStringLiteral("Nápis");
TEXT sZalozkaVzhledANastaveni = QStringLiteral("Vzhled a nastavení");
TEXT sZalozkaZadani = QStringLiteral("Zadání");
// Ends in a dash; the X and Y fields that follow give the top-left corner.
TEXT sLevyHorniRoh = QStringLiteral("Levý horní roh -");
TEXT sPoleX = QStringLiteral("X:");
TEXT sPoleY = QStringLiteral("Y:");
TEXT sPoleSirka = QStringLiteral("Šířka:");
TEXT sPoleVyska = QStringLiteral("Výška:");
// Shared field labels: name, visible, font, effects, the page's font, transparent background,
// background colour, frame, word wrap.
TEXT sPoleJmeno = QStringLiteral("Jméno:");
TEXT sViditelna = QStringLiteral("Viditelná");
TEXT sPismo = QStringLiteral("Písmo");
TEXT sEfekty = QStringLiteral("Efekty");
TEXT sPouzitPismoStranky = QStringLiteral("Použít písmo stránky");
TEXT sPruhlednePozadi = QStringLiteral("Průhledné pozadí");
TEXT sBarvaPozadi = QStringLiteral("Barva pozadí");
TEXT sRamecekOkoloKomponenty = QStringLiteral("Rámeček okolo komponenty");
TEXT sZalamovatText = QStringLiteral("Zalamovat text");
// Range labels "from" and "to".
TEXT sPoleOd = QStringLiteral("od:");
TEXT sPoleDo = QStringLiteral("do:");
// The points group: points for a right answer and for a wrong one.
TEXT sSkupinaBody = QStringLiteral("Body");
TEXT sZaSpravnouOdpoved = QStringLiteral("Za správnou odpověď:");
TEXT sZaChybnouOdpoved = QStringLiteral("Za chybnou odpověď:");
TEXT sZarovnani = QStringLiteral("Zarovnání:");
// The reveal group and its form
TEXT sProzrazovaniOdpovedi = QStringLiteral("Prozrazování odpovědi");
// The reveal group: show correctness by colour, and reveal texts of the author's own for right and
// wrong answers.
TEXT sBarevneUkazovatSpravnost = QStringLiteral("Barevně ukazovat správnost");
TEXT sVlastniTextProzrazeni = QStringLiteral("Vlastní text prozrazení odpovědi");
TEXT sProzrazeniSpravne = QStringLiteral("správné");
TEXT sProzrazeniChybne = QStringLiteral("chybné");
TEXT sProzrazeniNastavit = QStringLiteral("nastavit");
TEXT sHlaseniProzrazeniSpravne = QStringLiteral("Hlášení při prozrazení správné odpovědi");
TEXT sHlaseniProzrazeniChybne = QStringLiteral("Hlášení při prozrazení chybné odpovědi");
TEXT sHlaseniProzrazeni = QStringLiteral("Hlášení při prozrazení odpovědi");
// Expressions in square brackets in a reveal text are replaced by their values.
TEXT sVyrazyVHlaseni = QStringLiteral(
    "V textu můžete používat i výrazy (uzavřené v hranatých závorkách), které budou nahrazeny jejich hodnotou.");
// Countdown
TEXT sSpustitPriZobrazeni = QStringLiteral("Spustit při zobrazení stránky");
// Countdown or clock: the component's function and the units of time.
TEXT sFunkce = QStringLiteral("Funkce");
TEXT sFunkceOdpocet = QStringLiteral("Budík - odpočet od časového limitu");
TEXT sFunkceHodiny = QStringLiteral("Hodiny - měření času");
TEXT sMin = QStringLiteral("min");
TEXT sSec = QStringLiteral("sec");
TEXT sMsec = QStringLiteral("msec");
// Repeat the countdown automatically.
TEXT sOpakovatOdpocet = QStringLiteral("Automaticky opakovat odpočet");
// How the countdown looks; the variants with numbers break lines with \r\n.
TEXT sVzhledBudiku = QStringLiteral("Vzhled budíku");
TEXT sVodorovnyTeplomer = QStringLiteral("Vodorovný teploměr");
TEXT sVodorovnyTeplomerCisla = QStringLiteral("Vodorovný teploměr\r\ns čísly");
TEXT sSvislyTeplomer = QStringLiteral("Svislý teploměr");
TEXT sSvislyTeplomerCisla = QStringLiteral("Svislý teploměr\r\ns čísly");
TEXT sPouzeCisla = QStringLiteral("Pouze čísla");
TEXT sAnalogoveHodiny = QStringLiteral("Analogové hodiny");
TEXT sPlynulyTeplomer = QStringLiteral("Plynulý pohyb teploměru");
TEXT sVzhledHodin = QStringLiteral("Vzhled hodin");
TEXT sDigitalniHodiny = QStringLiteral("Digitální hodiny");
TEXT sBarvyAPismo = QStringLiteral("Barvy a písmo");
TEXT sBarvaTeplomeru = QStringLiteral("Barva teploměru");
// The table of points by time: elapsed seconds against the percent of points.
TEXT sModifikaceBoduPodleCasu = QStringLiteral("Modifikace bodů získaných na stránce podle času");
TEXT sUplynulyCas = QStringLiteral("Uplynulý čas (sec)");
TEXT sProcentBodu = QStringLiteral("Procent bodů");
// The table's row commands; their tips break lines with \r\n.
TEXT sNovyRadek = QStringLiteral("Nový řádek");
TEXT sNovyRadekTip = QStringLiteral("Přidá nový řádek do tabulky\r\npro modifikaci bodů podle času");
TEXT sOdstranitRadek = QStringLiteral("Odstranit řádek");
TEXT sOdstranitRadekTip = QStringLiteral("Odstraní vybraný řádek z tabulky\r\npro modifikaci bodů");
// "and more...".
TEXT sAViceTecky = QStringLiteral("a více...");
// The time limit must be a positive number.
TEXT sCasovyLimitKladny = QStringLiteral("Zadaný časový limit musí být kladné číslo!");
// Options
TEXT sVyber = QStringLiteral("Výběr");
// A choice of exactly one item, or of several.
TEXT sPraveJednePolozky = QStringLiteral("právě jedné položky");
TEXT sVicePolozek = QStringLiteral("více položek");
// Scoring: simple or extended.
TEXT sBodovani = QStringLiteral("Bodování");
TEXT sBodovaniJednoduche = QStringLiteral("jednoduché");
TEXT sBodovaniRozsirene = QStringLiteral("rozšířené");
// Random options: shuffle the items, or pick a number of them.
TEXT sNahodneGenerovani = QStringLiteral("Náhodné generování");
TEXT sNahodnePoradi = QStringLiteral("Náhodně měnit pořadí položek");
TEXT sNahodneVybrat = QStringLiteral("Náhodně vybrat");
TEXT sPolozek = QStringLiteral("položek");
// Column heads of the items table: text, picture, right, points.
TEXT sSloupecText = QStringLiteral("Text");
TEXT sSloupecObrazek = QStringLiteral("Obrázek");
TEXT sSloupecSpravne = QStringLiteral("Správně");
TEXT sSloupecBody = QStringLiteral("Body");
// Item commands and their tips.
TEXT sNovaPolozka = QStringLiteral("Nová položka");
TEXT sNovaPolozkaTip = QStringLiteral("Přidá novou\r\npoložku");
TEXT sSmazatPolozku = QStringLiteral("Smazat položku");
TEXT sSmazatPolozkuTip = QStringLiteral("Odstraní označenou\r\npoložku");
TEXT sObrazekPolozky = QStringLiteral("Obrázek");
TEXT sObrazekPolozkyTip = QStringLiteral("Nastaví obrázek u\r\nvybrané položky");
// Layout labels: text and fields, group title, field shape, size, number of columns.
TEXT sUsporadaniTextu = QStringLiteral("Uspořádání textu a políček");
TEXT sNadpisSkupiny = QStringLiteral("Nadpis skupiny");
TEXT sZobrazovatNadpis = QStringLiteral("Zobrazovat nadpis:");
TEXT sTvarPolicek = QStringLiteral("Tvar políček");
TEXT sVelikost = QStringLiteral("Velikost:");
TEXT sPocetSloupcu = QStringLiteral("Počet sloupců:");
// Points must be a whole number.
TEXT sPocetBoduCeleCislo = QStringLiteral("Počet bodů musí být celé číslo!");
// The random count must lie between the number of right items and the number of all items: with 5
// items, 2 of them right, from 2 to 5 may be picked.
TEXT sNahodnychMene = QStringLiteral(
    "Počet náhodně vybraných položek je menší než počet položek označených jako správné!");
TEXT sNahodnychVice = QStringLiteral("Počet náhodně vybraných položek je větší než počet všech položek!");
// Asks before deleting the selected item.
TEXT sOpravduSmazatPolozku = QStringLiteral("Opravdu chcete smazat vybranou položku?");
// Edit line
TEXT sEditSlouziProVstup = QStringLiteral("Editační řádek slouží pro vstup");
// What the edit line takes: text, a real number or a whole number.
TEXT sVstupTextu = QStringLiteral("textu");
TEXT sVstupRealneho = QStringLiteral("reálného čísla");
TEXT sVstupCeleho = QStringLiteral("celého čísla");
// The colour and the highlighting of the active field.
TEXT sBarva = QStringLiteral("Barva");
TEXT sZvyraznovatAktivni = QStringLiteral("Zvýrazňovat aktivní políčko");
TEXT sBarvaZvyrazneni = QStringLiteral("Barva zvýraznění");
// Text answers are evaluated simply or by keywords.
TEXT sOdpovediJeText = QStringLiteral("Odpovědí je TEXT - hodnocení");
TEXT sVyberZpusobu = QStringLiteral("Výběr způsobu vyhodnocování\r\nsprávnosti odpovědi");
TEXT sJednoduche = QStringLiteral("Jednoduché");
TEXT sPodleKlicovychSlov = QStringLiteral("Podle klíčových slov");
// Several right answers go one per line.
TEXT sSpravnaOdpovedNeboOdpovedi = QStringLiteral("Správná odpověď (nebo odpovědi):");
TEXT sViceOdpovediText =
    QStringLiteral("Chcete-li zadat více různých správných odpovědí, napište každou na jeden řádek.");
TEXT sRozlisovatVelikost = QStringLiteral("Rozlišovat malá a velká písmena");
// Keyword settings: required words (all of them or at least one, in order or not), forbidden
// words, ignored words, and the use of wildcards.
TEXT sPovinnaSlova = QStringLiteral("Povinná slova:");
TEXT sVsechna = QStringLiteral("všechna");
TEXT sAsponJedno = QStringLiteral("aspoň jedno z nich");
TEXT sVUvedenemPoradi = QStringLiteral("V uvedeném pořadí");
TEXT sZakazanaSlova = QStringLiteral("Zakázaná slova:");
TEXT sIgnorovanaSlova = QStringLiteral("Ignorovaná slova");
TEXT sZastupneZnaky = QStringLiteral("Používat zástupné znaky");
// Real-number answers: equal to a value within an allowed deviation in percent, or lying inside an
// interval.
TEXT sOdpovediJeRealne = QStringLiteral("Odpovědí je REÁLNÉ ČÍSLO - hodnocení");
TEXT sSpravnaOdpovedRealne = QStringLiteral("Správná odpověď (reálné číslo)");
// The right answer may be a numeric expression in square brackets, except in the Tolerance field.
TEXT sPoznamkaRealne = QStringLiteral("Správnou odpověď (s výjimkou pole Tolerance) můžete zadat i pomocí "
                                                      "číselného výrazu. Výraz je třeba uzavřít do hranatých závorek [ ... ].");
TEXT sJeRovno = QStringLiteral("je rovno");
TEXT sPovolenaOdchylka = QStringLiteral("Povolená odchylka");
TEXT sProcento = QStringLiteral("%");
TEXT sLeziVIntervalu = QStringLiteral("leží v intervalu");
// Whole-number answers: several go one per line, and they may be expressions in square brackets.
TEXT sOdpovediJeCele = QStringLiteral("Odpovědí je CELÉ ČÍSLO - hodnocení");
TEXT sPoznamkaCele = QStringLiteral(
    "Chcete-li zadat více různých správných odpovědí, napište každé číslo na jeden řádek.\r\nSprávnou odpověď můžete "
    "zadat i pomocí číselného výrazu. Výraz je třeba uzavřít do hranatých závorek [ ... ].");
// One argument, the entered text that is neither a real number nor a correct numeric expression;
// the next entry says the same for whole numbers.
TEXT sNeniRealneNeboVyraz = QStringLiteral("'%s' není reálné číslo nebo korektní číselný výraz!");
TEXT sNeniCeleNeboVyraz = QStringLiteral("'%s' není celé číslo nebo korektní číselný výraz!");
// Label
TEXT sAutomatickaVelikost = QStringLiteral("Automatická změna velikosti");
// Label dialog: automatic size, the text group, and the alignments.
TEXT sSkupinaText = QStringLiteral("Text");
TEXT sZarovnaDoleva = QStringLiteral("Zarovná text doleva");
TEXT sZarovnaNaStred = QStringLiteral("Zarovná text na střed");
TEXT sZarovnaDoprava = QStringLiteral("Zarovná text doprava");
TEXT sZarovnaNahoru = QStringLiteral("Zarovná text nahoru");
TEXT sZarovnaDoprostred = QStringLiteral("Zarovná text doprostřed");
TEXT sZarovnaDolu = QStringLiteral("Zarovná text dolů");
// Rotation; when the text is rotated, only its first line is shown.
TEXT sOtoceni = QStringLiteral("Otočení:");
TEXT sUkazka = QStringLiteral("Ukázka");
TEXT sUkazkaTip = QStringLiteral("Ukázka výsledného\r\nvzhledu nápisu");
TEXT sPozorNatoceni = QStringLiteral("POZOR, při natočení textu se zobrazí pouze první řádek textu!");
TEXT sVyhlazovani = QStringLiteral("Vyhlazování");
// Calculator
TEXT sBarvaKalkulacky = QStringLiteral("Barva kalkulačky");
// Calculator dialog: the colours and fonts of the body, the buttons and the display, flat buttons,
// and the digits on the display.
TEXT sTlacitkaKalkulacky = QStringLiteral("Tlačítka kalkulačky");
TEXT sBarvaTlacitek = QStringLiteral("Barva tlačítek");
TEXT sPismoTlacitek = QStringLiteral("Písmo tlačítek");
TEXT sPlochaTlacitka = QStringLiteral("Plochá tlačítka");
TEXT sDisplay = QStringLiteral("Display");
TEXT sPocetMistNaDispleji = QStringLiteral("Počet míst na displeji:");
TEXT sPismoDispleje = QStringLiteral("Písmo displeje");
TEXT sBarvaDispleje = QStringLiteral("Barva displeje");
// Decimal places: floating point, or a fixed number of places.
TEXT sDesetinnaMista = QStringLiteral("Desetinná místa");
TEXT sPlovouciCarka = QStringLiteral("Plovoucí desetinná čárka");
TEXT sPevnyPocetMist = QStringLiteral("Pevný počet des. míst:");
// Word problem
TEXT sCiselneUdaje = QStringLiteral("Číselné údaje v zadání:");
// Word problem: the numbers of the task, each with its description and value.
TEXT sPopisHodnoty = QStringLiteral("Popis hodnoty");
TEXT sHodnota = QStringLiteral("Hodnota");
TEXT sCislo = QStringLiteral("Číslo");
TEXT sNovaHodnota = QStringLiteral("Nová hodnota");
TEXT sNovaHodnotaTip = QStringLiteral("Přidá novou hodnotu\r\n(nový řádek) do zadání");
TEXT sOdstranitHodnotu = QStringLiteral("Odstranit hodnotu");
TEXT sOdstranitHodnotuTip = QStringLiteral("Odstraní vybranou hodnotu\r\n(řádek) ze zadání");
TEXT sSkupinaVzhled = QStringLiteral("Vzhled");
TEXT sSpravnePostupy = QStringLiteral("Správné postupy řešení");
// In a procedure, row numbers in square brackets such as [2] stand for the task's numbers; each
// procedure ends with '=' and takes one line.
TEXT sPoznamkaPostupy = QStringLiteral(
    "Místo konkrétních čísel v zadání používejte pouze čísla řádků v hranatých závorkách (např.[2]). Na konci "
    "postupu napište rovnítko. Na každý řádek pište jeden správný postup.)");
// Random number
TEXT sGenerovatNoveCislo = QStringLiteral("Generovat nové náhodné číslo");
// When a new random number is made: when the page is shown, or at each query.
TEXT sPriZobrazeniStranky = QStringLiteral("při zobrazení stránky");
TEXT sPriKazdemDotazu = QStringLiteral("při každém dotazu");
TEXT sNahodneCislo = QStringLiteral("Náhodné číslo");
// Whole or real, drawn from an interval, with a number of decimal places.
TEXT sCisloCele = QStringLiteral("celé");
TEXT sCisloRealne = QStringLiteral("reálné");
TEXT sCislaZIntervalu = QStringLiteral("Čísla generovat z intervalu");
TEXT sPocetDesetinnychMist = QStringLiteral("Počet desetinných míst:");
// Both bounds must be filled in, and the lower must be below the upper.
TEXT sVyplnteDolniMez = QStringLiteral("Musí být vyplněna dolní mez intervalu náhodných čísel!");
TEXT sVyplnteHorniMez = QStringLiteral("Musí být vyplněna horní mez intervalu náhodných čísel!");
TEXT sDolniMezMensi = QStringLiteral("Dolní mez intervalu musí být menší než horní mez!");

// ---- Test check ----
TEXT sKontrolaTestu = QStringLiteral("Kontrola testu");
// The test check window: its command, its hint and the three filters.
TEXT sZkontrolovatTest = QStringLiteral("Zkontrolovat test");
TEXT sZkontrolovatTestHint = QStringLiteral("Provede kontrolu testu");
TEXT sFiltrInformace = QStringLiteral("Informace");
TEXT sFiltrInformaceHint = QStringLiteral("Zobrazování informačních hlášení");
TEXT sFiltrUpozorneni = QStringLiteral("Upozornění");
TEXT sFiltrUpozorneniHint = QStringLiteral("Zobrazování upozornění");
TEXT sFiltrChyby = QStringLiteral("Chyby");
TEXT sFiltrChybyHint = QStringLiteral("Zobrazování nalezených chyb");
// The result line starts with this; then comes either "not yet done" or the counts below.
TEXT sVysledekKontroly = QStringLiteral("Výsledek kontroly -");
TEXT sKontrolaNeprovedena = QStringLiteral("kontrola ještě nebyla provedena");
// Two arguments: the number of errors and the number of warnings.
TEXT sChybyUpozorneni = QStringLiteral("chyby: %s, upozornění: %s");
// No error was found.
TEXT sTestVPoradku = QStringLiteral("Test se zdá být v pořádku!");
TEXT sKontrolaNeniNahranTest = QStringLiteral("Není nahrán žádný test!");
// Going to an error works only in page editing or master page editing.
TEXT sNelzePrejitNaChybu = QStringLiteral(
    "V jiném režimu než je 'Editace stránek' nebo 'Editace předlohy' nelze na chybu přejít!.\rPřepněte se nejprve "
    "do jednoho z uvedených režimů.");
// The findings' texts by kind (0 to 12).
TEXT sNalezChyba = QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\t%s");
// Four arguments: the finding, the page, the component and a detail. The \r\t----> layout puts the
// page and the component on a line of their own.
TEXT sNalezInformace = QStringLiteral("INFORMACE: %s\r\t---->\tstránka: %s, komponenta: %s\r\t\t%s");
TEXT sNalezUpozorneni = QStringLiteral("UPOZORNĚNÍ: %s\r\t---->\tstránka: %s, komponenta: %s\r\t\t%s");
// Five arguments: the error, the page, the component, then the action and its parameter.
TEXT sNalezChybnaAkce = QStringLiteral(
    "CHYBA: Chybná akce - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\takce: %s, parametr: %s");
// Four arguments; the detail is the text with the bad expression.
TEXT sNalezChybaTextu = QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\ttext: %s");
TEXT sNalezChybaOdpovedi =
    QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\todpověď: %s");
// Four arguments; the last is the condition, or the loop's condition in the two entries below.
TEXT sNalezChybaPodminky = QStringLiteral(
    "CHYBA v porovnávací podmínce akcí - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka: %s");
TEXT sNalezChybaCykluSPodminkou = QStringLiteral(
    "CHYBA v cyklu s podmínkou - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka cyklu: %s");
TEXT sNalezChybaCykluSPoctem = QStringLiteral(
    "CHYBA v cyklu s pevným počtem opakování - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka cyklu: %s");
// No arguments: a timer is on the page, but there is no time-weighted points action there.
TEXT sNalezBudikBezBodyc = QStringLiteral(
    "INFORMACE: Na stránce je umístěna komponenta 'Budík' ale nikde tam není akce 'Přičti body za stránku dle času', "
    "tj. body nebudou modifikovány podle uplynulého času!");
// One argument, the transition error after the arrow; the next entry adds that the definition is
// not current.
TEXT sNalezPrechody = QStringLiteral("CHYBA v definici přechodů\r\t---->%s");
TEXT sNalezPrechodyNeaktualni =
    QStringLiteral("CHYBA v definici přechodů - definice přechodů není aktuální\r\t---->%s");
// Words of the details.
TEXT sDetailAkce = QStringLiteral("akce");
// Detail words: action, parameter, condition, loop.
TEXT sDetailParametr = QStringLiteral("parametr");
TEXT sDetailPodminka = QStringLiteral("podmínka");
TEXT sDetailCyklus = QStringLiteral("cyklus");
// One argument, the expression as it is written in the text.
TEXT sZapisVyrazuVTextu = QStringLiteral("Zápis výrazu v textu: %s");
// What the check finds.
TEXT sTeloPodminkyPrazdne = QStringLiteral("Tělo podmínky neobsahuje žádné akce!");
// The body of a condition or a loop holds no action.
TEXT sTeloCykluPrazdne = QStringLiteral("Tělo cyklu neobsahuje žádné akce!");
// One argument, the bad end name.
TEXT sChybnyNazevKonce = QStringLiteral("'%s' je chybná název konce stránky!");
// The master page rule for end names, in the check's wording.
TEXT sKonecPredlohyBezPodrzitka = QStringLiteral(
    "Název konce stránky musí začínat podržítkem, je-li tento konec umístěn na předloze stránek!");
TEXT sKonecStrankySPodrzitkem = QStringLiteral(
    "Název konce stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro konce umístěné na předloze stránek)!");
// One argument, the bad call name; the two entries below state the master page rule for calls.
TEXT sChybnyNazevVolani = QStringLiteral("'%s' je chybný název volání stránky!");
TEXT sVolaniPredlohyBezPodrzitka = QStringLiteral(
    "Název volání stránky musí začínat podržítkem, je-li toto volání umístěno na předloze stránek!");
TEXT sVolaniStrankySPodrzitkem = QStringLiteral(
    "Název volání stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro volání umístěná na předloze stránek)!");
// No record file name is given.
TEXT sNeniNazevSouboruZaznamu =
    QStringLiteral("Není uveden název souboru, do které se má uložit záznam!");
// One argument, what is wrong with the expression in the text.
TEXT sChybnyZapisVyrazuVTextu = QStringLiteral("Chybný zápis výrazu v textu - %s");
// The number after the colon gives decimal places; for a text expression it is ignored.
TEXT sChybnyPocetDesetinnychMist =
    QStringLiteral("Za dvojtečkou je chybně uveden počet desetinných míst!");
TEXT sDesetinnaMistaIgnorovana =
    QStringLiteral("Počet desetinných míst uvedený za dvojtečkou bude v případě textového výrazu ignorován!");
// An expression in a text refers to a component on the master page.
TEXT sVyrazVTextuZPredlohy =
    QStringLiteral("Ve výraze zapsaném v textu je odkaz na komponentu umístěnou na předloze stránek!");
// One argument, the property; any text other than 'A' or 'N' counts as 'N'.
TEXT sPrirazeniLogickeVlastnosti =
    QStringLiteral("Přiřadíte-li do vlastnosti '%s' jiný text než 'A' či 'N', bude považován za 'N'!");
// Notices about assignments: a number into a text variable, a bad right side, text into a number
// variable, and a real number rounded into a whole-number variable.
TEXT sTextovaPromennaCiselnyVyraz = QStringLiteral(
    "Na levé straně přiřazení je textová proměnná, na pravé straně číselný výraz. Hodnota číselného bude převedena "
    "na text a přiřazena do proměnné na levé straně.");
TEXT sNekorektniVyrazVPrirazeni = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
TEXT sCiselnaPromennaRetezcovyVyraz = QStringLiteral(
    "Na levé straně přiřazení je číselná proměnná, na pravé straně řetězcový výraz. Hodnota řetězcového výrazu bude "
    "převedena na číslo. Přitom může dojít k běhové chybě!");
TEXT sZaokrouhleniNaCeleCislo = QStringLiteral(
    "Reálná hodnota výrazu na pravé straně přiřazení bude automaticky zaokrouhlena na celé číslo při přiřazení do "
    "celočíselné proměnné na straně levé.");
// An action refers to a component on the master page.
TEXT sAkceZPredlohy = QStringLiteral("V akci je odkaz na komponentu umístěnou na předloze stránek!");
// Two arguments: the timer, then the action that names it.
TEXT sBudikNeexistuje =
    QStringLiteral("Budík '%s', který je uveden v parametru akce '%s', na stránce neexistuje!");
// The wait's parameter must be a positive whole number; a zero means no wait at all.
TEXT sCekejCeleCislo = QStringLiteral("Parametr akce 'Čekej' musí být celé číslo!");
TEXT sCekejKladneCislo = QStringLiteral("Parametr akce 'Čekej' musí být celé kladné číslo!");
TEXT sCekejNula = QStringLiteral("Parametr akce 'Čekej' je nula, nebude se tedy vůbec čekat!");
// A missing recipient, sender or server, in the check's wording.
TEXT sChybiAdresaAdresata = QStringLiteral("Není zadána e-mailová adresa adresáta!");
TEXT sChybiAdresaOdesilatele = QStringLiteral("Není zadána e-mailová adresa odesílatele!");
TEXT sChybiSmtpServer = QStringLiteral("Není zadána adresa SMTP serveru!");
// The loop's condition is written wrongly.
TEXT sChybnyZapisPodminkyCyklu = QStringLiteral("Chybný zápis podmínky cyklu!");
// A fixed loop's count must be a positive whole number; a zero count is reported on its own.
TEXT sPocetOpakovaniKladny = QStringLiteral("Počet opakování cyklu musí být celé kladné číslo!");
TEXT sPocetOpakovaniNulovy =
    QStringLiteral("Počet opakování cyklu s pevným počtem opakování je nulový!");
// The buttons of a question condition make it never true, or always true.
TEXT sDotazNikdySplnen = QStringLiteral(
    "V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka nebude nikdy splněna!");
TEXT sDotazVzdySplnen =
    QStringLiteral("V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka bude vždy splněna!");
// An edit line without a right answer, for text, a whole number or a real number.
TEXT sEditBezOdpovediText =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (text)!");
TEXT sEditBezOdpovediCele =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (celé číslo)!");
TEXT sEditBezOdpovediRealne =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (reálné číslo)!");
// The right answer must be a whole or real number, or a correct numeric expression.
TEXT sOdpovedCeleCisloNeboVyraz =
    QStringLiteral("V definici správné odpovědi musí být zadáno celé číslo nebo korektní číselný výraz!");
TEXT sOdpovedRealneCisloNeboVyraz =
    QStringLiteral("V definici správné odpovědi musí být zadáno reálné číslo nebo korektní číselný výraz!");
// No starting page is defined.
TEXT sNeniPocatecniStranka = QStringLiteral("V testu není definovaná počáteční stránka!");

// ---- Page list and info panel ----
TEXT sSeznamStranek = QStringLiteral("Seznam stránek");
// Column heads of the page list: page, file.
TEXT sSloupecStranka = QStringLiteral("Stránka");
TEXT sSloupecSoubor = QStringLiteral("Soubor");
// Pages can be switched only in page editing.
TEXT sSeznamJinyRezim =
    QStringLiteral("V jiném režimu než je \"Editace stránek\" nelze mezi stránkami přepínat.");
// The page list's menu: show, hide, preview, remove, and the display format, detailed or brief.
TEXT sMenuZobrazitStranku = QStringLiteral("Zobrazit stránku");
TEXT sMenuSchovatStranku = QStringLiteral("Schovat stránku");
TEXT sMenuUkazatNahled = QStringLiteral("Ukázat náhled");
TEXT sMenuOdstranitStranku = QStringLiteral("Odtranit stránku z testu");
TEXT sMenuFormatZobrazeni = QStringLiteral("Formát zobrazení");
TEXT sMenuDetaily = QStringLiteral("Detaily");
TEXT sMenuStrucne = QStringLiteral("Stručně");
// One argument, the page missing from the list.
TEXT sStrankaNeniVSeznamu = QStringLiteral("Stránka '%s' v seznamu stránek neexistuje!");
// Labels of the info panel: cursor position, page, component, master page, page state.
TEXT sInfoPanel = QStringLiteral("Informace");
TEXT sInfoPozKurzoru = QStringLiteral("Poz.kurzoru");
TEXT sInfoX = QStringLiteral("X:");
TEXT sInfoY = QStringLiteral("Y:");
TEXT sInfoStranka = QStringLiteral("Stránka:");
TEXT sInfoKomponenta = QStringLiteral("Komponenta:");
TEXT sInfoPredloha = QStringLiteral("Předloha:");
TEXT sInfoStavStranky = QStringLiteral("Stav stránky:");

// Pages, the master page and the palette of the main window
TEXT sOpravduOdstranitStranku = QStringLiteral("Opravdu chcete odtranit stránku '%s'?");
// One argument, the unsaved page; it asks whether to save it.
TEXT sStrankaNebylaUlozena = QStringLiteral("Stránka '%s' nebyla uložena, chcete ji uložit?");
// One argument, when the master page was made.
TEXT sPredlohaVytvorena = QStringLiteral("Předloha stránek vytvořena %s.");
// Asks before removing the master page.
TEXT sOpravduOdstranitPredlohu = QStringLiteral("Opravdu chcete odstranit předlohu stránek?");
// The page or component with the error was probably deleted.
TEXT sChybaPriPrepinaniNaStranku = QStringLiteral(
    "Při přepínání na stránku a komponentu, kde je chyba, došlo k chybě! Stránka nebo komponenta byla pravděpodobně "
    "smazána.");
// With no page in the test, there are no transitions to set.
TEXT sTestNeobsahujeStranku =
    QStringLiteral("Test neobsahuje ani jednu stránku, nelze nastavovat přechody mezi stránkami!");

// ---- Page templates ----
TEXT sSablonaChranenaHeslem = QStringLiteral(
    "Šablona je chráněna heslem, nelze ji načíst (pravděpodobně vznikla přejmenováním zaheslované stránky)!");
// Two arguments: when the page was made, and the template it was made from.
TEXT sStrankaVytvorenaPodleSablony = QStringLiteral("Stránka vytvořena %s podle šablony %s.");
// No page is active.
TEXT sZadnaStrankaNeniAktivni = QStringLiteral("Žádná stránka není aktivní!");
// One argument, the template to delete; the next entry says that it cannot be deleted.
TEXT sOpravduSmazatSablonu = QStringLiteral("Opravdu chcete smazat šablonu '%s'?");
TEXT sSablonaNejdeSmazat = QStringLiteral("Šablonu '%s' nelze smazat!");
// Captions and commands of the templates window.
TEXT sSablonyStranek = QStringLiteral("Šablony stránek");
TEXT sNeniVybranaSablona = QStringLiteral("(není vybraná žádná šablona)");
TEXT sUpravSablonu = QStringLiteral("Uprav šablonu");
TEXT sUpravSablonuHint = QStringLiteral("Upraví vybranou šablonu");
TEXT sSmazSablonu = QStringLiteral("Smaž šablonu");
TEXT sSmazSablonuHint = QStringLiteral("Smaže vybranou šablonu");
TEXT sSouborSablony = QStringLiteral("Soubor:");
// The three categories; their hints group the list by each of them.
TEXT sKategorie1 = QStringLiteral("Kategorie 1");
TEXT sKategorie2 = QStringLiteral("Kategorie 2");
TEXT sKategorie3 = QStringLiteral("Kategorie 3");
TEXT sKategorie1Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle první kategorie");
TEXT sKategorie2Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle druhé kategorie");
TEXT sKategorie3Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle třetí kategorie");
TEXT sZavrit = QStringLiteral("Zavřít");
// Saving a page as a template: name, file, description, categories.
TEXT sUlozeniStrankyJakoSablony = QStringLiteral("Uložení stránky jako šablony");
TEXT sNazevAPopisSablony = QStringLiteral("Název a popis šablony");
TEXT sNazevSablony = QStringLiteral("Název šablony:");
// Template names may use any characters, spaces included.
TEXT sNazevSablonyHint =
    QStringLiteral("Název ukládané šablony (lze\r\npoužívat libovolné znaky i mezery)");
TEXT sSouborSablonyHint = QStringLiteral("Soubor, do kterého bude\r\nšablona uložena");
TEXT sPopisSablony = QStringLiteral("Popis:");
TEXT sZarazeniSablony = QStringLiteral("Zařazení šablony do kategorií");
TEXT sKategorie1Pole = QStringLiteral("Kategorie 1:");
TEXT sKategorie2Pole = QStringLiteral("Kategorie 2:");
TEXT sKategorie3Pole = QStringLiteral("Kategorie 3:");
// The template's preview: none, made automatically from the page's look, or a picture of the
// user's own.
TEXT sNahledSablony = QStringLiteral("Náhled šablony");
TEXT sBezNahledu = QStringLiteral("bez náhledu");
TEXT sBezNahleduHint = QStringLiteral("Náhled šablony\r\nnebude uložen");
TEXT sNahledAutomaticky = QStringLiteral("vytvořit automaticky");
TEXT sNahledAutomatickyHint =
    QStringLiteral("Náhled šablony bude vytvořen automaticky\r\npodle skutečného vzhledu stránky");
TEXT sVlastniNahled = QStringLiteral("vlastní obrázek");
TEXT sVlastniNahledHint =
    QStringLiteral("Umožní vybrat a použít libovolný\r\nobrázek jako náhled šablony");
TEXT sObrazekNahledu = QStringLiteral("Obrázek");
TEXT sObrazekNahleduHint = QStringLiteral("Výběr obrázku -\r\nnáhledu šablony");
// Refusals of the template dialog: no name, a bad file name, no preview chosen, or a name already
// taken.
TEXT sMusiteZadatNazevSablony = QStringLiteral("Musíte zadat název šablony!");
TEXT sNeniPlatneJmenoSouboruSablony = QStringLiteral("'%s' není platné jméno souboru šablony!");
TEXT sNeniVybranNahledSablony = QStringLiteral("Není vybrán náhled šablony!");
TEXT sSablonaUzExistuje = QStringLiteral("Šablona jménem '%s' už existuje!");

// ---- The test wizard ----
TEXT sPruvodceTestem = QStringLiteral("Průvodce testem");
// One argument, the step's number; with 2 it reads " - 2/4", out of the wizard's four steps.
TEXT sPruvodceKrok = QStringLiteral(" - %s/4");
// The wizard's steps: choice of the opening page, the task pages and the closing page.
TEXT sVyberUvodniStranky = QStringLiteral("Výběr úvodní stránky testu");
TEXT sUvodniStranky = QStringLiteral("Úvodní stránky");
TEXT sVyberStrankySUlohou = QStringLiteral("Výběr stránky s úlohou");
TEXT sStrankySUlohou = QStringLiteral("Stránky s úlohou");
TEXT sVyberZaverecneStranky = QStringLiteral("Výběr závěrečné stránky testu");
TEXT sZaverecneStranky = QStringLiteral("Závěrečné stránky");
// Page titles made by the wizard: introduction, question number, conclusion.
TEXT sTitulekUvod = QStringLiteral("Úvod");
// One argument, the question's number.
TEXT sTitulekOtazka = QStringLiteral("Otázka č. %s");
TEXT sTitulekZaver = QStringLiteral("Závěr");
// Fields of the closing page: the pupil's name, the total points, praise and reproach.
TEXT sJmenoZaka = QStringLiteral("Jméno žáka");
TEXT sCelkovyZiskBodu = QStringLiteral("Celkový zisk bodů");
TEXT sGratuluji = QStringLiteral("GRATULUJI!!!");
TEXT sMohloToBytLepsi = QStringLiteral("Mohlo to být lepší...");
// Asks before ending the wizard.
TEXT sOpravduUkoncitPruvodce = QStringLiteral("Opravdu chcete ukončit průvodce tvorbou testu?");
TEXT sPruvodceUvodniStranka = QStringLiteral("Úvodní stránka");
TEXT sPruvodceStrankySUlohami = QStringLiteral("Stránky s úlohami");
TEXT sPruvodceZaverecnaStranka = QStringLiteral("Závěrečná stránka");
TEXT sPruvodceUlozeniTestu = QStringLiteral("Uložení vytvořeného testu");
// Wizard options: record answers, keep the pupil's name, reveal right answers, add a page.
TEXT sZaznamenavatOdpovedi = QStringLiteral("Zaznamenávat odpovědi");
TEXT sUchovavatJmenoZaka = QStringLiteral("Uchovávat jméno žáka");
TEXT sProzrazovatOdpovedi = QStringLiteral("Prozrazovat správné odpovědi");
TEXT sPridatNovouStranku = QStringLiteral("Přidat novou stránku");
// Praise when the points exceed a number.
TEXT sPochvalitPriZisku = QStringLiteral("Pochválit při zisku více jak");
TEXT sBodu = QStringLiteral("bodů");
TEXT sTextPochvalyAPokarani = QStringLiteral("Text pochvaly a pokárání");
// From the closing page, go back to the opening one.
TEXT sZeZaverecneVratit = QStringLiteral("Ze závěrečné stránky se vrátit");
TEXT sZpetNaUvodni = QStringLiteral("zpět na úvodní");
// The answer record: save it to disk or send it by e-mail, with its settings.
TEXT sZaznamOdpovedi = QStringLiteral("Záznam odpovědí");
TEXT sUlozitNaDisk = QStringLiteral("Uložit na disk");
TEXT sOdeslatEmailem = QStringLiteral("Odeslat e-mailem");
TEXT sNastaveniTlacitko = QStringLiteral("Nastavení");
// The default name of the record file.
TEXT sVychoziDenik = QStringLiteral("denik");
// The wizard's buttons: save the test, next step, end.
TEXT sUlozitTestNaDisk = QStringLiteral("Uložit test na disk");
TEXT sDalsiKrok = QStringLiteral("Další krok");
TEXT sKonecPruvodce = QStringLiteral("Konec");
// The dialog for the praise and reproach texts.
TEXT sTextyPochvalyAPokarani = QStringLiteral("Texty pochvaly a pokárání");
TEXT sPochvala = QStringLiteral("Pochvala:");
TEXT sPokarani = QStringLiteral("Pokárání:");
TEXT sTextPochvalyHint = QStringLiteral("Text pochvaly");
TEXT sTextPokaraniHint = QStringLiteral("Text pokárání");
TEXT sParametryOdeslaniZaznamu = QStringLiteral("Parametry pro odeslání záznamu");
// The same note as the second sentence of sAkceZazmPopis, broken into lines with \r\n.
TEXT sVlastniSmtpServer = QStringLiteral(
    "Nechcete-li pro odeslání mailu\r\npoužívat vlastní SMTP server,\r\nponechte pole \"SMTP server\" a \"Jméno "
    "uživatele\" beze změny!");
// ---- end of the test wizard ----

// ---- files too large, interrupted saves ----
TEXT sSouborPrilisVelky =
    QStringLiteral("Soubor '%s' je příliš velký (%s MB), nelze ho načíst. Největší přípustná velikost je %s MB.");
// Outcomes of an interrupted save, each with the test's name: finished now in the new form, or
// cancelled before any file was overwritten, with the half-written files removed.
TEXT sUkladaniDokonceno = QStringLiteral(
    "Předchozí ukládání testu '%s' bylo přerušeno. Nyní bylo dokončeno: test je uložen celý v nové podobě.");
TEXT sUkladaniOdvolano = QStringLiteral(
    "Předchozí ukládání testu '%s' bylo přerušeno dřív, než se začaly přepisovat jeho soubory. Rozepsané soubory "
    "byly odstraněny: test zůstal celý v předchozí podobě.");
// One argument, the test that another program is saving now.
TEXT sUkladaniProbiha = QStringLiteral("Test '%s' právě ukládá jiný program. Až ukládání skončí, otevřete test znovu.");
// Two arguments: the test and, after the \r, the records that were not used.
TEXT sZaznamyUkladaniNepouzity = QStringLiteral(
    "Některé záznamy o přerušeném ukládání testu '%s' nebyly použity (jsou poškozené, netýkají se souborů testu "
    "nebo je nešlo provést):\r%s");
// Two arguments: the test and the unusable records; nothing was finished or removed.
TEXT sUkladaniNeprovedeno = QStringLiteral(
    "Předchozí ukládání testu '%s' bylo přerušeno, záznamy o něm ale nebylo možné použít (jsou poškozené, "
    "netýkají se souborů testu nebo je nešlo provést):\r%s\rNic nebylo dokončeno ani odstraněno: test zůstal tak, "
    "jak byl na disku.");
// One argument, the test; only some of its files were put in place.
TEXT sUkladaniDokoncenoCastecne = QStringLiteral(
    "Předchozí ukládání testu '%s' bylo přerušeno. Nyní bylo dokončeno jen zčásti: na místo byly dány jen některé "
    "jeho soubory, test proto nemusí být celý v nové podobě.");
// ---- end of files too large, interrupted saves ----

} // namespace Texty

#undef TEXT

// The platform's picture errors speak the table's words from the start of the program.
void NastavTextyObrazku();
namespace {
// The comma expression calls NastavTextyObrazku while this file's variables are made. The texts
// carry init_priority(101) and this flag carries none, so the table is already made when the
// picture texts are handed to the platform.
const bool textyObrazkuNastaveny = (NastavTextyObrazku(), true);
}
