#pragma once
// The transition editor window: the modal editor of a test's transition grid (palette of markers
// dragged into the grid, cell commands, the message line describing the selected cell) and the
// read-only viewer that follows a running test and highlights the cells of its run stack. The
// grid and every rule live in TDefinicePrechodu; the window draws it and forwards the author's
// mouse and keys. It reaches the main window only through the core it is handed (EditorContext).
#include "DefinicePrechodu.h"
#include "qxStringGrid.h"

#include <QDialog>
#include <QPointer>

#include <array>

class EditorContext;
class QAction;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;
class TqxPopupMenu;
class TTestLauncher;
class TfrmEditacePrechodu;
class TSeznamStranekTestu;

// What the grid reads of the open test: the core's pages, master page and setting.
class TStrankyEditoru : public TStrankyProPrechody {
public:
    explicit TStrankyEditoru(const EditorContext& jadro) : m_jadro(jadro) {}
    bool JeStrankaTestu(const QString& jmeno) const override;
    bool PredlohaExistuje() const override;
    void SeznamKoncuAVolaniStranky(const QString& jmeno, QStringList& konce, QStringList& volani) const override;
    bool PrechodyNoveUmisteneStrankyRozvijetINahoru() const override;

private:
    const EditorContext& m_jadro;
};

// One marker as the grid and the palette draw it.
struct TVzhledZnacky {
    int Typ = tpPrazdne;     // kind number of the cell
    QString Jmeno;           // the text the marker shows
    int TypPrechodu = TPrechod::KonecStranky; // a page end is drawn solid, a page call dotted
    bool Vybrano = false;    // pages, returns and the master marker are filled yellow
    QColor BarvaPropojky;    // links and jumps
    QColor Barva = Qt::black;
    int SirkaPera = 1;
};
// Draws the marker inside the rectangle already shrunk for it.
void KresliZnacku(QPainter& p, const QRect& obdelnik, const TVzhledZnacky& z);

// The grid of the window: cells drawn by the window, drags started from a cell, the cell menu.
class TGridPrechodu : public TqxPaintStringGrid {
    Q_OBJECT
public:
    explicit TGridPrechodu(TfrmEditacePrechodu* okno);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TfrmEditacePrechodu* m_okno;
    QPoint m_stisk;
    bool m_mozneTazeni = false;
};

// A box of the palette: paints its marker and starts drags of it.
class TPaletaZnacky : public QWidget {
    Q_OBJECT
public:
    TPaletaZnacky(TfrmEditacePrechodu* okno, TDruhZnacky druh, QWidget* parent);
    TDruhZnacky Druh() const { return m_druh; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TfrmEditacePrechodu* m_okno;
    TDruhZnacky m_druh;
    QPoint m_stisk;
    bool m_mozneTazeni = false;
};

// The link-name dialog: a new link's name, at most 8 characters, an identifier, not yet used.
class TdlgNovePropojeni : public QDialog {
    Q_OBJECT
public:
    TdlgNovePropojeni(const TDefinicePrechodu& definice, QWidget* owner);
    QLineEdit* edtJmenoPropojeni = nullptr;
    QString Jmeno() const;

public slots:
    void accept() override;

private:
    const TDefinicePrechodu& m_definice;
};

// The update dialog: the problems of one cell and the choice to repair it or leave it.
class TdlgAktualizacePrechodu : public QDialog {
    Q_OBJECT
public:
    // Opens where the author last left it (kept in the core), else over its owner.
    TdlgAktualizacePrechodu(const EditorContext& jadro, QWidget* owner);
    // kind 0 a cell (label, column and row, 0-based), 1 the grid as a whole.
    void NastavMistoProblemu(int druh, int sloupec, const QString& popis, int radek);
    QLabel* lblMistoProblemu = nullptr;
    QPlainTextEdit* edtMemo = nullptr;
};

class TfrmEditacePrechodu : public QDialog {
    Q_OBJECT
public:
    // The core of the editor whose transitions the window edits or shows; it keeps the window's
    // place and size and the arrow setting.
    explicit TfrmEditacePrechodu(EditorContext& jadro, QWidget* parent = nullptr);
    ~TfrmEditacePrechodu() override;

    TDefinicePrechodu& Definice() { return m_def; }
    const TDefinicePrechodu& Definice() const { return m_def; }

    // 1 editing, 0 viewing.
    // The window's modes are its grid's: the read-only viewer beside a run, the modal editor.
    static constexpr int RezimProhlizeni = TDefinicePrechodu::RezimProhlizeni;
    static constexpr int RezimEditace = TDefinicePrechodu::RezimEditace;
    void NastavRezim(int rezim);
    int Rezim() const { return m_def.Rezim; }
    void NastavUrovenOvladani(int uroven);
    void NastavZoom(int procent);

    void NaplnSeznamyStranek(const TSeznamStranekTestu& stranky);
    void NactiDefiniciPrechodu(const QStringList& radky, int sloupcu, int radku);
    void UlozDefiniciPrechodu(QStringList& radky, int& sloupcu, int& radku) const;

    void VyberPolicko(int sloupec, int radek);
    // The viewer: the cell of the run's current position becomes the current cell.
    void ZobrazAktualniPozici();
    bool JePoziceVPrubehu(int sloupec, int radek) const;
    // The launcher whose run the viewer follows (its position notifications).
    void SledujBeh(TTestLauncher* launcher);

