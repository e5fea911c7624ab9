#pragma once
// The container's questions as the editor asks them: the password prompt, the program's
// message box, the test save dialog with its choice of form and the plain file dialogs.
#include "KontejnerTestu.h"

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

class TDialogyEditoru : public TDialogyKontejneru {
public:
    explicit TDialogyEditoru(QWidget* vlastnik) : m_vlastnik(vlastnik) {}

    bool ZadejHeslo(const QString& jmenoStranky, QString& heslo) override;
    int Zprava(const QString& text, TDlgMsgKind druh, TDlgMsgButtons tlacitka) override;
    bool UlozTestSVolbou(QString& soubor, TTypUlozeniTestu& typ, const QString& adresar) override;
    bool UlozSoubor(const QString& titulek, const QString& filtr, const QString& pripona, QString& soubor,
                    const QString& adresar) override;
    // An open dialog; the chosen file, or empty.
    QString OtevriSoubor(const QString& titulek, const QString& filtr, const QString& pripona, const QString& adresar);

private:
    QWidget* m_vlastnik;
};

// "Popis|*.a;*.b" of the class library as a Qt name filter "Popis (*.a *.b)".
QString QtFiltr(const QString& filtr);
