// The main window's pages: the page list following the test document, adding, naming,
// removing, showing and hiding pages, where new pages stand, jumping to a page and component,
// the transition names of a page, the master page, the component palette and the quick preview.
#include "frmMainUnit.h"
#include "frmSeznamStranekUnit.h"

#include "DesignoveStranky.h"
#include "ErrorLogUnit.h"
#include "Formatting.h"
#include "KontejnerTestu.h"
#include "Resample.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"
#include "d_IO.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "frmNahledStrankyUnit.h"
#include "qxToolButtonEx.h"

#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace {

// The name under which callers ask for the master page. JePlatneJmenoStranky refuses every name
// that starts with '_', so no ordinary page can ever carry it.
const QString JmenoPredlohy = QStringLiteral("_Predloha");

// The comparison ignores case, so "_predloha" and "_PREDLOHA" also lead NajdiStranku and
// strankaPrechodu to the master page.
bool jePredloha(const QString& jmeno) { return jmeno.compare(JmenoPredlohy, Qt::CaseInsensitive) == 0; }

// Gives the height that new and rearranged pages must fit within.
int vyskaObrazovky()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 768 serves as the height, so page placement still has a bound.
    return screen ? screen->geometry().height() : 768;
}

// The palette's Tags with the design class each hands to the page.
struct TTridaPalety {
    // The number a palette button carries in its "Tag" property; TridaKomponentyPalety looks it up
    // in this table.
    int Tag;
    const char* Trida;
};
// Each tag appears once, and the lookup stops at the first match. A tag missing from the table has
// no design class, so nothing is inserted for it.
const TTridaPalety tridyPalety[] = {
    {2, "TdesignImage"},   {3, "TdesignLabel"},      {11, "TdesignRTFText"},      {4, "TdesignKalkulacka"},
    {9, "TdesignEdit"},    {12, "TdesignMoznosti"},  {5, "TdesignButton"},        {10, "TdesignBudik"},
    {6, "TdesignSlovniUloha"}, {7, "TdesignNahCislo"},
};

} // namespace

// Scans the table in a straight line: for example, tag 3 gives "TdesignLabel", while a tag not
// listed gives an empty QString.
QString TridaKomponentyPalety(int tag)
{
    for (const TTridaPalety& t : tridyPalety)
        if (t.Tag == tag)
            return QString::fromLatin1(t.Trida);
    return QString();
}

// ---------------------------------------------------------------- wiring

void TfrmMain::pripojStranky()
{
    // Every change to the document's page list refreshes the master-page line of the info panel
    // and the page-list window through poZmeneSeznamuStranek.
    connect(m_kontejner.get(), &TDokumentTestu::SeznamStranekZmenen, this, &TfrmMain::poZmeneSeznamuStranek);
    connect(m_kontejner.get(), &TDokumentTestu::StrankaPrejmenovana, this,
            [this](const QString&, const QString& noveJmeno) {
                UpdateSeznamStranek();
                // The info panel names the active page; a renamed active page is named anew.
                if (AktivniStranka && AktivniStranka->Name() == noveJmeno)
                    NastavInformaci(0, noveJmeno);
            });
    connect(this, &TfrmMain::OtevritTest, this, &TfrmMain::NahrajTest);
    // Connects only the actions that Akce finds; a name it does not know is skipped without any
    // message.
    auto na = [this](const char* jmeno, auto&& handler) {
        if (QAction* a = Akce(QString::fromLatin1(jmeno)))
            connect(a, &QAction::triggered, this, handler);
    };
    na("Action_NovaStranka", [this] { NovaPrazdnaStranka(); });
    // This action never removes the master page; that has its own action,
    // OdstranitPredlohuStranek, which goes through OdstranPredlohu.
    na("Action_OdstranitAktivniStranku", [this] {
        if (AktivniStranka && AktivniStranka != m_kontejner->DesignovaPredloha())
            OdstranStrankuZTestu(AktivniStranka->Name());
    });
    na("Action_ZobrazitVsechnyStranky", [this] { ZobrazVsechnyStranky(); });
    na("Action_SchovatVsechnyStranky", [this] { SchovejVsechnyStranky(); });
    na("Action_UsporadatViditelneStranky", [this] { UsporadejViditelneStranky(); });
    na("Action_OdstranitPredlohuStranek", [this] { OdstranPredlohu(); });
    na("Action_PoradiKomponent", [this] {
        if (AktivniStranka)
            AktivniStranka->PoradiKomponent();
    });
    na("Action_Delete", [this] {
        if (AktivniStranka)
            AktivniStranka->SmazKomponentu();
    });
}

