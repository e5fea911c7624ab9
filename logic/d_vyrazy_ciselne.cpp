/*
 * Binds the shared numeric-expression evaluator and checker to the global PromenneTestu list.
 * Every other argument is passed through unchanged, so editor code never has to name the variable
 * list itself.
 */
#include "d_vyrazy_ciselne.h"

#include "b_promenne.h"
#include "b_vyrazy_ciselne.h"

Extended VyhodnotCiselnyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                      bool PovolitPrevod, bool JenKontrola, TNalezyVyrazu* nalezy)
{
    return VyhodnotCiselnyVyraz(PromenneTestu, vyraz, stranka, predloha, PovolitPrevod, JenKontrola, nalezy);
}

bool KontrolaCiselnehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                     TNalezyVyrazu* nalezy)
{
    return KontrolaCiselnehoVyrazu(PromenneTestu, vyraz, stranka, predloha, nalezy);
}
