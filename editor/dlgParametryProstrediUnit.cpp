/*
 * Lays out the editor's environment-settings dialog as five tab pages built by the tab* methods,
 * with OK and Cancel below them. Nacti copies a TParametry into the controls and Uloz copies them
 * back. Most controls are found by object name through Prvek, so each name given to pojmenuj,
 * zaskrtavatko or zalamovane is part of that exchange; the rest are held in members.
 * NastavUrovenOvladani hides groups and tabs by level and uses members the page builders fill, so
 * it must run after them. Radio choices that share a parent with other controls get hand-written
 * exclusion, and colour samples open the colour dialog through vyberBarvu.
 */
#include "dlgParametryProstrediUnit.h"
#include "RamecekOkna.h"
#include "v_spolecne.h"

#include "RadekOkStorno.h"
#include "Dialogs.h"

#include "Graphics.h"
#include "WinPath.h"
#include "SluzbaDialogu.h"
#include "Zalozky.h"
#include "qxBackgroundImage.h"
#include "UmisteniOken.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tooltip texts are written with CRLF breaks; each becomes a single LF so the tooltip breaks once
// per line.
QString hint(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A colour sample that opens the colour dialog when clicked.
class TVzorekBarvy : public TqxBackgroundImage {
public:
    using TqxBackgroundImage::TqxBackgroundImage;
    // Left empty, a press on the sample does nothing.
    std::function<void()> Klik;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button opens the dialog; the base class's press handling is not called.
        if (event->button() == Qt::LeftButton && Klik)
            Klik();
    }
};

// Returns the same pointer with its own type, so a caller can name a control and still use it as a
// QSpinBox, QRadioButton and so on. A null napoveda leaves the tooltip unset.
template <class T>
T* pojmenuj(T* w, const char* jmeno, const char* napoveda = nullptr)
{
    v_dlg::Pojmenuj(w, jmeno);
    if (napoveda)
        w->setToolTip(hint(napoveda));
    return w;
}

QCheckBox* zaskrtavatko(QWidget* rodic, const char* jmeno, const char* titulek, const char* napoveda)
{
    return pojmenuj(new QCheckBox(QString::fromUtf8(titulek), rodic), jmeno, napoveda);
}

// A check box whose caption is longer than the narrow dialog is wide: the caption wraps.
QWidget* zalamovane(QWidget* rodic, const char* jmeno, const char* titulek, const char* napoveda)
{
    // The object name goes on the inner check box, not the wrapper, so
    // Prvek<QCheckBox>("CheckBoxUkladatProstredi") finds the box whose state Nacti and Uloz use.
    auto* z = new TZalamovanyCheckBox(QString::fromUtf8(titulek), rodic);
    z->Box()->setObjectName(QString::fromLatin1(jmeno));
    z->NastavNapovedu(hint(napoveda));
    return z;
}

