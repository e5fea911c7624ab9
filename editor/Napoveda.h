#pragma once
// The help of the editor: a help context opens the matching page of the HTML help file beside
// the program in a browser window; the contents (context 0) open the file's beginning. Without
// the file the author is told so plainly.
//
// The help file is "Quilora.html" in the program's folder; the page of context n is the anchor
// "kontext<n>" in it (for example "Quilora.html#kontext43").
//
// F1 and the "Nápověda" buttons reach it by the one route of KontextNapovedy.h, which the main
// window installs.
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

class TNapoveda {
public:
    explicit TNapoveda(QString programFolder);
    ~TNapoveda();
    TNapoveda(const TNapoveda&) = delete;
    TNapoveda& operator=(const TNapoveda&) = delete;

    // The help file's full name.
    QString Soubor() const;
    bool SouborExistuje() const;
    // The address of a context's page (context 0: the contents).
    QUrl Adresa(int kontext) const;
    // Shows the page; without the file, shows the message and returns false.
    bool Zobraz(int kontext);
    // The browser window; none before the first page was shown.
    QTextBrowser* Okno() const { return m_okno; }

private:
    QString m_programFolder;
    QPointer<QTextBrowser> m_okno;
};

// Every help context the editor's windows, dialogs and commands open; the help file holds a
// section for each.
const std::vector<int>& KontextyNapovedy();
