#pragma once
// The editor's string expressions: evaluated and checked against the test's own variables.
#include <QString>

class TSkriptovaStranka;

QString VyhodnotRetezcovyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       bool PovolitPrevod, bool VymazatZpravy);
bool KontrolaRetezcovehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha);
