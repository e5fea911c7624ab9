#include "Dialogs.h"

#include "Formatting.h"
#include "SluzbaDialogu.h"
#include "UmisteniOken.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTreeView>

void ShowMessage(const QString& text)
{
    QString title = QGuiApplication::applicationDisplayName();
    // A lone carriage return breaks the line too.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, shown, QMessageBox::Ok, VlastnikDialogu());
    box.setTextFormat(Qt::PlainText);
    SluzbaDialogu().Spust(box);
}

QWidget* VlastnikDialogu(const QObject* zadatel)
{
    // A window not on the screen owns nothing: the dialog would open where that window would
    // have stood.
    for (const QObject* o = zadatel; o; o = o->parent())
        if (o->isWidgetType()) {
            QWidget* okno = static_cast<const QWidget*>(o)->window();
            if (okno->isVisible())
                return okno;
            break;
        }
    if (QWidget* modalni = QApplication::activeModalWidget())
        return modalni;
    return QApplication::activeWindow();
}

void VycentrujNaObrazovce(QWidget& okno)
{
    NastavPravidloUmisteni(&okno, TPravidloUmisteni::StredObrazovky);
    UmistiOkno(&okno);
}

void ZhustiRozvrzeni(QWidget* okno, int okraj, int mezera)
{
    QList<QLayout*> rozvrzeni = okno->findChildren<QLayout*>();
    if (okno->layout() && !rozvrzeni.contains(okno->layout()))
        rozvrzeni.prepend(okno->layout());
    for (QLayout* l : rozvrzeni) {
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(qMin(m.left(), okraj), qMin(m.top(), okraj), qMin(m.right(), okraj),
                              qMin(m.bottom(), okraj));
        if (l->spacing() > mezera)
            l->setSpacing(mezera);
    }
}

int SirkaPoleProText(const QLineEdit& pole, const QString& text)
{
    // As the text box sizes itself, with the text in place of its seventeen "x": two pixels of
    // margin each side of the text and one for the cursor.
    const QMargins okraje = pole.textMargins() + pole.contentsMargins();
    const int obsah = pole.fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + okraje.left() + okraje.right();
    QStyleOptionFrame volby;
    volby.initFrom(&pole);
    volby.rect = pole.rect();
    volby.lineWidth = pole.hasFrame() ? pole.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &volby, &pole) : 0;
    volby.midLineWidth = 0;
    volby.state |= QStyle::State_Sunken;
    return pole.style()->sizeFromContents(QStyle::CT_LineEdit, &volby, QSize(obsah, pole.sizeHint().height()), &pole).width();
}

TZalamovanyCheckBox::TZalamovanyCheckBox(const QString& titulek, QWidget* parent) : QWidget(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The gap a check box leaves between its box and its own caption.
    l->setSpacing(4);
    m_box = new QCheckBox(this);
    m_popis = new QLabel(titulek, this);
    m_popis->setWordWrap(true);
    m_popis->installEventFilter(this);
    l->addWidget(m_box, 0, Qt::AlignTop);
    l->addWidget(m_popis, 1);
    // The label stands where a check box's own caption would.
    m_popis->setContentsMargins(0, (m_box->sizeHint().height() - m_popis->fontMetrics().height()) / 2, 0, 0);
}

void TZalamovanyCheckBox::NastavNapovedu(const QString& hint)
{
    m_box->setToolTip(hint);
    m_popis->setToolTip(hint);
}

bool TZalamovanyCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popis && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString VelikostSouboru(qint64 bajty)
{
    const qint64 kilobajty = bajty / 1024 + (bajty % 1024 > 0 ? 1 : 0);
    return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(kilobajty) + QStringLiteral(" kB");
}

QString CasZmenySouboru(const QDateTime& cas) { return FormatDateTime(QStringLiteral("d.m.yyyy h:nn"), cas); }

namespace {

// The toolkit's file list: name, size, type, date of the last change.
enum { kSloupecJmena = 0, kSloupecVelikosti = 1, kSloupecTypu = 2, kSloupecCasu = 3 };

// The programs' own files: tests (packed or in a folder) and pages.
bool JeVlastniSoubor(const QString& jmeno)
{
    const QString pripona = QFileInfo(jmeno).suffix().toLower();
    return pripona == QLatin1String("tst") || pripona == QLatin1String("tpt") || pripona == QLatin1String("str");
}

} // namespace

QString DruhSouboruPodleFiltru(const QStringList& filtry, const QString& jmenoSouboru)
{
    for (const QString& filtr : filtry) {
        // "Name (patterns)"; a filter of bare patterns names nothing.
        const qsizetype zavorka = filtr.lastIndexOf(u'(');
        if (zavorka <= 0 || !filtr.endsWith(u')'))
            continue;
        QString druh = filtr.left(zavorka).trimmed();
        // A name that shows the patterns as the system writes them: "Testy (*.tst;*.tpt)".
        if (druh.endsWith(u')') && druh.lastIndexOf(u'(') > 0)
            druh = druh.left(druh.lastIndexOf(u'(')).trimmed();
        if (druh.isEmpty())
            continue;
        const QStringList vzory =
            filtr.mid(zavorka + 1, filtr.size() - zavorka - 2).split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
        for (const QString& vzor : vzory) {
            if (vzor == QLatin1String("*") || vzor == QLatin1String("*.*"))
                continue;
            const QRegularExpression re = QRegularExpression::fromWildcard(vzor, Qt::CaseInsensitive);
            if (re.match(jmenoSouboru).hasMatch())
                return druh;
        }
    }
    return QString();
}

