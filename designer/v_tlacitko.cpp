/*
 * The property dialog of a button: the constructor builds the basic, look and action tabs,
 * NactiVlastnosti loads one button into the controls and into working copies, and OKBtnClick
 * writes them back once the basic fields pass their check, then closes with 1. A fixed table of
 * eight shapes, indexed by shape value, gives each shape's speed button and decides whether the
 * shape's numeric setting is shown and how it is labelled. The font and glyph are written only if
 * their dialogs set a changed flag; the slope and glyph count are written only if they differ from
 * the values read at load. The action tab gets an editor only when a factory exists, and its tree
 * is saved only if it loaded without an exception.
 */
#include "v_tlacitko.h"

#include "SysUtils.h"
#include "Texty.h"
#include "b_stranka.h"
#include "b_tlacitko.h"
#include "dlgMsgUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "qxSelectPictureDialog.h"
#include "qxSelectTextEffectsDialog.h"
#include "UmisteniOken.h"

#include <QButtonGroup>
#include <QPainter>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row per shape: the speed button's object name and tooltip, plus the label and tooltip of the
// shape's numeric setting.
struct TTvarTlacitka {
    const char* jmeno;
    const QString* hint;
    const QString* popis;     // none: the setting is hidden
    const QString* popisHint;
};

// Built once, on the first call. Row i belongs to the shape whose value is i, because the same
// index is cast to TButtonShape for the icon and again at OK, so the row order is tied to that
// enum.
const std::array<TTvarTlacitka, 8>& tvary()
{
    static const std::array<TTvarTlacitka, 8> t = {{
        {"btnShapeRectangle", &Texty::sHintObdelnik, nullptr, nullptr},
        {"btnShapeRoundRect", &Texty::sHintZaoblenyTlacitko, &Texty::sZaobleniRohu, &Texty::sZaobleniRohuHint},
        {"btnShapeEllipse", &Texty::sHintElipsa, nullptr, nullptr},
        {"btnShapeOctagon", &Texty::sHintZkoseny, &Texty::sZkoseniRohu, &Texty::sZkoseniRohuHint},
        {"btnShapeArrowLeft", &Texty::sSipkaDoleva, &Texty::sOstrostSipky, &Texty::sOstrostSipky},
        {"btnShapeArrowRight", &Texty::sSipkaDoprava, &Texty::sOstrostSipky, &Texty::sOstrostSipky},
        {"btnShapeParallelogramLeft", &Texty::sNaklonenyDoleva, &Texty::sNakloneni, &Texty::sNakloneniHint},
        {"btnShapeParallelogramRight", &Texty::sNaklonenyDoprava, &Texty::sNakloneni, &Texty::sNakloneniHint},
    }};
    return t;
}

// The shape's own picture on its speed button: a small button of that shape.
QIcon ikonaTvaru(int tvar)
{
    // A throwaway button draws the sample. A fixed slope of 6 gives the sloped shapes their
    // corners or points inside the 28×18 pixmap, which is the icon size set on the speed buttons.
    TbaseButton ukazka;
    ukazka.SetButtonShape(static_cast<TButtonShape>(tvar));
    ukazka.SetSlope(6);
    ukazka.SetAntialiasing(true);
    QPixmap pixmap(28, 18);
    // A transparent fill leaves only the shape itself on the button face.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    ukazka.DrawOnCanvas(p, pixmap.rect());
    return QIcon(pixmap);
}

} // namespace

