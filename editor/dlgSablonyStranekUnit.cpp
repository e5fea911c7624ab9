/*
 * Builds and runs the page-template browser: TModelSablon feeds a tree on the left, and the right
 * side holds a preview frame above a details frame, with a description row and the button row
 * below. Each public entry point stores the folder, sets the mode through pripravRezim, loads the
 * model and runs the dialog through spust, which sizes the columns once before the dialog shows.
 * Selection changes and model resets both lead to zmenaVyberu, which clears the display, updates
 * the buttons and refills the preview, file name, categories and description from the template's
 * files. OK and double-click end in Potvrd or UpravSablonu, which leave their result in
 * VybranaSablona or SablonaKUprave and close with 1.
 */
#include "dlgSablonyStranekUnit.h"
#include "RamecekOkna.h"
#include "v_spolecne.h"

#include "RadekOkStorno.h"

#include "SablonyStranek.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "WinPath.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "frmMainUnit.h"
#include "b_utils.h"
#include "UmisteniOken.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

namespace {

// The widget keeps its room in the layout while hidden.
void drzMistoSkryteho(QWidget* w)
{
    // Without this flag a hidden widget gives up its size hint, and showing it again would reflow
    // its neighbours.
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

// Upper frame heights: over the whole right side at level 0, above the details otherwise.
constexpr int VyskaNahleduBezPodrobnosti = 338;
constexpr int VyskaNahleduSPodrobnostmi = 171;

} // namespace

TdlgSablonyStranek::TdlgSablonyStranek(QWidget* parent, const TfrmMain* hlavni) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgSablonyStranek"));
    setWindowTitle(Texty::sSablonyStranek);
    setProperty("HelpContext", 22);
    // The model must exist before vytvorSeznamSablon gives it to the tree, and the currentChanged
    // connection below must come after setModel, because setModel replaces the tree's selection
    // model.
    m_model = new TModelSablon(this);

    QVBoxLayout* vlevo = vytvorSeznamSablon();
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(vytvorNahled());
    vpravo->addWidget(vytvorPodrobnosti());
    vpravo->addStretch(1);
    QHBoxLayout* radekPopis = vytvorPopis();
    QHBoxLayout* tlacitka = vytvorTlacitka();

    auto* nahore = new QHBoxLayout;
    nahore->addLayout(vlevo);
    nahore->addLayout(vpravo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nahore);
    layout->addLayout(radekPopis);
    layout->addLayout(tlacitka);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_zavrit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_uprav, &QAction::triggered, this, &TdlgSablonyStranek::UpravSablonu);
    connect(m_smaz, &QAction::triggered, this, &TdlgSablonyStranek::SmazSablonu);
    connect(m_strom, &QTreeView::doubleClicked, this, &TdlgSablonyStranek::dvojklik);
    connect(m_strom->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TdlgSablonyStranek::zmenaVyberu);
    // Reloading the listing resets the model, so the display is refreshed on a reset as well as on
    // a move of the current row.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TdlgSablonyStranek::zmenaVyberu);

    if (hlavni) {
        SouborPruvodce = hlavni->JmenoIniSouboruPruvodce();
        NastavUrovenOvladani(hlavni->UrovenOvladani);
    } else {
        NastavUrovenOvladani(uoStandard);
    }
    // Starts with an empty display, and OK, edit and delete stay disabled while the tree has no
    // current template.
    vymazZobrazeni();
    aktualizujTlacitka();
}

