#pragma once
// The open test: the one owner of everything the author edits as a whole. It keeps the pages in
// test order and the master page, the transition lines with the grid's size, the file name, the
// editing password and whether a test is open and changed, and the editor's variables, whose
// changes the document announces. Each document has its own: two in one process share nothing.
//
// "Changed" has one writer, OznacZmenu, and is read as one value, JeZmenen (the test's own flag
// or any page's). Whoever shows a part of the test follows the signals below instead of being
// refreshed by hand: the page list, the variables window, the test check, the info panel and the
// caption. The file operations (open, save) are the editor's container, which grows this class.
#include "b_promenne.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class TbaseStranka;
class TdesignStranka;
class TqxWriter;

// What the document needs of the pages it keeps (design pages in the editor, plain page models
// in the container's tests).
class TStrankyKontejneru {
public:
    virtual ~TStrankyKontejneru() = default;
    // A new page of that name (the master page when predloha), not yet read or shown. Its
    // NactiStranku reads the record from the password marker on (the master page's from its
    // entries on).
    virtual std::unique_ptr<TbaseStranka> Vytvor(const QString& jmeno, bool predloha) = 0;
    // Writes the page's whole record; the master page's without its head.
    virtual void Zapis(const TbaseStranka& stranka, TqxWriter& writer, bool maHeslo, const QString& heslo) = 0;
    // The page changed since it was read or last saved.
    virtual bool Zmenena(const TbaseStranka& stranka) const = 0;
    // The page takes over what its master-page flags name of the master page (none: nothing).
    virtual void PouzijPredlohu(TbaseStranka& stranka, TbaseStranka* predloha) = 0;
    // Kinds of the components on a page (record tags: "btn", "bud", ...).
    virtual QStringList DruhyKomponent(const TbaseStranka& stranka) const = 0;

protected:
    // Only the document sets a page's flag (OznacStrankuZmenenou, StrankaUlozena).
    friend class TDokumentTestu;
    virtual void NastavZmenena(TbaseStranka& stranka, bool zmenena) = 0;
    // A design page's flag, which is private to the page.
    static void nastavPriznakStranky(TdesignStranka& stranka, bool zmenena);
};

// One page of the test with what the document keeps of it. The page file and the page's
// editing password live here only; the document alone changes them, through its operations.
class TStrankaTestu {
public:
    std::unique_ptr<TbaseStranka> Stranka;
    QString Jmeno() const;
    // As stored in a ".tst" header: relative to the test file; for a page read from a ".tpt"
    // the one file's name without folder. Empty: the page has no file yet.
    const QString& SouborStranky() const { return m_soubor; }
    bool MaHesloEditace() const { return m_maHeslo; }
    // The stored text (a salted digest, or an older editor's plain password).
    const QString& HesloEditace() const { return m_heslo; }

private:
    friend class TDokumentTestu;
    QString m_soubor;
    bool m_maHeslo = false;
    QString m_heslo;
};

// The design pages of the test in test order, each with its name, as one value: what the test
// check and the transition editor work on. Made from the document when asked for; nobody keeps
// one in step with it.
class TSeznamStranekTestu {
public:
    int Count() const { return static_cast<int>(m_polozky.size()); }
    const QString& Jmeno(int i) const { return m_polozky[static_cast<size_t>(i)].first; }
    TdesignStranka* Stranka(int i) const { return m_polozky[static_cast<size_t>(i)].second; }
    // -1 when the name is not listed (compared without regard to case; the first page wins).
    int IndexOf(const QString& jmeno) const;
    TdesignStranka* Najdi(const QString& jmeno) const;
    int Add(const QString& jmeno, TdesignStranka* stranka);
    void Clear()
    {
        m_polozky.clear();
        m_index.clear();
    }

private:
    std::vector<std::pair<QString, TdesignStranka*>> m_polozky;
    QHash<QString, int> m_index;
};

class TDokumentTestu : public QObject {
    Q_OBJECT
public:
    explicit TDokumentTestu(TStrankyKontejneru& stranky, QObject* parent = nullptr);
    ~TDokumentTestu() override;
    TDokumentTestu(const TDokumentTestu&) = delete;
    TDokumentTestu& operator=(const TDokumentTestu&) = delete;

