/*
 * Builds the test wizard's four notebook pages and its button row in the constructor, then moves
 * between them with nastavKrok, which keeps the shown page at index m_krok - 1. DalsiKrok copies
 * the current page's controls into the rules object m_pravidla, lets it check the values and build
 * test pages, and moves on only when the rules succeed. At step 3 a rejected value moves the focus
 * to its field and shows an error. The praise text and e-mail dialogs open over the wizard through
 * spustNadPruvodcem and write back only on OK. Paint draws the title strip itself, because the
 * form has no frame and hides its own title.
 */
#include "frmPruvodceTestemUnit.h"
#include "v_spolecne.h"

#include "EditorContext.h"
#include "Graphics.h"
#include "KontextNapovedy.h"
#include "Texty.h"
#include "b_utils.h"
#include "d_utils.h"
#include "dlgHesloProEditaciUnit.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "dlgNastaveniParametruProOdeslaniZaznamuUnit.h"
#include "UmisteniOken.h"
#include "dlgTextPochvalyApokaraniUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The top layout margin uses this height so the notebook starts below the strip that Paint draws.
constexpr int VyskaTitulku = 24; // room kept for the painted title strip

// Page headings are centred and word-wrapped because the long step texts must fit the
// 202-pixel-wide window.
QLabel* nadpis(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignHCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

TfrmPruvodceTestem::TfrmPruvodceTestem(EditorContext& editor, TPruvodceTestem::TVyberStranky vyberStranky,
                                       const QString& vychoziSmtpServer, QWidget* parent)
    : TqxAdvancedForm(parent), m_pravidla(editor, std::move(vyberStranky))
{
    setObjectName(QStringLiteral("frmPruvodceTestem"));
    // A frameless window that stays on top, so the wizard remains visible beside the editor while
    // the author works in it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pravidla.VychoziSmtpServer = vychoziSmtpServer;
    SetShowTitle(false);
    SetFormShape(fshpRoundRect);
    SetSlope(10);
    SetUserMoveFormStyle(umfAnywhere);
    SetColor(16776176);
    // The small bold face of the program's dialogs, so the step texts fit the narrow window.
    QFont tucne(QStringLiteral("Liberation Sans"));
    tucne.setPixelSize(11);
    tucne.setBold(true);
    setFont(tucne);
    NastavKontextNapovedy(this, 5);
    // The size is fixed; the step pages and the button row are laid out for exactly this window.
    setFixedSize(202, 287);

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(5, VyskaTitulku + 4, 5, 6);
    m_notebook = v_dlg::Pojmenuj(new QStackedWidget(this), "Notebook");
    hlavni->addWidget(m_notebook, 1);

    // The creation order gives the notebook indexes 0 to 3, which nastavKrok maps from steps 1 to
    // 4; reordering these calls would show the wrong page for a step.
    vytvorUvod();
    vytvorStrankySUlohami();
    vytvorZaver();
    vytvorUlozeni();
    // The button row is added after the notebook, so it sits under the pages.
    vytvorTlacitka(hlavni);

    // Ticked and unticked again, so that its handler leaves the points read-only.
    m_ckbPochvalit->setChecked(true);
    pochvalitZmena();
    m_ckbPochvalit->setChecked(false);
    pochvalitZmena();
    // The wizard starts with empty praise and reproach texts, whatever the rules object held
    // before.
    m_pravidla.TextPochvaly.clear();
    m_pravidla.TextPokarani.clear();
    // Step 1 also sets the first window title, which Paint draws in the strip.
    nastavKrok(1);
}

// 1: the start page
void TfrmPruvodceTestem::vytvorUvod()
{
    auto* uvod = v_dlg::Pojmenuj(new QWidget(m_notebook), "Uvod");
    auto* l1 = new QVBoxLayout(uvod);
    // The narrow window needs every pixel for "Prozrazovat správné odpovědi".
    l1->setContentsMargins(0, 0, 0, 0);
    l1->addWidget(nadpis(Texty::sPruvodceUvodniStranka, uvod));
    m_ckbZaznamenavatOdpovedi = v_dlg::Pojmenuj(new QCheckBox(Texty::sZaznamenavatOdpovedi, uvod), "ckbZaznamenavatOdpovedi");
    m_ckbUchovavatJmeno = v_dlg::Pojmenuj(new QCheckBox(Texty::sUchovavatJmenoZaka, uvod), "ckbUchovavatJmeno");
    m_ckbProzrazovat = v_dlg::Pojmenuj(new QCheckBox(Texty::sProzrazovatOdpovedi, uvod), "ckbProzrazovat");
    // All three start-page choices begin ticked.
    for (QCheckBox* c : {m_ckbZaznamenavatOdpovedi, m_ckbUchovavatJmeno, m_ckbProzrazovat}) {
        c->setChecked(true);
        l1->addWidget(c);
    }
    l1->addStretch();
    m_notebook->addWidget(uvod);
}

// 2: question pages
void TfrmPruvodceTestem::vytvorStrankySUlohami()
{
    auto* stranky = v_dlg::Pojmenuj(new QWidget(m_notebook), "Stranky");
    auto* l2 = new QVBoxLayout(stranky);
    l2->addWidget(nadpis(Texty::sPruvodceStrankySUlohami, stranky));
    auto* pridat = v_dlg::Pojmenuj(new QPushButton(Texty::sPridatNovouStranku, stranky), "btnPridatStrankuSOtazkou");
    l2->addWidget(pridat);
    l2->addStretch();
    m_notebook->addWidget(stranky);
    // Adding a page goes straight to the rules and leaves the wizard on step 2, so the author can
    // add as many pages as needed.
    connect(pridat, &QPushButton::clicked, this, &TfrmPruvodceTestem::PridatStrankuSOtazkou);
}

// 3: the final page
void TfrmPruvodceTestem::vytvorZaver()
{
    auto* zaver = v_dlg::Pojmenuj(new QWidget(m_notebook), "Zaver");
    auto* l3 = new QVBoxLayout(zaver);
    l3->setContentsMargins(0, 0, 0, 0);
    l3->setSpacing(3);
    l3->addWidget(nadpis(Texty::sPruvodceZaverecnaStranka, zaver));
    m_ckbPochvalit = v_dlg::Pojmenuj(new QCheckBox(Texty::sPochvalitPriZisku, zaver), "ckbPochvalit");
    l3->addWidget(m_ckbPochvalit);
    auto* radekBodu = new QHBoxLayout;
    // The points field starts at 0 and stays read-only until praise is ticked (see
    // pochvalitZmena).
    m_edtBodu = v_dlg::Pojmenuj(new QLineEdit(QStringLiteral("0"), zaver), "edtBodu");
    m_edtBodu->setMaximumWidth(60);
    radekBodu->addWidget(m_edtBodu);
    radekBodu->addWidget(new QLabel(Texty::sBodu, zaver));
    radekBodu->addStretch();
    l3->addLayout(radekBodu);
    m_btnTextPochvaly = v_dlg::Pojmenuj(new QPushButton(Texty::sTextPochvalyAPokarani, zaver), "btnTextPochvaly");
    l3->addWidget(m_btnTextPochvaly);
    m_ckbNavrat = v_dlg::Pojmenuj(new QCheckBox(Texty::sZeZaverecneVratit, zaver), "ckbNavrat");
    m_ckbNavrat->setChecked(true);
    l3->addWidget(m_ckbNavrat);
    auto* zpet = new QLabel(Texty::sZpetNaUvodni, zaver);
    zpet->setIndent(20);
    l3->addWidget(zpet);
    // The record group must exist before the connects below, which use its radio buttons and
    // settings button.
    vytvorSkupinuZaznamu(zaver);
    l3->addWidget(m_groupZaznam);
    l3->addStretch();
    m_notebook->addWidget(zaver);
    // clicked is not emitted by setChecked, which is why the constructor and DalsiKrok call the
    // handlers themselves after changing the boxes in code.
    connect(m_ckbPochvalit, &QCheckBox::clicked, this, &TfrmPruvodceTestem::pochvalitZmena);
    connect(m_btnTextPochvaly, &QPushButton::clicked, this, &TfrmPruvodceTestem::TextPochvaly);
    // Both radio buttons go to the same handler, which reads only the disk choice and sets the
    // rest from it.
    connect(m_rdbUlozitNaDisk, &QRadioButton::clicked, this, &TfrmPruvodceTestem::zaznamZmena);
    connect(m_rdbOdeslatMailem, &QRadioButton::clicked, this, &TfrmPruvodceTestem::zaznamZmena);
    connect(m_btnNastaveni, &QPushButton::clicked, this, &TfrmPruvodceTestem::NastaveniOdeslani);
}

// How the final page keeps the answers: on the disk or by e-mail.
void TfrmPruvodceTestem::vytvorSkupinuZaznamu(QWidget* zaver)
{
    m_groupZaznam = v_dlg::Pojmenuj(new QGroupBox(Texty::sZaznamOdpovedi, zaver), "GroupBoxZaznamCoUdelat");
    auto* lz = new QGridLayout(m_groupZaznam);
    lz->setContentsMargins(4, 3, 4, 3);
    lz->setSpacing(3);
    // Column 0, with the choices, takes the spare width; column 1 holds the fixed-width file field
    // and the settings button.
    lz->setColumnStretch(0, 1);
    m_rdbUlozitNaDisk = v_dlg::Pojmenuj(new QRadioButton(Texty::sUlozitNaDisk, m_groupZaznam), "rdbZaznamUlozitNaDisk");
    m_edtSoubor = v_dlg::Pojmenuj(new QLineEdit(Texty::sVychoziDenik, m_groupZaznam), "edtZaznamUlozitNaDisk");
    m_rdbOdeslatMailem = v_dlg::Pojmenuj(new QRadioButton(Texty::sOdeslatEmailem, m_groupZaznam), "rdbZaznamOdeslatMailem");
    m_btnNastaveni = v_dlg::Pojmenuj(new QPushButton(Texty::sNastaveniTlacitko, m_groupZaznam), "btnOdeslatNastaveni");
    // The file name field is kept narrow to fit the small window.
    m_edtSoubor->setFixedWidth(52);
    // As wide as its caption needs: at 60 pixels the bold "Nastavení" was cut.
    m_btnNastaveni->setFixedWidth(qMax(60, m_btnNastaveni->sizeHint().width()));
    lz->addWidget(m_rdbUlozitNaDisk, 0, 0);
    lz->addWidget(m_edtSoubor, 0, 1);
    // The settings button under its choice: beside it, one of the two texts was cut.
    lz->addWidget(m_rdbOdeslatMailem, 1, 0, 1, 2);
    lz->addWidget(m_btnNastaveni, 2, 1);
}

// 4: saving
void TfrmPruvodceTestem::vytvorUlozeni()
{
    auto* ulozeni = v_dlg::Pojmenuj(new QWidget(m_notebook), "UlozeniTestu");
    auto* l4 = new QVBoxLayout(ulozeni);
    l4->addWidget(nadpis(Texty::sPruvodceUlozeniTestu, ulozeni));
    auto* ulozit = v_dlg::Pojmenuj(new QPushButton(Texty::sUlozitTestNaDisk, ulozeni), "btnUlozitTestNaDisk");
    l4->addWidget(ulozit);
    l4->addStretch();
    m_notebook->addWidget(ulozeni);
    connect(ulozit, &QPushButton::clicked, this, &TfrmPruvodceTestem::UlozitTest);
}

void TfrmPruvodceTestem::vytvorTlacitka(QVBoxLayout* hlavni)
{
    auto* tlacitka = new QHBoxLayout;
    m_btnDalsi = v_dlg::Pojmenuj(new QPushButton(Texty::sDalsiKrok, this), "btnDalsi");
    m_btnKonec = v_dlg::Pojmenuj(new QPushButton(Texty::sKonecPruvodce, this), "btnKonec");
    // Hotovo has the same caption as Konec but ends the wizard without asking; it replaces Další
    // and Konec at step 4.
    m_btnHotovo = v_dlg::Pojmenuj(new QPushButton(Texty::sKonecPruvodce, this), "btnHotovo");
    m_btnHotovo->hide();
    tlacitka->addWidget(m_btnDalsi);
    tlacitka->addWidget(m_btnKonec);
    tlacitka->addWidget(m_btnHotovo);
    hlavni->addLayout(tlacitka);
    connect(m_btnDalsi, &QPushButton::clicked, this, &TfrmPruvodceTestem::DalsiKrok);
    connect(m_btnKonec, &QPushButton::clicked, this, &TfrmPruvodceTestem::Konec);
    // A signal-to-signal connection: clicking Hotovo emits Ukoncit directly.
    connect(m_btnHotovo, &QPushButton::clicked, this, &TfrmPruvodceTestem::Ukoncit);
}

void TfrmPruvodceTestem::nastavKrok(int krok)
{
    m_krok = krok;
    // Step 3, for example, shows notebook index 2, the final page.
    m_notebook->setCurrentIndex(krok - 1);
    setWindowTitle(Texty::sPruvodceTestem + Format(Texty::sPruvodceKrok, {QString::number(krok)}));
    // The title strip is painted, not a real title bar, so the form is repainted to show the new
    // step.
    update();
}

void TfrmPruvodceTestem::Paint(QPainter& painter)
{
    TqxAdvancedForm::Paint(painter);
    const QFontMetrics fm(font());
    // The strip is as tall as the font plus 8 pixels and is painted over what the base form drew.
    painter.fillRect(QRect(0, 0, width(), fm.height() + 8), ToQColor(ColorToRGB(clBackground)));
    painter.setFont(font());
    painter.setPen(Qt::white);
    const QString titulek = windowTitle();
    // The title is centred: in the 202-pixel window, a 150-pixel title starts at x = 26, with its
    // baseline 4 pixels plus the ascent from the top.
    painter.drawText((width() - fm.horizontalAdvance(titulek)) / 2, 4 + fm.ascent(), titulek);
}

void TfrmPruvodceTestem::pochvalitZmena()
{
    // The points field and the praise text button follow the praise box: both are usable only
    // while it is ticked.
    const bool pochvalit = m_ckbPochvalit->isChecked();
    if (pochvalit)
        ZrusJenProCteni(m_edtBodu);
    else
        NastavJenProCteni(m_edtBodu);
    m_btnTextPochvaly->setEnabled(pochvalit);
}

void TfrmPruvodceTestem::zaznamZmena()
{
    // The e-mail choice is always set to the opposite of the disk choice; the file field is
    // editable only for disk, and the settings button enabled only for e-mail.
    const bool naDisk = m_rdbUlozitNaDisk->isChecked();
    m_rdbOdeslatMailem->setChecked(!naDisk);
    m_edtSoubor->setReadOnly(!naDisk);
    m_btnNastaveni->setEnabled(!naDisk);
}

void TfrmPruvodceTestem::DalsiKrok()
{
    // Step 4 and any other value do nothing, because Další is hidden from step 4 on.
    switch (m_krok) {
    case 1:
        m_pravidla.UchovavatJmeno = m_ckbUchovavatJmeno->isChecked();
        m_pravidla.Prozrazovat = m_ckbProzrazovat->isChecked();
        m_pravidla.ZaznamenavatOdpovedi = m_ckbZaznamenavatOdpovedi->isChecked();
        // If the rules refuse to build the start page, the wizard stays on step 1.
        if (m_pravidla.VytvorUvodniStranku())
            nastavKrok(2);
        break;
    case 2:
        m_pravidla.PripravZaver();
        nastavKrok(3);
        // The record group is shown only when answers are recorded, and the disk choice is set
        // again each time step 3 opens.
        m_groupZaznam->setVisible(m_pravidla.ZaznamenavatOdpovedi);
        m_rdbUlozitNaDisk->setChecked(true);
        zaznamZmena();
        break;
    case 3: {
        m_pravidla.Pochvalit = m_ckbPochvalit->isChecked();
        m_pravidla.Bodu = m_edtBodu->text();
        m_pravidla.Navrat = m_ckbNavrat->isChecked();
        m_pravidla.UlozitNaDisk = m_rdbUlozitNaDisk->isChecked();
        m_pravidla.SouborZaznamu = m_edtSoubor->text();
        // An empty message means the final page's values passed the check; otherwise Pole names
        // the field to focus before the error is shown.
        const TOdmitnutiPruvodce o = m_pravidla.ZkontrolujZaver();
        if (!o.Zprava.isEmpty()) {
            if (o.Pole == TPolePruvodce::Bodu)
                m_edtBodu->setFocus();
            else if (o.Pole == TPolePruvodce::SouborZaznamu)
                m_edtSoubor->setFocus();
            ShowDlgMsg(o.Zprava, dmkError, dmbOK);
            return;
        }
        // If building the final page fails, the wizard stays on step 3 and nothing more is shown
        // here.
        if (!m_pravidla.VytvorZaverecnouStranku())
            return;
        nastavKrok(4);
        // On the last step only Hotovo remains; the saving page's own button emits UlozitTest.
        m_btnDalsi->hide();
        m_btnKonec->hide();
        m_btnHotovo->show();
        break;
    }
    default:
        break;
    }
}

void TfrmPruvodceTestem::PridatStrankuSOtazkou()
{
    m_pravidla.PridejStrankuSOtazkou();
}

void TfrmPruvodceTestem::Konec()
{
    // The wizard ends only if the author answers Yes; No leaves it on its current step.
    if (ShowDlgMsg(Texty::sOpravduUkoncitPruvodce, dmkConfirmation, dmbAnoNe) == mrYes)
        emit Ukoncit();
}

int TfrmPruvodceTestem::spustNadPruvodcem(QDialog& dialog)
{
    // The dialog is sized to its contents first, so its size is known before it is placed.
    dialog.adjustSize();
    const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen, a width of 1024 is used for placing the dialog.
    const int sirka = obrazovka ? obrazovka->geometry().width() : 1024;
    // Frame sizes both: the dialog's frame is known before it shows, and is put in place as it maps.
    NastavMistoRamu(&dialog, UmisteniDialoguNadPruvodcem(frameGeometry(), dialog.size().grownBy(RamOkna(&dialog)), sirka));
    // Returns the dialog's modal result, which the callers compare with mrOk.
    return SluzbaDialogu().Spust(dialog);
}

void TfrmPruvodceTestem::TextPochvaly()
{
    // The current texts are copied into the dialog and copied back only on OK, so Cancel keeps the
    // old ones.
    TdlgTextPochvalyApokarani dlg(this);
    dlg.edtPochvala->setText(m_pravidla.TextPochvaly);
    dlg.edtPokarani->setText(m_pravidla.TextPokarani);
    if (spustNadPruvodcem(dlg) == mrOk) {
        m_pravidla.TextPochvaly = dlg.edtPochvala->text();
        m_pravidla.TextPokarani = dlg.edtPokarani->text();
    }
}

void TfrmPruvodceTestem::NastaveniOdeslani()
{
    TdlgNastaveniParametruProOdeslaniZaznamu dlg(this);
    // As with the praise texts, the e-mail values change only when the dialog ends with OK.
    dlg.Nastav(m_pravidla.Mail);
    if (spustNadPruvodcem(dlg) == mrOk)
        m_pravidla.Mail = dlg.Parametry();
}
