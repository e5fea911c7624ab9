#pragma once
// The model of one page of a test and its stored record. The record's look lives in
// TStrankaData so that it can be read, written and compared without a window; the page form
// takes it over and gives it back (TbaseStranka::DataStranky, NastavDataStranky).
#include "Gradient.h"
#include "Graphics.h"
#include "Picture.h"
#include "ProblemVstupu.h"
#include "Typy.h"
#include "Vlastnosti.h"
#include "qxAdvancedFormUnit.h"
#include "qxFiler.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

// The page's own look, kept while a master-page flag puts the master page's look in force.
// Each group has its flag saying whether it is held.
struct TVlastniVzhled {
    bool DrziGeometrii = false;
    int Left = 0, Top = 0, Width = 434, Height = 300;
    TFormPosition FormPosition = fpCustom;
    bool Moveable = true;
    TFormSize FormSize = fsCustom;

    bool DrziTvar = false;
    TFormShape FormShape = fshpRectangle;
    std::uint16_t Slope = 25;
    bool ShowTitle = true;

    bool DrziFont = false;
    TFont Font;

    bool DrziPozadi = false;
    TFormBackground FormBackground = fbSingleColor;
    TColor Color = clBtnFace;
    TGradient Gradient;
    TPicture Picture;
};

// Everything a page record holds besides its head and its components. The defaults are those
// of a page made new: 434 x 300, button-face colour, Arial 10, movable, titled rectangle.
struct TStrankaData {
    TStrankaData();

    int Left = 0, Top = 0, Width = 434, Height = 300;
    QString Caption;
    TFont Font;
    std::uint8_t PouzitZPredlohy = 0;
    TFormPosition FormPosition = fpCustom;
    bool Moveable = true;
    TFormSize FormSize = fsCustom;
    TFormBackground FormBackground = fbSingleColor;
    TColor Color = clBtnFace;
    TPicture BackgroundBitmap;
    TFormShape FormShape = fshpRectangle;
    std::uint16_t Slope = 25;
    bool ShowTitle = true;
    TGradient BackgroundGradient;
    TVlastniVzhled Vlastni;
    QStringList Komentare;
    TAkceList Akce;
};

// The editing-password marker that follows the name in the head of every page but the master page.
inline constexpr Extended ZnackaHeslo = 549.0L;
inline constexpr Extended ZnackaBezHesla = 41.0L;

// Reads the marker real and, after 549.0, the password text; returns whether the page is protected.
bool CtiZnackuHesla(TqxReader& reader, QString& heslo);

// Called when a component record stands where an ident could: the reader has just read its kind.
using TCteniKomponenty = std::function<void(TqxReader& reader, const QString& kind)>;
// Writes the component records of a page in its child order.
using TZapisKomponent = std::function<void(TqxWriter& writer)>;

// Applies one entry of a page record by its ident; false when the ident is not the page's.
bool CtiPolozkuStranky(TqxReader& reader, const QString& ident, TStrankaData& data);
// Reads entries up to and including the end of list. An ident the page does not know leaves its
// value unread, so the next ident read fails with the stream's ident error. A component record
// without a handler cannot be read and fails the same way. A page of more components than a page
// may hold, or of a width or height below 1, is the stream's read error.
void CtiPolozkyStranky(TqxReader& reader, TStrankaData& data, const TCteniKomponenty& komponenta);

// The tag of a page record, which its head begins with.
const QString& ZnackaStranky();
// Reads the head of a page record up to its password marker (the tag, "jmn" and the name) and
// gives the name; anything else is the file form's error.
QString CtiHlavickuStranky(TqxReader& reader);
// The head of a page other than the master page: "str", "jmn" with the name and the marker.
void ZapisHlavickuStranky(TqxWriter& writer, const QString& jmeno, bool maHeslo, const QString& heslo);
// The rest of the record in the designer's order, the components and the closing end of list.
void ZapisTeloStranky(TqxWriter& writer, const TStrankaData& data, const TZapisKomponent& komponenty = {});

