#include "b_stranka.h"

#include "b_IO.h"

namespace {

std::int32_t int32Of(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

void readPicture(TqxReader& reader, TGraphicKind kind, TPicture& picture)
{
    switch (kind) {
    case TGraphicKind::Bitmap: reader.ReadBitmap(picture); break;
    case TGraphicKind::Metafile: reader.ReadMetafile(picture); break;
    case TGraphicKind::Icon: reader.ReadIcon(picture); break;
    case TGraphicKind::Jpeg: reader.ReadJPEG(picture); break;
    case TGraphicKind::Gif: reader.ReadGIF(picture); break;
    case TGraphicKind::None: break;
    }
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
    if (is("fps")) d.FormPosition = int32Of(reader.ReadInteger());
    if (is("mov")) d.Moveable = reader.ReadBoolean();
    if (is("fsz")) d.FormSize = int32Of(reader.ReadInteger());
    if (is("fbk")) d.FormBackground = int32Of(reader.ReadInteger());
    if (is("col")) d.Color = int32Of(reader.ReadInteger());
    if (is("fsh")) d.FormShape = int32Of(reader.ReadInteger());
    if (is("fsl")) d.Slope = static_cast<std::uint16_t>(reader.ReadInteger());
    if (is("sht")) d.ShowTitle = reader.ReadBoolean();

    if (is("pvl")) v.DrziGeometrii = reader.ReadBoolean();
    if (is("phx")) v.Left = int32Of(reader.ReadInteger());
    if (is("phy")) v.Top = int32Of(reader.ReadInteger());
    if (is("psr")) v.Width = int32Of(reader.ReadInteger());
    if (is("pvs")) v.Height = int32Of(reader.ReadInteger());
    if (is("pfp")) v.FormPosition = int32Of(reader.ReadInteger());
    if (is("pmv")) v.Moveable = reader.ReadBoolean();
    if (is("pfs")) v.FormSize = int32Of(reader.ReadInteger());
    if (is("ptv")) v.DrziTvar = reader.ReadBoolean();
    if (is("pfh")) v.FormShape = int32Of(reader.ReadInteger());
    if (is("pfl")) v.Slope = static_cast<std::uint16_t>(reader.ReadInteger());
    if (is("psh")) v.ShowTitle = reader.ReadBoolean();
    if (is("pps")) v.DrziFont = reader.ReadBoolean();
    if (is("ppz")) v.DrziPozadi = reader.ReadBoolean();
    if (is("pfb")) v.FormBackground = int32Of(reader.ReadInteger());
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
    if (maHeslo) {
        writer.WriteFloat(ZnackaHeslo);
        writer.WriteString(heslo);
    } else {
        writer.WriteFloat(ZnackaBezHesla);
    }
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
