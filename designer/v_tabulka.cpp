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

void TTabulkaRadku::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableWidget::closeEditor(editor, hint);
    // The author may leave straight from a cell being typed in: the editor had the focus, so the
    // table saw no leave of its own, and the text just handed over would go unchecked.
    QWidget* kam = QApplication::focusWidget();
    if (OnExit && kam && kam != this && !isAncestorOf(kam))
        OnExit(kam);
}
