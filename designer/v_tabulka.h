#pragma once
// The editable table of the property dialogs (the countdown's time table, the word problem's
// given values): Insert and Delete run the dialog's row commands, and leaving the table (from
// itself or from a cell being typed in) runs the dialog's check of it, told where the focus went.
#include <QTableWidget>

#include <functional>

class TTabulkaRadku : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    std::function<void()> OnInsert, OnDelete;
    std::function<void(QWidget* kam)> OnExit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
