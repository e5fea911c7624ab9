#include "TestLauncherUnit.h"
#include "ChybaObrazku.h"

#include "Formatting.h"
#include "MezeSouboru.h"
#include "OdeslaniPosty.h"
#include "SmtpClient.h"
#include "Texty.h"
#include "b_stranka.h"
#include "b_IO.h"
#include "WinPath.h"
#include "b_hlavicka.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "qxFiler.h"
#include "r_komponenta.h"
#include "r_stranka.h"
#include "r_zaznam.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <bit>
#include <deque>

// How a run moves through Qt's event loop
// ---------------------------------------
// RunTest keeps its own loop: it handles one batch of events at a time, waiting for one when
// none is queued, and after each batch looks for a request. "kon" and "vol" never act at once;
// they post a request (PostRequest, the last one wins), which the loop picks up after the event
// in which the action ran has been handled. A page's own action list runs inside the processing
// of its cell, before the loop looks again, so its request is seen right after it.
// An ended page is closed at once (its master components go back) but freed only when no list
// of it runs any more: the loop waits, handling events, until the page's action depth is 0.
// Pages are deleted directly by the loop, never with deleteLater, whose deferred deletion a
// nested loop would not perform. A second list on a page while one runs is refused by the
// page's depth check. The programs keep quitOnLastWindowClosed off, so closing the last page
// never ends the application behind the launcher's back.
// OnFinished fires exactly once per run, whatever ends it (end of test, stop, a fatal error,
// an exception), after every page of the run is gone.

TTestLauncher::TTestLauncher(QObject* owner) : QObject(owner)
{
    VytvorPromennouBody(m_promenne);
    connect(&m_promenne, &TSeznamPromennych::ZmenaVlastnostiPredlohy, this, [this](TSkriptovaStranka* predloha) {
        if (predloha && predloha == static_cast<TSkriptovaStranka*>(m_predloha.get()))
            RefreshMasterDisplays();
    });
    connect(&m_promenne, &TSeznamPromennych::Zmena, this, [this] {
        if (m_running)
            DoVariablesChanged();
    });
}

TTestLauncher::~TTestLauncher()
{
    Reset();
}

void TTestLauncher::DoVariablesChanged() { emit OnVariablesChanged(this); }

void TTestLauncher::DoPositionChanged() { emit OnPositionChanged(this); }

// ---------------------------------------------------------------------------------------------
// Loading

void TTestLauncher::LoadTest(const QString& fileName)
{
    const QString ext = WinPath::ExtractFileExt(fileName);
    if (ext.compare(QLatin1String(".tst"), Qt::CaseInsensitive) == 0)
        ReadTestFile(fileName);
    else if (ext.compare(QLatin1String(".tpt"), Qt::CaseInsensitive) == 0)
        ReadPackedTest(fileName);
    else
        throw EqxReadError(Texty::sChybnyTvarSouboru);
    BuildTransitionGrid();
}

namespace {

// A page file that cannot be opened or read: which page, which file and why.
QString chybaSouboruStranky(const QString& stranka, const QString& soubor, const QString& duvod)
{
    return Format(Texty::sChybaNahravaniStranky, {stranka}) + u'\r' + Format(Texty::sSouborADuvod, {soubor, duvod});
}

// A set of names compared by their upper-cased forms, made without a string per name: an ASCII
// name is upper-cased as it is compared, any other once. The names must outlive the set.
class TJmenaVelkymi {
public:
    explicit TJmenaVelkymi(size_t pocet) : m_sloty(std::bit_ceil(2 * pocet + 2), -1) {}

