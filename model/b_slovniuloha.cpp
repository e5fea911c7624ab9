/*
 * Implements the word problem's model. It substitutes given values into texts, judges a procedure
 * against the author's list, fills the values grid, and defines the "slv" record table and the
 * script-property table. Construction copies the parent page's font, notes the visibility and
 * fills the grid. A record read replaces the values through the table and then refills the grid,
 * so after either step the grid shows Hodnoty. DosadHodnotyZadani reads the grid's value column
 * rather than Hodnoty.
 */
#include "b_slovniuloha.h"

#include "Formatting.h"
#include "b_IO.h"
#include "b_stranka.h"
#include "TabulkaZaznamu.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;

QString DosadHodnoty(const QString& text, const QStringList& hodnoty)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Example: for "a[2]b" with values {"5","7"} the pattern matches at i=1, and the index
        // '2'-'1' = 1 gives "7", so the result is "a7b". The check i + 2 < size lets a trailing
        // "[3" be copied unchanged.
        if (text[i] == u'[' && i + 2 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9' &&
            text[i + 2] == u']') {
            // QStringList::value gives an empty text for an index past the end, so "[9]" with
            // three values becomes empty.
            result += hodnoty.value(text[i + 1].unicode() - u'1');
            // Skips the digit and ']'; the loop's ++i then moves past the ']'.
            i += 2;
            continue;
        }
        result += text[i];
    }
    return result;
}

bool JePostupSpravny(const QString& referencni, const QStringList& spravnePostupy)
{
    // An empty reference is never right, even when the list holds an empty procedure.
    return !referencni.isEmpty() && spravnePostupy.contains(referencni, Qt::CaseSensitive);
}

// ---------------------------------------------------------------------------------------------

TbaseSlovniUloha::TbaseSlovniUloha(QWidget* parent) : TSlovniUloha(parent)
{
    // The font is copied, and ParentFont set, only when the parent is a page.
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        SetFont(page->Font());
        SetParentFont(true);
    }
    m_viditelne = !JeSkryty(*this);
    // Filled at construction, so a new problem shows one empty, disabled row before any record is
    // read.
    NaplnTabulkuZadani();
}

TbaseSlovniUloha::~TbaseSlovniUloha() = default;

void TbaseSlovniUloha::SetProzrazeno(bool prozrazeno) { m_prozrazeno = prozrazeno; }
bool TbaseSlovniUloha::GetViditelne() const { return m_viditelne; }
void TbaseSlovniUloha::SetViditelne(bool viditelne) { m_viditelne = viditelne; }
std::int32_t TbaseSlovniUloha::GetBody() { return 0; }

void TbaseSlovniUloha::NaplnTabulkuZadani()
{
    TZadaniGrid* grid = Zadani();
    const int n = static_cast<int>(Hodnoty.size());
    // The grid keeps one row even without values; it is emptied.
    grid->SetRowCount(std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        grid->SetCells(0, i, Hodnoty[static_cast<size_t>(i)].Jmeno);
        grid->SetCells(1, i, FloatToStr(Hodnoty[static_cast<size_t>(i)].Hodnota));
    }
    // SetRowCount(1) can keep a previous first row, so with no values its cells are cleared.
    if (n == 0) {
        grid->SetCells(0, 0, QString());
        grid->SetCells(1, 0, QString());
    }
    grid->setEnabled(n > 0);
    // The row count may have changed, so the grid's height is adjusted before the elements are
    // placed again.
    UpravVyskuZadani();
    RozmistiPrvky();
}

void TbaseSlovniUloha::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    // Stores the number and applies it to the tab chain; the record reads "tob" through this
    // setter.
    SetTabOrderOf(this, poradi);
}

QString TbaseSlovniUloha::DosadHodnotyZadani(const QString& text) const
{
    QStringList hodnoty;
    // One text per grid row, so with no values the single empty row yields one empty text and
    // "[1]" becomes empty.
    for (int r = 0; r < Zadani()->RowCount(); ++r)
        hodnoty.append(Zadani()->Cells(1, r));
    return DosadHodnoty(text, hodnoty);
}

