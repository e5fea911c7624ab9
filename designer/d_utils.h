#pragma once
// The designer's small shared pieces: kinds of components and their default names, text
// splitting and joining, hiding of user-interface elements by control level, read-only edit
// fields, the template description reader, the checkerboard veil and action-list scans.
#include <QRect>
#include <QString>
#include <QStringList>

class QObject;
class QPainter;
class QWidget;
class TAkceList;

// ---- kinds and names ----

// The default base name of a design class ("TdesignButton" -> "Tlacitko"); empty for others.
QString VychoziJmenoKomponenty(const QString& jmenoTridy);
// Any of the ten component kinds (not the selector, nor any other control).
bool JeKomponenta(const QWidget* control);
// Button, calculator, word problem, options, edit line.
bool JeKomponentaVPoradi(const QWidget* control);
// Label, rich text, countdown, button, image.
bool LzeVlozitNaPredlohu(const QWidget* control);
// The component's visibility in the test; true for the random number and any other control.
bool JeViditelna(const QWidget* control);
// The tab-order number of a kind that takes part in the tab order; -1 for any other control.
int PoradiKomponenty(const QWidget* control);
// Stores the tab-order number; nothing for a control outside the tab order.
void NastavPoradi(QWidget* control, int poradi);

// ---- texts ----

QString OdstranRidiciZnaky(const QString& text);
QString OdstranAmpersandy(const QString& text);
// Joined with a line feed between the lines / without separator; an empty line counts as a blank.
QString SpojRadky(const QStringList& radky);
QString SpojRetezce(const QStringList& radky);
// The first four parts of the text split at the separator (one character); missing parts empty.
void RozdelRetezecNaCasti(const QString& text, const QString& oddelovac, QString& p1, QString& p2, QString& p3,
                          QString& p4);
void RozdelJmenoNaCasti(const QString& text, QString& p1, QString& p2, QString& p3, QString& p4);
// A template's description file <folder>\<name>.txt: its first line split at ";" into the title
// and three categories, the further lines the description. Never raises: on any error the
// description and categories are empty and the title keeps what it held. A file beyond the
// bound of a description is not read; `odmitnuto` then gets the message that says so.
void NactiPopisSablony(const QString& slozka, const QString& jmeno, QString& titulek, QString& popis,
                       QString& kategorie1, QString& kategorie2, QString& kategorie3, QString* odmitnuto = nullptr);

// ---- user-interface elements by control level (their "Tag": 0 shown, 2 hidden for the
// level, 3 hidden for good) ----

void SkryjPrvekUrovne(QObject* prvek);
void ZobrazPrvekUrovne(QObject* prvek);
void SkryjPrvekNavzdy(QObject* prvek);
void ZobrazPrvek(QObject* prvek);
void SkryjPrvek(QObject* prvek);
int TagPrvku(const QObject* prvek);

// A single-line edit or spin box becomes read-only, grey and out of the tab order; a memo is
// disabled instead. ZrusJenProCteni undoes it.
void NastavJenProCteni(QWidget* pole);
void ZrusJenProCteni(QWidget* pole);
void KurzorCekani();
void KurzorNormalni();

// The parameter of every "kon" / "vol" entry, added to the list unless it is there.
void PridejKonceZAkci(const TAkceList& akce, QStringList& seznam);
void PridejVolaniZAkci(const TAkceList& akce, QStringList& seznam);

// Whitens every second pixel of the rectangle in a checkerboard that lines up across
// neighbouring rectangles (it starts on even coordinates).
void VykresliSachovnici(QPainter& painter, const QRect& obdelnik);
