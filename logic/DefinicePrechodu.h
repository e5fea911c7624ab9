#pragma once
// The transition grid as the editor keeps it: one cell object (or none) per cell, owners with
// their transitions and in-between cells, the links by name and the master-page marker; read from
// and written to the test's transition lines. Placing, moving and removing markers, the checks of
// one cell and the comparison with the test's pages work on it too. The transition editor window
// (TfrmEditacePrechodu) only draws it and forwards the author's commands; the test check reads a
// grid of its own without any window.
#include "Typy.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What the grid needs to know of the open test's pages.
class TStrankyProPrechody {
public:
    virtual ~TStrankyProPrechody() = default;
    // The page is in the test's page list (names compared without regard to case).
    virtual bool JeStrankaTestu(const QString& jmeno) const = 0;
    virtual bool PredlohaExistuje() const = 0;
    // The distinct page-end and page-call names used by the page ("_Predloha": the master
    // page), each list sorted.
    virtual void SeznamKoncuAVolaniStranky(const QString& jmeno, QStringList& konce, QStringList& volani) const = 0;
    // The setting: transitions of a newly placed page may also go upwards.
    virtual bool PrechodyNoveUmisteneStrankyRozvijetINahoru() const { return false; }

    int PocetKoncuAVolaniStranky(const QString& jmeno) const;
};

// Kind numbers of cells as TypPolicka gives them: the shared cell kinds by number.
inline constexpr int tpPrazdne = static_cast<int>(TDruhPole::Zadne);
inline constexpr int tpStranka = static_cast<int>(TDruhPole::Stranka);
inline constexpr int tpNavratNaStranku = static_cast<int>(TDruhPole::NavratNaStranku);
inline constexpr int tpNavratZVolani = static_cast<int>(TDruhPole::NavratZVolani);
inline constexpr int tpPrechod = static_cast<int>(TDruhPole::Prechod);
inline constexpr int tpKonecTestu = static_cast<int>(TDruhPole::KonecTestu);
inline constexpr int tpZacatekPropojeni = static_cast<int>(TDruhPole::Propojka);
inline constexpr int tpKonecPropojeni = static_cast<int>(TDruhPole::SkokNaPropojku);
inline constexpr int tpPredloha = static_cast<int>(TDruhPole::Predloha);

// Severities of one cell's check. The test check counts its findings the other way round
// (0 information .. 2 error); ZavaznostNalezu is the one mapping between the two scales.
enum TZavaznostPolicka : int { zpChyba = 0, zpVarovani = 1, zpInformace = 2 };
inline constexpr int ZavaznostNalezu(int zavaznostPolicka) { return 2 - zavaznostPolicka; }

// The markers of the palette (and the kinds a drag from the grid moves).
enum TDruhZnacky : int {
    dzStranka,
    dzNavratNaStranku,
    dzNavratZVolani,
    dzKonecTestu,
    dzZacatekPropojeni,
    dzKonecPropojeni,
};

// Texts of the update's dialog for one cell out of date with the pages.
struct TProblemAktualizace {
    int DruhMista = 0;    // 0 a cell (label, column and row), 1 the grid as a whole
    QString Popis;        // the cell's label ("Stránka Uvod", "Předloha stránek", ...)
    int Sloupec = -1;
    int Radek = -1;
    QStringList Texty;
};

class TDefinicePrechodu {
public:
    // The grid of a new test, and what the window starts with.
    static constexpr int VychoziPocetSloupcu = 8;
    static constexpr int VychoziPocetRadku = 10;
    // Larger grids than these are taken for damaged lines.
    static constexpr int MaxSloupcu = 10000;
    static constexpr int MaxRadku = 10000;

    explicit TDefinicePrechodu(const TStrankyProPrechody* stranky = nullptr);
    ~TDefinicePrechodu();
    TDefinicePrechodu(const TDefinicePrechodu&) = delete;
    TDefinicePrechodu& operator=(const TDefinicePrechodu&) = delete;

    void NastavStranky(const TStrankyProPrechody* stranky) { m_stranky = stranky; }

    // The grid's modes: read only (the viewer and the test check's grid) or edited (the modal
    // editor); commands change the grid only when it is edited.
    static constexpr int RezimProhlizeni = 0;
    static constexpr int RezimEditace = 1;
    int Rezim = RezimEditace;
    // Raised while cell objects are moved or freed; painting skips the grid meanwhile.
    int ProbihaZmena = 0;

    // ---- hooks of the window (one owner) ----
    // Asks for the name of a new link, proposing one; false when the author cancels.
    std::function<bool(QString& jmeno)> ZadejJmenoPropojeni;
    // The link list changed: the jump-to-link combo box is refilled (NaplnSeznamPropojek).
    std::function<void()> PriZmeneSeznamuPropojek;
    // A place or move succeeded: the target becomes the current cell.
    std::function<void(int sloupec, int radek)> PriVyberuPolicka;

