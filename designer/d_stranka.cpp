#include "d_stranka.h"

#include "DockableFormUnit.h"
#include "Formatting.h"
#include "PuvodPresunu.h"
#include "UmisteniOken.h"
#include "TazeniRamu.h"
#include "Texty.h"
#include "UmisteniOken.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "EditorContext.h"
#include "d_schranka.h"
#include "d_selector.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "qxPopupMenu.h"

#include <QAction>
#include <QIcon>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// A component name: at most 32 characters, an ASCII letter or "_" first, then letters, digits
// and "_".
bool jeIdentifikator(const QString& s)
{
    if (s.isEmpty() || s.size() > 32)
        return false;
    auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; };
    if (!letter(s.front()))
        return false;
    return std::all_of(s.begin(), s.end(), [&](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

QString sJmenem(const QString& text, const QString& jmeno) { return QString(text).replace(QStringLiteral("%s"), jmeno); }

// Adds a text to a list kept sorted without regard to case, ignoring one it already holds.
void pridejSerazene(QStringList& seznam, const QString& text)
{
    auto it = std::lower_bound(seznam.begin(), seznam.end(), text, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    if (it == seznam.end() || it->compare(text, Qt::CaseInsensitive) != 0)
        seznam.insert(it, text);
}

// The page's child widgets in child order, the selector among them: the windowless components
// first, then the windowed ones, each group in its stacking order.
QList<QWidget*> detiStranky(const QWidget* page)
{
    QList<QWidget*> deti, okenni;
    for (QObject* o : page->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            (JeOkenniKomponenta(w) ? okenni : deti).append(w);
    return deti + okenni;
}

} // namespace

TdesignStranka::TdesignStranka(EditorContext& jadro, QWidget* parent) : TbaseStranka(parent), m_jadro(jadro)
{
    PosledniRozmery = geometry();
    SetUserMoveFormStyle(umfAnywhere);
    OnFormMoved = [this](QObject*) { PresunutiStranky(); };
    SledujRam(this);
    // Judged once the toolkit has taken the report in: the page stands at its new place then.
    m_sledovaniPresunu = new TSledovaniPresunu(this);
    connect(m_sledovaniPresunu, &TSledovaniPresunu::AutorPresunul, this, [this] { presunAutora(); },
            Qt::QueuedConnection);
    connect(m_sledovaniPresunu, &TSledovaniPresunu::SpravcePrevzal, this,
            [this](QPoint ram) { prevzetiSpravcem(ram); }, Qt::QueuedConnection);
    setProperty("HelpContext", 127);

    Selector = new TSelector(this);
    Selector->setGeometry(rect());
    Selector->show();

    m_akceVlastnostiKomponenty = new QAction(Texty::sVlastnostiKomponenty, this);
    m_akceVlastnostiKomponenty->setObjectName(QStringLiteral("Action_VlastnostiKomponenty"));
    m_akceVlastnostiKomponenty->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    m_akceVlastnostiKomponenty->setShortcutContext(Qt::WindowShortcut);
    // The theme is asked once, not for each of a long test's pages.
    static const bool maObrazek = QIcon::hasThemeIcon(QStringLiteral("document-properties"));
    if (maObrazek)
        m_akceVlastnostiKomponenty->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    connect(m_akceVlastnostiKomponenty, &QAction::triggered, this, [this] { VlastnostiKomponenty(); });
    addAction(m_akceVlastnostiKomponenty);
    UpdateAkce();
    // Grid, marks and frame colour are read when painting: a change of the settings only repaints.
    connect(&m_jadro.Signaly(), &TSignalyJadra::NastaveniNavrhuZmenena, this, [this] {
        update();
        Selector->update();
    });
    Komentare.append(sJmenem(Texty::sStrankaVytvorena, DateTimeToStr(LocalNow())));
    resize(420, 300);
}

TdesignStranka* TdesignStranka::predlohaTestu() const { return m_jadro.Dokument().DesignovaPredloha(); }

TdesignStranka::~TdesignStranka()
{
    // The move handler must not run for a page being torn down.
    OnFormMoved = nullptr;
}

TqxPopupMenu* TdesignStranka::PopupMenu_design() { return menu().Menu; }

TdesignStranka::TMenuStranky& TdesignStranka::menu()
{
    if (m_menu.Menu)
        return m_menu;
    TMenuStranky& m = m_menu;
    m.Menu = new TqxPopupMenu(this);
    m.Menu->setObjectName(QStringLiteral("PopupMenu_design"));
    auto akce = [this, &m](QAction*& a, const QString& jmeno, const QString& text, auto provest) {
        a = m.Menu->addAction(text);
        a->setObjectName(jmeno);
        connect(a, &QAction::triggered, this, provest);
    };
    akce(m.ZarovnatKeMrizce, QStringLiteral("Action_ZarovnatKeMrizce"), Texty::sZarovnatKeMrizce, [this] {
        Selector->AlignSelectedToGrid();
        oznacZmenu();
    });
    akce(m.PrenestDozadu, QStringLiteral("Action_PrenestDozadu"), Texty::sPrenestDozadu, [this] {
        Selector->SendSelectedToBack();
        oznacZmenu();
    });
    akce(m.PrenestDopredu, QStringLiteral("Action_PrenestDopredu"), Texty::sPrenestDopredu, [this] {
        Selector->BringSelectedToFront();
        oznacZmenu();
    });
    m.Menu->addSeparator();
    m.Menu->addAction(m_akceVlastnostiKomponenty);
    akce(m.PoradiKomponent, QStringLiteral("Action_PoradiKomponent"), Texty::sPoradiKomponent,
         [this] { PoradiKomponent(); });
    m.Menu->addSeparator();
    akce(m.VlastnostiStranky, QStringLiteral("Action_VlastnostiStranky"), Texty::sVlastnostiStranky,
         [this] { VlastnostiStranky(); });
    m.Menu->addSeparator();
    m.Upravy = m.Menu->AddSubMenu(Texty::sUpravy);
    m.Upravy->setObjectName(QStringLiteral("Action_UpravySubMenu"));
    // The theme's pictures where a standard one fits; the edit commands bring their own.
    for (auto [a, jmeno] : {std::pair{m.PrenestDozadu, "go-bottom"}, std::pair{m.PrenestDopredu, "go-top"}})
        if (QIcon::hasThemeIcon(QString::fromLatin1(jmeno)))
            a->setIcon(QIcon::fromTheme(QString::fromLatin1(jmeno)));
    UpdateAkce();
    return m;
}

void TdesignStranka::UpdateAkce()
{
    const bool vybrana = Selector && Selector->SelectedControl;
    m_akceVlastnostiKomponenty->setEnabled(vybrana);
    for (QAction* a : {m_menu.ZarovnatKeMrizce, m_menu.PrenestDozadu, m_menu.PrenestDopredu})
        if (a)
            a->setEnabled(vybrana);
}

void TdesignStranka::ZobrazMenu(const QPoint& globalPos)
{
    m_jadro.VratPaletuNaSipku();
    TMenuStranky& m = menu();
    UpdateAkce();
    m.Upravy->clear();
    for (QAction* a : m_jadro.AkceUprav()) {
        if (a)
            m.Upravy->addAction(a);
        else
            m.Upravy->addSeparator();
    }
    m.Menu->popup(globalPos);
}

int TdesignStranka::DalsiPoradiKomponenty() const
{
    // After the highest number rather than the count: numbers left with gaps (a component
    // deleted) must not hand out one that is taken.
    int nejvyssi = 0;
    for (const QWidget* w : detiStranky(this))
        nejvyssi = std::max(nejvyssi, PoradiKomponenty(w));
    return nejvyssi + 1;
}

void TdesignStranka::UsporadejKomponenty()
{
    // A windowless control is drawn on its page, under every windowed one, whatever the order
    // the author brought them forward in; the stacking follows the child order so that what the
    // page shows, hits and writes agree. The overlay stays above all.
    for (QWidget* w : detiStranky(this))
        if (w != Selector)
            w->raise();
    Selector->raise();
}

void TdesignStranka::prizpusobSelektor()
{
    if (Selector)
        Selector->setGeometry(rect());
}

void TdesignStranka::NactiStranku(TqxReader& reader)
{
    TFormUpdateGuard guard(*this);
    if (!JePredloha()) {
        QString heslo;
        (void)CtiZnackuHesla(reader, heslo);
    }
    NactiPolozky(reader, [this](TqxReader& r, const QString& kind) {
        QWidget* komponenta = nullptr;
        if (CreateDesignComponentByTag(r, kind, komponenta, this))
            komponenta->show();
    });
    UsporadejKomponenty();
    ApplyFormPosition();
    ApplyFormSize();
    prizpusobSelektor();
    update();
    PosledniKlientskaOblast = rect();
    nastavZmenena(false);
}

void TdesignStranka::UlozStranku(TqxWriter& writer)
{
    ZapisZaznam(writer, false, QString(), [this](TqxWriter& w) { ZapisKomponenty(w); });
    m_jadro.Dokument().StrankaUlozena(*this);
}

void TdesignStranka::ZapisKomponenty(TqxWriter& writer) const
{
    for (const QWidget* child : detiStranky(this))
        WriteDesignComponent(writer, child);
}

void TdesignStranka::nastavZmenena(bool zmenena)
{
    const bool obrat = m_zmenena != zmenena;
    m_zmenena = zmenena;
    ohlasPriznak();
    if (obrat)
        emit ZmenaPriznaku(zmenena);
}

void TdesignStranka::oznacZmenu() { m_jadro.Dokument().OznacStrankuZmenenou(*this); }

void TdesignStranka::ohlasPriznak() const
{
    m_jadro.NastavInformaci(4, m_zmenena ? Texty::sStrankaZmenena : Texty::sStrankaNezmenena);
}

void TdesignStranka::VytvorNahled(QPixmap& obrazek, bool sKomponentamiPredlohy)
{
    const std::uint8_t flags = PouzitZPredlohy;
    if (!sKomponentamiPredlohy)
        PouzitZPredlohy = 0;
    KresliNahled = true;
    Selector->hide();
    obrazek = grab();
    Selector->show();
    KresliNahled = false;
    PouzitZPredlohy = flags;
}

void TdesignStranka::PouzijPredlohu()
{
    TdesignStranka* predloha = predlohaTestu();
    const std::uint8_t f = PouzitZPredlohy;
    auto& v = Vlastni;
    // A part is given back when the master page no longer lends it.
    auto vratit = [&](bool drzi, std::uint8_t bit) { return drzi && (!predloha || !(f & bit)); };

    if ((f & mpPoziceAVelikost) && !v.DrziGeometrii) {
        v.Left = x();
        v.Top = y();
        v.Width = width();
        v.Height = height();
        v.FormPosition = FormPosition();
        v.FormSize = FormSize();
        v.Moveable = Pohyblivy();
        v.DrziGeometrii = true;
    } else if (vratit(v.DrziGeometrii, mpPoziceAVelikost)) {
        TFormUpdateGuard guard(*this);
        SetFormGeometry(QRect(v.Left, v.Top, v.Width, v.Height));
        SetFormPosition(v.FormPosition);
        SetFormSize(v.FormSize);
        NastavPohyblivost(v.Moveable);
        v.DrziGeometrii = false;
    }

    if ((f & mpTvar) && !v.DrziTvar) {
        v.FormShape = FormShape();
        v.Slope = Slope();
        v.ShowTitle = ShowTitle();
        v.DrziTvar = true;
    } else if (vratit(v.DrziTvar, mpTvar)) {
        TFormUpdateGuard guard(*this);
        SetFormShape(v.FormShape);
        SetSlope(v.Slope);
        SetShowTitle(v.ShowTitle);
        v.DrziTvar = false;
    }

    if ((f & mpFont) && !v.DrziFont) {
        v.Font = Font();
        v.DrziFont = true;
    } else if (vratit(v.DrziFont, mpFont)) {
        TFormUpdateGuard guard(*this);
        SetFont(v.Font);
        v.DrziFont = false;
    }

    if ((f & mpPozadi) && !v.DrziPozadi) {
        v.FormBackground = FormBackground();
        v.Color = Color();
        v.Gradient = BackgroundGradient();
        v.Picture = BackgroundBitmap();
        v.DrziPozadi = true;
    } else if (vratit(v.DrziPozadi, mpPozadi)) {
        TFormUpdateGuard guard(*this);
        SetFormBackground(v.FormBackground);
        SetColor(v.Color);
        SetBackgroundGradient(v.Gradient);
        SetBackgroundBitmap(v.Picture);
        v.DrziPozadi = false;
    }

    if (predloha && predloha != this)
        PrevezmiFormat(*predloha, f);
}

bool TdesignStranka::JePlatneJmenoKomponenty(const QString& jmeno, bool zobrazitHlaseni) const
{
    QString chyba;
    const bool podtrzitko = jmeno.startsWith(u'_');
    if (!jeIdentifikator(jmeno)) {
        chyba = Texty::sNeplatneJmenoKomponenty;
    } else if (JePredloha() && !podtrzitko) {
        chyba = Texty::sJmenoNaPredlozeMusiZacinat;
    } else if (!JePredloha() && podtrzitko) {
        chyba = Texty::sJmenoVyhrazenoPredloze;
    } else {
        const QString velke = jmeno.toUpper();
        for (const QWidget* child : detiStranky(this))
            if (child->objectName().toUpper() == velke) {
                chyba = Texty::sKomponentaUzNaStranceExistuje;
                break;
            }
    }
    if (chyba.isEmpty())
        return true;
    if (zobrazitHlaseni)
        ShowDlgMsg(sJmenem(chyba, jmeno), dmkError, dmbOK);
    return false;
}

QString TdesignStranka::UnikatniJmenoKomponenty(const QString& zaklad) const
{
    const QString prefix = JePredloha() ? QStringLiteral("_") + zaklad : zaklad;
    std::vector<long long> cisla;
    for (const QWidget* child : detiStranky(this)) {
        if (child == Selector || !child->objectName().startsWith(prefix))
            continue;
        const QString zbytek = child->objectName().mid(prefix.size());
        if (zbytek.isEmpty() || zbytek.size() > 9 ||
            !std::all_of(zbytek.begin(), zbytek.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        cisla.push_back(zbytek.toLongLong());
    }
    std::sort(cisla.begin(), cisla.end());
    long long n = 1;
    if (!cisla.empty() && cisla.front() <= 1) {
        size_t i = 1;
        while (i < cisla.size() && cisla[i] - cisla[i - 1] <= 1)
            ++i;
        n = cisla[i - 1] + 1;
    }
    return prefix + QString::number(n);
}

void TdesignStranka::NastavVkladanouKomponentu(const QString& zaklad)
{
    VkladanaKomponenta = zaklad;
    Selector->SetMode(zaklad.isEmpty() ? smNic : smVkladani);
}

QWidget* TdesignStranka::KomponentaVBode(const QPoint& bod) const
{
    const QList<QWidget*> deti = detiStranky(this);
    for (auto it = deti.rbegin(); it != deti.rend(); ++it)
        if (*it != Selector && !(*it)->isHidden() && (*it)->geometry().contains(bod))
            return *it;
    return nullptr;
}

int TdesignStranka::IndexKomponenty(const QWidget* control) const
{
    return static_cast<int>(detiStranky(this).indexOf(const_cast<QWidget*>(control)));
}

QWidget* TdesignStranka::DalsiKomponenta(const QWidget* od, bool dopredu) const
{
    const QList<QWidget*> deti = detiStranky(this);
    const int n = static_cast<int>(deti.size());
    if (n == 0)
        return nullptr;
    if (!od) {
        for (QWidget* w : deti)
            if (w != Selector)
                return w;
        return nullptr;
    }
    int start = static_cast<int>(deti.indexOf(const_cast<QWidget*>(od)));
    if (start < 0)
        start = dopredu ? n - 1 : 0;
    for (int i = (start + (dopredu ? 1 : n - 1)) % n; i != start; i = (i + (dopredu ? 1 : n - 1)) % n)
        if (deti[i] != Selector)
            return deti[i];
    return deti[start];
}

bool TdesignStranka::KlavesaDialogu(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    if (!(modifiers & Qt::ControlModifier)) {
        const bool dopredu = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        if (QWidget* dalsi = DalsiKomponenta(Selector->SelectedControl, dopredu))
            Selector->SelectControl(dalsi);
    }
    return true;
}

void TdesignStranka::SmazKomponentu()
{
    QWidget* vybrana = Selector->SelectedControl;
    if (!vybrana)
        return;
    {
        TFormUpdateGuard guard(*this);
        Selector->SelectControl(DalsiKomponenta(vybrana, true));
        if (Selector->SelectedControl == vybrana)
            Selector->SelectControl(nullptr);
        delete vybrana;
    }
    oznacZmenu();
}

void TdesignStranka::VyjmiKomponentu() { ::VyjmiKomponentu(*this); }
void TdesignStranka::KopirujKomponentu() { ::KopirujKomponentu(*this); }
void TdesignStranka::VlozKomponentu() { ::VlozKomponentu(*this); }

void TdesignStranka::VlastnostiKomponenty()
{
    QWidget* vybrana = Selector->SelectedControl;
    if (!vybrana)
        return;
    const int g = TSelector::HandleRadius + 1;
    const QRect oblast = vybrana->geometry().adjusted(-g, -g, g, g);
    if (Selector->EditSelectedProperties()) {
        Selector->SelectControl(vybrana);
        m_jadro.NastavInformaci(1, vybrana->objectName());
        Selector->InvalidateArea(oblast.left(), oblast.top(), oblast.left() + oblast.width(),
                                 oblast.top() + oblast.height());
        oznacZmenu();
    }
}

int TdesignStranka::VlastnostiStranky()
{
    OtevrenyDialog = true;
    // The dialog shows the page's own bounds as current ones; a cancelled dialog leaves the
    // record as it was.
    const TVlastniVzhled puvodni = Vlastni;
    if (!(PouzitZPredlohy & mpPoziceAVelikost)) {
        Vlastni.Left = x();
        Vlastni.Top = y();
        Vlastni.Width = width();
        Vlastni.Height = height();
    }
    const int vysledek = SpustDialogStranky();
    if (vysledek == mrOk) {
        oznacZmenu();
        Selector->SelectControl(Selector->SelectedControl);
        {
            TFormUpdateGuard guard(*this);
            ApplyFormPosition();
            ApplyFormSize();
        }
        if (!JePredloha())
            PouzijPredlohu();
    } else {
        Vlastni = puvodni;
    }
    OtevrenyDialog = false;
    update();
    return vysledek;
}

void TdesignStranka::seznamAkci(const QString& kod, QStringList& seznam) const
{
    seznam.clear();
    auto projdi = [&](const TAkceList& akce) {
        for (const auto& a : akce)
            if (a->Kod == kod)
                pridejSerazene(seznam, a->Parametr);
    };
    projdi(Akce);
    for (const QWidget* child : detiStranky(this)) {
        if (auto* b = qobject_cast<const TbaseButton*>(child))
            projdi(b->Akce);
        else if (auto* d = qobject_cast<const TbaseBudik*>(child))
            projdi(d->Akce);
    }
}

void TdesignStranka::SeznamKoncuStranky(QStringList& seznam) const { seznamAkci(QStringLiteral("kon"), seznam); }

void TdesignStranka::SeznamVolaniStranky(QStringList& seznam) const { seznamAkci(QStringLiteral("vol"), seznam); }

int TdesignStranka::PocetKoncuStranky() const
{
    QStringList s;
    SeznamKoncuStranky(s);
    return static_cast<int>(s.size());
}

int TdesignStranka::PocetVolaniStranky() const
{
    QStringList s;
    SeznamVolaniStranky(s);
    return static_cast<int>(s.size());
}

bool TdesignStranka::JeKonecStranky(const QString& jmeno) const
{
    QStringList s;
    SeznamKoncuStranky(s);
    return s.contains(jmeno, Qt::CaseInsensitive);
}

bool TdesignStranka::JeVolaniStranky(const QString& jmeno) const
{
    QStringList s;
    SeznamVolaniStranky(s);
    return s.contains(jmeno, Qt::CaseInsensitive);
}

void TdesignStranka::PresunutiStranky()
{
    if (VratitRozmery) {
        TFormUpdateGuard guard(*this);
        SetFormGeometry(PosledniRozmery);
        ApplyFormPosition();
        VratitRozmery = false;
        return;
    }
    TdesignStranka* predloha = predlohaTestu();
    if (predloha && predloha != this && !JePredloha() && (PouzitZPredlohy & mpPoziceAVelikost)) {
        if (ShowDlgMsg(Texty::sPresunutaStrankaPodlePredlohy, dmkWarning, dmbAnoNe) == mrYes) {
            PouzitZPredlohy &= static_cast<std::uint8_t>(~mpPoziceAVelikost);
            SetFormPosition(fpCustom);
            oznacZmenu();
            Vlastni.Left = x();
            Vlastni.Top = y();
            Vlastni.FormPosition = fpCustom;
        } else {
            TFormUpdateGuard guard(*this);
            MoveFrame(predloha->pos());
            SetFormPosition(predloha->FormPosition());
            ApplyFormPosition();
        }
        return;
    }
    if (FormPosition() != fpCustom) {
        if (ShowDlgMsg(Texty::sPresunutaStrankaAutomaticky, dmkWarning, dmbAnoNe) == mrYes) {
            SetFormPosition(fpCustom);
            oznacZmenu();
        } else {
            TFormUpdateGuard guard(*this);
            ApplyFormPosition();
        }
        return;
    }
    oznacZmenu();
}

bool TdesignStranka::MuzeZmenitVelikost()
{
    if (UpdateCount() > 0)
        return true;
    TdesignStranka* predloha = predlohaTestu();
    if (predloha && predloha != this && !JePredloha() && (PouzitZPredlohy & mpPoziceAVelikost)) {
        if (ShowDlgMsg(Texty::sVelikostStrankyPodlePredlohy, dmkWarning, dmbAnoNe) == mrYes) {
            SetFormSize(fsCustom);
            PouzitZPredlohy &= static_cast<std::uint8_t>(~mpPoziceAVelikost);
            oznacZmenu();
            SetFormPosition(fpCustom);
            return true;
        }
        VratitRozmery = true;
        return false;
    }
    if (FormSize() == fsFullScreen) {
        if (ShowDlgMsg(Texty::sVelikostStrankyPresObrazovku, dmkWarning, dmbAnoNe) == mrYes) {
            SetFormSize(fsCustom);
            oznacZmenu();
            return true;
        }
        VratitRozmery = true;
        return false;
    }
    return true;
}

namespace {

// The grid's dots as one tile of several steps, made once for a step and colour: drawn point by
// point, a page paid for every dot of the grid at every paint (a quarter of the editor's start).
const QPixmap& dlazdiceMrizky(int krok, const QColor& barva)
{
    static QPixmap dlazdice;
    static int dlazdiceKrok = 0;
    static QRgb dlazdiceBarva = 0;
    if (dlazdice.isNull() || dlazdiceKrok != krok || dlazdiceBarva != barva.rgba()) {
        const int kroku = std::max(1, 128 / krok);
        QImage obraz(kroku * krok, kroku * krok, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(Qt::transparent);
        const QRgb bod = qPremultiply(barva.rgba());
        for (int c = 0; c < kroku; ++c)
            for (int r = 0; r < kroku; ++r)
                obraz.setPixel(c * krok, r * krok, bod);
        dlazdice = QPixmap::fromImage(obraz);
        dlazdiceKrok = krok;
        dlazdiceBarva = barva.rgba();
    }
    return dlazdice;
}

} // namespace

void TdesignStranka::Paint(QPainter& painter)
{
    TbaseStranka::Paint(painter);
    const TNastaveniNavrhu& n = m_jadro.NastaveniNavrhu();
    const int g = n.VelikostMrizky;
    if (n.MrizkaZobrazena && !KresliNahled && g > 0) {
        // The dots from c * g to the last step inside the page, both ways.
        painter.drawTiledPixmap(QRect(0, 0, width() / g * g + 1, height() / g * g + 1),
                                dlazdiceMrizky(g, ToQColor(n.BarvaMrizky)));
    }

    TdesignStranka* predloha = predlohaTestu();
    if (!predloha || predloha == this || !(PouzitZPredlohy & mpKomponenty))
        return;
    // Pictures only: the master page's components stay on the master page.
    for (QWidget* w : detiStranky(predloha)) {
        const TDruhKomponenty druh = DruhKomponenty(w);
        const bool kresleny = druh == TDruhKomponenty::Napis || druh == TDruhKomponenty::Obrazek ||
                              druh == TDruhKomponenty::RTFText || druh == TDruhKomponenty::Budik;
        if (!kresleny || w->isHidden())
            continue;
        painter.save();
        painter.setClipRect(w->geometry());
        w->render(&painter, w->pos(), QRegion(), QWidget::DrawChildren);
        painter.restore();
        if (n.OznacovatKomponentyPredlohy)
            VykresliSachovnici(painter, w->geometry());
    }
    for (QWidget* w : detiStranky(predloha)) {
        auto* tlacitko = qobject_cast<TdesignButton*>(w);
        if (!tlacitko || w->isHidden())
            continue;
        painter.save();
        tlacitko->DrawOnCanvas(painter, w->geometry());
        painter.restore();
        if (n.OznacovatKomponentyPredlohy)
            VykresliSachovnici(painter, w->geometry());
    }
}

bool TdesignStranka::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (KlavesaDialogu(k->key(), k->modifiers()))
            return true;
    }
    return TbaseStranka::event(event);
}

void TdesignStranka::prevezmiRozmeryOdSystemu()
{
    prizpusobSelektor();
    PosledniKlientskaOblast = rect();
    PosledniRozmery = geometry();
}

void TdesignStranka::sledujTazeniRamu(bool velikost)
{
    (velikost ? m_tazeniZmeniloVelikost : m_tazeniPresunulo) = true;
    if (!m_tazeniRamu) {
        m_tazeniRamu = new QTimer(this);
        m_tazeniRamu->setInterval(40);
        connect(m_tazeniRamu, &QTimer::timeout, this, [this] {
            if (!DrziTlacitkoMysi())
                konecTazeniRamu();
        });
    }
    // The window manager may tell of the drag only once it has ended.
    if (!DrziTlacitkoMysi())
        QTimer::singleShot(0, this, [this] {
            if (m_tazeniPresunulo || m_tazeniZmeniloVelikost)
                konecTazeniRamu();
        });
    else if (!m_tazeniRamu->isActive())
        m_tazeniRamu->start();
}

void TdesignStranka::konecTazeniRamu()
{
    m_tazeniRamu->stop();
    ZapomenStiskNaRamu(this);
    const bool presunulo = m_tazeniPresunulo, velikost = m_tazeniZmeniloVelikost;
    m_tazeniPresunulo = m_tazeniZmeniloVelikost = false;
    if (velikost) {
        if (!MuzeZmenitVelikost()) {
            // Refused: the bounds of before come back.
            PresunutiStranky();
            return;
        }
        prijmiVelikost();
    }
    if (presunulo && UpdateCount() == 0)
        PresunutiStranky();
    else if (presunulo)
        PosledniRozmery = geometry();
}

bool TdesignStranka::tazeniRamu() const
{
    return m_tazeniPresunulo || m_tazeniZmeniloVelikost || StiskNaRamu(this);
}

void TdesignStranka::resizeEvent(QResizeEvent* event)
{
    TbaseStranka::resizeEvent(event);
    if (event->spontaneous() && UpdateCount() == 0) {
        // The author's resize by the frame is judged once the button is let go; any other the
        // window system reports is the window manager fitting the window: no question, no change.
        if (isVisible() && tazeniRamu()) {
            prizpusobSelektor();
            sledujTazeniRamu(true);
        } else {
            prevezmiRozmeryOdSystemu();
        }
        return;
    }
    // The toolkit asks the window system for the new size at the place it holds.
    PozadovanRam(pos());
    prijmiVelikost();
}

void TdesignStranka::prijmiVelikost()
{
    prizpusobSelektor();
    if (rect() != PosledniKlientskaOblast) {
        PosledniKlientskaOblast = rect();
        oznacZmenu();
    }
    PosledniRozmery = geometry();
    TFormUpdateGuard guard(*this);
    ApplyFormPosition();
}

void TdesignStranka::moveEvent(QMoveEvent* event)
{
    // Whose move it was the window manager's reports tell (presunAutora); the page itself follows
    // the drag of its body by its own mouse handling.
    if (event->spontaneous() && UpdateCount() == 0)
        PosledniRozmery = geometry();
    else if (!event->spontaneous())
        PozadovanRam(pos());
    TFormUpdateGuard guard(*this);
    TbaseStranka::moveEvent(event);
}

void TdesignStranka::PozadovanRam(const QPoint& ram)
{
    if (m_sledovaniPresunu)
        m_sledovaniPresunu->PozadavekProgramu(ram);
}

void TdesignStranka::presunAutora()
{
    // A move the program makes meanwhile is its own (reading the page, its dialog's OK).
    if (!isVisible() || UpdateCount() > 0) {
        PosledniRozmery = geometry();
        return;
    }
    // A manager that tells of the drag of the title bar while the button is held is answered
    // once, when it is let go.
    sledujTazeniRamu(false);
}

void TdesignStranka::prevzetiSpravcem(const QPoint& ramPredtim)
{
    if (!isVisible())
        return;
    // The page stands where it stood, or at its automatic place, whatever frame it has now.
    TFormUpdateGuard guard(*this);
    QPoint ram = ramPredtim;
    if (FormPosition() == fpCustom) {
        MoveFrame(ram);
    } else {
        ApplyFormPosition();
        ram = pos();
    }
    // The toolkit may not have been told where the manager put the window (a manager started
    // anew tells of no place): the window system is asked whatever the toolkit believes.
    // Asked again of the X server, naming the frame's corner: the toolkit counts the frame by the
    // widths it last took, stale while the window is taken into its new frame, and a page placed
    // before it first showed is kept by its client's corner (a title bar off with stale ones).
    if (QWindow* okno = windowHandle()) {
        okno->setFramePosition(ram);
        PozadejRamNa(this, ram);
        PozadovanRam(ram);
    }
    PosledniRozmery = geometry();
}

void TdesignStranka::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // Wherever the page was placed before it first shows (a new page, a page read from its
        // record), the place is its frame's: the title bar stands there, on the screen. A page
        // placed again before it shows (its automatic place counted anew with a frame learnt
        // meanwhile) stands where the program asked for last, which the page's own position does
        // not tell until the window system has answered, under a manager that tells no frames.
        const QWindow* okno = testAttribute(Qt::WA_WState_Created) ? windowHandle() : nullptr;
        const QPoint ram = okno && SpravceBezRozsireni() ? okno->framePosition() : pos();
        SetFramePosition(this, ram);
        PozadovanRam(ram);
    }
    TbaseStranka::showEvent(event);
    prizpusobSelektor();
    // A page the program shows with its notifications suppressed (UpdateCount raised) is not
    // reported either.
    if (UpdateCount() == 0 && !JePredloha() && !EditaceSablony && !OtevrenyDialog)
        m_jadro.UpdateViditelnostStranky(this, true);
}

void TdesignStranka::hideEvent(QHideEvent* event)
{
    if (m_tazeniRamu)
        m_tazeniRamu->stop();
    m_tazeniPresunulo = m_tazeniZmeniloVelikost = false;
    TbaseStranka::hideEvent(event);
    if (UpdateCount() == 0 && !JePredloha() && !EditaceSablony && !OtevrenyDialog)
        m_jadro.UpdateViditelnostStranky(this, false);
}

void TdesignStranka::closeEvent(QCloseEvent* event)
{
    bool zavrit = true;
    if (JePredloha()) {
        ShowDlgMsg(Texty::sPredlohuNelzeZavrit, dmkWarning, dmbOK);
        zavrit = false;
    }
    if (EditaceSablony) {
        ShowDlgMsg(Texty::sSablonuNelzeZavrit, dmkWarning, dmbOK);
        zavrit = false;
    }
    if (zavrit)
        event->accept();
    else
        event->ignore();
}

void TdesignStranka::changeEvent(QEvent* event)
{
    TbaseStranka::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        aktivace();
}

void TdesignStranka::aktivace()
{
    Selector->raise();
    Selector->setFocus();
    if (m_jadro.AktivniStranka != this) {
        m_jadro.AktivniStranka = this;
        m_jadro.VratPaletuNaSipku();
        m_jadro.NastavInformaci(0, Name());
        if (!JePredloha())
            m_jadro.UpdateVybranouStrankuVSeznamu();
        m_jadro.NastavInformaci(1, Selector->SelectedControl ? Selector->SelectedControl->objectName() : QString());
    }
    ohlasPriznak();
}
