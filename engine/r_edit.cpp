/*
 * Runs an edit line in a test. The evaluation object that vyhodnoceni builds from the settings,
 * edit type and page substitution scores the typed text. SetProzrazeno freezes those points and
 * text, locks the line and shows the popup. The record colour stored at load lets taking back a
 * reveal undo the green or red highlight.
 */
#include "r_edit.h"

#include "b_zaznam.h"

#include <QMouseEvent>

// Tracking is on from the start so that mouse moves reach mouseMoveEvent, which moves the popup
// only while revealed.
TrtEdit::TrtEdit(QWidget* parent) : TbaseEdit(parent) { setMouseTracking(true); }

TrtEdit::~TrtEdit() = default;

bool TrtEdit::GetViditelne() const { return parentWidget() ? !zaznam::JeSkryty(*this) : m_viditelne; }

void TrtEdit::SetViditelne(bool viditelne)
{
    m_viditelne = viditelne;
    if (parentWidget())
        setVisible(viditelne);
}

void TrtEdit::NactiKomponentu(TqxReader& reader)
{
    TbaseEdit::NactiKomponentu(reader);
    // The colour as read from the record, restored when a reveal is taken back.
    m_barvaZaznamu = Color();
    // A line that shows its own name (as a new named edit does) starts empty in the test.
    if (text() == objectName())
        clear();
}

TVyhodnoceniEditu TrtEdit::vyhodnoceni() const
{
    // DosazeniKomponenty takes a non-const widget, hence the const_cast; the functor it returns
    // reads only the widget's name and page.
    return TVyhodnoceniEditu(Nastaveni, EditType(), DosazeniKomponenty(const_cast<TrtEdit*>(this)));
}

int TrtEdit::GetBody()
{
    if (m_prozrazeno)
        return BodyPriProzrazeni;
    return vyhodnoceni().Body(text());
}

void TrtEdit::SetProzrazeno(bool prozrazeno)
{
    if (prozrazeno == m_prozrazeno)
        return;
    if (prozrazeno) {
        // Everything that can fail comes first, so a failure leaves the line as it was.
        const int body = vyhodnoceni().Body(text());
        const QString textVyhodnoceni = vyhodnoceni().TextVyhodnoceni(body, CasoveBodyKomponenty(this));
        BodyPriProzrazeni = body;
        TextProzrazeni = textVyhodnoceni;
        m_okno.Vytvor(TextProzrazeni);
        m_prozrazeno = true;
        // Enabled again because a disabled widget gets no mouse moves for the popup; read-only
        // keeps the answer fixed.
        setEnabled(true);
        setReadOnly(true);
        if (Nastaveni.BarevneZvyraznovatSpravnouOdpoved)
            SetColor(BodyPriProzrazeni == Nastaveni.BodyZaSpravnou ? clLime : clRed);
        update();
        return;
    }
    m_prozrazeno = false;
    setReadOnly(false);
    m_okno.Zrus();
    if (Nastaveni.BarevneZvyraznovatSpravnouOdpoved)
        SetColor(m_barvaZaznamu);
}

QString TrtEdit::TextOdpovedi() const { return TVyhodnoceniEditu::TextOdpovedi(text()); }

QString TrtEdit::TextVyhodnoceni() const
{
    // A revealed line reports its frozen points; otherwise the current text is scored anew on each
    // call.
    const int p = m_prozrazeno ? BodyPriProzrazeni : vyhodnoceni().Body(text());
    return vyhodnoceni().TextVyhodnoceni(p, CasoveBodyKomponenty(this));
}

void TrtEdit::mouseMoveEvent(QMouseEvent* e)
{
    if (m_prozrazeno)
        m_okno.Sleduj(e->globalPosition().toPoint());
    TbaseEdit::mouseMoveEvent(e);
}

void TrtEdit::leaveEvent(QEvent* e)
{
    m_okno.MysOpustila(*this);
    TbaseEdit::leaveEvent(e);
}