    // ---- the grid ----
    int PocetSloupcu() const { return static_cast<int>(m_bunky.size()); }
    int PocetRadku() const { return m_pocetRadku; }
    bool JeVGridu(int sloupec, int radek) const
    {
        return sloupec >= 0 && radek >= 0 && sloupec < PocetSloupcu() && radek < m_pocetRadku;
    }
    TPozice* Policko(int sloupec, int radek) const;
    // Empties the grid and gives it the size (at least two columns, an even count, and one row).
    void Vyprazdni(int sloupcu, int radku);

    // The current cell: the source of moves and of deleting by the cell menu.
    int AktualniSloupec = 0;
    int AktualniRadek = 0;

    // ---- queries ----
    int TypPolicka(int sloupec, int radek) const;
    // 0 page end, 1 page call; -1 (after the internal error) when the cell holds no transition.
    int TypPrechodu(int sloupec, int radek) const;
    bool ExistujePocatecniStranka() const;
    bool ExistujeZnackaPredlohy() const;
    // The topmost and bottommost rows of the owner's transitions, both -1 without any.
    void KrajniPrechodyStranky(int sloupec, int radek, int& prvni, int& posledni) const;
    bool JeRadekPrazdny(int radek) const;
    bool JeSloupecPrazdny(int sloupec) const;
    bool MaKonecStranky(int sloupec, int radek, const QString& jmeno) const;
    bool MaVolaniStranky(int sloupec, int radek, const QString& jmeno) const;

    // ---- links ----
    TZacatekPropojeni* NajdiPropojku(const QString& jmeno) const;
    bool ExistujePropojka(const QString& jmeno) const { return NajdiPropojku(jmeno) != nullptr; }
    QColor BarvaPropojky(const QString& jmeno) const;
    QStringList JmenaPropojek() const;
    QString NoveJmenoPropojeni() const;
    void PridejPropojkuDoSeznamu(TZacatekPropojeni* propojka);
    void OdeberPropojkuZeSeznamu(TZacatekPropojeni* propojka);
    void VymazSeznamPropojek();
    void NaplnSeznamPropojek();
    // Removes every jump bound to a link of exactly that name.
    void OdstranPrechodyNaPropojku(const QString& jmeno);
    // A name the link-name dialog accepts: at most 8 characters, an identifier, not registered.
    bool JePlatneJmenoPropojeni(const QString& jmeno, QString& zprava) const;

    // ---- reading and writing ----
    // Raises the conversion error of a column, row or owner field that is not a whole number.
    void NactiDefiniciPrechodu(const QStringList& radky, int sloupcu, int radku);
    void UlozDefiniciPrechodu(QStringList& radky, int& sloupcu, int& radku) const;

    // ---- rows and column pairs (mode 1 only) ----
    void PridejRadek(int radek, bool za);
    bool OdstranRadek(int radek);
    void PridejSloupce(int sloupec, bool za);
    bool OdstranSloupce(int sloupec);
    void OdstranPrebytecneRadky();

    // ---- in-between cells ----
    void ObsadPolickaMeziPrechodyStranky(int sloupec, int radek);
    void ZrusObsazeniPolicekMeziPrechodyStranky(int sloupec, int radek);
    // Every owner's (pages, links and the master marker alike).
    void ObsadPolickaMeziPrechodyVsechStranek();
    void ZrusObsazeniPolicekMeziPrechodyVsechStranek();

    // ---- the master-page marker ----
    void PridejZnackuPredlohy();
    void OdstranZnackuPredlohy();

    // ---- placing: the tests give the refusal text ----
    bool LzeUmistitStranku(int sloupec, int radek, QString& duvod) const;
    bool LzeUmistitNavratNaStranku(int sloupec, int radek, QString& duvod) const;
    bool LzeUmistitNavratZVolani(int sloupec, int radek, QString& duvod) const;
    bool LzeUmistitKonecTestu(int sloupec, int radek, QString& duvod) const;
    bool LzeUmistitZacatekPropojeni(int sloupec, int radek, QString& duvod) const;
    bool LzeUmistitKonecPropojeni(int sloupec, int radek, const QString& jmeno, QString& duvod) const;
    bool LzeUmistit(TDruhZnacky druh, int sloupec, int radek, const QString& jmeno, QString& duvod) const;

