/*
 * Shows a stack of pages under a bar of checkable tool buttons that wraps onto more rows when the
 * width runs out. Button i and page i share an index, set by PridejZalozku. Clicks reach
 * NastavAktivniZalozku through the exclusive group. rozloz places the buttons after each add,
 * visibility change, resize and show.
 */
#include "Zalozky.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TZalozky::TZalozky(QWidget* parent) : QWidget(parent)
{
    m_lista = new QWidget(this);
    m_lista->setObjectName(QStringLiteral("ListaZalozek"));
    m_stranky = new QStackedWidget(this);
    m_stranky->setFrameShape(QFrame::StyledPanel);
    m_skupina = new QButtonGroup(this);
    m_skupina->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lista);
    layout->addWidget(m_stranky, 1);
    connect(m_skupina, &QButtonGroup::idClicked, this, [this](int i) { NastavAktivniZalozku(i); });
}

int TZalozky::PridejZalozku(QWidget* stranka, const QString& titulek)
{
    // The new index is the button count before adding, which matches the stack index while pages
    // are added only here.
    const int i = static_cast<int>(m_tlacitka.size());
    auto* b = new QToolButton(m_lista);
    b->setObjectName(QStringLiteral("Tab_") + stranka->objectName());
    b->setText(titulek);
    b->setCheckable(true);
    b->setAutoRaise(true); // highlighted under the mouse
    m_skupina->addButton(b, i);
    m_tlacitka.append(b);
    m_stranky->addWidget(stranka);
    if (i == 0)
        NastavAktivniZalozku(0);
    rozloz();
    return i;
}

QWidget* TZalozky::Stranka(int i) const
{
    return m_stranky->widget(i);
}

void TZalozky::NastavViditelnost(int i, bool viditelna)
{
    if (i < 0 || i >= Pocet())
        return;
    // Kept as a property because a button's own visibility is false while this widget is hidden.
    // JeViditelna therefore works before the widget is shown.
    m_tlacitka[i]->setProperty("Skryta", !viditelna);
    m_tlacitka[i]->setVisible(viditelna);
    // Hiding the active tab moves to the first visible one. With none visible, the page stays.
    if (!viditelna && AktivniZalozka() == i)
        for (int j = 0; j < Pocet(); ++j)
            if (JeViditelna(j)) {
                NastavAktivniZalozku(j);
                break;
            }
    rozloz();
}

bool TZalozky::JeViditelna(int i) const
{
    return i >= 0 && i < Pocet() && !m_tlacitka[i]->property("Skryta").toBool();
}

int TZalozky::AktivniZalozka() const
{
    return m_stranky->currentIndex();
}

void TZalozky::NastavAktivniZalozku(int i)
{
    if (!JeViditelna(i))
        return;
    m_tlacitka[i]->setChecked(true);
    // Repeated clicks on the active tab emit nothing.
    if (m_stranky->currentIndex() != i) {
        m_stranky->setCurrentIndex(i);
        emit ZmenaZalozky(i);
    }
}

void TZalozky::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    rozloz();
}

void TZalozky::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rozloz();
}

void TZalozky::rozloz()
{
    const int sirka = qMax(1, width());
    int x = 0, rada = 0, vyska = 0;
    for (int i = 0; i < Pocet(); ++i) {
        if (!JeViditelna(i))
            continue;
        QToolButton* b = m_tlacitka[i];
        const QSize s = b->sizeHint();
        vyska = qMax(vyska, s.height());
        // A button wraps only when its row already holds one. Example: at width 100, 40-wide
        // buttons sit at 0 and 40; the third, at 80+40 > 100, starts row 1.
        if (x > 0 && x + s.width() > sirka) {
            ++rada;
            x = 0;
        }
        b->setGeometry(x, rada * s.height(), s.width(), s.height());
        x += s.width();
    }
    m_rad = rada + 1;
    m_lista->setFixedHeight(m_rad * vyska);
}
