#pragma once
// The editor's numeric expressions: evaluated and checked against the test's own variables.
#include "Extended.h"

#include <QString>

class TSkriptovaStranka;
struct TNalezyVyrazu;

Extended VyhodnotCiselnyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                      bool PovolitPrevod, bool JenKontrola, TNalezyVyrazu* nalezy = nullptr);
bool KontrolaCiselnehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                     TNalezyVyrazu* nalezy = nullptr);
