// The question about moving a page that is placed automatically (or by the master page) follows
// the author's moves and nothing else, on a real X display with a window manager (Xvfb and
// openbox; twm and i3, which tell no frame's widths, below): one question for each move the author makes (a drag, the window manager's move at the
// author's request, to a new point or to one used before), none for the program's own placing,
// another frame given in the page dialog, or the window manager killed and started again; after
// "Ne" the page stands at its automatic place and the test is not changed.
#include "FakeEditorContext.h"
#include "JadroBezOkna.h"
#include "VlastnostiFixtures.h"
#include "../player/PlayerFixtures.h"

#include "DockableFormUnit.h"
#include "FalesneDialogy.h"
#include "TazeniMysi.h"
#include "UmisteniOken.h"
#include "Texty.h"
#include "b_IO.h"
#include "d_stranka.h"
#include "v_stranka.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

const char* const kDitePresunu = "QUILORA_PRESUN_STRANKY_NA_DISPLEJI";

QString spust(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString id(const QWidget& w) { return QString::number(w.winId()); }

// The window's client area on the screen, as the X server has it.
QPoint klient(const QWidget& w)
{
    const QString info = spust(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id(w)});
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    return QPoint(hodnota("Absolute upper-left X"), hodnota("Absolute upper-left Y"));
}

QMargins okraje(const QWidget& w)
{
    const QList<qint64> o =
        fixtures::VlastnostOkna(QProcessEnvironment::systemEnvironment(), id(w), QStringLiteral("_NET_FRAME_EXTENTS"));
    return o.size() == 4 ? QMargins(int(o[0]), int(o[2]), int(o[1]), int(o[3])) : QMargins();
}

// The window's outer corner: its frame's, or its own without a frame.
QPoint roh(const QWidget& w)
{
    const QMargins m = okraje(w);
    return klient(w) - QPoint(m.left(), m.top());
}

// Where a centred page's outer corner belongs on this screen, with the frame it has now.
QPoint stred(const QWidget& w)
{
    const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
    const QSize vnejsi = w.size().grownBy(okraje(w));
    return QPoint((obrazovka.width() - vnejsi.width()) / 2, (obrazovka.height() - vnejsi.height()) / 2);
}

