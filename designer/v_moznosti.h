#pragma once
// The property dialog of the options group: place and size, one or several answers, simple or
// extended scoring, random order and selection, the reveal settings, the items with their
// pictures and marks or points, and the group's looks.
#include "Picture.h"
#include "b_moznosti.h"
#include "TextEffects.h"
#include "v_spolecne.h"

#include <QTableWidget>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TbaseMoznosti;
class Tv_moznosti_dlg;

// The item grid: text, picture, mark or points. Insert adds an item; a row is moved by pressing
// it and letting go over another row.
class TMrizkaPolozek : public QTableWidget {
    Q_OBJECT
public:
    explicit TMrizkaPolozek(Tv_moznosti_dlg* dialog, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Tv_moznosti_dlg* m_dialog;
    int m_tazenyRadek = -1;
};

class Tv_moznosti_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_moznosti_dlg(QWidget* parent = nullptr);
    ~Tv_moznosti_dlg() override;

    enum { colText = 0, colObrazek = 1, colBody = 2 };

    QRadioButton* rdbJedna;   // "právě jedné položky"
    QRadioButton* rdbVice;    // "více položek"
    QRadioButton* rdbJednoduche;
    QRadioButton* rdbRozsirene;
    QCheckBox* CheckBoxNahodnePoradi;
    QCheckBox* CheckBoxNahodnyVyber;
    QSpinBox* edtNahodneVybrat;
    TSkupinaProzrazeni* Prozrazeni;
    TMrizkaPolozek* qxStringGridPolozky;
    QWidget* PanelPrazdny;
    QGroupBox* GroupBoxBody;
    QSpinBox* edtBodyZaSpravnou;
    QSpinBox* edtBodyZaSpatnou;
    QAction* Action_InsRow;
    QAction* Action_DelRow;
    QAction* Action_VyberObrazku;
    QButtonGroup* Usporadani;   // ids are the layouts
    QCheckBox* CheckBoxDrawCaption;
    QLineEdit* edtNadpis;
    QButtonGroup* ZarovnaniNadpisu; // ids are the alignments
    QPushButton* btnCaptionFont;
    QPushButton* btnCaptionTextEffects;
    QButtonGroup* Tvar;         // ids are the check styles
    QSpinBox* edtCheckSize;
    QSpinBox* edtPocetSloupcu;
    QCheckBox* ckbPismoStranky;
    QCheckBox* ckbPruhledne;
    QCheckBox* ckbZalamovat;
    QCheckBox* ckbRamecek;
    TBarevnyVzorek* BarvaPozadiSample;
    QWidget* TabSheetZakladni;
    QWidget* TabSheetPolozky;
    QWidget* TabSheetVzhled;
    TFont Pismo, PismoNadpisu;
    TTextEffects Efekty, EfektyNadpisu;

    void NactiVlastnosti(TbaseMoznosti* komponenta);
    void OKBtnClick() override;
    void RadioGroupVyberClick();
    void RadioGroupBodovaniClick();
    void CheckBoxNahodnyVyberClick();
    // Focus entering and leaving the "Náhodně vybrat" count.
    void edtNahodneVybratEnter();
    void edtNahodneVybratExit();
    void CheckBoxDrawCaptionClick();
    void Action_InsRowExecute();
    void Action_DelRowExecute();
    void Action_VyberObrazkuExecute();

    int PocetPolozek() const;
    const TPicture& Obrazek(int radek) const { return m_obrazky[static_cast<size_t>(radek)]; }
    // A double click on a cell: the picture dialog, or the mark toggled.
    void PoklepNaBunku(int radek, int sloupec);
    // The item of one row moved to another, the rows between shifting by one.
    void PresunPolozku(int z, int na);

private:
    // One function per tab and group, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vytvorZalozkuPolozky();
    void propojMrizku();
    void vytvorZalozkuVzhled();
    QGroupBox* vytvorSkupinuUsporadani();
    QGroupBox* vytvorSkupinuTvaru();
    QGroupBox* vytvorSkupinuNadpisu();
    // The items' own looks: columns, the boxes, the colour, the font and the effects.
    QGridLayout* vytvorVzhledTlacitek();
    // The font or the effects dialog on one of the working copies.
    void vyberPismo(TFont& pismo);
    void vyberEfekty(TTextEffects& efekty);

    QString Bunka(int radek, int sloupec) const;
    void NastavBunku(int radek, int sloupec, const QString& text);
    int PocetSpravnych() const;
    TVstupMoznosti Vstup() const;
    // Shows the tab of the field, makes the cell current, focuses the field and tells why.
    void UkazProblem(const TProblemVstupu<TPoleMoznosti>& problem);
    void AktualizujAkcePolozek();
    void VyberObrazek(int radek);

    // The checks of a count too small or too large: the message and the focus back on the count.
    bool ZkontrolujPocetNahodnych();
    void ZmenaFokusu(QWidget* pred, QWidget* po);

    TbaseMoznosti* m_komponenta = nullptr;
    std::vector<TPicture> m_obrazky;
    bool m_vPoctuNahodnych = false; // the focus is in the count
    bool m_kontrolaPoctu = false;   // its leave check shows a message
    QMetaObject::Connection m_sledovaniFokusu;
};
