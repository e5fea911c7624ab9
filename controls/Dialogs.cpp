#include "Dialogs.h"

#include "SluzbaDialogu.h"
#include "UmisteniOken.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

void ShowMessage(const QString& text)
{
    QString title = QGuiApplication::applicationDisplayName();
    // A lone carriage return breaks the line too.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, VlastnikDialogu());
    box.setTextFormat(Qt::PlainText);
    SluzbaDialogu().Spust(box);
}

QWidget* VlastnikDialogu(const QObject* zadatel)
{
    // A window not on the screen owns nothing: the dialog would open where that window would
    // have stood.
    for (const QObject* o = zadatel; o; o = o->parent())
        if (o->isWidgetType()) {
            QWidget* okno = static_cast<const QWidget*>(o)->window();
            if (okno->isVisible())
                return okno;
            break;
        }
    if (QWidget* modalni = QApplication::activeModalWidget())
        return modalni;
    return QApplication::activeWindow();
}

void VycentrujNaObrazovce(QWidget& okno)
{
    NastavPravidloUmisteni(&okno, TPravidloUmisteni::StredObrazovky);
    UmistiOkno(&okno);
}

void ZhustiRozvrzeni(QWidget* okno, int okraj, int mezera)
{
    QList<QLayout*> rozvrzeni = okno->findChildren<QLayout*>();
    if (okno->layout() && !rozvrzeni.contains(okno->layout()))
        rozvrzeni.prepend(okno->layout());
    for (QLayout* l : rozvrzeni) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(qMin(m.left(), okraj), qMin(m.top(), okraj), qMin(m.right(), okraj),
                              qMin(m.bottom(), okraj));
        if (l->spacing() > mezera)
            l->setSpacing(mezera);
    }
}

TZalamovanyCheckBox::TZalamovanyCheckBox(const QString& titulek, QWidget* parent) : QWidget(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The gap a check box leaves between its box and its own caption.
    l->setSpacing(4);
    m_box = new QCheckBox(this);
    m_popis = new QLabel(titulek, this);
    m_popis->setWordWrap(true);
    m_popis->installEventFilter(this);
    l->addWidget(m_box, 0, Qt::AlignTop);
    l->addWidget(m_popis, 1);
    // The label stands where a check box's own caption would.
    m_popis->setContentsMargins(0, (m_box->sizeHint().height() - m_popis->fontMetrics().height()) / 2, 0, 0);
}

void TZalamovanyCheckBox::NastavNapovedu(const QString& hint)
{
    m_box->setToolTip(hint);
    m_popis->setToolTip(hint);
}

bool TZalamovanyCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popis && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
