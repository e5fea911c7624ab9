/*
 * Implements the helpers declared in d_utils.h. Component kinds are told apart by dynamic_cast
 * against the base classes, and tab-order numbers and visibility are read through the first kind
 * that matches. Element hiding keeps its state in each object's dynamic "Tag" property, which lets
 * a per-level show skip elements hidden for good. The template description reader falls back from
 * UTF-8 to code page 1250 and never throws.
 */
#include "d_utils.h"

#include "CodePage.h"
#include "MezeSouboru.h"
#include "Typy.h"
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

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

namespace {

// A fold over the kinds: false for a null control, true as soon as one dynamic_cast succeeds.
template <typename... Kinds>
bool jeJednimZ(const QWidget* control)
{
    return control && ((dynamic_cast<const Kinds*>(control) != nullptr) || ...);
}

// Writes the result only on a match and returns whether it matched, so callers can chain kinds
// with || and stop at the first hit.
template <typename Kind>
bool poradi(const QWidget* control, int& vysledek)
{
    if (const auto* k = dynamic_cast<const Kind*>(control)) {
        vysledek = k->Poradi;
        return true;
    }
    return false;
}

// The number is stored as std::int16_t, so callers keep it within that range.
template <typename Kind>
bool nastavPoradi(QWidget* control, int poradi)
{
    if (auto* k = dynamic_cast<Kind*>(control)) {
        k->NastavPoradi(static_cast<std::int16_t>(poradi));
        return true;
    }
    return false;
}

// Same pattern as poradi, reading GetViditelne instead.
template <typename Kind>
bool viditelna(const QWidget* control, bool& vysledek)
{
    if (const auto* k = dynamic_cast<const Kind*>(control)) {
        vysledek = k->GetViditelne();
        return true;
    }
    return false;
}

// An empty line becomes one space so that a join keeps it, e.g. {"a","","b"} joined with line
// feeds gives "a\n \nb".
QString bezPrazdnych(const QString& radek) { return radek.isEmpty() ? QStringLiteral(" ") : radek; }

// Strings(i) holds the code and Objects(i).Parametr the name. Names already in the list, whether
// added by an earlier call or earlier in this loop, are skipped, so first occurrences keep their
// order and the list is not sorted here.
void pridejPodleKodu(const TAkceList& akce, const QString& kod, QStringList& seznam)
{
    for (int i = 0; i < akce.Count(); ++i)
        if (akce.Strings(i) == kod && !seznam.contains(akce.Objects(i).Parametr))
            seznam << akce.Objects(i).Parametr;
}

// The element's visibility, by its kind; false when the kind has none.
bool nastavViditelnost(QObject* prvek, bool viditelny)
{
    // QAction is not a QWidget, so it is tried first.
    if (auto* a = qobject_cast<QAction*>(prvek)) {
        a->setVisible(viditelny);
        return true;
    }
    if (auto* w = qobject_cast<QWidget*>(prvek)) {
        // A tab sheet through its tab.
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                // A QTabWidget page sits in a QStackedWidget inside the tab widget; its tab is
                // hidden instead of the page widget.
                tabs->setTabVisible(tabs->indexOf(w), viditelny);
                return true;
            }
        w->setVisible(viditelny);
        return true;
    }
    // Any other QObject is left as it is.
    return false;
}

} // namespace

// ---------------------------------------------------------------- kinds

QString VychoziJmenoKomponenty(const QString& jmenoTridy)
{
    // Matching is exact and case-sensitive and the search is linear.
    static const std::pair<const char*, const char*> tabulka[] = {
        {"TdesignImage", "Obrazek"},       {"TdesignLabel", "Napis"},
        {"TdesignKalkulacka", "Kalkulacka"}, {"TdesignButton", "Tlacitko"},
        {"TdesignEdit", "EditacniRadek"},  {"TdesignBudik", "Budik"},
        {"TdesignRTFText", "Text"},        {"TdesignMoznosti", "Moznosti"},
        {"TdesignSlovniUloha", "SlovniUloha"}, {"TdesignNahCislo", "NahodneCislo"},
    };
    for (const auto& [trida, jmeno] : tabulka)
        if (jmenoTridy == QLatin1String(trida))
            return QString::fromLatin1(jmeno);
    // An unknown class name gives an empty string.
    return QString();
}