namespace {

// The reveal texts are stored only when the author chose texts of his own.
bool maVlastniTexty(const TbaseSlovniUloha& u) { return u.VlastniProzrazeniOdpovedi; }

const TTabulkaZaznamu<TbaseSlovniUloha>& tabulkaSlovniUlohy()
{
    static const TTabulkaZaznamu<TbaseSlovniUloha> t =
        TTabulkaZaznamu<TbaseSlovniUloha>("slv")
            .Jmeno()
            .Rozmery()
            .Logicka("vid", &TbaseSlovniUloha::GetViditelne, &TbaseSlovniUloha::SetViditelne)
            .Cislo("tob", &TbaseSlovniUloha::Poradi, &TbaseSlovniUloha::NastavPoradi)
            .Logicka("paf", &TbaseSlovniUloha::ParentFont, &TbaseSlovniUloha::SetParentFont)
            .Font("p", &TbaseSlovniUloha::Font, &TbaseSlovniUloha::SetFont)
            // The given values: (value, name) pairs up to an end of list.
            .Pole(
                "hdn",
                [](TqxReader& r, TbaseSlovniUloha& u) {
                    // Cleared first, so a read replaces the values rather than appending to them.
                    u.Hodnoty.clear();
                    while (!r.EndOfList()) {
                        TZaznamHodnoty h;
                        // Each pair is stored value first and name second, and the writer below
                        // keeps the same order.
                        h.Hodnota = r.ReadFloat();
                        h.Jmeno = r.ReadString();
                        u.Hodnoty.push_back(h);
                    }
                    // EndOfList only tests for the end; ReadListEnd consumes the marker.
                    r.ReadListEnd();
                },
                [](TqxWriter& w, const TbaseSlovniUloha& u) {
                    for (const TZaznamHodnoty& h : u.Hodnoty) {
                        w.WriteFloat(h.Hodnota);
                        w.WriteString(h.Jmeno);
                    }
                    w.WriteListEnd();
                })
            // The right procedures: texts up to an end of list.
            .Pole(
                "spy",
                [](TqxReader& r, TbaseSlovniUloha& u) {
                    // Cleared first for the same reason as the values.
                    u.SpravnePostupy.clear();
                    while (!r.EndOfList())
                        u.SpravnePostupy.append(r.ReadString());
                    r.ReadListEnd();
                },
                [](TqxWriter& w, const TbaseSlovniUloha& u) {
                    for (const QString& s : u.SpravnePostupy)
                        w.WriteString(s);
                    w.WriteListEnd();
                })
            .Cislo("bok", &TbaseSlovniUloha::BodyZaSpravnou)
            .Cislo("bko", &TbaseSlovniUloha::BodyZaSpatnou)
            .Logicka("bzs", &TbaseSlovniUloha::BarevneZvyraznovatSpravnouOdpoved)
            .Logicka("vpo", &TbaseSlovniUloha::VlastniProzrazeniOdpovedi)
            .Pouze(maVlastniTexty)
            .Text("vpt", &TbaseSlovniUloha::VlastniTextProzrazeniOdpovediOK)
            .Text("vpc", &TbaseSlovniUloha::VlastniTextProzrazeniOdpovediKO);
    return t;
}

} // namespace

const QString& TbaseSlovniUloha::ZnackaZaznamu() { return tabulkaSlovniUlohy().Druh(); }

void TbaseSlovniUloha::NactiKomponentu(TqxReader& r)
{
    tabulkaSlovniUlohy().CtiZaznam(r, *this);
    // The read has replaced Hodnoty, so the grid is refilled from them.
    NaplnTabulkuZadani();
}

void TbaseSlovniUloha::UlozKomponentu(TqxWriter& w) const { tabulkaSlovniUlohy().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseSlovniUloha::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseSlovniUloha>()
            .CeleCislo("body", "Body", [](const TbaseSlovniUloha& u) {
                // GetBody is virtual and non-const, and the const_cast lets this read-only getter
                // reach a derived class's points.
                return const_cast<TbaseSlovniUloha&>(u).GetBody();
            })
            .Logicka(
                "povolene", "Enabled",
                [](const TbaseSlovniUloha& u) { return !u.testAttribute(Qt::WA_ForceDisabled); },
                [](TbaseSlovniUloha& u, bool v) { u.setEnabled(v); })
            .Logicka(
                "prozrazene", "Prozrazeno", [](const TbaseSlovniUloha& u) { return u.Prozrazeno(); },
                [](TbaseSlovniUloha& u, bool v) { u.SetProzrazeno(v); })
            .CeleCislo("sirka", "Width", zaznam::Width, zaznam::SetWidth)
            .Logicka("viditelne", "Viditelne", zaznam::Viditelne, zaznam::SetViditelne)
            .CeleCislo("vyska", "Height", zaznam::Height, zaznam::SetHeight)
            .CeleCislo("x", "Left", zaznam::Left, zaznam::SetLeft)
            .CeleCislo("y", "Top", zaznam::Top, zaznam::SetTop);
    return t;
}
