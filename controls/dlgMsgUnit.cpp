#include "dlgMsgUnit.h"

#include "Dialogs.h"
#include "Graphics.h"
#include "RamecekOkna.h"
#include "SluzbaDialogu.h"
#include "UmisteniOken.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

namespace {

// The box's design sizes.
constexpr int kDesignWidth = 452;
constexpr int kDesignHeight = 86;
constexpr int kColumn = 47;
constexpr int kBorder = 8;
constexpr int kTextWidth = kDesignWidth - 2 * kColumn - 2 * kBorder; // 342
constexpr int kTextHeight = 35;
constexpr int kBottomRow = 35;
constexpr int kStripWidth = 322;
// Buttons never come closer than this to the box's edges.
constexpr int kButtonMargin = 4;

const char16_t* const kCaptions[] = {u"Upozornění", u"Chyba", u"Informace", u"Potvrzení"};

struct ButtonDef {
    const char16_t* caption;
    int left, width, result;
};
const std::vector<ButtonDef> kButtonSets[] = {
    {{u"OK", 123, 75, mrOk}},
    {{u"OK", 69, 75, mrOk}, {u"Storno", 178, 75, mrCancel}},
    {{u"&Ano", 69, 75, mrYes}, {u"&Ne", 178, 75, mrNo}},
    {{u"&Ano", 42, 68, mrYes}, {u"&Ne", 125, 71, mrNo}, {u"Storno", 210, 69, mrCancel}},
};

// The lines are broken before they are drawn (ShownLines), so drawing and measuring only centre them.
unsigned TextFormat() { return DT_CENTER | DT_NOPREFIX; }

// The text's lines as the box shows them: its own line breaks ("\r\n", "\n", a lone "\r"), and
// within a line a break at a word end where the next word would pass the width. A word wider
// than the width by itself (an address, a path, a parameter joined by "*") is broken where the
// width ends: a character cut at the box's edges would be lost to the reader.
QStringList ShownLines(const QFont& font, const QString& text, int width)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : t.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList own;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            own << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // The blanks at a break belong to neither line.
        for (qsizetype i = 0; i + 1 < own.size(); ++i)
            while (own[i].size() > 1 && own[i].back() == QLatin1Char(' '))
                own[i].chop(1);
        if (own.isEmpty())
            own << QString();
        lines << own;
    }
    return lines;
}

QFont BoxFont() { return TFont().ToQFont(); }

// A round sign with a letter (the left column) or a speech bubble with it (the right column).
void DrawSign(QPainter& p, const QColor& fill, const QString& letter, bool bubble)
{
    p.setPen(QPen(fill.darker(150), 1.5));
    p.setBrush(fill);
    if (bubble) {
        QPainterPath path;
        path.addRoundedRect(QRectF(1.5, 1.5, 31, 24), 7, 7);
        QPolygonF tail;
        tail << QPointF(8, 24) << QPointF(6, 32.5) << QPointF(16, 24);
        path.addPolygon(tail);
        p.drawPath(path.simplified());
    } else {
        p.drawEllipse(QRectF(1.5, 1.5, 31, 31));
    }
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(bubble ? 20 : 24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(bubble ? QRectF(0, 1, 34, 25) : QRectF(0, 0, 34, 34), Qt::AlignCenter, letter);
}

} // namespace

QPixmap DlgMsgPicture(TDlgMsgKind kind, bool rightColumn)
{
    QImage image(34, 34, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case dmkWarning: {
        QPainterPath triangle;
        triangle.moveTo(17, 2);
        triangle.lineTo(32.5, 30.5);
        triangle.lineTo(1.5, 30.5);
        triangle.closeSubpath();
        p.setPen(QPen(QColor(120, 90, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 210, 0));
        p.drawPath(triangle);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(15.5, 10, 3, 12), 1.5, 1.5);
        p.drawEllipse(QRectF(15.3, 24, 3.4, 3.4));
        break;
    }
    case dmkError: {
        p.setPen(QPen(QColor(130, 0, 0), 1.5));
        p.setBrush(QColor(220, 30, 30));
        p.drawEllipse(QRectF(1.5, 1.5, 31, 31));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(23, 23));
        p.drawLine(QPointF(23, 11), QPointF(11, 23));
        break;
    }
    case dmkInformation:
        DrawSign(p, QColor(30, 90, 210), QStringLiteral("i"), rightColumn);
        break;
    case dmkConfirmation:
        DrawSign(p, QColor(30, 150, 60), QStringLiteral("?"), rightColumn);
        break;
    }
    p.end();
    return QPixmap::fromImage(image);
}

namespace {

// A button's underlined letter answers with that button, with or without Alt, as in the system's
// own message boxes ("n" answers "Ne"): the key reaches the box from the focused button.
class TPismenaTlacitek : public QObject {
public:
    explicit TPismenaTlacitek(TdlgMsg* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers others =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier);
        const QString typed = key->text().toLower();
        if (others != Qt::NoModifier || typed.size() != 1 || !typed.at(0).isLetterOrNumber())
            return false;
        for (QPushButton* b : m_box->VisibleButtons()) {
            const QString caption = b->text();
            const qsizetype amp = caption.indexOf(u'&');
            if (amp >= 0 && amp + 1 < caption.size() && caption.at(amp + 1).toLower() == typed.at(0)) {
                b->click();
                return true;
            }
        }
        return false;
    }

private:
    TdlgMsg* m_box;
};

} // namespace

// The text's shown lines, each centred, the block centred down the area, drawn as the box
// measures it.
class TdlgMsg::TTextLabel : public QWidget {
public:
    using QWidget::QWidget;
    QString text;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QRect bounds = CalcTextRect(font(), text, rect(), TextFormat());
        QRect r(0, (height() - bounds.height()) / 2, width(), bounds.height());
        DrawText(p, text, r, TextFormat());
    }
};

