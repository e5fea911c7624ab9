#pragma once
// The system's own texts: messages, captions and names shown by both programs, as one table.
// Each entry keeps the exact wording the users know, typos included.
#include <QString>

namespace Texty {

// Tagged value stream
inline const QString sQxReadError = QStringLiteral("qxRead error!");
inline const QString sQxReadIntegerError = QStringLiteral("qxRead integer error!");
inline const QString sQxReadIdentError = QStringLiteral("qxRead ident error!");
inline const QString sQxReadKompError = QStringLiteral("qxRead komp error!");
inline const QString sQxReadStringError = QStringLiteral("qxRead string error!");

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

} // namespace Texty
