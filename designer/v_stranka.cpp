/*
 * The page property dialog: it builds the tabs "Základní", "Vzhled", "Akce" and "Komentáře", takes
 * a copy of a page's data in NactiVlastnosti, and writes that copy back in OKBtnClick only after
 * ZkontrolujVstupStranky finds no problem. Plain fields hold position, size, caption, shape and
 * comments, while the font, gradient and picture are edited straight in the copy m_data, so Storno
 * drops them with the rest. Every change of a choice runs obnov, which derives each field's
 * enabled or read-only state from the current choices and the "from master page" boxes.
 * NactiVlastnosti must run before the dialog is shown, because OKBtnClick works on the page it
 * stored.
 */
#include "v_stranka.h"

#include "EditorContext.h"
#include "Formatting.h"
#include "b_IO.h"
#include "b_utils.h"
#include "d_utils.h"
#include "SysUtils.h"
#include "Texty.h"
#include "dlgMsgUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "qxSelectGradientDialog.h"
#include "qxSelectPictureDialog.h"
#include "UmisteniOken.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One of the nine placement buttons on the miniature screen: its object name, its hint, and its
// cell in the 3 x 3 grid.
struct TPoziceTlacitka {
    const char* jmeno;
    const QString* hint;
    // Row and column in the 3 x 3 grid; for example, top right sits at 0, 2 and the centre at 1,
    // 1.
    int radek, sloupec; // laid out as on a screen
};

// In the order of TFormPosition from fpTopLeft to fpCenter.
const std::array<TPoziceTlacitka, 9> kPozice = {{
    {"btnUmisteniStrankyTopLeft", &Texty::sHintTopLeft, 0, 0},
    {"btnUmisteniStrankyTop", &Texty::sHintTop, 0, 1},
    {"btnUmisteniStrankyTopRight", &Texty::sHintTopRight, 0, 2},
    {"btnUmisteniStrankyRight", &Texty::sHintRight, 1, 2},
    {"btnUmisteniStrankyBottomRight", &Texty::sHintBottomRight, 2, 2},
    {"btnUmisteniStrankyBottom", &Texty::sHintBottom, 2, 1},
    {"btnUmisteniStrankyBottomLeft", &Texty::sHintBottomLeft, 2, 0},
    {"btnUmisteniStrankyLeft", &Texty::sHintLeft, 1, 0},
    {"btnUmisteniStrankyCenter", &Texty::sHintCenter, 1, 1},
}};

// The speed buttons' order and the shapes they stand for.
constexpr std::array<TFormShape, 4> kTvary = {fshpRectangle, fshpRoundRect, fshpOctagon, fshpEllipse};

// A 24 x 16 picture of a page shape, filled navy with a black outline; any value that is not a
// rounded rectangle, octagon or ellipse is drawn as a plain rectangle.
QIcon ikonaTvaru(TFormShape tvar)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    // Spans 1.5 to 22.5 across and 1.5 to 14.5 down, leaving room inside the pixmap for the
    // antialiased outline.
    const QRectF r(1.5, 1.5, 21, 13);
    switch (tvar) {
    case fshpRoundRect: p.drawRoundedRect(r, 5, 5); break;
    case fshpEllipse: p.drawEllipse(r); break;
    case fshpOctagon: {
        // Each corner is cut by 4 on both axes (5.5 − 1.5 and 22.5 − 18.5).
        const QPointF body[] = {{5.5, 1.5}, {18.5, 1.5}, {22.5, 5.5}, {22.5, 10.5},
                                {18.5, 14.5}, {5.5, 14.5}, {1.5, 10.5}, {1.5, 5.5}};
        p.drawPolygon(body, 8);
        break;
    }
    default: p.drawRect(r); break;
    }
    return QIcon(pixmap);
}

} // namespace

