/*
 * Lays out toolbars in rows and sizes itself to hold them. Each toolbar is kept as a record of its
 * requested row and position. Rozloz turns these records into geometry: rows are placed in
 * ascending order, and toolbars within a row are placed by position without overlapping. An event
 * filter on each toolbar lays everything out again whenever a toolbar is shown, hidden or asks for
 * a new layout.
 */
#include "qxDock.h"

#include <QEvent>
#include <QToolBar>

#include <algorithm>
#include <map>

TqxDock::TqxDock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qxMainDock"));
}

void TqxDock::SetVodorovne(bool vodorovne)
{
    m_vodorovne = vodorovne;
    for (const Misto& m : m_mista)
        m.lista->setOrientation(vodorovne ? Qt::Horizontal : Qt::Vertical);
    Rozloz();
}

void TqxDock::Umisti(QToolBar* lista, int radek, int pozice)
{
    auto it = std::find_if(m_mista.begin(), m_mista.end(), [&](const Misto& m) { return m.lista == lista; });
    if (it == m_mista.end()) {
        lista->setParent(this);
        lista->setMovable(false);
        lista->setFloatable(false);
        lista->setOrientation(m_vodorovne ? Qt::Horizontal : Qt::Vertical);
        lista->installEventFilter(this);
        // A negative row or position is stored as 0.
        m_mista.append({lista, qMax(0, radek), qMax(0, pozice)});
    } else {
        it->radek = qMax(0, radek);
        it->pozice = qMax(0, pozice);
    }
    Rozloz();
}

void TqxDock::Odeber(QToolBar* lista)
{
    for (int i = 0; i < m_mista.size(); ++i)
        if (m_mista[i].lista == lista) {
            lista->removeEventFilter(this);
            m_mista.removeAt(i);
            break;
        }
    // The layout runs even when the toolbar was not in the dock.
    Rozloz();
}

int TqxDock::Radek(const QToolBar* lista) const
{
    for (const Misto& m : m_mista)
        if (m.lista == lista)
            return m.radek;
    return -1;
}

int TqxDock::Pozice(const QToolBar* lista) const
{
    // This reads the toolbar's current geometry, not the position it asked for, so it returns the
    // shifted value when the toolbar was moved aside.
    return m_vodorovne ? lista->x() : lista->y();
}

QList<QToolBar*> TqxDock::Listy() const
{
    QList<QToolBar*> listy;
    for (const Misto& m : m_mista)
        listy.append(m.lista);
    return listy;
}

int TqxDock::Delka(const QToolBar* lista) const
{
    const QSize s = lista->sizeHint();
    return m_vodorovne ? s.width() : s.height();
}

void TqxDock::Rozloz()
{
    // The flag stops a nested call made while the toolbars are being moved.
    if (m_rozkladam)
        return;
    m_rozkladam = true;
    // Rows in order; an empty row (no visible toolbar) takes no place.
    std::map<int, QList<Misto>> rady;
    for (const Misto& m : m_mista)
        if (!m.lista->isHidden())
            rady[m.radek].append(m);
    int napric = 0; // offset across the rows
    int delka = 0;  // the longest row
    for (auto& [radek, mista] : rady) {
        std::stable_sort(mista.begin(), mista.end(), [](const Misto& a, const Misto& b) { return a.pozice < b.pozice; });
        int tloustka = 0;
        int konec = 0;
        for (const Misto& m : mista) {
            const QSize s = m.lista->sizeHint();
            // Toolbars at positions 0 (width 100) and 50 (width 80) give the second one a start of
            // max(50, 100) = 100, so the row ends at 180.
            const int zacatek = qMax(m.pozice, konec);
            if (m_vodorovne)
                m.lista->setGeometry(zacatek, napric, s.width(), s.height());
            else
                m.lista->setGeometry(napric, zacatek, s.width(), s.height());
            konec = zacatek + (m_vodorovne ? s.width() : s.height());
            tloustka = qMax(tloustka, m_vodorovne ? s.height() : s.width());
        }
        napric += tloustka;
        delka = qMax(delka, konec);
    }
    const QSize velikost = m_vodorovne ? QSize(delka, napric) : QSize(napric, delka);
    const bool zmena = velikost != m_velikost;
    m_velikost = velikost;
    // updateGeometry is called only when the size changed, but the signal is sent on every layout.
    if (zmena)
        updateGeometry();
    m_rozkladam = false;
    emit ZmenaRozlozeni();
}

QSize TqxDock::sizeHint() const
{
    return m_velikost;
}

bool TqxDock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::LayoutRequest:
        if (qobject_cast<QToolBar*>(watched))
            Rozloz();
        break;
    default:
        break;
    }
    // The event is passed on, not consumed, so the toolbar still handles it.
    return QWidget::eventFilter(watched, event);
}
