#pragma once
// What the run-time answer components share: the revealed-answer popup that follows the mouse
// over the component, the substitution of the author's texts on the component's page, and the
// time weighting of the page's points.
#include "VyhodnoceniEditu.h"
#include "dlgPodminkaDotazUnit.h"

#include <QPoint>
#include <QString>
#include <memory>

class QWidget;

// The popup of a revealed answer: made at reveal, freed when the reveal is taken back or the
// component goes. It is a window of its own, not a child of the page.
class TOknoProzrazeni {
public:
    void Vytvor(const QString& text);
    void Zrus() { m_okno.reset(); }
    bool Existuje() const { return m_okno != nullptr; }
    // The tip of the balloon goes to the mouse position on the screen; a hidden popup shows.
    void Sleduj(const QPoint& globalPos);
    // The component heard that the mouse left it: the popup hides, unless the pointer still
    // stands on the component under the popup, which is the popup's own doing and no leaving.
    void MysOpustila(const QWidget& komponenta);
    TfrmProzrazenaOdpoved* Okno() const { return m_okno.get(); }

private:
    std::unique_ptr<TfrmProzrazenaOdpoved> m_okno;
};

// Substitutes an author's text for the component, on the run-time page it sits on; a component
// without a page (or on a page still reading its record) keeps the text as it is.
TDosazeni DosazeniKomponenty(QWidget* komponenta);
// The time weighting of the points of the page the component sits on.
TCasoveBody CasoveBodyKomponenty(const QWidget* komponenta);
