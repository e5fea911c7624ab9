#include "b_edit.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;

namespace {

// A list entry: the list is replaced by the strings up to the end of list.
void ctiSeznam(TqxReader& r, QStringList& list)
{
    list.clear();
    while (!r.EndOfList())
        list.append(r.ReadString());
    r.ReadListEnd();
}

void zapisSeznam(TqxWriter& w, const char* ident, const QStringList& list)
{
    w.WriteIdent(QLatin1String(ident));
    for (const QString& s : list)
        w.WriteString(s);
    w.WriteListEnd();
}

} // namespace

TbaseEdit::TbaseEdit(QWidget* parent) : TqxEdit(parent)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    if (auto* page = dynamic_cast<TbaseStranka*>(parent))
        font = page->Font();
    SetFont(font);
    m_viditelne = !JeSkryty(*this);
}

TbaseEdit::~TbaseEdit() = default;

bool TbaseEdit::GetViditelne() const { return m_viditelne; }

void TbaseEdit::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

void TbaseEdit::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

void TbaseEdit::SetProzrazeno(bool prozrazeno) { m_prozrazeno = prozrazeno; }

int TbaseEdit::GetBody() { return 0; }

void TbaseEdit::NactiKomponentu(TqxReader& r)
{
    TNastaveniEditu& n = Nastaveni;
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
        if (ident == u"hcl")
            SetFocusColor(Int32(r.ReadInteger()));
        if (ident == u"hfc")
            SetHighlightFocus(r.ReadBoolean());
        if (ident == u"ali")
            SetAlignment(Vyctem(r.ReadInteger(), taCenter, taLeftJustify));
        if (ident == u"eds")
            SetEditStyle(Vyctem(r.ReadInteger(), edsNoFrame, edsNormal));
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"edt")
            SetEditType(Vyctem(r.ReadInteger(), etReal, etString));
        if (ident == u"bok")
            n.BodyZaSpravnou = Int32(r.ReadInteger());
        if (ident == u"bko")
            n.BodyZaSpatnou = Int32(r.ReadInteger());
        if (ident == u"bzs")
            n.BarevneZvyraznovatSpravnouOdpoved = r.ReadBoolean();
        if (ident == u"vpo")
            n.VlastniProzrazeniOdpovedi = r.ReadBoolean();
        if (ident == u"vpt")
            n.VlastniTextProzrazeniOdpovediOK = r.ReadString();
        if (ident == u"vpc")
            n.VlastniTextProzrazeniOdpovediKO = r.ReadString();
        if (ident == u"paf")
            ParentFont = r.ReadBoolean();
        if (ident == u"cel")
            ctiSeznam(r, n.SpravnaOdpovedCislaCela);
        if (ident == u"jsv")
            n.JakJeSpravnaOdpovedRealneCislo = Vyctem(r.ReadInteger(), soInterval, soPresne);
        if (ident == u"spr")
            n.SpravnaOdpovedCisloRealne = r.ReadString();
        if (ident == u"tol")
            n.Tolerance = Int32(r.ReadInteger());
        if (ident == u"rmo")
            n.RozmeziOd = r.ReadString();
        if (ident == u"rmd")
            n.RozmeziDo = r.ReadString();
        if (ident == u"rmv")
            n.RozlisovatMalaVelka = r.ReadBoolean();
        if (ident == u"zsz")
            n.PouzivatZastupneZnaky = r.ReadBoolean();
        if (ident == u"jsr")
            n.JakJeSpravnaOdpovedRetezec = Vyctem(r.ReadInteger(), sorKlicovaSlova, sorPorovnani);
        if (ident == u"sor")
            ctiSeznam(r, n.SpravnaOdpovedRetezec);
        if (ident == u"ksp")
            ctiSeznam(r, n.KlicovaSlovaPovinna);
        if (ident == u"ksz")
            ctiSeznam(r, n.KlicovaSlovaZakazana);
        if (ident == u"ksi")
            ctiSeznam(r, n.KlicovaSlovaIgnorovana);
        if (ident == u"kig")
            n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova = r.ReadBoolean();
        if (ident == u"kvs")
            n.VsechnaPovinnaKlicovaSlova = r.ReadBoolean();
        if (ident == u"kpo")
            n.PovinnaSlovaVPoradi = r.ReadBoolean();
        TFont font = Font();
        if (ReadFont(r, ident, font, QStringLiteral("p")))
            SetFont(font);
    }
    r.ReadListEnd();
}

