/*
 * Holds the options group's model and the checks of its editing dialog. Reading a "moz" record
 * goes through a static record table into a CteniMoznosti that starts from the group's current
 * values. NactiKomponentu then applies the fonts, effects, items and item pictures in a fixed
 * order between BeginReading and EndReading. Writing goes through the same table. The free
 * functions count the correct items from their point entries and check a dialog's input, returning
 * the first problem found or nothing.
 */
#include "b_moznosti.h"

#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "Formatting.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_zaznam.h"
#include "ChybaObrazku.h"
#include "qxFiler.h"
#include "qxVstup.h"

#include <algorithm>

using namespace zaznam;

TbaseMoznosti::TbaseMoznosti(QWidget* parent) : TqxCheckItemGroup(parent)
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    // Only a page parent passes on its font and its background colour. The caption gets the same
    // font as the items.
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        font = page->Font();
        SetBackgroundColor(page->DataStranky().Color);
    }
    SetFont(font);
    SetCaptionFont(font);
    // TabFocus lets the group take focus by the Tab key only, not by a click.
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

// Each item is followed by CR LF, so the items "a" and "b" give "a\r\nb\r\n", and no items give an
// empty string.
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

// An index outside the buttons gives an empty picture. With 3 buttons, index 3 or -1 returns
// TPicture().
TPicture TbaseMoznosti::ObrazekPolozky(int index) const
{
    const auto& buttons = ItemButtons();
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(index)]->Picture()
                                                                   : TPicture();
}

// An index with no button is ignored silently, which NactiKomponentu relies on when a record has
// more pictures than the group has buttons.
void TbaseMoznosti::NastavObrazekPolozky(int index, const TPicture& picture)
{
    const auto& buttons = ItemButtons();
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<size_t>(index)]->SetPicture(picture);
}

