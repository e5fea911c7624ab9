#pragma once
// The property dialog of an image: position, size, name, visibility in the test, and either a
// picture (loaded, saved, cut, copied, pasted, cleared, placed, made transparent with a colour
// picked by an eyedropper) or a colour fill. It works on a copy of the picture; only an
// accepted OK writes the image.
#include "Picture.h"
#include "v_spolecne.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpinBox;
class QPushButton;
class QToolBar;
class TbaseImage;
class TqxBackgroundImage;

class Tv_image_dlg : public Tv_dialog_komponenty {
    Q_OBJECT
public:
    explicit Tv_image_dlg(QWidget* parent = nullptr);
    ~Tv_image_dlg() override;

    void NactiVlastnosti(TbaseImage* image);
    // Checks every field; only then writes the component and closes with 1.
    void OKBtnClick() override;
    // The picture changed: commands, size label, placement boxes and the picture area follow.
    virtual void AktualizujAkceObrazku();

    const TPicture& Obrazek() const { return m_obrazek; }
    const QString& JmenoSouboru() const { return m_jmenoSouboru; }
    bool VyberPruhledneBarvy() const { return m_vyberBarvy; }
    QWidget* tabZakladni;
    QCheckBox* CheckBoxAutoSize;
    QRadioButton* rdbTypObrazek;
    QRadioButton* rdbTypPrechod;
    QWidget* tabObrazek;
    QWidget* tabPrechod;
    QLabel* SizeLabel;
    QWidget* PozadiPaintBox;
    QWidget* ObrazekPaintBox;
    QCheckBox* CheckBoxStretch;
    QCheckBox* CheckBoxCenter;
    QCheckBox* CheckBoxTransparent;
    QCheckBox* CheckBoxTiledImage;
    QAction* Action_NahratZDisku;
    QAction* Action_UlozitNaDisk;
    QAction* Action_Cut;
    QAction* Action_Copy;
    QAction* Action_Paste;
    QAction* Action_VymazatObrazek;
    QAction* Action_PruhlednaBarva;
    // The fill styles from SingleColor to OutSpread, with their samples and panels.
    std::array<QRadioButton*, 8> rdbVypln{};
    std::array<TqxBackgroundImage*, 8> vzorkyVyplne{};
    std::array<QFrame*, 8> panelyVyplne{};
    QPushButton* BackgroundColorBitBtn;
    TqxBackgroundImage* BackgroundColorSample;
    QPushButton* SpreadColorBitBtn;
    TqxBackgroundImage* SpreadColorSample;
    QSpinBox* GradientStepsEdit;

    void Nahrat();
    void Ulozit();
    void Vyjmout();
    void Kopirovat();
    void Vlozit();
    void Vymazat();
    // A left press on the picture area at a point of it while the transparent colour is picked.
    void VyberBarvu(QPoint bod);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* event) override;

private:
    // One function per tab and part, in the order the author meets them.
    void vytvorZalozkuZakladni();
    void vytvorZalozkuObrazek();
    QToolBar* vytvorNastrojeObrazku();
    // The framed preview: the checkerboard under the picture.
    QFrame* vytvorNahledObrazku();
    void vytvorZalozkuPrechod();
    // The i-th fill: its sample in a raised panel and its choice below it.
    void vytvorVypln(QGridLayout* mrizka, size_t i);
    QHBoxLayout* vytvorBarvyPrechodu();
    // The colour dialog on a gradient colour; the samples follow the chosen one.
    void vyberBarvuPrechodu(TqxBackgroundImage* vzorek);

    void typClick();
    void vyplnClick();
    void obnovPanely();
    void umisteniClick(QCheckBox* box);
    void tiledClick();
    void autoSizeClick();
    void pruhlednostPodleDruhu();
    void barvyDoVzorku();
    void nastavVyberBarvy(bool ano);
    int vyplneno() const;

    TbaseImage* m_image = nullptr;
    TPicture m_obrazek;
    bool m_obrazekZmenen = false;
    QString m_jmenoSouboru;
    bool m_vyberBarvy = false;
    // The boxes' states right after reading: a box left so keeps the image's own value.
    std::array<bool, 5> m_nactenePolicka{};
    int m_nactenePocetKroku = 0;
    int m_nactenyStyl = 0;
    int stylZDialogu() const;
};
