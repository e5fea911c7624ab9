/*
 * Shows the open test's variables in a table and lets the user define, edit and delete them or
 * change their values. In editing mode (`rpEditace`) the table shows the document's initial
 * values; in the current-values mode (`rpAktualniHodnoty`) it shows the running test's values,
 * read from the launcher. Four actions carry keyboard shortcuts and appear as toolbar buttons and
 * in a context menu. `AktualizujAkce` sets their visibility and enabled state from
 * `StavAkciPromennych`, given the mode, the control level, whether a test is open and the selected
 * row's name. The table is refreshed on document signals and on the launcher's variable notices.
 * Closing the window writes any changed initial values from the table back into the document.
 */
#include "frmSeznamPromennychUnit.h"

#include "EditorContext.h"
#include "TestLauncherUnit.h"
#include "Texty.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "b_utils.h"
#include "d_promenne.h"
#include "dlgMsgUnit.h"
#include "SluzbaDialogu.h"
#include "dlgPromenneUnit.h"
#include "qxEdit.h"
#include "qxPopupMenu.h"
#include "RamecekOkna.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QAction* akce(QWidget* okno, const char* jmeno, const QString& titulek, const QString& hint,
              const QList<QKeySequence>& klavesy)
{
    auto* a = new QAction(titulek, okno);
    a->setObjectName(QString::fromLatin1(jmeno));
    // Carriage returns in the hint become line breaks for the tooltip.
    a->setToolTip(QString(hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    a->setProperty("HelpContext", 29);
    a->setShortcuts(klavesy);
    // The action is added to the window with a widget-with-children context, so Insert, Delete and
    // Enter fire only while focus is inside this window and never steal keys from other windows.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    okno->addAction(a);
    return a;
}

// A toolbar button with its own short caption that follows its action's state.
QToolButton* tlacitko(QWidget* lista, QAction* a, const QString& titulek, const char* jmeno)
{
    auto* b = new QToolButton(lista);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setText(titulek);
    b->setToolTip(a->toolTip());
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    // The button is not bound with `setDefaultAction`; it keeps its own short caption, and a click
    // triggers the action.
    QObject::connect(b, &QToolButton::clicked, a, &QAction::trigger);
    auto sleduj = [b, a] { b->setEnabled(a->isEnabled()); };
    // The button follows only the action's enabled state. Its visibility comes from the whole
    // toolbar, which `AktualizujAkce` shows or hides.
    QObject::connect(a, &QAction::changed, b, sleduj);
    sleduj();
    lista->layout()->addWidget(b);
    return b;
}

} // namespace

TfrmSeznamPromennych::TfrmSeznamPromennych(EditorContext& jadro, QWidget* parent)
    : TMagneticDockableForm(parent), m_jadro(jadro)
{
    NastavRamecekOkna(this, TRamecekOkna::NastrojoveOknoMenitelne);
    setObjectName(QStringLiteral("frmSeznamPromennych"));
    setWindowTitle(Texty::sPromenneTestu);
    setProperty("HelpContext", 29);

    vytvorAkce();
    vytvorListu();
    vytvorMrizku();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_grid);

    // The launcher is hooked up before the control level is set. Both run before the first
    // `AktualizujAkce`, which reads `m_zmenaSkrytaUrovni`.
    sledujSpoustec(m_jadro.TestLauncher);
    NastavUrovenOvladani(m_jadro.UrovenOvladani);
    // The list follows the test's variables and whether a test is open.
    const TDokumentTestu* dokument = &m_jadro.Dokument();
    // Any change to the document's variables redraws the table in the current mode. A change of
    // state also recomputes the actions, since they depend on whether a test is open.
    connect(dokument, &TDokumentTestu::PromenneZmeneny, this, &TfrmSeznamPromennych::ObnovSeznam);
    connect(dokument, &TDokumentTestu::StavZmenen, this, [this] {
        ObnovSeznam();
        AktualizujAkce();
    });
    NastavVychoziVelikost();
    AktualizujAkce();
}

