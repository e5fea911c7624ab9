#include "b_obrazek.h"

#include "b_zaznam.h"
#include "ChybaObrazku.h"
#include "qxFiler.h"

#include <algorithm>

using namespace zaznam;

TbaseImage::TbaseImage(QWidget* parent) : TqxBackgroundImage(parent)
{
    SetBackgroundStyle(BackgroundImage);
    SetBackgroundColor(0xFF0000);
    SetSpreadColor(0xFFFF00);
    SetGradientSteps(15);
    resize(105, 105);
    m_viditelne = !JeSkryty(*this);
}

TbaseImage::~TbaseImage() = default;

bool TbaseImage::GetViditelne() const { return m_viditelne; }

void TbaseImage::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

void TbaseImage::NactiKomponentu(TqxReader& r)
{
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"ats")
            SetAutoSize(r.ReadBoolean());
        if (ident == u"cen")
            SetCenter(r.ReadBoolean());
        if (ident == u"stc")
            SetStretch(r.ReadBoolean());
        if (ident == u"pru")
            SetTransparent(r.ReadBoolean());
        if (ident == u"gsp")
            SetSpreadColor(Int32(r.ReadInteger()));
        if (ident == u"gbc")
            SetBackgroundColor(Int32(r.ReadInteger()));
        if (ident == u"ggs")
            SetGradientSteps(static_cast<std::uint16_t>(std::clamp<std::int64_t>(r.ReadInteger(), 0, 65535)));
        if (ident == u"gbk") {
            // A style beyond the ten (a damaged file) shows the picture.
            const std::int64_t v = r.ReadInteger();
            SetBackgroundStyle(v >= BackgroundImage && v <= OutSpread ? static_cast<TBackgroundStyle>(v) : BackgroundImage);
        }
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        // The picture: its kind's ident, then the blob of that kind.
        const TGraphicKind kind = TPicture::KindFromIdent(ident);
        if (kind == TGraphicKind::None)
            continue;
        TPicture picture;
        CtiObrazek(objectName(), [&] { r.ReadPictureOfKind(kind, picture); });
        SetPicture(picture);
    }
    r.ReadListEnd();
    update();
}

void TbaseImage::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("img"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisLogickou(w, "ats", AutoSize());
    ZapisLogickou(w, "cen", Center());
    ZapisLogickou(w, "stc", Stretch());
    ZapisLogickou(w, "pru", Transparent());
    ZapisCislo(w, "gsp", SpreadColor());
    ZapisCislo(w, "gbc", BackgroundColor());
    ZapisCislo(w, "ggs", GradientSteps());
    ZapisCislo(w, "gbk", BackgroundStyle());
    ZapisLogickou(w, "vid", GetViditelne());
    w.WritePicture(Picture());
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseImage::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseImage>()
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop)
            .CeleCislo(
                "pocetkroku", "GradientSteps", [](const TbaseImage& i) { return static_cast<std::int32_t>(i.GradientSteps()); },
                [](TbaseImage& i, std::int32_t v) { i.SetGradientSteps(static_cast<std::uint16_t>(std::clamp(v, 0, 65535))); });
    return t;
}
