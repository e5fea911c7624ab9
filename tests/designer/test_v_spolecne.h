#pragma once
// What the tests of the component property dialogs share: components read from records made
// by the kinds' own writers, their records written back, and a dialog worked as a user would.
#include "KindFixtures.h"
#include "MessageCatcher.h"
#include "dlgSelectTextEffectsUnit.h"
#include "RecordFixtures.h"
#include "qxFiler.h"
#include "v_spolecne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vtest {

// The component read from a whole record (kind tag, entries, end of list).
template <typename K>
void Nacti(K& komponenta, const std::function<void(TqxWriter&)>& zaznam)
{
    fixtures::BytesReader in(fixtures::Write(zaznam));
    in.reader.ReadKomp();
    komponenta.NactiKomponentu(in.reader);
}

// The record the component's own writer makes.
template <typename K>
QByteArray Zaznam(const K& komponenta)
{
    return fixtures::Write([&](TqxWriter& w) { komponenta.UlozKomponentu(w); });
}

template <typename T = QWidget>
T* Najdi(QWidget& dialog, const char* jmeno)
{
    T* w = dialog.findChild<T*>(QLatin1String(jmeno));
    EXPECT_NE(w, nullptr) << jmeno;
    return w;
}

// Key events are made for ASCII only; other letters come as one input-method commit.
inline void Pis(QWidget* w, const QString& text)
{
    if (text.contains(QLatin1Char('\n'))) {
        const QStringList radky = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < radky.size(); ++i) {
            if (i > 0)
                QTest::keyClick(w, Qt::Key_Return);
            Pis(w, radky[i]);
        }
        return;
    }
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(w, text);
        return;
    }
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// The text typed into a line or a memo as the author types it, over what was there.
inline void Napis(QWidget& dialog, const char* jmeno, const QString& text)
{
    QWidget* w = Najdi(dialog, jmeno);
    if (!w)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        Pis(edit, text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
        Pis(memo, text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, text);
        spin->interpretText();
    }
}

inline void Klikni(QWidget& dialog, const char* jmeno)
{
    if (auto* b = Najdi<QAbstractButton>(dialog, jmeno))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(6, b->width() / 2), b->height() / 2));
}

// Clicks OK; the modal result when the dialog closed, 0 while it stays open. The messages it
// showed go to `zpravy`; without it none is expected.
inline int Potvrd(Tv_dialog_komponenty& dialog, QStringList* zpravy = nullptr)
{
    if (!dialog.isVisible())
        dialog.show();
    MessageCatcher catcher;
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    if (zpravy)
        *zpravy = catcher.Messages;
    else
        EXPECT_EQ(catcher.Messages, QStringList());
    return dialog.isVisible() ? 0 : dialog.result();
}

