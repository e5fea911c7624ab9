/*
 * Execute runs the toolkit's own (non-native) save dialog with a subclass that refuses names with
 * no base, and adds a side panel with two checkable buttons drawn here. The buttons, the extension
 * of any file the user highlights, and the initial name all set m_typ through Zvol, which keeps
 * exactly one button checked. The button pointers are valid only while Execute runs; Zvol checks
 * them for null so it can run at any time. On confirmation the typed name gets the chosen form's
 * extension via JmenoSPriponou.
 */
#include "qxTestSaveDialog.h"
#include "Dialogs.h"
#include "SluzbaDialogu.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>


namespace {

// Where the last path component starts: after the last separator of either form.
int ZacatekJmena(const QString& fileName)
{
    // lastIndexOf gives -1 when a separator is missing, so a bare name starts at 0. For
    // "C:\\d/t.tpt" the '/' at 4 beats the '\\' at 2, giving 5.
    return std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1;
}

// The two pictures of the toggle buttons (64 x 33): several page sheets, or one packed file.
QPixmap ObrazekFormy(bool poStrankach)
{
    // The size matches the icon size set on the buttons, so the picture is never scaled.
    QPixmap pix(64, 33);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Draws one sheet with ruled lines every 4 pixels. The half-pixel offset puts the one-pixel
    // antialiased border on whole pixels.
    auto list = [&](int x, int y, int w, int h, QColor fill) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(fill);
        p.drawRect(QRectF(x + 0.5, y + 0.5, w, h));
        p.setPen(QPen(QColor(120, 120, 160), 1));
        for (int ry = y + 5; ry < y + h - 2; ry += 4)
            p.drawLine(x + 3, ry, x + w - 3, ry);
    };
    // The page form draws one pale yellow main sheet beside three page sheets. The packed form
    // draws three stacked sheets, the topmost light blue.
    if (poStrankach) {
        list(2, 2, 16, 28, QColor(255, 255, 210));
        for (int i = 0; i < 3; ++i)
            list(24 + i * 13, 4 + i * 2, 12, 24, Qt::white);
    } else {
        for (int i = 0; i < 3; ++i)
            list(14 + i * 4, 2 + i * 2, 28, 24, i == 2 ? QColor(220, 235, 255) : Qt::white);
    }
    return pix;
}

// A toggle button with its caption above its picture: the toolkit's tool buttons put a picture
// only beside or above the caption.
class TTlacitkoFormy : public QToolButton {
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override
    {
        // Flags 0 let a "\n" in the caption break the line, so the two-line caption of the second
        // button measures two lines high.
        const QSize t = fontMetrics().size(0, text());
        // For example, a 100 x 30 caption with the 64 x 33 picture gives 108 x (30 + 4 + 33 + 8) =
        // 108 x 75.
        return {std::max(t.width(), iconSize().width()) + 2 * okraj,
                t.height() + mezera + iconSize().height() + 2 * okraj};
    }
    // The minimum equals the hint so a layout never squeezes the caption and the picture into each
    // other.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        // The frame and face only; caption and picture go where this button wants them.
        opt.text.clear();
        // With no caption and no icon, drawComplexControl paints only the frame and face, which
        // still show the checked and hover states.
        opt.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
        const auto [text, obrazek] = rozlozeni();
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, this->text());
        // The disabled icon mode gives a greyed picture to match the disabled caption colour.
        p.drawPixmap(obrazek.topLeft(), icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    }

private:
    static constexpr int okraj = 4;
    static constexpr int mezera = 4;

    std::pair<QRect, QRect> rozlozeni() const
    {
        const QRect r = rect().adjusted(okraj, okraj, -okraj, -okraj);
        const int vyskaTextu = fontMetrics().size(0, text()).height();
        // Caption, gap and picture are centred as one block vertically. For a content height of 90
        // with caption 30: (90 - 30 - 4 - 33) / 2 = 11. max(0, …) pins the block to the top when
        // the button is shorter.
        const int y = r.top() + std::max(0, (r.height() - vyskaTextu - mezera - iconSize().height()) / 2);
        const QRect text(r.left(), y, r.width(), vyskaTextu);
        // QRect::bottom() is inclusive, so +1 starts the gap right after the caption.
        const QRect obrazek(QPoint(r.left() + (r.width() - iconSize().width()) / 2, text.bottom() + 1 + mezera),
                            iconSize());
        return {text, obrazek};
    }
};

