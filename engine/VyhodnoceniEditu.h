#pragma once
// The evaluation of an edit line's answer, without a window: the author's settings and the
// pupil's text in, the points and the evaluation text out. The pupil's text is taken as it is:
// never substituted, never evaluated. The author's right answers, bounds and own texts may hold
// bracketed expressions; they are substituted through the hook the caller gives.
#include "b_edit.h"

#include <QString>
#include <functional>

// Replaces the bracketed expressions of an author's text by their values.
using TDosazeni = std::function<QString(const QString&)>;

// The time weighting of the page's points ("bodyc" ran on the page with this percentage).
struct TCasoveBody {
    bool Casove = false;
    int Procento = 100;
};

class TVyhodnoceniEditu {
public:
    // The hook may be empty: the author's texts are then taken as they are.
    TVyhodnoceniEditu(const TNastaveniEditu& nastaveni, TEditType typ, TDosazeni dosazeni = {});

    // The points of the answer. A real type's expected value or bound that is needed and does not
    // convert raises EConvertError.
    int Body(const QString& odpoved) const;
    // The keyword test of a text answer.
    bool KontrolaKlicovychSlov(const QString& odpoved) const;
    // The evaluation text for the points p (frozen at reveal, or the current ones).
    QString TextVyhodnoceni(int p, const TCasoveBody& casove = {}) const;
    // "Zadaná odpověď: " and the text.
    static QString TextOdpovedi(const QString& odpoved);
    // The words of a text answer, split at the blank and "!,-.;?".
    static QStringList Slova(const QString& odpoved);

private:
    QString dosad(const QString& text) const;
    QString vysvetleni() const;
    QString vysvetleniCelehoCisla() const;
    QString vysvetleniRealnehoCisla() const;
    QString vysvetleniRetezce() const;
    // The required, forbidden and ignored key words, each on a line of its own.
    QString vysvetleniKlicovychSlov() const;

    const TNastaveniEditu& m_n;
    TEditType m_typ;
    TDosazeni m_dosazeni;
};

// A number of points as the evaluation texts write it: "(−2) body", "1 bod", "5 bodů".
QString TextBodu(Extended body);
// " (podle času R%, tj. X bodů)" when the points were taken time-weighted, else "".
QString TextCasovychBodu(int p, const TCasoveBody& casove);
