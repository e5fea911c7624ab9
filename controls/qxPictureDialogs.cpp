/*
 * Runs a picture-file open or save dialog: Qt's own file dialog with an added panel showing the
 * highlighted file's picture, plus helpers that convert a pipe-separated filter, fit a picture
 * into a box, and load or save picture files. Execute builds the dialog and panel and connects
 * currentChanged to VyberZmenen, which loads the highlighted file into m_picture and refreshes the
 * label, preview button and paint box; the button opens UkazNahled's full-size window. m_label,
 * m_preview and m_paintBox point at panel widgets only while Execute runs, and TPaintBox draws
 * m_picture through a reference, so it always shows the last loaded picture.
 */
#include "qxPictureDialogs.h"
#include "Dialogs.h"
#include "Metafile.h"
#include "SluzbaDialogu.h"
#include "UmisteniOken.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>


// The filter holds description and patterns pairs; a pair with an empty description is skipped,
// and an unpaired last part is ignored. Example: "Bitmapy (*.bmp)|*.bmp" gives "Bitmapy (*.bmp)
// (*.bmp)".
QStringList NameFiltersFromFilter(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            continue;
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The dialog shows the name only (details hidden); the last parentheses hold the patterns.
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

// An empty picture gives an empty rectangle; a picture that fits is centred at its own size; a
// larger one is scaled to the box's full width (wide or square) or full height (tall), anchored at
// the top-left. Example: 300 x 200 in 150 x 150 gives 150 x 100; the 64-bit product keeps large
// sizes from overflowing.
QRect PreviewRect(QSize picture, QSize box)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return QRect(QPoint((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2), picture);
    if (picture.width() >= picture.height()) {
        const int h = int(qint64(box.width()) * picture.height() / picture.width());
        return QRect(0, 0, box.width(), h);
    }
    const int w = int(qint64(box.height()) * picture.width() / picture.height());
    return QRect(0, 0, w, box.height());
}

// A path that is not a regular file, or one that fails to load, gives an empty picture instead of
// an exception.
TPicture LoadPictureOrEmpty(const QString& fileName)
{
    TPicture picture;
    if (!QFileInfo(fileName).isFile())
        return picture;
    try {
        picture.LoadFromFile(fileName);
    } catch (const Exception&) {
        picture.Clear();
    }
    return picture;
}

// QSaveFile replaces the target only on commit, so a failed write leaves any old file in place;
// each failure throws with the file name and error text.
void SavePictureToFile(const TPicture& picture, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture.Bytes()) != picture.Bytes().size() || !file.commit())
        throw Exception(QStringLiteral("Soubor '%1' nelze zapsat (%2).").arg(fileName, file.errorString()));
}

// The trailing separator leaves an unpaired empty last part, which NameFiltersFromFilter ignores.
QString AllPicturesFilter()
{
    return QStringLiteral("Všechny obrázky (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|"
                          "*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
                          "Obrázky formátu CompuServe GIF (*.gif)|*.gif|"
                          "Obrázky formátu JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                          "Bitmapy (*.bmp)|*.bmp|"
                          "Ikony (*.ico)|*.ico|"
                          "Obrázky formátu Enhanced Metafile (*.emf)|*.emf|"
                          "Obrázky formátu Metafile (*.wmf)|*.wmf|");
}

namespace {

// The preview box: "(není)" without a picture, else the picture where PreviewRect puts it.
class TPaintBox : public QWidget {
public:
    TPaintBox(const TPicture& picture, QWidget* parent) : QWidget(parent), m_picture(picture)
    {
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A picture without size gives an empty rectangle, and the placeholder text is drawn
        // instead.
        const QRect r = PreviewRect(QSize(m_picture.Width(), m_picture.Height()), size());
        if (r.isEmpty())
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("(není)"));
        else
            m_picture.Draw(p, r);
    }

private:
    // A reference to the dialog's picture, so each repaint shows what VyberZmenen loaded last.
    const TPicture& m_picture;
};

// A 16 x 16 glyph for the preview button: a filled circle with a short diagonal line, on a
// transparent background.
QPixmap NahledGlyph()
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.drawLine(QPointF(9, 9), QPointF(14, 14));
    return pix;
}

} // namespace

// Filter starts as the all-pictures filter; save picks the save mode for Execute.
TqxPictureFileDialog::TqxPictureFileDialog(bool save, QObject* owner)
    : QObject(owner), Filter(AllPicturesFilter()), m_save(save)
{
}

// Runs on each highlighted path; folders and unreadable files give an empty picture, the plain
// label, and a disabled preview button.
void TqxPictureFileDialog::VyberZmenen(const QString& path)
{
    m_picture = LoadPictureOrEmpty(path);
    if (!m_picture.IsEmpty()) {
        m_label->setText(QStringLiteral("Obrázek (%1x%2)").arg(m_picture.Width()).arg(m_picture.Height()));
        m_preview->setEnabled(true);
    } else {
        m_label->setText(QStringLiteral("Obrázek"));
        m_preview->setEnabled(false);
    }
    m_paintBox->update();
}