Tv_tlacitko_dlg::Tv_tlacitko_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sTlacitkoTitulek, 84, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("v_tlacitko_dlg"));
    // The tab order is basic, look, actions. The look tab's three groups are built first and then
    // stacked in that order.
    tabZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("tabZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(tabZakladni->layout());
    PridejZakladniPole(zl, true, true);
    ckbViditelne->setToolTip(Napoveda(Texty::sViditelnaHint));
    zl->addStretch();

    tabVzhled = PridejZalozku(Texty::sZalozkaVzhled, QStringLiteral("tabVzhled"));
    QGroupBox* text = vytvorSkupinuTextu();
    QGroupBox* tvar = vytvorSkupinuTvaru();
    QGroupBox* obrazek = vytvorSkupinuObrazku();
    auto* vl = static_cast<QVBoxLayout*>(tabVzhled->layout());
    vl->addWidget(text);
    vl->addWidget(tvar);
    vl->addWidget(obrazek);
    vl->addStretch();

    tabAkce = PridejZalozku(Texty::sZalozkaAkce, QStringLiteral("tabAkce"));

    // idClicked passes the group id, which is the shape value, so a click swaps the setting's
    // label or hides it.
    connect(m_tvary, &QButtonGroup::idClicked, this, [this](int id) { NastavTvar(id); });
    connect(FontBtn, &QPushButton::clicked, this, [this] { FontBtnClick(); });
    connect(EfektBtn, &QPushButton::clicked, this, [this] { EfektBtnClick(); });
    connect(btnBarvaTlacitka, &QPushButton::clicked, this, [this] { BarvaClick(); });
    connect(ObrazekBtn, &QPushButton::clicked, this, [this] { ObrazekBtnClick(); });
    // A default check in both groups gives Tvar() and Rozmisteni() a real id before
    // NactiVlastnosti runs. NastavTvar(btsRectangle) hides the setting, because the rectangle's
    // row has no label.
    btnShape[0]->setChecked(true);
    btnLayout[0]->setChecked(true);
    NastavTvar(btsRectangle);
}

QGroupBox* Tv_tlacitko_dlg::vytvorSkupinuTextu()
{
    auto* text = new QGroupBox(Texty::sTextNaTlacitku, tabVzhled);
    edtText = v_dlg::Prvek<QLineEdit>(text, "edtText");
    FontBtn = v_dlg::Prvek<QPushButton>(text, "FontBtn", QStringLiteral("Písmo"));
    FontBtn->setToolTip(Texty::sPismoTlacitkaHint);
    EfektBtn = v_dlg::Prvek<QPushButton>(text, "EfektBtn", QStringLiteral("Efekty"));
    EfektBtn->setToolTip(Napoveda(Texty::sEfektyTlacitkaHint));
    CheckBoxPismoStranky = NovyCheckBox(text, QStringLiteral("CheckBoxPismoStranky"), Texty::sPouzitPismoStranky);
    btnBarvaTlacitka = v_dlg::Prvek<QPushButton>(text, "btnBarvaTlacitka", Texty::sBarvaTlacitka);
    btnBarvaTlacitka->setIcon(PaletteGlyph());
    // Clicking the colour sample opens the same colour choice as the button next to it.
    BarvaTlacitkaSample = MakeColorSample(text, QStringLiteral("BarvaTlacitkaSample"), QString(), QSize(45, 24),
                                          [this] { BarvaClick(); });
    auto* tl = new QGridLayout(text);
    tl->addWidget(edtText, 0, 0, 1, 3);
    tl->addWidget(FontBtn, 1, 0);
    tl->addWidget(EfektBtn, 1, 1);
    tl->addWidget(CheckBoxPismoStranky, 1, 2);
    tl->addWidget(btnBarvaTlacitka, 2, 0);
    tl->addWidget(BarvaTlacitkaSample, 2, 1);
    return text;
}

