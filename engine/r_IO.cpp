#include "r_IO.h"

#include "r_komponenta.h"
#include "r_stranka.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace {

using TVyrobce = std::function<TrtKomponenta*(TrtStranka*)>;

// The kinds the player knows, by their record tags.
TVyrobce vyrobce(const QString& tag)
{
    (void)tag;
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
