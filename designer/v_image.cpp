/*
 * A property dialog for an image component, with a tab of basic fields, a picture tab (a toolbar,
 * a preview and placement boxes) and a gradient tab (eight fill samples, two colours and a step
 * count). NactiVlastnosti must run first: it stores the component, copies its picture into
 * m_obrazek and records the checkbox states, step count and style as they look after the dialog's
 * own rules have run. The click handlers keep the two tabs, the fill buttons and the placement
 * boxes consistent. OKBtnClick then writes back only values that differ from those records, and
 * writes the picture only when m_obrazekZmenen is set.
 */
#include "v_image.h"

#include "Dialogs.h"
#include "SysUtils.h"
#include "Texty.h"
#include "b_obrazek.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxEdit.h"
#include "qxPictureDialogs.h"
#include "qxSelectPictureDialog.h"
#include "smartdraw.h"
#include "UmisteniOken.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The object name and caption of one fill radio button; the caption is read as UTF-8 and the name
// as Latin-1.
struct TVypln {
    const char* jmeno;
    const char* titulek;
};

// From SingleColor (2) to OutSpread (9).
constexpr std::array<TVypln, 8> kVyplne = {{
    {"SingleColorRadioButton", "Jen pozadí"},
    {"VerticalSpreadRadioButton", "Shora dolů"},
    {"MiddleSpreadRadioButton", "Ze středu 1"},
    {"HorizontalSpreadRadioButton", "Zleva doprava"},
    {"CenterSpreadRadioButton", "Ze středu 2"},
    {"DiagonalSpreadRadioButton", "Z rohu 1"},
    {"ReDiagonalSpreadRadioButton", "Z rohu 2"},
    {"OutSpreadRadioButton", "Ze středu"},
}};

// Indexes into m_nactenePolicka, in the order NactiVlastnosti fills it.
enum { pAutoSize, pCenter, pStretch, pTransparent, pTiled };

// A paint box: the dialog paints it through its event filter.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* parent, const QString& jmeno, std::function<void(QPainter&)> kresli)
        : QWidget(parent), m_kresli(std::move(kresli))
    {
        setObjectName(jmeno);
    }

protected:
    // Each repaint calls the stored closure with a painter on this widget, so each update() of the
    // box runs the dialog's drawing code again.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_kresli(p);
    }

private:
    std::function<void(QPainter&)> m_kresli;
};

// Transparency can be switched by the author only for these two kinds.
bool jeBitmapaNeboGif(const TPicture& p)
{
    return p.Kind() == TGraphicKind::Bitmap || p.Kind() == TGraphicKind::Gif;
}

} // namespace

Tv_image_dlg::Tv_image_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sObrazekTitulek, 78, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("v_image_dlg"));
    vytvorZalozkuZakladni();
    vytvorZalozkuObrazek();
    vytvorZalozkuPrechod();

    VylucujiSe(this, {rdbTypObrazek, rdbTypPrechod});
    // Both buttons run typClick, which swaps the visible tab.
    connect(rdbTypObrazek, &QRadioButton::clicked, this, [this] { typClick(); });
    connect(rdbTypPrechod, &QRadioButton::clicked, this, [this] { typClick(); });
    // The three placement boxes go through umisteniClick, so at most one of them stays checked.
    connect(CheckBoxAutoSize, &QCheckBox::clicked, this, [this] { umisteniClick(CheckBoxAutoSize); });
    connect(CheckBoxCenter, &QCheckBox::clicked, this, [this] { umisteniClick(CheckBoxCenter); });
    connect(CheckBoxStretch, &QCheckBox::clicked, this, [this] { umisteniClick(CheckBoxStretch); });
    connect(CheckBoxTiledImage, &QCheckBox::clicked, this, [this] { tiledClick(); });
    // The checkerboard is drawn only while the box is checked, so the background repaints on each
    // toggle, including toggles made in code.
    connect(CheckBoxTransparent, &QCheckBox::toggled, PozadiPaintBox, qOverload<>(&QWidget::update));
    // setChecked emits no clicked signal, so typClick does not run here; NactiVlastnosti runs it.
    rdbTypObrazek->setChecked(true);
}

