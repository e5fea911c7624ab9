#include "frmInfoPanelUnit.h"

#include "EditorContext.h"
#include "Graphics.h"
#include "RamecekOkna.h"
#include "Texty.h"
#include "UmisteniOken.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Places of the elements (left, top): the captions in their order, then the fields by index.
struct Misto {
    int x, y;
};
constexpr std::array<Misto, 7> popiskyVodorovne{{{0, 0}, {80, 0}, {80, 13}, {128, 0}, {128, 13}, {296, 0}, {296, 13}}};
constexpr std::array<Misto, 7> popiskySvisle{{{0, 0}, {8, 13}, {8, 26}, {0, 39}, {0, 65}, {0, 91}, {0, 117}}};
// Fields: active page, component, mouse X, mouse Y, page state, master page.
constexpr std::array<Misto, 6> poleVodorovne{{{170, 0}, {194, 13}, {96, 0}, {96, 13}, {362, 13}, {346, 0}}};
constexpr std::array<Misto, 6> poleSvisle{{{8, 52}, {8, 78}, {24, 13}, {24, 26}, {8, 130}, {8, 104}}};

// The gap a field leaves before the next element of its row.
constexpr int mezeraZaPolem = 4;
// The mouse position's fields keep this width whatever number they show.
constexpr int sirkaPoziceMysi = 32;

bool jePoziceMysi(int pole) { return pole == 2 || pole == 3; }

} // namespace

QPoint TRozlozeniInfoPanelu::Popisek(int popisek, bool vodorovne)
{
    const Misto m = (vodorovne ? popiskyVodorovne : popiskySvisle)[static_cast<size_t>(popisek)];
    return {m.x, m.y};
}

QPoint TRozlozeniInfoPanelu::Pole(int pole, bool vodorovne)
{
    const Misto m = (vodorovne ? poleVodorovne : poleSvisle)[static_cast<size_t>(pole)];
    return {m.x, m.y};
}

QSize TRozlozeniInfoPanelu::Velikost(bool vodorovne)
{
    return vodorovne ? QSize(450, 50) : QSize(79, 165);
}

int TRozlozeniInfoPanelu::MistoPole(int pole, bool vodorovne)
{
    if (jePoziceMysi(pole))
        return sirkaPoziceMysi;
    const QPoint kde = Pole(pole, vodorovne);
    int konec = Velikost(vodorovne).width();
    const auto dalsi = [&](QPoint p) {
        if (p.y() == kde.y() && p.x() > kde.x())
            konec = qMin(konec, p.x());
    };
    for (int i = 0; i < static_cast<int>(popiskyVodorovne.size()); ++i)
        dalsi(Popisek(i, vodorovne));
    for (int i = 0; i < static_cast<int>(poleVodorovne.size()); ++i)
        dalsi(Pole(i, vodorovne));
    return konec - kde.x() - mezeraZaPolem;
}

