#include "b_hlavicka.h"

#include "Texty.h"
#include "Typy.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "b_utils.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>

namespace {

// Placeholder of a ".tpt" file's header offset: its eight-byte form reserves nine bytes, of
// which the real offset later overwrites only the first ones.
constexpr std::int64_t RezervovanaPozice = 2147483648LL;

// The header's sections (komp names) and the idents inside them, each read and written once.
constexpr const char* sekcePredlohy = "msl";
constexpr const char* sekceStranek = "str";
constexpr const char* sekcePromennych = "prm";
constexpr const char* sekcePrechodu = "pre";
constexpr const char* polozkaStranky = "sbr";
constexpr const char* promennaCislo = "pr1";
constexpr const char* promennaText = "pr2";

void ctiStranky(TqxReader& r, TFormaSouboru forma, THlavickaTestu& h)
{
    while (!r.EndOfList()) {
        if (!(r.ReadIdentName() == polozkaStranky))
            throw EqxReadError(Texty::sQxReadIdentError);
        TStrankaHlavicky s;
        s.Jmeno = r.ReadString();
        if (forma == TFormaSouboru::JedenSoubor)
            s.Pozice = r.ReadInteger();
        else
            s.Soubor = r.ReadString();
        h.Stranky.push_back(std::move(s));
    }
    r.ReadListEnd();
}

void ctiPromenne(TqxReader& r, THlavickaTestu& h)
{
    while (!r.EndOfList()) {
        // The name is compared before the next read moves past it.
        const TqxName ident = r.ReadIdentName();
        const bool cislo = ident == promennaCislo;
        const bool text = ident == promennaText;
        TPromennaHlavicky p;
        p.Jmeno = r.ReadString();
        if (cislo) {
            p.Cislo = r.ReadFloat();
        } else if (text) {
            p.JeText = true;
            p.Text = r.ReadString();
        } else {
            throw EqxReadError(Texty::sQxReadIdentError);
        }
        h.Promenne.push_back(std::move(p));
    }
    r.ReadListEnd();
}

void ctiPrechody(TqxReader& r, THlavickaTestu& h)
{
    const std::int64_t sloupcu = r.ReadInteger();
    const std::int64_t radku = r.ReadInteger();
    // A size the grid cannot hold is damaged data, whatever the lines say.
    if (sloupcu < 0 || radku < 0 || sloupcu > TTransitionGrid::MaxColumns || radku > TTransitionGrid::MaxRows ||
        sloupcu * radku > TTransitionGrid::MaxCells)
        throw EqxReadError(VelikostMrizkyMimoMeze(sloupcu, radku));
    h.PocetSloupcu = static_cast<int>(sloupcu);
    h.PocetRadku = static_cast<int>(radku);
    h.Prechody.clear();
    while (!r.EndOfList())
        h.Prechody.append(r.ReadString());
    r.ReadListEnd();
}

} // namespace

