#include "frmRunTimeUnit.h"

#include "TestLauncherUnit.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"
#include "dlgMsgUnit.h"
#include "IniFile.h"
#include "MezeSouboru.h"
#include "OpakovaniKlaves.h"
#include "PuvodPresunu.h"
#include "SluzbaDialogu.h"
#include "qxButton.h"

#include <QAction>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace {

const QString sSekce = QStringLiteral("Spustit");
constexpr TColor clVelmiSvetleModra = 16776176;

// A flat button for an action. Its click runs the action once the click has been handled
// whole: an action that runs a test or a modal dialog in its own loop would otherwise run it
// inside the button's release, and the button would come back from the run half-way through
// its click (drawn pressed, its release still unsent), taking the next click to finish it.
QToolButton* plocheTlacitko(QWidget* parent, QAction* action, const QRect& geometry)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(action->objectName() + QStringLiteral("Btn"));
    auto prevezmi = [b, action] {
        b->setText(action->text());
        b->setToolTip(action->toolTip());
        b->setStatusTip(action->statusTip());
        b->setEnabled(action->isEnabled());
        b->setVisible(action->isVisible());
    };
    prevezmi();
    QObject::connect(action, &QAction::changed, b, prevezmi);
    QObject::connect(b, &QToolButton::clicked, action, [action] {
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    });
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setGeometry(geometry);
    return b;
}

QAction* akce(QObject* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(name);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

} // namespace

TfrmRunTime::TfrmRunTime(const QString& programFolder, const QString& programName, QWidget* parent)
    : TqxAdvancedForm(parent), m_programFolder(programFolder), m_programName(programName)
{
    vytvorOkno();
    // The pupil's pages keep their frames' places when the window manager is started anew.
    DrzRamyPoOdchoduSpravce();

    // FormCreate
    SetFormShape(fshpRoundRect);
    SetSlope(10);
    SetUserMoveFormStyle(umfAnywhere);
    // Centred once it has its shape: a rounded window has no title bar to count.
    ApplyFormPosition();
    m_launcher = std::make_unique<TTestLauncher>();
    m_launcher->StopOnError = false;
    m_launcher->ShowErrors = true;
    connect(m_launcher.get(), &TTestLauncher::OnFinished, this, [this] { KonecTestu(); });
    NactiSeznamTestu();
}

TfrmRunTime::~TfrmRunTime()
{
    // The list's entries go with the window; the launcher went when the window closed.
    m_seznam->clear();
    m_zaznamy.clear();
}

namespace {

// The window's own face; the open test's caption is its bold form.
TFont pismoOkna()
{
    TFont font;
    font.Name = QStringLiteral("ms sans serif");
    font.Size = 8;
    return font;
}

} // namespace

void TfrmRunTime::vytvorOkno()
{
    setObjectName(QStringLiteral("frmRunTime"));
    setWindowTitle(Texty::sPrehravacNadpis);
    SetColor(clVelmiSvetleModra);
    setFont(pismoOkna().ToQFont());
    setFixedSize(278, 219);
    SetFormPosition(fpCenter);
    OnPaint = [this](QPainter& painter) { FormPaint(painter); };

    vytvorAkceOkna();

    auto* ramecek = new QFrame(this);
    ramecek->setObjectName(QStringLiteral("Ramecek"));
    ramecek->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ramecek->setGeometry(8, 28, 262, 150);
    m_notebook = new QStackedWidget(ramecek);
    m_notebook->setObjectName(QStringLiteral("Notebook"));
    m_notebook->setGeometry(2, 2, 258, 146);
    vytvorStrankuVyberuTestu();
    vytvorStrankuNahraniTestu();
    vytvorStrankuSpousteni();

    m_btnZavrit = new TqxButton(this);
    m_btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    m_btnZavrit->SetCaption(Texty::sPrehravacZavrit);
    m_btnZavrit->setToolTip(Texty::sPrehravacHintZavrit);
    m_btnZavrit->SetButtonShape(btsRoundRect);
    m_btnZavrit->SetSlope(10);
    m_btnZavrit->setGeometry(101, 186, 75, 25);
    connect(m_btnZavrit, &QPushButton::clicked, this, [this] { close(); });

    m_timerKonec = new QTimer(this);
    m_timerKonec->setObjectName(QStringLiteral("Timer_konec"));
    m_timerKonec->setInterval(1);
    connect(m_timerKonec, &QTimer::timeout, this, [this] { timerKonecTick(); });
}

