#pragma once
// The test check: reads the open test's design pages, the editor's variables and the transition
// lines and lists what is wrong or doubtful, each finding with its text, severity and place. It
// changes nothing in the test and needs no window; TfrmKontrolaTestu runs it and shows the
// findings.
#include "b_vyrazy_ciselne.h"

#include <QString>
#include <QStringList>

#include <vector>

class TAkceList;
class TSeznamPromennych;
class TdesignStranka;
class TSeznamStranekTestu;
class QWidget;

// Where a finding lies and how grave it is.
struct TZaznamChyby {
    QString Stranka;          // page name
    QString Komponenta;       // component name (the page's own for its own action list)
    int Zavaznost = 0;        // 0 information, 1 warning, 2 error
    bool VPrechodech = false; // the finding concerns a cell of the transition grid
    int Sloupec = -1;         // the cell; -1 for other findings
    int Radek = -1;
};

// Severities of the findings.
enum TZavaznostChyby : int { zcInformace = 0, zcUpozorneni = 1, zcChyba = 2 };

// One finding: its formatted text and its place.
struct TVysledekKontroly {
    QString Text;
    TZaznamChyby Zaznam;
};

// Expressions are checked against the variables of the test under check, handed in.
class TKontrolaTestu {
public:
    explicit TKontrolaTestu(const TSeznamPromennych& promenne) : m_promenne(promenne) {}

    // The findings in the order found, and the counts of errors and warnings among them.
    std::vector<TVysledekKontroly> Vysledky;
    int PocetChyb = 0;
    int PocetUpozorneni = 0;
    // The editor's setting for naming the ends of conditions and loops.
    int ZnazorneniRidicichStruktur = 0;

    void VymazVysledky();

    // The whole check: every page in list order, then the master page (none: the test has
    // none), then the transition grid.
    void ZkontrolujTest(const TSeznamStranekTestu& stranky, TdesignStranka* predloha, const QStringList& prechody,
                        int pocetRadku, int pocetSloupcu);

    // Formats the finding of the kind (0 to 12) and appends it.
    void PridejZaznamChyby(int druh, const QString& stranka, int sloupec, int radek, const QString& zprava,
                           const QString& detail = {}, const QString& akce = {}, const QString& komponenta = {});

    void ZkontrolujStranku(TdesignStranka* stranka);
    // True when the list holds a "bodyc" action.
    bool ZkontrolujSeznamAkci(const TAkceList& akce, TdesignStranka* stranka, const QString& vlastnik);
    void ZkontrolujPrirazeni(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik,
                             const QString& akce);
    void ZkontrolujBodyDleCasu(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik,
                               const QString& akce);
    void ZkontrolujCekani(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik,
                          const QString& akce);
    void ZkontrolujOdeslaniEmailem(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik);
    void ZkontrolujPodminkuPorovnani(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik);
    void ZkontrolujCyklusSPodminkou(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik);
    void ZkontrolujCyklusSPevnymPoctem(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik);
    void ZkontrolujPodminkuDotaz(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik);
    // The bracketed expressions of a text: of a component (kind 4 errors) or of a "zapz"
    // parameter (vAkci: kind 3 errors with the action's name).
    void ZkontrolujVyrazyVTextu(const QString& text, const QString& vlastnik, const QString& akce, bool vAkci,
                                TdesignStranka* stranka);
    void ZkontrolujEditacniRadek(QWidget* komponenta, TdesignStranka* stranka);
    void ZkontrolujMoznosti(QWidget* komponenta, TdesignStranka* stranka);
    void ZkontrolujSlovniUlohu(QWidget* komponenta, TdesignStranka* stranka);
    void ZkontrolujPrechody(const TSeznamStranekTestu& stranky, const QStringList& prechody, int pocetRadku,
                            int pocetSloupcu);

private:
    struct THlaseniPrirazeni;
    // The parts of an assignment's check: a target that can be written, and its right side read
    // as text or as a number.
    void zkontrolujZapisDoCile(const QString& cil, const QString& vyraz, TSkriptovaStranka* s,
                               const THlaseniPrirazeni& hlaseni);
    void zkontrolujTextovyVyraz(const QString& vyraz, TSkriptovaStranka* s, const THlaseniPrirazeni& hlaseni);
    void zkontrolujCiselnyVyraz(const QString& vyraz, TSkriptovaStranka* s, bool celociselny,
                                const THlaseniPrirazeni& hlaseni);
    void zkontrolujVyraz(const QString& text, const QString& obsah, const QString& vlastnik, const QString& akce,
                         bool vAkci, TdesignStranka* stranka);
    bool zkontrolujPorovnani(const QString& parametr, TdesignStranka* stranka, QString& chyba);
    QString nazevAkce(const QString& kod) const;

    const TSeznamPromennych& m_promenne;
    // The master page of the test under check; names resolve on it too.
    TdesignStranka* m_predloha = nullptr;
    // What the expressions of the current item found besides their values.
    TNalezyVyrazu m_nalezy;
};
