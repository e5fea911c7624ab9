/*
 * Runs a countdown on a test page. Each time change refreshes the substituted texts. On expiry,
 * TimerTick runs the action list on the page the countdown is shown on and may restart it.
 * Revealing freezes its percentage and evaluation text into a popup. m_seznamBezi and
 * m_zastavenSeznamem together let TimerTick tell whether the action list itself stopped the
 * countdown, which ends automatic repeating. GetProcent derives the point weighting from the
 * seconds used through ModifikaceBodu, and the clock types always give 100.
 */
#include "r_budik.h"

#include "Texty.h"
#include "b_utils.h"
#include "b_zaznam.h"
#include "r_stranka.h"
#include "r_utils.h"

#include <QMouseEvent>
#include <cmath>

QString TextVyhodnoceniBudiku(Extended casLimit, Extended cas, std::int32_t procent)
{
    // Seconds used, truncated toward zero. For example, a limit of 60 with 48 left gives e = 12,
    // which fills in both the count and its word forms.
    const int e = static_cast<int>(std::trunc(casLimit - cas));
    return Format(Texty::sBudikVyhodnoceni,
                  {ElapsedWord(e), QString::number(e), SecondsWord(e),
                   QString::number(static_cast<qint64>(std::trunc(casLimit))), QString::number(procent)}) +
           Texty::sBudikProcentBodu;
}

TrtBudik::TrtBudik(TrtStranka* page) : TbaseBudik(page), m_stranka(page)
{
    OnTimeChange = [this](QObject*) { obnovTexty(); };
}

TrtBudik::~TrtBudik() = default;

// Without a parent widget only the stored flag answers; on a page, zaznam::JeSkryty of the widget
// decides.
bool TrtBudik::GetViditelne() const { return parentWidget() ? !zaznam::JeSkryty(*this) : m_viditelne; }

void TrtBudik::SetViditelne(bool viditelne)
{
    m_viditelne = viditelne;
    if (parentWidget())
        setVisible(viditelne);
}

bool TrtBudik::GetBezici() const { return Running(); }

void TrtBudik::SetBezici(bool bezici)
{
    // A stop made while the expiry list runs is remembered, so TimerTick does not restart the
    // countdown afterwards.
    if (m_seznamBezi && !bezici)
        m_zastavenSeznamem = true;
    m_bezici = bezici;
    SetRunning(bezici);
}

void TrtBudik::NactiKomponentu(TqxReader& reader)
{
    TbaseBudik::NactiKomponentu(reader);
    SetBezici(m_bezici);
}

void TrtBudik::obnovTexty()
{
    TrtStranka* owner = m_stranka;
    // Nothing is refreshed when the creating page is gone or is still loading.
    if (!owner || owner->Nacitani())
        return;
    // The master page's texts, and through them its displays on the other pages; a master
    // countdown lent to the page on top refreshes that page's texts too.
    owner->ObnovTexty();
    auto* shown = qobject_cast<TrtStranka*>(parentWidget());
    if (shown && shown != owner)
        shown->ObnovTexty();
}

void TrtBudik::TimerTick()
{
    TbaseBudik::TimerTick();
    // Only a countdown type that reached zero with its timer off goes on to expiry handling.
    if (JeTypHodin(CountdownType()) || Time() != 0 || TimerActive())
        return;
    // The action list may destroy this countdown, and the guarded pointer tells afterwards whether
    // it still exists.
    QPointer<TrtBudik> self(this);
    SetBezici(false);
    m_seznamBezi = true;
    // The page the countdown is shown on runs the list (a lent master countdown runs there).
    QPointer<TrtStranka> page = qobject_cast<TrtStranka*>(parentWidget());
    // Cleared just before the list runs, so only a stop made by this run counts.
    m_zastavenSeznamem = false;
    if (page)
        page->ProvedAkceKomponenty(Akce, objectName());
    if (!self)
        return;
    m_seznamBezi = false;
    // A list that stopped the countdown (or revealed it) ends the repeating.
    if (AutomatickyOpakovatOdpocet && !m_prozrazeno && !m_zastavenSeznamem) {
        Reset();
        SetBezici(true);
    }
    if (page)
        page->ObnovTexty();
}

std::int32_t TrtBudik::GetProcent() const
{
    if (m_prozrazeno)
        return m_zmrazeneProcento;
    if (JeTypHodin(CountdownType()))
        return 100;
    // One is added before truncating. With a limit of 60 and 48 left, a = 13, which is narrowed to
    // 16 bits and mapped by ModifikaceBodu to a percentage.
    const Extended a = std::trunc(CasLimit() - Cas() + 1);
    return ModifikaceBodu.Procento(static_cast<std::uint16_t>(static_cast<std::int64_t>(a)));
}

QString TrtBudik::TextVyhodnoceni() const
{
    if (JeTypHodin(CountdownType()))
        return QString();
    if (m_prozrazeno)
        return m_textProzrazeni;
    return TextVyhodnoceniBudiku(CasLimit(), Cas(), GetProcent());
}

void TrtBudik::SetProzrazeno(bool prozrazeno)
{
    if (prozrazeno) {
        if (m_prozrazeno || JeTypHodin(CountdownType()))
            return;
        // Stopped first so the time no longer moves while the percentage and text are taken.
        SetBezici(false);
        // Computed before m_prozrazeno is set, because GetProcent would otherwise return the old
        // frozen value.
        m_zmrazeneProcento = GetProcent();
        m_textProzrazeni = TextVyhodnoceniBudiku(CasLimit(), Cas(), m_zmrazeneProcento);
        m_prozrazeno = true;
        m_okno.Vytvor(m_textProzrazeni);
        // Mouse tracking lets mouseMoveEvent move the popup with no button held.
        setMouseTracking(true);
    } else if (m_prozrazeno) {
        // The countdown stays stopped.
        m_prozrazeno = false;
        m_okno.Zrus();
    }
}

void TrtBudik::mouseMoveEvent(QMouseEvent* event)
{
    m_okno.Sleduj(event->globalPosition().toPoint());
    TbaseBudik::mouseMoveEvent(event);
}

void TrtBudik::leaveEvent(QEvent* event)
{
    m_okno.MysOpustila(*this);
    TbaseBudik::leaveEvent(event);
}
