#pragma once
// A window layout ("prostředí") as "quilora.ini" keeps it: the main window, the four toolbars,
// the tool windows and, under the docking behaviour, the dock hosts with the windows they hold.
// The current layout lives in section "Prostredi", a named one under the name and "-" before
// every section of its own. Reading gives the default of every key that is missing or no
// number; nothing read here can make the editor divide by zero or index outside a list.
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TIniFile;

struct TDockHostProstredi {
    bool Viditelny = true;
    QRect Misto;         // left, top, width, height
    QStringList Okna;    // component names of the docked windows, in their order
    bool operator==(const TDockHostProstredi&) const = default;
};

struct TProstredi {
    struct Lista {
        bool Zobrazena = true;
        int X = 0; // position along its dock row
        int Y = 0; // dock row
        bool operator==(const Lista&) const = default;
    };
    struct Okno {
        bool Zobrazeno = false;
        QRect Misto;
        int UndockS = 0, UndockV = 0;
        bool Prilepit = false;
        bool operator==(const Okno&) const = default;
    };
    static Okno zobrazene()
    {
        Okno o;
        o.Zobrazeno = true;
        return o;
    }

    int ChovaniOken = 0;
    int HlavOknoOrientaceOkna = 0;
    bool HlavOknoNaVrchu = false;
    QRect HlavOkno;
    bool HlavOknoPrilepit = false;
    std::array<Lista, 4> Listy; // Test, Stránka, Ladění testu, palette
    Okno SezStranek = zobrazene();
    int SezStranekFormatZobrazeni = 3;
    int InfoPanelOrientace = 0;
    bool InfoPanelPlovouci = true; // key "InfoPanelVHlOkne"
    Okno InfoPanel = zobrazene();
    Okno KontrolaTestu;
    Okno SezPromennych;
    int EditacePrechoduX = -1, EditacePrechoduY = -1, EditacePrechoduS = 640, EditacePrechoduV = 507;
    int AktualizacePrechoduX = -1, AktualizacePrechoduY = -1;
    // Docking behaviour only.
    std::vector<TDockHostProstredi> ConjoinHosty;
    std::vector<TDockHostProstredi> TabHosty;

    bool operator==(const TProstredi&) const = default;

    // sirkaTest, sirkaStranka: the toolbars' widths now, the defaults of the positions of the
    // "Stránka" and "Ladění testu" toolbars.
    static TProstredi Cti(const TIniFile& ini, const QString& jmeno, int sirkaTest = 0, int sirkaStranka = 0);
    void Zapis(TIniFile& ini, const QString& jmeno) const;
};

// The prefix of an environment's sections: empty for the current one, else the name and "-".
QString PrefixProstredi(const QString& jmeno);

// Names of the saved environments (section "UlozenaProstredi"), in file order.
inline const QString SekceUlozenaProstredi = QStringLiteral("UlozenaProstredi");
QStringList CtiUlozenaProstredi(const TIniFile& ini);
void ZapisUlozenaProstredi(TIniFile& ini, const QStringList& jmena);
// The saved names once a name is added; a name that differs from a saved one only in letter
// case (leading blanks ignored) takes its place.
QStringList PridejJmenoProstredi(const QStringList& jmena, const QString& jmeno);
// The saved name a new name would overwrite (compared without regard to case and leading blanks); empty when none.
QString ExistujiciJmenoProstredi(const QStringList& jmena, const QString& jmeno);
// Removes a named environment: its name and every section of its own.
void SmazProstrediVIni(TIniFile& ini, const QString& jmeno);
