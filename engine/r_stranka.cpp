/*
 * Runs one test page: it keeps its components, reads them and sets their tab order, lends it the
 * master page's controls, and interprets action lists. ProvedAkce allows one running list per page
 * and advances through provedKrok. provedKrok dispatches each entry to the condition, loop or
 * simple-action handlers, using a begin/end table built once per run. "kon" and "vol" post
 * requests to the launcher, or queue them while the page is paused, and PrehrajFrontu replays the
 * queue. SubstituteExpressions puts the values of bracketed expressions into texts, trying a
 * numeric and a text reading.
 */
#include "r_stranka.h"

#include "TestLauncherUnit.h"
#include "Texty.h"
#include "b_IO.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "b_vyrazy_ciselne.h"
#include "b_vyrazy_retezcove.h"
#include "dlgMsgUnit.h"
#include "dlgPodminkaDotazUnit.h"
#include "Formatting.h"
#include "r_IO.h"
#include "r_komponenta.h"
#include "qxVstup.h"
#include "r_utils.h"
#include "RamecekOkna.h"
#include "SmtpClient.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>

QString TrtKomponenta::Jmeno() const
{
    // Ovladac is not const, hence the cast.
    return const_cast<TrtKomponenta*>(this)->Ovladac()->objectName();
}

TrtStranka::TrtStranka(TSeznamPromennych& promenne, QWidget* parent) : TbaseStranka(parent), m_promenne(promenne)
{
    SetUserMoveFormStyle(umfAnywhere);
    // The pupil sees the page at the size its author gave it: a single-line border with the
    // minimise box only, which the pupil can neither resize nor close.
    NastavRamecekOkna(this, TRamecekOkna::MinimalizovatelneOkno);
    SetTitledBorderStyle(bsSingle);
}

TrtStranka::~TrtStranka()
{
    // Controls of the master page lent to this page are the master page's: they go back to it
    // instead of going with this page.
    if (!JePredloha())
        VratKomponentyPredlohy();
}

void TrtStranka::NastavPozastaveni(bool pozastavena)
{
    Pozastavena = pozastavena;
    // Blocking is recomputed from both flags, so unpausing does not unblock input while a list
    // still runs.
    obnovBlokovani();
}

void TrtStranka::obnovBlokovani() { BlokujVstup(this, HloubkaAkci > 0 || Pozastavena); }

void TrtStranka::NastavPohyblivost(bool pohyblivy)
{
    TbaseStranka::NastavPohyblivost(pohyblivy);
    SetMoveable(pohyblivy);
}

int TrtStranka::GetBody()
{
    int body = 0;
    // The component's own state: the page disables itself while the list that asks runs.
    for (TrtKomponenta* k : m_komponenty)
        if (k->JeOdpoved() && k->Ovladac()->isEnabledTo(this))
            body += k->GetBody();
    return body;
}

