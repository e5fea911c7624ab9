#pragma once
// Numeric expressions: "+", "-", "*", "/", unary minus, parentheses, numbers with a decimal
// comma or point, variables and "Component.Property" names; the checker twin that only says
// whether a text is one; and the conditions that compare two expressions.
#include "Extended.h"
#include "SysUtils.h"
#include "b_promenne.h"

#include <QString>
#include <QStringList>

// An expression that cannot be evaluated.
class EqxVyrazError : public Exception {
public:
    using Exception::Exception;
};

// Parentheses nested deeper than an evaluation follows; no reading as a text can mend it.
class EqxVyrazPrilisVnorenyError : public EqxVyrazError {
public:
    using EqxVyrazError::EqxVyrazError;
};

// Unbalanced parentheses.
class EqxKontrolaVyrazuError : public Exception {
public:
    using Exception::Exception;
};

// A condition that cannot be evaluated.
class EqxPorovnaniError : public Exception {
public:
    using Exception::Exception;
};

// What evaluations and checks found besides their values. The caller owns it and hands it to
// the ones it wants to hear of, so that what was found before an error is there after it too.
struct TNalezyVyrazu {
    // One notice per text variable that a numeric evaluation in check mode met; each such
    // evaluation starts it anew.
    QStringList Chyby;
    // The last numeric evaluation met a decimal part, a division, a number variable, a real
    // property or a text variable.
    bool JeRealny = false;
    // One notice per number variable or number property a string evaluation turned into text;
    // started anew when the evaluation is asked to.
    QStringList Varovani;
    // A name was found on the master page; never cleared here.
    bool PouzitaPredloha = false;
};

Extended VyhodnotCiselnyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                              TSkriptovaStranka* predloha, bool PovolitPrevod, bool JenKontrola,
                              TNalezyVyrazu* nalezy = nullptr);
bool KontrolaCiselnehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha, TNalezyVyrazu* nalezy = nullptr);

// True when the text nests parentheses deeper than an evaluation follows. Callers that try a
// string reading after a numeric one report the numeric error for such a text instead.
bool JeVyrazPrilisVnoreny(const QString& vyraz);

// A condition "left operator right" with "=", "<", ">", "<>", "<=" or ">="; both sides are
// numbers when both evaluate as numbers, texts otherwise. Any other run of "<", "=", ">" is
// false.
bool VyhodnotPodminku(const TSeznamPromennych& seznam, const QString& podminka, TSkriptovaStranka* stranka,
                      TSkriptovaStranka* predloha);
