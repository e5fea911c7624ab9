#include "KontrolaOrezani.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>
#include <QtMath>

#include <functional>

namespace {

// Where the widget sits, by object names from its window down, so a finding can be looked up.
QString Cesta(const QWidget* w)
{
    QStringList jmena;
    for (const QWidget* v = w; v; v = v->parentWidget()) {
        jmena.prepend(v->objectName().isEmpty() ? QString::fromLatin1(v->metaObject()->className())
                                                : v->objectName());
        if (v->isWindow())
            break;
    }
    return jmena.join(QLatin1Char('/'));
}

QString Nalez(const QWidget* w, const QString& text, QSize potreba, QSize ma)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(Cesta(w), QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
        .arg(potreba.width())
        .arg(potreba.height())
        .arg(ma.width())
        .arg(ma.height());
}

bool Presahuje(QSize potreba, QSize ma) { return potreba.width() > ma.width() || potreba.height() > ma.height(); }

// Each check below returns where its widget's text is painted, in the widget's own coordinates
// (empty when it shows none), so that a sibling control drawn over it is found too.

QRect Label(const QLabel* l, QStringList& nalezy)
{
    const QString text = l->text();
    if (text.isEmpty())
        return {};
    QRect cr = l->contentsRect();
    const int m = l->margin();
    cr.adjust(m, m, -m, -m);
    // An indent is only taken from the side the text is aligned to; a framed label without its
    // own indent gets half an "x", as the label paints it.
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & (Qt::AlignLeft | Qt::AlignRight))
            cr.setWidth(cr.width() - indent);
        if (a & (Qt::AlignTop | Qt::AlignBottom))
            cr.setHeight(cr.height() - indent);
    }
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize potreba;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (l->wordWrap()) {
            doc.setTextWidth(cr.width());
            potreba = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
        } else {
            doc.setTextWidth(-1);
            potreba = doc.size().toSize();
        }
    } else {
        int flags = Qt::TextExpandTabs;
        if (l->wordWrap())
            flags |= Qt::TextWordWrap;
        // The label shows "&" as an underline only when it has a buddy to focus.
        if (l->buddy())
            flags |= Qt::TextShowMnemonic;
        potreba = l->fontMetrics().boundingRect(QRect(0, 0, qMax(cr.width(), 1), 1 << 20), flags, text).size();
    }
    if (Presahuje(potreba, cr.size()))
        nalezy << Nalez(l, text, potreba, cr.size());
    // The label aligns the text's block in its rectangle; what it paints is at most that rectangle.
    return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                               potreba.boundedTo(cr.size()), cr);
}

