#include "d_vyrazy_retezcove.h"

#include "b_promenne.h"
#include "b_vyrazy_retezcove.h"

QString VyhodnotRetezcovyVyrazVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                       bool PovolitPrevod, bool VymazatZpravy)
{
    return VyhodnotRetezcovyVyraz(PromenneTestu, vyraz, stranka, predloha, PovolitPrevod, VymazatZpravy);
}

bool KontrolaRetezcovehoVyrazuVEditoru(const QString& vyraz, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha)
{
    return KontrolaRetezcovehoVyrazu(PromenneTestu, vyraz, stranka, predloha);
}
