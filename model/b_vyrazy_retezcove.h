#pragma once
// String expressions: quoted literals, text variables and text or boolean properties joined by
// "+". Inside a literal a single quote is written as a backslash and a quote.
#include "b_promenne.h"
#include "b_vyrazy_ciselne.h"

#include <QString>
#include <QStringList>

// VymazatZpravy starts the findings' warnings anew.
QString VyhodnotRetezcovyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha, bool PovolitPrevod, bool VymazatZpravy,
                               TNalezyVyrazu* nalezy = nullptr);
bool KontrolaRetezcovehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha, TNalezyVyrazu* nalezy = nullptr);

bool JeTextovaKonstanta(QStringView text);
QString HodnotaTextoveKonstanty(QStringView text);
