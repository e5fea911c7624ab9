#include "ProhlizecNapovedy.h"

#include "UmisteniOken.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// The viewer's own size (its client area).
constexpr QSize kVelikost(640, 520);

} // namespace

TProhlizecNapovedy::TProhlizecNapovedy(QString soubor, const QString& titulek, QWidget* parent)
    : QTextBrowser(parent), m_soubor(std::move(soubor))
{
    setObjectName(QStringLiteral("Napoveda"));
    setWindowTitle(titulek);
    setOpenExternalLinks(true);
    resize(kVelikost);
}

QString TProhlizecNapovedy::Kotva(int kontext)
{
    return QStringLiteral("kontext%1").arg(kontext);
}

void TProhlizecNapovedy::nactiSoubor()
{
    if (m_nacteno)
        return;
    m_nacteno = true;
    setSource(QUrl::fromLocalFile(QFileInfo(m_soubor).absoluteFilePath()));
}

void TProhlizecNapovedy::upravOkrajKonce()
{
    QTextFrame* koren = document()->rootFrame();
    QTextFrameFormat format = koren->frameFormat();
    const qreal okraj = format.bottomMargin();
    // Just the room the last section needs to start at the top of the view, and no more.
    const qreal obsah = document()->documentLayout()->documentSize().height() - okraj;
    const qreal posledni = zacatekPosledniSekce();
    const int potreba = posledni < 0 ? 0 : std::max(0, viewport()->height() - int(obsah - posledni));
    if (int(okraj) == potreba)
        return;
    format.setBottomMargin(potreba);
    koren->setFrameFormat(format);
}

qreal TProhlizecNapovedy::zacatekPosledniSekce() const
{
    QAbstractTextDocumentLayout* rozvrzeni = document()->documentLayout();
    for (QTextBlock blok = document()->lastBlock(); blok.isValid(); blok = blok.previous())
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                for (const QString& jmeno : format.anchorNames())
                    if (jmeno.startsWith(QLatin1String("kontext")))
                        return rozvrzeni->blockBoundingRect(blok).top();
        }
    return -1;
}

int TProhlizecNapovedy::ZacatekSekce(int kontext) const
{
    if (kontext <= 0)
        return 0;
    const QString kotva = Kotva(kontext);
    QAbstractTextDocumentLayout* rozvrzeni = document()->documentLayout();
    for (QTextBlock blok = document()->begin(); blok.isValid(); blok = blok.next())
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && format.anchorNames().contains(kotva))
                return int(rozvrzeni->blockBoundingRect(blok).top());
        }
    return -1;
}

void TProhlizecNapovedy::posunNaKontext()
{
    upravOkrajKonce();
    const int zacatek = ZacatekSekce(m_kontext);
    verticalScrollBar()->setValue(zacatek < 0 ? 0 : zacatek);
}

QByteArray TZadatelNapovedy::Radek(int kontext) const
{
    QByteArray radek = QByteArray::number(kontext);
    if (!Okno.isEmpty())
        for (const QRect& r : {Okno, Tlacitka, Nabidka})
            for (const int cislo : {r.x(), r.y(), r.width(), r.height()})
                radek += ' ' + QByteArray::number(cislo);
    return radek + '\n';
}

void TProhlizecNapovedy::ZobrazKontext(int kontext, const TZadatelNapovedy& zadatel)
{
    nactiSoubor();
    m_kontext = kontext;
    // Every request places the viewer for the window that asks, also when it is open already:
    // left where an earlier window had it, it would cover this one's OK and Storno. It asks for
    // its own size each time, not for what the rule left of it beside a window with less room.
    if (!zadatel.Okno.isEmpty()) {
        resize(kVelikost);
        UmistiOkno(this, TPravidloUmisteni::VedleVlastnika, zadatel.Okno, zadatel.Tlacitka, zadatel.Nabidka);
    }
    // Shown first, so that the view has its size when the section is put at its top.
    if (isMinimized())
        showNormal();
    else
        show();
    posunNaKontext();
    raise();
    activateWindow();
}

void TProhlizecNapovedy::resizeEvent(QResizeEvent* event)
{
    const int predtim = verticalScrollBar()->value();
    QTextBrowser::resizeEvent(event);
    if (!m_nacteno)
        return;
    upravOkrajKonce();
    verticalScrollBar()->setValue(predtim);
}

TCteniPrikazuNapovedy::TCteniPrikazuNapovedy(TProhlizecNapovedy& okno, int vstup, QObject* parent)
    : QObject(parent), m_okno(okno), m_vstup(vstup),
      m_notifikator(new QSocketNotifier(vstup, QSocketNotifier::Read, this))
{
    connect(m_notifikator, &QSocketNotifier::activated, this, &TCteniPrikazuNapovedy::ctiVstup);
}

bool TCteniPrikazuNapovedy::ZpracujRadek(const QByteArray& radek)
{
    const QList<QByteArray> casti = radek.simplified().split(' ');
    std::vector<int> cisla;
    for (const QByteArray& cast : casti) {
        bool ok = false;
        cisla.push_back(cast.toInt(&ok));
        if (!ok)
            return false;
    }
    // The context alone, or with the asking window, its buttons and the main window's menu.
    if (cisla.empty() || cisla.front() < 0 || (cisla.size() != 1 && cisla.size() != 13))
        return false;
    TZadatelNapovedy zadatel;
    if (cisla.size() == 13) {
        zadatel.Okno = QRect(cisla[1], cisla[2], cisla[3], cisla[4]);
        zadatel.Tlacitka = QRect(cisla[5], cisla[6], cisla[7], cisla[8]);
        zadatel.Nabidka = QRect(cisla[9], cisla[10], cisla[11], cisla[12]);
    }
    m_okno.ZobrazKontext(cisla.front(), zadatel);
    std::printf("zobrazeno %d\n", cisla.front());
    std::fflush(stdout);
    return true;
}

void TCteniPrikazuNapovedy::ctiVstup()
{
    char buffer[512];
    const ssize_t n = ::read(m_vstup, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        m_notifikator->setEnabled(false);
        emit VstupUzavren();
        return;
    }
    m_rozpracovano.append(buffer, int(n));
    // A line never grows beyond a number; whatever else arrives is dropped, not kept.
    if (m_rozpracovano.size() > 4096)
        m_rozpracovano.clear();
    int konec;
    while ((konec = m_rozpracovano.indexOf('\n')) >= 0) {
        const QByteArray radek = m_rozpracovano.left(konec);
        m_rozpracovano.remove(0, konec + 1);
        ZpracujRadek(radek);
    }
}
