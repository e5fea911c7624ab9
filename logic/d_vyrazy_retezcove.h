#pragma once
// The editor's string expressions: evaluated and checked against the test's own variables.
#include <QString>

class TSkriptovaStranka;
struct TNalezyVyrazu;

QString VyhodnotRetezcovyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       bool PovolitPrevod, bool VymazatZpravy, TNalezyVyrazu* nalezy = nullptr);
bool KontrolaRetezcovehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       TNalezyVyrazu* nalezy = nullptr);