void Tv_image_dlg::vytvorZalozkuZakladni()
{
    tabZakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("tabZakladni"));
    // The cast relies on the new tab having a QVBoxLayout.
    auto* zl = static_cast<QVBoxLayout*>(tabZakladni->layout());
    PridejZakladniPole(zl, true, true);
    ckbViditelne->setToolTip(Napoveda(Texty::sViditelnaHint));
    QWidget* z = tabZakladni;
    CheckBoxAutoSize = NovyCheckBox(z, QStringLiteral("CheckBoxAutoSize"), Texty::sAutoSize,
                                    Napoveda(Texty::sAutoSizeHint));
    auto* typ = v_dlg::Prvek<QGroupBox>(z, "RadioGroupTyp", Texty::sTypObrazku);
    rdbTypObrazek = v_dlg::Prvek<QRadioButton>(typ, "rdbTypObrazek", Texty::sZalozkaObrazek);
    rdbTypPrechod = v_dlg::Prvek<QRadioButton>(typ, "rdbTypPrechod", Texty::sZalozkaPrechod);
    auto* tl = new QVBoxLayout(typ);
    tl->addWidget(rdbTypObrazek);
    tl->addWidget(rdbTypPrechod);
    zl->addWidget(CheckBoxAutoSize);
    zl->addWidget(typ);
    zl->addStretch();
}

void Tv_image_dlg::vytvorZalozkuObrazek()
{
    tabObrazek = PridejZalozku(Texty::sZalozkaObrazek, QStringLiteral("tabObrazek"));
    QToolBar* nastroje = vytvorNastrojeObrazku();
    SizeLabel = v_dlg::Prvek<QLabel>(tabObrazek, "SizeLabel", QStringLiteral("0 x 0"));
    QFrame* ramecek = vytvorNahledObrazku();
    CheckBoxStretch = NovyCheckBox(tabObrazek, QStringLiteral("CheckBoxStretch"), Texty::sStretch,
                                   Napoveda(Texty::sStretchHint));
    CheckBoxCenter = NovyCheckBox(tabObrazek, QStringLiteral("CheckBoxCenter"), Texty::sCenter,
                                  Napoveda(Texty::sCenterHint));
    CheckBoxTransparent = NovyCheckBox(tabObrazek, QStringLiteral("CheckBoxTransparent"), Texty::sTransparent,
                                       Napoveda(Texty::sTransparentHint));
    CheckBoxTiledImage = NovyCheckBox(tabObrazek, QStringLiteral("CheckBoxTiledImage"), Texty::sTiled,
                                      Napoveda(Texty::sTiledHint));
    // Row 0 holds the toolbar across both columns, the preview spans rows 1 to 5 in column 0 and
    // the size label and four boxes fill column 1. The stretch in row 6 keeps them at the top.
    auto* ol = new QGridLayout;
    static_cast<QVBoxLayout*>(tabObrazek->layout())->addLayout(ol);
    ol->addWidget(nastroje, 0, 0, 1, 2);
    ol->addWidget(ramecek, 1, 0, 5, 1);
    ol->addWidget(SizeLabel, 1, 1);
    ol->addWidget(CheckBoxStretch, 2, 1);
    ol->addWidget(CheckBoxCenter, 3, 1);
    ol->addWidget(CheckBoxTransparent, 4, 1);
    ol->addWidget(CheckBoxTiledImage, 5, 1);
    ol->setRowStretch(6, 1);
}

