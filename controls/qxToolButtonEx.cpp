/*
 * A flat tool button that never takes focus; SetShowCaption switches it between icon only and text
 * beside icon, then repaints.
 */
#include "qxToolButtonEx.h"

TqxToolButtonEx::TqxToolButtonEx(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::NoFocus);
}

void TqxToolButtonEx::SetShowCaption(bool on)
{
    m_showCaption = on;
    setToolButtonStyle(on ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    update();
}

void TqxToolButtonEx::paintEvent(QPaintEvent* event)
{
    // The text is cleared, not just hidden, so later ShowCaption(true) shows nothing.
    if (!m_showCaption && !text().isEmpty())
        setText(QString());
    QToolButton::paintEvent(event);
}