QString xy(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

// Waits (20 s at most) until the condition holds and still holds a moment later.
bool cekej(const std::function<bool()>& podminka)
{
    QElapsedTimer hodiny;
    hodiny.start();
    while (hodiny.elapsed() < 20000) {
        if (podminka()) {
            QTest::qWait(300);
            if (podminka())
                return true;
        }
        QTest::qWait(100);
    }
    return false;
}

QString xdotool(const QStringList& argumenty) { return spust(QStringLiteral("xdotool"), argumenty).trimmed(); }

// The test's own window manager: it may be killed and started again (the one of the fixture is
// replaced by it first).
class TSpravce {
public:
    ~TSpravce()
    {
        if (m_wm.state() != QProcess::NotRunning) {
            m_wm.terminate();
            if (!m_wm.waitForFinished(5000))
                m_wm.kill();
        }
    }
    // True once a manager of its own manages the screen.
    bool Spust(bool nahradit)
    {
        const QString predtim = kontrola();
        m_wm.setProcessChannelMode(QProcess::MergedChannels);
        QStringList argumenty{QStringLiteral("--sm-disable")};
        if (nahradit)
            argumenty.prepend(QStringLiteral("--replace"));
        m_wm.start(QStringLiteral("openbox"), argumenty);
        if (!m_wm.waitForStarted(10000))
            return false;
        return cekej([&] {
            const QString ted = kontrola();
            return !ted.isEmpty() && ted != predtim && m_wm.state() == QProcess::Running;
        });
    }
    void Zabij()
    {
        m_wm.kill();
        m_wm.waitForFinished(10000);
    }

private:
    // The window by which a running manager names itself; empty without one.
    static QString kontrola()
    {
        const QString koren = spust(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        const auto m = QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(koren);
        if (!m.hasMatch())
            return {};
        const QString vlastni = spust(QStringLiteral("xprop"), {QStringLiteral("-id"), m.captured(1),
                                                                QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return vlastni.contains(m.captured(1)) ? m.captured(1) : QString();
    }
    QProcess m_wm;
};

// A window of the test's own that the window manager moves at the test's request: once the move is
// told to it, the manager has told the page of everything it did before, and the page has taken
// it in.
class TSonda {
public:
    TSonda()
    {
        m_okno.setWindowTitle(QStringLiteral("Sonda"));
        // Of a fixed size, as the editor's main window is: a page learns no frame from it.
        m_okno.setFixedSize(40, 30);
        m_okno.move(0, 700);
        m_okno.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_okno, 20000));
    }
    bool Ustal()
    {
        m_x = m_x == 0 ? 10 : 0;
        const QPoint predtim = m_okno.geometry().topLeft();
        xdotool({QStringLiteral("windowmove"), id(m_okno), QString::number(m_x), QStringLiteral("700")});
        const bool ok = cekej([&] { return m_okno.geometry().topLeft() != predtim; });
        // What the page's reports set off runs after them.
        QTest::qWait(300);
        return ok;
    }
    // The same, with none of the program's events handled meanwhile: the manager has answered
    // every request made before, and the program has heard of none of it.
    bool UstalBezUdalosti()
    {
        m_x = m_x == 0 ? 10 : 0;
        xdotool({QStringLiteral("windowmove"), id(m_okno), QString::number(m_x), QStringLiteral("700")});
        QElapsedTimer hodiny;
        hodiny.start();
        while (klient(m_okno).x() - okraje(m_okno).left() != m_x && hodiny.elapsed() < 20000)
            QThread::msleep(20);
        return klient(m_okno).x() - okraje(m_okno).left() == m_x;
    }

private:
    QWidget m_okno;
    int m_x = 0;
};

// The author's drag of the page by its title bar where it has one, else by an empty spot of the
// page (the page follows its body's drag itself): in steps, by kTah in all.
const QPoint kTah(-150, -90);
void tahni(const TdesignStranka& stranka)
{
    const QPoint od = stranka.ShowTitle() && stranka.FormShape() == fshpRectangle
                          ? roh(stranka) + QPoint(120, okraje(stranka).top() / 2)
                          : klient(stranka) + QPoint(250, 175);
    xdotool({QStringLiteral("mousemove"), QString::number(od.x()), QString::number(od.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(60);
        const QPoint bod = od + kTah * i / 6;
        xdotool({QStringLiteral("mousemove"), QString::number(bod.x()), QString::number(bod.y())});
    }
    QTest::qWait(60);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Another program's request to move the page (a pager's, a tiling tool's, xdotool's), which the
// window manager carries out as the author's move: a configure request of the page's window.
void pozadavekPresunu(const TdesignStranka& stranka, const QPoint& kam)
{
    xdotool({QStringLiteral("windowmove"), id(stranka), QString::number(kam.x()), QString::number(kam.y())});
}

// The page dialog run the way the author opens it, with the step done in it before OK.
void okVDialogu(TdesignStranka& stranka, const std::function<void(Tv_stranka_dlg&)>& krok)
{
    FalesneDialogy dialogy;
    dialogy.Odpovez<Tv_stranka_dlg>([&](Tv_stranka_dlg& d) {
        NaZalozku(d, "tabVzhled");
        krok(d);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(stranka.VlastnostiStranky(), mrOk);
}

void klikniTitulek(Tv_stranka_dlg& d) { QTest::mouseClick(d.ckbTitulkovyPruh, Qt::LeftButton, {}, QPoint(5, 5)); }
std::function<void(Tv_stranka_dlg&)> tvar(const char* tlacitko, bool titulek = false)
{
    return [tlacitko, titulek](Tv_stranka_dlg& d) {
        QTest::mouseClick(Dite<QToolButton>(d, tlacitko), Qt::LeftButton);
        if (titulek)
            klikniTitulek(d);
    };
}

struct TDruh {
    const char* nazev;
    std::function<void(TdesignStranka&)> tvar;
    bool podlePredlohy;
    // Gives the page another frame in its dialog, and back.
    std::function<void(Tv_stranka_dlg&)> jinyRam, zpet;
};

enum class TUdalost { Tazeni, PresunSpravcem, ZnovuNaStejneMisto, JinyRam, NovySpravce };

struct TRadek {
    TUdalost udalost;
    const char* nazev;
    int otazek;
};

// The test's master page, centred, lent to the editor's core.
std::unique_ptr<TdesignStranka> stredovaPredloha(FakeEditorContext& jadro)
{
    auto predloha = std::make_unique<TdesignStranka>(jadro);
    predloha->NastavPredlohu(true);
    predloha->resize(500, 350);
    predloha->SetFormPosition(fpCenter);
    {
        TFormUpdateGuard guard(*predloha);
        predloha->ApplyFormPosition();
    }
    jadro.PujcPredlohu(predloha.get());
    return predloha;
}

// A page as read from its record as the test opens: centred (or placed by the master page), its
// look given by `tvar`, at its automatic place.
std::unique_ptr<TdesignStranka> nactenaStranka(FakeEditorContext& jadro, const QString& jmeno, const QSize& velikost,
                                               bool podlePredlohy,
                                               const std::function<void(TdesignStranka&)>& tvar = {})
{
    auto s = std::make_unique<TdesignStranka>(jadro);
    s->SetName(jmeno);
    s->SetCaption(jmeno);
    s->resize(velikost);
    s->SetFormPosition(fpCenter);
    if (tvar)
        tvar(*s);
    if (podlePredlohy) {
        s->PouzitZPredlohy = mpPoziceAVelikost;
        s->PouzijPredlohu();
    }
    TFormUpdateGuard guard(*s);
    s->ApplyFormPosition();
    s->PosledniKlientskaOblast = s->rect();
    jadro.Dokument().StrankaUlozena(*s);
    return s;
}

// Such a page shown and standing at its place (`domov`, the centre by default); none when it does
// not come there.
std::unique_ptr<TdesignStranka> ukazStredovou(FakeEditorContext& jadro, TSonda& sonda, bool podlePredlohy,
                                              const std::function<void(TdesignStranka&)>& tvar = {},
                                              const std::function<QPoint(const QWidget&)>& domov = stred)
{
    auto stranka = nactenaStranka(jadro, QStringLiteral("Presun"), QSize(500, 350), podlePredlohy, tvar);
    stranka->show();
    const bool ukazana = QTest::qWaitForWindowExposed(stranka.get(), 20000) && sonda.Ustal();
    EXPECT_TRUE(ukazana) << "the page did not show";
    const bool naMiste = ukazana && cekej([&] { return roh(*stranka) == domov(*stranka); });
    EXPECT_TRUE(naMiste) << "shown at " << xy(roh(*stranka)).toStdString() << ", belongs at "
                         << xy(domov(*stranka)).toStdString();
    return naMiste ? std::move(stranka) : nullptr;
}

void presunNaDispleji()
{
    TSpravce spravce;
    ASSERT_TRUE(spravce.Spust(true)) << "the test's own window manager does not run";
    TSonda sonda;

    const TDruh druhy[] = {
        {"titled", [](TdesignStranka&) {}, false, klikniTitulek, klikniTitulek},
        {"untitled", [](TdesignStranka& s) { s.SetShowTitle(false); }, false, klikniTitulek, klikniTitulek},
        {"ellipse", [](TdesignStranka& s) { s.SetFormShape(fshpEllipse); }, false,
         tvar("btnTvarObdelnik", true), tvar("btnTvarElipsa")},
        {"octagon", [](TdesignStranka& s) { s.SetFormShape(fshpOctagon); }, false,
         tvar("btnTvarObdelnik", true), tvar("btnTvarZkoseny")},
        {"placed by the master page", [](TdesignStranka&) {}, true, klikniTitulek, klikniTitulek},
    };
    const TRadek radky[] = {
        {TUdalost::Tazeni, "the author's drag", 1},
        {TUdalost::PresunSpravcem, "the window manager's move to a new point", 1},
        {TUdalost::ZnovuNaStejneMisto, "the same point again after Ne", 1},
        {TUdalost::JinyRam, "another frame in the page dialog, and back", 0},
        {TUdalost::NovySpravce, "the window manager killed and started again", 0},
    };
    for (const TDruh& druh : druhy) {
        SCOPED_TRACE(druh.nazev);
        FakeEditorContext jadro;
        const std::unique_ptr<TdesignStranka> predloha = druh.podlePredlohy ? stredovaPredloha(jadro) : nullptr;
        const std::unique_ptr<TdesignStranka> ukazana = ukazStredovou(jadro, sonda, druh.podlePredlohy, druh.tvar);
        ASSERT_TRUE(ukazana);
        TdesignStranka& stranka = *ukazana;

        FalesneDialogy otazky;
        otazky.ZachytavejZpravy({mrNo});
        const QString otazka =
            druh.podlePredlohy ? Texty::sPresunutaStrankaPodlePredlohy : Texty::sPresunutaStrankaAutomaticky;
        const QPoint novy(120, 90);
        for (const TRadek& radek : radky) {
            SCOPED_TRACE(radek.nazev);
            jadro.Dokument().StrankaUlozena(stranka);
            otazky.Zpravy.clear();
            const QPoint predtim = roh(stranka);
            switch (radek.udalost) {
            case TUdalost::Tazeni: tahni(stranka); break;
            case TUdalost::PresunSpravcem:
            case TUdalost::ZnovuNaStejneMisto: pozadavekPresunu(stranka, novy); break;
            case TUdalost::JinyRam:
                okVDialogu(stranka, druh.jinyRam);
                jadro.Dokument().StrankaUlozena(stranka);
                ASSERT_TRUE(sonda.Ustal());
                EXPECT_TRUE(cekej([&] { return roh(stranka) == stred(stranka); }))
                    << "with the other frame at " << xy(roh(stranka)).toStdString() << ", belongs at "
                    << xy(stred(stranka)).toStdString();
                okVDialogu(stranka, druh.zpet);
                jadro.Dokument().StrankaUlozena(stranka);
                break;
            case TUdalost::NovySpravce:
                spravce.Zabij();
                ASSERT_TRUE(spravce.Spust(false)) << "the window manager did not start again";
                // Until the new manager has framed the page again.
                ASSERT_TRUE(cekej([&] {
                    return !stranka.ShowTitle() || stranka.FormShape() != fshpRectangle || !okraje(stranka).isNull();
                }));
                break;
            }
            ASSERT_TRUE(sonda.Ustal());
            EXPECT_TRUE(cekej([&] { return roh(stranka) == stred(stranka); }))
                << "after it at " << xy(roh(stranka)).toStdString() << ", belongs at "
                << xy(stred(stranka)).toStdString() << ", stood at " << xy(predtim).toStdString();
            // Late reports of what happened ask nothing more.
            ASSERT_TRUE(sonda.Ustal());
            EXPECT_EQ(otazky.Zpravy.size(), radek.otazek) << otazky.Zpravy.join(u'|').toStdString();
            for (const QString& text : otazky.Zpravy)
                EXPECT_EQ(text, otazka);
            EXPECT_EQ(stranka.FormPosition(), fpCenter);
            EXPECT_EQ(stranka.PouzitZPredlohy, druh.podlePredlohy ? mpPoziceAVelikost : 0);
            EXPECT_FALSE(stranka.Zmenena()) << "nothing the author kept changed the page";
        }
        stranka.hide();
    }
}

enum class TPohyb { Zadny, Tazeni, PozadavekPresunu };

// "Ano" keeps the page where the author left it and stores that frame's corner, whatever the
// author answered to a move before. A page put back after "Ne" names its frame's corner as its
// place to the window manager again, as its first showing does: another program's move request
// then puts the frame at the point asked for, not the client a title bar below it.
void anoPoDrivejsiOdpovediNaDispleji(int kteryDruh)
{
    TSpravce spravce;
    ASSERT_TRUE(spravce.Spust(true)) << "the test's own window manager does not run";
    TSonda sonda;
    const struct {
        const char* nazev;
        TPohyb pohyb;
    } drivejsi[] = {
        {"no move before", TPohyb::Zadny},
        {"Ne after a drag", TPohyb::Tazeni},
        {"Ne after a move request", TPohyb::PozadavekPresunu},
    },
      tento[] = {
          {"this move a drag", TPohyb::Tazeni},
          {"this move a move request", TPohyb::PozadavekPresunu},
      };
    // The master page's own place, where it has one.
    const QPoint mistoPredlohy(200, 150);
    const struct {
        const char* nazev;
        bool podlePredlohy, predlohaNaSvemMiste;
    } druhy[] = {
        {"centred", false, false},
        {"placed by a centred master page", true, false},
        {"placed by a master page at a place of its own", true, true},
    };
    const QPoint cil(300, 200);
    const auto& druh = druhy[kteryDruh];
    for (const auto& predtim : drivejsi)
        for (const auto& ted : tento) {
            SCOPED_TRACE(druh.nazev);
            SCOPED_TRACE(predtim.nazev);
            SCOPED_TRACE(ted.nazev);
            FakeEditorContext jadro;
            const std::unique_ptr<TdesignStranka> predloha = druh.podlePredlohy ? stredovaPredloha(jadro) : nullptr;
            if (druh.predlohaNaSvemMiste) {
                predloha->SetFormPosition(fpCustom);
                predloha->move(mistoPredlohy);
            }
            const auto domov = [&](const QWidget& w) { return druh.predlohaNaSvemMiste ? mistoPredlohy : stred(w); };
            const std::unique_ptr<TdesignStranka> stranka = ukazStredovou(jadro, sonda, druh.podlePredlohy, {}, domov);
            ASSERT_TRUE(stranka);
            FalesneDialogy otazky;
            otazky.ZachytavejZpravy(predtim.pohyb == TPohyb::Zadny ? std::deque<int>{mrYes}
                                                                    : std::deque<int>{mrNo, mrYes});
            // Where the author leaves the page's frame.
            auto pohni = [&](TPohyb pohyb) {
                const QPoint od = roh(*stranka);
                if (pohyb == TPohyb::Tazeni) {
                    tahni(*stranka);
                    return od + kTah;
                }
                pozadavekPresunu(*stranka, cil);
                return cil;
            };
            if (predtim.pohyb != TPohyb::Zadny) {
                pohni(predtim.pohyb);
                ASSERT_TRUE(sonda.Ustal());
                EXPECT_TRUE(cekej([&] { return roh(*stranka) == domov(*stranka); }))
                    << "after Ne at " << xy(roh(*stranka)).toStdString() << ", belongs at "
                    << xy(domov(*stranka)).toStdString();
                ASSERT_TRUE(sonda.Ustal());
                ASSERT_EQ(otazky.Zpravy.size(), 1) << otazky.Zpravy.join(u'|').toStdString();
            }
            const QPoint kde = pohni(ted.pohyb);
            ASSERT_TRUE(sonda.Ustal());
            EXPECT_TRUE(cekej([&] { return roh(*stranka) == kde; }))
                << "after Ano at " << xy(roh(*stranka)).toStdString() << ", left at " << xy(kde).toStdString();
            // Late reports of what happened neither ask nor move it.
            ASSERT_TRUE(sonda.Ustal());
            EXPECT_EQ(roh(*stranka), kde);
            EXPECT_EQ(otazky.Zpravy.size(), predtim.pohyb == TPohyb::Zadny ? 1 : 2)
                << otazky.Zpravy.join(u'|').toStdString();
            for (const QString& text : otazky.Zpravy)
                EXPECT_EQ(text, druh.podlePredlohy ? Texty::sPresunutaStrankaPodlePredlohy
                                              : Texty::sPresunutaStrankaAutomaticky);
            EXPECT_EQ(stranka->FormPosition(), fpCustom);
            EXPECT_EQ(stranka->PouzitZPredlohy, 0);
            EXPECT_TRUE(stranka->Zmenena());
            // "hlx" and "hly" of the page's record.
            const TStrankaData ulozeno = stranka->DataStranky();
            EXPECT_EQ(QPoint(ulozeno.Left, ulozeno.Top), kde) << "stored";
            stranka->hide();
        }
}

// The program's own placing of a page the author placed: asked of the window system before the
// window manager has framed the shown page (the page following the main window as the program
// starts, on a busy machine), or of the X server directly. The manager's answers come after it
// has taken the page in, and they are no move of the author's: nothing asked, the page not
// changed, its frame where the program asked for it.
void pozadavkyProgramuNaDispleji()
{
    TSpravce spravce;
    ASSERT_TRUE(spravce.Spust(true)) << "the test's own window manager does not run";
    TSonda sonda;
    const struct {
        const char* nazev;
        bool predOramovanim;
    } radky[] = {
        {"placed twice before the program hears of its frame", true},
        {"asked of the X server directly", false},
    };
    for (const auto& radek : radky) {
        SCOPED_TRACE(radek.nazev);
        FakeEditorContext jadro;
        TdesignStranka stranka(jadro);
        stranka.SetName(QStringLiteral("Poradi"));
        stranka.SetCaption(QStringLiteral("Pořadí"));
        stranka.resize(400, 250);
        stranka.SetFormPosition(fpCustom);
        stranka.move(100, 100);
        stranka.PosledniKlientskaOblast = stranka.rect();
        jadro.Dokument().StrankaUlozena(stranka);
        FalesneDialogy otazky;
        otazky.ZachytavejZpravy({mrNo});
        const QPoint cil(300, 200);
        if (radek.predOramovanim) {
            // The manager has framed the page, and the program has not heard of it yet: none of
            // its events is handled before the request.
            stranka.show();
            QElapsedTimer hodiny;
            hodiny.start();
            while (!OznamenyRam(stranka.winId()) && hodiny.elapsed() < 20000)
                QThread::msleep(10);
            ASSERT_TRUE(OznamenyRam(stranka.winId())) << "the window manager did not frame the page";
            ASSERT_EQ(StavRamuOkna(&stranka), TStavRamu::Prijde) << "the program heard of the frame already";
            // Put at one place, then at another (the main window moved meanwhile): the manager
            // answers both, and the first answer ends its taking the page in.
            SetFramePosition(&stranka, QPoint(150, 120));
            ASSERT_TRUE(sonda.UstalBezUdalosti());
            ASSERT_EQ(StavRamuOkna(&stranka), TStavRamu::Prijde) << "the program heard of the frame already";
            SetFramePosition(&stranka, cil);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranka, 20000));
        } else {
            stranka.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranka, 20000));
            ASSERT_TRUE(sonda.Ustal());
            ASSERT_TRUE(PozadejRamNa(&stranka, cil));
        }
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(cekej([&] { return roh(stranka) == cil; })) << "at " << xy(roh(stranka)).toStdString();
        // Late reports of what happened ask nothing either.
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(otazky.Zpravy.isEmpty()) << otazky.Zpravy.join(u'|').toStdString();
        EXPECT_FALSE(stranka.Zmenena()) << "the program's own placing changed the page";
        EXPECT_EQ(stranka.FormPosition(), fpCustom);
        stranka.hide();
    }
}

// The frame around the window as the window tree shows it, where the manager tells no frame's
// widths: the outer rectangle of the window's top ancestor below the root, its border counted.
QRect ramZeStromu(const QWidget& w)
{
    QString okno = id(w);
    for (int i = 0; i < 16; ++i) {
        const QString strom = spust(QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno, QStringLiteral("-tree")});
        const auto rodic =
            QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?")).match(strom);
        if (!rodic.hasMatch() || !rodic.captured(2).isEmpty())
            break;
        okno = rodic.captured(1);
    }
    const QString info = spust(QStringLiteral("xwininfo"), {QStringLiteral("-id"), okno});
    auto hodnota = [&info](const char* co) {
        const auto m = QRegularExpression(QString::fromLatin1(co) + QStringLiteral(":\\s*(-?\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    // xwininfo gives the outer corner of the border already.
    const int okraj = hodnota("Border width");
    return QRect(hodnota("Absolute upper-left X"), hodnota("Absolute upper-left Y"), hodnota("Width") + 2 * okraj,
                 hodnota("Height") + 2 * okraj);
}

// Where a centred page's frame belongs on this screen, with the frame it has now.
QPoint stredRamu(const QRect& ram)
{
    const QSize obrazovka = QGuiApplication::primaryScreen()->geometry().size();
    return QPoint((obrazovka.width() - ram.width()) / 2, (obrazovka.height() - ram.height()) / 2);
}

bool naStredu(const QWidget& w)
{
    const QRect r = ramZeStromu(w);
    return r.topLeft() == stredRamu(r);
}

// Whether the page stands at its place, once it has come there.
bool naMiste(const QWidget& w)
{
    return cekej([&w] { return naStredu(w); });
}

std::string kdeStoji(const QWidget& w)
{
    const QRect r = ramZeStromu(w);
    return (xy(r.topLeft()) + QStringLiteral(", belongs at ") + xy(stredRamu(r))).toStdString();
}

// Under twm or i3: each page is read before any window of the program has shown (no frame is
// known then), shown with nobody touching it, dragged once by its title bar and the question
// answered "Ne"; then a second page of its kind is shown.
void presunBezRozsireniNaDispleji()
{
    TSonda sonda;
    const struct {
        const char* nazev;
        bool podlePredlohy;
    } druhy[] = {{"titled", false}, {"placed by the master page", true}};
    for (const auto& druh : druhy) {
        SCOPED_TRACE(druh.nazev);
        FakeEditorContext jadro;
        const std::unique_ptr<TdesignStranka> predloha = druh.podlePredlohy ? stredovaPredloha(jadro) : nullptr;
        const std::unique_ptr<TdesignStranka> stranka =
            nactenaStranka(jadro, QStringLiteral("Presun"), QSize(500, 350), druh.podlePredlohy);
        const std::unique_ptr<TdesignStranka> druha =
            nactenaStranka(jadro, QStringLiteral("Druha"), QSize(420, 260), druh.podlePredlohy);
        const QString otazka =
            druh.podlePredlohy ? Texty::sPresunutaStrankaPodlePredlohy : Texty::sPresunutaStrankaAutomaticky;

        FalesneDialogy otazky;
        otazky.ZachytavejZpravy({mrNo});
        stranka->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stranka.get(), 20000));
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(naMiste(*stranka)) << "opened at " << kdeStoji(*stranka);
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(otazky.Zpravy.isEmpty()) << "opened: " << otazky.Zpravy.join(u'|').toStdString();
        EXPECT_FALSE(stranka->Zmenena()) << "opened";

        // One drag by the middle of the title bar.
        const QRect ram = ramZeStromu(*stranka);
        const QPoint od(ram.x() + 150, (ram.y() + klient(*stranka).y()) / 2);
        const QString tazeni = fixtures::TahniMysi(qEnvironmentVariable("DISPLAY"), od, od - QPoint(150, 90));
        ASSERT_TRUE(tazeni.isEmpty()) << tazeni.toStdString();
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(naMiste(*stranka)) << "after Ne at " << kdeStoji(*stranka);
        // Late reports of what happened ask nothing more.
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_EQ(otazky.Zpravy.size(), 1) << "dragged: " << otazky.Zpravy.join(u'|').toStdString();
        for (const QString& text : otazky.Zpravy)
            EXPECT_EQ(text, otazka);
        EXPECT_EQ(stranka->FormPosition(), fpCenter);
        EXPECT_EQ(stranka->PouzitZPredlohy, druh.podlePredlohy ? mpPoziceAVelikost : 0);
        EXPECT_FALSE(stranka->Zmenena()) << "nothing the author kept changed the page";

        // A second page of the kind, placed before any frame was known, stands at its own place
        // with the frame learnt from the first.
        otazky.Zpravy.clear();
        druha->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(druha.get(), 20000));
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(naMiste(*druha)) << "the second page at " << kdeStoji(*druha);
        ASSERT_TRUE(sonda.Ustal());
        EXPECT_TRUE(otazky.Zpravy.isEmpty()) << "second page: " << otazky.Zpravy.join(u'|').toStdString();
        EXPECT_FALSE(druha->Zmenena()) << "the second page";
        druha->hide();
        stranka->hide();
    }
}

} // namespace

