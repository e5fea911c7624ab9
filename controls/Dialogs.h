#pragma once
// The class library's plain message box: the application's title as caption, one "OK" button.
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QCheckBox;
class QDateTime;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMessageBox;
class QObject;
class QWidget;

// Shows the text modally and returns when the box is closed.
void ShowMessage(const QString& text);

// The window a dialog belongs to: the window of the widget that asks for it when there is one,
// otherwise the modal dialog or window the author works in. A dialog given its owner opens
// centred over it, stays above it and has no task-bar entry of its own.
QWidget* VlastnikDialogu(const QObject* zadatel = nullptr);

// Puts the window (about to show) in the middle of the work area of the screen its owner is on,
// or of the main screen; a window larger than the area keeps its title bar on it.
void VycentrujNaObrazovce(QWidget& okno);

// The width a text box needs to show the text whole, frame and margins included.
int SirkaPoleProText(const QLineEdit& pole, const QString& text);

// Tightens every layout inside the window to the spacing of the system's own dialogs (margins of
// at most 6 pixels, 4 between controls): laid out with Qt's roomier defaults, the dialogs came
// out larger than the sizes they were designed for.
void ZhustiRozvrzeni(QWidget* okno, int okraj = 6, int mezera = 4);

// A check box whose caption wraps onto more lines where the window is narrower than the caption:
// the box itself (named, ticked and clicked as any other) has no caption of its own, the wrapping
// label beside it ticks the box when clicked and carries the same hint.
class TZalamovanyCheckBox : public QWidget {
public:
    TZalamovanyCheckBox(const QString& titulek, QWidget* parent = nullptr);
    QCheckBox* Box() const { return m_box; }
    QLabel* Popis() const { return m_popis; }
    void NastavNapovedu(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* m_box;
    QLabel* m_popis;
};

// A file's size as the file lists show it: whole kilobytes, rounded up, as a Czech desktop writes
// them ("0 kB", "1 kB", "1 758 kB").
QString VelikostSouboru(qint64 bajty);
// When a file was last changed, in the program's date form with hours and minutes.
QString CasZmenySouboru(const QDateTime& cas);

// The kind of a file the dialog's filters name ("Quilora test (*.tst *.tpt)" names "Quilora test"
// for "a.TST"): the first filter with a pattern the name matches, catch-alls ("*", "*.*") aside;
// empty when none does. Patterns repeated in the name ("Testy (*.tst;*.tpt) (*.tst *.tpt)") are
// not part of the kind.
QString DruhSouboruPodleFiltru(const QStringList& filtry, const QString& jmenoSouboru);

// The file list's cells as the program writes them: the toolkit's list writes sizes and dates in
// the system's locale ("17.38 KiB", "16 Dec 2026"), whatever the language of the dialog; and it
// guesses the kinds of the program's own files from the desktop's file types, which know none of
// them (a page file starts as a PCX picture does, a test is "unknown"): the kind of a test or a
// page is the one the dialog's filters name, or none; other files keep the desktop's kinds.
class TPolozkaSeznamuSouboru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The dialog whose filters name the kinds (none: no file has a named kind).
    void NastavDialog(QFileDialog* dialog);
    // The text the cell shows.
    QString Text(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QFileDialog* m_dialog = nullptr;
    QMetaObject::Connection m_zanik;
};

// Readies a file dialog of the toolkit's own (not the desktop's) before it first shows: its list
// writes sizes and dates in Czech, its columns, side bar and file-type list get the width their
// texts need (also when the toolkit restores narrower widths it stored when a dialog last closed),
// and the dialog grows to hold them. Both programs ready every file dialog so as it is shown.
void PripravDialogSouboru(QFileDialog& dialog);
