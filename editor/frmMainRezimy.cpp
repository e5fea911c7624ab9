// The main window's modes, control levels and the run of a test inside the editor.
//
// Each mode has an enter and a leave routine; NastavRezim runs the leave routine of the mode in
// force and then the enter routine of the new one, so a mode never begins with the state of the
// one before it half applied. A run works from the saved file only: the save gate makes the file
// current first, and the design pages stay hidden while the launcher shows its own pages.
#include "frmMainUnit.h"

#include "KontejnerTestu.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "WinPath.h"
#include "d_schranka.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "frmInfoPanelUnit.h"
#include "frmKontrolaTestuUnit.h"
#include "frmMainAkce.h"
#include "frmSeznamPromennychUnit.h"
#include "frmSeznamStranekUnit.h"
#include "qxAdvancedFormUnit.h"
#include "qxMainMenu.h"
#include "qxToolButtonEx.h"

#include <QAction>

namespace {

// Runs one save of the container; an error it raised is shown and counts as not saved.
template <typename F>
bool ulozeni(F&& f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        ShowDlgMsg(ZpravaChyby(e), dmkError, dmbOK);
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- switching modes

QString TfrmMain::TitulekRezimu(std::uint8_t rezim)
{
    switch (rezim) {
    case reEditaceStranek:
        return Texty::sRezim1;
    case reEditacePredlohy:
        return Texty::sRezim2;
    case reEditaceSablony:
        return Texty::sRezim3;
    case reBehTestu:
        return Texty::sRezim4;
    case rePruvodce:
        return Texty::sRezim5;
    default:
        return Texty::sRezim0;
    }
}

void TfrmMain::NastavRezim(std::uint8_t rezim)
{
    if (rezim > rePruvodce)
        return;
    // 1. Leaving the mode in force, also when it is the new one.
    switch (RezimEditoru) {
    case reEditaceStranek:
        VypniRezimEditaceStranek();
        break;
    case reEditacePredlohy:
        VypniRezimEditacePredlohy();
        break;
    case reEditaceSablony:
        VypniRezimEditaceSablony();
        break;
    case reBehTestu:
        VypniRezimBehuTestu();
        break;
    case rePruvodce:
        VypniRezimPruvodce();
        break;
    default:
        break;
    }
    // 2. The page list learns the mode now in force; what it shows or hides meanwhile is not
    // what the author chose to see.
    const bool seznamZobrazen = SeznamStranekZobrazen;
    if (TfrmSeznamStranek* seznam = existujiciSeznamStranek())
        seznam->NastavRezim(RezimEditoru);
    SeznamStranekZobrazen = seznamZobrazen;
    // 3. Entering the new one.
    switch (rezim) {
    case reEditaceStranek:
        ZapniRezimEditaceStranek();
        break;
    case reEditacePredlohy:
        ZapniRezimEditacePredlohy();
        break;
    case reEditaceSablony:
        ZapniRezimEditaceSablony();
        break;
    case reBehTestu:
        ZapniRezimBehuTestu();
        break;
    case rePruvodce:
        ZapniRezimPruvodce();
        break;
    default:
        break;
    }
    // 4.
    UpdateAkciPodleRezimu();
    UpdateSeznamPromennych();
}

void TfrmMain::vymazInformace()
{
    // All six, the master-page field too: page editing sets it again when it comes back.
    if (auto* info = qobject_cast<TfrmInfoPanel*>(InfoPanel()))
        info->VymazInformace();
    else
        for (int pole = 0; pole < 6; ++pole)
            NastavInformaci(pole, QString());
}

// ---------------------------------------------------------------- 1 page editing

void TfrmMain::ZapniRezimEditaceStranek()
{
    RezimEditoru = reEditaceStranek;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    Akce(QStringLiteral("Action_EditovatPredlohuStranek"))->setChecked(false);
    Akce(QStringLiteral("Action_EditovatStrankyTestu"))->setChecked(true);
    PovolVsechnyKomponenty();
    ZobrazNastrojoveOkno(noSeznamStranek, SeznamStranekZobrazen);
    ZobrazKontroluTestu(KontrolaTestuZobrazena);
    if (InfoPanelPlovouci)
        ZobrazNastrojoveOkno(noInfoPanel, InfoPanelZobrazen);
    // A docked variables window is shown anew so that its host lays it out again.
    if (NastrojoveOknoExistuje(noSeznamPromennych))
        if (auto* promenne = qobject_cast<TDockableForm*>(m_okna[noSeznamPromennych].data());
            promenne && !promenne->Floating() && JeZobrazenSeznamPromennych()) {
            ZobrazSeznamPromennych(false);
            ZobrazSeznamPromennych(true);
        }
    NastavInformaci(5, m_kontejner->PredlohaExistuje() ? Texty::sPredlohaAno : Texty::sPredlohaNe);
    vratStrankyNaObrazovku();
    UpdateSeznamStranek();
}

void TfrmMain::VypniRezimEditaceStranek()
{
    RezimEditoru = reZadny;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    Akce(QStringLiteral("Action_EditovatPredlohuStranek"))->setChecked(false);
    Akce(QStringLiteral("Action_EditovatStrankyTestu"))->setChecked(false);
    ZakazVsechnyKomponenty();
    KontrolaTestuZobrazena = JeZobrazenaKontrolaTestu();
    SeznamStranekZobrazen = JeZobrazenoNastrojoveOkno(noSeznamStranek);
    InfoPanelZobrazen = JeZobrazenoNastrojoveOkno(noInfoPanel);
    SeznamPromennychZobrazen = JeZobrazenSeznamPromennych();
    // Each page remembers whether it was shown, and the active one that it was; the program
    // hides them, which the page list is not told of.
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i) {
        TdesignStranka* stranka = m_kontejner->DesignovaStranka(i);
        if (!stranka)
            continue;
        if (stranka->isVisible()) {
            stranka->PriNavratu = stranka == AktivniStranka ? TdesignStranka::TNavrat::Aktivni
                                                            : TdesignStranka::TNavrat::Zobrazena;
            TFormUpdateGuard guard(*stranka);
            stranka->hide();
        } else {
            stranka->PriNavratu = TdesignStranka::TNavrat::Schovana;
        }
    }
}

void TfrmMain::vratStrankyNaObrazovku()
{
    TdesignStranka* aktivni = nullptr;
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i) {
        TdesignStranka* stranka = m_kontejner->DesignovaStranka(i);
        if (!stranka)
            continue;
        TFormUpdateGuard guard(*stranka);
        if (stranka->PriNavratu == TdesignStranka::TNavrat::Schovana) {
            stranka->hide();
        } else {
            stranka->PouzijPredlohu();
            stranka->show();
            if (stranka->Selector && stranka->Selector->SelectedControl)
                stranka->Selector->SelectControl(stranka->Selector->SelectedControl);
            if (stranka->PriNavratu == TdesignStranka::TNavrat::Aktivni)
                aktivni = stranka;
        }
        stranka->PriNavratu = TdesignStranka::TNavrat::Schovana;
    }
    if (aktivni) {
        aktivni->raise();
        aktivni->activateWindow();
    }
}

