#pragma once
// The property dialog of the word problem: place and size, the reveal settings, the given
// values, the font, the points and the right procedures.
#include "v_spolecne.h"

#include "v_tabulka.h"

class QAction;
class QPlainTextEdit;
class QSpinBox;
class TbaseSlovniUloha;

class Tv_slovul_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_slovul_dlg(QWidget* parent = nullptr);

    TSkupinaProzrazeni* Prozrazeni;
    TTabulkaRadku* StringGridUdaje;
    TTabulkaRadku* StringGridZadani;
    QAction* Action_InsRow;
    QAction* Action_DelRow;
    QCheckBox* ckbPismoStranky;
    QSpinBox* edtBodyZaSpravnou;
    QSpinBox* edtBodyZaSpatnou;
    QPlainTextEdit* MemoSpravnePostupy;
    QWidget* TabSheetZakladni;
    QWidget* TabSheetZadani;
    QWidget* TabSheetBody;
    TFont Pismo;

    void NactiVlastnosti(TbaseSlovniUloha* komponenta);
    void OKBtnClick() override;
    // The values check: every value a real number (one empty row passes).
    bool ZkontrolujUdaje();
    void Action_InsRowExecute();
    void Action_DelRowExecute();
    void PageControl1Change();
    void FontBtnClick();

private:
    void vytvorZalozkuZadani();
    void vytvorZalozkuBody();

    QString Bunka(int radek, int sloupec) const;
    void NastavBunku(QTableWidget* mrizka, int radek, int sloupec, const QString& text);
    bool JedenPrazdnyRadek() const;
    QStringList ObsahUdaju() const;

    TbaseSlovniUloha* m_komponenta = nullptr;
    QStringList m_nacteneUdaje;
    QString m_nactenePostupy;
};
