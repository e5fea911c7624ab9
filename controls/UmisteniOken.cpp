#include "UmisteniOken.h"

#include "DockableFormUnit.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <tuple>
#include <vector>

namespace {

const char* const kPravidlo = "qxPravidloUmisteni";
const QString kUmisteniPriZobrazeni = QStringLiteral("qxUmisteniPriZobrazeni");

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
// the menu bar. The first that covers least of what must stay in sight (the buttons) wins, then
// the one that covers none of the rest of the owner, then the larger. A window that may be made
// smaller also tries the room on each side of the buttons, where it is at least half its size.
QRect vedle(const TPodminkyUmisteni& m, const QRect& chranene, bool zmensit)
{
    const QRect& v = m.Vlastnik;
    const int w = m.Okno.width(), h = m.Okno.height();
    std::vector<QRect> mista;
    for (const QPoint& strana : {QPoint(v.left() + v.width(), v.top()), QPoint(v.left() - w, v.top()),
                                 QPoint(v.left(), v.top() + v.height()), QPoint(v.left(), v.top() - h)})
        mista.emplace_back(podNabidkou(strana, m), m.Okno);
    if (zmensit && !chranene.isEmpty()) {
        const QRect& s = m.Obrazovka;
        const int horni = m.Nabidka.isEmpty() ? s.top() : qMax(s.top(), m.Nabidka.top() + m.Nabidka.height());
        const QRect pasy[] = {
            QRect(QPoint(chranene.left() + chranene.width(), s.top()), QPoint(s.right(), s.bottom())),
            QRect(QPoint(s.left(), s.top()), QPoint(chranene.left() - 1, s.bottom())),
            QRect(QPoint(s.left(), chranene.top() + chranene.height()), QPoint(s.right(), s.bottom())),
            QRect(QPoint(s.left(), horni), QPoint(s.right(), chranene.top() - 1)),
        };
        for (const QRect& pas : pasy) {
            const QSize velikost(qMin(w, pas.width()), qMin(h, pas.height()));
            if (pas.isEmpty() || velikost.width() * 2 < w || velikost.height() * 2 < h)
                continue;
            mista.emplace_back(naObrazovce(v.topLeft(), velikost, pas), velikost);
        }
    }
    QRect nejlepsi;
    std::tuple<qint64, bool, qint64> nejmene{-1, false, 0};
    for (const QRect& r : mista) {
        const std::tuple<qint64, bool, qint64> cena{plochaPrekryvu(r, chranene), plochaPrekryvu(r, v) > 0,
                                                   -qint64(r.width()) * r.height()};
        if (std::get<0>(nejmene) < 0 || cena < nejmene) {
            nejmene = cena;
            nejlepsi = r;
        }
    }
    return nejlepsi;
}

} // namespace

QRect UmisteniOkna(TPravidloUmisteni pravidlo, const TPodminkyUmisteni& m)
{
    const bool maVlastnika = !m.Vlastnik.isEmpty();
    const auto naMiste = [&m](QPoint p) { return QRect(p, m.Okno); };
    switch (pravidlo) {
    case TPravidloUmisteni::StredObrazovky:
        return naMiste(naObrazovce(stredNad(m.Obrazovka, m.Okno), m.Okno, m.Obrazovka));
    case TPravidloUmisteni::StredVlastnika:
        return naMiste(naObrazovce(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m.Okno, m.Obrazovka));
    case TPravidloUmisteni::VedleVlastnika:
        if (!maVlastnika)
            return naMiste(podNabidkou(stredNad(m.Obrazovka, m.Okno), m));
        return vedle(m, m.Tlacitka.isEmpty() ? m.Vlastnik : m.Tlacitka, true);
    case TPravidloUmisteni::Volne:
        break;
    }
    if (maVlastnika && m.VlastnikJeDialog)
        return vedle(m, m.Vlastnik, false);
    return naMiste(podNabidkou(stredNad(maVlastnika ? m.Vlastnik : m.Obrazovka, m.Okno), m));
}

