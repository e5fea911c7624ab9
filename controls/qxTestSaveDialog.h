#pragma once
// The save dialog in which the author names a test and chooses its form: page by page (a main
// file with one file per page) or the whole test in one file. It is the ordinary save dialog with
// a panel of two toggle buttons beside it.
#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
class QToolButton;

enum TTypUlozeniTestu : int { tutPoStrankach = 0, tutDoJednohoSouboru = 1 };

class TqxTestSaveDialog : public QObject {
    Q_OBJECT
public:
    explicit TqxTestSaveDialog(QObject* owner = nullptr);

    QString NormalniTestExt = QStringLiteral("tst");
    QString ZabalenyTestExt = QStringLiteral("tpt");
    QString FileName;
    QString InitialDir;
    QString Title;

    TTypUlozeniTestu TypUlozeniTestu() const { return m_typ; }
    void SetTypUlozeniTestu(TTypUlozeniTestu typ);
    // The save dialog's own default extension follows the chosen form.
    QString DefaultExt() const { return m_typ == tutPoStrankach ? NormalniTestExt : ZabalenyTestExt; }

    // "Quilora test (*.tst;*.tpt)|*.tst;*.tpt" in the class library's notation.
    QString Filter() const;

    // Runs the dialog; on confirmation FileName holds the chosen name with the chosen form's
    // extension in place of whatever extension was typed.
    bool Execute();

    // The name with its extension (if any) cut off and "." + ext appended.
    static QString JmenoSPriponou(const QString& fileName, const QString& ext);
    // Whether the name's last component has nothing but blanks before its extension (".tpt").
    static bool BezZakladu(const QString& fileName);
    // The form a file name's extension chooses; other extensions keep the current one.
    TTypUlozeniTestu TypPodlePripony(const QString& fileName, TTypUlozeniTestu current) const;

    // Called with the dialog just before it runs modally, so that a test can drive it.

private:
    void Zvol(TTypUlozeniTestu typ);

    TTypUlozeniTestu m_typ = tutDoJednohoSouboru;
    QFileDialog* m_dialog = nullptr;
    QToolButton* m_poStrankach = nullptr;
    QToolButton* m_doJednoho = nullptr;
};