QGroupBox* Tv_tlacitko_dlg::vytvorSkupinuTvaru()
{
    auto* tvar = new QGroupBox(Texty::sTvarTlacitka, tabVzhled);
    // A QButtonGroup is exclusive by default, so exactly one shape stays checked once any is
    // checked. The ids 0–7 are the table indices.
    m_tvary = new QButtonGroup(this);
    auto* tvarTlacitka = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(tvar);
        b->setObjectName(QString::fromLatin1(tvary()[static_cast<size_t>(i)].jmeno));
        b->setToolTip(Napoveda(*tvary()[static_cast<size_t>(i)].hint));
        b->setCheckable(true);
        b->setIcon(ikonaTvaru(i));
        b->setIconSize(QSize(28, 18));
        m_tvary->addButton(b, i);
        tvarTlacitka->addWidget(b);
        btnShape[static_cast<size_t>(i)] = b;
    }
    tvarTlacitka->addStretch();
    lblNastaveni = v_dlg::Prvek<QLabel>(tvar, "lblNastaveni", Texty::sNastaveni);
    edtNastaveni = v_dlg::Prvek<QSpinBox>(tvar, "edtNastaveni");
    // setValue clamps the loaded slope into 1–255. That is why NactiVlastnosti reads its
    // comparison value back from the spin box, not from the button.
    edtNastaveni->setRange(1, 255);
    CheckBoxAntialiasing = NovyCheckBox(tvar, QStringLiteral("CheckBoxAntialiasing"), Texty::sVyhlazovani,
                                        Napoveda(Texty::sVyhlazovaniHint));
    auto* nastaveni = new QHBoxLayout;
    nastaveni->addWidget(lblNastaveni);
    nastaveni->addWidget(edtNastaveni);
    nastaveni->addStretch();
    nastaveni->addWidget(CheckBoxAntialiasing);
    auto* tvl = new QVBoxLayout(tvar);
    tvl->addLayout(tvarTlacitka);
    tvl->addLayout(nastaveni);
    return tvar;
}

QGroupBox* Tv_tlacitko_dlg::vytvorSkupinuObrazku()
{
    auto* obrazek = new QGroupBox(Texty::sZalozkaObrazek, tabVzhled);
    ObrazekBtn = v_dlg::Prvek<QPushButton>(obrazek, "ObrazekBtn", Texty::sZalozkaObrazek);
    ObrazekBtn->setToolTip(Texty::sObrazekNaTlacitkoHint);
    edtNumGlyphs = v_dlg::Prvek<QSpinBox>(obrazek, "edtNumGlyphs");
    // The glyph count is clamped into 1–3 in the same way and compared the same way at OK.
    edtNumGlyphs->setRange(1, 3);
    edtNumGlyphs->setToolTip(Napoveda(Texty::sPocetObrazkuHint));
    // The ids 0–3 are left, right, top and bottom, and they are cast to TButtonLayout at OK.
    m_rozmisteni = new QButtonGroup(this);
    static const char* const jmenaRozmisteni[4] = {"btnLayoutLeft", "btnLayoutRight", "btnLayoutTop",
                                                   "btnLayoutBottom"};
    const std::array<const QString*, 4> hinty = {&Texty::sObrazekVlevo, &Texty::sObrazekVpravo, &Texty::sObrazekNad,
                                                 &Texty::sObrazekPod};
    const std::array<QStyle::StandardPixmap, 4> ikony = {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight,
                                                         QStyle::SP_ArrowUp, QStyle::SP_ArrowDown};
    auto* ol = new QGridLayout(obrazek);
    ol->addWidget(ObrazekBtn, 0, 0);
    ol->addWidget(new QLabel(Texty::sPocetObrazku, obrazek), 0, 1);
    ol->addWidget(edtNumGlyphs, 0, 2);
    ol->addWidget(new QLabel(QStringLiteral("Umístění:"), obrazek), 1, 0);
    auto* rl = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(obrazek);
        b->setObjectName(QString::fromLatin1(jmenaRozmisteni[i]));
        b->setToolTip(*hinty[static_cast<size_t>(i)]);
        b->setCheckable(true);
        // The arrow icons come from the current style, not from an image of their own.
        b->setIcon(style()->standardIcon(ikony[static_cast<size_t>(i)]));
        m_rozmisteni->addButton(b, i);
        rl->addWidget(b);
        btnLayout[static_cast<size_t>(i)] = b;
    }
    rl->addStretch();
    ol->addLayout(rl, 1, 1, 1, 2);
    return obrazek;
}

Tv_tlacitko_dlg::~Tv_tlacitko_dlg() = default;

