/*
 * Builds the text-effects form, plus the colour helpers that the gradient form also uses:
 * ChooseColor, PaletteGlyph and MakeColorSample. The form has four preset buttons and two matching
 * groups, shadow and highlight. Each group has a colour button with its sample, a distance field
 * and a pad of eight direction buttons. The samples keep the chosen colours and the pads keep the
 * chosen direction, so Nastav fills these widgets from a TTextEffects record and Zapis reads them
 * back. Execute calls Zapis only after the author accepts. A preset button overwrites the
 * directions, the distances and both colours at once through Predvolba.
 */
#include "dlgSelectTextEffectsUnit.h"

#include "Dialogs.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "qxBackgroundImage.h"
#include "qxSelectTextEffectsDialog.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>


// Every colour choice in both forms goes through the shared dialog service.
bool ChooseColor(TColor& color, QWidget* parent)
{
    return SluzbaDialogu().VyberBarvu(color, parent);
}

namespace {

// Forwards a left click on a sample to its handler.
class TKlik : public QObject {
public:
    // The filter is a child of the sample it watches, so it is destroyed together with that
    // sample.
    TKlik(QObject* parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A release of any mouse button counts. The event is consumed, so the sample itself never
        // receives it.
        if (event->type() == QEvent::MouseButtonRelease) {
            m_onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

// A letter A drawn with one of the four ready effects.
QPixmap PismenoA(int effect)
{
    // Effect numbers follow the order of the preset buttons: 0 none, 1 shadow, 2 lowered, 3
    // raised.
    QPixmap pix(25, 24);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    const QRect r = pix.rect();
    // A grey copy shifted 2 px down and right sits behind the black letter as its shadow.
    if (effect == 1) {
        p.setPen(QColor(128, 128, 128));
        p.drawText(r.translated(2, 2), Qt::AlignCenter, QStringLiteral("A"));
    } else if (effect == 2) {
        p.setPen(Qt::white);
        p.drawText(r.translated(1, 1), Qt::AlignCenter, QStringLiteral("A"));
    } else if (effect == 3) {
        p.setPen(Qt::white);
        p.drawText(r.translated(-1, -1), Qt::AlignCenter, QStringLiteral("A"));
    }
    p.setPen(effect >= 2 ? QColor(160, 160, 160) : QColor(Qt::black));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
    return pix;
}

// The arrow glyph of a pad cell, pointing to its side or corner.
QPixmap Sipka(TDirection direction)
{
    QPixmap pix(9, 9);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The stroke runs 3.5 px to either side of the centre along the direction's offset, with a dot
    // at the head end.
    const TDirectionOffset o = DirectionOffset(direction);
    const QPointF c(4.5, 4.5);
    const QPointF tip = c + QPointF(o.dx * 3.5, o.dy * 3.5);
    p.drawLine(c - QPointF(o.dx * 3.5, o.dy * 3.5), tip);
    p.setBrush(Qt::black);
    p.drawEllipse(tip, 1.5, 1.5);
    return pix;
}

// Both tables follow kPadDirections: index i names and describes the pad button for
// kPadDirections[i].
const char* const kSmerNazev[8] = {"TopLeft", "Top", "TopRight", "Left", "Right", "BottomLeft", "Bottom", "BottomRight"};
const char16_t* const kSmerPopis[8] = {u"vlevo nahoře", u"nahoře", u"vpravo nahoře", u"vlevo",
                                       u"vpravo",       u"vlevo dole", u"dole",     u"vpravo dole"};

} // namespace

QPixmap PaletteGlyph()
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(80, 60, 40));
    p.setBrush(QColor(235, 215, 170));
    // A beige palette carrying four colour dots at x 3, 6, 9 and 12, alternating between y 5 and y
    // 8.
    p.drawEllipse(1, 2, 14, 12);
    const QColor barvy[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(barvy[i]);
        p.drawEllipse(3 + i * 3, 5 + (i % 2) * 3, 3, 3);
    }
    return pix;
}

TqxBackgroundImage* MakeColorSample(QWidget* parent, const QString& name, const QString& hint, QSize size,
                                    std::function<void()> onClick)
{
    auto* sample = new TqxBackgroundImage(parent);
    sample->setObjectName(name);
    // The sample starts as a plain single-colour fill. The gradient form switches its own seven
    // samples to other styles afterwards.
    sample->SetBackgroundStyle(SingleColor);
    sample->setFixedSize(size);
    sample->setToolTip(hint);
    // The click handler is moved into the filter, and the sample owns the filter.
    sample->installEventFilter(new TKlik(sample, std::move(onClick)));
    return sample;
}

std::vector<TDirection> TdlgSelectTextEffects::TPad::Dole() const
{
    // The order in which the record takes them: sides first, then corners.
    static constexpr int kPoradi[8] = {1, 6, 3, 4, 0, 2, 5, 7};
    // Example: with only Right down the list is {diRight}. With nothing down the list is empty,
    // and Zapis leaves the direction at diNone.
    std::vector<TDirection> dole;
    for (int i : kPoradi)
        if (buttons[i]->isChecked())
            dole.push_back(kPadDirections[i]);
    return dole;
}

void TdlgSelectTextEffects::TPad::Nastav(TDirection direction)
{
    // diNone matches no cell, so passing it raises all eight buttons.
    for (int i = 0; i < 8; ++i)
        buttons[i]->setChecked(kPadDirections[i] == direction);
}

QWidget* TdlgSelectTextEffects::Skupina(const QString& caption, bool stin)
{
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(stin ? QStringLiteral("gbStin") : QStringLiteral("gbZvyrazneni"));
    auto* grid = new QGridLayout(box);

    auto* barva = new QPushButton(PaletteGlyph(), QStringLiteral("Barva"), box);
    barva->setObjectName(stin ? QStringLiteral("btnBarvaStinu") : QStringLiteral("btnBarvaZvyrazneni"));
    barva->setToolTip(stin ? QStringLiteral("Barva stínu") : QStringLiteral("Barva zvýraznění"));
    barva->setFixedSize(71, 26);
    // The stin flag chooses which slot each widget connects to and which member it is stored in,
    // so one builder serves both groups.
    connect(barva, &QPushButton::clicked, this,
            stin ? &TdlgSelectTextEffects::btnBarvaStinuClick : &TdlgSelectTextEffects::btnBarvaZvyrazneniClick);
    auto* ramecek = new QFrame(box);
    ramecek->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* rl = new QHBoxLayout(ramecek);
    rl->setContentsMargins(1, 1, 1, 1);
    TqxBackgroundImage* sample = MakeColorSample(
        ramecek, stin ? QStringLiteral("BarvaStinuSample") : QStringLiteral("BarvaZvyrazneniSample"),
        stin ? QStringLiteral("Nastaví barvu stínu") : QStringLiteral("Nastaví barvu zvýraznění"), QSize(45, 24),
        [this, stin] { stin ? btnBarvaStinuClick() : btnBarvaZvyrazneniClick(); });
    rl->addWidget(sample);
    (stin ? m_barvaStinu : m_barvaZvyrazneni) = sample;

    auto* spin = new QSpinBox(box);
    spin->setObjectName(stin ? QStringLiteral("edtVzdalenostStinu") : QStringLiteral("edtVzdalenostZvyrazneni"));
    // The shadow distance may be 0, while the highlight distance starts at 1. Both stop at 16, and
    // QSpinBox also clamps values set from code to this range.
    spin->setRange(stin ? 0 : 1, 16);
    spin->setToolTip(stin ? QStringLiteral("Vzdálenost stínu\nod písma (v pixelech)")
                          : QStringLiteral("Vzdálenost zvýraznění\nod písma (v pixelech)"));
    (stin ? m_vzdalenostStinu : m_vzdalenostZvyrazneni) = spin;

    auto* pad = new QWidget(box);
    auto* pl = new QGridLayout(pad);
    pl->setSpacing(0);
    pl->setContentsMargins(0, 0, 0, 0);
    // p refers to a member, so the reference held by the toggle lambdas stays valid for the
    // dialog's lifetime.
    TPad& p = stin ? m_stin : m_zvyrazneni;
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(pad);
        b->setObjectName(QString::fromLatin1(stin ? "btnShadow" : "btnHighlight") + QString::fromLatin1(kSmerNazev[i]));
        b->setToolTip((stin ? QStringLiteral("Stín ") : QStringLiteral("Zvýraznění ")) +
                      QString::fromUtf16(kSmerPopis[i]));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(17, 17);
        b->setIcon(Sipka(kPadDirections[i]));
        // One group: at most one down, and the pressed one can be raised again.
        connect(b, &QToolButton::toggled, this, [&p, b](bool down) {
            // Lowering a button unchecks the rest through this same handler. Raising a button
            // arrives as down == false and changes nothing else.
            if (down)
                for (QToolButton* other : p.buttons)
                    if (other != b)
                        other->setChecked(false);
        });
        p.buttons[i] = b;
        // Cell 4, the centre, is skipped: i 0 to 3 fill cells 0 to 3 and i 4 to 7 fill cells 5 to
        // 8. For example, i 4 (right) lands in row 1, column 2.
        const int cell = i < 4 ? i : i + 1;
        pl->addWidget(b, cell / 3, cell % 3);
    }

