#include "KontejnerTestu.h"
#include "ChybaObrazku.h"

#include <algorithm>
#include <optional>

#include "AtomicBatch.h"
#include "EditorContext.h"
#include "HesloEditace.h"
#include "MezeSouboru.h"
#include "ModeloveStranky.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_budik.h"
#include "b_hlavicka.h"
#include "b_promenne.h"
#include "b_stranka.h"
#include "b_tlacitko.h"
#include "b_utils.h"
#include "qxFiler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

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

// Files named one a line in a message: the first ten, then how many there are.
QString seznamSouboru(const QStringList& soubory)
{
    constexpr int Radku = 10;
    QStringList radky = soubory.mid(0, Radku);
    if (soubory.size() > Radku)
        radky << Format(Texty::sCelkemSouboru, {QString::number(soubory.size())});
    return radky.join(u'\r');
}

// The whole file in memory, read once: its stamp and digest come from that one read. A file
// beyond the bound is refused before it is read.
QBuffer* otevriKeCteni(QBuffer& f, const QString& soubor, FileStamp& otisk, qint64 mez)
{
    const QString mistni = WinPath::Resolve(soubor);
    if (const QString velky = MezeSouboru::Prekrocena(mistni, mez, mistni); !velky.isEmpty())
        throw EStreamError(velky);
    QString duvod;
    QByteArray obsah;
    if (!ReadWholeFile(mistni, obsah, otisk, &duvod))
        throw EStreamError(Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(mistni), duvod}));
    f.setData(obsah);
    f.open(QIODevice::ReadOnly);
    return &f;
}

} // namespace

