#pragma once
// String expressions: quoted literals, text variables and text or boolean properties joined by
// "+". Inside a literal a single quote is written as a backslash and a quote.
#include "b_promenne.h"
#include "b_vyrazy_ciselne.h"

#include <QString>
#include <QStringList>

// One notice per number variable or number property an evaluation turned into text.
extern QStringList VarovaniRetezcovehoVyrazu;

QString VyhodnotRetezcovyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha, bool PovolitPrevod, bool VymazatZpravy);
bool KontrolaRetezcovehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                               TSkriptovaStranka* predloha);

bool JeTextovaKonstanta(QStringView text);
QString HodnotaTextoveKonstanty(QStringView text);
