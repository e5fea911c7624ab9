/*
 * Binds the shared string-expression evaluator and checker to the global PromenneTestu list. Every
 * other argument is passed through unchanged, so editor code never has to name the variable list
 * itself.
 */
#include "d_vyrazy_retezcove.h"

#include "b_promenne.h"
#include "b_vyrazy_retezcove.h"

QString VyhodnotRetezcovyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       bool PovolitPrevod, bool VymazatZpravy, TNalezyVyrazu* nalezy)
{
    return VyhodnotRetezcovyVyraz(PromenneTestu, vyraz, stranka, predloha, PovolitPrevod, VymazatZpravy, nalezy);
}

bool KontrolaRetezcovehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       TNalezyVyrazu* nalezy)
{
    return KontrolaRetezcovehoVyrazu(PromenneTestu, vyraz, stranka, predloha, nalezy);
}
