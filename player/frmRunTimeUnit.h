#pragma once
// The player's one window: it reads the list of tests from the ini file named like the program,
// runs the one listed test at once (and then ends the program), or offers the list, or, without
// a list (or with a list file it cannot read, which it says), lets the pupil open a test file;
// tests run in the window's own launcher while the window hides.
#include "qxAdvancedFormUnit.h"

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTimer;
class QWidget;
class TqxButton;
class TTestLauncher;

// One entry of the list: the test file name as the ini file writes it.
struct TZaznamProTest {
    QString Soubor;
};

// The list of tests in the player's ini file, as read without a window.
struct TSeznamTestu {
    struct Polozka {
        QString Soubor;  // the key: the test's file name
        QString Titulek; // the value, "Bez nadpisu" for a key without one
    };
    std::vector<Polozka> Polozky;
    // What the pupil is told when a file stands at the name but cannot be read as the list (a
    // FIFO or a device, one that may not be read, one beyond the bound); empty otherwise. Like a
    // missing file, a folder at the name and a file without the section give an empty list.
    QString Chyba;
};
TSeznamTestu CtiSeznamTestu(const QString& iniSoubor, qint64 mez);

class TfrmRunTime : public TqxAdvancedForm {
    Q_OBJECT
public:
    // programFolder: where the program and its ini file lie; programName: the program's file name,
    // whose extension the ini file replaces by ".ini". Reads the list and, with exactly one
    // entry, runs that test before returning.
    explicit TfrmRunTime(const QString& programFolder, const QString& programName = QStringLiteral("quilrun"),
                         QWidget* parent = nullptr);
    ~TfrmRunTime() override;

    // The window's launcher; none once the window closed.
    TTestLauncher* TestLauncher() const { return m_launcher.get(); }

    // The largest list file read. Far above any real list (a list of a hundred tests takes a few
    // kilobytes); read whole, a list of millions of entries cost the player many seconds and
    // hundreds of megabytes before the pupil saw it.
    static constexpr qint64 MezSeznamu = 1024 * 1024;

    // The full name of the ini file read.
    QString IniSoubor() const;
    // A test file name of the list made absolute against the program's folder and found on disk.
    QString CestaTestu(const QString& soubor) const;

    // The entry of a row of the list; none for a row out of range.
    const TZaznamProTest* Zaznam(int radek) const;

    // What "Otevřít test" does once a file was chosen in the open dialog.
    void OtevriTest(const QString& soubor);

signals:
    // The window closed: the program ends.
    void Zavreno();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void vytvorOkno();
    void vytvorAkceOkna();
    void vytvorStrankuVyberuTestu();
    void vytvorStrankuNahraniTestu();
    void vytvorStrankuSpousteni();
    void NactiSeznamTestu();
    // The list page, with its run button and the window coming back after each run.
    void nabidniSeznam();
    void FormPaint(QPainter& painter);
    void spustitVybrany();
    void otevritTest();
    void spustitTest();
    void timerKonecTick();
    // The launcher's end-of-run event.
    void KonecTestu();
    // The open dialog "Nahrání testu", made on first use.
    QFileDialog* OpenDialog();

    QString m_programFolder;
    QString m_programName;
    std::unique_ptr<TTestLauncher> m_launcher;
    QString m_souborTestu;
    bool m_zobrazitZnovu = false;
    std::vector<std::unique_ptr<TZaznamProTest>> m_zaznamy;

    QStackedWidget* m_notebook = nullptr;
    QWidget* m_vyberTestu = nullptr;
    QWidget* m_nahraniTestu = nullptr;
    QWidget* m_spoustimTest = nullptr;
    QListWidget* m_seznam = nullptr;
    QLabel* m_lblOtevrenyTest = nullptr;
    QLabel* m_obrazekNavodu = nullptr;
    QFileDialog* m_openDialog = nullptr;
    QTimer* m_timerKonec = nullptr;
    TqxButton* m_btnZavrit = nullptr;
    QAction* m_actSpustitVybrany = nullptr;
    QAction* m_actOtevritTest = nullptr;
    QAction* m_actSpustitTest = nullptr;
};