// Text plus icon as the button paints them, measured against the rectangle its style gives.
QRect Tlacitko(const QAbstractButton* b, QStyle::SubElement prvek, QStringList& nalezy)
{
    const QString text = b->text();
    if (text.isEmpty())
        return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* pb = qobject_cast<const QPushButton*>(b)) {
        if (pb->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (pb->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        if (pb->isDefault() || pb->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    QRect r = b->style()->subElementRect(prvek, &opt, b);
    if (prvek == QStyle::SE_PushButtonContents && (opt.features & QStyleOptionButton::HasMenu))
        r.setWidth(r.width() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b));
    QSize potreba = b->fontMetrics().size(Qt::TextShowMnemonic, text);
    if (!opt.icon.isNull())
        potreba.setWidth(potreba.width() + opt.iconSize.width() + 4);
    if (Presahuje(potreba, r.size()))
        nalezy << Nalez(b, text, potreba, r.size());
    // A push button centres its text, a check box and a radio button start it at the left.
    const Qt::Alignment zarovnani = prvek == QStyle::SE_PushButtonContents ? Qt::AlignCenter
                                                                           : Qt::AlignLeft | Qt::AlignVCenter;
    return QStyle::alignedRect(b->layoutDirection(), zarovnani, potreba.boundedTo(r.size()), r);
}

QRect Skupina(const QGroupBox* g, QStringList& nalezy)
{
    if (g->title().isEmpty())
        return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    opt.lineWidth = 1;
    const QRect titulek = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QSize potreba = g->fontMetrics().size(Qt::TextShowMnemonic, g->title());
    // The style sizes the title's rectangle by its text, so it is cut where it leaves the box.
    const QSize ma(g->width() - titulek.left(), g->height() - titulek.top());
    if (titulek.right() >= g->width() || Presahuje(potreba, ma))
        nalezy << Nalez(g, g->title(), potreba, QSize(qMax(0, ma.width()), ma.height()));
    return titulek.intersected(g->rect());
}

// Whether the text, placed in its rectangle as the alignment puts it, runs past the right edge of
// what its view shows: columns laid side by side under a header are meant to be read together, so
// a column the view shows only in part cuts its text as surely as a narrow one.
bool PresahujeOkrajPohledu(int potreba, const QRect& bunka, Qt::Alignment zarovnani, int pravyOkraj,
                           Qt::LayoutDirection smer)
{
    const QRect text = QStyle::alignedRect(smer, QStyle::visualAlignment(smer, zarovnani & Qt::AlignHorizontal_Mask),
                                           QSize(qMin(potreba, bunka.width()), bunka.height()), bunka);
    return text.right() > pravyOkraj;
}

void Hlavicka(const QHeaderView* h, QStringList& nalezy)
{
    const QAbstractItemModel* model = h->model();
    // A header that has no room at all is not shown, whatever its parent paints.
    if (!model || h->width() <= 0 || h->height() <= 0)
        return;
    const bool vodorovna = h->orientation() == Qt::Horizontal;
    // Where the shown part ends is known only once the header is laid out on the screen.
    const bool poOkraj = vodorovna && h->isVisible();
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString text = model->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont font = h->font();
        const QVariant f = model->headerData(i, h->orientation(), Qt::FontRole);
        if (f.canConvert<QFont>())
            font = f.value<QFont>().resolve(font);
        const QFontMetrics fm(font);
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.orientation = h->orientation();
        opt.section = i;
        opt.text = text;
        opt.rect = vodorovna ? QRect(0, 0, h->sectionSize(i), h->height()) : QRect(0, 0, h->width(), h->sectionSize(i));
        const QVariant ikona = model->headerData(i, h->orientation(), Qt::DecorationRole);
        opt.icon = ikona.value<QIcon>();
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                               : QStyleOptionHeader::SortUp;
        const QRect r = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        if (r.height() <= 0)
            continue; // a header squeezed to nothing in a page not laid out shows no text at all
        // The header elides a text that leaves less than four pixels of its label's room.
        const QSize ma(r.width() - 4, r.height());
        const QSize potreba = fm.size(0, text);
        if (Presahuje(potreba, ma)) {
            nalezy << Nalez(h, text, potreba, ma);
            continue;
        }
        if (!poOkraj)
            continue;
        const QVariant zarovnani = model->headerData(i, h->orientation(), Qt::TextAlignmentRole);
        const Qt::Alignment a = zarovnani.isValid() ? Qt::Alignment(zarovnani.toInt()) : h->defaultAlignment();
        const QRect stitek = r.translated(h->sectionViewportPosition(i), 0);
        if (PresahujeOkrajPohledu(potreba.width(), stitek, a, h->viewport()->width() - 1, h->layoutDirection()))
            nalezy << QStringLiteral("%1 \"%2\": runs past the view's edge, needs %3, shows %4")
                          .arg(Cesta(h), text)
                          .arg(potreba.width())
                          .arg(qMax(0, h->viewport()->width() - stitek.left()));
    }
}

// A control that paints a face of its own; a plain widget (an overlay such as the design page's
// selector, which draws only its handles) hides nothing it does not paint.
bool MaVlastniPlochu(const QWidget* w)
{
    static const char* const druhy[] = {"QAbstractButton", "QLineEdit",   "QComboBox", "QAbstractSpinBox",
                                        "QAbstractScrollArea", "QLabel", "QGroupBox", "QAbstractSlider",
                                        "QProgressBar", "QTabBar",       "QTabWidget", "QToolBar"};
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    for (const char* druh : druhy)
        if (w->inherits(druh))
            return true;
    return false;
}

// A sibling control drawn over the text hides it as surely as a narrow rectangle: the text's
// rectangle is followed up to the window, and at every level the visible siblings stacked above
// that overlap the part still shown are reported (one stacked below is the text's background).
void Zakryti(const QWidget* w, const QString& napis, const QRect& text, QStringList& nalezy)
{
    if (text.isEmpty())
        return;
    QRect r = text;
    for (const QWidget* v = w; v && !v->isWindow(); v = v->parentWidget()) {
        const QWidget* rodic = v->parentWidget();
        if (!rodic)
            break;
        r = r.intersected(v->rect()).translated(v->pos());
        if (r.isEmpty())
            break;
        const QObjectList& sourozenci = rodic->children();
        for (qsizetype i = sourozenci.indexOf(const_cast<QWidget*>(v)) + 1; i > 0 && i < sourozenci.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(sourozenci[i]);
            if (!s || s->isWindow() || !s->isVisibleTo(rodic) || !MaVlastniPlochu(s))
                continue;
            if (s->geometry().intersects(r))
                nalezy << QStringLiteral("%1 \"%2\": covered by %3")
                              .arg(Cesta(w), QString(napis).replace(QLatin1Char('\n'), QLatin1Char(' ')), Cesta(s));
        }
    }
}

// An item view elides (or, without elision, cuts) a cell's text that its column leaves too
// little room for; each shown cell is measured by the view's own delegate.
struct TPristupPohledu : QAbstractItemView {
    static void Moznosti(const QAbstractItemView* v, QStyleOptionViewItem* opt)
    {
        (v->*&TPristupPohledu::initViewItemOption)(opt);
    }
};

// The header above a view's columns, when it shows one.
const QHeaderView* HlavickaSloupcu(const QAbstractItemView* v)
{
    const QHeaderView* h = nullptr;
    if (auto* strom = qobject_cast<const QTreeView*>(v))
        h = strom->header();
    else if (auto* tabulka = qobject_cast<const QTableView*>(v))
        h = tabulka->horizontalHeader();
    return h && !h->isHidden() ? h : nullptr;
}

void Pohled(const QAbstractItemView* v, QStringList& nalezy)
{
    const QAbstractItemModel* model = v->model();
    if (!model || !v->itemDelegate() || v->viewport()->width() <= 0)
        return;
    const QRect viditelne = v->viewport()->rect();
    // A plain list that scrolls sideways shows each row whole as it is scrolled to; columns under a
    // header are read side by side, so one running past the edge is cut.
    const bool poOkraj = HlavickaSloupcu(v) && v->isVisible();
    std::function<void(const QModelIndex&)> projdi = [&](const QModelIndex& rodic) {
        const int radku = model->rowCount(rodic);
        for (int r = 0; r < radku; ++r)
            for (int c = 0; c < model->columnCount(rodic); ++c) {
                const QModelIndex i = model->index(r, c, rodic);
                const QRect bunka = v->visualRect(i);
                if (!bunka.isValid() || !bunka.intersects(viditelne))
                    continue;
                const QString text = i.data(Qt::DisplayRole).toString();
                if (c == 0 && model->hasChildren(i))
                    projdi(i);
                if (text.isEmpty())
                    continue;
                QStyleOptionViewItem opt;
                TPristupPohledu::Moznosti(v, &opt);
                opt.rect = bunka;
                const QSize potreba = v->itemDelegateForIndex(i)->sizeHint(opt, i);
                const QString napis = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
                if (potreba.width() > bunka.width()) {
                    nalezy << QStringLiteral("%1 \"%2\": elided, needs %3, has %4")
                                  .arg(Cesta(v), napis)
                                  .arg(potreba.width())
                                  .arg(bunka.width());
                } else if (poOkraj) {
                    const QVariant zarovnani = i.data(Qt::TextAlignmentRole);
                    const Qt::Alignment a = zarovnani.isValid() ? Qt::Alignment(zarovnani.toInt())
                                                                : Qt::AlignLeft | Qt::AlignVCenter;
                    if (PresahujeOkrajPohledu(potreba.width(), bunka, a, viditelne.right(), v->layoutDirection()))
                        nalezy << QStringLiteral("%1 \"%2\": runs past the view's edge, needs %3, shows %4")
                                      .arg(Cesta(v), napis)
                                      .arg(potreba.width())
                                      .arg(qMax(0, viditelne.right() + 1 - bunka.left()));
                }
            }
    };
    projdi(v->rootIndex());
}

} // namespace