void TfrmRunTime::vytvorAkceOkna()
{
    m_actSpustitVybrany = akce(this, QStringLiteral("Action_SpustitVybrany"), Texty::sPrehravacSpustitTest, Texty::sPrehravacHintSpustitVybrany);
    m_actOtevritTest = akce(this, QStringLiteral("Action_OtevritTest"), Texty::sPrehravacOtevritTest, Texty::sPrehravacHintOtevritTest);
    m_actSpustitTest = akce(this, QStringLiteral("Action_SpustitTest"), Texty::sPrehravacSpustitTest, Texty::sPrehravacHintSpustitTest);
    m_actSpustitVybrany->setEnabled(false);
    m_actSpustitTest->setEnabled(false);
    connect(m_actSpustitVybrany, &QAction::triggered, this, [this] { spustitVybrany(); });
    connect(m_actOtevritTest, &QAction::triggered, this, [this] { otevritTest(); });
    connect(m_actSpustitTest, &QAction::triggered, this, [this] { spustitTest(); });
}

// The list of the ini file's tests.
void TfrmRunTime::vytvorStrankuVyberuTestu()
{
    m_vyberTestu = new QWidget;
    m_vyberTestu->setObjectName(QStringLiteral("vyber_testu"));
    auto* lblVyberte = new QLabel(Texty::sPrehravacVyberteTest, m_vyberTestu);
    lblVyberte->setGeometry(8, 6, 242, 16);
    m_seznam = new QListWidget(m_vyberTestu);
    m_seznam->setObjectName(QStringLiteral("SeznamTestu"));
    m_seznam->setGeometry(8, 24, 242, 90);
    m_seznam->installEventFilter(this);
    SledujOpakovaniKlaves();
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, [this] { m_actSpustitVybrany->trigger(); });
    plocheTlacitko(m_vyberTestu, m_actSpustitVybrany, QRect(8, 118, 100, 22));
    m_notebook->addWidget(m_vyberTestu);
}

// Opening a test from the disk.
void TfrmRunTime::vytvorStrankuNahraniTestu()
{
    m_nahraniTestu = new QWidget;
    m_nahraniTestu->setObjectName(QStringLiteral("nahrani_testu"));
    auto* pruh = new QFrame(m_nahraniTestu);
    pruh->setObjectName(QStringLiteral("Pruh"));
    pruh->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pruh->setGeometry(0, 0, 258, 26);
    plocheTlacitko(pruh, m_actOtevritTest, QRect(2, 2, 96, 22));
    plocheTlacitko(pruh, m_actSpustitTest, QRect(100, 2, 96, 22));
    auto* lblOtevreny = new QLabel(Texty::sPrehravacOtevrenyTest, m_nahraniTestu);
    QFont bold = pismoOkna().ToQFont();
    bold.setBold(true);
    lblOtevreny->setFont(bold);
    lblOtevreny->setGeometry(8, 34, 80, 16);
    m_lblOtevrenyTest = new QLabel(Texty::sZadnyTest, m_nahraniTestu);
    m_lblOtevrenyTest->setObjectName(QStringLiteral("lblOtevrenyTest"));
    m_lblOtevrenyTest->setGeometry(90, 34, 160, 16);
    // Its picture is drawn when the page is first shown: a player that runs its one test at
    // once never shows it, and drawing it would load a font the test's page may never use.
    m_obrazekNavodu = new QLabel(m_nahraniTestu);
    m_obrazekNavodu->setObjectName(QStringLiteral("imgNavod"));
    m_obrazekNavodu->setGeometry(8, 62, 34, 34);
    auto* navod = new QLabel(Texty::sPrehravacNavodNahrat + u'"' + Texty::sPrehravacOtevritTest + QStringLiteral("\".\n") + Texty::sPrehravacNavodSpustit + u'"' +
                                 Texty::sPrehravacSpustitTest + QStringLiteral("\"."),
                             m_nahraniTestu);
    navod->setObjectName(QStringLiteral("lblNavod"));
    navod->setWordWrap(true);
    navod->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    navod->setGeometry(48, 60, 204, 82);
    m_notebook->addWidget(m_nahraniTestu);
}

// Shown while the one listed test starts.
void TfrmRunTime::vytvorStrankuSpousteni()
{
    m_spoustimTest = new QWidget;
    m_spoustimTest->setObjectName(QStringLiteral("spoustim_test"));
    auto* lblSpoustim = new QLabel(Texty::sPrehravacSpoustimTest, m_spoustimTest);
    TFont velky;
    velky.Name = QStringLiteral("Arial");
    velky.Size = 14;
    velky.Style = fsBold;
    lblSpoustim->setFont(velky.ToQFont());
    lblSpoustim->setAlignment(Qt::AlignCenter);
    lblSpoustim->setGeometry(0, 0, 258, 146);
    m_notebook->addWidget(m_spoustimTest);
}