// Help context 127; the controls are built first, then tied together, then preset, so that obnov
// finds every widget it touches.
Tv_stranka_dlg::Tv_stranka_dlg(EditorContext& jadro, QWidget* parent)
    : Tv_dialog_komponenty(Texty::sStrankaTitulek, 127, parent), m_jadro(jadro)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("v_stranka_dlg"));
    vytvorZalozkuZakladni();
    vytvorZalozkuVzhled();
    tabAkce = PridejZalozku(Texty::sZalozkaAkce, QStringLiteral("tabAkce"));
    vytvorZalozkuKomentare();

    // Each call binds exactly these buttons into one choice, so placement, size, background kind
    // and picture placement never unset one another.
    VylucujiSe(this, {rdbUmisteniNastavene, rdbUmisteniAutomaticke});
    VylucujiSe(this, {rdbVelikostNastavena, rdbVelikostCelaObrazovka});
    VylucujiSe(this, {rdbPozadiJednobarevne, rdbPozadiPrechod, rdbPozadiObrazek});
    VylucujiSe(this, {rdbUmisteniObrazku[0], rdbUmisteniObrazku[1], rdbUmisteniObrazku[2]});
    propojOvladani();

    // A new dialog: set placement, a single colour, the rectangle.
    nastavUmisteni(fpCustom);
    nastavVelikost(fsCustom);
    nastavPozadi(fbSingleColor);
    nastavTvar(fshpRectangle);
    // The master-page group is offered only above the beginner level; NactiVlastnosti hides it
    // again for a master page itself.
    GroupBoxZPredlohyPouzit->setVisible(m_jadro.UrovenOvladani > uoZacatecnik);
    PageControl1->setCurrentWidget(tabVzhled);
    // Brings the enabled states in line with the presets before any page is loaded.
    obnov();
}

// The left column holds the base fields, the placement and size groups side by side, and the
// fixed-placement box; the right column holds the master-page group, aligned to the top.
void Tv_stranka_dlg::vytvorZalozkuZakladni()
{
    tabZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("tabZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(tabZakladni->layout());
    auto* vlevo = new QVBoxLayout;
    auto* radek = new QHBoxLayout;
    radek->addLayout(vlevo, 1);
    zl->addLayout(radek);
    // Passing false for visibility leaves out "Viditelná", since a page takes no such box.
    PridejZakladniPole(vlevo, true, false);
    vytvorSkupinuPredlohy();
    vytvorSkupinuUmisteni();
    ckbPevneUmisteni = NovyCheckBox(tabZakladni, QStringLiteral("ckbPevneUmisteni"), Texty::sPevneUmisteni);
    vytvorSkupinuVelikosti();

    auto* skupiny = new QHBoxLayout;
    skupiny->addWidget(GroupBoxUmisteni);
    skupiny->addWidget(RadioGroupVelikost);
    vlevo->addLayout(skupiny);
    vlevo->addWidget(ckbPevneUmisteni);
    vlevo->addStretch();
    radek->addWidget(GroupBoxZPredlohyPouzit, 0, Qt::AlignTop);
}

// Every click on any of the five boxes runs predlohaClick, which may put the page's own values
// back into the fields.
void Tv_stranka_dlg::vytvorSkupinuPredlohy()
{
    GroupBoxZPredlohyPouzit = v_dlg::Prvek<QGroupBox>(tabZakladni, "GroupBoxZPredlohyPouzit", Texty::sZPredlohyPouzit);
    ckbPouzitVelikost = NovyCheckBox(GroupBoxZPredlohyPouzit, QStringLiteral("ckbPouzitVelikost"),
                                     QStringLiteral("velikost a umístění"));
    ckbPouzitTvar = NovyCheckBox(GroupBoxZPredlohyPouzit, QStringLiteral("ckbPouzitTvar"), QStringLiteral("tvar"));
    ckbPouzitPismo = NovyCheckBox(GroupBoxZPredlohyPouzit, QStringLiteral("ckbPouzitPismo"), QStringLiteral("písmo"));
    ckbPouzitPozadi = NovyCheckBox(GroupBoxZPredlohyPouzit, QStringLiteral("ckbPouzitPozadi"), QStringLiteral("pozadí"));
    ckbPouzitKomponenty = NovyCheckBox(GroupBoxZPredlohyPouzit, QStringLiteral("ckbPouzitKomponenty"),
                                       QStringLiteral("komponenty"));
    auto* pl = new QVBoxLayout(GroupBoxZPredlohyPouzit);
    for (QCheckBox* c : {ckbPouzitVelikost, ckbPouzitTvar, ckbPouzitPismo, ckbPouzitPozadi, ckbPouzitKomponenty}) {
        pl->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { predlohaClick(); });
    }
}