// A folder field: the text and a button that opens the folder browser.
QWidget* slozka(QWidget* rodic, const char* jmeno, const char* napoveda)
{
    // Returns the container. The line edit carries jmeno, which Prvek<QLineEdit> looks up, and the
    // button carries jmeno plus "Button", e.g. "edtSlozkaTestuButton".
    auto* w = new QWidget(rodic);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    auto* edit = pojmenuj(new QLineEdit(w), jmeno, napoveda);
    auto* b = new QToolButton(w);
    b->setObjectName(QString::fromLatin1(jmeno) + QStringLiteral("Button"));
    b->setText(QStringLiteral("…"));
    // The edit is the context object, so the connection ends with it. The browser opens at the
    // folder currently typed.
    QObject::connect(b, &QToolButton::clicked, edit, [edit] {
        QFileDialog dialog(edit->window(), QString(), edit->text());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // The text changes only when the browser is accepted with at least one selection; a cancel
        // leaves the typed path as it was.
        if (SluzbaDialogu().Spust(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            edit->setText(dialog.selectedFiles().constFirst());
    });
    l->addWidget(edit, 1);
    l->addWidget(b);
    return w;
}

} // namespace

// The pages are built first because NastavUrovenOvladani, called below, uses m_chovaniOken,
// m_oznacitPredlohu and the tab indexes.
TdlgParametryProstredi::TdlgParametryProstredi(std::uint8_t uroven, QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgParametryProstredi"));
    setWindowTitle(QStringLiteral("Nastavení prostředí"));
    setProperty("HelpContext", 123);
    m_zalozky = new TZalozky(this);
    m_zalozky->setObjectName(QStringLiteral("PageControl1"));
    m_zalozky->PridejZalozku(tabProstredi(), QStringLiteral("Prostředí"));
    m_zalozky->PridejZalozku(tabEditaceStranek(), QStringLiteral("Editace stránek"));
    m_zalozky->PridejZalozku(tabSablony(), QStringLiteral("Šablony stránek"));
    m_zalozky->PridejZalozku(tabAkce(), QStringLiteral("Seznam akcí"));
    m_zalozky->PridejZalozku(tabPrechody(), QStringLiteral("Přechody mezi stránkami"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_zalozky, 1);
    const TRadekOkStorno radek = RadekOkStorno(*this);
    m_ok = radek.OK;
    radek.PridejDo(layout);
    // The pages hold their settings a little closer than other dialogs: with the captions that
    // wrap, the longest page would not fit the designed height otherwise.
    ZhustiRozvrzeni(m_zalozky, 4, 4);
    ZhustiRozvrzeni(this);
    // The designed size; showEvent caps the size to the same 322×359.
    resize(322, 359);

    // Applied after the pages exist; the first tab is then chosen whichever tabs the level hides.
    NastavUrovenOvladani(uroven);
    m_zalozky->NastavAktivniZalozku(zProstredi);
}

void TdlgParametryProstredi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as one from the window system, skips the resize, so only the
    // dialog's own showing fits the size.
    if (event->spontaneous())
        return;
    // The tab rows are counted once the page control has its width; counted before, at the
    // width of a control not laid out, they took a row each and held the dialog higher.
    layout()->activate();
    // The size is capped at 322×359 and then raised to the minimum hint. For example, a size of
    // 400×500 with a hint of 300×380 gives 322×380.
    ZmenVelikostOkna(this, size().boundedTo(QSize(322, 359)).expandedTo(minimumSizeHint()));
}

QWidget* TdlgParametryProstredi::tabProstredi()
{
    auto* tab = pojmenuj(new QWidget, "TabSheet_Prostredi");
    auto* l = new QVBoxLayout(tab);
    l->addWidget(zalamovane(tab, "CheckBoxUkladatProstredi", "Automaticky ukládat a obnovovat stav prostředí",
                              "Při ukončení Quilory bude automaticky uloženo\r\nrozložení oken a jejich nastavení a "
                              "při dalším spuštění\r\nbude toto nastavení automaticky obnoveno"));
    l->addWidget(new QLabel(QStringLiteral("Složka testů:"), tab));
    l->addWidget(slozka(tab, "edtSlozkaTestu", "Složka, která se bude standardně\r\nnabízet při ukládání testu na disk"));
    l->addWidget(zaskrtavatko(tab, "CheckBoxKvalitniNahledy", "Kvalitní náhledy stránek",
                              "Při zobrazení náhledu stránky (v Seznamu stránek a v Editaci\r\npřechodů) bude použita "
                              "kvalitnější metoda zobrazení - náhled\r\nstránky bude vypadat lépe, ale jeho zobrazení "
                              "zabere více času"));
    l->addWidget(zaskrtavatko(tab, "ckbPredPustenimUlozitTest", "Před spuštěním automaticky uložit test",
                              "Test bude před spuštěním\r\nautomaticky uložen"));
    m_chovaniOken = pojmenuj(new QGroupBox(QStringLiteral("Chování oken prostředí"), tab), "GroupBoxChovaniOken");
    auto* g = new QVBoxLayout(m_chovaniOken);
    // The three choices exclude each other by the handler below, not by the group.
    auto radio = [&](const char* jmeno, const char* titulek, const char* napoveda) {
        auto* r = pojmenuj(new QRadioButton(QString::fromUtf8(titulek), m_chovaniOken), jmeno, napoveda);
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, r] {
            r->setChecked(true);
            // All three members are set by the time any click can come, so the loop never meets a
            // null.
            for (QRadioButton* jiny : {m_normalni, m_dokovani, m_magneticka})
                if (jiny != r)
                    jiny->setChecked(false);
            chovaniOkenZmena();
        });
        g->addWidget(r);
        return r;
    };
    m_normalni = radio("RadioButtonNormalniOkna", "Standardní chování", "Standardní chování oken");
    m_dokovani = radio("RadioButtonDokovaniOken", "Vkládání oken do sebe",
                       "Okna prostředí bude možno\r\nvkládat do sebe (přetažením myší)");
    m_magneticka = radio("RadioButtonMagnetickaOkna", "Magnetická okna",
                         "Okraje oken prostředí budou\r\nmagnetické a okna prostředí\r\nbude možno slepit k sobě");
    m_magnetickaObrazovka = zaskrtavatko(m_chovaniOken, "CheckBoxMagneticScreen", "Magnetické okraje obrazovky",
                                         "Okraje obrazovky\r\nbudou magnetické");
    // The magnetic-screen box sits 18 pixels further right than the three choices, inside the same
    // group.
    auto* odsazeni = new QHBoxLayout;
    odsazeni->addSpacing(18);
    odsazeni->addWidget(m_magnetickaObrazovka);
    g->addLayout(odsazeni);
    l->addWidget(m_chovaniOken);
    l->addStretch(1);
    return tab;
}

