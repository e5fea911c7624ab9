/*
 * Provides the picture selection form and the free functions it builds on: captions, open and save
 * filters in the "Name|pattern" notation, command states for a picture and the clipboard, and
 * clipboard transfer. TdlgSelectPicture shows its Picture in a frame that references that member,
 * so assigning Picture is enough for the next paint, and each command action runs its method and
 * then UpdateCommands. TqxSelectPictureDialog copies its picture and path into a form, runs it
 * modally, and takes the picture and the split path back only on OK.
 */
#include "qxSelectPictureDialog.h"

#include "Dialogs.h"
#include "RadekOkStorno.h"
#include "SluzbaDialogu.h"
#include "Utils_komp.h"
#include "qxButton.h"
#include "qxPictureDialogs.h"
#include "UmisteniOken.h"
#include "RamecekOkna.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>


namespace {

const char* const kGifMime = "image/gif";
const char* const kJpegMime = "image/jpeg";
// A metafile travels as its own bytes: nothing here turns it into a bitmap, so without them a cut
// metafile would be gone.
const char* const kEmfMime = "image/x-emf";
const char* const kWmfMime = "image/x-wmf";

// Bytes that start with the four bytes given are offered as EMF; any other metafile is offered as
// WMF.
const char* metafileMime(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray("\x01\x00\x00\x00", 4)) ? kEmfMime : kWmfMime;
}

// The multi-entry filter of the picture kinds, with or without icons, after its first name.
QString FiltrObrazku(const QString& prvni, bool sIkonami)
{
    // The first entry joins every pattern: FiltrObrazku("X", false) starts "X
    // (*.gif;…;*.wmf)|*.gif;…;*.wmf|". Each kind then follows as its own entry, and the string
    // ends with a "|".
    QString all = sIkonami ? QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf")
                           : QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp;*.emf;*.wmf");
    QString f = prvni + QStringLiteral(" (") + all + QStringLiteral(")|") + all + QLatin1Char('|');
    f += QStringLiteral("Obrázky formátu CompuServe GIF (*.gif)|*.gif|");
    f += QStringLiteral("Obrázky formátu JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|");
    f += QStringLiteral("Bitmapy (*.bmp)|*.bmp|");
    if (sIkonami)
        f += QStringLiteral("Ikony (*.ico)|*.ico|");
    f += QStringLiteral("Obrázky formátu Enhanced Metafile (*.emf)|*.emf|");
    f += QStringLiteral("Obrázky formátu Metafile (*.wmf)|*.wmf|");
    return f;
}

// The area that shows the picture centred at its own size, never stretched.
class TRamObrazku : public QFrame {
public:
    // Holds a reference to the dialog's Picture, not a copy. It must not outlive the dialog, and
    // it shows each assignment at the next repaint.
    TRamObrazku(const TPicture& picture, QWidget* parent) : QFrame(parent), m_picture(picture)
    {
        setObjectName(QStringLiteral("PictureFrame"));
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
        setFixedSize(153, 153);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (m_picture.Width() <= 0 || m_picture.Height() <= 0)
            return;
        QPainter p(this);
        p.setClipRect(contentsRect());
        const QSize s(m_picture.Width(), m_picture.Height());
        // A 200 by 100 picture in the 153 box starts at (-23, 26): it overhangs both sides, and
        // the clip keeps it off the border.
        m_picture.Draw(p, QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }

private:
    const TPicture& m_picture;
};

QIcon IkonaPrikazu(const QString& name)
{
    // Small pictograms drawn here: a folder, a disk, scissors, two sheets, a clipboard, an eraser.
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    if (name == u"btnNahrat") {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
    } else if (name == u"btnUlozit") {
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
    } else if (name == u"btnVyjmout") {
        p.drawEllipse(2, 10, 4, 4);
        p.drawEllipse(9, 10, 4, 4);
        p.drawLine(5, 10, 11, 1);
        p.drawLine(10, 10, 4, 1);
    } else if (name == u"btnKopirovat") {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 8, 10);
        p.drawRect(6, 4, 8, 10);
    } else if (name == u"btnVlozit") {
        p.setBrush(QColor(200, 160, 100));
        p.drawRect(2, 2, 11, 12);
        p.setBrush(Qt::white);
        p.drawRect(6, 6, 8, 9);
    } else {
        // Any other name, in use btnVymazat, gets the eraser.
        p.setBrush(QColor(230, 120, 140));
        p.drawRect(2, 6, 11, 6);
    }
    return QIcon(pix);
}

} // namespace

