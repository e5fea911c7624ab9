/*
 * Builds the page description that an action list's dialogs work from. PopisStrankyProAkce takes
 * the page's name and master flag, collects those direct children of the page that are both one of
 * the listed component classes and a scripting object, and adds the variables' description when a
 * list is given. The kind of each child comes from the first class in a fixed table that it
 * inherits.
 */
#include "EditorAkciDialogu.h"

#include "Akce.h"
#include "Vlastnosti.h"
#include "b_budik.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_moznosti.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_obrazek.h"
#include "b_promenne.h"
#include "b_rtftext.h"
#include "b_slovniuloha.h"
#include "b_stranka.h"
#include "b_tlacitko.h"

#include <QWidget>
#include <array>
#include <utility>

namespace {

// The record tag of a component model, by its class.
QString druhKomponenty(const QObject& o)
{
    // Checked in order and the first inherited class wins, so a class that derives from two listed
    // ones gets the earlier one's record tag.
    static const std::array<std::pair<const char*, const QString& (*)()>, 10> druhy = {{
        {"TbaseImage", &TbaseImage::ZnackaZaznamu},
        {"TbaseLabel", &TbaseLabel::ZnackaZaznamu},
        {"TbaseRTFText", &TbaseRTFText::ZnackaZaznamu},
        {"TbaseKalkulacka", &TbaseKalkulacka::ZnackaZaznamu},
        {"TbaseEdit", &TbaseEdit::ZnackaZaznamu},
        {"TbaseMoznosti", &TbaseMoznosti::ZnackaZaznamu},
        {"TbaseButton", &TbaseButton::ZnackaZaznamu},
        {"TbaseBudik", &TbaseBudik::ZnackaZaznamu},
        {"TbaseSlovniUloha", &TbaseSlovniUloha::ZnackaZaznamu},
        {"TbaseNahCislo", &TbaseNahCislo::ZnackaZaznamu},
    }};
    for (const auto& [trida, druh] : druhy)
        if (o.inherits(trida))
            return druh();
    // An empty tag means none of the listed classes; komponenty skips such children.
    return {};
}

std::vector<TPopisKomponenty> komponenty(const QWidget& stranka)
{
    std::vector<TPopisKomponenty> v;
    // children() gives direct children only, so a component nested inside another widget is not
    // listed; the result keeps the children's order.
    for (QObject* dite : stranka.children()) {
        const QString druh = druhKomponenty(*dite);
        const auto* objekt = dynamic_cast<const TSkriptovyObjekt*>(dite);
        // Both tests must pass: a listed class that is not a TSkriptovyObjekt, or a scripting
        // object of another class, is left out.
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
    // Without a list the description's variables stay default-constructed.
    if (promenne)
        p.Promenne = PopisPromennych(*promenne);
    return p;
}
