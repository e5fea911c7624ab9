#pragma once
// The open and save dialogs for pictures: the ordinary file dialogs with a preview panel beside
// them, and the helpers the picture dialogs share (filters in the class library's notation,
// where a picture is drawn in a preview box).
#include "Picture.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QLabel;
class QToolButton;
class QWidget;

// "Name|pattern|Name|pattern" as the file dialog's name filters: each shown name keeps its own
// text, and the patterns (";"-separated) become the filter itself.
QStringList NameFiltersFromFilter(const QString& filter);

// Where a picture of the given size is drawn in a preview box: centred at its own size when it
// fits, else stretched into the box keeping its proportions, the wider side filling the box,
// anchored at the top left. Empty for an empty picture.
QRect PreviewRect(QSize picture, QSize box);

// A picture of the given file, or an empty one when the file does not load as a picture.
TPicture LoadPictureOrEmpty(const QString& fileName);

// Writes the picture's bytes into the file, replacing it whole; raises on failure.
void SavePictureToFile(const TPicture& picture, const QString& fileName);

// Every graphic kind we read, as the open dialog's filter at creation.
QString AllPicturesFilter();

class TqxPictureFileDialog : public QObject {
    Q_OBJECT
public:
    explicit TqxPictureFileDialog(bool save, QObject* owner = nullptr);

    QString FileName; // full path: the start and the chosen file
    QString InitialDir;
    QString Filter;
    QString DefaultExt;
    QString Title;

    bool Execute();

    // Called with the dialog just before it runs modally, so that a test can drive it.

private:
    void VyberZmenen(const QString& path);
    void UkazNahled();

    bool m_save;
    TPicture m_picture;
    QLabel* m_label = nullptr;
    QToolButton* m_preview = nullptr;
    QWidget* m_paintBox = nullptr;
};

class TqxOpenPictureDialog : public TqxPictureFileDialog {
    Q_OBJECT
public:
    explicit TqxOpenPictureDialog(QObject* owner = nullptr) : TqxPictureFileDialog(false, owner) {}
};

class TqxSavePictureDialog : public TqxPictureFileDialog {
    Q_OBJECT
public:
    explicit TqxSavePictureDialog(QObject* owner = nullptr) : TqxPictureFileDialog(true, owner) {}
};