    // False when an equal name is there already.
    bool Pridej(const QString& jmeno)
    {
        TKlic k{jmeno, true};
        for (QChar c : jmeno)
            if (c.unicode() >= 0x80) {
                m_velke.push_back(jmeno.toUpper());
                k = {m_velke.back(), false};
                break;
            }
        const size_t maska = m_sloty.size() - 1;
        for (size_t i = hash(k) & maska;; i = (i + 1) & maska) {
            if (m_sloty[i] < 0) {
                m_sloty[i] = static_cast<int>(m_klice.size());
                m_klice.push_back(k);
                return true;
            }
            if (stejne(m_klice[static_cast<size_t>(m_sloty[i])], k))
                return false;
        }
    }

private:
    struct TKlic {
        QStringView text;
        bool ascii; // upper-cased while read; otherwise upper-cased already
    };
    static char16_t znak(const TKlic& k, qsizetype i)
    {
        const char16_t c = k.text[i].unicode();
        return k.ascii && c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    }
    static size_t hash(const TKlic& k)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (qsizetype i = 0; i < k.text.size(); ++i)
            h = (h ^ znak(k, i)) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    static bool stejne(const TKlic& a, const TKlic& b)
    {
        if (a.text.size() != b.text.size())
            return false;
        for (qsizetype i = 0; i < a.text.size(); ++i)
            if (znak(a, i) != znak(b, i))
                return false;
        return true;
    }

    std::vector<int> m_sloty;
    std::vector<TKlic> m_klice;
    std::deque<QString> m_velke; // keeps the upper-cased names that keys point into
};

QFile& openRead(QFile& f, const QString& name)
{
    const QString mistni = WinPath::Resolve(name);
    f.setFileName(mistni);
    // Only a regular file: a name that leads to a FIFO or a device would block or read forever.
    QString reason;
    if (!OpenRegularFile(f, &reason))
        throw EStreamError(Format(Texty::sSouborNelzeOtevrit, {name, reason}));
    if (const QString velky = MezeSouboru::Prekrocena(f, MezeSouboru::Test, mistni); !velky.isEmpty())
        throw EStreamError(velky);
    return f;
}

} // namespace

void TTestLauncher::ReadTestFile(const QString& fileName)
{
    Reset();
    m_fileName = fileName;
    QFile f;
    openRead(f, fileName);
    THlavickaTestu hlavicka;
    CtiHlavickuSouboru(f, TFormaSouboru::PoStrankach, hlavicka, [this](TqxReader& r) { ctiPredlohu(r); });
    prevezmiHlavicku(hlavicka, TFormaSouboru::PoStrankach);
}

void TTestLauncher::ReadPackedTest(const QString& fileName)
{
    Reset();
    m_fileName = fileName;
    QFile f;
    openRead(f, fileName);
    THlavickaTestu hlavicka;
    CtiHlavickuSouboru(f, TFormaSouboru::JedenSoubor, hlavicka, [this](TqxReader& r) { ctiPredlohu(r); });
    prevezmiHlavicku(hlavicka, TFormaSouboru::JedenSoubor);
}

void TTestLauncher::ctiPredlohu(TqxReader& reader)
{
    auto predloha = std::make_unique<TrtStranka>(m_promenne);
    predloha->NastavPredlohu(true);
    predloha->Launcher = this;
    SeSouboremObrazku(m_fileName, [&] { predloha->NactiStranku(reader); });
    m_masterControls.clear();
    for (TrtKomponenta* k : predloha->Komponenty())
        if (k->SdilenaPredlohou())
            m_masterControls.push_back(k->Ovladac());
    m_predloha = std::move(predloha);
}

void TTestLauncher::prevezmiHlavicku(const THlavickaTestu& h, TFormaSouboru forma)
{
    m_mistaStranek.clear();
    // A test loaded after another must not see its variables: keep only "BODY".
    for (int i = m_promenne.Count() - 1; i >= 0; --i)
        if (m_promenne.Jmeno(i) != u"BODY")
            m_promenne.Odeber(i);
    PrevezmiPromenneHlavicky(h.Promenne, m_promenne);
    TJmenaVelkymi known(h.Stranky.size()); // the first entry of a name wins
    m_stranky.reserve(h.Stranky.size());
    for (const TStrankaHlavicky& s : h.Stranky) {
        if (!known.Pridej(s.Jmeno))
            continue;
        TStrankaZaznam z;
        z.Jmeno = s.Jmeno;
        if (forma == TFormaSouboru::JedenSoubor)
            z.Pozice = s.Pozice;
        else
            MakeAbsolutePath(m_fileName, s.Soubor, z.Soubor);
        m_stranky.push_back(std::move(z));
    }
    m_grid.Reset(h.PocetSloupcu, h.PocetRadku);
    m_prechody = h.Prechody;
    m_loaded = true;
    m_forma = static_cast<int>(forma);
}

