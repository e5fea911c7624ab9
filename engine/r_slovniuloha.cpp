/*
 * Builds the evaluation text of a word problem and runs the problem on a test page.
 * TextVyhodnoceniUlohy turns a TVyhodnoceniUlohy record into lines of text. TextVyhodnoceni fills
 * that record from the current points, or from the points frozen at a reveal, the page's time
 * weighting and the author's substituted texts. SetProzrazeno captures the points and the text
 * before it locks answering and opens the popup; taking a reveal back restores answering and the
 * colour remembered from the record.
 */
#include "r_slovniuloha.h"

#include "Texty.h"
#include "b_zaznam.h"
#include "r_stranka.h"
#include "r_utils.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

// "3 body", "(-1) bod", "1,5 bodu" ...: the number as points, negative ones in parentheses.
QString bodyText(Extended n)
{
    // The word is chosen from the same formatted text as the number, so the two always agree, as
    // in "1,5 bodu".
    const QString text = FormatPoints(n);
    return ParenthesizeNegative(text) + u' ' + PointsWord(text);
}

} // namespace

QString TextVyhodnoceniUlohy(const TVyhodnoceniUlohy& v)
{
    // The answer counts as right exactly when its points equal the points for a right procedure.
    const bool right = v.Body == v.BodyZaSpravnou;
    QString text = right ? Texty::sSlvSpravnaOdpoved : Texty::sSlvSpatnaOdpoved;
    text += QStringLiteral("\r\n") + Texty::sSlvZisk + QStringLiteral(": ") + bodyText(v.Body);
    // The weighting is computed in Extended, not integers: 3 points at 50 % give 1.5, not 1.
    if (v.CasoveBody)
        text += QStringLiteral(" (") + Texty::sZaznamPodleCasu + u' ' + QString::number(v.Procento) +
                QStringLiteral("%, tj. ") + bodyText(static_cast<Extended>(v.Body) * v.Procento / 100) + u')';
    // The author's own texts replace the default hint completely; the hint naming the right
    // procedure appears only for a wrong answer, and only when some right procedure exists.
    if (v.VlastniTexty)
        text += QStringLiteral("\r\n\r\n") + (right ? v.VlastniOK : v.VlastniKO);
    else if (!right && v.MaSpravnyPostup)
        text += QStringLiteral("\r\n\r\n") + Texty::sSlvSpravnyPostupJe + QStringLiteral(" '") + v.SpravnyPostup +
                QStringLiteral("'.");
    return text;
}

TrtSlovniUloha::TrtSlovniUloha(TrtStranka* page) : TbaseSlovniUloha(page), m_stranka(page) {}

TrtSlovniUloha::~TrtSlovniUloha() = default;

// Without a parent widget there is no record state to ask, so the flag stored by SetViditelne is
// the answer.
bool TrtSlovniUloha::GetViditelne() const { return parentWidget() ? !zaznam::JeSkryty(*this) : m_viditelne; }

void TrtSlovniUloha::SetViditelne(bool viditelne)
{
    m_viditelne = viditelne;
    if (parentWidget())
        setVisible(viditelne);
}

void TrtSlovniUloha::NactiKomponentu(TqxReader& reader)
{
    TbaseSlovniUloha::NactiKomponentu(reader);
    // The colour given by the record is kept so that taking a reveal back can restore it.
    m_barvaZeZaznamu = Color();
}

std::int32_t TrtSlovniUloha::GetBody()
{
    return JePostupSpravny(ReferencniPostup(), SpravnePostupy) ? BodyZaSpravnou : BodyZaSpatnou;
}

QString TrtSlovniUloha::dosad(const QString& text) const
{
    TrtStranka* page = m_stranka;
    // While the page is gone or still reading its record, the text comes back unsubstituted.
    if (!page || page->Nacitani())
        return text;
    QString result;
    SubstituteExpressions(text, objectName(), *page, result);
    return result;
}

QString TrtSlovniUloha::TextOdpovedi() const
{
    return Texty::sSlvZadanaOdpoved + u' ' + DosadHodnotyZadani(ReferencniPostup());
}

QString TrtSlovniUloha::TextVyhodnoceni() const
{
    TVyhodnoceniUlohy v;
    // After a reveal the frozen points are used, so later changes cannot alter the shown
    // evaluation; const_cast is needed because GetBody is not const.
    v.Body = m_prozrazeno ? m_bodyPriProzrazeni : const_cast<TrtSlovniUloha*>(this)->GetBody();
    v.BodyZaSpravnou = BodyZaSpravnou;
    if (TrtStranka* page = m_stranka) {
        v.CasoveBody = page->CasoveBody;
        v.Procento = page->Procento;
    }
    v.VlastniTexty = VlastniProzrazeniOdpovedi;
    if (VlastniProzrazeniOdpovedi) {
        v.VlastniOK = dosad(VlastniTextProzrazeniOdpovediOK);
        v.VlastniKO = dosad(VlastniTextProzrazeniOdpovediKO);
    }
    v.MaSpravnyPostup = !SpravnePostupy.isEmpty();
    if (v.MaSpravnyPostup)
        v.SpravnyPostup = DosadHodnotyZadani(SpravnePostupy.first());
    return TextVyhodnoceniUlohy(v);
}

void TrtSlovniUloha::SetProzrazeno(bool prozrazeno)
{
    if (prozrazeno) {
        // A second reveal does nothing, so the frozen points and text stay as first captured.
        if (m_prozrazeno)
            return;
        // The points and the text are captured before answering is locked and the widget is
        // coloured, so they reflect the answer as the pupil left it.
        m_bodyPriProzrazeni = GetBody();
        m_textProzrazeni = TextVyhodnoceni();
        m_prozrazeno = true;
        ZakazOdpovidani();
        setEnabled(true);
        if (BarevneZvyraznovatSpravnouOdpoved)
            SetColor(m_bodyPriProzrazeni == BodyZaSpravnou ? 65280 : 255);
        m_okno.Vytvor(m_textProzrazeni);
    } else if (m_prozrazeno) {
        m_prozrazeno = false;
        PovolOdpovidani();
        m_okno.Zrus();
        if (BarevneZvyraznovatSpravnouOdpoved)
            SetColor(m_barvaZeZaznamu);
    }
}

void TrtSlovniUloha::MouseMove(const QPoint& pos)
{
    // The popup follows the mouse in screen coordinates.
    m_okno.Sleduj(mapToGlobal(pos));
}

void TrtSlovniUloha::leaveEvent(QEvent* event)
{
    // The popup hears that the mouse left before the base class handles the event.
    m_okno.MysOpustila(*this);
    TbaseSlovniUloha::leaveEvent(event);
}
