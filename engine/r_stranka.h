#pragma once
// A page while a test runs: it reads its record, creates its run-time components, takes over
// the master page's look and components, substitutes the bracketed expressions of its texts and
// runs its action lists in the interpreter.
#include "b_stranka.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TSeznamPromennych;
class TTestLauncher;
class TrtKomponenta;

// A request queued by a page that waits for the page it called.
struct TZaznamUdalosti {
    int Druh = 1; // 1 end of page, 2 page call
    QString Prechod;
    int Index = -1;
    QString Komponenta;
    QString Citace;
};

class TrtStranka : public TbaseStranka {
    Q_OBJECT
public:
    // The page reads and writes the variables of the list it is given: its launcher's, or a
    // list of their own from those that make a page without a launcher.
    explicit TrtStranka(TSeznamPromennych& promenne, QWidget* parent = nullptr);
    ~TrtStranka() override;

    TSeznamPromennych& Promenne() const { return m_promenne; }

    TTestLauncher* Launcher = nullptr;
    // Lists of the page running now; while any runs, the page takes no input.
    int HloubkaAkci = 0;
    QString BeziciKomponenta;
    // The page called another page and waits for it: its requests are queued and it takes no
    // input. Set through NastavPozastaveni.
    bool Pozastavena = false;
    void NastavPozastaveni(bool pozastavena);
    int NavratIndex = -1;
    QString NavratKomponenta;
    QString NavratCitace;
    std::vector<std::unique_ptr<TZaznamUdalosti>> Fronta;
    bool CasoveBody = false;
    int Procento = 100;

    void NastavPohyblivost(bool pohyblivy) override;
    int GetBody() override;
    void NactiStranku(TqxReader& reader) override;

    // The run-time components in the order they were created.
    const std::vector<TrtKomponenta*>& Komponenty() const { return m_komponenty; }
    TrtKomponenta* NajdiKomponentu(const QString& jmeno) const;
    // The components the page created, wherever they are shown: a master component lent to
    // another page still belongs to the master page, and is not the other page's own.
    TSkriptovyObjekt* KomponentaSkriptu(QStringView jmeno) const override;
    void PridejKomponentu(TrtKomponenta* komponenta);

    // Called by the launcher before the page window shows: the master page's look by the page's
    // flags. A window manager frames a window at the size it was mapped with and may drop a new
    // size asked for meanwhile, so the master's place and size must be the page's before it maps.
    void PrevezmiVzhledPredlohy();
    // Called by the launcher right after the page window was shown.
    void ZobrazeniStranky();
    void ObnovTexty();
    void ProvedAkce(TAkceList& seznam, const QString& komponenta, int start);
    void ProvedAkceKomponenty(TAkceList& seznam, const QString& komponenta);
    // Resumes a button's or countdown's list after the page it called returned.
    void PokracujPoVolani(const QString& komponenta, int index, const QString& citace);
    void PrehrajFrontu();
    void PujcKomponentyPredlohy();
    // Closes the window on the launcher's behalf (the pupil cannot close a page of a running test).
    void Zavri();
    void VratKomponentyPredlohy();
    // The page-results block of the results record.
    void ZapisVysledkyDoZaznamu(const QString& komponenta);
    // The comparison of "podmp" and "cyklw".
    bool VyhodnotPodminku(const QString& parametr);

    // The script-visible master page of the test, when it has one.
    TbaseStranka* PredlohaTestu() const;

protected:
    void Paint(QPainter& painter) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Holds the input back while a list runs or the page waits for a call; the controls keep
    // their look and the focus stays where it is.
    void obnovBlokovani();
    // One step of a running list: the index of the next step, or none when the list ends.
    struct TBehAkci;
    std::optional<int> provedKrok(TBehAkci& beh, int i);
    std::optional<int> krokPodminky(TBehAkci& beh, TAkce& akce, int i);
    std::optional<int> krokCyklu(TBehAkci& beh, TAkce& akce, int i);
    std::optional<int> krokKonceCyklu(TBehAkci& beh, int i);
    using TPopisBloku = QString (*)(const QString& kod, const QString& parametr);
    std::optional<int> zaKoncemBloku(const TBehAkci& beh, const TAkce& akce, int i, TPopisBloku popis,
                                     const QString& chyba);
    void provedAkci(const TAkce& akce, const QString& komponenta, int index, TAkceList& seznam);
    void provedPrirazeni(const QString& parametr);
    void obnovStranky();
    void pozadavekKonec(const QString& prechod);
    void pozadavekVolani(const QString& prechod, int index, const QString& citace, const QString& komponenta);

    // The focusable components by tab order, as the record set it.
    QWidget* PrvniVTabulatoru() const;

    TSeznamPromennych& m_promenne;
    bool m_zaviraLauncher = false;
    std::vector<TrtKomponenta*> m_komponenty;
    std::vector<std::pair<int, TrtKomponenta*>> m_poradiTab;
};

// Replaces every bracketed expression of a text by its value; an expression that cannot be
// evaluated is reported (not fatal) and dropped. The component names the text's owner in the
// report; the page's variables, its components and the master page's are visible to the
// expressions.
void SubstituteExpressions(const QString& text, const QString& komponenta, TrtStranka& stranka, QString& result);