// The placement buttons get the ids i + 1, so checkedId is read as the TFormPosition value in
// OKBtnClick, and nastavUmisteni indexes back with pozice − 1. For example, the centre is index 8
// and id 9.
void Tv_stranka_dlg::vytvorSkupinuUmisteni()
{
    GroupBoxUmisteni = v_dlg::Prvek<QGroupBox>(tabZakladni, "GroupBoxUmisteni", Texty::sUmisteniStranky);
    rdbUmisteniNastavene = v_dlg::Prvek<QRadioButton>(GroupBoxUmisteni, "rdbUmisteniNastavene", QStringLiteral("nastavené"));
    rdbUmisteniAutomaticke =
        v_dlg::Prvek<QRadioButton>(GroupBoxUmisteni, "rdbUmisteniAutomaticke", QStringLiteral("automatické"));
    auto* obrazovka = new QFrame(GroupBoxUmisteni);
    obrazovka->setFrameShape(QFrame::Panel);
    obrazovka->setFrameShadow(QFrame::Sunken);
    obrazovka->setStyleSheet(QStringLiteral("QFrame { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                            "stop:0 #000080, stop:1 #1084d0); }"));
    auto* mrizka = new QGridLayout(obrazovka);
    mrizka->setSpacing(2);
    m_umisteni = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        const TPoziceTlacitka& t = kPozice[static_cast<size_t>(i)];
        auto* b = new QToolButton(obrazovka);
        b->setObjectName(QString::fromLatin1(t.jmeno));
        b->setToolTip(Napoveda(Texty::sUmisteniStrankyHint + *t.hint));
        b->setCheckable(true);
        b->setFixedSize(18, 14);
        m_umisteni->addButton(b, i + 1);
        mrizka->addWidget(b, t.radek, t.sloupec);
        btnUmisteni[static_cast<size_t>(i)] = b;
    }
    // The centre is preset so that automatic placement starts with a position checked.
    btnUmisteni[8]->setChecked(true);
    auto* ul = new QGridLayout(GroupBoxUmisteni);
    ul->addWidget(rdbUmisteniNastavene, 0, 0);
    ul->addWidget(rdbUmisteniAutomaticke, 1, 0);
    ul->addWidget(obrazovka, 0, 1, 2, 1);
}

void Tv_stranka_dlg::vytvorSkupinuVelikosti()
{
    RadioGroupVelikost = v_dlg::Prvek<QGroupBox>(tabZakladni, "RadioGroupVelikost", Texty::sVelikostStranky);
    rdbVelikostNastavena = v_dlg::Prvek<QRadioButton>(RadioGroupVelikost, "rdbVelikostNastavena", QStringLiteral("nastavená"));
    rdbVelikostCelaObrazovka = v_dlg::Prvek<QRadioButton>(RadioGroupVelikost, "rdbVelikostCelaObrazovka",
                                                          QStringLiteral("přes celou obrazovku"));
    auto* vl = new QVBoxLayout(RadioGroupVelikost);
    vl->addWidget(rdbVelikostNastavena);
    vl->addWidget(rdbVelikostCelaObrazovka);
}

// The grid rows hold the title-bar box, the caption with the font button, the background group and
// the shape group; the stretch on row 4 keeps them at the top.
void Tv_stranka_dlg::vytvorZalozkuVzhled()
{
    tabVzhled = PridejZalozku(Texty::sZalozkaVzhled, QStringLiteral("tabVzhled"));
    ckbTitulkovyPruh = NovyCheckBox(tabVzhled, QStringLiteral("ckbTitulkovyPruh"), Texty::sTitulkovyPruh);
    edtNadpis = v_dlg::Prvek<TqxEdit>(tabVzhled, "edtNadpis");
    FontBtn = v_dlg::Prvek<QPushButton>(tabVzhled, "FontBtn", QStringLiteral("Písmo"));
    vytvorSkupinuPozadi();
    vytvorSkupinuTvaru();

    auto* vz = new QGridLayout;
    static_cast<QVBoxLayout*>(tabVzhled->layout())->addLayout(vz);
    vz->addWidget(ckbTitulkovyPruh, 0, 0, 1, 2);
    vz->addWidget(edtNadpis, 1, 0);
    vz->addWidget(FontBtn, 1, 1);
    vz->addWidget(GroupBoxPozadi, 2, 0, 1, 2);
    vz->addWidget(GroupBoxTvarFormulare, 3, 0, 1, 2);
    vz->setRowStretch(4, 1);
}

// The three picture-placement radios sit in their own box; index 0, 1 and 2 match centred, tiled
// and stretched in nastavPozadi and OKBtnClick.
void Tv_stranka_dlg::vytvorSkupinuPozadi()
{
    GroupBoxPozadi = v_dlg::Prvek<QGroupBox>(tabVzhled, "GroupBoxPozadi", Texty::sPozadiStranky);
    rdbPozadiJednobarevne = v_dlg::Prvek<QRadioButton>(GroupBoxPozadi, "rdbPozadiJednobarevne", QStringLiteral("jednobarevné"));
    rdbPozadiPrechod = v_dlg::Prvek<QRadioButton>(GroupBoxPozadi, "rdbPozadiPrechod", QStringLiteral("barevný přechod"));
    rdbPozadiObrazek = v_dlg::Prvek<QRadioButton>(GroupBoxPozadi, "rdbPozadiObrazek", QStringLiteral("obrázek"));
    btnVyberBarvyPozadi = v_dlg::Prvek<QPushButton>(GroupBoxPozadi, "btnVyberBarvyPozadi", QStringLiteral("Barva"));
    btnVyberBarvyPozadi->setIcon(PaletteGlyph());
    PozadiColorSample = MakeColorSample(GroupBoxPozadi, QStringLiteral("PozadiColorSample"), QString(), QSize(45, 24),
                                        [this] {
                                            // The sample opens the colour dialog only while the
                                            // colour button is enabled, so a background taken from
                                            // the master page cannot be changed through the
                                            // sample.
                                            if (btnVyberBarvyPozadi->isEnabled())
                                                BarvaClick();
                                        });
    btnVyberPrechoduPozadi = v_dlg::Prvek<QPushButton>(GroupBoxPozadi, "btnVyberPrechoduPozadi", QStringLiteral("Bar. přechod"));
    btnVyberObrazkuPozadi = v_dlg::Prvek<QPushButton>(GroupBoxPozadi, "btnVyberObrazkuPozadi", QStringLiteral("Obrázek"));
    RadioGroupUmisteniObrazku =
        v_dlg::Prvek<QGroupBox>(GroupBoxPozadi, "RadioGroupUmisteniObrazku", Texty::sUmisteniObrazku);
    auto* uo = new QVBoxLayout(RadioGroupUmisteniObrazku);
    const std::array<QString, 3> umisteni = {QStringLiteral("ve středu"), QStringLiteral("dlaždice"),
                                             QStringLiteral("roztáhnout")};
    for (size_t i = 0; i < 3; ++i) {
        rdbUmisteniObrazku[i] = new QRadioButton(umisteni[i], RadioGroupUmisteniObrazku);
        rdbUmisteniObrazku[i]->setObjectName(QStringLiteral("rdbUmisteniObrazku%1").arg(i));
        uo->addWidget(rdbUmisteniObrazku[i]);
    }
    rdbUmisteniObrazku[0]->setChecked(true);
    auto* bl = new QGridLayout(GroupBoxPozadi);
    bl->addWidget(rdbPozadiJednobarevne, 0, 0);
    bl->addWidget(btnVyberBarvyPozadi, 0, 1);
    bl->addWidget(PozadiColorSample, 0, 2);
    bl->addWidget(rdbPozadiPrechod, 1, 0);
    bl->addWidget(btnVyberPrechoduPozadi, 1, 1);
    bl->addWidget(rdbPozadiObrazek, 2, 0);
    bl->addWidget(btnVyberObrazkuPozadi, 2, 1);
    bl->addWidget(RadioGroupUmisteniObrazku, 0, 3, 3, 1);
}

// The group ids 0 to 3 of the shape buttons index kTvary, both here and in the click handler.
void Tv_stranka_dlg::vytvorSkupinuTvaru()
{
    GroupBoxTvarFormulare = v_dlg::Prvek<QGroupBox>(tabVzhled, "GroupBoxTvarFormulare", Texty::sTvarStranky);
    GroupBoxTvarFormulare->setToolTip(Texty::sHintObdelnik);
    m_tvary = new QButtonGroup(this);
    static const char* const jmenaTvaru[4] = {"btnTvarObdelnik", "btnTvarZaobleny", "btnTvarZkoseny", "btnTvarElipsa"};
    const std::array<const QString*, 4> hintyTvaru = {&Texty::sHintObdelnik, &Texty::sHintZaobleny,
                                                      &Texty::sHintZkoseny, &Texty::sHintElipsa};
    auto* tl = new QHBoxLayout(GroupBoxTvarFormulare);
    for (size_t i = 0; i < 4; ++i) {
        auto* b = new QToolButton(GroupBoxTvarFormulare);
        b->setObjectName(QString::fromLatin1(jmenaTvaru[i]));
        b->setToolTip(Napoveda(*hintyTvaru[i]));
        b->setCheckable(true);
        b->setIcon(ikonaTvaru(kTvary[i]));
        b->setIconSize(QSize(24, 16));
        m_tvary->addButton(b, static_cast<int>(i));
        tl->addWidget(b);
        btnTvar[i] = b;
    }
    lblNastaveni = v_dlg::Prvek<QLabel>(GroupBoxTvarFormulare, "lblNastaveni", Texty::sZaobleniRohu);
    edtNastaveni = v_dlg::Prvek<QSpinBox>(GroupBoxTvarFormulare, "edtNastaveni");
    // A stored slope outside 1 to 255 shows clamped into this range; OKBtnClick keeps the stored
    // value unless the author moves the spin.
    edtNastaveni->setRange(1, 255);
    tl->addWidget(lblNastaveni);
    tl->addWidget(edtNastaveni);
    tl->addStretch();
}

void Tv_stranka_dlg::vytvorZalozkuKomentare()
{
    tabKomentare = PridejZalozku(Texty::sZalozkaKomentare, QStringLiteral("tabKomentare"));
    MemoKomentare = v_dlg::Prvek<QPlainTextEdit>(tabKomentare, "MemoKomentare");
    auto* kl = static_cast<QVBoxLayout*>(tabKomentare->layout());
    kl->addWidget(new QLabel(Texty::sKomentareKeStrance, tabKomentare));
    kl->addWidget(MemoKomentare, 1);
}

// Only some of the exclusive radios are connected, because toggled fires on both checking and
// unchecking. Any change of a pair, or of the background triple, toggles one of the connected
// buttons; for example, going from gradient to picture unchecks rdbPozadiPrechod.
void Tv_stranka_dlg::propojOvladani()
{
    auto zmena = [this] { obnov(); };
    connect(rdbUmisteniNastavene, &QRadioButton::toggled, this, zmena);
    connect(rdbVelikostNastavena, &QRadioButton::toggled, this, zmena);
    connect(rdbPozadiJednobarevne, &QRadioButton::toggled, this, zmena);
    connect(rdbPozadiPrechod, &QRadioButton::toggled, this, zmena);
    connect(ckbTitulkovyPruh, &QCheckBox::toggled, this, zmena);
    // The id indexes kTvary; choosing any shape but the rectangle clears the title bar.
    connect(m_tvary, &QButtonGroup::idClicked, this, [this](int id) {
        nastavTvar(kTvary[static_cast<size_t>(id)]);
        // Only the rectangle has a title bar.
        if (id != 0)
            ckbTitulkovyPruh->setChecked(false);
        obnov();
    });
    connect(FontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(); });
    connect(btnVyberBarvyPozadi, &QPushButton::clicked, this, [this] { BarvaClick(); });
    connect(btnVyberPrechoduPozadi, &QPushButton::clicked, this, [this] { PrechodClick(); });
    connect(btnVyberObrazkuPozadi, &QPushButton::clicked, this, [this] { ObrazekClick(); });
}

