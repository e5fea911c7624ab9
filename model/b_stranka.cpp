/*
 * Holds a page's stored form and the page widget's model. TStrankaData is a plain copy of
 * everything a page record carries. A static "str" table maps idents to its fields, including the
 * own look kept in Vlastni and two picture groups whose idents depend on the graphic kind. Reading
 * takes the header (kind tag and "jmn" name) and then items until the end of list, with components
 * passed to a callback and counted against a limit; writing follows the same order. TbaseStranka
 * moves page data in and out only through DataStranky and NastavDataStranky, so a read fills a
 * snapshot and applies it once.
 */
#include "b_stranka.h"

#include "TabulkaZaznamu.h"

#include "Formatting.h"
#include "b_IO.h"
#include "b_utils.h"
#include "b_hlavicka.h"
#include "b_moznosti.h"
#include "ChybaObrazku.h"
#include "MezeSouboru.h"
#include "Texty.h"

namespace {

// Enumeration numbers keep their stored byte, as the form's own properties do.
template <typename Enum>
Enum enumOf(std::int64_t v)
{
    // Only the low byte survives: a stored 257 becomes 1 before it is cast to the enumeration.
    return static_cast<Enum>(static_cast<std::uint8_t>(v));
}

// The page's own background pictures.
void readPicture(TqxReader& reader, TGraphicKind kind, TPicture& picture)
{
    CtiObrazek(QString(), [&] { reader.ReadPictureOfKind(kind, picture); });
}

void writePicture(TqxWriter& writer, const TPicture& picture, const QString& ident)
{
    // obrazek's writer calls this only for kinds listed in pictureIdents, and None is not among
    // them, so the ident is always followed by its picture there.
    writer.WriteIdent(ident);
    switch (picture.Kind()) {
    case TGraphicKind::Bitmap: writer.WriteBitmap(picture); break;
    case TGraphicKind::Metafile: writer.WriteMetafile(picture); break;
    case TGraphicKind::Icon: writer.WriteIcon(picture); break;
    case TGraphicKind::Jpeg: writer.WriteJPEG(picture); break;
    case TGraphicKind::Gif: writer.WriteGIF(picture); break;
    case TGraphicKind::None: break;
    }
}

// The idents of the background picture and of the kept picture, by graphic kind.
struct PictureIdents {
    TGraphicKind kind;
    const char* own;
    const char* kept;
};
// Each kind has different idents in the two sets, so a reader can tell the background picture from
// the kept one by the ident alone.
constexpr PictureIdents pictureIdents[] = {
    {TGraphicKind::Bitmap, "bmp", "pbm"}, {TGraphicKind::Metafile, "wmf", "pwm"}, {TGraphicKind::Icon, "ico", "pic"},
    {TGraphicKind::Jpeg, "jpg", "pjp"},   {TGraphicKind::Gif, "gif", "pgi"},
};


} // namespace

TStrankaData::TStrankaData()
{
    Font.Name = QStringLiteral("Arial");
    Font.Size = 10;
    Font.Style = 0;
    // The own look starts with the same font, Arial 10 plain.
    Vlastni.Font = Font;
}

bool CtiZnackuHesla(TqxReader& reader, QString& heslo)
{
    heslo.clear();
    // Only the float is consumed on a mismatch; the result is false with heslo left empty.
    if (reader.ReadFloat() != ZnackaHeslo)
        return false;
    heslo = reader.ReadString();
    return true;
}

