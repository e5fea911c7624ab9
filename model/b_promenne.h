#pragma once
// The test's global variables and the one set of operations through which every reader and
// writer of a value goes. A name of the form "Component.Property" reaches a script property:
// a component of the current page, then the page itself by its name, then a component of the
// master page.
#include "Extended.h"
#include "SysUtils.h"
#include "Vlastnosti.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// An assignment the target refuses.
class EqxPrirazeniError : public Exception {
public:
    using Exception::Exception;
};

struct TPromenna {
    std::uint8_t Typ = 0; // 1 text, 2 number (3 is the kind of an integer property)
    QString Text;
    Extended Cislo = 0;
    QString PocatecniText;
    Extended PocatecniCislo = 0;
};

// Variables sorted by their upper-cased names. The list owns its variables. Writes through the
// store's operations are announced by the list's signals, which any number of windows follow.
class TSeznamPromennych : public QObject {
    Q_OBJECT
public:
    TSeznamPromennych() : m_generace(novaGenerace()) {}
    TSeznamPromennych(const TSeznamPromennych&) = delete;
    TSeznamPromennych& operator=(const TSeznamPromennych&) = delete;

    int Count() const { return static_cast<int>(m_polozky.size()); }
    const QString& Jmeno(int i) const { return m_polozky[static_cast<size_t>(i)].first; }
    TPromenna* Objekt(int i) const { return m_polozky[static_cast<size_t>(i)].second.get(); }
    // Index of the name compared without regard to case, or -1.
    int IndexOf(QStringView jmeno) const;
    TPromenna* Najdi(QStringView jmeno) const;
    // Adds under the upper-cased name; false (and nothing changes) when the name is there.
    bool Pridej(QStringView jmeno, std::unique_ptr<TPromenna> promenna);
    // Adds them all as Pridej one after another would (a name already in the list, or met
    // earlier among them, is left out), in time that grows with n log n, not with n squared.
    // The names are given in the list's form (KlicPromenne).
    void PridejVse(std::vector<std::pair<QString, std::unique_ptr<TPromenna>>> promenne);
    void Odeber(int i);
    void Vymaz()
    {
        m_polozky.clear();
        m_generace = novaGenerace();
    }
    // Changes whenever a variable is added or removed, so that a caller may keep what it found
    // for as long as the number stays the same. Numbers are unique across all lists, so a new
    // list at the address of a freed one never repeats the old one's number.
    std::uint64_t Generace() const { return m_generace; }

signals:
    // A variable of the list was written.
    void Zmena();
    // An assignment through this list wrote a property of a component of that master page.
    void ZmenaVlastnostiPredlohy(TSkriptovaStranka* predloha);

private:
    int dolniMez(QStringView jmeno) const;
    static std::uint64_t novaGenerace();
    std::vector<std::pair<QString, std::unique_ptr<TPromenna>>> m_polozky;
    std::uint64_t m_generace;
};

// Names of variables are kept and compared in this form.
QString JmenoPromenneVelkymi(QStringView jmeno);
// The same form, sharing the name's text when it is in that form already.
QString KlicPromenne(const QString& jmeno);
// The list's order of two names in that form: by their UTF-16 code units.
inline bool JmenoPromenneDrive(QStringView a, QStringView b)
{
    return std::u16string_view(reinterpret_cast<const char16_t*>(a.utf16()), static_cast<size_t>(a.size())) <
           std::u16string_view(reinterpret_cast<const char16_t*>(b.utf16()), static_cast<size_t>(b.size()));
}

int IndexPromenneVSeznamu(const TSeznamPromennych& seznam, QStringView jmeno);
void VytvorPromennouBody(TSeznamPromennych& seznam);
bool VytvorPromennou(TSeznamPromennych& seznam, const QString& jmeno, int typ);
void ZrusPromennouVSeznamu(TSeznamPromennych& seznam, QStringView jmeno);
void ZrusVsechnyPromenneVSeznamu(TSeznamPromennych& seznam);
void ObnovPocatecniHodnoty(TSeznamPromennych& seznam);
void NastavPocatecniCisloPromenne(TSeznamPromennych& seznam, const QString& jmeno, Extended cislo);
void NastavPocatecniTextPromenne(TSeznamPromennych& seznam, const QString& jmeno, const QString& text);

// The lookups and reads below that take `pouzitaPredloha` set it (and never clear it) when they
// find the named component on the master page.
bool JeVlastnostKomponenty(QStringView jmeno, TSkriptovaStranka* stranka);
bool JePromennaNeboVlastnost(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                             TSkriptovaStranka* predloha, bool* pouzitaPredloha = nullptr);
bool JeZapisovatelnaVlastnostKomponenty(QStringView jmeno, TSkriptovaStranka* stranka);
bool JePromennaNeboZapisovatelnaVlastnost(const TSeznamPromennych& seznam, QStringView jmeno,
                                          TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                          bool* pouzitaPredloha = nullptr);
int TypVlastnostiKomponenty(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                            bool* pouzitaPredloha = nullptr);
int TypPromenne(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                TSkriptovaStranka* predloha, bool* pouzitaPredloha = nullptr);
bool JeLogickaPromennaNeboVlastnost(const TSeznamPromennych& seznam, QStringView jmeno,
                                    TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                    bool* pouzitaPredloha = nullptr);
Extended CiselnaHodnotaVlastnosti(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                  bool* pouzitaPredloha = nullptr);
Extended CiselnaHodnota(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                        TSkriptovaStranka* predloha, bool* pouzitaPredloha = nullptr);
QString TextovaHodnotaVlastnosti(QStringView jmeno, TSkriptovaStranka* stranka, TSkriptovaStranka* predloha,
                                 bool* pouzitaPredloha = nullptr);
QString TextovaHodnota(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                       TSkriptovaStranka* predloha, bool* pouzitaPredloha = nullptr);
QString HodnotaJakoText(const TSeznamPromennych& seznam, QStringView jmeno, TSkriptovaStranka* stranka,
                        TSkriptovaStranka* predloha, bool* pouzitaPredloha = nullptr);
// Both writes return whether they changed a property of a master-page component.
bool PrirazCislo(TSeznamPromennych& seznam, const QString& jmeno, TSkriptovaStranka* stranka,
                 TSkriptovaStranka* predloha, Extended x);
bool PrirazText(TSeznamPromennych& seznam, const QString& jmeno, const QString& text, TSkriptovaStranka* stranka,
                TSkriptovaStranka* predloha);
// Announces a write to a variable of the list.
void OznamZmenuPromennych(TSeznamPromennych& seznam);
