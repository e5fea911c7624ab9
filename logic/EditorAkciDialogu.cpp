#include "EditorAkciDialogu.h"

#include "Akce.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "b_stranka.h"

#include <QWidget>
#include <array>
#include <utility>

namespace {

// The record tag of a component model, by its class.
QString druhKomponenty(const QObject& o)
{
    static const std::array<std::pair<const char*, const char*>, 10> druhy = {{
        {"TbaseImage", "img"},
        {"TbaseLabel", "lbl"},
        {"TbaseRTFText", "rtt"},
        {"TbaseKalkulacka", "klk"},
        {"TbaseEdit", "edt"},
        {"TbaseMoznosti", "moz"},
        {"TbaseButton", "btn"},
        {"TbaseBudik", "bud"},
        {"TbaseSlovniUloha", "slv"},
        {"TbaseNahCislo", "nhc"},
    }};
    for (const auto& [trida, druh] : druhy)
        if (o.inherits(trida))
            return QString::fromLatin1(druh);
    return {};
}

std::vector<TPopisKomponenty> komponenty(const QWidget& stranka)
{
    std::vector<TPopisKomponenty> v;
    for (QObject* dite : stranka.children()) {
        const QString druh = druhKomponenty(*dite);
        const auto* objekt = dynamic_cast<const TSkriptovyObjekt*>(dite);
        if (!druh.isEmpty() && objekt)
            v.push_back(PopisKomponenty(*objekt, druh));
    }
    return v;
}

} // namespace

TPopisStranky PopisStrankyProAkce(const TbaseStranka& stranka, const TSeznamPromennych* promenne)
{
    TPopisStranky p;
    p.Jmeno = stranka.Name();
    p.JePredloha = stranka.JePredloha();
    p.Komponenty = komponenty(stranka);
    if (promenne)
        p.Promenne = PopisPromennych(*promenne);
    return p;
}