Tv_stranka_dlg::~Tv_stranka_dlg() = default;

// A shape missing from kTvary leaves the current check unchanged.
void Tv_stranka_dlg::nastavTvar(TFormShape t)
{
    for (size_t i = 0; i < 4; ++i)
        if (kTvary[i] == t)
            btnTvar[i]->setChecked(true);
}

// With no shape button checked, checkedId is −1 and the rectangle is reported.
TFormShape Tv_stranka_dlg::tvar() const
{
    const int id = m_tvary->checkedId();
    return id < 0 ? fshpRectangle : kTvary[static_cast<size_t>(id)];
}

// The picture kinds set both the kind and its placement radio; any other value, fbSingleColor
// included, selects a single colour.
void Tv_stranka_dlg::nastavPozadi(TFormBackground pozadi)
{
    switch (pozadi) {
    case fbGradient: rdbPozadiPrechod->setChecked(true); break;
    case fbCenterBitmap: rdbPozadiObrazek->setChecked(true); rdbUmisteniObrazku[0]->setChecked(true); break;
    case fbTiledBitmap: rdbPozadiObrazek->setChecked(true); rdbUmisteniObrazku[1]->setChecked(true); break;
    case fbStretchBitmap: rdbPozadiObrazek->setChecked(true); rdbUmisteniObrazku[2]->setChecked(true); break;
    default: rdbPozadiJednobarevne->setChecked(true); break;
    }
}

