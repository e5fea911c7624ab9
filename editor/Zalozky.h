#pragma once
// A page control whose tabs wrap onto several rows when they do not fit side by side: the
// settings dialog keeps all its tabs in view in its narrow window. Hidden tabs take no place.
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QToolButton;

class TZalozky : public QWidget {
    Q_OBJECT
public:
    explicit TZalozky(QWidget* parent = nullptr);

    // The page's tab button is named "Tab_" and the page's object name.
    int PridejZalozku(QWidget* stranka, const QString& titulek);
    int Pocet() const { return static_cast<int>(m_tlacitka.size()); }
    QWidget* Stranka(int i) const;
    QToolButton* Tlacitko(int i) const { return m_tlacitka.value(i); }
    void NastavViditelnost(int i, bool viditelna);
    bool JeViditelna(int i) const;
    int AktivniZalozka() const;
    void NastavAktivniZalozku(int i);
    // Rows the tab bar takes at the present width.
    int PocetRad() const { return m_rad; }

signals:
    void ZmenaZalozky(int i);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rozloz();

    QWidget* m_lista;
    QStackedWidget* m_stranky;
    QButtonGroup* m_skupina;
    QList<QToolButton*> m_tlacitka;
    int m_rad = 1;
};
