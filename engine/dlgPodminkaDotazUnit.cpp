#include "dlgPodminkaDotazUnit.h"

#include "Dialogs.h"
#include "Graphics.h"
#include "SluzbaDialogu.h"
#include "UmisteniOken.h"
#include "b_utils.h"
#include "RamecekOkna.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QPainterPath>
#include <QRegion>
#include <QShowEvent>
#include <cmath>

namespace {

// The question-mark picture beside the question, drawn rather than loaded.
QPixmap questionPicture()
{
    QPixmap pm(34, 34);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(255, 255, 225));
    p.drawEllipse(QRectF(1.5, 1.5, 31, 31));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRect(0, 0, 34, 34), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

// The glyph of "Ano" (a check mark) or "Ne" (a crossed circle) in its two states: drawn in
// colour for the enabled button and greyed with a light shadow for the disabled one.
QIcon answerGlyph(bool yes)
{
    auto draw = [yes](bool enabled) {
        QPixmap pm(18, 18);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        auto shape = [&](const QColor& colour, QPointF offset) {
            QPen pen(colour, yes ? 2.6 : 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (yes) {
                p.drawPolyline(QPolygonF({QPointF(3, 9.5) + offset, QPointF(7, 13.5) + offset, QPointF(15, 4) + offset}));
            } else {
                p.drawEllipse(QRectF(3, 3, 12, 12).translated(offset));
                p.drawLine(QPointF(5, 13) + offset, QPointF(13, 5) + offset);
            }
        };
        if (enabled) {
            shape(yes ? QColor(0, 128, 0) : QColor(192, 0, 0), QPointF());
        } else {
            shape(Qt::white, QPointF(1, 1));
            shape(QColor(128, 128, 128), QPointF());
        }
        return pm;
    };
    QIcon icon;
    icon.addPixmap(draw(true), QIcon::Normal);
    icon.addPixmap(draw(false), QIcon::Disabled);
    return icon;
}

} // namespace

TdlgPodminkaDotaz::TdlgPodminkaDotaz(QWidget* owner) : QDialog(owner)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(372, 98);
    const QPixmap pic = questionPicture();
    auto* left = new QLabel(this);
    left->setPixmap(pic);
    left->setGeometry(8, 8, 34, 34);
    auto* right = new QLabel(this);
    right->setPixmap(pic);
    right->setGeometry(372 - 8 - 34, 8, 34, 34);
    m_question = new QLabel(this);
    m_question->setGeometry(54, 5, 265, 41);
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);
    m_question->setObjectName(QStringLiteral("Otazka"));
    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(6, 56, 361, 41);
    m_pages->setObjectName(QStringLiteral("Notebook"));
    // Centred on the screen, not over the page that asks: named before its first showing, so
    // that no other placement (the free one of a dialog without a rule) gets there first.
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);

    m_buttons.resize(5);
    auto* def = new QWidget;
    def->setObjectName(QStringLiteral("DefTlacitka"));
    m_buttons[0] = {makeButton(def, QStringLiteral("Ano"), 83, 75), makeButton(def, QStringLiteral("Ne"), 203, 75)};
    m_buttons[0][0]->setObjectName(QStringLiteral("Ano"));
    m_buttons[0][1]->setObjectName(QStringLiteral("Ne"));
    m_buttons[0][0]->setIcon(answerGlyph(true));
    m_buttons[0][1]->setIcon(answerGlyph(false));
    m_pages->addWidget(def);
    const int xs[5][4] = {{}, {138}, {60, 215}, {14, 137, 261}, {1, 92, 184, 276}};
    for (int n = 1; n <= 4; ++n) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("UzivTlacitka%1").arg(n));
        for (int i = 0; i < n; ++i)
            m_buttons[n].push_back(makeButton(page, QString(), xs[n][i], 85));
        m_pages->addWidget(page);
    }
}

QPushButton* TdlgPodminkaDotaz::makeButton(QWidget* page, const QString& caption, int x, int width)
{
    auto* b = new QPushButton(caption, page);
    b->setGeometry(x, 8, width, 25);
    // Enter answers with the focused button, as a push button does.
    b->setAutoDefault(true);
    b->setProperty("vysledek", QDialog::Rejected);
    connect(b, &QPushButton::clicked, this, [this, b] { done(b->property("vysledek").toInt()); });
    return b;
}

