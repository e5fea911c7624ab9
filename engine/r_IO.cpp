#include "r_IO.h"

#include "r_edit.h"
#include "r_komponenta.h"
#include "r_moznosti.h"
#include "r_napis.h"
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
    if (tag == u"moz")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtMoznosti(page); };
    if (tag == u"edt")
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtEdit(page); };

    // Countdown and word problem.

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
