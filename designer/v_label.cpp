/*
 * Builds the label's property dialog with two tabs: a basic tab with position, size, name,
 * visibility and automatic size, and a text tab with the caption, alignment, rotation and a live
 * sample. The sample label lblUkazka is the working copy of font, text effects and look. Every
 * control change reaches it through AktualizujUkazku, and the font and effects dialogs edit it
 * directly. NactiVlastnosti stores the component and fills the controls; OKBtnClick checks them,
 * writes the component from the controls and the sample, and refits its size. The sample sits
 * inside TPozadiUkazky, which draws a checkerboard under it while the background is transparent.
 */
#include "v_label.h"

#include "Texty.h"
#include "b_napis.h"
#include "qxEdit.h"
#include "qxSelectTextEffectsDialog.h"
#include "UmisteniOken.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

// Behind the sample: while the background is transparent, 15 x 15 squares that alternate
// between the face colour and white, so that the author sees what is transparent.
class TPozadiUkazky : public QWidget {
public:
    TPozadiUkazky(QCheckBox* pruhledny, QWidget* parent) : QWidget(parent), m_pruhledny(pruhledny)
    {
        setObjectName(QStringLiteral("BackgroundPaintBox"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With the box clear nothing is painted, so the widget's own background shows. The toggled
        // handler in the constructor repaints this widget whenever the box changes.
        if (!m_pruhledny->isChecked())
            return;
        QPainter p(this);
        // bila flips after every square, top to bottom within a column and then on into the next
        // column. Squares at the right and bottom edges are clipped by the widget.
        bool bila = false;
        for (int x = 0; x < width(); x += 15)
            for (int y = 0; y < height(); y += 15) {
                p.fillRect(x, y, 15, 15, ToQColor(ColorToRGB(bila ? clWhite : clBtnFace)));
                bila = !bila;
            }
    }

private:
    QCheckBox* m_pruhledny;
};

} // namespace

Tv_label_dlg::Tv_label_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaNapis, 79, parent)
{
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    QWidget* zakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(zakladni->layout());
    PridejZakladniPole(zl, true);
    CheckBoxAutoSize = v_dlg::Prvek<QCheckBox>(zakladni, "CheckBoxAutoSize", Texty::sAutomatickaVelikost);
    zl->addWidget(CheckBoxAutoSize);
    zl->addStretch();

    QWidget* napis = PridejZalozku(Texty::sZalozkaNapis, QStringLiteral("TabSheetNapis"));
    auto* nl = static_cast<QVBoxLayout*>(napis->layout());
    auto* horni = new QHBoxLayout;
    // The text group gets three parts of the width and the sample column two.
    horni->addWidget(vytvorSkupinuTextu(napis), 3);
    horni->addLayout(vytvorUkazku(napis), 2);
    nl->addLayout(horni);

    // clicked fires only on the user's click, not on setChecked, which is why NactiVlastnosti
    // calls this handler itself after loading.
    connect(CheckBoxAutoSize, &QCheckBox::clicked, this, &Tv_label_dlg::CheckBoxAutoSizeClick);
    connect(edtUhel, &QSpinBox::valueChanged, this, &Tv_label_dlg::edtUhelChange);
    connect(BarvaPozadiSample, &TBarevnyVzorek::zmenena, this, &Tv_label_dlg::AktualizujUkazku);
    // The background box paints from this checkbox's state, so besides the sample update it needs
    // an explicit repaint.
    connect(CheckBoxPruhledny, &QCheckBox::toggled, this, [this] {
        AktualizujUkazku();
        BackgroundPaintBox->update();
    });
    connect(CheckBoxAntialiasing, &QCheckBox::toggled, this, &Tv_label_dlg::AktualizujUkazku);
}