QToolBar* Tv_image_dlg::vytvorNastrojeObrazku()
{
    auto* nastroje = new QToolBar(tabObrazek);
    nastroje->setObjectName(QStringLiteral("ToolBarObrazek"));
    // The helper adds an icon-only action with a tooltip and connects it to the given member slot
    // when one is passed. It captures the toolbar by reference and is used only while this
    // function runs.
    auto akce = [&](const char* jmeno, QStyle::StandardPixmap ikona, const QString& hint, void (Tv_image_dlg::*slot)()) {
        auto* a = nastroje->addAction(style()->standardIcon(ikona), QString());
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setToolTip(Napoveda(hint));
        if (slot)
            connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        return a;
    };
    Action_NahratZDisku = akce("Action_NahratZDisku", QStyle::SP_DialogOpenButton, Texty::sNahratZDiskuHint,
                               &Tv_image_dlg::Nahrat);
    Action_UlozitNaDisk = akce("Action_UlozitNaDisk", QStyle::SP_DialogSaveButton, Texty::sUlozitNaDiskHint,
                               &Tv_image_dlg::Ulozit);
    nastroje->addSeparator();
    Action_Cut = akce("Action_Cut", QStyle::SP_DialogDiscardButton, Texty::sVyjmoutObrazekHint, &Tv_image_dlg::Vyjmout);
    Action_Copy = akce("Action_Copy", QStyle::SP_FileDialogDetailedView, Texty::sKopirovatObrazekHint,
                       &Tv_image_dlg::Kopirovat);
    Action_Paste = akce("Action_Paste", QStyle::SP_FileDialogContentsView, Texty::sVlozitObrazekHint,
                        &Tv_image_dlg::Vlozit);
    Action_VymazatObrazek = akce("Action_VymazatObrazek", QStyle::SP_TrashIcon, Texty::sVymazatObrazekHint,
                                 &Tv_image_dlg::Vymazat);
    nastroje->addSeparator();
    // This action has no slot; it is checkable, and its toggled signal switches colour-pick mode
    // on and off.
    Action_PruhlednaBarva = akce("Action_PruhlednaBarva", QStyle::SP_DialogApplyButton, Texty::sPruhlednaBarvaHint,
                                 nullptr);
    Action_PruhlednaBarva->setCheckable(true);
    connect(Action_PruhlednaBarva, &QAction::toggled, this, [this](bool ano) { nastavVyberBarvy(ano); });
    return nastroje;
}

QFrame* Tv_image_dlg::vytvorNahledObrazku()
{
    auto* ramecek = new QFrame(tabObrazek);
    // A frame drawn on all four sides: the sunken panel's light right and bottom edges vanish
    // beside the white squares of the background, so the picture looked cut off there.
    ramecek->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The frame gets a fixed size of 168 pixels plus its border on both sides, so the 168 by 168
    // background box below fits exactly inside the border.
    ramecek->setFixedSize(168 + 2 * ramecek->frameWidth(), 168 + 2 * ramecek->frameWidth());
    PozadiPaintBox = new TPaintBox(ramecek, QStringLiteral("PozadiPaintBox"), [this](QPainter& p) {
        if (!CheckBoxTransparent->isChecked())
            return;
        // A checkerboard shows through the transparent parts.
        const QColor tvar = ToQColor(ColorToRGB(clBtnFace));
        // With 28-pixel squares the 168-pixel box holds 6 by 6 squares; where x+y is even the
        // square gets the button-face colour, otherwise white.
        for (int x = 0; x * 28 < PozadiPaintBox->width(); ++x)
            for (int y = 0; y * 28 < PozadiPaintBox->height(); ++y)
                p.fillRect(x * 28, y * 28, 28, 28, (x + y) % 2 == 0 ? tvar : QColor(Qt::white));
    });
    PozadiPaintBox->setGeometry(ramecek->frameWidth(), ramecek->frameWidth(), 168, 168);
    ObrazekPaintBox = new TPaintBox(PozadiPaintBox, QStringLiteral("ObrazekPaintBox"), [this](QPainter& p) {
        // With no picture the preview shows a text, and the last file name is forgotten, so Nahrat
        // and Ulozit then open with an empty name.
        if (m_obrazek.IsEmpty() || m_obrazek.Width() <= 0) {
            m_jmenoSouboru.clear();
            SmartDrawText(p, ObrazekPaintBox->rect(), Texty::sObrazekNeni);
        } else {
            SmartDrawGraphic(p, ObrazekPaintBox->rect(), m_obrazek);
        }
    });
    // The picture sits 13 pixels from the left and top of the 168-pixel background and 14 from the
    // right and bottom (13+141+14).
    ObrazekPaintBox->setGeometry(13, 13, 141, 141);
    // Mouse presses on the picture go through eventFilter, which handles colour picking.
    ObrazekPaintBox->installEventFilter(this);
    return ramecek;
}

void Tv_image_dlg::vytvorZalozkuPrechod()
{
    tabPrechod = PridejZalozku(Texty::sZalozkaPrechod, QStringLiteral("tabPrechod"));
    auto* pl = new QGridLayout;
    static_cast<QVBoxLayout*>(tabPrechod->layout())->addLayout(pl);
    // The eight fills take grid rows 0 to 3, the colour row takes row 4 and row 5 stretches.
    for (size_t i = 0; i < 8; ++i)
        vytvorVypln(pl, i);
    pl->addLayout(vytvorBarvyPrechodu(), 4, 0, 1, 4);
    pl->setRowStretch(5, 1);
}

