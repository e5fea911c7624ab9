#pragma once
// The tab order of a page's focusable components: the list in the current order, moved by the
// two buttons or by dragging a line; OK numbers the components from 1 in the list's order.
#include <QDialog>
#include <functional>

class QListWidget;
class QToolButton;

class TdlgPoradiKomponent : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPoradiKomponent(QWidget* parent = nullptr);

    // Fills the list from the page and shows the dialog modally; after OK the page's components
    // take the new order and, when it differs from the old one, `zmeneno` (the page's changed
    // mark) runs. The modal result.
    int Zobraz(QWidget* stranka, const std::function<void()>& zmeneno = {});
    // Fills the list without showing the dialog.
    void Napln(QWidget* stranka);
    // The list's order applied to the page (what OK does); true when a component's place changed.
    bool Pouzij();

    void PosunNahoru();
    void PosunDolu();
    // Moves the line `z` to the place of line `na` by exchanges with its neighbours.
    void Presun(int z, int na);

    QListWidget* ListBoxPoradi() const { return m_seznam; }
    QToolButton* UpBtn() const { return m_nahoru; }
    QToolButton* DownBtn() const { return m_dolu; }

private:
    QWidget* m_stranka = nullptr;
    bool m_zmeneno = false;
    QListWidget* m_seznam;
    QToolButton* m_nahoru;
    QToolButton* m_dolu;
};