void TPolozkaSeznamuSouboru::NastavDialog(QFileDialog* dialog)
{
    QObject::disconnect(m_zanik);
    m_dialog = dialog;
    if (dialog)
        m_zanik = QObject::connect(dialog, &QObject::destroyed, this, [this] { m_dialog = nullptr; });
}

QString TPolozkaSeznamuSouboru::Text(const QModelIndex& index) const
{
    QModelIndex zdroj = index;
    const QAbstractItemModel* model = index.model();
    while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        zdroj = proxy->mapToSource(zdroj);
        model = proxy->sourceModel();
    }
    const auto* soubory = qobject_cast<const QFileSystemModel*>(model);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!soubory || text.isEmpty())
        return text;
    if (zdroj.column() == kSloupecVelikosti && !soubory->isDir(zdroj))
        return VelikostSouboru(soubory->size(zdroj));
    if (zdroj.column() == kSloupecCasu)
        return CasZmenySouboru(soubory->lastModified(zdroj));
    if (zdroj.column() == kSloupecTypu && !soubory->isDir(zdroj)) {
        const QString jmeno = soubory->fileName(zdroj.siblingAtColumn(kSloupecJmena));
        if (JeVlastniSoubor(jmeno))
            return DruhSouboruPodleFiltru(m_dialog ? m_dialog->nameFilters() : QStringList(), jmeno);
    }
    return text;
}

void TPolozkaSeznamuSouboru::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay)
        option->text = Text(index);
}

namespace {

// The list's columns beside the name show whole; the name takes the room left, at least what the
// names of the folder need (a very long name may still be elided rather than widen the dialog
// past the screen).
void ZmerSeznamSouboru(QTreeView& seznam)
{
    QHeaderView* hlavicka = seznam.header();
    int sirka = 2 * seznam.frameWidth() + seznam.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &seznam);
    for (int sloupec = 0; sloupec < hlavicka->count(); ++sloupec) {
        if (hlavicka->isSectionHidden(sloupec))
            continue;
        sirka += sloupec == kSloupecJmena
                     ? qBound(hlavicka->minimumSectionSize(), static_cast<const QAbstractItemView&>(seznam).sizeHintForColumn(sloupec),
                              40 * seznam.fontMetrics().averageCharWidth())
                     : hlavicka->sectionSize(sloupec);
    }
    if (const QScreen* obrazovka = seznam.screen())
        sirka = qMin(sirka, obrazovka->availableGeometry().width() * 2 / 3);
    if (sirka != seznam.minimumWidth())
        seznam.setMinimumWidth(sirka);
}

// The side bar's places ("Počítač", the home folder, bookmarks) show whole.
void ZmerPostranniPanel(QListView& panel)
{
    const int sirka = panel.sizeHintForColumn(0) + 2 * panel.frameWidth();
    if (sirka > panel.minimumWidth())
        panel.setMinimumWidth(sirka);
}

} // namespace

void PripravDialogSouboru(QFileDialog& dialog)
{
    if (auto* typy = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        // The combo's least size counts no texts of its own.
        typy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        typy->setMinimumWidth(typy->sizeHint().width());
    }
    if (auto* panel = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        const QPointer<QListView> p(panel);
        const auto zmer = [p] {
            if (p)
                ZmerPostranniPanel(*p);
        };
        zmer();
        QObject::connect(panel->model(), &QAbstractItemModel::rowsInserted, panel, zmer, Qt::QueuedConnection);
        QObject::connect(panel->model(), &QAbstractItemModel::dataChanged, panel, zmer, Qt::QueuedConnection);
    }
    auto* seznam = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!seznam)
        return;
    if (seznam->itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject) {
        auto* polozka = new TPolozkaSeznamuSouboru(seznam);
        polozka->NastavDialog(&dialog);
        seznam->setItemDelegate(polozka);
    }
    QHeaderView* hlavicka = seznam->header();
    hlavicka->setStretchLastSection(false);
    hlavicka->setMinimumSectionSize(hlavicka->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
    hlavicka->setSectionResizeMode(QHeaderView::ResizeToContents);
    hlavicka->setSectionResizeMode(kSloupecJmena, QHeaderView::Stretch);
    const QPointer<QTreeView> s(seznam);
    const auto zmer = [s] {
        if (s)
            ZmerSeznamSouboru(*s);
    };
    zmer();
    // The columns follow the folder's files as the toolkit reads them, after the dialog shows.
    QObject::connect(hlavicka, &QHeaderView::sectionResized, seznam, [zmer](int sloupec) {
        if (sloupec != kSloupecJmena)
            zmer();
    }, Qt::QueuedConnection);
    QObject::connect(seznam->model(), &QAbstractItemModel::rowsInserted, seznam, zmer, Qt::QueuedConnection);
    // A dialog about to show takes its new size before it is on the screen.
    if (dialog.layout())
        dialog.layout()->activate();
}