void TTestLauncher::BuildTransitionGrid() { m_grid.Build(m_prechody); }

TrtStranka* TTestLauncher::NactiStrankuTestu(const QString& jmeno)
{
    // Made with the first page asked for: the header's load stays the cheap one it is.
    if (m_mistaStranek.isEmpty()) {
        m_mistaStranek.reserve(static_cast<qsizetype>(m_stranky.size()));
        for (size_t i = 0; i < m_stranky.size(); ++i)
            m_mistaStranek.insert(m_stranky[i].Jmeno.toCaseFolded(), i);
    }
    const auto misto = m_mistaStranek.constFind(jmeno.toCaseFolded());
    const TStrankaZaznam* zaznam = misto == m_mistaStranek.cend() ? nullptr : &m_stranky[*misto];
    if (!zaznam) {
        ShowDlgMsg(Format(Texty::sStrankaNeniStrankouTestu, {jmeno}), dmkError, dmbOK);
        return nullptr;
    }
    // The file as found on disk names it in a message.
    const QString soubor = WinPath::Resolve(m_forma == 1 ? m_fileName : zaznam->Soubor);
    QFile f(soubor);
    QString reason;
    if (!OpenRegularFile(f, &reason))
        throw EStreamError(chybaSouboruStranky(jmeno, soubor, reason));
    // The one file of a one-file test was bounded when the test was loaded.
    if (m_forma != 1)
        if (const QString velky = MezeSouboru::Prekrocena(f, MezeSouboru::Stranka, soubor); !velky.isEmpty())
            throw EStreamError(Format(Texty::sChybaNahravaniStranky, {jmeno}) + u'\r' + velky);
    auto page = std::make_unique<TrtStranka>(m_promenne);
    try {
        TqxReader reader(&f, QxFileBufferSize);
        if (m_forma == 1)
            reader.SetPosition(zaznam->Pozice);
        page->SetName(CtiHlavickuStranky(reader));
        page->Launcher = this;
        page->NactiStranku(reader);
    } catch (const Exception& e) {
        throw EqxReadError(chybaSouboruStranky(jmeno, soubor, e.Message()));
    }
    TrtStranka* nacteno = page.get();
    m_pages.push_back(std::move(page));
    return nacteno;
}

// ---------------------------------------------------------------------------------------------
// Running

void TTestLauncher::Reset()
{
    m_running = false;
    m_loaded = false;
    freePages();
    m_zasobnik.clear();
    m_grid.Clear();
    m_stranky.clear();
    m_mistaStranek.clear();
    m_prechody.clear();
    m_masterControls.clear();
    m_predloha.reset();
    m_aktualni = nullptr;
    m_pozadavek = {};
}

void TTestLauncher::StopTest()
{
    if (m_loaded)
        m_running = false;
}

void TTestLauncher::PostRequest(const QString& stranka, const QString& prechod, int druh)
{
    m_pozadavek.druh = druh;
    m_pozadavek.stranka = stranka;
    m_pozadavek.prechod = prechod;
}

std::vector<TrtStranka*> TTestLauncher::Stranky_Zobrazene() const
{
    std::vector<TrtStranka*> out;
    for (const auto& p : m_pages)
        if (p->isVisible())
            out.push_back(p.get());
    return out;
}