    grid->addWidget(barva, 0, 0);
    grid->addWidget(ramecek, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vzdálenost:"), box), 1, 0);
    grid->addWidget(spin, 1, 1);
    // The pad spans both rows of the third column.
    grid->addWidget(pad, 0, 2, 2, 1);
    return box;
}

TdlgSelectTextEffects::TdlgSelectTextEffects(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgSelectTextEffects"));
    setWindowTitle(QStringLiteral("Textové efekty"));
    auto* l = new QVBoxLayout(this);

    auto* predvolby = new QGroupBox(QStringLiteral("Připravené efekty"), this);
    auto* pl = new QHBoxLayout(predvolby);
    // The order here must match PismenoA's effect numbers, since button i shows PismenoA(i).
    const struct {
        const char* name;
        const char16_t* hint;
        void (TdlgSelectTextEffects::*slot)();
    } presets[] = {
        {"btnNone", u"Bez efektu", &TdlgSelectTextEffects::btnNoneClick},
        {"btnShadow", u"Se stínem", &TdlgSelectTextEffects::btnShadowClick},
        {"btnLowered", u"Ryté písmo", &TdlgSelectTextEffects::btnLoweredClick},
        {"btnRaised", u"Vytlačené písmo", &TdlgSelectTextEffects::btnRaisedClick},
    };
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(predvolby);
        b->setObjectName(QString::fromLatin1(presets[i].name));
        b->setToolTip(QString::fromUtf16(presets[i].hint));
        b->setAutoRaise(true);
        b->setFixedSize(41, 41);
        b->setIcon(PismenoA(i));
        b->setIconSize(QSize(25, 24));
        connect(b, &QToolButton::clicked, this, presets[i].slot);
        pl->addWidget(b);
    }
    l->addWidget(predvolby);
    l->addWidget(Skupina(QStringLiteral("Stín"), true));
    l->addWidget(Skupina(QStringLiteral("Zvýraznění"), false));

