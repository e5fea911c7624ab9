// The main window's page templates: a new page from a template, a page saved as a template,
// the managing browser and template editing (mode 3) from its start to the one-shot timer that
// brings the browser back.
#include "frmMainUnit.h"

#include "Application.h"
#include "DesignoveStranky.h"
#include "Formatting.h"
#include "b_utils.h"
#include "KontejnerTestu.h"
#include "SablonyStranek.h"
#include "Texty.h"
#include "WinPath.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "dlgSablonyStranekUnit.h"
#include "dlgUlozitSablonuUnit.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QTimer>

#include <cerrno>

namespace {

// Runs one step of a template command; an error it raised is shown as the application's error
// message. False when it failed.
template <typename F>
bool krok(F&& f)
{
    try {
        f();
        return true;
    } catch (const Exception& e) {
        ShowApplicationError(e.Message());
    } catch (const std::exception& e) {
        ShowApplicationError(QString::fromUtf8(e.what()));
    }
    return false;
}

// The picture as a bitmap file, written atomically.
void ulozBitmapu(const QString& soubor, const QImage& obrazek)
{
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    if (!obrazek.save(&buffer, "BMP"))
        throw EStreamError(Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(WinPath::Resolve(soubor)), SysErrorMessage(EIO)}));
    ZapisSouborAtomicky(soubor, [&](QIODevice& f) { f.write(bajty); });
}

} // namespace

void TfrmMain::napojSablony()
{
    connect(m_timerPrepniZEditaceSablon, &QTimer::timeout, this, &TfrmMain::prepniZEditaceSablon);
    auto na = [this](const char* jmeno, auto&& handler) {
        if (QAction* a = Akce(QString::fromLatin1(jmeno)))
            connect(a, &QAction::triggered, this, handler);
    };
    na("Action_NovaStrankaPodleSablony", [this] { NovaStrankaPodleSablony(); });
    na("Action_UlozitStrankuJakoSablonu", [this] { UlozStrankuJakoSablonu(); });
    na("Action_SablonyStranek", [this] { SpravaSablon(); });
}

TdesignStranka* TfrmMain::StrankaSablony() const { return DesignovaStranka(m_strankaSablony.get()); }

// ---------------------------------------------------------------- a new page from a template

void TfrmMain::NovaStrankaPodleSablony()
{
    TdlgSablonyStranek dialog(this, this);
    if (dialog.VyberSablonu(UplnyAdresarSablon()) == 1)
        VytvorStrankuPodleSablony(dialog.VybranaSablona);
}

TdesignStranka* TfrmMain::VytvorStrankuPodleSablony(const QString& souborSbl)
{
    std::unique_ptr<TbaseStranka> nova;
    const bool nacteno = krok([&] {
        nova = NactiStrankuSablony(souborSbl, [this] { return m_strankyKontejneru->Vytvor(DalsiVolneJmenoStranky(), false); });
    });
    TdesignStranka* stranka = DesignovaStranka(nova.get());
    if (!nacteno || !stranka)
        return nullptr;
    stranka->SetCaption(stranka->Name());
    umistiNovouStranku(*stranka);
    m_kontejner->OznacStrankuZmenenou(*stranka);
    m_kontejner->PridejStranku(std::move(nova));
    stranka->PriNavratu = TdesignStranka::TNavrat::Aktivni;
    stranka->show();
    stranka->raise();
    stranka->activateWindow();
    stranka->PouzijPredlohu();
    stranka->Komentare = QStringList{Format(Texty::sStrankaVytvorenaPodleSablony,
                                            {DateTimeToStr(QDateTime::currentDateTime()),
                                             WinPath::ExtractFileName(souborSbl)})};
    AktivniStranka = stranka;
    return stranka;
}

// ---------------------------------------------------------------- saving a page as a template