// ---------------------------------------------------------------- 2 master-page editing

void TfrmMain::ZapniRezimEditacePredlohy()
{
    RezimEditoru = reEditacePredlohy;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    Akce(QStringLiteral("Action_EditovatPredlohuStranek"))->setChecked(true);
    PovolKomponentyPredlohy();
    if (TfrmSeznamStranek* seznam = existujiciSeznamStranek())
        seznam->NastavRezim(reEditacePredlohy);
    if (!m_kontejner->PredlohaExistuje() && m_kontejner->TestOtevren())
        VytvorPredlohu();
    if (TdesignStranka* predloha = m_kontejner->DesignovaPredloha())
        predloha->show();
}

void TfrmMain::VypniRezimEditacePredlohy()
{
    RezimEditoru = reZadny;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    ZakazVsechnyKomponenty();
    Akce(QStringLiteral("Action_EditovatPredlohuStranek"))->setChecked(false);
    if (TStrankaTestu* predloha = m_kontejner->Predloha())
        predloha->Stranka->hide();
}

// ---------------------------------------------------------------- 3 template editing

void TfrmMain::ZapniRezimEditaceSablony()
{
    RezimEditoru = reEditaceSablony;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    ZobrazNastrojoveOkno(noSeznamStranek, false);
    ZobrazKontroluTestu(false);
    vymazInformace();
    PovolVsechnyKomponenty();
}

void TfrmMain::VypniRezimEditaceSablony()
{
    RezimEditoru = reZadny;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    ZakazVsechnyKomponenty();
    EditovanaSablona.clear();
    // The page of a template under edit belongs to no test: it goes with the mode.
    m_strankaSablony.reset();
}

// ---------------------------------------------------------------- 4 a test runs

