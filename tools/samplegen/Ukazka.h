#pragma once
// The sample test: what the system does, shown on small counting questions, one on time, and a
// word problem. Pages with
// labels and buttons, variables, points, a condition, a page call with its return, a results
// record saved by "zazu" and the end of the test.
//
// Its pages and the names of their buttons, for whoever walks through it:
//   Uvod      "Zacit", the picture "Tabulka"
//   Otazka1   "Odpoved4", "Odpoved5" (right), "Odpoved6", "Napoveda" (calls Napoveda)
//   Napoveda  "Zpet" (returns to Otazka1, whose "Napoveda" list then counts the help), the
//             calculator "Kalkulacka"
//   Otazka2   "Odpoved11", "Odpoved12" (right), "Odpoved13"
//   Poznavani the options "Mesta", the edit line "Hlavni", "Vyhodnotit" (reveals both and writes
//             them into the record), "Dale"
//   Casovana  "Odpoved14", "Odpoved15" (right, a point weighted by the countdown "Budik"),
//             "Odpoved16"; the page ends by itself when the 20 s run out
//   Uloha     the word problem "Vypocet" (right: [1]*[2]-[3]= or [2]*[1]-[3]=), the clock
//             "Hodiny", "Hotovo" (adds the page's points and writes its results)
//   Vysledek  "Ulozit" (saves the record as "vysledky_NNN.txt" beside the test and ends it), the
//             rich text "Shrnuti" with the points and the help count
#include "TestWriter.h"

testwriter::Test UkazkovyTest();