void TdlgPodminkaDotaz::Setup(const QString& parameter)
{
    m_parametr = parameter;
    QString question, kind;
    QStringList captions, flags;
    ParseQuestionCondition(parameter, question, kind, captions, flags);
    m_question->setText(question);
    auto flag = [&](int i) { return i < flags.size() && flags[i] == u"1"; };
    for (auto& page : m_buttons)
        for (QPushButton* b : page)
            b->setProperty("vysledek", QDialog::Rejected);
    if (kind == u"D") {
        m_pages->setCurrentIndex(0);
        for (int i = 0; i < 2; ++i)
            if (flag(i))
                m_buttons[0][i]->setProperty("vysledek", QDialog::Accepted);
    } else if (kind == u"U") {
        const int n = CountQuestionButtons(parameter);
        if (n >= 1 && n <= 4) {
            m_pages->setCurrentIndex(n);
            for (int i = 0; i < n; ++i) {
                m_buttons[n][i]->setText(captions[i]);
                if (flag(i))
                    m_buttons[n][i]->setProperty("vysledek", QDialog::Accepted);
            }
        }
    }
}

std::vector<QPushButton*> TdlgPodminkaDotaz::ActiveButtons() const { return m_buttons[m_pages->currentIndex()]; }

void TdlgPodminkaDotaz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const auto buttons = ActiveButtons();
    if (!buttons.empty())
        buttons.front()->setFocus();
}

bool TdlgPodminkaDotaz::Ask() { return SluzbaDialogu().Spust(*this) == QDialog::Accepted; }

// ---------------------------------------------------------------------------------------------

TfrmProzrazenaOdpoved::TfrmProzrazenaOdpoved(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput)
{
    // Its tip stands at the pointer and the balloon runs down and right of it: a move onto the
    // balloon must reach the component under it, which follows the mouse and hides the popup when
    // the mouse leaves it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(TFont().ToQFont());
}

void TfrmProzrazenaOdpoved::SetText(const QString& text)
{
    m_text = text;
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    const int w = qMax(r + L + bounds.width(), L + 2 * r) + 5;
    const int h = qMax(r * 4 / 3 + bounds.height(), r + 2 * T);
    resize(w, h);
    update();
}

QPolygon TfrmProzrazenaOdpoved::Outline(int W, int H) const
{
    // three points of a quarter circle of radius r around a centre, from angle a0 onwards
    auto arc = [](QPolygon& poly, double cx, double cy, double startDeg) {
        for (double a : {22.5, 45.0, 67.5}) {
            const double rad = (startDeg + a) * M_PI / 180.0;
            poly << QPoint(static_cast<int>(std::lround(cx + r * std::cos(rad))),
                           static_cast<int>(std::lround(cy - r * std::sin(rad))));
        }
    };
    QPolygon poly;
    poly << QPoint(0, 0);
    arc(poly, W - r, r, 0);     // top right: from the top edge towards the right edge
    std::reverse(poly.begin() + 1, poly.end());
    poly << QPoint(W, r) << QPoint(W, H - r);
    {
        QPolygon corner;
        arc(corner, W - r, H - r, 270); // bottom right
        std::reverse(corner.begin(), corner.end());
        for (const QPoint& p : corner)
            poly << p;
    }
    poly << QPoint(W - r, H) << QPoint(r + L, H);
    {
        QPolygon corner;
        arc(corner, r + L, H - r, 180); // bottom left, moved right by L
        std::reverse(corner.begin(), corner.end());
        for (const QPoint& p : corner)
            poly << p;
    }
    poly << QPoint(L, H - r) << QPoint(L, T) << QPoint(0, 0) << QPoint(0, 0);
    return poly;
}

void TfrmProzrazenaOdpoved::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setMask(QRegion(Outline(width(), height())));
}

void TfrmProzrazenaOdpoved::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(16776176));
    p.setPen(QPen(ToQColor(cl3DDkShadow), 2));
    p.drawPolyline(Outline(width(), height()));
    p.setPen(Qt::black);
    const QRect textRect = rect().adjusted(10 + L, 10, -10, -10);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, m_text);
}
