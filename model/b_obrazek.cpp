/*
 * Implements the image model: the defaults of a new image, the visibility in the test, the "img"
 * record and the script properties. The record's fixed entries are followed by a group entry for
 * the picture, which is read by the ident of its kind. Both tables are built once, on first use,
 * and shared by every image.
 */
#include "b_obrazek.h"

#include "TabulkaZaznamu.h"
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
    // Only the starting size; the record's dimensions replace it.
    resize(105, 105);
    // As with the label, the window gives only the starting value; SetViditelne later touches
    // m_viditelne alone.
    m_viditelne = !JeSkryty(*this);
}

TbaseImage::~TbaseImage() = default;

bool TbaseImage::GetViditelne() const { return m_viditelne; }

void TbaseImage::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

namespace {

const TTabulkaZaznamu<TbaseImage>& tabulkaObrazku()
{
    static const TTabulkaZaznamu<TbaseImage> t =
        TTabulkaZaznamu<TbaseImage>("img")
            .Jmeno()
            .Rozmery()
            .Logicka("ats", &TbaseImage::AutoSize, &TbaseImage::SetAutoSize)
            .Logicka("cen", &TbaseImage::Center, &TbaseImage::SetCenter)
            .Logicka("stc", &TbaseImage::Stretch, &TbaseImage::SetStretch)
            .Logicka("pru", &TbaseImage::Transparent, &TbaseImage::SetTransparent)
            .Cislo("gsp", &TbaseImage::SpreadColor, &TbaseImage::SetSpreadColor)
            .Cislo("gbc", &TbaseImage::BackgroundColor, &TbaseImage::SetBackgroundColor)
            .Cislo("ggs", &TbaseImage::GradientSteps,
                   [](TbaseImage& i, std::int64_t v) {
                       // Clamped before the cast, so a stored -1 gives 0 and 70000 gives 65535
                       // instead of wrapping.
                       i.SetGradientSteps(static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 65535)));
                   })
            // A style beyond the ten (a damaged file) shows the picture.
            .Cislo("gbk", &TbaseImage::BackgroundStyle,
                   [](TbaseImage& i, std::int64_t v) { i.SetBackgroundStyle(Vyctem(v, OutSpread, BackgroundImage)); })
            .Logicka("vid", &TbaseImage::GetViditelne, &TbaseImage::SetViditelne)
            // The picture: its kind's ident, then the blob of that kind; an empty picture writes nothing.
            .Skupina(
                [](TqxReader& r, const QString& ident, TbaseImage& i) {
                    const TGraphicKind kind = TPicture::KindFromIdent(ident);
                    // This reader does not take an ident that names no picture kind: it returns
                    // false.
                    if (kind == TGraphicKind::None)
                        return false;
                    // Read into a local picture, then handed over through SetPicture so that the
                    // image's own setter applies it.
                    TPicture picture;
                    CtiObrazek(i.objectName(), [&] { r.ReadPictureOfKind(kind, picture); });
                    i.SetPicture(picture);
                    return true;
                },
                [](TqxWriter& w, const TbaseImage& i) { w.WritePicture(i.Picture()); });
    return t;
}

} // namespace

const QString& TbaseImage::ZnackaZaznamu() { return tabulkaObrazku().Druh(); }

void TbaseImage::NactiKomponentu(TqxReader& r)
{
    // Repainted once, after every entry has been applied.
    tabulkaObrazku().CtiZaznam(r, *this);
    update();
}

void TbaseImage::UlozKomponentu(TqxWriter& w) const { tabulkaObrazku().ZapisZaznam(w, *this); }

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