inline QString Fokus(QWidget& dialog)
{
    QWidget* f = dialog.focusWidget();
    // A cell editor or a spin's line stands for its field.
    while (f && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

inline QString Zalozka(Tv_dialog_komponenty& dialog)
{
    return dialog.PageControl1->currentWidget()->objectName();
}

// The tab header shows the page that is shown, and that page alone.
inline ::testing::AssertionResult ZalozkaSouhlasi(Tv_dialog_komponenty& dialog)
{
    QTabWidget* zalozky = dialog.PageControl1;
    if (zalozky->tabBar()->currentIndex() != zalozky->currentIndex())
        return ::testing::AssertionFailure() << "the header reads "
                                             << zalozky->tabText(zalozky->tabBar()->currentIndex()).toStdString()
                                             << " over " << zalozky->currentWidget()->objectName().toStdString();
    for (int i = 0; i < zalozky->count(); ++i)
        if (zalozky->widget(i)->isVisible() != (i == zalozky->currentIndex()))
            return ::testing::AssertionFailure() << zalozky->widget(i)->objectName().toStdString() << " shown "
                                                 << zalozky->widget(i)->isVisible();
    return ::testing::AssertionSuccess();
}

// The message boxes of one thing the author does, each closed with "OK" as it shows. A box that
// brings the next one without end would hold the test for ever: past a few in a row the
// property dialog is closed too, which ends such a loop, and the test fails on the count.
struct ZpravyKroku : FalesneDialogy {
    explicit ZpravyKroku(QDialog& dialog)
    {
        NaVybrany<TdlgMsg>([this, d = QPointer<QDialog>(&dialog)](TdlgMsg& box) {
            Zpravy.append(box.Text());
            ZavriPriSpusteni(box, mrOk);
            if (Zpravy.size() > 4 && d)
                QTimer::singleShot(0, d, &QDialog::reject);
            return true;
        });
    }
};

// One thing the author does in the dialog: at most one message, and the tab header true to the
// page shown after it. Gives the messages, joined by "|".
inline std::string KrokAutora(Tv_dialog_komponenty& dialog, const char* co, const std::function<void()>& udelej)
{
    ZpravyKroku zpravy(dialog);
    udelej();
    EXPECT_LE(zpravy.Zpravy.size(), 1) << co << ": " << zpravy.Zpravy.join(u'|').toStdString();
    if (dialog.isVisible()) {
        EXPECT_TRUE(ZalozkaSouhlasi(dialog)) << co;
    }
    return zpravy.Zpravy.join(u'|').toStdString();
}

// A click in the middle of the widget, or at the point given.
inline void KlikniNa(QWidget* w, QPoint kde = {})
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, kde.isNull() ? w->rect().center() : kde);
}

// A click on the tab of the page named so.
inline void KlikniNaZalozku(Tv_dialog_komponenty& dialog, QWidget* stranka)
{
    QTabBar* zahlavi = dialog.PageControl1->tabBar();
    KlikniNa(zahlavi, zahlavi->tabRect(dialog.PageControl1->indexOf(stranka)).center());
}

} // namespace vtest

namespace vtest {

// Where two records part: the idents before the first differing byte and the bytes there.
inline std::string Rozdil(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return {};
    QStringList pred = fixtures::Idents(a);
    return QStringLiteral("at %1 of %2/%3; idents %4; bytes %5 / %6")
        .arg(i)
        .arg(a.size())
        .arg(b.size())
        .arg(pred.join(QLatin1Char(',')))
        .arg(QString::fromLatin1(a.mid(i, 12).toHex(' ')), QString::fromLatin1(b.mid(i, 12).toHex(' ')))
        .toStdString();
}

} // namespace vtest

namespace vtest {

// The buttons of a group as the author sees them: each shows a picture and no letter, and names
// what it sets in its hint; no two pictures are alike. Returns the pictures in the given order.
inline std::vector<QImage> ObrazkyTlacitek(QWidget& dialog, const std::vector<std::pair<const char*, QString>>& tlacitka)
{
    std::vector<QImage> obrazky;
    for (const auto& [jmeno, tip] : tlacitka) {
        auto* b = Najdi<QAbstractButton>(dialog, jmeno);
        if (!b) {
            obrazky.emplace_back();
            continue;
        }
        EXPECT_EQ(b->toolTip(), tip) << jmeno;
        EXPECT_FALSE(b->icon().isNull()) << jmeno;
        EXPECT_TRUE(b->text().isEmpty()) << jmeno << " shows " << b->text().toStdString();
        obrazky.push_back(b->icon().pixmap(QSize(20, 20)).toImage());
    }
    for (size_t i = 0; i < obrazky.size(); ++i)
        for (size_t j = i + 1; j < obrazky.size(); ++j)
            EXPECT_NE(obrazky[i], obrazky[j]) << tlacitka[i].first << " looks like " << tlacitka[j].first;
    return obrazky;
}

// Where a picture's dark ink lies on average: the text lines of an alignment picture.
inline QPointF TeziskoInkoustu(const QImage& obrazek)
{
    double x = 0, y = 0;
    int n = 0;
    for (int r = 0; r < obrazek.height(); ++r)
        for (int c = 0; c < obrazek.width(); ++c) {
            const QColor k = obrazek.pixelColor(c, r);
            if (k.alpha() > 128 && k.lightness() < 80) {
                x += c;
                y += r;
                ++n;
            }
        }
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

} // namespace vtest