QFileDialog* TfrmRunTime::OpenDialog()
{
    // Made on first use: the dialog is costly to build, and a program that runs its one test
    // never needs it.
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(this, Texty::sPrehravacNahraniTestu);
        m_openDialog->setObjectName(QStringLiteral("OpenDialog"));
        m_openDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openDialog->setNameFilters({Texty::sPrehravacFiltrTestu, Texty::sPrehravacFiltrVse});
        // The name's completion list is a window of its own: the dialog is kept for the next
        // use and only hidden, and the list would stay on the screen and take the next click.
        connect(m_openDialog, &QDialog::finished, m_openDialog, [dialog = m_openDialog] {
            for (QCompleter* c : dialog->findChildren<QCompleter*>())
                if (c->popup())
                    c->popup()->hide();
        });
    }
    return m_openDialog;
}

QString TfrmRunTime::IniSoubor() const
{
    return QDir(m_programFolder).filePath(WinPath::ChangeFileExt(m_programName, QStringLiteral(".ini")));
}

QString TfrmRunTime::CestaTestu(const QString& soubor) const
{
    // The base is a file's full name; any name inside the program's folder gives that folder.
    QString absolutni;
    MakeAbsolutePath(QDir(m_programFolder).filePath(QStringLiteral("x")), soubor, absolutni);
    return WinPath::Resolve(absolutni);
}

const TZaznamProTest* TfrmRunTime::Zaznam(int radek) const
{
    return radek >= 0 && radek < static_cast<int>(m_zaznamy.size()) ? m_zaznamy[static_cast<size_t>(radek)].get()
                                                                     : nullptr;
}

TSeznamTestu CtiSeznamTestu(const QString& iniSoubor, qint64 mez)
{
    TSeznamTestu seznam;
    // A folder is no file of the list, as a missing file is not.
    if (!QFileInfo::exists(iniSoubor) || QFileInfo(iniSoubor).isDir())
        return seznam;
    QByteArray obsah;
    QString proc;
    if (!MezeSouboru::Precti(iniSoubor, mez, iniSoubor, obsah, &proc)) {
        seznam.Chyba = Texty::sChybaNacitaniSouboruTestu + u'\r' + proc;
        return seznam;
    }
    try {
        const TIniFile soubor(iniSoubor, obsah);
        for (const QString& klic : soubor.ReadSection(sSekce))
            seznam.Polozky.push_back({klic, soubor.ReadString(sSekce, klic, Texty::sBezNadpisu)});
    } catch (const std::exception&) {
        seznam.Polozky.clear();
        seznam.Chyba = Texty::sChybaNacitaniSouboruTestu;
    }
    return seznam;
}

void TfrmRunTime::NactiSeznamTestu()
{
    m_zobrazitZnovu = false;
    m_seznam->clear();
    m_zaznamy.clear();

    const TSeznamTestu seznam = CtiSeznamTestu(IniSoubor(), MezSeznamu);
    for (const TSeznamTestu::Polozka& p : seznam.Polozky) {
        m_zaznamy.push_back(std::make_unique<TZaznamProTest>(TZaznamProTest{p.Soubor}));
        m_seznam->addItem(p.Titulek);
    }
    if (m_seznam->count() > 0)
        m_seznam->setCurrentRow(0);
    // The pupil is left the open page.
    if (!seznam.Chyba.isEmpty())
        ShowDlgMsg(seznam.Chyba, dmkError, dmbOK);

    const int pocet = m_seznam->count();
    if (pocet == 1) {
        m_notebook->setCurrentWidget(m_spoustimTest);
        m_souborTestu = m_zaznamy.front()->Soubor;
        bool probehl = false;
        try {
            m_launcher->Reset();
            m_launcher->LoadTest(CestaTestu(m_souborTestu));
            if (m_launcher->TestNahran()) {
                m_zobrazitZnovu = false;
                m_launcher->RunTest();
                probehl = true;
            }
        } catch (const std::exception& e) {
            // A run that failed has ended and started the end of the program: stopped before the
            // message, whose own event loop would let it close the window under the pupil.
            m_timerKonec->stop();
            m_launcher->Reset();
            ShowDlgMsg(Format(Texty::sChybaProvadeniTestu, {ZpravaChyby(e)}), dmkError, dmbOK);
        }
        // A test that did not run leaves the pupil the window instead of ending the program
        // under them: the list with its one entry, to close or to try again once helped.
        if (!probehl)
            nabidniSeznam();
    } else if (pocet > 1) {
        nabidniSeznam();
    } else {
        if (m_obrazekNavodu->pixmap().isNull())
            m_obrazekNavodu->setPixmap(DlgMsgPicture(dmkInformation, false));
        m_notebook->setCurrentWidget(m_nahraniTestu);
        m_zobrazitZnovu = true;
        m_lblOtevrenyTest->setText(Texty::sZadnyTest);
        m_lblOtevrenyTest->setToolTip(QString());
        m_actSpustitTest->setEnabled(false);
    }
}