    // ---- pages ----
    int PocetStranek() const { return static_cast<int>(m_stranky.size()); }
    TStrankaTestu& Stranka(int i) { return *m_stranky[static_cast<size_t>(i)]; }
    const TStrankaTestu& Stranka(int i) const { return *m_stranky[static_cast<size_t>(i)]; }
    QString JmenoStranky(int i) const { return Stranka(i).Jmeno(); }
    // The design page at that place; none for a page of another class.
    TdesignStranka* DesignovaStranka(int i) const;
    // The place of the page of that name (without regard to case), -1 when there is none.
    int IndexStranky(const QString& jmeno) const;
    // Whether a page of the test has the name (without regard to case), whatever the test's size.
    bool MaStranku(const QString& jmeno) const { return m_pocetJmen.value(jmeno.toCaseFolded()) > 0; }
    TStrankaTestu* NajdiStranku(const QString& jmeno);
    TStrankaTestu* NajdiStranku(const TbaseStranka* stranka);
    // The design page of that name (not the master page); none when missing.
    TdesignStranka* NajdiDesignovouStranku(const QString& jmeno) const;
    TStrankaTestu* Predloha() { return m_predloha.get(); }
    TdesignStranka* DesignovaPredloha() const;
    bool PredlohaExistuje() const { return m_predloha != nullptr; }
    // The design pages in test order with their names, as the check and the transition editor
    // take them.
    TSeznamStranekTestu SeznamStranek() const;
    // A page name not yet used in the test (compared without regard to case) and valid.
    bool JmenoStrankyJeVolne(const QString& jmeno) const;
    // "Stranka" and the first free number, unique without regard to case.
    QString VychoziJmenoStranky() const;

    // Edits of the page list: each marks the test changed.
    // Adds a new empty page (a changed one) under a default name.
    TStrankaTestu& PridejNovouStranku();
    // Adds a page that was made elsewhere (a new page, templates, the wizard).
    TStrankaTestu& PridejStranku(std::unique_ptr<TbaseStranka> stranka);
    // Takes a page out of the test; the caller frees it. None when the page is not the test's.
    std::unique_ptr<TbaseStranka> OdeberStranku(const TbaseStranka* stranka);
    // Puts the pages into the order of the names given (compared without regard to case); a
    // page not named keeps its place after them.
    void SeradStranky(const QStringList& jmena);
    // Moves the page at odkud to kam (the end when kam is out of the list); false when nothing
    // moved.
    bool PresunStranku(int odkud, int kam);
    // Renames a page: the page takes the name, the transition lines that name it follow, the
    // test is changed and whoever shows the name hears it (StrankaPrejmenovana). The same name
    // again changes nothing. The master page keeps its name.
    void PrejmenujStranku(TbaseStranka& stranka, const QString& noveJmeno);
    // Makes the master page (a new one in place of the one there is) or removes it.
    TStrankaTestu& VytvorPredlohu();
    void ZrusPredlohu();

    // ---- a page's own changed flag ----
    // Only the author's edits mark a page changed (a component placed, deleted, moved or edited,
    // the page moved or resized by the author or its properties set, a paste, the wizard's or a
    // template's page); reading a page, showing or hiding it and the window manager placing it
    // do not. Any page's flag makes the test changed (JeZmenen).
    void OznacStrankuZmenenou(TbaseStranka& stranka);
    // What the page holds is what its file holds: written, or nothing to lose (the first page
    // of a new test).
    void StrankaUlozena(TbaseStranka& stranka);
    bool StrankaZmenena(const TbaseStranka& stranka) const { return m_strankyRozhrani.Zmenena(stranka); }

    // ---- the test as a whole ----
    bool TestOtevren() const { return m_otevren; }
    // Any page or the master page changed, or the test itself: what the save question asks.
    bool JeZmenen() const;
    bool TestJeZmenen() const { return JeZmenen(); }
    // The one writer of "changed": every edit of the test calls it.
    void OznacZmenu();
    // What the test holds now is what its files hold (after a new test, an open, a save, or a
    // close that leaves nothing to lose). The pages' own flags are the pages'.
    void OznacUlozeny();
    const QString& JmenoSouboru() const { return m_jmenoSouboru; }
    void NastavJmenoSouboru(const QString& soubor);
    bool MaHesloEditace() const { return m_maHeslo; }
    const QString& HesloEditace() const { return m_heslo; }

    // The transition lines and the grid's size.
    const QStringList& Prechody() const { return m_prechody; }
    int PocetSloupcuPrechodu() const { return m_pocetSloupcu; }
    int PocetRadkuPrechodu() const { return m_pocetRadku; }
    // An edit of the transitions (the transition editor's OK, the wizard): marks the test changed.
    void NastavPrechody(const QStringList& radky, int pocetSloupcu, int pocetRadku);
    // Any transition line names a link (kind "P").
    bool PrechodyObsahujiPropojky() const;

