/*
 * Lists, reads, writes and deletes page templates kept as sibling files of one base name in a
 * folder, and builds the template browser's tree from them. CestaSablony joins every path, and
 * SeznamSablon finds the base names. NactiZahlaviSablony turns each base name into a title and
 * three categories, which KategorieSablon and TModelSablon::NactiSablony group by.
 * NactiStrankuSablony runs CtiHlavickuSablony before the page reads its body. TModelSablon clears
 * itself on each load and sorts every level with PredchaziTitulek once all its nodes are in.
 */
#include "SablonyStranek.h"

#include "CodePage.h"
#include "IniFile.h"
#include "KontejnerTestu.h"
#include "MezeSouboru.h"
#include "Resample.h"
#include "SysUtils.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_stranka.h"
#include "b_utils.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "qxFiler.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <functional>

QString CestaSablony(const QString& slozka, const QString& zaklad, const QString& pripona)
{
    QString cesta = slozka;
    // Trailing separators are dropped first, so "x/" and "x//" both give "x/" followed by the base
    // name and the extension.
    while (!cesta.isEmpty() && WinPath::IsSeparator(cesta.back()))
        cesta.chop(1);
    return cesta + u'/' + zaklad + pripona;
}

QStringList SeznamSablon(const QString& slozka)
{
    QStringList sablony;
    const QDir dir(WinPath::Resolve(slozka));
    // Hidden and system files are listed too. Unsorted leaves the order to the file system; the
    // model sorts later.
    const QStringList soubory =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& soubor : soubory)
        if (soubor.size() >= 4 && soubor.right(4).toLower() == PriponaSablony)
            sablony << soubor.left(soubor.size() - 4);
    return sablony;
}

TZahlaviSablony NactiZahlaviSablony(const QString& slozka, const QString& zaklad)
{
    TZahlaviSablony z;
    z.Soubor = zaklad;
    // The title stays the base name when the description cannot be read.
    z.Titulek = WinPath::ExtractFileName(zaklad);
    QString popis;
    // popis is read only to fill the call's argument and is then dropped; the title and categories
    // are written in place.
    NactiPopisSablony(slozka, zaklad, z.Titulek, popis, z.Kategorie[0], z.Kategorie[1], z.Kategorie[2]);
    return z;
}

QStringList KlicePruvodce(const QString& iniSoubor, const QString& sekce)
{
    return TIniFile(iniSoubor).ReadSection(sekce);
}

void ZapisPopisSablony(const QString& soubor, const QString& titulek, const QString& kategorie1,
                       const QString& kategorie2, const QString& kategorie3, const QString& popis)
{
    const QString text = titulek + u';' + kategorie1 + u';' + kategorie2 + u';' + kategorie3 + QStringLiteral("\r\n")
                         + popis + QStringLiteral("\r\n");
    // The system's code page when it holds every character; otherwise UTF-8, which the reader
    // tells apart, so no typed character is lost.
    QByteArray bajty = StringToCp1250(text);
    // An all-ASCII text round-trips, so its code-page bytes are kept. A character the code page
    // lacks fails the first test. Code-page bytes that also form valid UTF-8 with another meaning
    // fail the second test.
    if (Cp1250ToString(bajty) != text || (IsValidUtf8(bajty) && QString::fromUtf8(bajty) != text))
        bajty = text.toUtf8();
    ZapisSouborAtomicky(soubor, [&](QIODevice& f) { f.write(bajty); });
}

void UlozSablonuStranky(const QString& soubor, TdesignStranka& stranka)
{
    // Obnova captures the flag, the position mode and the changed state before the two assignments
    // below. Its destructor puts them back, also when the write throws.
    struct Obnova {
        TdesignStranka& s;
        std::uint8_t predloha = s.PouzitZPredlohy;
        TFormPosition pozice = s.FormPosition();
        bool zmenena = s.Zmenena();
        ~Obnova()
        {
            s.PouzitZPredlohy = predloha;
            s.SetFormPosition(pozice);
            // Only a page that was changed before saving is marked changed again.
            if (zmenena)
                s.Jadro().Dokument().OznacStrankuZmenenou(s);
        }
    } obnova{stranka};
    stranka.PouzitZPredlohy = 0;
    stranka.SetFormPosition(fpCustom);
    ZapisSouborAtomicky(soubor, [&](QIODevice& f) {
        TqxWriter writer(&f, QxFileBufferSize);
        stranka.UlozStranku(writer);
        // Flushed inside the callback, so all buffered data reaches the device before the write
        // callback returns.
        writer.FlushBuffer();
    });
}