QGroupBox* Tv_label_dlg::vytvorSkupinuTextu(QWidget* napis)
{
    auto* text = new QGroupBox(Texty::sSkupinaText, napis);
    auto* tl = new QVBoxLayout(text);
    MemoText = v_dlg::Prvek<QPlainTextEdit>(text, "MemoText");
    tl->addWidget(MemoText);
    tl->addLayout(vytvorTlacitkaZarovnani(text));
    CheckBoxWordWrap = v_dlg::Prvek<QCheckBox>(text, "CheckBoxWordWrap", Texty::sZalamovatText);
    tl->addWidget(CheckBoxWordWrap);
    auto* uhel = new QFormLayout;
    edtUhel = v_dlg::Prvek<QSpinBox>(text, "edtUhel");
    // The angle runs from 0 to 359 degrees; any non-zero value shows the warning label below (see
    // edtUhelChange).
    edtUhel->setRange(0, 359);
    uhel->addRow(Texty::sOtoceni, edtUhel);
    tl->addLayout(uhel);
    lblPozorUhel = v_dlg::Prvek<QLabel>(text, "lblPozorUhel", Texty::sPozorNatoceni);
    lblPozorUhel->setWordWrap(true);
    tl->addWidget(lblPozorUhel);
    return text;
}

QHBoxLayout* Tv_label_dlg::vytvorTlacitkaZarovnani(QGroupBox* text)
{
    auto* tlacitka = new QHBoxLayout;
    auto* vodorovne = new QButtonGroup(this);
    auto* svisle = new QButtonGroup(this);
    // The group ids are the alignment values themselves. This lets checkedId be cast straight to
    // TAlignment or TTextLayout in AktualizujUkazku and OKBtnClick.
    auto vodorovneTlacitko = [&](int id, const QString& tip, const char* jmeno) {
        return v_dlg::TlacitkoSkupiny(text, vodorovne, tlacitka, id, QLatin1String(jmeno), v_dlg::ObrazekZarovnani(id),
                                      tip);
    };
    auto svisleTlacitko = [&](int id, const QString& tip, const char* jmeno) {
        return v_dlg::TlacitkoSkupiny(text, svisle, tlacitka, id, QLatin1String(jmeno),
                                      v_dlg::ObrazekSvislehoZarovnani(id), tip);
    };
    btnZarovnani[0] = vodorovneTlacitko(taLeftJustify, Texty::sZarovnaDoleva, "btnAlignLeft");
    btnZarovnani[1] = vodorovneTlacitko(taCenter, Texty::sZarovnaNaStred, "btnAlignCenter");
    btnZarovnani[2] = vodorovneTlacitko(taRightJustify, Texty::sZarovnaDoprava, "btnAlignRight");
    tlacitka->addSpacing(8);
    btnSvisle[0] = svisleTlacitko(tlTop, Texty::sZarovnaNahoru, "btnLayoutTop");
    btnSvisle[1] = svisleTlacitko(tlCenter, Texty::sZarovnaDoprostred, "btnLayoutCenter");
    btnSvisle[2] = svisleTlacitko(tlBottom, Texty::sZarovnaDolu, "btnLayoutBottom");
    tlacitka->addStretch();
    // idClicked carries the id, but AktualizujUkazku ignores it and reads both groups back itself.
    connect(vodorovne, &QButtonGroup::idClicked, this, &Tv_label_dlg::AktualizujUkazku);
    connect(svisle, &QButtonGroup::idClicked, this, &Tv_label_dlg::AktualizujUkazku);
    return tlacitka;
}