bool JeKomponenta(const QWidget* control)
{
    // The ten base kinds; the selector and ordinary Qt widgets are none of them.
    return jeJednimZ<TbaseImage, TbaseLabel, TbaseKalkulacka, TbaseButton, TbaseEdit, TbaseBudik, TbaseRTFText,
                     TbaseMoznosti, TbaseSlovniUloha, TbaseNahCislo>(control);
}

// These five kinds must stay the same as the ones tried in PoradiKomponenty and NastavPoradi.
bool JeKomponentaVPoradi(const QWidget* control)
{
    return jeJednimZ<TbaseButton, TbaseKalkulacka, TbaseSlovniUloha, TbaseMoznosti, TbaseEdit>(control);
}

bool LzeVlozitNaPredlohu(const QWidget* control)
{
    return jeJednimZ<TbaseLabel, TbaseRTFText, TbaseBudik, TbaseButton, TbaseImage>(control);
}

bool JeViditelna(const QWidget* control)
{
    // Starts as true, so a TbaseNahCislo or any other control that no line below matches counts as
    // visible.
    bool v = true;
    viditelna<TbaseImage>(control, v) || viditelna<TbaseLabel>(control, v) || viditelna<TbaseRTFText>(control, v) ||
        viditelna<TbaseKalkulacka>(control, v) || viditelna<TbaseButton>(control, v) ||
        viditelna<TbaseMoznosti>(control, v) || viditelna<TbaseEdit>(control, v) || viditelna<TbaseBudik>(control, v) ||
        viditelna<TbaseSlovniUloha>(control, v);
    return v;
}

int PoradiKomponenty(const QWidget* control)
{
    // Stays -1 when no kind in the tab order matches.
    int p = -1;
    poradi<TbaseButton>(control, p) || poradi<TbaseKalkulacka>(control, p) || poradi<TbaseSlovniUloha>(control, p) ||
        poradi<TbaseMoznosti>(control, p) || poradi<TbaseEdit>(control, p);
    return p;
}

void NastavPoradi(QWidget* control, int p)
{
    // The results are thrown away: a control of another kind is left untouched.
    nastavPoradi<TbaseButton>(control, p) || nastavPoradi<TbaseKalkulacka>(control, p) ||
        nastavPoradi<TbaseSlovniUloha>(control, p) || nastavPoradi<TbaseMoznosti>(control, p) ||
        nastavPoradi<TbaseEdit>(control, p);
}

// ---------------------------------------------------------------- texts

QString OdstranRidiciZnaky(const QString& text)
{
    QString v = text;
    // Only tab, line feed and carriage return are removed; other control characters stay.
    v.remove(u'\t').remove(u'\n').remove(u'\r');
    return v;
}

// Works on a copy, so the argument is unchanged.
QString OdstranAmpersandy(const QString& text) { return QString(text).remove(u'&'); }

QString SpojRadky(const QStringList& radky)
{
    QStringList v;
    for (const QString& r : radky)
        v << bezPrazdnych(r);
    return v.join(u'\n');
}

// E.g. {"a","","b"} gives "a b".
QString SpojRetezce(const QStringList& radky)
{
    QString v;
    for (const QString& r : radky)
        v += bezPrazdnych(r);
    return v;
}