void Tv_image_dlg::vytvorVypln(QGridLayout* pl, size_t i)
{
    auto* panel = new QFrame(tabPrechod);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    auto* vzorek = new TqxBackgroundImage(panel);
    // Names and styles are offset from i: for i = 5 the sample is named Vzorek7, gets style
    // SingleColor+5, and sits in grid row 2, column 1, with its radio button in row 3.
    vzorek->setObjectName(QStringLiteral("Vzorek%1").arg(i + 2));
    vzorek->SetBackgroundStyle(static_cast<TBackgroundStyle>(SingleColor + i));
    vzorek->setFixedSize(48, 36);
    vzorek->installEventFilter(this);
    auto* rb = new QRadioButton(QString::fromUtf8(kVyplne[i].titulek), tabPrechod);
    rb->setObjectName(QString::fromLatin1(kVyplne[i].jmeno));
    // Auto-exclusive buttons refuse to uncheck the checked one, but typClick and NactiVlastnosti
    // must be able to clear all eight. The lambda below enforces the exclusivity instead.
    rb->setAutoExclusive(false);
    // A click checks only this button and clears the other seven.
    connect(rb, &QRadioButton::clicked, this, [this, i] {
        for (size_t j = 0; j < 8; ++j)
            rdbVypln[j]->setChecked(j == i);
        vyplnClick();
    });
    auto* pv = new QVBoxLayout(panel);
    pv->setContentsMargins(3, 3, 3, 3);
    pv->addWidget(vzorek);
    pl->addWidget(panel, static_cast<int>(i / 4) * 2, static_cast<int>(i % 4));
    pl->addWidget(rb, static_cast<int>(i / 4) * 2 + 1, static_cast<int>(i % 4));
    rdbVypln[i] = rb;
    vzorkyVyplne[i] = vzorek;
    panelyVyplne[i] = panel;
}

QHBoxLayout* Tv_image_dlg::vytvorBarvyPrechodu()
{
    // The button and the sample both open the same colour chooser for the same sample.
    BackgroundColorBitBtn = new QPushButton(PaletteGlyph(), Texty::sBarvaPozadi, tabPrechod);
    BackgroundColorBitBtn->setObjectName(QStringLiteral("BackgroundColorBitBtn"));
    BackgroundColorSample = MakeColorSample(tabPrechod, QStringLiteral("BackgroundColorSample"),
                                            Napoveda(Texty::sBarvaPozadiPrechoduHint), QSize(45, 24),
                                            [this] { vyberBarvuPrechodu(BackgroundColorSample); });
    SpreadColorBitBtn = new QPushButton(PaletteGlyph(), Texty::sBarvaPopredi, tabPrechod);
    SpreadColorBitBtn->setObjectName(QStringLiteral("SpreadColorBitBtn"));
    SpreadColorSample = MakeColorSample(tabPrechod, QStringLiteral("SpreadColorSample"),
                                        Napoveda(Texty::sBarvaPoprediHint), QSize(45, 24),
                                        [this] { vyberBarvuPrechodu(SpreadColorSample); });
    connect(BackgroundColorBitBtn, &QPushButton::clicked, this, [this] { vyberBarvuPrechodu(BackgroundColorSample); });
    connect(SpreadColorBitBtn, &QPushButton::clicked, this, [this] { vyberBarvuPrechodu(SpreadColorSample); });
    // The step count ranges from 2 to 4096 and starts at 2; the samples are refreshed only when
    // editing finishes.
    GradientStepsEdit = v_dlg::Spin(tabPrechod, "GradientStepsEdit", 2, 4096, 2);
    GradientStepsEdit->setToolTip(Napoveda(Texty::sPocetKrokuHint));
    connect(GradientStepsEdit, &QSpinBox::editingFinished, this, [this] { barvyDoVzorku(); });
    auto* bl = new QHBoxLayout;
    bl->addWidget(BackgroundColorBitBtn);
    bl->addWidget(BackgroundColorSample);
    bl->addWidget(SpreadColorBitBtn);
    bl->addWidget(SpreadColorSample);
    bl->addWidget(new QLabel(Texty::sPocetKroku, tabPrechod));
    bl->addWidget(GradientStepsEdit);
    bl->addStretch();
    return bl;
}

void Tv_image_dlg::vyberBarvuPrechodu(TqxBackgroundImage* vzorek)
{
    // The chooser starts from the sample's current colour. On cancel nothing changes, and
    // OKBtnClick later reads the colour from the sample itself.
    TColor c = vzorek->BackgroundColor();
    if (ChooseColor(c, this)) {
        vzorek->SetBackgroundColor(c);
        barvyDoVzorku();
    }
}

