#pragma once
// String grids of the editor's dialogs and windows:
// - TqxStringGrid, whose in-place editor can offer a drop-down pick list (filled per cell by
//   OnGetPickList, always starting empty) and may be forbidden per cell by OnCanEditShow;
// - TqxPaintStringGrid, which lets its owner paint over it after it painted itself and computes
//   cell rectangles from its default sizes.
#include <QStringList>
#include <QTableWidget>

#include <functional>

enum TEditStyle : std::uint8_t { esSimple, esEllipsis, esPickList };

using TGetPickListEvent = std::function<void(QObject* Sender, int ACol, int ARow, QStringList& AItems)>;
using TGetEditStyleEvent = std::function<void(QObject* Sender, int ACol, int ARow, TEditStyle& AEditStyle)>;
using TOnCanEditShow = std::function<void(QObject* Sender, int ACol, int ARow, bool& ACanEdit)>;

class TqxStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TqxStringGrid(QWidget* parent = nullptr);

    int DropDownRows() const { return m_dropDownRows; }
    void SetDropDownRows(int rows) { m_dropDownRows = rows; }
    TGetPickListEvent OnGetPickList;
    TGetEditStyleEvent OnGetEditStyle;
    TOnCanEditShow OnCanEditShow;

    // The editor style of a cell: simple unless OnGetEditStyle says otherwise.
    TEditStyle GetEditStyle(int ACol, int ARow);
    // Whether the in-place editor may show for the current cell.
    bool CanEditShow();
    // The pick list of a cell, as the in-place editor offers it.
    QStringList PickList(int ACol, int ARow);

private:
    class TPickListDelegate;
    int m_dropDownRows = 8;
};

class TqxPaintStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TqxPaintStringGrid(QWidget* parent = nullptr);

    int DefaultColWidth() const { return m_defaultColWidth; }
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    // The first visible column and row.
    int LeftCol() const;
    int TopRow() const;

    // The rectangle of a cell from the default sizes and the first visible cell; grid lines
    // count as one pixel, headers are not added.
    QRect DefaultCellRect(int ACol, int ARow) const;

    // Runs after the grid painted itself, on the grid's viewport.
    std::function<void(QObject* Sender, QPainter& painter)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
};