QToolButton* PrepinaciTlacitko(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                               bool poStrankach)
{
    auto* b = new TTlacitkoFormy(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(ObrazekFormy(poStrankach));
    b->setIconSize(QSize(64, 33));
    // The buttons are checkable but not grouped; Execute's click handlers call Zvol, which sets
    // both check states.
    b->setCheckable(true);
    b->setAutoRaise(true);
    // Expanding lets each button fill its fixed-height panel.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}

QFrame* PanelVolby(QWidget* parent, const QString& name, QToolButton*& button, const QString& buttonName,
                   const QString& caption, const QString& hint, bool poStrankach)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(102);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(10, 10, 10, 10);
    // The new button is handed back through the reference so Execute can connect it and Zvol can
    // check it.
    button = PrepinaciTlacitko(panel, buttonName, caption, hint, poStrankach);
    l->addWidget(button);
    return panel;
}

// The file dialog that refuses a name with nothing before its extension (".tpt"), as it
// refuses an empty one: the test would be a hidden file of no name.
class TDialogUlozeniTestu : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        // A directory is let through so that confirming with a folder still opens it instead of
        // being refused.
        if (!files.isEmpty() && !QFileInfo(files.constFirst()).isDir() &&
            TqxTestSaveDialog::BezZakladu(files.constFirst())) {
            // Focus and selection go back to the name field so the user can retype; if the field
            // is not found the dialog just stays open.
            if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

bool TqxTestSaveDialog::BezZakladu(const QString& fileName)
{
    // For example, "d/.tpt" gives ".tpt", a dot at 0 and an empty base, so true; "d/ x .tpt" trims
    // to "x", so false. "d/test" has no dot and keeps "test", so false. "d/" gives an empty name,
    // so true.
    const QString jmeno = fileName.mid(ZacatekJmena(fileName));
    const int tecka = jmeno.lastIndexOf(QLatin1Char('.'));
    return (tecka >= 0 ? jmeno.left(tecka) : jmeno).trimmed().isEmpty();
}

TqxTestSaveDialog::TqxTestSaveDialog(QObject* owner) : QObject(owner) {}

void TqxTestSaveDialog::SetTypUlozeniTestu(TTypUlozeniTestu typ)
{
    m_typ = typ;
}

QString TqxTestSaveDialog::Filter() const
{
    // The description and the pattern list are separated by '|'; each part lists both extensions.
    return QStringLiteral("Quilora test (*.") + NormalniTestExt + QStringLiteral(";*.") + ZabalenyTestExt +
           QStringLiteral(")|*.") + NormalniTestExt + QStringLiteral(";*.") + ZabalenyTestExt;
}

QString TqxTestSaveDialog::JmenoSPriponou(const QString& fileName, const QString& ext)
{
    // The extension is what follows the last dot of the last path component.
    const int tecka = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot counts only if it lies in the last component. "my.dir/test" with "tpt" becomes
    // "my.dir/test.tpt", and "a/b.txt" becomes "a/b.tpt". A trailing dot, as in "a/b.", is
    // replaced too.
    QString base = tecka >= ZacatekJmena(fileName) ? fileName.left(tecka) : fileName;
    return base + QLatin1Char('.') + ext;
}

TTypUlozeniTestu TqxTestSaveDialog::TypPodlePripony(const QString& fileName, TTypUlozeniTestu current) const
{
    // Matching ignores case, so "QUIZ.TST" chooses the page form.
    if (fileName.endsWith(QLatin1Char('.') + NormalniTestExt, Qt::CaseInsensitive))
        return tutPoStrankach;
    if (fileName.endsWith(QLatin1Char('.') + ZabalenyTestExt, Qt::CaseInsensitive))
        return tutDoJednohoSouboru;
    return current;
}

void TqxTestSaveDialog::Zvol(TTypUlozeniTestu typ)
{
    // Outside Execute the buttons are null and only m_typ changes.
    m_typ = typ;
    if (m_poStrankach)
        m_poStrankach->setChecked(typ == tutPoStrankach);
    if (m_doJednoho)
        m_doJednoho->setChecked(typ == tutDoJednohoSouboru);
}

bool TqxTestSaveDialog::Execute()
{
    TDialogUlozeniTestu dialog(VlastnikDialogu(parent()), Title);
    dialog.setObjectName(QStringLiteral("qxTestSaveDialog"));
    // The panel is inserted into the dialog's own grid layout, and its model and name field are
    // looked up; that works only with the toolkit-drawn dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The editor decides itself what an existing name means for a test.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile with AcceptSave accepts names of files that do not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The filter reads as the system writes it, "(*.tst;*.tpt)"; the toolkit splits patterns at
    // spaces only, so the list is given the two patterns itself.
    dialog.setNameFilter(Filter().section(QLatin1Char('|'), 0, 0));
    const QStringList vzory{QStringLiteral("*.") + NormalniTestExt, QStringLiteral("*.") + ZabalenyTestExt};
    // The patterns are set on the dialog's file model directly and set again whenever the user
    // picks the filter, so both extensions stay listed.
    auto pouzijVzory = [&dialog, vzory] {
        if (auto* model = dialog.findChild<QFileSystemModel*>())
            model->setNameFilters(vzory);
    };
    pouzijVzory();
    connect(&dialog, &QFileDialog::filterSelected, &dialog, pouzijVzory);
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    // The panel belongs to the dialog and is destroyed with it, which is why the button pointers
    // are cleared after it runs.
    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("VyberUlozeniPanel"));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(6, 6, 6, 6);
    l->setSpacing(0);
    auto* upper = new QWidget(panel);
    upper->setObjectName(QStringLiteral("UpperPanel"));
    // An empty 17-pixel strip above the two option panels.
    upper->setFixedHeight(17);
    l->addWidget(upper);
    l->addWidget(PanelVolby(panel, QStringLiteral("PoStrankachPanel"), m_poStrankach, QStringLiteral("PoStrankachBtn"),
                            QStringLiteral("Uložit test po stránkách"),
                            QStringLiteral("Uloží samostatný hlavní soubor testu\na každou stránku do jednoho souboru"),
                            true));
    l->addWidget(PanelVolby(panel, QStringLiteral("DoJednohoSouboruPanel"), m_doJednoho,
                            QStringLiteral("DoJednohoSouboruBtn"), QStringLiteral("Uložit celý test\ndo jednoho souboru"),
                            QStringLiteral("Uloží celý test\ndo jednoho souboru"), false));
    // The stretch keeps both panels at the top of the column.
    l->addStretch(1);
    // clicked comes after the toggle, so clicking the already checked button would uncheck it;
    // Zvol checks it again, which keeps one form always chosen.
    connect(m_poStrankach, &QToolButton::clicked, this, [this] { Zvol(tutPoStrankach); });
    connect(m_doJednoho, &QToolButton::clicked, this, [this] { Zvol(tutDoJednohoSouboru); });
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);

    // The one-file form unless the initial name says otherwise.
    Zvol(TypPodlePripony(FileName, tutDoJednohoSouboru));
    // Only files switch the form, so highlighting a folder leaves it as it is; unknown extensions
    // keep m_typ.
    connect(&dialog, &QFileDialog::currentChanged, this, [this](const QString& path) {
        if (QFileInfo(path).isFile())
            Zvol(TypPodlePripony(path, m_typ));
    });

    // Confirmation counts only if the dialog also returns a selected file.
    const bool ok = SluzbaDialogu().Spust(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // A tooltip from a toggle button could otherwise stay on screen after the dialog closes.
    QToolTip::hideText();
    m_poStrankach = nullptr;
    m_doJednoho = nullptr;
    // On refusal or a name with no base, FileName stays unchanged.
    if (!ok || BezZakladu(dialog.selectedFiles().constFirst()))
        return false;
    // For example, "C:/tests/quiz.tst" typed with the one-file form chosen becomes
    // "C:/tests/quiz.tpt".
    FileName = JmenoSPriponou(dialog.selectedFiles().constFirst(), DefaultExt());
    return true;
}
