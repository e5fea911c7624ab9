#pragma once
// What the test wizard builds, without its window: the pages it takes from the template groups
// of "pruvodce.ini", the names and captions it gives them, the actions it inserts into their
// lists, the transition lines that chain them and the checks of the final step. The wizard's
// window (frmPruvodceTestemUnit.h) only shows these values and forwards its buttons.
//
// The pages are chosen through one hook: it gets the ini section, the browser's caption and its
// list heading, and returns the created page (already in the test) or none when the author
// cancelled. The main window's hook runs the template browser; tests hand pages over directly.
#include "Typy.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class EditorContext;
class QObject;
class QWidget;
class TdesignStranka;

// The names the wizard expects on its templates' pages.
inline const QString JmenoTlacitkaDalsi = QStringLiteral("TlacitkoDalsi");
inline const QString JmenoTlacitkaNavrat = QStringLiteral("TlacitkoNavrat");
inline const QString JmenoNapisuPochvala = QStringLiteral("NapisPochvala");
inline const QString JmenoNapisuPokarani = QStringLiteral("NapisPokarani");
// The sections of "pruvodce.ini".
inline const QString SekceUvod = QStringLiteral("UVOD");
inline const QString SekceUvodSeJmenem = QStringLiteral("UVOD_SE_JMENEM");
inline const QString SekceStrankySProzrazenim = QStringLiteral("STRANKY_S_PROZRAZENIM");
inline const QString SekceStrankyBezProzrazeni = QStringLiteral("STRANKY_BEZ_PROZRAZENI");
inline const QString SekceZaver = QStringLiteral("ZAVER");
inline const QString SekceZaverSeJmenem = QStringLiteral("ZAVER_SE_JMENEM");

// Which step-3 field a refusal points to.
enum class TPolePruvodce { Zadne, Bodu, SouborZaznamu, Adresat, Odesilatel, SmtpServer, Predmet, JmenoUzivatele };
struct TOdmitnutiPruvodce {
    QString Zprava;
    TPolePruvodce Pole = TPolePruvodce::Zadne;
};

// The five values of the record e-mail, as the wizard and its e-mail dialog hold them.
struct TParametryMailu {
    QString Adresat, Odesilatel, Predmet, SmtpServer, JmenoUzivatele;
};
// The e-mail checks in their order (control characters in any field, then recipient, sender,
// server); empty when all pass.
TOdmitnutiPruvodce ZkontrolujParametryMailu(const TParametryMailu& mail);

// Where a dialog goes over the wizard: vertically centred on it, horizontally centred and kept
// on the screen.
QPoint UmisteniDialoguNadPruvodcem(const QRect& pruvodce, const QSize& dialog, int sirkaObrazovky);

class TPruvodceTestem {
public:
    using TVyberStranky =
        std::function<TdesignStranka*(const QString& sekce, const QString& titulek, const QString& nadpis)>;
    TPruvodceTestem(EditorContext& editor, TVyberStranky vyberStranky);

    // ---- step 1, read from its check boxes ----
    bool Prozrazovat = true;
    bool UchovavatJmeno = true;
    bool ZaznamenavatOdpovedi = true;
    int CisloOtazky = 1;
    // ---- step 3 ----
    QString TextPochvaly, TextPokarani;
    TParametryMailu Mail;
    bool Pochvalit = false;
    QString Bodu = QStringLiteral("0");
    bool Navrat = true;
    bool UlozitNaDisk = true; // else the record is sent by e-mail
    QString SouborZaznamu = QStringLiteral("denik");
    // The server step 3 proposes (the main window's setting; the program's default until set).
    QString VychoziSmtpServer;

    // Step 1: JMENO when the name is kept, the start page, its actions, the first lines of an
    // 8 x 10 grid. False when no page was chosen.
    bool VytvorUvodniStranku();
    // Step 2, any number of times: a question page; false when none was chosen.
    bool PridejStrankuSOtazkou();
    // Step 2 -> 3: the texts and e-mail values take their defaults.
    void PripravZaver();
    // The step-3 checks in their order; empty when all pass.
    TOdmitnutiPruvodce ZkontrolujZaver() const;
    // Step 3: the final page with its conditions, record lines and transitions; false when no
    // page was chosen. The caller checked first.
    bool VytvorZaverecnouStranku();

    // The lines each builder writes (n = the question's or the final page's number).
    static QStringList PrechodyUvodniStranky(const QString& jmeno);
    static QStringList PrechodyOtazky(int n, const QString& jmeno);
    static QStringList PrechodyZaverecneStranky(int n, const QString& jmeno, bool navrat, const QString& uvod);
    // The column count after the n-th page: it grows to 2n + 4 once 2n + 2 reaches it.
    static int PocetSloupcuPo(int n, int sloupcu) { return 2 * n + 2 >= sloupcu ? 2 * n + 4 : sloupcu; }

    // Appending and inserting actions (the code cut to 5 characters, the counter 0); an index
    // past the end appends.
    static void PridejAkci(TAkceList& seznam, const QString& kod, int uroven, const QString& parametr);
    static void VlozAkci(int index, TAkceList& seznam, int uroven, const QString& parametr, const QString& kod);
    // The action list of a design page, a button or a countdown; none for anything else.
    static TAkceList* SeznamAkci(QObject* komponenta);
    static void VlozZalozeniZaznamu(QObject* komponenta, int index);
    static void VlozZapisDoZaznamu(QObject* komponenta, const QString& text, int index);
    static void VlozZapisVyhodnoceni(QObject* komponenta, int index);
    // A component of the page by name, compared without regard to case; none when absent.
    static QWidget* Komponenta(TdesignStranka& stranka, const QString& jmeno);

    // The start page's name as it stands now (the author may rename it while the wizard is open).
    QString JmenoUvodniStranky() const;

private:
    TdesignStranka* vyber(const QString& sekce, const QString& titulek, const QString& nadpis);
    void prejmenuj(TdesignStranka& stranka, const QString& jmeno, const QString& titulek);
    // The grid grows to the columns the n-th question needs.
    void pridejSloupce(int n);
    void pridejPrechody(const QStringList& radky);
    void odstranKomponentu(TdesignStranka& stranka, const QString& jmeno);

    EditorContext& m_editor;
    TVyberStranky m_vyberStranky;
    QPointer<TdesignStranka> m_uvod;
    QString m_jmenoUvodu = QStringLiteral("Uvod");
};