void CtiHlavickuSablony(TqxReader& reader)
{
    CtiHlavickuStranky(reader);
    // The position is remembered so that, when the float is not the password marker, the reader is
    // rewound and the page's own reading starts at that value.
    const std::int64_t znacka = reader.GetPosition();
    if (reader.ReadFloat() == ZnackaHeslo)
        throw Exception(Texty::sSablonaChranenaHeslem);
    reader.SetPosition(znacka);
}

std::unique_ptr<TbaseStranka> NactiStrankuSablony(const QString& soubor,
                                                  const std::function<std::unique_ptr<TbaseStranka>()>& vytvor)
{
    QFile f(WinPath::Resolve(soubor));
    QString duvod;
    if (!OpenRegularFile(f, &duvod))
        throw EStreamError(Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(f.fileName()), duvod}));
    // The size bound is checked before any parsing, so an oversized file is refused without being
    // read.
    if (const QString velky = MezeSouboru::Prekrocena(f, MezeSouboru::Stranka, WinPath::Resolve(soubor)); !velky.isEmpty())
        throw EStreamError(velky);
    TqxReader reader(&f, QxFileBufferSize);
    CtiHlavickuSablony(reader);
    // The page is made only after the head passes. If NactiStranku throws, the unique_ptr frees
    // it.
    std::unique_ptr<TbaseStranka> stranka = vytvor();
    stranka->NactiStranku(reader);
    return stranka;
}

QImage NactiNahledSablony(const QString& slozka, const QString& zaklad, QString* odmitnuto)
{
    const QString soubor = WinPath::Resolve(CestaSablony(slozka, zaklad, PriponaNahleduSablony));
    QFile f(soubor);
    // A missing preview gives a null image and leaves odmitnuto untouched; only the size refusal
    // sets it.
    if (!OpenRegularFile(f))
        return QImage();
    if (const QString velky = MezeSouboru::Prekrocena(f, MezeSouboru::NahledSablony, soubor); !velky.isEmpty()) {
        if (odmitnuto)
            *odmitnuto = velky;
        return QImage();
    }
    QImage obrazek;
    // A null format lets QImage choose the reader from the content. A failed load leaves the image
    // null.
    obrazek.load(&f, nullptr);
    return obrazek;
}

bool SmazSablonu(const QString& slozka, const QString& zaklad)
{
    bool vse = true;
    for (const QString& pripona : {PriponaSablony, PriponaPopisuSablony, PriponaNahleduSablony}) {
        const QString soubor = WinPath::Resolve(CestaSablony(slozka, zaklad, pripona));
        // A failed removal does not stop the loop, so the other files are still tried.
        if (QFileInfo::exists(soubor) && !QFile::remove(soubor))
            vse = false;
    }
    return vse;
}