// fpCustom or any value past fpCenter selects set placement; otherwise the button at pozice − 1 is
// checked, matching the ids given in vytvorSkupinuUmisteni.
void Tv_stranka_dlg::nastavUmisteni(TFormPosition pozice)
{
    if (pozice == fpCustom || pozice > fpCenter) {
        rdbUmisteniNastavene->setChecked(true);
    } else {
        rdbUmisteniAutomaticke->setChecked(true);
        btnUmisteni[static_cast<size_t>(pozice) - 1]->setChecked(true);
    }
}

void Tv_stranka_dlg::nastavVelikost(TFormSize velikost)
{
    (velikost == fsFullScreen ? rdbVelikostCelaObrazovka : rdbVelikostNastavena)->setChecked(true);
}

// Called after every relevant change and on load. Each part taken from the master page locks its
// controls. X and Y can be edited only with set placement, width and height only when the page is
// not full screen, and the placement buttons work only for automatic placement.
void Tv_stranka_dlg::obnov()
{
    // Placement and size, unless the master page decides them.
    const bool velikostZPredlohy = ckbPouzitVelikost->isChecked();
    const bool automaticke = rdbUmisteniAutomaticke->isChecked();
    const bool celaObrazovka = rdbVelikostCelaObrazovka->isChecked();
    // Fields become read-only rather than disabled, so their values stay readable.
    auto editovatelne = [](TqxEdit* e, bool ano) { ano ? ZrusJenProCteni(e) : NastavJenProCteni(e); };
    editovatelne(edtX, !velikostZPredlohy && !automaticke);
    editovatelne(edtY, !velikostZPredlohy && !automaticke);
    editovatelne(edtSirka, !velikostZPredlohy && !celaObrazovka);
    editovatelne(edtVyska, !velikostZPredlohy && !celaObrazovka);
    for (QWidget* w : {static_cast<QWidget*>(rdbUmisteniNastavene), static_cast<QWidget*>(rdbUmisteniAutomaticke),
                       static_cast<QWidget*>(RadioGroupVelikost), static_cast<QWidget*>(ckbPevneUmisteni)})
        w->setEnabled(!velikostZPredlohy);
    for (QToolButton* b : btnUmisteni)
        b->setEnabled(!velikostZPredlohy && automaticke);

    // Shape and title.
    const bool tvarZPredlohy = ckbPouzitTvar->isChecked();
    const TFormShape t = tvar();
    for (QToolButton* b : btnTvar)
        b->setEnabled(!tvarZPredlohy);
    // Only the rounded rectangle and the octagon use the corner value; its label and hint switch
    // between rounding and cutting.
    const bool rohy = t == fshpRoundRect || t == fshpOctagon;
    lblNastaveni->setVisible(rohy);
    edtNastaveni->setVisible(rohy);
    lblNastaveni->setText(t == fshpOctagon ? Texty::sZkoseniRohu : Texty::sZaobleniRohu);
    edtNastaveni->setToolTip(t == fshpOctagon ? Texty::sZkoseniRohuHint : Texty::sZaobleniRohuHint);
    // Read-only, not disabled, so a corner value from the master page still shows.
    edtNastaveni->setReadOnly(tvarZPredlohy);
    // A title bar is possible only on a rectangle, and the caption can be edited only while the
    // title bar is on.
    ckbTitulkovyPruh->setEnabled(!tvarZPredlohy && t == fshpRectangle);
    editovatelne(edtNadpis, ckbTitulkovyPruh->isChecked());

    FontBtn->setEnabled(!ckbPouzitPismo->isChecked());

    // Background: only the chosen kind's own button works.
    const bool pozadiZPredlohy = ckbPouzitPozadi->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(rdbPozadiJednobarevne), static_cast<QWidget*>(rdbPozadiPrechod),
                       static_cast<QWidget*>(rdbPozadiObrazek), static_cast<QWidget*>(btnVyberBarvyPozadi)})
        w->setEnabled(!pozadiZPredlohy);
    // The colour button follows only the master-page box, while the gradient and picture buttons
    // and the placement group also need their own kind chosen.
    btnVyberPrechoduPozadi->setEnabled(!pozadiZPredlohy && rdbPozadiPrechod->isChecked());
    btnVyberObrazkuPozadi->setEnabled(!pozadiZPredlohy && rdbPozadiObrazek->isChecked());
    RadioGroupUmisteniObrazku->setEnabled(!pozadiZPredlohy && rdbPozadiObrazek->isChecked());
}

