#pragma once
// The help of the editor: a help context opens the matching section of the HTML help file beside
// the program; the contents (context 0) open the file's beginning. Without the file the author is
// told so plainly.
//
// The help file is "Quilora.html" in the program's folder; the section of context n is the anchor
// "kontext<n>" in it (for example "Quilora.html#kontext43").
//
// The sections show in the help viewer, a program of its own beside the editor (quilhelp), started
// at the first request and reused after: help asked for from a modal dialog can then be read,
// scrolled and closed while the dialog waits. Where the viewer cannot be started, the same window
// opens in the editor itself.
//
// F1 and the "Nápověda" buttons reach it by the one route of KontextNapovedy.h, which the main
// window installs.
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class TProhlizecNapovedy;
struct TZadatelNapovedy;

class TNapoveda {
public:
    explicit TNapoveda(QString programFolder);
    ~TNapoveda();
    TNapoveda(const TNapoveda&) = delete;
    TNapoveda& operator=(const TNapoveda&) = delete;

    // The help file's full name.
    QString Soubor() const;
    bool SouborExistuje() const;
    // The viewer program's full name.
    QString Prohlizec() const;
    // The address of a context's page (context 0: the contents).
    QUrl Adresa(int kontext) const;
    // Shows the page, the viewer opening beside the window that asked; without the file, shows
    // the message and returns false.
    bool Zobraz(int kontext);
    bool Zobraz(int kontext, const TZadatelNapovedy& zadatel);
    // The viewer's process while it runs; none before the first page or where it cannot start.
    const QProcess* Proces() const;
    // The contexts the viewer program has reported shown, in order.
    const std::vector<int>& ZobrazeneKontexty() const { return m_zobrazene; }
    // The window in the editor's own process; none unless the viewer program could not be used.
    TProhlizecNapovedy* Okno() const;

private:
    bool posliProhlizeci(const QByteArray& radek);
    void ctiOdpovedi();

    QString m_programFolder;
    std::unique_ptr<QProcess> m_proces;
    QByteArray m_odpovedi;
    std::vector<int> m_zobrazene;
    QPointer<TProhlizecNapovedy> m_okno;
};

// Every help context the editor's windows, dialogs and commands open; the help file holds a
// section for each.
const std::vector<int>& KontextyNapovedy();