void Tv_tlacitko_dlg::NastavTvar(int tvar)
{
    // Out-of-range ids fall back to the rectangle. For example, shape 9 checks btnShape[0] and
    // hides the setting. setChecked does not emit idClicked, so this does not call itself again.
    if (tvar < 0 || tvar > 7)
        tvar = btsRectangle;
    btnShape[static_cast<size_t>(tvar)]->setChecked(true);
    const TTvarTlacitka& t = tvary()[static_cast<size_t>(tvar)];
    if (!t.popis) {
        // The label is reset while hidden, so it never keeps another shape's wording.
        lblNastaveni->setText(Texty::sNastaveni);
        lblNastaveni->hide();
        edtNastaveni->hide();
    } else {
        lblNastaveni->setText(*t.popis);
        edtNastaveni->setToolTip(*t.popisHint);
        lblNastaveni->show();
        edtNastaveni->show();
    }
}

// checkedId() gives -1 when nothing is checked; std::max turns that into 0, the rectangle or the
// left layout.
int Tv_tlacitko_dlg::Tvar() const { return std::max(0, m_tvary->checkedId()); }
int Tv_tlacitko_dlg::Rozmisteni() const { return std::max(0, m_rozmisteni->checkedId()); }

void Tv_tlacitko_dlg::NactiVlastnosti(TbaseButton* button)
{
    m_button = button;
    // This is null when the button's parent is not a page. The action editor then gets no page,
    // and OK never applies a page font.
    StrankaProAkce = qobject_cast<TbaseStranka*>(button->parentWidget());
    NactiZaklad(*button, button->GetViditelne());

    edtText->setText(button->CaptionNoSubst());
    m_font = button->Font();
    m_efekty.Assign(button->TextEffects());
    CheckBoxPismoStranky->setChecked(button->ParentFont);
    m_barva = button->Color();
    BarvaTlacitkaSample->SetBackgroundColor(m_barva);

    CheckBoxAntialiasing->setChecked(button->Antialiasing());
    edtNastaveni->setValue(button->Slope());
    // If the button's slope is 0, the spin box shows 1 and this stores 1. An OK without touching
    // the field then leaves the slope at 0.
    m_nactenySklon = edtNastaveni->value();
    NastavTvar(button->ButtonShape());

    m_glyph = button->GlyphPicture();
    edtNumGlyphs->setValue(button->NumGlyphs());
    m_nactenyPocet = edtNumGlyphs->value();
    // Layout values above 3 are treated as 3, the bottom layout.
    btnLayout[std::min<size_t>(button->Layout(), 3)]->setChecked(true);

    // With no factory, the tab shows only a label and m_akce stays null, so OK writes no actions.
    if (TvorbaEditoruAkci()) {
        m_akce = TvorbaEditoruAkci()(tabAkce, false);
        if (StrankaProAkce)
            m_akce->NastavStranku(*StrankaProAkce);
        tabAkce->layout()->addWidget(m_akce->Okno());
        try {
            m_akce->NactiStromAkci(button->Akce);
            // Set only after the tree has read without throwing. Both showEvent and OK check it.
            m_akceNacteny = true;
        } catch (const Exception& e) {
            // A damaged list is shown as far as it reads, and never written back.
            ShowDlgMsg(e.Message(), dmkError, dmbOK);
            m_akce->Okno()->setEnabled(false);
        }
    } else {
        auto* l = new QLabel(Texty::sAkceNelzeUpravit, tabAkce);
        tabAkce->layout()->addWidget(l);
    }

    // Buttons of the master page are always drawn without smoothing.
    if (StrankaProAkce && StrankaProAkce->JePredloha()) {
        // This changes the button itself at load time, not at OK.
        button->SetAntialiasing(false);
        CheckBoxAntialiasing->setChecked(false);
        CheckBoxAntialiasing->setEnabled(false);
    }
    // The dialog opens on the look tab.
    PageControl1->setCurrentWidget(tabVzhled);
}

void Tv_tlacitko_dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The action tree is shown each time the dialog is shown, and only for a list that loaded.
    if (m_akce && m_akceNacteny)
        m_akce->ZobrazStromAkci();
}

