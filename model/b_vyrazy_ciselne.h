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

// One notice per text variable that an evaluation in check mode met.
extern QStringList ChybyCiselnehoVyrazu;
// The last evaluation met a decimal part, a division, a number variable, a real property or a
// text variable.
extern bool CiselnyVyrazJeRealny;

Extended VyhodnotCiselnyVyraz(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                              TSkriptovaStranka* predloha, bool PovolitPrevod, bool JenKontrola);
bool KontrolaCiselnehoVyrazu(const TSeznamPromennych& seznam, const QString& vyraz, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha);

// True when the text nests parentheses deeper than an evaluation follows. Callers that try a
// string reading after a numeric one report the numeric error for such a text instead.
bool JeVyrazPrilisVnoreny(const QString& vyraz);

// A condition "left operator right" with "=", "<", ">", "<>", "<=" or ">="; both sides are
// numbers when both evaluate as numbers, texts otherwise. Any other run of "<", "=", ">" is
// false.
bool VyhodnotPodminku(const TSeznamPromennych& seznam, const QString& podminka, TSkriptovaStranka* stranka,
                      TSkriptovaStranka* predloha);