Tv_image_dlg::~Tv_image_dlg() = default;

int Tv_image_dlg::vyplneno() const
{
    // Returns the style value of the first checked fill: for example, with rdbVypln[3] checked it
    // returns 3+SingleColor. With none checked it returns -1.
    for (size_t i = 0; i < 8; ++i)
        if (rdbVypln[i]->isChecked())
            return static_cast<int>(i) + SingleColor;
    return -1;
}

int Tv_image_dlg::stylZDialogu() const
{
    // The picture type gives TiledImage or BackgroundImage depending on the tile box, and the
    // gradient type gives the checked fill, or SingleColor when none is checked.
    if (rdbTypObrazek->isChecked())
        return CheckBoxTiledImage->isChecked() ? TiledImage : BackgroundImage;
    const int v = vyplneno();
    return v < 0 ? SingleColor : v;
}

void Tv_image_dlg::NactiVlastnosti(TbaseImage* image)
{
    m_image = image;
    // The dialog works on this copy; the component gets it back only if m_obrazekZmenen is set.
    m_obrazek = image->Picture();
    NactiZaklad(*image, image->GetViditelne());
    const int styl = image->BackgroundStyle();
    // Styles up to TiledImage count as picture styles and higher ones as gradient styles.
    rdbTypObrazek->setChecked(styl <= TiledImage);
    rdbTypPrechod->setChecked(styl > TiledImage);
    CheckBoxTiledImage->setChecked(styl == TiledImage);
    for (size_t i = 0; i < 8; ++i)
        rdbVypln[i]->setChecked(static_cast<int>(i) + SingleColor == styl);
    CheckBoxAutoSize->setChecked(image->AutoSize());
    CheckBoxCenter->setChecked(image->Center());
    CheckBoxStretch->setChecked(image->Stretch());
    CheckBoxTransparent->setChecked(image->Transparent());
    BackgroundColorSample->SetBackgroundColor(image->BackgroundColor());
    SpreadColorSample->SetBackgroundColor(image->SpreadColor());
    GradientStepsEdit->setValue(image->GradientSteps());
    // Reading the value back from the spin box records it after clamping to 2 to 4096, so an
    // unchanged spin box always compares equal in OKBtnClick.
    m_nactenePocetKroku = GradientStepsEdit->value();
    PageControl1->setCurrentWidget(styl > TiledImage ? tabPrechod : tabObrazek);
    typClick();
    pruhlednostPodleDruhu();
    // Width and height are locked while auto size is on, the same as autoSizeClick does after a
    // click.
    if (CheckBoxAutoSize->isChecked()) {
        NastavJenProCteni(edtSirka);
        NastavJenProCteni(edtVyska);
    }
    // Recorded after typClick and pruhlednostPodleDruhu have adjusted the boxes, so OKBtnClick can
    // tell the author's changes apart from the dialog's own.
    m_nactenePolicka = {CheckBoxAutoSize->isChecked(), CheckBoxCenter->isChecked(), CheckBoxStretch->isChecked(),
                        CheckBoxTransparent->isChecked(), CheckBoxTiledImage->isChecked()};
    m_nactenyStyl = stylZDialogu();
}

void Tv_image_dlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // typClick refreshes the actions only for the picture type, so for a gradient image the
    // toolbar and size label are first set here.
    AktualizujAkceObrazku();
}

void Tv_image_dlg::pruhlednostPodleDruhu()
{
    const TGraphicKind druh = m_obrazek.Kind();
    // Icons are forced transparent and JPEG and metafile pictures are forced opaque; other kinds
    // keep the box as it was.
    if (druh == TGraphicKind::Icon)
        CheckBoxTransparent->setChecked(true);
    else if (druh == TGraphicKind::Jpeg || druh == TGraphicKind::Metafile)
        CheckBoxTransparent->setChecked(false);
    CheckBoxTransparent->setEnabled(jeBitmapaNeboGif(m_obrazek));
}

