#include "KontejnerTestu.h"

#include <algorithm>

#include "AtomicBatch.h"
#include "EditorContext.h"
#include "HesloEditace.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_hlavicka.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "qxFiler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>

namespace {

const QString PriponaTst = QStringLiteral(".TST");
const QString PriponaTpt = QStringLiteral(".TPT");

QString priponaVelkymi(const QString& soubor) { return WinPath::ExtractFileExt(soubor).toUpper(); }

// "Quilora test (*.tst)|*.tst" and the like, from the string-table text.
QString filtr(const QStringList& pripony)
{
    QStringList vzory;
    for (const QString& p : pripony)
        vzory << QStringLiteral("*.") + p;
    const QString spojene = vzory.join(u';');
    return Texty::sQuiloraTest + QStringLiteral(" (") + spojene + QStringLiteral(")|") + spojene;
}

// The whole file in memory, read once: its stamp and digest come from that one read.
QBuffer* otevriKeCteni(QBuffer& f, const QString& soubor, FileStamp& otisk)
{
    const QString mistni = WinPath::Resolve(soubor);
    QString duvod;
    QByteArray obsah;
    if (!ReadWholeFile(mistni, obsah, otisk, &duvod))
        throw EStreamError(Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(mistni), duvod}));
    f.setData(obsah);
    f.open(QIODevice::ReadOnly);
    return &f;
}

} // namespace

// The page list's listeners hear of a run of changes (an open of many pages) once, at its end:
// each of them refills a list of every page.
class TOdlozenaZmenaSeznamu {
public:
    explicit TOdlozenaZmenaSeznamu(TKontejnerTestu& k) : m_k(k) { ++m_k.m_odlozeneZmeny; }
    ~TOdlozenaZmenaSeznamu()
    {
        if (--m_k.m_odlozeneZmeny == 0 && m_k.m_seznamZmenen)
            m_k.zmenaSeznamu();
    }
    TOdlozenaZmenaSeznamu(const TOdlozenaZmenaSeznamu&) = delete;
    TOdlozenaZmenaSeznamu& operator=(const TOdlozenaZmenaSeznamu&) = delete;

private:
    TKontejnerTestu& m_k;
};

QString TStrankaTestu::Jmeno() const { return Stranka ? Stranka->Name() : QString(); }

namespace {

// A failed write names the file in the platform's own form, with the reason in Czech.
EStreamError chybaZapisu(const QString& mistni, const AtomicWrite::Error& e)
{
    return EStreamError(Format(Texty::sSouborNelzeZapsat,
                               {QDir::toNativeSeparators(mistni), e.Errno ? SysErrorMessage(e.Errno) : e.Reason}));
}

// A save of many files: written one by one, on disk together (one wait for the disk, not one a
// file). What a page or the test counts as saved is set only once the whole batch is on disk.
class TDavkaUlozeni {
public:
    void Potvrd()
    {
        try {
            m_davka.Commit();
        } catch (const AtomicWrite::Error& e) {
            throw chybaZapisu(e.Target, e);
        }
    }

private:
    AtomicWrite::Batch m_davka;
    WinPath::ListingCache m_vypisy;
};

// A file's full name as two names of one file compare (resolved, canonical), kept for one save:
// each page that asks for a file is compared with every other page's file, which would
// otherwise resolve every name again for every page.
thread_local QHash<QString, QString>* uplneCesty = nullptr;

class TMezipametCest {
public:
    TMezipametCest() : m_vnejsi(uplneCesty) { uplneCesty = &m_cesty; }
    ~TMezipametCest() { uplneCesty = m_vnejsi; }
    TMezipametCest(const TMezipametCest&) = delete;
    TMezipametCest& operator=(const TMezipametCest&) = delete;

private:
    QHash<QString, QString> m_cesty;
    QHash<QString, QString>* m_vnejsi;
};

QString uplnaCesta(const QString& soubor)
{
    if (uplneCesty)
        if (const auto it = uplneCesty->constFind(soubor); it != uplneCesty->cend())
            return *it;
    const QFileInfo info(WinPath::Resolve(soubor));
    QString kanonicka = info.canonicalFilePath();
    if (kanonicka.isEmpty())
        kanonicka = QDir::cleanPath(info.absoluteFilePath());
    kanonicka = kanonicka.toCaseFolded();
    if (uplneCesty)
        uplneCesty->insert(soubor, kanonicka);
    return kanonicka;
}

} // namespace

FileStamp ZapisSouborAtomicky(const QString& soubor, const std::function<void(QIODevice&)>& zapis)
{
    const QString mistni = WinPath::Resolve(soubor);
    // Made in memory first: the disk sees one write, whose failure is the disk's with its
    // reason, and the stamp's digest is of exactly what went to disk.
    QByteArray obsah;
    {
        QBuffer pamet(&obsah);
        pamet.open(QIODevice::WriteOnly);
        zapis(pamet);
    }
    if (AtomicWrite::Batch* davka = AtomicWrite::Batch::Current()) {
        // The temporary file becomes the target at the commit (a rename keeps its inode and
        // time), so its stamp is the target's once the batch is on disk.
        FileStamp otisk;
        try {
            davka->Write(mistni, [&](QIODevice& f) {
                f.write(obsah);
                if (auto* soubor = qobject_cast<QFileDevice*>(&f); soubor && soubor->flush())
                    otisk = StampOfOpenFile(soubor->handle(), obsah);
            });
        } catch (const AtomicWrite::Error& e) {
            throw chybaZapisu(mistni, e);
        }
        return otisk;
    }
    QSaveFile f(mistni);
    // Never written in place: a folder that takes no new file refuses the save.
    f.setDirectWriteFallback(false);
    auto chyba = [&](int kod) {
        return EStreamError(Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(mistni), SysErrorMessage(kod ? kod : EIO)}));
    };
    errno = 0;
    if (!f.open(QIODevice::WriteOnly))
        throw chyba(errno);
    // The buffered rest is written here and checked: a commit would not see a failed flush and
    // would rename a cut file over the old one.
    errno = 0;
    if (f.write(obsah) != obsah.size() || !f.flush() || f.error() != QFileDevice::NoError) {
        const int kod = errno;
        f.cancelWriting();
        throw chyba(kod);
    }
    const FileStamp otisk = StampOfOpenFile(f.handle(), obsah);
    errno = 0;
    if (!f.commit())
        throw chyba(errno);
    return otisk;
}