TdlgMsg::TdlgMsg(QWidget* parent)
    : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    // In the middle of the screen; the owner only keeps the box above it.
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setFont(BoxFont());
    setModal(true);

    m_leftImage = new QLabel(this);
    m_rightImage = new QLabel(this);
    m_panelText = new QWidget(this);
    m_lblText = new TTextLabel(m_panelText);
    m_lblText->setObjectName(QStringLiteral("lblText"));
    m_spacerLeft = new QWidget(this);
    m_buttonStrip = new QWidget(this);
    m_spacerRight = new QWidget(this);

    for (int set = 0; set < 4; ++set)
        for (const ButtonDef& def : kButtonSets[set]) {
            auto* button = new QPushButton(QString::fromUtf16(def.caption), m_buttonStrip);
            button->setGeometry(def.left, 5, def.width, 25);
            button->hide();
            const int result = def.result;
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            m_sets[set].push_back(button);
        }
    auto* pismena = new TPismenaTlacitek(this);
    installEventFilter(pismena);
    for (const auto& set : m_sets)
        for (QPushButton* button : set)
            button->installEventFilter(pismena);
    Layout();
}

void TdlgMsg::SetKind(int kind)
{
    if (kind < dmkWarning || kind > dmkConfirmation)
        return;
    m_leftPicture = DlgMsgPicture(TDlgMsgKind(kind), false);
    m_rightPicture = DlgMsgPicture(TDlgMsgKind(kind), true);
    m_leftImage->setPixmap(m_leftPicture);
    m_rightImage->setPixmap(m_rightPicture);
    setWindowTitle(QString::fromUtf16(kCaptions[kind]));
}

void TdlgMsg::SetText(const QString& text)
{
    m_text = text;
    // The longest line without wrapping, then the height wrapped at that width (never wider
    // than the design's text area).
    const QFont f = font();
    int width = CalcTextRect(f, text, QRect(0, 0, 0, 0), TextFormat()).width();
    if (width >= kTextWidth)
        width = kTextWidth;
    m_lines = ShownLines(f, text, width);
    const QString shown = m_lines.join(QLatin1Char('\n'));
    const int height = CalcTextRect(f, shown, QRect(0, 0, width, 0), TextFormat()).height();
    m_measured = QSize(width, height);
    m_lblText->text = shown;
    m_textWidth = width;
    m_extraHeight = height > kTextHeight ? height - kTextHeight : 0;
    Layout();
}

void TdlgMsg::SetButtons(int buttons)
{
    m_buttonSet = buttons >= dmbOK && buttons <= dmbAnoNeStorno ? buttons : -1;
    for (int set = 0; set < 4; ++set)
        for (QPushButton* b : m_sets[set]) {
            b->setVisible(set == m_buttonSet);
            b->setDefault(false);
            b->setAutoDefault(set == m_buttonSet);
        }
    if (m_buttonSet >= 0) {
        m_sets[m_buttonSet].front()->setDefault(true);
        m_sets[m_buttonSet].front()->setFocus();
    }
    Layout();
}

std::vector<QPushButton*> TdlgMsg::VisibleButtons() const
{
    return m_buttonSet >= 0 ? m_sets[m_buttonSet] : std::vector<QPushButton*>{};
}

void TdlgMsg::Layout()
{
    int w = 2 * kColumn + 2 * kBorder + m_textWidth;
    // A short text would cut the ends of a wide button set; the box grows until they show.
    if (m_buttonSet >= 0) {
        const auto& specs = kButtonSets[m_buttonSet];
        const int minLeft = specs.front().left;
        const int maxRight = specs.back().left + specs.back().width;
        auto fits = [&](int width) {
            const int offset = (width - kStripWidth) / 2;
            return offset + minLeft >= kButtonMargin && offset + maxRight <= width - kButtonMargin;
        };
        while (!fits(w))
            ++w;
    }
    const int h = kDesignHeight + m_extraHeight;
    const int top = h - kBottomRow;
    m_leftImage->setGeometry(8, 7, 34, 34);
    m_rightImage->setGeometry(w - kColumn + 5, 7, 34, 34);
    m_panelText->setGeometry(kColumn, 0, w - 2 * kColumn, top);
    m_lblText->setGeometry(kBorder, kBorder, w - 2 * kColumn - 2 * kBorder, top - 2 * kBorder);
    const int spacer = (w - kStripWidth) / 2;
    m_spacerLeft->setGeometry(0, top, qMax(0, spacer), kBottomRow);
    m_buttonStrip->setGeometry(spacer, top, kStripWidth, kBottomRow);
    m_spacerRight->setGeometry(spacer + kStripWidth, top, qMax(0, spacer), kBottomRow);
    setFixedSize(w, h);
    m_lblText->update();
}

void TdlgMsg::reject() { done(mrCancel); }

void TdlgMsg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_buttonSet >= 0)
        m_sets[m_buttonSet].front()->setFocus();
}

int ShowDlgMsg(const QString& text, TDlgMsgKind kind, TDlgMsgButtons buttons)
{
    // Made on the heap: should its owner window go while the box waits, the owner takes the box
    // with it and the answer is "Storno".
    QPointer<TdlgMsg> box = new TdlgMsg(VlastnikDialogu());
    box->SetKind(kind);
    box->SetText(text);
    box->SetButtons(buttons);
    const int result = SluzbaDialogu().Spust(*box);
    if (!box)
        return mrCancel;
    delete box.data();
    return result;
}