void TfrmRunTime::nabidniSeznam()
{
    m_notebook->setCurrentWidget(m_vyberTestu);
    m_actSpustitVybrany->setEnabled(true);
    m_zobrazitZnovu = true;
}

void TfrmRunTime::spustitVybrany()
{
    if (!m_launcher || m_launcher->Running())
        return;
    const TZaznamProTest* zaznam = Zaznam(m_seznam->currentRow());
    if (m_seznam->count() == 0 || !zaznam)
        return;
    m_souborTestu = zaznam->Soubor;
    try {
        m_launcher->Reset();
        m_launcher->LoadTest(CestaTestu(m_souborTestu));
        if (m_launcher->TestNahran()) {
            hide();
            m_launcher->RunTest();
        }
    } catch (const std::exception& e) {
        m_launcher->Reset();
        show();
        ShowDlgMsg(Format(Texty::sChybaProvadeniTestu, {ZpravaChyby(e)}), dmkError, dmbOK);
    }
}

void TfrmRunTime::otevritTest()
{
    if (!m_launcher || m_launcher->Running())
        return;
    QFileDialog* dialog = OpenDialog();
    if (SluzbaDialogu().Spust(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    OtevriTest(dialog->selectedFiles().constFirst());
}

void TfrmRunTime::OtevriTest(const QString& soubor)
{
    if (!m_launcher || m_launcher->Running())
        return;
    m_souborTestu = soubor;
    try {
        m_launcher->Reset();
        // A file of another kind is refused by the loader with its read error, so it never
        // enables a run that would do nothing.
        m_launcher->LoadTest(soubor);
        m_lblOtevrenyTest->setText(WinPath::ExtractFileName(soubor));
        m_lblOtevrenyTest->setToolTip(soubor);
        m_actSpustitTest->setEnabled(true);
    } catch (const std::exception& e) {
        m_launcher->Reset();
        m_actSpustitTest->setEnabled(false);
        m_lblOtevrenyTest->setText(Texty::sZadnyTest);
        m_lblOtevrenyTest->setToolTip(QString());
        ShowDlgMsg(Format(Texty::sChybaNahravaniTestu, {soubor, ZpravaChyby(e)}), dmkError, dmbOK);
    }
}

void TfrmRunTime::spustitTest()
{
    if (!m_launcher || m_launcher->Running() || !m_launcher->TestNahran())
        return;
    try {
        hide();
        m_launcher->RunTest();
    } catch (const std::exception& e) {
        show();
        ShowDlgMsg(Format(Texty::sChybaProvadeniTestu, {ZpravaChyby(e)}), dmkError, dmbOK);
    }
}

void TfrmRunTime::KonecTestu()
{
    if (m_zobrazitZnovu)
        show();
    else
        m_timerKonec->start();
}

void TfrmRunTime::timerKonecTick()
{
    m_timerKonec->stop();
    if (m_launcher)
        m_launcher->Reset();
    close();
}

void TfrmRunTime::closeEvent(QCloseEvent* event)
{
    // The launcher is on the stack while a test runs: stop the run first, the window then comes
    // back (or the program ends) when the run has ended.
    if (m_launcher && m_launcher->Running()) {
        m_launcher->StopTest();
        event->ignore();
        return;
    }
    if (m_launcher) {
        m_launcher->Reset();
        m_launcher.reset();
    }
    TqxAdvancedForm::closeEvent(event);
    emit Zavreno();
}

bool TfrmRunTime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_seznam && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The Enter held since it started a test that has ended must not start it again.
            if (!JeOpakovaniKlavesy(k))
                m_actSpustitVybrany->trigger();
            return true;
        }
    }
    return TqxAdvancedForm::eventFilter(watched, event);
}

void TfrmRunTime::FormPaint(QPainter& painter)
{
    QFont f = font();
    f.setBold(true);
    const QFontMetrics fm(f);
    painter.fillRect(QRect(0, 0, width(), fm.height() + 8), ToQColor(clBackground));
    painter.setFont(f);
    painter.setPen(Qt::white);
    const int x = (width() - fm.horizontalAdvance(windowTitle())) / 2;
    painter.drawText(x, 4 + fm.ascent(), windowTitle());
}