void TfrmMain::ZapniRezimBehuTestu()
{
    RezimEditoru = reBehTestu;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    // The run's pages live beside the editor's windows: the editor's edit keys must not reach
    // them (Delete in a pupil's edit line is the pupil's).
    ZkratkaSmazat = Akce(QStringLiteral("Action_Delete"))->shortcut();
    ZkratkaVlozit = Akce(QStringLiteral("Action_Paste"))->shortcut();
    ZkratkaVyjmout = Akce(QStringLiteral("Action_Cut"))->shortcut();
    ZkratkaKopirovat = Akce(QStringLiteral("Action_Copy"))->shortcut();
    for (const char* a : {"Action_Delete", "Action_Paste", "Action_Cut", "Action_Copy"})
        Akce(QString::fromLatin1(a))->setShortcut(QKeySequence());
    ZakazVsechnyKomponenty();
    auto* promenne = qobject_cast<TfrmSeznamPromennych*>(existujiciOkno(noSeznamPromennych));
    if (!promenne || promenne->Floating()) {
        nastavRezimPromennych(rpAktualniHodnoty);
    } else {
        ZobrazSeznamPromennych(false);
        nastavRezimPromennych(rpAktualniHodnoty);
        if (SeznamPromennychZobrazen)
            ZobrazSeznamPromennych(true);
    }
    ZobrazNastrojoveOkno(noSeznamStranek, false);
    ZobrazKontroluTestu(false);
    vymazInformace();
}

void TfrmMain::VypniRezimBehuTestu()
{
    RezimEditoru = reZadny;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    Akce(QStringLiteral("Action_Delete"))->setShortcut(ZkratkaSmazat);
    Akce(QStringLiteral("Action_Paste"))->setShortcut(ZkratkaVlozit);
    Akce(QStringLiteral("Action_Cut"))->setShortcut(ZkratkaVyjmout);
    Akce(QStringLiteral("Action_Copy"))->setShortcut(ZkratkaKopirovat);
    nastavRezimPromennych(rpEditace);
    if (NastrojoveOknoExistuje(noEditacePrechodu)) {
        UvolniNastrojoveOkno(noEditacePrechodu);
        UpdateZobrazeniPrechodu();
    }
    ZakazVsechnyKomponenty();
}

// ---------------------------------------------------------------- 5 wizard

void TfrmMain::ZapniRezimPruvodce()
{
    RezimEditoru = rePruvodce;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    ZobrazNastrojoveOkno(noSeznamStranek, false);
    ZobrazKontroluTestu(false);
    ZobrazSeznamPromennych(false);
    PovolVsechnyKomponenty();
}

void TfrmMain::VypniRezimPruvodce()
{
    UpdateSeznamStranek();
    RezimEditoru = reZadny;
    setWindowTitle(TitulekRezimu(RezimEditoru));
    ZakazVsechnyKomponenty();
}

// ---------------------------------------------------------------- actions by mode

void TfrmMain::UpdateAkciPodleRezimu()
{
    const auto& popisy = PopisyAkciEditoru();
    const bool maStranku = AktivniStranka != nullptr;
    for (size_t i = 0; i < popisy.size() && i < static_cast<size_t>(m_akce.size()); ++i) {
        const bool povolena = AkceJePovolena(
            popisy[i], {RezimEditoru, m_kontejner->TestOtevren(), maStranku, m_kontejner->PredlohaExistuje()});
        if (m_akce[static_cast<int>(i)]->isEnabled() != povolena)
            m_akce[static_cast<int>(i)]->setEnabled(povolena);
    }
    // The edit commands need more than a page: a selected component to cut, copy or delete, a
    // component of this system on the clipboard to paste.
    const bool vybrana = maStranku && AktivniStranka->Selector && AktivniStranka->Selector->SelectedControl;
    for (const char* jmeno : {"Action_Cut", "Action_Copy", "Action_Delete"})
        if (QAction* a = Akce(QString::fromLatin1(jmeno)); a->isEnabled() && !vybrana)
            a->setEnabled(false);
    if (QAction* a = Akce(QStringLiteral("Action_Paste")); a->isEnabled() && !TqxClipboard::MaKomponentu())
        a->setEnabled(false);
    const bool recent = RezimEditoru <= reEditacePredlohy;
    for (TqxMainMenu* bar : {m_menuVodorovne, m_menuSvisle})
        for (auto* sub : bar->findChildren<TqxPopupMenu*>())
            if (sub->objectName().startsWith(QLatin1String("PosledneOtevreneSouborySubMenu")))
                sub->menuAction()->setEnabled(recent);
    // The window buttons: transitions, variables, test check, page list. The variables button
    // follows the window's own action, which needs no open test.
    const std::array<const char*, 4> akce{"Action_DefinicePrechodu", "Action_UkazSeznamPromennych",
                                          "Action_UkazKontrolaTestu", "Action_UkazSeznamStranek"};
    for (size_t i = 0; i < 4; ++i)
        m_tlacitkaOken[i]->setEnabled(Akce(QString::fromLatin1(akce[i]))->isEnabled());
}

