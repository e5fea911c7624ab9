// The variables window with the test's initial values and with the current values of a run,
// and its two dialogs: defining a variable (new, and editing "BODY") and changing a value.
#include "../../tests/fixtures/FakeEditorContext.h"
#include "Gallery.h"
#include "TestLauncherUnit.h"
#include "Vlastnosti.h"
#include "b_promenne.h"
#include "dlgPromenneUnit.h"
#include "frmSeznamPromennychUnit.h"
#include "qxEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// A list as a test has it: points, a name and a count.
void naplnSeznam(TSeznamPromennych& seznam, bool behTestu)
{
    // The list is emptied first, so each call builds the same four variables from nothing.
    ZrusVsechnyPromenneVSeznamu(seznam);
    VytvorPromennouBody(seznam);
    VytvorPromennou(seznam, QStringLiteral("JMENO"), TypText);
    VytvorPromennou(seznam, QStringLiteral("POCET"), TypCislo);
    VytvorPromennou(seznam, QStringLiteral("PRUMER"), TypCislo);
    NastavPocatecniTextPromenne(seznam, QStringLiteral("JMENO"), QStringLiteral("Eva"));
    NastavPocatecniCisloPromenne(seznam, QStringLiteral("POCET"), 3);
    NastavPocatecniCisloPromenne(seznam, QStringLiteral("PRUMER"), 0);
    // Runs only after every initial value is set. The run values below are assigned after it and
    // override the current values.
    ObnovPocatecniHodnoty(seznam);
    if (behTestu) {
        seznam.Najdi(u"BODY")->Cislo = 12;
        seznam.Najdi(u"JMENO")->Text = QStringLiteral("Petr Novák");
        // The `L` suffix makes this a long double.
        seznam.Najdi(u"PRUMER")->Cislo = 2.75L;
    }
}

// The document's list gets only initial values, while the launcher's list also gets run values.
// `rezim` chooses which of the two the window shows, and row 2 is selected.
QImage okno(int rezim)
{
    FakeEditorContext editor;
    editor.Test().NastavOtevren(true);
    editor.UrovenOvladani = uoExpert;
    naplnSeznam(editor.Dokument().Promenne(), false);
    TTestLauncher launcher;
    naplnSeznam(launcher.Promenne(), true);
    // `launcher` is declared before `w`, so it is destroyed after the window that reads it through
    // `editor`.
    editor.TestLauncher = &launcher;
    TfrmSeznamPromennych w(editor);
    w.NastavRezim(rezim);
    w.VyberRadek(2);
    return GrabWidget(w);
}

} // namespace

GALLERY_RENDER("promenne_editace", [] { return okno(1); });
GALLERY_RENDER("promenne_aktualni_hodnoty", [] { return okno(0); });

GALLERY_RENDER("promenne_definice_nove", [] {
    // Each definition dialog is built on an empty list.
    const TSeznamPromennych promenne;
    TdlgDefNovePromenne dlg(promenne);
    dlg.EditJmeno()->setText(QStringLiteral("Pocet"));
    dlg.EditPocReal()->setText(QStringLiteral("3"));
    return GrabWidget(dlg);
});

GALLERY_RENDER("promenne_definice_text", [] {
    const TSeznamPromennych promenne;
    TdlgDefNovePromenne dlg(promenne);
    dlg.EditJmeno()->setText(QStringLiteral("Jmeno"));
    dlg.ComboBoxTyp()->setCurrentIndex(1);
    dlg.EditPocString()->setText(QStringLiteral("Eva"));
    return GrabWidget(dlg);
});

GALLERY_RENDER("promenne_editace_body", [] {
    const TSeznamPromennych promenne;
    TdlgDefNovePromenne dlg(promenne);
    dlg.setWindowTitle(QStringLiteral("Editace proměnné"));
    dlg.EditJmeno()->setText(QStringLiteral("BODY"));
    // `PuvodniJmeno` is set to the edited name itself, so the dialog is in its edit case.
    dlg.PuvodniJmeno = QStringLiteral("BODY");
    dlg.EditPocReal()->setText(QStringLiteral("0"));
    // The name is made read-only and the type combo is disabled, so only the initial value stays
    // editable.
    NastavJenProCteni(dlg.EditJmeno());
    dlg.ComboBoxTyp()->setEnabled(false);
    return GrabWidget(dlg);
});

GALLERY_RENDER("promenne_zmena_hodnoty", [] {
    TdlgZmenaHodnotyPromenne dlg;
    // The value is passed as text with a comma as the decimal separator.
    dlg.Nastav(QStringLiteral("PRUMER"), TypCislo, QStringLiteral("2,75"));
    return GrabWidget(dlg);
});