void TTestLauncher::freePage(TrtStranka* page)
{
    auto it = std::find_if(m_pages.begin(), m_pages.end(), [page](const auto& p) { return p.get() == page; });
    if (it == m_pages.end())
        return;
    std::unique_ptr<TrtStranka> owned = std::move(*it);
    m_pages.erase(it);
    for (auto& e : m_zasobnik)
        if (e->Stranka == page)
            e->Stranka = nullptr;
    if (m_aktualni == page)
        m_aktualni = nullptr;
    // The page gives the master's controls back as it goes.
}

void TTestLauncher::freePages()
{
    while (!m_pages.empty()) {
        TrtStranka* page = m_pages.back().get();
        page->Zavri();
        freePage(page);
    }
}

void TTestLauncher::RunTest()
{
    if (!m_loaded) {
        ShowDlgMsg(Texty::sNeniNahranTest, dmkError, dmbOK);
        return;
    }
    if (m_running)
        return;
    StartRecord();
    m_aktualni = nullptr;
    m_pozadavek = {};
    m_running = true;
    // Whatever ends the run, an error included, the run is wound up and OnFinished fires, from
    // here and not from a destructor; then an error goes on to the caller, which shows it with
    // its own message (the player's "Chyba při provádění testu: %s").
    std::exception_ptr chyba;
    try {
        behTestu();
    } catch (...) {
        chyba = std::current_exception();
    }
    ukonciBeh();
    if (!chyba)
        return;
    try {
        std::rethrow_exception(chyba);
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& e) {
        // Callers catch the program's own errors; any other becomes one with its text.
        throw Exception(ZpravaChyby(e));
    }
}

void TTestLauncher::ukonciBeh()
{
    m_running = false;
    freePages();
    m_zasobnik.clear();
    m_aktualni = nullptr;
    emit OnFinished(this);
}

void TTestLauncher::behTestu()
{
    ObnovPocatecniHodnoty(m_promenne);
    DoVariablesChanged();
    // The master page is never shown itself: its texts are made ready for the pages it lends
    // them to, from the run's starting values.
    if (m_predloha)
        m_predloha->ObnovTexty();

    int radek = -1;
    for (int r = 0; r < m_grid.Rows(); ++r)
        if (DruhPole(m_grid.Cell(0, r)) == TDruhPole::Stranka) {
            radek = r;
            break;
        }
    if (radek < 0) {
        ReportRunError(chbDefinicePrechodu, QString(), Texty::sPrvniSloupec, QString(), Texty::sNeniPrvniStranka, true);
        return;
    }
    ZpracujPole(0, radek);
    while (m_running) {
        if (m_pozadavek.druh == pozNic)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (!m_running)
            break;
        if (m_pozadavek.druh == pozNic)
            continue;
        const auto pozadavek = m_pozadavek;
        m_pozadavek = {};
        TrtStranka* konci =
            pozadavek.druh == pozKonecStranky && !m_zasobnik.empty() ? m_zasobnik.back()->Stranka : nullptr;
        QPointer<TrtStranka> hlidac(konci);
        int sloupec = -1, r = -1;
        const bool nalezen = nasledujPrechod(pozadavek.stranka, pozadavek.prechod, pozadavek.druh, sloupec, r);
        if (!m_running)
            break;
        if (konci && nalezen) {
            while (hlidac && hlidac->HloubkaAkci > 0 && m_running)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            if (hlidac)
                freePage(konci);
        }
        if (!m_running)
            break;
        if (nalezen)
            ZpracujPole(sloupec, r);
    }
}

QString TTestLauncher::pozice(const TPozice* pole) const
{
    if (!pole)
        return QString();
    return QStringLiteral("%1 x %2").arg(pole->Sloupec + 1).arg(pole->Radek + 1);
}

void TTestLauncher::push(const QString& jmeno, TPozice* pole, TrtStranka* stranka, TStavPrubehu stav)
{
    auto e = std::make_unique<TPrubeh>();
    e->Jmeno = jmeno;
    e->Pole = pole;
    e->Stranka = stranka;
    e->Stav = stav;
    m_zasobnik.push_back(std::move(e));
}