void TfrmMain::napojAkceRezimu()
{
    auto na = [this](const char* jmeno, auto&& handler) {
        connect(Akce(QString::fromLatin1(jmeno)), &QAction::triggered, this, handler);
    };
    na("Action_EditovatStrankyTestu", [this] { NastavRezim(reEditaceStranek); });
    na("Action_EditovatPredlohuStranek", [this] { NastavRezim(reEditacePredlohy); });
    na("Action_UrovenOvladaniZacatecnik", [this] { NastavUrovenOvladani(uoZacatecnik); });
    na("Action_UrovenOvladaniStandard", [this] { NastavUrovenOvladani(uoStandard); });
    na("Action_UrovenOvladaniExpert", [this] { NastavUrovenOvladani(uoExpert); });
    na("Action_RunTest", [this] { SpustTest(); });
    // The edit commands go to the active page, as the window messages of cut, copy and paste
    // would (delete is the page services'); the page ignores them without a selected component.
    na("Action_Cut", [this] {
        if (AktivniStranka)
            AktivniStranka->VyjmiKomponentu();
    });
    na("Action_Copy", [this] {
        if (AktivniStranka)
            AktivniStranka->KopirujKomponentu();
    });
    na("Action_Paste", [this] {
        if (AktivniStranka)
            AktivniStranka->VlozKomponentu();
    });
    na("Action_StopTest", [this] { ZastavTest(); });
}

// ---------------------------------------------------------------- control levels

void TfrmMain::NastavUrovenOvladani(std::uint8_t uroven)
{
    if (uroven == UrovenOvladani || uroven > uoExpert)
        return;
    // 1. The level, and the tool windows that follow it; one made later reads it when made.
    UrovenOvladani = uroven;
    if (auto* info = qobject_cast<TfrmInfoPanel*>(existujiciOkno(noInfoPanel)))
        info->NastavUrovenOvladani(uroven);
    if (TfrmSeznamStranek* seznam = existujiciSeznamStranek())
        seznam->NastavUrovenOvladani(uroven);
    if (auto* promenne = qobject_cast<TfrmSeznamPromennych*>(existujiciOkno(noSeznamPromennych)))
        promenne->NastavUrovenOvladani(uroven);
    if (auto* kontrola = qobject_cast<TfrmKontrolaTestu*>(existujiciOkno(noKontrolaTestu)))
        kontrola->NastavUrovenOvladani(uroven);
    // 2. The dock keeps PopupMenu_ToolBary at every level (set when the dock was made).
    // 3. What the level hides or shows again, and what the beginner cannot choose.
    auto ukaz = [this](std::initializer_list<const char*> jmena, bool zobrazit) {
        for (const char* j : jmena) {
            QAction* a = Akce(QString::fromLatin1(j));
            if (zobrazit)
                ZobrazPrvekUrovne(a);
            else
                SkryjPrvekUrovne(a);
        }
    };
    ukaz({"Action_UkazInfoPanel"}, uroven >= uoStandard);
    ukaz({"Action_SablonyStranek", "Action_UlozitStrankuJakoSablonu"}, uroven == uoExpert);
    ukaz({"Action_Prostredi_Nacti", "Action_Prostredi_Uloz", "Action_HlOkno_VzdyNavrchu",
          "Action_OddelovacVSubMenuHlOkno", "Action_OddelovacVSubMenuProstredi", "Action_SubMenuInformacniPanel",
          "Action_SehratDohromady", "Action_NastrojoveListySubMenu", "Action_EditovatPredlohuStranek",
          "Action_EditovatStrankyTestu", "Action_OdstranitPredlohuStranek", "Action_NahratStranku",
          "Action_UlozitStranku", "Action_UlozitStrankuJako"},
         uroven >= uoStandard);
    if (uroven == uoZacatecnik) {
        NastavChovaniOken(fbhStandard);
        UpravNastaveniNavrhu([](TNastaveniNavrhu& n) {
            const TNastaveniNavrhu vychozi;
            n.OznacovatKomponentyPredlohy = true;
            n.ZnazorneniRidicichStruktur = vychozi.ZnazorneniRidicichStruktur;
            n.VzhledPrazdnehoPolickaDefPrechodu = vychozi.VzhledPrazdnehoPolickaDefPrechodu;
            n.PrechodyNoveUmisteneStrankyRozvijetINahoru = false;
            n.PrechodyKreslitHraniciDvouSloupcu = false;
        });
        NastavUmisteniInfoPanelu(false);
        ZobrazNastrojoveOkno(noInfoPanel, true);
    }
    const char* zaskrtnuta[3] = {"Action_UrovenOvladaniZacatecnik", "Action_UrovenOvladaniStandard",
                                 "Action_UrovenOvladaniExpert"};
    Akce(QString::fromLatin1(zaskrtnuta[uroven]))->setChecked(true);
    // 4.-6.
    VychoziPoziceNastrojovychList();
    if (RezimEditoru != reZadny && RezimEditoru != reEditaceStranek)
        NastavRezim(reEditaceStranek);
    NakresliIkonuUrovne();
}

