/*
 * Holds every text that the two programs show (messages, captions, hints, menu items and action
 * names) as named QString constants in namespace Texty, grouped by the part of the system that
 * shows them. Each constant is a C++17 inline variable, so every source file that includes the
 * header shares one object and no separate definition is needed, while QStringLiteral builds the
 * text at compile time. Texts with parameters mark their slots with printf-style %s, %d or %g,
 * filled left to right, and a few use %1 for QString::arg. A caller must supply exactly as many
 * values as a text has markers, in the order they appear. Carriage returns (\r, or \r\n in most
 * hints) split a text into lines.
 */
#pragma once
// The system's own texts: messages, captions and names shown by both programs, as one table.
// Each entry keeps the exact wording the users know, typos included.
#include <QString>

namespace Texty {

// Variables and assignments
inline const QString sPromennaNeniCiselna = QStringLiteral("Proměnná '%s' není číselná!");
// Counterpart of the number check above it: the single %s takes the variable's name when text was
// expected and the variable holds something else.
inline const QString sPromennaNeniText = QStringLiteral("Proměnná '%s' není typu text!");
// The single %s is the property name; the message explains that a read-only property may not stand
// on the left side of an assignment.
inline const QString sVlastnostJenProCteni =
    QStringLiteral("Vlastnost '%s' je pouze pro čtení, tj. nemůže stát na levé straně přiřazení!");
// One %s, the missing variable's name, placed inside parentheses after the general wording about a
// bad reference.
inline const QString sChybnyOdkazNaPromennou = QStringLiteral("Chybný odkaz na proměnnou (proměnná '%s' neexistuje)!");

// Script properties
inline const QString sKomponentaNemaVlastnost = QStringLiteral("Komponenta '%s' nemá vlastnost '%s'!");
// Two %s: the property comes first and the component second. That is the reverse of
// sKomponentaNemaVlastnost, where the component leads, so swapping the arguments swaps the two
// names in the message.
inline const QString sNelzePriraditCeleCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit celé číslo!");
// Same slot order as the integer case above: property, then component. Only the kind of value
// refused differs (a real number here).
inline const QString sNelzePriraditRealneCislo =
    QStringLiteral("Do vlastnosti '%s' komponenty '%s' nelze přiřadit reálné číslo!");
// Property first, component second, as in all the property messages of this group except
// sKomponentaNemaVlastnost.
inline const QString sVlastnostNeniText = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu text!");
// Property, then component; the property was expected to be a number.
inline const QString sVlastnostNeniCislo = QStringLiteral("Vlastnost '%s' komponenty '%s' není typu číslo!");
// Property, then component; used when the property is not a real number, which is narrower than
// the plain number check above.
inline const QString sVlastnostNeniRealne = QStringLiteral("Vlastnost '%s' komponenty '%s' není reálné číslo!");

// Numeric expressions and conditions
inline const QString sChybneZavorky = QStringLiteral("Chybné závorky ve výraze!");
// Two %s: the whole expression first, then the fragment where the error was found, framed by
// spaces inside quotes. The \r moves the second sentence to its own line, so the message reads as
// two lines.
inline const QString sChybnyTvarVyrazu = QStringLiteral("Chybný tvar výrazu '%s'!\rChyba u ' %s '!");
// One %s, the variable name; the plainer twin of sChybnyOdkazNaPromennou.
inline const QString sPromennaNeexistuje = QStringLiteral("Proměnná '%s' neexistuje!");
// One %s, the variable that must hold a number in this place.
inline const QString sPromennaMusiBytCislo = QStringLiteral("Proměnná '%s' musí být typu číslo!");
// Has no markers. It is a warning rather than a refusal: it says a text variable in a numeric
// expression is converted if it holds a correct number and otherwise causes a run-time error.
inline const QString sRetezcovaPromennaVCiselnemVyrazu = QStringLiteral(
    "V číselném výrazu je použita retězcová proměnná! Obsahuje-li tato textová proměnná správný zápis čísla, "
    "bude její hodnota převedena na číslo, jinak dojde k běhové chybě!");
// Two %s in this order: the value that failed to convert, then the name of the text variable that
// held it. For value 'abc' in variable X the text reads "...hodnoty 'abc' textové proměnné
// 'X'...".
inline const QString sChybaPrevoduTextovePromenne =
    QStringLiteral("Při převodu hodnoty '%s' textové proměnné '%s' na číslo došlo k chybě!");
// Carries no markers, so it cannot name the expression in which the division by zero happened.
inline const QString sDeleniNulou = QStringLiteral("Dělení nulou!");
// The general failure for a condition that could not be parsed; no markers.
inline const QString sChybnyZapisPodminky = QStringLiteral("Chybný zápis podmínky!");

// String expressions
inline const QString sPromennaMusiBytText = QStringLiteral("Proměnná '%s' musí být typu text!");
// Two %s: the numeric variable's name, then the expression it appears in. This is a notice that
// the value will be turned into text automatically, not an error.
inline const QString sCiselnaPromennaPrevedenaNaText =
    QStringLiteral("Hodnota číselné proměnná '%s' ve výraze ' %s ' bude automaticky převedena na text.");

// Tagged value stream
inline const QString sQxReadError = QStringLiteral("qxRead error!");
// The stream texts differ only by the kind of value that failed to read (integer here); none has a
// marker, so the failing value itself is never shown.
inline const QString sQxReadIntegerError = QStringLiteral("qxRead integer error!");
// Reading an identifier from the tagged value stream failed.
inline const QString sQxReadIdentError = QStringLiteral("qxRead ident error!");
// Reading a component from the tagged value stream failed.
inline const QString sQxReadKompError = QStringLiteral("qxRead komp error!");
// Reading a string from the tagged value stream failed.
inline const QString sQxReadStringError = QStringLiteral("qxRead string error!");


// ---- Loading and running a test ----
inline const QString sStrankaNeniStrankouTestu = QStringLiteral("Stránka jménem '%s' není stránkou testu!");
// Reports a file whose shape is wrong. It names no file; sSouborADuvod is the form that pairs a
// file with a reason.
inline const QString sChybnyTvarSouboru = QStringLiteral("Chybný tvar souboru!");
// Shown when a run is asked for while no test is in memory; no markers.
inline const QString sNeniNahranTest = QStringLiteral("V paměti není nahrán žádný test, který by bylo možno spustit!");
// The test defines no first page, so there is no page to start from.
inline const QString sNeniPrvniStranka = QStringLiteral("V testu není definována první stránka!");
// A lower-case fragment with no punctuation ("first column"), so it reads only inside a larger
// sentence.
inline const QString sPrvniSloupec = QStringLiteral("první sloupec");
// One %s, the link name. The message ends by saying the transition definition is wrong.
inline const QString sPropojkaNeexistuje = QStringLiteral("Propojka jménem '%s' neexistuje! Definice přechodů je chybná!");
// One %s, the link from which no transition leads.
inline const QString sZPropojkyNeveddePrechod = QStringLiteral("Z propojky '%s' nevede přechod! Definice přechodů je chybná!");
// A bare statement that a field or array is empty, with no name of what was empty.
inline const QString sPoleJePrazdne = QStringLiteral("Pole je prázdné!");
// States that no transition may lead into a link marker; the grid editor has its own wording of
// the same rule in sDoPropojkyNemuzeVestPrechod.
inline const QString sDoPropojkyNesmiVestPrechod =
    QStringLiteral("Do značky 'Propojka' nesmí vést přechod! Definice přechodů je chybná!");
// Four %s in this order: the page already on screen, the page that made the call, then the column
// and row of that call in brackets. For example Q2, Q1, 3 and 5 name Q2 as shown twice after a
// call from Q1 at [3, 5].
inline const QString sStrankaJizZobrazena = QStringLiteral(
    "Stránka '%s' je již na obrazovce zobrazena! Ze stránky '%s' bylo v definici přechodů na pozici [%s, %s] provedeno "
    "volání. Stránka nemůže být zobrazena dvakrát! Definice přechodů je chybná!");
// One %s, the name of the page whose loading from file failed.
inline const QString sChybaNahravaniStranky = QStringLiteral("Při nahrávání stránky '%s' ze souboru došlo k chybě!");
// The file and the reason behind a page that could not be read.
inline const QString sSouborADuvod = QStringLiteral("Soubor: %s\rChyba: %s");
// A test file that cannot be opened, with the system's reason.
inline const QString sSouborNelzeOtevrit = QStringLiteral("Soubor '%s' nelze otevřít. %s");
// A results file that cannot be written, with the system's reason.
inline const QString sSouborNelzeZapsat = QStringLiteral("Soubor '%s' nelze zapsat. %s");
// Four %s: the page being returned to, two coordinates joined by " x " rather than the bracket
// form used elsewhere, and the calling page found there. The text tells the author that such a
// page must be reached through the Return-from-call marker.
inline const QString sNavratNaVolajiciStranku = QStringLiteral(
    "Při návratu na již projitou stránku '%s' byla na pozici %s x %s nalezena stránka '%s', ze které bylo provedeno "
    "volání jiné stránky! Na takovou stránku je nutno se vrátit pomocí značky Návrat z volání. Definice přechodů je "
    "chybná!");
// One %s, the page being returned to. It was not found on the path walked so far.
inline const QString sNavratStrankaNenalezena = QStringLiteral(
    "Při návratu na již projitou stránku '%s' tato stránka nebyla na projité cestě nalezena! Definice přechodů je chybná!");
// No markers: the calling page was found on the path but is not on screen.
inline const QString sNavratZVolaniNezobrazena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, byla tato stránka sice nalezena, ale není zobrazena na "
    "obrazovce! Při provádění definice přechodů došlo k chybě!");
// No markers: no calling page was found on the path at all.
inline const QString sNavratZVolaniNenalezena = QStringLiteral(
    "Při návratu na stránku, ze které bylo provedeno volání, nebyla na projité cestě taková stránka nalezena! Definice "
    "přechodů je chybná!");
// The first of three stack-top failures: nothing at all is on top of the stack.
inline const QString sZasobnikPrazdny = QStringLiteral("Na vrcholu zásobníku není žádná stránka!");
// Something is on top of the stack, but it is not a page.
inline const QString sZasobnikNeniStranka = QStringLiteral("Na vrcholu zásobníku není stránka!");
// The top of the stack names a page that does not exist.
inline const QString sZasobnikStrankaNeexistuje = QStringLiteral("Stránka umístěná na vrcholu zásobníku neexistuje!");
// Two %s: the name of the page that ended first, then the page on top of the stack, each in
// parentheses.
inline const QString sNesouhlasiJmenoStranky =
    QStringLiteral("Nesouhlasí jméno ukončené stránky (%s) a stránky na vrcholu zásobníku (%s)!");
// Two %s: the page, then the transition it lacks. The closing sentence asks the author to update
// the transition definition.
inline const QString sStrankaNemaPrechod = QStringLiteral(
    "Stránka '%s' nemá přechod '%s'! Definice přechodů není aktuální, musíte ji aktualizovat!");
// Four %s: transition, page, its kind in the page's actions, its kind in the transition
// definition. The kind slots read naturally with the lower-case sKonecStranky and sVolaniStranky
// texts below, for example 'konec stránky' against 'volání stránky'.
inline const QString sPrechodJinehoDruhu = QStringLiteral(
    "Přechod '%s' je v akcích stránky '%s' uveden jako '%s' a v definici přechodů jako '%s'! Definice přechodů není "
    "aktuální, musíte ji aktualizovat!");
// Lower-case kind word ("end of page") that fits into the quoted kind slots of the messages above.
inline const QString sKonecStranky = QStringLiteral("konec stránky");
// Lower-case kind word ("page call"), the other value a transition kind can take in these texts.
inline const QString sVolaniStranky = QStringLiteral("volání stránky");
// Three %s: transition name, its kind in parentheses, source page. For 'dalsi', 'konec stránky'
// and 'Q1' it reads "Přechod 'dalsi' (konec stránky) ze stránky 'Q1' není definován...".
inline const QString sPrechodNedefinovan =
    QStringLiteral("Přechod '%s' (%s) ze stránky '%s' není definován (vede na prázdné políčko)!");
// Two %s, each on its own line after the caption: the cell's position under the "column X row"
// label, then the error text.
inline const QString sChybaDefinicePrechodu = QStringLiteral("Chyba v definici přechodů\rSloupec X řádek: %s\rChyba: %s");
// Three %s, one per line: page, action, error.
inline const QString sChybaAkciStranky = QStringLiteral("Chyba v akcích stránky\rStránka: %s\rAkce: %s\rChyba: %s");
// Four %s, one per line: page, component, action, error.
inline const QString sChybaAkciKomponenty =
    QStringLiteral("Chyba v akcích komponenty\rStránka: %s\rKomponenta: %s\rAkce: %s\rChyba: %s");
// Three %s: component first, page second, error third. The component precedes the page here,
// unlike the action messages above where the page leads.
inline const QString sChybaVyrazuVTextu =
    QStringLiteral("V textu komponenty '%s' je nekorektní zápis výrazu!\rStránka: %s\rChyba: %s");
// One %s on the second line, the text of the run-time failure.
inline const QString sChybaBehuTestu = QStringLiteral("Chyba při běhu testu\r%s");

// ---- The interpreter ----
inline const QString sSeznamAkciBezi =
    QStringLiteral("Požadovanou akci nelze provést, protože se právě provádí seznam akcí komponenty %s!");
// The interpreter looked for the end of a condition block and did not find it; no markers.
inline const QString sNenalezenKonecPodminky = QStringLiteral("Nebyl nalezen konec podmínky!");
// The end of a loop block was not found.
inline const QString sNenalezenKonecCyklu = QStringLiteral("Nebyl nalezen konec cyklu!");
// The start of a loop block was not found.
inline const QString sNenalezenZacatekCyklu = QStringLiteral("Nebyl nalezen začátek cyklu!");
// Ends with a space so that any detail appended after it stays separated; the same wording appears
// in sPrirazeniPrava and sNekorektniVyrazVPrirazeni.
inline const QString sNekorektniPravaStrana = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
// One %s, a variable whose type is neither number nor text.
inline const QString sPromennaNeznamehoTypu = QStringLiteral("Proměnná '%s' je neznámého typu!");
// One %s, the countdown component named by an action but absent from the page.
inline const QString sBudikNaStranceNeni = QStringLiteral("Budík '%s' na stránce není!");

// ---- The results record ----
inline const QString sZaznamZeDne = QStringLiteral("Záznam ze dne");
// A row of dashes used as a divider between parts of the results record.
inline const QString sZaznamOddelovac = QStringLiteral("--------------------------------");
// Label placed before a page's name in the record.
inline const QString sZaznamStranka = QStringLiteral("Stránka");
// Label for the total points won on a page.
inline const QString sZaznamZiskBodu = QStringLiteral("Celkový zisk bodů na stránce");
// Lower-case fragment ("by time") that follows the points label when the points were modified by
// elapsed time.
inline const QString sZaznamPodleCasu = QStringLiteral("podle času");
// One %s, the folder. It caps the saved record files there at 999, so a thousandth save into the
// same folder is refused.
inline const QString sZaznamMax999 = QStringLiteral("Ve složce '%s' může být maximálně 999 souborů uložených záznamů!");
// Saving the record to disk failed; no file name is included.
inline const QString sChybaUkladaniZaznamu = QStringLiteral("Při ukládání záznamu na disk došlo k chybě!");
// Sending the record by e-mail failed; no address is included.
inline const QString sChybaOdesilaniZaznamu = QStringLiteral("Při odesílání záznamu e-mailem došlo k chybě!");
// The e-mail module beside the program is missing or damaged.
inline const QString sModulPostyNelzeNacist = QStringLiteral("Modul pro odesílání e-mailu (%s) nelze načíst.");
// Action catalogue: names
inline const QString sAkcePrirNazev = QStringLiteral("Přiřazení");
// The names in this catalogue pair with the descriptions below by their middle part: Body with
// sAkceBodyPopis, Bodyc with sAkceBodycPopis, and so on.
inline const QString sAkceBodyNazev = QStringLiteral("Přičti body za stránku");
// The time-dependent variant of the points action; its description names the countdown as the
// action's parameter.
inline const QString sAkceBodycNazev = QStringLiteral("Přičti body za stránku dle času");
// Action that reveals the correct answers on the page.
inline const QString sAkceProzrNazev = QStringLiteral("Prozraď správné odpovědi");
// Allows answering on the page; the opposite of the next entry.
inline const QString sAkcePovolNazev = QStringLiteral("Povol odpovídat na stránce");
// Forbids answering on the page.
inline const QString sAkceZakazNazev = QStringLiteral("Zakaž odpovídat na stránce");
// Ends the page; its parameter is the name of the end that the transition definition follows.
inline const QString sAkceKonNazev = QStringLiteral("Konec stránky");
// Calls another page while the current one stays shown.
inline const QString sAkceVolNazev = QStringLiteral("Volání stránky");
// Stops executing the action list at this point.
inline const QString sAkceStopNazev = QStringLiteral("Ukonči provádění akcí");
// Pauses the action list; the parameter is a count of milliseconds.
inline const QString sAkceCekejNazev = QStringLiteral("Čekej");
// Clears everything from the record.
inline const QString sAkceZalzNazev = QStringLiteral("Vymaž záznam");
// Writes free text into the record.
inline const QString sAkceZapzNazev = QStringLiteral("Zapiš do záznamu");
// Writes the answers given on the page into the record.
inline const QString sAkceZapvNazev = QStringLiteral("Zapiš výsledky do záznamu");
// One name with two descriptions below: sAkcePodmpPopis for a comparison and sAkcePodmdPopis for a
// question put to the user.
inline const QString sAkcePodmNazev = QStringLiteral("Když");
// Block end marker. Like the loop end below, it has a name but no description.
inline const QString sAkceKpodmNazev = QStringLiteral("konec Když");
// One name with two descriptions: sAkceCyklfPopis for a fixed count and sAkceCyklwPopis for a loop
// controlled by a condition.
inline const QString sAkceCyklNazev = QStringLiteral("Opakuj");
// End marker of the loop block.
inline const QString sAkceKcyklNazev = QStringLiteral("konec Opakuj");
// Saves the record to a file; the description below says the extension is added automatically.
inline const QString sAkceZazuNazev = QStringLiteral("Ulož záznam na disk");
// Sends the record by e-mail to the address given as parameter.
inline const QString sAkceZazmNazev = QStringLiteral("Odešli záznam e-mailem");

// Action catalogue: descriptions
inline const QString sAkcePrirPopis = QStringLiteral(
    "Do proměnné nebo vlastnosti komponenty na levé straně přiřadí hodnotu výrazu na straně pravé. Při přiřazení "
    "se provádí automatický převod čísel na textové řetězce (a naopak).");
// States that the action adds to variable BODY the points won in all components on the page.
inline const QString sAkceBodyPopis =
    QStringLiteral("K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce.");
// Same as the plain points description, with the points scaled by the time elapsed in the
// countdown named by the parameter.
inline const QString sAkceBodycPopis = QStringLiteral(
    "K proměnné BODY přičte počet bodů získaných ve všech komponentách umístěných na stránce. Získané body jsou "
    "ovlivněny uběhnutým časem v komponentě BUDÍK (její jméno je parametrem akce).");
// Reveals correct answers in every component on the page.
inline const QString sAkceProzrPopis =
    QStringLiteral("Prozradí správné odpovědi ve všech komponentách umístěných na stránce.");