QVBoxLayout* Tv_label_dlg::vytvorUkazku(QWidget* napis)
{
    auto* ukazka = new QVBoxLayout;
    CheckBoxPruhledny = v_dlg::Prvek<QCheckBox>(napis, "CheckBoxPruhledny", Texty::sPruhlednePozadi);
    // The sample is a child of the background box, placed 5 pixels in from each edge of its 120 x
    // 90 minimum size (5 + 110 = 115, 5 + 80 = 85). The checkerboard therefore shows around it.
    BackgroundPaintBox = new TPozadiUkazky(CheckBoxPruhledny, napis);
    BackgroundPaintBox->setMinimumSize(120, 90);
    lblUkazka = v_dlg::Prvek<TqxLabel>(BackgroundPaintBox, "lblUkazka");
    lblUkazka->SetCaption(Texty::sUkazka);
    lblUkazka->setToolTip(Texty::sUkazkaTip);
    lblUkazka->setGeometry(5, 5, 110, 80);
    ukazka->addWidget(BackgroundPaintBox, 1);
    ukazka->addWidget(CheckBoxPruhledny);
    auto* barva = new QHBoxLayout;
    BarvaPozadiSample = new TBarevnyVzorek(QStringLiteral("BarvaPozadiSample"), napis);
    auto* btnBarva = v_dlg::Prvek<QPushButton>(napis, "btnBarvaPozadi", Texty::sBarvaPozadi);
    barva->addWidget(BarvaPozadiSample);
    barva->addWidget(btnBarva);
    ukazka->addLayout(barva);
    auto* pismo = new QHBoxLayout;
    auto* btnPismo = v_dlg::Prvek<QPushButton>(napis, "FontBtn", Texty::sPismo);
    auto* btnEfekty = v_dlg::Prvek<QPushButton>(napis, "EfektBtn", Texty::sEfekty);
    pismo->addWidget(btnPismo);
    pismo->addWidget(btnEfekty);
    ukazka->addLayout(pismo);
    ckbPismoStranky = v_dlg::Prvek<QCheckBox>(napis, "ckbPismoStranky", Texty::sPouzitPismoStranky);
    ukazka->addWidget(ckbPismoStranky);
    CheckBoxAntialiasing = v_dlg::Prvek<QCheckBox>(napis, "CheckBoxAntialiasing", Texty::sVyhlazovani);
    ukazka->addWidget(CheckBoxAntialiasing);
    connect(btnPismo, &QPushButton::clicked, this, &Tv_label_dlg::FontBtnClick);
    connect(btnEfekty, &QPushButton::clicked, this, &Tv_label_dlg::EfektBtnClick);
    // The colour lives in the sample. Its zmenena signal, connected in the constructor, carries a
    // new colour into the preview.
    connect(btnBarva, &QPushButton::clicked, BarvaPozadiSample, &TBarevnyVzorek::Vyber);
    return ukazka;
}

void Tv_label_dlg::NactiVlastnosti(TbaseLabel* komponenta)
{
    m_komponenta = komponenta;
    NactiZaklad(*komponenta, komponenta->GetViditelne());
    lblUkazka->SetFont(komponenta->Font());
    lblUkazka->SetTextEffects(komponenta->TextEffects());
    BarvaPozadiSample->SetBarva(komponenta->Color());
    v_dlg::NactiSpin(edtUhel, komponenta->Angle());
    ckbPismoStranky->setChecked(komponenta->ParentFont());
    CheckBoxPruhledny->setChecked(komponenta->Transparent());
    CheckBoxAutoSize->setChecked(komponenta->AutoSize());
    CheckBoxWordWrap->setChecked(komponenta->WordWrap());
    CheckBoxAntialiasing->setChecked(komponenta->Antialiasing());
    // Each button whose group id equals the stored value is checked. If none matches, this loop
    // checks nothing in that group.
    for (int i = 0; i < 3; ++i) {
        auto* vodorovne = btnZarovnani[i]->group();
        if (vodorovne->id(btnZarovnani[i]) == komponenta->Alignment())
            btnZarovnani[i]->setChecked(true);
        if (btnSvisle[i]->group()->id(btnSvisle[i]) == komponenta->Layout())
            btnSvisle[i]->setChecked(true);
    }
    // Both handlers are called here because setChecked does not emit clicked. Each ends in
    // AktualizujUkazku, which pushes every control into the sample.
    CheckBoxAutoSizeClick();
    edtUhelChange();
    // v_dlg::Radky splits the stored caption, and the memo shows it one line per row.
    MemoText->setPlainText(v_dlg::Radky(komponenta->CaptionNoSubst()).join(QLatin1Char('\n')));
    // Recorded from the memo after setPlainText, not from the caption, so that OKBtnClick compares
    // like with like and an untouched memo counts as unchanged.
    m_nactenyText = MemoText->toPlainText();
    PageControl1->setCurrentIndex(1);
}

void Tv_label_dlg::AktualizujUkazku()
{
    lblUkazka->SetAntialiasing(CheckBoxAntialiasing->isChecked());
    lblUkazka->SetTransparent(CheckBoxPruhledny->isChecked());
    lblUkazka->SetColor(BarvaPozadiSample->Barva());
    lblUkazka->SetAngle(edtUhel->value());
    // A checkedId of -1 means no button in that group is checked; the sample then keeps its
    // current alignment or layout.
    const int vodorovne = btnZarovnani[0]->group()->checkedId();
    const int svisle = btnSvisle[0]->group()->checkedId();
    if (vodorovne >= 0)
        lblUkazka->SetAlignment(static_cast<TAlignment>(vodorovne));
    if (svisle >= 0)
        lblUkazka->SetLayout(static_cast<TTextLayout>(svisle));
}

