#pragma once
// The property dialog of a button: position, size, name, visibility in the test, the text with
// its font, effects and colour, the shape, the glyph and the button's action list. Everything is
// edited on copies; only an accepted OK writes the button.
#include "Picture.h"
#include "TextEffects.h"
#include "v_spolecne.h"

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TbaseButton;
class TbaseStranka;
class TqxBackgroundImage;

class Tv_tlacitko_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_tlacitko_dlg(QWidget* parent = nullptr);
    ~Tv_tlacitko_dlg() override;

    // The page whose components the action dialogs offer; NactiVlastnosti sets the button's page.
    TbaseStranka* StrankaProAkce = nullptr;

    void NactiVlastnosti(TbaseButton* button);
    // Checks every field; only then writes the component and closes with 1.
    void OKBtnClick() override;
    QWidget* tabZakladni;
    QLineEdit* edtText;
    QPushButton* FontBtn;
    QPushButton* EfektBtn;
    QCheckBox* CheckBoxPismoStranky;
    QPushButton* btnBarvaTlacitka;
    TqxBackgroundImage* BarvaTlacitkaSample;
    std::array<QToolButton*, 8> btnShape{};
    QLabel* lblNastaveni;
    QSpinBox* edtNastaveni;
    QCheckBox* CheckBoxAntialiasing;
    QPushButton* ObrazekBtn;
    QSpinBox* edtNumGlyphs;
    std::array<QToolButton*, 4> btnLayout{};
    QWidget* tabVzhled;
    QWidget* tabAkce;

    // The shape rule: the setting's label, hint and visibility follow the chosen shape.
    void NastavTvar(int tvar);
    int Tvar() const;
    int Rozmisteni() const;
    const TFont& Pismo() const { return m_font; }
    TColor Barva() const { return m_barva; }

    void FontBtnClick();
    void EfektBtnClick();
    void BarvaClick();
    void ObrazekBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The groups of the tab "Vzhled", one function each.
    QGroupBox* vytvorSkupinuTextu();
    QGroupBox* vytvorSkupinuTvaru();
    QGroupBox* vytvorSkupinuObrazku();

    TbaseButton* m_button = nullptr;
    TFont m_font;
    bool m_fontZmenen = false;
    TTextEffects m_efekty;
    TColor m_barva = clBtnFace;
    TPicture m_glyph;
    bool m_glyphZmenen = false;
    int m_nactenySklon = 0, m_nactenyPocet = 0;
    QButtonGroup* m_tvary;
    QButtonGroup* m_rozmisteni;
    std::unique_ptr<TEditorAkciDialogu> m_akce;
    bool m_akceNacteny = false;
};