// Every click re-applies every part whose "from master page" box is off and whose own values the
// page keeps (the Drzi flags), overwriting what the fields show for that part. Checked parts are
// left as they are. The font, gradient and picture have no field, so they go straight into m_data.
void Tv_stranka_dlg::predlohaClick()
{
    const TVlastniVzhled& v = m_data.Vlastni;
    if (!ckbPouzitVelikost->isChecked() && v.DrziGeometrii) {
        edtX->setText(QString::number(v.Left));
        edtY->setText(QString::number(v.Top));
        edtSirka->setText(QString::number(v.Width));
        edtVyska->setText(QString::number(v.Height));
        nastavUmisteni(v.FormPosition);
        nastavVelikost(v.FormSize);
        ckbPevneUmisteni->setChecked(!v.Moveable);
    }
    if (!ckbPouzitTvar->isChecked() && v.DrziTvar) {
        nastavTvar(v.FormShape);
        edtNastaveni->setValue(v.Slope);
        ckbTitulkovyPruh->setChecked(v.ShowTitle);
    }
    if (!ckbPouzitPismo->isChecked() && v.DrziFont)
        m_data.Font = v.Font;
    if (!ckbPouzitPozadi->isChecked() && v.DrziPozadi) {
        nastavPozadi(v.FormBackground);
        m_data.Color = v.Color;
        PozadiColorSample->SetBackgroundColor(v.Color);
        m_data.BackgroundGradient = v.Gradient;
        m_data.BackgroundBitmap = v.Picture;
    }
    obnov();
}