// Allows the user to work with the answer components on the page.
inline const QString sAkcePovolPopis = QStringLiteral(
    "Povolí uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
// Forbids the user to work with the answer components on the page.
inline const QString sAkceZakazPopis = QStringLiteral(
    "Zakáže uživateli manipulovat s komponentami pro zadávání odpovědí umístěnými na stránce.");
// Ends the page and moves on as the transition definition says for this end; the end's name is the
// parameter.
inline const QString sAkceKonPopis = QStringLiteral(
    "Ukončí stránku a podle definice přechodů pro tento přechod přejde na následující stránku. Název přechodu je "
    "parametrem akce.");
// Shows another page per the transition definition while the original page stays shown; the call's
// name is the parameter.
inline const QString sAkceVolPopis = QStringLiteral(
    "Podle definice přechodů pro toto volání zobrazí jinou stránku (původní stránka zůstane zobrazena). Název "
    "volání je parametrem akce.");
// Stops executing actions at this point.
inline const QString sAkceStopPopis = QStringLiteral("Ukončí provádění akcí na tomto místě.");
// The parameter is a number of milliseconds to pause.
inline const QString sAkceCekejPopis =
    QStringLiteral("Pozastaví provádění akcí na zadaný počet milisekund (podle parametru akce).");
// Removes all information from the record.
inline const QString sAkceZalzPopis = QStringLiteral("Vymaže ze záznamu veškeré informace.");
// Free text for the record that may contain expressions in the form [VYRAZ], which are evaluated.
inline const QString sAkceZapzPopis =
    QStringLiteral("Zapíše do záznamu libovolný text. V textu lze používat výrazy ve tvaru [VYRAZ].");
// Writes automatically how the user answered in the page's components.
inline const QString sAkceZapvPopis = QStringLiteral(
    "Automaticky zapíše do záznamu jak uživatel odpověděl v komponentách umístěných na stránce.");
// Comparison condition: the body runs when the expression holds.
inline const QString sAkcePodmpPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, platí-li výraz uvedený v podmínce.");
// Question condition: the body runs when the user presses the button that the condition names.
inline const QString sAkcePodmdPopis = QStringLiteral(
    "Podmínka - akce v těle podmínky se provedou, stiskne-li uživatel ve zobrazeném dialogovém okně požadované "
    "tlačítko (jak je uvedeno v podmínce).");
// Fixed-count loop: the body runs exactly X times.
inline const QString sAkceCyklfPopis = QStringLiteral("Cyklus - akce v těle cyklu se provedou právě X-krát.");
// Condition loop: the body repeats while the condition holds.
inline const QString sAkceCyklwPopis = QStringLiteral(
    "Cyklus - akce v těle cyklu se budou opakovat tak dlouho, dokud bude platit podmínka cyklu.");
// The parameter gives name and path; the extension is not written, because it is added on save.
inline const QString sAkceZazuPopis = QStringLiteral(
    "Uloží záznam do souboru na disk, název a cesta souboru jsou parametrem akce. V názvu souboru se neuvádí "
    "přípona, která se při ukládání doplní automaticky.");
// Uses \r\n to start a second paragraph, which tells the author to leave the "SMTP server" and
// "user name" fields unchanged when no own server is used.
inline const QString sAkceZazmPopis = QStringLiteral(
    "Odešle záznam mailem na adresu uvedenou v parametru akce.\r\nNechcete-li pro odeslání mailu používat "
    "vlastní SMTP server, ponechte pole \"SMTP server\" a \"Jméno uživatele\" beze změny!");

// Descriptions of conditions and loops
inline const QString sOdpovedNa = QStringLiteral("Odpověď na");
// Lower-case link word ("is") that, together with the parts around it, reads as "Odpověď na … je
// Ano" in a condition's description.
inline const QString sJe = QStringLiteral("je");
// Capitalised answer word for the description of a question condition.
inline const QString sAno = QStringLiteral("Ano");
// The other answer word, paired with sAno.
inline const QString sNe = QStringLiteral("Ne");
// One %s, the repeat count: 5 gives "5 krát" ("5 times").
inline const QString sCyklusKrat = QStringLiteral("%s krát");
// One %s, the loop condition: X<10 gives "dokud X<10" ("while X<10").
inline const QString sCyklusDokud = QStringLiteral("dokud %s");

// Pages
inline const QString sPredlohaStranek = QStringLiteral("Předloha stránek");

// The design page and its selector
inline const QString sStrankaVytvorena = QStringLiteral("Stránka vytvořena %s.");
// Lower-case status word ("changed") for a page.
inline const QString sStrankaZmenena = QStringLiteral("změněná");
// Lower-case status word ("unchanged"), the pair of the one above.
inline const QString sStrankaNezmenena = QStringLiteral("nezměněná");
// One %s, the rejected name. Component names on the master page must start with '_'.
inline const QString sJmenoNaPredlozeMusiZacinat = QStringLiteral(
    "'%s' není platné jméno komponenty!\rJména komponent na předloze stránek musí začínat '_'.");
// One %s, the rejected name. This is the reverse rule: on an ordinary page a name must not start
// with '_', because that prefix is kept for the master page.
inline const QString sJmenoVyhrazenoPredloze = QStringLiteral(
    "'%s' není platné jméno komponenty!\rJména začínající '_' jsou vyhrazena pro komponenty předlohy stránek.");
// One %s, a component name that the page already has.
inline const QString sKomponentaUzNaStranceExistuje = QStringLiteral("Komponenta jménem '%s' už na stránce existuje!");
// Yes/no question after a page that follows the master page's placement was moved: switch that
// placement off and keep the new place?
inline const QString sPresunutaStrankaPodlePredlohy = QStringLiteral(
    "Přemístili jste stránku, která používá umístění podle předlohy stránek!\rChcete umístění podle předlohy "
    "vypnout a změnit umístění stránky?");
// Same question for a page set to automatic placement.
inline const QString sPresunutaStrankaAutomaticky = QStringLiteral(
    "Přemístili jste stránku, která má nastavené \"Automatické umístění\"!\rChcete automatické umístění vypnout a "
    "změnit umístění stránky?");
// Yes/no question after a page that takes its size from the master page was resized.
inline const QString sVelikostStrankyPodlePredlohy = QStringLiteral(
    "Změnili jste velikost stránky, která používá velikost podle předlohy stránek!\rChcete velikost podle předlohy "
    "stránek vypnout a změnit velikost stránky?");
// Same question for a page sized to cover the whole screen.
inline const QString sVelikostStrankyPresObrazovku = QStringLiteral(
    "Změnili jste velikost stránky, která má nastavenou automatickou velikost \"Přes celou obrazovku\"!\rChcete "
    "automatickou velikost vypnout a změnit velikost stránky?");
// Refuses to close the master page and points to the "Edit test pages" mode in the "Test" menu.
inline const QString sPredlohuNelzeZavrit = QStringLiteral(
    "Předlohu stránek nelze zavřít. Chcete-li editovat stránky testu, přepněte se do režimu \"Editovat stránky "
    "testu\" v menu \"Test\".");
// Refuses to close an edited template until it is saved and the "Page templates" window it came
// from is closed.
inline const QString sSablonuNelzeZavrit = QStringLiteral(
    "Editovanou šablony stránek nelze zavřít. Chcete-li editovat stránky testu, uložte tuto šablonu a uzavřete okno "
    "\"Šablony stránek\", ze kterého jste editaci vyvolali.");
// Menu caption: snap to grid.
inline const QString sZarovnatKeMrizce = QStringLiteral("Zarovnat ke mřížce");
// Menu caption: send backward in drawing order.
inline const QString sPrenestDozadu = QStringLiteral("Přenést dozadu");
// Menu caption: bring forward in drawing order.
inline const QString sPrenestDopredu = QStringLiteral("Přenést dopředu");
// Caption of the component properties command.
inline const QString sVlastnostiKomponenty = QStringLiteral("Vlastnosti komponenty");
// Caption of the component order command.
inline const QString sPoradiKomponent = QStringLiteral("Pořadí komponent");
// Caption of the page properties command.
inline const QString sVlastnostiStranky = QStringLiteral("Vlastnosti stránky");
// Caption of the edit menu.
inline const QString sUpravy = QStringLiteral("Úpravy");
// Category name for component commands.
inline const QString sKategorieKomponenta = QStringLiteral("Komponenta");
// Category name for page commands.
inline const QString sKategorieStranka = QStringLiteral("Stránka");

// The player
inline const QString sChybaNacitaniSouboruTestu = QStringLiteral("Chyba při načítání souborů testů!");
// One %s, the reason the test failed while running.
inline const QString sChybaProvadeniTestu = QStringLiteral("Chyba při provádění testu: %s");
// Two %s: the test's name, then the reason in parentheses on the next line.
inline const QString sChybaNahravaniTestu = QStringLiteral("Chyba při nahrávání testu '%s' \r(%s)!");
// Stands in for a title that is empty.
inline const QString sBezNadpisu = QStringLiteral("Bez nadpisu");
// Shown in parentheses when there is no test to choose.
inline const QString sZadnyTest = QStringLiteral("(žádný)");
// The player's window
inline const QString sPrehravacNadpis = QStringLiteral("Quilora 4 - Spuštění testu");
// Prompt above the list of tests to start.
inline const QString sPrehravacVyberteTest = QStringLiteral("Vyberte test, který chcete spustit:");
// Caption of the button that starts the chosen test.
inline const QString sPrehravacSpustitTest = QStringLiteral("Spustit test");
// Caption of the button that opens a test from disk.
inline const QString sPrehravacOtevritTest = QStringLiteral("Otevřít test");
// Hint: starts the selected test.
inline const QString sPrehravacHintSpustitVybrany = QStringLiteral("Spustí vybraný test");
// Hint: loads a test from disk.
inline const QString sPrehravacHintOtevritTest = QStringLiteral("Nahraje test z disku");
// Hint: starts the opened test.
inline const QString sPrehravacHintSpustitTest = QStringLiteral("Spustí otevřený test");
// Label before the name of the opened test.
inline const QString sPrehravacOtevrenyTest = QStringLiteral("Otevřený test:");
// Ends with a space so that a button's caption can follow directly in the same sentence.
inline const QString sPrehravacNavodNahrat = QStringLiteral("Test z disku nahrajete stiskem tlačítka ");
// Also ends with a space for a button caption that follows.
inline const QString sPrehravacNavodSpustit = QStringLiteral("Takto otevřený test spustíte tlačítkem ");
// Progress text shown while a test starts.
inline const QString sPrehravacSpoustimTest = QStringLiteral("Spouštím test ...");
// Caption of the close button.
inline const QString sPrehravacZavrit = QStringLiteral("Zavřít");
// Hint of the close button: it ends the player program.
inline const QString sPrehravacHintZavrit = QStringLiteral("Ukončí program Quilrun");
// Caption of the dialog for loading a test.
inline const QString sPrehravacNahraniTestu = QStringLiteral("Nahrání testu");
// The open dialog offers the two test forms first; any file may still be chosen.
inline const QString sPrehravacFiltrTestu = QStringLiteral("Testy (*.tst *.tpt)");
// Second filter entry in Qt's "caption (patterns)" form, so any file stays selectable after the
// two test forms.
inline const QString sPrehravacFiltrVse = QStringLiteral("Všechny soubory (*)");

// Options and edit line
inline const QString sSpravnaOdpoved = QStringLiteral("SPRÁVNÁ ODPOVĚĎ!");
// Verdict for a wrong answer, in capitals like the correct-answer verdict.
inline const QString sSpatnaOdpoved = QStringLiteral("ŠPATNÁ ODPOVĚĎ!");
// Verdict for an answer that is only partly right.
inline const QString sNeuplnaOdpoved = QStringLiteral("NEÚPLNÁ ODPOVĚĎ!");
// Label before the points won.
inline const QString sZisk = QStringLiteral("ZISK");
// Heading before the list of items the user marked.
inline const QString sMozZadanaOdpovedOznaceny = QStringLiteral("Zadaná odpověď - byly označeny tyto položky:");
// Used instead of the heading above when nothing was marked.
inline const QString sMozZadanaOdpovedZadna = QStringLiteral("Zadaná odpověď - nebyla označena žádná položka.");
// The correct answer was to mark nothing.
inline const QString sMozSpravneZadna = QStringLiteral("Správně neměla být označena žádná možnost.");
// The correct answer was to mark every option.
inline const QString sMozSpravneVsechny = QStringLiteral("Správně měly být označeny všechny možnosti.");
// Heading before the list of options that should have been marked.
inline const QString sMozSpravneTyto = QStringLiteral("Správně měly být označeny tyto možnosti:");
// Heading before the points per option.
inline const QString sMozBodoveOhodnoceni = QStringLiteral("Bodové ohodnocení jednotlivých možností:");
// Ends with a space so that the given answer follows directly.
inline const QString sEdtZadanaOdpoved = QStringLiteral("Zadaná odpověď: ");
// %d takes an integer: 42 gives "Správnou odpovědí je celé číslo 42.".
inline const QString sEdtCeleCislo = QStringLiteral("Správnou odpovědí je celé číslo %d.");
// Ends with a space so that the list of accepted integers follows.
inline const QString sEdtJednoZCelychCisel = QStringLiteral("Správnou odpovědí je jedno z celých čísel ");
// %g follows printf rules and drops trailing zeros, so 2.50 appears as 2.5.
inline const QString sEdtRealneCislo = QStringLiteral("Správnou odpovědí je reálné číslo %g.");
// The number goes into %g and the tolerance into %d, so the tolerance must be an integer. The text
// has no final period.
inline const QString sEdtRealneCisloTolerance = QStringLiteral("Správnou odpovědí je reálné číslo %g s tolerancí %d");
// Two %g: lower bound, then upper bound, inside angle brackets; 1.5 and 3 give "<1.5, 3>".
inline const QString sEdtRealneCisloInterval =
    QStringLiteral("Správnou odpovědí je libovolné reálné číslo z intervalu <%g, %g>.");
// Used when the edit line has no correct answer set.
inline const QString sEdtOdpovedNeniZadana = QStringLiteral("Správná odpověď není zadaná.");
// Lead-in with no final punctuation; the answer follows it.
inline const QString sEdtSpravnouOdpovediJe = QStringLiteral("Správnou odpovědí je");
// Lead-in before a list of accepted strings.
inline const QString sEdtJedenZRetezcu = QStringLiteral("Správnou odpovědí je jeden z následujících řetezců");
// Note in parentheses that letter case is ignored.
inline const QString sEdtBezOhleduNaVelikost = QStringLiteral("(bez ohledu na velikost písmen)");
// Lead-in of the key-word description; the lines starting with "-" below continue it.
inline const QString sEdtSpravnaOdpoved = QStringLiteral("Správná odpoveď");
// Starts a line ("- must contain"), followed by sEdtSlovo, sEdtVsechnaSlova or sEdtAsponJedno.
inline const QString sEdtMusiObsahovat = QStringLiteral("- musí obsahovat");
// Singular "word", used after sEdtMusiObsahovat when one word is required.
inline const QString sEdtSlovo = QStringLiteral("slovo");
// Plural form, "all the following words".
inline const QString sEdtVsechnaSlova = QStringLiteral("všechna následující slova");
// Added in parentheses when the words must appear in the given order.
inline const QString sEdtVUvedenemPoradi = QStringLiteral("(v uvedeném pořadí)");
// "at least one of the following words:"; ends with a colon, so the list follows.
inline const QString sEdtAsponJedno = QStringLiteral("aspoň jedno z následujících slov:");
// Starts the line about forbidden words, continued by sEdtZadneZeSlov.
inline const QString sEdtNesmiObsahovat = QStringLiteral("- nesmí obsahovat");
// "none of the following words:"; the list follows the colon.
inline const QString sEdtZadneZeSlov = QStringLiteral("žádné z následujících slov:");
// Line for a single ignored word.
inline const QString sEdtIgnorovanoSlovo = QStringLiteral("- ignorováno bude pouze slovo");
// Line for several ignored words; the list follows the colon.
inline const QString sEdtIgnorovanaSlova = QStringLiteral("- ignorována budou pouze následující slova:");
// Line saying that other words are ignored.
inline const QString sEdtOstatniIgnorovana = QStringLiteral("- ostatní slova jsou ignorována");


// Countdown and word problem
inline const QString sBudikVyhodnoceni = QStringLiteral("%s %s %s z časového limitu %s sekund.\r\nZisk %s");
// Follows a percentage number: 80 gives "80% bodů.".
inline const QString sBudikProcentBodu = QStringLiteral("% bodů.");
// The word problem's own copy of the correct-answer verdict, with the same wording as
// sSpravnaOdpoved.
inline const QString sSlvSpravnaOdpoved = QStringLiteral("SPRÁVNÁ ODPOVĚĎ!");
// The word problem's wrong-answer verdict.
inline const QString sSlvSpatnaOdpoved = QStringLiteral("ŠPATNÁ ODPOVĚĎ!");
// The word problem's label before the points won.
inline const QString sSlvZisk = QStringLiteral("ZISK");
// Lead-in before the correct procedure.
inline const QString sSlvSpravnyPostupJe = QStringLiteral("Správný postup je");
// Heading before the procedure the user entered.
inline const QString sSlvZadanaOdpoved = QStringLiteral("Zadaná odpověď - postup výpočtu:");


// Image, rich text, calculator and random number
// A rich text whose stored form cannot be read (the page's load then fails as a whole).
inline const QString sQxReadRtfError = QStringLiteral("qxRead rtf error!");


// The editor's shell, menus and tool windows
inline const QString sTitulekAplikace = QStringLiteral("Quilora 4");
inline const QString sVerze = QStringLiteral("Verze 4.50");
// Subtitle ("system for creating tests").
inline const QString sSystemProTvorbuTestu = QStringLiteral("Systém pro tvorbu testů");
// Window captions by mode number: 0 plain, 1 page editing, 2 master page editing, 3 template
// editing, 4 running test, 5 test wizard.
inline const QString sRezim0 = QStringLiteral("Quilora");
// Mode 1, page editing.
inline const QString sRezim1 = QStringLiteral("Quilora - editace stránek");
// Mode 2, editing the master page.
inline const QString sRezim2 = QStringLiteral("Quilora - editace předlohy stránek");
// Mode 3, editing a page template.
inline const QString sRezim3 = QStringLiteral("Quilora - editace šablony stránek");
// Mode 4, a test is running.
inline const QString sRezim4 = QStringLiteral("Quilora - běžící test");
// Mode 5, the test wizard.
inline const QString sRezim5 = QStringLiteral("Quilora - průvodce testem");
// Asks the user to end the running test first.
inline const QString sNejprveUkonceteBehTestu = QStringLiteral("Nejprve ukončete běh testu!");
// Asks the user to end the test wizard first.
inline const QString sNejprveUkoncetePruvodce = QStringLiteral("Nejprve ukončete průvodce tvorbou testu!");
// Running a test from the editor
inline const QString sPredSpustenimUlozit = QStringLiteral(
    "Před spuštěním musí být všechny změny v testu uloženy! Stiskem ANO budou změny uloženy a test spuštěn, jinak "
    "se test nespustí.");
// The test cannot start because it was not saved to disk.
inline const QString sTestNelzeSpustit = QStringLiteral("Test není možno spustit, nebyl uložen na disk!");
// Caption of the recently opened list.
inline const QString sPosledneOtevrene = QStringLiteral("Posledně otevřené");
// Caption of the about command.
inline const QString sOProgramu = QStringLiteral("O programu");
// Lower-case "yes" for the master page setting.
inline const QString sPredlohaAno = QStringLiteral("ano");
// Lower-case "no" for the master page setting.
inline const QString sPredlohaNe = QStringLiteral("ne");
// Uses %1, not %s, so it is filled through QString::arg: arg("Q1") gives "Stránka 'Q1'
// neexistuje!".
inline const QString sStrankaNeexistuje = QStringLiteral("Stránka '%1' neexistuje!");
// One %s, a page name that is not valid.
inline const QString sNeniPlatneJmenoStranky = QStringLiteral("'%s' není platné jméno stránky!");
// One %s, a page name already taken in the test.
inline const QString sStrankaUzExistuje = QStringLiteral("Stránka jménem '%s' už v testu exituje!");
// Caption of the help window.
inline const QString sNapovedaTitulek = QStringLiteral("Nápověda - Quilora");
// Uses %1 for QString::arg: the help file's name.
inline const QString sNapovedaNenalezena = QStringLiteral("Soubor nápovědy '%1' nebyl nalezen, nápovědu nelze zobrazit.");


// Transition grid
// Rows, columns and links of the grid
inline const QString sRadekNeniPrazdny = QStringLiteral("Řádek není prázdný, proto ho nelze odstranit!");
// At least one row must remain in the grid.
inline const QString sMusiZustatRadek = QStringLiteral("Tento řádek nelze odstranit - musí zůstat alespoň jeden řádek!");
// Columns that still hold markers cannot be removed.
inline const QString sSloupceNejsouPrazdne = QStringLiteral("Sloupce nejsou prázdné, proto je nelze odstranit!");
// At least two columns must remain.
inline const QString sMusiZustatSloupce = QStringLiteral("Tyto sloupce nelze odstranit - musí zůstat alespoň dva sloupce!");
// The first column is kept for the start page, so removing columns may not bring another marker
// into it.
inline const QString sPrvniSloupceJinaZnacka = QStringLiteral("První sloupce nelze odstranit, protože by pak v prvním sloupci určeném pro počátečním stránku byla jiná značka než značka stránky!");
// Removing the first columns may not leave more than one start page.
inline const QString sPrvniSloupceViceStranek = QStringLiteral("První sloupce nelze odstranit, protože by pak bylo více počátečních stránek!");
// Marker name of the master page. Its leading '_' follows the naming rule for the master page.
inline const QString sZnackaPredlohyJmeno = QStringLiteral("_Predloha");
// Prefix for link names.
inline const QString sPropojPrefix = QStringLiteral("Propoj");
// Shown where there is no link to name.
inline const QString sZadnaPropojka = QStringLiteral("???");
// Internal inconsistencies of the grid operations
inline const QString sMistoTypPrechodu = QStringLiteral("TfrmEditacePrechodu.TypPrechodu");
// Each sMisto text is a fixed "class.operation" label with no markers that names the grid
// operation in which a broken assumption was met; the sPolicko and sNaPozici texts below say what
// was wrong at which cell.
inline const QString sMistoOdstranStranku = QStringLiteral("TfrmEditacePrechodu.OdstranStranku");
// Label for the operation that removes a Return-to-page marker.
inline const QString sMistoOdstranNavratNaStranku = QStringLiteral("TfrmEditacePrechodu.OdstranNavratNaStranku");
// Label for the operation that removes a Return-from-call marker.
inline const QString sMistoOdstranNavratZVolani = QStringLiteral("TfrmEditacePrechodu.OdstranNavratZVolani");
// Label for the operation that removes an End-of-test marker.
inline const QString sMistoOdstranKonecTestu = QStringLiteral("TfrmEditacePrechodu.OdstranKonecTestu");
// Label for the operation that removes the start of a link.
inline const QString sMistoOdstranZacatekPropojeni = QStringLiteral("TfrmEditacePrechodu.OdstranZacatekPropojeni");
// Label for the operation that removes the end of a link.
inline const QString sMistoOdstranKonecPropojeni = QStringLiteral("TfrmEditacePrechodu.OdstranKonecPropojeni");
// Label for the check whether a link's start can be moved.
inline const QString sMistoLzePresunoutZacatekPropojeni = QStringLiteral("TfrmEditacePrechodu.LzePresunoutZacatekPropojeni");
// Label for placing the first transition when a page's transitions are spread out.
inline const QString sMistoUmisteniPrvnihoPrechodu = QStringLiteral("TfrmEditacePrechodu.UmisteniPrvnihoPrechoduPriRozvinutiPrechodu");
// Label for spreading out a page's transitions.
inline const QString sMistoRozvinPrechodyStranky = QStringLiteral("TfrmEditacePrechodu.RozvinPrechodyStranky");
// Label for finding a page's outermost transitions.
inline const QString sMistoKrajniPrechodyStranky = QStringLiteral("TfrmEditacePrechodu.KrajniPrechodyStranky");
// Label for occupying the cells between a page's transitions.
inline const QString sMistoObsadPolicka = QStringLiteral("TfrmEditacePrechodu.ObsadPolickaMeziPrechodyStranky");
// Label for releasing the cells between a page's transitions.
inline const QString sMistoZrusObsazeniPolicek = QStringLiteral("TfrmEditacePrechodu.ZrusObsazeniPolicekMeziPrechodyStranky");
// Label for moving a transition.
inline const QString sMistoPresunPrechod = QStringLiteral("TfrmEditacePrechodu.PresunPrechod");
// Label for removing a transition.
inline const QString sMistoOdstranPrechod = QStringLiteral("TfrmEditacePrechodu.OdstranPrechod");
// Label for adding a transition.
inline const QString sMistoPridejPrechod = QStringLiteral("TfrmEditacePrechodu.PridejPrechod");
// Label for the check whether a column is empty.
inline const QString sMistoJeSloupecPrazdny = QStringLiteral("TfrmEditacePrechodu.JeSloupecPrazdny");
// Two %s, the cell's coordinates in brackets with a space after the comma.
inline const QString sNaPoziciNeniPrechod = QStringLiteral("Na pozici [%s, %s] není přechod!");
// Two %s in brackets without a space after the comma, the form shared by the sPolicko texts.
inline const QString sPolickoNeobsahujeStranku = QStringLiteral("Políčko [%s,%s] neobsahuje stránku nebo předlohu.");
// The cell lacks the Return-to-page marker that should be deleted.
inline const QString sPolickoNeobsahujeNavratNaStranku = QStringLiteral("Políčko [%s,%s] neobsahuje návrat na stránku, který se má mazat.");
// The cell lacks the Return-from-call marker that should be deleted.
inline const QString sPolickoNeobsahujeNavratZVolani = QStringLiteral("Políčko [%s,%s] neobsahuje návrat z volání, který se má mazat.");
// The cell lacks the End-of-test marker that should be deleted.
inline const QString sPolickoNeobsahujeKonecTestu = QStringLiteral("Políčko [%s,%s] neobsahuje konec testu, který se má mazat.");
// The cell lacks the link that should be deleted.
inline const QString sPolickoNeobsahujePropojku = QStringLiteral("Políčko [%s,%s] neobsahuje propojku, která se má mazat.");
// The cell lacks the link end that should be deleted.
inline const QString sPolickoNeobsahujeKonecPropojeni = QStringLiteral("Políčko [%s,%s] neobsahuje konec propojení, který se má mazat.");
// No markers: the start of a link must have exactly one transition.
inline const QString sZacatekPropojeniNemaJedenPrechod = QStringLiteral("Začátek propojení nemá právě jeden přechod.");
// The cell right of a page must be empty, because a page's transitions take the cells to its
// right.
inline const QString sPolickoNapravoNeniPrazdne = QStringLiteral("Políčko [%s,%s] napravo od stránky není prázdné, jinak to nejde.");
// The cell should hold an ordinary page or the master page.
inline const QString sNaPoziciNeniNormalniStranka = QStringLiteral("Na pozici [%s, %s] není normální stránka nebo předloha!");
// The cell should be empty.
inline const QString sNaPoziciNeniPrazdnePolicko = QStringLiteral("Na pozici [%s, %s] není prázdné políčko!");
// The cell should hold a page, and only a page.
inline const QString sPolickoNeobsahujeJenStranku = QStringLiteral("Políčko [%s,%s] neobsahuje stránku.");
// The cell should hold an owner of transitions: a page, a link or the master page.
inline const QString sPolickoNeobsahujeVlastnika = QStringLiteral("Políčko [%s,%s] neobsahuje stránku nebo propojku nebo předlohu.");
// No markers: a transition may not be dragged to another column.
inline const QString sPrechodNelzePretahnout = QStringLiteral("Přechod nelze přetáhnout do jiného sloupce.");
// Two %s, the cell. A page without any transition should not be in the definition at all.
inline const QString sStrankaNemaZadnyPrechodInterni = QStringLiteral("Stránka na pozici [%s,%s] nemá žádný přechod, taková stránka by v definici vůbec být neměla.");
// Two %s, two column numbers, at least one of which lies outside the grid.
inline const QString sSloupecMimoGrid = QStringLiteral("Sloupec %s nebo %s leží mimo grid.");
// Placing and moving markers
inline const QString sStrankaProPrechod = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// Only one start page is allowed, so a second page marker cannot go into the start column.
inline const QString sStrankaPocatecniJedna = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Počáteční stránka může být pouze jedna.");
// A page marker cannot go onto a cell that is already used.
inline const QString sStrankaNeprazdne = QStringLiteral("Značku 'Stránka' nelze umístit na neprázdné políčko!");
// The cell to the right must be empty to leave room for the page's transitions.
inline const QString sStrankaNapravoNeniPrazdne = QStringLiteral("Značku 'Stránka' nelze umístit do tohoto místa! Políčko napravo není prázdné - není zde místo pro přechody stránky.");
// The page would cross another page's transitions.
inline const QString sStrankaKrizeni = QStringLiteral("Značku 'Stránka' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// That cell is meant for a transition.
inline const QString sNavratNaStrankuProPrechod = QStringLiteral("Značku 'Návrat na stránku' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// That cell is meant for the start page.
inline const QString sNavratNaStrankuProPocatecni = QStringLiteral("Značku 'Návrat na stránku' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
// The cell is not empty.
inline const QString sNavratNaStrankuNeprazdne = QStringLiteral("Značku 'Návrat na stránku' nelze umístit na neprázdné políčko!");
// That cell is meant for a transition.
inline const QString sNavratZVolaniProPrechod = QStringLiteral("Značku 'Návrat z volání' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// That cell is meant for the start page.
inline const QString sNavratZVolaniProPocatecni = QStringLiteral("Značku 'Návrat z volání' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
// The cell is not empty.
inline const QString sNavratZVolaniNeprazdne = QStringLiteral("Značku 'Návrat z volání' nelze umístit na neprázdné políčko!");
// That cell is meant for a transition.
inline const QString sKonecTestuProPrechod = QStringLiteral("Značku 'Konec testu' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// That cell is meant for the start page.
inline const QString sKonecTestuProPocatecni = QStringLiteral("Značku 'Konec testu' nelze umístit do tohoto místa! Toto políčko je určeno pro počáteční stránku.");
// The cell is not empty.
inline const QString sKonecTestuNeprazdne = QStringLiteral("Značku 'Konec testu' nelze umístit na neprázdné políčko!");
// That cell is meant for a transition.
inline const QString sPropojkaProPrechod = QStringLiteral("Značku 'Propojka' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// Worded as a statement ("cannot be placed") rather than a refusal, unlike its neighbours.
inline const QString sPropojkaProPocatecni = QStringLiteral("Značka 'Propojka' nemůže být umístěno v políčku určeném pro počáteční stránku!");
// The cell is not empty.
inline const QString sPropojkaNeprazdne = QStringLiteral("Značku 'Propojka' nelze umístit na neprázdné políčko!");
// No transition may lead into a link.
inline const QString sDoPropojkyNemuzeVestPrechod = QStringLiteral("Do značky 'Propojka' nemůže vést přechod!");
// A link needs a free cell to its right for the transition that leaves it.
inline const QString sPropojkaNapravoNeniMisto = QStringLiteral("Značku 'Propojka' nelze umístit do tohoto místa! Napravo není místo pro přechod z propojky.");
// The link would cross another page's transitions.
inline const QString sPropojkaKrizeni = QStringLiteral("Značku 'Propojka' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// That cell is meant for a transition.
inline const QString sKonecPropojeniProPrechod = QStringLiteral("Značku 'Přechod na propojku' nelze umístit do tohoto místa! Toto políčko je určeno pro přechod.");
// Statement form, like sPropojkaProPocatecni.
inline const QString sKonecPropojeniProPocatecni = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěno v políčku určeném pro počáteční stránku!");
// The cell is not empty.
inline const QString sKonecPropojeniNeprazdne = QStringLiteral("Značku 'Přechod na propojku' nelze umístit na neprázdné políčko!");
// A link end may not stand right after a transition that leaves the same link.
inline const QString sKonecPropojeniZaStejnouPropojkou = QStringLiteral("Značku 'Přechod na propojku' nelze umístit ihned za přechod vycházející ze stejné propojky!");
// The master page marker may stand only in the first column.
inline const QString sPredlohaJenPrvniSloupec = QStringLiteral("Značku 'Předloha stránek' nelze umístit jinam než do prvního sloupce!");
// The cell is not empty.
inline const QString sPredlohaNeprazdne = QStringLiteral("Značku 'Předloha stránek' nelze umístit na neprázdné políčko!");
// The master page marker would cross another page's transitions.
inline const QString sPredlohaKrizeni = QStringLiteral("Značku 'Předloha stránek' nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// A transition stays in its column.
inline const QString sPrechodJinySloupec = QStringLiteral("Přechod nelze umístit do jiného sloupce!");
// The cell is not empty.
inline const QString sPrechodNeprazdne = QStringLiteral("Přechod nelze umístit na neprázdné políčko!");
// The transition would cross another page's transitions.
inline const QString sPrechodKrizeni = QStringLiteral("Přechod nelze umístit na toto políčko - došlo by ke křížení s přechody jiné stránky!");
// One %s, the page. A page with no transitions cannot be placed in the definition.
inline const QString sStrankaNemaPrechody = QStringLiteral("Stránka '%s' nemá  definované žádné přechody! Nelze ji umístit do definice přechodů.");
// One %s, the link. It asks for confirmation because removing a link also removes every transition
// that leads to it.
inline const QString sOdstranitPropojku = QStringLiteral("Odstraníte-li propojku '%s', budou odstraněny i všechny přechody na ni. Pokračovat?");
// One %s, the page. Its marker will be removed because the page has no transitions.
inline const QString sStrankaBudeOdstranena = QStringLiteral("Stránka '%s' nemá žádné přechody, proto bude tato značka z definice přechodů odstraněna!");
// Checks of one cell
inline const QString sNaStrankuNevedePrechod = QStringLiteral("Na stránku '%s' nevede přechod!");
// Two %s joined with no space: the first from sPrechodCast, which ends with a space, the second
// from sZeStranky, sZPropojky or sZPredlohyStranek. 'dalsi' with 'konec stránky' and page 'Q1'
// give "Přechod 'dalsi' (konec stránky) ze stránky 'Q1' vede na prázdné políčko!".
inline const QString sPrechodNaPrazdnePolicko = QStringLiteral("Přechod %s%s vede na prázdné políčko!");
// Same two-part slots as the empty-cell message above; here the transition ends on a link.
inline const QString sPrechodNaPropojku = QStringLiteral("Přechod %s%s vede na propojku!");
// Two %s, name then kind; ends with a space so the source part follows.
inline const QString sPrechodCast = QStringLiteral("'%s' (%s) ");
// Kind word for sPrechodCast, with the same wording as sKonecStranky.
inline const QString sKonecStrankyPopis = QStringLiteral("konec stránky");
// Kind word for sPrechodCast, with the same wording as sVolaniStranky.
inline const QString sVolaniStrankyPopis = QStringLiteral("volání stránky");
// Source part for a page: one %s, the page name.
inline const QString sZeStranky = QStringLiteral("ze stránky '%s'");
// Source part for a link: one %s, the link name.
inline const QString sZPropojky = QStringLiteral("z propojky '%s'");
// Source part for the master page; it has no markers because there is only one.
inline const QString sZPredlohyStranek = QStringLiteral("z předlohy stránek");
// The Return-to-page marker is in the start page's cell.
inline const QString sNavratNaStrankuVPocatecnim = QStringLiteral("Značka 'Návrat na stránku' nemůže být umístěna v políčku určeném pro počáteční stránku!");
// The Return-to-page marker is in a transition cell.
inline const QString sNavratNaStrankuVPrechodu = QStringLiteral("Značka 'Návrat na stránku' nemůže být umístěna v políčku určeném pro přechod!");
// No transition leads into the marker.
inline const QString sDoNavratuNaStrankuNevede = QStringLiteral("Do značky 'Návrat na stránku' nevede žádný přechod!");
// A page call may not lead straight into this marker.
inline const QString sDoNavratuNaStrankuVolani = QStringLiteral("Do značky 'Návrat na stránku' nemůže přímo vést volání stránky!");
// A heuristic finding: the path into the marker probably lacks the wanted page, so it is phrased
// as "probably".
inline const QString sNavratNaStrankuCesta = QStringLiteral("Do značky 'Návrat na stránku' vede cesta, na které se požadavaná stránky pravděpodobně nevyskytuje!");
// The Return-from-call marker is in the start page's cell.
inline const QString sNavratZVolaniVPocatecnim = QStringLiteral("Značka 'Návrat z volání' nemůže být umístěna v políčku určeném pro počáteční stránku!");
// The Return-from-call marker is in a transition cell.
inline const QString sNavratZVolaniVPrechodu = QStringLiteral("Značka 'Návrat z volání' nemůže být umístěna v políčku určeném pro přechod!");
// No transition leads into the marker.
inline const QString sDoNavratuZVolaniNevede = QStringLiteral("Do značky 'Návrat z volání' nevede žádný přechod!");
// A page call may not lead straight into this marker.
inline const QString sDoNavratuZVolaniVolani = QStringLiteral("Do značky 'Návrat z volání' nemůže přímo vést volání stránky!");
// Heuristic like sNavratNaStrankuCesta: the path probably holds no page call.
inline const QString sNavratZVolaniCesta = QStringLiteral("Do značky 'Návrat z volání' vede cesta, na které se volání stránky pravděpodobně nevyskytuje!");
// The End-of-test marker is in the start page's cell.
inline const QString sKonecTestuVPocatecnim = QStringLiteral("Značka 'Konec testu' nemůže být umístěna v políčku určeném pro počáteční stránku!");
// The End-of-test marker is in a transition cell.
inline const QString sKonecTestuVPrechodu = QStringLiteral("Značka 'Konec testu' nemůže být umístěna v políčku určeném pro přechod!");
// No transition leads into the marker.
inline const QString sDoKonceTestuNevede = QStringLiteral("Do značky 'Konec testu' nevede žádný přechod!");
// A page call may not lead to the end of the test at all, not only directly.
inline const QString sDoKonceTestuVolani = QStringLiteral("Do značky 'Konec testu' nemůže vést volání stránky!");
// The link is in the start page's cell.
inline const QString sPropojkaVPocatecnim = QStringLiteral("Značka 'Propojka' nemůže být umístěna v políčku určeném pro počáteční stránku!");
// The link is in a transition cell.
inline const QString sPropojkaVPrechodu = QStringLiteral("Značka 'Propojka' nemůže být umístěna v políčku určeném pro přechod!");
// The link end is in the start page's cell.
inline const QString sKonecPropojeniVPocatecnim = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna v políčku určeném pro počáteční stránku!");
// The link end is in a transition cell.
inline const QString sKonecPropojeniVPrechodu = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna v políčku určeném pro přechod!");
// No transition leads into the link end.
inline const QString sDoKonecPropojeniNevede = QStringLiteral("Do značky 'Přechod na propojku' nevede žádný přechod!");
// The check's wording of the rule that sKonecPropojeniZaStejnouPropojkou enforces on placing.
inline const QString sKonecPropojeniZaStejnouPropojkouChyba = QStringLiteral("Značka 'Přechod na propojku' nemůže být umístěna ihned za přechod vycházející ze stejné propojky!");
// Description of the selected cell
inline const QString sPozicePolicka = QStringLiteral("[%s, %s]");
// One %s, the start page's name.
inline const QString sPopisPocatecniStranka = QStringLiteral("Počáteční stránka '%s'.");
// One %s, the page's name.
inline const QString sPopisStranka = QStringLiteral("Stránka '%s'.");
// One %s, the page the marker returns to.
inline const QString sPopisNavratNaStranku = QStringLiteral("Návrat na již projitou stránku '%s'.");
// No marker: the return goes to whichever page made the call.
inline const QString sPopisNavratZVolani = QStringLiteral("Návrat na stránku, ze které bylo provedeno volání.");
// End-of-test marker; no markers.
inline const QString sPopisKonecTestu = QStringLiteral("Konec testu.");
// One %s, the link's name.
inline const QString sPopisPropojka = QStringLiteral("Propojka '%s'.");
// One %s, the link the marker leads to.
inline const QString sPopisKonecPropojeni = QStringLiteral("Přechod na propojku '%s'.");
// Four %s: transition, kind, source page, target page. 'dalsi', 'konec stránky', 'Q1' and 'Q2'
// describe the end 'dalsi' of Q1 leading to Q2.
inline const QString sPopisStrankaNaStranku = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na stránku '%s'.");
// Four %s; the last one is the page named inside the marker's own text.
inline const QString sPopisStrankaNaNavratNaStranku = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Návrat na stránku %s'.");
// Three %s: transition, kind, source page.
inline const QString sPopisStrankaNaNavratZVolani = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Návrat z volání'.");
// Three %s: transition, kind, source page.
inline const QString sPopisStrankaNaKonecTestu = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Konec testu'.");
// Four %s; the last one is the link the marker leads to.
inline const QString sPopisStrankaNaKonecPropojeni = QStringLiteral("Přechod '%s' (%s) ze stránky '%s' na značku 'Přechod na projku %s'.");
// Two %s: link, then target page.
inline const QString sPopisPropojkaNaStranku = QStringLiteral("Přechod z propojky '%s' na stránku '%s'.");
// Two %s: link, then page. The ending notes that this is rather unusual.
inline const QString sPopisPropojkaNaNavratNaStranku = QStringLiteral("Přechod z propojky '%s' na značku 'Návrat na stránku %s' - dosti netypické.");
// One %s, the link. Marked as rather unusual.
inline const QString sPopisPropojkaNaNavratZVolani = QStringLiteral("Přechod z propojky '%s' na značku 'Návrat z volání' - dosti netypické.");
// One %s, the link. Marked as rather unusual.
inline const QString sPopisPropojkaNaKonecTestu = QStringLiteral("Přechod z propojky '%s' na značku 'Konec testu' - dosti netypické.");
// One %s, the target page; the master page needs no name.
inline const QString sPopisPredlohaNaStranku = QStringLiteral("Přechod z předlohy stránek na stránku '%s'.");
// One %s, the page named in the marker.
inline const QString sPopisPredlohaNaNavratNaStranku = QStringLiteral("Přechod z předlohy stránek na značku 'Návrat na stránku %s'.");
// No markers.
inline const QString sPopisPredlohaNaNavratZVolani = QStringLiteral("Přechod z předlohy stránek na značku 'Návrat z volání'.");
// No markers.
inline const QString sPopisPredlohaNaKonecTestu = QStringLiteral("Přechod z předlohy stránek na značku 'Konec testu'.");
// Comparison with the pages and the update
inline const QString sStrankaLabel = QStringLiteral("Stránka");
// Label for a Return-to-page marker in the update texts.
inline const QString sNavratNaStrankuLabel = QStringLiteral("Návrat na stránku");
// Two %s. Most fix texts (sOprava) have a problem twin (sProblem): the fix says after "-->" what
// the update will do, while the twin only states the mismatch. Here the twin,
// sProblemStrankaNeexistuje, has a single slot.
inline const QString sOpravaStrankaNeexistuje = QStringLiteral("Stránka '%s' neexistuje --> Značka stránky '%s' bude odstraněna včetně všech přechodů.");
// One %s, the page missing from the test.
inline const QString sProblemStrankaNeexistuje = QStringLiteral("Stránka '%s' uvedená v definici přechodů neexistuje v testu.");
// Two %s: page, then new end; the update will add that transition.
inline const QString sOpravaNovyKonec = QStringLiteral("Stránka '%s' má nový konec '%s' --> do definice přechodů bude přidán tento přechod.");
// Two %s: page, then an end that is not in the definition.
inline const QString sProblemNovyKonec = QStringLiteral("Stránka '%s' má nový konec '%s', který není uveden v definici přechodů.");
// Two %s: page, then new call; the update will add it.
inline const QString sOpravaNoveVolani = QStringLiteral("Stránka '%s' má nové volání '%s' --> do definice přechodů bude přidán tento přechod.");
// Two %s: page, then a call that is not in the definition.
inline const QString sProblemNoveVolani = QStringLiteral("Stránka '%s' má nové volání '%s', které není uvedeno v definici přechodů.");
// Two %s: page, then the call name whose transition will be removed.
inline const QString sOpravaNemaVolani = QStringLiteral("Stránka '%s' nemá akci Volání stránky '%s' --> přechod odpovídající tomuto volání bude odstraněn.");
// Two %s: page, then a call the page no longer has but the definition still lists.
inline const QString sProblemNemaVolani = QStringLiteral("Stránka '%s' nemá akci Volání stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// Two %s: page, then the end whose transition will be removed.
inline const QString sOpravaNemaKonec = QStringLiteral("Stránka '%s' nemá akci Konec stránky '%s' --> přechod odpovídající tomuto konci bude odstraněn.");
// Two %s: page, then an end the page no longer has.
inline const QString sProblemNemaKonec = QStringLiteral("Stránka '%s' nemá akci Konec stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// Two %s. It has no problem twin, and unlike sOpravaStrankaNeexistuje it removes only the marker,
// with no transitions.
inline const QString sOpravaNavratNeexistuje = QStringLiteral("Stránka '%s' neexistuje --> Značka stránky '%s' bude odstraněna.");
// No markers. The whole master page marker goes, transitions included.
inline const QString sOpravaPredlohaNeexistuje = QStringLiteral("Předloha stránek neexistuje --> Značka 'Předloha stránek' bude odstraněna včetně všech přechodů.");
// No markers; the problem twin of the text above.
inline const QString sProblemPredlohaNeexistuje = QStringLiteral("Předloha stránek uvedená v definici přechodů neexistuje v testu.");
// One %s, the master page's new end.
inline const QString sOpravaPredlohaNovyKonec = QStringLiteral("Předloha stránek má nový konec '%s' --> do definice přechodů bude přidán tento přechod.");
// One %s, the end that is not in the definition.
inline const QString sProblemPredlohaNovyKonec = QStringLiteral("Předloha stránek má nový konec '%s', který není uveden v definici přechodů.");
// One %s, the master page's new call.
inline const QString sOpravaPredlohaNoveVolani = QStringLiteral("Předloha stránek má nové volání '%s' --> do definice přechodů bude přidán tento přechod.");
// One %s, the call that is not in the definition.
inline const QString sProblemPredlohaNoveVolani = QStringLiteral("Předloha stránek má nové volání '%s', které není uvedeno v definici přechodů.");
// One %s, the call whose transition will be removed.
inline const QString sOpravaPredlohaNemaVolani = QStringLiteral("Předloha stránek nemá akci Volání stránky '%s' --> přechod odpovídající tomuto volání bude odstraněn.");
// One %s, the call the definition still lists.
inline const QString sProblemPredlohaNemaVolani = QStringLiteral("Předloha stránek nemá akci Volání stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// One %s, the end whose transition will be removed.
inline const QString sOpravaPredlohaNemaKonec = QStringLiteral("Předloha stránek nemá akci Konec stránky '%s' --> přechod odpovídající tomuto konci bude odstraněn.");
// One %s, the end the definition still lists.
inline const QString sProblemPredlohaNemaKonec = QStringLiteral("Předloha stránek nemá akci Konec stránky '%s', ale v definici přechodů se tento přechod vyskytuje.");
// No markers. The master page has transitions but no marker, and the update adds the marker.
inline const QString sChybiZnackaPredlohy = QStringLiteral("V testu je definována předloha stránek, ze které vedou přechody, ale tato značka není umístěna v definici přechodů! --> Do definice přechodů bude přidána značka 'Předloha stránek'.");
// General heading before a list of problems and the actions that remove them.
inline const QString sMistoProblemuObecne = QStringLiteral("V definici přechodů byly zjištěny následující problémy, pro jejich odstranění je třeba provést uvedené akce");
// Three %s: the cell's description, then column and row in brackets. It ends with a colon so the
// list follows.
inline const QString sMistoProblemuPolicko = QStringLiteral("Na políčku '%s' na pozici [%s, %s] v definici přechodů byly zjištěny následující problémy, pro jejich odstranění je třeba provést uvedené akce:");
// Caption of the update dialog.
inline const QString sAktualizaceCaption = QStringLiteral("Chyba v definici přechodů");
// Heading: the transition definition is out of date.
inline const QString sAktualizaceNadpis = QStringLiteral("Definice přechodů není aktuální");
// Button that carries out the listed actions.
inline const QString sAktualizaceProvest = QStringLiteral("Provést potřebné akce");
// Button that leaves the cell as it is.
inline const QString sAktualizacePonechat = QStringLiteral("Ponechat políčko beze změny");
// The transition editor window and the link-name dialog
inline const QString sEditacePrechoduCaption = QStringLiteral("Editace přechodů mezi stránkami");
// Caption of the view-only form of the transition window.
inline const QString sZobrazeniPrechoduCaption = QStringLiteral("Zobrazení přechodů mezi stránkami");
// Hint for the page marker button.
inline const QString sHintZnackaStranka = QStringLiteral("Značka \"Stránka\"");
// Multi-line hint: returns to an already visited page along the path walked.
inline const QString sHintZnackaNavratNaStranku = QStringLiteral("Značka \"Návrat na stránku\" -\r\nnávrat na již navštívenou stránku\r\npo projité cestě");
// Multi-line hint: returns to the page that made the call.
inline const QString sHintZnackaNavratZVolani = QStringLiteral("Značka \"Návrat z volání\" - \r\nnávrat na stránku, ze které\r\nbylo provedeno volání");
// Hint for the end-of-test marker button.
inline const QString sHintZnackaKonecTestu = QStringLiteral("Značka \"Konec testu\"");
// Hint: starts a new link.
inline const QString sHintZnackaPropojka = QStringLiteral("Značka \"Propojka\" - \r\nzaloží novou propojku");
// Hint: a transition to an existing link.
inline const QString sHintZnackaKonecPropojeni = QStringLiteral("Značka \"Přechod na propojku\" - \r\npřechod na existující propojku");
// Hint for the page name field.
inline const QString sHintJmenoStranky = QStringLiteral("Jméno stránky testu");
// Hint for the name of the page to return to.
inline const QString sHintNavratNaStranku = QStringLiteral("Jméno stránky, na\rkterou se chcete vrátit");
// Hint for the name of an existing link.
inline const QString sHintExistujiciPropojka = QStringLiteral("Jméno existující propojky");
// Label of the zoom control.
inline const QString sMeritko = QStringLiteral("Měřítko");
// Hint giving the zoom range: 50 to 100 percent.
inline const QString sHintZoom = QStringLiteral("Změní měřítko (50-100%)\roblasti pro definici přechodů");
// Hint: draw no lines between links and their calls.
inline const QString sHintSpojniceNekreslit = QStringLiteral("Nekreslit spojnice mezi\rpropojkami a jejich voláními");
// Hint: draw lines only for the selected link.
inline const QString sHintSpojniceVybrane = QStringLiteral("Kreslit spojnice pouze mezi vybranou\rpropojkou a jejími voláními");
// Hint: always draw lines between links and their calls.
inline const QString sHintSpojniceVzdy = QStringLiteral("Vždy kreslit spojnice mezi\rpropojkami a jejich voláními");
// Menu: show a preview of the page.
inline const QString sUkazatNahledStranky = QStringLiteral("Ukázat náhled stránky");
// Menu: delete the marker.
inline const QString sSmazatZnacku = QStringLiteral("Smazat značku");
// Menu: add a row before; the ellipsis means a further choice follows.
inline const QString sPridatRadekPred = QStringLiteral("Přidat řádek před...");
// Menu: add a row after.
inline const QString sPridatRadekZa = QStringLiteral("Přidat řádek za...");
// Menu: remove an empty row.
inline const QString sOdstranitPrazdnyRadek = QStringLiteral("Odstranit prázdný řádek");
// Menu: add columns after.
inline const QString sPridatSloupceZa = QStringLiteral("Přidat sloupce za...");
// Menu: add columns before.
inline const QString sPridatSloupcePred = QStringLiteral("Přidat sloupce před...");
// Menu: remove empty columns.
inline const QString sOdstranitPrazdneSloupce = QStringLiteral("Odstranit prázdné sloupce");
// Hint: removes surplus empty rows.
inline const QString sHintOdstranPrebytecneRadky = QStringLiteral("Odstraní přebytečné (prázdné) řádky\rz oblasti pro definici přechodů");
// Caption of the update command.
inline const QString sAktualizacePrechodu = QStringLiteral("Aktualizace přechodů");
// Hint: updates the transitions to match the pages as they really are.
inline const QString sHintAktualizacePrechodu = QStringLiteral("Provede aktualizaci přechodů podle\rskutečného stavu na stránkách testu");
// A page name must be chosen first.
inline const QString sNejprveJmenoStranky = QStringLiteral("Nejprve musíte vybrat jméno stránky!");
// A link name must be chosen first.
inline const QString sNejprveJmenoPropojeni = QStringLiteral("Nejprve musíte vybrat jméno propojení!");
// List entry in angle brackets that stands for a link not yet created.
inline const QString sNovaPropojka = QStringLiteral("<nová>");
// Short caption of a return marker.
inline const QString sZnackaNavrat = QStringLiteral("Návrat");
// Short caption of an end marker.
inline const QString sZnackaKonec = QStringLiteral("Konec");
// Caption of the new link dialog.
inline const QString sNovePropojeniCaption = QStringLiteral("Založení nového propojení");
// Prompt that caps a new link's name at 8 characters.
inline const QString sJmenoNovehoPropojeni = QStringLiteral("Jméno nového propojení (max. 8 znaků):");
// One %s, the rejected link name.
inline const QString sNeplatneJmenoPropojeni = QStringLiteral("'%s' není platné jméno propojení!");
// One %s, a link name already in use.
inline const QString sPropojeniExistuje = QStringLiteral("Propojení jménem '%s' už existuje!");
// Button caption.
inline const QString sPrechodyOK = QStringLiteral("OK");
// Cancel button caption.
inline const QString sPrechodyStorno = QStringLiteral("Storno");


// Action building
inline const QString sAkceDlgOK = QStringLiteral("OK");
// Cancel button caption of the action dialogs.
inline const QString sAkceDlgStorno = QStringLiteral("Storno");
// The action-list tree
inline const QString sChybaNacitaniStromuAkci = QStringLiteral("Při načítání stromu akcí došlo k chybě!");
// Only one action can be edited at a time.
inline const QString sNelzeEditovatViceAkci = QStringLiteral("Nelze editovat více akcí najednou!\rVyberte pouze jednu akci.");
// Asks before deleting all marked actions.
inline const QString sOpravduSmazatAkce = QStringLiteral("Chcete opravdu smazat všechny označené akce?");
// Selected actions cannot be moved back into the selection itself.
inline const QString sPresunDoVyberu = QStringLiteral("Vybrané akce nemůžete přesunout opět do výběru!");
// Refusals of a selection, per operation (add condition, add loop, delete, move) and per test.
inline const QString sVyberPodminkaNic = QStringLiteral("Nejprve musíte vybrat akce, ke kterým chcete podmínku přidat!");
// Each operation has five refusals, named by suffix: Nic when nothing is selected, Urovne when the
// first and last actions lie on different levels, Nizsi when an action between them lies lower,
// Prvni when the first is the end of a preceding block, Posledni when the last is the start of a
// following block.
inline const QString sVyberPodminkaUrovne = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože první a poslední akce ve výběru leží na různých úrovních!");
// Adding a condition: an action inside the selection lies on a lower level.
inline const QString sVyberPodminkaNizsi = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
// Adding a condition: the first selected action ends a preceding condition or loop.
inline const QString sVyberPodminkaPrvni = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
// Adding a condition: the last selected action starts a following condition or loop.
inline const QString sVyberPodminkaPosledni = QStringLiteral(
    "K vybraným akcím nelze přidat podmínku, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
// Adding a loop: nothing is selected.
inline const QString sVyberCyklusNic = QStringLiteral("Nejprve musíte vybrat akce, ke kterým chcete cyklus přidat!");
// Adding a loop: first and last lie on different levels.
inline const QString sVyberCyklusUrovne = QStringLiteral(
    "K vybraným akcím nelze přidat cyklu, protože první a poslední akce ve výběru leží na různých úrovních!");
// Adding a loop: an action inside lies lower.
inline const QString sVyberCyklusNizsi = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
// Adding a loop: the first action ends a preceding block.
inline const QString sVyberCyklusPrvni = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
// Adding a loop: the last action starts a following block.
inline const QString sVyberCyklusPosledni = QStringLiteral(
    "K vybraným akcím nelze přidat cyklus, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
// Deleting: nothing is selected.
inline const QString sVyberSmazatNic = QStringLiteral("Nejprve musíte vybrat akce, které chcete mazat!");
// Deleting: first and last lie on different levels.
inline const QString sVyberSmazatUrovne = QStringLiteral(
    "Vybrané akce nelze smazat, protože první a poslední akce ve výběru leží na různých úrovních!");
// Deleting: an action inside lies lower.
inline const QString sVyberSmazatNizsi = QStringLiteral(
    "Vybrané akce nelze smazat, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
// Deleting: the first action ends a preceding block.
inline const QString sVyberSmazatPrvni = QStringLiteral(
    "Vybrané akce nelze smazat, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
// Deleting: the last action starts a following block.
inline const QString sVyberSmazatPosledni = QStringLiteral(
    "Vybrané akce nelze smazat, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
// Moving: nothing is selected.
inline const QString sVyberPresunNic = QStringLiteral("Nejprve musíte vybrat akce, které chcete přesunout!");
// Moving: first and last lie on different levels.
inline const QString sVyberPresunUrovne = QStringLiteral(
    "Vybrané akce nelze přesunout, protože první a poslední akce ve výběru leží na různých úrovních!");
// Moving: an action inside lies lower.
inline const QString sVyberPresunNizsi = QStringLiteral(
    "Vybrané akce nelze přesunout, protože nějaká akce mezi první a poslední akcí ve výběru leží na nižší úrovni!");
// Moving: the first action ends a preceding block.
inline const QString sVyberPresunPrvni = QStringLiteral(
    "Vybrané akce nelze přesunout, protože jako první akce je vybrán konec předcházející podmínky nebo cyklu!");
// Moving: the last action starts a following block.
inline const QString sVyberPresunPosledni = QStringLiteral(
    "Vybrané akce nelze přesunout, protože jako poslední akce je vybrán začátek následující podmínky nebo cyklu!");
// Commands of the tree's toolbar and popup menu, with their hints
inline const QString sAkceNovaAkce = QStringLiteral("Nová akce");
// Two-line hint: adds a new action to the list.
inline const QString sAkceNovaAkceHint = QStringLiteral("Přidá novou akci\r\ndo seznamu");
// Command caption.
inline const QString sAkceEditovatAkci = QStringLiteral("Editovat akci");
// Hint: changes the selected action.
inline const QString sAkceEditovatAkciHint = QStringLiteral("Změní vybranou akci\r\nv seznamu");
// Singular caption, used when one action is selected.
inline const QString sAkceOdstranitAkci = QStringLiteral("Odstranit akci");
// Plural caption, used when several are selected.
inline const QString sAkceOdstranitAkce = QStringLiteral("Odstranit akce");
// Hint: deletes the selected action.
inline const QString sAkceOdstranitAkciHint = QStringLiteral("Vymaže vybranou akci\r\nze seznamu");
// Adds an empty condition.
inline const QString sAkceNovaPodminka = QStringLiteral("Nová prádná podmínka");
// Wraps the selected actions in a condition.
inline const QString sAkcePodminkaProVybrane = QStringLiteral("Definovat podmínku pro vybrané akce");
// Command caption.
inline const QString sAkceEditovatPodminku = QStringLiteral("Editovat podmínku");
// Removes the condition.
inline const QString sAkceSmazatPodminku = QStringLiteral("Odstranit podmínku");
// Adds an empty loop.
inline const QString sAkceNovyCyklus = QStringLiteral("Nový prázdný cyklus");
// Wraps the selected actions in a loop.
inline const QString sAkceCyklusProVybrane = QStringLiteral("Definovat cyklus pro vybrané akce");
// Command caption.
inline const QString sAkceEditovatCyklus = QStringLiteral("Editovat cyklus");
// Removes the loop.
inline const QString sAkceSmazatCyklus = QStringLiteral("Odstranit cyklus");
// Generic caption for any item.
inline const QString sAkceEditovat = QStringLiteral("Editovat");
// Hint: changes the selected item.
inline const QString sAkceEditovatHint = QStringLiteral("Změní vybranou položku\r\nv seznamu");
// Generic caption.
inline const QString sAkceOdstranit = QStringLiteral("Odstranit");
// Hint: removes the selected item.
inline const QString sAkceOdstranitHint = QStringLiteral("Odstraní vybranou položku\r\nze seznamu");
// The action dialog
inline const QString sSestaveniAkce = QStringLiteral("Sestavení akce");
// Placeholder for an empty action choice, ending in an ellipsis; compare sNeniVybranaAkce, which
// ends with "!".
inline const QString sNeniVybranaAkce3 = QStringLiteral("Není vybraná žádná akce...");
// Label of the left field.
inline const QString sPolePromenna = QStringLiteral("Proměnná");
// The assignment sign shown between the variable and expression fields.
inline const QString sPrirazeniZnak = QStringLiteral(":=");
// Label of the right field.
inline const QString sPoleVyraz = QStringLiteral("Výraz");
// Shown when the chosen action takes no parameters.
inline const QString sAkceBezParametru = QStringLiteral("Akce nemá žádné parametry");
// Label of the countdown name parameter.
inline const QString sJmenoBudiku = QStringLiteral("Jméno komponenty BUDÍK:");
// Label of the end name parameter.
inline const QString sNazevKonceStranky = QStringLiteral("Název konce stránky:");
// Label of the call name parameter.
inline const QString sNazevVolaniStranky = QStringLiteral("Název volání stránky:");
// Pause label; sMilisekund follows the number field.
inline const QString sPozastavitNa = QStringLiteral("Běh aplikace pozastavit na");
// Unit after the pause field.
inline const QString sMilisekund = QStringLiteral("milisekund");
// Label of the record text parameter.
inline const QString sTextDoZaznamu = QStringLiteral("Text, který se má do záznamu zapsat:");
// Label of the file name parameter.
inline const QString sPoleNazevSouboru = QStringLiteral("Název souboru:");
// Label of the recipient field.
inline const QString sAdresat = QStringLiteral("Adresát:");
// Label of the sender field.
inline const QString sOdesilatel = QStringLiteral("Odesílatel:");
// Label of the subject field.
inline const QString sVec = QStringLiteral("Věc:");
// Label of the server field.
inline const QString sSmtpServer = QStringLiteral("SMTP server:");
// Label of the user name field.
inline const QString sJmenoUzivatele = QStringLiteral("Jméno uživatele:");
// Default subject of the sent record.
inline const QString sVecZaznamu = QStringLiteral("Quilora - Záznam o průběhu testu");
// Hint: the address the record is sent to.
inline const QString sAdresatHint = QStringLiteral("E-mailová adresa, na kterou\r\nse má záznam zaslat");
// Hint: the sender's address.
inline const QString sOdesilatelHint = QStringLiteral("E-mailová adresa odesílatele");
// Hint: the subject of the message.
inline const QString sVecHint = QStringLiteral("Věc (předmět, subject)\r\nodesílaného e-mailu");
// Hint: the server through which the message is sent.
inline const QString sSmtpServerHint = QStringLiteral("Adresa SMTP serveru, pomocí\r\nkteré se má e-mail zaslat");
// Hint: the user account on that server.
inline const QString sJmenoUzivateleHint = QStringLiteral("Uživatelský účet na SMTP serveru,\r\npřes který se má e-mail odeslat");
// Heading without a name.
inline const QString sParametryAkce = QStringLiteral("Parametry akce:");
// One %s, the action's name.
inline const QString sParametryAkceS = QStringLiteral("Parametry akce '%s':");
// Caption of the build-action button.
inline const QString sSestavitAkci = QStringLiteral("Sestavit akci");
// Hint: builds the action through a menu.
inline const QString sSestavitAkciHint = QStringLiteral("Umožní jednoduše sestavit\r\npožadovanou akci pomocí menu");
// Refusal when no action is chosen.
inline const QString sNeniVybranaAkce = QStringLiteral("Není vybraná žádná akce!");
// An end name may not start with spaces.
inline const QString sKonecMezery = QStringLiteral("Název konce stránky nesmí začínat mezerami!");
// On an ordinary page an end name may not start with '_', because that prefix is kept for the
// master page.
inline const QString sKonecPodtrzitko = QStringLiteral(
    "Název konce stránky nesmí začínat podtržítkem (tyto názvy jsou vyhraženy pro názvy konců na předloze stránek)!");
// On the master page an end name must start with '_', the reverse of the rule above.
inline const QString sKonecPredloha =
    QStringLiteral("Název konce stránky, který je místěn na předloze stránek, musí začínat podtržítkem!");
// Left side is not a valid expression; the trailing space keeps appended text apart.
inline const QString sPrirazeniLeva = QStringLiteral("Na levé straně přiřazení není korektní výraz! ");
// Same wording as sNekorektniPravaStrana.
inline const QString sPrirazeniPrava = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
// One %s, the rejected component name.
inline const QString sNeplatneJmenoKomponenty = QStringLiteral("'%s' není platné jméno komponenty!");
// The file name for saving the record is missing.
inline const QString sNeniNazevSouboru = QStringLiteral("Není zadán název souboru, do kterého se má záznam uložit!");
// The file name may not carry an extension, because one is added automatically.
inline const QString sNazevSouboruSPriponou = QStringLiteral(
    "U jména souboru, do kterého bude uložen záznam, nelze uvádět příponu, ta se doplní automaticky!");
// The recipient's address is missing.
inline const QString sNeniAdresat = QStringLiteral("Není zadána e-mailová adresa adresáta!");
// The sender's address is missing.
inline const QString sNeniOdesilatel = QStringLiteral("Není zadána e-mailová adresa odesílatele!");
// The server address is missing.
inline const QString sNeniSmtpServer = QStringLiteral("Není zadána adresa SMTP serveru!");
// Same three rules as for ends, applied to call names: no leading spaces.
inline const QString sVolaniMezery = QStringLiteral("Název volání stránky nesmí začínat mezerami!");
// No leading '_' on an ordinary page.
inline const QString sVolaniPodtrzitko = QStringLiteral(
    "Název volání stránky nesmí začínat podtržítkem (tyto názvy jsou vyhraženy pro názvy volání na předloze stránek)!");
// A leading '_' is required on the master page.
inline const QString sVolaniPredloha =
    QStringLiteral("Název volání stránky, které je místěno na předloze stránek, musí začínat podtržítkem!");
// The number of seconds must be an integer.
inline const QString sPocetSekund = QStringLiteral("Počet sekund musí být celé číslo!");
// Characters that the parameter syntax has no way to carry
inline const QString sHvezdickaVPoli =
    QStringLiteral("Znak '*' nelze v tomto poli použít, protože odděluje údaje pro odeslání záznamu!");
// A control character would end or cut the server's command line: a lenient server takes what follows
// as a second command (another recipient).
inline const QString sRidiciZnakVPoli =
    QStringLiteral("Toto pole nesmí obsahovat řídicí znaky (konec řádku, tabulátor ani jiné neviditelné znaky)!");
// Neither ':' nor '=' may appear on the left side; together they make up the sPrirazeniZnak sign.
inline const QString sLevaStranaZnaky =
    QStringLiteral("Levá strana přiřazení nesmí obsahovat znaky ':' a '='!");
// '<', '=' and '>' are kept for the comparison itself.
inline const QString sZnakyPorovnani =
    QStringLiteral("Výraz v podmínce nesmí obsahovat znaky '<', '=' a '>', ty jsou vyhrazeny pro porovnání!");
// Both sides of a comparison must be numbers, or both must be text.
inline const QString sRuzneTypyStran =
    QStringLiteral("Levá a pravá strana podmínky musí být obě číselné nebo obě textové!");
// '\\' in the source is one backslash in the text, which separates the parts of a question
// condition.
inline const QString sLomitkoVDotazu =
    QStringLiteral("Text dotazu nesmí obsahovat znak '\\', ten odděluje části podmínky!");
// Both the backslash and ';' separate parts of a question condition.
inline const QString sZnakyVTlacitku =
    QStringLiteral("Text tlačítka nesmí obsahovat znaky '\\' a ';', ty oddělují části podmínky!");
// A comma separates the data in the transition definition.
inline const QString sCarkaVNazvuKonce =
    QStringLiteral("Název konce stránky nesmí obsahovat čárku, ta odděluje údaje v definici přechodů!");
// Same comma rule for call names.
inline const QString sCarkaVNazvuVolani =
    QStringLiteral("Název volání stránky nesmí obsahovat čárku, ta odděluje údaje v definici přechodů!");
// The condition and loop dialogs
inline const QString sSestaveniPodminky = QStringLiteral("Sestavení podmínky akce");
// Group caption.
inline const QString sTypPodminky = QStringLiteral("Typ podmínky");
// Radio choice: comparison.
inline const QString sPorovnani = QStringLiteral("porovnání");
// Hint: compares the left and right expressions.
inline const QString sPorovnaniHint = QStringLiteral("Porovnávací podmínka - porovná výrazy\r\nuvedené na levé a pravé straně");
// Radio choice: a question to the user.
inline const QString sDotazKUzivateli = QStringLiteral("dotaz k uživateli");
// Hint: shows a question and continues according to the button pressed.
inline const QString sDotazKUzivateliHint = QStringLiteral(
    "Podmínka s dotazem k uživateli - zobrazí dotaz a pokračuje\r\nv závislosti na tlačítku stisknutém uživatelem");
// Field label.
inline const QString sLevaStrana = QStringLiteral("Levá strana");
// Field label.
inline const QString sPolePodminka = QStringLiteral("Podmínka");
// Field label.
inline const QString sPravaStrana = QStringLiteral("Pravá strana");
// Label of the question text.
inline const QString sTextDotazu = QStringLiteral("Text dotazu:");
// Hint: up to four buttons, each with its own text.
inline const QString sTlacitkaHint = QStringLiteral("Uživatelská tlačítka - můžete definovat\r\naž čtyři tlačítka s různými texty");
// Choice of the standard yes/no buttons.
inline const QString sTlacitkaAnoNe = QStringLiteral("Tlačítka ANO/NE");
// Hint: the two standard buttons.
inline const QString sTlacitkaAnoNeHint = QStringLiteral("Standardní dvě tlačítka ANO a NE");
// Choice of custom buttons.
inline const QString sVlastniTlacitka = QStringLiteral("Vlastní tlačítka");
// Label: which answer makes the condition true.
inline const QString sSplnenaPriOdpovedi = QStringLiteral("Podmínka je splněna při odpovědi");
// Hint for that choice.
inline const QString sSplnenaPriOdpovediHint = QStringLiteral("Při jaké odpovědi uživatele\r\nbude podmínka splněna");
// One %s, the button's number: 2 gives "Tlačítko č.2:".
inline const QString sTlacitkoC = QStringLiteral("Tlačítko č.%s:");
// Label of the check box beside each button.
inline const QString sPodminkaSplnena = QStringLiteral("Podmínka splněna");
// One %s, an ordinal word from sTlacitkoPrvni to sTlacitkoCtvrte; "první" ends the hint with
// "…stiskne první tlačítko".
inline const QString sPodminkaSplnenaHint = QStringLiteral("Podmínka bude splněna, pokud\r\nuživatel stiskne %s tlačítko");
// First of the four ordinal words that fit sPodminkaSplnenaHint.
inline const QString sTlacitkoPrvni = QStringLiteral("první");
// Second ordinal.
inline const QString sTlacitkoDruhe = QStringLiteral("druhé");
// Third ordinal.
inline const QString sTlacitkoTreti = QStringLiteral("třetí");
// Fourth ordinal; four buttons at most.
inline const QString sTlacitkoCtvrte = QStringLiteral("čtvrté");
// The expression is written wrongly.
inline const QString sChybneZapsanyVyraz = QStringLiteral("Chybně zapsaný výraz!");
// With custom buttons, at least one needs a text.
inline const QString sVyplnteTlacitko =
    QStringLiteral("Při definici vlastních textů tlačítek musíte vyplnit text alespoň na jednom tlačítku!");
// Buttons must be filled from the first one with no gaps: texts on 1 and 3 with 2 empty are
// refused, while 1 and 2 filled with 3 and 4 empty are accepted.
inline const QString sVynechaneTlacitko = QStringLiteral(
    "Při definici vlastních textů tlačítek není možné vynechat některé tlačítko (s výjimkou nevyplněných tlačítek na konci)!");
// A button needs a text.
inline const QString sTlacitkoBezTextu = QStringLiteral("U tlačítka musí být vyplněn text!");
// Caption of the loop dialog.
inline const QString sSestaveniCyklu = QStringLiteral("Sestavení cyklu");
// Group caption.
inline const QString sTypCyklu = QStringLiteral("Typ cyklu");
// Choice: a fixed number of repeats.
inline const QString sCyklusFor = QStringLiteral("pevný počet opakování");
// Hint for the fixed count.
inline const QString sCyklusForHint = QStringLiteral("Cyklus s pevně daným\r\npočtem opakování");
// Choice: controlled by a condition.
inline const QString sCyklusWhile = QStringLiteral("řízený podmínkou");
// Hint: repeats while the condition holds.
inline const QString sCyklusWhileHint = QStringLiteral("Cyklus řízený podmínkou - opakuje\r\nse tak dlouho, dokud podmínka platí");
// Label before the count field.
inline const QString sPoleOpakuj = QStringLiteral("Opakuj");
// Hint of the count field.
inline const QString sPocetOpakovaniHint = QStringLiteral("Počet opakování cyklu");
// Unit after the count field.
inline const QString sPoleKrat = QStringLiteral("krát");
// Label of the condition field.
inline const QString sOpakujDokud = QStringLiteral("Opakuj dokud platí podmínka:");
// The repeat count must be an integer.
inline const QString sPocetOpakovaniCele = QStringLiteral("Počet opakování cyklu musí být celé číslo!");
// Caption when a condition is deleted.
inline const QString sSmazaniPodminky = QStringLiteral("Potvrzení - smazání podmínky akcí");
// Text of that confirmation.
inline const QString sSmazaniPodminkyText = QStringLiteral("Chystáte se smazat podmínku akcí.");
// Caption when a loop is deleted.
inline const QString sSmazaniCyklu = QStringLiteral("Potvrzení - smazání cyklu");
// Text of that confirmation.
inline const QString sSmazaniCykluText = QStringLiteral("Chystáte se smazat cyklus.");
// Asks what happens to the actions inside; sTakeVymazat and sPonechat are the two answers.
inline const QString sAkceKterychSeTyka = QStringLiteral("Akce, kterých se tato podmínka týká, chcete:");
// Answer: delete them too.
inline const QString sTakeVymazat = QStringLiteral("také vymazat");
// Answer: keep them.
inline const QString sPonechat = QStringLiteral("ponechat");
// The action-building menu
inline const QString sZmenUmisteni = QStringLiteral("Změň umístění");
// Submenu item; with the two below it reads "Změň umístění › umísti na pozici › vodorovně".
inline const QString sUmistiNaPozici = QStringLiteral("umísti na pozici");
// Horizontal direction.
inline const QString sVodorovne = QStringLiteral("vodorovně");
// Vertical direction.
inline const QString sSvisle = QStringLiteral("svisle");
// Submenu: move, followed by one of the four directions.
inline const QString sPosun = QStringLiteral("posuň");
// Direction left.
inline const QString sDoleva = QStringLiteral("doleva");
// Direction right.
inline const QString sDoprava = QStringLiteral("doprava");
// Direction up.
inline const QString sNahoru = QStringLiteral("nahoru");
// Direction down.
inline const QString sDolu = QStringLiteral("dolů");
// Menu: change size, then width or height.
inline const QString sZmenVelikost = QStringLiteral("Změň velikost");
// Accusative form, "width", after sZmenVelikost.
inline const QString sSirku = QStringLiteral("šířku");
// Accusative form, "height".
inline const QString sVysku = QStringLiteral("výšku");
// Show the component.
inline const QString sUkaz = QStringLiteral("Ukaž");
// Hide the component.
inline const QString sSchovej = QStringLiteral("Schovej");
// Change the text.
inline const QString sZmenText = QStringLiteral("Změň text");
// Change the caption.
inline const QString sZmenNadpis = QStringLiteral("Změň nadpis");
// Enable.
inline const QString sPovol = QStringLiteral("Povol");
// Disable.
inline const QString sZakaz = QStringLiteral("Zakaž");
// Reveal the answers.
inline const QString sProzradOdpovedi = QStringLiteral("Prozraď odpovědi");
// Cancel the revealing.
inline const QString sZrusProzrazeni = QStringLiteral("Zruš prozrazení odpovědí");
// Set the countdown's time limit.
inline const QString sNastavCasovyLimit = QStringLiteral("Nastav časový limit");
// Set the countdown's current time.
inline const QString sNastavAktualniCas = QStringLiteral("Nastav aktuální čas");
// Start.
inline const QString sSpust = QStringLiteral("Spusť");
// Stop.
inline const QString sZastav = QStringLiteral("Zastav");
// Change the interval bounds, then sDolniMez or sHorniMez.
inline const QString sZmenMeze = QStringLiteral("Změň meze intervalu");
// Lower bound.
inline const QString sDolniMez = QStringLiteral("dolní mez");
// Upper bound.
inline const QString sHorniMez = QStringLiteral("horní mez");
// Submenu of page actions.
inline const QString sMenuStranka = QStringLiteral("Stránka");
// Same wording as sAkceZakazNazev.
inline const QString sZakazOdpovidat = QStringLiteral("Zakaž odpovídat na stránce");
// Same wording as sAkcePovolNazev.
inline const QString sPovolOdpovidat = QStringLiteral("Povol odpovídat na stránce");
// Same wording as sAkceBodyNazev.
inline const QString sPrictiBody = QStringLiteral("Přičti body za stránku");
// Same wording as sAkceBodycNazev.
inline const QString sPrictiBodyDleCasu = QStringLiteral("Přičti body za stránku dle času");
// This menu calls the record a "deník" (diary), where the catalogue says "záznam".
inline const QString sZalozDenik = QStringLiteral("Založ nový deník");
// Write text into the record.
inline const QString sZapisTextDoDeniku = QStringLiteral("Zapiš text do deníku");
// Write the results into the record.
inline const QString sZapisVysledkyDoDeniku = QStringLiteral("Zapiš výsledky do deníku");
// Same as sAkceKonNazev.
inline const QString sMenuKonecStranky = QStringLiteral("Konec stránky");
// Same as sAkceVolNazev.
inline const QString sMenuVolaniStranky = QStringLiteral("Volání stránky");
// Submenu of variables.
inline const QString sMenuPromenne = QStringLiteral("Proměnné");
// Set the value.
inline const QString sNastavHodnotu = QStringLiteral("Nastav hodnotu");
// Increase the value.
inline const QString sZvetsiHodnotu = QStringLiteral("Zvětši hodnotu");
// Decrease the value.
inline const QString sZmensiHodnotu = QStringLiteral("Zmenši hodnotu");
// Variable.
inline const QString sMenuPromenna = QStringLiteral("Proměnná");
// Feminine adjective "text" agreeing with "proměnná".
inline const QString sMenuTextova = QStringLiteral("textová");
// Feminine adjective "numeric".
inline const QString sMenuCiselna = QStringLiteral("číselná");
// Questions of the prompts
inline const QString sQNazevKonce = QStringLiteral("Název konce stránky:");
// Question for the call name.
inline const QString sQNazevVolani = QStringLiteral("Název volání stránky:");
// One %s, the countdown's name.
inline const QString sQCasovyLimit = QStringLiteral("Nový časový limit pro budík '%s':");
// One %s, the countdown's name.
inline const QString sQAktualniCas = QStringLiteral("Nový aktuální čas pro budík '%s':");
// One %s, the component; "komp." is abbreviated in the text itself.
inline const QString sQNadpis = QStringLiteral("Nový nadpis pro komp. '%s':");
// One %s, the component.
inline const QString sQText = QStringLiteral("Nový text pro komp. '%s':");
// One %s, the component.
inline const QString sQSirka = QStringLiteral("Nová šířka komponenty '%s':");
// One %s, the component.
inline const QString sQVyska = QStringLiteral("Nová výška komponenty '%s':");
// One %s; the distance from the page's left edge.
inline const QString sQLevyOkraj = QStringLiteral("Nová vzdálenost komponenty '%s' od levého okraje stránky:");
// One %s; the distance from the page's top edge.
inline const QString sQHorniOkraj = QStringLiteral("Nová vzdálenost komponenty '%s' od horního okraje stránky:");
// One %s; the amount of the shift follows the colon.
inline const QString sQDoleva = QStringLiteral("Posunout komponentu '%s' doleva o:");
// One %s, moving right.
inline const QString sQDoprava = QStringLiteral("Posunout komponentu '%s' doprava o:");
// One %s, moving up.
inline const QString sQNahoru = QStringLiteral("Posunout komponentu '%s' nahoru o:");
// One %s, moving down.
inline const QString sQDolu = QStringLiteral("Posunout komponentu '%s' dolů o:");
// No colon, unlike the other questions.
inline const QString sQDolniMez = QStringLiteral("Nová dolní mez");
// No colon.
inline const QString sQHorniMez = QStringLiteral("Nová horní mez");
// One %s, the variable, with no quotes around it.
inline const QString sQHodnotaPromenne = QStringLiteral("Nová hodnota proměnné %s:");
// One %s; the amount of the increase follows.
inline const QString sQZvetsiPromennou = QStringLiteral("Zvětši hodnotu proměnné %s o:");
// One %s; the amount of the decrease follows.
inline const QString sQZmensiPromennou = QStringLiteral("Zmenši hodnotu proměnné %s o:");
// Question for the record's file name.
inline const QString sQSouborDeniku = QStringLiteral("Název souboru deníku:");
// Question for the record's text.
inline const QString sQTextDeniku = QStringLiteral("Text pro zápis do deníku:");
// One %s, the rejected input.
inline const QString sNeniCeleCislo = QStringLiteral("'%s' není celé číslo!");
// One %s, the rejected input.
inline const QString sNeniRealneCislo = QStringLiteral("'%s' není reálné číslo!");
// The prompts
inline const QString sVstupCelehoCisla = QStringLiteral("Vstup celého čísla");
// Prompt of the integer dialog.
inline const QString sZadejteCeleCislo = QStringLiteral("Zadejte celé číslo:");
// Caption of the real number dialog.
inline const QString sVstupRealnehoCisla = QStringLiteral("Vstup reálného čísla");
// Prompt of the real number dialog.
inline const QString sZadejteRealneCislo = QStringLiteral("Zadejte reálné číslo:");
// Caption of the string dialog.
inline const QString sVstupRetezce = QStringLiteral("Vstup řetězce");
// Prompt of the string dialog.
inline const QString sZadejteRetezec = QStringLiteral("Zadejte řetězec:");


// Property dialogs of pages, buttons, images and rich texts
inline const QString sZalozkaKomentare = QStringLiteral("Komentáře");
// Tab caption: image.
inline const QString sZalozkaObrazek = QStringLiteral("Obrázek");
// Tab caption: colour gradient.
inline const QString sZalozkaPrechod = QStringLiteral("Barevný přechod");
// Tab caption: text.
inline const QString sZalozkaText = QStringLiteral("Text");
// Hint: whether the component is visible after start.
inline const QString sViditelnaHint = QStringLiteral("Zda bude komponenta\r\npo spuštění viditelná");
// The action list cannot be edited here.
inline const QString sAkceNelzeUpravit = QStringLiteral("Seznam akcí zde nelze upravit.");
// The page dialog
inline const QString sStrankaTitulek = QStringLiteral("STRÁNKA");
// Capitalised title for the master page.
inline const QString sPredlohaTitulek = QStringLiteral("PŘEDLOHA STRÁNEK");
// Label: what to take from the master page.
inline const QString sZPredlohyPouzit = QStringLiteral("Z předlohy stránek použít");
// Group caption.
inline const QString sUmisteniStranky = QStringLiteral("Umístění stránky");
// Ends with \r\n so that one of the nine position texts below forms the second line: with
// sHintCenter it reads "…umístěna" then "uprostřed obrazovky".
inline const QString sUmisteniStrankyHint = QStringLiteral("Stránka bude automaticky umístěna\r\n");
// Position: top left corner.
inline const QString sHintTopLeft = QStringLiteral("v levém horním rohu obrazovky");
// Position: middle of the top edge.
inline const QString sHintTop = QStringLiteral("uprostřed u horního okraje obrazovky");
// Position: top right corner.
inline const QString sHintTopRight = QStringLiteral("v pravém horním rohu obrazovky");
// Position: middle of the right edge.
inline const QString sHintRight = QStringLiteral("uprostřed u pravého okraje obrazovky");
// Position: bottom right corner.
inline const QString sHintBottomRight = QStringLiteral("v pravém dolním rohu obrazovky");
// Position: middle of the bottom edge.
inline const QString sHintBottom = QStringLiteral("uprostřed u dolního okraje obrazovky");
// Position: bottom left corner.
inline const QString sHintBottomLeft = QStringLiteral("v levém dolním rohu obrazovky");
// Position: middle of the left edge.
inline const QString sHintLeft = QStringLiteral("uprostřed u levého okraje obrazovky");
// Position: centre of the screen.
inline const QString sHintCenter = QStringLiteral("uprostřed obrazovky");
// Fixed placement.
inline const QString sPevneUmisteni = QStringLiteral("Pevné umístění");
// Group caption.
inline const QString sVelikostStranky = QStringLiteral("Velikost stránky");
// Check box: show the title bar.
inline const QString sTitulkovyPruh = QStringLiteral("Zobrazovat titulkový pruh (nadpis stránky)");
// Group caption.
inline const QString sPozadiStranky = QStringLiteral("Pozadí stránky");
// Group caption.
inline const QString sUmisteniObrazku = QStringLiteral("Umístění obrázku");
// Group caption.
inline const QString sTvarStranky = QStringLiteral("Tvar stránky");
// Label of the comments field.
inline const QString sKomentareKeStrance = QStringLiteral("Komentáře ke stránce:");
// Shape hint: rectangle.
inline const QString sHintObdelnik = QStringLiteral("Obdélník");
// Two-line hint: rounded corners.
inline const QString sHintZaobleny = QStringLiteral("Obdélník se\r\nzaoblenými rohy");
// The button's version of the hint above; it differs only by the space before \r\n.
inline const QString sHintZaoblenyTlacitko = QStringLiteral("Obdélník se \r\nzaoblenými rohy");
// Two-line hint: bevelled corners.
inline const QString sHintZkoseny = QStringLiteral("Obdélník se\r\nzkosenými rohy");
// Shape hint: ellipse.
inline const QString sHintElipsa = QStringLiteral("Elipsa");
// Label of the rounding size.
inline const QString sZaobleniRohu = QStringLiteral("Zaoblení rohů:");
// Hint: size of the rounding.
inline const QString sZaobleniRohuHint = QStringLiteral("Velikost zaoblení rohů");
// Label of the bevel size.
inline const QString sZkoseniRohu = QStringLiteral("Zkosení rohů:");
// Hint: size of the bevel.
inline const QString sZkoseniRohuHint = QStringLiteral("Velikost zkosení rohů");
// The button dialog
inline const QString sTlacitkoTitulek = QStringLiteral("Komponenta TLAČÍTKO");
// Group caption.
inline const QString sTextNaTlacitku = QStringLiteral("Text na tlačítku");
// Hint: the button's font.
inline const QString sPismoTlacitkaHint = QStringLiteral("Písmo tlačítka");
// Two-line hint: text effects of the font.
inline const QString sEfektyTlacitkaHint = QStringLiteral("Textové efekty\r\npísma tlačítka");
// Colour label.
inline const QString sBarvaTlacitka = QStringLiteral("Barva tlačítka");
// Shape label.
inline const QString sTvarTlacitka = QStringLiteral("Tvar tlačítka");
// Hint: antialiasing for a better look, mainly of rounded shapes.
inline const QString sVyhlazovaniHint =
    QStringLiteral("Vyhlazování (antialiasing) hran pro lepší\r\nvzhled především zaoblených tvarů");
// Hint: choose an image for the button.
inline const QString sObrazekNaTlacitkoHint = QStringLiteral("Výběr obrázku na tlačítko");
// Label: number of images in the file.
inline const QString sPocetObrazku = QStringLiteral("Počet obrázků v souboru:");
// Hint: number of image variants in the file.
inline const QString sPocetObrazkuHint = QStringLiteral("Počet variant obrázku\r\nve zvoleném souboru");
// Shape: arrow left.
inline const QString sSipkaDoleva = QStringLiteral("Šipka doleva");
// Shape: arrow right.
inline const QString sSipkaDoprava = QStringLiteral("Šipka doprava");
// Shape: rectangle leaning left.
inline const QString sNaklonenyDoleva = QStringLiteral("Obdélník nakloněný\r\ndoleva");
// Shape: rectangle leaning right.
inline const QString sNaklonenyDoprava = QStringLiteral("Obdélník nakloněný\r\ndoprava");
// Label before the shape settings.
inline const QString sNastaveni = QStringLiteral("Nastavení:");
// Label: sharpness of the arrow.
inline const QString sOstrostSipky = QStringLiteral("Ostrost šipky:");
// Label: slant.
inline const QString sNakloneni = QStringLiteral("Naklonění:");
// Hint: amount of slant.
inline const QString sNakloneniHint = QStringLiteral("Velikost naklonění obdélníka");
// Image placed left of the text.
inline const QString sObrazekVlevo = QStringLiteral("Obrázek vlevo od textu");
// Image placed right of the text.
inline const QString sObrazekVpravo = QStringLiteral("Obrázek vpravo od textu");
// Image placed above the text.
inline const QString sObrazekNad = QStringLiteral("Obrázek nad textem");
// Image placed below the text.
inline const QString sObrazekPod = QStringLiteral("Obrázek pod textem");
// The image dialog
inline const QString sObrazekTitulek = QStringLiteral("Komponenta OBRÁZEK");
// Check box: automatic size.
inline const QString sAutoSize = QStringLiteral("Automatická změna velikosti");
// Hint: the component takes the image's size.
inline const QString sAutoSizeHint = QStringLiteral("Velikost komponenty se\r\npřizpůsobí velikosti obrázku");
// Group caption.
inline const QString sTypObrazku = QStringLiteral("Typ obrázku");
// Image sized to the component.
inline const QString sStretch = QStringLiteral("Velikost obrázku podle komponenty");
// Hint for stretching.
inline const QString sStretchHint = QStringLiteral("Velikost obrázku se přizpůsobí\r\nvelikosti komponenty");
// Image centred.
inline const QString sCenter = QStringLiteral("Obrázek ve středu");
// Hint for centring.
inline const QString sCenterHint = QStringLiteral("Obrázek bude umístěn\r\nve středu komponenty");
// Transparent background.
inline const QString sTransparent = QStringLiteral("Průhledné pozadí");
// Hint for transparency.
inline const QString sTransparentHint = QStringLiteral("Obrázek bude mít\r\nprůhledné pozadí");
// Image tiled.
inline const QString sTiled = QStringLiteral("Obrázek jako dlaždice");
// Hint: tiles fill the whole component.
inline const QString sTiledHint = QStringLiteral("Obrázek vyplní celou plochu\r\nkomponenty jako dlaždice");
// Hint: first gradient colour, or the background colour.
inline const QString sBarvaPozadiPrechoduHint = QStringLiteral("První barva přechodu\r\n(resp. barva pozadí)");
// Foreground colour label.
inline const QString sBarvaPopredi = QStringLiteral("Barva popředí");
// Hint: second gradient colour.
inline const QString sBarvaPoprediHint = QStringLiteral("Druhá barva přechodu");
// Label: number of gradient steps.
inline const QString sPocetKroku = QStringLiteral("Počet kroků:");
// Hint: number of colour steps between the two colours.
inline const QString sPocetKrokuHint = QStringLiteral("Počet barevných mezistupňů\r\nv přechodu");
// Hint: load an image from disk.
inline const QString sNahratZDiskuHint = QStringLiteral("Nahraje obrázek\r\nz disku");
// Hint: save the image to disk.
inline const QString sUlozitNaDiskHint = QStringLiteral("Uloží obrázek\r\nna disk");
// Hint: cut the image to the clipboard.
inline const QString sVyjmoutObrazekHint = QStringLiteral("Vyjme obrázek\r\ndo schránky");
// Hint: copy the image to the clipboard.
inline const QString sKopirovatObrazekHint = QStringLiteral("Zkopíruje obrázek\r\ndo schránky");
// Hint: paste the image from the clipboard.
inline const QString sVlozitObrazekHint = QStringLiteral("Vloží obrázek\r\nze schránky");
// Hint: delete the image.
inline const QString sVymazatObrazekHint = QStringLiteral("Vymaže obrázek");
// Hint: a click on the image sets the transparent colour.
inline const QString sPruhlednaBarvaHint = QStringLiteral("Po kliknutí na obrázek\r\nnastaví průhlednou barvu");
// The clipboard holds no image of a known format.
inline const QString sSchrankaBezObrazku = QStringLiteral("Schránka neobsahuje obrázek známého formátu!");
// Shown in parentheses when there is no image.
inline const QString sObrazekNeni = QStringLiteral("(není)");
// Pairs of caption and patterns, all joined by '|', with patterns inside a pair separated by ';'.
// This differs from Qt's own filter list, which separates entries with ";;".
inline const QString sVsechnyObrazkyFiltr = QStringLiteral(
    "Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "Obrázky formátu CompuServe GIF Image (*.gif)|*.gif|Obrázky formátu JPEG (*.jpg;*jpeg)|*.jpg;*.jpeg|"
    "Bitmapy (*.bmp)|*.bmp|Ikony (*.ico)|*.ico|Obrázky formátu Enhanced Metafile (*.emf)|*.emf|"
    "Obrázky formátu Metafile (*.wmf)|*.wmf");
// The rich-text dialog
inline const QString sRtfTitulek = QStringLiteral("Komponenta TEXT");
// Hint: text background colour.
inline const QString sBarvaPozadiTextuHint = QStringLiteral("Barva pozadí textu");
// Two caption|pattern pairs in the same '|' form as the image filter.
inline const QString sRtfFiltr = QStringLiteral("Soubory formátu RTF (*.RTF)|*.RTF|Textové soubory (*.TXT)|*.TXT");
// One %s, the file to overwrite; a yes/no question.
inline const QString sPrepsatSoubor = QStringLiteral("Chcete přepsat soubor %s ?");
// The component clipboard and paste
inline const QString sChybaPriVkladaniKomponenty = QStringLiteral("Chyba při vkládání komponenty ze schránky!");
// One %s, the component that cannot go onto the master page.
inline const QString sKomponentuNelzeVlozitNaPredlohu = QStringLiteral("Komponentu '%s' nelze vložit na předlohu stránek.");


// The test container and the editing password
inline const QString sChybneHeslo = QStringLiteral("Chybné heslo!");
// One %s, the reason, in parentheses on the next line.
inline const QString sChybaPriNahravaniTestu = QStringLiteral("Při nahrávání testu došlo k chybě!\r(%s)");
// Five %s: actual columns and rows, then the limits on columns, rows and cells.
inline const QString sMrizkaPrechoduPrilisVelka = QStringLiteral("Mřížka přechodů o %s sloupcích a %s řádcích je příliš velká: může mít nejvýše %s sloupců, %s řádků a %s políček!");
// Four %s: line number, the line's text in quotes, then the grid's columns and rows.
inline const QString sPrechodMimoMrizku = QStringLiteral("Řádek %s definice přechodů (\"%s\") míří mimo mřížku přechodů o %s sloupcích a %s řádcích!");
// Two %s: line number and text; that line belongs to a cell with no page.
inline const QString sPrechodBezStranky = QStringLiteral("Řádek %s definice přechodů (\"%s\") patří k políčku, na kterém není stránka!");
// Four %s: line number, text, then the greatest allowed columns and rows.
inline const QString sPrechodZaHraniciMrizky = QStringLiteral("Řádek %s definice přechodů (\"%s\") míří za hranici mřížky přechodů (nejvýše %s sloupců a %s řádků)!");
// Two %s: the test's page count, then the most the editor opens.
inline const QString sPrilisMnohoStranek = QStringLiteral("Test má %s stránek, editor otevře test nejvýše o %s stránkách!");
// One %s, a page name already taken.
inline const QString sStrankaSeJmenemUzExistuje = QStringLiteral("Stránka se jménem '%s' už existuje!");
// Loading a page failed; no name is given.
inline const QString sChybaPriNahravaniStranky = QStringLiteral("Při nahrávání stránky došlo k chybě!");
// One %s, the test; a yes/no question about saving.
inline const QString sTestBylZmenen = QStringLiteral("Test '%s' byl změněn, chcete ho uložit?");
// Name of the test file kind.
inline const QString sQuiloraTest = QStringLiteral("Quilora test");
// Saving failed and the test was not saved in full; \r splits the text into two lines.
inline const QString sChybaPriUkladaniTestu = QStringLiteral("Při ukládání testu došlo k chybě,\rtest nebyl celý uložen!");
// One %s, the page; a dialog caption.
inline const QString sUlozeniStrankyNaDisk = QStringLiteral("Uložení stránky '%s' na disk");
// One %s, the file, which already holds another page of the test.
inline const QString sVSouboruUzJeJinaStranka =
    QStringLiteral("V souboru '%s' už je uložena jiná stránka testu, uložte stránku do jiného souboru!");
// Changes must be saved before the pages are merged.
inline const QString sPredSehranimUlozit = QStringLiteral("Před sehráním testu dohromady je nutno všechny změny uložit!");
// One %s, the file name two pages share, which blocks the merge.
inline const QString sDveStrankyStejnehoJmena = QStringLiteral(
    "Mezi stránkami testu jsou dvě uloženy v souborech stejného jména '%s'. Proto nelze stránky testu sehrát dohromady!");
// A password must be given.
inline const QString sMusiBytZadanoHeslo = QStringLiteral("Musí být zadáno heslo!");
// Dialog caption.
inline const QString sNahraniTestu = QStringLiteral("Nahrání testu");
// Dialog caption.
inline const QString sUlozeniTestu = QStringLiteral("Uložení testu");
// Dialog caption.
inline const QString sNahraniStrankyZDisku = QStringLiteral("Nahrání stránky z disku");
// A single caption|pattern pair in the '|' form.
inline const QString sFiltrStrankyTestu = QStringLiteral("stránka testu|*.str");
// Pages left out of an open because their name is taken: after the first lines, their number.
inline const QString sCelkemVynechanychStranek = QStringLiteral("Celkový počet vynechaných stránek: %s");
// Before a save: files the editor read or wrote that another editor (or window) saved since.
inline const QString sSouborZmenenJinde = QStringLiteral(
    "Soubor '%s' byl od nahrání nebo posledního uložení změněn jinde (v jiném okně editoru nebo jiným "
    "uživatelem).\rChcete ho přepsat?\r\"Ne\" uloží změny pod jiným jménem, \"Storno\" neuloží nic.");
// One %s, the list of files. The answers work as in sSouborZmenenJinde: Yes overwrites, No saves
// under another name, Cancel saves nothing.
inline const QString sSouboryZmenenyJinde = QStringLiteral(
    "Tyto soubory byly od nahrání nebo posledního uložení změněny jinde (v jiném okně editoru nebo jiným "
    "uživatelem):\r%s\rChcete je přepsat?\r\"Ne\" uloží změny pod jiným jménem, \"Storno\" neuloží nic.");
// One %s, the total number of files.
inline const QString sCelkemSouboru = QStringLiteral("Celkový počet souborů: %s");
// Caption of the password dialog.
inline const QString sEditaceChranenaHeslem = QStringLiteral("Editace je chráněna heslem");
// Prompt for the test's password.
inline const QString sEditaceTestuJenSHeslem = QStringLiteral("Editace testu je možná jen po zadání správného hesla:");
// Together with the two texts below it forms the page prompt: "Editace stránky", then the page
// name in quotes, then "je možná jen po zadání správného hesla:".
inline const QString sEditaceStranky = QStringLiteral("Editace stránky");
// One %s, the page name, set in quotes.
inline const QString sJmenoStrankyVUvozovkach = QStringLiteral("'%s'");
// The end of the page prompt; the password field follows the colon.
inline const QString sJeMoznaJenSHeslem = QStringLiteral("je možná jen po zadání správného hesla:");
// Dialog caption.
inline const QString sNastaveniTestu = QStringLiteral("Nastavení testu");
// Check box: protect editing with a password.
inline const QString sChranitEditaciTestuHeslem = QStringLiteral("Chránit editaci testu heslem");
// Hint: the whole test and each of its pages become editable only after the password is given.
inline const QString sChranitEditaciTestuHeslemHint =
    QStringLiteral("Test (i jeho libovolnou stránku) bude\r\nmožno editovat až po zadání hesla");
// Password label.
inline const QString sHeslo = QStringLiteral("Heslo:");
// Button caption.
inline const QString sOK = QStringLiteral("OK");
// Cancel button caption.
inline const QString sStorno = QStringLiteral("Storno");
// Dialog caption.
inline const QString sZmenaUrovneOvladani = QStringLiteral("Změna úrovně ovládání");
// Explains that the environment must switch to a higher control level to edit everything in the
// test.
inline const QString sUrovenText1 = QStringLiteral(
    "Aby bylo možno editovat všechny vlastnosti právě otevíraného testu, je třeba přepnout prostředí na vyšší úroveň "
    "ovládání.");
// Heading before the list of reasons, which are the sDuvod texts below.
inline const QString sUrovenText2 =
    QStringLiteral("Vlastnosti obsažené v testu, které nelze editovat v nastavené úrovni ovládání:");
// Short form of the request.
inline const QString sUrovenText3 = QStringLiteral("Pro editaci testu je třeba přepnout na vyšší úroveň ovládání");
// Answer: switch to the 'Standardní' level.
inline const QString sPrepnoutNaStandardni = QStringLiteral("Přepnout na úroveň ovládání 'Standardní'");
// Answer: switch to the 'Expert' level.
inline const QString sPrepnoutNaExpert = QStringLiteral("Přepnout na úroveň ovládání 'Expert'");
// Answer: keep the current level.
inline const QString sPonechatUroven = QStringLiteral("Ponechat stávající úroveň");
// Reason: the test has a master page.
inline const QString sDuvodPredloha = QStringLiteral("Předloha stránek");
// Reason: the test was saved page by page.
inline const QString sDuvodPoStrankach = QStringLiteral("Test byl uložen po jednotlivých stránkách");
// Reason: the transition definition uses links.
inline const QString sDuvodPropojky = QStringLiteral("V definici přechodů jsou použity propojky.");
// Reason: the master page holds buttons or countdowns.
inline const QString sDuvodTlacitkoBudik =
    QStringLiteral("Na předloze stránek jsou umístěny komponenty TLAČÍTKO nebo BUDÍK.");


// Dialog caption.
inline const QString sNoveJmenoKomponenty = QStringLiteral("Nové jméno komponenty");
// Prompt for the new name.
inline const QString sZadejteNoveJmenoKomponenty = QStringLiteral("Zadejte nové jméno komponenty:");
// Two-line hint: moves the selected component one place up.
inline const QString sPresunNahoruHint = QStringLiteral("Přesune vybranou komponentu\ro jednu pozici nahoru");
// Two-line hint: moves the selected component one place down.
inline const QString sPresunDoluHint = QStringLiteral("Přesune vybranou komponentu\ro jednu pozici dolů");

// The editor's variables window and its dialogs
inline const QString sTypCislo = QStringLiteral("číslo");
// The other type word.
inline const QString sTypText = QStringLiteral("text");
// Window caption.
inline const QString sPromenneTestu = QStringLiteral("Proměnné testu");
// Caption showing current values.
inline const QString sPromenneAktualniHodnoty = QStringLiteral("Proměnné testu - aktuální hodnoty");
// Caption for editing.
inline const QString sPromenneEditace = QStringLiteral("Proměnné testu - editace");
// Column header.
inline const QString sHlavickaPromenna = QStringLiteral("Proměnná");
// Column header.
inline const QString sHlavickaTyp = QStringLiteral("Typ");
// Column header, "initial value" abbreviated.
inline const QString sHlavickaPocHodnota = QStringLiteral("Poč.hodnota");
// Column header, "current value" abbreviated.
inline const QString sHlavickaAktHodnota = QStringLiteral("Akt.hodnota");
// Command caption.
inline const QString sNovaPromenna = QStringLiteral("Nová proměnná");
// Two-line hint; this group breaks lines with \r alone.
inline const QString sNovaPromennaHint = QStringLiteral("Založí novou\rproměnnou");
// Command caption.
inline const QString sSmazatPromennou = QStringLiteral("Smazat proměnnou");
// Hint.
inline const QString sSmazatPromennouHint = QStringLiteral("Odstraní vybranou\rproměnnou");
// Command caption.
inline const QString sEditovatPromennou = QStringLiteral("Editovat proměnnou");
// Hint.
inline const QString sEditovatPromennouHint = QStringLiteral("Úprava vybrané\rproměnné");
// Command caption.
inline const QString sZmenaHodnotyPromenne = QStringLiteral("Změna hodnoty proměnné");
// Hint.
inline const QString sZmenaHodnotyPromenneHint = QStringLiteral("Změní aktuální\rhodnotu proměnné");
// Short button caption.
inline const QString sTlacitkoNovaProm = QStringLiteral("Nová prom.");
// Short button caption.
inline const QString sTlacitkoSmazatProm = QStringLiteral("Smazat prom.");
// Short button caption.
inline const QString sTlacitkoEditovatProm = QStringLiteral("Editovat prom.");
// Dialog caption for a new variable.
inline const QString sDefiniceNovePromenne = QStringLiteral("Definice nové proměnné");
// Dialog caption for an existing variable.
inline const QString sEditacePromenne = QStringLiteral("Editace proměnné");
// Label.
inline const QString sJmenoPromenne = QStringLiteral("Jméno proměnné:");
// Label.
inline const QString sTypPromenne = QStringLiteral("Typ proměnné:");
// Label.
inline const QString sPocHodnota = QStringLiteral("Poč.hodnota:");
// One %s, the rejected identifier.
inline const QString sNeniPlatnyIdentifikatorPromenne = QStringLiteral("'%s' není platný identifikátor proměnné!");
// One %s, the taken name.
inline const QString sPromennaUzExistuje = QStringLiteral("Proměnná jménem '%s' už existuje!");
// Variable BODY may not be removed.
inline const QString sBodyNelzeZrusit = QStringLiteral("Proměnnou BODY nelze zrušit!");
// One %s, the variable; a yes/no question.
inline const QString sOpravduZrusitPromennou = QStringLiteral("Opravdu chcete zrušit proměnnou '%s'?");


// The editor's environments and recent tests
inline const QString sMusiteZadatJmeno = QStringLiteral("Musíte zadat nějaké jméno!");
// One %s, the environment; asks whether to overwrite it.
inline const QString sProstrediUzExistuje = QStringLiteral("Prostředí s názvem '%s' už existuje, chcete ho přepsat?");
// An environment must be chosen from the list before loading.
inline const QString sMusiteVybratProstredi = QStringLiteral("Musíte v seznamu vybrat prostředí, které chcete nahrát!");
// One %s, the environment to delete.
inline const QString sOpravduSmazatProstredi = QStringLiteral("Opravdu chcete smazat uložené prostředí '%s'?");
// Dialog caption.
inline const QString sSmazatUlozeneProstredi = QStringLiteral("Smazat uložené prostředí");
// Dialog caption.
inline const QString sUlozeniProstredi = QStringLiteral("Uložení prostředí");
// Dialog caption.
inline const QString sNacteniProstredi = QStringLiteral("Načtení prostředí");
// Label.
inline const QString sNazevProstredi = QStringLiteral("Název prostředí:");
// Label.
inline const QString sUlozenaProstredi = QStringLiteral("Uložená prostředí:");

// Hardening


// ---- Property dialogs of countdowns, options, edit lines, labels, calculators, word problems
// ---- and random numbers
inline const QString sKomponentaBudik = QStringLiteral("Komponenta BUDÍK");
// Dialog title in capitals, like the other component titles.
inline const QString sKomponentaMoznosti = QStringLiteral("Komponenta MOŽNOSTI");
// Dialog title.
inline const QString sKomponentaEditRadek = QStringLiteral("Komponenta EDITAČNÍ ŘÁDEK");
// Dialog title.
inline const QString sKomponentaNapis = QStringLiteral("Komponenta NÁPIS");
// Dialog title.
inline const QString sKomponentaKalkulacka = QStringLiteral("Komponenta KALKULAČKA");
// Dialog title.
inline const QString sKomponentaSlovniUloha = QStringLiteral("Komponenta SLOVNÍ ÚLOHA");
// Dialog title.
inline const QString sKomponentaNahodneCislo = QStringLiteral("Komponenta NÁHODNÉ ČÍSLO");
// Tab caption.
inline const QString sZalozkaZakladni = QStringLiteral("Základní");
// Tab caption.
inline const QString sZalozkaVzhled = QStringLiteral("Vzhled");
// Tab caption.
inline const QString sZalozkaAkce = QStringLiteral("Akce");
// Tab caption.
inline const QString sZalozkaModifikaceBodu = QStringLiteral("Modifikace bodů");
// Tab caption.
inline const QString sZalozkaPolozkyABody = QStringLiteral("Položky a Body");
// Tab caption.
inline const QString sZalozkaBody = QStringLiteral("Body");
// Tab caption.
inline const QString sZalozkaNapis = QStringLiteral("Nápis");
// Tab caption.
inline const QString sZalozkaVzhledANastaveni = QStringLiteral("Vzhled a nastavení");
// Tab caption.
inline const QString sZalozkaZadani = QStringLiteral("Zadání");
// Ends with a dash, followed by the X and Y fields.
inline const QString sLevyHorniRoh = QStringLiteral("Levý horní roh -");
// Field label.
inline const QString sPoleX = QStringLiteral("X:");
// Field label.
inline const QString sPoleY = QStringLiteral("Y:");
// Field label.
inline const QString sPoleSirka = QStringLiteral("Šířka:");
// Field label.
inline const QString sPoleVyska = QStringLiteral("Výška:");
// Field label.
inline const QString sPoleJmeno = QStringLiteral("Jméno:");
// Check box caption.
inline const QString sViditelna = QStringLiteral("Viditelná");
// Button caption.
inline const QString sPismo = QStringLiteral("Písmo");
// Button caption.
inline const QString sEfekty = QStringLiteral("Efekty");
// Check box: use the page's font.
inline const QString sPouzitPismoStranky = QStringLiteral("Použít písmo stránky");
// Check box: transparent background.
inline const QString sPruhlednePozadi = QStringLiteral("Průhledné pozadí");
// Colour label.
inline const QString sBarvaPozadi = QStringLiteral("Barva pozadí");
// Check box: frame around the component.
inline const QString sRamecekOkoloKomponenty = QStringLiteral("Rámeček okolo komponenty");
// Check box: wrap text.
inline const QString sZalamovatText = QStringLiteral("Zalamovat text");
// Range start label, followed by sPoleDo.
inline const QString sPoleOd = QStringLiteral("od:");
// Range end label.
inline const QString sPoleDo = QStringLiteral("do:");
// Group caption.
inline const QString sSkupinaBody = QStringLiteral("Body");
// Points for a correct answer.
inline const QString sZaSpravnouOdpoved = QStringLiteral("Za správnou odpověď:");
// Points for a wrong answer.
inline const QString sZaChybnouOdpoved = QStringLiteral("Za chybnou odpověď:");
// Label.
inline const QString sZarovnani = QStringLiteral("Zarovnání:");
// The reveal group and its form
inline const QString sProzrazovaniOdpovedi = QStringLiteral("Prozrazování odpovědi");
// Check box: show correctness by colour.
inline const QString sBarevneUkazovatSpravnost = QStringLiteral("Barevně ukazovat správnost");
// Check box: own reveal text.
inline const QString sVlastniTextProzrazeni = QStringLiteral("Vlastní text prozrazení odpovědi");
// Feminine lower-case adjective "correct" for a button row.
inline const QString sProzrazeniSpravne = QStringLiteral("správné");
// Feminine adjective "wrong".
inline const QString sProzrazeniChybne = QStringLiteral("chybné");
// Button caption.
inline const QString sProzrazeniNastavit = QStringLiteral("nastavit");
// Caption of the form for a correct answer.
inline const QString sHlaseniProzrazeniSpravne = QStringLiteral("Hlášení při prozrazení správné odpovědi");
// Caption of the form for a wrong answer.
inline const QString sHlaseniProzrazeniChybne = QStringLiteral("Hlášení při prozrazení chybné odpovědi");
// Caption without a kind.
inline const QString sHlaseniProzrazeni = QStringLiteral("Hlášení při prozrazení odpovědi");
// Expressions in square brackets inside the text are replaced by their values.
inline const QString sVyrazyVHlaseni = QStringLiteral(
    "V textu můžete používat i výrazy (uzavřené v hranatých závorkách), které budou nahrazeny jejich hodnotou.");
// Countdown
inline const QString sSpustitPriZobrazeni = QStringLiteral("Spustit při zobrazení stránky");
// Group caption.
inline const QString sFunkce = QStringLiteral("Funkce");
// Function: count down from the time limit.
inline const QString sFunkceOdpocet = QStringLiteral("Budík - odpočet od časového limitu");
// Function: measure time.
inline const QString sFunkceHodiny = QStringLiteral("Hodiny - měření času");
// Unit label.
inline const QString sMin = QStringLiteral("min");
// Unit label.
inline const QString sSec = QStringLiteral("sec");
// Unit label.
inline const QString sMsec = QStringLiteral("msec");
// Check box: repeat the countdown automatically.
inline const QString sOpakovatOdpocet = QStringLiteral("Automaticky opakovat odpočet");
// Group caption.
inline const QString sVzhledBudiku = QStringLiteral("Vzhled budíku");
// Appearance: horizontal bar.
inline const QString sVodorovnyTeplomer = QStringLiteral("Vodorovný teploměr");
// Appearance: horizontal bar with numbers, on two lines.
inline const QString sVodorovnyTeplomerCisla = QStringLiteral("Vodorovný teploměr\r\ns čísly");
// Appearance: vertical bar.
inline const QString sSvislyTeplomer = QStringLiteral("Svislý teploměr");
// Appearance: vertical bar with numbers.
inline const QString sSvislyTeplomerCisla = QStringLiteral("Svislý teploměr\r\ns čísly");
// Appearance: numbers only.
inline const QString sPouzeCisla = QStringLiteral("Pouze čísla");
// Appearance: analogue clock.
inline const QString sAnalogoveHodiny = QStringLiteral("Analogové hodiny");
// Check box: smooth movement of the bar.
inline const QString sPlynulyTeplomer = QStringLiteral("Plynulý pohyb teploměru");
// Group caption.
inline const QString sVzhledHodin = QStringLiteral("Vzhled hodin");
// Appearance: digital clock.
inline const QString sDigitalniHodiny = QStringLiteral("Digitální hodiny");
// Group caption.
inline const QString sBarvyAPismo = QStringLiteral("Barvy a písmo");
// Colour label.
inline const QString sBarvaTeplomeru = QStringLiteral("Barva teploměru");
// Group caption: points scaled by time.
inline const QString sModifikaceBoduPodleCasu = QStringLiteral("Modifikace bodů získaných na stránce podle času");
// Column header, elapsed seconds.
inline const QString sUplynulyCas = QStringLiteral("Uplynulý čas (sec)");
// Column header, percent of points.
inline const QString sProcentBodu = QStringLiteral("Procent bodů");
// Button caption.
inline const QString sNovyRadek = QStringLiteral("Nový řádek");
// Hint: adds a row to the time table.
inline const QString sNovyRadekTip = QStringLiteral("Přidá nový řádek do tabulky\r\npro modifikaci bodů podle času");
// Button caption.
inline const QString sOdstranitRadek = QStringLiteral("Odstranit řádek");
// Hint: removes the selected row.
inline const QString sOdstranitRadekTip = QStringLiteral("Odstraní vybraný řádek z tabulky\r\npro modifikaci bodů");
// "and more…", the open end after the last time.
inline const QString sAViceTecky = QStringLiteral("a více...");
// The time limit must be a positive number.
inline const QString sCasovyLimitKladny = QStringLiteral("Zadaný časový limit musí být kladné číslo!");
// Options
inline const QString sVyber = QStringLiteral("Výběr");
// Choice: exactly one item.
inline const QString sPraveJednePolozky = QStringLiteral("právě jedné položky");
// Choice: several items.
inline const QString sVicePolozek = QStringLiteral("více položek");
// Group caption.
inline const QString sBodovani = QStringLiteral("Bodování");
// Simple scoring.
inline const QString sBodovaniJednoduche = QStringLiteral("jednoduché");
// Extended scoring.
inline const QString sBodovaniRozsirene = QStringLiteral("rozšířené");
// Group caption.
inline const QString sNahodneGenerovani = QStringLiteral("Náhodné generování");
// Check box: shuffle the items.
inline const QString sNahodnePoradi = QStringLiteral("Náhodně měnit pořadí položek");
// Label before the count field; sPolozek follows it.
inline const QString sNahodneVybrat = QStringLiteral("Náhodně vybrat");
// Genitive plural "items" after the count.
inline const QString sPolozek = QStringLiteral("položek");
// Column header.
inline const QString sSloupecText = QStringLiteral("Text");
// Column header.
inline const QString sSloupecObrazek = QStringLiteral("Obrázek");
// Column header.
inline const QString sSloupecSpravne = QStringLiteral("Správně");
// Column header.
inline const QString sSloupecBody = QStringLiteral("Body");
// Button caption.
inline const QString sNovaPolozka = QStringLiteral("Nová položka");
// Hint.
inline const QString sNovaPolozkaTip = QStringLiteral("Přidá novou\r\npoložku");
// Button caption.
inline const QString sSmazatPolozku = QStringLiteral("Smazat položku");
// Hint.
inline const QString sSmazatPolozkuTip = QStringLiteral("Odstraní označenou\r\npoložku");
// Button caption.
inline const QString sObrazekPolozky = QStringLiteral("Obrázek");
// Hint: sets the image of the selected item.
inline const QString sObrazekPolozkyTip = QStringLiteral("Nastaví obrázek u\r\nvybrané položky");
// Group caption.
inline const QString sUsporadaniTextu = QStringLiteral("Uspořádání textu a políček");
// Group caption.
inline const QString sNadpisSkupiny = QStringLiteral("Nadpis skupiny");
// Label.
inline const QString sZobrazovatNadpis = QStringLiteral("Zobrazovat nadpis:");
// Group caption.
inline const QString sTvarPolicek = QStringLiteral("Tvar políček");
// Label.
inline const QString sVelikost = QStringLiteral("Velikost:");
// Label.
inline const QString sPocetSloupcu = QStringLiteral("Počet sloupců:");
// Points must be an integer.
inline const QString sPocetBoduCeleCislo = QStringLiteral("Počet bodů musí být celé číslo!");
// The lower limit of the random pick: with 6 items of which 2 are correct, a pick of 1 is refused
// here, and 2 to 6 pass both checks.
inline const QString sNahodnychMene = QStringLiteral(
    "Počet náhodně vybraných položek je menší než počet položek označených jako správné!");
// The upper limit: with 6 items, a pick of 7 is refused.
inline const QString sNahodnychVice = QStringLiteral("Počet náhodně vybraných položek je větší než počet všech položek!");
// Asks before deleting the item.
inline const QString sOpravduSmazatPolozku = QStringLiteral("Opravdu chcete smazat vybranou položku?");
// Edit line
inline const QString sEditSlouziProVstup = QStringLiteral("Editační řádek slouží pro vstup");
// Lead-in; one of the three input kinds below follows it.
inline const QString sVstupTextu = QStringLiteral("textu");
// Genitive "real number".
inline const QString sVstupRealneho = QStringLiteral("reálného čísla");
// Genitive "integer".
inline const QString sVstupCeleho = QStringLiteral("celého čísla");
// Colour label.
inline const QString sBarva = QStringLiteral("Barva");
// Check box: highlight the active field.
inline const QString sZvyraznovatAktivni = QStringLiteral("Zvýrazňovat aktivní políčko");
// Colour label.
inline const QString sBarvaZvyrazneni = QStringLiteral("Barva zvýraznění");
// Group caption for text answers.
inline const QString sOdpovediJeText = QStringLiteral("Odpovědí je TEXT - hodnocení");
// Two-line hint for choosing the evaluation.
inline const QString sVyberZpusobu = QStringLiteral("Výběr způsobu vyhodnocování\r\nsprávnosti odpovědi");
// Choice: simple.
inline const QString sJednoduche = QStringLiteral("Jednoduché");
// Choice: by key words.
inline const QString sPodleKlicovychSlov = QStringLiteral("Podle klíčových slov");
// Label.
inline const QString sSpravnaOdpovedNeboOdpovedi = QStringLiteral("Správná odpověď (nebo odpovědi):");
// Several correct answers go one per line.
inline const QString sViceOdpovediText =
    QStringLiteral("Chcete-li zadat více různých správných odpovědí, napište každou na jeden řádek.");
// Check box: case sensitive.
inline const QString sRozlisovatVelikost = QStringLiteral("Rozlišovat malá a velká písmena");
// Label.
inline const QString sPovinnaSlova = QStringLiteral("Povinná slova:");
// Choice: all words.
inline const QString sVsechna = QStringLiteral("všechna");
// Choice: at least one.
inline const QString sAsponJedno = QStringLiteral("aspoň jedno z nich");
// Check box: in the given order.
inline const QString sVUvedenemPoradi = QStringLiteral("V uvedeném pořadí");
// Label.
inline const QString sZakazanaSlova = QStringLiteral("Zakázaná slova:");
// Label.
inline const QString sIgnorovanaSlova = QStringLiteral("Ignorovaná slova");
// Check box: use wildcards.
inline const QString sZastupneZnaky = QStringLiteral("Používat zástupné znaky");
// Group caption for real answers.
inline const QString sOdpovediJeRealne = QStringLiteral("Odpovědí je REÁLNÉ ČÍSLO - hodnocení");
// Label.
inline const QString sSpravnaOdpovedRealne = QStringLiteral("Správná odpověď (reálné číslo)");
// Every field except Tolerance also accepts a numeric expression in square brackets.
inline const QString sPoznamkaRealne = QStringLiteral("Správnou odpověď (s výjimkou pole Tolerance) můžete zadat i pomocí "
                                                      "číselného výrazu. Výraz je třeba uzavřít do hranatých závorek [ ... ].");
// Choice: equals.
inline const QString sJeRovno = QStringLiteral("je rovno");
// Label before the allowed deviation.
inline const QString sPovolenaOdchylka = QStringLiteral("Povolená odchylka");
// A bare percent sign used as the unit beside the deviation field.
inline const QString sProcento = QStringLiteral("%");
// Choice: lies in the interval.
inline const QString sLeziVIntervalu = QStringLiteral("leží v intervalu");
// Group caption for integer answers.
inline const QString sOdpovediJeCele = QStringLiteral("Odpovědí je CELÉ ČÍSLO - hodnocení");
// Explains two rules: one number per line for several correct answers, and expressions in square
// brackets.
inline const QString sPoznamkaCele = QStringLiteral(
    "Chcete-li zadat více různých správných odpovědí, napište každé číslo na jeden řádek.\r\nSprávnou odpověď můžete "
    "zadat i pomocí číselného výrazu. Výraz je třeba uzavřít do hranatých závorek [ ... ].");
// One %s, the rejected input.
inline const QString sNeniRealneNeboVyraz = QStringLiteral("'%s' není reálné číslo nebo korektní číselný výraz!");
// One %s, the rejected input.
inline const QString sNeniCeleNeboVyraz = QStringLiteral("'%s' není celé číslo nebo korektní číselný výraz!");
// Label
inline const QString sAutomatickaVelikost = QStringLiteral("Automatická změna velikosti");
// Group caption.
inline const QString sSkupinaText = QStringLiteral("Text");
// Alignment hint.
inline const QString sZarovnaDoleva = QStringLiteral("Zarovná text doleva");
// Alignment hint.
inline const QString sZarovnaNaStred = QStringLiteral("Zarovná text na střed");
// Alignment hint.
inline const QString sZarovnaDoprava = QStringLiteral("Zarovná text doprava");
// Alignment hint.
inline const QString sZarovnaNahoru = QStringLiteral("Zarovná text nahoru");
// Alignment hint.
inline const QString sZarovnaDoprostred = QStringLiteral("Zarovná text doprostřed");
// Alignment hint.
inline const QString sZarovnaDolu = QStringLiteral("Zarovná text dolů");
// Label.
inline const QString sOtoceni = QStringLiteral("Otočení:");
// Caption of the preview.
inline const QString sUkazka = QStringLiteral("Ukázka");
// Hint.
inline const QString sUkazkaTip = QStringLiteral("Ukázka výsledného\r\nvzhledu nápisu");
// Warns that rotated text shows only its first line.
inline const QString sPozorNatoceni = QStringLiteral("POZOR, při natočení textu se zobrazí pouze první řádek textu!");
// Check box: smoothing.
inline const QString sVyhlazovani = QStringLiteral("Vyhlazování");
// Calculator
inline const QString sBarvaKalkulacky = QStringLiteral("Barva kalkulačky");
// Group caption.
inline const QString sTlacitkaKalkulacky = QStringLiteral("Tlačítka kalkulačky");
// Colour label.
inline const QString sBarvaTlacitek = QStringLiteral("Barva tlačítek");
// Button label.
inline const QString sPismoTlacitek = QStringLiteral("Písmo tlačítek");
// Check box: flat buttons.
inline const QString sPlochaTlacitka = QStringLiteral("Plochá tlačítka");
// Group caption.
inline const QString sDisplay = QStringLiteral("Display");
// Label: number of digits on the display.
inline const QString sPocetMistNaDispleji = QStringLiteral("Počet míst na displeji:");
// Button label.
inline const QString sPismoDispleje = QStringLiteral("Písmo displeje");
// Colour label.
inline const QString sBarvaDispleje = QStringLiteral("Barva displeje");
// Group caption.
inline const QString sDesetinnaMista = QStringLiteral("Desetinná místa");
// Choice: floating decimal point.
inline const QString sPlovouciCarka = QStringLiteral("Plovoucí desetinná čárka");
// Choice: fixed number of decimals.
inline const QString sPevnyPocetMist = QStringLiteral("Pevný počet des. míst:");
// Word problem
inline const QString sCiselneUdaje = QStringLiteral("Číselné údaje v zadání:");
// Column header.
inline const QString sPopisHodnoty = QStringLiteral("Popis hodnoty");
// Column header.
inline const QString sHodnota = QStringLiteral("Hodnota");
// Column header.
inline const QString sCislo = QStringLiteral("Číslo");
// Button caption.
inline const QString sNovaHodnota = QStringLiteral("Nová hodnota");
// Hint: adds a row to the task.
inline const QString sNovaHodnotaTip = QStringLiteral("Přidá novou hodnotu\r\n(nový řádek) do zadání");
// Button caption.
inline const QString sOdstranitHodnotu = QStringLiteral("Odstranit hodnotu");
// Hint: removes the selected row.
inline const QString sOdstranitHodnotuTip = QStringLiteral("Odstraní vybranou hodnotu\r\n(řádek) ze zadání");
// Group caption.
inline const QString sSkupinaVzhled = QStringLiteral("Vzhled");
// Group caption.
inline const QString sSpravnePostupy = QStringLiteral("Správné postupy řešení");
// Procedures use row numbers in brackets instead of values and end with '='. With row 1 holding 12
// and row 2 holding 3, "[1]/[2]=" stands for 12 divided by 3. One procedure per line.
inline const QString sPoznamkaPostupy = QStringLiteral(
    "Místo konkrétních čísel v zadání používejte pouze čísla řádků v hranatých závorkách (např.[2]). Na konci "
    "postupu napište rovnítko. Na každý řádek pište jeden správný postup.)");
// Random number
inline const QString sGenerovatNoveCislo = QStringLiteral("Generovat nové náhodné číslo");
// Choice: a new number when the page is shown.
inline const QString sPriZobrazeniStranky = QStringLiteral("při zobrazení stránky");
// Choice: a new number on every query.
inline const QString sPriKazdemDotazu = QStringLiteral("při každém dotazu");
// Group caption.
inline const QString sNahodneCislo = QStringLiteral("Náhodné číslo");
// Choice: integer.
inline const QString sCisloCele = QStringLiteral("celé");
// Choice: real.
inline const QString sCisloRealne = QStringLiteral("reálné");
// Label.
inline const QString sCislaZIntervalu = QStringLiteral("Čísla generovat z intervalu");
// Label.
inline const QString sPocetDesetinnychMist = QStringLiteral("Počet desetinných míst:");
// The lower bound must be filled in.
inline const QString sVyplnteDolniMez = QStringLiteral("Musí být vyplněna dolní mez intervalu náhodných čísel!");
// The upper bound must be filled in.
inline const QString sVyplnteHorniMez = QStringLiteral("Musí být vyplněna horní mez intervalu náhodných čísel!");
// The lower bound must be strictly smaller: 5 and 5 are refused.
inline const QString sDolniMezMensi = QStringLiteral("Dolní mez intervalu musí být menší než horní mez!");

// ---- Test check ----
inline const QString sKontrolaTestu = QStringLiteral("Kontrola testu");
// Command caption.
inline const QString sZkontrolovatTest = QStringLiteral("Zkontrolovat test");
// Hint.
inline const QString sZkontrolovatTestHint = QStringLiteral("Provede kontrolu testu");
// Filter caption.
inline const QString sFiltrInformace = QStringLiteral("Informace");
// Hint.
inline const QString sFiltrInformaceHint = QStringLiteral("Zobrazování informačních hlášení");
// Filter caption.
inline const QString sFiltrUpozorneni = QStringLiteral("Upozornění");
// Hint.
inline const QString sFiltrUpozorneniHint = QStringLiteral("Zobrazování upozornění");
// Filter caption.
inline const QString sFiltrChyby = QStringLiteral("Chyby");
// Hint.
inline const QString sFiltrChybyHint = QStringLiteral("Zobrazování nalezených chyb");
// Lead-in ending with a dash; one of the two texts below follows.
inline const QString sVysledekKontroly = QStringLiteral("Výsledek kontroly -");
// The check has not run yet.
inline const QString sKontrolaNeprovedena = QStringLiteral("kontrola ještě nebyla provedena");
// Two %s: errors first, warnings second, giving "chyby: 2, upozornění: 5".
inline const QString sChybyUpozorneni = QStringLiteral("chyby: %s, upozornění: %s");
// Shown when nothing was found.
inline const QString sTestVPoradku = QStringLiteral("Test se zdá být v pořádku!");
// No test is loaded.
inline const QString sKontrolaNeniNahranTest = QStringLiteral("Není nahrán žádný test!");
// Jumping to a finding is only possible in page editing or master page editing.
inline const QString sNelzePrejitNaChybu = QStringLiteral(
    "V jiném režimu než je 'Editace stránek' nebo 'Editace předlohy' nelze na chybu přejít!.\rPřepněte se nejprve "
    "do jednoho z uvedených režimů.");
// The findings' texts by kind (0 to 12).
inline const QString sNalezChyba = QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\t%s");
// Four %s: message, page, component, detail; \r\t lines indent the details.
inline const QString sNalezInformace = QStringLiteral("INFORMACE: %s\r\t---->\tstránka: %s, komponenta: %s\r\t\t%s");
// Same four slots.
inline const QString sNalezUpozorneni = QStringLiteral("UPOZORNĚNÍ: %s\r\t---->\tstránka: %s, komponenta: %s\r\t\t%s");
// Five %s: message, page, component, action, parameter.
inline const QString sNalezChybnaAkce = QStringLiteral(
    "CHYBA: Chybná akce - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\takce: %s, parametr: %s");
// Four %s; the last is the text.
inline const QString sNalezChybaTextu = QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\ttext: %s");
// Four %s; the last is the answer.
inline const QString sNalezChybaOdpovedi =
    QStringLiteral("CHYBA: %s \r\t---->\tstránka: %s, komponenta: %s \r\t\todpověď: %s");
// Four %s; the last is the condition.
inline const QString sNalezChybaPodminky = QStringLiteral(
    "CHYBA v porovnávací podmínce akcí - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka: %s");
// Four %s; the last is the loop's condition.
inline const QString sNalezChybaCykluSPodminkou = QStringLiteral(
    "CHYBA v cyklu s podmínkou - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka cyklu: %s");
// Four %s, labelled as the loop's condition even for a fixed count.
inline const QString sNalezChybaCykluSPoctem = QStringLiteral(
    "CHYBA v cyklu s pevným počtem opakování - %s \r\t---->\tstránka: %s, komponenta: %s \r\t\tpodmínka cyklu: %s");
// No markers: the page has a countdown but no time-scaled points action, so points will not change
// with time.
inline const QString sNalezBudikBezBodyc = QStringLiteral(
    "INFORMACE: Na stránce je umístěna komponenta 'Budík' ale nikde tam není akce 'Přičti body za stránku dle času', "
    "tj. body nebudou modifikovány podle uplynulého času!");
// One %s after the arrow, the grid's problem.
inline const QString sNalezPrechody = QStringLiteral("CHYBA v definici přechodů\r\t---->%s");
// One %s; the definition is out of date.
inline const QString sNalezPrechodyNeaktualni =
    QStringLiteral("CHYBA v definici přechodů - definice přechodů není aktuální\r\t---->%s");
// Words of the details.
inline const QString sDetailAkce = QStringLiteral("akce");
// Detail word.
inline const QString sDetailParametr = QStringLiteral("parametr");
// Detail word.
inline const QString sDetailPodminka = QStringLiteral("podmínka");
// Detail word.
inline const QString sDetailCyklus = QStringLiteral("cyklus");
// One %s, the expression written in the text.
inline const QString sZapisVyrazuVTextu = QStringLiteral("Zápis výrazu v textu: %s");
// What the check finds.
inline const QString sTeloPodminkyPrazdne = QStringLiteral("Tělo podmínky neobsahuje žádné akce!");
// The loop body holds no actions.
inline const QString sTeloCykluPrazdne = QStringLiteral("Tělo cyklu neobsahuje žádné akce!");
// One %s, the rejected end name.
inline const QString sChybnyNazevKonce = QStringLiteral("'%s' je chybná název konce stránky!");
// An end placed on the master page must start with '_'.
inline const QString sKonecPredlohyBezPodrzitka = QStringLiteral(
    "Název konce stránky musí začínat podržítkem, je-li tento konec umístěn na předloze stránek!");
// An end on an ordinary page must not start with '_'.
inline const QString sKonecStrankySPodrzitkem = QStringLiteral(
    "Název konce stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro konce umístěné na předloze stránek)!");
// One %s, the rejected call name.
inline const QString sChybnyNazevVolani = QStringLiteral("'%s' je chybný název volání stránky!");
// A call placed on the master page must start with '_'.
inline const QString sVolaniPredlohyBezPodrzitka = QStringLiteral(
    "Název volání stránky musí začínat podržítkem, je-li toto volání umístěno na předloze stránek!");
// A call on an ordinary page must not start with '_'.
inline const QString sVolaniStrankySPodrzitkem = QStringLiteral(
    "Název volání stránky nesmí začínat podržítkem (tyto názvy jsou určeny pro volání umístěná na předloze stránek)!");
// The file name for the record is missing.
inline const QString sNeniNazevSouboruZaznamu =
    QStringLiteral("Není uveden název souboru, do které se má uložit záznam!");
// One %s, the failure.
inline const QString sChybnyZapisVyrazuVTextu = QStringLiteral("Chybný zápis výrazu v textu - %s");
// The number after the colon is not a valid count of decimals.
inline const QString sChybnyPocetDesetinnychMist =
    QStringLiteral("Za dvojtečkou je chybně uveden počet desetinných míst!");
// The decimal count after the colon is ignored for a text expression.
inline const QString sDesetinnaMistaIgnorovana =
    QStringLiteral("Počet desetinných míst uvedený za dvojtečkou bude v případě textového výrazu ignorován!");
// An expression in the text refers to a component on the master page.
inline const QString sVyrazVTextuZPredlohy =
    QStringLiteral("Ve výraze zapsaném v textu je odkaz na komponentu umístěnou na předloze stránek!");
// One %s, the property. Any text other than 'A' or 'N' counts as 'N'.
inline const QString sPrirazeniLogickeVlastnosti =
    QStringLiteral("Přiřadíte-li do vlastnosti '%s' jiný text než 'A' či 'N', bude považován za 'N'!");
// Notice: a numeric right side turned into text for a text variable.
inline const QString sTextovaPromennaCiselnyVyraz = QStringLiteral(
    "Na levé straně přiřazení je textová proměnná, na pravé straně číselný výraz. Hodnota číselného bude převedena "
    "na text a přiřazena do proměnné na levé straně.");
// Third copy of the same wording, with the trailing space.
inline const QString sNekorektniVyrazVPrirazeni = QStringLiteral("Na pravé straně přiřazení není korektní výraz! ");
// Warns that a text right side converted for a numeric variable may fail at run time.
inline const QString sCiselnaPromennaRetezcovyVyraz = QStringLiteral(
    "Na levé straně přiřazení je číselná proměnná, na pravé straně řetězcový výraz. Hodnota řetězcového výrazu bude "
    "převedena na číslo. Přitom může dojít k běhové chybě!");
// A real value is rounded when assigned to an integer variable.
inline const QString sZaokrouhleniNaCeleCislo = QStringLiteral(
    "Reálná hodnota výrazu na pravé straně přiřazení bude automaticky zaokrouhlena na celé číslo při přiřazení do "
    "celočíselné proměnné na straně levé.");
// The action refers to a component on the master page.
inline const QString sAkceZPredlohy = QStringLiteral("V akci je odkaz na komponentu umístěnou na předloze stránek!");
// Two %s: the countdown, then the action naming it.
inline const QString sBudikNeexistuje =
    QStringLiteral("Budík '%s', který je uveden v parametru akce '%s', na stránce neexistuje!");
// The wait parameter must be an integer.
inline const QString sCekejCeleCislo = QStringLiteral("Parametr akce 'Čekej' musí být celé číslo!");
// The wait parameter must be positive.
inline const QString sCekejKladneCislo = QStringLiteral("Parametr akce 'Čekej' musí být celé kladné číslo!");
// A wait of zero means no waiting at all.
inline const QString sCekejNula = QStringLiteral("Parametr akce 'Čekej' je nula, nebude se tedy vůbec čekat!");
// Same wording as sNeniAdresat.
inline const QString sChybiAdresaAdresata = QStringLiteral("Není zadána e-mailová adresa adresáta!");
// Same wording as sNeniOdesilatel.
inline const QString sChybiAdresaOdesilatele = QStringLiteral("Není zadána e-mailová adresa odesílatele!");
// Same wording as sNeniSmtpServer.
inline const QString sChybiSmtpServer = QStringLiteral("Není zadána adresa SMTP serveru!");
// The loop's condition is malformed.
inline const QString sChybnyZapisPodminkyCyklu = QStringLiteral("Chybný zápis podmínky cyklu!");
// The repeat count must be a positive integer.
inline const QString sPocetOpakovaniKladny = QStringLiteral("Počet opakování cyklu musí být celé kladné číslo!");
// A fixed count of zero.
inline const QString sPocetOpakovaniNulovy =
    QStringLiteral("Počet opakování cyklu s pevným počtem opakování je nulový!");
// The buttons are set so the condition can never hold.
inline const QString sDotazNikdySplnen = QStringLiteral(
    "V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka nebude nikdy splněna!");
// The buttons are set so the condition always holds.
inline const QString sDotazVzdySplnen =
    QStringLiteral("V podmínce s dotazem jsou tlačítka nadefinována tak, že tato podmínka bude vždy splněna!");
// The text edit line has no correct answer.
inline const QString sEditBezOdpovediText =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (text)!");
// The integer edit line has no correct answer.
inline const QString sEditBezOdpovediCele =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (celé číslo)!");
// The real edit line has no correct answer.
inline const QString sEditBezOdpovediRealne =
    QStringLiteral("V komponentě EDITAČNÍ ŘÁDEK není zadána správná odpověď (reálné číslo)!");
// The correct answer must be an integer or a valid expression.
inline const QString sOdpovedCeleCisloNeboVyraz =
    QStringLiteral("V definici správné odpovědi musí být zadáno celé číslo nebo korektní číselný výraz!");
// The correct answer must be a real number or a valid expression.
inline const QString sOdpovedRealneCisloNeboVyraz =
    QStringLiteral("V definici správné odpovědi musí být zadáno reálné číslo nebo korektní číselný výraz!");
// The test has no start page.
inline const QString sNeniPocatecniStranka = QStringLiteral("V testu není definovaná počáteční stránka!");

// ---- Page list and info panel ----
inline const QString sSeznamStranek = QStringLiteral("Seznam stránek");
// Column header.
inline const QString sSloupecStranka = QStringLiteral("Stránka");
// Column header.
inline const QString sSloupecSoubor = QStringLiteral("Soubor");
// Switching pages works only in page editing.
inline const QString sSeznamJinyRezim =
    QStringLiteral("V jiném režimu než je \"Editace stránek\" nelze mezi stránkami přepínat.");
// Menu: show the page.
inline const QString sMenuZobrazitStranku = QStringLiteral("Zobrazit stránku");
// Menu: hide the page.
inline const QString sMenuSchovatStranku = QStringLiteral("Schovat stránku");
// Menu: show a preview.
inline const QString sMenuUkazatNahled = QStringLiteral("Ukázat náhled");
// Menu: remove the page from the test.
inline const QString sMenuOdstranitStranku = QStringLiteral("Odtranit stránku z testu");
// Submenu: display format.
inline const QString sMenuFormatZobrazeni = QStringLiteral("Formát zobrazení");
// Format: details.
inline const QString sMenuDetaily = QStringLiteral("Detaily");
// Format: brief.
inline const QString sMenuStrucne = QStringLiteral("Stručně");
// One %s, the page missing from the list.
inline const QString sStrankaNeniVSeznamu = QStringLiteral("Stránka '%s' v seznamu stránek neexistuje!");
// Panel caption.
inline const QString sInfoPanel = QStringLiteral("Informace");
// Label: cursor position, abbreviated.
inline const QString sInfoPozKurzoru = QStringLiteral("Poz.kurzoru");
// Coordinate label.
inline const QString sInfoX = QStringLiteral("X:");
// Coordinate label.
inline const QString sInfoY = QStringLiteral("Y:");
// Label.
inline const QString sInfoStranka = QStringLiteral("Stránka:");
// Label.
inline const QString sInfoKomponenta = QStringLiteral("Komponenta:");
// Label.
inline const QString sInfoPredloha = QStringLiteral("Předloha:");
// Label.
inline const QString sInfoStavStranky = QStringLiteral("Stav stránky:");

// Pages, the master page and the palette of the main window
inline const QString sOpravduOdstranitStranku = QStringLiteral("Opravdu chcete odtranit stránku '%s'?");
// One %s, the page; asks whether to save.
inline const QString sStrankaNebylaUlozena = QStringLiteral("Stránka '%s' nebyla uložena, chcete ji uložit?");
// One %s after "vytvořena" (created), as in sStrankaVytvorena.
inline const QString sPredlohaVytvorena = QStringLiteral("Předloha stránek vytvořena %s.");
// Asks before removing the master page.
inline const QString sOpravduOdstranitPredlohu = QStringLiteral("Opravdu chcete odstranit předlohu stránek?");
// Switching to the page and component of a finding failed; the page or component was probably
// deleted.
inline const QString sChybaPriPrepinaniNaStranku = QStringLiteral(
    "Při přepínání na stránku a komponentu, kde je chyba, došlo k chybě! Stránka nebo komponenta byla pravděpodobně "
    "smazána.");
// A test without pages has no transitions to set.
inline const QString sTestNeobsahujeStranku =
    QStringLiteral("Test neobsahuje ani jednu stránku, nelze nastavovat přechody mezi stránkami!");

// ---- Page templates ----
inline const QString sSablonaChranenaHeslem = QStringLiteral(
    "Šablona je chráněna heslem, nelze ji načíst (pravděpodobně vznikla přejmenováním zaheslované stránky)!");
// Two %s: the first follows "vytvořena" as in sStrankaVytvorena, the second names the template.
inline const QString sStrankaVytvorenaPodleSablony = QStringLiteral("Stránka vytvořena %s podle šablony %s.");
// No page is active.
inline const QString sZadnaStrankaNeniAktivni = QStringLiteral("Žádná stránka není aktivní!");
// One %s, the template to delete.
inline const QString sOpravduSmazatSablonu = QStringLiteral("Opravdu chcete smazat šablonu '%s'?");
// One %s, the template that cannot be deleted.
inline const QString sSablonaNejdeSmazat = QStringLiteral("Šablonu '%s' nelze smazat!");
// Window caption.
inline const QString sSablonyStranek = QStringLiteral("Šablony stránek");
// Placeholder in parentheses.
inline const QString sNeniVybranaSablona = QStringLiteral("(není vybraná žádná šablona)");
// Command caption.
inline const QString sUpravSablonu = QStringLiteral("Uprav šablonu");
// Hint.
inline const QString sUpravSablonuHint = QStringLiteral("Upraví vybranou šablonu");
// Command caption.
inline const QString sSmazSablonu = QStringLiteral("Smaž šablonu");
// Hint.
inline const QString sSmazSablonuHint = QStringLiteral("Smaže vybranou šablonu");
// Label.
inline const QString sSouborSablony = QStringLiteral("Soubor:");
// Grouping choice.
inline const QString sKategorie1 = QStringLiteral("Kategorie 1");
// Grouping choice.
inline const QString sKategorie2 = QStringLiteral("Kategorie 2");
// Grouping choice.
inline const QString sKategorie3 = QStringLiteral("Kategorie 3");
// Hint: group by the first category.
inline const QString sKategorie1Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle první kategorie");
// Hint: group by the second category.
inline const QString sKategorie2Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle druhé kategorie");
// Hint: group by the third category.
inline const QString sKategorie3Hint = QStringLiteral("Seskupí šablony v seznamu\r\npodle třetí kategorie");
// Button caption.
inline const QString sZavrit = QStringLiteral("Zavřít");
// Dialog caption.
inline const QString sUlozeniStrankyJakoSablony = QStringLiteral("Uložení stránky jako šablony");
// Group caption.
inline const QString sNazevAPopisSablony = QStringLiteral("Název a popis šablony");
// Label.
inline const QString sNazevSablony = QStringLiteral("Název šablony:");
// Hint: any characters, spaces included, may be used.
inline const QString sNazevSablonyHint =
    QStringLiteral("Název ukládané šablony (lze\r\npoužívat libovolné znaky i mezery)");
// Hint: the file the template goes to.
inline const QString sSouborSablonyHint = QStringLiteral("Soubor, do kterého bude\r\nšablona uložena");
// Label.
inline const QString sPopisSablony = QStringLiteral("Popis:");
// Group caption.
inline const QString sZarazeniSablony = QStringLiteral("Zařazení šablony do kategorií");
// Label.
inline const QString sKategorie1Pole = QStringLiteral("Kategorie 1:");
// Label.
inline const QString sKategorie2Pole = QStringLiteral("Kategorie 2:");
// Label.
inline const QString sKategorie3Pole = QStringLiteral("Kategorie 3:");
// Group caption.
inline const QString sNahledSablony = QStringLiteral("Náhled šablony");
// Choice: no preview.
inline const QString sBezNahledu = QStringLiteral("bez náhledu");
// Hint: no preview is saved.
inline const QString sBezNahleduHint = QStringLiteral("Náhled šablony\r\nnebude uložen");
// Choice: create the preview automatically.
inline const QString sNahledAutomaticky = QStringLiteral("vytvořit automaticky");
// Hint: the preview follows the page's real look.
inline const QString sNahledAutomatickyHint =
    QStringLiteral("Náhled šablony bude vytvořen automaticky\r\npodle skutečného vzhledu stránky");
// Choice: own image.
inline const QString sVlastniNahled = QStringLiteral("vlastní obrázek");
// Hint: any image may serve as the preview.
inline const QString sVlastniNahledHint =
    QStringLiteral("Umožní vybrat a použít libovolný\r\nobrázek jako náhled šablony");
// Button caption.
inline const QString sObrazekNahledu = QStringLiteral("Obrázek");
// Hint: choose the preview image.
inline const QString sObrazekNahleduHint = QStringLiteral("Výběr obrázku -\r\nnáhledu šablony");
// A template name is required.
inline const QString sMusiteZadatNazevSablony = QStringLiteral("Musíte zadat název šablony!");
// One %s, the rejected file name.
inline const QString sNeniPlatneJmenoSouboruSablony = QStringLiteral("'%s' není platné jméno souboru šablony!");
// No preview image is chosen.
inline const QString sNeniVybranNahledSablony = QStringLiteral("Není vybrán náhled šablony!");
// One %s, a template name already taken.
inline const QString sSablonaUzExistuje = QStringLiteral("Šablona jménem '%s' už existuje!");

// ---- The test wizard ----
inline const QString sPruvodceTestem = QStringLiteral("Průvodce testem");
// One %s, the step number out of four: step 2 gives " - 2/4", with the leading space and dash so
// it can follow a caption.
inline const QString sPruvodceKrok = QStringLiteral(" - %s/4");
// Step heading.
inline const QString sVyberUvodniStranky = QStringLiteral("Výběr úvodní stránky testu");
// List caption.
inline const QString sUvodniStranky = QStringLiteral("Úvodní stránky");
// Step heading.
inline const QString sVyberStrankySUlohou = QStringLiteral("Výběr stránky s úlohou");
// List caption.
inline const QString sStrankySUlohou = QStringLiteral("Stránky s úlohou");
// Step heading.
inline const QString sVyberZaverecneStranky = QStringLiteral("Výběr závěrečné stránky testu");
// List caption.
inline const QString sZaverecneStranky = QStringLiteral("Závěrečné stránky");
// Title of the opening page.
inline const QString sTitulekUvod = QStringLiteral("Úvod");
// One %s, the question number: 3 gives "Otázka č. 3".
inline const QString sTitulekOtazka = QStringLiteral("Otázka č. %s");
// Title of the closing page.
inline const QString sTitulekZaver = QStringLiteral("Závěr");
// Field for the pupil's name.
inline const QString sJmenoZaka = QStringLiteral("Jméno žáka");
// Label of the total points.
inline const QString sCelkovyZiskBodu = QStringLiteral("Celkový zisk bodů");
// Praise text.
inline const QString sGratuluji = QStringLiteral("GRATULUJI!!!");
// Reproach text.
inline const QString sMohloToBytLepsi = QStringLiteral("Mohlo to být lepší...");
// Asks before ending the wizard.
inline const QString sOpravduUkoncitPruvodce = QStringLiteral("Opravdu chcete ukončit průvodce tvorbou testu?");
// Step title.
inline const QString sPruvodceUvodniStranka = QStringLiteral("Úvodní stránka");
// Step title.
inline const QString sPruvodceStrankySUlohami = QStringLiteral("Stránky s úlohami");
// Step title.
inline const QString sPruvodceZaverecnaStranka = QStringLiteral("Závěrečná stránka");
// Step title.
inline const QString sPruvodceUlozeniTestu = QStringLiteral("Uložení vytvořeného testu");
// Check box: record the answers.
inline const QString sZaznamenavatOdpovedi = QStringLiteral("Zaznamenávat odpovědi");
// Check box: keep the pupil's name.
inline const QString sUchovavatJmenoZaka = QStringLiteral("Uchovávat jméno žáka");
// Check box: reveal the correct answers.
inline const QString sProzrazovatOdpovedi = QStringLiteral("Prozrazovat správné odpovědi");
// Button caption.
inline const QString sPridatNovouStranku = QStringLiteral("Přidat novou stránku");
// Praise above a number of points; sBodu follows the field.
inline const QString sPochvalitPriZisku = QStringLiteral("Pochválit při zisku více jak");
// Genitive plural "points".
inline const QString sBodu = QStringLiteral("bodů");
// Button caption.
inline const QString sTextPochvalyAPokarani = QStringLiteral("Text pochvaly a pokárání");
// Lead-in; sZpetNaUvodni completes the sentence.
inline const QString sZeZaverecneVratit = QStringLiteral("Ze závěrečné stránky se vrátit");
// "back to the opening page".
inline const QString sZpetNaUvodni = QStringLiteral("zpět na úvodní");
// Group caption.
inline const QString sZaznamOdpovedi = QStringLiteral("Záznam odpovědí");
// Choice: save to disk.
inline const QString sUlozitNaDisk = QStringLiteral("Uložit na disk");
// Choice: send by e-mail.
inline const QString sOdeslatEmailem = QStringLiteral("Odeslat e-mailem");
// Button caption.
inline const QString sNastaveniTlacitko = QStringLiteral("Nastavení");
// Default record file name, without an extension since one is added on save.
inline const QString sVychoziDenik = QStringLiteral("denik");
// Button caption.
inline const QString sUlozitTestNaDisk = QStringLiteral("Uložit test na disk");
// Button caption.
inline const QString sDalsiKrok = QStringLiteral("Další krok");
// Button caption.
inline const QString sKonecPruvodce = QStringLiteral("Konec");
// Dialog caption.
inline const QString sTextyPochvalyAPokarani = QStringLiteral("Texty pochvaly a pokárání");
// Label.
inline const QString sPochvala = QStringLiteral("Pochvala:");
// Label.
inline const QString sPokarani = QStringLiteral("Pokárání:");
// Hint.
inline const QString sTextPochvalyHint = QStringLiteral("Text pochvaly");
// Hint.
inline const QString sTextPokaraniHint = QStringLiteral("Text pokárání");
// Dialog caption.
inline const QString sParametryOdeslaniZaznamu = QStringLiteral("Parametry pro odeslání záznamu");
// Same advice as the end of sAkceZazmPopis, broken over four lines with \r\n.
inline const QString sVlastniSmtpServer = QStringLiteral(
    "Nechcete-li pro odeslání mailu\r\npoužívat vlastní SMTP server,\r\nponechte pole \"SMTP server\" a \"Jméno "
    "uživatele\" beze změny!");
// ---- end of the test wizard ----

} // namespace Texty
