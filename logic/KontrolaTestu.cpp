/*
 * Checks a whole test for an author: each design page and the master page are examined for their
 * action lists, the expressions inside texts, and the answer settings of edit, options and
 * word-problem components, and then the stored transition lines are checked. Every finding goes
 * through PridejZaznamChyby, which maps a kind number to a message template and a severity,
 * appends to Vysledky and counts errors and warnings. Expressions are run through the script
 * evaluators in check mode with m_promenne, the page and m_predloha, and their notices gather in
 * m_nalezy. ZkontrolujTest must set m_predloha before the page checks, and it clears m_nalezy at
 * the end. The transitions are checked in a private TDefinicePrechodu fed by TStrankyKontroly, and
 * also by the player's stricter grid.
 */
#include "KontrolaTestu.h"

#include "DefinicePrechodu.h"
#include "EditorContext.h"
#include "Formatting.h"
#include "SysUtils.h"
#include "Texty.h"
#include "Typy.h"
#include "b_budik.h"
#include "b_edit.h"
#include "b_moznosti.h"
#include "b_napis.h"
#include "b_promenne.h"
#include "b_rtftext.h"
#include "b_slovniuloha.h"
#include "b_tlacitko.h"
#include "b_utils.h"
#include "b_vyrazy_ciselne.h"
#include "b_vyrazy_retezcove.h"
#include "d_stranka.h"
#include "d_utils.h"

namespace {

// The pages as the check's own transition grid sees them: read straight from the design pages
// under check, so the grid compares with exactly what the check looked at.
class TStrankyKontroly : public TStrankyProPrechody {
public:
    // Keeps a reference to the page list, not a copy. The list must outlive this object, as it
    // does in ZkontrolujPrechody, where both live only for that call.
    TStrankyKontroly(const TSeznamStranekTestu& stranky, TdesignStranka* predloha)
        : m_stranky(stranky), m_predloha(predloha)
    {
    }
    // A name counts as a page of the test only when the list's IndexOf finds it.
    bool JeStrankaTestu(const QString& jmeno) const override { return m_stranky.IndexOf(jmeno) >= 0; }
    bool PredlohaExistuje() const override { return m_predloha != nullptr; }
    void SeznamKoncuAVolaniStranky(const QString& jmeno, QStringList& konce, QStringList& volani) const override
    {
        konce.clear();
        volani.clear();
        // The master page marker name, compared without case, selects the master page; any other
        // name is looked up in the list. An unknown name, or the marker name with no master page,
        // leaves both lists empty.
        const TdesignStranka* s = jmeno.compare(Texty::sZnackaPredlohyJmeno, Qt::CaseInsensitive) == 0
                                      ? m_predloha
                                      : m_stranky.Najdi(jmeno);
        if (!s)
            return;
        s->SeznamKoncuStranky(konce);
        s->SeznamVolaniStranky(volani);
    }

private:
    const TSeznamStranekTestu& m_stranky;
    TdesignStranka* m_predloha;
};

// "akce: <name>, parametr: <parameter>", the detail of notices made from an action.
QString detailAkce(const QString& akce, const QString& parametr)
{
    return Texty::sDetailAkce + QStringLiteral(": ") + akce + QStringLiteral(", ") + Texty::sDetailParametr
           + QStringLiteral(": ") + parametr;
}

// The inside of "[...]" when the text is so bracketed.
bool vZavorkach(const QString& text, QString& vnitrek)
{
    // At least two characters are needed, so a lone "[" is refused. "[a+1]" gives "a+1", and "[]"
    // gives an empty inside with true. On false, vnitrek is left untouched.
    if (text.size() < 2 || !text.startsWith(u'[') || !text.endsWith(u']'))
        return false;
    vnitrek = text.mid(1, text.size() - 2);
    return true;
}

} // namespace

void TKontrolaTestu::VymazVysledky()
{
    // Both counters restart with the list, so they always count only this list's findings.
    Vysledky.clear();
    PocetChyb = 0;
    PocetUpozorneni = 0;
}

QString TKontrolaTestu::nazevAkce(const QString& kod) const
{
    // The naming style follows whether ZnazorneniRidicichStruktur is nonzero.
    return GetActionName(kod, ZnazorneniRidicichStruktur != 0);
}