QString PictureDialogCaption(TPictureDialogKind kind)
{
    switch (kind) {
    case tpGlyph:
        return QStringLiteral("Výběr obrázku na tlačítko");
    case tpBackground:
        return QStringLiteral("Výběr obrázku pro pozadí");
    case tpPagePreview:
        return QStringLiteral("Výběr náhledu šablony");
    case tpPicture:
    default:
        return QStringLiteral("Výběr obrázku");
    }
}

// Glyphs and page previews open only bitmaps; backgrounds take every kind except icons; the
// general form takes every kind.
QString PictureDialogOpenFilter(TPictureDialogKind kind)
{
    switch (kind) {
    case tpGlyph:
    case tpPagePreview:
        return QStringLiteral("Bitmapy (*.bmp)|*.bmp");
    case tpBackground:
        return FiltrObrazku(QStringLiteral("Obrázky pro pozadí"), false);
    case tpPicture:
    default:
        return FiltrObrazku(QStringLiteral("Všechny obrázky"), true);
    }
}

QString PictureSaveFilter(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::Bitmap:
        return QStringLiteral("Bitmapy (*.bmp)|*.bmp");
    case TGraphicKind::Icon:
        return QStringLiteral("Ikony (*.ico)|*.ico");
    case TGraphicKind::Metafile:
        return QStringLiteral("Obrázky formátu Enhanced Metafile (*.emf)|*.emf|Obrázky formátu Metafile (*.wmf)|*.wmf");
    case TGraphicKind::Jpeg:
        return QStringLiteral("Obrázky formátu JPEG (*.jpg;*jpeg)|*.jpg;*.jpeg");
    case TGraphicKind::Gif:
        return QStringLiteral("Obrázky formátu CompuServe GIF Image (*.gif)|*.gif");
    case TGraphicKind::None:
        break;
    }
    // TGraphicKind::None leaves the switch and gets the filter of every kind, together with an
    // empty default extension below.
    return QStringLiteral("Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|"
                          "*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");
}

QString PictureSaveExt(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::Bitmap:
        return QStringLiteral("bmp");
    case TGraphicKind::Icon:
        return QStringLiteral("ico");
    case TGraphicKind::Metafile:
        return QStringLiteral("emf");
    case TGraphicKind::Jpeg:
        return QStringLiteral("jpg");
    case TGraphicKind::Gif:
        return QStringLiteral("gif");
    case TGraphicKind::None:
        break;
    }
    return QString();
}

TPictureCommands PictureCommandsFor(TPictureDialogKind kind, const TPicture& picture, bool clipboardHasPicture,
                                    bool clipboardHasBitmap)
{
    TPictureCommands c;
    // A picture counts only when both sides are positive. A 32 by 32 icon enables save and clear
    // and hides "(není)", but copy and cut stay off for icons. Paste depends only on the
    // clipboard, and for glyphs and page previews only on a bitmap.
    const bool ma = picture.Width() > 0 && picture.Height() > 0;
    c.Ulozit = c.Vyjmout = c.Kopirovat = c.Vymazat = ma;
    c.NeniVisible = !ma;
    if (picture.Kind() == TGraphicKind::Icon)
        c.Kopirovat = c.Vyjmout = false;
    c.Vlozit = (kind == tpGlyph || kind == tpPagePreview) ? clipboardHasBitmap : clipboardHasPicture;
    return c;
}

