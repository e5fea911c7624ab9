#include "b_moznosti.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "ChybaObrazku.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;

TbaseMoznosti::TbaseMoznosti(QWidget* parent) : TqxCheckItemGroup(parent)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        font = page->Font();
        SetBackgroundColor(page->DataStranky().Color);
    }
    SetFont(font);
    SetCaptionFont(font);
    setFocusPolicy(Qt::TabFocus);
    m_viditelne = !JeSkryty(*this);
}

TbaseMoznosti::~TbaseMoznosti() = default;

void TbaseMoznosti::SetProzrazeno(bool prozrazeno) { m_prozrazeno = prozrazeno; }

bool TbaseMoznosti::GetViditelne() const { return m_viditelne; }

void TbaseMoznosti::SetViditelne(bool viditelne) { m_viditelne = viditelne; }

void TbaseMoznosti::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

QString TbaseMoznosti::GetItemsTextNoSubst() const
{
    QString text;
    for (const QString& s : Items())
        text += s + QStringLiteral("\r\n");
    return text;
}

int TbaseMoznosti::GetBody() { return 0; }

void TbaseMoznosti::ZamichejPolozky() {}

void TbaseMoznosti::SetPovolene(bool povolene)
{
    setEnabled(povolene);
    // Every item is drawn anew, so a group over a picture shows no stale marks.
    for (TqxCheckItemButton* b : ItemButtons()) {
        b->update();
        b->hide();
        b->show();
    }
    update();
}

TPicture TbaseMoznosti::ObrazekPolozky(int index) const
{
    const auto& buttons = ItemButtons();
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)]->Picture()
                                                                   : TPicture();
}

void TbaseMoznosti::NastavObrazekPolozky(int index, const TPicture& picture)
{
    const auto& buttons = ItemButtons();
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<size_t>(index)]->SetPicture(picture);
}

void TbaseMoznosti::NactiKomponentu(TqxReader& r)
{
    struct Cteni {
        TbaseMoznosti& g;
        explicit Cteni(TbaseMoznosti& group) : g(group) { g.BeginReading(); }
        ~Cteni()
        {
            if (g.Reading())
                g.EndReading();
        }
    } cteni(*this);
    TNastaveniMoznosti& n = Nastaveni;
    QStringList polozky = Items();
    std::vector<TPicture> obrazky;
    for (int i = 0; i < polozky.size(); ++i)
        obrazky.push_back(ObrazekPolozky(i));
    TTextEffects efekty = TextEffects();
    TTextEffects efektyNadpisu = CaptionTextEffects();
    TFont font = Font();
    TFont fontNadpisu = CaptionFont();
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        if (ident == u"txt")
            SetCaption(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"tob")
            NastavPoradi(static_cast<std::int16_t>(r.ReadInteger()));
        if (ident == u"col")
            SetBackgroundColor(Int32(r.ReadInteger()));
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"vpo")
            n.VlastniProzrazeniOdpovedi = r.ReadBoolean();
        if (ident == u"vpt")
            n.VlastniTextProzrazeniOdpovediOK = r.ReadString();
        if (ident == u"vpc")
            n.VlastniTextProzrazeniOdpovediKO = r.ReadString();
        if (ident == u"paf")
            SetParentFont(r.ReadBoolean());
        ReadFont(r, ident, font, QStringLiteral("p"));
        ReadFont(r, ident, fontNadpisu, QStringLiteral("d"));
        ReadTextEffects(r, ident, efekty, QStringLiteral("t"));
        ReadTextEffects(r, ident, efektyNadpisu, QStringLiteral("d"));
        if (ident == u"stl")
            SetStyle(Vyctem(r.ReadInteger(), csTrafficLight, csCheckBox));
        if (ident == u"wdw")
            SetWordWrap(r.ReadBoolean());
        if (ident == u"lay")
            SetLayout(Vyctem(r.ReadInteger(), layBottom, layLeft));
        if (ident == u"cal")
            SetCaptionAlignment(Vyctem(r.ReadInteger(), taCenter, taLeftJustify));
        if (ident == u"brd")
            SetDrawBorder(r.ReadBoolean());
        if (ident == u"cpt")
            SetDrawCaption(r.ReadBoolean());
        if (ident == u"pru")
            SetTransparent(r.ReadBoolean());
        if (ident == u"rad")
            SetRadioButtons(r.ReadBoolean());
        if (ident == u"roz")
            n.RozsireneBodovani = r.ReadBoolean();
        if (ident == u"clm")
            SetColumns(Int32(r.ReadInteger()));
        if (ident == u"cks")
            SetCheckSize(Int32(r.ReadInteger()));
        if (ident == u"bok")
            n.BodyZaSpravnou = Int32(r.ReadInteger());
        if (ident == u"bko")
            n.BodyZaSpatnou = Int32(r.ReadInteger());
        if (ident == u"npp")
            n.NahodnePoradiPolozek = r.ReadBoolean();
        if (ident == u"nvp")
            n.NahodnyVyberPolozek = r.ReadBoolean();
        if (ident == u"pnv")
            n.NahodneVybratPolozek = Int32(r.ReadInteger());
        if (ident == u"bzs")
            n.BarevneZvyraznovatSpravnouOdpoved = r.ReadBoolean();
        if (ident == u"pol") {
            polozky.clear();
            obrazky.clear();
            BodyZaOdpovedi.clear();
            while (!r.EndOfList()) {
                polozky.append(r.ReadString());
                BodyZaOdpovedi.append(r.ReadString());
                TPicture obrazek;
                // The picture's ident is optional; only "pc1" has a picture after it.
                if (r.NextValue() == vaIdent && r.ReadIdent() == u"pc1")
                    CtiObrazek(objectName(), [&] { r.ReadPicture(obrazek); });
                obrazky.push_back(obrazek);
            }
            r.ReadListEnd();
        }
    }
    r.ReadListEnd();
    SetFont(font);
    SetCaptionFont(fontNadpisu);
    SetCaptionTextEffects(efektyNadpisu);
    SetItems(polozky);
    EndReading();
    SetTextEffects(efekty);
    for (int i = 0; i < static_cast<int>(obrazky.size()); ++i)
        NastavObrazekPolozky(i, obrazky[static_cast<size_t>(i)]);
    ArrangeButtons();
    update();
}

