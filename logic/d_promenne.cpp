/*
 * Thin wrappers over the shared variable-list operations. The two setters look a variable up by
 * name, check its type, write the value and then notify the list. The add and remove calls work on
 * the document's own list and then tell the document that its variables changed.
 */
#include "d_promenne.h"

#include "DokumentTestu.h"
#include "Texty.h"
#include "b_promenne.h"
#include "b_utils.h"

int IndexPromenne(const TSeznamPromennych& seznam, const QString& jmeno)
{
    return IndexPromenneVSeznamu(seznam, jmeno);
}

void NastavTextovouHodnotu(TSeznamPromennych& seznam, const QString& jmeno, const QString& text)
{
    TPromenna* p = seznam.Najdi(jmeno);
    // A missing name is not an error here: nothing is written and no change is announced.
    if (!p)
        return;
    // The type check comes before the write. A refused assignment therefore leaves the old value
    // in place and sends no change notice.
    if (p->Typ != TypText)
        throw EqxPrirazeniError(Format(Texty::sPromennaNeniText, {jmeno}));
    p->Text = text;
    OznamZmenuPromennych(seznam);
}

void NastavCiselnouHodnotu(TSeznamPromennych& seznam, const QString& jmeno, Extended cislo)
{
    TPromenna* p = seznam.Najdi(jmeno);
    if (!p)
        return;
    if (p->Typ != TypCislo)
        throw EqxPrirazeniError(Format(Texty::sPromennaNeniCiselna, {jmeno}));
    p->Cislo = cislo;
    OznamZmenuPromennych(seznam);
}

void PridejPromennou(TDokumentTestu& dokument, const QString& jmeno, int typ)
{
    VytvorPromennou(dokument.Promenne(), jmeno, typ);
    // The document is told of the change after every call, whether or not the list really changed.
    dokument.ZmenaPromennych();
}

void ZrusPromennou(TDokumentTestu& dokument, const QString& jmeno)
{
    ZrusPromennouVSeznamu(dokument.Promenne(), jmeno);
    dokument.ZmenaPromennych();
}

void ZrusVsechnyPromenne(TDokumentTestu& dokument)
{
    ZrusVsechnyPromenneVSeznamu(dokument.Promenne());
    dokument.ZmenaPromennych();
}