void TbaseEdit::UlozKomponentu(TqxWriter& w) const
{
    const TNastaveniEditu& n = Nastaveni;
    w.WriteKomp(QStringLiteral("edt"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisCislo(w, "tob", Poradi);
    ZapisCislo(w, "col", Color());
    ZapisCislo(w, "hcl", FocusColor());
    ZapisLogickou(w, "hfc", HighlightFocus());
    ZapisCislo(w, "ali", Alignment());
    ZapisCislo(w, "eds", EditStyle());
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisCislo(w, "edt", EditType());
    ZapisCislo(w, "bok", n.BodyZaSpravnou);
    ZapisCislo(w, "bko", n.BodyZaSpatnou);
    ZapisLogickou(w, "bzs", n.BarevneZvyraznovatSpravnouOdpoved);
    ZapisLogickou(w, "vpo", n.VlastniProzrazeniOdpovedi);
    if (n.VlastniProzrazeniOdpovedi) {
        ZapisText(w, "vpt", n.VlastniTextProzrazeniOdpovediOK);
        ZapisText(w, "vpc", n.VlastniTextProzrazeniOdpovediKO);
    }
    ZapisLogickou(w, "paf", ParentFont);
    WriteFont(w, Font(), QStringLiteral("p"));
    switch (EditType()) {
    case etInteger:
        zapisSeznam(w, "cel", n.SpravnaOdpovedCislaCela);
        break;
    case etReal:
        ZapisCislo(w, "jsv", n.JakJeSpravnaOdpovedRealneCislo);
        ZapisText(w, "spr", n.SpravnaOdpovedCisloRealne);
        ZapisCislo(w, "tol", n.Tolerance);
        ZapisText(w, "rmo", n.RozmeziOd);
        ZapisText(w, "rmd", n.RozmeziDo);
        break;
    case etString:
        ZapisLogickou(w, "rmv", n.RozlisovatMalaVelka);
        ZapisLogickou(w, "zsz", n.PouzivatZastupneZnaky);
        ZapisCislo(w, "jsr", n.JakJeSpravnaOdpovedRetezec);
        zapisSeznam(w, "sor", n.SpravnaOdpovedRetezec);
        zapisSeznam(w, "ksp", n.KlicovaSlovaPovinna);
        zapisSeznam(w, "ksz", n.KlicovaSlovaZakazana);
        zapisSeznam(w, "ksi", n.KlicovaSlovaIgnorovana);
        ZapisLogickou(w, "kig", n.IgnorovatPouzeZadanaIgnorovanaKlicovaSlova);
        ZapisLogickou(w, "kvs", n.VsechnaPovinnaKlicovaSlova);
        ZapisLogickou(w, "kpo", n.PovinnaSlovaVPoradi);
        break;
    }
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseEdit::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseEdit>()
            .CeleCislo("body", "Body", [](const TbaseEdit& e) { return const_cast<TbaseEdit&>(e).GetBody(); })
            .Logicka(
                "povolene", "Enabled", [](const TbaseEdit& e) { return !e.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseEdit& e, bool v) { e.setEnabled(v); })
            .Logicka(
                "prozrazene", "Prozrazeno", [](const TbaseEdit& e) { return e.Prozrazeno(); },
                [](TbaseEdit& e, bool v) { e.SetProzrazeno(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Text(
                "text", "Text", [](const TbaseEdit& e) { return e.text(); },
                [](TbaseEdit& e, const QString& v) { e.setText(v); })
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
