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
    if (!p)
        return;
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

void PridejPromennouBody()
{
    VytvorPromennouBody(PromenneTestu);
}

void PridejPromennou(TDokumentTestu& dokument, const QString& jmeno, int typ)
{
    VytvorPromennou(PromenneTestu, jmeno, typ);
    dokument.ZmenaPromennych();
}

void ZrusPromennou(TDokumentTestu& dokument, const QString& jmeno)
{
    ZrusPromennouVSeznamu(PromenneTestu, jmeno);
    dokument.ZmenaPromennych();
}

void ZrusVsechnyPromenne(TDokumentTestu& dokument)
{
    ZrusVsechnyPromenneVSeznamu(PromenneTestu);
    dokument.ZmenaPromennych();
}

bool ExistujePromennaNeboVlastnost(const QString& jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                    bool* pouzitaPredloha)
{
    return JePromennaNeboVlastnost(PromenneTestu, jmeno, stranka, predloha, pouzitaPredloha);
}

bool ExistujePromennaNeboZapisovatelnaVlastnost(const QString& jmeno, TSkriptovaStranka* stranka,
                                                TSkriptovaStranka* predloha, bool* pouzitaPredloha)
{
    return JePromennaNeboZapisovatelnaVlastnost(PromenneTestu, jmeno, stranka, predloha, pouzitaPredloha);
}

int TypPromenneNeboVlastnosti(const QString& jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                               bool* pouzitaPredloha)
{
    return TypPromenne(PromenneTestu, jmeno, stranka, predloha, pouzitaPredloha);
}

bool JeLogickaVlastnost(const QString& jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                         bool* pouzitaPredloha)
{
    return JeLogickaPromennaNeboVlastnost(PromenneTestu, jmeno, stranka, predloha, pouzitaPredloha);
}

void NastavPocatecniCislo(const QString& jmeno, Extended cislo)
{
    NastavPocatecniCisloPromenne(PromenneTestu, jmeno, cislo);
}

void NastavPocatecniText(const QString& jmeno, const QString& text)
{
    NastavPocatecniTextPromenne(PromenneTestu, jmeno, text);
}