TrtKomponenta* TrtStranka::NajdiKomponentu(const QString& jmeno) const
{
    // Names match case-insensitively; with duplicate names the first registered component wins.
    for (TrtKomponenta* k : m_komponenty)
        if (k->Jmeno().compare(jmeno, Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

TSkriptovyObjekt* TrtStranka::KomponentaSkriptu(QStringView jmeno) const
{
    for (TrtKomponenta* k : m_komponenty)
        if (k->Jmeno().compare(jmeno, Qt::CaseInsensitive) == 0)
            return k->Skript();
    return nullptr;
}

void TrtStranka::PridejKomponentu(TrtKomponenta* komponenta) { m_komponenty.push_back(komponenta); }

TbaseStranka* TrtStranka::PredlohaTestu() const
{
    // Null when there is no launcher or no master page, or when this page is the master itself.
    return Launcher && Launcher->MaPredlohu() && Launcher->Predloha() != this
               ? static_cast<TbaseStranka*>(Launcher->Predloha())
               : nullptr;
}

void TrtStranka::NactiStranku(TqxReader& reader)
{
    if (!JePredloha()) {
        QString heslo;
        CtiZnackuHesla(reader, heslo); // the player ignores the editing password
    }
    // Components are created by tag while the record is read; the tab order below is computed from
    // those registered by then.
    NactiPolozky(reader, [this](TqxReader& r, const QString& kind) { CreateComponentByTag(r, kind, this); });

    // Tab order: focusable components take "tob" - 1 in increasing order, within the page's count.
    std::vector<TrtKomponenta*> focusable;
    for (TrtKomponenta* k : m_komponenty)
        if (k->PoradiZaznamu() >= 0)
            focusable.push_back(k);
    // Each pass picks the smallest "tob" above the last one taken. Example: count 3 and values 2,
    // 1, 5, 2 give positions 0 and 1. The second 2 is skipped because only the first of equal
    // values is taken, and 5 is dropped because 4 is not below 3.
    const int count = static_cast<int>(m_komponenty.size());
    int last = -1;
    std::vector<std::pair<int, TrtKomponenta*>> order;
    for (;;) {
        TrtKomponenta* best = nullptr;
        int bestValue = 0;
        for (TrtKomponenta* k : focusable) {
            const int v = k->PoradiZaznamu();
            if (v - 1 > last && v - 1 < count && (!best || v < bestValue)) {
                best = k;
                bestValue = v;
            }
        }
        if (!best)
            break;
        order.emplace_back(bestValue - 1, best);
        last = bestValue - 1;
    }
    for (const auto& [poradi, k] : order)
        SetTabOrderOf(k->Ovladac(), poradi);
    // Kept so PrvniVTabulatoru can find the first focus target.
    m_poradiTab = order;

    ApplyFormPosition();
    ApplyFormSize();
}

QWidget* TrtStranka::PrvniVTabulatoru() const
{
    // isVisibleTo the page works before the page itself is shown.
    for (const auto& [poradi, k] : m_poradiTab)
        if (k->Ovladac()->isVisibleTo(const_cast<TrtStranka*>(this)))
            return k->Ovladac();
    return nullptr;
}

void TrtStranka::PrevezmiVzhledPredlohy()
{
    TbaseStranka* predloha = PredlohaTestu();
    if (!predloha)
        return;
    PrevezmiFormat(*predloha, PouzitZPredlohy);
    // The master's automatic place is the page's own: centred, say, by the page's frame, which
    // need not be the master's (a page of another shape has none), as the editor places it.
    if (PouzivaPredlohu(PouzitZPredlohy, TPouzitiPredlohy::PoziceAVelikost))
        ApplyFormPosition();
}

void TrtStranka::ZobrazeniStranky()
{
    // Master controls are moved in before focus and texts are set, so they take part in both.
    if (PredlohaTestu())
        PujcKomponentyPredlohy();
    if (QWidget* first = PrvniVTabulatoru())
        first->setFocus();
    // Order: texts are refreshed, items are shuffled, then the page's own list runs from entry 0.
    ObnovTexty();
    for (TrtKomponenta* k : m_komponenty)
        k->ZamichejPolozky();
    ProvedAkce(Akce, Name(), 0);
}

void TrtStranka::ObnovTexty()
{
    for (TrtKomponenta* k : m_komponenty)
        k->ObnovTexty();
    // When the master page's texts change, the launcher refreshes whatever displays the master's
    // content elsewhere.
    if (JePredloha() && Launcher)
        Launcher->RefreshMasterDisplays();
}

void TrtStranka::PujcKomponentyPredlohy()
{
    if (!Launcher || !Launcher->MaPredlohu() || !PouzivaPredlohu(PouzitZPredlohy, TPouzitiPredlohy::Komponenty))
        return;
    const auto& controls = Launcher->MasterControls();
    // Going backwards and lowering each control leaves the first control lowest, keeping the
    // master's stacking order below this page's own widgets.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        QWidget* w = *it;
        // Geometry and visibility are read before setParent, because reparenting hides a Qt
        // widget; they are then restored.
        const QRect geometry = w->geometry();
        const bool visible = w->isVisibleTo(w->parentWidget());
        w->setParent(this);
        w->setGeometry(geometry);
        w->setVisible(visible);
        w->lower();
    }
}

void TrtStranka::VratKomponentyPredlohy()
{
    if (!Launcher || !Launcher->MaPredlohu())
        return;
    TrtStranka* predloha = Launcher->Predloha();
    // Only controls now on this page go back.
    for (QWidget* w : Launcher->MasterControls())
        if (w->parentWidget() == this) {
            const QRect geometry = w->geometry();
            const bool visible = w->isVisibleTo(this);
            w->setParent(predloha);
            w->setGeometry(geometry);
            w->setVisible(visible);
        }
}

void TrtStranka::closeEvent(QCloseEvent* event)
{
    // The test decides when a page goes: a pupil's close request (the close box, Alt+F4) does
    // not take the page away but stops the whole run, as the editor's stop does. It is the one
    // way out of a test caught in an endless loop; the running list sees it before its next
    // action.
    if (Launcher && Launcher->Running() && !m_zaviraLauncher) {
        // Ignoring the event keeps the page open while the launcher stops the test.
        event->ignore();
        Launcher->StopTest();
        return;
    }
    VratKomponentyPredlohy();
    TbaseStranka::closeEvent(event);
}

void TrtStranka::Zavri()
{
    // The flag lets closeEvent pass this close through even while the test runs.
    m_zaviraLauncher = true;
    close();
    m_zaviraLauncher = false;
}

void TrtStranka::Paint(QPainter& painter)
{
    TbaseStranka::Paint(painter);
    if (!Launcher || !Launcher->MaPredlohu() || !PouzivaPredlohu(PouzitZPredlohy, TPouzitiPredlohy::Komponenty))
        return;
    // Master components lent to another page are still shown here, as copies.
    for (QWidget* w : Launcher->MasterControls()) {
        // Controls sitting on this page are real; hidden ones are skipped. The rest are drawn as
        // images, clipped to their geometry.
        if (w->parentWidget() == this || !w->isVisibleTo(w->parentWidget()))
            continue;
        painter.save();
        painter.setClipRect(w->geometry());
        painter.translate(w->geometry().topLeft());
        w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    }
}

// ---------------------------------------------------------------------------------------------
// Requests of "kon" and "vol"

void TrtStranka::pozadavekKonec(const QString& prechod)
{
    // While paused, the request is queued with its kind and transition for PrehrajFrontu.
    if (Pozastavena) {
        auto z = std::make_unique<TZaznamUdalosti>();
        z->Druh = pozKonecStranky;
        z->Prechod = prechod;
        Fronta.push_back(std::move(z));
        return;
    }
    if (Launcher)
        Launcher->PostRequest(Name(), prechod, pozKonecStranky);
}

void TrtStranka::pozadavekVolani(const QString& prechod, int index, const QString& citace, const QString& komponenta)
{
    if (Pozastavena) {
        auto z = std::make_unique<TZaznamUdalosti>();
        z->Druh = pozVolani;
        z->Prechod = prechod;
        z->Index = index;
        z->Komponenta = komponenta;
        z->Citace = citace;
        Fronta.push_back(std::move(z));
        return;
    }
    // The return point (entry index, component, loop counters) is stored on the page for
    // PokracujPoVolani.
    NavratIndex = index;
    NavratKomponenta = komponenta;
    NavratCitace = citace;
    if (Launcher)
        Launcher->PostRequest(Name(), prechod, pozVolani);
}

void TrtStranka::PrehrajFrontu()
{
    // One queued request is posted per call, oldest first.
    if (Pozastavena || Fronta.empty())
        return;
    std::unique_ptr<TZaznamUdalosti> z = std::move(Fronta.front());
    Fronta.erase(Fronta.begin());
    if (z->Druh == pozVolani) {
        NavratIndex = z->Index;
        NavratKomponenta = z->Komponenta;
        NavratCitace = z->Citace;
    }
    if (Launcher)
        Launcher->PostRequest(Name(), z->Prechod, z->Druh);
}

void TrtStranka::PokracujPoVolani(const QString& komponenta, int index, const QString& citace)
{
    TrtKomponenta* k = NajdiKomponentu(komponenta);
    // The component is looked for on this page first, then on the master page.
    if (!k && Launcher && Launcher->MaPredlohu() && Launcher->Predloha() != this)
        k = Launcher->Predloha()->NajdiKomponentu(komponenta);
    if (!k || !k->SeznamAkci())
        return;
    TAkceList& seznam = *k->SeznamAkci();
    // The n-th counted loop takes the n-th number of the text.
    const QStringList cisla = citace.split(u';');
    int n = 0;
    // Example: "3;0" with two "cyklf" entries sets the first counter to 3 and the second to 0. A
    // number that does not parse leaves its counter unchanged. Because the counters are restored,
    // a loop resumed mid-body keeps its count, since a jump back from "kcykl" does not reload it.
    for (int i = 0; i < seznam.Count() && n < cisla.size(); ++i) {
        if (seznam.Objects(i).Kod != u"cyklf")
            continue;
        bool ok = false;
        const int v = cisla[n++].toInt(&ok);
        if (ok)
            seznam.Objects(i).Citac = v;
    }
    ProvedAkce(seznam, komponenta, index);
}

void TrtStranka::ProvedAkceKomponenty(TAkceList& seznam, const QString& komponenta) { ProvedAkce(seznam, komponenta, 0); }

// ---------------------------------------------------------------------------------------------
// The interpreter

bool TrtStranka::VyhodnotPodminku(const QString& parametr)
{
    return ::VyhodnotPodminku(m_promenne, parametr, this, PredlohaTestu());
}

namespace {

// Where each condition and loop of a list ends and where each loop end begins, found in one
// pass over the list: a list of deeply nested loops is matched once, not searched anew at
// every step. Conditions and loops are matched separately, as the interpreter counts them.
struct TParovani {
    std::vector<int> zaKoncem; // for a begin: the entry after its matching end, or -1
    std::vector<int> zacatek; // for a loop end: its loop's begin, or -1

    explicit TParovani(const TAkceList& seznam)
        : zaKoncem(static_cast<size_t>(seznam.Count()), -1), zacatek(static_cast<size_t>(seznam.Count()), -1)
    {
        std::vector<int> podminky, cykly;
        // Example: podmp(0), cyklf(1), kcykl(2), kpodm(3) give zaKoncem[1]=3, zacatek[2]=1 and
        // zaKoncem[0]=4. Unmatched begins stay -1, and ends without a begin are ignored.
        for (int i = 0; i < seznam.Count(); ++i) {
            const QString& kod = seznam.Objects(i).Kod;
            if (IsConditionBegin(kod)) {
                podminky.push_back(i);
            } else if (IsConditionEnd(kod)) {
                if (!podminky.empty()) {
                    zaKoncem[static_cast<size_t>(podminky.back())] = i + 1;
                    podminky.pop_back();
                }
            } else if (IsLoopBegin(kod)) {
                cykly.push_back(i);
            } else if (IsLoopEnd(kod) && !cykly.empty()) {
                zaKoncem[static_cast<size_t>(cykly.back())] = i + 1;
                zacatek[static_cast<size_t>(i)] = cykly.back();
                cykly.pop_back();
            }
        }
    }
};

// The counters of every "cyklf" in list order, joined by ';', as PokracujPoVolani reads them back.
QString loopCounters(const TAkceList& seznam)
{
    QStringList cisla;
    for (int i = 0; i < seznam.Count(); ++i)
        if (seznam.Objects(i).Kod == u"cyklf")
            cisla.append(QString::number(seznam.Objects(i).Citac));
    return cisla.join(u';');
}

QString actionDetail(const TAkce& akce)
{
    const QString name = GetActionName(akce.Kod, false);
    if (akce.Kod == u"zalz")
        return name;
    return name + QStringLiteral(" : ") + akce.Parametr;
}

} // namespace

// What one run of a list keeps from step to step.
struct TrtStranka::TBehAkci {
    TAkceList& seznam;
    const QString& komponenta;
    int druhChyby;
    const std::vector<int>& zaKoncem; // for a begin: the entry after its matching end, or -1
    const std::vector<int>& zacatek; // for a loop end: its loop's begin, or -1
    // A reference to the caller's guard, so that every step can see whether the page was
    // destroyed.
    QPointer<TrtStranka>& self;
    // Set by a loop end; it tells the "cyklf" it jumps to that the counter must be kept.
    bool skocenoZpet = false;
};

void TrtStranka::ProvedAkce(TAkceList& seznam, const QString& komponenta, int start)
{
    if (!Launcher || !Launcher->Running())
        return;
    // A second list on the same page is refused with a warning that names the running component.
    if (HloubkaAkci >= 1) {
        ShowDlgMsg(Format(Texty::sSeznamAkciBezi, {BeziciKomponenta}), dmkWarning, dmbOK);
        return;
    }
    // The page may be destroyed during event processing or during an action; the guard tracks
    // that.
    QPointer<TrtStranka> self(this);
    ++HloubkaAkci;
    obnovBlokovani();
    BeziciKomponenta = komponenta;
    const int druhChyby = komponenta.compare(Name(), Qt::CaseInsensitive) == 0 ? chbAkceStranky : chbAkceKomponenty;
    // Konec undoes the depth and the blocking on every return path, but only while the page still
    // exists.
    struct Konec {
        TrtStranka* page;
        QPointer<TrtStranka>& self;
        ~Konec()
        {
            if (!self)
                return;
            --page->HloubkaAkci;
            page->obnovBlokovani();
        }
    } konec{this, self};

    const TParovani parovani(seznam);
    TBehAkci beh{seznam, komponenta, druhChyby, parovani.zaKoncem, parovani.zacatek, self};
    int i = start;
    while (i >= 0 && i < seznam.Count()) {
        // Events are processed before each step so that pupil input, a close and a stop take
        // effect; an index outside the list ends the run normally.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!self || !Launcher->Running())
            return;
        // No value ends the list; otherwise it is the next index, which may lie backward for a
        // loop.
        const std::optional<int> dalsi = provedKrok(beh, i);
        if (!dalsi)
            return;
        i = *dalsi;
    }
}

std::optional<int> TrtStranka::provedKrok(TBehAkci& beh, int i)
{
    TAkce& akce = beh.seznam.Objects(i);
    const QString& kod = akce.Kod;
    // The description is built before the step so it can be used in an error message.
    const QString detail = actionDetail(akce);
    try {
        if (kod == u"podmp" || kod == u"podmd")
            return krokPodminky(beh, akce, i);
        if (kod == u"cyklw" || kod == u"cyklf")
            return krokCyklu(beh, akce, i);
        if (kod == u"kcykl")
            return krokKonceCyklu(beh, i);
        if (kod == u"kpodm")
            return i + 1; // nothing to do
        if (kod == u"stop")
            return std::nullopt;
        if (kod == u"kon") {
            pozadavekKonec(akce.Parametr);
            return std::nullopt;
        }
        if (kod == u"vol") {
            pozadavekVolani(akce.Parametr, i, loopCounters(beh.seznam), beh.komponenta);
            return std::nullopt;
        }
        // Errors of a simple action are reported without ending the list, and the next entry runs;
        // only errors from conditions, questions and loops stop the list.
        if (IsSimpleAction(kod)) {
            try {
                provedAkci(akce, beh.komponenta, i, beh.seznam);
            } catch (const std::exception& e) {
                // Any error of the action, the program's own or not, is the action's error.
                if (beh.self && Launcher->Running())
                    Launcher->ReportRunError(beh.druhChyby, Name(), beh.komponenta, detail, ZpravaChyby(e), false);
            }
            // The action may have closed the page or stopped the test.
            if (!beh.self || !Launcher->Running())
                return std::nullopt;
        }
    } catch (const std::exception& e) {
        // a condition, a question or a loop count that cannot be evaluated ends the list
        if (beh.self && Launcher->Running())
            Launcher->ReportRunError(beh.druhChyby, Name(), beh.komponenta, detail, ZpravaChyby(e), true);
        return std::nullopt;
    }
    return i + 1;
}

std::optional<int> TrtStranka::krokPodminky(TBehAkci& beh, TAkce& akce, int i)
{
    bool plati;
    if (akce.Kod == u"podmp") {
        plati = VyhodnotPodminku(akce.Parametr);
    } else {
        TdlgPodminkaDotaz dlg(this);
        dlg.Setup(akce.Parametr);
        // The question dialog runs its own event loop, so the page may be gone when it returns.
        plati = dlg.Ask();
        if (!beh.self)
            return std::nullopt;
    }
    if (plati)
        return i + 1;
    // A false condition jumps past its matching "kpodm".
    return zaKoncemBloku(beh, akce, i, DescribeCondition, Texty::sNenalezenKonecPodminky);
}

std::optional<int> TrtStranka::krokCyklu(TBehAkci& beh, TAkce& akce, int i)
{
    bool dal;
    if (akce.Kod == u"cyklw") {
        // Cleared so that a "cyklf" reached later is loaded fresh.
        beh.skocenoZpet = false;
        dal = VyhodnotPodminku(akce.Parametr);
    } else {
        // Example: parameter 3 loads 3 and takes it to 2, and the body runs; the jump back takes 2
        // to 1, then 1 to 0; at 0 the loop exits, so the body runs three times.
        if (!beh.skocenoZpet)
            akce.Citac = StrToInt(akce.Parametr.trimmed());
        // Cleared so that a nested "cyklf" met inside the body is loaded fresh.
        beh.skocenoZpet = false;
        dal = akce.Citac >= 1;
        if (dal)
            --akce.Citac;
    }
    if (dal)
        return i + 1;
    return zaKoncemBloku(beh, akce, i, DescribeLoop, Texty::sNenalezenKonecCyklu);
}

// The entry after the end of the condition or loop at i; without an end the list stops with
// the error, the block described by its begin.
std::optional<int> TrtStranka::zaKoncemBloku(const TBehAkci& beh, const TAkce& akce, int i, TPopisBloku popis,
                                             const QString& chyba)
{
    const int next = beh.zaKoncem[static_cast<size_t>(i)];
    if (next < 0) {
        Launcher->ReportRunError(beh.druhChyby, Name(), beh.komponenta, popis(akce.Kod, akce.Parametr), chyba, true);
        return std::nullopt;
    }
    return next;
}

std::optional<int> TrtStranka::krokKonceCyklu(TBehAkci& beh, int i)
{
    beh.skocenoZpet = true;
    // Jumping back to the begin re-evaluates the condition or the counter there.
    const int j = beh.zacatek[static_cast<size_t>(i)];
    if (j < 0) {
        // The loop end has no parameter to show.
        Launcher->ReportRunError(beh.druhChyby, Name(), beh.komponenta, QString(), Texty::sNenalezenZacatekCyklu, true);
        return std::nullopt;
    }
    return j;
}

void TrtStranka::provedAkci(const TAkce& akce, const QString& komponenta, int, TAkceList&)
{
    const QString& kod = akce.Kod;
    const QString& p = akce.Parametr;
    if (kod == u"prir") {
        provedPrirazeni(p);
        obnovStranky();
    } else if (kod == u"body") {
        const Extended body = CiselnaHodnota(m_promenne, QStringLiteral("BODY"), this, PredlohaTestu());
        // BODY grows by the page's current points.
        PrirazCislo(m_promenne, QStringLiteral("BODY"), this, PredlohaTestu(), body + GetBody());
        obnovStranky();
    } else if (kod == u"bodyc") {
        TrtKomponenta* budik = NajdiKomponentu(p.trimmed());
        if (!budik || !budik->JeBudik())
            throw EqxProvadeniTestuError(Format(Texty::sBudikNaStranceNeni, {p}));
        CasoveBody = true;
        // CasoveBody and Procento stay on the page; the evaluation texts and the record use them.
        // Example: 4 points at 50 % add 2 to BODY.
        Procento = budik->ProcentoBudiku();
        const Extended body = CiselnaHodnota(m_promenne, QStringLiteral("BODY"), this, PredlohaTestu());
        PrirazCislo(m_promenne, QStringLiteral("BODY"), this, PredlohaTestu(),
                    body + static_cast<Extended>(GetBody()) * Procento / 100);
        obnovStranky();
    } else if (kod == u"prozr") {
        for (TrtKomponenta* k : m_komponenty)
            if (k->JeOdpoved() || k->JeBudik())
                k->Prozrad();
    } else if (kod == u"povol" || kod == u"zakaz") {
        for (TrtKomponenta* k : m_komponenty)
            if (k->JeOdpoved())
                k->PovolOdpoved(kod == u"povol");
    } else if (kod == u"cekej") {
        // Taken modulo 65536 after a cast to unsigned: 70000 waits 4464 ms, and -1 waits 65535 ms.
        const int ms = static_cast<int>(static_cast<std::uint32_t>(StrToInt(p.trimmed())) % 65536u);
        QElapsedTimer t;
        t.start();
        QPointer<TrtStranka> self(this);
        QTimer wake; // makes sure each wait below returns when the time is up
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        // The remaining time is recomputed after each wake-up, and the wait ends early once the
        // page is gone or the test stops.
        for (qint64 left = ms; left > 0 && self && Launcher->Running(); left = ms - t.elapsed()) {
            wake.start(static_cast<int>(left));
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    } else if (kod == u"zalz") {
        Launcher->StartRecord();
    } else if (kod == u"zapz") {
        // The component is given as owner only when it exists on this page.
        Launcher->AddRecordLine(p, NajdiKomponentu(komponenta) ? komponenta : QString(), this);
    } else if (kod == u"zapv") {
        ZapisVysledkyDoZaznamu(komponenta);
    } else if (kod == u"zazu") {
        Launcher->SaveRecord(p);
    } else if (kod == u"zazm") {
        QString prijemce, odesilatel, predmet, server, uzivatel;
        // The parameter holds five '*'-separated fields.
        SplitInto5Fields(p, u'*', prijemce, odesilatel, predmet, server, uzivatel);
        Launcher->SendRecord(prijemce, odesilatel, predmet, server, uzivatel);
    }
}

void TrtStranka::provedPrirazeni(const QString& parametr)
{
    QString cil, vyraz;
    SplitAssignment(parametr, cil, vyraz);
    cil = cil.trimmed();
    bool zapsanaPredloha = false;
    TbaseStranka* predloha = PredlohaTestu();
    // The target is checked before anything is evaluated.
    if (!JePromennaNeboZapisovatelnaVlastnost(m_promenne, cil, this, predloha))
        throw EqxPrirazeniError(Format(Texty::sChybnyOdkazNaPromennou, {cil}));
    if (JeVyrazPrilisVnoreny(vyraz)) {
        // No reading as a text can mend it: the numeric reading's own error is the one to show.
        try {
            VyhodnotCiselnyVyraz(m_promenne, vyraz, this, predloha, true, false);
        } catch (const Exception& e) {
            throw EqxPrirazeniError(Texty::sNekorektniPravaStrana + u'\r' + e.Message());
        }
    }
    switch (TypPromenne(m_promenne, cil, this, predloha)) {
    case TypText: {
        QString text;
        try {
            // A text target tries the string reading first; if that fails, a valid numeric
            // expression is converted to text.
            text = VyhodnotRetezcovyVyraz(m_promenne, vyraz, this, predloha, true, true);
        } catch (const Exception& e) {
            if (!KontrolaCiselnehoVyrazu(m_promenne, vyraz, this, predloha))
                throw EqxPrirazeniError(Texty::sNekorektniPravaStrana + u'\r' + e.Message());
            text = FloatToStr(VyhodnotCiselnyVyraz(m_promenne, vyraz, this, predloha, true, false));
        }
        zapsanaPredloha = PrirazText(m_promenne, cil, text, this, predloha);
        break;
    }
    case TypCislo:
    case TypCeleCislo: {
        Extended x;
        try {
            x = VyhodnotCiselnyVyraz(m_promenne, vyraz, this, predloha, true, false);
        } catch (const Exception& e) {
            if (!KontrolaRetezcovehoVyrazu(m_promenne, vyraz, this, predloha))
                throw EqxPrirazeniError(Texty::sNekorektniPravaStrana + u'\r' + e.Message());
            // A numeric target falls back to the string reading, parsed with either decimal
            // separator.
            x = StrToFloatAnySeparator(VyhodnotRetezcovyVyraz(m_promenne, vyraz, this, predloha, true, true).trimmed());
        }
        if (TypPromenne(m_promenne, cil, this, predloha) == TypCeleCislo)
            x = std::nearbyint(x);
        zapsanaPredloha = PrirazCislo(m_promenne, cil, this, predloha, x);
        break;
    }
    default:
        throw EqxPrirazeniError(Format(Texty::sPromennaNeznamehoTypu, {cil}));
    }
    // An assignment that wrote into the master page makes the launcher invalidate its pages.
    if (zapsanaPredloha)
        Launcher->InvalidatePages();
}

void TrtStranka::obnovStranky()
{
    ObnovTexty();
    PrekresliPruhledneMoznosti();
    // Another page's assignment can change values the master page shows, so the master's texts are
    // refreshed too.
    if (Launcher && Launcher->MaPredlohu() && Launcher->Predloha() != this)
        Launcher->Predloha()->ObnovTexty();
}

void TrtStranka::ZapisVysledkyDoZaznamu(const QString& komponenta)
{
    TTestLauncher* l = Launcher;
    const QString owner = NajdiKomponentu(komponenta) ? komponenta : QString();
    l->AddRecordLine(Texty::sZaznamStranka + QStringLiteral(": ") + Caption(), owner, this);
    const int p = GetBody();
    // Negative points are parenthesised, as in "(-2)"; the weighted part below can have decimals,
    // so 3 points at 50 % show 1.5.
    QString line = Texty::sZaznamZiskBodu + QStringLiteral(": ") + ParenthesizeNegative(QString::number(p)) + u' ' +
                   PointsWord(QString::number(p));
    if (CasoveBody) {
        const Extended casove = static_cast<Extended>(p) * Procento / 100;
        const QString text = FormatPoints(casove);
        line += QStringLiteral(" (") + Texty::sZaznamPodleCasu + u' ' + QString::number(Procento) +
                QStringLiteral("%, tj. ") + ParenthesizeNegative(text) + u' ' + PointsWord(text) + u')';
    }
    l->AddRecordLine(line, owner, this);
    // A pupil's answer goes into the record exactly as typed: only the author's texts are
    // substituted, so an answer holding "[" is not taken for an expression.
    for (TrtKomponenta* k : m_komponenty) {
        // Each answer or timer gets a blank line and a header of type and name; only answers list
        // their answer text before the evaluation.
        if (!k->JeOdpoved() && !k->JeBudik())
            continue;
        l->AddRecordLineVerbatim(QString());
        l->AddRecordLineVerbatim(GetComponentTypeName(k->TridaKomponenty()) + QStringLiteral(" '") + k->Jmeno() +
                                 u'\'');
        QStringList lines;
        if (k->JeOdpoved()) {
            TextToLines(k->TextOdpovedi(), lines);
            for (const QString& s : lines)
                l->AddRecordLineVerbatim(QStringLiteral("   ") + s);
            l->AddRecordLineVerbatim(QString());
        }
        TextToLines(k->TextVyhodnoceni(), lines);
        for (const QString& s : lines)
            l->AddRecordLineVerbatim(QStringLiteral("   ") + s);
    }
    l->AddRecordLineVerbatim(QString());
    l->AddRecordLineVerbatim(Texty::sZaznamOddelovac);
}

// ---------------------------------------------------------------------------------------------

namespace {

// The decimals of a bracketed expression come after its last colon outside quotes, so
// ["Výsledek: "+x] works; the colon and the decimals leave the expression. -1: none given.
int oddelDesetinna(QString& vyraz)
{
    // The quote flag toggles on a ' not preceded by a backslash. Example: "'a:b'+x:2" leaves
    // "'a:b'+x" with 2 decimals. When text follows the colon but is not an integer, the colon part
    // is still removed and -1 is returned.
    qsizetype colon = -1;
    bool inQuote = false;
    for (qsizetype j = 0; j < vyraz.size(); ++j) {
        if (vyraz[j] == u'\'' && (j == 0 || vyraz[j - 1] != u'\\'))
            inQuote = !inQuote;
        else if (vyraz[j] == u':' && !inQuote)
            colon = j;
    }
    if (colon < 0)
        return -1;
    const QString cast = vyraz.mid(colon + 1);
    vyraz.truncate(colon);
    return IsInteger(cast.trimmed()) ? StrToInt(cast.trimmed()) : -1;
}

// The value of one bracketed expression as text; the error's message when it has none.
struct THodnotaVyrazuVTextu {
    bool ok = false;
    QString text;
    QString chyba;
};

THodnotaVyrazuVTextu hodnotaVyrazuVTextu(const QString& vyraz, int desetinna, TrtStranka* stranka)
{
    TSeznamPromennych& promenne = stranka->Promenne();
    TbaseStranka* predloha = stranka->PredlohaTestu();
    bool ok = false;
    bool cislo = false;
    Extended x = 0;
    QString s;
    QString chyba;
    auto numeric = [&] {
        try {
            x = VyhodnotCiselnyVyraz(promenne, vyraz, stranka, predloha, true, false);
            ok = cislo = true;
        } catch (const Exception& e) {
            chyba = e.Message();
        }
    };
    auto textual = [&] {
        try {
            s = VyhodnotRetezcovyVyraz(promenne, vyraz, stranka, predloha, true, true);
            ok = true;
        } catch (const std::exception& e) {
            chyba = ZpravaChyby(e);
        }
    };
    // Too deep a nesting is the numeric reading's own error; no reading as a text mends it.
    const bool prilisVnoreny = JeVyrazPrilisVnoreny(vyraz);
    // Too deep nesting tries only the numeric reading. Otherwise the reading that passes its check
    // is tried first; if none passed or it failed, numeric and then text are tried, and the last
    // error message is kept.
    if (prilisVnoreny)
        numeric();
    else if (KontrolaCiselnehoVyrazu(promenne, vyraz, stranka, predloha))
        numeric();
    else if (KontrolaRetezcovehoVyrazu(promenne, vyraz, stranka, predloha))
        textual();
    if (!ok && !prilisVnoreny) {
        numeric();
        if (!ok)
            textual();
    }
    if (!ok)
        return {false, QString(), chyba};
    if (!cislo)
        return {true, s, QString()};
    // The decimals apply only to numeric values; text values come back as they are.
    return {true, desetinna >= 0 ? FloatToStrFixed(x, desetinna) : FloatToStr(x), QString()};
}

} // namespace

void SubstituteExpressions(const QString& text, const QString& komponenta, TrtStranka& strankaTextu, QString& result)
{
    TrtStranka* stranka = &strankaTextu;
    result.clear();
    // The position is kept in the result, not the text, because earlier substitutions shift
    // positions.
    qsizetype otevrena = -1; // position of the opening bracket in the result
    bool uvnitr = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // An escaped bracket does not open an expression.
        if (c == u'[' && i > 0 && text[i - 1] == u'\\') {
            result.chop(1); // the backslash goes, one literal bracket stays
            result += u'[';
            continue;
        }
        result += c;
        // A new "[" restarts the expression; an earlier unclosed bracket stays as literal text.
        if (c == u'[') {
            otevrena = result.size() - 1;
            uvnitr = true;
        } else if (c == u'\n' || c == u'\r') {
            // A line break ends an open expression, leaving its bracket as text.
            uvnitr = false;
        } else if (c == u']' && uvnitr) {
            // Example: result "a [x:2]" with the opening bracket at 2 gives the expression "x:2".
            QString vyraz = result.mid(otevrena + 1, result.size() - otevrena - 2);
            const int desetinna = oddelDesetinna(vyraz);
            const THodnotaVyrazuVTextu hodnota = hodnotaVyrazuVTextu(vyraz, desetinna, stranka);
            // The bracketed part is removed; on failure nothing replaces it and the error is
            // reported without stopping.
            result.truncate(otevrena);
            if (hodnota.ok)
                result += hodnota.text;
            else if (stranka->Launcher)
                stranka->Launcher->ReportRunError(chbVyrazVTextu, stranka->Name(), komponenta, QString(), hodnota.chyba,
                                                  false);
            uvnitr = false;
        }
    }
}
