/*
 * Turns the choices made in the wizard into pages, actions and transition lines in the open test.
 * VytvorUvodniStranku must run first: it resets the transition table to an empty 8 x 10 grid and
 * sets CisloOtazky to 1. Each call to PridejStrankuSOtazkou then places question n in column 2n
 * and advances CisloOtazky. VytvorZaverecnouStranku uses the next number for the final page and
 * links back to the start page by its current name. Pages come from the hook; a null result ends
 * the step with false and leaves the counters unchanged.
 */
#include "PruvodceTestem.h"

#include "EditorContext.h"
#include "Formatting.h"
#include "ParametryAkci.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "WinPath.h"
#include "b_utils.h"
#include "d_komponenty.h"
#include "d_promenne.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "d_utils.h"

#include <utility>

namespace {

// Separator line written into the record.
const QString Carky = QStringLiteral("-------------------------");

// Builds one transition line, for example radek(2, 0, "S", "Otazka1", -1, -1) gives
// "2,0,S,Otazka1,-1,-1". The two-argument arg fills %3 and %4 in one call.
QString radek(int sloupec, int radek, const char* druh, const QString& jmeno, int sloupecVlastnika,
              int radekVlastnika)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(sloupec)
        .arg(radek)
        .arg(QLatin1String(druh), jmeno)
        .arg(sloupecVlastnika)
        .arg(radekVlastnika);
}

} // namespace

// Control characters are checked across all five fields first, in table order, and the first
// offending field is reported. After that only recipient, sender and server must be non-empty;
// subject and user name may stay empty.
TOdmitnutiPruvodce ZkontrolujParametryMailu(const TParametryMailu& mail)
{
    const std::pair<const QString*, TPolePruvodce> pole[] = {
        {&mail.Adresat, TPolePruvodce::Adresat},       {&mail.Predmet, TPolePruvodce::Predmet},
        {&mail.Odesilatel, TPolePruvodce::Odesilatel}, {&mail.SmtpServer, TPolePruvodce::SmtpServer},
        {&mail.JmenoUzivatele, TPolePruvodce::JmenoUzivatele}};
    for (const auto& [text, p] : pole)
        if (ContainsControlCharacter(*text))
            return {Texty::sRidiciZnakVPoli, p};
    if (mail.Adresat.isEmpty())
        return {Texty::sNeniAdresat, TPolePruvodce::Adresat};
    if (mail.Odesilatel.isEmpty())
        return {Texty::sNeniOdesilatel, TPolePruvodce::Odesilatel};
    if (mail.SmtpServer.isEmpty())
        return {Texty::sNeniSmtpServer, TPolePruvodce::SmtpServer};
    return {};
}

// For example, wizard (100, 50, 400 x 300), dialog 200 x 100 and screen width 1024 give top 50 +
// 100 = 150 and left 100 + 100 = 200.
QPoint UmisteniDialoguNadPruvodcem(const QRect& pruvodce, const QSize& dialog, int sirkaObrazovky)
{
    // C++ division truncates toward zero, as the placing rule asks.
    const int top = pruvodce.top() + (pruvodce.height() - dialog.height()) / 2;
    int left = pruvodce.left() - (dialog.width() - pruvodce.width()) / 2;
    // The right-edge rule runs after this one, so a dialog wider than the screen ends up with a
    // negative left.
    if (left < 0)
        left = 0;
    if (left + dialog.width() > sirkaObrazovky)
        left = sirkaObrazovky - dialog.width();
    return {left, top};
}

// The member VychoziSmtpServer is initialised from the global of the same name, hence the ::
// qualifier. The editor is held by reference and must outlive the wizard.
TPruvodceTestem::TPruvodceTestem(EditorContext& editor, TVyberStranky vyberStranky)
    : VychoziSmtpServer(::VychoziSmtpServer), m_editor(editor), m_vyberStranky(std::move(vyberStranky))
{
}

// ---------------------------------------------------------------- actions

void TPruvodceTestem::PridejAkci(TAkceList& seznam, const QString& kod, int uroven, const QString& parametr)
{
    // Appending is an insert at Count().
    VlozAkci(seznam.Count(), seznam, uroven, parametr, kod);
}

void TPruvodceTestem::VlozAkci(int index, TAkceList& seznam, int uroven, const QString& parametr, const QString& kod)
{
    // The code is cut to its first five characters; "prir" stays as it is.
    seznam.Insert(index, kod.left(5), parametr, uroven);
}

