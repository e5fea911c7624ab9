#pragma once
// The two dialogs of the saved window layouts: saving the current layout under a name
// (`TdlgUlozeniProstredi`) and choosing a saved one to load or delete (`TdlgNacteniProstredi`).
#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class TqxPopupMenu;

class TdlgUlozeniProstredi : public QDialog {
    Q_OBJECT
public:
    // jmena: the saved names, offered as choices.
    explicit TdlgUlozeniProstredi(const QStringList& jmena, QWidget* parent = nullptr);
    QComboBox* ComboBoxJmeno() const { return m_jmeno; }
    QPushButton* OKBtn() const { return m_ok; }
    // The name as typed.
    QString Jmeno() const;
    // OK's checks: a name that is not blank, and an existing one only when the author agrees
    // to overwrite it. False keeps the dialog open.
    bool Zkontroluj();

private:
    QStringList m_jmena;
    QComboBox* m_jmeno;
    QPushButton* m_ok;
};

class TdlgNacteniProstredi : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNacteniProstredi(const QStringList& jmena, QWidget* parent = nullptr);
    QListWidget* ListBoxProstredi() const { return m_seznam; }
    TqxPopupMenu* PopupMenu() const { return m_popup; }
    QAction* SmazatAkce() const { return m_smazat; }
    QPushButton* OKBtn() const { return m_ok; }
    // The selected name; empty when none is.
    QString Jmeno() const;
    void NastavJmena(const QStringList& jmena);
    bool Zkontroluj();
    // Deletes a saved layout and returns the names left (the main window's part).
    std::function<QStringList(const QString&)> Smazani;
    // "Smazat uložené prostředí" on the selected name.
    void SmazVybrane();

private:
    QListWidget* m_seznam;
    TqxPopupMenu* m_popup;
    QAction* m_smazat;
    QPushButton* m_ok;
};
