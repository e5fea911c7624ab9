#pragma once
// Drives the editor as an author does: its actions through their keys and menus, the palette and
// the design pages through mouse clicks, and each modal dialog, as the dialog service hands it to
// the scenario's fake, answered once it runs by typing into its fields and pressing its buttons.
// Widgets are found by their object names.
#include "../designer/test_v_spolecne.h"
#include "FalesneDialogy.h"
#include "SluzbaDialogu.h"
#include "dlgMsgUnit.h"

#include "Akce.h"
#include "MenuSestaveniAkce.h"
#include "dlgEditaceAkceUnit.h"
#include "dlgVstupUnit.h"
#include "frmEditacePrechoduUnit.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "frmMainUnit.h"
#include "qxToolButtonEx.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace e2e {

using vtest::Pis;

// The dialogs of a scenario: every message box is recorded and closed with OK; a dialog that no
// step awaits fails the test and closes with Storno, so no step waits for a user.
class DialogyScenare : public FalesneDialogy {
public:
    DialogyScenare()
    {
        ZachytavejZpravy();
        NaVybrany<QDialog>([](QDialog& d) {
            if (dynamic_cast<TdlgMsg*>(&d) || dynamic_cast<QMessageBox*>(&d))
                return false;
            ADD_FAILURE() << "a dialog no step awaited: " << d.metaObject()->className() << " '"
                          << d.windowTitle().toStdString() << "'";
            ZavriPriSpusteni(d, QDialog::Rejected);
            return true;
        });
    }
};

// The scenario's dialogs, in force while its editor lives.
inline FalesneDialogy& Dialogy()
{
    auto* dialogy = dynamic_cast<DialogyScenare*>(&SluzbaDialogu());
    if (!dialogy) {
        ADD_FAILURE() << "the scenario's dialogs are not in force";
        std::abort();
    }
    return *dialogy;
}

// One dialog awaited: whether it came, and whether it is awaited no more.
struct CekanyDialog {
    bool Zodpovezen = false;
    bool Zrusen = false;
};

// The next dialog of class T (whose title begins with `titulek`, when given) is answered by
// `krok` once it runs, with the keyboard, as the author answering it; a step that leaves it open
// fails the test and the dialog closes with Storno. Later dialogs pass this answer by, and so do
// all once the returned state is cancelled.
template <class T>
std::shared_ptr<CekanyDialog> Odpovez(std::function<void(T&)> krok, const std::string& popis = {},
                                      const QString& titulek = QString())
{
    auto stav = std::make_shared<CekanyDialog>();
    Dialogy().NaVybrany<T>([stav, krok = std::move(krok), popis, titulek](T& d) {
        if (stav->Zodpovezen || stav->Zrusen || !d.windowTitle().startsWith(titulek))
            return false;
        stav->Zodpovezen = true;
        FalesneDialogy::PriSpusteni(d, [&d, krok, popis] {
            QPointer<T> dialog(&d);
            // The dialog has the keyboard, as a shown modal dialog has it on a desktop.
            d.activateWindow();
            QApplication::setActiveWindow(&d);
            krok(d);
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the step left " << T::staticMetaObject.className() << " open " << popis;
                dialog->reject();
            }
        });
        return true;
    });
    return stav;
}

// Fails the test when the awaited dialog has not run by now or within 10 s, naming the windows
// shown instead, and awaits it no more.
inline void OverOdpoved(CekanyDialog& stav, const char* trida, const std::string& popis)
{
    if (stav.Zodpovezen || QTest::qWaitFor([&stav] { return stav.Zodpovezen; }, 10000))
        return;
    stav.Zrusen = true;
    QStringList okna;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            okna << QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
    ADD_FAILURE() << "no dialog " << trida << " " << popis << "; shown: " << okna.join(u' ').toStdString();
}

// `akce` opens a dialog of class T, which `krok` answers as in Odpovez; a dialog that does not
// run fails the test.
template <class T>
void Otevre(const std::function<void()>& akce, std::function<void(T&)> krok, const std::string& popis = {})
{
    auto stav = Odpovez<T>(std::move(krok), popis);
    akce();
    OverOdpoved(*stav, T::staticMetaObject.className(), popis);
}

template <class T = QWidget>
T* Najdi(QWidget& kde, const QString& jmeno)
{
    T* w = kde.findChild<T*>(jmeno);
    EXPECT_NE(w, nullptr) << jmeno.toStdString();
    return w;
}

inline void Klikni(QWidget* w)
{
    if (w)
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(6, w->width() / 2), w->height() / 2));
}
inline void Klikni(QWidget& kde, const QString& jmeno) { Klikni(Najdi<QWidget>(kde, jmeno)); }

// Over what the field held, as the author selects it all and types.
inline void Napis(QWidget& kde, const QString& jmeno, const QString& text)
{
    vtest::Napis(kde, jmeno.toLatin1().constData(), text);
}