// qobject_cast yields null for a null or unrelated object, so the Vloz* helpers do nothing when a
// lookup by name failed.
TAkceList* TPruvodceTestem::SeznamAkci(QObject* komponenta)
{
    if (auto* stranka = qobject_cast<TdesignStranka*>(komponenta))
        return &stranka->Akce;
    if (auto* tlacitko = qobject_cast<TdesignButton*>(komponenta))
        return &tlacitko->Akce;
    if (auto* budik = qobject_cast<TdesignBudik*>(komponenta))
        return &budik->Akce;
    return nullptr;
}

void TPruvodceTestem::VlozZalozeniZaznamu(QObject* komponenta, int index)
{
    if (TAkceList* seznam = SeznamAkci(komponenta))
        VlozAkci(index, *seznam, 0, QString(), QStringLiteral("zalz"));
}

void TPruvodceTestem::VlozZapisDoZaznamu(QObject* komponenta, const QString& text, int index)
{
    if (TAkceList* seznam = SeznamAkci(komponenta))
        VlozAkci(index, *seznam, 0, text, QStringLiteral("zapz"));
}

void TPruvodceTestem::VlozZapisVyhodnoceni(QObject* komponenta, int index)
{
    if (TAkceList* seznam = SeznamAkci(komponenta))
        VlozAkci(index, *seznam, 0, QString(), QStringLiteral("zapv"));
}