namespace {

// The fonts, text effects, items and their pictures are applied once the whole record is read,
// in the order the group needs them.
struct CteniMoznosti {
    // Starting from the group's current values means an entry missing from the record leaves that
    // value as it was. Each current item gets its current picture, so obrazky stays the same
    // length as polozky.
    explicit CteniMoznosti(TbaseMoznosti& m)
        : Model(m), polozky(m.Items()), efekty(m.TextEffects()), efektyNadpisu(m.CaptionTextEffects()), font(m.Font()),
          fontNadpisu(m.CaptionFont())
    {
        for (int i = 0; i < polozky.size(); ++i)
            obrazky.push_back(m.ObrazekPolozky(i));
    }
    TbaseMoznosti& Model;
    QStringList polozky;
    std::vector<TPicture> obrazky;
    TTextEffects efekty;
    TTextEffects efektyNadpisu;
    TFont font;
    TFont fontNadpisu;
};

// An item's picture: "pc1" and a picture, or "pc0" for none.
const QLatin1String sSObrazkem("pc1");
const QLatin1String sBezObrazku("pc0");

// Gives the Nastaveni settings to the entries that read and write whole groups of them. The
// generic auto& lets it serve both the const model when writing and the mutable one when reading.
constexpr auto nastaveniMoznosti = [](auto& m) -> auto& { return m.Nastaveni; };

const TTabulkaZaznamu<TbaseMoznosti, CteniMoznosti>& tabulkaMoznosti()
{
    using M = TbaseMoznosti;
    using C = CteniMoznosti;
    // The fonts and text effects are read into the CteniMoznosti rather than the group, so
    // NactiKomponentu can apply them in its own order. BodyZaOdpovedi and Nastaveni are read
    // straight into the model.
    static const TTabulkaZaznamu<M, C> t =
        TTabulkaZaznamu<M, C>("moz")
            .Jmeno()
            .Text("txt", &M::Caption, &M::SetCaption)
            .Rozmery()
            .Cislo("tob", &M::Poradi, &M::NastavPoradi)
            .Cislo("col", &M::BackgroundColor, &M::SetBackgroundColor)
            .Logicka("vid", &M::GetViditelne, &M::SetViditelne)
            .VlastniProzrazeni(nastaveniMoznosti)
            .Logicka("paf", &M::ParentFont, &M::SetParentFont)
            .Skupina([](TqxReader& r, const QString& ident, C& c) { return ReadFont(r, ident, c.font, QStringLiteral("p")); },
                     [](TqxWriter& w, const M& m) { WriteFont(w, m.Font(), QStringLiteral("p")); })
            .Skupina(
                [](TqxReader& r, const QString& ident, C& c) { return ReadFont(r, ident, c.fontNadpisu, QStringLiteral("d")); },
                [](TqxWriter& w, const M& m) { WriteFont(w, m.CaptionFont(), QStringLiteral("d")); })
            .Skupina(
                [](TqxReader& r, const QString& ident, C& c) { return ReadTextEffects(r, ident, c.efekty, QStringLiteral("t")); },
                [](TqxWriter& w, const M& m) { WriteTextEffects(w, m.TextEffects(), QStringLiteral("t")); })
            .Skupina(
                [](TqxReader& r, const QString& ident, C& c) {
                    return ReadTextEffects(r, ident, c.efektyNadpisu, QStringLiteral("d"));
                },
                [](TqxWriter& w, const M& m) { WriteTextEffects(w, m.CaptionTextEffects(), QStringLiteral("d")); })
            .Cislo("stl", &M::Style, [](M& m, std::int64_t v) { m.SetStyle(Vyctem(v, csTrafficLight, csCheckBox)); })
            .Logicka("wdw", &M::WordWrap, &M::SetWordWrap)
            .Cislo("lay", &M::Layout, [](M& m, std::int64_t v) { m.SetLayout(Vyctem(v, layBottom, layLeft)); })
            .Cislo("cal", &M::CaptionAlignment,
                   [](M& m, std::int64_t v) { m.SetCaptionAlignment(Vyctem(v, taCenter, taLeftJustify)); })
            .Logicka("brd", &M::DrawBorder, &M::SetDrawBorder)
            .Logicka("cpt", &M::DrawCaption, &M::SetDrawCaption)
            .Logicka("pru", &M::Transparent, &M::SetTransparent)
            .Logicka("rad", &M::RadioButtons, &M::SetRadioButtons)
            .Logicka("roz", [](auto& m) -> auto& { return m.Nastaveni.RozsireneBodovani; })
            .Cislo("clm", &M::Columns, &M::SetColumns)
            .Cislo("cks", &M::CheckSize, &M::SetCheckSize)
            .Body(nastaveniMoznosti)
            .Logicka("npp", [](auto& m) -> auto& { return m.Nastaveni.NahodnePoradiPolozek; })
            .Logicka("nvp", [](auto& m) -> auto& { return m.Nastaveni.NahodnyVyberPolozek; })
            .Cislo("pnv", [](auto& m) -> auto& { return m.Nastaveni.NahodneVybratPolozek; })
            .Zvyrazneni(nastaveniMoznosti)
            // The items: text, points entry and the optional picture each, up to an end of list.
            .Pole(
                "pol",
                [](TqxReader& r, C& c) {
                    // The record's list replaces the current items. The points are cleared with
                    // them, so the item texts, points and pictures stay parallel lists.
                    c.polozky.clear();
                    c.obrazky.clear();
                    c.Model.BodyZaOdpovedi.clear();
                    while (!r.EndOfList()) {
                        c.polozky.append(r.ReadString());
                        c.Model.BodyZaOdpovedi.append(r.ReadString());
                        // No ident, or an ident other than "pc1" such as "pc0", leaves this empty
                        // picture. When the next value is not an ident, nothing is consumed and it
                        // is taken as the next item's text.
                        TPicture obrazek;
                        // The picture's ident is optional; only "pc1" has a picture after it.
                        if (r.NextValue() == vaIdent && r.ReadIdent() == sSObrazkem)
                            CtiObrazek(c.Model.objectName(), [&] { r.ReadPicture(obrazek); });
                        // An entry is pushed even for no picture, so obrazky[i] always belongs to
                        // polozky[i].
                        c.obrazky.push_back(obrazek);
                    }
                    r.ReadListEnd();
                },
                [](TqxWriter& w, const M& m) {
                    for (int i = 0; i < m.Items().size(); ++i) {
                        w.WriteString(m.Items()[i]);
                        // value(i) gives an empty string when BodyZaOdpovedi has fewer entries
                        // than there are items, so every item still writes a points entry.
                        w.WriteString(m.BodyZaOdpovedi.value(i));
                        const TPicture obrazek = m.ObrazekPolozky(i);
                        if (obrazek.IsEmpty()) {
                            w.WriteIdent(sBezObrazku);
                        } else {
                            w.WriteIdent(sSObrazkem);
                            w.WritePicture(obrazek);
                        }
                    }
                    w.WriteListEnd();
                });
    return t;
}

} // namespace