TKontejnerTestu::TKontejnerTestu(EditorContext& editor, TStrankyKontejneru& stranky, TDialogyKontejneru& dialogy)
    : m_editor(editor), m_strankyRozhrani(stranky), m_dialogy(dialogy)
{
}

TKontejnerTestu::~TKontejnerTestu() = default;

// ---------------------------------------------------------------- pages

TStrankaTestu* TKontejnerTestu::NajdiStranku(const QString& jmeno)
{
    if (m_pocetJmen.value(jmeno.toCaseFolded()) == 0)
        return nullptr;
    for (auto& s : m_stranky)
        if (s->Jmeno().compare(jmeno, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

TStrankaTestu* TKontejnerTestu::NajdiStranku(const TbaseStranka* stranka)
{
    if (m_predloha && m_predloha->Stranka.get() == stranka)
        return m_predloha.get();
    const auto it = m_podleStranky.constFind(stranka);
    return it == m_podleStranky.cend() ? nullptr : it->Zaznam;
}

bool TKontejnerTestu::JmenoStrankyJeVolne(const QString& jmeno) const
{
    static const QRegularExpression identifikator(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (jmeno.size() > 32 || !identifikator.match(jmeno).hasMatch())
        return false;
    return m_pocetJmen.value(jmeno.toCaseFolded()) == 0;
}

void TKontejnerTestu::zaindexuj(TStrankaTestu& stranka)
{
    TbaseStranka* s = stranka.Stranka.get();
    if (!s)
        return;
    TIndexStranky& zaznam = m_podleStranky[s];
    zaznam.Zaznam = &stranka;
    zaznam.Klic = s->Name().toCaseFolded();
    obsadJmeno(zaznam.Klic);
    zaznam.Spojeni = QObject::connect(s, &QObject::objectNameChanged, [this, s](const QString& jmeno) {
        prejmenovana(s, jmeno);
    });
}

void TKontejnerTestu::odindexuj(const TbaseStranka* stranka)
{
    const auto it = m_podleStranky.find(stranka);
    if (it == m_podleStranky.end())
        return;
    QObject::disconnect(it->Spojeni);
    uvolniJmeno(it->Klic);
    m_podleStranky.erase(it);
}

void TKontejnerTestu::prejmenovana(const TbaseStranka* stranka, const QString& jmeno)
{
    const auto it = m_podleStranky.find(stranka);
    if (it == m_podleStranky.end())
        return;
    uvolniJmeno(it->Klic);
    it->Klic = jmeno.toCaseFolded();
    obsadJmeno(it->Klic);
}

void TKontejnerTestu::zmenaSeznamu()
{
    if (m_odlozeneZmeny > 0) {
        m_seznamZmenen = true;
        return;
    }
    m_seznamZmenen = false;
    if (PoZmeneSeznamuStranek)
        PoZmeneSeznamuStranek();
}

namespace {
QString klicVychozihoJmena(int n) { return QStringLiteral("stranka") + QString::number(n); }
} // namespace

void TKontejnerTestu::obsadJmeno(const QString& klic)
{
    ++m_pocetJmen[klic];
    // The lowest free default name is kept up as the pages come, so that an open of thousands
    // of "StrankaN" pages leaves it known rather than to be searched for at the next new page.
    if (klic == klicVychozihoJmena(m_prvniVolneCislo))
        while (m_pocetJmen.contains(klicVychozihoJmena(m_prvniVolneCislo)))
            ++m_prvniVolneCislo;
}

void TKontejnerTestu::uvolniJmeno(const QString& klic)
{
    if (--m_pocetJmen[klic] > 0)
        return;
    m_pocetJmen.remove(klic);
    // A default name that became free is the lowest candidate again (its number without
    // leading zeros, as the default names are written).
    static const QString zaklad = QStringLiteral("stranka");
    if (!klic.startsWith(zaklad) || klic.size() == zaklad.size() || klic.at(zaklad.size()) == u'0')
        return;
    bool cislo = false;
    const int n = QStringView(klic).mid(zaklad.size()).toInt(&cislo);
    if (cislo && n > 0 && n < m_prvniVolneCislo)
        m_prvniVolneCislo = n;
}

QString TKontejnerTestu::VychoziJmenoStranky() const
{
    // Every number below the hint is taken: a test of thousands of "StrankaN" pages would
    // otherwise try each of them for every new page.
    for (int n = m_prvniVolneCislo;; ++n) {
        const QString jmeno = QStringLiteral("Stranka") + QString::number(n);
        if (JmenoStrankyJeVolne(jmeno)) {
            m_prvniVolneCislo = n;
            return jmeno;
        }
    }
}

TStrankaTestu& TKontejnerTestu::pridej(std::unique_ptr<TStrankaTestu> stranka)
{
    m_stranky.push_back(std::move(stranka));
    zaindexuj(*m_stranky.back());
    zmenaSeznamu();
    return *m_stranky.back();
}

TStrankaTestu& TKontejnerTestu::PridejNovouStranku()
{
    const QString jmeno = VychoziJmenoStranky();
    auto s = std::make_unique<TStrankaTestu>();
    s->Stranka = m_strankyRozhrani.Vytvor(jmeno, false);
    s->Stranka->SetCaption(jmeno);
    m_strankyRozhrani.NastavZmenena(*s->Stranka, true);
    return pridej(std::move(s));
}

TStrankaTestu& TKontejnerTestu::PridejStranku(std::unique_ptr<TbaseStranka> stranka)
{
    auto s = std::make_unique<TStrankaTestu>();
    s->Stranka = std::move(stranka);
    return pridej(std::move(s));
}

std::unique_ptr<TbaseStranka> TKontejnerTestu::OdeberStranku(const TbaseStranka* stranka)
{
    for (auto it = m_stranky.begin(); it != m_stranky.end(); ++it)
        if ((*it)->Stranka.get() == stranka) {
            odindexuj(stranka);
            std::unique_ptr<TbaseStranka> odebrana = std::move((*it)->Stranka);
            m_stranky.erase(it);
            zmenaSeznamu();
            return odebrana;
        }
    return nullptr;
}

void TKontejnerTestu::SeradStranky(const QStringList& jmena)
{
    // A page's place: the exact name first, else the first name equal without regard to case.
    QHash<QString, qsizetype> presne, bezVelikosti;
    for (qsizetype j = jmena.size() - 1; j >= 0; --j) {
        presne.insert(jmena[j], j);
        bezVelikosti.insert(jmena[j].toCaseFolded(), j);
    }
    std::vector<std::pair<qsizetype, std::unique_ptr<TStrankaTestu>>> podlePoradi;
    podlePoradi.reserve(m_stranky.size());
    for (auto& s : m_stranky) {
        const QString jmeno = s->Jmeno();
        const qsizetype i = presne.value(jmeno, bezVelikosti.value(jmeno.toCaseFolded(), jmena.size()));
        podlePoradi.emplace_back(i, std::move(s));
    }
    std::stable_sort(podlePoradi.begin(), podlePoradi.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < podlePoradi.size(); ++i)
        m_stranky[i] = std::move(podlePoradi[i].second);
}

TStrankaTestu& TKontejnerTestu::VytvorPredlohu()
{
    m_predloha = std::make_unique<TStrankaTestu>();
    m_predloha->Stranka = m_strankyRozhrani.Vytvor(QStringLiteral("_Predloha"), true);
    m_editor.PredlohaExistuje = true;
    return *m_predloha;
}

void TKontejnerTestu::ZrusPredlohu()
{
    m_predloha.reset();
    m_editor.PredlohaExistuje = false;
}

// ---------------------------------------------------------------- new and close

bool TKontejnerTestu::TestJeZmenen() const
{
    if (m_editor.TestZmenen)
        return true;
    if (!m_editor.TestOtevren)
        return false;
    if (m_predloha && m_strankyRozhrani.Zmenena(*m_predloha->Stranka))
        return true;
    for (const auto& s : m_stranky)
        if (m_strankyRozhrani.Zmenena(*s->Stranka))
            return true;
    return false;
}

bool TKontejnerTestu::ZavriTest()
{
    if (TestJeZmenen()) {
        const QString jmeno =
            m_editor.JmenoSouboruTestu.isEmpty() ? QStringLiteral("''") : WinPath::ExtractFileName(m_editor.JmenoSouboruTestu);
        const int odpoved = m_dialogy.Zprava(Format(Texty::sTestBylZmenen, {jmeno}), dmkConfirmation, dmbAnoNeStorno);
        if (odpoved != mrYes && odpoved != mrNo)
            return false;
        // A save that was cancelled or failed keeps the test: nothing unsaved is thrown away.
        if (odpoved == mrYes) {
            try {
                if (!UlozTest(false))
                    return false;
            } catch (const Exception& e) {
                m_dialogy.Zprava(e.Message(), dmkError, dmbOK);
                return false;
            }
        }
    }
    if (PredUvolnenim)
        PredUvolnenim();
    ZavriTestBezDotazu();
    return true;
}

void TKontejnerTestu::ZavriTestBezDotazu()
{
    ZrusPredlohu();
    for (const auto& s : m_podleStranky)
        QObject::disconnect(s.Spojeni);
    m_podleStranky.clear();
    m_pocetJmen.clear();
    m_prvniVolneCislo = 1;
    // The last page goes first: the page list lets go of a page from its end in one step.
    while (!m_stranky.empty())
        m_stranky.pop_back();
    m_editor.TestOtevren = false;
    m_editor.AktivniStranka = nullptr;
    ZrusVsechnyPromenneVSeznamu(PromenneTestu);
    m_editor.PrechodyStranek.clear();
    m_editor.MaHesloEditace = false;
    m_editor.HesloEditace.clear();
    m_otisky.clear();
    zmenaSeznamu();
}

void TKontejnerTestu::NovyTest(bool sStrankou)
{
    m_editor.PrechodyStranek.clear();
    m_editor.PocetSloupcuPrechodu = 8;
    m_editor.PocetRadkuPrechodu = 10;
    if (PromenneTestu.IndexOf(u"BODY") < 0)
        VytvorPromennouBody(PromenneTestu);
    if (sStrankou)
        m_strankyRozhrani.NastavZmenena(*PridejNovouStranku().Stranka, false);
    m_editor.TestZmenen = false;
    m_editor.TestOtevren = true;
    ZrusPredlohu();
    m_editor.JmenoSouboruTestu.clear();
    m_editor.HesloEditace.clear();
    m_editor.MaHesloEditace = false;
}

// ---------------------------------------------------------------- opening

bool TKontejnerTestu::NahrajTest(const QString& soubor)
{
    const QString pripona = priponaVelkymi(soubor);
    if (pripona == PriponaTst)
        return NahrajTestPoStrankach(soubor);
    if (pripona == PriponaTpt)
        return NahrajZabalenyTest(soubor);
    return false;
}

bool TKontejnerTestu::NahrajTestPoStrankach(const QString& soubor) { return nahrajTest(soubor, false); }

bool TKontejnerTestu::NahrajZabalenyTest(const QString& soubor) { return nahrajTest(soubor, true); }

bool TKontejnerTestu::nahrajTest(const QString& soubor, bool jedenSoubor)
{
    if (!ZavriTest())
        return false;
    // A damaged test may name one page thousands of times: one message for all of them.
    QStringList vynechane;
    m_vynechaneStranky = &vynechane;
    struct Sber {
        QStringList*& cil;
        ~Sber() { cil = nullptr; }
    } konecSberu{m_vynechaneStranky};
    try {
        nactiHlavickuAStranky(soubor, jedenSoubor);
    } catch (const Exception& e) {
        hlaseniChybyNahravani(e.Message());
        return false;
    }
    if (!vynechane.isEmpty())
        m_dialogy.Zprava(zpravaOVynechanychStrankach(vynechane), dmkError, dmbOK);
    return true;
}

QString TKontejnerTestu::zpravaOVynechanychStrankach(const QStringList& jmena) const
{
    constexpr int Radku = 10;
    QStringList radky;
    for (int i = 0; i < std::min<int>(Radku, jmena.size()); ++i)
        radky << Format(Texty::sStrankaSeJmenemUzExistuje, {jmena[i]});
    if (jmena.size() > Radku)
        radky << Format(Texty::sCelkemVynechanychStranek, {QString::number(jmena.size())});
    return radky.join(u'\r');
}

void TKontejnerTestu::hlaseniChybyNahravani(const QString& zprava)
{
    m_dialogy.Zprava(Format(Texty::sChybaPriNahravaniTestu, {zprava}), dmkError, dmbOK);
    rollback();
}

void TKontejnerTestu::rollback()
{
    // The failed file's name stays: the author sees which file it was.
    const QString jmeno = m_editor.JmenoSouboruTestu;
    ZavriTestBezDotazu();
    m_editor.JmenoSouboruTestu = jmeno;
    m_editor.TestZmenen = false;
}

void TKontejnerTestu::nactiHlavickuAStranky(const QString& soubor, bool jedenSoubor)
{
    ZrusPredlohu();
    m_editor.JmenoSouboruTestu = soubor;
    QBuffer f;
    FileStamp precteny;
    otevriKeCteni(f, soubor, precteny);
    zapamatujOtisk(soubor, precteny);

    THlavickaTestu hlavicka;
    auto ctiPredlohu = [this](TqxReader& r) {
        TStrankaTestu& predloha = VytvorPredlohu();
        predloha.Stranka->NactiStranku(r);
    };
    CtiHlavickuSouboru(f, jedenSoubor ? TFormaSouboru::JedenSoubor : TFormaSouboru::PoStrankach, hlavicka,
                       ctiPredlohu);
    // Refused before any password prompt or page: nothing is made that would only be thrown away.
    if (hlavicka.Stranky.size() > static_cast<size_t>(MaxStranek))
        throw EqxReadError(Format(Texty::sPrilisMnohoStranek,
                                  {QString::number(hlavicka.Stranky.size()), QString::number(MaxStranek)}));

    if (hlavicka.MaHeslo) {
        QString zadane;
        if (!m_dialogy.ZadejHeslo(QString(), zadane) || !HesloOdpovida(zadane, hlavicka.Heslo))
            throw EqxReadError(Texty::sChybneHeslo);
        m_editor.HesloEditace = hlavicka.Heslo;
        m_editor.MaHesloEditace = true;
    }
    for (const TPromennaHlavicky& p : hlavicka.Promenne) {
        if (p.JeText) {
            VytvorPromennou(PromenneTestu, p.Jmeno, 1);
            NastavPocatecniTextPromenne(PromenneTestu, p.Jmeno, p.Text);
        } else {
            VytvorPromennou(PromenneTestu, p.Jmeno, 2);
            NastavPocatecniCisloPromenne(PromenneTestu, p.Jmeno, p.Cislo);
        }
    }
    m_editor.PrechodyStranek = hlavicka.Prechody;
    m_editor.PocetSloupcuPrechodu = hlavicka.PocetSloupcu;
    m_editor.PocetRadkuPrechodu = hlavicka.PocetRadku;

    const QString jmenoJednohoSouboru = WinPath::ExtractFileName(soubor);
    const TOdlozenaZmenaSeznamu jednaZmena(*this);
    m_stranky.reserve(hlavicka.Stranky.size());
    m_podleStranky.reserve(static_cast<qsizetype>(hlavicka.Stranky.size()));
    m_pocetJmen.reserve(static_cast<qsizetype>(hlavicka.Stranky.size()));
    TqxReader reader(&f, QxFileBufferSize);
    for (const TStrankaHlavicky& sh : hlavicka.Stranky) {
        if (jedenSoubor) {
            reader.SetPosition(sh.Pozice);
            if (TStrankaTestu* s = NactiStrankuTestu(reader, true)) {
                s->SouborStranky = jmenoJednohoSouboru;
                m_strankyRozhrani.PouzijPredlohu(*s->Stranka, m_predloha ? m_predloha->Stranka.get() : nullptr);
            }
        } else {
            QString absolutni;
            MakeAbsolutePath(soubor, sh.Soubor, absolutni);
            NahrajStrankuZeSouboru(absolutni);
        }
    }

    if (m_predloha)
        m_strankyRozhrani.NastavZmenena(*m_predloha->Stranka, false);
    for (auto& s : m_stranky)
        m_strankyRozhrani.NastavZmenena(*s->Stranka, false);
    m_editor.TestZmenen = false;
    m_editor.TestOtevren = true;
}

TStrankaTestu* TKontejnerTestu::NactiStrankuTestu(TqxReader& reader, bool vJednomSouboru)
{
    if (reader.NextValue() != vaKomp || reader.ReadKomp() != u"str")
        throw EqxReadError(Texty::sChybnyTvarSouboru);
    if (reader.NextValue() != vaIdent || reader.ReadIdent() != u"jmn")
        throw EqxReadError(Texty::sChybnyTvarSouboru);
    const QString jmeno = reader.ReadString();
    if (!JmenoStrankyJeVolne(jmeno)) {
        if (m_vynechaneStranky)
            m_vynechaneStranky->append(jmeno);
        else
            m_dialogy.Zprava(Format(Texty::sStrankaSeJmenemUzExistuje, {jmeno}), dmkError, dmbOK);
        return nullptr;
    }
    // The page reads its marker itself; it is looked at here first for the prompt.
    const std::int64_t poziceZnacky = reader.GetPosition();
    QString heslo;
    const bool chranena = CtiZnackuHesla(reader, heslo);
    if (chranena && !vJednomSouboru && (!m_editor.MaHesloEditace || m_editor.HesloEditace != heslo)) {
        QString zadane;
        if (!m_dialogy.ZadejHeslo(jmeno, zadane) || !HesloOdpovida(zadane, heslo))
            throw EqxReadError(Texty::sChybneHeslo);
    }
    reader.SetPosition(poziceZnacky);
    auto s = std::make_unique<TStrankaTestu>();
    s->Stranka = m_strankyRozhrani.Vytvor(jmeno, false);
    s->MaHesloEditace = chranena;
    s->HesloEditace = chranena ? heslo : QString();
    s->Stranka->NactiStranku(reader);
    return &pridej(std::move(s));
}

TStrankaTestu* TKontejnerTestu::NahrajStrankuZeSouboru(const QString& soubor)
{
    QBuffer f;
    FileStamp precteny;
    otevriKeCteni(f, soubor, precteny);
    TqxReader reader(&f, QxFileBufferSize);
    TStrankaTestu* s = NactiStrankuTestu(reader, false);
    if (s) {
        zapamatujOtisk(soubor, precteny);
        MakeRelativePath(m_editor.JmenoSouboruTestu, soubor, s->SouborStranky);
        m_strankyRozhrani.PouzijPredlohu(*s->Stranka, m_predloha ? m_predloha->Stranka.get() : nullptr);
    }
    return s;
}

TStrankaTestu* TKontejnerTestu::NahrajStrankuSHlasenim(const QString& soubor)
{
    const size_t pred = m_stranky.size();
    try {
        TStrankaTestu* s = NahrajStrankuZeSouboru(soubor);
        if (s)
            m_editor.TestZmenen = true;
        return s;
    } catch (const Exception& e) {
        // A page that failed half way is not kept.
        if (m_stranky.size() > pred) {
            for (size_t i = pred; i < m_stranky.size(); ++i)
                odindexuj(m_stranky[i]->Stranka.get());
            m_stranky.resize(pred);
            zmenaSeznamu();
        }
        m_dialogy.Zprava(Texty::sChybaPriNahravaniStranky + u'\r' + e.Message(), dmkError, dmbOK);
        return nullptr;
    }
}

TAnalyzaUrovne TKontejnerTestu::AnalyzaUrovne() const
{
    TAnalyzaUrovne a;
    if (m_editor.UrovenOvladani == uoZacatecnik) {
        if (m_predloha) {
            a.Duvody << Texty::sDuvodPredloha;
            a.CilovaUroven = uoStandard;
        }
        if (priponaVelkymi(m_editor.JmenoSouboruTestu) == PriponaTst) {
            a.Duvody << Texty::sDuvodPoStrankach;
            a.CilovaUroven = uoStandard;
        }
        for (const QString& radek : m_editor.PrechodyStranek) {
            QString f1, f2, f3, f4, f5, f6;
            SplitInto6Fields(radek, u',', f1, f2, f3, f4, f5, f6);
            if (f3 == u"P") {
                a.Duvody << Texty::sDuvodPropojky;
                a.CilovaUroven = uoStandard;
                break;
            }
        }
    }
    if (m_editor.UrovenOvladani <= uoStandard && m_predloha) {
        const QStringList druhy = m_strankyRozhrani.DruhyKomponent(*m_predloha->Stranka);
        if (druhy.contains(QStringLiteral("btn")) || druhy.contains(QStringLiteral("bud"))) {
            a.Duvody << Texty::sDuvodTlacitkoBudik;
            a.CilovaUroven = uoExpert;
        }
    }
    return a;
}

// ---------------------------------------------------------------- saving

QString TKontejnerTestu::pocatecniAdresar() const
{
    return m_editor.JmenoSouboruTestu.isEmpty() ? AdresarTestu
                                                : WinPath::ToLocal(WinPath::ExtractFilePath(m_editor.JmenoSouboruTestu));
}

bool TKontejnerTestu::StejnySoubor(const QString& a, const QString& b) { return uplnaCesta(a) == uplnaCesta(b); }

QString TKontejnerTestu::absolutniSouborStranky(const TStrankaTestu& stranka) const
{
    QString absolutni;
    MakeAbsolutePath(m_editor.JmenoSouboruTestu, stranka.SouborStranky, absolutni);
    return absolutni;
}

bool TKontejnerTestu::maVlastniSoubor(const TStrankaTestu& stranka) const
{
    if (stranka.SouborStranky.isEmpty())
        return false;
    // A page read from a one-file test carries that file's name: it has no page file of its
    // own, and nothing may be written over a test file as if it were one.
    const QString pripona = priponaVelkymi(stranka.SouborStranky);
    if (pripona == PriponaTpt || pripona == PriponaTst)
        return false;
    return m_editor.JmenoSouboruTestu.isEmpty() || !StejnySoubor(absolutniSouborStranky(stranka), m_editor.JmenoSouboruTestu);
}

void TKontejnerTestu::oznacUlozenou(TStrankaTestu& stranka)
{
    TbaseStranka* s = stranka.Stranka.get();
    AtomicWrite::AfterCommit([this, s] { m_strankyRozhrani.NastavZmenena(*s, false); });
}

void TKontejnerTestu::zapisStranku(const TStrankaTestu& stranka, TqxWriter& writer)
{
    m_strankyRozhrani.Zapis(*stranka.Stranka, writer, stranka.MaHesloEditace, stranka.HesloEditace);
}

bool TKontejnerTestu::UlozTest(bool jako)
{
    m_poKontrole = TPoKontrole::Zapsat;
    m_strankyZmeneneJinde.clear();
    bool vysledek = ulozTest(jako);
    if (m_poKontrole != TPoKontrole::JinymJmenem)
        return vysledek;
    // "Ne" at the question about files changed elsewhere: the test goes under a name the author
    // picks, and a page whose own file changed elsewhere gets a new file, so that what the other
    // editor saved stays. A cancelled save gives the pages their files back.
    std::vector<std::pair<TStrankaTestu*, QString>> puvodni;
    for (TStrankaTestu* s : m_strankyZmeneneJinde) {
        puvodni.emplace_back(s, absolutniSouborStranky(*s));
        s->SouborStranky.clear();
    }
    vysledek = UlozTest(true);
    if (!vysledek)
        for (auto& [s, absolutni] : puvodni)
            if (s->SouborStranky.isEmpty() && NajdiStranku(s->Stranka.get()) == s)
                MakeRelativePath(m_editor.JmenoSouboruTestu, absolutni, s->SouborStranky);
    return vysledek;
}

bool TKontejnerTestu::ulozTest(bool jako)
{
    bool vysledek = false;
    if (m_editor.UrovenOvladani == uoZacatecnik) {
        vysledek = UlozTestDoJednohoSouboru(m_editor.JmenoSouboruTestu, jako);
    } else if (!m_editor.JmenoSouboruTestu.isEmpty() && !jako) {
        const QString pripona = priponaVelkymi(m_editor.JmenoSouboruTestu);
        if (pripona == PriponaTst)
            vysledek = UlozTestPoStrankach(m_editor.JmenoSouboruTestu, false, m_editor.JmenoSouboruTestu);
        else if (pripona == PriponaTpt)
            vysledek = UlozZabalenyTest(m_editor.JmenoSouboruTestu);
    } else {
        QString soubor = WinPath::ExtractFileName(m_editor.JmenoSouboruTestu);
        TTypUlozeniTestu typ = tutPoStrankach;
        if (!m_dialogy.UlozTestSVolbou(soubor, typ, pocatecniAdresar()))
            return false;
        const QString stary = m_editor.JmenoSouboruTestu;
        if (typ == tutPoStrankach) {
            if (priponaVelkymi(stary) == PriponaTpt)
                for (auto& s : m_stranky)
                    s->SouborStranky.clear();
            vysledek = UlozTestPoStrankach(soubor, false, stary);
        } else {
            vysledek = UlozZabalenyTest(soubor);
        }
        if (m_poKontrole == TPoKontrole::Zapsat)
            m_editor.JmenoSouboruTestu = soubor;
    }
    return vysledek;
}

bool TKontejnerTestu::UlozTestDoJednohoSouboru(const QString& soubor, bool jako)
{
    // Only a ".tpt" name is written in the one-file layout: under any other name the test could
    // not be opened again. Such a test is saved as a ".tpt" the author names.
    if (!soubor.isEmpty() && !jako && priponaVelkymi(soubor) == PriponaTpt)
        return UlozZabalenyTest(soubor);
    QString zvoleny = soubor.isEmpty() ? QString() : WinPath::ExtractFileName(WinPath::ChangeFileExt(soubor, QStringLiteral(".tpt")));
    if (!m_dialogy.UlozSoubor(Texty::sUlozeniTestu, filtr({QStringLiteral("tpt")}), QStringLiteral("tpt"), zvoleny,
                              pocatecniAdresar()))
        return false;
    const bool ok = UlozZabalenyTest(zvoleny);
    if (m_poKontrole == TPoKontrole::Zapsat)
        m_editor.JmenoSouboruTestu = zvoleny;
    return ok;
}

bool TKontejnerTestu::UlozTestPoStrankach(const QString& soubor, bool zeptatSe, const QString& starySoubor)
{
    QString novy = soubor;
    QString stary = starySoubor;
    if (novy.isEmpty() || zeptatSe) {
        QString zvoleny = WinPath::ExtractFileName(novy);
        if (!m_dialogy.UlozSoubor(Texty::sUlozeniTestu, filtr({QStringLiteral("tst")}), QStringLiteral("tst"), zvoleny,
                                  pocatecniAdresar()))
            return false;
        stary = m_editor.JmenoSouboruTestu;
        novy = zvoleny;
    }
    if (zkontrolujPredUlozenimPoStrankach(novy, stary) != TPoKontrole::Zapsat)
        return false;
    // Until the header is written the test counts as changed, whatever fails on the way.
    m_editor.TestZmenen = true;
    // The header goes last in the batch: renamed after every page, it never names a page file
    // that is not yet on disk.
    TDavkaUlozeni davka;
    const TMezipametCest cesty;
    m_souboryZkontrolovany = true;
    const bool ulozeny = UlozZmeneneStranky(novy, stary);
    m_souboryZkontrolovany = false;
    if (!ulozeny) {
        // The pages saved before the one that was not keep their new files.
        davka.Potvrd();
        m_dialogy.Zprava(Texty::sChybaPriUkladaniTestu, dmkError, dmbOK);
        return false;
    }
    UlozHlavickuTestu(novy);
    davka.Potvrd();
    m_editor.TestZmenen = false;
    return true;
}

bool TKontejnerTestu::UlozZmeneneStranky(const QString& novySoubor, const QString& starySoubor)
{
    for (auto& s : m_stranky) {
        if (s->MaHesloEditace != m_editor.MaHesloEditace || s->HesloEditace != m_editor.HesloEditace) {
            s->MaHesloEditace = m_editor.MaHesloEditace;
            s->HesloEditace = m_editor.HesloEditace;
            m_strankyRozhrani.NastavZmenena(*s->Stranka, true);
        }
    }
    // Every page file is re-expressed against the new test file before any is written, so that
    // a save that stops half way leaves each page's path right for the name the test now has.
    for (auto& s : m_stranky) {
        if (s->SouborStranky.isEmpty())
            continue;
        QString absolutni;
        MakeAbsolutePath(starySoubor.isEmpty() ? novySoubor : starySoubor, s->SouborStranky, absolutni);
        MakeRelativePath(novySoubor, absolutni, s->SouborStranky);
    }
    m_editor.JmenoSouboruTestu = novySoubor;
    for (auto& s : m_stranky) {
        if (!m_strankyRozhrani.Zmenena(*s->Stranka) && maVlastniSoubor(*s))
            continue;
        if (UlozStrankuDoSouboru(*s).isEmpty())
            return false;
    }
    return true;
}

THlavickaTestu TKontejnerTestu::hlavickaTestu(TFormaSouboru forma) const
{
    THlavickaTestu h;
    h.MaHeslo = m_editor.MaHesloEditace;
    h.Heslo = m_editor.HesloEditace;
    h.MaPredlohu = m_predloha != nullptr;
    h.Stranky.reserve(m_stranky.size());
    // In one file the pages follow the header; page by page each entry names its page's file.
    for (const auto& s : m_stranky)
        h.Stranky.push_back({s->Jmeno(), forma == TFormaSouboru::PoStrankach ? s->SouborStranky : QString(), -1});
    for (int i = 0; i < PromenneTestu.Count(); ++i) {
        const TPromenna* p = PromenneTestu.Objekt(i);
        if (p->Typ == 1)
            h.Promenne.push_back(TPromennaHlavicky::TextovaPromenna(PromenneTestu.Jmeno(i), p->PocatecniText));
        else if (p->Typ == 2)
            h.Promenne.push_back(TPromennaHlavicky::CiselnaPromenna(PromenneTestu.Jmeno(i), p->PocatecniCislo));
    }
    h.PocetSloupcu = m_editor.PocetSloupcuPrechodu;
    h.PocetRadku = m_editor.PocetRadkuPrechodu;
    h.Prechody = m_editor.PrechodyStranek;
    return h;
}

void TKontejnerTestu::UlozHlavickuTestu(const QString& soubor)
{
    const THlavickaTestu h = hlavickaTestu(TFormaSouboru::PoStrankach);
    TStrankaTestu* predloha = m_predloha.get();
    zapisSoubor(soubor, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        ZapisHlavickuTestu(writer, TFormaSouboru::PoStrankach, h, [&](TqxWriter& w) {
            m_strankyRozhrani.Zapis(*predloha->Stranka, w, false, QString());
        });
        writer.FlushBuffer();
    });
    if (predloha)
        AtomicWrite::AfterCommit([this, predloha] { m_strankyRozhrani.NastavZmenena(*predloha->Stranka, false); });
}

bool TKontejnerTestu::UlozZabalenyTest(const QString& soubor)
{
    // The writer fills in where each page begins.
    THlavickaTestu h = hlavickaTestu(TFormaSouboru::JedenSoubor);
    std::vector<TZapisStranky> zapisy;
    for (const auto& s : m_stranky) {
        TStrankaTestu* stranka = s.get();
        zapisy.push_back([this, stranka](TqxWriter& w) { zapisStranku(*stranka, w); });
    }
    TStrankaTestu* predloha = m_predloha.get();
    m_poKontrole = zkontrolujSoubory({soubor});
    if (m_poKontrole != TPoKontrole::Zapsat)
        return false;
    m_editor.TestZmenen = true;
    zapisSoubor(soubor, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        ZapisJedenSoubor(writer, h, zapisy, [&](TqxWriter& w) {
            m_strankyRozhrani.Zapis(*predloha->Stranka, w, false, QString());
        });
    });
    // Only a file that is whole on disk makes the pages unchanged.
    const QString jmeno = WinPath::ExtractFileName(soubor);
    for (auto& s : m_stranky) {
        s->SouborStranky = jmeno;
        m_strankyRozhrani.NastavZmenena(*s->Stranka, false);
    }
    if (predloha)
        m_strankyRozhrani.NastavZmenena(*predloha->Stranka, false);
    m_editor.TestZmenen = false;
    return true;
}

QString TKontejnerTestu::UlozStrankuDoSouboru(TStrankaTestu& stranka)
{
    if (!stranka.Stranka)
        return QString();
    if (maVlastniSoubor(stranka)) {
        const QString absolutni = absolutniSouborStranky(stranka);
        if (!m_souboryZkontrolovany) {
            m_poKontrole = zkontrolujSoubory({absolutni});
            if (m_poKontrole == TPoKontrole::Storno)
                return QString();
            if (m_poKontrole == TPoKontrole::JinymJmenem)
                return UlozStrankuJako(stranka);
        }
        zapisSoubor(absolutni, [&](QIODevice& f) {
            TqxWriter writer(&f, QxFileBufferSize);
            zapisStranku(stranka, writer);
            writer.FlushBuffer();
        });
        oznacUlozenou(stranka);
        return absolutni;
    }
    QString zvoleny = stranka.Jmeno();
    if (!m_dialogy.UlozSoubor(Format(Texty::sUlozeniStrankyNaDisk, {stranka.Jmeno()}), Texty::sFiltrStrankyTestu,
                              QStringLiteral("str"), zvoleny, pocatecniAdresar()))
        return QString();
    QString relativni;
    MakeRelativePath(m_editor.JmenoSouboruTestu, zvoleny, relativni);
    // No page is written over another page's file or over the test's own file.
    bool obsazeny = !m_editor.JmenoSouboruTestu.isEmpty() && StejnySoubor(zvoleny, m_editor.JmenoSouboruTestu);
    const QString pripona = priponaVelkymi(zvoleny);
    obsazeny = obsazeny || pripona == PriponaTpt || pripona == PriponaTst;
    for (const auto& s : m_stranky)
        if (s.get() != &stranka && maVlastniSoubor(*s) && StejnySoubor(absolutniSouborStranky(*s), zvoleny))
            obsazeny = true;
    if (obsazeny) {
        m_dialogy.Zprava(Format(Texty::sVSouboruUzJeJinaStranka, {relativni}), dmkError, dmbOK);
        return QString();
    }
    zapisSoubor(zvoleny, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        zapisStranku(stranka, writer);
        writer.FlushBuffer();
    });
    stranka.SouborStranky = relativni;
    oznacUlozenou(stranka);
    zmenaSeznamu();
    return zvoleny;
}

QString TKontejnerTestu::UlozStrankuJako(TStrankaTestu& stranka)
{
    const QString soubor = stranka.SouborStranky;
    const bool zmenena = m_strankyRozhrani.Zmenena(*stranka.Stranka);
    const bool testZmenen = m_editor.TestZmenen;
    stranka.SouborStranky.clear();
    QString ulozeno;
    try {
        ulozeno = UlozStrankuDoSouboru(stranka);
    } catch (...) {
        stranka.SouborStranky = soubor;
        m_strankyRozhrani.NastavZmenena(*stranka.Stranka, zmenena);
        throw;
    }
    if (!ulozeno.isEmpty()) {
        // The header must now name the new file.
        m_editor.TestZmenen = true;
    } else {
        stranka.SouborStranky = soubor;
        m_strankyRozhrani.NastavZmenena(*stranka.Stranka, zmenena);
        m_editor.TestZmenen = testZmenen;
    }
    return ulozeno;
}

void TKontejnerTestu::SehrajDohromady()
{
    if (TestJeZmenen()) {
        m_dialogy.Zprava(Texty::sPredSehranimUlozit, dmkInformation, dmbOK);
        return;
    }
    QStringList jmena;
    for (const auto& s : m_stranky) {
        if (m_strankyRozhrani.Zmenena(*s->Stranka) || !maVlastniSoubor(*s)) {
            m_dialogy.Zprava(Texty::sPredSehranimUlozit, dmkInformation, dmbOK);
            return;
        }
        const QString jmeno = WinPath::ExtractFileName(s->SouborStranky);
        for (const QString& j : jmena)
            if (j.compare(jmeno, Qt::CaseInsensitive) == 0) {
                m_dialogy.Zprava(Format(Texty::sDveStrankyStejnehoJmena, {jmeno}), dmkInformation, dmbOK);
                return;
            }
        jmena << jmeno;
    }
    const QString slozka = WinPath::ExtractFilePath(m_editor.JmenoSouboruTestu);
    for (auto& s : m_stranky) {
        s->SouborStranky = slozka + WinPath::ExtractFileName(s->SouborStranky);
        m_strankyRozhrani.NastavZmenena(*s->Stranka, true);
    }
    UlozTestPoStrankach(m_editor.JmenoSouboruTestu, false, m_editor.JmenoSouboruTestu);
}

void TKontejnerTestu::NastavHesloTestu(bool chranit, const QString& zadane)
{
    if (chranit && !zadane.isEmpty()) {
        m_editor.HesloEditace = VytvorOtiskHesla(zadane);
        m_editor.MaHesloEditace = true;
    } else if (chranit) {
        m_editor.MaHesloEditace = true;
    } else {
        m_editor.MaHesloEditace = false;
        m_editor.HesloEditace.clear();
    }
    m_editor.TestZmenen = true;
}

// ---------------------------------------------------------------- files changed elsewhere

FileStamp* TKontejnerTestu::otisk(const QString& soubor)
{
    const auto it = m_otisky.find(FileStampKey(WinPath::Resolve(soubor)));
    return it == m_otisky.end() ? nullptr : &*it;
}

void TKontejnerTestu::zapamatujOtisk(const QString& soubor, const FileStamp& otisk)
{
    m_otisky.insert(FileStampKey(WinPath::Resolve(soubor)), otisk);
}

void TKontejnerTestu::zapisSoubor(const QString& soubor, const std::function<void(QIODevice&)>& zapis)
{
    // Within a batch the file is the new one only once it is renamed into place: a batch that
    // fails before leaves the old file, whose stamp must stay.
    const FileStamp zapsany = ZapisSouborAtomicky(soubor, zapis);
    AtomicWrite::AfterRename(WinPath::Resolve(soubor), [this, soubor, zapsany] { zapamatujOtisk(soubor, zapsany); });
}

TKontejnerTestu::TPoKontrole TKontejnerTestu::zkontrolujSoubory(const QStringList& soubory, std::vector<int>* zmeneneIndexy)
{
    QStringList zmenene;
    for (int i = 0; i < soubory.size(); ++i) {
        FileStamp* o = otisk(soubory[i]);
        const QString mistni = WinPath::Resolve(soubory[i]);
        if (o && CompareWithDisk(mistni, *o) == FileOnDisk::Changed) {
            zmenene << QDir::toNativeSeparators(mistni);
            if (zmeneneIndexy)
                zmeneneIndexy->push_back(i);
        }
    }
    if (zmenene.isEmpty())
        return TPoKontrole::Zapsat;
    QString zprava;
    if (zmenene.size() == 1) {
        zprava = Format(Texty::sSouborZmenenJinde, {zmenene.front()});
    } else {
        constexpr int Radku = 10;
        QStringList radky = zmenene.mid(0, Radku);
        if (zmenene.size() > Radku)
            radky << Format(Texty::sCelkemSouboru, {QString::number(zmenene.size())});
        zprava = Format(Texty::sSouboryZmenenyJinde, {radky.join(u'\r')});
    }
    switch (m_dialogy.Zprava(zprava, dmkConfirmation, dmbAnoNeStorno)) {
    case mrYes: return TPoKontrole::Zapsat;
    case mrNo: return TPoKontrole::JinymJmenem;
    default: return TPoKontrole::Storno;
    }
}

TKontejnerTestu::TPoKontrole TKontejnerTestu::zkontrolujPredUlozenimPoStrankach(const QString& novySoubor,
                                                                               const QString& starySoubor)
{
    // The pages this save writes into files of their own, as UlozZmeneneStranky chooses them.
    QStringList soubory{novySoubor};
    std::vector<TStrankaTestu*> stranky;
    for (auto& s : m_stranky) {
        const bool hesloJine = s->MaHesloEditace != m_editor.MaHesloEditace || s->HesloEditace != m_editor.HesloEditace;
        if (!(hesloJine || m_strankyRozhrani.Zmenena(*s->Stranka)) || !maVlastniSoubor(*s))
            continue;
        QString absolutni;
        MakeAbsolutePath(starySoubor.isEmpty() ? novySoubor : starySoubor, s->SouborStranky, absolutni);
        soubory << absolutni;
        stranky.push_back(s.get());
    }
    std::vector<int> zmenene;
    m_poKontrole = zkontrolujSoubory(soubory, &zmenene);
    if (m_poKontrole == TPoKontrole::JinymJmenem)
        for (int i : zmenene)
            if (i > 0)
                m_strankyZmeneneJinde.push_back(stranky[static_cast<size_t>(i - 1)]);
    return m_poKontrole;
}
