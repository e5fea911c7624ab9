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

} // namespace Texty
