#pragma once
// The help of the editor: a help context opens the matching page of the HTML help file beside
// the program in a browser window; the contents (context 0) open the file's beginning. Without
// the file the author is told so plainly.
//
// The help file is "Quilora.html" in the program's folder; the page of context n is the anchor
// "kontext<n>" in it (for example "Quilora.html#kontext43").
//
// F1 anywhere in the editor's windows opens the context of the focused control's nearest window
// or control that names one (the dynamic property "HelpContext"), as a dialog's F1 did under
// WinHelp; windows with an F1 of their own (the main window, its menus) keep it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

class TNapoveda : public QObject {
public:
    explicit TNapoveda(QString programFolder);
    ~TNapoveda() override;

    // The help file's full name.
    QString Soubor() const;
    bool SouborExistuje() const;
    // The address of a context's page (context 0: the contents).
    QUrl Adresa(int kontext) const;
    // Shows the page; without the file, shows the message and returns false.
    bool Zobraz(int kontext);
    // The browser window; none before the first page was shown.
    QTextBrowser* Okno() const { return m_okno; }

    // The context of a widget: its own, else that of the nearest parent naming one; 0 for none.
    static int KontextWidgetu(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_programFolder;
    QPointer<QTextBrowser> m_okno;
};

// Every help context the editor's windows, dialogs and commands open; the help file holds a
// section for each.
const std::vector<int>& KontextyNapovedy();