void Tv_tlacitko_dlg::FontBtnClick()
{
    // The font dialog works on a copy, so a cancelled dialog leaves m_font as it was.
    TFont font = m_font;
    if (!VyberPismo(font, this))
        return;
    m_font = font;
    m_fontZmenen = true;
    // Picking a font unticks the page-font box. If the author ticks it again, m_fontZmenen makes
    // the page font win at OK.
    CheckBoxPismoStranky->setChecked(false);
}

void Tv_tlacitko_dlg::EfektBtnClick()
{
    TqxSelectTextEffectsDialog dialog;
    dialog.SetTextEffects(m_efekty);
    // The effects are written at every OK, whether or not this dialog was accepted.
    if (dialog.Execute())
        m_efekty.Assign(dialog.TextEffects());
}

void Tv_tlacitko_dlg::BarvaClick()
{
    TColor barva = m_barva;
    if (!ChooseColor(barva, this))
        return;
    m_barva = barva;
    BarvaTlacitkaSample->SetBackgroundColor(barva);
}

void Tv_tlacitko_dlg::ObrazekBtnClick()
{
    TqxSelectPictureDialog dialog;
    dialog.PictureDialogKind = tpGlyph;
    dialog.Picture = m_glyph;
    if (!dialog.Execute())
        return;
    // The glyph is always a bitmap, whatever file it came from.
    if (dialog.Picture.IsEmpty() || dialog.Picture.Kind() == TGraphicKind::Bitmap)
        m_glyph = dialog.Picture;
    else
        m_glyph.AssignImage(dialog.Picture.Image());
    // The flag is set even when the same picture is picked again, so OK rewrites the glyph.
    m_glyphZmenen = true;
}

void Tv_tlacitko_dlg::OKBtnClick()
{
    TbaseButton& b = *m_button;
    // The check gets the button's current name. If it fails, the dialog stays open and nothing has
    // been written.
    if (!ZkontrolujZaklad(b.objectName()))
        return;
    const QString jmeno = edtJmeno->text();
    b.move(Cislo(edtX), Cislo(edtY));
    b.resize(Cislo(edtSirka), Cislo(edtVyska));
    b.setObjectName(jmeno);
    b.SetViditelne(ckbViditelne->isChecked());
    b.SetCaptionNoSubst(edtText->text());
    // SetFont runs before the page-font test, so a ticked box can still override it. Traces: box
    // ticked, ParentFont already true and no new font gives no change; box newly ticked gives the
    // page font; a font chosen and then the box re-ticked also gives the page font.
    if (m_fontZmenen)
        b.SetFont(m_font);
    b.SetTextEffects(m_efekty);
    const bool pismoStranky = CheckBoxPismoStranky->isChecked();
    // The page's font wins when the box was ticked now or after another font was chosen.
    if (pismoStranky && (!b.ParentFont || m_fontZmenen) && StrankaProAkce)
        b.SetFont(StrankaProAkce->Font());
    b.ParentFont = pismoStranky;
    b.SetColor(m_barva);

    b.SetButtonShape(static_cast<TButtonShape>(Tvar()));
    b.SetAntialiasing(CheckBoxAntialiasing->isChecked());
    // The slope is written only if the spin box differs from its clamped loaded value (see the
    // example at load).
    if (edtNastaveni->value() != m_nactenySklon)
        b.SetSlope(edtNastaveni->value());
    if (m_glyphZmenen)
        b.SetGlyphPicture(m_glyph);
    if (edtNumGlyphs->value() != m_nactenyPocet)
        b.SetNumGlyphs(edtNumGlyphs->value());
    b.SetLayout(static_cast<TButtonLayout>(Rozmisteni()));
    // A list that failed to load is never saved, so the button keeps its original actions.
    if (m_akce && m_akceNacteny)
        m_akce->UlozStromAkci(b.Akce);
    // update() repaints the button with its new look before the dialog closes with 1.
    b.update();
    done(1);
}
