/*
 * The grid classes here answer per-cell editing questions through optional callbacks and let an
 * owner paint over a grid. TqxStringGrid installs a delegate that asks the grid whether an editor
 * may open, which edit style the cell has, and what its pick list is. Each grid method starts from
 * a default and lets its callback change it. TqxPaintStringGrid keeps its default cell sizes in
 * step with the header default section sizes, derives cell rectangles from them, and calls OnPaint
 * after the table has painted.
 */
#include "qxStringGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

class TqxStringGrid::TPickListDelegate : public QStyledItemDelegate {
public:
    explicit TPickListDelegate(TqxStringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // The delegate is owned by the grid and looks up every decision there, so callbacks set on the
    // grid take effect at the next edit.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Returning no editor means no editing starts at all. The check asks about the grid's
        // current cell, not about index.
        if (!m_grid->CanEditShow())
            return nullptr;
        // Both esSimple and esEllipsis get the toolkit's ordinary editor; only esPickList gets the
        // combo box.
        if (m_grid->GetEditStyle(index.column(), index.row()) != esPickList)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("PickList"));
        // Editable, so a value not in the list can still be typed. setModelData stores whatever
        // text the box shows.
        combo->setEditable(true);
        // DropDownRows starts at 8.
        combo->setMaxVisibleItems(m_grid->DropDownRows());
        combo->addItems(m_grid->PickList(index.column(), index.row()));
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The cell text goes into the edit field instead of selecting a list entry, so a value
        // missing from the list still shows.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setEditText(index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TqxStringGrid* m_grid;
};

TqxStringGrid::TqxStringGrid(QWidget* parent) : QTableWidget(parent)
{
    // The delegate's parent is the grid, so the grid deletes it.
    setItemDelegate(new TPickListDelegate(this));
}

TEditStyle TqxStringGrid::GetEditStyle(int ACol, int ARow)
{
    TEditStyle style = esSimple;
    if (OnGetEditStyle)
        OnGetEditStyle(this, ACol, ARow, style);
    return style;
}

bool TqxStringGrid::CanEditShow()
{
    bool can = true;
    if (OnCanEditShow)
        OnCanEditShow(this, currentColumn(), currentRow(), can);
    return can;
}

QStringList TqxStringGrid::PickList(int ACol, int ARow)
{
    QStringList items;
    if (OnGetPickList)
        OnGetPickList(this, ACol, ARow, items);
    return items;
}

// ---------------------------------------------------------------- TqxPaintStringGrid

TqxPaintStringGrid::TqxPaintStringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
}

void TqxPaintStringGrid::SetDefaultColWidth(int w)
{
    m_defaultColWidth = w;
    horizontalHeader()->setDefaultSectionSize(w);
}

void TqxPaintStringGrid::SetDefaultRowHeight(int h)
{
    m_defaultRowHeight = h;
    verticalHeader()->setDefaultSectionSize(h);
}

int TqxPaintStringGrid::LeftCol() const
{
    return qMax(0, columnAt(0));
}

int TqxPaintStringGrid::TopRow() const
{
    return qMax(0, rowAt(0));
}

QRect TqxPaintStringGrid::DefaultCellRect(int ACol, int ARow) const
{
    // The rectangle counts cells from the first visible one, with a step of the default size plus
    // one. For example, with width 64, LeftCol 2 and ACol 5, left is 3 * 65 = 195. Cells before
    // LeftCol get negative coordinates.
    const int left = (ACol - LeftCol()) * (m_defaultColWidth + 1);
    const int top = (ARow - TopRow()) * (m_defaultRowHeight + 1);
    return QRect(left, top, m_defaultColWidth, m_defaultRowHeight);
}

void TqxPaintStringGrid::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so OnPaint draws on top of the cells. The painter targets the
    // viewport because the table paints its cells there.
    QTableWidget::paintEvent(event);
    if (OnPaint) {
        QPainter p(viewport());
        OnPaint(this, p);
    }
}
