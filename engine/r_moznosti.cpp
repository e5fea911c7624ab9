/*
 * Runs an options group in a test. NactiKomponentu keeps the record's items, points and pictures
 * as originals. ZamichejPolozky rebuilds the shown items, points and pictures from those originals
 * in the order PoradiPolozek picks, then substitutes the item texts through the page. Polozky
 * pairs each shown item with its points entry and mark, and both scoring and the reveal go through
 * it. While revealed, ZaznamOdpovedi holds the marks, so CanModify can put them back and Polozky
 * reports them instead of the live buttons.
 */
#include "r_moznosti.h"

#include "Formatting.h"
#include "b_zaznam.h"
#include "r_stranka.h"
#include "r_utils.h"

#include <QRandomGenerator>

TrtMoznosti::TrtMoznosti(QWidget* parent) : TbaseMoznosti(parent)
{
    // A uniform double in [0, 1) from Qt's shared generator, which PoradiPolozek uses when
    // ordering or selecting items.
    Nahoda = [] { return QRandomGenerator::global()->generateDouble(); };
}

TrtMoznosti::~TrtMoznosti() = default;

bool TrtMoznosti::GetViditelne() const { return parentWidget() ? !zaznam::JeSkryty(*this) : m_viditelne; }

void TrtMoznosti::SetViditelne(bool viditelne)
{
    m_viditelne = viditelne;
    if (parentWidget())
        setVisible(viditelne);
}

void TrtMoznosti::NactiKomponentu(TqxReader& reader)
{
    TbaseMoznosti::NactiKomponentu(reader);
    // Copies are taken right after reading, so every later shuffle starts from the record's order
    // rather than from the last one shown.
    PolozkyPuvodni = Items();
    TextyPolozekBezDosazeni = Items();
    BodyPuvodni = BodyZaOdpovedi;
    ObrazkyPuvodni.clear();
    // One picture per item index, kept aligned with PolozkyPuvodni.
    for (int i = 0; i < Items().size(); ++i)
        ObrazkyPuvodni.push_back(ObrazekPolozky(i));
}

QString TrtMoznosti::GetItemsTextNoSubst() const
{
    QString text;
    for (const QString& s : TextyPolozekBezDosazeni)
        text += s + QStringLiteral("\r\n");
    return text;
}

bool TrtMoznosti::MaVyrazy() const { return ContainsExpressions(GetItemsTextNoSubst()); }

void TrtMoznosti::ObnovTexty()
{
    if (!MaVyrazy())
        return;
    ObnovTextyPolozek();
    update();
}

void TrtMoznosti::ObnovTextyPolozek()
{
    auto* page = qobject_cast<TrtStranka*>(parentWidget());
    // No substitution happens while the page still reads its records. A group with no page goes
    // on, and DosazeniKomponenty then returns each text unchanged.
    if (page && page->Nacitani())
        return;
    // Setting a text leaves the item's mark and colour as they are.
    const TDosazeni dosad = DosazeniKomponenty(this);
    for (int i = 0; i < TextyPolozekBezDosazeni.size(); ++i)
        SetItemText(i, dosad(TextyPolozekBezDosazeni[i]));
}

void TrtMoznosti::ZamichejPolozky()
{
    // Without random order or selection, the record order stays and only the texts are substituted
    // again.
    if (!Nastaveni.NahodnePoradiPolozek && !Nastaveni.NahodnyVyberPolozek) {
        ObnovTextyPolozek();
        return;
    }
    std::vector<bool> spravne;
    // An item counts as correct when its points entry converts to more than zero: "2" does, "0"
    // does not.
    for (const QString& body : BodyPuvodni)
        spravne.push_back(StrToInt(body) > 0);
    const std::vector<int> poradi = PoradiPolozek(spravne, Nastaveni, Nahoda);
    QStringList texty, body;
    // poradi lists indices into the originals, and value() gives an empty string for an index past
    // the end.
    for (int i : poradi) {
        texty.append(PolozkyPuvodni.value(i));
        body.append(BodyPuvodni.value(i));
    }
    TextyPolozekBezDosazeni = texty;
    BodyZaOdpovedi = body;
    SetItems(texty);
    for (size_t k = 0; k < poradi.size(); ++k) {
        const int i = poradi[k];
        // An index with no stored picture gets an empty TPicture.
        NastavObrazekPolozky(static_cast<int>(k), i < static_cast<int>(ObrazkyPuvodni.size())
                                                      ? ObrazkyPuvodni[static_cast<size_t>(i)]
                                                      : TPicture());
    }
    ObnovTextyPolozek();
}

