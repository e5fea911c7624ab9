#pragma once
// "Uložení stránky jako šablony": the title, file name, description and three categories of a
// template and the choice of its preview (none, made from the page, an own picture). The file
// name follows the title until the author types one of their own. OK checks the fields before
// the caller writes anything.
#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QShowEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TdlgUlozitSablonu : public QDialog {
    Q_OBJECT
public:
    // adresarSablon: the templates folder whose categories are offered.
    explicit TdlgUlozitSablonu(const QString& adresarSablon, QWidget* parent = nullptr);
    ~TdlgUlozitSablonu() override;

    enum TNahled { nhBez, nhAutomaticky, nhVlastni };

    // The file name follows the title (until the file name is changed otherwise).
    bool AutomatickyNazevSouboru = true;
    // The own preview picture; empty until one is chosen.
    QImage VlastniNahled;

    // The category lists: the categories of the folder's templates, each once.
    void NaplnKategorie();
    // The preview choice: "Obrázek" only for an own picture; the other two drop it.
    void AktualizujNahled();
    // Fills the dialog from a template under edit (its file name ends the automatic naming).
    void NactiSablonu(const QString& zaklad);
    // "Obrázek": the picture dialog of template previews.
    void VyberObrazek();
    // OK's checks in order; the first failure is shown, focused, and false returned.
    bool Zkontroluj();

    QString Titulek() const;
    QString Soubor() const;
    // The memo's lines joined without separator (an empty line as one blank).
    QString Popis() const;
    QString Kategorie(int i) const; // 1-3
    TNahled Nahled() const;

    // Runs the dialog modally, through the dialog service.
    int Spust();

private:
    void zmenaTitulku();

    QString m_adresar;
    // The template under edit: saving back under its own file name is no clash.
    QString m_puvodniSablona;
    QLineEdit* m_jmeno;
    QLineEdit* m_soubor;
    QPlainTextEdit* m_popis;
    QComboBox* m_kat[3];
    QRadioButton* m_bez;
    QRadioButton* m_automaticky;
    QRadioButton* m_vlastni;
    QPushButton* m_obrazek;
    QLabel* m_jmenoObrazku;
    QPushButton* m_ok;
};