const QString& TbaseMoznosti::ZnackaZaznamu() { return tabulkaMoznosti().Druh(); }

void TbaseMoznosti::NactiKomponentu(TqxReader& r)
{
    // A guard around the read: BeginReading runs at once. The destructor ends reading only if it
    // is still on, so a throwing CtiZaznam still leaves the group out of reading mode, while the
    // normal path's own EndReading is not repeated.
    struct Cteni {
        TbaseMoznosti& g;
        explicit Cteni(TbaseMoznosti& group) : g(group) { g.BeginReading(); }
        ~Cteni()
        {
            if (g.Reading())
                g.EndReading();
        }
    } cteni(*this);
    CteniMoznosti c(*this);
    tabulkaMoznosti().CtiZaznam(r, c);
    SetFont(c.font);
    SetCaptionFont(c.fontNadpisu);
    SetCaptionTextEffects(c.efektyNadpisu);
    SetItems(c.polozky);
    // Reading ends after the items are set. Only then are the item text effects and the pictures
    // applied and the buttons arranged; a picture whose index has no button is dropped by
    // NastavObrazekPolozky.
    EndReading();
    SetTextEffects(c.efekty);
    for (int i = 0; i < static_cast<int>(c.obrazky.size()); ++i)
        NastavObrazekPolozky(i, c.obrazky[static_cast<size_t>(i)]);
    ArrangeButtons();
    update();
}

void TbaseMoznosti::UlozKomponentu(TqxWriter& w) const { tabulkaMoznosti().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseMoznosti::TabulkaVlastnosti() const
{
    // "body" is given only a getter; the const_cast is there because GetBody is not const.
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

// With extended scoring, an item counts when its points are a whole number above 0; otherwise only
// the exact text "1" counts. For {"1","0","2","-3"} that gives 1 without extended scoring and 2
// with it.
int PocetSpravnychPolozek(const QStringList& bodyPolozek, bool rozsireneBodovani)
{
    int pocet = 0;
    for (const QString& t : bodyPolozek)
        if (rozsireneBodovani ? (IsInteger(t) && StrToInt(t) > 0) : t == QLatin1String("1"))
            ++pocet;
    return pocet;
}

// Only random selection is checked. The count must lie between max(correct items,
// NejmeneNahodnychPolozek) and min(item count, NejviceNahodnychPolozek). The lower bound is
// checked first, so with 3 correct items a count of 2 gives sNahodnychMene; with 4 items, a count
// of 6 gives sNahodnychVice. Only the "fewer" problem carries true.
std::optional<TProblemVstupu<TPoleMoznosti>> ZkontrolujPocetNahodnych(const TVstupMoznosti& vstup)
{
    if (!vstup.NahodnyVyber)
        return std::nullopt;
    const int spravnych = PocetSpravnychPolozek(vstup.BodyPolozek, vstup.RozsireneBodovani);
    if (vstup.PocetNahodnych < std::max(spravnych, NejmeneNahodnychPolozek))
        return TProblemVstupu<TPoleMoznosti>{TPoleMoznosti::PocetNahodnych, Texty::sNahodnychMene, true};
    if (vstup.PocetNahodnych > std::min(static_cast<int>(vstup.BodyPolozek.size()), NejviceNahodnychPolozek))
        return TProblemVstupu<TPoleMoznosti>{TPoleMoznosti::PocetNahodnych, Texty::sNahodnychVice};
    return std::nullopt;
}

// Under extended scoring every points entry must be a whole number. The first that is not is
// reported with its row, so "x" in row 1 gives r = 1. The random count is checked only when all
// points pass. Without extended scoring, points that are not numbers do not stop the check.
std::optional<TProblemVstupu<TPoleMoznosti>> ZkontrolujVstupMoznosti(const TVstupMoznosti& vstup)
{
    if (vstup.RozsireneBodovani)
        for (qsizetype r = 0; r < vstup.BodyPolozek.size(); ++r)
            if (!IsInteger(vstup.BodyPolozek[r]))
                return TProblemVstupu<TPoleMoznosti>{TPoleMoznosti::BodyPolozky, Texty::sPocetBoduCeleCislo, false,
                                                     static_cast<int>(r), 2};
    return ZkontrolujPocetNahodnych(vstup);
}
