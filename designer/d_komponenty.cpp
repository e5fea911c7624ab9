/*
 * Adds what three kinds do differently on a design page: a label takes its own name as text on
 * first show, an image outlines itself, and a moved options group asks its page to repaint the
 * transparent ones.
 */
#include "d_komponenty.h"

#include "b_stranka.h"

#include <QPainter>
#include <QPen>

void TdesignLabel::showEvent(QShowEvent* event)
{
    // Taken when the label first appears rather than inside its painting, which only reads.
    if (m_zobrazitJmeno) {
        m_zobrazitJmeno = false;
        if (CaptionNoSubst().isEmpty())
            SetCaptionNoSubst(objectName());
    }
    TbaseLabel::showEvent(event);
}

void TdesignImage::paintEvent(QPaintEvent* event)
{
    TbaseImage::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The rectangle is one pixel smaller, so the right and bottom edges stay inside the widget.
    painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void TdesignMoznosti::moveEvent(QMoveEvent* event)
{
    TbaseMoznosti::moveEvent(event);
    if (auto* stranka = qobject_cast<TbaseStranka*>(parentWidget()))
        stranka->PrekresliPruhledneMoznosti();
}