void TTestLauncher::popTop() { m_zasobnik.pop_back(); }

TPozice* TTestLauncher::bunkaVpravo(const TPozice* pole) const
{
    return pole ? m_grid.Cell(pole->Sloupec + 1, pole->Radek) : nullptr;
}

TrtStranka* TTestLauncher::zobrazStranku(TrtStranka* page)
{
    QPointer<TrtStranka> p(page);
    page->PrevezmiVzhledPredlohy();
    page->show();
    page->ZobrazeniStranky();
    return p;
}

void TTestLauncher::ZpracujPole(int sloupec, int radek)
{
    TPozice* pole = m_grid.Cell(sloupec, radek);
    auto chyba = [&](const TPozice* kde, const QString& zprava) {
        ReportRunError(chbDefinicePrechodu, QString(), pozice(kde), QString(), zprava, true);
    };
    if (auto* skok = dynamic_cast<TKonecPropojeni*>(pole)) {
        // Jumps to links may follow one another; each walks its link's one transition.
        while (skok) {
            push(skok->Jmeno, skok, nullptr, TStavPrubehu::Zobrazena);
            TZacatekPropojeni* start = skok->Propojka;
            if (!start) {
                chyba(skok, Format(Texty::sPropojkaNeexistuje, {skok->Jmeno}));
                return;
            }
            push(start->Jmeno, start, nullptr, TStavPrubehu::Zobrazena);
            if (start->Prechody.empty() || !start->Prechody.front()) {
                chyba(start, Format(Texty::sZPropojkyNeveddePrechod, {start->Jmeno}));
                return;
            }
            TPrechod* t = start->Prechody.front();
            push(t->Jmeno, t, nullptr, TStavPrubehu::Zobrazena);
            sloupec = t->Sloupec + 1;
            radek = t->Radek;
            pole = m_grid.Cell(sloupec, radek);
            skok = dynamic_cast<TKonecPropojeni*>(pole);
        }
        DoPositionChanged();
    }
    const TDruhPole kind = DruhPole(pole);
    if (!pole) {
        ReportRunError(chbDefinicePrechodu, QString(), QStringLiteral("%1 x %2").arg(sloupec + 1).arg(radek + 1),
                       QString(), Texty::sPoleJePrazdne, true);
        return;
    }
    switch (kind) {
    case TDruhPole::Zadne:
        chyba(pole, Texty::sPoleJePrazdne);
        return;
    case TDruhPole::Propojka:
        chyba(pole, Texty::sDoPropojkyNesmiVestPrechod);
        return;
    case TDruhPole::Stranka: {
        auto* s = static_cast<TStranka*>(pole);
        for (const auto& e : m_zasobnik)
            if (DruhPole(e->Pole) == TDruhPole::Stranka && e->Jmeno == s->Jmeno && e->Stav == TStavPrubehu::Vola && e->Stranka) {
                chyba(pole, Format(Texty::sStrankaJizZobrazena, {s->Jmeno, s->Jmeno, QString::number(e->Pole->Sloupec),
                                                                  QString::number(e->Pole->Radek)}));
                return;
            }
        // A page file that cannot be read ends the run with its own message (it names the
        // file and the reason); the caller shows it.
        TrtStranka* page = NactiStrankuTestu(s->Jmeno);
        m_aktualni = page;
        if (!m_running)
            return;
        if (!page) {
            ReportRunError(chbBehTestu, QString(), pozice(pole), QString(),
                           Format(Texty::sChybaNahravaniStranky, {s->Jmeno}), true);
            return;
        }
        push(page->Name(), pole, page, TStavPrubehu::Zobrazena);
        zobrazStranku(page);
        DoPositionChanged();
        return;
    }
    case TDruhPole::KonecTestu:
        m_running = false;
        DoPositionChanged();
        return;
    case TDruhPole::NavratNaStranku:
        zpracujNavratNaStranku(pole, static_cast<TNavratNaStranku*>(pole)->Jmeno);
        return;
    case TDruhPole::NavratZVolani:
        zpracujNavratZVolani(pole);
        return;
    default:
        return; // a transition or the master marker reached as a target: nothing to do
    }
}

