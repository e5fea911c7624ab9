#include "v_tabulka.h"

#include <QApplication>
#include <QKeyEvent>

void TTabulkaRadku::keyPressEvent(QKeyEvent* e)
{
    // While a cell is edited, the keys belong to its text.
    if (state() != QAbstractItemView::EditingState) {
        if (e->key() == Qt::Key_Insert && OnInsert) {
            OnInsert();
            return;
        }
        if (e->key() == Qt::Key_Delete && OnDelete) {
            OnDelete();
            return;
        }
    }
    QTableWidget::keyPressEvent(e);
}

void TTabulkaRadku::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    // A message box or a popup coming to the front is not leaving the table.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // An editor of a cell takes the focus without the table being left.
    if (OnExit && state() != QAbstractItemView::EditingState && !isAncestorOf(QApplication::focusWidget()))
        OnExit(QApplication::focusWidget());
}