// A tool window over the file dialog showing the picture, scaled with the window.
void TqxPictureFileDialog::UkazNahled()
{
    QDialog preview(m_paintBox->window(), Qt::Tool);
    preview.setObjectName(QStringLiteral("Preview"));
    preview.setWindowTitle(QStringLiteral("Preview"));
    auto* l = new QVBoxLayout(&preview);
    l->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QLabel(&preview);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    panel->setContentsMargins(5, 5, 5, 5);
    panel->setScaledContents(true);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); // the window sets the size, not the bitmap
    panel->setPixmap(QPixmap::fromImage(m_picture.Image()));
    // A metafile's drawing comes from the helper program later.
    QObject::connect(&MetafileNotifier(), &TMetafileNotifier::Drawn, panel, [this, panel] {
        if (const QImage drawn = m_picture.Image(); !drawn.isNull())
            panel->setPixmap(QPixmap::fromImage(drawn));
    });
    l->addWidget(panel);
    // Large enough for the picture and its border; a picture larger than the screen is shown
    // shrunk to it (a window of a 9000 x 9000 picture would cost its size in memory, and show
    // no more).
    QSize velikost(m_picture.Width() + 10, m_picture.Height() + 10);
    // The screen's room for the client area: the window's frame takes its part.
    const QMargins ram = RamOkna(&preview);
    // Without a screen the size is kept as it is.
    const QSize obrazovka = preview.screen()
                                ? preview.screen()->availableGeometry().size().shrunkBy(ram)
                                : velikost;
    // Only a too-large size is shrunk, keeping its ratio. Example: a 3000 x 1000 picture gives
    // 3010 x 1010; on room of 1900 x 1000 it becomes 1900 x 637.
    if (velikost.width() > obrazovka.width() || velikost.height() > obrazovka.height())
        velikost.scale(obrazovka, Qt::KeepAspectRatio);
    preview.resize(velikost);
    // Escape closes the preview through reject.
    new QShortcut(QKeySequence(Qt::Key_Escape), &preview, &preview, &QDialog::reject);
    NastavPravidloUmisteni(&preview, TPravidloUmisteni::StredObrazovky);
    SluzbaDialogu().Spust(preview);
}

bool TqxPictureFileDialog::Execute()
{
    QFileDialog dialog(VlastnikDialogu(parent()), Title);
    dialog.setObjectName(m_save ? QStringLiteral("qxSavePictureDialog") : QStringLiteral("qxOpenPictureDialog"));
    // The Qt-drawn dialog is required so the panel can be added to its grid layout below.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(m_save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(m_save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersFromFilter(Filter));
    if (!DefaultExt.isEmpty())
        dialog.setDefaultSuffix(DefaultExt);
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    auto* panel = new QWidget(&dialog);
    panel->setObjectName(QStringLiteral("PicturePanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 6, 6, 6);
    m_label = new QLabel(QStringLiteral("Obrázek"), panel);
    m_label->setObjectName(QStringLiteral("PictureLabel"));
    m_preview = new QToolButton(panel);
    m_preview->setObjectName(QStringLiteral("PreviewButton"));
    m_preview->setFixedSize(22, 23);
    m_preview->setAutoRaise(true);
    m_preview->setIcon(NahledGlyph());
    m_preview->setToolTip(QStringLiteral("Zobrazí náhled obrázku"));
    m_preview->setEnabled(false);
    auto* paintPanel = new QFrame(panel);
    paintPanel->setObjectName(QStringLiteral("PaintPanel"));
    paintPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* pl = new QVBoxLayout(paintPanel);
    pl->setContentsMargins(2, 2, 2, 2);
    m_paintBox = new TPaintBox(m_picture, paintPanel);
    m_paintBox->setMinimumSize(150, 150);
    pl->addWidget(m_paintBox);
    grid->addWidget(m_label, 0, 0);
    grid->addWidget(m_preview, 0, 1, Qt::AlignRight);
    grid->addWidget(paintPanel, 1, 0, 1, 2);
    // The panel goes into a new column to the right, spanning all rows; a layout that is not a
    // grid gets no panel.
    if (auto* g = qobject_cast<QGridLayout*>(dialog.layout()))
        g->addWidget(panel, 0, g->columnCount(), g->rowCount(), 1);
    connect(&dialog, &QFileDialog::currentChanged, this, &TqxPictureFileDialog::VyberZmenen);
    connect(m_preview, &QToolButton::clicked, this, &TqxPictureFileDialog::UkazNahled);
    // Shows the starting file's picture before the dialog opens; an empty FileName gives an empty
    // picture.
    VyberZmenen(FileName);

    // Success needs an accepted dialog with at least one selected file.
    const bool ok = SluzbaDialogu().Spust(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QToolTip::hideText();
    // The panel widgets are destroyed with the dialog when Execute returns, so the pointers are
    // cleared and the loaded picture freed.
    m_label = nullptr;
    m_preview = nullptr;
    m_paintBox = nullptr;
    m_picture.Clear();
    if (ok)
        FileName = dialog.selectedFiles().constFirst();
    return ok;
}
