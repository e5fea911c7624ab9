#include "b_kalkulacka.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

#include <algorithm>

using namespace zaznam;

TbaseKalkulacka::TbaseKalkulacka(QWidget* parent) : TqxKalkulacka(parent)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        font = page->Font();
        SetColor(page->Color());
    }
    SetFont(font);
    SetParentFont(true);
    m_viditelne = !JeSkryty(*this);
    Poradi = PocetPredchudcu(this);
}

TbaseKalkulacka::~TbaseKalkulacka() = default;

void TbaseKalkulacka::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

bool TbaseKalkulacka::GetViditelne() const { return m_viditelne; }

void TbaseKalkulacka::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

void TbaseKalkulacka::NactiKomponentu(TqxReader& r)
{
    // Setting the font clears the parent-font flag; the record's own flag wins wherever it stands.
    int parentFont = -1;
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"tob")
            NastavPoradi(static_cast<std::int16_t>(r.ReadInteger()));
        if (ident == u"col")
            SetColor(Int32(r.ReadInteger()));
        if (ident == u"des")
            SetDecimalPlaces(Int32(r.ReadInteger()));
        // A stored limit outside 4 to 19 (a damaged file) takes the nearest bound without the
        // dialog's message, which has no place in the middle of loading a page.
        if (ident == u"mxf")
            SetMaxFigures(static_cast<int>(std::clamp<std::int64_t>(r.ReadInteger(), 4, 19)));
        if (ident == u"dcl")
            SetDisplayColor(Int32(r.ReadInteger()));
        if (ident == u"bcl")
            SetButtonColor(Int32(r.ReadInteger()));
        if (ident == u"flb")
            SetFlatButtons(r.ReadBoolean());
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"paf")
            parentFont = r.ReadBoolean() ? 1 : 0;
        TFont font = Font();
        if (ReadFont(r, ident, font, QStringLiteral("p")))
            SetFont(font);
        TFont display = DisplayFont();
        if (ReadFont(r, ident, display, QStringLiteral("d")))
            SetDisplayFont(display);
    }
    r.ReadListEnd();
    if (parentFont >= 0)
        SetParentFont(parentFont == 1);
    update();
}

void TbaseKalkulacka::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("klk"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisCislo(w, "tob", Poradi);
    ZapisCislo(w, "col", Color());
    ZapisCislo(w, "des", DecimalPlaces());
    ZapisCislo(w, "mxf", MaxFigures());
    ZapisCislo(w, "dcl", DisplayColor());
    ZapisCislo(w, "bcl", ButtonColor());
    ZapisLogickou(w, "flb", FlatButtons());
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisLogickou(w, "paf", ParentFont());
    WriteFont(w, Font(), QStringLiteral("p"));
    WriteFont(w, DisplayFont(), QStringLiteral("d"));
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseKalkulacka::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseKalkulacka>()
            .Logicka(
                "povolene", "Enabled", [](const TbaseKalkulacka& k) { return !k.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseKalkulacka& k, bool v) { k.setEnabled(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .RealneCislo(
                "vysledek", "CalcResult", [](const TbaseKalkulacka& k) { return k.CalcResult(); },
                [](TbaseKalkulacka& k, Extended v) { k.SetCalcResult(v); })
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
