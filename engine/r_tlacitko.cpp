/*
 * A click runs the button's action list on its page, then the page refreshes its texts.
 */
#include "r_tlacitko.h"

#include "r_stranka.h"

#include <QPointer>

TrtButton::TrtButton(QWidget* parent) : TrtTextova<TbaseButton>(parent)
{
    connect(this, &QAbstractButton::clicked, this, &TrtButton::Klik);
}

TrtButton::~TrtButton() = default;

void TrtButton::ZobrazDosazeny() { SetCaption(m_dosazeny.Hodnota(*this, m_captionNoSubst)); }

void TrtButton::Klik()
{
    // QPointer becomes null if the page is deleted while the list runs, so the text refresh is
    // then skipped.
    QPointer<TrtStranka> page = qobject_cast<TrtStranka*>(parentWidget());
    if (!page)
        return;
    page->ProvedAkceKomponenty(Akce, objectName());
    if (page)
        page->ObnovTexty();
}