// The left side: heading, tree, toolbar.
QVBoxLayout* TdlgSablonyStranek::vytvorSeznamSablon()
{
    m_nadpis = v_dlg::Pojmenuj(new QLabel(Texty::sSablonyStranek, this), "lblNadpisSeznamu");
    QFont tucne = m_nadpis->font();
    tucne.setBold(true);
    m_nadpis->setFont(tucne);
    m_strom = v_dlg::Pojmenuj(new QTreeView(this), "TreeViewSablony");
    m_strom->setModel(m_model);
    m_strom->setHeaderHidden(true);
    m_strom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_strom->setSelectionMode(QAbstractItemView::SingleSelection);
    // 220 is also the floor that rozmerSloupcu keeps when it widens the tree.
    m_strom->setFixedWidth(220);
    m_lista = v_dlg::Pojmenuj(new QToolBar(this), "ToolBar1");
    m_lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_uprav = v_dlg::Pojmenuj(new QAction(Texty::sUpravSablonu, this), "Action_EditujSablonu");
    m_uprav->setToolTip(Texty::sUpravSablonuHint);
    m_smaz = v_dlg::Pojmenuj(new QAction(Texty::sSmazSablonu, this), "Action_SmazSablonu");
    m_smaz->setToolTip(Texty::sSmazSablonuHint);
    m_lista->addAction(m_uprav);
    m_lista->addAction(m_smaz);
    auto* vlevo = new QVBoxLayout;
    vlevo->addWidget(m_nadpis);
    // The stretch factor gives the tree all the height the heading and toolbar leave.
    vlevo->addWidget(m_strom, 1);
    vlevo->addWidget(m_lista);
    return vlevo;
}

// The right side's upper frame: the preview.
QFrame* TdlgSablonyStranek::vytvorNahled()
{
    m_horniRam = v_dlg::Pojmenuj(new QFrame(this), "PanelNahled");
    m_horniRam->setFrameShape(QFrame::StyledPanel);
    // rozmerSloupcu later sets this frame and the lower one to one shared width, never below 216.
    m_horniRam->setFixedWidth(216);
    m_nahled = v_dlg::Pojmenuj(new QLabel(m_horniRam), "ImageNahled");
    m_nahled->setFixedSize(SirkaNahleduSablony, VyskaNahleduSablony);
    m_nahled->setAlignment(Qt::AlignCenter);
    // The placeholder text and the preview share the frame, and aktualizujTlacitka shows only one
    // of them at a time.
    m_neniSablona = v_dlg::Pojmenuj(new QLabel(Texty::sNeniVybranaSablona, m_horniRam), "LabelNeniSablona");
    m_neniSablona->setAlignment(Qt::AlignCenter);
    auto* horni = new QVBoxLayout(m_horniRam);
    horni->addStretch(1);
    horni->addWidget(m_nahled, 0, Qt::AlignCenter);
    horni->addWidget(m_neniSablona, 0, Qt::AlignCenter);
    horni->addStretch(1);
    return m_horniRam;
}