namespace {

// Places its window by the window's rule whenever the program shows it.
class TUmisteniPriZobrazeni : public QObject {
public:
    explicit TUmisteniPriZobrazeni(QWidget* okno) : QObject(okno)
    {
        setObjectName(kUmisteniPriZobrazeni);
        okno->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* event) override
    {
        // Before the window is mapped: it shows at its place at once. Placing installs event
        // filters of its own on the window, which pass the same event to this filter again.
        if (event->type() != QEvent::Show || event->spontaneous() || m_umisteno)
            return false;
        m_umisteno = true;
        QMetaObject::invokeMethod(this, [this] { m_umisteno = false; }, Qt::QueuedConnection);
        UmistiOkno(static_cast<QWidget*>(o));
        return false;
    }

private:
    bool m_umisteno = false;
};

} // namespace

void NastavPravidloUmisteni(QWidget* okno, TPravidloUmisteni pravidlo)
{
    okno->setProperty(kPravidlo, static_cast<int>(pravidlo));
    if (!okno->findChild<QObject*>(kUmisteniPriZobrazeni, Qt::FindDirectChildrenOnly))
        new TUmisteniPriZobrazeni(okno);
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
        if (b->isVisible() &&
            (b->objectName() == u"OKBtn" || b->objectName() == u"CancelBtn" || b->objectName() == u"StornoBtn"))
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

// The rule's place for the window, given what the rule reads and the window's frame.
using TPodminkyOkna = std::function<TPodminkyUmisteni(QMargins& ram)>;

void umistiPodle(QWidget* okno, TPravidloUmisteni pravidlo, const TPodminkyOkna& podminky)
{
    // The size the window will show at, as showing would lay it out.
    if (!okno->testAttribute(Qt::WA_Resized)) {
        okno->adjustSize();
        okno->setAttribute(Qt::WA_Resized, false);
    }
    const auto umisti = [okno, pravidlo, podminky] {
        QMargins ram;
        const TPodminkyUmisteni m = podminky(ram);
        const QRect misto = UmisteniOkna(pravidlo, m);
        if (misto.size() != m.Okno || misto.size() != okno->size().grownBy(ram))
            okno->resize(misto.size().shrunkBy(ram));
        SetFramePosition(okno, misto.topLeft());
        // Placed: a dialog's own showing would centre it over its owner again.
        okno->setAttribute(Qt::WA_Moved);
    };
    // The native window first: without it the wait for the frame below would take the window for
    // one that has none and place it at once, with no frame counted, so that on a machine slow to
    // frame it the window would stand a title bar's height off its place.
    okno->winId();
    umisti();
    // Again once the window's own showing has given it its size, and once the window manager has
    // framed it (the frame's true size is known only then).
    QTimer::singleShot(0, okno, umisti);
    PoOrameni(okno, umisti);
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
    umistiPodle(okno, pravidlo, [okno](QMargins& ram) {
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
        ram = odhadRamu(okno, vlastnik);
        m.Okno = okno->size().grownBy(ram);
        return m;
    });
}

void UmistiDialog(QDialog& dialog)
{
    TPravidloUmisteni pravidlo;
    if (!PravidloUmisteni(&dialog, pravidlo) && !dialog.testAttribute(Qt::WA_Moved))
        NastavPravidloUmisteni(&dialog, TPravidloUmisteni::Volne);
}

void UmistiOkno(QWidget* okno, TPravidloUmisteni pravidlo, const QRect& vlastnik, const QRect& tlacitka,
                const QRect& nabidka)
{
    // The size asked for, also when a first placement has made the window smaller.
    umistiPodle(okno, pravidlo, [okno, vlastnik, tlacitka, nabidka, klient = okno->size()](QMargins& ram) {
        TPodminkyUmisteni m;
        const QScreen* s = obrazovkaOkna(okno, nullptr);
        m.Obrazovka = s ? s->availableGeometry() : QRect();
        m.Vlastnik = vlastnik;
        m.VlastnikJeDialog = true;
        m.Tlacitka = tlacitka;
        m.Nabidka = nabidka;
        ram = odhadRamu(okno, nullptr);
        m.Okno = klient.grownBy(ram);
        return m;
    });
}
