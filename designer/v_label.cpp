#include "v_label.h"

#include "Texty.h"
#include "b_napis.h"
#include "qxEdit.h"
#include "qxSelectTextEffectsDialog.h"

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
        if (!m_pruhledny->isChecked())
            return;
        QPainter p(this);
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

QToolButton* zarovnani(QWidget* rodic, QButtonGroup* skupina, const QString& tip, const char* jmeno, int id,
                       const QIcon& obrazek)
{
    auto* b = new QToolButton(rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setToolTip(tip);
    b->setIcon(obrazek);
    b->setIconSize(QSize(16, 16));
    b->setCheckable(true);
    skupina->addButton(b, id);
    return b;
}

} // namespace

Tv_label_dlg::Tv_label_dlg(QWidget* parent) : Tv_dialog_komponenty(Texty::sKomponentaNapis, 79, parent)
{
    QWidget* zakladni = PridejZalozku(Texty::sZalozkaZakladni, QStringLiteral("TabSheetZakladni"));
    auto* zl = static_cast<QVBoxLayout*>(zakladni->layout());
    PridejZakladniPole(zl, true);
    CheckBoxAutoSize = new QCheckBox(Texty::sAutomatickaVelikost, zakladni);
    CheckBoxAutoSize->setObjectName(QStringLiteral("CheckBoxAutoSize"));
    zl->addWidget(CheckBoxAutoSize);
    zl->addStretch();

    QWidget* napis = PridejZalozku(Texty::sZalozkaNapis, QStringLiteral("TabSheetNapis"));
    auto* nl = static_cast<QVBoxLayout*>(napis->layout());
    auto* horni = new QHBoxLayout;
    auto* text = new QGroupBox(Texty::sSkupinaText, napis);
    auto* tl = new QVBoxLayout(text);
    MemoText = new QPlainTextEdit(text);
    MemoText->setObjectName(QStringLiteral("MemoText"));
    tl->addWidget(MemoText);
    auto* tlacitka = new QHBoxLayout;
    auto* vodorovne = new QButtonGroup(this);
    auto* svisle = new QButtonGroup(this);
    btnZarovnani[0] = zarovnani(text, vodorovne, Texty::sZarovnaDoleva, "btnAlignLeft", taLeftJustify, v_dlg::ObrazekZarovnani(taLeftJustify));
    btnZarovnani[1] = zarovnani(text, vodorovne, Texty::sZarovnaNaStred, "btnAlignCenter", taCenter, v_dlg::ObrazekZarovnani(taCenter));
    btnZarovnani[2] = zarovnani(text, vodorovne, Texty::sZarovnaDoprava, "btnAlignRight", taRightJustify,
                                 v_dlg::ObrazekZarovnani(taRightJustify));
    btnSvisle[0] = zarovnani(text, svisle, Texty::sZarovnaNahoru, "btnLayoutTop", tlTop, v_dlg::ObrazekSvislehoZarovnani(tlTop));
    btnSvisle[1] = zarovnani(text, svisle, Texty::sZarovnaDoprostred, "btnLayoutCenter", tlCenter,
                             v_dlg::ObrazekSvislehoZarovnani(tlCenter));
    btnSvisle[2] = zarovnani(text, svisle, Texty::sZarovnaDolu, "btnLayoutBottom", tlBottom, v_dlg::ObrazekSvislehoZarovnani(tlBottom));
    for (QToolButton* b : btnZarovnani)
        tlacitka->addWidget(b);
    tlacitka->addSpacing(8);
    for (QToolButton* b : btnSvisle)
        tlacitka->addWidget(b);
    tlacitka->addStretch();
    tl->addLayout(tlacitka);
    CheckBoxWordWrap = new QCheckBox(Texty::sZalamovatText, text);
    CheckBoxWordWrap->setObjectName(QStringLiteral("CheckBoxWordWrap"));
    tl->addWidget(CheckBoxWordWrap);
    auto* uhel = new QFormLayout;
    edtUhel = new QSpinBox(text);
    edtUhel->setObjectName(QStringLiteral("edtUhel"));
    edtUhel->setRange(0, 359);
    uhel->addRow(Texty::sOtoceni, edtUhel);
    tl->addLayout(uhel);
    lblPozorUhel = new QLabel(Texty::sPozorNatoceni, text);
    lblPozorUhel->setObjectName(QStringLiteral("lblPozorUhel"));
    lblPozorUhel->setWordWrap(true);
    tl->addWidget(lblPozorUhel);
    horni->addWidget(text, 3);

    auto* ukazka = new QVBoxLayout;
    CheckBoxPruhledny = new QCheckBox(Texty::sPruhlednePozadi, napis);
    CheckBoxPruhledny->setObjectName(QStringLiteral("CheckBoxPruhledny"));
    BackgroundPaintBox = new TPozadiUkazky(CheckBoxPruhledny, napis);
    BackgroundPaintBox->setMinimumSize(120, 90);
    lblUkazka = new TqxLabel(BackgroundPaintBox);
    lblUkazka->setObjectName(QStringLiteral("lblUkazka"));
    lblUkazka->SetCaption(Texty::sUkazka);
    lblUkazka->setToolTip(Texty::sUkazkaTip);
    lblUkazka->setGeometry(5, 5, 110, 80);
    ukazka->addWidget(BackgroundPaintBox, 1);
    ukazka->addWidget(CheckBoxPruhledny);
    auto* barva = new QHBoxLayout;
    BarvaPozadiSample = new TBarevnyVzorek(QStringLiteral("BarvaPozadiSample"), napis);
    auto* btnBarva = new QPushButton(Texty::sBarvaPozadi, napis);
    btnBarva->setObjectName(QStringLiteral("btnBarvaPozadi"));
    barva->addWidget(BarvaPozadiSample);
    barva->addWidget(btnBarva);
    ukazka->addLayout(barva);
    auto* pismo = new QHBoxLayout;
    auto* btnPismo = new QPushButton(Texty::sPismo, napis);
    btnPismo->setObjectName(QStringLiteral("FontBtn"));
    auto* btnEfekty = new QPushButton(Texty::sEfekty, napis);
    btnEfekty->setObjectName(QStringLiteral("EfektBtn"));
    pismo->addWidget(btnPismo);
    pismo->addWidget(btnEfekty);
    ukazka->addLayout(pismo);
    ckbPismoStranky = new QCheckBox(Texty::sPouzitPismoStranky, napis);
    ckbPismoStranky->setObjectName(QStringLiteral("ckbPismoStranky"));
    ukazka->addWidget(ckbPismoStranky);
    CheckBoxAntialiasing = new QCheckBox(Texty::sVyhlazovani, napis);
    CheckBoxAntialiasing->setObjectName(QStringLiteral("CheckBoxAntialiasing"));
    ukazka->addWidget(CheckBoxAntialiasing);
    horni->addLayout(ukazka, 2);
    nl->addLayout(horni);

    connect(CheckBoxAutoSize, &QCheckBox::clicked, this, &Tv_label_dlg::CheckBoxAutoSizeClick);
    connect(edtUhel, &QSpinBox::valueChanged, this, &Tv_label_dlg::edtUhelChange);
    connect(btnPismo, &QPushButton::clicked, this, &Tv_label_dlg::FontBtnClick);
    connect(btnEfekty, &QPushButton::clicked, this, &Tv_label_dlg::EfektBtnClick);
    connect(btnBarva, &QPushButton::clicked, BarvaPozadiSample, &TBarevnyVzorek::Vyber);
    connect(BarvaPozadiSample, &TBarevnyVzorek::zmenena, this, &Tv_label_dlg::AktualizujUkazku);
    connect(CheckBoxPruhledny, &QCheckBox::toggled, this, [this] {
        AktualizujUkazku();
        BackgroundPaintBox->update();
    });
    connect(CheckBoxAntialiasing, &QCheckBox::toggled, this, &Tv_label_dlg::AktualizujUkazku);
    connect(vodorovne, &QButtonGroup::idClicked, this, &Tv_label_dlg::AktualizujUkazku);
    connect(svisle, &QButtonGroup::idClicked, this, &Tv_label_dlg::AktualizujUkazku);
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
    for (int i = 0; i < 3; ++i) {
        auto* vodorovne = btnZarovnani[i]->group();
        if (vodorovne->id(btnZarovnani[i]) == komponenta->Alignment())
            btnZarovnani[i]->setChecked(true);
        if (btnSvisle[i]->group()->id(btnSvisle[i]) == komponenta->Layout())
            btnSvisle[i]->setChecked(true);
    }
    CheckBoxAutoSizeClick();
    edtUhelChange();
    MemoText->setPlainText(v_dlg::Radky(komponenta->CaptionNoSubst()).join(QLatin1Char('\n')));
    m_nactenyText = MemoText->toPlainText();
    PageControl1->setCurrentIndex(1);
}

