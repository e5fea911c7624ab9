#pragma once
// The class library's plain message box: the application's title as caption, one "OK" button.
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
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