QStringList TKontrolaOrezani::Zkontroluj(const QWidget* w)
{
    QStringList nalezy;
    if (auto* l = qobject_cast<const QLabel*>(w))
        Zakryti(w, l->text(), Label(l, nalezy), nalezy);
    else if (auto* c = qobject_cast<const QCheckBox*>(w))
        Zakryti(w, c->text(), Tlacitko(c, QStyle::SE_CheckBoxContents, nalezy), nalezy);
    else if (auto* r = qobject_cast<const QRadioButton*>(w))
        Zakryti(w, r->text(), Tlacitko(r, QStyle::SE_RadioButtonContents, nalezy), nalezy);
    else if (auto* b = qobject_cast<const QPushButton*>(w))
        Zakryti(w, b->text(), Tlacitko(b, QStyle::SE_PushButtonContents, nalezy), nalezy);
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        Zakryti(w, g->title(), Skupina(g, nalezy), nalezy);
    else if (auto* h = qobject_cast<const QHeaderView*>(w))
        Hlavicka(h, nalezy);
    else if (auto* v = qobject_cast<const QAbstractItemView*>(w))
        Pohled(v, nalezy);
    return nalezy;
}

int TKontrolaOrezani::SirkaTitulku(const QWidget* okno)
{
    const QString titulek = okno->windowTitle();
    if (titulek.isEmpty())
        return 0;
    // The window manager writes the title in a bold face about the size of the dialog font and
    // puts up to four square buttons beside it (menu, minimise, maximise, close), each about as
    // wide as the bar is tall; what is left for the title is elided in the middle.
    QFont tucne = okno->font();
    tucne.setBold(true);
    const QFontMetrics fm(tucne);
    const int tlacitko = fm.height() + 8;
    return fm.horizontalAdvance(titulek) + 4 * tlacitko + 2 * 8;
}