// The right side's lower frame: the file and the categories.
QFrame* TdlgSablonyStranek::vytvorPodrobnosti()
{
    m_dolniRam = v_dlg::Pojmenuj(new QFrame(this), "PanelPodrobnosti");
    m_dolniRam->setFrameShape(QFrame::StyledPanel);
    m_dolniRam->setFixedWidth(216);
    m_souborPopisek = v_dlg::Pojmenuj(new QLabel(Texty::sSouborSablony, m_dolniRam), "lblSouborPopisek");
    m_soubor = v_dlg::Pojmenuj(new QLabel(m_dolniRam), "lblSoubor");
    auto* dolni = new QVBoxLayout(m_dolniRam);
    auto* radekSoubor = new QHBoxLayout;
    radekSoubor->addWidget(m_souborPopisek);
    radekSoubor->addWidget(m_soubor, 1);
    dolni->addLayout(radekSoubor);
    // Four parallel arrays: index i gives the radio button's text, tooltip and object name and its
    // label's object name.
    const QString katText[3] = {Texty::sKategorie1, Texty::sKategorie2, Texty::sKategorie3};
    const QString katHint[3] = {Texty::sKategorie1Hint, Texty::sKategorie2Hint, Texty::sKategorie3Hint};
    const char* katJmeno[3] = {"rdbKat1", "rdbKat2", "rdbKat3"};
    const char* katPopis[3] = {"lblKat1", "lblKat2", "lblKat3"};
    for (int i = 0; i < 3; ++i) {
        m_kat[i] = v_dlg::Pojmenuj(new QRadioButton(katText[i], m_dolniRam), katJmeno[i]);
        m_kat[i]->setToolTip(katHint[i]);
        m_katPopis[i] = v_dlg::Pojmenuj(new QLabel(m_dolniRam), katPopis[i]);
        m_katPopis[i]->setIndent(18);
        dolni->addWidget(m_kat[i]);
        dolni->addWidget(m_katPopis[i]);
        // The connection is on clicked, not toggled, so setChecked in NastavUrovenOvladani does
        // not reload the listing. Only a click by the author does, and NactiSablony reads which
        // button is checked.
        connect(m_kat[i], &QRadioButton::clicked, this, [this] { NactiSablony(); });
    }
    dolni->addStretch(1);
    // The window is laid out once at its final size: what only a selected template fills (the
    // file row, the category texts, the icon) keeps its room while empty or hidden, so the first
    // selection moves neither the details nor OK and Storno.
    drzMistoSkryteho(m_souborPopisek);
    drzMistoSkryteho(m_soubor);
    // An empty label would otherwise take no height, and the first text would then push the rows
    // below it down.
    m_soubor->setMinimumHeight(m_soubor->fontMetrics().height());
    for (QLabel* l : m_katPopis)
        l->setMinimumHeight(l->fontMetrics().height());
    return m_dolniRam;
}

// Below: the selected template's icon and description.
QHBoxLayout* TdlgSablonyStranek::vytvorPopis()
{
    m_ikona = v_dlg::Pojmenuj(new QLabel(this), "Image1");
    // The icon is shown only beside a non-empty description (see zmenaVyberu).
    m_ikona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_ikona->setAlignment(Qt::AlignTop);
    m_popis = v_dlg::Pojmenuj(new QLabel(this), "lblPopis");
    m_popis->setWordWrap(true);
    m_popis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for four lines of description, whatever the template says.
    m_popis->setFixedHeight(qMax(48, 4 * m_popis->fontMetrics().lineSpacing()));
    // vymazZobrazeni hides the icon on every change of selection, so it keeps its room to stop the
    // description jumping sideways.
    drzMistoSkryteho(m_ikona);
    auto* radekPopis = new QHBoxLayout;
    radekPopis->addWidget(m_ikona);
    radekPopis->addWidget(m_popis, 1);
    return radekPopis;
}

// OK, Storno and Zavřít on the right.
QHBoxLayout* TdlgSablonyStranek::vytvorTlacitka()
{
    TNastaveniRadku nastaveniRadku;
    nastaveniRadku.Tvar = TNastaveniRadku::TTvar::Vpravo;
    // Potvrd is the OK action given to the row. The row supplies both buttons and the layout that
    // holds them.
    const TRadekOkStorno radekOkStorno = RadekOkStorno(*this, [this] { Potvrd(); }, nastaveniRadku);
    m_ok = radekOkStorno.OK;
    m_storno = radekOkStorno.Storno;
    m_zavrit = v_dlg::Pojmenuj(new QPushButton(Texty::sZavrit, this), "btnZavrit");
    QHBoxLayout* tlacitka = radekOkStorno.Radek;
    // Zavřít joins the same row, and pripravRezim shows either it or OK and Storno.
    tlacitka->addWidget(m_zavrit);
    return tlacitka;
}

TdlgSablonyStranek::~TdlgSablonyStranek() = default;