    // Each places after its test; false when the test refused (duvod) or nothing was placed.
    bool UmistiStranku(int sloupec, int radek, const QString& jmeno, QString& duvod);
    bool UmistiNavratNaStranku(int sloupec, int radek, const QString& jmeno, QString& duvod);
    bool UmistiNavratZVolani(int sloupec, int radek, QString& duvod);
    bool UmistiKonecTestu(int sloupec, int radek, QString& duvod);
    bool UmistiZacatekPropojeni(int sloupec, int radek, QString& duvod);
    bool UmistiKonecPropojeni(int sloupec, int radek, const QString& jmeno, QString& duvod);
    bool Umisti(TDruhZnacky druh, int sloupec, int radek, const QString& jmeno, QString& duvod);

    // ---- moving from a source cell (the current cell in the window) ----
    bool LzePresunoutStranku(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutPredlohu(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutZacatekPropojeni(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutNavratNaStranku(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutNavratZVolani(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutKonecTestu(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutKonecPropojeni(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    bool LzePresunoutPrechod(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    // By the kind of the source cell; an empty source cannot move.
    bool LzePresunout(int zs, int zr, int sloupec, int radek, QString& duvod) const;
    // Moves after the test; false when refused.
    bool Presun(int zs, int zr, int sloupec, int radek, QString& duvod);

    // ---- removing ----
    void OdstranStranku(int sloupec, int radek);
    void OdstranNavratNaStranku(int sloupec, int radek);
    void OdstranNavratZVolani(int sloupec, int radek);
    void OdstranKonecTestu(int sloupec, int radek);
    void OdstranZacatekPropojeni(int sloupec, int radek);
    void OdstranKonecPropojeni(int sloupec, int radek);
    // The marker of the current cell (never a transition or the master marker); mode 1 only.
    void SmazZnackuNaAktualnimPolicku();

    // ---- transitions of a page or the master marker ----
    void RozvinPrechodyStranky(int sloupec, int radek);
    int UmisteniPrvnihoPrechoduPriRozvinutiPrechodu(int sloupec, int radek, int pocet) const;
    void PridejPrechod(int sloupec, int radek, int typ, const QString& jmeno);
    // The first transition of that exact name (and of that type unless typ is -1).
    void OdstranPrechod(int sloupec, int radek, const QString& jmeno, int typ = -1);

    // ---- checks (severities TZavaznostPolicka) ----
    bool ZkontrolujPolicko(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujStranku(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujPrechod(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujNavratNaStranku(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujNavratZVolani(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujKonecTestu(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujZacatekPropojeni(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool ZkontrolujKonecPropojeni(int sloupec, int radek, int& zavaznost, QString& text) const;
    bool NaCesteJeStranka(int sloupec, int radek, const QString& jmeno) const;
    bool NaCesteJeVolani(int sloupec, int radek) const;

    // The message of the selected cell: its text and severity (empty text: nothing to say).
    void PopisPolicka(int sloupec, int radek, QString& text, int& zavaznost) const;
    static QString PozicePolicka(int sloupec, int radek);

    // ---- comparison with the pages and the update ----
    // wording 0 repairs, 1 problems, anything else no texts; true when the cell is up to date.
    bool ZjistiZmenyPolicka(int sloupec, int radek, int zneni, QStringList& texty) const;
    void ProvedAktualizaciPolicka(int sloupec, int radek);
    // The label naming the cell in the update dialog.
    QString PopisMistaPolicka(int sloupec, int radek) const;
    // Walks the grid; for each problem asks (true: carry out the repairs) and repairs.
    void AktualizujPrechody(const std::function<bool(const TProblemAktualizace&)>& zeptejSe);

private:
    TPozice* vlozBunku(int sloupec, int radek, std::unique_ptr<TPozice> bunka);
    std::unique_ptr<TPozice> vyjmi(int sloupec, int radek);
    void presunBunku(int zs, int zr, int sloupec, int radek);
    void uvolni(int sloupec, int radek);
    void precisluj();
    void vlozRadek(int radek);
    void pripojRadek() { vlozRadek(m_pocetRadku); }
    void zvetsi(int sloupcu, int radku);
    void vlozSloupce(int sloupec);
    void odstranRadekBezKontroly(int radek);
    void rustGridu(int sloupec, int radek);
    void pridejPropojku(int sloupec, int radek, const QString& jmeno);
    TStranka* vlastnik(int sloupec, int radek) const;
    bool krizeni(const TStranka* vlastnik, int sloupec, int odRadku, int kRadku) const;
    bool lzePresunoutVlastnika(const TStranka* s, int sloupec, int radek, const QString& neprazdne,
                               const QString& krizeni, QString& duvod) const;
    void presunVlastnikaVeSloupci(int zs, int zr, int sloupec, int radek);
    void vyber(int sloupec, int radek);

    const TStrankyProPrechody* m_stranky = nullptr;
    std::vector<std::vector<std::unique_ptr<TPozice>>> m_bunky; // [column][row]
    int m_pocetRadku = 0;
    std::vector<TZacatekPropojeni*> m_propojky; // registered links in order; references only
};