namespace {

template <typename Enum>
auto vycet(Enum TStrankaData::*clen)
{
    // The stored number passes through enumOf, keeping its low byte, before it is assigned to the
    // member.
    return [clen](TStrankaData& d, std::int64_t v) { d.*clen = enumOf<Enum>(v); };
}
template <typename Enum>
auto vycetVlastni(Enum TVlastniVzhled::*clen)
{
    return [clen](TStrankaData& d, std::int64_t v) { d.Vlastni.*clen = enumOf<Enum>(v); };
}
// The page's own look kept while the master page's is in force.
template <auto Clen>
constexpr auto vlastni = [](auto& d) -> auto& { return d.Vlastni.*Clen; };

// A picture stands under the ident of its graphic kind, one set of idents for each picture; an
// empty picture writes nothing.
template <const char* PictureIdents::*Ident>
auto obrazek(TPicture& (*misto)(TStrankaData&), const TPicture& (*cteni)(const TStrankaData&))
{
    return std::pair{[misto](TqxReader& r, const QString& ident, TStrankaData& d) {
                         // Every ident of the set is compared, and the result tells the table
                         // whether this group took the ident.
                         bool known = false;
                         for (const auto& p : pictureIdents)
                             if (ident == QLatin1String(p.*Ident)) {
                                 readPicture(r, p.kind, misto(d));
                                 known = true;
                             }
                         return known;
                     },
                     [cteni](TqxWriter& w, const TStrankaData& d) {
                         // The picture's kind chooses its ident; a kind with no entry writes
                         // nothing.
                         for (const auto& p : pictureIdents)
                             if (p.kind == cteni(d).Kind())
                                 writePicture(w, cteni(d), QLatin1String(p.*Ident));
                     }};
}

const TTabulkaZaznamu<TStrankaData>& tabulkaStranky()
{
    using D = TStrankaData;
    using V = TVlastniVzhled;
    static const auto pozadi = obrazek<&PictureIdents::own>([](D& d) -> TPicture& { return d.BackgroundBitmap; },
                                                            [](const D& d) -> const TPicture& { return d.BackgroundBitmap; });
    static const auto drzeny = obrazek<&PictureIdents::kept>([](D& d) -> TPicture& { return d.Vlastni.Picture; },
                                                             [](const D& d) -> const TPicture& { return d.Vlastni.Picture; });
    // Entries in record order: geometry, caption, font, the master-page options group, the form
    // settings, the background picture group, shape, title and gradient. Then come the kept own
    // look under its p-prefixed idents, and finally comments and actions.
    static const TTabulkaZaznamu<D> t =
        TTabulkaZaznamu<D>("str")
            .Cislo("hlx", &D::Left)
            .Cislo("hly", &D::Top)
            .Cislo("sir", &D::Width)
            .Cislo("vys", &D::Height)
            .Text("txt", &D::Caption)
            .Font("p", &D::Font, [](D& d, const TFont& f) { d.Font = f; })
            .Skupina([](TqxReader& r, const QString& ident, D& d) { return ReadPageOptions(r, ident, d.PouzitZPredlohy); },
                     [](TqxWriter& w, const D& d) { WriteMasterPageFlags(w, d.PouzitZPredlohy); })
            .Cislo("fps", &D::FormPosition, vycet(&D::FormPosition))
            .Logicka("mov", &D::Moveable)
            .Cislo("fsz", &D::FormSize, vycet(&D::FormSize))
            .Cislo("fbk", &D::FormBackground, vycet(&D::FormBackground))
            .Cislo("col", &D::Color)
            .Skupina(pozadi.first, pozadi.second)
            .Cislo("fsh", &D::FormShape, vycet(&D::FormShape))
            .Cislo("fsl", &D::Slope)
            .Logicka("sht", &D::ShowTitle)
            .Prechod("g", &D::BackgroundGradient)
            .Logicka("pvl", vlastni<&V::DrziGeometrii>)
            .Cislo("phx", vlastni<&V::Left>)
            .Cislo("phy", vlastni<&V::Top>)
            .Cislo("psr", vlastni<&V::Width>)
            .Cislo("pvs", vlastni<&V::Height>)
            .Cislo("pfp", vlastni<&V::FormPosition>, vycetVlastni(&V::FormPosition))
            .Logicka("pmv", vlastni<&V::Moveable>)
            .Cislo("pfs", vlastni<&V::FormSize>, vycetVlastni(&V::FormSize))
            .Logicka("ptv", vlastni<&V::DrziTvar>)
            .Cislo("pfh", vlastni<&V::FormShape>, vycetVlastni(&V::FormShape))
            .Cislo("pfl", vlastni<&V::Slope>)
            .Logicka("psh", vlastni<&V::ShowTitle>)
            .Logicka("pps", vlastni<&V::DrziFont>)
            .Font("r", vlastni<&V::Font>, [](D& d, const TFont& f) { d.Vlastni.Font = f; })
            .Logicka("ppz", vlastni<&V::DrziPozadi>)
            .Cislo("pfb", vlastni<&V::FormBackground>, vycetVlastni(&V::FormBackground))
            .Cislo("pcl", vlastni<&V::Color>)
            .Skupina(drzeny.first, drzeny.second)
            .Prechod("p", vlastni<&V::Gradient>)
            .Texty("kom", &D::Komentare)
            .Akce("a", &D::Akce);
    return t;
}

} // namespace

bool CtiPolozkuStranky(TqxReader& reader, const QString& ident, TStrankaData& d)
{
    return tabulkaStranky().Cti(reader, ident, d);
}