namespace {

// The widest text any node of the tree gives, in the font's measure.
int NejsirsiVeStromu(const QAbstractItemModel& model, const QFontMetrics& fm,
                     const std::function<QString(const QModelIndex&)>& text)
{
    int nejsirsi = 0;
    // projdi is a std::function so the lambda can call itself. It visits every row in column 0 at
    // every depth and keeps the largest advance.
    std::function<void(const QModelIndex&)> projdi = [&](const QModelIndex& rodic) {
        for (int i = 0; i < model.rowCount(rodic); ++i) {
            const QModelIndex uzel = model.index(i, 0, rodic);
            nejsirsi = qMax(nejsirsi, fm.horizontalAdvance(text(uzel)));
            projdi(uzel);
        }
    };
    projdi(QModelIndex());
    return nejsirsi;
}

} // namespace

// The tree is as wide as its longest template title needs (at least its designed 220 pixels),
// with room for one level of grouping whatever category groups it later; the frames on the right
// as wide as "Soubor:" and the longest file name need (at least their designed 216). Both are
// sized once, before the dialog shows, so no later listing or selection moves the window.
void TdlgSablonyStranek::rozmerSloupcu()
{
    // uzel.data() is the display text, i.e. the title shown in the tree.
    const int nejsirsi = NejsirsiVeStromu(*m_model, QFontMetrics(m_strom->font()),
                                          [](const QModelIndex& uzel) { return uzel.data().toString(); });
    // Adds the frame on both sides, two indentation steps and the scroll-bar extent, so a vertical
    // scroll bar does not cover the longest title.
    const int okraje = 2 * m_strom->frameWidth() + 2 * m_strom->indentation() + 12 +
                       m_strom->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_strom);
    // File names are measured in the file label's font. A group node has no file, so its empty
    // text adds nothing.
    const int souboru = NejsirsiVeStromu(*m_model, m_soubor->fontMetrics(),
                                         [this](const QModelIndex& uzel) { return m_model->Soubor(uzel); });
    // The row's spacing at itemAt(0) is the gap between "Soubor:" and the file name, because the
    // file row is the first item added to the lower frame.
    const QMargins ram = m_dolniRam->layout()->contentsMargins() + m_dolniRam->contentsMargins();
    const int podrobnosti = ram.left() + ram.right() + m_souborPopisek->sizeHint().width() +
                            m_dolniRam->layout()->itemAt(0)->layout()->spacing() + souboru + 1;
    // No wider than leaves the rest of the dialog, its buttons too, on the screen: a longer
    // title or name is cut short.
    const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    // The part of the dialog's preferred width that lies outside the tree and the frames, plus 40.
    const int zbytek = sizeHint().width() - m_strom->width() - m_dolniRam->width() + 40;
    // When no screen is available, the cap is built from the wanted widths instead of from the
    // screen.
    const int nejvic = obrazovka ? obrazovka->availableGeometry().width() - zbytek : nejsirsi + okraje + podrobnosti;
    // Example: with nejsirsi 250, okraje 60 and nejvic 900, strom = max(220, min(310, 684)) = 310.
    // On a narrow screen the 220 floor still wins over the cap.
    const int strom = qMax(220, qMin(nejsirsi + okraje, nejvic - 216));
    m_strom->setFixedWidth(strom);
    // The right side gets what the cap leaves after the tree, but no less than 216. For example,
    // podrobnosti 300 with 590 left gives 300.
    const int vpravo = qMax(216, qMin(podrobnosti, nejvic - strom));
    m_horniRam->setFixedWidth(vpravo);
    m_dolniRam->setFixedWidth(vpravo);
}

int TdlgSablonyStranek::spust()
{
    // This runs after every entry point has loaded its listing, so the widths cover all titles and
    // file names the dialog can show.
    rozmerSloupcu();
    return SluzbaDialogu().Spust(*this);
}

