/*
 * Draws the program's picture and builds two windows around it: the frameless splash shown during
 * start-up and the fixed-size About dialog. Both place a version label over or under the picture
 * and are centred on the screen by the shared placement rule. The About dialog ends with the "OK"
 * result however it is closed.
 */
#include "frmSplashUnit.h"

#include "RamecekOkna.h"
#include "Texty.h"
#include "UmisteniOken.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QPixmap ObrazekProgramu(const QSize& velikost)
{
    // The pixmap starts with undefined contents; the gradient fill below covers all of it before
    // anything else is drawn.
    QPixmap pixmap(velikost);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, velikost.height());
    g.setColorAt(0, QColor(0x1c, 0x3f, 0x8f));
    g.setColorAt(1, QColor(0x6f, 0xa8, 0xdc));
    p.fillRect(pixmap.rect(), g);
    // Three test pages, fanned out.
    for (int i = 0; i < 3; ++i) {
        // save/restore keeps each page's translate and rotate from adding up onto the next page
        // and onto the title text drawn afterwards.
        p.save();
        p.translate(velikost.width() - 110 + i * 18, 40 + i * 10);
        p.rotate(-12 + i * 9);
        p.setPen(QPen(QColor(0x20, 0x30, 0x50), 1));
        p.setBrush(QColor(0xfa, 0xfa, 0xf2));
        p.drawRoundedRect(QRectF(0, 0, 60, 78), 4, 4);
        p.setPen(QPen(QColor(0x90, 0xa0, 0xb8), 2));
        // The fourth line ends at x 30 rather than 52, so it is drawn shorter than the others.
        for (int r = 0; r < 4; ++r)
            p.drawLine(QPointF(8, 14 + r * 12), QPointF(r == 3 ? 30 : 52, 14 + r * 12));
        p.setBrush(QColor(0x3c, 0xb0, 0x4c));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(44, 64), 6, 6);
        p.restore();
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(42);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(18, 24, velikost.width() - 36, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quilora"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(20, 84, velikost.width() - 40, 20), Qt::AlignLeft | Qt::AlignVCenter, Texty::sSystemProTvorbuTestu);
    return pixmap;
}

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Disabled, the splash ignores clicks and keys.
    setEnabled(false);
    // The size has to be fixed before the picture is made, because the picture is drawn at size()
    // and the label fills rect().
    setFixedSize(310, 238);
    auto* obrazek = new QLabel(this);
    obrazek->setObjectName(QStringLiteral("Obrazek"));
    obrazek->setPixmap(ObrazekProgramu(size()));
    obrazek->setGeometry(rect());
    m_verze = new QLabel(QStringLiteral("Verze 4.XX"), this);
    m_verze->setObjectName(QStringLiteral("lblVerze"));
    m_verze->setAlignment(Qt::AlignCenter);
    m_verze->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The label spans the full width at y 150, on top of the picture.
    m_verze->setGeometry(0, 150, width(), 20);
    m_verze->setText(Texty::sVerze);
    auto* radek = new QLabel(QStringLiteral("Spouštím editor testů…"), this);
    radek->setObjectName(QStringLiteral("lblRadek"));
    radek->setAlignment(Qt::AlignCenter);
    radek->setStyleSheet(QStringLiteral("color: white;"));
    radek->setGeometry(0, 200, width(), 20);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
}

TdlgAbout::TdlgAbout(QWidget* parent) : QDialog(parent)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(Texty::sOProgramu);
    setFixedSize(300, 300);
    auto* layout = new QVBoxLayout(this);
    auto* obrazek = new QLabel(this);
    // 276 wide leaves room for the layout's margins inside the 300-wide dialog.
    obrazek->setPixmap(ObrazekProgramu(QSize(276, 150)));
    layout->addWidget(obrazek);
    m_verze = new QLabel(QStringLiteral("Verze 4.XX"), this);
    m_verze->setObjectName(QStringLiteral("lblVerze"));
    m_verze->setText(Texty::sVerze);
    m_verze->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_verze);
    auto* text = new QLabel(Texty::sSystemProTvorbuTestu, this);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TdlgAbout::reject()
{
    // Esc and the close button go through reject, so the dialog's result is always Accepted.
    done(QDialog::Accepted);
}