void TbaseMoznosti::UlozKomponentu(TqxWriter& w) const
{
    const TNastaveniMoznosti& n = Nastaveni;
    w.WriteKomp(QStringLiteral("moz"));
    ZapisText(w, "jmn", objectName());
    ZapisText(w, "txt", Caption());
    ZapisRozmery(w, *this);
    ZapisCislo(w, "tob", Poradi);
    ZapisCislo(w, "col", BackgroundColor());
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisLogickou(w, "vpo", n.VlastniProzrazeniOdpovedi);
    if (n.VlastniProzrazeniOdpovedi) {
        ZapisText(w, "vpt", n.VlastniTextProzrazeniOdpovediOK);
        ZapisText(w, "vpc", n.VlastniTextProzrazeniOdpovediKO);
    }
    ZapisLogickou(w, "paf", ParentFont());
    WriteFont(w, Font(), QStringLiteral("p"));
    WriteFont(w, CaptionFont(), QStringLiteral("d"));
    WriteTextEffects(w, TextEffects(), QStringLiteral("t"));
    WriteTextEffects(w, CaptionTextEffects(), QStringLiteral("d"));
    ZapisCislo(w, "stl", Style());
    ZapisLogickou(w, "wdw", WordWrap());
    ZapisCislo(w, "lay", Layout());
    ZapisCislo(w, "cal", CaptionAlignment());
    ZapisLogickou(w, "brd", DrawBorder());
    ZapisLogickou(w, "cpt", DrawCaption());
    ZapisLogickou(w, "pru", Transparent());
    ZapisLogickou(w, "rad", RadioButtons());
    ZapisLogickou(w, "roz", n.RozsireneBodovani);
    ZapisCislo(w, "clm", Columns());
    ZapisCislo(w, "cks", CheckSize());
    ZapisCislo(w, "bok", n.BodyZaSpravnou);
    ZapisCislo(w, "bko", n.BodyZaSpatnou);
    ZapisLogickou(w, "npp", n.NahodnePoradiPolozek);
    ZapisLogickou(w, "nvp", n.NahodnyVyberPolozek);
    ZapisCislo(w, "pnv", n.NahodneVybratPolozek);
    ZapisLogickou(w, "bzs", n.BarevneZvyraznovatSpravnouOdpoved);
    w.WriteIdent(QStringLiteral("pol"));
    for (int i = 0; i < Items().size(); ++i) {
        w.WriteString(Items()[i]);
        w.WriteString(BodyZaOdpovedi.value(i));
        const TPicture obrazek = ObrazekPolozky(i);
        if (obrazek.IsEmpty()) {
            w.WriteIdent(QStringLiteral("pc0"));
        } else {
            w.WriteIdent(QStringLiteral("pc1"));
            w.WritePicture(obrazek);
        }
    }
    w.WriteListEnd();
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseMoznosti::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseMoznosti>()
            .CeleCislo("body", "Body", [](const TbaseMoznosti& m) { return const_cast<TbaseMoznosti&>(m).GetBody(); })
            .Text(
                "nadpis", "Caption", [](const TbaseMoznosti& m) { return m.Caption(); },
                [](TbaseMoznosti& m, const QString& v) { m.SetCaption(v); })
            .Logicka(
                "povolene", "Povolene", [](const TbaseMoznosti& m) { return m.Povolene(); },
                [](TbaseMoznosti& m, bool v) { m.SetPovolene(v); })
            .Logicka(
                "prozrazene", "Prozrazeno", [](const TbaseMoznosti& m) { return m.Prozrazeno(); },
                [](TbaseMoznosti& m, bool v) { m.SetProzrazeno(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