void Tv_image_dlg::typClick()
{
    QTabWidget* tabs = PageControl1;
    const bool obrazek = rdbTypObrazek->isChecked();
    // Only the tab that matches the chosen type is shown.
    tabs->setTabVisible(tabs->indexOf(tabObrazek), obrazek);
    tabs->setTabVisible(tabs->indexOf(tabPrechod), !obrazek);
    // Ctrl+Tab passes over disabled tabs only, not hidden ones: the hidden tab is disabled too, or
    // it is reached and drawn as a stray piece of its title above the tabs.
    tabs->setTabEnabled(tabs->indexOf(tabObrazek), obrazek);
    tabs->setTabEnabled(tabs->indexOf(tabPrechod), !obrazek);
    if (obrazek) {
        // Clearing all fills works only because the fill buttons are not auto-exclusive.
        // vyplnClick then finds none checked and just refreshes the panel frames.
        for (QRadioButton* rb : rdbVypln)
            rb->setChecked(false);
        vyplnClick();
        AktualizujAkceObrazku();
    } else {
        // Switching to a gradient with no fill chosen picks the first one, SingleColor.
        if (vyplneno() < 0)
            rdbVypln[0]->setChecked(true);
        CheckBoxAutoSize->setChecked(false);
        CheckBoxAutoSize->setEnabled(false);
        obnovPanely();
        barvyDoVzorku();
    }
}

void Tv_image_dlg::vyplnClick()
{
    const int v = vyplneno();
    if (v >= 0) {
        // When a fill is chosen, the placement boxes are enabled unless tiling is on.
        const bool volne = !CheckBoxTiledImage->isChecked();
        CheckBoxAutoSize->setEnabled(volne);
        CheckBoxCenter->setEnabled(volne);
        CheckBoxStretch->setEnabled(volne);
    }
    obnovPanely();
}

void Tv_image_dlg::obnovPanely()
{
    const int v = vyplneno();
    for (size_t i = 0; i < 8; ++i)
        panelyVyplne[i]->setFrameShadow(static_cast<int>(i) + SingleColor == v ? QFrame::Sunken : QFrame::Raised);
}

void Tv_image_dlg::barvyDoVzorku()
{
    // All eight previews share the same two colours and step count. The 16-bit cast holds, because
    // the spin box stops at 4096.
    for (TqxBackgroundImage* v : vzorkyVyplne) {
        v->SetBackgroundColor(BackgroundColorSample->BackgroundColor());
        v->SetSpreadColor(SpreadColorSample->BackgroundColor());
        v->SetGradientSteps(static_cast<std::uint16_t>(GradientStepsEdit->value()));
    }
}

void Tv_image_dlg::umisteniClick(QCheckBox* box)
{
    // Checking one placement box clears the other two, but unchecking is allowed, so none may be
    // checked.
    if (box->isChecked())
        for (QCheckBox* jiny : {CheckBoxAutoSize, CheckBoxCenter, CheckBoxStretch})
            if (jiny != box)
                jiny->setChecked(false);
    autoSizeClick();
}

void Tv_image_dlg::autoSizeClick()
{
    if (CheckBoxAutoSize->isChecked()) {
        NastavJenProCteni(edtSirka);
        NastavJenProCteni(edtVyska);
    } else {
        ZrusJenProCteni(edtSirka);
        ZrusJenProCteni(edtVyska);
    }
}

void Tv_image_dlg::tiledClick()
{
    const bool tiled = CheckBoxTiledImage->isChecked();
    // Tiling clears and disables auto size, centring and stretching. Turning it off only enables
    // them again.
    for (QCheckBox* b : {CheckBoxAutoSize, CheckBoxCenter, CheckBoxStretch}) {
        if (tiled)
            b->setChecked(false);
        b->setEnabled(!tiled);
    }
    autoSizeClick();
    AktualizujAkceObrazku();
}

