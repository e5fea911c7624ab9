#pragma once
// The editor's main window: it holds the test being edited, the editor's one launcher, every
// setting of the environment, the five tool windows and the editor's actions, menus and
// toolbars. Designer and logic code are handed it as their EditorContext.
#include "EditorContext.h"
#include "MagneticDockableFormUnit.h"
#include "NastaveniEditoru.h"
#include "Prostredi.h"

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QActionGroup;
class QToolBar;
class QTimer;
class QVBoxLayout;
class TbaseStranka;
class TDialogyEditoru;
class TImageList;
class TKontejnerTestu;
class TfrmSeznamStranek;
class TfrmPruvodceTestem;
class TStrankaTestu;
class TStrankyKontejneru;
class TIniFile;
class TNapoveda;
class TqxDock;
class TqxMainMenu;
class TqxPopupMenu;
class TqxToolButtonEx;

// The client size the main window takes for its toolbars and the info panel in it.
struct TVelikostOknaVstup {
    struct Lista {
        bool Viditelna = true;
        int Pozice = 0;  // along the dock row
        QSize Velikost;  // the toolbar's size
    };
    std::uint8_t Orientace = 0; // 0 horizontal, 1 vertical
    std::array<Lista, 4> Listy; // Test, Stránka, Ladění, palette
    QSize Dok;                  // the dock's size
    bool InfoPanelVOkne = false; // the info panel is shown and placed in the main window
    int InfoPanelVyska = 0;
    int MalyTitulek = 0;        // the system's small caption height
    int RamDialogu = 0;         // the dialog frame height
    int VyskaDolnihoPanelu = 0; // pnlBottom's height in the vertical layout
};
struct TVelikostOkna {
    QSize Klient;
    int VyskaDolnihoPanelu = 0; // 0 = hidden
};
TVelikostOkna SpocitejVelikostOkna(const TVelikostOknaVstup& vstup);

// A page name the default naming proposes next: "Stranka" and the first free number.
QString DalsiVolneJmenoStranky(const QStringList& jmenaStranek);
// The design class a palette button's Tag hands to the page ("TdesignLabel", ...); empty for
// the arrow and for a Tag of no kind.
QString TridaKomponentyPalety(int tag);

// The palette button that places nothing: the arrow, to select and move components.
inline constexpr int TagSipkyPalety = 1;