// Stores the page for OKBtnClick and fills every field from the copy m_data, then sets the
// master-page boxes from the PouzitZPredlohy bits.
void Tv_stranka_dlg::NactiVlastnosti(TbaseStranka* stranka)
{
    m_stranka = stranka;
    StrankaProAkce = stranka;
    m_data = stranka->DataStranky();
    NactiZaklad(*stranka, true);
    edtJmeno->setText(stranka->Name());
    edtX->setText(QString::number(m_data.Left));
    edtY->setText(QString::number(m_data.Top));
    edtSirka->setText(QString::number(m_data.Width));
    edtVyska->setText(QString::number(m_data.Height));
    nastavUmisteni(m_data.FormPosition);
    ckbPevneUmisteni->setChecked(!m_data.Moveable);
    nastavVelikost(m_data.FormSize);
    edtNadpis->setText(m_data.Caption);
    nastavPozadi(m_data.FormBackground);
    PozadiColorSample->SetBackgroundColor(m_data.Color);
    edtNastaveni->setValue(m_data.Slope);
    // The value the spin shows after clamping, which OKBtnClick compares against.
    m_nactenySklon = edtNastaveni->value();
    ckbTitulkovyPruh->setChecked(m_data.ShowTitle);
    nastavTvar(m_data.FormShape);
    ckbPouzitVelikost->setChecked(PouzivaPredlohu(m_data.PouzitZPredlohy, TPouzitiPredlohy::PoziceAVelikost));
    ckbPouzitTvar->setChecked(PouzivaPredlohu(m_data.PouzitZPredlohy, TPouzitiPredlohy::Tvar));
    ckbPouzitPismo->setChecked(PouzivaPredlohu(m_data.PouzitZPredlohy, TPouzitiPredlohy::Font));
    ckbPouzitPozadi->setChecked(PouzivaPredlohu(m_data.PouzitZPredlohy, TPouzitiPredlohy::Pozadi));
    ckbPouzitKomponenty->setChecked(PouzivaPredlohu(m_data.PouzitZPredlohy, TPouzitiPredlohy::Komponenty));
    MemoKomentare->setPlainText(m_data.Komentare.join(u'\n'));
    // The memo's own text is kept, so OKBtnClick compares like with like and sees the comments as
    // untouched until the author edits them.
    m_nacteneKomentare = MemoKomentare->toPlainText();

    // A master page keeps its name fixed, has no caption or action tab, and takes its own title.
    if (stranka->JePredloha()) {
        GroupBoxZPredlohyPouzit->hide();
        NastavJenProCteni(edtJmeno);
        edtNadpis->hide();
        // removeTab leaves the page widget alive under its parent, so it is also hidden.
        PageControl1->removeTab(PageControl1->indexOf(tabAkce));
        tabAkce->hide();
        setWindowTitle(Texty::sPredlohaTitulek);
    } else if (TvorbaEditoruAkci()) {
        // True marks the list as a page's own list; the editor is owned by tabAkce.
        m_akce = TvorbaEditoruAkci()(tabAkce, true);
        m_akce->NastavStranku(*stranka);
        tabAkce->layout()->addWidget(m_akce->Okno());
        try {
            m_akce->NactiStromAkci(m_data.Akce);
            // Set only after a load without error; both showEvent and OKBtnClick depend on it.
            m_akceNacteny = true;
        } catch (const Exception& e) {
            // A damaged list is shown as far as it reads, and never written back.
            ShowDlgMsg(e.Message(), dmkError, dmbOK);
            m_akce->Okno()->setEnabled(false);
        }
    } else {
        tabAkce->layout()->addWidget(new QLabel(Texty::sAkceNelzeUpravit, tabAkce));
    }
    obnov();
}

// The action tree is drawn only once the dialog is showing, and only for a list that loaded.
void Tv_stranka_dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_akce && m_akceNacteny)
        m_akce->ZobrazStromAkci();
}

// The colour lives only in the sample until OKBtnClick reads it.
void Tv_stranka_dlg::BarvaClick()
{
    TColor barva = PozadiColorSample->BackgroundColor();
    if (ChooseColor(barva, this))
        PozadiColorSample->SetBackgroundColor(barva);
}