void TKontrolaTestu::PridejZaznamChyby(int druh, const QString& stranka, int sloupec, int radek,
                                       const QString& zprava, const QString& detail, const QString& akce,
                                       const QString& komponenta)
{
    TVysledekKontroly v;
    TZaznamChyby& z = v.Zaznam;
    z.Stranka = stranka;
    z.Komponenta = komponenta;
    z.Sloupec = sloupec;
    z.Radek = radek;
    // Kinds 0 to 12 are known, and any other kind is dropped without being counted. Kind 3 is the
    // only template that also takes the action. Kind 9 ignores every argument. Kinds 10 to 12 mark
    // the finding as one in the transitions.
    switch (druh) {
    case 0:
        v.Text = Format(Texty::sNalezChyba, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 1:
        v.Text = Format(Texty::sNalezInformace, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcInformace;
        break;
    case 2:
        v.Text = Format(Texty::sNalezUpozorneni, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcUpozorneni;
        break;
    case 3:
        v.Text = Format(Texty::sNalezChybnaAkce, {zprava, stranka, komponenta, akce, detail});
        z.Zavaznost = zcChyba;
        break;
    case 4:
        v.Text = Format(Texty::sNalezChybaTextu, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 5:
        v.Text = Format(Texty::sNalezChybaOdpovedi, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 6:
        v.Text = Format(Texty::sNalezChybaPodminky, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 7:
        v.Text = Format(Texty::sNalezChybaCykluSPodminkou, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 8:
        v.Text = Format(Texty::sNalezChybaCykluSPoctem, {zprava, stranka, komponenta, detail});
        z.Zavaznost = zcChyba;
        break;
    case 9:
        v.Text = Texty::sNalezBudikBezBodyc;
        z.Zavaznost = zcInformace;
        break;
    case 10:
        v.Text = Format(Texty::sNalezPrechody, {zprava});
        z.Zavaznost = zcChyba;
        z.VPrechodech = true;
        break;
    case 11:
        v.Text = Format(Texty::sNalezPrechodyNeaktualni, {zprava});
        z.Zavaznost = zcChyba;
        z.VPrechodech = true;
        break;
    case 12:
        v.Text = Format(Texty::sNalezPrechody, {zprava});
        z.Zavaznost = zcUpozorneni;
        z.VPrechodech = true;
        break;
    default:
        return;
    }
    // Information findings enter neither counter. For example, kind 12 adds one warning, and kind
    // 1 adds nothing to either count.
    if (z.Zavaznost == zcUpozorneni)
        ++PocetUpozorneni;
    else if (z.Zavaznost == zcChyba)
        ++PocetChyb;
    Vysledky.push_back(std::move(v));
}

void TKontrolaTestu::ZkontrolujTest(const TSeznamStranekTestu& stranky, TdesignStranka* predloha,
                                    const QStringList& prechody, int pocetRadku, int pocetSloupcu)
{
    // Pages are checked in list order, null entries are skipped and the master page comes last.
    // m_predloha is set first because every evaluator call in the page checks receives it as the
    // master page.
    VymazVysledky();
    m_predloha = predloha;
    for (int i = 0; i < stranky.Count(); ++i)
        if (TdesignStranka* s = stranky.Stranka(i))
            ZkontrolujStranku(s);
    if (predloha)
        ZkontrolujStranku(predloha);
    ZkontrolujPrechody(stranky, prechody, pocetRadku, pocetSloupcu);
    // The evaluators' notices belong to this check only.
    m_nalezy = {};
}

void TKontrolaTestu::ZkontrolujStranku(TdesignStranka* stranka)
{
    const QString jmeno = stranka->Name();
    // bodyc records whether any action list on the page awards points by time.
    bool bodyc = ZkontrolujSeznamAkci(stranka->Akce, stranka, jmeno);
    bool budik = false;
    // Only direct children that are not windows are examined. One widget may match several types,
    // and a button gets both its action check and its caption check.
    for (QObject* o : stranka->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QString nazev = w->objectName();
        if (auto* b = qobject_cast<TbaseButton*>(w))
            bodyc = ZkontrolujSeznamAkci(b->Akce, stranka, nazev) || bodyc;
        if (auto* d = qobject_cast<TbaseBudik*>(w)) {
            budik = true;
            bodyc = ZkontrolujSeznamAkci(d->Akce, stranka, nazev) || bodyc;
        }
        if (auto* l = qobject_cast<TbaseLabel*>(w))
            ZkontrolujVyrazyVTextu(l->CaptionNoSubst(), nazev, {}, false, stranka);
        if (auto* r = qobject_cast<TbaseRTFText*>(w))
            ZkontrolujVyrazyVTextu(r->PlainText(), nazev, {}, false, stranka);
        if (auto* b = qobject_cast<TbaseButton*>(w))
            ZkontrolujVyrazyVTextu(b->CaptionNoSubst(), nazev, {}, false, stranka);
        if (qobject_cast<TbaseMoznosti*>(w))
            ZkontrolujMoznosti(w, stranka);
        if (qobject_cast<TbaseEdit*>(w))
            ZkontrolujEditacniRadek(w, stranka);
        if (qobject_cast<TbaseSlovniUloha*>(w))
            ZkontrolujSlovniUlohu(w, stranka);
    }
    // A timer on a page where no action list contains bodyc gets only an information notice.
    if (budik && !bodyc)
        PridejZaznamChyby(9, jmeno, -1, -1, {});
}

bool TKontrolaTestu::ZkontrolujSeznamAkci(const TAkceList& akce, TdesignStranka* stranka, const QString& vlastnik)
{
    const QString jmenoStranky = stranka->Name();
    bool bodyc = false;
    // Actions are checked one by one in list order. The previous action is used only to spot a
    // condition or loop whose end directly follows its begin, which gives an information notice
    // about an empty body.
    for (int i = 0; i < akce.Count(); ++i) {
        const TAkce& a = akce.Objects(i);
        const QString& kod = a.Kod;
        const QString& par = a.Parametr;
        const QString nazev = nazevAkce(kod);
        const TAkce* predchozi = i > 0 ? &akce.Objects(i - 1) : nullptr;
        if (kod == QLatin1String("podmp")) {
            ZkontrolujPodminkuPorovnani(par, stranka, vlastnik);
        } else if (kod == QLatin1String("podmd")) {
            ZkontrolujPodminkuDotaz(par, stranka, vlastnik);
        } else if (IsConditionEnd(kod)) {
            if (predchozi && IsConditionBegin(predchozi->Kod))
                PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sTeloPodminkyPrazdne,
                                  Texty::sDetailPodminka + QStringLiteral(": ") + nazevAkce(predchozi->Kod) + u' '
                                      + DescribeCondition(predchozi->Kod, predchozi->Parametr),
                                  nazevAkce(predchozi->Kod), vlastnik);
        } else if (kod == QLatin1String("cyklw")) {
            ZkontrolujCyklusSPodminkou(par, stranka, vlastnik);
        } else if (kod == QLatin1String("cyklf")) {
            ZkontrolujCyklusSPevnymPoctem(par, stranka, vlastnik);
        } else if (IsLoopEnd(kod)) {
            if (predchozi && IsLoopBegin(predchozi->Kod))
                PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sTeloCykluPrazdne,
                                  Texty::sDetailCyklus + QStringLiteral(": ") + nazevAkce(predchozi->Kod) + u' '
                                      + DescribeLoop(predchozi->Kod, predchozi->Parametr),
                                  nazevAkce(predchozi->Kod), vlastnik);
        } else if (kod == QLatin1String("kon") || kod == QLatin1String("vol")) {
            const bool konec = kod == QLatin1String("kon");
            // A name starting with a space is an error in any case. Separately, a master page's
            // ends and calls must start with an underscore and a page's must not. So "_konec"
            // passes on the master page, while "konec" there is an error.
            if (par.startsWith(u' '))
                PridejZaznamChyby(3, jmenoStranky, -1, -1,
                                  Format(konec ? Texty::sChybnyNazevKonce : Texty::sChybnyNazevVolani, {par}), par,
                                  nazev, vlastnik);
            if (stranka->JePredloha()) {
                if (!par.startsWith(u'_'))
                    PridejZaznamChyby(3, jmenoStranky, -1, -1,
                                      konec ? Texty::sKonecPredlohyBezPodrzitka : Texty::sVolaniPredlohyBezPodrzitka,
                                      par, nazev, vlastnik);
            } else if (par.startsWith(u'_')) {
                PridejZaznamChyby(3, jmenoStranky, -1, -1,
                                  konec ? Texty::sKonecStrankySPodrzitkem : Texty::sVolaniStrankySPodrzitkem, par,
                                  nazev, vlastnik);
            }
        } else if (kod == QLatin1String("prir")) {
            ZkontrolujPrirazeni(par, stranka, vlastnik, nazev);
        } else if (kod == QLatin1String("bodyc")) {
            bodyc = true;
            ZkontrolujBodyDleCasu(par, stranka, vlastnik, nazev);
        } else if (kod == QLatin1String("zapz")) {
            ZkontrolujVyrazyVTextu(par, vlastnik, nazev, true, stranka);
        } else if (kod == QLatin1String("zazu")) {
            // Only leading spaces are stripped, so a parameter made only of spaces has no file
            // name.
            if (TrimLeadingSpaces(par).isEmpty())
                PridejZaznamChyby(3, jmenoStranky, -1, -1, Texty::sNeniNazevSouboruZaznamu, par, nazev, vlastnik);
        } else if (kod == QLatin1String("zazm")) {
            ZkontrolujOdeslaniEmailem(par, stranka, vlastnik);
        } else if (kod == QLatin1String("cekej")) {
            ZkontrolujCekani(par, stranka, vlastnik, nazev);
        }
    }
    // Tells ZkontrolujStranku whether this list contains a bodyc action.
    return bodyc;
}

// Where an assignment's findings go: information and warnings show the action's detail, errors
// its whole parameter.
struct TKontrolaTestu::THlaseniPrirazeni {
    // Holds a reference to the check, so an instance serves only while that check is alive. One is
    // built per assignment.
    TKontrolaTestu& kontrola;
    QString jmenoStranky, detail, parametr, akce, vlastnik;

    void informace(const QString& zprava) const
    {
        kontrola.PridejZaznamChyby(1, jmenoStranky, -1, -1, zprava, detail, akce, vlastnik);
    }
    void upozorneni(const QString& zprava) const
    {
        kontrola.PridejZaznamChyby(2, jmenoStranky, -1, -1, zprava, detail, akce, vlastnik);
    }
    void chyba(const QString& zprava) const
    {
        kontrola.PridejZaznamChyby(3, jmenoStranky, -1, -1, zprava, parametr, akce, vlastnik);
    }
    void nekorektni(const QString& zprava) const
    {
        // The evaluator's message is wrapped: the fixed text, then the message in parentheses,
        // then an exclamation mark.
        chyba(Texty::sNekorektniVyrazVPrirazeni + QStringLiteral("(") + zprava + QStringLiteral(")!"));
    }
};

void TKontrolaTestu::ZkontrolujPrirazeni(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik,
                                         const QString& akce)
{
    // The target is trimmed before lookup. The expression is passed on untrimmed.
    const THlaseniPrirazeni hlaseni{*this, stranka->Name(), detailAkce(akce, parametr), parametr, akce, vlastnik};
    QString cil, vyraz;
    SplitAssignment(parametr, cil, vyraz);
    cil = cil.trimmed();
    // Reset before the lookups, so the master page warning concerns only this assignment.
    m_nalezy.PouzitaPredloha = false;
    TSkriptovaStranka* s = stranka;
    TSkriptovaStranka* p = m_predloha;
    try {
        // A writable target is checked by its type. A target that is readable only is an error,
        // with its name in upper case. Any other target is an error as an unknown reference.
        if (JePromennaNeboZapisovatelnaVlastnost(m_promenne, cil, s, p, &m_nalezy.PouzitaPredloha))
            zkontrolujZapisDoCile(cil, vyraz, s, hlaseni);
        else if (JePromennaNeboVlastnost(m_promenne, cil, s, p, &m_nalezy.PouzitaPredloha))
            hlaseni.chyba(Format(Texty::sVlastnostJenProCteni, {cil.toUpper()}));
        else
            hlaseni.chyba(Format(Texty::sChybnyOdkazNaPromennou, {cil}));
        // This warning is skipped when an evaluator throws, since the catch then reports only the
        // error.
        if (m_nalezy.PouzitaPredloha)
            hlaseni.upozorneni(Texty::sAkceZPredlohy);
    } catch (const Exception& e) {
        hlaseni.chyba(e.Message());
    }
}

void TKontrolaTestu::zkontrolujZapisDoCile(const QString& cil, const QString& vyraz, TSkriptovaStranka* s,
                                           const THlaseniPrirazeni& hlaseni)
{
    TSkriptovaStranka* p = m_predloha;
    switch (TypPromenne(m_promenne, cil, s, p, &m_nalezy.PouzitaPredloha)) {
    case TypText:
        // For a logical target, a text constant must be 'A' or 'N' in either case. For example, "
        // 'a' " trims and uppercases to "'A'" and passes, while "'ano'" gets an information
        // notice. Any non-constant right side gets that notice and is then checked as a text
        // expression.
        if (JeLogickaPromennaNeboVlastnost(m_promenne, cil, s, p, &m_nalezy.PouzitaPredloha)) {
            const QString pravy = vyraz.trimmed();
            if (JeTextovaKonstanta(pravy)) {
                const QString velky = pravy.toUpper();
                if (velky != QLatin1String("'A'") && velky != QLatin1String("'N'"))
                    hlaseni.informace(Format(Texty::sPrirazeniLogickeVlastnosti, {cil}));
            } else {
                hlaseni.informace(Format(Texty::sPrirazeniLogickeVlastnosti, {cil}));
                zkontrolujTextovyVyraz(vyraz, s, hlaseni);
            }
        } else {
            zkontrolujTextovyVyraz(vyraz, s, hlaseni);
        }
        break;
    case TypCislo: zkontrolujCiselnyVyraz(vyraz, s, false, hlaseni); break;
    case TypCeleCislo: zkontrolujCiselnyVyraz(vyraz, s, true, hlaseni); break;
    // Any type other than text, number or integer is an error naming the target.
    default: hlaseni.chyba(Format(Texty::sPromennaNeznamehoTypu, {cil})); break;
    }
}

// A text target: the right side is read as a string expression, with numbers turned to text.
void TKontrolaTestu::zkontrolujTextovyVyraz(const QString& vyraz, TSkriptovaStranka* s,
                                            const THlaseniPrirazeni& hlaseni)
{
    TSkriptovaStranka* p = m_predloha;
    try {
        VyhodnotRetezcovyVyraz(m_promenne, vyraz, s, p, true, true, &m_nalezy);
        // Warnings of a successful string evaluation are shown as information only.
        for (const QString& z : m_nalezy.Varovani)
            hlaseni.informace(z);
    } catch (const Exception& e) {
        // The warnings are copied before the numeric check, because that check receives the same
        // m_nalezy. If the expression reads as a number, only the number-to-text notice is given;
        // otherwise the error comes with the saved warnings.
        const QStringList varovani = m_nalezy.Varovani;
        if (KontrolaCiselnehoVyrazu(m_promenne, vyraz, s, p, &m_nalezy)) {
            hlaseni.informace(Texty::sTextovaPromennaCiselnyVyraz);
        } else {
            hlaseni.nekorektni(e.Message());
            for (const QString& z : varovani)
                hlaseni.informace(z);
        }
    }
}

// A number target; an integer one is also told of rounding.
void TKontrolaTestu::zkontrolujCiselnyVyraz(const QString& vyraz, TSkriptovaStranka* s, bool celociselny,
                                            const THlaseniPrirazeni& hlaseni)
{
    TSkriptovaStranka* p = m_predloha;
    auto upozorneniVyrazu = [&](const QStringList& chyby, bool realny) {
        if (celociselny && realny)
            hlaseni.informace(Texty::sZaokrouhleniNaCeleCislo);
        for (const QString& z : chyby)
            hlaseni.upozorneni(z);
    };
    try {
        VyhodnotCiselnyVyraz(m_promenne, vyraz, s, p, true, true, &m_nalezy);
        // Notices of a successful evaluation are warnings. An integer target whose result is real
        // also gets the rounding notice.
        upozorneniVyrazu(m_nalezy.Chyby, m_nalezy.JeRealny);
    } catch (const Exception& e) {
        const QStringList chyby = m_nalezy.Chyby;
        const bool realny = m_nalezy.JeRealny;
        // A too deeply nested expression skips the string attempt and is reported with the numeric
        // error. An expression that reads as a string gets only a warning.
        if (!JeVyrazPrilisVnoreny(vyraz) && KontrolaRetezcovehoVyrazu(m_promenne, vyraz, s, p, &m_nalezy)) {
            hlaseni.upozorneni(Texty::sCiselnaPromennaRetezcovyVyraz);
        } else {
            hlaseni.nekorektni(e.Message());
            upozorneniVyrazu(chyby, realny);
        }
    }
}

void TKontrolaTestu::ZkontrolujBodyDleCasu(const QString& parametr, TdesignStranka* stranka,
                                           const QString& vlastnik, const QString& akce)
{
    // The parameter names a timer. A direct child of the page matching that name without case, and
    // being a timer, satisfies the check; anything else gives a kind 3 error.
    for (QObject* o : stranka->children())
        if (o->objectName().compare(parametr, Qt::CaseInsensitive) == 0 && qobject_cast<TbaseBudik*>(o))
            return;
    PridejZaznamChyby(3, stranka->Name(), -1, -1, Format(Texty::sBudikNeexistuje, {parametr, akce}), parametr, akce,
                      vlastnik);
}

void TKontrolaTestu::ZkontrolujCekani(const QString& parametr, TdesignStranka* stranka, const QString& vlastnik,
                                      const QString& akce)
{
    // "abc" gives only the integer error. "-5" is an error, "0" gives information, and any
    // positive number passes.
    if (!IsInteger(parametr)) {
        PridejZaznamChyby(0, stranka->Name(), -1, -1, Texty::sCekejCeleCislo, parametr, akce, vlastnik);
        return;
    }
    const int cekani = StrToInt(parametr);
    if (cekani < 0)
        PridejZaznamChyby(0, stranka->Name(), -1, -1, Texty::sCekejKladneCislo, parametr, akce, vlastnik);
    else if (cekani == 0)
        PridejZaznamChyby(1, stranka->Name(), -1, -1, Texty::sCekejNula, detailAkce(akce, parametr), akce, vlastnik);
}

void TKontrolaTestu::ZkontrolujOdeslaniEmailem(const QString& parametr, TdesignStranka* stranka,
                                               const QString& vlastnik)
{
    QString adresat, odesilatel, predmet, server, uzivatel;
    // The parameter holds five fields separated by '*'. Recipient, sender and server must be
    // non-empty, while subject and user may stay empty. For example, "a*b**srv*" passes.
    SplitInto5Fields(parametr, u'*', adresat, odesilatel, predmet, server, uzivatel);
    const QString akce = nazevAkce(QStringLiteral("zazm"));
    if (adresat.isEmpty())
        PridejZaznamChyby(0, stranka->Name(), -1, -1, Texty::sChybiAdresaAdresata, parametr, akce, vlastnik);
    if (odesilatel.isEmpty())
        PridejZaznamChyby(0, stranka->Name(), -1, -1, Texty::sChybiAdresaOdesilatele, parametr, akce, vlastnik);
    if (server.isEmpty())
        PridejZaznamChyby(0, stranka->Name(), -1, -1, Texty::sChybiSmtpServer, parametr, akce, vlastnik);
}

// Both sides as numbers, else both as texts, in check mode without conversion; false with the
// last error's message when neither reading holds.
bool TKontrolaTestu::zkontrolujPorovnani(const QString& parametr, TdesignStranka* stranka, QString& chyba)
{
    QString levy, op, pravy;
    SplitComparison(parametr, levy, op, pravy);
    try {
        // If the left side throws, the right side is not evaluated. A failing string attempt
        // replaces the numeric attempt's message, so the last error is the one returned.
        VyhodnotCiselnyVyraz(m_promenne, levy, stranka, m_predloha, false, true, &m_nalezy);
        VyhodnotCiselnyVyraz(m_promenne, pravy, stranka, m_predloha, false, true, &m_nalezy);
        return true;
    } catch (const Exception& e) {
        chyba = e.Message();
    }
    try {
        VyhodnotRetezcovyVyraz(m_promenne, levy, stranka, m_predloha, false, true, &m_nalezy);
        VyhodnotRetezcovyVyraz(m_promenne, pravy, stranka, m_predloha, false, true, &m_nalezy);
        return true;
    } catch (const Exception& e) {
        chyba = e.Message();
    }
    return false;
}

void TKontrolaTestu::ZkontrolujPodminkuPorovnani(const QString& parametr, TdesignStranka* stranka,
                                                 const QString& vlastnik)
{
    QString levy, op, pravy, chyba;
    SplitComparison(parametr, levy, op, pravy);
    const QString detail = DescribeComparisonCondition(parametr);
    // An empty operator means the text could not be split as a comparison, so evaluation is not
    // tried. Only a comparison that splits is evaluated.
    if (op.isEmpty())
        PridejZaznamChyby(6, stranka->Name(), -1, -1, Texty::sChybnyZapisPodminky, detail, {}, vlastnik);
    else if (!zkontrolujPorovnani(parametr, stranka, chyba))
        PridejZaznamChyby(6, stranka->Name(), -1, -1, chyba, detail, {}, vlastnik);
}

void TKontrolaTestu::ZkontrolujCyklusSPodminkou(const QString& parametr, TdesignStranka* stranka,
                                                const QString& vlastnik)
{
    QString levy, op, pravy, chyba;
    SplitComparison(parametr, levy, op, pravy);
    const QString detail = DescribeComparisonCondition(parametr);
    // Same order of checks as the comparison condition, reported as kind 7 for a loop.
    if (op.isEmpty())
        PridejZaznamChyby(7, stranka->Name(), -1, -1, Texty::sChybnyZapisPodminkyCyklu, detail, {}, vlastnik);
    else if (!zkontrolujPorovnani(parametr, stranka, chyba))
        PridejZaznamChyby(7, stranka->Name(), -1, -1, chyba, detail, {}, vlastnik);
}

void TKontrolaTestu::ZkontrolujCyklusSPevnymPoctem(const QString& parametr, TdesignStranka* stranka,
                                                   const QString& vlastnik)
{
    const QString detail = DescribeLoop(QStringLiteral("cyklf"), parametr);
    // A non-integer or negative count is kind 8, and zero gives information. For example, "3"
    // passes.
    if (!IsInteger(parametr) || StrToInt(parametr) < 0)
        PridejZaznamChyby(8, stranka->Name(), -1, -1, Texty::sPocetOpakovaniKladny, detail, {}, vlastnik);
    else if (StrToInt(parametr) == 0)
        PridejZaznamChyby(1, stranka->Name(), -1, -1, Texty::sPocetOpakovaniNulovy, detail, {}, vlastnik);
}

void TKontrolaTestu::ZkontrolujPodminkuDotaz(const QString& parametr, TdesignStranka* stranka,
                                             const QString& vlastnik)
{
    QString otazka, druh;
    QStringList popisky, priznaky;
    ParseQuestionCondition(parametr, otazka, druh, popisky, priznaky);
    // Only the "U" kind of question condition is checked; other kinds pass.
    if (druh != QLatin1String("U"))
        return;
    const int n = CountQuestionButtons(parametr);
    int splnujicich = 0;
    // Only flags among the first n buttons count. With 3 buttons flagged 1, 0, 1, two satisfy it,
    // which is neither none nor all, so there is no notice.
    for (int i = 0; i < n && i < priznaky.size(); ++i)
        if (priznaky[i] == QLatin1String("1"))
            ++splnujicich;
    const QString detail = Texty::sDetailPodminka + QStringLiteral(": ") + DescribeQuestionCondition(parametr);
    // Without any button nothing can be pressed: such a condition is never met, and only that is said.
    if (splnujicich == 0)
        PridejZaznamChyby(1, stranka->Name(), -1, -1, Texty::sDotazNikdySplnen, detail, {}, vlastnik);
    else if (splnujicich == n)
        PridejZaznamChyby(1, stranka->Name(), -1, -1, Texty::sDotazVzdySplnen, detail, {}, vlastnik);
}

void TKontrolaTestu::ZkontrolujVyrazyVTextu(const QString& text, const QString& vlastnik, const QString& akce,
                                            bool vAkci, TdesignStranka* stranka)
{
    qsizetype zacatek = -1; // first character of the open expression; -1 when none is open
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A "[" preceded by a backslash is ignored. A new "[" restarts the expression, a line
        // break cancels it, and "]" checks the inside. For "a [x] \[y] [z" followed by a line
        // break and "]", only "x" is checked. In "[a[b]]" only "b" is checked.
        if (c == u'[' && (i == 0 || text[i - 1] != u'\\')) {
            zacatek = i + 1;
        } else if (c == u'\r' || c == u'\n') {
            zacatek = -1;
        } else if (c == u']') {
            if (zacatek >= 0)
                zkontrolujVyraz(text, text.mid(zacatek, i - zacatek), vlastnik, akce, vAkci, stranka);
            zacatek = -1;
        }
    }
}

void TKontrolaTestu::zkontrolujVyraz(const QString& text, const QString& obsah, const QString& vlastnik,
                                     const QString& akce, bool vAkci, TdesignStranka* stranka)
{
    const QString jmenoStranky = stranka->Name();
    QString ukazka;
    // The sample shows the text around the expression, shortened with the limit 10, and identifies
    // the finding.
    ShortenAroundWord(OdstranRidiciZnaky(text), obsah, 10, ukazka);
    const QString detailUpozorneni = Format(Texty::sZapisVyrazuVTextu, {ukazka});
    auto chyba = [&](const QString& zprava) {
        const QString z = Format(Texty::sChybnyZapisVyrazuVTextu, {zprava});
        if (vAkci)
            PridejZaznamChyby(3, jmenoStranky, -1, -1, z, ukazka, akce, vlastnik);
        else
            PridejZaznamChyby(4, jmenoStranky, -1, -1, z, ukazka, {}, vlastnik);
    };

    QString vyraz = obsah;
    // Decimal places follow the last colon. "[cena:2]" checks "2" and evaluates "cena". "[a:x]"
    // reports the bad decimal places and still evaluates "a". "[a:b:2]" evaluates "a:b".
    const qsizetype dvojtecka = vyraz.lastIndexOf(u':');
    const bool sMisty = dvojtecka >= 0;
    if (sMisty) {
        if (!IsInteger(vyraz.mid(dvojtecka + 1)))
            chyba(Texty::sChybnyPocetDesetinnychMist);
        vyraz.truncate(dvojtecka);
    }

    TSkriptovaStranka* s = stranka;
    TSkriptovaStranka* p = m_predloha;
    // Cleared so that the notices and master page use reported below belong to this expression
    // alone.
    m_nalezy = {};
    bool ciselny = true;
    try {
        // The reading that the checker accepts decides numeric or string evaluation. When neither
        // is accepted, numeric evaluation is tried with its flag set to true, and then string
        // evaluation. A too deeply nested expression rethrows the numeric error instead of trying
        // the string reading.
        if (KontrolaCiselnehoVyrazu(m_promenne, vyraz, s, p, &m_nalezy)) {
            VyhodnotCiselnyVyraz(m_promenne, vyraz, s, p, false, true, &m_nalezy);
        } else if (KontrolaRetezcovehoVyrazu(m_promenne, vyraz, s, p, &m_nalezy)) {
            ciselny = false;
            VyhodnotRetezcovyVyraz(m_promenne, vyraz, s, p, false, true, &m_nalezy);
        } else {
            try {
                VyhodnotCiselnyVyraz(m_promenne, vyraz, s, p, true, true, &m_nalezy);
            } catch (const Exception&) {
                if (JeVyrazPrilisVnoreny(vyraz))
                    throw;
                ciselny = false;
                VyhodnotRetezcovyVyraz(m_promenne, vyraz, s, p, true, true, &m_nalezy);
            }
        }
    } catch (const Exception& e) {
        // In an action the error is kind 3 and names the action; in a component's text it is kind
        // 4.
        chyba(e.Message());
        return;
    }

    // Notices of a numeric expression become warnings. Notices of a string expression become
    // information, and decimal places given to a string expression are reported as ignored.
    if (ciselny) {
        for (const QString& z : m_nalezy.Chyby)
            PridejZaznamChyby(2, jmenoStranky, -1, -1, z, detailUpozorneni, akce, vlastnik);
    } else {
        for (const QString& z : m_nalezy.Varovani)
            PridejZaznamChyby(1, jmenoStranky, -1, -1, z, detailUpozorneni, akce, vlastnik);
        if (sMisty)
            PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sDesetinnaMistaIgnorovana, detailUpozorneni, akce,
                              vlastnik);
    }
    if (m_nalezy.PouzitaPredloha)
        PridejZaznamChyby(2, jmenoStranky, -1, -1, Texty::sVyrazVTextuZPredlohy, {}, akce, vlastnik);
}

void TKontrolaTestu::ZkontrolujEditacniRadek(QWidget* komponenta, TdesignStranka* stranka)
{
    auto* edit = qobject_cast<TbaseEdit*>(komponenta);
    if (!edit)
        return;
    const QString jmenoStranky = stranka->Name();
    const QString nazev = edit->objectName();
    const TNastaveniEditu& n = edit->Nastaveni;
    // A bracketed value whose inside the numeric checker refuses.
    auto chybnyVyraz = [&](const QString& hodnota) {
        QString vnitrek;
        return vZavorkach(hodnota, vnitrek) &&
               !KontrolaCiselnehoVyrazu(m_promenne, vnitrek, stranka, m_predloha, &m_nalezy);
    };
    switch (edit->EditType()) {
    case etString:
        // A missing text answer matters only when the answer is judged by comparison; all the
        // answers joined form an empty string.
        if (n.JakJeSpravnaOdpovedRetezec == sorPorovnani && n.SpravnaOdpovedRetezec.join(QString()).isEmpty())
            PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sEditBezOdpovediText, {}, {}, nazev);
        break;
    case etInteger:
        if (n.SpravnaOdpovedCislaCela.join(QString()).isEmpty())
            PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sEditBezOdpovediCele, {}, {}, nazev);
        for (const QString& odpoved : n.SpravnaOdpovedCislaCela)
            if (!IsInteger(odpoved) && chybnyVyraz(odpoved))
                PridejZaznamChyby(5, jmenoStranky, -1, -1, Texty::sOdpovedCeleCisloNeboVyraz, odpoved, {}, nazev);
        break;
    case etReal:
        // In interval mode both bounds are checked and no answer is required. Otherwise a single
        // real answer is expected, and an empty one gives information only.
        if (n.JakJeSpravnaOdpovedRealneCislo == soInterval) {
            for (const QString& mez : {n.RozmeziOd, n.RozmeziDo})
                if (!IsReal(mez) && chybnyVyraz(mez))
                    PridejZaznamChyby(5, jmenoStranky, -1, -1, Texty::sOdpovedRealneCisloNeboVyraz, mez, {}, nazev);
        } else if (!IsReal(n.SpravnaOdpovedCisloRealne)) {
            if (n.SpravnaOdpovedCisloRealne.isEmpty())
                PridejZaznamChyby(1, jmenoStranky, -1, -1, Texty::sEditBezOdpovediRealne, {}, {}, nazev);
            else if (chybnyVyraz(n.SpravnaOdpovedCisloRealne))
                PridejZaznamChyby(5, jmenoStranky, -1, -1, Texty::sOdpovedRealneCisloNeboVyraz,
                                  n.SpravnaOdpovedCisloRealne, {}, nazev);
        }
        break;
    }
    // Custom reveal texts are checked for expressions only when the custom reveal is switched on.
    if (n.VlastniProzrazeniOdpovedi) {
        ZkontrolujVyrazyVTextu(n.VlastniTextProzrazeniOdpovediOK, nazev, {}, false, stranka);
        ZkontrolujVyrazyVTextu(n.VlastniTextProzrazeniOdpovediKO, nazev, {}, false, stranka);
    }
}

void TKontrolaTestu::ZkontrolujMoznosti(QWidget* komponenta, TdesignStranka* stranka)
{
    auto* m = qobject_cast<TbaseMoznosti*>(komponenta);
    if (!m)
        return;
    const QString nazev = m->objectName();
    ZkontrolujVyrazyVTextu(m->GetItemsTextNoSubst(), nazev, {}, false, stranka);
    if (m->Nastaveni.VlastniProzrazeniOdpovedi) {
        ZkontrolujVyrazyVTextu(m->Nastaveni.VlastniTextProzrazeniOdpovediOK, nazev, {}, false, stranka);
        // With extended scoring the KO text is not checked.
        if (!m->Nastaveni.RozsireneBodovani)
            ZkontrolujVyrazyVTextu(m->Nastaveni.VlastniTextProzrazeniOdpovediKO, nazev, {}, false, stranka);
    }
}

void TKontrolaTestu::ZkontrolujSlovniUlohu(QWidget* komponenta, TdesignStranka* stranka)
{
    auto* u = qobject_cast<TbaseSlovniUloha*>(komponenta);
    // A word problem has only its custom reveal texts checked, and only when the custom reveal is
    // switched on.
    if (!u || !u->VlastniProzrazeniOdpovedi)
        return;
    ZkontrolujVyrazyVTextu(u->VlastniTextProzrazeniOdpovediOK, u->objectName(), {}, false, stranka);
    ZkontrolujVyrazyVTextu(u->VlastniTextProzrazeniOdpovediKO, u->objectName(), {}, false, stranka);
}

void TKontrolaTestu::ZkontrolujPrechody(const TSeznamStranekTestu& stranky, const QStringList& prechody,
                                        int pocetRadku, int pocetSloupcu)
{
    // A grid of the check's own, never shown and never changed; the editor's transition window
    // is not touched.
    const TStrankyKontroly strankyKontroly(stranky, m_predloha);
    // The grid holds a pointer to the local page view, which lives until this method returns.
    TDefinicePrechodu definice(&strankyKontroly);
    definice.Rezim = TDefinicePrechodu::RezimProhlizeni;
    try {
        // A load failure is reported at cell 0, 0, and the method returns, since no cell can be
        // checked.
        definice.NactiDefiniciPrechodu(prechody, pocetSloupcu, pocetRadku);
    } catch (const Exception& e) {
        // Damaged lines: said as what they are, and nothing more can be read of the grid.
        PridejZaznamChyby(10, {}, 0, 0, e.Message());
        return;
    }
    // The player reads the same lines more strictly: the editor's grid grows for a line beyond
    // the stored size and keeps a transition whose page is missing; the player refuses the test.
    // Its refusal is an error here, at the cell of the line it refused.
    {
        TTransitionGrid mrizkaHrace;
        try {
            mrizkaHrace.Reset(pocetSloupcu, pocetRadku);
            mrizkaHrace.Build(prechody);
        } catch (const Exception& e) {
            int c = 0, r = 0;
            // The error is placed at the refused line's column and row when both parse as
            // non-negative integers inside the editor grid's size; otherwise at 0, 0. For example,
            // a line starting "3,1," is placed at cell (3,1).
            if (mrizkaHrace.RefusedLine >= 0) {
                QString fc, fr, f3, f4, f5, f6;
                SplitInto6Fields(prechody[mrizkaHrace.RefusedLine], u',', fc, fr, f3, f4, f5, f6);
                bool okC = false, okR = false;
                const int lc = fc.toInt(&okC), lr = fr.toInt(&okR);
                if (okC && okR && lc >= 0 && lr >= 0 && lc < definice.PocetSloupcu() && lr < definice.PocetRadku()) {
                    c = lc;
                    r = lr;
                }
            }
            PridejZaznamChyby(10, {}, c, r, e.Message());
        }
    }
    if (!definice.ExistujePocatecniStranka())
        PridejZaznamChyby(10, {}, 0, 0, Texty::sNeniPocatecniStranka);
    for (int c = 0; c < definice.PocetSloupcu(); ++c)
        for (int r = 0; r < definice.PocetRadku(); ++r) {
            int zavaznost = zpInformace;
            QString text;
            // Error severity becomes kind 10; any other severity of a finding becomes kind 12, a
            // warning.
            if (!definice.ZkontrolujPolicko(c, r, zavaznost, text))
                PridejZaznamChyby(ZavaznostNalezu(zavaznost) == zcChyba ? 10 : 12, {}, c, r, text);
            QStringList problemy;
            // Wording 1 gives problem texts, and each one becomes its own kind 11 error at the
            // cell.
            if (!definice.ZjistiZmenyPolicka(c, r, 1, problemy))
                for (const QString& problem : problemy)
                    PridejZaznamChyby(11, {}, c, r, problem);
        }
}