void TdlgSablonyStranek::NastavUrovenOvladani(int uroven)
{
    // Only uoZacatecnik hides the category choice. Every other level shows it.
    const bool podrobnosti = uroven != uoZacatecnik;
    for (int i = 0; i < 3; ++i)
        for (QWidget* w : {static_cast<QWidget*>(m_kat[i]), static_cast<QWidget*>(m_katPopis[i])}) {
            if (podrobnosti)
                ZobrazPrvekUrovne(w);
            else
                SkryjPrvekUrovne(w);
        }
    m_horniRam->setFixedHeight(podrobnosti ? VyskaNahleduSPodrobnostmi : VyskaNahleduBezPodrobnosti);
    m_dolniRam->setVisible(podrobnosti);
    // At the beginner level the radios are hidden, so the listing always groups by the first
    // category.
    m_kat[0]->setChecked(true);
}

void TdlgSablonyStranek::pripravRezim(int rezim, int napoveda)
{
    Rezim = rezim;
    setProperty("HelpContext", napoveda);
    const bool sprava = rezim == rzSprava;
    // The managing mode shows Zavřít and the edit/delete toolbar. The other two modes show OK and
    // Storno.
    m_ok->setVisible(!sprava);
    m_storno->setVisible(!sprava);
    m_zavrit->setVisible(sprava);
    m_lista->setVisible(sprava);
    // The wizard hides the categories through SkryjPrvekNavzdy rather than the level-based
    // SkryjPrvekUrovne used by NastavUrovenOvladani.
    if (rezim == rzPruvodce)
        for (int i = 0; i < 3; ++i) {
            SkryjPrvekNavzdy(m_kat[i]);
            SkryjPrvekNavzdy(m_katPopis[i]);
        }
}

int TdlgSablonyStranek::VyberSablonu(const QString& slozka)
{
    AdresarSablon = slozka;
    pripravRezim(rzVyber, 22);
    NactiSablony();
    return spust();
}

int TdlgSablonyStranek::VyberSablonuPruvodce(const QString& slozka, const QString& sekce, const QString& titulek,
                                             const QString& nadpis)
{
    AdresarSablon = slozka;
    pripravRezim(rzPruvodce, 5);
    setWindowTitle(titulek);
    m_nadpis->setText(nadpis);
    if (NactiSablonyPruvodce(sekce) == 1) {
        // The model's first top-level row is taken as the only template, without the dialog ever
        // showing.
        VybranaSablona = CestaSablony(AdresarSablon, m_model->Soubor(m_model->index(0, 0)), PriponaSablony);
        return 1;
    }
    return spust();
}

int TdlgSablonyStranek::SpravujSablony(const QString& slozka)
{
    AdresarSablon = slozka;
    pripravRezim(rzSprava, 122);
    NactiSablony();
    return spust();
}

void TdlgSablonyStranek::NactiSablony()
{
    // The default is 1. The radios are exclusive, so at most one sets kategorie.
    int kategorie = 1;
    for (int i = 0; i < 3; ++i)
        if (m_kat[i]->isChecked())
            kategorie = i + 1;
    m_model->NactiSablony(AdresarSablon, kategorie);
    // All groups open. The first top-level row becomes current and fires currentChanged, so
    // zmenaVyberu runs. If that row is a group, OK stays disabled.
    m_strom->expandAll();
    if (m_model->rowCount() > 0)
        m_strom->setCurrentIndex(m_model->index(0, 0));
    aktualizujTlacitka();
}

int TdlgSablonyStranek::NactiSablonyPruvodce(const QString& sekce)
{
    const int pocet = m_model->NactiSablonyPruvodce(AdresarSablon, SouborPruvodce, sekce);
    // The wizard listing starts with nothing selected, so the author must pick a template before
    // OK is enabled.
    m_strom->setCurrentIndex(QModelIndex());
    aktualizujTlacitka();
    return pocet;
}

QString TdlgSablonyStranek::VybranySoubor() const
{
    return m_model->Soubor(m_strom->currentIndex());
}

void TdlgSablonyStranek::vymazZobrazeni()
{
    m_nahled->clear();
    m_soubor->clear();
    m_popis->clear();
    // The icon is hidden rather than cleared, and drzMistoSkryteho keeps its room.
    m_ikona->setVisible(false);
    for (QLabel* l : m_katPopis)
        l->clear();
}

