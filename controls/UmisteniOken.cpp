#include "UmisteniOken.h"

#include "DockableFormUnit.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <array>
#include <functional>

namespace {

const char* const kPravidlo = "qxPravidloUmisteni";

// Within the screen where the window fits; a larger one with its top left corner on it.
QPoint naObrazovce(QPoint p, const QSize& okno, const QRect& obrazovka)
{
    if (obrazovka.isEmpty())
        return p;
    p.setX(qMax(obrazovka.left(), qMin(p.x(), obrazovka.left() + obrazovka.width() - okno.width())));
    p.setY(qMax(obrazovka.top(), qMin(p.y(), obrazovka.top() + obrazovka.height() - okno.height())));
    return p;
}

// Halves toward zero, as the programs have always centred their windows.
QPoint stredNad(const QRect& nad, const QSize& okno)
{
    return {nad.left() + (nad.width() - okno.width()) / 2, nad.top() + (nad.height() - okno.height()) / 2};
}

// Down below the menu bar when it would cover it, then kept on the screen.
QPoint podNabidkou(QPoint p, const TPodminkyUmisteni& m)
{
    p = naObrazovce(p, m.Okno, m.Obrazovka);
    if (!m.Nabidka.isEmpty() && QRect(p, m.Okno).intersects(m.Nabidka)) {
        p.setY(m.Nabidka.top() + m.Nabidka.height());
        p = naObrazovce(p, m.Okno, m.Obrazovka);
    }
    return p;
}

qint64 plochaPrekryvu(const QRect& a, const QRect& b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0;
    const QRect p = a.intersected(b);
    return p.isEmpty() ? 0 : qint64(p.width()) * p.height();
}

// Beside the owner: right of it, left of it, below it, above it, each kept on the screen and off
// the menu bar; the first that covers the least of what must stay in sight (the buttons before
// the rest of the owner).
QPoint vedle(const TPodminkyUmisteni& m, const QRect& chranene)
{
    const QRect& v = m.Vlastnik;
    const int w = m.Okno.width(), h = m.Okno.height();
    const std::array<QPoint, 4> strany{QPoint(v.left() + v.width(), v.top()), QPoint(v.left() - w, v.top()),
                                       QPoint(v.left(), v.top() + v.height()), QPoint(v.left(), v.top() - h)};
    QPoint nejlepsi;
    std::pair<qint64, qint64> nejmene{-1, -1};
    for (const QPoint& strana : strany) {
        const QPoint p = podNabidkou(strana, m);
        const QRect r(p, m.Okno);
        const std::pair<qint64, qint64> prekryv{plochaPrekryvu(r, chranene), plochaPrekryvu(r, v)};
        if (nejmene.first < 0 || prekryv < nejmene) {
            nejmene = prekryv;
            nejlepsi = p;
        }
    }
    return nejlepsi;
}

} // namespace

QPoint UmisteniOkna(TPravidloUmisteni pravidlo, const TPodminkyUmisteni& m)
{
    const bool maVlastnika = !m.Vlastnik.isEmpty();
    switch (pravidlo) {
    case TPravidloUmisteni::StredObrazovky:
        return naObrazovce(stredNad(m.Obrazovka, m.Okno), m.Okno, m.Obrazovka);
    case TPravidloUmisteni::StredVlastnika:
        return naObrazovce(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m.Okno, m.Obrazovka);
    case TPravidloUmisteni::VedleVlastnika:
        if (!maVlastnika)
            return podNabidkou(stredNad(m.Obrazovka, m.Okno), m);
        return vedle(m, m.Tlacitka.isEmpty() ? m.Vlastnik : m.Tlacitka);
    case TPravidloUmisteni::Volne:
        break;
    }
    if (maVlastnika && m.VlastnikJeDialog)
        return vedle(m, m.Vlastnik);
    return podNabidkou(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m);
}

void NastavPravidloUmisteni(QWidget* okno, TPravidloUmisteni pravidlo)
{
    okno->setProperty(kPravidlo, static_cast<int>(pravidlo));
}

bool PravidloUmisteni(const QWidget* okno, TPravidloUmisteni& pravidlo)
{
    const QVariant v = okno->property(kPravidlo);
    if (!v.isValid())
        return false;
    pravidlo = static_cast<TPravidloUmisteni>(v.toInt());
    return true;
}