// Only direct children of the page that JeKomponenta accepts are searched; the first
// case-insensitive match wins.
QWidget* TPruvodceTestem::Komponenta(TdesignStranka& stranka, const QString& jmeno)
{
    for (QObject* o : stranka.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && JeKomponenta(w) && w->objectName().compare(jmeno, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

// ---------------------------------------------------------------- transition lines

QStringList TPruvodceTestem::PrechodyUvodniStranky(const QString& jmeno)
{
    // The start page sits at 0,0, with its "dalsi" and "konec" lines in column 1 at rows 0 and 2.
    return {radek(0, 0, "S", jmeno, -1, -1), QStringLiteral("1,0,K,dalsi,0,0"), QStringLiteral("1,2,K,konec,0,0")};
}

// For example, n = 2 gives "4,0,S,Otazka2,-1,-1" and "5,0,K,dalsi,4,0". Only the first question
// adds the E line at 2,2.
QStringList TPruvodceTestem::PrechodyOtazky(int n, const QString& jmeno)
{
    QStringList radky{radek(2 * n, 0, "S", jmeno, -1, -1)};
    if (n == 1)
        radky << radek(2, 2, "E", QString(), -1, -1);
    radky << radek(2 * n + 1, 0, "K", QStringLiteral("dalsi"), 2 * n, 0);
    return radky;
}

// For example, n = 3 with a return gives S at 6,0, "konec" at 7,0 and "dalsi" at 7,1 (both owned
// by 6,0), E at 8,0 and N with the start page's name at 8,1. With n = 1 (no questions) the E line
// at 2,2 is added as well.
QStringList TPruvodceTestem::PrechodyZaverecneStranky(int n, const QString& jmeno, bool navrat, const QString& uvod)
{
    QStringList radky{radek(2 * n, 0, "S", jmeno, -1, -1)};
    if (n == 1)
        radky << radek(2, 2, "E", QString(), -1, -1);
    radky << radek(2 * n + 1, 0, "K", QStringLiteral("konec"), 2 * n, 0);
    if (navrat)
        radky << radek(2 * n + 1, 1, "K", QStringLiteral("dalsi"), 2 * n, 0);
    radky << radek(2 * n + 2, 0, "E", QString(), -1, -1);
    if (navrat)
        radky << radek(2 * n + 2, 1, "N", uvod, -1, -1);
    return radky;
}

// Appends the lines and keeps the current grid size.
void TPruvodceTestem::pridejPrechody(const QStringList& radky)
{
    TDokumentTestu& d = m_editor.Dokument();
    d.NastavPrechody(d.Prechody() + radky, d.PocetSloupcuPrechodu(), d.PocetRadkuPrechodu());
}

// With 8 columns, n = 3 gives 10 (since 8 >= 8), while n = 2 keeps 8.
void TPruvodceTestem::pridejSloupce(int n)
{
    TDokumentTestu& d = m_editor.Dokument();
    d.NastavPrechody(d.Prechody(), PocetSloupcuPo(n, d.PocetSloupcuPrechodu()), d.PocetRadkuPrechodu());
}

// ---------------------------------------------------------------- pages

TdesignStranka* TPruvodceTestem::vyber(const QString& sekce, const QString& titulek, const QString& nadpis)
{
    // Without a hook every step gets no page and returns false.
    return m_vyberStranky ? m_vyberStranky(sekce, titulek, nadpis) : nullptr;
}

void TPruvodceTestem::prejmenuj(TdesignStranka& stranka, const QString& jmeno, const QString& titulek)
{
    stranka.SetCaption(titulek);
    m_editor.Dokument().PrejmenujStranku(stranka, jmeno);
    m_editor.Dokument().OznacStrankuZmenenou(stranka);
}

void TPruvodceTestem::odstranKomponentu(TdesignStranka& stranka, const QString& jmeno)
{
    QWidget* k = Komponenta(stranka, jmeno);
    if (!k)
        return;
    if (stranka.Selector && stranka.Selector->SelectedControl == k)
        stranka.Selector->SelectControl(nullptr);
    delete k;
}

QString TPruvodceTestem::JmenoUvodniStranky() const
{
    // The QPointer becomes null once the page is destroyed; the name recorded at creation is then
    // used instead.
    return m_uvod ? m_uvod->Name() : m_jmenoUvodu;
}

bool TPruvodceTestem::VytvorUvodniStranku()
{
    // JMENO is the variable the record line "[JMENO]" reads.
    if (UchovavatJmeno)
        PridejPromennou(m_editor.Dokument(), QStringLiteral("JMENO"), TypText);
    TdesignStranka* stranka = vyber(UchovavatJmeno ? SekceUvodSeJmenem : SekceUvod, Texty::sVyberUvodniStranky,
                                    Texty::sUvodniStranky);
    if (!stranka)
        return false;
    prejmenuj(*stranka, QStringLiteral("Uvod"), Texty::sTitulekUvod);
    m_uvod = stranka;
    m_jmenoUvodu = stranka->Name();
    // Question pages are then numbered from Otazka1, and their columns start at 2.
    CisloOtazky = 1;
    if (ZaznamenavatOdpovedi) {
        // Creating the record becomes the page's first action.
        VlozZalozeniZaznamu(stranka, 0);
        if (UchovavatJmeno) {
            // Each goes in after the button's first action (which takes the name), so they end
            // up in the reverse of the order they are inserted in.
            QWidget* dalsi = Komponenta(*stranka, JmenoTlacitkaDalsi);
            if (TAkceList* seznam = SeznamAkci(dalsi)) {
                // After the three inserts at index 1, the button's list reads: its first action,
                // the name line, the dashes, then the blank line.
                const int index = seznam->IsEmpty() ? 0 : 1;
                VlozZapisDoZaznamu(dalsi, QString(), index);
                VlozZapisDoZaznamu(dalsi, Carky, index);
                VlozZapisDoZaznamu(dalsi, Texty::sJmenoZaka + QStringLiteral(": [JMENO]"), index);
            }
        }
    }
    // Empties the table and sets 8 columns by 10 rows; everything written by an earlier run of the
    // wizard is dropped.
    m_editor.Dokument().NastavPrechody({}, 8, 10);
    pridejPrechody(PrechodyUvodniStranky(stranka->Name()));
    return true;
}

bool TPruvodceTestem::PridejStrankuSOtazkou()
{
    const int n = CisloOtazky;
    TdesignStranka* stranka =
        vyber(Prozrazovat ? SekceStrankySProzrazenim : SekceStrankyBezProzrazeni, Texty::sVyberStrankySUlohou,
              Texty::sStrankySUlohou);
    if (!stranka)
        return false;
    prejmenuj(*stranka, QStringLiteral("Otazka") + QString::number(n), Format(Texty::sTitulekOtazka, {QString::number(n)}));
    if (ZaznamenavatOdpovedi)
        VlozZapisVyhodnoceni(Komponenta(*stranka, JmenoTlacitkaDalsi), 0);
    pridejPrechody(PrechodyOtazky(n, stranka->Name()));
    pridejSloupce(n);
    // The number advances only after success, so a cancelled choice lets the next page reuse it.
    CisloOtazky = n + 1;
    return true;
}

// Runs on each entry to step 3, overwriting anything typed there earlier. The server comes from
// the member, not the global.
void TPruvodceTestem::PripravZaver()
{
    TextPochvaly = Texty::sGratuluji;
    TextPokarani = Texty::sMohloToBytLepsi;
    Mail.Adresat.clear();
    Mail.Odesilatel.clear();
    Mail.SmtpServer = VychoziSmtpServer;
    Mail.JmenoUzivatele = VychoziSmtpUzivatel;
    Mail.Predmet = Texty::sVecZaznamu;
    UlozitNaDisk = true;
}

// For example, with recording to disk, "denik" passes while "denik.txt" and "" are refused.
// Without recording only the points are checked.
TOdmitnutiPruvodce TPruvodceTestem::ZkontrolujZaver() const
{
    if (Pochvalit && !IsInteger(Bodu))
        return {Texty::sPocetBoduCeleCislo, TPolePruvodce::Bodu};
    if (!ZaznamenavatOdpovedi)
        return {};
    if (UlozitNaDisk) {
        if (SouborZaznamu.isEmpty())
            return {Texty::sNeniNazevSouboru, TPolePruvodce::SouborZaznamu};
        if (!WinPath::ExtractFileExt(SouborZaznamu).isEmpty())
            return {Texty::sNazevSouboruSPriponou, TPolePruvodce::SouborZaznamu};
        return {};
    }
    return ZkontrolujParametryMailu(Mail);
}

bool TPruvodceTestem::VytvorZaverecnouStranku()
{
    // CisloOtazky is the next unused number. After two questions it is 3, so the final page goes
    // to column 6.
    const int n = CisloOtazky;
    TdesignStranka* stranka = vyber(UchovavatJmeno ? SekceZaverSeJmenem : SekceZaver, Texty::sVyberZaverecneStranky,
                                    Texty::sZaverecneStranky);
    if (!stranka)
        return false;
    prejmenuj(*stranka, QStringLiteral("Zaver"), Texty::sTitulekZaver);
    if (!Navrat)
        odstranKomponentu(*stranka, JmenoTlacitkaNavrat);
    if (Pochvalit) {
        if (auto* pochvala = qobject_cast<TbaseLabel*>(Komponenta(*stranka, JmenoNapisuPochvala)))
            pochvala->SetCaptionNoSubst(TextPochvaly);
        if (auto* pokarani = qobject_cast<TbaseLabel*>(Komponenta(*stranka, JmenoNapisuPokarani)))
            pokarani->SetCaptionNoSubst(TextPokarani);
        // Bodu has already been checked as an integer and falls back to 0 here. With "15", one
        // block shows the praise when BODY>=15 and the other shows the reproach when BODY<15. Each
        // block opens with podmp, sets the label visible at level 1 and closes with kpodm.
        const QString p = QString::number(TryStrToInt(Bodu).value_or(0));
        TAkceList& akce = stranka->Akce;
        PridejAkci(akce, QStringLiteral("podmp"), 0, QStringLiteral("BODY>=") + p);
        PridejAkci(akce, QStringLiteral("prir"), 1, JmenoNapisuPochvala + QStringLiteral(".VIDITELNE:='A'"));
        PridejAkci(akce, QStringLiteral("kpodm"), 0, QString());
        PridejAkci(akce, QStringLiteral("podmp"), 0, QStringLiteral("BODY<") + p);
        PridejAkci(akce, QStringLiteral("prir"), 1, JmenoNapisuPokarani + QStringLiteral(".VIDITELNE:='A'"));
        PridejAkci(akce, QStringLiteral("kpodm"), 0, QString());
    } else {
        // Without praise both labels are removed, so the page shows neither of them.
        odstranKomponentu(*stranka, JmenoNapisuPochvala);
        odstranKomponentu(*stranka, JmenoNapisuPokarani);
    }
    if (ZaznamenavatOdpovedi) {
        TAkceList& akce = stranka->Akce;
        // Appended after any conditions: a blank line, two separator lines and the total points.
        // Then either the file write or the e-mail send, whose five values are joined by '*', for
        // example "a*b*subject*server*user".
        PridejAkci(akce, QStringLiteral("zapz"), 0, QString());
        PridejAkci(akce, QStringLiteral("zapz"), 0, Carky);
        PridejAkci(akce, QStringLiteral("zapz"), 0, Carky);
        PridejAkci(akce, QStringLiteral("zapz"), 0, Texty::sCelkovyZiskBodu + QStringLiteral(": [BODY]"));
        if (UlozitNaDisk)
            PridejAkci(akce, QStringLiteral("zazu"), 0, SouborZaznamu);
        else
            PridejAkci(akce, QStringLiteral("zazm"), 0,
                       QStringList{Mail.Adresat, Mail.Odesilatel, Mail.Predmet, Mail.SmtpServer, Mail.JmenoUzivatele}
                           .join(QLatin1Char('*')));
    }
    // The column rule runs after the fourth line of the table and again at the end; with the
    // same n both give the same count.
    pridejPrechody(PrechodyZaverecneStranky(n, stranka->Name(), Navrat, JmenoUvodniStranky()));
    // Called with the same n as the columns of the final page need, so the grid reaches 2n + 4
    // when 2n + 2 fills it.
    pridejSloupce(n);
    return true;
}