// The gradient is edited in the copy m_data, which OKBtnClick starts from, so Storno discards it.
void Tv_stranka_dlg::PrechodClick()
{
    TqxSelectGradientDialog dialog;
    dialog.SetGradient(m_data.BackgroundGradient);
    if (dialog.Execute())
        m_data.BackgroundGradient = dialog.Gradient();
}

// The picture goes into the copy in the same way as the gradient.
void Tv_stranka_dlg::ObrazekClick()
{
    TqxSelectPictureDialog dialog;
    dialog.PictureDialogKind = tpBackground;
    dialog.Picture = m_data.BackgroundBitmap;
    if (dialog.Execute())
        m_data.BackgroundBitmap = dialog.Picture;
}

// The font dialog works on a copy; m_data takes the font only on OK.
void Tv_stranka_dlg::FontBtnClick()
{
    TFont font = m_data.Font;
    if (VyberPismo(font, this))
        m_data.Font = font;
}

// Checks the input first; a problem names its field, and the dialog stays open with that field
// focused on "Základní". Otherwise the new data start from m_data, so the font, gradient, picture
// and the kept own appearance carry over.
void Tv_stranka_dlg::OKBtnClick()
{
    const QString jmeno = edtJmeno->text();
    const TVstupStranky vstup{m_stranka->Name(), m_stranka->JePredloha(), jmeno,
                              edtX->text(),      edtY->text(),           edtSirka->text(),
                              edtVyska->text()};
    const auto problem = ZkontrolujVstupStranky(
        vstup, [this](const QString& j, QString& zprava) { return m_jadro.JePlatneJmenoStranky(j, zprava); });
    if (problem) {
        QWidget* const pole[] = {edtJmeno, edtX, edtY, edtSirka, edtVyska};
        // problem->Pole indexes this array in the order name, X, Y, width, height.
        Odmitni(tabZakladni, pole[static_cast<int>(problem->Pole)], problem->Zprava, dmkError);
        return;
    }
    TStrankaData d = m_data;
    d.Left = Cislo(edtX);
    d.Top = Cislo(edtY);
    d.Height = Cislo(edtVyska);
    d.Width = Cislo(edtSirka);
    if (rdbUmisteniNastavene->isChecked())
        d.FormPosition = fpCustom;
    else
        d.FormPosition = static_cast<TFormPosition>(std::max(1, m_umisteni->checkedId()));
    d.Moveable = !ckbPevneUmisteni->isChecked();
    d.FormSize = rdbVelikostCelaObrazovka->isChecked() ? fsFullScreen : fsCustom;
    // A master page's caption stays as stored, since its caption field is hidden.
    if (!m_stranka->JePredloha())
        d.Caption = edtNadpis->text();
    if (rdbPozadiPrechod->isChecked())
        d.FormBackground = fbGradient;
    else if (!rdbPozadiObrazek->isChecked())
        d.FormBackground = fbSingleColor;
    else if (rdbUmisteniObrazku[1]->isChecked())
        d.FormBackground = fbTiledBitmap;
    else if (rdbUmisteniObrazku[2]->isChecked())
        d.FormBackground = fbStretchBitmap;
    else
        d.FormBackground = fbCenterBitmap;
    d.Color = PozadiColorSample->BackgroundColor();
    // A stored slope of 0 shows as 1, and it stays 0 unless the author changes the spin.
    if (edtNastaveni->value() != m_nactenySklon)
        d.Slope = static_cast<std::uint16_t>(edtNastaveni->value());
    d.FormShape = tvar();
    d.ShowTitle = ckbTitulkovyPruh->isChecked();
    // One bit per checked master-page box.
    d.PouzitZPredlohy = static_cast<std::uint8_t>(
        (ckbPouzitVelikost->isChecked() ? mpPoziceAVelikost : 0) | (ckbPouzitTvar->isChecked() ? mpTvar : 0) |
        (ckbPouzitPismo->isChecked() ? mpFont : 0) | (ckbPouzitPozadi->isChecked() ? mpPozadi : 0) |
        (ckbPouzitKomponenty->isChecked() ? mpKomponenty : 0));
    // Lines the author did not touch stay as they were, even those the memo would split.
    if (MemoKomentare->toPlainText() != m_nacteneKomentare)
        d.Komentare = MemoKomentare->toPlainText().isEmpty() ? QStringList() : MemoKomentare->toPlainText().split(u'\n');
    // An action list that failed to load is never written back.
    if (m_akce && m_akceNacteny)
        m_akce->UlozStromAkci(d.Akce);
    // The data are written before the rename through the document; done(1) then closes the dialog
    // as OK.
    m_stranka->NastavDataStranky(std::move(d));
    m_jadro.Dokument().PrejmenujStranku(*m_stranka, jmeno);
    done(1);
}
