#pragma once
// "Nastavení prostředí": the editor's settings in five tabs. The dialog only copies values
// between its controls and the settings (TParametry); the main window applies them through its
// setters and writes "Parametry" after OK. Settings the control level hides keep their values.
#include "NastaveniEditoru.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TqxBackgroundImage;
class TZalozky;

class TdlgParametryProstredi : public QDialog {
    Q_OBJECT
public:
    explicit TdlgParametryProstredi(std::uint8_t uroven, QWidget* parent = nullptr);

    // The tabs: 0 "Prostředí", 1 "Editace stránek", 2 "Šablony stránek", 3 "Seznam akcí",
    // 4 "Přechody mezi stránkami".
    enum Zalozka { zProstredi, zEditaceStranek, zSablonyStranek, zAkce, zPrechody };

    std::uint8_t UrovenOvladani() const { return m_uroven; }
    void NastavUrovenOvladani(std::uint8_t uroven);
    // Every control takes its setting (the dialog's showing).
    void Nacti(const TParametry& p);
    // The controls back into the settings (OK); what no control decides stays as it was.
    void Uloz(TParametry& p) const;

    TZalozky* PageControl1() const { return m_zalozky; }
    // A control by its object name ("CheckBoxGridVisible", "EditRoztec", ...).
    template <class T>
    T* Prvek(const char* jmeno) const
    {
        return findChild<T*>(QString::fromLatin1(jmeno));
    }
    TqxBackgroundImage* BarvaMrizkySample() const { return m_barvaMrizky; }
    TqxBackgroundImage* BarvaRameckuSample() const { return m_barvaRamecku; }
    QPushButton* OKBtn() const { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* tabProstredi();
    QWidget* tabEditaceStranek();
    QWidget* tabSablony();
    QWidget* tabAkce();
    QWidget* tabPrechody();
    void chovaniOkenZmena();
    void vyberBarvu(TqxBackgroundImage* vzorek);

    std::uint8_t m_uroven = 1;
    TZalozky* m_zalozky;
    QGroupBox* m_chovaniOken = nullptr;
    QRadioButton* m_normalni = nullptr;
    QRadioButton* m_dokovani = nullptr;
    QRadioButton* m_magneticka = nullptr;
    QCheckBox* m_magnetickaObrazovka = nullptr;
    QCheckBox* m_oznacitPredlohu = nullptr;
    QSpinBox* m_roztec = nullptr;
    TqxBackgroundImage* m_barvaMrizky = nullptr;
    TqxBackgroundImage* m_barvaRamecku = nullptr;
    QRadioButton* m_strom = nullptr;
    QRadioButton* m_ikonou = nullptr;
    std::array<QRadioButton*, 3> m_prazdnaPole{};
    std::array<QRadioButton*, 3> m_sipky{};
    QPushButton* m_ok;
};
