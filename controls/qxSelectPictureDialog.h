#pragma once
// The picture an author gives to a button, an option item, a page background or a template
// preview: a modal form showing the picture with load, save, cut, copy, paste and clear.
#include "Picture.h"

#include <QDialog>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TqxButton;

enum TPictureDialogKind : std::uint8_t { tpGlyph = 0, tpPicture = 1, tpBackground = 2, tpPagePreview = 3 };

// The form's caption and the open dialog's filter of each kind.
QString PictureDialogCaption(TPictureDialogKind kind);
QString PictureDialogOpenFilter(TPictureDialogKind kind);
// The save dialog's filter and default extension for a picture of the given kind.
QString PictureSaveFilter(TGraphicKind kind);
QString PictureSaveExt(TGraphicKind kind);

// Which commands the form offers for a picture and what the clipboard holds.
struct TPictureCommands {
    bool Ulozit = false;
    bool Vyjmout = false;
    bool Kopirovat = false;
    bool Vlozit = false;
    bool Vymazat = false;
    bool NeniVisible = true; // the "(není)" text
    bool operator==(const TPictureCommands&) const = default;
};
TPictureCommands PictureCommandsFor(TPictureDialogKind kind, const TPicture& picture, bool clipboardHasPicture,
                                    bool clipboardHasBitmap);

// True when the clipboard holds a picture in any form we read.
bool ClipboardHasPicture();
// The clipboard's picture: its own bytes when it offers a GIF or JPEG file, else its image as a
// bitmap; empty when there is none. With bitmapOnly, only a bitmap is taken.
TPicture PictureFromClipboard(bool bitmapOnly);
// Puts the picture on the clipboard as an image, with its own bytes beside it for GIF and JPEG.
void PictureToClipboard(const TPicture& picture);

class TdlgSelectPicture : public QDialog {
    Q_OBJECT
public:
    TdlgSelectPicture(TPictureDialogKind kind, QWidget* parent = nullptr);

    TPicture Picture;
    QString InitialDir;
    QString CurrentFile; // full path
    int HelpContext = 0;

    // Refreshes the commands and the sample button after every change.
    void UpdateCommands();

    void Nahrat();
    void Ulozit();
    void Vyjmout();
    void Kopirovat();
    void Vlozit();
    void Vymazat();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QAction* Prikaz(const QString& name, const QString& caption, const QKeySequence& key, const QString& hint,
                    void (TdlgSelectPicture::*slot)());

    TPictureDialogKind m_kind;
    QWidget* m_frame = nullptr;
    QLabel* m_neni = nullptr;
    QGroupBox* m_ukazka = nullptr;
    TqxButton* m_tlacitko = nullptr;
    QAction* m_nahrat = nullptr;
    QAction* m_ulozit = nullptr;
    QAction* m_vyjmout = nullptr;
    QAction* m_kopirovat = nullptr;
    QAction* m_vlozit = nullptr;
    QAction* m_vymazat = nullptr;
};

class TqxSelectPictureDialog : public QObject {
    Q_OBJECT
public:
    explicit TqxSelectPictureDialog(QObject* owner = nullptr) : QObject(owner) {}

    TPictureDialogKind PictureDialogKind = tpPicture;
    QString FileName;   // without folder
    QString InitialDir; // folder
    int HelpContext = 0;
    TPicture Picture;

    // OK: Picture becomes the form's picture, FileName and InitialDir the parts of its current
    // file, true. Otherwise Picture is emptied (the caller keeps its own) and false.
    bool Execute();

    // Called with the form just before it runs modally, so that a test can drive it.
};
