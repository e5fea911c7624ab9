/*
 * Turns a record's kind tag into a new run-time component. vyrobce maps each known tag to a
 * factory lambda, and CreateComponentByTag calls it, adds the component to the page and only then
 * lets it read the rest of its record. A tag not in the table yields an empty std::function, so
 * nothing is created and the reader is left where it was.
 */
#include "r_IO.h"

#include "r_edit.h"
#include "r_kalkulacka.h"
#include "r_budik.h"
#include "r_komponenta.h"
#include "r_moznosti.h"
#include "r_nahcislo.h"
#include "r_napis.h"
#include "r_obrazek.h"
#include "r_rtftext.h"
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
    // Tags are compared one after another in this order, and the first match decides the kind.
    if (tag == TbaseButton::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtButton(page); };
    if (tag == TbaseLabel::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtLabel(page); };

    // Options and edit line.
    if (tag == TbaseMoznosti::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtMoznosti(page); };
    if (tag == TbaseEdit::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtEdit(page); };

    // Countdown and word problem.
    if (tag == TbaseBudik::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtBudik(page); };
    if (tag == TbaseSlovniUloha::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtSlovniUloha(page); };

    // Image, rich text, calculator and random number.
    if (tag == TbaseImage::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtImage(page); };
    if (tag == TbaseRTFText::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtRTFText(page); };
    if (tag == TbaseKalkulacka::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtKalkulacka(page); };
    if (tag == TbaseNahCislo::ZnackaZaznamu())
        return [](TrtStranka* page) -> TrtKomponenta* { return new TrtNahCislo(page); };

    // An empty function object, which CreateComponentByTag tests as false.
    return {};
}

} // namespace

TrtKomponenta* CreateComponentByTag(TqxReader& reader, const QString& tag, TrtStranka* page)
{
    const TVyrobce make = vyrobce(tag);
    if (!make)
        return nullptr;
    // Each factory returns a newly allocated object, so k is not null here.
    TrtKomponenta* k = make(page);
    // The component is added to the page before NactiKomponentu reads its record, so reading
    // already happens with the component on its page.
    page->PridejKomponentu(k);
    k->NactiKomponentu(reader);
    return k;
}
