#include "b_stranka.h"

#include "b_IO.h"
#include "b_hlavicka.h"
#include "b_moznosti.h"
#include "ChybaObrazku.h"

namespace {

std::int32_t int32Of(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Enumeration numbers keep their stored byte, as the form's own properties do.
template <typename Enum>
Enum enumOf(std::int64_t v)
{
    return static_cast<Enum>(static_cast<std::uint8_t>(v));
}

// The page's own background pictures.
void readPicture(TqxReader& reader, TGraphicKind kind, TPicture& picture)
{
    CtiObrazek(QString(), [&] { reader.ReadPictureOfKind(kind, picture); });
}

void writePicture(TqxWriter& writer, const TPicture& picture, const QString& ident)
{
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
constexpr PictureIdents pictureIdents[] = {
    {TGraphicKind::Bitmap, "bmp", "pbm"}, {TGraphicKind::Metafile, "wmf", "pwm"}, {TGraphicKind::Icon, "ico", "pic"},
    {TGraphicKind::Jpeg, "jpg", "pjp"},   {TGraphicKind::Gif, "gif", "pgi"},
};

void writeInt(TqxWriter& w, const char* ident, std::int64_t v)
{
    w.WriteIdent(QLatin1String(ident));
    w.WriteInteger(v);
}

void writeBool(TqxWriter& w, const char* ident, bool v)
{
    w.WriteIdent(QLatin1String(ident));
    w.WriteBoolean(v);
}

} // namespace

TStrankaData::TStrankaData()
{
    Font.Name = QStringLiteral("Arial");
    Font.Size = 10;
    Font.Style = 0;
    Vlastni.Font = Font;
}

bool CtiZnackuHesla(TqxReader& reader, QString& heslo)
{
    heslo.clear();
    if (reader.ReadFloat() != ZnackaHeslo)
        return false;
    heslo = reader.ReadString();
    return true;
}

bool CtiPolozkuStranky(TqxReader& reader, const QString& ident, TStrankaData& d)
{
    // Every test is made (none stops the others), then every group reader gets the ident.
    bool known = false;
    auto is = [&](const char* name) {
        const bool match = ident == QLatin1String(name);
        known = known || match;
        return match;
    };
    auto& v = d.Vlastni;

    if (is("hlx")) d.Left = int32Of(reader.ReadInteger());
    if (is("hly")) d.Top = int32Of(reader.ReadInteger());
    if (is("sir")) d.Width = int32Of(reader.ReadInteger());
    if (is("vys")) d.Height = int32Of(reader.ReadInteger());
    if (is("txt")) d.Caption = reader.ReadString();
    if (is("fps")) d.FormPosition = enumOf<TFormPosition>(reader.ReadInteger());
    if (is("mov")) d.Moveable = reader.ReadBoolean();
    if (is("fsz")) d.FormSize = enumOf<TFormSize>(reader.ReadInteger());
    if (is("fbk")) d.FormBackground = enumOf<TFormBackground>(reader.ReadInteger());
    if (is("col")) d.Color = int32Of(reader.ReadInteger());
    if (is("fsh")) d.FormShape = enumOf<TFormShape>(reader.ReadInteger());
    if (is("fsl")) d.Slope = static_cast<std::uint16_t>(reader.ReadInteger());
    if (is("sht")) d.ShowTitle = reader.ReadBoolean();

    if (is("pvl")) v.DrziGeometrii = reader.ReadBoolean();
    if (is("phx")) v.Left = int32Of(reader.ReadInteger());
    if (is("phy")) v.Top = int32Of(reader.ReadInteger());
    if (is("psr")) v.Width = int32Of(reader.ReadInteger());
    if (is("pvs")) v.Height = int32Of(reader.ReadInteger());
    if (is("pfp")) v.FormPosition = enumOf<TFormPosition>(reader.ReadInteger());
    if (is("pmv")) v.Moveable = reader.ReadBoolean();
    if (is("pfs")) v.FormSize = enumOf<TFormSize>(reader.ReadInteger());
    if (is("ptv")) v.DrziTvar = reader.ReadBoolean();
    if (is("pfh")) v.FormShape = enumOf<TFormShape>(reader.ReadInteger());
    if (is("pfl")) v.Slope = static_cast<std::uint16_t>(reader.ReadInteger());
    if (is("psh")) v.ShowTitle = reader.ReadBoolean();
    if (is("pps")) v.DrziFont = reader.ReadBoolean();
    if (is("ppz")) v.DrziPozadi = reader.ReadBoolean();
    if (is("pfb")) v.FormBackground = enumOf<TFormBackground>(reader.ReadInteger());
    if (is("pcl")) v.Color = int32Of(reader.ReadInteger());

    for (const auto& p : pictureIdents) {
        if (is(p.own))
            readPicture(reader, p.kind, d.BackgroundBitmap);
        if (is(p.kept))
            readPicture(reader, p.kind, v.Picture);
    }

    if (is("kom")) {
        d.Komentare.clear();
        while (!reader.EndOfList())
            d.Komentare.append(reader.ReadString());
        reader.ReadListEnd();
    }

    known = ReadFont(reader, ident, d.Font, QStringLiteral("p")) || known;
    known = ReadPageOptions(reader, ident, d.PouzitZPredlohy) || known;
    known = ReadGradient(reader, ident, d.BackgroundGradient, QStringLiteral("g")) || known;
    known = ReadFont(reader, ident, v.Font, QStringLiteral("r")) || known;
    known = ReadGradient(reader, ident, v.Gradient, QStringLiteral("p")) || known;
    known = ReadActionList(reader, ident, d.Akce, QStringLiteral("a")) || known;
    return known;
}

void CtiPolozkyStranky(TqxReader& reader, TStrankaData& data, const TCteniKomponenty& komponenta)
{
    while (!reader.EndOfList()) {
        if (komponenta && reader.NextValue() == vaKomp) {
            const QString kind = reader.ReadKomp();
            komponenta(reader, kind);
            continue;
        }
        CtiPolozkuStranky(reader, reader.ReadIdent(), data);
    }
    reader.ReadListEnd();
}

void ZapisHlavickuStranky(TqxWriter& writer, const QString& jmeno, bool maHeslo, const QString& heslo)
{
    writer.WriteKomp(QStringLiteral("str"));
    writer.WriteIdent(QStringLiteral("jmn"));
    writer.WriteString(jmeno);
    ZapisZnackuHesla(writer, maHeslo, heslo);
}

void ZapisTeloStranky(TqxWriter& w, const TStrankaData& d, const TZapisKomponent& komponenty)
{
    const auto& v = d.Vlastni;
    writeInt(w, "hlx", d.Left);
    writeInt(w, "hly", d.Top);
    writeInt(w, "sir", d.Width);
    writeInt(w, "vys", d.Height);
    w.WriteIdent(QStringLiteral("txt"));
    w.WriteString(d.Caption);
    WriteFont(w, d.Font, QStringLiteral("p"));
    WriteMasterPageFlags(w, d.PouzitZPredlohy);
    writeInt(w, "fps", d.FormPosition);
    writeBool(w, "mov", d.Moveable);
    writeInt(w, "fsz", d.FormSize);
    writeInt(w, "fbk", d.FormBackground);
    writeInt(w, "col", d.Color);
    for (const auto& p : pictureIdents)
        if (p.kind == d.BackgroundBitmap.Kind())
            writePicture(w, d.BackgroundBitmap, QLatin1String(p.own));
    writeInt(w, "fsh", d.FormShape);
    writeInt(w, "fsl", d.Slope);
    writeBool(w, "sht", d.ShowTitle);
    WriteGradient(w, d.BackgroundGradient, QStringLiteral("g"));

    writeBool(w, "pvl", v.DrziGeometrii);
    writeInt(w, "phx", v.Left);
    writeInt(w, "phy", v.Top);
    writeInt(w, "psr", v.Width);
    writeInt(w, "pvs", v.Height);
    writeInt(w, "pfp", v.FormPosition);
    writeBool(w, "pmv", v.Moveable);
    writeInt(w, "pfs", v.FormSize);
    writeBool(w, "ptv", v.DrziTvar);
    writeInt(w, "pfh", v.FormShape);
    writeInt(w, "pfl", v.Slope);
    writeBool(w, "psh", v.ShowTitle);
    writeBool(w, "pps", v.DrziFont);
    WriteFont(w, v.Font, QStringLiteral("r"));
    writeBool(w, "ppz", v.DrziPozadi);
    writeInt(w, "pfb", v.FormBackground);
    writeInt(w, "pcl", v.Color);
    for (const auto& p : pictureIdents)
        if (p.kind == v.Picture.Kind())
            writePicture(w, v.Picture, QLatin1String(p.kept));
    WriteGradient(w, v.Gradient, QStringLiteral("p"));

    w.WriteIdent(QStringLiteral("kom"));
    for (const QString& line : d.Komentare)
        w.WriteString(line);
    w.WriteListEnd();
    WriteActionList(w, d.Akce, QStringLiteral("a"));
    if (komponenty)
        komponenty(w);
    w.WriteListEnd();
}

// ---- TbaseStranka ----

#include "Texty.h"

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
    TStrankaData data = DataStranky();
    SeStrankouObrazku(JePredloha() ? Texty::sPredlohaStranek : Name(),
                      [&] { CtiPolozkyStranky(reader, data, komponenta); });
    NastavDataStranky(std::move(data));
}

void TbaseStranka::NastavPredlohu(bool predloha)
{
    m_jePredloha = predloha;
    if (predloha) {
        SetCaption(Texty::sPredlohaStranek);
        SetName(QStringLiteral("_Predloha"));
    }
}

void TbaseStranka::PrevezmiFormat(TbaseStranka& zdroj, std::uint8_t flags)
{
    if (flags & mpPoziceAVelikost) {
        TFormUpdateGuard update(*this);
        m_daneMisto = zdroj.UlozeneMisto();
        move(zdroj.pos());
        resize(zdroj.size());
        SetFormPosition(zdroj.FormPosition());
        SetFormSize(zdroj.FormSize());
        NastavPohyblivost(zdroj.Pohyblivy());
    }
    if (flags & mpTvar) {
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
    jmena = QStringList{QStringLiteral("body")};
    vlastnosti = QStringList{QStringLiteral("Body")};
    typy = QStringList{QStringLiteral("I")};
}

QPoint TbaseStranka::UlozeneMisto() const
{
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
    resize(ClampScreenSize(d.Width), ClampScreenSize(d.Height));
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
    Vlastni = std::move(d.Vlastni);
    Komentare = std::move(d.Komentare);
    Akce = std::move(d.Akce);
}

void TbaseStranka::ZapisZaznam(TqxWriter& writer, bool maHeslo, const QString& heslo,
                               const TZapisKomponent& komponenty) const
{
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