// One display of its own for each manager: twm and i3.
class PresunStrankyBezRozsireniNaDispleji : public testing::TestWithParam<bool> {};

TEST_P(PresunStrankyBezRozsireniNaDispleji, OnlyTheAuthorsDragAsksAndEveryPageStandsAtItsPlace)
{
    if (qEnvironmentVariableIsSet(kDitePresunu)) {
        presunBezRozsireniNaDispleji();
        return;
    }
    const bool twm = GetParam();
    const QString chyba = playerfix::TestNaDispleji(
        kDitePresunu,
        QStringLiteral("*PresunStrankyBezRozsireniNaDispleji.OnlyTheAuthorsDragAsksAndEveryPageStandsAtItsPlace/") +
            (twm ? QStringLiteral("twm") : QStringLiteral("i3")),
        240000, [twm](fixtures::Displej& displej) { return twm ? displej.SpustTwm(true) : displej.SpustI3(); });
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, PresunStrankyBezRozsireniNaDispleji, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "twm" : "i3"; });

TEST(PresunStrankyNaDispleji, TheWindowManagersAnswersToTheProgramsOwnPlacingAreNoMoveOfTheAuthors)
{
    if (qEnvironmentVariableIsSet(kDitePresunu)) {
        pozadavkyProgramuNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDitePresunu,
        QStringLiteral("PresunStrankyNaDispleji.TheWindowManagersAnswersToTheProgramsOwnPlacingAreNoMoveOfTheAuthors"),
        240000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// One kind of page a test: the six cells of each take a minute and more on a busy machine.
class AnoPoDrivejsiOdpovedi : public ::testing::TestWithParam<int> {};

TEST_P(AnoPoDrivejsiOdpovedi, AnoKeepsThePageWhereTheAuthorLeftItWhateverWasAnsweredBefore)
{
    if (qEnvironmentVariableIsSet(kDitePresunu)) {
        anoPoDrivejsiOdpovediNaDispleji(GetParam());
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDitePresunu,
        QString::fromStdString(std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                               '.' + ::testing::UnitTest::GetInstance()->current_test_info()->name()),
        540000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}

// Centred, placed by a centred master page, placed by a master page at a place of its own.
INSTANTIATE_TEST_SUITE_P(PresunStrankyNaDispleji, AnoPoDrivejsiOdpovedi, ::testing::Values(0, 1, 2));

TEST(PresunStrankyNaDispleji, OneQuestionForEachMoveOfTheAuthorsAndNoneForTheWindowManagersOwn)
{
    if (qEnvironmentVariableIsSet(kDitePresunu)) {
        presunNaDispleji();
        return;
    }
    const QString chyba = playerfix::TestNaDispleji(
        kDitePresunu, QStringLiteral("PresunStrankyNaDispleji.OneQuestionForEachMoveOfTheAuthorsAndNoneForTheWindowManagersOwn"),
        540000);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
}