    void ZobrazHlaseni(const QString& text, int zavaznost);
    void VymazHlaseni();
    QString Hlaseni() const;
    int ZavaznostHlaseni() const { return m_zavaznostHlaseni; }

    void AktualizujPrechody();
    void OdstranPrebytecneRadky();
    void SmazZnacku();

    // ---- what the grid and the palette forward ----
    void KresliPolicko(QPainter& p, const QRect& obdelnik, int sloupec, int radek) const;
    void KresliPoPolickach(QPainter& p) const;
    void KresliPaletu(QPainter& p, TDruhZnacky druh, const QRect& obdelnik) const;
    // Ctrl held with the left button on a cell: the page preview; true when the press goes on.
    bool StiskVGridu(bool ctrl, const QPoint& globalne);
    bool LzeTahnoutZGridu() const;
    void StiskNaPalete(TDruhZnacky druh, bool ctrl, const QPoint& globalne);
    // druh: a palette box, or -1 for the current cell of the grid; false when no drag starts.
    bool ZacniTazeni(int druh);
    void TazeniNad(const QPoint& globalne);
    void Pusteni(const QPoint& globalne);
    bool Tahne() const { return m_tazeni; }
    void ZobrazMenuPolicka(const QPoint& globalne);

    // ---- parts, found by their object names in tests ----
    TGridPrechodu* GridPrechody = nullptr;
    QComboBox* edtNormalniStranka = nullptr;
    QComboBox* edtNavratNaStranku = nullptr;
    QComboBox* edtKonecExistujicihoPropojeni = nullptr;
    QLabel* lblHlaseni = nullptr;
    QLabel* lblPozice = nullptr;
    QSpinBox* edtZoom = nullptr;
    QToolButton* btnSpojniceNekreslit = nullptr;
    QToolButton* btnSpojniceKreslitProVybranePole = nullptr;
    QToolButton* btnSpojniceKreslitVzdy = nullptr;
    TqxPopupMenu* qxPopupMenu_policko = nullptr;
    std::array<TPaletaZnacky*, 6> Paleta{};
    QAction* Action_UkazatNahledStranky = nullptr;
    QAction* Action_SmazatPolicko = nullptr;
    QAction* Action_PridejRadekPred = nullptr;
    QAction* Action_PridejRadekZa = nullptr;
    QAction* Action_OdstranPrazdnyRadek = nullptr;
    QAction* Action_PridejSloupecZa = nullptr;
    QAction* Action_PridejSloupecPred = nullptr;
    QAction* Action_OdstranPrazdnySloupec = nullptr;
    QAction* Action_OdstranPrebytecneRadky = nullptr;
    QAction* Action_AktualizacePrechodu = nullptr;
    // The delete items of the cell menu, by marker kind (TDruhZnacky).
    std::array<QAction*, 6> PolozkySmazat{};
    QAction* PolozkaNahled = nullptr;

    // The cell that was current before the last selection.
    int PredchoziSloupec = 0;
    int PredchoziRadek = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void vytvorAkce();
    void vytvorOkno();
    // The window is built one bar or group at a time, top to bottom.
    QWidget* vytvorPaletu();
    QWidget* vytvorSloupecPalety(QWidget* obsah, int i, QComboBox** seznam);
    QLayout* vytvorRadekHlaseni();
    QLayout* vytvorSpodniListu();
    void pridejTlacitkaSpojnic(QHBoxLayout* spodek);
    void pridejOKStorno(QHBoxLayout* spodek);
    void vytvorMenuPolicka();
    void obnovGrid();
    void aktualizujAkce();
    void priZmeneBunky(int sloupec, int radek, int predSloupec, int predRadek);
    void naplnSeznamPropojek();
    bool zadejJmenoPropojeni(QString& jmeno);
    QRect obdelnikPolicka(int sloupec, int radek) const;
    bool polickoNa(const QPoint& globalne, int& sloupec, int& radek) const;
    bool testTazeni(int sloupec, int radek, QString& duvod) const;
    void konecTazeni();
    void nahledNaPolicku(int sloupec, int radek, const QPoint& globalne);
    void nastavKdySipky(int kdy);
    int kdySipky() const;
    QString jmenoPalety(TDruhZnacky druh) const;

    EditorContext& m_jadro;
    TStrankyEditoru m_stranky;
    TDefinicePrechodu m_def;
    QPointer<TTestLauncher> m_launcher;
    QWidget* m_panelPalety = nullptr;
    QWidget* m_boxPropojka = nullptr;
    QWidget* m_boxKonecPropojeni = nullptr;
    QWidget* m_oddelovacSpojnic = nullptr;
    QWidget* m_btnOK = nullptr;
    QWidget* m_btnStorno = nullptr;
    std::array<QLabel*, 3> m_ikony{};
    QButtonGroup* m_spojnice = nullptr;
    QAction* m_oddelovacNahledu = nullptr;
    QAction* m_oddelovacSloupcu = nullptr;
    int m_zavaznostHlaseni = -1;
    int m_kdySipky = 1;
    // A drag in progress: a palette box or -1 for a marker or transition of the grid.
    bool m_tazeni = false;
    int m_druhTazeni = -1;
    bool m_prijmout = false;
    bool m_aktualizuji = false;
};