void TTestLauncher::zpracujNavratNaStranku(TPozice* pole, const QString& n)
{
    auto chyba = [&](const QString& zprava) {
        ReportRunError(chbDefinicePrechodu, QString(), pozice(pole), QString(), zprava, true);
    };
    auto volajici = [&](const TPrubeh& e) {
        chyba(Format(Texty::sNavratNaVolajiciStranku,
                     {n, QString::number(e.Pole->Sloupec), QString::number(e.Pole->Radek), e.Jmeno}));
    };
    auto znovu = [&](TPrubeh& e) {
        TrtStranka* page = NactiStrankuTestu(e.Jmeno);
        m_aktualni = page;
        if (!m_running)
            return;
        if (!page) {
            ReportRunError(chbBehTestu, QString(), pozice(e.Pole), QString(),
                           Format(Texty::sChybaNahravaniStranky, {e.Jmeno}), true);
            return;
        }
        e.Stranka = page;
        e.Stav = TStavPrubehu::Zobrazena;
        zobrazStranku(page);
    };
    const bool predloha = n.compare(QLatin1String("_Predloha"), Qt::CaseInsensitive) == 0;
    while (!m_zasobnik.empty()) {
        TPrubeh& e = *m_zasobnik.back();
        const TDruhPole kind = DruhPole(e.Pole);
        if (kind == TDruhPole::Stranka && e.Stav == TStavPrubehu::Vola) {
            volajici(e);
            return;
        }
        if (!predloha) {
            if (kind == TDruhPole::Stranka && e.Jmeno.compare(n, Qt::CaseInsensitive) == 0) {
                znovu(e);
                if (m_running)
                    DoPositionChanged();
                return;
            }
            popTop();
            continue;
        }
        if (kind == TDruhPole::Predloha && e.Jmeno.compare(n, Qt::CaseInsensitive) == 0) {
            popTop();
            if (m_zasobnik.empty())
                break;
            znovu(*m_zasobnik.back());
            if (m_running)
                DoPositionChanged();
            return;
        }
        popTop(); // other cells, and pages that are not calling
    }
    chyba(Format(Texty::sNavratStrankaNenalezena, {n}));
}

void TTestLauncher::zpracujNavratZVolani(TPozice* pole)
{
    auto chyba = [&](const QString& zprava) {
        ReportRunError(chbDefinicePrechodu, QString(), pozice(pole), QString(), zprava, true);
    };
    while (!m_zasobnik.empty()) {
        TPrubeh& e = *m_zasobnik.back();
        if (DruhPole(e.Pole) == TDruhPole::Stranka && e.Stav == TStavPrubehu::Vola) {
            TrtStranka* page = e.Stranka;
            if (!page) {
                chyba(Texty::sNavratZVolaniNezobrazena);
                return;
            }
            e.Stav = TStavPrubehu::Zobrazena;
            m_aktualni = page;
            page->NastavPozastaveni(false);
            // The control that had the focus before the call gets it back with the window.
            page->activateWindow();
            if (!page->focusWidget())
                page->setFocus();
            page->ObnovTexty();
            page->PujcKomponentyPredlohy();
            const QString komponenta = e.NavratKomponenta;
            const int index = e.NavratIndex;
            const QString citace = e.NavratCitace;
            e.NavratKomponenta.clear();
            e.NavratIndex = -1;
            e.NavratCitace.clear();
            // The position is told once the queued requests are replayed and the calling list
            // has gone on, so that whoever follows it sees the run as it now stands.
            QPointer<TrtStranka> p(page);
            page->PrehrajFrontu();
            if (p && index >= 0)
                p->PokracujPoVolani(komponenta, index + 1, citace);
            DoPositionChanged();
            return;
        }
        popTop();
    }
    chyba(Texty::sNavratZVolaniNenalezena);
}

