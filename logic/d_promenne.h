#pragma once
// The editor's binding of the shared variable operations: the test's variables are its
// document's, and every change made here marks that document changed.
#include "Extended.h"

#include <QString>

class TDokumentTestu;
class TSeznamPromennych;

int IndexPromenne(const TSeznamPromennych& seznam, const QString& jmeno);
// Sets the current value of a variable of the given list; a missing name does nothing, a
// variable of the other type raises EqxPrirazeniError.
void NastavTextovouHodnotu(TSeznamPromennych& seznam, const QString& jmeno, const QString& text);
void NastavCiselnouHodnotu(TSeznamPromennych& seznam, const QString& jmeno, Extended cislo);

// typ: 1 text, 2 number. An existing name changes nothing, but the test is marked changed.
void PridejPromennou(TDokumentTestu& dokument, const QString& jmeno, int typ);
void ZrusPromennou(TDokumentTestu& dokument, const QString& jmeno);
// "BODY" goes too.
void ZrusVsechnyPromenne(TDokumentTestu& dokument);
