#pragma once
// The template browser "Šablony stránek" in its three modes: picking a template for a new page
// (VyberSablonu), picking one of a wizard group (VyberSablonuPruvodce) and managing the
// templates (SpravujSablony: edit, delete). The listing and grouping are TModelSablon's; the
// dialog shows the selected template's preview, file name, categories and description.
#include <QDialog>
#include <QString>

#include <functional>

class QShowEvent;
class TfrmMain;

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeView;
class QVBoxLayout;
class TModelSablon;

class TdlgSablonyStranek : public QDialog {
    Q_OBJECT
public:
    // Applies the editor's control level and the wizard's ini file when an editor is running.
    // The main window that asks gives its wizard settings file and control level; without one
    // (tests, the gallery) the standard level.
    explicit TdlgSablonyStranek(QWidget* parent = nullptr, const TfrmMain* hlavni = nullptr);
    ~TdlgSablonyStranek() override;

    enum TRezim { rzVyber = 0, rzPruvodce = 1, rzSprava = 2 };

    // The folder listed.
    QString AdresarSablon;
    // The wizard's ini file ("pruvodce.ini" beside the program).
    QString SouborPruvodce;
    int Rezim = rzVyber;
    // Full path of the chosen ".sbl" after OK.
    QString VybranaSablona;
    // The template the author asked to edit in the managing mode ("Uprav šablonu"); the caller
    // opens it once the browser has closed.
    QString SablonaKUprave;

    // Mode 0: modal result (1 = OK).
    int VyberSablonu(const QString& slozka);
    // Mode 1: 1 when a template was chosen (at once, without showing, when the group holds only
    // one), else the modal result.
    int VyberSablonuPruvodce(const QString& slozka, const QString& sekce, const QString& titulek,
                             const QString& nadpis);
    // Mode 2: modal result.
    int SpravujSablony(const QString& slozka);

    // Level 0 groups by the first category only and hides the lower frame.
    void NastavUrovenOvladani(int uroven);
    void NactiSablony();
    int NactiSablonyPruvodce(const QString& sekce);
    // The selected template's base name; empty when a group or nothing is selected.
    QString VybranySoubor() const;

    // OK: the selected template becomes VybranaSablona and the dialog closes with 1.
    void Potvrd();
    // "Smaž šablonu" after its question; "Uprav šablonu".
    void SmazSablonu();
    void UpravSablonu();

    TModelSablon* Model() const { return m_model; }
    QTreeView* TreeViewSablony() const { return m_strom; }

private:
    QVBoxLayout* vytvorSeznamSablon();
    QFrame* vytvorNahled();
    QFrame* vytvorPodrobnosti();
    QHBoxLayout* vytvorPopis();
    QHBoxLayout* vytvorTlacitka();
    int spust();
    void rozmerSloupcu();
    void pripravRezim(int rezim, int napoveda);
    void zmenaVyberu();
    void vymazZobrazeni();
    void aktualizujTlacitka();
    void dvojklik();

    TModelSablon* m_model;
    QLabel* m_nadpis;
    QTreeView* m_strom;
    QToolBar* m_lista;
    QAction* m_uprav;
    QAction* m_smaz;
    QFrame* m_horniRam;
    QFrame* m_dolniRam;
    QLabel* m_nahled;
    QLabel* m_neniSablona;
    QLabel* m_souborPopisek;
    QLabel* m_soubor;
    QRadioButton* m_kat[3];
    QLabel* m_katPopis[3];
    QLabel* m_ikona;
    QLabel* m_popis;
    QPushButton* m_ok;
    QPushButton* m_storno;
    QPushButton* m_zavrit;
};