namespace {

// The title bar is the window manager's, drawn at the window's width.
void Titulek(const QWidget* okno, QStringList& nalezy)
{
    // Only dialogs: the main window's narrow forms (the vertical menu) are meant to be narrow.
    if (!okno->isWindow() || (okno->windowFlags() & Qt::FramelessWindowHint) || okno->windowType() != Qt::Dialog)
        return;
    const int potreba = TKontrolaOrezani::SirkaTitulku(okno);
    if (potreba > okno->width())
        nalezy << QStringLiteral("%1 title \"%2\": needs %3, has %4")
                      .arg(Cesta(okno), okno->windowTitle())
                      .arg(potreba)
                      .arg(okno->width());
}

} // namespace

QStringList TKontrolaOrezani::ZkontrolujOkno(const QWidget* okno)
{
    QStringList nalezy = Zkontroluj(okno);
    Titulek(okno, nalezy);
    for (const QWidget* w : okno->findChildren<QWidget*>())
        if (w->isVisibleTo(okno))
            nalezy += Zkontroluj(w);
    return nalezy;
}

void TKontrolaOrezani::Sleduj() { qApp->installEventFilter(this); }

bool TKontrolaOrezani::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // A header and an item view paint in their viewport, so they are checked when it paints.
        if (auto* v = qobject_cast<QAbstractItemView*>(w->parentWidget()); v && v->viewport() == w)
            w = v;
        QStringList nalezy = Zkontroluj(w);
        Titulek(w, nalezy);
        for (const QString& n : nalezy) {
            const QString radek = fMisto.isEmpty() ? n : fMisto + QStringLiteral(": ") + n;
            if (!fNalezy.contains(radek))
                fNalezy << radek;
        }
    }
    return QObject::eventFilter(o, e);
}