QWidget* TdlgParametryProstredi::tabEditaceStranek()
{
    auto* tab = pojmenuj(new QWidget, "TabSheet_EditaceStranek");
    auto* l = new QVBoxLayout(tab);
    l->addWidget(zalamovane(tab, "CheckBoxStrankyNaJednomMiste", "Nově vytvořené stránky zakládat na jednom místě",
                              "Je-li označeno, budou všechny nově založené stránky\r\numístěné na jednom místě; jinak "
                              "bude nově založená\r\nstránka o kousek posunuta vzhledem k předchozí"));
    // Returns the sunken frame, which goes into the grid, and the sample inside it, which the
    // caller keeps in a member. The sample is fixed at 45×23 within 1-pixel margins.
    auto vzorek = [&](QWidget* rodic, const char* jmeno, const char* napoveda) {
        auto* ram = new QFrame(rodic);
        ram->setFrameShape(QFrame::Panel);
        ram->setFrameShadow(QFrame::Sunken);
        auto* rl = new QHBoxLayout(ram);
        rl->setContentsMargins(1, 1, 1, 1);
        auto* v = pojmenuj(new TVzorekBarvy(ram), jmeno, napoveda);
        v->SetBackgroundStyle(SingleColor);
        v->setFixedSize(45, 23);
        // Clicking the sample opens the same colour dialog as the button beside it.
        v->Klik = [this, v] { vyberBarvu(v); };
        rl->addWidget(v);
        return std::pair{ram, static_cast<TqxBackgroundImage*>(v)};
    };
    // The rows of both groups stand as close as the system's own dialogs set them: with the
    // wrapped caption above them they would not fit the page at the dialog's size otherwise.
    auto* mrizka = new QGroupBox(QStringLiteral("Mřížka"), tab);
    auto* ml = new QGridLayout(mrizka);
    ml->setVerticalSpacing(2);
    ml->addWidget(zaskrtavatko(mrizka, "CheckBoxGridVisible", "Zobrazovat mřížku",
                               "Na editovaných stránkách budou zobrazovány body mřížky\r\nsloužící ke snadnější "
                               "manipulaci s komponentami"),
                  0, 0, 1, 2);
    ml->addWidget(zaskrtavatko(mrizka, "CheckBoxSnapToGrid", "Zarovnávat komponenty ke mřížce",
                               "Při přesunu a změně velikosti bude komponenta\r\nzarovnávána k nejbližšímu bodu mřížky"),
                  1, 0, 1, 2);
    ml->addWidget(new QLabel(QStringLiteral("Vzdálenost bodů mřížky:"), mrizka), 2, 0);
    m_roztec = pojmenuj(new QSpinBox(mrizka), "EditRoztec", "Vzdálenost uzlových\r\nbodů mřížky");
    // The box accepts 0, but Uloz stores at least 1.
    m_roztec->setRange(0, 128);
    ml->addWidget(m_roztec, 2, 1);
    auto* btnMrizka = pojmenuj(new QPushButton(QStringLiteral("Barva bodů mřížky"), mrizka), "btnBarvaMrizky",
                               "Barva uzlových\r\nbodů mřížky");
    auto [ramMrizka, vzorekMrizka] = vzorek(mrizka, "BarvaMrizkySample", "Barva uzlových\r\nbodů mřížky");
    m_barvaMrizky = vzorekMrizka;
    // The lambda reads the member when clicked, so it uses the sample assigned just above.
    connect(btnMrizka, &QPushButton::clicked, this, [this] { vyberBarvu(m_barvaMrizky); });
    ml->addWidget(btnMrizka, 3, 0);
    ml->addWidget(ramMrizka, 3, 1, Qt::AlignLeft);
    l->addWidget(mrizka);

    auto* komponenty = new QGroupBox(QStringLiteral("Komponenty"), tab);
    auto* kl = new QGridLayout(komponenty);
    kl->setVerticalSpacing(2);
    auto* btnRamecek = pojmenuj(new QPushButton(QStringLiteral("Barva výběrového rámečku"), komponenty),
                                "btnBarvaRamecku", "Barva rámečku kolem\r\nvybrané komponenty");
    auto [ramRamecek, vzorekRamecek] = vzorek(komponenty, "BarvaRameckuSample", "Barva rámečku kolem\r\nvybrané komponenty");
    m_barvaRamecku = vzorekRamecek;
    connect(btnRamecek, &QPushButton::clicked, this, [this] { vyberBarvu(m_barvaRamecku); });
    kl->addWidget(btnRamecek, 0, 0);
    kl->addWidget(ramRamecek, 0, 1, Qt::AlignLeft);
    m_oznacitPredlohu = zaskrtavatko(komponenty, "CheckBoxOznacitKompZPredlohy", "Označovat komponenty z předlohy",
                                     "Komponenty, které pocházejí z předlohy stránek, budou\r\npři editaci ostatních "
                                     "stránek testu označeny\r\n(zamlženy)");
    kl->addWidget(m_oznacitPredlohu, 1, 0, 1, 2);
    kl->addWidget(zaskrtavatko(komponenty, "ckbOznacovatSchovaneKomponenty", "Označovat neviditelné komponenty",
                               "Komponenty, které při spuštění testu nebudou\r\nviditelné, budou při editaci stránek "
                               "označeny\r\nikonkou ve svém levém horním rohu"),
                  2, 0, 1, 2);
    l->addWidget(komponenty);
    l->addStretch(1);
    return tab;
}

