#pragma once
// The test launcher: loads a saved test (its header: master page, variables, page list and
// transition lines), walks the transition grid page by page while the test runs, keeps the run
// stack and the results record, and reports run errors.
#include "Extended.h"
#include "SysUtils.h"
#include "Typy.h"
#include "b_promenne.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TqxReader;
class TrtStranka;
struct THlavickaTestu;
enum class TFormaSouboru : int;
class QWidget;

// The state of a run-stack entry.
enum class TStavPrubehu : std::uint8_t {
    Zobrazena = 0, // shown
    Ukoncena = 1,  // ended
    Vola = 2,      // calling another page, which it waits for
};

// One entry of the run stack.
struct TPrubeh {
    QString Jmeno;
    TPozice* Pole = nullptr;
    TrtStranka* Stranka = nullptr;
    TStavPrubehu Stav = TStavPrubehu::Zobrazena;
    QString NavratKomponenta;
    int NavratIndex = -1;
    QString NavratCitace;
};

// Kinds of run errors.
enum TDruhChyby : int {
    chbDefinicePrechodu = 0,
    chbAkceStranky = 1,
    chbAkceKomponenty = 2,
    chbVyrazVTextu = 3,
    chbBehTestu = 4,
};

// Kinds of requests posted by "kon" and "vol".
enum TDruhPozadavku : int { pozNic = 0, pozKonecStranky = 1, pozVolani = 2 };

class TTestLauncher : public QObject {
    Q_OBJECT
public:
    explicit TTestLauncher(QObject* owner = nullptr);
    ~TTestLauncher() override;

    // ---- loading ----
    // Chooses the reader by the extension (".tst" or ".tpt", any case) and builds the grid.
    // Raises on a damaged or missing file; Reset then discards what was read.
    void LoadTest(const QString& fileName);
    void ReadTestFile(const QString& fileName);
    void ReadPackedTest(const QString& fileName);
    void BuildTransitionGrid();
    // A new run-time page that has read its record, owned by the launcher; none when the name
    // is not a page of the test (the message is shown). Raises on a damaged page file.
    TrtStranka* NactiStrankuTestu(const QString& jmeno);

    bool TestNahran() const { return m_loaded; }
    int FormaSouboru() const { return m_forma; }
    const QString& FileName() const { return m_fileName; }
    const std::vector<TStrankaZaznam>& Stranky() const { return m_stranky; }
    const QStringList& Prechody() const { return m_prechody; }
    const TTransitionGrid& Grid() const { return m_grid; }
    TrtStranka* Predloha() const { return m_predloha.get(); }
    bool MaPredlohu() const { return m_predloha != nullptr; }
    // The run's variables, which the launcher's pages read and write; "BODY" is there from the
    // start, the test's own come with its header.
    TSeznamPromennych& Promenne() { return m_promenne; }
    const TSeznamPromennych& Promenne() const { return m_promenne; }

    // ---- running ----
    void RunTest();
    void Reset();
    void StopTest();
    bool Running() const { return m_running; }
    void PostRequest(const QString& stranka, const QString& prechod, int druh);
    void ReportRunError(int druh, const QString& stranka, const QString& komponentaNeboPozice, const QString& detail,
                        const QString& zprava, bool fatalni);

    bool StopOnError = true;
    bool ShowErrors = true;
    // Fire the notifications below.
    void DoVariablesChanged();
    void DoPositionChanged();

    // The page the loop showed last; the run stack; the pages the launcher owns.
    TrtStranka* AktualniStranka() const { return m_aktualni; }
    const std::vector<std::unique_ptr<TPrubeh>>& Zasobnik() const { return m_zasobnik; }
    std::vector<TrtStranka*> Stranky_Zobrazene() const;

    // After a variable was changed by hand: pages showing the master components substitute again.
    void RefreshPageTexts();
    // Repaints every visible page of the test.
    void InvalidatePages();
    // After the master page's texts or countdowns changed: the other pages' copies repaint.
    void RefreshMasterDisplays();
    // Controls of the master page lent to the pages that show them.
    const std::vector<QWidget*>& MasterControls() const { return m_masterControls; }

    // ---- the results record ----
    const QStringList& Zaznam() const { return m_zaznam; }
    void StartRecord();
    void AddRecordLine(const QString& text, const QString& komponenta, TrtStranka* stranka);
    // Adds a line as it is, for texts that must not pass through the substitution.
    void AddRecordLineVerbatim(const QString& text) { m_zaznam.append(text); }
    void SaveRecord(const QString& jmeno);
    void SendRecord(const QString& prijemce, const QString& odesilatel, const QString& predmet, const QString& server,
                    const QString& uzivatel);

    // The page lookup for a run; exposed for the tests.
    void ZpracujPole(int sloupec, int radek);

signals:
    // The run ended, however it ended; once per run, after every page of the run is gone.
    void OnFinished(TTestLauncher* sender);
    // The run moved in the grid (the run stack changed) or reported an error.
    void OnPositionChanged(TTestLauncher* sender);
    // A run-time variable changed (during a run), or the run reset them at its start.
    void OnVariablesChanged(TTestLauncher* sender);

private:
    void ctiPredlohu(TqxReader& reader);
    void prevezmiHlavicku(const THlavickaTestu& hlavicka, TFormaSouboru forma);
    void freePages();
    void freePage(TrtStranka* page);
    TrtStranka* zobrazStranku(TrtStranka* page);
    bool nasledujPrechod(const QString& stranka, const QString& prechod, int druh, int& sloupec, int& radek);
    void zpracujNavratNaStranku(TPozice* pole, const QString& jmeno);
    void zpracujNavratZVolani(TPozice* pole);
    QString pozice(const TPozice* pole) const;
    void push(const QString& jmeno, TPozice* pole, TrtStranka* stranka, TStavPrubehu stav);
    void behTestu();
    void ukonciBeh();
    void popTop();
    TPozice* bunkaVpravo(const TPozice* pole) const;

    // First, so that it outlives the pages that work against it.
    TSeznamPromennych m_promenne;
    QString m_fileName;
    bool m_loaded = false;
    int m_forma = 0;
    std::vector<TStrankaZaznam> m_stranky;
    // A page's place in m_stranky by its case-folded name (the last of equal names, as a search
    // through them all found it): a page turn in a test of thousands of pages does not compare
    // its name with every other.
    QHash<QString, size_t> m_mistaStranek;
    QStringList m_prechody;
    TTransitionGrid m_grid;
    std::unique_ptr<TrtStranka> m_predloha;
    std::vector<QWidget*> m_masterControls;

    bool m_running = false;
    std::vector<std::unique_ptr<TPrubeh>> m_zasobnik;
    std::vector<std::unique_ptr<TrtStranka>> m_pages;
    TrtStranka* m_aktualni = nullptr;
    struct {
        int druh = pozNic;
        QString stranka;
        QString prechod;
    } m_pozadavek;
    QStringList m_zaznam;
};

// The text of any error: the program's own message, or what another error says of itself.
inline QString ZpravaChyby(const std::exception& e)
{
    if (const auto* vlastni = dynamic_cast<const Exception*>(&e))
        return vlastni->Message();
    return QString::fromUtf8(e.what());
}

// An error of an action while a test runs.
class EqxProvadeniTestuError : public Exception {
public:
    using Exception::Exception;
};