// The tab of a dialog's page control in front, clicked on its tab.
inline void NaZalozku(QWidget& kde, const QString& jmeno)
{
    QWidget* tab = kde.findChild<QWidget*>(jmeno);
    ASSERT_NE(tab, nullptr) << jmeno.toStdString();
    for (QTabWidget* tabs = nullptr; !tabs && tab;) {
        for (QWidget* w = tab->parentWidget(); w && !tabs; w = w->parentWidget())
            tabs = qobject_cast<QTabWidget*>(w);
        ASSERT_NE(tabs, nullptr);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(tab)).center());
        QCoreApplication::sendPostedEvents();
    }
}

// A toolbar command pressed on its button (triggered directly when no toolbar shows it).
inline void KlikniNaAkci(QAction* akce)
{
    ASSERT_NE(akce, nullptr);
    for (QObject* o : akce->associatedObjects())
        if (auto* lista = qobject_cast<QToolBar*>(o))
            if (QWidget* tlacitko = lista->widgetForAction(akce); tlacitko && tlacitko->isVisible()) {
                QTest::mouseClick(tlacitko, Qt::LeftButton);
                return;
            }
    akce->trigger();
}

// The item of a combo chosen, as from its drop-down list.
inline void Vyber(QComboBox* combo, const QVariant& data)
{
    ASSERT_NE(combo, nullptr);
    const int i = combo->findData(data);
    ASSERT_GE(i, 0) << data.toString().toStdString();
    combo->setCurrentIndex(i);
}

// ---------------------------------------------------------------- the action list of a dialog

// The action editor on a property dialog's "Akce" tab, worked through its toolbar and tree.
struct SeznamAkci {
    QWidget& Dialog;
    TAkceEditor* Editor;

    explicit SeznamAkci(QWidget& dialog, const QString& zalozka = QStringLiteral("tabAkce"))
        : Dialog(dialog), Editor(nullptr)
    {
        NaZalozku(dialog, zalozka);
        Editor = dialog.findChild<TAkceEditor*>();
        EXPECT_NE(Editor, nullptr);
    }
    // A click on the node at a position of the flattened list.
    void VyberUzel(int pozice)
    {
        TStromAkci* strom = Editor->Strom();
        QModelIndex index = Editor->Model().IndexPozice(pozice);
        ASSERT_TRUE(index.isValid()) << pozice;
        strom->scrollTo(index);
        QTest::mouseClick(strom->viewport(), Qt::LeftButton, {}, strom->visualRect(index).center());
        ASSERT_EQ(strom->Aktualni(), pozice);
    }
    // "Přidat akci": the action dialog with the code chosen, filled by `vyplnit`, then OK.
    void PridejAkci(const QString& kod, const std::function<void(QWidget&)>& vyplnit)
    {
        Otevre<TdlgEditaceAkce>([this] { KlikniNaAkci(Editor->Akce(QStringLiteral("Action_PridejAkci"))); },
                                [kod, vyplnit](TdlgEditaceAkce& d) {
                                    Vyber(d.findChild<QComboBox*>(QStringLiteral("edtAkce")), kod);
                                    if (vyplnit)
                                        vyplnit(d);
                                    Klikni(d, QStringLiteral("OKBtn"));
                                },
                                kod.toStdString());
    }
    // "Přidat akci", then "Sestavit akci": the item of the building menu chosen, its prompt (when
    // `napsat` is given) answered, and the action it built accepted.
    void PridejAkciZMenu(const QString& polozka, const QString& napsat = QString())
    {
        Otevre<TdlgEditaceAkce>(
            [this] { KlikniNaAkci(Editor->Akce(QStringLiteral("Action_PridejAkci"))); },
            [polozka, napsat](TdlgEditaceAkce& d) {
                const auto sestav = [&d, &polozka] {
                    Klikni(d, QStringLiteral("btnSestavitAkci"));
                    QAction* a = NajdiPolozkuMenu(MenuSestaveniAkce(), polozka);
                    ASSERT_NE(a, nullptr) << polozka.toStdString();
                    a->trigger();
                };
                if (napsat.isNull())
                    sestav();
                else
                    Otevre<TdlgVstup>(sestav, [napsat](TdlgVstup& v) {
                        v.Edit()->selectAll();
                        Pis(v.Edit(), napsat);
                        Klikni(v, QStringLiteral("OKBtn"));
                    }, "prompt");
                Klikni(d, QStringLiteral("OKBtn"));
            },
            polozka.toStdString());
    }
    // A new condition or loop from the toolbar, its dialog filled by `vyplnit`, then OK.
    template <class Dialog>
    void PridejStrukturu(const char* akce, std::function<void(Dialog&)> vyplnit)
    {
        Otevre<Dialog>([this, akce] { KlikniNaAkci(Editor->Akce(QString::fromLatin1(akce))); },
                       [vyplnit](Dialog& d) {
                           vyplnit(d);
                           Klikni(d, QStringLiteral("OKBtn"));
                       },
                       akce);
    }
    void PridejAkci(const QString& kod, const QString& pole, const QString& text)
    {
        PridejAkci(kod, [pole, text](QWidget& d) { Napis(d, pole, text); });
    }
    QString Tvar() const
    {
        TAkceList l;
        Editor->UlozStromAkci(l);
        QStringList kusy;
        for (const auto& a : l)
            kusy << QString::number(a->Uroven) + a->Kod + (a->Parametr.isEmpty() ? QString() : u':' + a->Parametr);
        return kusy.join(QStringLiteral(" | "));
    }
};

