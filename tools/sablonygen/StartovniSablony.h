#pragma once
// The starter set of page templates the editor is delivered with, and "pruvodce.ini", which
// names the wizard's groups of them. Written with the program's own writers at build time
// (sablonygen) and by tests that need the set in a folder of their own.
//
// The wizard's pages carry the components it works with: every start and question page a
// button "TlacitkoDalsi" whose list ends the page by "dalsi" (the start pages keeping the pupil's
// name take it into "JMENO" by the first action), the start pages a second button ending by
// "konec"; the final pages "NapisPochvala" and "NapisPokarani" (hidden in the test until the
// wizard's condition shows one), "TlacitkoNavrat" ending by "dalsi" (the way back) and
// "TlacitkoKonec" ending by "konec".
#include "TestWriter.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class EditorContext;
class TdesignStranka;

namespace sablony {

struct Sablona {
    QString Soubor;                 // the base name of its files
    QString Titulek;
    QString Kategorie1, Kategorie2, Kategorie3;
    QString Popis;
    testwriter::Page Stranka;
};

// Every template of the set.
std::vector<Sablona> StartovniSablony();
// The sections of "pruvodce.ini" in file order, each with its template base names.
std::vector<std::pair<QString, QStringList>> SkupinyPruvodce();

// The template's page as the editor reads it from the template, under the given name, a page of
// the given editor core.
std::unique_ptr<TdesignStranka> NactiStranku(EditorContext& jadro, const Sablona& sablona, const QString& jmeno);

// Writes <slozkaProgramu>/sablony/<base>.sbl and .txt for every template, and
// <slozkaProgramu>/pruvodce.ini. Raises the stream's error when a file cannot be written.
void ZapisStartovniSadu(const QString& slozkaProgramu);

} // namespace sablony
