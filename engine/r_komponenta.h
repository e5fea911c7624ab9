#pragma once
// What the run-time page and the launcher need of a run-time component, whatever its kind.
// Each run-time class (TrtButton, TrtLabel, ...) derives from its kind's model and from this.
#include <QString>

class QWidget;
class TqxReader;
class TSkriptovyObjekt;
class TAkceList;
class TrtStranka;

class TrtKomponenta {
public:
    virtual ~TrtKomponenta() = default;

    virtual QWidget* Ovladac() = 0;
    virtual TSkriptovyObjekt* Skript() = 0;
    // The run-time class name, for the Czech type name in the results record.
    virtual QString TridaKomponenty() const = 0;
    // Reads the rest of the kind's record (after its komp name).
    virtual void NactiKomponentu(TqxReader& reader) = 0;

    QString Jmeno() const;

    // Focusable kinds keep the "tob" value of their record; the others say -1.
    virtual int PoradiZaznamu() const { return -1; }
    // Graphic controls and buttons of the master page are lent to the pages that show them.
    virtual bool SdilenaPredlohou() const { return false; }
    // Substitutes the bracketed expressions of the kind's texts again, when they hold any.
    virtual void ObnovTexty() {}
    // True when the kind shows a text with bracketed expressions (the master's displays refresh).
    virtual bool MaVyrazy() const { return false; }
    // The list a button or countdown runs; none for the other kinds.
    virtual TAkceList* SeznamAkci() { return nullptr; }

    // Answer components: their own points, revealing, enabling, and the record's texts.
    virtual bool JeOdpoved() const { return false; }
    virtual int GetBody() { return 0; }
    virtual void Prozrad() {}
    virtual void PovolOdpoved(bool) {}
    virtual QString TextOdpovedi() const { return QString(); }
    // The evaluation as it goes into the results record: the author's texts in it already
    // substituted, the pupil's answer as typed.
    virtual QString TextVyhodnoceni() const { return QString(); }
    // Countdowns: revealing and their part of the results record.
    virtual bool JeBudik() const { return false; }
    virtual int ProcentoBudiku() const { return 100; }
    // Options components shuffle their items when the page is shown.
    virtual void ZamichejPolozky() {}
};