void Tv_label_dlg::AktualizujUkazku()
{
    lblUkazka->SetAntialiasing(CheckBoxAntialiasing->isChecked());
    lblUkazka->SetTransparent(CheckBoxPruhledny->isChecked());
    lblUkazka->SetColor(BarvaPozadiSample->Barva());
    lblUkazka->SetAngle(edtUhel->value());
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
    TFont pismo = lblUkazka->Font();
    if (VyberPismo(pismo, this)) {
        lblUkazka->SetFont(pismo);
        ckbPismoStranky->setChecked(false);
        AktualizujUkazku();
    }
}

void Tv_label_dlg::EfektBtnClick()
{
    TqxSelectTextEffectsDialog dialog(this);
    dialog.SetTextEffects(lblUkazka->TextEffects());
    if (dialog.Execute()) {
        lblUkazka->SetTextEffects(dialog.TextEffects());
        AktualizujUkazku();
    }
}

void Tv_label_dlg::OKBtnClick()
{
    if (!ZkontrolujZaklad(m_komponenta->objectName()))
        return;
    TbaseLabel& k = *m_komponenta;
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
    m_komponenta->SetAlignment(static_cast<TAlignment>(std::max(0, btnZarovnani[0]->group()->checkedId())));
    m_komponenta->SetLayout(static_cast<TTextLayout>(std::max(0, btnSvisle[0]->group()->checkedId())));
    if (stejnyTvar)
        m_komponenta->resize(Cislo(edtSirka), Cislo(edtVyska));
    done(1);
}
