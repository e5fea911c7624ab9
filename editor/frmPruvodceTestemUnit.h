#pragma once
// The test wizard's window: a small borderless stay-on-top form beside the editor with one
// notebook page per step (start page, question pages, final page, saving). It shows the
// wizard's values and forwards its buttons to the rules (PruvodceTestem.h); the main window
// follows its two requests, saving the test and ending the wizard.
#include "PruvodceTestem.h"
#include "qxAdvancedFormUnit.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class TqxButton;

class TfrmPruvodceTestem : public TqxAdvancedForm {
    Q_OBJECT
public:
    TfrmPruvodceTestem(EditorContext& editor, TPruvodceTestem::TVyberStranky vyberStranky,
                       const QString& vychoziSmtpServer, QWidget* parent = nullptr);

    // The rules and the values they hold (step 1's choices, the texts, the e-mail values).
    TPruvodceTestem& Pravidla() { return m_pravidla; }
    // 1 to 4.
    int Krok() const { return m_krok; }
    // The caption the title strip shows.
    QString Titulek() const { return windowTitle(); }

    // The buttons' handlers, public so that a test may run them as the buttons do.
    void DalsiKrok();
    void PridatStrankuSOtazkou();
    void Konec();
    void TextPochvaly();
    void NastaveniOdeslani();

signals:
    // The author ends the wizard ("Konec" confirmed, or the last step's "Konec").
    void Ukoncit();
    // "Uložit test na disk".
    void UlozitTest();

protected:
    void Paint(QPainter& painter) override;

private:
    void vytvorUvod();
    void vytvorStrankySUlohami();
    void vytvorZaver();
    void vytvorSkupinuZaznamu(QWidget* zaver);
    void vytvorUlozeni();
    void vytvorTlacitka(QVBoxLayout* hlavni);
    void nastavKrok(int krok);
    void pochvalitZmena();
    void zaznamZmena();
    // Runs a dialog placed over the wizard; its modal result.
    int spustNadPruvodcem(QDialog& dialog);

    TPruvodceTestem m_pravidla;
    int m_krok = 1;
    QStackedWidget* m_notebook = nullptr;
    QCheckBox* m_ckbZaznamenavatOdpovedi = nullptr;
    QCheckBox* m_ckbUchovavatJmeno = nullptr;
    QCheckBox* m_ckbProzrazovat = nullptr;
    QCheckBox* m_ckbPochvalit = nullptr;
    QLineEdit* m_edtBodu = nullptr;
    QPushButton* m_btnTextPochvaly = nullptr;
    QCheckBox* m_ckbNavrat = nullptr;
    QGroupBox* m_groupZaznam = nullptr;
    QRadioButton* m_rdbUlozitNaDisk = nullptr;
    QRadioButton* m_rdbOdeslatMailem = nullptr;
    QLineEdit* m_edtSoubor = nullptr;
    QPushButton* m_btnNastaveni = nullptr;
    QPushButton* m_btnDalsi = nullptr;
    QPushButton* m_btnKonec = nullptr;
    QPushButton* m_btnHotovo = nullptr;
};
