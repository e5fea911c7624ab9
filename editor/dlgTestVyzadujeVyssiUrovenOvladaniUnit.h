#pragma once
// Told after an open when the test holds what the current control level cannot edit: the
// reasons, and the choice to switch to the level that can (OK) or keep the current one.
#include <QDialog>
#include <QStringList>

#include <cstdint>

class QPlainTextEdit;
class QPushButton;

class TdlgTestVyzadujeVyssiUrovenOvladani : public QDialog {
    Q_OBJECT
public:
    TdlgTestVyzadujeVyssiUrovenOvladani(const QStringList& duvody, std::uint8_t cilovaUroven, QWidget* parent = nullptr);

    QPlainTextEdit* edtProblemoveVlastnosti() const { return m_duvody; }
    QPushButton* btnPrepnout() const { return m_prepnout; }

private:
    QPlainTextEdit* m_duvody;
    QPushButton* m_prepnout;
};
