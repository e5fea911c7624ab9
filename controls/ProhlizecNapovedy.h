#pragma once
// The help viewer: one window over the HTML help file, opened at the section of a help context.
//
// It runs in a program of its own (quilhelp), so that no modal dialog of the editor can block it:
// help asked for from a dialog can be read, scrolled and closed while the dialog waits. The editor
// starts the program once and tells it, a line at a time on its standard input, which context to
// show; the program answers each shown context on its standard output. The window serves in the
// editor's own process too, where the program cannot be started.
#include <QRect>
#include <QString>
#include <QTextBrowser>

class QSocketNotifier;

// The window that asked for help (its frame on the screen) and its OK and Storno, and the main
// window's menu bar; the viewer opens beside the window, over neither the buttons nor the menu.
// Empty: no window asked.
struct TZadatelNapovedy {
    QRect Okno;
    QRect Tlacitka;
    QRect Nabidka;
    // One line of the viewer's input: the context, then the three rectangles (x y width height).
    QByteArray Radek(int kontext) const;
};

class TProhlizecNapovedy : public QTextBrowser {
    Q_OBJECT
public:
    TProhlizecNapovedy(QString soubor, const QString& titulek, QWidget* parent = nullptr);

    // The address of a context's section in the file (context 0: the file's beginning).
    static QString Kotva(int kontext);
    // Shows the section of a context at the top of the view, and the window above the others;
    // a window opening opens beside the window that asked.
    void ZobrazKontext(int kontext, const TZadatelNapovedy& zadatel = {});
    // The context last shown.
    int Kontext() const { return m_kontext; }
    // Where a context's section starts, in the view's coordinates (for its scroll position).
    int ZacatekSekce(int kontext) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void nactiSoubor();
    // The document ends with room below its last line: a section near the end still starts at
    // the top of the view, as every other one does.
    void upravOkrajKonce();
    void posunNaKontext();
    qreal zacatekPosledniSekce() const;

    QString m_soubor;
    int m_kontext = 0;
    bool m_nacteno = false;
};

// The program's side of the protocol: reads contexts from standard input, one a line, and shows
// each; standard input closed (the editor ended) ends the program.
class TCteniPrikazuNapovedy : public QObject {
    Q_OBJECT
public:
    TCteniPrikazuNapovedy(TProhlizecNapovedy& okno, int vstup, QObject* parent = nullptr);

    // Handles one line; false for a line that names no context.
    bool ZpracujRadek(const QByteArray& radek);

signals:
    void VstupUzavren();

private:
    void ctiVstup();

    TProhlizecNapovedy& m_okno;
    int m_vstup;
    QSocketNotifier* m_notifikator;
    QByteArray m_rozpracovano;
};