void PrevezmiPromenneHlavicky(const std::vector<TPromennaHlavicky>& promenne, TSeznamPromennych& seznam)
{
    const size_t n = promenne.size();
    const auto typ = [&](size_t i) -> int { return promenne[i].JeText ? int{TypText} : int{TypCislo}; };
    // The entries grouped by name in the list's form, each group in the file's order. The names
    // are sorted beside their entries' numbers, where the comparisons read them in a row; a name
    // stored in that form (as the editor stores them all) is looked at where it is.
    std::vector<QString> prevedene;
    std::vector<std::pair<QStringView, size_t>> poradi;
    poradi.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const QString klic = KlicPromenne(promenne[i].Jmeno);
        if (!klic.isSharedWith(promenne[i].Jmeno)) {
            prevedene.push_back(klic);
            poradi.emplace_back(prevedene.back(), i);
        } else {
            poradi.emplace_back(promenne[i].Jmeno, i);
        }
    }
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const auto& a, const auto& b) { return JmenoPromenneDrive(a.first, b.first); });
    // Calls the function with the bounds of each name's entries in `poradi`.
    const auto proKazdeJmeno = [&](const auto& f) {
        for (size_t od = 0; od < n;) {
            size_t po = od + 1;
            while (po < n && poradi[po].first == poradi[od].first)
                ++po;
            f(od, po);
            od = po;
        }
    };
    // The list's variable of the name, and the kind every entry of the name must have: its
    // variable's, else that of the name's first entry.
    const auto promennaSkupiny = [&](size_t od, int& typSkupiny) {
        TPromenna* existujici = seznam.Najdi(promenne[poradi[od].second].Jmeno);
        typSkupiny = existujici ? existujici->Typ : typ(poradi[od].second);
        return existujici;
    };
    // The first entry of a kind other than that of its name's variable: the load stops there.
    size_t chyba = n;
    proKazdeJmeno([&](size_t od, size_t po) {
        int typSkupiny = 0;
        promennaSkupiny(od, typSkupiny);
        for (size_t k = od; k < po; ++k)
            if (typ(poradi[k].second) != typSkupiny) {
                chyba = std::min(chyba, poradi[k].second);
                break;
            }
    });
    std::vector<std::pair<QString, std::unique_ptr<TPromenna>>> nove;
    nove.reserve(n);
    proKazdeJmeno([&](size_t od, size_t po) {
        if (poradi[od].second >= chyba)
            return; // the name comes first after the failing entry
        size_t posledni = od; // the initial value is that of the name's last entry taken
        while (posledni + 1 < po && poradi[posledni + 1].second < chyba)
            ++posledni;
        int typSkupiny = 0;
        TPromenna* cil = promennaSkupiny(od, typSkupiny);
        if (!cil) {
            auto p = std::make_unique<TPromenna>();
            p->Typ = static_cast<std::uint8_t>(typSkupiny);
            cil = p.get();
            const QString& jmeno = promenne[poradi[od].second].Jmeno;
            const QStringView klic = poradi[od].first;
            nove.emplace_back(klic.data() == jmeno.constData() ? jmeno : klic.toString(), std::move(p));
        }
        const TPromennaHlavicky& z = promenne[poradi[posledni].second];
        if (z.JeText)
            cil->PocatecniText = z.Text;
        else
            cil->PocatecniCislo = z.Cislo;
    });
    seznam.PridejVse(std::move(nove));
    if (chyba < n)
        throw EqxPrirazeniError(Format(promenne[chyba].JeText ? Texty::sPromennaNeniText : Texty::sPromennaNeniCiselna,
                                       {promenne[chyba].Jmeno}));
}

void ZapisZnackuHesla(TqxWriter& w, bool maHeslo, const QString& heslo)
{
    if (maHeslo) {
        w.WriteFloat(ZnackaHeslo);
        w.WriteString(heslo);
    } else {
        w.WriteFloat(ZnackaBezHesla);
    }
}

void CtiHlavickuTestu(TqxReader& r, TFormaSouboru forma, THlavickaTestu& h, const TCteniPredlohy& predloha)
{
    h = THlavickaTestu();
    h.MaHeslo = CtiZnackuHesla(r, h.Heslo);
    while (!r.EndOfList()) {
        const QString sekce = r.ReadKomp();
        if (sekce == QLatin1String(sekcePredlohy)) {
            // The record cannot be skipped without knowing its kinds.
            if (!predloha)
                throw EqxReadError(Texty::sQxReadKompError);
            h.MaPredlohu = true;
            predloha(r);
            r.ReadListEnd();
        } else if (sekce == QLatin1String(sekceStranek)) {
            ctiStranky(r, forma, h);
        } else if (sekce == QLatin1String(sekcePromennych)) {
            ctiPromenne(r, h);
        } else if (sekce == QLatin1String(sekcePrechodu)) {
            ctiPrechody(r, h);
        } else {
            throw EqxReadError(Texty::sQxReadKompError);
        }
    }
    r.ReadListEnd();
}