void Tv_label_dlg::CheckBoxAutoSizeClick()
{
    const bool automaticky = CheckBoxAutoSize->isChecked();
    v_dlg::NastavJenProCteni(edtSirka, automaticky);
    v_dlg::NastavJenProCteni(edtVyska, automaticky);
    // Automatic size forces top vertical alignment and locks the vertical buttons. setChecked
    // emits no idClicked, so the AktualizujUkazku call at the end is what carries the change into
    // the sample.
    if (automaticky)
        btnSvisle[0]->setChecked(true);
    for (QToolButton* b : btnSvisle)
        b->setEnabled(!automaticky);
    AktualizujUkazku();
}

void Tv_label_dlg::edtUhelChange()
{
    lblPozorUhel->setVisible(edtUhel->value() != 0);
    AktualizujUkazku();
}

void Tv_label_dlg::FontBtnClick()
{
    // The font is edited on a copy and written into the sample only when the choice is accepted;
    // accepting also clears the page-font box.
    TFont pismo = lblUkazka->Font();
    if (VyberPismo(pismo, this)) {
        lblUkazka->SetFont(pismo);
        ckbPismoStranky->setChecked(false);
        AktualizujUkazku();
    }
}

void Tv_label_dlg::EfektBtnClick()
{
    // The effects dialog starts from the sample's effects, and a cancelled dialog leaves them as
    // they were.
    TqxSelectTextEffectsDialog dialog(this);
    dialog.SetTextEffects(lblUkazka->TextEffects());
    if (dialog.Execute()) {
        lblUkazka->SetTextEffects(dialog.TextEffects());
        AktualizujUkazku();
    }
}

void Tv_label_dlg::OKBtnClick()
{
    // A failed check leaves the dialog open and the component unchanged.
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    TbaseLabel& k = *m_komponenta;
    // Snapshot of the shape-affecting values taken before any setter runs. It is compared after
    // the caption, font and angle have been written.
    const auto tvar = std::make_tuple(k.CaptionNoSubst(), k.Font(), k.Angle(), k.WordWrap(), k.AutoSize());
    m_komponenta->move(Cislo(edtX), Cislo(edtY));
    m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    // An untouched memo keeps the text exactly as it was stored; an emptied one stores no text.
    const QString memo = MemoText->toPlainText();
    if (memo != m_nactenyText)
        m_komponenta->SetCaptionNoSubst(memo.isEmpty() ? QString() : v_dlg::SpojRadky(memo.split(QLatin1Char('\n'))));
    m_komponenta->setObjectName(edtJmeno->text());
    m_komponenta->SetViditelne(ckbViditelne->isChecked());
    m_komponenta->SetAngle(v_dlg::HodnotaSpinu(edtUhel));
    m_komponenta->SetColor(BarvaPozadiSample->Barva());
    m_komponenta->SetFont(lblUkazka->Font());
    m_komponenta->SetTextEffects(lblUkazka->TextEffects());
    m_komponenta->SetParentFont(ckbPismoStranky->isChecked());
    m_komponenta->SetTransparent(CheckBoxPruhledny->isChecked());
    // Automatic size is switched off and on again so that the label fits its new text; a label
    // whose text, font, angle and wrapping did not change keeps its stored size (the setters
    // above fit it too).
    const bool stejnyTvar = std::make_tuple(k.CaptionNoSubst(), k.Font(), k.Angle(), k.WordWrap(),
                                            CheckBoxAutoSize->isChecked()) == tvar;
    m_komponenta->SetAutoSize(false);
    m_komponenta->SetAutoSize(CheckBoxAutoSize->isChecked());
    m_komponenta->SetWordWrap(CheckBoxWordWrap->isChecked());
    m_komponenta->SetAntialiasing(CheckBoxAntialiasing->isChecked());
    // With no button checked, checkedId gives -1 and max turns it into the value 0, which is
    // stored. The same holds for the vertical layout below.
    m_komponenta->SetAlignment(static_cast<TAlignment>(std::max(0, btnZarovnani[0]->group()->checkedId())));
    m_komponenta->SetLayout(static_cast<TTextLayout>(std::max(0, btnSvisle[0]->group()->checkedId())));
    if (stejnyTvar)
        m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    done(1);
}