    // The test's variables with their initial values; "BODY" is there from the start.
    TSeznamPromennych& Promenne() { return m_promenne; }
    const TSeznamPromennych& Promenne() const { return m_promenne; }
    // An edit of the variables: marks the test changed and tells who shows them.
    void ZmenaPromennych();

signals:
    // A page was added, removed or moved, the master page made or removed, the test closed.
    void SeznamStranekZmenen();
    // Open, changed or the file name: re-read them (the caption, the actions).
    void StavZmenen();
    void StrankaPrejmenovana(const QString& stareJmeno, const QString& noveJmeno);
    void PromenneZmeneny();
    void PrechodyZmeneny();

protected:
    // For the container's open, new test and close: no edit, nothing is marked.
    void nastavOtevren(bool otevren);
    void nastavHeslo(bool maHeslo, const QString& heslo);
    // A page's file and editing password: what the page was read from or written to, and the
    // marker its record carries. Neither is an edit of the page.
    static void nastavSouborStranky(TStrankaTestu& stranka, const QString& soubor) { stranka.m_soubor = soubor; }
    static void nastavHesloStranky(TStrankaTestu& stranka, bool maHeslo, const QString& heslo)
    {
        stranka.m_maHeslo = maHeslo;
        stranka.m_heslo = maHeslo ? heslo : QString();
    }
    void nastavPrechodyBezZmeny(const QStringList& radky, int pocetSloupcu, int pocetRadku);
    TStrankaTestu& pridej(std::unique_ptr<TStrankaTestu> stranka);
    TStrankaTestu& vytvorPredlohu();
    void zrusPredlohu();
    // Frees every page and the master page.
    void uvolniStranky();
    // Drops the page list's last pages from `od` on (a page that failed half way).
    void odeberOd(int od);
    // The page list changed: its listeners hear it now, or once when a run of changes ends.
    void zmenaSeznamu();
    // Tells the state's listeners when open, changed or the file name differ from what they
    // heard last.
    void ohlasStav();
    void reservujStranky(size_t pocet);

    TStrankyKontejneru& m_strankyRozhrani;
    std::vector<std::unique_ptr<TStrankaTestu>> m_stranky;
    std::unique_ptr<TStrankaTestu> m_predloha;
    friend class TOdlozenaZmenaSeznamu;

private:
    void zaindexuj(TStrankaTestu& stranka);
    void odindexuj(const TbaseStranka* stranka);
    void prejmenovana(const TbaseStranka* stranka, const QString& jmeno);
    void sleduj(TbaseStranka* stranka);

    // Pages by their object, and how many pages bear each case-folded name: an open checks
    // each page's name against all others, and a scan would make it quadratic. A page's
    // entry follows its renames, whoever renames it.
    struct TIndexStranky {
        TStrankaTestu* Zaznam = nullptr;
        QString Klic;
        QMetaObject::Connection Spojeni;
        QMetaObject::Connection Zmena;
    };
    QHash<const TbaseStranka*, TIndexStranky> m_podleStranky;
    QHash<QString, int> m_pocetJmen;
    // No default page name "StrankaN" below this number is free.
    mutable int m_prvniVolneCislo = 1;
    void obsadJmeno(const QString& klic);
    void uvolniJmeno(const QString& klic);
    QMetaObject::Connection m_zmenaPredlohy;
    int m_odlozeneZmeny = 0;
    bool m_seznamZmenen = false;

    TSeznamPromennych m_promenne;
    bool m_otevren = false;
    bool m_zmenen = false;
    QString m_jmenoSouboru;
    bool m_maHeslo = false;
    QString m_heslo;
    QStringList m_prechody;
    int m_pocetSloupcu = 0;
    int m_pocetRadku = 0;

    // What the state's listeners heard last.
    struct TOhlasenyStav {
        bool Otevren = false;
        bool Zmenen = false;
        QString Soubor;
        bool operator==(const TOhlasenyStav&) const = default;
    } m_ohlaseny;
};

// The page list's listeners hear of a run of changes (an open of many pages) once, at its end:
// each of them refills a list of every page.
class TOdlozenaZmenaSeznamu {
public:
    explicit TOdlozenaZmenaSeznamu(TDokumentTestu& d) : m_d(d) { ++m_d.m_odlozeneZmeny; }
    ~TOdlozenaZmenaSeznamu()
    {
        if (--m_d.m_odlozeneZmeny == 0 && m_d.m_seznamZmenen)
            m_d.zmenaSeznamu();
    }
    TOdlozenaZmenaSeznamu(const TOdlozenaZmenaSeznamu&) = delete;
    TOdlozenaZmenaSeznamu& operator=(const TOdlozenaZmenaSeznamu&) = delete;

private:
    TDokumentTestu& m_d;
};
