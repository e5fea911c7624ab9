#pragma once
// The main window's toolbar dock: toolbars in rows, each at a position along its row, at the top
// of the window (rows below each other) or at its left side (rows beside each other). Toolbars
// in one row never overlap: a toolbar that would start inside the one before it moves along.
#include <QList>
#include <QWidget>

class QToolBar;

class TqxDock : public QWidget {
    Q_OBJECT
public:
    explicit TqxDock(QWidget* parent = nullptr);

    // True: toolbars lie along the top edge (horizontal layout); false: along the left edge.
    bool Vodorovne() const { return m_vodorovne; }
    void SetVodorovne(bool vodorovne);

    // Puts a toolbar into the dock (or moves it) to a row and a position in it.
    void Umisti(QToolBar* lista, int radek, int pozice);
    void Odeber(QToolBar* lista);
    int Radek(const QToolBar* lista) const;
    // The position along the row the toolbar takes now (after overlaps were resolved).
    int Pozice(const QToolBar* lista) const;
    QList<QToolBar*> Listy() const;
    // A toolbar's extent along its row: its width when horizontal, else its height.
    int Delka(const QToolBar* lista) const;

    // Lays the toolbars out and sizes the dock to them.
    void Rozloz();
    QSize sizeHint() const override;

signals:
    // The toolbars moved, changed size or visibility.
    void ZmenaRozlozeni();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Misto {
        QToolBar* lista;
        int radek;
        int pozice;
    };
    QList<Misto> m_mista;
    bool m_vodorovne = true;
    QSize m_velikost;
    bool m_rozkladam = false;
};