void ZapisHlavickuTestu(TqxWriter& w, TFormaSouboru forma, const THlavickaTestu& h, const TZapisPredlohy& predloha)
{
    ZapisZnackuHesla(w, h.MaHeslo, h.Heslo);
    if (h.MaPredlohu && predloha) {
        w.WriteKomp(QLatin1String(sekcePredlohy));
        predloha(w);
        w.WriteListEnd();
    }
    w.WriteKomp(QLatin1String(sekceStranek));
    for (const TStrankaHlavicky& s : h.Stranky) {
        w.WriteIdent(QLatin1String(polozkaStranky));
        w.WriteString(s.Jmeno);
        if (forma == TFormaSouboru::JedenSoubor)
            w.WriteInteger(s.Pozice);
        else
            w.WriteString(s.Soubor);
    }
    w.WriteListEnd();
    w.WriteKomp(QLatin1String(sekcePromennych));
    for (const TPromennaHlavicky& p : h.Promenne) {
        w.WriteIdent(QLatin1String(p.JeText ? promennaText : promennaCislo));
        w.WriteString(p.Jmeno);
        if (p.JeText)
            w.WriteString(p.Text);
        else
            w.WriteFloat(p.Cislo);
    }
    w.WriteListEnd();
    w.WriteKomp(QLatin1String(sekcePrechodu));
    w.WriteInteger(h.PocetSloupcu);
    w.WriteInteger(h.PocetRadku);
    for (const QString& line : h.Prechody)
        w.WriteString(line);
    w.WriteListEnd();
    w.WriteListEnd();
}

std::int64_t CtiPoziciHlavicky(TqxReader& r)
{
    const std::int64_t pozice = r.ReadInteger();
    const QIODevice* stream = r.Stream();
    if (pozice < 0 || (stream && !stream->isSequential() && pozice > stream->size()))
        throw EqxReadError(Texty::sQxReadError);
    return pozice;
}

void CtiJedenSoubor(TqxReader& r, THlavickaTestu& h, const TCteniPredlohy& predloha)
{
    r.SetPosition(CtiPoziciHlavicky(r));
    CtiHlavickuTestu(r, TFormaSouboru::JedenSoubor, h, predloha);
}

void CtiHlavickuSouboru(QIODevice& soubor, TFormaSouboru forma, THlavickaTestu& h, const TCteniPredlohy& predloha)
{
    // A header of many pages is read value by value; from memory no value waits on the device.
    if (forma == TFormaSouboru::JedenSoubor) {
        std::int64_t pozice = 0;
        {
            TqxReader r(&soubor, 16);
            pozice = CtiPoziciHlavicky(r);
        }
        if (!soubor.seek(pozice))
            throw EqxReadError(Texty::sQxReadError);
    }
    QByteArray bajty = soubor.readAll();
    QBuffer pamet(&bajty);
    pamet.open(QIODevice::ReadOnly);
    TqxReader r(&pamet, QxFileBufferSize);
    CtiHlavickuTestu(r, forma, h, predloha);
}

void ZapisJedenSoubor(TqxWriter& w, THlavickaTestu& h, const std::vector<TZapisStranky>& stranky,
                      const TZapisPredlohy& predloha)
{
    // Offsets are positions in the file: the writer starts at its beginning.
    h.Stranky.resize(stranky.size());
    const std::int64_t zacatek = w.GetPosition();
    w.WriteInteger(RezervovanaPozice);
    for (size_t i = 0; i < stranky.size(); ++i) {
        h.Stranky[i].Pozice = w.GetPosition();
        stranky[i](w);
    }
    const std::int64_t hlavicka = w.GetPosition();
    ZapisHlavickuTestu(w, TFormaSouboru::JedenSoubor, h, predloha);
    w.FlushBuffer();
    w.SetPosition(zacatek);
    w.WriteInteger(hlavicka);
    w.FlushBuffer();
}