void CtiPolozkyStranky(TqxReader& reader, TStrankaData& data, const TCteniKomponenty& komponenta)
{
    int komponent = 0;
    // Components and items may be interleaved. A component is recognized only when a callback is
    // given and the next value is a component tag; otherwise the value is read as an ident.
    while (!reader.EndOfList()) {
        if (komponenta && reader.NextValue() == vaKomp) {
            // Counted before the component is read: with a limit of N, the N+1st component fails
            // the whole page.
            if (++komponent > MezeSouboru::KomponentNaStrance)
                throw EqxReadError(
                    Format(Texty::sPrilisMnohoKomponent, {QString::number(MezeSouboru::KomponentNaStrance)}));
            const QString kind = reader.ReadKomp();
            komponenta(reader, kind);
            continue;
        }
        // Any other value must be an ident, and the table decides what happens with one it does
        // not know.
        CtiPolozkuStranky(reader, reader.ReadIdent(), data);
    }
    reader.ReadListEnd();
    // A window of no width or height is never mapped: the page would stand nowhere, unseen, with
    // the run waiting on it.
    if (data.Width < 1 || data.Height < 1)
        throw EqxReadError(Format(Texty::sNezobrazitelnaVelikostStranky,
                                  {QString::number(data.Width), QString::number(data.Height)}));
}

const QString& ZnackaStranky() { return tabulkaStranky().Druh(); }

QString CtiHlavickuStranky(TqxReader& reader)
{
    // Both the kind tag and the "jmn" ident must come first; anything else makes the file
    // malformed rather than giving an empty page.
    if (reader.NextValue() != vaKomp || reader.ReadKomp() != ZnackaStranky())
        throw EqxReadError(Texty::sChybnyTvarSouboru);
    if (reader.NextValue() != vaIdent || reader.ReadIdent() != u"jmn")
        throw EqxReadError(Texty::sChybnyTvarSouboru);
    return reader.ReadString();
}

void ZapisHlavickuStranky(TqxWriter& writer, const QString& jmeno, bool maHeslo, const QString& heslo)
{
    writer.WriteKomp(ZnackaStranky());
    writer.WriteIdent(QStringLiteral("jmn"));
    writer.WriteString(jmeno);
    // The password mark follows the name; CtiZnackuHesla reads it back as a float mark and a text.
    ZapisZnackuHesla(writer, maHeslo, heslo);
}

void ZapisTeloStranky(TqxWriter& w, const TStrankaData& d, const TZapisKomponent& komponenty)
{
    // Items, then components, then one end of list closing both, which matches the single loop in
    // CtiPolozkyStranky.
    tabulkaStranky().ZapisPolozky(w, d);
    if (komponenty)
        komponenty(w);
    w.WriteListEnd();
}

// ---- TbaseStranka ----


namespace {

// Switches a flag on for the lifetime of the guard and back to what it was.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = m_was; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

} // namespace

