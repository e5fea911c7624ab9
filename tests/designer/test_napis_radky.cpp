// A label that sizes itself to a caption of several lines shows every pixel of its last line, the
// descenders too, on the design page as in the player.
#include "../engine/BehTestu.h"
#include "DesignFixtures.h"
#include "JadroBezOkna.h"
#include "TestFixtures.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TPripadNapisu {
    const char* jmeno;
    const char16_t* text;
    const char* pismo;
    int velikost;
};
// Captions whose last line reaches below the baseline (ý, j, p, g), in the fonts of the pages.
const TPripadNapisu kNapisy[] = {
    {"DvaArial", u"Výjezd\r\npopojeď", "Arial", 12},
    {"TriArial", u"jaký\r\nje\r\npyj", "Arial", 16},
    {"DvaTimes", u"Ypsilon\npřípojky", "Times New Roman", 14},
    {"TriSansSerif", u"Jáj\r\ngyp\r\nýpsj", "MS Sans Serif", 8},
};

TFont PismoNapisu(const TPripadNapisu& c)
{
    TFont f = TStrankaData().Font;
    f.Name = QString::fromLatin1(c.pismo);
    f.Size = c.velikost;
    return f;
}

// The rows of the caption's black pixels when it is drawn in a rectangle that cuts nothing, in
// the label's own font and pen.
QVector<int> InkoustVzoru(const TPripadNapisu& c)
{
    QFont font = PismoNapisu(c).ToQFont();
    font.setStyleStrategy(QFont::NoAntialias);
    QImage img(600, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        QString lines = QString::fromUtf16(c.text);
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic, lines);
    }
    QVector<int> rows(img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            rows[y] += img.pixel(x, y) == qRgb(0, 0, 0);
    return rows;
}

// The same rows inside the label's bounds on a picture of its page (black is the label's ink).
QVector<int> InkoustNaStrance(const QImage& page, const QRect& bounds)
{
    QVector<int> rows(300);
    for (int y = bounds.top(); y <= bounds.bottom() && y < page.height(); ++y)
        for (int x = bounds.left(); x <= bounds.right() && x < page.width(); ++x)
            rows[y - bounds.top()] += page.pixel(x, y) == qRgb(0, 0, 0);
    return rows;
}

int PosledniRadekInkoustu(const QVector<int>& rows)
{
    for (int y = int(rows.size()) - 1; y >= 0; --y)
        if (rows[y] > 0)
            return y;
    return -1;
}

fixtures::Page StrankaNapisu()
{
    fixtures::Page p;
    p.Name = QStringLiteral("uvod");
    p.Data.Color = clWhite;
    p.Data.Width = 500;
    p.Data.Height = 480;
    int top = 10;
    for (const TPripadNapisu& c : kNapisy) {
        fixtures::Label l;
        l.Name = QString::fromLatin1(c.jmeno);
        l.Text = QString::fromUtf16(c.text);
        l.Font = PismoNapisu(c);
        l.Top = top;
        p.Components.push_back(fixtures::LabelRecord(l));
        top += 100;
    }
    return p;
}

void PorovnejNapisy(const char* kde, const QImage& page, const QMap<QString, QRect>& labels)
{
    bool svislaMezera = false;
    for (const TPripadNapisu& c : kNapisy) {
        SCOPED_TRACE(std::string(kde) + " " + c.jmeno);
        QFont font = PismoNapisu(c).ToQFont();
        svislaMezera |= QFontMetrics(font).leading() > 0;
        const QRect bounds = labels.value(QString::fromLatin1(c.jmeno));
        ASSERT_FALSE(bounds.isEmpty());
        const QVector<int> vzor = InkoustVzoru(c), radky = InkoustNaStrance(page, bounds);
        ASSERT_GT(PosledniRadekInkoustu(vzor), 0);
        EXPECT_LT(PosledniRadekInkoustu(vzor), bounds.height()) << "the label is high enough for its last descender";
        EXPECT_EQ(PosledniRadekInkoustu(radky), PosledniRadekInkoustu(vzor)) << "the last line's descenders are drawn";
        EXPECT_EQ(radky.mid(0, bounds.height()), vzor.mid(0, bounds.height())) << "no row of the caption is cut";
    }
    // The fault shows only where a font's line spacing exceeds its height.
    EXPECT_TRUE(svislaMezera) << "no font of the table has a leading: the table shows nothing";
}

} // namespace

TEST(NapisVeViceRadcich, TheLastLinesDescendersShowOnTheDesignPageAndInThePlayer)
{
    const fixtures::Page p = StrankaNapisu();

    {
        TJadroBezOkna jadro;
        TdesignStranka page{jadro};
        designfix::Nacti(page, fixtures::PageRecord(p));
        QMap<QString, QRect> labels;
        for (const TPripadNapisu& c : kNapisy)
            if (auto* l = page.findChild<QWidget*>(QString::fromLatin1(c.jmeno)))
                labels.insert(l->objectName(), l->geometry());
        QPixmap pm;
        page.VytvorNahled(pm, false); // the page without grid dots and selection
        PorovnejNapisy("design page", pm.toImage(), labels);
    }

    QTemporaryDir dir;
    fixtures::Test t;
    t.Pages.push_back(p);
    t.Transitions = {QStringLiteral("0,0,S,uvod,-1,-1"), QStringLiteral("1,0,E,,-1,-1")};
    const QString path = fixtures::WriteTst(t, dir.path(), QStringLiteral("test"));
    BehTestu beh;
    beh.Spust(path, {[&] {
                  TrtStranka* s = beh.Stranka();
                  ASSERT_NE(s, nullptr);
                  QMap<QString, QRect> labels;
                  for (const TPripadNapisu& c : kNapisy)
                      if (TrtLabel* l = beh.Napis(QString::fromLatin1(c.jmeno))) {
                          l->grab(); // the substitution runs when the label first paints
                          labels.insert(l->objectName(), l->geometry());
                      }
                  PorovnejNapisy("player", s->grab().toImage(), labels);
              }});
}