class TfrmMain : public TMagneticDockableForm, public EditorContext {
    Q_OBJECT
public:
    // programFolder: where the program, its ini file and its help file lie.
    explicit TfrmMain(const QString& programFolder, const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- fields of the environment (besides those of EditorContext) ----
    bool PruvodceBezi = false;
    int PruvodceX = -1, PruvodceY = -1;
    std::uint8_t NovyStylFormulare = 0;
    bool PrvniZobrazeni = true;
    std::uint8_t HlavOknoOrientaceOkna = 0;
    int PocatekNovychStranekX = 0, PocatekNovychStranekY = 0;
    int DalsiStrankaX = 0, DalsiStrankaY = 0;
    int PosunNoveStranky = 20;
    bool InfoPanelPlovouci = false;
    bool UkladatProstredi = false;
    QString AdresarSablon = QStringLiteral("\\sablony");
    QString AdresarTestu;
    bool HlavOknoNaVrchu = false;
    std::uint8_t ChovaniOken = 0;
    bool MagnetickeOkrajeObrazovky = false;
    bool InfoPanelZobrazen = true, SeznamStranekZobrazen = true;
    bool KontrolaTestuZobrazena = false, SeznamPromennychZobrazen = false;
    QStringList PosledneOtevrene;
    QString EditovanaSablona;
    QKeySequence ZkratkaSmazat, ZkratkaVlozit, ZkratkaVyjmout, ZkratkaKopirovat;

    // ---- paths ----
    QString JmenoIniSouboru() const;
    QString JmenoIniSouboruPruvodce() const;
    QString UplnyAdresarSablon() const;
    const QString& ProgramovaSlozka() const { return m_programFolder; }

    // ---- start, settings, closing ----
    // The first showing's deferred step: settings, layout, mode and the command-line test.
    void NactiProstrediPoZobrazeni();
    void NactiParametry();
    void UlozParametry();
    TParametry Parametry() const;
    void PouzijParametry(const TParametry& p);
    bool LzeUkoncit();

    // ---- environments, recent tests and the settings dialog ----
    int InfoPanelOrientace = 0;         // the info panel's own layout, kept with the environment
    int SezStranekFormatZobrazeni = 3;  // the page list's display format, kept with the environment
    // The window layout as it stands, and a layout applied (the routine that restores one).
    TProstredi StavProstredi();
    void PouzijProstredi(const TProstredi& prostredi);
    // An empty name is the current environment.
    void NactiProstredi(const QString& jmeno);
    void UlozProstredi(const QString& jmeno);
    void UlozProstrediPodJmenem();
    void NactiUlozeneProstredi();
    // Removes a saved environment; the names left.
    QStringList SmazProstredi(const QString& jmeno);
    void PridejPosledneOtevreny(const QString& cesta);
    void ObnovMenuPosledneOtevrenych();
    // The recent test of a menu item; the test is opened by whoever follows OtevritTest.
    void OtevriPosledneOtevreny(QAction* polozka);
    // "Nastavení prostředí": the settings dialog; OK writes "Parametry".
    void NastaveniProstredi();

    // ---- the test ----
    // False when the author kept the open test ("Storno" at its save question).
    bool NovyTest(bool sStrankou);
    // False when the author chose "Storno" at the save question or the save did not succeed:
    // the test then stays open and the command that closed it ends.
    bool ZavriTest();
    // Frees everything of the test without asking.
    void ZavriTestBezDotazu();
    // The test's pages, master page and file operations.
    TKontejnerTestu& Kontejner() { return *m_kontejner; }
    TDokumentTestu& Dokument() const override;
    // Asks for a test file and opens it.
    void OtevriTest();
    // Opens a test by its extension, then offers a higher control level when the test needs it.
    void NahrajTest(const QString& soubor);
    bool UlozTest(bool jako);
    bool UlozTestJako() { return UlozTest(true); }
    void SehrajDohromady();
    void NahrajStranku();
    void UlozStranku();
    void UlozStrankuJako();
    void NastaveniTestu();
    // After an open: the dialog that offers the control level the test needs.
    void AnalyzujUrovenOvladani();

    // ==== modes, control levels and running from the editor (frmMainRezimy.cpp) ====
    // Leaves the current mode (also when it is the new one), tells the page list, enters the new.
    void NastavRezim(std::uint8_t rezim);
    static QString TitulekRezimu(std::uint8_t rezim);
    // The enter and leave routines of modes 1-5; each leave routine sets mode 0 first.
    void ZapniRezimEditaceStranek();
    void VypniRezimEditaceStranek();
    void ZapniRezimEditacePredlohy();
    void VypniRezimEditacePredlohy();
    void ZapniRezimEditaceSablony();
    void VypniRezimEditaceSablony();
    void ZapniRezimBehuTestu();
    void VypniRezimBehuTestu();
    void ZapniRezimPruvodce();
    void VypniRezimPruvodce();
    void UpdateAkciPodleRezimu();
    void NastavUrovenOvladani(std::uint8_t uroven);
    // Runs the open test from its saved file inside the editor; returns when the run has ended.
    void SpustTest();
    // The save gate before a run: true when the file on disk is current (saved now if needed).
    bool UlozTestPredSpustenim(const QString& otazka);
    void ZastavTest();
    // The launcher's notifications during a run.
    void ZmenaPromennych();
    void ZmenaPozice();
    void KonecBehuTestu();
    // ==== end of modes ====

    // ---- layout and behaviour ----
    void NastavOrientaciOkna(std::uint8_t orientace);
    void RozlozeniVodorovne();
    void RozlozeniSvisle();
    void NastavUmisteniInfoPanelu(bool plovouci);
    void InfoPanelDoHlavnihoOkna();
    void InfoPanelPlovouciOkno();
    void UpravVelikostOkna();
    void ZobrazNastrojovouListu(int lista, bool zobrazit);
    void UpdateStavuNastrojovychList(int lista);
    void VychoziPoziceNastrojovychList();
    void UmistiHlavniOknoVlevoNahoru();
    void VychoziRozlozeniOken();
    void VychoziNastaveniInfoPanelu();
    void NastavHlavOknoNaVrchu(bool on);
    void NastavMagnetickeOkrajeObrazovky(bool on);
    void NastavChovaniOken(std::uint8_t chovani);
    void OdpojVsechnaOkna();
    void NakresliIkonuUrovne();

    // ---- tool windows ----
    // The tool window, created on first use (cast it to its class: TfrmKontrolaTestu, ...).
    QWidget* NastrojoveOkno(TNastrojoveOkno okno);
    // Shown: the window exists and is visible.
    bool JeZobrazenoNastrojoveOkno(TNastrojoveOkno okno) const;
    // Shows (true) or closes (false) the window, then updates the actions that follow it.
    void ZobrazNastrojoveOkno(TNastrojoveOkno okno, bool zobrazit);
    void UpdateZobrazeniNastrojovehoOkna(TNastrojoveOkno okno) override;
    QWidget* InfoPanel() { return NastrojoveOkno(noInfoPanel); }
    QWidget* SeznamStranek() { return NastrojoveOkno(noSeznamStranek); }
    QWidget* KontrolaTestu() { return NastrojoveOkno(noKontrolaTestu); }
    QWidget* SeznamPromennych() { return NastrojoveOkno(noSeznamPromennych); }
    QWidget* EditacePrechodu() { return NastrojoveOkno(noEditacePrechodu); }
    bool JeZobrazenaKontrolaTestu() const { return JeZobrazenoNastrojoveOkno(noKontrolaTestu); }
    bool JeZobrazenSeznamPromennych() const { return JeZobrazenoNastrojoveOkno(noSeznamPromennych); }
    bool JeZobrazenaEditacePrechodu() const { return JeZobrazenoNastrojoveOkno(noEditacePrechodu); }
    void ZobrazKontroluTestu(bool zobrazit) { ZobrazNastrojoveOkno(noKontrolaTestu, zobrazit); }
    void ZobrazSeznamPromennych(bool zobrazit) { ZobrazNastrojoveOkno(noSeznamPromennych, zobrazit); }
    void ZobrazEditaciPrechodu(bool zobrazit) { ZobrazNastrojoveOkno(noEditacePrechodu, zobrazit); }
    // Whether the window exists (made and not yet freed).
    bool NastrojoveOknoExistuje(TNastrojoveOkno okno) const;
    // Hides and releases a tool window.
    void UvolniNastrojoveOkno(TNastrojoveOkno okno);
    // Replaces how a tool window is made (the windows of designer/logic/editor register here).
    using TVyrobaOkna = std::function<QWidget*(TfrmMain&)>;
    static void NastavVyrobuOkna(TNastrojoveOkno okno, TVyrobaOkna vyroba);

    // ==== pages, the master page and the palette (frmMainStranky.cpp) ====
    // The design page of that name (the master page under "_Predloha"); none when missing.
    TdesignStranka* NajdiStranku(const QString& jmeno) const;
    bool JePlatneJmenoStranky(const QString& jmeno, QString& zprava) const override;
    QString DalsiVolneJmenoStranky() const;
    // Asks, then removes the page from the test (offering to save it first when it changed).
    void OdstranStrankuZTestu(const QString& jmeno);
    // A new empty page at the next new-page place; NovaPrazdnaStranka also shows it.
    TdesignStranka* VytvorNovouStranku();
    TdesignStranka* NovaPrazdnaStranka();
    void SchovejVsechnyStranky();
    void ZobrazVsechnyStranky();
    void UsporadejViditelneStranky();
    void ObnovStranky();
    void SeznamKoncuAVolaniStranky(const QString& jmenoStranky, QStringList& konce, QStringList& volani) const override;
    int PocetKoncuAVolaniStranky(const QString& jmenoStranky) const;
    bool PredlohaMaTlacitkoNeboBudik() const;
    void ZobrazStranku(const QString& jmeno) override;
    void SchovejStranku(const QString& jmeno) override;
    void PrepniNaStrankuAKomponentu(const QString& jmenoStranky, const QString& jmenoKomponenty) override;
    void ZobrazNahledStranky(const QString& jmeno, int x, int y) override;
    // The master page: made new, removed after a question, removed without one.
    TdesignStranka* VytvorPredlohu();
    void OdstranPredlohu();
    void ZrusPredlohu();
    void VratPaletuNaSipku() override;
    void VyberZPalety(int tag);
    void PovolVsechnyKomponenty();
    void ZakazVsechnyKomponenty();
    // Master-page editing: only the kinds the master page takes (button and countdown at level 2).
    void PovolKomponentyPredlohy();
    void UpdateSeznamStranek();
    void UpdateVybranouStrankuVSeznamu() override;
    void UpdateViditelnostStranky(TdesignStranka* stranka, bool zobrazena) override;
    // The page-list window when it exists; none is made for a refresh.
    TfrmSeznamStranek* existujiciSeznamStranek() const;
    // ==== end of pages ====
    // ==== page templates (frmMainSablony.cpp) ====
    // A new page from a template chosen in the browser.
    void NovaStrankaPodleSablony();
    // A page made from a ".sbl" file: named as a new page, placed, added to the test, shown and
    // made the active page. None when the file could not be read (the error is shown).
    TdesignStranka* VytvorStrankuPodleSablony(const QString& souborSbl);
    // Saves the active page (the template under edit in mode 3) as a template; during template
    // editing the page is then given up and the managing browser comes back.
    void UlozStrankuJakoSablonu();
    // The managing browser; its "Uprav šablonu" starts template editing.
    void SpravaSablon();
    // Template editing (mode 3) of the template of that base name.
    void EditujSablonu(const QString& zaklad);
    // The page of the template under edit; none outside template editing.
    TdesignStranka* StrankaSablony() const;
    QTimer* Timer_PrepniZEditaceSablon() const { return m_timerPrepniZEditaceSablon; }
    // ==== end of page templates ====
    // ==== the test wizard (frmMainPruvodce.cpp) ====
    // The open wizard window, or none.
    QPointer<TfrmPruvodceTestem> Pruvodce;
    // "Nový test s průvodcem": a new test without pages and the wizard beside the editor (mode 5).
    void SpustPruvodce();
    // The wizard's "Konec" buttons.
    void UkonciPruvodce();
    // Keeps the wizard's place, releases it and returns to page editing; what it built stays.
    void ZavriPruvodce();
    // A page of a wizard group: chosen in the template browser and made from its template;
    // none when the author cancelled or the template could not be read (the error was shown).
    TdesignStranka* VyberStrankuPruvodce(const QString& sekce, const QString& titulek, const QString& nadpis);
    // The SMTP server the wizard proposes: "SmtpServer" of "Parametry" in "quilora.ini", else
    // the program's default.
    QString SmtpServerPruvodce() const;
    // ==== end of the test wizard ====
    void NastavInformaci(int pole, const QString& text) override;
    // The variables window shows the variables again (a run's values, a new mode).
    void UpdateSeznamPromennych();
    void EditujPrechody();
    void EditujPrechodyNaPolicku(int sloupec, int radek) override;
    void ZobrazPrechody();
    // Opens the help page of a help context; says so plainly when the help file is missing.
    void ZobrazNapovedu(int kontext);
    QList<QAction*> AkceUprav() const override;
    TNapoveda& Napoveda() { return *m_napoveda; }

    // ---- widgets, found by tests and the gallery ----
    QAction* Akce(const QString& jmeno) const;
    const QList<QAction*>& ActionList1() const { return m_akce; }
    TqxMainMenu* MainMenu_vodorovne() const { return m_menuVodorovne; }
    TqxMainMenu* MainMenu_svisle() const { return m_menuSvisle; }
    TqxMainMenu* AktivniMenu() const;
    TqxDock* qxMainDock() const { return m_dock; }
    QToolBar* NastrojovaLista(int lista) const { return m_listy[static_cast<size_t>(lista)]; }
    QWidget* pnlBottom() const { return m_pnlBottom; }
    TImageList* ImageList_main() const { return m_imagesMain; }
    TImageList* ImageList_main_disabled() const { return m_imagesDisabled; }
    TImageList* ImageList_ikonyTitPruh() const { return m_ikonyUrovne; }
    QTimer* Timer_nactiProstredi() const { return m_timerNactiProstredi; }
    TqxToolButtonEx* PaletaTlacitko(int tag) const;
    // Where the control-level icon was drawn last (bar coordinates); empty before.
    QRect MistoIkonyUrovne() const { return m_mistoIkony; }

signals:
    // The window closed for good: the program ends.
    void Zavreno();
    // The deferred first-showing step has run.
    void ProstrediNacteno();
    // A test file to open (a recent test chosen from the menu).
    void OtevritTest(const QString& cesta);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void vytvorAkce();
    void vytvorMenu();
    // ==== environments (frmMainProstredi.cpp) ====
    void pripravUlozenaOkna(const TProstredi& e);
    void pouzijRozlozeniProstredi(const TProstredi& e);
    void postavDockHostyProstredi(const TProstredi& e);
    void umistiPlovouciOknaProstredi(const TProstredi& e);
    // ==== end of environments ====
    void naplnMenu(TqxMainMenu* bar, bool svisle, const QString& jmenoPosledneOtevrenych);
    void pridejIkonuUrovne(TqxMainMenu* bar, bool svisle);
    void vytvorListy();
    void vytvorPanely();
    void vytvorCasovace();
    void nastavVyrobyOken();
    void vytvorKontejner();
    void vytvorLauncher();
    void nastavVychoziStav();
    void napojZkratkyOken();
    void napojAktualizaciAkci();
    void vytvorObrazky();
    void napojAkce();
    // ==== modes (frmMainRezimy.cpp) ====
    void napojAkceRezimu();
    void vratStrankyNaObrazovku();
    void vymazInformace();
    // ==== end of modes ====
    // ==== page templates (frmMainSablony.cpp) ====
    void napojSablony();
    void prepniZEditaceSablon();
    // ==== end of page templates ====
    void rozlozeni(std::uint8_t orientace);
    // Gives the window the frame of the layout; true when that hid the shown window, which is then
    // shown again at once (`hned`) or by the caller once laid out.
    bool ramecekRozlozeni(std::uint8_t orientace, bool ukazane, bool aktivni, const QPoint& ram, bool hned);
    // The window shown again with its frame at `ram`, and the focus back when it had it.
    void ukazZnovu(const QPoint& ram, bool aktivni);
    void zmenaStayOnTop();
    QWidget* vytvorNastrojoveOkno(TNastrojoveOkno okno);
    QAction* akceOkna(TNastrojoveOkno okno) const;
    // The tool window when it has been made; none is made for asking.
    QWidget* existujiciOkno(TNastrojoveOkno okno) const { return m_okna[okno].data(); }
    // A tool window's place (its frame on the screen): given now when the window is made, kept
    // for it otherwise.
    void umistiNastrojoveOkno(TNastrojoveOkno okno, const QRect& misto);
    // The variables window's mode, likewise.
    void nastavRezimPromennych(int rezim);
    // Pages: the list follows the container; the page actions are wired.
    void pripojStranky();
    // The document's page list changed: the master-page field and the page list follow it.
    void poZmeneSeznamuStranek();
    // Every page takes over the master page as it now stands (made or removed).
    void pouzijPredlohuNaStrankach();
    // Gives each design page the page file the container keeps for it (the container writes it
    // when it reads and saves), so that the page list shows it.
    // Places a new page at the next new-page place and moves that place on.
    void umistiNovouStranku(TdesignStranka& stranka);
    // The new pages' origin below (or beside) the main window's frame.
    void nastavPocatekNovychStranek();
    // The origin again once the frame is known; with the new pages, the untouched pages at the
    // old places follow.
    void posunPocatekNovychStranek(bool sNovymiStrankami);
    // The origin follows the main window while the window manager frames and places it; the
    // first page, untouched, goes along (with the new pages of a new test).
    void sledujPocatekNovychStranek(QPointer<TdesignStranka> prvni, bool sNovymiStrankami);
    // After an open: the first page is the one shown; the master page lays itself out once.
    void poOtevreniTestu();
    // The page of the test whose window is active; none when no page window is.
    TStrankaTestu* aktivniStrankaTestu();

    QString m_programFolder;
    QStringList m_arguments;
    std::unique_ptr<TTestLauncher> m_launcher;
    std::unique_ptr<TNapoveda> m_napoveda;
    std::unique_ptr<TStrankyKontejneru> m_strankyKontejneru;
    std::unique_ptr<TDialogyEditoru> m_dialogyKontejneru;
    std::unique_ptr<TKontejnerTestu> m_kontejner;

    QList<QAction*> m_akce;
    QActionGroup* m_skupinaUrovni = nullptr;
    TImageList* m_imagesMain = nullptr;
    TImageList* m_imagesDisabled = nullptr;
    TImageList* m_imagesDual = nullptr;
    TImageList* m_ikonyUrovne = nullptr;
    TqxMainMenu* m_menuVodorovne = nullptr;
    TqxMainMenu* m_menuSvisle = nullptr;
    TqxPopupMenu* m_popupToolBary = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_panel1 = nullptr;
    TqxDock* m_dock = nullptr;
    std::array<QToolBar*, 4> m_listy{};
    QList<TqxToolButtonEx*> m_paleta;
    std::array<TqxToolButtonEx*, 4> m_tlacitkaOken{}; // transitions, variables, check, page list
    QWidget* m_pnlBottom = nullptr;
    QTimer* m_timerNactiProstredi = nullptr;
    QTimer* m_timerZmenaStayOnTop = nullptr;
    QTimer* m_timerPrepniZEditaceSablon = nullptr;
    std::array<QPointer<QWidget>, PocetNastrojovychOken> m_okna{};
    // What a tool window takes when it is made: a window hidden at start is made only when it is
    // first shown or needed, and must then open where the default layout or the environment put
    // it; an environment saved meanwhile writes these. A released window leaves its own here.
    struct TUlozeneOkno {
        QRect Misto; // the frame on the screen; empty while none was given
        int UndockS = 0, UndockV = 0;
        bool Prilepit = false;
    };
    std::array<TUlozeneOkno, PocetNastrojovychOken> m_ulozenaOkna{};
    int m_rezimPromennych = -1; // none until the first showing
    QRect m_mistoIkony;
    bool m_zavira = false;
    // ==== page templates: the page under template editing, not part of the test (freed first) ====
    std::unique_ptr<TbaseStranka> m_strankaSablony;
};