    RadekOkStorno(*this, {}, {.JmenoStorna = QStringLiteral("StornoBtn")}).PridejDo(l);
}

void TdlgSelectTextEffects::Nastav(const TTextEffects& effects)
{
    m_stin.Nastav(effects.ShadowDirection());
    // QSpinBox clamps a stored depth above 16 to 16.
    m_vzdalenostStinu->setValue(effects.ShadowDepth());
    m_barvaStinu->SetBackgroundColor(effects.ShadowColor());
    m_zvyrazneni.Nastav(effects.HighlightDirection());
    // The field holds at least 1, so a depth of 0 shows (and is stored) as 1.
    m_vzdalenostZvyrazneni->setValue(effects.HighlightDepth());
    m_barvaZvyrazneni->SetBackgroundColor(effects.HighlightColor());
}

void TdlgSelectTextEffects::Zapis(TTextEffects& effects) const
{
    // The direction is reset to diNone first, so an empty pad writes no direction. Each lowered
    // button's direction is then set in Dole's order.
    effects.SetShadowDirection(diNone);
    for (TDirection d : m_stin.Dole())
        effects.SetShadowDirection(d);
    // The field's range of 0 to 16 fits in std::uint8_t.
    effects.SetShadowDepth(std::uint8_t(m_vzdalenostStinu->value()));
    effects.SetShadowColor(m_barvaStinu->BackgroundColor());
    effects.SetHighlightDirection(diNone);
    for (TDirection d : m_zvyrazneni.Dole())
        effects.SetHighlightDirection(d);
    effects.SetHighlightDepth(m_vzdalenostZvyrazneni->value());
    effects.SetHighlightColor(m_barvaZvyrazneni->BackgroundColor());
}

void TdlgSelectTextEffects::Predvolba(TDirection shadow, int shadowDepth, TDirection highlight, int highlightDepth)
{
    m_stin.Nastav(shadow);
    m_vzdalenostStinu->setValue(shadowDepth);
    m_zvyrazneni.Nastav(highlight);
    m_vzdalenostZvyrazneni->setValue(highlightDepth);
    // Presets also reset both colour samples to clBtnShadow and clBtnHighlight, replacing any
    // colours the author picked.
    m_barvaStinu->SetBackgroundColor(clBtnShadow);
    m_barvaZvyrazneni->SetBackgroundColor(clBtnHighlight);
}

// The arguments are the shadow direction and depth, then the highlight direction and depth. The
// highlight field shows a depth of 0 as 1. For example, btnLowered gives no shadow and a 1 px
// highlight to the bottom right.
void TdlgSelectTextEffects::btnNoneClick() { Predvolba(diNone, 0, diNone, 0); }
void TdlgSelectTextEffects::btnShadowClick() { Predvolba(diDownRight, 2, diNone, 0); }
void TdlgSelectTextEffects::btnLoweredClick() { Predvolba(diNone, 0, diDownRight, 1); }
void TdlgSelectTextEffects::btnRaisedClick() { Predvolba(diNone, 0, diUpLeft, 1); }

void TdlgSelectTextEffects::btnBarvaStinuClick()
{
    TColor c = m_barvaStinu->BackgroundColor();
    // Cancelling the colour choice leaves the sample as it was.
    if (ChooseColor(c, this))
        m_barvaStinu->SetBackgroundColor(c);
}

void TdlgSelectTextEffects::btnBarvaZvyrazneniClick()
{
    TColor c = m_barvaZvyrazneni->BackgroundColor();
    if (ChooseColor(c, this))
        m_barvaZvyrazneni->SetBackgroundColor(c);
}

bool TqxSelectTextEffectsDialog::Execute()
{
    // This follows the gradient form's pattern: fill the form, run it modally, and write back only
    // when the author accepts. Any other result returns false and leaves m_textEffects untouched.
    TdlgSelectTextEffects form(VlastnikDialogu(parent()));
    form.Nastav(m_textEffects);
    if (SluzbaDialogu().Spust(form) != QDialog::Accepted)
        return false;
    form.Zapis(m_textEffects);
    return true;
}
