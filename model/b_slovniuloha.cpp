#include "b_slovniuloha.h"

#include "Formatting.h"
#include "b_IO.h"
#include "b_stranka.h"
#include "b_zaznam.h"
#include "qxFiler.h"
#include "qxVstup.h"

using namespace zaznam;

QString DosadHodnoty(const QString& text, const QStringList& hodnoty)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'[' && i + 2 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9' &&
            text[i + 2] == u']') {
            result += hodnoty.value(text[i + 1].unicode() - u'1');
            i += 2;
            continue;
        }
        result += text[i];
    }
    return result;
}

bool JePostupSpravny(const QString& referencni, const QStringList& spravnePostupy)
{
    return !referencni.isEmpty() && spravnePostupy.contains(referencni, Qt::CaseSensitive);
}

// ---------------------------------------------------------------------------------------------

TbaseSlovniUloha::TbaseSlovniUloha(QWidget* parent) : TSlovniUloha(parent)
{
    if (auto* page = dynamic_cast<TbaseStranka*>(parent)) {
        SetFont(page->Font());
        SetParentFont(true);
    }
    m_viditelne = !JeSkryty(*this);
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
    if (n == 0) {
        grid->SetCells(0, 0, QString());
        grid->SetCells(1, 0, QString());
    }
    grid->setEnabled(n > 0);
    UpravVyskuZadani();
    RozmistiPrvky();
}

void TbaseSlovniUloha::NastavPoradi(std::int16_t poradi)
{
    Poradi = poradi;
    SetTabOrderOf(this, poradi);
}

QString TbaseSlovniUloha::DosadHodnotyZadani(const QString& text) const
{
    QStringList hodnoty;
    for (int r = 0; r < Zadani()->RowCount(); ++r)
        hodnoty.append(Zadani()->Cells(1, r));
    return DosadHodnoty(text, hodnoty);
}

void TbaseSlovniUloha::NactiKomponentu(TqxReader& r)
{
    while (!r.EndOfList()) {
        const QString ident = r.ReadIdent();
        // Every test is made; none stops the others.
        if (ident == u"jmn")
            setObjectName(r.ReadString());
        CtiRozmery(r, ident, *this);
        if (ident == u"vid")
            SetViditelne(r.ReadBoolean());
        if (ident == u"tob")
            NastavPoradi(static_cast<std::int16_t>(r.ReadInteger()));
        if (ident == u"paf")
            SetParentFont(r.ReadBoolean());
        if (ident == u"hdn") {
            Hodnoty.clear();
            while (!r.EndOfList()) {
                TZaznamHodnoty h;
                h.Hodnota = r.ReadFloat();
                h.Jmeno = r.ReadString();
                Hodnoty.push_back(h);
            }
            r.ReadListEnd();
        }
        if (ident == u"spy") {
            SpravnePostupy.clear();
            while (!r.EndOfList())
                SpravnePostupy.append(r.ReadString());
            r.ReadListEnd();
        }
        if (ident == u"bok")
            BodyZaSpravnou = Int32(r.ReadInteger());
        if (ident == u"bko")
            BodyZaSpatnou = Int32(r.ReadInteger());
        if (ident == u"bzs")
            BarevneZvyraznovatSpravnouOdpoved = r.ReadBoolean();
        if (ident == u"vpo")
            VlastniProzrazeniOdpovedi = r.ReadBoolean();
        if (ident == u"vpt")
            VlastniTextProzrazeniOdpovediOK = r.ReadString();
        if (ident == u"vpc")
            VlastniTextProzrazeniOdpovediKO = r.ReadString();
        TFont font = Font();
        if (ReadFont(r, ident, font, QStringLiteral("p")))
            SetFont(font);
    }
    r.ReadListEnd();
    NaplnTabulkuZadani();
}

void TbaseSlovniUloha::UlozKomponentu(TqxWriter& w) const
{
    w.WriteKomp(QStringLiteral("slv"));
    ZapisText(w, "jmn", objectName());
    ZapisRozmery(w, *this);
    ZapisLogickou(w, "vid", GetViditelne());
    ZapisCislo(w, "tob", Poradi);
    ZapisLogickou(w, "paf", ParentFont());
    WriteFont(w, Font(), QStringLiteral("p"));
    w.WriteIdent(QStringLiteral("hdn"));
    for (const TZaznamHodnoty& h : Hodnoty) {
        w.WriteFloat(h.Hodnota);
        w.WriteString(h.Jmeno);
    }
    w.WriteListEnd();
    w.WriteIdent(QStringLiteral("spy"));
    for (const QString& s : SpravnePostupy)
        w.WriteString(s);
    w.WriteListEnd();
    ZapisCislo(w, "bok", BodyZaSpravnou);
    ZapisCislo(w, "bko", BodyZaSpatnou);
    ZapisLogickou(w, "bzs", BarevneZvyraznovatSpravnouOdpoved);
    ZapisLogickou(w, "vpo", VlastniProzrazeniOdpovedi);
    if (VlastniProzrazeniOdpovedi) {
        ZapisText(w, "vpt", VlastniTextProzrazeniOdpovediOK);
        ZapisText(w, "vpc", VlastniTextProzrazeniOdpovediKO);
    }
    w.WriteListEnd();
}

const TTabulkaVlastnosti& TbaseSlovniUloha::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseSlovniUloha>()
            .CeleCislo("body", "Body", [](const TbaseSlovniUloha& u) {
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
