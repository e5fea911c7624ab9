#pragma once
// What the tests of the property dialogs share: message boxes, colour and font choices answered
// without a user, and a record as its kind's writer gives it.
#include "MessageCatcher.h"
#include "RecordFixtures.h"
#include "dlgSelectTextEffectsUnit.h"
#include "v_spolecne.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <optional>

struct VlastnostiFixture {
    VlastnostiFixture()
    {
        Zpravy.NaBarvu = [this](TColor& c, QWidget*) {
            if (!Barva)
                return false;
            c = *Barva;
            return true;
        };
        Zpravy.NaPismo = [this](TFont& f, QWidget*) {
            if (!Pismo)
                return false;
            f = *Pismo;
            return true;
        };
    }
    VlastnostiFixture(const VlastnostiFixture&) = delete;
    VlastnostiFixture& operator=(const VlastnostiFixture&) = delete;

    // What the colour and font dialogs answer; none = Storno.
    std::optional<TColor> Barva;
    std::optional<TFont> Pismo;
    // Answers the message boxes and the colour and font choosers.
    MessageCatcher Zpravy;
};

// A child of the dialog by its object name; the test fails when it is missing.
template <class T> T* Dite(QWidget& dialog, const char* jmeno)
{
    T* w = dialog.findChild<T*>(QString::fromLatin1(jmeno));
    if (!w)
        ADD_FAILURE() << "no " << jmeno;
    return w;
}

// The tab in front, by its object name.
inline QString AktualniZalozka(QWidget& dialog)
{
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    return tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
}

// Replaces a field's text as a user would: select all, type.
inline void Napis(QWidget* pole, const QString& text)
{
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pole, Qt::Key_Delete);
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    // QTest types only the keys of a US keyboard; other letters arrive as an input method would.
    if (auto* radek = qobject_cast<QLineEdit*>(pole); radek && !ascii)
        radek->insert(text);
    else
        QTest::keyClicks(pole, text);
}

// Brings a tab to the front as the author would, by clicking its tab.
inline void NaZalozku(QWidget& dialog, const char* jmeno)
{
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QWidget* tab = dialog.findChild<QWidget*>(QString::fromLatin1(jmeno));
    ASSERT_TRUE(tabs && tab);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(tab)).center());
    // The tab lays its widgets out once it is shown.
    QCoreApplication::sendPostedEvents();
}

// Opens the dialog (made with `argumenty`, such as the editor core of the page dialog) on the
// component, lets `uprav` act on it as a user would, presses OK; true when the dialog accepted.
template <class Dialog, class Komponenta, class... Argumenty>
bool OtevriAOK(Komponenta& k, const std::function<void(Dialog&)>& uprav = {}, Argumenty&... argumenty)
{
    Dialog dlg(argumenty...);
    dlg.NactiVlastnosti(&k);
    dlg.show();
    if (uprav)
        uprav(dlg);
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    return dlg.result() == QDialog::Accepted;
}