bool ClipboardHasPicture()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return false;
    // Any of a bitmap, GIF, JPEG, EMF or WMF bytes counts.
    return ClipboardHasBitmap() || data->hasFormat(QLatin1String(kGifMime)) ||
           data->hasFormat(QLatin1String(kJpegMime)) || data->hasFormat(QLatin1String(kEmfMime)) ||
           data->hasFormat(QLatin1String(kWmfMime));
}

TPicture PictureFromClipboard(bool bitmapOnly)
{
    TPicture picture;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return picture;
    if (!bitmapOnly) {
        // The formats are tried in this order, and the first whose bytes load wins. A failing one
        // is cleared and the next is tried; when none loads, the clipboard's image is taken as a
        // bitmap.
        for (auto [mime, kind] : {std::pair{kGifMime, TGraphicKind::Gif}, std::pair{kJpegMime, TGraphicKind::Jpeg},
                                  std::pair{kEmfMime, TGraphicKind::Metafile},
                                  std::pair{kWmfMime, TGraphicKind::Metafile}}) {
            if (!data->hasFormat(QLatin1String(mime)))
                continue;
            try {
                picture.LoadFromBytes(kind, data->data(QLatin1String(mime)));
                return picture;
            } catch (const Exception&) {
                picture.Clear();
            }
        }
    }
    // With bitmapOnly the loop is skipped, so only the image is taken; without a bitmap the result
    // stays empty.
    if (ClipboardHasBitmap())
        picture.AssignImage(clipboard->image());
    return picture;
}

void PictureToClipboard(const TPicture& picture)
{
    // The clipboard takes ownership of the QMimeData given to setMimeData.
    auto* data = new QMimeData;
    // The image goes on for every kind that has one. GIF, JPEG and metafiles add their own bytes
    // beside it under their MIME type.
    if (!picture.Image().isNull())
        data->setImageData(picture.Image());
    if (picture.Kind() == TGraphicKind::Gif)
        data->setData(QLatin1String(kGifMime), picture.Bytes());
    else if (picture.Kind() == TGraphicKind::Jpeg)
        data->setData(QLatin1String(kJpegMime), picture.Bytes());
    else if (picture.Kind() == TGraphicKind::Metafile)
        data->setData(QLatin1String(metafileMime(picture.Bytes())), picture.Bytes());
    QGuiApplication::clipboard()->setMimeData(data);
}