QRect TlacitkaOkna(const QWidget* okno)
{
    QRect tlacitka;
    if (!okno)
        return tlacitka;
    for (const QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->isVisible() && (b->objectName() == u"OKBtn" || b->objectName() == u"CancelBtn"))
            tlacitka |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    return tlacitka;
}

QRect NabidkaHlavnihoOkna()
{
    for (QWidget* okno : QApplication::topLevelWidgets())
        if (okno->isVisible() && !qobject_cast<QDialog*>(okno))
            for (const QMenuBar* m : okno->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
                if (m->isVisible())
                    return QRect(m->mapToGlobal(QPoint(0, 0)), m->size());
    return {};
}

namespace {

// The frame a window will have: its own once the window manager has framed it, until then the
// frame of a window that has one (every framed window of the display has the same).
QMargins odhadRamu(const QWidget* okno, const QWidget* vlastnik)
{
    const auto ramOkna = [](const QWidget* w) {
        const QWindow* h = w && w->isWindow() ? w->windowHandle() : nullptr;
        return h ? h->frameMargins() : QMargins();
    };
    if (okno->windowFlags() & Qt::FramelessWindowHint)
        return {};
    if (const QMargins vlastni = ramOkna(okno); !vlastni.isNull())
        return vlastni;
    if (const QMargins v = ramOkna(vlastnik); !v.isNull() && !(vlastnik->windowFlags() & Qt::FramelessWindowHint))
        return v;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::FramelessWindowHint))
            if (const QMargins r = ramOkna(w); !r.isNull())
                return r;
    return {};
}

void umistiPodle(QWidget* okno, TPravidloUmisteni pravidlo, const std::function<TPodminkyUmisteni()>& podminky)
{
    // The size the window will show at, as showing would lay it out.
    if (!okno->testAttribute(Qt::WA_Resized)) {
        okno->adjustSize();
        okno->setAttribute(Qt::WA_Resized, false);
    }
    const auto spocti = [okno, pravidlo, podminky] { return UmisteniOkna(pravidlo, podminky()); };
    SetFramePosition(okno, spocti());
    // The frame's true size is known once the window manager has framed the window.
    PoOrameni(okno, [okno, spocti] { SetFramePosition(okno, spocti()); });
}

const QScreen* obrazovkaOkna(const QWidget* okno, const QWidget* vlastnik)
{
    if (vlastnik && vlastnik->isVisible() && vlastnik->screen())
        return vlastnik->screen();
    return okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void UmistiOkno(QWidget* okno)
{
    TPravidloUmisteni pravidlo = TPravidloUmisteni::Volne;
    PravidloUmisteni(okno, pravidlo);
    umistiPodle(okno, pravidlo, [okno] {
        const QWidget* vlastnik = okno->parentWidget() ? okno->parentWidget()->window() : nullptr;
        if (vlastnik && !vlastnik->isVisible())
            vlastnik = nullptr;
        TPodminkyUmisteni m;
        const QScreen* s = obrazovkaOkna(okno, vlastnik);
        m.Obrazovka = s ? s->availableGeometry() : QRect();
        if (vlastnik) {
            m.Vlastnik = vlastnik->frameGeometry();
            m.VlastnikJeDialog = qobject_cast<const QDialog*>(vlastnik) != nullptr;
            m.Tlacitka = TlacitkaOkna(vlastnik);
        }
        m.Nabidka = NabidkaHlavnihoOkna();
        const QMargins ram = odhadRamu(okno, vlastnik);
        m.Okno = okno->size().grownBy(ram);
        return m;
    });
}

void UmistiOkno(QWidget* okno, TPravidloUmisteni pravidlo, const QRect& vlastnik, const QRect& tlacitka,
                bool vlastnikJeDialog)
{
    umistiPodle(okno, pravidlo, [okno, vlastnik, tlacitka, vlastnikJeDialog] {
        TPodminkyUmisteni m;
        const QScreen* s = obrazovkaOkna(okno, nullptr);
        m.Obrazovka = s ? s->availableGeometry() : QRect();
        m.Vlastnik = vlastnik;
        m.VlastnikJeDialog = vlastnikJeDialog;
        m.Tlacitka = tlacitka;
        m.Nabidka = NabidkaHlavnihoOkna();
        m.Okno = okno->size().grownBy(odhadRamu(okno, nullptr));
        return m;
    });
}