void Tv_image_dlg::AktualizujAkceObrazku()
{
    // A picture counts only when it is non-empty and has a positive width and height.
    const bool je = !m_obrazek.IsEmpty() && m_obrazek.Width() > 0 && m_obrazek.Height() > 0;
    const bool ikona = m_obrazek.Kind() == TGraphicKind::Icon;
    Action_UlozitNaDisk->setEnabled(je);
    // Icons cannot be cut or copied, and while the current picture is an icon nothing can be
    // pasted over it.
    Action_Copy->setEnabled(je && !ikona);
    Action_Cut->setEnabled(je && !ikona);
    Action_VymazatObrazek->setEnabled(je);
    Action_Paste->setEnabled(!ikona);
    SizeLabel->setText(je ? QStringLiteral("%1 x %2").arg(m_obrazek.Width()).arg(m_obrazek.Height())
                          : QStringLiteral("0 x 0"));
    // Picking a transparent colour works only on a bitmap.
    Action_PruhlednaBarva->setEnabled(je && m_obrazek.Kind() == TGraphicKind::Bitmap);
    PozadiPaintBox->update();
    ObrazekPaintBox->update();

    const bool obrazek = rdbTypObrazek->isChecked();
    const bool tiled = CheckBoxTiledImage->isChecked();
    // Unlike the picture actions, centring and stretching do not depend on the type, but auto size
    // and transparency need the picture type.
    CheckBoxTiledImage->setEnabled(je);
    CheckBoxAutoSize->setEnabled(obrazek && !tiled && je);
    CheckBoxCenter->setEnabled(!tiled && je);
    CheckBoxStretch->setEnabled(!tiled && je);
    CheckBoxTransparent->setEnabled(obrazek && je && jeBitmapaNeboGif(m_obrazek));
    // This repeats the rule of tiledClick, so the boxes stay cleared after every refresh.
    if (tiled)
        for (QCheckBox* b : {CheckBoxAutoSize, CheckBoxCenter, CheckBoxStretch})
            b->setChecked(false);
}

void Tv_image_dlg::Nahrat()
{
    TqxOpenPictureDialog dialog;
    dialog.Filter = Texty::sVsechnyObrazkyFiltr;
    dialog.FileName = m_jmenoSouboru;
    if (!dialog.Execute())
        return;
    // Loading goes into a temporary picture, so a failed load leaves the working picture as it
    // was.
    TPicture novy;
    try {
        novy.LoadFromFile(dialog.FileName);
    } catch (const Exception& e) {
        // The working picture stays as it was.
        ShowMessage(e.Message());
        return;
    }
    // The file name is kept so the next open or save dialog starts from it.
    m_jmenoSouboru = dialog.FileName;
    m_obrazek = novy;
    m_obrazekZmenen = true;
    AktualizujAkceObrazku();
    // The new picture's kind may force the transparency box on or off.
    pruhlednostPodleDruhu();
}