TfrmInfoPanel::TfrmInfoPanel(const EditorContext& jadro, QWidget* parent)
    : TMagneticDockableForm(parent), m_uroven(jadro.UrovenOvladani)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOkno);
    setObjectName(QStringLiteral("frmInfoPanel"));
    setWindowTitle(Texty::sInfoPanel);
    setProperty("HelpContext", 124);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollBox1"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    // The panel is smaller than a scroll area would ask for; the bars come only when needed.
    m_scroll->setMinimumSize(1, 1);
    // A status panel takes no keys. Were it to hold the focus, it would keep it inside the main
    // window it sits in (and still be the main window's focus once it floats), so that F1 in the
    // main window would ask for the panel's help.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto* obsah = new QWidget;
    obsah->setObjectName(QStringLiteral("Obsah"));
    // The places below are measured for the form's own font.
    obsah->setFont(TFont().ToQFont());
    const QString popisky[7] = {Texty::sInfoPozKurzoru, Texty::sInfoX,         Texty::sInfoY,
                                Texty::sInfoStranka,     Texty::sInfoKomponenta, Texty::sInfoPredloha,
                                Texty::sInfoStavStranky};
    for (size_t i = 0; i < m_popisky.size(); ++i) {
        m_popisky[i] = new QLabel(popisky[i], obsah);
        m_popisky[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    for (size_t i = 0; i < m_pole.size(); ++i) {
        m_pole[i] = new QLabel(obsah);
        m_pole[i]->setObjectName(QStringLiteral("Pole%1").arg(i));
        if (i < 2) {
            QFont f = m_pole[i]->font();
            f.setBold(true);
            m_pole[i]->setFont(f);
        }
    }
    // The mouse position keeps its width whatever number it shows.
    for (int i : {2, 3})
        m_pole[static_cast<size_t>(i)]->setFixedWidth(sirkaPoziceMysi);
    m_scroll->setWidget(obsah);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    RozlozVodorovne();
}

TfrmInfoPanel::~TfrmInfoPanel() = default;

QLabel* TfrmInfoPanel::Pole(int pole) const
{
    return pole >= 0 && pole < static_cast<int>(m_pole.size()) ? m_pole[static_cast<size_t>(pole)] : nullptr;
}

void TfrmInfoPanel::NastavInformaci(int pole, const QString& text)
{
    if (!Pole(pole))
        return;
    m_texty[static_cast<size_t>(pole)] = text;
    ukazPole(pole);
    prizpusobObsah();
}

// A name as long as a component's may be would run over the next caption of its row: the field
// keeps to its room and the name shows cut there, whole in the tool tip.
void TfrmInfoPanel::ukazPole(int pole)
{
    QLabel* l = m_pole[static_cast<size_t>(pole)];
    const QString& text = m_texty[static_cast<size_t>(pole)];
    const int misto = TRozlozeniInfoPanelu::MistoPole(pole, m_orientace == 0);
    if (jePoziceMysi(pole)) {
        l->setText(text);
        l->adjustSize();
        l->setFixedWidth(misto);
        return;
    }
    QString ukazany = text;
    l->setText(ukazany);
    l->adjustSize();
    // The label's own width for a text may differ from the font's measure by a pixel.
    for (int sirka = misto; l->width() > misto && sirka > 0; sirka -= 2) {
        ukazany = l->fontMetrics().elidedText(text, Qt::ElideRight, sirka);
        l->setText(ukazany);
        l->adjustSize();
    }
    l->setToolTip(ukazany == text ? QString() : text);
}

QString TfrmInfoPanel::Informace(int pole) const
{
    return Pole(pole) ? m_texty[static_cast<size_t>(pole)] : QString();
}

void TfrmInfoPanel::VymazInformace()
{
    for (int i = 0; i < static_cast<int>(m_pole.size()); ++i)
        NastavInformaci(i, QString());
}

void TfrmInfoPanel::NastavOrientaci(std::uint8_t orientace)
{
    if (orientace != m_orientace)
        orientace == 0 ? RozlozVodorovne() : RozlozSvisle();
}

void TfrmInfoPanel::PouzijOrientaci() { m_orientace == 0 ? RozlozVodorovne() : RozlozSvisle(); }

void TfrmInfoPanel::RozlozVodorovne() { rozloz(true); }

void TfrmInfoPanel::RozlozSvisle() { rozloz(false); }

void TfrmInfoPanel::rozloz(bool vodorovne)
{
    m_orientace = vodorovne ? 0 : 1;
    const auto& popisky = vodorovne ? popiskyVodorovne : popiskySvisle;
    const auto& pole = vodorovne ? poleVodorovne : poleSvisle;
    for (size_t i = 0; i < m_popisky.size(); ++i) {
        m_popisky[i]->adjustSize();
        m_popisky[i]->move(popisky[i].x, popisky[i].y);
    }
    for (size_t i = 0; i < m_pole.size(); ++i) {
        m_pole[i]->move(pole[i].x, pole[i].y);
        ukazPole(static_cast<int>(i));
    }
    prizpusobObsah();
    // Never lower than its layout: put back into the main window, whose bottom panel is given the
    // panel's height only after it has taken the panel in, it would be squeezed to nothing first,
    // and the main window would then make no room for it.
    setMinimumHeight(TRozlozeniInfoPanelu::Velikost(vodorovne).height());
    ZmenVelikostOkna(this, TRozlozeniInfoPanelu::Velikost(vodorovne));
}

// The scrolled area is as large as what it shows, not as the designed 444 x 26: docked in the
// main window's narrower bottom panel the fields still fit, and a scroll bar comes only when a
// long page or component name really needs it.
void TfrmInfoPanel::prizpusobObsah()
{
    QWidget* obsah = m_scroll->widget();
    QRect rozsah;
    for (const QLabel* l : m_popisky)
        rozsah |= l->geometry();
    for (const QLabel* l : m_pole)
        if (!l->text().isEmpty() || l->minimumWidth() > 0)
            rozsah |= l->geometry();
    obsah->resize(rozsah.right() + 1, rozsah.bottom() + 1);
}

bool TfrmInfoPanel::event(QEvent* event)
{
    // Out of the main window it floats at the size of its layout, not at the width the main
    // window's bottom panel gave it; a dock host that floats it gives it a size of its own after.
    if (event->type() == QEvent::ParentChange && isWindow())
        ZmenVelikostOkna(this, TRozlozeniInfoPanelu::Velikost(m_orientace == 0));
    return TMagneticDockableForm::event(event);
}

QPoint TfrmInfoPanel::MistoPodHlavnimOknem(const QRect& hlavni, const QSize& panel, const QRect& plocha)
{
    QPoint misto(hlavni.x(), hlavni.y() + hlavni.height());
    if (!plocha.isEmpty() && misto.y() + panel.height() > plocha.y() + plocha.height() &&
        hlavni.y() - panel.height() >= plocha.y())
        misto.setY(hlavni.y() - panel.height());
    return UmisteniNaMiste(misto, panel, plocha).topLeft();
}

void TfrmInfoPanel::UmistiPodHlavniOkno(const QWidget& hlavni)
{
    if (parentWidget())
        return;
    const QScreen* obrazovka = hlavni.screen() ? hlavni.screen() : QGuiApplication::primaryScreen();
    const QWindow* handle = windowHandle();
    const QMargins ram = handle && !handle->frameMargins().isNull() ? handle->frameMargins() : RamOkna(this);
    const QPoint misto = MistoPodHlavnimOknem(hlavni.frameGeometry(), size().grownBy(ram),
                                              obrazovka ? obrazovka->availableGeometry() : QRect());
    // Its frame goes there, and a place it was given before the window manager framed it does
    // not come back once it is framed. Not framed yet, the window's own position is the frame's
    // too: its showing would otherwise put the window system back to the widget's old place,
    // taken as the client's (where it sat in the main window's bottom panel, at the screen's
    // corner), and the frame would stand there until something moved the window again.
    if (!isVisible())
        move(misto);
    SetFramePosition(this, misto);
}