// ---------------------------------------------------------------- the transition window

// The modal transition editor, worked by drags from its palette onto its grid.
struct OknoPrechodu {
    TfrmEditacePrechodu& Okno;

    QWidget* Viewport() const { return Okno.GridPrechody->viewport(); }
    QPoint Stred(int sloupec, int radek) const
    {
        return Okno.GridPrechody->visualRect(Okno.GridPrechody->model()->index(radek, sloupec)).center();
    }
    // Pressed on the source, moved past the drag distance, moved over the cell and dropped there.
    void Pretahni(QWidget* zdroj, QPoint odkud, int sloupec, int radek)
    {
        QTest::mousePress(zdroj, Qt::LeftButton, {}, odkud);
        QTest::mouseMove(zdroj, odkud + QPoint(QApplication::startDragDistance() + 3, 0));
        QTest::mouseMove(Viewport(), Stred(sloupec, radek));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Stred(sloupec, radek));
    }
    // A page chosen in the palette's list, then its box dragged to the cell.
    void Stranka(const QString& jmeno, int sloupec, int radek)
    {
        Okno.edtNormalniStranka->setCurrentText(jmeno);
        Pretahni(Okno.Paleta[dzStranka], QPoint(20, 10), sloupec, radek);
    }
    void Znacka(TDruhZnacky druh, int sloupec, int radek) { Pretahni(Okno.Paleta[druh], QPoint(20, 10), sloupec, radek); }
    QStringList Radky() const
    {
        QStringList r;
        int c = 0, n = 0;
        Okno.UlozDefiniciPrechodu(r, c, n);
        return r;
    }
};

// ---------------------------------------------------------------- the editor

class Editor {
public:
    Editor() : m_okno(std::make_unique<TfrmMain>(Slozka.path(), QStringList{}))
    {
        QSignalSpy nacteno(m_okno.get(), &TfrmMain::ProstrediNacteno);
        m_okno->show();
        EXPECT_TRUE(nacteno.wait(5000));
    }
    ~Editor()
    {
        m_okno->AktivniStranka = nullptr;
        m_okno->ZavriTestBezDotazu();
        m_okno.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    TfrmMain& Okno() { return *m_okno; }
    QAction* A(const char* jmeno) const
    {
        QAction* a = m_okno->Akce(QString::fromLatin1(jmeno));
        EXPECT_NE(a, nullptr) << jmeno;
        return a;
    }
    // A key pressed in the main window, as the author uses a shortcut.
    void Klavesa(QKeySequence klavesa)
    {
        m_okno->activateWindow();
        QApplication::setActiveWindow(m_okno.get());
        QTest::keySequence(m_okno.get(), klavesa);
    }
    // An item of the main menu, chosen through the menu the author opens.
    void Menu(const char* akce)
    {
        QAction* a = A(akce);
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << akce;
        a->trigger();
    }
    TdesignStranka* Stranka(const QString& jmeno) const { return m_okno->NajdiStranku(jmeno); }
    // The page becomes the active one as when the author clicks into its window.
    void Aktivuj(TdesignStranka* s)
    {
        ASSERT_NE(s, nullptr);
        s->show();
        s->raise();
        s->activateWindow();
        QApplication::setActiveWindow(s);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_okno->AktivniStranka, s);
    }
    // A palette button pressed, then a click on the page places the component there.
    QWidget* Umisti(TdesignStranka* s, const char* tlacitko, QPoint kde)
    {
        Aktivuj(s);
        auto* b = m_okno->findChild<TqxToolButtonEx*>(QString::fromLatin1(tlacitko));
        EXPECT_NE(b, nullptr) << tlacitko;
        if (!b)
            return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(s->Selector, Qt::LeftButton, Qt::NoModifier, kde);
        return s->Selector->SelectedControl;
    }
    // A double click at a point of the page opens the property dialog of what is there (the
    // page itself on an empty spot); `uprav` fills it and presses OK.
    template <class Dialog>
    void Vlastnosti(TdesignStranka* s, QPoint kde, std::function<void(Dialog&)> uprav)
    {
        Aktivuj(s);
        Otevre<Dialog>(
            [s, kde] {
                QTest::mouseClick(s->Selector, Qt::LeftButton, Qt::NoModifier, kde);
                QTest::mouseDClick(s->Selector, Qt::LeftButton, Qt::NoModifier, kde);
            },
            [uprav](Dialog& d) {
                uprav(d);
                if (d.isVisible())
                    Klikni(d, QStringLiteral("OKBtn"));
            });
    }

    // First, so that it is in force for all the window does and goes after it.
    DialogyScenare Dialogy;
    QTemporaryDir Slozka;

private:
    std::unique_ptr<TfrmMain> m_okno;
};

} // namespace e2e
