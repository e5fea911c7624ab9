#include "d_vyrazy_ciselne.h"

#include "b_promenne.h"
#include "b_vyrazy_ciselne.h"

Extended VyhodnotCiselnyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                      bool PovolitPrevod, bool JenKontrola)
{
    return VyhodnotCiselnyVyraz(PromenneTestu, vyraz, stranka, predloha, PovolitPrevod, JenKontrola);
}

bool KontrolaCiselnehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha)
{
    return KontrolaCiselnehoVyrazu(PromenneTestu, vyraz, stranka, predloha);
}
