#pragma once
// The test header: what a ".tst" file holds and what a ".tpt" file holds behind its page records
// (the editing-password marker, the master page, the page list, the variables and the transition
// lines). One reader and one writer serve the launcher, the editor and the tools alike.
//
// The structure keeps the entries exactly as stored (page paths unresolved, duplicate page names
// kept, "BODY" among the variables), so that what is read writes back byte for byte; whoever
// uses it applies the rules (first page of a name wins, paths made absolute, ...).
//
// The master page's record needs a page and its component kinds to be read or written, which
// the header cannot know: the caller passes a reader or a writer of that record.
//
//   THlavickaTestu h;
//   CtiHlavickuTestu(reader, TFormaSouboru::PoStrankach, h,
//                    [&](TqxReader& r) { predloha->NactiStranku(r); });
//   ...
//   ZapisHlavickuTestu(writer, TFormaSouboru::PoStrankach, h,
//                      [&](TqxWriter& w) { predloha->ZapisZaznam(w, false, {}, komponenty); });
#include "Extended.h"
#include "qxFiler.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class TSeznamPromennych;

// The two forms of a test on disk.
enum class TFormaSouboru : int {
    PoStrankach = 0, // a ".tst" header and one page file per page
    JedenSoubor = 1, // a ".tpt" file: the page records, then the header
};

// One "sbr" entry of the page list: a page file's path as stored (page by page) or the offset
// of the page record (one file).
struct TStrankaHlavicky {
    QString Jmeno;
    QString Soubor;
    std::int64_t Pozice = -1;

    bool operator==(const TStrankaHlavicky&) const = default;
};

// One variable of the "prm" section with its initial value ("pr1" number, "pr2" text).
struct TPromennaHlavicky {
    QString Jmeno;
    bool JeText = false;
    Extended Cislo = 0;
    QString Text;

    static TPromennaHlavicky CiselnaPromenna(const QString& jmeno, Extended cislo) { return {jmeno, false, cislo, {}}; }
    static TPromennaHlavicky TextovaPromenna(const QString& jmeno, const QString& text) { return {jmeno, true, 0, text}; }
    bool operator==(const TPromennaHlavicky&) const = default;
};

struct THlavickaTestu {
    // The editing-password marker: 549.0 and the stored text, or 41.0 alone.
    bool MaHeslo = false;
    QString Heslo;
    // A "msl" section is there; its record goes through the caller's reader or writer.
    bool MaPredlohu = false;
    std::vector<TStrankaHlavicky> Stranky;
    std::vector<TPromennaHlavicky> Promenne;
    int PocetSloupcu = 0;
    int PocetRadku = 0;
    QStringList Prechody;

    bool operator==(const THlavickaTestu&) const = default;
};

// Reads the master page's record (after "msl", up to and including the record's own end of list).
using TCteniPredlohy = std::function<void(TqxReader& reader)>;
// Writes the master page's record without its head, ending with its own end of list.
using TZapisPredlohy = std::function<void(TqxWriter& writer)>;
// Writes one whole page record (komp "str" to its end of list).
using TZapisStranky = std::function<void(TqxWriter& writer)>;

// Reads the header from the reader's position up to and including its final end of list. The
// sections may come in any order. A "msl" section without a master-page reader, a section or an
// entry that is not the header's, or a grid size beyond the grid's limits raises EqxReadError.
void CtiHlavickuTestu(TqxReader& reader, TFormaSouboru forma, THlavickaTestu& hlavicka,
                      const TCteniPredlohy& predloha = {});
// Writes the header in the editor's order: marker, "msl" (when MaPredlohu), "str", "prm",
// "pre", final end of list. Each page gets its stored path or, in one file, its offset.
void ZapisHlavickuTestu(TqxWriter& writer, TFormaSouboru forma, const THlavickaTestu& hlavicka,
                        const TZapisPredlohy& predloha = {});

// The first value of a ".tpt" file: where its header begins. Raises EqxReadError for an offset
// outside the file.
std::int64_t CtiPoziciHlavicky(TqxReader& reader);
// Moves the reader to the header of a ".tpt" file and reads it.
void CtiJedenSoubor(TqxReader& reader, THlavickaTestu& hlavicka, const TCteniPredlohy& predloha = {});
// Reads the header of an open test file of the given form (".tst" from its start, ".tpt" from the
// offset its first value gives). The header's bytes are read from the file in one go and read
// where they lie; the errors are those of the two readers above.
void CtiHlavickuSouboru(QIODevice& soubor, TFormaSouboru forma, THlavickaTestu& hlavicka,
                        const TCteniPredlohy& predloha = {});
// Writes a whole ".tpt" file through a writer at position 0 of a seekable device: the reserved
// header offset, each page record (noting its offset in hlavicka.Stranky[i].Pozice; the page
// list is cut or padded to one entry per page record), the header, and finally the header's
// offset at position 0 in its smallest form. Flushes the writer.
void ZapisJedenSoubor(TqxWriter& writer, THlavickaTestu& hlavicka, const std::vector<TZapisStranky>& stranky,
                      const TZapisPredlohy& predloha = {});

// Takes the header's variables into a list as creating each in the file's order and setting its
// initial value would: a name already there (in any letter case) keeps its variable and takes
// the later initial value; a variable of a kind other than that of its name's variable raises
// EqxPrirazeniError there, with the name as stored, and what came before it stays taken. The
// time grows with n log n whatever the order of the names.
void PrevezmiPromenneHlavicky(const std::vector<TPromennaHlavicky>& promenne, TSeznamPromennych& seznam);

// The editing-password marker as pages and headers store it.
void ZapisZnackuHesla(TqxWriter& writer, bool maHeslo, const QString& heslo);