void TfrmMain::poZmeneSeznamuStranek()
{
    // While the window is torn down no tool window is made again.
    if (m_zavira)
        return;
    // Slot 5 of the info panel tells whether the test has a master page.
    NastavInformaci(5, m_kontejner->PredlohaExistuje() ? Texty::sPredlohaAno : Texty::sPredlohaNe);
    UpdateSeznamStranek();
}

void TfrmMain::poOtevreniTestu()
{
    // When the test is opened, the first page is the one marked to come back as active.
    if (m_kontejner->PocetStranek() > 0)
        if (TdesignStranka* prvni = DesignovaStranka(m_kontejner->Stranka(0).Stranka.get()))
            prvni->PriNavratu = TdesignStranka::TNavrat::Aktivni;
    // The master page lays itself out once as a window, then waits hidden for its mode.
    if (TdesignStranka* predloha = m_kontejner->DesignovaPredloha()) {
        {
            TFormUpdateGuard guard(*predloha);
            predloha->show();
        }
        predloha->Obnov();
        {
            TFormUpdateGuard guard(*predloha);
            predloha->hide();
        }
        // The master page is reported to the document as saved only after its show, refresh and
        // hide.
        m_kontejner->StrankaUlozena(*predloha);
    }
    // Pages whose PriNavratu is Schovana stay hidden after opening; all others are shown.
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i) {
        TdesignStranka* s = m_kontejner->DesignovaStranka(i);
        if (s && s->PriNavratu != TdesignStranka::TNavrat::Schovana) {
            TFormUpdateGuard guard(*s);
            s->show();
        }
    }
}

// ---------------------------------------------------------------- the pages by name

TdesignStranka* TfrmMain::NajdiStranku(const QString& jmeno) const
{
    // With a master-page name, the result is the master page, or null when the test has none; any
    // other name goes to the document's page lookup.
    if (jePredloha(jmeno))
        return m_kontejner->DesignovaPredloha();
    return m_kontejner->NajdiDesignovouStranku(jmeno);
}

// A valid name has at most 32 characters, starts with a letter and uses only letters, digits and
// '_'. It must also be unused, ignoring case, by the document's pages and by every object under
// the main window. For example, "Stranka1" fails when "STRANKA1" exists, and "1a" and "_x" fail
// the format test.
bool TfrmMain::JePlatneJmenoStranky(const QString& jmeno, QString& zprava) const
{
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (jmeno.size() > 32 || !identifikator.match(jmeno).hasMatch() || jmeno.startsWith(QLatin1Char('_'))) {
        zprava = Format(Texty::sNeniPlatneJmenoStranky, {jmeno});
        return false;
    }
    const QString velkymi = jmeno.toUpper();
    bool obsazene = m_kontejner->MaStranku(jmeno);
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        obsazene = obsazene || m_kontejner->Stranka(i).Jmeno().toUpper() == velkymi;
    // findChildren searches the whole tree of objects, so the name of any action or widget of the
    // main window also blocks a page name.
    for (const QObject* o : findChildren<QObject*>())
        obsazene = obsazene || o->objectName().toUpper() == velkymi;
    if (obsazene) {
        zprava = Format(Texty::sStrankaUzExistuje, {jmeno});
        return false;
    }
    // On success the message is left empty, so the caller never shows a message left over from an
    // earlier check.
    zprava.clear();
    return true;
}