// Each call of dalsi cuts off the text up to the first separator. "a;b;c;d;e" with ";" gives a, b,
// c, d, and "e" is dropped; "a;b" gives a, b, "", "". A separator that is not exactly one
// character never matches, so the whole text goes to p1.
void RozdelRetezecNaCasti(const QString& text, const QString& oddelovac, QString& p1, QString& p2, QString& p3,
                          QString& p4)
{
    QString zbytek = text;
    auto dalsi = [&]() {
        const int i = oddelovac.size() == 1 ? zbytek.indexOf(oddelovac) : -1;
        QString cast;
        if (i < 0) {
            cast = zbytek;
            zbytek.clear();
        } else {
            cast = zbytek.left(i);
            // i + 1 skips the separator, which holds only because it is one character long.
            zbytek.remove(0, i + 1);
        }
        return cast;
    };
    p1 = dalsi();
    p2 = dalsi();
    p3 = dalsi();
    p4 = dalsi();
}

void RozdelJmenoNaCasti(const QString& text, QString& p1, QString& p2, QString& p3, QString& p4)
{
    // E.g. "x_y" gives "x", "y", "", "".
    RozdelRetezecNaCasti(text, QStringLiteral("_"), p1, p2, p3, p4);
}

void NactiPopisSablony(const QString& slozka, const QString& jmeno, QString& titulek, QString& popis,
                       QString& kategorie1, QString& kategorie2, QString& kategorie3, QString* odmitnuto)
{
    // The description is cleared at once; the title is only ever overwritten after a successful
    // read and split.
    popis.clear();
    QString cesta = slozka;
    if (!cesta.endsWith(u'\\') && !cesta.endsWith(u'/'))
        cesta += u'/';
    // E.g. folder "C:\\sab" and name "A" give "C:/sab/A.txt" after the replace below.
    cesta += jmeno + QStringLiteral(".txt");
    cesta.replace(u'\\', u'/');
    QByteArray bajty;
    if (!MezeSouboru::Precti(cesta, MezeSouboru::PopisSablony, cesta, bajty)) {
        // Only a description too large to read is told of; one that cannot be read (a FIFO or a
        // device among them) is as one that is not there.
        if (odmitnuto)
            *odmitnuto = MezeSouboru::Prekrocena(cesta, MezeSouboru::PopisSablony, cesta);
        kategorie1.clear();
        kategorie2.clear();
        kategorie3.clear();
        return;
    }
    // Pure ASCII is valid UTF-8, so such a file reads the same either way.
    const QString text = IsValidUtf8(bajty) ? QString::fromUtf8(bajty) : Cp1250ToString(bajty);
    QStringList radky = text.split(u'\n');
    // Strips the CR of CRLF endings; one empty element left by a final newline is then dropped.
    for (QString& r : radky)
        if (r.endsWith(u'\r'))
            r.chop(1);
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    // An empty file clears the categories and keeps the title.
    if (radky.isEmpty()) {
        kategorie1.clear();
        kategorie2.clear();
        kategorie3.clear();
        return;
    }
    // The first line is split at ";" into the title and three categories; a fifth part is lost.
    RozdelRetezecNaCasti(radky.takeFirst(), QStringLiteral(";"), titulek, kategorie1, kategorie2, kategorie3);
    popis = radky.join(u'\n');
}

// ---------------------------------------------------------------- elements by level

int TagPrvku(const QObject* prvek) { return prvek ? prvek->property("Tag").toInt() : 0; }

// Tag 2 marks the element as hidden for the current level.
void SkryjPrvekUrovne(QObject* prvek)
{
    if (!prvek)
        return;
    prvek->setProperty("Tag", 2);
    nastavViditelnost(prvek, false);
}

void ZobrazPrvekUrovne(QObject* prvek)
{
    // Tag 3 (hidden for good) is never shown again by a level change.
    if (!prvek || TagPrvku(prvek) == 3)
        return;
    prvek->setProperty("Tag", 0);
    nastavViditelnost(prvek, true);
}

void SkryjPrvekNavzdy(QObject* prvek)
{
    if (!prvek)
        return;
    // The level hide sets Tag 2 first, which is then overwritten with 3.
    SkryjPrvekUrovne(prvek);
    prvek->setProperty("Tag", 3);
}