QWidget* TdlgParametryProstredi::tabSablony()
{
    auto* tab = pojmenuj(new QWidget, "TabSheet_SablonyStranek");
    auto* l = new QVBoxLayout(tab);
    l->addWidget(new QLabel(QStringLiteral("Složka šablon stránek:"), tab));
    l->addWidget(slozka(tab, "edtSlozkaSablon", "Složka, ve které budou\r\nuloženy šablony stránek"));
    l->addStretch(1);
    return tab;
}

QWidget* TdlgParametryProstredi::tabAkce()
{
    auto* tab = pojmenuj(new QWidget, "TabSheet_Akce");
    auto* l = new QVBoxLayout(tab);
    auto* g = new QGroupBox(QStringLiteral("Konce řídících struktur zobrazovat"), tab);
    auto* gl = new QGridLayout(g);
    // A sample of each look beside its choice.
    auto ukazka = [g](bool ikonou) {
        // As wide as the longest text needs, with the margin it has on the left.
        const int sirka = std::max(81, 12 + g->fontMetrics().horizontalAdvance(QStringLiteral("konec podm.")));
        // The icon sample is 75 high and the line sample 72; the third text or the line is drawn
        // at y 46 or 54.
        QPixmap p(sirka, ikonou ? 75 : 72);
        p.fill(Qt::white);
        QPainter painter(&p);
        painter.setPen(Qt::black);
        painter.drawText(QRect(6, 4, sirka - 6, 16), Qt::AlignLeft, QStringLiteral("podmínka"));
        painter.drawText(QRect(16, 24, sirka - 16, 16), Qt::AlignLeft, QStringLiteral("akce"));
        if (ikonou)
            painter.drawText(QRect(6, 46, sirka - 6, 16), Qt::AlignLeft, QStringLiteral("konec podm."));
        else
            painter.drawLine(6, 54, 70, 54);
        auto* label = new QLabel(g);
        label->setPixmap(p);
        return label;
    };
    m_strom = pojmenuj(new QRadioButton(QStringLiteral("vodorovnou čarou"), g), "rdbRIdiciStruktury_strom",
                       "V seznamech akcí komponent a stránky budou\r\nkonce řídících struktur (podmínek a cyklů)\r\n"
                       "znázorňovány vodorovnou čarou bez ikony i textu");
    m_ikonou = pojmenuj(new QRadioButton(QStringLiteral("ikonou"), g), "rdbRIdiciStruktury_konec_ikonou",
                        "V seznamech akcí komponent a stránky budou konce řídících\r\nstruktur (podmínek a cyklů) "
                        "znázorňovány obrácenou\r\nikonou začátku řídící struktury a přílušným textem");
    // The same hand-written exclusion as the window-behaviour choices, here for two buttons: a
    // click ticks its own button and clears the other.
    for (QRadioButton* r : {m_strom, m_ikonou}) {
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, r] {
            r->setChecked(true);
            (r == m_strom ? m_ikonou : m_strom)->setChecked(false);
        });
    }
    gl->addWidget(m_strom, 0, 0);
    gl->addWidget(ukazka(false), 0, 1);
    gl->addWidget(m_ikonou, 1, 0);
    gl->addWidget(ukazka(true), 1, 1);
    l->addWidget(g);
    l->addStretch(1);
    return tab;
}

