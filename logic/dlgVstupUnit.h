#pragma once
// The four small prompts of the action-building menu: a whole number, a whole number under a
// two-line question, a real number and a text, each in a typed edit line that refuses what its
// kind cannot hold while it is typed. The caller sets the question, shows the prompt modally and
// reads the typed text after OK (result 1); "Storno", Esc and the close box give 2.
#include <QDialog>
#include <QString>

class QLabel;
class TqxEdit;

class TdlgVstup : public QDialog {
    Q_OBJECT
public:
    enum class Druh { CeleCislo, CeleCislo2, RealneCislo, Retezec };
    explicit TdlgVstup(Druh druh, QWidget* parent = nullptr);

    Druh DruhVstupu() const { return m_druh; }
    void NastavOtazku(const QString& otazka);
    QString Otazka() const;
    QString Text() const;
    TqxEdit* Edit() const { return m_edit; }

private:
    // The prompt's own size, grown to show the whole question.
    void prizpusobVelikost();

    Druh m_druh;
    QLabel* m_otazka;
    TqxEdit* m_edit;
};

class TdlgVstupInteger : public TdlgVstup {
public:
    explicit TdlgVstupInteger(QWidget* parent = nullptr) : TdlgVstup(Druh::CeleCislo, parent) {}
};
class TdlgVstupInteger2 : public TdlgVstup {
public:
    explicit TdlgVstupInteger2(QWidget* parent = nullptr) : TdlgVstup(Druh::CeleCislo2, parent) {}
};
class TdlgVstupReal : public TdlgVstup {
public:
    explicit TdlgVstupReal(QWidget* parent = nullptr) : TdlgVstup(Druh::RealneCislo, parent) {}
};
class TdlgVstupString : public TdlgVstup {
public:
    explicit TdlgVstupString(QWidget* parent = nullptr) : TdlgVstup(Druh::Retezec, parent) {}
};
