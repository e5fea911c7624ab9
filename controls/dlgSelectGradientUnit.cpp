/*
 * Builds the gradient form: two colour buttons with their samples, a step count, and seven style
 * cells, each a radio button above a sample drawn in that style. The two top samples hold the
 * chosen colours themselves, so reading and writing a gradient goes through their BackgroundColor.
 * RefreshSamples copies those colours and the step count into all seven style samples after each
 * change. Nastav must run before the form is shown, so that one radio is checked and the samples
 * match the record. Zapis copies the form back, and Execute calls it only after the author
 * accepts.
 */
#include "dlgSelectGradientUnit.h"

#include "Dialogs.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "dlgSelectTextEffectsUnit.h"
#include "qxBackgroundImage.h"
#include "qxSelectGradientDialog.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>


namespace {

// The seven style cells in their places: row, column, names and the sample's style, indexed by
// the gradient style (0 to 6).
struct TBunka {
    // Row and column of the cell in the grid. Each cell spans two columns, so row 0 uses columns
    // 1, 3 and 5, and row 1 uses columns 0, 2, 4 and 6.
    int row, column;
    const char16_t* caption;
    const char* name;
    TBackgroundStyle sample;
};
// The order matters: the radio for entry i gets id i in the button group, and Zapis writes i back
// as the gradient style.
const TBunka kBunky[7] = {
    {0, 1, u"Shora dolů", "VerticalSpread", VerticalSpread},  // grdVerticalSpread
    {1, 0, u"Ze středu 1", "MiddleSpread", MiddleSpread},     // grdMiddleSpread
    {0, 3, u"Zleva doprava", "HorizontalSpread", HorizontalSpread}, // grdHorizontalSpread
    {1, 2, u"Ze středu 2", "CenterSpread", CenterSpread},     // grdCenterSpread
    {1, 4, u"Z rohu 1", "DiagonalSpread", DiagonalSpread},    // grdDiagonalSpread
    {1, 6, u"Z rohu 2", "ReDiagonalSpread", ReDiagonalSpread}, // grdReDiagonalSpread
    {0, 5, u"Ze středu", "OutSpread", OutSpread},             // grdOutSpread
};

} // namespace

TdlgSelectGradient::TdlgSelectGradient(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgSelectGradient"));
    setWindowTitle(QStringLiteral("Barevný přechod"));
    auto* l = new QVBoxLayout(this);

    auto* top = new QFrame(this);
    top->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* tl = new QHBoxLayout(top);
    // Makes one colour button and its sample, and clicking either one runs the same slot. The
    // returned sample is where that colour is kept from then on.
    auto barva = [&](const char* button, const char16_t* caption, const char16_t* hint, const char* sample,
                     void (TdlgSelectGradient::*slot)()) {
        auto* b = new QPushButton(PaletteGlyph(), QString::fromUtf16(caption), top);
        b->setObjectName(QString::fromLatin1(button));
        b->setToolTip(QString::fromUtf16(hint));
        b->setMinimumSize(95, 25);
        connect(b, &QPushButton::clicked, this, slot);
        tl->addWidget(b);
        TqxBackgroundImage* s = MakeColorSample(top, QString::fromLatin1(sample), QString::fromUtf16(hint),
                                                QSize(45, 23), [this, slot] { (this->*slot)(); });
        tl->addWidget(s);
        return s;
    };
    m_prvni = barva("BackgroundColorBitBtn", u"Barva pozadí", u"První barva přechodu", "BackgroundColorSample",
                    &TdlgSelectGradient::BackgroundColorBitBtnClick);
    m_druha = barva("SpreadColorBitBtn", u"Barva popředí", u"Druhá barva přechodu", "SpreadColorSample",
                    &TdlgSelectGradient::SpreadColorBitBtnClick);
    tl->addWidget(new QLabel(QStringLiteral("Počet kroků:"), top));
    m_kroky = new QSpinBox(top);
    m_kroky->setObjectName(QStringLiteral("GradientStepsEdit"));
    // This range keeps the cast to std::uint16_t in RefreshSamples lossless.
    m_kroky->setRange(2, 4096);
    m_kroky->setValue(10);
    m_kroky->setToolTip(QStringLiteral("Počet barevných mezistupňů\nv přechodu"));
    // Leaving the field refreshes the samples; typing alone does not.
    connect(m_kroky, &QSpinBox::editingFinished, this, &TdlgSelectGradient::RefreshSamples);
    tl->addWidget(m_kroky);
    l->addWidget(top);

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    // Each radio button sits in a cell of its own, so Qt's exclusivity by parent does not join
    // them: the seven are one group only through this.
    auto* styly = new QButtonGroup(this);
    styly->setExclusive(true);
    for (int style = 0; style < 7; ++style) {
        const TBunka& b = kBunky[style];
        auto* cell = new QWidget(group);
        auto* cl = new QVBoxLayout(cell);
        cl->setContentsMargins(0, 0, 0, 0);
        auto* radio = new QRadioButton(QString::fromUtf16(b.caption), cell);
        radio->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("RadioButton"));
        styly->addButton(radio, style);
        // Only clicked is wired, not toggled, so a radio checked from code does not by itself
        // update the frames or the samples.
        connect(radio, &QRadioButton::clicked, this, [this] {
            MarkChosenStyle();
            RefreshSamples();
        });
        auto* panel = new QFrame(cell);
        panel->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Panel"));
        panel->setFixedSize(75, 75);
        panel->setLineWidth(2);
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(3, 3, 3, 3);
        // Clicking the sample picks its style through StylKliknut.
        auto* sample = MakeColorSample(panel, QString::fromLatin1(b.name) + QStringLiteral("Sample"), QString(),
                                       QSize(69, 69), [this, style] { StylKliknut(style); });
        // RefreshSamples later overwrites this spread colour with the second top sample's colour.
        sample->SetSpreadColor(clBlack);
        sample->SetBackgroundStyle(b.sample);
        pl->addWidget(sample);
        cl->addWidget(radio);
        cl->addWidget(panel);
        m_radia[style] = radio;
        m_panely[style] = panel;
        m_vzorky[style] = sample;
        // The first row's three cells stand between the second row's four.
        grid->addWidget(cell, b.row, b.column, 1, 2, Qt::AlignHCenter);
    }
    l->addWidget(group);

    RadekOkStorno(*this, {}, {.JmenoStorna = QStringLiteral("StornoBtn")}).PridejDo(l);
}