namespace {

// A failed write names the file in the platform's own form, with the reason in Czech.
EStreamError chybaZapisu(const QString& mistni, const AtomicWrite::Error& e)
{
    return EStreamError(Format(Texty::sSouborNelzeZapsat,
                               {QDir::toNativeSeparators(mistni), e.Errno ? SysErrorMessage(e.Errno) : e.Reason}));
}

// Names the files in the current save's journal before they are written; a journal that cannot
// be written fails the save as a file does.
void ohlas(const QStringList& soubory)
{
    try {
        AtomicWrite::Announce(soubory);
    } catch (const AtomicWrite::Error& e) {
        throw chybaZapisu(e.Target, e);
    }
}

// A save of many files: written one by one, on disk together (one wait for the disk, not one a
// file). What a page or the test counts as saved is set only once the whole batch is on disk.
class TDavkaUlozeni {
public:
    TDavkaUlozeni() = default;
    // All-or-nothing for the next open: the journal names every file of the batch in the test's
    // folder, a linked journal beside the first test (after a save as) those left in its folder,
    // and a linked journal in each other folder a page file is written into (named jmenoJinde)
    // the pages there. The one beside the first test is made even when nothing goes into its
    // folder, so that an open of either test finishes the save.
    // A merge names in the same way the folders its pages come from (slozkyOdkud, each given a
    // linked journal named jmenoJinde): an open of the test whose pages they are finds the merge.
    TDavkaUlozeni(const QString& zurnal, const QString& propojeny, const QString& jmenoJinde,
                  const QStringList& slozkyOdkud = {})
    {
        m_davka.UseJournal(zurnal);
        if (!propojeny.isEmpty())
            m_davka.UseLinkedJournal(propojeny, AtomicWrite::Batch::Linked::Always);
        for (const QString& slozka : slozkyOdkud)
            m_davka.UseLinkedJournal(slozka + u'/' + jmenoJinde, AtomicWrite::Batch::Linked::Always);
        m_davka.UseLinkedJournalsElsewhere(jmenoJinde);
    }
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
};

// A file's full name as two names of one file compare (resolved, canonical), kept for one save:
// each page that asks for a file is compared with every other page's file, which would
// otherwise resolve every name again for every page. The folders' canonical names are kept
// too: a page file that is no link of its own is its folder's name and its own, one look at
// the file instead of a look at every folder on its path.
struct TCestySouboru {
    QHash<QString, QString> Soubory;
    QHash<QString, QString> Slozky;
};
thread_local TCestySouboru* uplneCesty = nullptr;

class TMezipametCest {
public:
    TMezipametCest() : m_vnejsi(uplneCesty) { uplneCesty = &m_cesty; }
    ~TMezipametCest() { uplneCesty = m_vnejsi; }
    TMezipametCest(const TMezipametCest&) = delete;
    TMezipametCest& operator=(const TMezipametCest&) = delete;

private:
    TCestySouboru m_cesty;
    TCestySouboru* m_vnejsi;
};

QString kanonickaCesta(const QFileInfo& info)
{
    if (!uplneCesty || info.isSymLink() || !info.exists())
        return info.canonicalFilePath();
    const QString slozka = info.absolutePath();
    auto it = uplneCesty->Slozky.constFind(slozka);
    if (it == uplneCesty->Slozky.cend())
        it = uplneCesty->Slozky.insert(slozka, QFileInfo(slozka).canonicalFilePath());
    if (it->isEmpty())
        return info.canonicalFilePath();
    return it->endsWith(QLatin1Char('/')) ? *it + info.fileName() : *it + QLatin1Char('/') + info.fileName();
}

QString uplnaCesta(const QString& soubor)
{
    if (uplneCesty)
        if (const auto it = uplneCesty->Soubory.constFind(soubor); it != uplneCesty->Soubory.cend())
            return *it;
    const QFileInfo info(WinPath::Resolve(soubor));
    QString kanonicka = kanonickaCesta(info);
    if (kanonicka.isEmpty())
        kanonicka = QDir::cleanPath(info.absoluteFilePath());
    kanonicka = kanonicka.toCaseFolded();
    if (uplneCesty)
        uplneCesty->Soubory.insert(soubor, kanonicka);
    return kanonicka;
}

// A file as a save's journal names it: its folder's canonical name and its own name.
QString jakoVZurnalu(const QString& mistni)
{
    const QFileInfo info(mistni);
    QString slozka = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (slozka.isEmpty())
        slozka = QDir::cleanPath(info.absolutePath());
    return slozka.endsWith(u'/') ? slozka + info.fileName() : slozka + u'/' + info.fileName();
}

// The page files (as a journal names them) of the test whose header the file holds; nothing when
// the file does not read whole as a test header.
std::optional<QSet<QString>> souboryStranekHlavicky(const QString& soubor, const QString& test,
                                                    TFormaSouboru forma = TFormaSouboru::PoStrankach)
{
    try {
        QBuffer f;
        FileStamp precteny;
        otevriKeCteni(f, soubor, precteny, MezeSouboru::Test);
        THlavickaTestu h;
        TModeloveStranky modely;
        CtiHlavickuSouboru(f, forma, h, [&](TqxReader& r) {
            const std::unique_ptr<TbaseStranka> predloha = modely.Vytvor(QString(), true);
            SeSouboremObrazku(test, [&] { predloha->NactiStranku(r); });
        });
        QSet<QString> soubory;
        if (forma == TFormaSouboru::JedenSoubor)
            return soubory;
        for (const TStrankaHlavicky& sh : h.Stranky) {
            QString absolutni;
            MakeAbsolutePath(test, sh.Soubor, absolutni);
            soubory.insert(jakoVZurnalu(WinPath::Resolve(absolutni)));
        }
        return soubory;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool zacinaJakoStranka(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    try {
        TqxReader reader(&f);
        CtiHlavickuStranky(reader);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// What a journal beside the test may carry out: only entries whose target is the test's header,
// or a page file named by the header the save was putting in place (when that reads as a test
// header) or by the header on disk, or announced by a journal that announces this test's header
// (the page files the save's header is to name, while that header is not yet written) and that
// is not there yet or reads as a page record. Whatever a sealed journal renames into place must
// read as what its target is: the header as a test header, a page file as a page record. A
// journal planted beside the test (or left by a copy) thus touches no other file of the folder,
// and cannot put a header of a few stray bytes in place of the test's.
// The folder a journal names a file in.
QString slozkaVZurnalu(const QString& soubor) { return QFileInfo(soubor).path(); }

// The folders a save of the test may have written into: the test's own, each folder its header
// names pages in (the header on disk, or the one the save was putting in place), and, for a save
// as, the first test's folder and the folders of its pages. The first test is the test file
// beside a linked journal of the save named after it. A journal naming a file elsewhere (a linked
// journal planted in another folder, or a folder below the test's that holds no page) is no save
// of this test there.
struct TSlozkyTestu {
    QSet<QString> Slozky;
    bool Obsahuje(const QString& soubor) const { return Slozky.contains(slozkaVZurnalu(soubor)); }
    void PridejStranky(const QSet<QString>& stranky)
    {
        for (const QString& s : stranky)
            Slozky.insert(slozkaVZurnalu(s));
    }
};

TSlozkyTestu slozkyTestu(const QString& test, const QStringList& zurnaly, const QString& otevirany)
{
    TSlozkyTestu s;
    const QString hlavicka = jakoVZurnalu(test);
    s.Slozky.insert(slozkaVZurnalu(hlavicka));
    // The test being opened found the journal through its own folders: the save as from it wrote
    // there.
    if (!otevirany.isEmpty()) {
        s.Slozky.insert(slozkaVZurnalu(jakoVZurnalu(otevirany)));
        if (priponaVelkymi(otevirany) == PriponaTst)
            if (const std::optional<QSet<QString>> stranky = souboryStranekHlavicky(otevirany, otevirany))
                s.PridejStranky(*stranky);
    }
    const QString pripona = TKontejnerTestu::JmenoPropojenehoZurnalu(QString());
    QSet<QString> jmenaPrvnich;
    for (const QString& z : zurnaly) {
        if (!z.endsWith(pripona))
            continue;
        const QString prvni = z.chopped(pripona.size());
        const QString forma = priponaVelkymi(prvni);
        if ((forma != PriponaTst && forma != PriponaTpt) || prvni == hlavicka || !QFileInfo(prvni).isFile())
            continue;
        const std::optional<QSet<QString>> stranky = souboryStranekHlavicky(
            prvni, prvni, forma == PriponaTpt ? TFormaSouboru::JedenSoubor : TFormaSouboru::PoStrankach);
        if (!stranky)
            continue;
        s.Slozky.insert(slozkaVZurnalu(prvni));
        s.PridejStranky(*stranky);
        jmenaPrvnich.insert(QFileInfo(z).fileName());
    }
    // The folders a save as put page files into that no header names yet (the author chose them)
    // hold a linked journal named after the first test.
    for (const QString& z : zurnaly)
        if (jmenaPrvnich.contains(QFileInfo(z).fileName()))
            s.Slozky.insert(slozkaVZurnalu(z));
    return s;
}

void posudZaznamyZurnalu(const QString& test, std::vector<AtomicWrite::JournalEntry>& zaznamy, bool zapecetene,
                         const QSet<QString>& ohlasene, const QStringList& zurnaly, const QString& otevirany)
{
    const QString hlavicka = jakoVZurnalu(test);
    TSlozkyTestu slozky = slozkyTestu(test, zurnaly, otevirany);
    QSet<QString> soubory{hlavicka};
    auto pridejStranky = [&soubory, &slozky](const std::optional<QSet<QString>>& stranky) {
        if (stranky) {
            soubory.unite(*stranky);
            slozky.PridejStranky(*stranky);
        }
        return stranky.has_value();
    };
    pridejStranky(souboryStranekHlavicky(test, test));
    for (AtomicWrite::JournalEntry& z : zaznamy)
        if (z.Target == hlavicka && !pridejStranky(souboryStranekHlavicky(z.Temporary, test)) && zapecetene)
            z.Accepted = false;
    const bool ohlasujeHlavicku = ohlasene.contains(hlavicka);
    auto ohlasenaStranka = [&](const QString& cil) {
        return ohlasujeHlavicku && ohlasene.contains(cil) && (!QFileInfo::exists(cil) || zacinaJakoStranka(cil));
    };
    for (AtomicWrite::JournalEntry& z : zaznamy)
        if (z.Target != hlavicka)
            z.Accepted = (soubory.contains(z.Target) || ohlasenaStranka(z.Target)) && slozky.Obsahuje(z.Target)
                         && (!zapecetene || zacinaJakoStranka(z.Temporary));
}

} // namespace

namespace {

// A file the author made read-only is not replaced, whoever runs the editor: a new file renamed
// over it would go through, and so would the superuser's write, so its permission is looked at.
bool jenProCteni(const QString& mistni)
{
    const QByteArray cesta = QFile::encodeName(mistni);
    struct stat st {};
    if (::stat(cesta.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(cesta.constData(), W_OK) != 0;
}

} // namespace

FileStamp ZapisSouborAtomicky(const QString& soubor, const std::function<void(QIODevice&)>& zapis)
{
    const QString mistni = WinPath::Resolve(soubor);
    if (jenProCteni(mistni))
        throw EStreamError(Format(Texty::sSouborNelzeZapsat, {QDir::toNativeSeparators(mistni), SysErrorMessage(EACCES)}));
    // Made in memory first: the disk sees one write, whose failure is the disk's with its
    // reason, and the stamp's digest is of exactly what went to disk.
    QByteArray obsah;
    {
        QBuffer pamet(&obsah);
        pamet.open(QIODevice::WriteOnly);
        zapis(pamet);
    }
    if (AtomicWrite::Batch* davka = AtomicWrite::Batch::Current()) {
        try {
            return davka->Write(mistni, obsah);
        } catch (const AtomicWrite::Error& e) {
            // The file the batch could not write: this one, or the journal it names it in.
            throw chybaZapisu(e.Target, e);
        }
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
    // The new file is in place only once its folder says so on disk: until then a crash could
    // bring the old one back after the save said it was done.
    try {
        const QString skutecny = QFileInfo(mistni).canonicalFilePath();
        AtomicWrite::SyncFolder(QFileInfo(skutecny.isEmpty() ? mistni : skutecny).absolutePath());
    } catch (const AtomicWrite::Error& e) {
        throw chybaZapisu(mistni, e);
    }
    return otisk;
}

TKontejnerTestu::TKontejnerTestu(EditorContext& editor, TStrankyKontejneru& stranky, TDialogyKontejneru& dialogy)
    : TDokumentTestu(stranky), m_editor(editor), m_dialogy(dialogy)
{
}

TKontejnerTestu::~TKontejnerTestu() = default;

// ---------------------------------------------------------------- new and close

bool TKontejnerTestu::ZavriTest()
{
    if (TestJeZmenen()) {
        const QString jmeno =
            JmenoSouboru().isEmpty() ? QStringLiteral("''") : WinPath::ExtractFileName(JmenoSouboru());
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
    uvolniStranky();
    nastavOtevren(false);
    m_editor.AktivniStranka = nullptr;
    ZrusVsechnyPromenneVSeznamu(Promenne());
    nastavPrechodyBezZmeny({}, PocetSloupcuPrechodu(), PocetRadkuPrechodu());
    nastavHeslo(false, QString());
    m_otisky.clear();
    m_cekajiciOtisky.clear();
    OznacUlozeny();
    emit PromenneZmeneny();
}

void TKontejnerTestu::NovyTest(bool sStrankou)
{
    nastavPrechodyBezZmeny({}, 8, 10);
    if (Promenne().IndexOf(u"BODY") < 0)
        VytvorPromennouBody(Promenne());
    if (sStrankou)
        StrankaUlozena(*PridejNovouStranku().Stranka);
    zrusPredlohu();
    NastavJmenoSouboru(QString());
    nastavHeslo(false, QString());
    OznacUlozeny();
    nastavOtevren(true);
    emit PromenneZmeneny();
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

bool TKontejnerTestu::nahrajTest(const QString& zadany, bool jedenSoubor)
{
    if (!ZavriTest())
        return false;
    // The test is the file on the disk, however its path was spelled (the recent-files list keeps
    // it upper-cased): every later save, journal and merge names the folders as they stand there,
    // and no folder of another spelling is ever made.
    const QString soubor = WinPath::Resolve(zadany);
    // A damaged test may name one page thousands of times: one message for all of them.
    QStringList vynechane;
    m_vynechaneStranky = &vynechane;
    struct Sber {
        QStringList*& cil;
        ~Sber() { cil = nullptr; }
    } konecSberu{m_vynechaneStranky};
    // A one-file test is written whole in one step, but a save as from it into page files
    // leaves a journal beside it.
    dokonciPreruseneUkladani(soubor);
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
    const QString jmeno = JmenoSouboru();
    ZavriTestBezDotazu();
    NastavJmenoSouboru(jmeno);
    OznacUlozeny();
}

void TKontejnerTestu::nactiHlavickuAStranky(const QString& soubor, bool jedenSoubor)
{
    // The page list hears of the whole open once, the master page included.
    const TOdlozenaZmenaSeznamu jednaZmena(*this);
    zrusPredlohu();
    NastavJmenoSouboru(soubor);
    QBuffer f;
    FileStamp precteny;
    otevriKeCteni(f, soubor, precteny, MezeSouboru::Test);
    zapamatujOtisk(soubor, precteny);

    THlavickaTestu hlavicka;
    auto ctiPredlohu = [this, &soubor](TqxReader& r) {
        TStrankaTestu& predloha = vytvorPredlohu();
        SeSouboremObrazku(soubor, [&] { predloha.Stranka->NactiStranku(r); });
    };
    CtiHlavickuSouboru(f, jedenSoubor ? TFormaSouboru::JedenSoubor : TFormaSouboru::PoStrankach, hlavicka,
                       ctiPredlohu);
    // Refused before any password prompt or page: nothing is made that would only be thrown away.
    if (hlavicka.Stranky.size() > static_cast<size_t>(MaxStranek))
        throw EqxReadError(Format(Texty::sPrilisMnohoStranek,
                                  {QString::number(hlavicka.Stranky.size()), QString::number(MaxStranek)}));
    if (!jedenSoubor) {
        // A save as from this test that wrote into a folder of its pages is finished before
        // they are read, even when it could leave no journal beside this test.
        QStringList stranky;
        for (const TStrankaHlavicky& sh : hlavicka.Stranky) {
            QString absolutni;
            MakeAbsolutePath(soubor, sh.Soubor, absolutni);
            stranky << absolutni;
        }
        dokonciZurnalySlozekStranek(soubor, stranky, true);
    }

    if (hlavicka.MaHeslo) {
        QString zadane;
        if (!m_dialogy.ZadejHeslo(QString(), zadane) || !HesloOdpovida(zadane, hlavicka.Heslo))
            throw EqxReadError(Texty::sChybneHeslo);
        nastavHeslo(true, hlavicka.Heslo);
    }
    PrevezmiPromenneHlavicky(hlavicka.Promenne, Promenne());
    nastavPrechodyBezZmeny(hlavicka.Prechody, hlavicka.PocetSloupcu, hlavicka.PocetRadku);

    const QString jmenoJednohoSouboru = WinPath::ExtractFileName(soubor);
    reservujStranky(hlavicka.Stranky.size());
    TqxReader reader(&f, QxFileBufferSize);
    for (const TStrankaHlavicky& sh : hlavicka.Stranky) {
        if (jedenSoubor) {
            reader.SetPosition(sh.Pozice);
            if (TStrankaTestu* s = SeSouboremObrazku(soubor, [&] { return NactiStrankuTestu(reader, true); })) {
                nastavSouborStranky(*s, jmenoJednohoSouboru);
                m_strankyRozhrani.PouzijPredlohu(*s->Stranka, m_predloha ? m_predloha->Stranka.get() : nullptr);
            }
        } else {
            QString absolutni;
            MakeAbsolutePath(soubor, sh.Soubor, absolutni);
            NahrajStrankuZeSouboru(absolutni);
        }
    }

    if (m_predloha)
        StrankaUlozena(*m_predloha->Stranka);
    for (auto& s : m_stranky)
        StrankaUlozena(*s->Stranka);
    OznacUlozeny();
    nastavOtevren(true);
}

TStrankaTestu* TKontejnerTestu::NactiStrankuTestu(TqxReader& reader, bool vJednomSouboru)
{
    const QString jmeno = CtiHlavickuStranky(reader);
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
    if (chranena && !vJednomSouboru && (!MaHesloEditace() || HesloEditace() != heslo)) {
        QString zadane;
        if (!m_dialogy.ZadejHeslo(jmeno, zadane) || !HesloOdpovida(zadane, heslo))
            throw EqxReadError(Texty::sChybneHeslo);
    }
    reader.SetPosition(poziceZnacky);
    auto s = std::make_unique<TStrankaTestu>();
    s->Stranka = m_strankyRozhrani.Vytvor(jmeno, false);
    nastavHesloStranky(*s, chranena, heslo);
    s->Stranka->NactiStranku(reader);
    return &pridej(std::move(s));
}

TStrankaTestu* TKontejnerTestu::NahrajStrankuZeSouboru(const QString& soubor)
{
    QBuffer f;
    FileStamp precteny;
    otevriKeCteni(f, soubor, precteny, MezeSouboru::Stranka);
    TqxReader reader(&f, QxFileBufferSize);
    TStrankaTestu* s = SeSouboremObrazku(soubor, [&] { return NactiStrankuTestu(reader, false); });
    if (s) {
        zapamatujOtisk(soubor, precteny);
        QString relativni;
        MakeRelativePath(JmenoSouboru(), soubor, relativni);
        nastavSouborStranky(*s, relativni);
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
            OznacZmenu();
        return s;
    } catch (const Exception& e) {
        // A page that failed half way is not kept.
        odeberOd(static_cast<int>(pred));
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
        if (priponaVelkymi(JmenoSouboru()) == PriponaTst) {
            a.Duvody << Texty::sDuvodPoStrankach;
            a.CilovaUroven = uoStandard;
        }
        for (const QString& radek : Prechody()) {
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
        if (druhy.contains(TbaseButton::ZnackaZaznamu()) || druhy.contains(TbaseBudik::ZnackaZaznamu())) {
            a.Duvody << Texty::sDuvodTlacitkoBudik;
            a.CilovaUroven = uoExpert;
        }
    }
    return a;
}

// ---------------------------------------------------------------- saving

QString TKontejnerTestu::pocatecniAdresar() const
{
    return JmenoSouboru().isEmpty() ? AdresarTestu
                                                : WinPath::ToLocal(WinPath::ExtractFilePath(JmenoSouboru()));
}

bool TKontejnerTestu::StejnySoubor(const QString& a, const QString& b) { return uplnaCesta(a) == uplnaCesta(b); }

QString TKontejnerTestu::absolutniSouborStranky(const TStrankaTestu& stranka) const
{
    QString absolutni;
    MakeAbsolutePath(JmenoSouboru(), stranka.SouborStranky(), absolutni);
    return absolutni;
}

bool TKontejnerTestu::maVlastniSoubor(const TStrankaTestu& stranka) const
{
    if (stranka.SouborStranky().isEmpty())
        return false;
    // A page read from a one-file test carries that file's name: it has no page file of its
    // own, and nothing may be written over a test file as if it were one.
    const QString pripona = priponaVelkymi(stranka.SouborStranky());
    if (pripona == PriponaTpt || pripona == PriponaTst)
        return false;
    return JmenoSouboru().isEmpty() || !StejnySoubor(absolutniSouborStranky(stranka), JmenoSouboru());
}

void TKontejnerTestu::oznacUlozenou(TStrankaTestu& stranka)
{
    TbaseStranka* s = stranka.Stranka.get();
    AtomicWrite::AfterCommit([this, s] { StrankaUlozena(*s); });
}

void TKontejnerTestu::zapisStranku(const TStrankaTestu& stranka, TqxWriter& writer)
{
    m_strankyRozhrani.Zapis(*stranka.Stranka, writer, stranka.MaHesloEditace(), stranka.HesloEditace());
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
        nastavSouborStranky(*s, QString());
    }
    vysledek = UlozTest(true);
    if (!vysledek)
        for (auto& [s, absolutni] : puvodni)
            if (s->SouborStranky().isEmpty() && NajdiStranku(s->Stranka.get()) == s) {
                QString relativni;
                MakeRelativePath(JmenoSouboru(), absolutni, relativni);
                nastavSouborStranky(*s, relativni);
            }
    return vysledek;
}

bool TKontejnerTestu::ulozTest(bool jako)
{
    bool vysledek = false;
    if (m_editor.UrovenOvladani == uoZacatecnik) {
        vysledek = UlozTestDoJednohoSouboru(JmenoSouboru(), jako);
    } else if (!JmenoSouboru().isEmpty() && !jako) {
        const QString pripona = priponaVelkymi(JmenoSouboru());
        if (pripona == PriponaTst)
            vysledek = UlozTestPoStrankach(JmenoSouboru(), false, JmenoSouboru());
        else if (pripona == PriponaTpt)
            vysledek = UlozZabalenyTest(JmenoSouboru());
    } else {
        QString soubor = WinPath::ExtractFileName(JmenoSouboru());
        TTypUlozeniTestu typ = tutPoStrankach;
        if (!m_dialogy.UlozTestSVolbou(soubor, typ, pocatecniAdresar()))
            return false;
        const QString stary = JmenoSouboru();
        if (typ == tutPoStrankach) {
            if (priponaVelkymi(stary) == PriponaTpt)
                for (auto& s : m_stranky)
                    nastavSouborStranky(*s, QString());
            vysledek = UlozTestPoStrankach(soubor, false, stary);
        } else {
            vysledek = UlozZabalenyTest(soubor);
        }
        if (m_poKontrole == TPoKontrole::Zapsat)
            NastavJmenoSouboru(soubor);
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
        NastavJmenoSouboru(zvoleny);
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
        stary = JmenoSouboru();
        novy = zvoleny;
    }
    // Each file is named several times on the way (its own file or the test's, its stamp, the
    // disk): found once for the check and the save. What the author may have done while the
    // check asked is seen afresh.
    // A save of this test that was interrupted is finished first: the files it left are the
    // ones this save compares with and writes over.
    // The first test of a save as: a test file of either form other than the new one.
    const bool jinyTest = !stary.isEmpty() && (priponaVelkymi(stary) == PriponaTst || priponaVelkymi(stary) == PriponaTpt)
                          && !StejnySoubor(stary, novy);
    dokonciPreruseneUkladani(novy);
    // A save of the first test running in another editor goes on beside this one.
    if (jinyTest)
        dokonciPreruseneUkladani(stary, false);
    {
        // And a save that left a journal in a folder of the pages this one writes there. Each
        // page's name is resolved once, as the check and the save below do theirs.
        const WinPath::ListingCache vypisyStranek;
        const TMezipametCest cestyStranek;
        QStringList stranky;
        for (auto& s : m_stranky)
            if (maVlastniSoubor(*s))
                stranky << absolutniSouborStranky(*s);
        dokonciZurnalySlozekStranek(jinyTest ? stary : novy, stranky, false);
    }
    std::optional<WinPath::ListingCache> vypisy(std::in_place);
    std::optional<TMezipametCest> cesty(std::in_place);
    bool zeptalaSe = false;
    if (zkontrolujPredUlozenimPoStrankach(novy, stary, zeptalaSe) != TPoKontrole::Zapsat)
        return false;
    if (zeptalaSe) {
        cesty.reset();
        vypisy.reset();
        vypisy.emplace();
        cesty.emplace();
    }
    // Until the header is written the test counts as changed, whatever fails on the way.
    OznacZmenu();
    // The header goes last in the batch: renamed after every page, it never names a page file
    // that is not yet on disk. The journal makes the pages and the header one change for the
    // next open, even when the editor is killed between their renames.
    // Pages a save as leaves in the first test's folder are named in a journal beside that test,
    // pages kept in other folders in a journal of the same name there.
    const QString prvni = WinPath::Resolve(jinyTest ? stary : novy);
    QStringList slozkyOdkud;
    {
        const QString slozkaTestu = QFileInfo(WinPath::Resolve(novy)).absolutePath();
        for (const QString& slozka : std::as_const(m_slozkyPredSehranim))
            if (slozka != slozkaTestu && !slozkyOdkud.contains(slozka) && QFileInfo(slozka).isDir())
                slozkyOdkud << slozka;
        m_slozkyPredSehranim.clear();
    }
    TDavkaUlozeni davka(JmenoZurnalu(WinPath::Resolve(novy)), jinyTest ? JmenoPropojenehoZurnalu(prvni) : QString(),
                        QFileInfo(JmenoPropojenehoZurnalu(prvni)).fileName(), slozkyOdkud);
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
    OznacUlozeny();
    return true;
}

bool TKontejnerTestu::UlozZmeneneStranky(const QString& novySoubor, const QString& starySoubor)
{
    for (auto& s : m_stranky) {
        if (s->MaHesloEditace() != MaHesloEditace() || s->HesloEditace() != HesloEditace()) {
            nastavHesloStranky(*s, MaHesloEditace(), HesloEditace());
            OznacStrankuZmenenou(*s->Stranka);
        }
    }
    // Every page file is re-expressed against the new test file before any is written, so that
    // a save that stops half way leaves each page's path right for the name the test now has.
    for (auto& s : m_stranky) {
        if (s->SouborStranky().isEmpty())
            continue;
        QString absolutni, relativni;
        MakeAbsolutePath(starySoubor.isEmpty() ? novySoubor : starySoubor, s->SouborStranky(), absolutni);
        MakeRelativePath(novySoubor, absolutni, relativni);
        nastavSouborStranky(*s, relativni);
    }
    NastavJmenoSouboru(novySoubor);
    // The save's journal names the header it puts in place and the page files that header is to
    // name before any of them is written: killed before the header is written, the save is still
    // known by them for its own, and its temporary files are removed.
    QStringList ohlasene{WinPath::Resolve(novySoubor)};
    for (auto& s : m_stranky)
        if (maVlastniSoubor(*s))
            ohlasene << WinPath::Resolve(absolutniSouborStranky(*s));
    ohlas(ohlasene);
    // A page whose file went from the disk behind the editor's back (another program, a sync
    // tool) is written again as it is held: a header naming a file that is not there would no
    // longer open. Every page that cannot be written is named, not only the first.
    QStringList nezapsane;
    for (auto& s : m_stranky) {
        if (!StrankaZmenena(*s->Stranka) && maVlastniSoubor(*s)
            && QFileInfo::exists(WinPath::Resolve(absolutniSouborStranky(*s))))
            continue;
        try {
            if (UlozStrankuDoSouboru(*s).isEmpty())
                return false;
        } catch (const EStreamError& e) {
            if (!nezapsane.contains(e.Message()))
                nezapsane << e.Message();
        }
    }
    if (!nezapsane.isEmpty())
        throw EStreamError(seznamSouboru(nezapsane));
    return true;
}

THlavickaTestu TKontejnerTestu::hlavickaTestu(TFormaSouboru forma) const
{
    THlavickaTestu h;
    h.MaHeslo = MaHesloEditace();
    h.Heslo = HesloEditace();
    h.MaPredlohu = m_predloha != nullptr;
    h.Stranky.reserve(m_stranky.size());
    // In one file the pages follow the header; page by page each entry names its page's file.
    for (const auto& s : m_stranky)
        h.Stranky.push_back({s->Jmeno(), forma == TFormaSouboru::PoStrankach ? s->SouborStranky() : QString(), -1});
    for (int i = 0; i < Promenne().Count(); ++i) {
        const TPromenna* p = Promenne().Objekt(i);
        if (p->Typ == TypText)
            h.Promenne.push_back(TPromennaHlavicky::TextovaPromenna(Promenne().Jmeno(i), p->PocatecniText));
        else if (p->Typ == TypCislo)
            h.Promenne.push_back(TPromennaHlavicky::CiselnaPromenna(Promenne().Jmeno(i), p->PocatecniCislo));
    }
    h.PocetSloupcu = PocetSloupcuPrechodu();
    h.PocetRadku = PocetRadkuPrechodu();
    h.Prechody = Prechody();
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
        AtomicWrite::AfterCommit([this, predloha] { StrankaUlozena(*predloha->Stranka); });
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
    OznacZmenu();
    zapisSoubor(soubor, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        ZapisJedenSoubor(writer, h, zapisy, [&](TqxWriter& w) {
            m_strankyRozhrani.Zapis(*predloha->Stranka, w, false, QString());
        });
    });
    // Only a file that is whole on disk makes the pages unchanged.
    const QString jmeno = WinPath::ExtractFileName(soubor);
    for (auto& s : m_stranky) {
        nastavSouborStranky(*s, jmeno);
        StrankaUlozena(*s->Stranka);
    }
    if (predloha)
        StrankaUlozena(*predloha->Stranka);
    OznacUlozeny();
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
    MakeRelativePath(JmenoSouboru(), zvoleny, relativni);
    // No page is written over another page's file or over the test's own file.
    bool obsazeny = !JmenoSouboru().isEmpty() && StejnySoubor(zvoleny, JmenoSouboru());
    const QString pripona = priponaVelkymi(zvoleny);
    obsazeny = obsazeny || pripona == PriponaTpt || pripona == PriponaTst;
    for (const auto& s : m_stranky)
        if (s.get() != &stranka && maVlastniSoubor(*s) && StejnySoubor(absolutniSouborStranky(*s), zvoleny))
            obsazeny = true;
    if (obsazeny) {
        m_dialogy.Zprava(Format(Texty::sVSouboruUzJeJinaStranka, {relativni}), dmkError, dmbOK);
        return QString();
    }
    // A file the header being saved is to name.
    ohlas({WinPath::Resolve(zvoleny)});
    zapisSoubor(zvoleny, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        zapisStranku(stranka, writer);
        writer.FlushBuffer();
    });
    nastavSouborStranky(stranka, relativni);
    oznacUlozenou(stranka);
    zmenaSeznamu();
    return zvoleny;
}

QString TKontejnerTestu::UlozStrankuJako(TStrankaTestu& stranka)
{
    const QString soubor = stranka.SouborStranky();
    const bool zmenena = StrankaZmenena(*stranka.Stranka);
    const bool testZmenen = JeZmenen();
    // The page is left as it was: its old file, and changed when it was.
    auto vrat = [&] {
        nastavSouborStranky(stranka, soubor);
        if (zmenena)
            OznacStrankuZmenenou(*stranka.Stranka);
        else
            StrankaUlozena(*stranka.Stranka);
    };
    nastavSouborStranky(stranka, QString());
    QString ulozeno;
    try {
        ulozeno = UlozStrankuDoSouboru(stranka);
    } catch (...) {
        vrat();
        throw;
    }
    if (!ulozeno.isEmpty()) {
        // The header must now name the new file.
        OznacZmenu();
    } else {
        vrat();
        if (!testZmenen)
            OznacUlozeny();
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
        if (StrankaZmenena(*s->Stranka) || !maVlastniSoubor(*s)) {
            m_dialogy.Zprava(Texty::sPredSehranimUlozit, dmkInformation, dmbOK);
            return;
        }
        const QString jmeno = WinPath::ExtractFileName(s->SouborStranky());
        for (const QString& j : jmena)
            if (j.compare(jmeno, Qt::CaseInsensitive) == 0) {
                m_dialogy.Zprava(Format(Texty::sDveStrankyStejnehoJmena, {jmeno}), dmkInformation, dmbOK);
                return;
            }
        jmena << jmeno;
    }
    const QString slozka = WinPath::ExtractFilePath(JmenoSouboru());
    std::vector<QString> puvodni;
    puvodni.reserve(m_stranky.size());
    m_slozkyPredSehranim.clear();
    for (auto& s : m_stranky) {
        puvodni.push_back(s->SouborStranky());
        m_slozkyPredSehranim << QFileInfo(WinPath::Resolve(absolutniSouborStranky(*s))).absolutePath();
        nastavSouborStranky(*s, slozka + WinPath::ExtractFileName(s->SouborStranky()));
        OznacStrankuZmenenou(*s->Stranka);
    }
    // A merge that fails leaves the pages where the header on the disk names them, as they were:
    // the page list must not show a merge that did not happen.
    auto vrat = [&] {
        for (size_t i = 0; i < m_stranky.size() && i < puvodni.size(); ++i) {
            nastavSouborStranky(*m_stranky[i], puvodni[i]);
            StrankaUlozena(*m_stranky[i]->Stranka);
        }
        OznacUlozeny();
        zmenaSeznamu();
    };
    bool ulozeno = false;
    try {
        ulozeno = UlozTestPoStrankach(JmenoSouboru(), false, JmenoSouboru());
    } catch (...) {
        m_slozkyPredSehranim.clear();
        vrat();
        throw;
    }
    m_slozkyPredSehranim.clear();
    if (!ulozeno)
        vrat();
}

void TKontejnerTestu::NastavHesloTestu(bool chranit, const QString& zadane)
{
    if (chranit && !zadane.isEmpty())
        nastavHeslo(true, VytvorOtiskHesla(zadane));
    else if (chranit)
        nastavHeslo(true, HesloEditace());
    else
        nastavHeslo(false, QString());
    OznacZmenu();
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
    const QString mistni = WinPath::Resolve(soubor);
    // The file's key, made once: a save of hundreds of files would make it three times a file.
    const QString klic = FileStampKey(mistni);
    m_cekajiciOtisky.insert(klic, zapsany);
    AtomicWrite::AfterRename(mistni, [this, klic, zapsany] {
        m_cekajiciOtisky.remove(klic);
        m_otisky.insert(klic, zapsany);
    });
}

QString TKontejnerTestu::JmenoZurnalu(const QString& souborTestu) { return souborTestu + QStringLiteral(".zurnal-ukladani"); }

QString TKontejnerTestu::JmenoPropojenehoZurnalu(const QString& souborTestu)
{
    return souborTestu + QStringLiteral(".zurnal-propojeni");
}

namespace {

// What the journal of a test's save may do: the test is the journal's name without its suffix.
// A journal of another name is no test's, and carries nothing out.
// The test being opened (empty: none) lends its own folders to a save as from it.
AtomicWrite::JournalRules pravidlaZurnalu(const QString& zurnal, const QString& otevirany)
{
    AtomicWrite::JournalRules pravidla;
    // The header and a file a page.
    pravidla.MaxEntries = TKontejnerTestu::MaxStranek + 1;
    const QString pripona = TKontejnerTestu::JmenoZurnalu(QString());
    const QString test = zurnal.endsWith(pripona) ? zurnal.chopped(pripona.size()) : QString();
    pravidla.Judge = [test, otevirany](std::vector<AtomicWrite::JournalEntry>& zaznamy, bool zapecetene,
                                       const QSet<QString>& ohlasene, const QStringList& zurnaly) {
        if (test.isEmpty() || priponaVelkymi(test) != PriponaTst) {
            for (AtomicWrite::JournalEntry& z : zaznamy)
                z.Accepted = false;
            return;
        }
        posudZaznamyZurnalu(test, zaznamy, zapecetene, ohlasene, zurnaly, otevirany);
    };
    pravidla.Linked = [otevirany](const QString& jiny) { return pravidlaZurnalu(jiny, otevirany); };
    return pravidla;
}

} // namespace

void TKontejnerTestu::dokonciPreruseneUkladani(const QString& soubor, bool hlasitProbihajici)
{
    const QString mistni = WinPath::Resolve(soubor);
    // The test's own save, then a save as from it (or a save of another test whose pages lie in
    // this test's folder) that left its linked journal here.
    QStringList zpravy;
    bool problemy = false;
    for (const QString& zurnal : {JmenoZurnalu(mistni), JmenoPropojenehoZurnalu(mistni)})
        dokonciZurnal(mistni, zurnal, hlasitProbihajici, zpravy, problemy);
    // A merge of another test whose pages were taken from this folder left its journal here
    // under that test's name.
    dokonciCiziPropojeneZurnaly(mistni, QFileInfo(mistni).absolutePath(), zpravy, problemy);
    if (!zpravy.isEmpty())
        m_dialogy.Zprava(zpravy.join(u'\r'), problemy ? dmkWarning : dmkInformation, dmbOK);
}

bool TKontejnerTestu::DokonciUlozeniTestu(const QString& soubor)
{
    dokonciPreruseneUkladani(soubor);
    return QFileInfo(WinPath::Resolve(soubor)).isFile();
}

void TKontejnerTestu::dokonciZurnalySlozekStranek(const QString& soubor, const QStringList& stranky,
                                                 bool hlasitProbihajici)
{
    const QString mistni = WinPath::Resolve(soubor);
    const QString jmeno = QFileInfo(JmenoPropojenehoZurnalu(mistni)).fileName();
    const QString slozkaTestu = QFileInfo(mistni).absolutePath();
    // Each folder looked up once: a test of thousands of pages keeps them in a few.
    QSet<QString> zapsane, slozky;
    QStringList zpravy;
    bool problemy = false;
    for (const QString& stranka : stranky) {
        const QString zapsana = WinPath::ExtractFilePath(stranka);
        if (zapsane.contains(zapsana))
            continue;
        zapsane.insert(zapsana);
        const QString slozka = QFileInfo(WinPath::Resolve(stranka)).absolutePath();
        if (slozka == slozkaTestu || slozky.contains(slozka))
            continue;
        slozky.insert(slozka);
        const QString zurnal = slozka + u'/' + jmeno;
        if (QFileInfo::exists(zurnal))
            dokonciZurnal(mistni, zurnal, hlasitProbihajici, zpravy, problemy);
        dokonciCiziPropojeneZurnaly(mistni, slozka, zpravy, problemy);
    }
    if (!zpravy.isEmpty())
        m_dialogy.Zprava(zpravy.join(u'\r'), problemy ? dmkWarning : dmkInformation, dmbOK);
}

void TKontejnerTestu::dokonciCiziPropojeneZurnaly(const QString& mistni, const QString& slozka, QStringList& zpravy,
                                                  bool& problemy)
{
    const QString vlastni = QFileInfo(JmenoPropojenehoZurnalu(mistni)).fileName();
    const QStringList zurnaly = QDir(slozka).entryList({QLatin1Char('*') + JmenoPropojenehoZurnalu(QString())},
                                                       QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& z : zurnaly)
        if (z != vlastni)
            dokonciZurnal(mistni, slozka + u'/' + z, false, zpravy, problemy, true);
}

void TKontejnerTestu::dokonciZurnal(const QString& mistni, const QString& zurnal, bool hlasitProbihajici,
                                    QStringList& zpravy, bool& problemy, bool cizi)
{
    AtomicWrite::JournalRules pravidla = pravidlaZurnalu(JmenoZurnalu(mistni), mistni);
    // This test's own journal judges by this test's name as the author gave it.
    pravidla.Judge = [&mistni](std::vector<AtomicWrite::JournalEntry>& zaznamy, bool zapecetene,
                               const QSet<QString>& ohlasene, const QStringList& zurnaly) {
        posudZaznamyZurnalu(mistni, zaznamy, zapecetene, ohlasene, zurnaly, QString());
    };
    const AtomicWrite::Recovery r = AtomicWrite::RecoverJournal(zurnal, pravidla);
    // Named after the test whose save it was: a save as of this test into another folder is
    // that test's save.
    const QString pripona = JmenoZurnalu(QString());
    const bool jinyZurnal = r.Journal.endsWith(pripona) && !StejnySoubor(r.Journal.chopped(pripona.size()), mistni);
    const QString jmeno = QDir::toNativeSeparators(jinyZurnal ? r.Journal.chopped(pripona.size()) : mistni);
    // The files this editor wrote itself, now in place, are the ones it knows: its next save does
    // not take them for another program's.
    for (const QString& cil : r.Renamed) {
        const QString klic = FileStampKey(cil);
        const auto it = m_cekajiciOtisky.constFind(klic);
        if (it == m_cekajiciOtisky.cend())
            continue;
        struct stat st {};
        if (::stat(QFile::encodeName(cil).constData(), &st) == 0 && std::uint64_t(st.st_ino) == it->Inode
            && std::uint64_t(st.st_dev) == it->Device)
            m_otisky.insert(klic, *it);
        m_cekajiciOtisky.erase(it);
    }
    const QString nepouzite = seznamSouboru(r.Problems);
    // Said as it was done: a journal of which nothing could be used finished nothing, and one of
    // which only some files were put in place left the test partly new.
    const bool dokonceno = r.Outcome == AtomicWrite::Recovery::Completed;
    const bool nicNeprovedeno = r.Renamed.isEmpty() && r.Removed.isEmpty();
    // Another test's journal that stood alone and did nothing here is not this test's save.
    if (cizi && !jinyZurnal && nicNeprovedeno && r.Problems.isEmpty())
        return;
    problemy = problemy || !r.Problems.isEmpty();
    switch (r.Outcome) {
    case AtomicWrite::Recovery::NoJournal:
        if (!r.Problems.isEmpty())
            zpravy << Format(Texty::sZaznamyUkladaniNepouzity, {jmeno, nepouzite});
        break;
    case AtomicWrite::Recovery::Completed:
    case AtomicWrite::Recovery::RolledBack:
        if (r.Problems.isEmpty()) {
            zpravy << Format(dokonceno ? Texty::sUkladaniDokonceno : Texty::sUkladaniOdvolano, {jmeno});
        } else if (nicNeprovedeno) {
            zpravy << Format(Texty::sUkladaniNeprovedeno, {jmeno, nepouzite});
        } else {
            zpravy << Format(dokonceno ? Texty::sUkladaniDokoncenoCastecne : Texty::sUkladaniOdvolano, {jmeno});
            zpravy << Format(Texty::sZaznamyUkladaniNepouzity, {jmeno, nepouzite});
        }
        break;
    case AtomicWrite::Recovery::Busy:
        if (hlasitProbihajici)
            zpravy << Format(Texty::sUkladaniProbiha, {jmeno});
        break;
    }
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
        zprava = Format(Texty::sSouboryZmenenyJinde, {seznamSouboru(zmenene)});
    }
    switch (m_dialogy.Zprava(zprava, dmkConfirmation, dmbAnoNeStorno)) {
    case mrYes: return TPoKontrole::Zapsat;
    case mrNo: return TPoKontrole::JinymJmenem;
    default: return TPoKontrole::Storno;
    }
}

TKontejnerTestu::TPoKontrole TKontejnerTestu::zkontrolujPredUlozenimPoStrankach(const QString& novySoubor,
                                                                               const QString& starySoubor,
                                                                               bool& zeptalaSe)
{
    // The pages this save writes into files of their own, as UlozZmeneneStranky chooses them.
    QStringList soubory{novySoubor};
    std::vector<TStrankaTestu*> stranky;
    for (auto& s : m_stranky) {
        const bool hesloJine = s->MaHesloEditace() != MaHesloEditace() || s->HesloEditace() != HesloEditace();
        if (!(hesloJine || StrankaZmenena(*s->Stranka)) || !maVlastniSoubor(*s))
            continue;
        QString absolutni;
        MakeAbsolutePath(starySoubor.isEmpty() ? novySoubor : starySoubor, s->SouborStranky(), absolutni);
        soubory << absolutni;
        stranky.push_back(s.get());
    }
    std::vector<int> zmenene;
    m_poKontrole = zkontrolujSoubory(soubory, &zmenene);
    zeptalaSe = !zmenene.empty();
    if (m_poKontrole == TPoKontrole::JinymJmenem)
        for (int i : zmenene)
            if (i > 0)
                m_strankyZmeneneJinde.push_back(stranky[static_cast<size_t>(i - 1)]);
    return m_poKontrole;
}