QWidget* TdlgParametryProstredi::tabPrechody()
{
    auto* tab = pojmenuj(new QWidget, "TabSheet_Prechody");
    auto* l = new QVBoxLayout(tab);
    // Fills the caller's array with three buttons named jmeno plus their index, e.g.
    // "RadioGroupPraznaPoleDefPrechodu0". The index is the value Nacti and Uloz map to the
    // setting. These buttons share a group box of their own and keep Qt's automatic exclusion.
    auto skupina = [&](const char* jmeno, const char* titulek, const char* napoveda, std::array<const char*, 3> polozky,
                       std::array<QRadioButton*, 3>& tlacitka) {
        auto* g = pojmenuj(new QGroupBox(QString::fromUtf8(titulek), tab), jmeno, napoveda);
        auto* gl = new QVBoxLayout(g);
        for (size_t i = 0; i < 3; ++i) {
            tlacitka[i] = new QRadioButton(QString::fromUtf8(polozky[i]), g);
            tlacitka[i]->setObjectName(QString::fromLatin1(jmeno) + QString::number(i));
            gl->addWidget(tlacitka[i]);
        }
        l->addWidget(g);
    };
    skupina("RadioGroupPraznaPoleDefPrechodu", "V prázdných políčkách definice přechodů",
            "Jak budou znázorněna prázdná políčka\r\npři editaci přechodů mezi stránkami",
            {"nezobrazovat nic", "zobrazovat tečku", "zobrazovat křížek"}, m_prazdnaPole);
    l->addWidget(zalamovane(tab, "ckbPrechodyNoveUmisteneStrankyRozvijetINahoru",
                              "Přechody nově umístěné stránky umísťovat i nad stránku",
                              "Je-li označeno, pak při umístění značky stránky do definice\r\npřechodů budou přechody z "
                              "této stránky umístěny i nad\r\núroveň značky stránky, není-li místo pod ní"));
    l->addWidget(zaskrtavatko(tab, "ckbPrechodyKreslitHraniciDvouSloupcu", "Zvýrazňovat hranice sloupců",
                              "Při editaci přechodů budou svislou čarou zvýrazněny\r\nhranice sloupců určených pro "
                              "přechody ze stránek"));
    skupina("RadioGroupPrechodyKdyKreslitSipkyMeziPropojkami", "Spojnice mezi propojkami a přechody na ně",
            "Kdy se budou kreslit čáry spojující\r\npropojku a odpovídající přechody na ni",
            {"nekreslit", "kreslit pro vybrané políčko", "kreslit vždy"}, m_sipky);
    l->addStretch(1);
    return tab;
}

