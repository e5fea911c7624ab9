#pragma once
// The editor's numeric expressions: evaluated and checked against the test's own variables.
#include "Extended.h"

#include <QString>

class TSkriptovaStranka;

Extended VyhodnotCiselnyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                      bool PovolitPrevod, bool JenKontrola);
bool KontrolaCiselnehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha);