bool TTestLauncher::nasledujPrechod(const QString& stranka, const QString& prechod, int druh, int& sloupec, int& radek)
{
    auto chyba = [&](const TPozice* kde, const QString& zprava) {
        ReportRunError(chbDefinicePrechodu, QString(), pozice(kde), QString(), zprava, true);
    };
    if (m_zasobnik.empty()) {
        chyba(nullptr, Texty::sZasobnikPrazdny);
        return false;
    }
    TPrubeh& top = *m_zasobnik.back();
    if (DruhPole(top.Pole) != TDruhPole::Stranka) {
        chyba(nullptr, Texty::sZasobnikNeniStranka);
        return false;
    }
    if (!top.Stranka) {
        chyba(nullptr, Texty::sZasobnikStrankaNeexistuje);
        return false;
    }
    if (top.Stranka->Name() != stranka) {
        chyba(nullptr, Format(Texty::sNesouhlasiJmenoStranky, {stranka, top.Stranka->Name()}));
        return false;
    }
    auto* pageCell = static_cast<TStranka*>(top.Pole);
    TPrechod* t = nullptr;
    bool zPredlohy = false;
    for (TPrechod* p : pageCell->Prechody)
        if (p->Jmeno.toUpper() == prechod.toUpper()) {
            t = p;
            break;
        }
    TPredloha* predlohaCell = nullptr;
    if (!t && m_predloha) {
        for (int r = 0; r < m_grid.Rows() && !predlohaCell; ++r)
            predlohaCell = dynamic_cast<TPredloha*>(m_grid.Cell(0, r));
        if (predlohaCell)
            for (TPrechod* p : predlohaCell->Prechody)
                if (p->Jmeno.toUpper() == prechod.toUpper()) {
                    t = p;
                    zPredlohy = true;
                    break;
                }
    }
    if (!t) {
        chyba(pageCell, Format(Texty::sStrankaNemaPrechod, {pageCell->Jmeno, prechod}));
        return false;
    }
    const int pozadovany = druh == pozVolani ? 1 : 0;
    auto druhText = [](int typ) { return typ == 1 ? Texty::sVolaniStranky : Texty::sKonecStranky; };
    if (t->Typ != pozadovany) {
        chyba(t, Format(Texty::sPrechodJinehoDruhu, {prechod, pageCell->Jmeno, druhText(pozadovany), druhText(t->Typ)}));
        return false;
    }
    TPozice* cil = bunkaVpravo(t);
    if (!cil) {
        chyba(t, Format(Texty::sPrechodNedefinovan, {prechod, druhText(t->Typ), pageCell->Jmeno}));
        return false;
    }
    TrtStranka* page = top.Stranka;
    if (druh == pozKonecStranky) {
        top.Stav = TStavPrubehu::Ukoncena;
        page->Zavri();
        page->VratKomponentyPredlohy();
        top.Stranka = nullptr;
    } else {
        top.Stav = TStavPrubehu::Vola;
        top.NavratIndex = page->NavratIndex;
        top.NavratKomponenta = page->NavratKomponenta;
        top.NavratCitace = page->NavratCitace;
        page->NastavPozastaveni(true);
    }
    if (zPredlohy)
        push(predlohaCell->Jmeno, predlohaCell, nullptr, TStavPrubehu::Zobrazena);
    push(t->Jmeno, t, nullptr, TStavPrubehu::Zobrazena);
    sloupec = cil->Sloupec;
    radek = cil->Radek;
    DoPositionChanged();
    return true;
}