void TfrmSeznamPromennych::vytvorAkce()
{
    m_nova = akce(this, "Action_NovaPromenna", Texty::sNovaPromenna, Texty::sNovaPromennaHint, {QKeySequence(Qt::Key_Insert)});
    m_zrus = akce(this, "Action_ZrusPromennou", Texty::sSmazatPromennou, Texty::sSmazatPromennouHint,
                  {QKeySequence(Qt::Key_Delete)});
    m_edituj = akce(this, "Action_EditujPromennou", Texty::sEditovatPromennou, Texty::sEditovatPromennouHint,
                    {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    m_zmen = akce(this, "Action_ZmenHodnotuPromenne", Texty::sZmenaHodnotyPromenne, Texty::sZmenaHodnotyPromenneHint, {});
    connect(m_nova, &QAction::triggered, this, &TfrmSeznamPromennych::DefinujNovouPromennou);
    connect(m_zrus, &QAction::triggered, this, &TfrmSeznamPromennych::ZrusVybranouPromennou);
    // The edit action goes through `dvojklik`, so it does the same as a double click in either
    // mode.
    connect(m_edituj, &QAction::triggered, this, &TfrmSeznamPromennych::dvojklik);
    connect(m_zmen, &QAction::triggered, this, &TfrmSeznamPromennych::ZmenHodnotuPromenne);
}

// The window's toolbar: a row of three text buttons that fits its default width.
void TfrmSeznamPromennych::vytvorListu()
{
    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("ToolBar1"));
    auto* radaTlacitek = new QHBoxLayout(m_toolbar);
    radaTlacitek->setContentsMargins(1, 1, 1, 1);
    radaTlacitek->setSpacing(0);
    tlacitko(m_toolbar, m_nova, Texty::sTlacitkoNovaProm, "ToolButtonNova");
    tlacitko(m_toolbar, m_zrus, Texty::sTlacitkoSmazatProm, "ToolButtonSmazat");
    tlacitko(m_toolbar, m_edituj, Texty::sTlacitkoEditovatProm, "ToolButtonEditovat");
    radaTlacitek->addStretch(1);
    // The window keeps its own default width; a narrower window clips the last button.
    m_toolbar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// The grid of the variables and its menu.
void TfrmSeznamPromennych::vytvorMrizku()
{
    m_model = new TPromenneModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("StringGridPromenne"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row header is hidden, and 18 pixels is both the default and the minimum row height.
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setMinimumSectionSize(18);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setColumnWidth(0, 129);
    m_grid->setColumnWidth(1, 57);
    nastavSirkuSloupceHodnoty();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableView::doubleClicked, this, &TfrmSeznamPromennych::dvojklik);
    // The actions are recomputed whenever the current row moves, because enabling them depends on
    // the selected variable's name.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { AktualizujAkce(i.row()); });

    m_popup = new TqxPopupMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addActions({m_zrus, m_edituj, m_zmen});
    // The position comes in viewport coordinates and is mapped to global coordinates for the
    // popup.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_popup->popup(m_grid->viewport()->mapToGlobal(p)); });
}

// The value column fits the caption of either mode ("Poč.hodnota" while editing, "Akt.hodnota"
// while a test runs), at its designed 79 pixels when that is enough.
void TfrmSeznamPromennych::nastavSirkuSloupceHodnoty()
{
    QHeaderView* h = m_grid->horizontalHeader();
    // `navic` is the header's padding around the current caption: the section's size hint minus
    // the caption's text width.
    const int navic =
        h->sectionSizeHint(2) - h->fontMetrics().horizontalAdvance(m_model->headerData(2, Qt::Horizontal).toString());
    int sirka = 79;
    // The column takes the wider of both captions plus the padding, but never less than 79 pixels.
    // For example, captions 70 and 74 pixels wide with 20 pixels of padding give 94.
    for (const QString& titulek : {Texty::sHlavickaPocHodnota, Texty::sHlavickaAktHodnota})
        sirka = qMax(sirka, h->fontMetrics().horizontalAdvance(titulek) + navic);
    m_grid->setColumnWidth(2, sirka);
}

TfrmSeznamPromennych::~TfrmSeznamPromennych() = default;

void TfrmSeznamPromennych::sledujSpoustec(TTestLauncher* launcher)
{
    m_launcher = launcher;
    // Without a launcher the window keeps a null pointer and the current-values mode shows an
    // empty list.
    if (!launcher)
        return;
    // Every write of the run reaches the window as the launcher's notice; the main window
    // follows the same notice for its own purposes.
    connect(launcher, &TTestLauncher::OnVariablesChanged, this, [this] {
        // Notices arriving in editing mode are ignored, so the initial values on show are not
        // overwritten by a run's values.
        if (m_rezim == rpAktualniHodnoty)
            ZobrazAktualniHodnoty();
    });
}

void TfrmSeznamPromennych::NastavRezim(int rezim)
{
    if (rezim == rpAktualniHodnoty) {
        setWindowTitle(Texty::sPromenneAktualniHodnoty);
        m_rezim = rezim;
        ZobrazAktualniHodnoty();
    } else if (rezim == rpEditace) {
        setWindowTitle(Texty::sPromenneEditace);
        m_rezim = rezim;
        ZobrazPocatecniHodnoty();
    } else {
        // An unknown mode is stored but changes neither the title nor the table's contents.
        m_rezim = rezim;
    }
    AktualizujAkce();
}

void TfrmSeznamPromennych::ObnovSeznam()
{
    if (m_rezim == rpAktualniHodnoty)
        ZobrazAktualniHodnoty();
    else if (m_rezim == rpEditace)
        ZobrazPocatecniHodnoty();
}

void TfrmSeznamPromennych::NastavUrovenOvladani(int uroven)
{
    m_uroven = uroven;
    // Expert level lets the change-value action show. Beginner and standard levels hide it, and
    // any other level leaves the previous setting as it was.
    if (uroven == uoExpert)
        m_zmenaSkrytaUrovni = false;
    else if (uroven == uoZacatecnik || uroven == uoStandard)
        m_zmenaSkrytaUrovni = true;
    AktualizujAkce();
}

void TfrmSeznamPromennych::NastavVychoziVelikost()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int sirka = screen ? screen->geometry().width() : 1024;
    // The width is always 282; only the height depends on the screen (180 below 1024 pixels wide,
    // otherwise 200). Without a screen, 1024 is assumed, giving 200.
    resize(282, sirka < 1024 ? 180 : 200);
}

int TfrmSeznamPromennych::VybranyRadek() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TfrmSeznamPromennych::VyberRadek(int radek)
{
    // Rows outside the model are ignored, so passing -1 from a failed `IndexJmena` leaves the
    // selection where it was.
    if (radek >= 0 && radek < m_model->Pocet())
        m_grid->setCurrentIndex(m_model->index(radek, 0));
}

QString TfrmSeznamPromennych::jmenoRadku(int radek) const
{
    // An invalid row gives an empty name, and the callers treat that as no selection.
    return radek >= 0 && radek < m_model->Pocet() ? m_model->Radek(radek).Jmeno : QString();
}

void TfrmSeznamPromennych::AktualizujAkce()
{
    AktualizujAkce(VybranyRadek());
}

void TfrmSeznamPromennych::AktualizujAkce(int radek)
{
    const bool otevren = m_jadro.Dokument().TestOtevren();
    // All visibility and enabling rules live in `StavAkciPromennych`; this method only applies the
    // result to the four actions and the toolbar.
    const TStavAkciPromennych s = StavAkciPromennych(m_rezim, m_zmenaSkrytaUrovni, otevren, jmenoRadku(radek));
    m_nova->setVisible(s.NovaViditelna);
    m_nova->setEnabled(s.NovaPovolena);
    m_zrus->setVisible(s.ZrusViditelna);
    m_zrus->setEnabled(s.ZrusPovolena);
    m_edituj->setVisible(s.EditujViditelna);
    m_edituj->setEnabled(s.EditujPovolena);
    m_zmen->setVisible(s.ZmenViditelna);
    m_zmen->setEnabled(s.ZmenPovolena);
    m_toolbar->setVisible(s.ToolbarViditelny);
}

void TfrmSeznamPromennych::ZobrazPocatecniHodnoty()
{
    m_model->ZobrazPocatecniHodnoty(m_jadro.Dokument().Promenne());
    // After every refresh of initial values, the first row is selected when there is one.
    if (m_model->Pocet() > 0)
        VyberRadek(0);
}

void TfrmSeznamPromennych::ZobrazAktualniHodnoty()
{
    // The selected name is saved before the model is refilled, so the same variable can be
    // selected again afterwards, or the first row if it has gone.
    const QString vybrana = jmenoRadku(VybranyRadek());
    // The values are the run's, which its launcher holds; without one there is no run to show.
    if (m_launcher)
        m_model->ZobrazAktualniHodnoty(m_launcher->Promenne());
    else
        m_model->ZobrazAktualniHodnoty(TSeznamPromennych());
    const int radek = m_model->IndexJmena(vybrana);
    VyberRadek(radek >= 0 ? radek : 0);
}

void TfrmSeznamPromennych::DefinujNovouPromennou()
{
    TdlgDefNovePromenne dlg(m_jadro.Dokument().Promenne(), this);
    dlg.setWindowTitle(Texty::sDefiniceNovePromenne);
    // An empty original name marks the dialog as defining a new variable instead of editing one.
    dlg.PuvodniJmeno.clear();
    VycentrujNadOknem(&dlg, this);
    if (SluzbaDialogu().Spust(dlg) == QDialog::Accepted) {
        const QString jmeno = dlg.EditJmeno()->text();
        if (dlg.Typ() == TypCislo) {
            PridejPromennou(m_jadro.Dokument(), jmeno, TypCislo);
            // The variable is added first and its initial value set by name afterwards. A number
            // is parsed with either decimal separator.
            NastavPocatecniCisloPromenne(m_jadro.Dokument().Promenne(), jmeno, StrToFloatAnySeparator(dlg.EditPocReal()->text()));
        } else {
            PridejPromennou(m_jadro.Dokument(), jmeno, TypText);
            NastavPocatecniTextPromenne(m_jadro.Dokument().Promenne(), jmeno, dlg.EditPocString()->text());
        }
        ZobrazPocatecniHodnoty();
        // The new variable is found again by name, since its row in the refreshed table is not
        // known beforehand.
        VyberRadek(m_model->IndexJmena(jmeno));
    }
    AktualizujAkce();
}

void TfrmSeznamPromennych::EditujVybranouPromennou()
{
    const int radek = VybranyRadek();
    if (!m_jadro.Dokument().TestOtevren() || m_rezim != rpEditace || radek < 0)
        return;
    // The row is copied because `ZobrazPocatecniHodnoty` below refills the model.
    const TRadekPromenne puvodni = m_model->Radek(radek);
    TdlgDefNovePromenne dlg(m_jadro.Dokument().Promenne(), this);
    dlg.setWindowTitle(Texty::sEditacePromenne);
    dlg.EditJmeno()->setText(puvodni.Jmeno);
    dlg.PuvodniJmeno = puvodni.Jmeno;
    if (puvodni.Typ == TypCislo) {
        dlg.ComboBoxTyp()->setCurrentIndex(0);
        dlg.EditPocReal()->setText(puvodni.Hodnota);
    } else {
        dlg.ComboBoxTyp()->setCurrentIndex(1);
        dlg.EditPocString()->setText(puvodni.Hodnota);
    }
    // The dialog's type-change step runs after the type and value have been set from code.
    dlg.ZmenaTypu();
    // The variable named BODY keeps its name and type: the name field is read-only and the type
    // combo box is disabled and cannot take focus.
    if (puvodni.Jmeno == QLatin1String("BODY")) {
        NastavJenProCteni(dlg.EditJmeno());
        dlg.ComboBoxTyp()->setEnabled(false);
        dlg.ComboBoxTyp()->setFocusPolicy(Qt::NoFocus);
    }
    VycentrujNadOknem(&dlg, this);
    if (SluzbaDialogu().Spust(dlg) == QDialog::Accepted) {
        const QString jmeno = dlg.EditJmeno()->text();
        // The old entry goes, the variable comes back with the dialog's name, type and value.
        ZrusPromennou(m_jadro.Dokument(), puvodni.Jmeno);
        if (dlg.Typ() == TypCislo) {
            PridejPromennou(m_jadro.Dokument(), jmeno, TypCislo);
            NastavPocatecniCisloPromenne(m_jadro.Dokument().Promenne(), jmeno, StrToFloatAnySeparator(dlg.EditPocReal()->text()));
        } else {
            PridejPromennou(m_jadro.Dokument(), jmeno, TypText);
            NastavPocatecniTextPromenne(m_jadro.Dokument().Promenne(), jmeno, dlg.EditPocString()->text());
        }
        ZobrazPocatecniHodnoty();
        VyberRadek(m_model->IndexJmena(jmeno));
    }
    AktualizujAkce();
}

void TfrmSeznamPromennych::ZrusVybranouPromennou()
{
    const QString jmeno = jmenoRadku(VybranyRadek());
    // Deleting works only in editing mode and only with a variable selected.
    if (jmeno.isEmpty() || m_rezim != rpEditace)
        return;
    // The variable BODY is never deleted; the user gets a warning instead.
    if (jmeno == QLatin1String("BODY")) {
        ShowDlgMsg(Texty::sBodyNelzeZrusit, dmkWarning, dmbOK);
    } else if (ShowDlgMsg(Format(Texty::sOpravduZrusitPromennou, {jmeno}), dmkWarning, dmbAnoNe) == mrYes) {
        ZrusPromennou(m_jadro.Dokument(), jmeno);
        ZobrazPocatecniHodnoty();
    }
    AktualizujAkce();
}

void TfrmSeznamPromennych::ZmenHodnotuPromenne()
{
    const int radek = VybranyRadek();
    if (m_rezim != rpAktualniHodnoty || radek < 0)
        return;
    // The row is copied because `ZobrazAktualniHodnoty` below refills the model.
    const TRadekPromenne r = m_model->Radek(radek);
    TdlgZmenaHodnotyPromenne dlg(this);
    dlg.Nastav(r.Jmeno, r.Typ, r.Hodnota);
    VycentrujNadOknem(&dlg, this);
    // Without a launcher an accepted dialog changes nothing, but the table is still refreshed.
    if (SluzbaDialogu().Spust(dlg) == QDialog::Accepted && m_launcher) {
        try {
            if (r.Typ == TypCislo)
                NastavCiselnouHodnotu(m_launcher->Promenne(), r.Jmeno,
                                      StrToFloatAnySeparator(dlg.edtHodnotaR()->text()));
            else
                NastavTextovouHodnotu(m_launcher->Promenne(), r.Jmeno, dlg.edtHodnotaS()->text());
        } catch (const Exception& e) {
            // The run may have ended and another test's list taken its place meanwhile.
            ShowDlgMsg(e.Message(), dmkError, dmbOK);
        }
        // The values and the page texts are refreshed even after a failed write, so the screen
        // shows what the run actually holds.
        ZobrazAktualniHodnoty();
        if (m_launcher)
            m_launcher->RefreshPageTexts();
    }
    AktualizujAkce();
}

void TfrmSeznamPromennych::dvojklik()
{
    if (m_rezim == rpAktualniHodnoty) {
        // In the current-values mode the value changes only if the action is visible and enabled,
        // which rules out the control levels that hide it.
        if (m_zmen->isVisible() && m_zmen->isEnabled())
            ZmenHodnotuPromenne();
    } else {
        EditujVybranouPromennou();
    }
}

void TfrmSeznamPromennych::UlozHodnotyZMrizky()
{
    // The grid of a run holds the run's values: they never become the test's initial values.
    if (m_rezim != rpEditace)
        return;
    // Grid values are compared with the document's variables by name. A name the document no
    // longer has, or a type that differs, is skipped.
    for (int i = 0; i < m_model->Pocet(); ++i) {
        const TRadekPromenne& r = m_model->Radek(i);
        TPromenna* p = m_jadro.Dokument().Promenne().Najdi(r.Jmeno);
        // Only a value that differs from what the list holds is taken over, so a number the grid
        // shows rounded keeps its full precision.
        if (!p || p->Typ != r.Typ
            || TPromenneModel::TextHodnoty(p->Typ, p->PocatecniText, p->PocatecniCislo) == r.Hodnota)
            continue;
        // Text that does not parse as a number is left out for number variables, so the initial
        // value stays as it was.
        if (r.Typ == TypCislo && IsReal(r.Hodnota))
            NastavPocatecniCisloPromenne(m_jadro.Dokument().Promenne(), r.Jmeno, StrToFloatAnySeparator(r.Hodnota));
        else if (r.Typ == TypText)
            NastavPocatecniTextPromenne(m_jadro.Dokument().Promenne(), r.Jmeno, r.Hodnota);
    }
}

void TfrmSeznamPromennych::closeEvent(QCloseEvent* event)
{
    // The grid's values are written back before the base class handles the close.
    UlozHodnotyZMrizky();
    TMagneticDockableForm::closeEvent(event);
}

void TfrmSeznamPromennych::showEvent(QShowEvent* event)
{
    TMagneticDockableForm::showEvent(event);
    // The actions are recomputed on every show, because the document may have changed while the
    // window was hidden.
    AktualizujAkce();
}

bool TfrmSeznamPromennych::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the current-values mode changes the value, as a double click does (in the
    // editing mode Enter is the shortcut of "Editovat proměnnou").
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent*>(event)->key();
        // In editing mode the key falls through, so the edit action's Return and Enter shortcuts
        // apply as usual.
        if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && m_rezim == rpAktualniHodnoty) {
            dvojklik();
            return true;
        }
    }
    return TMagneticDockableForm::eventFilter(watched, event);
}