// The model of a page, shared by the editor's design page and the run-time page: a shaped form
// whose children are the page's components, plus the page's actions, comments, master-page
// flags and its own look kept while the master page's look is in force.
class TbaseStranka : public TqxAdvancedForm, public TSkriptovaStranka {
    Q_OBJECT
    Q_PROPERTY(int Body READ Body)
public:
    explicit TbaseStranka(QWidget* parent = nullptr);
    ~TbaseStranka() override;

    // Run when the page is shown.
    TAkceList Akce;
    QStringList Komentare;
    std::uint8_t PouzitZPredlohy = 0;
    TVlastniVzhled Vlastni;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);

    bool JePredloha() const { return m_jePredloha; }
    bool Pohyblivy() const { return m_pohyblivy; }
    // On while the page reads its record: texts are not substituted meanwhile.
    bool Nacitani() const { return m_nacitani; }

    // Stores the movable flag; the run-time page also lets the window follow it.
    virtual void NastavPohyblivost(bool pohyblivy);
    // The page's points; 0 in the model.
    virtual int GetBody();
    // Reads the page record; here only the reading flag goes on and off.
    virtual void NactiStranku(TqxReader& reader);

    int Body() { return GetBody(); }

    // Marks the page as the master page, which gets its fixed caption and name.
    void NastavPredlohu(bool predloha);
    // Takes over the groups of another page's look that the master-page flags name.
    void PrevezmiFormat(TbaseStranka& zdroj, std::uint8_t flags);
    // The page's script properties: names, class properties and type letters.
    void SeznamVlastnosti(QStringList& jmena, QStringList& vlastnosti, QStringList& typy) const;
    // Repaints the options components that show the page's background through them.
    void PrekresliPruhledneMoznosti();

    // What expressions see of the page: its name, its "body" and the components it holds.
    QString JmenoObjektu() const override { return Name(); }
    const TTabulkaVlastnosti& TabulkaVlastnosti() const override;
    TSkriptovyObjekt* KomponentaSkriptu(QStringView jmeno) const override;

    // The look as the record stores it, and back.
    TStrankaData DataStranky() const;
    void NastavDataStranky(TStrankaData data);

    // Writes the page's record: the head unless this is the master page, the look, then the
    // components and the end of list.
    void ZapisZaznam(TqxWriter& writer, bool maHeslo, const QString& heslo, const TZapisKomponent& komponenty) const;

protected:
    // Reads the entries of the record (not its head) with the form's updates counted and the
    // reading flag on; both are restored however the reading ends.
    void NactiPolozky(TqxReader& reader, const TCteniKomponenty& komponenta);

private:
    // The place the page stores: its window's for a page the author places, the place it was
    // given for one the program places itself.
    QPoint UlozeneMisto() const;

    TFont m_font;
    bool m_jePredloha = false;
    bool m_pohyblivy = true;
    bool m_nacitani = false;
    QPoint m_daneMisto; // the place given with the page's data
};

// The values of the page's property dialog that its OK checks: the name against the page's
// own, and the position and size as typed.
enum class TPoleStranky { Jmeno, X, Y, Sirka, Vyska };
struct TVstupStranky {
    QString PuvodniJmeno;
    bool Predloha = false;
    QString Jmeno;
    QString X;
    QString Y;
    QString Sirka;
    QString Vyska;
};
// Whether the test takes the name; otherwise the message why not.
using TKontrolaJmenaStranky = std::function<bool(const QString& jmeno, QString& zprava)>;
// A name other than the page's own (letter case aside) must pass the test's check; the master
// page keeps its name. Then the position and size, in that order, must be whole numbers, and
// the width and height at least 1.
std::optional<TProblemVstupu<TPoleStranky>> ZkontrolujVstupStranky(const TVstupStranky& vstup,
                                                                   const TKontrolaJmenaStranky& jmenoPlatne);