void TdlgSablonyStranek::aktualizujTlacitka()
{
    // VybranySoubor is empty for a group node or no current row, and that single test drives every
    // button and label below.
    const bool sablona = !VybranySoubor().isEmpty();
    m_ok->setEnabled(sablona);
    m_uprav->setEnabled(sablona);
    m_smaz->setEnabled(sablona);
    m_neniSablona->setVisible(!sablona);
    m_nahled->setVisible(sablona);
    m_souborPopisek->setVisible(sablona);
    m_soubor->setVisible(sablona);
}

void TdlgSablonyStranek::zmenaVyberu()
{
    vymazZobrazeni();
    aktualizujTlacitka();
    const QString zaklad = VybranySoubor();
    // Nothing more to show for a group or an empty selection; the display was cleared just above.
    if (zaklad.isEmpty())
        return;
    QString titulek, popis, k1, k2, k3, velkyPopis, velkyNahled;
    // The out-parameters receive the texts. velkyPopis is filled only when the description file
    // could not be read for its size.
    NactiPopisSablony(AdresarSablon, zaklad, titulek, popis, k1, k2, k3, &velkyPopis);
    m_popis->setText(popis);
    m_ikona->setVisible(!popis.isEmpty());
    m_katPopis[0]->setText(k1);
    m_katPopis[1]->setText(k2);
    m_katPopis[2]->setText(k3);
    m_soubor->setText(zaklad);
    const QImage obrazek = NactiNahledSablony(AdresarSablon, zaklad, &velkyNahled);
    // A null image leaves the preview cleared by vymazZobrazeni.
    if (!obrazek.isNull())
        m_nahled->setPixmap(QPixmap::fromImage(obrazek));
    // A file too large to read is shown as missing, and the author is told why.
    QStringList velke;
    for (const QString& v : {velkyPopis, velkyNahled})
        if (!v.isEmpty())
            velke << v;
    if (!velke.isEmpty())
        ShowDlgMsg(velke.join(u'\r'), dmkError, dmbOK);
}

void TdlgSablonyStranek::Potvrd()
{
    // In the managing mode OK is hidden, and Potvrd does nothing even if called.
    if (Rezim == rzSprava)
        return;
    const QString zaklad = VybranySoubor();
    if (zaklad.isEmpty())
        return;
    VybranaSablona = CestaSablony(AdresarSablon, zaklad, PriponaSablony);
    // 1 is the result the callers and the wizard shortcut treat as a chosen template.
    done(1);
}

void TdlgSablonyStranek::SmazSablonu()
{
    const QString zaklad = VybranySoubor();
    if (Rezim != rzSprava || zaklad.isEmpty())
        return;
    // Only a "yes" answer goes on to delete.
    if (ShowDlgMsg(Format(Texty::sOpravduSmazatSablonu, {zaklad}), dmkConfirmation, dmbAnoNe) != mrYes)
        return;
    // The :: calls the free function from SablonyStranek.h, not this method of the same name.
    if (!::SmazSablonu(AdresarSablon, zaklad))
        ShowDlgMsg(Format(Texty::sSablonaNejdeSmazat, {zaklad}), dmkError, dmbOK);
    // The listing is reloaded whether or not the deletion succeeded, so the tree shows what is
    // actually left.
    NactiSablony();
}

void TdlgSablonyStranek::UpravSablonu()
{
    const QString zaklad = VybranySoubor();
    if (Rezim != rzSprava || zaklad.isEmpty())
        return;
    // Set before done(1), so the caller finds the name once exec returns.
    SablonaKUprave = zaklad;
    done(1);
}

void TdlgSablonyStranek::dvojklik()
{
    // A double-click edits in the managing mode and confirms in the other two.
    if (Rezim == rzSprava)
        UpravSablonu();
    else
        Potvrd();
}