// Level 0 hides the window-behaviour group, the template marking, and the templates, actions and
// transitions tabs. Level 1 shows all but the templates tab, and level 2 shows everything. Above 2
// the level is stored and nothing is shown or hidden. Hidden controls still take part in Nacti and
// Uloz, so their settings pass through unchanged.
void TdlgParametryProstredi::NastavUrovenOvladani(std::uint8_t uroven)
{
    m_uroven = uroven;
    if (uroven > 2)
        return;
    m_chovaniOken->setVisible(uroven >= 1);
    m_oznacitPredlohu->setVisible(uroven >= 1);
    m_zalozky->NastavViditelnost(zSablonyStranek, uroven == 2);
    m_zalozky->NastavViditelnost(zAkce, uroven >= 1);
    m_zalozky->NastavViditelnost(zPrechody, uroven >= 1);
}

void TdlgParametryProstredi::chovaniOkenZmena()
{
    // Disabling keeps the tick: OK stores it all the same.
    m_magnetickaObrazovka->setEnabled(m_magneticka->isChecked());
}

// Starts the colour dialog at the sample's current colour; if the dialog is refused, the sample
// keeps its colour.
void TdlgParametryProstredi::vyberBarvu(TqxBackgroundImage* vzorek)
{
    TColor barva = vzorek->BackgroundColor();
    if (SluzbaDialogu().VyberBarvu(barva, this))
        vzorek->SetBackgroundColor(barva);
}

// Controls found through Prvek depend on the object names given in the tab builders; a renamed
// control would make Prvek return null here.
void TdlgParametryProstredi::Nacti(const TParametry& p)
{
    Prvek<QCheckBox>("CheckBoxGridVisible")->setChecked(p.MrizkaZobrazena);
    Prvek<QCheckBox>("CheckBoxSnapToGrid")->setChecked(p.ZarovnavatKeMrizce);
    m_roztec->setValue(p.VelikostMrizky);
    m_barvaMrizky->SetBackgroundColor(p.BarvaMrizky);
    m_barvaRamecku->SetBackgroundColor(p.BarvaRamecku);
    m_oznacitPredlohu->setChecked(p.OznacovatKomponentyPredlohy);
    Prvek<QCheckBox>("ckbOznacovatSchovaneKomponenty")->setChecked(p.OznacovatSchovaneKomponenty);
    Prvek<QCheckBox>("ckbPredPustenimUlozitTest")->setChecked(p.PredPustenimUlozitTest);
    Prvek<QCheckBox>("CheckBoxStrankyNaJednomMiste")->setChecked(p.StrankyNaJednomMiste);
    // Shown as a path of this system; the settings keep their own form.
    Prvek<QLineEdit>("edtSlozkaSablon")->setText(WinPath::ToLocal(p.AdresarSablon));
    Prvek<QLineEdit>("edtSlozkaTestu")->setText(p.AdresarTestu);
    Prvek<QCheckBox>("CheckBoxUkladatProstredi")->setChecked(p.UkladatProstredi);
    const std::array<QRadioButton*, 3> chovani{m_normalni, m_dokovani, m_magneticka};
    // A ChovaniOken outside 0..2 leaves all three buttons unticked, and Uloz then leaves the
    // stored value unchanged.
    for (size_t i = 0; i < 3; ++i)
        chovani[i]->setChecked(p.ChovaniOken == i);
    // setChecked does not emit clicked, so the magnetic-screen box's enabled state is brought in
    // line here by hand.
    chovaniOkenZmena();
    m_magnetickaObrazovka->setChecked(p.MagnetickeOkrajeObrazovky);
    Prvek<QCheckBox>("CheckBoxKvalitniNahledy")->setChecked(p.KvalitniNahledy);
    // A stored value above 1 leaves both buttons as they are.
    if (p.ZnazorneniRidicichStruktur <= 1) {
        m_strom->setChecked(p.ZnazorneniRidicichStruktur == 0);
        m_ikonou->setChecked(p.ZnazorneniRidicichStruktur == 1);
    }
    // The value indexes the array directly, so it is range-checked first. Ticking one button
    // clears the others in its group box.
    if (p.VzhledPrazdnehoPolickaDefPrechodu <= 2)
        m_prazdnaPole[p.VzhledPrazdnehoPolickaDefPrechodu]->setChecked(true);
    Prvek<QCheckBox>("ckbPrechodyNoveUmisteneStrankyRozvijetINahoru")
        ->setChecked(p.PrechodyNoveUmisteneStrankyRozvijetINahoru);
    Prvek<QCheckBox>("ckbPrechodyKreslitHraniciDvouSloupcu")->setChecked(p.PrechodyKreslitHraniciDvouSloupcu);
    if (p.PrechodyKdyKreslitSipkyMeziPropojkami <= 2)
        m_sipky[p.PrechodyKdyKreslitSipkyMeziPropojkami]->setChecked(true);
}