TdlgSelectPicture::TdlgSelectPicture(TPictureDialogKind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgSelectPicture"));
    setWindowTitle(PictureDialogCaption(kind));

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The frame is handed the Picture member, which is already constructed when this body runs.
    m_frame = new TRamObrazku(Picture, this);
    // The label is a child of the frame and covers all of it; UpdateCommands shows it only while
    // the picture is empty.
    m_neni = new QLabel(QStringLiteral("(není)"), m_frame);
    m_neni->setObjectName(QStringLiteral("lblNeni"));
    m_neni->setAlignment(Qt::AlignCenter);
    m_neni->setGeometry(0, 0, 153, 153);
    left->addWidget(m_frame);
    m_ukazka = new QGroupBox(QStringLiteral("Ukázka na tlačítku"), this);
    m_ukazka->setObjectName(QStringLiteral("gbUkazka"));
    auto* ul = new QHBoxLayout(m_ukazka);
    m_tlacitko = new TqxButton(m_ukazka);
    m_tlacitko->setObjectName(QStringLiteral("btnUkazka"));
    m_tlacitko->SetCaption(QStringLiteral("Tlačítko"));
    m_tlacitko->setFixedSize(128, 31);
    ul->addWidget(m_tlacitko);
    left->addWidget(m_ukazka);
    left->addStretch(1);
    top->addLayout(left);

    auto* column = new QVBoxLayout;
    m_nahrat = Prikaz(QStringLiteral("btnNahrat"), QStringLiteral("Nahrát"), QKeySequence(Qt::CTRL | Qt::Key_O),
                      QStringLiteral("Nahraje obrázek\nz disku"), &TdlgSelectPicture::Nahrat);
    m_ulozit = Prikaz(QStringLiteral("btnUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      QStringLiteral("Uloží obrázek\nna disk"), &TdlgSelectPicture::Ulozit);
    m_vyjmout = Prikaz(QStringLiteral("btnVyjmout"), QStringLiteral("Vyjmout"), QKeySequence(Qt::CTRL | Qt::Key_X),
                       QStringLiteral("Vyjme obrázek\ndo schránky"), &TdlgSelectPicture::Vyjmout);
    m_kopirovat = Prikaz(QStringLiteral("btnKopirovat"), QStringLiteral("Kopírovat"),
                         QKeySequence(Qt::CTRL | Qt::Key_C), QStringLiteral("Zkopíruje obrázek\ndo schránky"),
                         &TdlgSelectPicture::Kopirovat);
    m_vlozit = Prikaz(QStringLiteral("btnVlozit"), QStringLiteral("Vložit"), QKeySequence(Qt::CTRL | Qt::Key_V),
                      QStringLiteral("Vloží obrázek\nze schránky"), &TdlgSelectPicture::Vlozit);
    m_vymazat = Prikaz(QStringLiteral("btnVymazat"), QStringLiteral("Vymazat"), QKeySequence(),
                       QStringLiteral("Vymaže obrázek"), &TdlgSelectPicture::Vymazat);
    // Each button takes its action's name, icon, text and tooltip. The shortcuts work through the
    // addAction call in Prikaz.
    for (QAction* a : {m_nahrat, m_ulozit, m_vyjmout, m_kopirovat, m_vlozit, m_vymazat}) {
        auto* b = new QToolButton(this);
        b->setObjectName(a->objectName());
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(b);
    }
    column->addStretch(1);
    top->addLayout(column);

    auto* l = new QVBoxLayout(this);
    l->addLayout(top);
    RadekOkStorno(*this, {}, {.JmenoStorna = QStringLiteral("StornoBtn")}).PridejDo(l);

    // The sample button shows only for glyphs, and the form is 60 pixels taller to hold it.
    m_ukazka->setVisible(kind == tpGlyph);
    setFixedSize(281, kind == tpGlyph ? 281 : 221);
}

QAction* TdlgSelectPicture::Prikaz(const QString& name, const QString& caption, const QKeySequence& key,
                                   const QString& hint, void (TdlgSelectPicture::*slot)())
{
    auto* a = new QAction(IkonaPrikazu(name), caption, this);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setToolTip(hint);
    addAction(a);
    // Each command refreshes the command states after it runs. Calling Nahrat and the others
    // directly does not, so such a caller must then call UpdateCommands.
    connect(a, &QAction::triggered, this, [this, slot] {
        (this->*slot)();
        UpdateCommands();
    });
    return a;
}

void TdlgSelectPicture::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The clipboard is read afresh each time the form is shown.
    UpdateCommands();
}

void TdlgSelectPicture::UpdateCommands()
{
    const TPictureCommands c = PictureCommandsFor(m_kind, Picture, ClipboardHasPicture(), ClipboardHasBitmap());
    m_ulozit->setEnabled(c.Ulozit);
    m_vyjmout->setEnabled(c.Vyjmout);
    m_kopirovat->setEnabled(c.Kopirovat);
    m_vlozit->setEnabled(c.Vlozit);
    m_vymazat->setEnabled(c.Vymazat);
    m_neni->setVisible(c.NeniVisible);
    // The sample takes the picture only in the glyph form and only for a bitmap; other kinds leave
    // its last glyph.
    if (m_ukazka->isVisibleTo(this) && Picture.Kind() == TGraphicKind::Bitmap)
        m_tlacitko->SetGlyph(Picture.Image());
    m_frame->update();
}

void TdlgSelectPicture::Nahrat()
{
    TqxOpenPictureDialog open;
    open.Filter = PictureDialogOpenFilter(m_kind);
    open.FileName = CurrentFile;
    open.InitialDir = InitialDir;
    if (!open.Execute())
        return;
    // CurrentFile is set before the load, so it names the chosen file even when loading fails.
    CurrentFile = open.FileName;
    // A file that does not load leaves the picture as it was; the error is shown by the application.
    TPicture loaded;
    loaded.LoadFromFile(CurrentFile);
    Picture = loaded;
}

void TdlgSelectPicture::Ulozit()
{
    // An empty picture has nothing to save; this is the same test that disables the command.
    if (Picture.Width() <= 0 || Picture.Height() <= 0)
        return;
    TqxSavePictureDialog save;
    save.DefaultExt = PictureSaveExt(Picture.Kind());
    save.Filter = PictureSaveFilter(Picture.Kind());
    save.FileName = CurrentFile;
    save.InitialDir = InitialDir;
    // SavePictureToFile raises on failure, and the exception leaves this method.
    if (save.Execute())
        SavePictureToFile(Picture, save.FileName);
}

void TdlgSelectPicture::Kopirovat()
{
    PictureToClipboard(Picture);
}

void TdlgSelectPicture::Vyjmout()
{
    // Cut is copy and then clear: the clipboard receives the picture before it is emptied here.
    Kopirovat();
    Vymazat();
}

void TdlgSelectPicture::Vlozit()
{
    if (!ClipboardHasPicture())
        return;
    const bool bitmapOnly = m_kind == tpGlyph || m_kind == tpPagePreview;
    // Glyphs and page previews need a bitmap. A clipboard with only GIF, JPEG or metafile bytes
    // shows a message and changes nothing.
    if (bitmapOnly && !ClipboardHasBitmap()) {
        ShowMessage(QStringLiteral("Schránka neobsahuje bitmapu!"));
        return;
    }
    const TPicture pasted = PictureFromClipboard(bitmapOnly);
    // An empty result, when no format loads and no bitmap is offered, keeps the current picture.
    if (!pasted.IsEmpty())
        Picture = pasted;
}

void TdlgSelectPicture::Vymazat()
{
    Picture.Clear();
    // Besides the picture, the sample button loses its glyph and the file is forgotten, so Execute
    // then reports no file name.
    m_tlacitko->SetGlyph(QImage());
    CurrentFile.clear();
}

bool TqxSelectPictureDialog::Execute()
{
    TdlgSelectPicture form(PictureDialogKind, VlastnikDialogu(parent()));
    form.HelpContext = HelpContext;
    form.InitialDir = InitialDir;
    // FileName is joined to InitialDir: "a.bmp" with "/pics" becomes "/pics/a.bmp"; with no folder
    // it is used as it stands.
    if (!FileName.isEmpty())
        form.CurrentFile = InitialDir.isEmpty() ? FileName : QDir(InitialDir).filePath(FileName);
    form.Picture = Picture;
    const bool ok = SluzbaDialogu().Spust(form) == QDialog::Accepted;
    // Hides any tooltip that a form button left showing after the form closes.
    QToolTip::hideText();
    // On cancel the component's picture is emptied, while FileName and InitialDir stay as they
    // were.
    if (!ok) {
        Picture.Clear();
        return false;
    }
    Picture = form.Picture;
    // The path is split back: "/pics/a.bmp" gives FileName "a.bmp" and InitialDir "/pics". A
    // cleared file leaves FileName empty and InitialDir unchanged.
    const QFileInfo info(form.CurrentFile);
    FileName = form.CurrentFile.isEmpty() ? QString() : info.fileName();
    if (!form.CurrentFile.isEmpty())
        InitialDir = info.absolutePath();
    return true;
}