void ZobrazPrvek(QObject* prvek)
{
    // A missing "Tag" property reads as 0, so elements never tagged are shown; elements hidden for
    // the level or for good stay hidden.
    if (prvek && TagPrvku(prvek) == 0)
        nastavViditelnost(prvek, true);
}

void SkryjPrvek(QObject* prvek)
{
    // Leaves the Tag as it is, so a later ZobrazPrvek can show the element again.
    if (prvek)
        nastavViditelnost(prvek, false);
}

void NastavJenProCteni(QWidget* pole)
{
    // Sets the Base role to the application palette's colour for the given role, e.g. the Button
    // colour for the grey look.
    auto barva = [](QWidget* w, QPalette::ColorRole role) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(role));
        w->setPalette(p);
    };
    if (auto* e = qobject_cast<QLineEdit*>(pole)) {
        e->setReadOnly(true);
        barva(e, QPalette::Button);
        e->setFocusPolicy(Qt::NoFocus);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(pole)) {
        s->setReadOnly(true);
        barva(s, QPalette::Button);
        s->setFocusPolicy(Qt::NoFocus);
    } else if (qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QTextEdit*>(pole)) {
        pole->setEnabled(false);
        pole->setFocusPolicy(Qt::NoFocus);
    }
}

void ZrusJenProCteni(QWidget* pole)
{
    auto barva = [](QWidget* w) {
        QPalette p = w->palette();
        // Base is taken back from the application palette, not from the widget's earlier palette.
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        w->setPalette(p);
    };
    if (auto* e = qobject_cast<QLineEdit*>(pole)) {
        e->setReadOnly(false);
        barva(e);
        // StrongFocus is set whatever policy the field had before.
        e->setFocusPolicy(Qt::StrongFocus);
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(pole)) {
        s->setReadOnly(false);
        barva(s);
        s->setFocusPolicy(Qt::StrongFocus);
    } else if (qobject_cast<QPlainTextEdit*>(pole) || qobject_cast<QTextEdit*>(pole)) {
        pole->setEnabled(true);
        pole->setFocusPolicy(Qt::StrongFocus);
    }
}

void KurzorCekani()
{
    // Pops one level before pushing, so repeated calls replace the top cursor instead of stacking
    // more levels.
    QGuiApplication::restoreOverrideCursor();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void KurzorNormalni()
{
    // Pops every level, including levels pushed outside these two functions.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void PridejKonceZAkci(const TAkceList& akce, QStringList& seznam) { pridejPodleKodu(akce, QStringLiteral("kon"), seznam); }
void PridejVolaniZAkci(const TAkceList& akce, QStringList& seznam) { pridejPodleKodu(akce, QStringLiteral("vol"), seznam); }

void VykresliSachovnici(QPainter& painter, const QRect& obdelnik)
{
    // An empty rectangle paints nothing.
    if (obdelnik.isEmpty())
        return;
    // The tile: white where the veil whitens, transparent elsewhere; laid from even
    // coordinates so that the pattern of neighbouring rectangles meets without a seam.
    static const QImage dlazdice = [] {
        // A 2x2 tile, white at (0,0) and (1,1), which a repeating brush turns into a checkerboard.
        QImage img(2, 2, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        img.setPixelColor(0, 0, Qt::white);
        img.setPixelColor(1, 1, Qt::white);
        return img;
    }();
    // Rounds down to even, e.g. 5 becomes 4 and -3 becomes -4, so the fill can start one pixel
    // left of or above the rectangle.
    const int l = obdelnik.left() & ~1;
    const int t = obdelnik.top() & ~1;
    QBrush stetec(dlazdice);
    painter.save();
    // With the origin at 0,0 the tile's phase depends only on painter coordinates, so neighbouring
    // fills line up.
    painter.setBrushOrigin(0, 0);
    painter.fillRect(QRect(QPoint(l, t), obdelnik.bottomRight()), stetec);
    painter.restore();
}
