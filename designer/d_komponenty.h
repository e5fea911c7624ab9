#pragma once
// The design classes of the ten component kinds: the leaves the page designer creates, places,
// edits and writes. Each derives from its kind's model, which holds the data and writes the
// record (UlozKomponentu); the design class adds its property dialog (EditujVlastnosti, 1 when the
// author confirmed with OK) and the few things a component does differently on a design page.
#include "b_budik.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_moznosti.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_obrazek.h"
#include "b_rtftext.h"
#include "b_slovniuloha.h"
#include "b_tlacitko.h"

class TdesignButton : public TbaseButton {
    Q_OBJECT
public:
    explicit TdesignButton(QWidget* parent = nullptr) : TbaseButton(parent) {}
    int EditujVlastnosti();
};

// A label that has no text when it first appears shows its own name, so a new label is never
// an invisible empty box. It happens once: a text the author empties later stays empty.
class TdesignLabel : public TbaseLabel {
    Q_OBJECT
public:
    explicit TdesignLabel(QWidget* parent = nullptr) : TbaseLabel(parent) {}
    int EditujVlastnosti();
    // Still waiting for the first appearance that may give it its name as text.
    bool ZobrazitJmeno() const { return m_zobrazitJmeno; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_zobrazitJmeno = true;
};

// An image draws a dotted frame along its bounds, so one without a picture stays findable.
class TdesignImage : public TbaseImage {
    Q_OBJECT
public:
    explicit TdesignImage(QWidget* parent = nullptr) : TbaseImage(parent) {}
    int EditujVlastnosti();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TdesignRTFText : public TbaseRTFText {
    Q_OBJECT
public:
    explicit TdesignRTFText(QWidget* parent = nullptr) : TbaseRTFText(parent) {}
    int EditujVlastnosti();
};

class TdesignKalkulacka : public TbaseKalkulacka {
    Q_OBJECT
public:
    explicit TdesignKalkulacka(QWidget* parent = nullptr) : TbaseKalkulacka(parent) {}
    int EditujVlastnosti();
};

class TdesignNahCislo : public TbaseNahCislo {
    Q_OBJECT
public:
    explicit TdesignNahCislo(QWidget* parent = nullptr) : TbaseNahCislo(parent) {}
    int EditujVlastnosti();
};

class TdesignEdit : public TbaseEdit {
    Q_OBJECT
public:
    explicit TdesignEdit(QWidget* parent = nullptr) : TbaseEdit(parent) {}
    int EditujVlastnosti();
};

// Transparent options groups show the page through them; when one moves, the page repaints them
// all so none keeps a stale picture of what lay behind it.
class TdesignMoznosti : public TbaseMoznosti {
    Q_OBJECT
public:
    explicit TdesignMoznosti(QWidget* parent = nullptr) : TbaseMoznosti(parent) {}
    int EditujVlastnosti();

protected:
    void moveEvent(QMoveEvent* event) override;
};

class TdesignBudik : public TbaseBudik {
    Q_OBJECT
public:
    explicit TdesignBudik(QWidget* parent = nullptr) : TbaseBudik(parent) {}
    int EditujVlastnosti();
};

class TdesignSlovniUloha : public TbaseSlovniUloha {
    Q_OBJECT
public:
    explicit TdesignSlovniUloha(QWidget* parent = nullptr) : TbaseSlovniUloha(parent) {}
    int EditujVlastnosti();
};