// ---------------------------------------------------------------- the run

bool TfrmMain::UlozTestPredSpustenim(const QString& otazka)
{
    const bool potreba =
        m_kontejner->TestOtevren() && (m_kontejner->JeZmenen() || m_kontejner->JmenoSouboru().isEmpty());
    if (!potreba)
        return true;
    if (!NastaveniNavrhu().PredPustenimUlozitTest && ShowDlgMsg(otazka, dmkConfirmation, dmbAnoNe) != mrYes)
        return false;
    m_kontejner->AdresarTestu = AdresarTestu;
    const QString soubor = m_kontejner->JmenoSouboru();
    const QString pripona = WinPath::ExtractFileExt(soubor).toUpper();
    bool ulozeno = false;
    if (soubor.isEmpty())
        return UlozTest(false);
    if (pripona == u".TST")
        ulozeno = ulozeni([&] { return m_kontejner->UlozTestPoStrankach(soubor, false, soubor); });
    else if (pripona == u".TPT")
        ulozeno = ulozeni([&] { return m_kontejner->UlozZabalenyTest(soubor); });
    else
        return UlozTest(false);
    UpdateSeznamStranek();
    return ulozeno;
}

void TfrmMain::SpustTest()
{
    if (!m_kontejner->TestOtevren() || RezimEditoru == reBehTestu)
        return;
    if (!UlozTestPredSpustenim(Texty::sPredSpustenimUlozit)) {
        ShowDlgMsg(Texty::sTestNelzeSpustit, dmkError, dmbOK);
        return;
    }
    NastavRezim(reBehTestu);
    TTestLauncher* launcher = m_launcher.get();
    connect(launcher, &TTestLauncher::OnVariablesChanged, this, &TfrmMain::ZmenaPromennych, Qt::UniqueConnection);
    connect(launcher, &TTestLauncher::OnPositionChanged, this, &TfrmMain::ZmenaPozice, Qt::UniqueConnection);
    connect(launcher, &TTestLauncher::OnFinished, this, &TfrmMain::KonecBehuTestu, Qt::UniqueConnection);
    launcher->StopOnError = true;
    launcher->ShowErrors = true;
    try {
        launcher->LoadTest(m_kontejner->JmenoSouboru());
    } catch (const std::exception& e) {
        // No run started, so no end of a run will bring the editor back: it returns itself,
        // before the message, so that it can be closed whatever the author does next.
        const QString zprava = ZpravaChyby(e);
        launcher->Reset();
        NastavRezim(reEditaceStranek);
        ShowDlgMsg(zprava, dmkError, dmbOK);
        return;
    }
    try {
        launcher->RunTest();
    } catch (const std::exception& e) {
        // The run has ended (its end notice came before the error left the launcher).
        ShowDlgMsg(ZpravaChyby(e), dmkError, dmbOK);
    }
    if (RezimEditoru == reBehTestu) {
        launcher->Reset();
        NastavRezim(reEditaceStranek);
    }
    UpdateSeznamPromennych();
}

void TfrmMain::ZastavTest()
{
    m_launcher->StopTest();
    UpdateSeznamPromennych();
}

void TfrmMain::ZmenaPromennych()
{
    UpdateSeznamPromennych();
}

void TfrmMain::ZmenaPozice()
{
    if (JeZobrazenaEditacePrechodu())
        if (auto* prechody = qobject_cast<TfrmEditacePrechodu*>(m_okna[noEditacePrechodu].data()))
            prechody->ZobrazAktualniPozici();
}

void TfrmMain::KonecBehuTestu()
{
    m_launcher->Reset();
    NastavRezim(reEditaceStranek);
}