void TdlgParametryProstredi::Uloz(TParametry& p) const
{
    p.MrizkaZobrazena = Prvek<QCheckBox>("CheckBoxGridVisible")->isChecked();
    p.ZarovnavatKeMrizce = Prvek<QCheckBox>("CheckBoxSnapToGrid")->isChecked();
    // The design pages divide by the step: it is never below 1.
    p.VelikostMrizky = static_cast<std::uint8_t>(qBound(1, m_roztec->value(), 128));
    p.BarvaMrizky = m_barvaMrizky->BackgroundColor();
    p.BarvaRamecku = m_barvaRamecku->BackgroundColor();
    p.OznacovatKomponentyPredlohy = m_oznacitPredlohu->isChecked();
    p.OznacovatSchovaneKomponenty = Prvek<QCheckBox>("ckbOznacovatSchovaneKomponenty")->isChecked();
    p.PredPustenimUlozitTest = Prvek<QCheckBox>("ckbPredPustenimUlozitTest")->isChecked();
    p.StrankyNaJednomMiste = Prvek<QCheckBox>("CheckBoxStrankyNaJednomMiste")->isChecked();
    // An unchanged folder keeps the form it was stored in.
    if (const QString slozka = Prvek<QLineEdit>("edtSlozkaSablon")->text(); slozka != WinPath::ToLocal(p.AdresarSablon))
        p.AdresarSablon = WinPath::ToStored(slozka);
    p.AdresarTestu = Prvek<QLineEdit>("edtSlozkaTestu")->text();
    p.UkladatProstredi = Prvek<QCheckBox>("CheckBoxUkladatProstredi")->isChecked();
    const std::array<QRadioButton*, 3> chovani{m_normalni, m_dokovani, m_magneticka};
    // If no button is ticked, ChovaniOken keeps its previous value; with exactly one ticked, the
    // last match is the only match.
    for (size_t i = 0; i < 3; ++i)
        if (chovani[i]->isChecked())
            p.ChovaniOken = static_cast<std::uint8_t>(i);
    p.MagnetickeOkrajeObrazovky = m_magnetickaObrazovka->isChecked();
    p.KvalitniNahledy = Prvek<QCheckBox>("CheckBoxKvalitniNahledy")->isChecked();
    // Neither ticked, which happens when Nacti met a value above 1, leaves the setting unchanged.
    if (m_strom->isChecked())
        p.ZnazorneniRidicichStruktur = 0;
    else if (m_ikonou->isChecked())
        p.ZnazorneniRidicichStruktur = 1;
    // Each of the two arrays is scanned for its ticked button; an unticked group leaves its
    // setting as it was.
    for (size_t i = 0; i < 3; ++i) {
        if (m_prazdnaPole[i]->isChecked())
            p.VzhledPrazdnehoPolickaDefPrechodu = static_cast<std::uint8_t>(i);
        if (m_sipky[i]->isChecked())
            p.PrechodyKdyKreslitSipkyMeziPropojkami = static_cast<std::uint8_t>(i);
    }
    p.PrechodyNoveUmisteneStrankyRozvijetINahoru =
        Prvek<QCheckBox>("ckbPrechodyNoveUmisteneStrankyRozvijetINahoru")->isChecked();
    p.PrechodyKreslitHraniciDvouSloupcu = Prvek<QCheckBox>("ckbPrechodyKreslitHraniciDvouSloupcu")->isChecked();
}
