#pragma once
// Help by one route. A window (or a control, or a menu item) names its help context; F1 anywhere,
// F1 on an open pop-up menu and a dialog's "Nápověda" button all ask for the context of the
// nearest one that names it, walking up through parents and the windows that own a window. The
// one route is an application event filter that the program's main window installs with the
// hook that shows the help page.
#include <QObject>

#include <functional>

class QMenu;
class QWidget;

// Names the help context of a widget or a menu item (an action).
void NastavKontextNapovedy(QObject* objekt, int kontext);

// The context of a widget: its own, else its nearest parent's or owner's; 0 when none names one.
int KontextNapovedy(const QWidget* widget);

// The context of an open menu: its highlighted item's, else the window the menu belongs to.
int KontextNapovedyMenu(const QMenu* menu);

// Asks the installed route for the help of a widget (a "Nápověda" button asks for its window's).
// False when no route is installed or nothing around the widget names a context.
bool PozadejONapovedu(const QWidget* odkud);

// The route: installed once by the main window; the hook shows the page of a context.
class TCestaNapovedy : public QObject {
public:
    explicit TCestaNapovedy(std::function<void(int)> zobraz, QObject* parent = nullptr);
    ~TCestaNapovedy() override;
    TCestaNapovedy(const TCestaNapovedy&) = delete;
    TCestaNapovedy& operator=(const TCestaNapovedy&) = delete;

    // The route installed last and still standing; none before the main window is made.
    static TCestaNapovedy* Aktivni();
    // Shows the help of a context (not for 0).
    bool Zobraz(int kontext);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> m_zobraz;
};