TbaseStranka::TbaseStranka(QWidget* parent) : TqxAdvancedForm(parent)
{
    // A page window offers minimizing only.
    setWindowFlags((windowFlags() & Qt::FramelessWindowHint) | Qt::Window | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    SetColor(clBtnFace);
    resize(434, 300);

    NastavPohyblivost(true);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    font.Style = 0;
    SetFont(font);

    // The kept look starts as the page's own, with no group held.
    const TStrankaData now = DataStranky();
    Vlastni = TVlastniVzhled();
    Vlastni.Left = now.Left;
    Vlastni.Top = now.Top;
    Vlastni.Width = now.Width;
    Vlastni.Height = now.Height;
    Vlastni.FormPosition = now.FormPosition;
    Vlastni.Moveable = now.Moveable;
    Vlastni.FormSize = now.FormSize;
    Vlastni.FormShape = now.FormShape;
    Vlastni.Slope = now.Slope;
    Vlastni.ShowTitle = now.ShowTitle;
    Vlastni.Font = now.Font;
    Vlastni.FormBackground = now.FormBackground;
    Vlastni.Color = now.Color;
    Vlastni.Gradient = now.BackgroundGradient;
    Vlastni.Picture = now.BackgroundBitmap;
}

TbaseStranka::~TbaseStranka() = default;

void TbaseStranka::SetFont(const TFont& font)
{
    m_font = font;
    setFont(font.ToQFont());
}

void TbaseStranka::NastavPohyblivost(bool pohyblivy) { m_pohyblivy = pohyblivy; }

int TbaseStranka::GetBody() { return 0; }

void TbaseStranka::NactiStranku(TqxReader&)
{
    FlagGuard reading(m_nacitani);
}

void TbaseStranka::NactiPolozky(TqxReader& reader, const TCteniKomponenty& komponenta)
{
    TFormUpdateGuard update(*this);
    FlagGuard reading(m_nacitani);
    // Reads into a snapshot of the current data, so idents absent from the record keep the page's
    // present values; the snapshot is applied once, after the whole list is read.
    TStrankaData data = DataStranky();
    // Picture reading is given the master-page caption for the master page and the page's name for
    // any other.
    SeStrankouObrazku(JePredloha() ? Texty::sPredlohaStranek : Name(),
                      [&] { CtiPolozkyStranky(reader, data, komponenta); });
    NastavDataStranky(std::move(data));
}

void TbaseStranka::NastavPredlohu(bool predloha)
{
    m_jePredloha = predloha;
    // Clearing the flag leaves the caption and name as they are.
    if (predloha) {
        SetCaption(Texty::sPredlohaStranek);
        SetName(QStringLiteral("_Predloha"));
    }
}

void TbaseStranka::PrevezmiFormat(TbaseStranka& zdroj, std::uint8_t flags)
{
    if (flags & mpPoziceAVelikost) {
        TFormUpdateGuard update(*this);
        // The stored place is copied along with the frame, so a centred source passes on its given
        // place, not where its window stands.
        m_daneMisto = zdroj.UlozeneMisto();
        MoveFrame(zdroj.pos());
        SetFormClientSize(zdroj.size());
        SetFormPosition(zdroj.FormPosition());
        SetFormSize(zdroj.FormSize());
        NastavPohyblivost(zdroj.Pohyblivy());
    }
    if (flags & mpTvar) {
        // Each flag group is applied under its own update guard, so groups that are not asked for
        // are left untouched.
        TFormUpdateGuard update(*this);
        SetFormShape(zdroj.FormShape());
        SetSlope(zdroj.Slope());
        SetShowTitle(zdroj.ShowTitle());
    }
    if (flags & mpFont) {
        TFormUpdateGuard update(*this);
        SetFont(zdroj.Font());
    }
    if (flags & mpPozadi) {
        TFormUpdateGuard update(*this);
        SetFormBackground(zdroj.FormBackground());
        SetColor(zdroj.Color());
        SetBackgroundGradient(zdroj.BackgroundGradient());
        SetBackgroundBitmap(zdroj.BackgroundBitmap());
    }
}

void TbaseStranka::SeznamVlastnosti(QStringList& jmena, QStringList& vlastnosti, QStringList& typy) const
{
    // A fixed list with one entry: script name "body", published name "Body", type "I".
    jmena = QStringList{QStringLiteral("body")};
    vlastnosti = QStringList{QStringLiteral("Body")};
    typy = QStringList{QStringLiteral("I")};
}

QPoint TbaseStranka::UlozeneMisto() const
{
    // With a custom position the place is where the window stands; any other position mode gives
    // the place last set from data or copied from a page.
    return FormPosition() == fpCustom ? pos() : m_daneMisto;
}

TStrankaData TbaseStranka::DataStranky() const
{
    TStrankaData d;
    // A page the program places itself (centred and the like) keeps the place it was given:
    // where the program put its window on this screen is not the author's choice, and stored it
    // would change the test on every screen it is opened on.
    const QPoint misto = UlozeneMisto();
    d.Left = misto.x();
    d.Top = misto.y();
    d.Width = width();
    d.Height = height();
    d.Caption = Caption();
    d.Font = m_font;
    d.PouzitZPredlohy = PouzitZPredlohy;
    d.FormPosition = FormPosition();
    d.Moveable = m_pohyblivy;
    d.FormSize = FormSize();
    d.FormBackground = FormBackground();
    d.Color = Color();
    d.BackgroundBitmap = BackgroundBitmap();
    d.FormShape = FormShape();
    d.Slope = Slope();
    d.ShowTitle = ShowTitle();
    d.BackgroundGradient = BackgroundGradient();
    d.Vlastni = Vlastni;
    d.Komentare = Komentare;
    d.Akce = Akce;
    return d;
}

void TbaseStranka::NastavDataStranky(TStrankaData d)
{
    TFormUpdateGuard update(*this);
    // Kept to what a screen can show: a damaged size must not make painting ask for gigabytes.
    m_daneMisto = QPoint(ClampScreenPosition(d.Left), ClampScreenPosition(d.Top));
    move(m_daneMisto);
    SetFormClientSize(QSize(ClampScreenSize(d.Width), ClampScreenSize(d.Height)));
    SetCaption(d.Caption);
    SetFont(d.Font);
    PouzitZPredlohy = d.PouzitZPredlohy;
    SetFormPosition(d.FormPosition);
    NastavPohyblivost(d.Moveable);
    SetFormSize(d.FormSize);
    SetFormBackground(d.FormBackground);
    SetColor(d.Color);
    SetBackgroundBitmap(d.BackgroundBitmap);
    SetFormShape(d.FormShape);
    SetSlope(d.Slope);
    SetShowTitle(d.ShowTitle);
    SetBackgroundGradient(d.BackgroundGradient);
    // d is taken by value, so moving its own look, comments and actions out of it leaves the
    // caller's object as the caller passed it.
    Vlastni = std::move(d.Vlastni);
    Komentare = std::move(d.Komentare);
    Akce = std::move(d.Akce);
}

void TbaseStranka::ZapisZaznam(TqxWriter& writer, bool maHeslo, const QString& heslo,
                               const TZapisKomponent& komponenty) const
{
    // The master page is written with no header (no kind tag, name or password mark), only the
    // body.
    if (!m_jePredloha)
        ZapisHlavickuStranky(writer, Name(), maHeslo, heslo);
    ZapisTeloStranky(writer, DataStranky(), komponenty);
}

const TTabulkaVlastnosti& TbaseStranka::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t = TTabulkaPro<TbaseStranka>().CeleCislo(
        "body", "Body", [](const TbaseStranka& s) { return const_cast<TbaseStranka&>(s).GetBody(); });
    return t;
}