void TTestLauncher::ReportRunError(int druh, const QString& stranka, const QString& komponentaNeboPozice,
                                   const QString& detail, const QString& zprava, bool fatalni)
{
    if (!m_running)
        return;
    if (fatalni || StopOnError)
        m_running = false;
    DoPositionChanged();
    if (!fatalni && !ShowErrors)
        return;
    if (druh == chbAkceKomponenty && komponentaNeboPozice.compare(stranka, Qt::CaseInsensitive) == 0)
        druh = chbAkceStranky;
    QString text;
    switch (druh) {
    case chbDefinicePrechodu: text = Format(Texty::sChybaDefinicePrechodu, {komponentaNeboPozice, zprava}); break;
    case chbAkceStranky: text = Format(Texty::sChybaAkciStranky, {stranka, detail, zprava}); break;
    case chbAkceKomponenty:
        text = Format(Texty::sChybaAkciKomponenty, {stranka, komponentaNeboPozice, detail, zprava});
        break;
    case chbVyrazVTextu: text = Format(Texty::sChybaVyrazuVTextu, {komponentaNeboPozice, stranka, zprava}); break;
    default: text = Format(Texty::sChybaBehuTestu, {zprava}); break;
    }
    ShowDlgMsg(text, dmkError, dmbOK);
}

void TTestLauncher::RefreshPageTexts()
{
    for (TrtStranka* p : Stranky_Zobrazene())
        if (PouzivaPredlohu(p->PouzitZPredlohy, TPouzitiPredlohy::Komponenty))
            p->ObnovTexty();
}

void TTestLauncher::InvalidatePages()
{
    for (TrtStranka* p : Stranky_Zobrazene())
        p->update();
}

void TTestLauncher::RefreshMasterDisplays()
{
    if (!m_predloha)
        return;
    for (TrtStranka* p : Stranky_Zobrazene()) {
        if (p == m_aktualni || !PouzivaPredlohu(p->PouzitZPredlohy, TPouzitiPredlohy::Komponenty))
            continue;
        for (TrtKomponenta* k : m_predloha->Komponenty())
            if (k->JeBudik() || k->MaVyrazy())
                p->update(k->Ovladac()->geometry());
    }
}

// ---------------------------------------------------------------------------------------------
// The results record

void TTestLauncher::StartRecord()
{
    m_zaznam.clear();
    m_zaznam.append(Texty::sZaznamZeDne + u' ' + DateTimeToStr(QDateTime::currentDateTime()));
    m_zaznam.append(Texty::sZaznamOddelovac);
}

void TTestLauncher::AddRecordLine(const QString& text, const QString& komponenta, TrtStranka* stranka)
{
    QString line;
    SubstituteExpressions(text, komponenta, *stranka, line);
    m_zaznam.append(line);
}

void TTestLauncher::SaveRecord(const QString& jmeno)
{
    QString base;
    MakeAbsolutePath(m_fileName, jmeno, base);
    try {
        if (SaveRecordLines(m_zaznam, base) == TRecordSaveResult::AllNumbersTaken)
            ShowDlgMsg(Format(Texty::sZaznamMax999, {WinPath::ExtractFilePath(base)}), dmkError, dmbOK);
    } catch (const std::exception& e) {
        throw EqxProvadeniTestuError(Texty::sChybaUkladaniZaznamu + QStringLiteral(" (") + ZpravaChyby(e) + u')');
    }
}

void TTestLauncher::SendRecord(const QString& prijemce, const QString& odesilatel, const QString& predmet,
                               const QString& server, const QString& uzivatel)
{
    try {
        TSmtpClient smtp;
        smtp.Charset = QStringLiteral("iso-8859-2");
        smtp.Host = server;
        smtp.UserID = uzivatel;
        smtp.FromAddress = odesilatel;
        smtp.Recipient = prijemce;
        smtp.Subject = predmet;
        smtp.Body = m_zaznam;
        OdesliPostu(smtp);
    } catch (const std::exception& e) {
        throw EqxProvadeniTestuError(Texty::sChybaOdesilaniZaznamu + QStringLiteral(" (") + ZpravaChyby(e) + u')');
    }
}