void TdlgSelectGradient::Nastav(const TGradient& gradient)
{
    m_prvni->SetBackgroundColor(gradient.BackgroundColor());
    m_druha->SetBackgroundColor(gradient.SpreadColor());
    m_kroky->setValue(gradient.GradientSteps()); // a value of 1 shows as the field's minimum 2
    // A stored style above 6 picks the first cell, so m_radia is not indexed past its seven
    // entries.
    const int style = gradient.GradientStyle() < 7 ? gradient.GradientStyle() : 0;
    m_radia[style]->setChecked(true);
    // setChecked emits no clicked signal, so the frames and the samples are updated here by hand.
    MarkChosenStyle();
    RefreshSamples();
}

void TdlgSelectGradient::Zapis(TGradient& gradient) const
{
    gradient.SetBackgroundColor(m_prvni->BackgroundColor());
    gradient.SetSpreadColor(m_druha->BackgroundColor());
    gradient.SetGradientSteps(m_kroky->value());
    // The group is exclusive, so at most one radio is checked. If none were checked, the record's
    // style would stay as it was.
    for (int style = 0; style < 7; ++style)
        if (m_radia[style]->isChecked())
            gradient.SetGradientStyle(TGradientStyle(style));
}

void TdlgSelectGradient::RefreshSamples()
{
    for (TqxBackgroundImage* s : m_vzorky) {
        s->SetBackgroundColor(m_prvni->BackgroundColor());
        s->SetSpreadColor(m_druha->BackgroundColor());
        s->SetGradientSteps(std::uint16_t(m_kroky->value()));
    }
}

void TdlgSelectGradient::MarkChosenStyle()
{
    for (int style = 0; style < 7; ++style)
        m_panely[style]->setFrameStyle(QFrame::Panel | (m_radia[style]->isChecked() ? QFrame::Sunken : QFrame::Raised));
}

void TdlgSelectGradient::StylKliknut(int style)
{
    // click() emits clicked just as a mouse click does, so the radio's handler already marks the
    // cell and refreshes the samples. Focus then moves to the radio.
    m_radia[style]->click();
    m_radia[style]->setFocus();
    MarkChosenStyle();
}

void TdlgSelectGradient::BackgroundColorBitBtnClick()
{
    TColor c = m_prvni->BackgroundColor();
    // ChooseColor edits c in place and returns false on cancel. On cancel the sample and the style
    // samples stay unchanged.
    if (ChooseColor(c, this)) {
        m_prvni->SetBackgroundColor(c);
        RefreshSamples();
    }
}

void TdlgSelectGradient::SpreadColorBitBtnClick()
{
    TColor c = m_druha->BackgroundColor();
    if (ChooseColor(c, this)) {
        m_druha->SetBackgroundColor(c);
        RefreshSamples();
    }
}

bool TqxSelectGradientDialog::Execute()
{
    // The form lives only for this call, with VlastnikDialogu's answer as its parent, and it is
    // filled from the record before it runs.
    TdlgSelectGradient form(VlastnikDialogu(parent()));
    form.Nastav(m_gradient);
    // On any result other than Accepted, m_gradient keeps its previous values and false is
    // returned.
    if (SluzbaDialogu().Spust(form) != QDialog::Accepted)
        return false;
    form.Zapis(m_gradient);
    return true;
}