TSkriptovyObjekt* TbaseStranka::KomponentaSkriptu(QStringView jmeno) const
{
    // Only direct children are searched, with names compared without regard to case; when two
    // share a name, the first in child order wins.
    for (QObject* child : children()) {
        auto* objekt = dynamic_cast<TSkriptovyObjekt*>(child);
        if (objekt && objekt->JmenoObjektu().compare(jmeno, Qt::CaseInsensitive) == 0)
            return objekt;
    }
    return nullptr;
}

void TbaseStranka::PrekresliPruhledneMoznosti()
{
    for (QObject* child : children())
        if (auto* moznosti = qobject_cast<TbaseMoznosti*>(child); moznosti && moznosti->Transparent()) {
            moznosti->update();
            for (TqxCheckItemButton* b : moznosti->ItemButtons())
                b->update();
        }
}

std::optional<TProblemVstupu<TPoleStranky>> ZkontrolujVstupStranky(const TVstupStranky& vstup,
                                                                   const TKontrolaJmenaStranky& jmenoPlatne)
{
    // The name is checked only on a non-master page whose name changed other than in case, so
    // renaming "Page" to "PAGE" skips the check.
    if (!vstup.Predloha && vstup.Jmeno.toUpper() != vstup.PuvodniJmeno.toUpper()) {
        QString zprava;
        if (!jmenoPlatne(vstup.Jmeno, zprava))
            return TProblemVstupu<TPoleStranky>{TPoleStranky::Jmeno, zprava};
    }
    using P = TPoleStranky;
    // Checked in the order X, Y, width, height; the first field that is not an integer after
    // trimming is reported with its text.
    for (auto [pole, text] : {std::pair{P::X, &vstup.X}, std::pair{P::Y, &vstup.Y}, std::pair{P::Sirka, &vstup.Sirka},
                              std::pair{P::Vyska, &vstup.Vyska}})
        if (!TryStrToInt(text->trimmed()))
            return TProblemVstupu<TPoleStranky>{pole, Format(Texty::sNeniCeleCislo, {*text})};
    // A page the programs could not show would be refused by every reader once saved.
    const int sirka = *TryStrToInt(vstup.Sirka.trimmed());
    const int vyska = *TryStrToInt(vstup.Vyska.trimmed());
    // When both are below 1 the width is named. For example, width 0 and height 5 flag Sirka, with
    // both numbers in the message.
    if (sirka < 1 || vyska < 1)
        return TProblemVstupu<TPoleStranky>{sirka < 1 ? P::Sirka : P::Vyska,
                                            Format(Texty::sNezobrazitelnaVelikostStranky,
                                                   {QString::number(sirka), QString::number(vyska)})};
    return std::nullopt;
}