QString TfrmMain::DalsiVolneJmenoStranky() const
{
    QStringList jmena;
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        jmena << m_kontejner->Stranka(i).Jmeno();
    // The proposal comes from the names of the current pages.
    QString jmeno = ::DalsiVolneJmenoStranky(jmena);
    // The proposal counts only names written "Stranka<n>"; a page named "stranka3" would still
    // clash with "Stranka3", so such a proposal gives way to the first name that is free.
    QString zprava;
    // The proposal is tried first. When it clashes, "Stranka1", "Stranka2" and so on are tried in
    // turn, and the first name that passes every check is returned.
    for (int n = 1; !JePlatneJmenoStranky(jmeno, zprava); ++n)
        jmeno = QStringLiteral("Stranka") + QString::number(n);
    return jmeno;
}

// ---------------------------------------------------------------- adding and removing pages

TdesignStranka* TfrmMain::VytvorNovouStranku()
{
    // The name is taken before the page exists, so the new page itself never counts as a clash.
    const QString jmeno = DalsiVolneJmenoStranky();
    std::unique_ptr<TbaseStranka> nova = m_strankyKontejneru->Vytvor(jmeno, false);
    TdesignStranka* stranka = DesignovaStranka(nova.get());
    stranka->SetCaption(jmeno);
    umistiNovouStranku(*stranka);
    // Ownership passes to the document. The pointer returned still points to the same page,
    // because moving a unique_ptr does not move the object it owns.
    m_kontejner->PridejStranku(std::move(nova));
    return stranka;
}

// New pages stand in a cascade. It goes back to the start when the setting keeps all pages in one
// place, or when the next page's bottom edge would pass the screen. For example, with a screen 768
// high, Y at 500 and a page 300 high, 800 > 768, so the page goes back to the start. After each
// page, X and Y both grow by PosunNoveStranky.
void TfrmMain::umistiNovouStranku(TdesignStranka& stranka)
{
    if (NastaveniNavrhu().StrankyNaJednomMiste || vyskaObrazovky() < DalsiStrankaY + stranka.height()) {
        DalsiStrankaX = PocatekNovychStranekX;
        DalsiStrankaY = PocatekNovychStranekY;
    }
    {
        TFormUpdateGuard guard(stranka);
        stranka.move(DalsiStrankaX, DalsiStrankaY);
    }
    DalsiStrankaX += PosunNoveStranky;
    DalsiStrankaY += PosunNoveStranky;
}

// Unlike VytvorNovouStranku, this also brings the page to the front, gives it the keyboard and
// marks it to come back as active.
TdesignStranka* TfrmMain::NovaPrazdnaStranka()
{
    TdesignStranka* stranka = VytvorNovouStranku();
    stranka->show();
    stranka->raise();
    stranka->activateWindow();
    stranka->PriNavratu = TdesignStranka::TNavrat::Aktivni;
    return stranka;
}