std::vector<TPolozkaMoznosti> TrtMoznosti::Polozky() const
{
    std::vector<TPolozkaMoznosti> polozky;
    const auto& buttons = ItemButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        TPolozkaMoznosti p;
        p.Text = Items().value(static_cast<qsizetype>(i));
        p.Body = BodyZaOdpovedi.value(static_cast<qsizetype>(i));
        // A revealed group reports the marks saved at reveal, so its score no longer follows the
        // buttons.
        p.Oznacena = m_prozrazeno ? ZaznamOdpovedi.value(static_cast<qsizetype>(i)) == u"a"
                                  : buttons[i]->State() == cbChecked;
        polozky.push_back(p);
    }
    return polozky;
}

TVyhodnoceniMoznosti TrtMoznosti::vyhodnoceni() const
{
    return TVyhodnoceniMoznosti(Nastaveni, DosazeniKomponenty(const_cast<TrtMoznosti*>(this)));
}

int TrtMoznosti::GetBody()
{
    if (m_prozrazeno)
        return BodyPriProzrazeni;
    return vyhodnoceni().Body(Polozky());
}

void TrtMoznosti::obarvi(int index, TColor barva)
{
    TqxCheckItemButton* b = ItemButtons()[static_cast<size_t>(index)];
    // A transparent group shows the colour in the item's font, and any other group in the item's
    // background.
    if (Transparent()) {
        TFont f = b->Font();
        f.Color = barva;
        b->SetFont(f);
    } else {
        b->SetBackgroundColor(barva);
    }
}

void TrtMoznosti::SetProzrazeno(bool prozrazeno)
{
    if (prozrazeno == m_prozrazeno)
        return;
    if (prozrazeno) {
        // Everything that can fail comes first, so a failure leaves the group as it was.
        const std::vector<TPolozkaMoznosti> polozky = Polozky();
        const int body = vyhodnoceni().Body(polozky);
        const QString text = vyhodnoceni().TextVyhodnoceni(polozky, body, CasoveBodyKomponenty(this));
        // The reveal marks are written only after scoring and the text have been computed.
        ZaznamOdpovedi.clear();
        for (const TPolozkaMoznosti& p : polozky)
            ZaznamOdpovedi.append(p.Oznacena ? QStringLiteral("a") : QStringLiteral("n"));
        BodyPriProzrazeni = body;
        TextProzrazeni = text;
        m_okno.Vytvor(TextProzrazeni);
        m_prozrazeno = true;
        // Enabled so the popup still gets mouse moves; CanModify keeps the marks from changing.
        setEnabled(true);
        if (Nastaveni.BarevneZvyraznovatSpravnouOdpoved)
            for (size_t i = 0; i < polozky.size(); ++i)
                obarvi(static_cast<int>(i),
                       polozky[i].Oznacena == TVyhodnoceniMoznosti::JeSpravna(polozky[i]) ? clLime : clRed);
        update();
        return;
    }
    m_prozrazeno = false;
    TextProzrazeni.clear();
    ZaznamOdpovedi.clear();
    m_okno.Zrus();
    if (Nastaveni.BarevneZvyraznovatSpravnouOdpoved)
        for (int i = 0; i < static_cast<int>(ItemButtons().size()); ++i)
            obarvi(i, Transparent() ? Font().Color : BackgroundColor());
}

bool TrtMoznosti::CanModify()
{
    if (!m_prozrazeno)
        return true;
    const auto& buttons = ItemButtons();
    // Every button is reset from the reveal record, and an item beyond that record comes back
    // unmarked.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->SetChecked(ZaznamOdpovedi.value(static_cast<qsizetype>(i)) == u"a");
    // Returning false refuses the change the click or key asked for.
    return false;
}

QString TrtMoznosti::TextOdpovedi() const { return TVyhodnoceniMoznosti::TextOdpovedi(Polozky()); }

QString TrtMoznosti::TextVyhodnoceni() const
{
    const std::vector<TPolozkaMoznosti> polozky = Polozky();
    const int p = m_prozrazeno ? BodyPriProzrazeni : vyhodnoceni().Body(polozky);
    return vyhodnoceni().TextVyhodnoceni(polozky, p, CasoveBodyKomponenty(this));
}

void TrtMoznosti::GroupMouseMove(const QPoint&, const QPoint& globalPos)
{
    // The popup follows the mouse only while the group is revealed.
    if (m_prozrazeno)
        m_okno.Sleduj(globalPos);
}

void TrtMoznosti::leaveEvent(QEvent* e)
{
    m_okno.MysOpustila(*this);
    TbaseMoznosti::leaveEvent(e);
}