void TfrmMain::UlozStrankuJakoSablonu()
{
    TdesignStranka* stranka = AktivniStranka;
    if (RezimEditoru == reEditaceSablony && StrankaSablony())
        stranka = StrankaSablony();
    if (!stranka) {
        ShowDlgMsg(Texty::sZadnaStrankaNeniAktivni, dmkWarning, dmbOK);
        return;
    }
    const QString adresar = UplnyAdresarSablon();
    TdlgUlozitSablonu dialog(adresar, this);
    const bool editace = !EditovanaSablona.isEmpty();
    if (editace)
        dialog.NactiSablonu(EditovanaSablona);
    bool ulozeno = true;
    if (dialog.Spust() == QDialog::Accepted) {
        const QString cil = CestaSablony(adresar, dialog.Soubor(), QString());
        KurzorCekani();
        ulozeno = krok([&] {
            // A templates folder that is not there yet is made, so the first template can be saved.
            QDir().mkpath(WinPath::Resolve(adresar));
            UlozSablonuStranky(cil + PriponaSablony, *stranka);
            ZapisPopisSablony(cil + PriponaPopisuSablony, dialog.Titulek(), dialog.Kategorie(1), dialog.Kategorie(2),
                              dialog.Kategorie(3), dialog.Popis());
            if (dialog.Nahled() == TdlgUlozitSablonu::nhAutomaticky) {
                QPixmap obrazek;
                stranka->VytvorNahled(obrazek, false);
                QImage nahled;
                VytvorNahledSablony(obrazek.toImage(), SirkaNahleduSablony, VyskaNahleduSablony, nahled);
                if (!nahled.isNull()) {
                    QPainter p(&nahled);
                    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(0, 0, nahled.width() - 1, nahled.height() - 1);
                }
                ulozBitmapu(cil + PriponaNahleduSablony, nahled);
            } else if (dialog.Nahled() == TdlgUlozitSablonu::nhVlastni) {
                ulozBitmapu(cil + PriponaNahleduSablony, dialog.VlastniNahled);
            }
        });
        KurzorNormalni();
    }
    // A template under edit is given up after its save or its cancel; after a failed write it
    // stays open, so the author's changes are not lost and the save can be tried again.
    if (editace && ulozeno) {
        if (m_strankaSablony.get() == stranka) {
            if (AktivniStranka == stranka)
                AktivniStranka = nullptr;
            m_strankaSablony.reset();
        }
        AktivniStranka = nullptr;
        m_timerPrepniZEditaceSablon->start();
        EditovanaSablona.clear();
    }
}

// ---------------------------------------------------------------- managing and editing templates

void TfrmMain::SpravaSablon()
{
    TdlgSablonyStranek dialog(this, this);
    dialog.SpravujSablony(UplnyAdresarSablon());
    if (!dialog.SablonaKUprave.isEmpty())
        EditujSablonu(dialog.SablonaKUprave);
}

void TfrmMain::EditujSablonu(const QString& zaklad)
{
    NastavRezim(reEditaceSablony);
    EditovanaSablona = zaklad;
    std::unique_ptr<TbaseStranka> nova;
    const bool nacteno = krok([&] {
        nova = NactiStrankuSablony(CestaSablony(UplnyAdresarSablon(), zaklad, PriponaSablony),
                                   [this] { return m_strankyKontejneru->Vytvor(DalsiVolneJmenoStranky(), false); });
    });
    TdesignStranka* stranka = DesignovaStranka(nova.get());
    if (!nacteno || !stranka) {
        // Nothing to edit: back to page editing and the managing browser, as after a save.
        EditovanaSablona.clear();
        m_timerPrepniZEditaceSablon->start();
        return;
    }
    DalsiStrankaX = PocatekNovychStranekX;
    DalsiStrankaY = PocatekNovychStranekY;
    umistiNovouStranku(*stranka);
    m_kontejner->OznacStrankuZmenenou(*stranka);
    stranka->EditaceSablony = true;
    stranka->PriNavratu = TdesignStranka::TNavrat::Aktivni;
    m_strankaSablony = std::move(nova);
    stranka->show();
    stranka->raise();
    stranka->activateWindow();
    stranka->Komentare.clear();
    AktivniStranka = stranka;
}

void TfrmMain::prepniZEditaceSablon()
{
    m_timerPrepniZEditaceSablon->stop();
    NastavRezim(reEditaceStranek);
    SpravaSablon();
}