void Tv_image_dlg::Ulozit()
{
    TqxSavePictureDialog dialog;
    // The filter and default extension follow the picture's kind. Saving does not change the
    // picture, so m_obrazekZmenen stays as it is.
    dialog.Filter = PictureSaveFilter(m_obrazek.Kind());
    dialog.DefaultExt = PictureSaveExt(m_obrazek.Kind());
    dialog.FileName = m_jmenoSouboru;
    if (!dialog.Execute())
        return;
    try {
        SavePictureToFile(m_obrazek, dialog.FileName);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    AktualizujAkceObrazku();
}

void Tv_image_dlg::Kopirovat()
{
    // Copying leaves the picture unchanged, so it is not marked as changed.
    PictureToClipboard(m_obrazek);
    AktualizujAkceObrazku();
}

void Tv_image_dlg::Vyjmout()
{
    // Cutting copies the picture to the clipboard first, then clears it and marks the change.
    PictureToClipboard(m_obrazek);
    m_obrazek.Clear();
    m_obrazekZmenen = true;
    AktualizujAkceObrazku();
}

void Tv_image_dlg::Vlozit()
{
    // A picture format whose bytes do not decode is no picture either: the picture stays.
    const TPicture vlozeny = ClipboardHasPicture() ? PictureFromClipboard(false) : TPicture();
    // An empty result covers both a clipboard with no picture and one whose picture does not
    // decode.
    if (vlozeny.IsEmpty()) {
        ShowDlgMsg(Texty::sSchrankaBezObrazku, dmkWarning, dmbOK);
        return;
    }
    m_obrazek = vlozeny;
    m_obrazekZmenen = true;
    AktualizujAkceObrazku();
}

void Tv_image_dlg::Vymazat()
{
    m_obrazek.Clear();
    m_obrazekZmenen = true;
    // With no picture left, the transparency box is unchecked as well.
    CheckBoxTransparent->setChecked(false);
    AktualizujAkceObrazku();
}

void Tv_image_dlg::nastavVyberBarvy(bool ano)
{
    // eventFilter reads this flag to decide whether a press on the picture picks a colour.
    m_vyberBarvy = ano;
    if (ano)
        ObrazekPaintBox->setCursor(EyeDropperCursor());
    else
        ObrazekPaintBox->unsetCursor();
}

void Tv_image_dlg::VyberBarvu(QPoint bod)
{
    if (m_obrazek.Kind() == TGraphicKind::Bitmap && ObrazekPaintBox->rect().contains(bod)) {
        // The colour as the author sees it under the mouse.
        const QImage zobrazeno = ObrazekPaintBox->grab().toImage();
        const qreal dpr = zobrazeno.devicePixelRatio();
        const QColor barva = zobrazeno.pixelColor(QPoint(int(bod.x() * dpr), int(bod.y() * dpr)));
        // Converting to RGB32 makes the written pixel an opaque colour, whatever the source format
        // was.
        QImage bitmapa = m_obrazek.Image().convertToFormat(QImage::Format_RGB32);
        if (!bitmapa.isNull()) {
            // The bottom-left pixel names the bitmap's transparent colour.
            bitmapa.setPixelColor(0, bitmapa.height() - 1, barva);
            m_obrazek.AssignImage(bitmapa);
            m_obrazekZmenen = true;
        }
    }
    // Unchecking the action emits toggled, which ends pick mode and restores the cursor. This
    // happens even when the click missed or the picture is not a bitmap.
    Action_PruhlednaBarva->setChecked(false);
    AktualizujAkceObrazku();
    CheckBoxTransparent->setChecked(true);
}

bool Tv_image_dlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // In pick mode a left press on the picture is consumed and picks a colour.
        if (o == ObrazekPaintBox && m_vyberBarvy && me->button() == Qt::LeftButton) {
            VyberBarvu(me->position().toPoint());
            return true;
        }
        for (size_t i = 0; i < 8; ++i)
            if (o == vzorkyVyplne[i]) {
                // A press on a fill sample acts as a click on its radio button, which runs the
                // exclusive-check lambda and vyplnClick.
                rdbVypln[i]->click();
                rdbVypln[i]->setFocus();
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}

void Tv_image_dlg::OKBtnClick()
{
    TbaseImage& im = *m_image;
    // If the basic fields are refused, the dialog stays open and nothing is written.
    if (!ZkontrolujZaklad(im.objectName()))
        return;
    const QString jmeno = edtJmeno->text();
    im.move(Cislo(edtX), Cislo(edtY));
    im.resize(Cislo(edtSirka), Cislo(edtVyska));
    im.setObjectName(jmeno);
    im.SetViditelne(ckbViditelne->isChecked());

    // A box the author left as it opened keeps the image's own value, even where a rule of the
    // dialog showed it otherwise.
    auto policko = [this](QCheckBox* box, int i, bool vlastni) {
        // For example, a box loaded checked and still checked returns the component's own value,
        // while a box the author changed returns its new state.
        return box->isChecked() == m_nactenePolicka[static_cast<size_t>(i)] ? vlastni : box->isChecked();
    };
    const bool autoSize = policko(CheckBoxAutoSize, pAutoSize, im.AutoSize());
    const bool center = policko(CheckBoxCenter, pCenter, im.Center());
    const bool stretch = policko(CheckBoxStretch, pStretch, im.Stretch());
    // After a picture change the box is always taken, since pruhlednostPodleDruhu may have set it
    // for the new picture's kind.
    const bool transparent = m_obrazekZmenen ? CheckBoxTransparent->isChecked()
                                             : policko(CheckBoxTransparent, pTransparent, im.Transparent());
    if (m_obrazekZmenen)
        im.SetPicture(m_obrazek);
    // Auto size is applied only when there is a picture.
    if (!m_obrazek.IsEmpty())
        im.SetAutoSize(autoSize);
    im.SetCenter(center);
    im.SetStretch(stretch);
    im.SetTransparent(transparent);
    im.SetBackgroundColor(BackgroundColorSample->BackgroundColor());
    im.SetSpreadColor(SpreadColorSample->BackgroundColor());
    // The step count and the style are written only when they differ from what NactiVlastnosti
    // recorded, so an untouched dialog leaves them alone.
    if (GradientStepsEdit->value() != m_nactenePocetKroku)
        im.SetGradientSteps(static_cast<std::uint16_t>(GradientStepsEdit->value()));
    const int styl = stylZDialogu();
    if (styl != m_nactenyStyl)
        im.SetBackgroundStyle(static_cast<TBackgroundStyle>(styl));
    im.update();
    // Closes the dialog with result 1 after all values are written and the component is repainted.
    done(1);
}