// Removal needs the author's yes. A name that is not in the document is logged and changes
// nothing.
void TfrmMain::OdstranStrankuZTestu(const QString& jmeno)
{
    if (ShowDlgMsg(Format(Texty::sOpravduOdstranitStranku, {jmeno}), dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    TdesignStranka* stranka = m_kontejner->NajdiDesignovouStranku(jmeno);
    TStrankaTestu* zaznam = stranka ? m_kontejner->NajdiStranku(stranka) : nullptr;
    if (!zaznam) {
        ErrorLog(QStringLiteral("TfrmMain.OdstranStrankuZTestu"), Format(Texty::sStrankaNeniVSeznamu, {jmeno}));
        return;
    }
    // The info panel and AktivniStranka let go of the page before it is destroyed, so nothing
    // points to it afterwards.
    if (AktivniStranka == stranka) {
        NastavInformaci(0, QString());
        NastavInformaci(1, QString());
        AktivniStranka = nullptr;
    }
    const QString& soubor = m_kontejner->JmenoSouboru();
    const QString pripona = WinPath::ExtractFileExt(soubor).toUpper();
    // A save is offered only for a test kept in a file whose extension is .TST in any case, or for
    // an unnamed test when the control level is at least standard.
    const bool seUklada = pripona == QLatin1String(".TST") || (soubor.isEmpty() && UrovenOvladani >= uoStandard);
    if (stranka->Zmenena() && seUklada &&
        ShowDlgMsg(Format(Texty::sStrankaNebylaUlozena, {jmeno}), dmkConfirmation, dmbAnoNe) == mrYes) {
        // A save that fails keeps the page: the author's work is never thrown away unsaved.
        try {
            m_kontejner->UlozStrankuDoSouboru(*zaznam);
        } catch (const Exception& e) {
            ShowDlgMsg(e.Message(), dmkError, dmbOK);
            return;
        }
    }
    // The document hands the page back, and the reset destroys it as the very last step, after all
    // use of stranka.
    std::unique_ptr<TbaseStranka> odebrana = m_kontejner->OdeberStranku(stranka);
    odebrana.reset();
}

// ---------------------------------------------------------------- showing and placing pages

void TfrmMain::SchovejVsechnyStranky()
{
    // Only visible pages are hidden; the same holds in reverse for ZobrazVsechnyStranky.
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        if (TdesignStranka* s = m_kontejner->DesignovaStranka(i); s && s->isVisible())
            s->hide();
}

void TfrmMain::ZobrazVsechnyStranky()
{
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        if (TdesignStranka* s = m_kontejner->DesignovaStranka(i); s && !s->isVisible())
            s->show();
}

// Rebuilds the cascade from the start for the visible pages only. Hidden pages keep their place
// and take no step of the cascade.
void TfrmMain::UsporadejViditelneStranky()
{
    DalsiStrankaX = PocatekNovychStranekX;
    DalsiStrankaY = PocatekNovychStranekY;
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i) {
        TdesignStranka* s = m_kontejner->DesignovaStranka(i);
        if (!s || !s->isVisible())
            continue;
        // Same wrap rule as umistiNovouStranku, without the setting that keeps pages in one place.
        if (vyskaObrazovky() < s->height() + DalsiStrankaY) {
            DalsiStrankaX = PocatekNovychStranekX;
            DalsiStrankaY = PocatekNovychStranekY;
        }
        {
            TFormUpdateGuard guard(*s);
            s->move(DalsiStrankaX, DalsiStrankaY);
        }
        s->show();
        s->raise();
        DalsiStrankaX += PosunNoveStranky;
        DalsiStrankaY += PosunNoveStranky;
    }
}

// The pages are refreshed first and the master page last.
void TfrmMain::ObnovStranky()
{
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        if (TdesignStranka* s = m_kontejner->DesignovaStranka(i))
            s->Obnov();
    if (TdesignStranka* predloha = m_kontejner->DesignovaPredloha())
        predloha->Obnov();
}

// An unknown name is logged and shows nothing; master-page names reach the master page through
// NajdiStranku.
void TfrmMain::ZobrazStranku(const QString& jmeno)
{
    TdesignStranka* s = NajdiStranku(jmeno);
    if (!s) {
        ErrorLog(QStringLiteral("procedure TfrmMain.ZobrazStranku(AJmenoStranky: string)"),
                 Texty::sStrankaNeexistuje.arg(jmeno));
        return;
    }
    {
        TFormUpdateGuard guard(*s);
        s->show();
    }
    // The page's own report is held back for the showing; the list still shows the page shown.
    UpdateViditelnostStranky(s, true);
    // Shown again, a page comes to the front and takes the keyboard, also from under others.
    s->raise();
    s->activateWindow();
}

// Hides the page without asking the page list; an unknown name is only logged.
void TfrmMain::SchovejStranku(const QString& jmeno)
{
    TdesignStranka* s = NajdiStranku(jmeno);
    if (!s) {
        ErrorLog(QStringLiteral("procedure SchovejStranku(AJmenoStranky: string)"), Texty::sStrankaNeexistuje.arg(jmeno));
        return;
    }
    s->hide();
}

// A master page needs master-page editing and any other page needs page editing. The mode changes
// only when it differs, and any failure caught here ends as one general error message.
void TfrmMain::PrepniNaStrankuAKomponentu(const QString& jmenoStranky, const QString& jmenoKomponenty)
{
    try {
        TdesignStranka* s = NajdiStranku(jmenoStranky);
        if (!s)
            throw Exception(Texty::sChybaPriPrepinaniNaStranku);
        if (s == m_kontejner->DesignovaPredloha()) {
            if (RezimEditoru != reEditacePredlohy)
                NastavRezim(reEditacePredlohy);
        } else if (RezimEditoru != reEditaceStranek) {
            NastavRezim(reEditaceStranek);
        }
        // The mode may have dropped or replaced pages on the way.
        if (NajdiStranku(jmenoStranky) != s)
            throw Exception(Texty::sChybaPriPrepinaniNaStranku);
        s->show();
        s->raise();
        s->activateWindow();
        // Only the page's direct children are searched, and names are compared without case. When
        // several match, the last one wins. When none matches, null is passed to the selector.
        QWidget* komponenta = nullptr;
        for (QObject* o : s->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && JeKomponenta(w) && w->objectName().compare(jmenoKomponenty, Qt::CaseInsensitive) == 0)
                komponenta = w;
        s->Selector->SelectControl(komponenta);
    } catch (const std::exception&) {
        ShowDlgMsg(Texty::sChybaPriPrepinaniNaStranku, dmkError, dmbOK);
    }
}

// Draws a preview of the page at one third of its size, centred on (x, y).
void TfrmMain::ZobrazNahledStranky(const QString& jmeno, int x, int y)
{
    TdesignStranka* s = NajdiStranku(jmeno);
    if (!s) {
        ErrorLog(QStringLiteral("procedure TfrmMain.ZobrazNahledStranky(AJmenoStranky: string; AKde: TRect)"),
                 Format(Texty::sStrankaNeniVSeznamu, {jmeno}));
        return;
    }
    TfrmNahledStranky* nahled = PripravNahled();
    QPixmap obraz;
    // A hidden page is shown far off the screen just long enough to draw itself. It is then hidden
    // again and put back where it was.
    if (s->isHidden()) {
        const QPoint kde = s->pos();
        TFormUpdateGuard guard(*s);
        s->move(-5000, -5000);
        s->show();
        s->VytvorNahled(obraz, true);
        s->hide();
        s->move(kde);
    } else {
        s->VytvorNahled(obraz, true);
    }
    // For example, a page 900×600 gives a 300×200 preview whose rectangle starts at (x−150,
    // y−100).
    const QSize velikost(s->width() / 3, s->height() / 3);
    nahled->Umisti(QRect(QPoint(x - velikost.width() / 2, y - velikost.height() / 2), velikost));
    // With high-quality previews the picture is resampled to the preview size; otherwise the
    // full-size picture is handed over as it is.
    if (NastaveniNavrhu().KvalitniNahledy)
        nahled->NastavObrazek(QPixmap::fromImage(Resample(obraz.toImage(), velikost, 10.0)));
    else
        nahled->NastavObrazek(obraz);
    UkazNahled();
}

// ---------------------------------------------------------------- transition names

// The page a transition context names ("_Predloha" the master page); a missing one is logged
// under the asking routine's name.
static TdesignStranka* strankaPrechodu(const EditorContext& e, const QString& jmeno, const char* rutina)
{
    // An absent master page returns null without a log entry; only ordinary pages that are missing
    // are logged.
    if (jePredloha(jmeno))
        return e.Dokument().DesignovaPredloha();
    TdesignStranka* s = e.Dokument().NajdiDesignovouStranku(jmeno);
    if (!s)
        ErrorLog(QString::fromLatin1(rutina), QStringLiteral("Stranka ") + jmeno + QStringLiteral(" neni v seznamu"));
    return s;
}

void TfrmMain::SeznamKoncuAVolaniStranky(const QString& jmenoStranky, QStringList& konce, QStringList& volani) const
{
    // Both lists are cleared first, so an unknown page leaves them empty rather than stale.
    konce.clear();
    volani.clear();
    TdesignStranka* s = strankaPrechodu(*this, jmenoStranky, "TfrmMain.SeznamKoncuAVolaniStranky");
    if (!s)
        return;
    s->SeznamKoncuStranky(konce);
    s->SeznamVolaniStranky(volani);
}

int TfrmMain::PocetKoncuAVolaniStranky(const QString& jmenoStranky) const
{
    TdesignStranka* s = strankaPrechodu(*this, jmenoStranky, "TfrmMain.PocetKoncuAVolaniStranky");
    // An unknown page counts as 0.
    return s ? s->PocetKoncuStranky() + s->PocetVolaniStranky() : 0;
}

// ---------------------------------------------------------------- the master page

TdesignStranka* TfrmMain::VytvorPredlohu()
{
    // A second master page would drop the first with everything on it.
    if (TdesignStranka* p = m_kontejner->DesignovaPredloha())
        return p;
    // The new master page's comments are reset to one line that records when it was created.
    TdesignStranka* p = DesignovaStranka(m_kontejner->VytvorPredlohu().Stranka.get());
    p->Komentare.clear();
    p->Komentare.append(Format(Texty::sPredlohaVytvorena, {DateTimeToStr(QDateTime::currentDateTime())}));
    {
        TFormUpdateGuard guard(*p);
        p->move(PocatekNovychStranekX, PocatekNovychStranekY);
    }
    // Every existing page takes up the new master page at once.
    pouzijPredlohuNaStrankach();
    return p;
}

void TfrmMain::OdstranPredlohu()
{
    if (!m_kontejner->PredlohaExistuje())
        return;
    if (ShowDlgMsg(Texty::sOpravduOdstranitPredlohu, dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    // The editor goes back to page editing before the master page is dropped.
    NastavRezim(reEditaceStranek);
    ZrusPredlohu();
}

void TfrmMain::ZrusPredlohu()
{
    m_kontejner->ZrusPredlohu();
    // After it is dropped, each page applies the master-page state again.
    pouzijPredlohuNaStrankach();
}

void TfrmMain::pouzijPredlohuNaStrankach()
{
    for (int i = 0; i < m_kontejner->PocetStranek(); ++i)
        if (TdesignStranka* s = m_kontejner->DesignovaStranka(i))
            s->PouzijPredlohu();
}

// Searches only the direct children of the master page; the first button or Budik found gives
// true.
bool TfrmMain::PredlohaMaTlacitkoNeboBudik() const
{
    const TdesignStranka* predloha = m_kontejner->DesignovaPredloha();
    if (!predloha)
        return false;
    for (QObject* o : predloha->children())
        if (auto* w = qobject_cast<QWidget*>(o)) {
            const TDruhKomponenty druh = DruhKomponenty(w);
            if (druh == TDruhKomponenty::Tlacitko || druh == TDruhKomponenty::Budik)
                return true;
        }
    return false;
}

// ---------------------------------------------------------------- the palette

void TfrmMain::VyberZPalety(int tag)
{
    // The palette button is checked only for the arrow or for a tag with a class. The active page
    // gets the default component name, or an empty one for the arrow, so nothing is inserted then.
    const QString trida = TridaKomponentyPalety(tag);
    if (tag == TagSipkyPalety || !trida.isEmpty())
        if (TqxToolButtonEx* tlacitko = PaletaTlacitko(tag))
            tlacitko->setChecked(true);
    if (AktivniStranka)
        AktivniStranka->NastavVkladanouKomponentu(trida.isEmpty() ? QString() : VychoziJmenoKomponenty(trida));
}

void TfrmMain::VratPaletuNaSipku() { VyberZPalety(TagSipkyPalety); }

void TfrmMain::PovolVsechnyKomponenty()
{
    // The arrow button is left as it is, here and in ZakazVsechnyKomponenty.
    for (TqxToolButtonEx* b : m_paleta)
        if (b->property("Tag").toInt() != TagSipkyPalety)
            b->setEnabled(true);
}

void TfrmMain::ZakazVsechnyKomponenty()
{
    for (TqxToolButtonEx* b : m_paleta)
        if (b->property("Tag").toInt() != TagSipkyPalety)
            b->setEnabled(false);
}

void TfrmMain::PovolKomponentyPredlohy()
{
    for (TqxToolButtonEx* b : m_paleta) {
        const int tag = b->property("Tag").toInt();
        if (tag == TagSipkyPalety)
            continue;
        // The kind comes from the default name of the tag's class. An unknown tag has no class and
        // so falls to the default branch, which disables its button.
        const TDruhKomponenty druh = DruhPodleZakladnihoJmena(VychoziJmenoKomponenty(TridaKomponentyPalety(tag)));
        switch (druh) {
        case TDruhKomponenty::Obrazek:
        case TDruhKomponenty::Napis:
        case TDruhKomponenty::RTFText:
            b->setEnabled(true);
            break;
        case TDruhKomponenty::Tlacitko:
        case TDruhKomponenty::Budik:
            // Buttons and Budik components on the master page are offered only at the expert
            // control level.
            b->setEnabled(UrovenOvladani == uoExpert);
            break;
        default:
            b->setEnabled(false);
            break;
        }
    }
}

// ---------------------------------------------------------------- the page-list window

// The page list follows the pages only while the author edits pages or the wizard leads; the
// other modes set it up again when they end.
static bool seznamSleduje(std::uint8_t rezim)
{
    // Any other mode leaves the list as it is until that mode ends.
    return rezim == reZadny || rezim == reEditaceStranek || rezim == rePruvodce;
}

TfrmSeznamStranek* TfrmMain::existujiciSeznamStranek() const
{
    // Null when the tool window does not exist or is not a page list.
    return NastrojoveOknoExistuje(noSeznamStranek) ? qobject_cast<TfrmSeznamStranek*>(m_okna[noSeznamStranek])
                                                   : nullptr;
}

void TfrmMain::UpdateSeznamStranek()
{
    if (!seznamSleduje(RezimEditoru))
        return;
    if (TfrmSeznamStranek* seznam = existujiciSeznamStranek())
        seznam->NactiSeznamStranek();
}

void TfrmMain::UpdateVybranouStrankuVSeznamu()
{
    if (!seznamSleduje(RezimEditoru))
        return;
    // The master page and a page being closed have no row to mark; nor has a page the list does
    // not show yet (a test being opened): the refill that follows marks it.
    if (!AktivniStranka || !m_kontejner->MaStranku(AktivniStranka->Name()))
        return;
    TfrmSeznamStranek* seznam = existujiciSeznamStranek();
    // The row is marked only when the list's model already has a row with that page's name.
    if (seznam && seznam->Model()->Radek(AktivniStranka->Name()) >= 0)
        seznam->UpdateVybranouSeznamStranek();
}

void TfrmMain::UpdateViditelnostStranky(TdesignStranka* stranka, bool zobrazena)
{
    // A page outside the document's list, such as the master page, has no row and is ignored.
    if (!stranka || !m_kontejner->MaStranku(stranka->Name()))
        return;
    TfrmSeznamStranek* seznam = existujiciSeznamStranek();
    if (seznam && seznam->Model()->Radek(stranka->Name()) >= 0)
        seznam->UpdateViditelnostStranky(stranka->Name(), zobrazena);
}
