#include "r_IO.h"

#include "r_budik.h"
#include "r_komponenta.h"
#include "r_napis.h"
#include "r_slovniuloha.h"
#include "r_stranka.h"
#include "r_tlacitko.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace {

using TVyrobce = std::function<TrtKomponenta*(TrtStranka*)>;

// The kinds the player knows, by their record tags.
TVyrobce vyrobce(const QString& tag)
{
    if (tag == u"btn")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtButton(page); };
    if (tag == u"lbl")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtLabel(page); };

    // Options and edit line.

    // Countdown and word problem.
    if (tag == u"bud")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtBudik(page); };
    if (tag == u"slv")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtSlovniUloha(page); };

    // Image, rich text, calculator and random number.

    return {};
}

} // namespace

TrtKomponenta* CreateComponentByTag(TqxReader& reader, const QString& tag, TrtStranka* page)
{
    const TVyrobce make = vyrobce(tag);
    if (!make)
        return nullptr;
    TrtKomponenta* k = make(page);
    page->PridejKomponentu(k);
    k->NactiKomponentu(reader);
    return k;
}