QSize VelikostNahleduSablony(QSize zdroj, int maxW, int maxH)
{
    // The sizes are taken as unsigned 16-bit values, as the picture's dimensions were.
    double w = static_cast<std::uint16_t>(zdroj.width());
    double h = static_cast<std::uint16_t>(zdroj.height());
    // nearbyint rounds a half to the even neighbour in the default rounding mode.
    if (w > maxW) {
        h = std::nearbyint(maxW / w * h);
        w = maxW;
    }
    if (h > maxH) {
        w = std::nearbyint(maxH / h * w);
        h = maxH;
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

void VytvorNahledSablony(const QImage& zdroj, int maxW, int maxH, QImage& cil)
{
    const QSize velikost = VelikostNahleduSablony(zdroj.size(), maxW, maxH);
    // A zero side or a null source gives a null image, and Resample is not called.
    if (velikost.isEmpty() || zdroj.isNull()) {
        cil = QImage();
        return;
    }
    cil = Resample(zdroj, velikost, 5.0);
}

QString AutomatickyNazevSouboruSablony(const QString& titulek)
{
    QString nazev;
    for (const QChar c : titulek) {
        const char16_t u = c.unicode();
        // "Příliš" becomes "Pli". The limit counts kept characters, not the characters of the
        // title.
        if (u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) {
            nazev += c;
            if (nazev.size() >= NejdelsiNazevSouboruSablony)
                break;
        }
    }
    return nazev;
}

std::array<QStringList, 3> KategorieSablon(const QString& slozka)
{
    std::array<QStringList, 3> kategorie;
    for (const QString& zaklad : SeznamSablon(slozka)) {
        const TZahlaviSablony z = NactiZahlaviSablony(slozka, zaklad);
        for (size_t i = 0; i < 3; ++i)
            if (!TrimLeadingSpaces(z.Kategorie[i]).isEmpty()
                && !kategorie[i].contains(z.Kategorie[i], Qt::CaseInsensitive))
                kategorie[i] << z.Kategorie[i];
    }
    return kategorie;
}

// ---------------------------------------------------------------- the browser's tree

bool PredchaziTitulek(const QString& a, const QString& b)
{
    // The collator is built on the first call and reused for every comparison.
    static const QCollator razeni{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    return razeni.compare(a, b) < 0;
}

namespace {

QStandardItem* uzelSablony(const TZahlaviSablony& z)
{
    auto* uzel = new QStandardItem(z.Titulek);
    uzel->setEditable(false);
    uzel->setData(z.Soubor, TModelSablon::RoleSouboru);
    return uzel;
}

void serad(QStandardItem* rodic)
{
    QList<QList<QStandardItem*>> deti;
    // All rows are taken out, always from row 0, so deti keeps their original order for the stable
    // sort.
    while (rodic->rowCount() > 0)
        deti << rodic->takeRow(0);
    std::stable_sort(deti.begin(), deti.end(), [](const QList<QStandardItem*>& a, const QList<QStandardItem*>& b) {
        return PredchaziTitulek(a.first()->text(), b.first()->text());
    });
    for (const QList<QStandardItem*>& radek : deti) {
        rodic->appendRow(radek);
        // The recursion also sorts each group's templates. A template node has no children and
        // returns at once.
        serad(radek.first());
    }
}

} // namespace

TModelSablon::TModelSablon(QObject* parent) : QStandardItemModel(parent) {}

void TModelSablon::NactiSablony(const QString& slozka, int kategorie)
{
    clear();
    // Clamping turns 0 into 1 and 7 into 3, then the number becomes an index from 0 to 2.
    const size_t k = static_cast<size_t>(std::clamp(kategorie, 1, 3) - 1);
    QList<QStandardItem*> skupiny;
    for (const QString& zaklad : SeznamSablon(slozka)) {
        const TZahlaviSablony z = NactiZahlaviSablony(slozka, zaklad);
        const QString& skupina = z.Kategorie[k];
        if (TrimLeadingSpaces(skupina).isEmpty()) {
            invisibleRootItem()->appendRow(uzelSablony(z));
            continue;
        }
        // Groups match case-insensitively, so the first spelling met names the group.
        auto it = std::find_if(skupiny.begin(), skupiny.end(), [&](const QStandardItem* s) {
            return s->text().compare(skupina, Qt::CaseInsensitive) == 0;
        });
        QStandardItem* uzel = it != skupiny.end() ? *it : nullptr;
        if (!uzel) {
            uzel = new QStandardItem(skupina);
            uzel->setEditable(false);
            invisibleRootItem()->appendRow(uzel);
            skupiny << uzel;
        }
        uzel->appendRow(uzelSablony(z));
    }
    // Sorting at the end interleaves groups and root templates by caption.
    serad(invisibleRootItem());
}

int TModelSablon::NactiSablonyPruvodce(const QString& slozka, const QString& iniSoubor, const QString& sekce)
{
    clear();
    int pocet = 0;
    for (const QString& klic : KlicePruvodce(iniSoubor, sekce)) {
        if (!QFileInfo::exists(WinPath::Resolve(CestaSablony(slozka, klic, PriponaSablony))))
            continue;
        TZahlaviSablony z = NactiZahlaviSablony(slozka, klic);
        // Only the file-name part of the key is stored as the node's base name.
        z.Soubor = WinPath::ExtractFileName(klic);
        invisibleRootItem()->appendRow(uzelSablony(z));
        ++pocet;
    }
    serad(invisibleRootItem());
    return pocet;
}

QString TModelSablon::Soubor(const QModelIndex& index) const
{
    return index.isValid() ? index.data(RoleSouboru).toString() : QString();
}

QStringList TModelSablon::Obrys() const
{
    QStringList radky;
    // A std::function lets the lambda call itself. Example: a group "A" holding "B" gives "A" and
    // "  B".
    std::function<void(const QStandardItem*, int)> projdi = [&](const QStandardItem* rodic, int hloubka) {
        for (int i = 0; i < rodic->rowCount(); ++i) {
            const QStandardItem* u = rodic->child(i);
            radky << QString(hloubka * 2, u' ') + u->text();
            projdi(u, hloubka + 1);
        }
    };
    projdi(invisibleRootItem(), 0);
    return radky;
}
