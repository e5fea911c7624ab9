/*
 * Lets the author reorder the tab order of a page's components and writes the new order back.
 * Zobraz calls Napln, which lists the page's direct child widgets that JeKomponentaVPoradi
 * accepts, sorted by PoradiKomponenty, and then runs the dialog modally. OK calls Pouzij and
 * remembers whether it changed anything, and Zobraz runs the callback only then. Lines hold
 * nothing but object names, so Pouzij finds each component again by name on the page kept in
 * m_stranka. The buttons and drops both end in Presun, which keeps the moved line current.
 */
#include "dlgPoradiKomponentUnit.h"

#include "KontextNapovedy.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "d_utils.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list moves its own lines only, and only onto an existing line.
class TSeznamPoradi : public QListWidget {
public:
    TSeznamPoradi(TdlgPoradiKomponent* dialog, QWidget* parent) : QListWidget(parent), m_dialog(dialog)
    {
        // InternalMove limits dragging to this list's own lines; the drop itself is handled by
        // dropEvent below.
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    void dropEvent(QDropEvent* event) override
    {
        QListWidgetItem* cil = itemAt(event->position().toPoint());
        const int z = currentRow();
        if (event->source() != this || !cil || z < 0) {
            event->ignore();
            return;
        }
        m_dialog->Presun(z, row(cil));
        // Presun has already moved the line; reporting IgnoreAction keeps the drag from being
        // taken as a move the view would carry out as well.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }

private:
    TdlgPoradiKomponent* m_dialog;
};


} // namespace

TdlgPoradiKomponent::TdlgPoradiKomponent(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgPoradiKomponent"));
    setWindowTitle(Texty::sPoradiKomponent);
    NastavKontextNapovedy(this, 14);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Texty::sPoradiKomponent, this));
    auto* radek = new QHBoxLayout;
    m_seznam = new TSeznamPoradi(this, this);
    m_seznam->setObjectName(QStringLiteral("ListBoxPoradi"));
    radek->addWidget(m_seznam);
    auto* sipky = new QVBoxLayout;
    m_nahoru = new QToolButton(this);
    m_nahoru->setObjectName(QStringLiteral("UpBtn"));
    m_nahoru->setArrowType(Qt::UpArrow);
    m_nahoru->setAutoRaise(true);
    m_nahoru->setToolTip(QString(Texty::sPresunNahoruHint).replace(u'\r', u'\n'));
    m_dolu = new QToolButton(this);
    m_dolu->setObjectName(QStringLiteral("DownBtn"));
    m_dolu->setArrowType(Qt::DownArrow);
    m_dolu->setAutoRaise(true);
    m_dolu->setToolTip(QString(Texty::sPresunDoluHint).replace(u'\r', u'\n'));
    sipky->addStretch();
    sipky->addWidget(m_nahoru);
    sipky->addWidget(m_dolu);
    sipky->addStretch();
    radek->addLayout(sipky);
    layout->addLayout(radek);
    TNastaveniRadku nastaveniRadku;
    // Cancel ends with 2, apart from OK's 1, so Zobraz never runs its callback after cancel.
    nastaveniRadku.VysledekStorna = 2;
    RadekOkStorno(
        *this,
        [this] {
            // Stored before done(1) because Zobraz reads m_zmeneno only after the modal run
            // returns.
            m_zmeneno = Pouzij();
            done(1);
        },
        nastaveniRadku)
        .PridejDo(layout);
    connect(m_nahoru, &QToolButton::clicked, this, &TdlgPoradiKomponent::PosunNahoru);
    connect(m_dolu, &QToolButton::clicked, this, &TdlgPoradiKomponent::PosunDolu);
}

void TdlgPoradiKomponent::Napln(QWidget* stranka)
{
    // Kept even when null: Pouzij then returns false and changes nothing. Clearing first keeps
    // repeated calls from doubling the lines.
    m_stranka = stranka;
    m_seznam->clear();
    if (!stranka)
        return;
    std::vector<QWidget*> komponenty;
    for (QObject* o : stranka->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && JeKomponentaVPoradi(w))
            komponenty.push_back(w);
    // Shown in the current tab order; equal numbers keep the page's child order.
    std::stable_sort(komponenty.begin(), komponenty.end(),
                     [](QWidget* a, QWidget* b) { return PoradiKomponenty(a) < PoradiKomponenty(b); });
    for (QWidget* w : komponenty)
        new QListWidgetItem(w->objectName(), m_seznam);
}

int TdlgPoradiKomponent::Zobraz(QWidget* stranka, const std::function<void()>& zmeneno)
{
    Napln(stranka);
    // Reset after filling, so that a change from an earlier showing cannot run the callback.
    m_zmeneno = false;
    const int vysledek = SluzbaDialogu().Spust(*this);
    if (vysledek == 1 && m_zmeneno && zmeneno)
        zmeneno();
    return vysledek;
}

// Line i gets the number i + 1, and it is written only when it differs. For the lines b, a, where
// a had 1 and b had 2, b becomes 1, a becomes 2 and the result is true.
bool TdlgPoradiKomponent::Pouzij()
{
    if (!m_stranka)
        return false;
    bool zmena = false;
    for (int i = 0; i < m_seznam->count(); ++i) {
        // Looked up by name: a line whose component is gone (or renamed) is skipped.
        QWidget* w = m_stranka->findChild<QWidget*>(m_seznam->item(i)->text(), Qt::FindDirectChildrenOnly);
        if (w && JeKomponentaVPoradi(w) && PoradiKomponenty(w) != i + 1) {
            NastavPoradi(w, i + 1);
            zmena = true;
        }
    }
    return zmena;
}

void TdlgPoradiKomponent::Presun(int z, int na)
{
    if (z < 0 || na < 0 || z >= m_seznam->count() || na >= m_seznam->count())
        return;
    while (z != na) {
        const int krok = na > z ? 1 : -1;
        QListWidgetItem* item = m_seznam->takeItem(z);
        m_seznam->insertItem(z + krok, item);
        z += krok;
    }
    m_seznam->setCurrentRow(na);
}

void TdlgPoradiKomponent::PosunNahoru()
{
    const int r = m_seznam->currentRow();
    if (r > 0)
        Presun(r, r - 1);
}

void TdlgPoradiKomponent::PosunDolu()
{
    const int r = m_seznam->currentRow();
    if (r >= 0 && r + 1 < m_seznam->count())
        Presun(r, r + 1);
}
