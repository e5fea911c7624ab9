/*
 * Turns the container's requests into the editor's dialogs: the test or page password prompt, the
 * program's message box, the test save dialog with its form choice, and Qt file dialogs for saving
 * and opening. The class library's "Popis|*.a;*.b" filters are converted by QtFiltr for both file
 * dialogs, and both run non-native through spust, which returns the first chosen file or empty.
 */
#include "DialogyKontejneru.h"

#include "SluzbaDialogu.h"
#include "Texty.h"
#include "WinPath.h"
#include "dlgHesloProEditaciUnit.h"

#include <QFileDialog>
#include <QLineEdit>


QString QtFiltr(const QString& filtr)
{
    const QStringList casti = filtr.split(u'|');
    QStringList vysledek;
    // Pairs are taken as description and patterns; an unpaired last part is dropped, and an empty
    // filter gives an empty result. For example, "Test (*.tst)|*.tst;*.tpt" becomes "Test (*.tst
    // *.tpt)".
    for (int i = 0; i + 1 < casti.size(); i += 2) {
        const QString vzory = QString(casti[i + 1]).replace(u';', u' ');
        // A description that already ends with its own parenthesised patterns loses them, so they
        // are not shown twice.
        vysledek << (casti[i].endsWith(u')') ? casti[i].left(casti[i].lastIndexOf(u'(')).trimmed() : casti[i]) +
                        QStringLiteral(" (") + vzory + u')';
    }
    return vysledek.join(QStringLiteral(";;"));
}

bool TDialogyEditoru::ZadejHeslo(const QString& jmenoStranky, QString& heslo)
{
    TdlgHesloProEditaci dlg(m_vlastnik);
    // An empty page name asks for the test's password instead of a page's. The entered text is
    // handed back even when the prompt is cancelled.
    const int vysledek = jmenoStranky.isEmpty() ? dlg.ZadejHesloTestu() : dlg.ZadejHesloStranky(jmenoStranky);
    heslo = dlg.Heslo();
    return vysledek == 1;
}

int TDialogyEditoru::Zprava(const QString& text, TDlgMsgKind druh, TDlgMsgButtons tlacitka)
{
    return ShowDlgMsg(text, druh, tlacitka);
}

bool TDialogyEditoru::UlozTestSVolbou(QString& soubor, TTypUlozeniTestu& typ, const QString& adresar)
{
    TqxTestSaveDialog dlg;
    dlg.Title = Texty::sUlozeniTestu;
    dlg.FileName = soubor;
    dlg.InitialDir = adresar;
    dlg.SetTypUlozeniTestu(typ);
    if (!dlg.Execute())
        return false;
    soubor = dlg.FileName;
    typ = dlg.TypUlozeniTestu();
    return true;
}

namespace {

QString spust(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A rejected dialog and an accepted one with no file both give an empty name, which callers
    // read as cancelled.
    if (SluzbaDialogu().Spust(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool TDialogyEditoru::UlozSoubor(const QString& titulek, const QString& filtr, const QString& pripona, QString& soubor,
                                 const QString& adresar)
{
    QFileDialog dialog(m_vlastnik, titulek, WinPath::ToLocal(adresar));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QtFiltr(filtr));
    dialog.setDefaultSuffix(pripona);
    // A cancelled dialog leaves soubor as it was.
    if (!soubor.isEmpty())
        dialog.selectFile(soubor);
    const QString zvoleny = spust(dialog);
    if (zvoleny.isEmpty())
        return false;
    soubor = zvoleny;
    return true;
}

QString TDialogyEditoru::OtevriSoubor(const QString& titulek, const QString& filtr, const QString& pripona,
                                      const QString& adresar)
{
    QFileDialog dialog(m_vlastnik, titulek, WinPath::ToLocal(adresar));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFiltr(filtr));
    dialog.setDefaultSuffix(pripona);
    return spust(dialog);
}
