#pragma once
// The editing-password prompt: page "test" for a protected test, page "stranka" for a protected
// page (with its name). The entry shows "*" for each character.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QStackedWidget;

class TdlgHesloProEditaci : public QDialog {
    Q_OBJECT
public:
    explicit TdlgHesloProEditaci(QWidget* parent = nullptr);

    // Empty the entry, show the page and run modally; the dialog's result (1 OK, 2 Storno).
    int ZadejHesloTestu();
    int ZadejHesloStranky(const QString& jmenoStranky);
    // Both without running the dialog (the gallery and tests show it themselves).
    void PripravTest();
    void PripravStranku(const QString& jmenoStranky);

    QString Heslo() const;
    QLineEdit* edtHeslo() const { return m_heslo; }
    QStackedWidget* Notebook() const { return m_notebook; }
    QLabel* lblJmenoStranky() const { return m_jmenoStranky; }

    // Esc and "Storno" give 2, as the prompt's callers expect.
    void reject() override { done(2); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStackedWidget* m_notebook;
    QLabel* m_jmenoStranky;
    QLineEdit* m_heslo;
};

// A password entry that shows "*" for each character, as the program's dialogs do.
void NastavHvezdickovyVstup(QLineEdit& edit);
// F1 in the dialog opens its help context.
void NastavNapovedu(QDialog& dialog, int kontext);
