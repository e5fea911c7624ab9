// The sample test's first page as the author sees it in the editor and as the pupil sees it in
// the player: every label there has the same size and the same pixels.
#include "../engine/BehTestu.h"
#include "d_IO.h"
#include "d_stranka.h"
#include "frmMainUnit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The sample in both files, copied into the folder.
QString kopieUkazky(const QTemporaryDir& dir)
{
    const QDir sample(QStringLiteral(QUILORA_BINARY_DIR "/bin/sample"));
    QDir(dir.path()).mkpath(QStringLiteral("ukazka"));
    for (const QString& name : sample.entryList({QStringLiteral("ukazka.*")}, QDir::Files))
        QFile::copy(sample.filePath(name), QDir(dir.path()).filePath(name));
    for (const QString& name : QDir(sample.filePath(QStringLiteral("ukazka"))).entryList(QDir::Files))
        QFile::copy(sample.filePath(QStringLiteral("ukazka/") + name),
                    QDir(dir.path()).filePath(QStringLiteral("ukazka/") + name));
    return QDir(dir.path()).filePath(QStringLiteral("ukazka.tst"));
}

struct Obraz {
    QImage obrazek;
    QMap<QString, QRect> napisy; // label name -> bounds
    QList<QRect> ostatni;        // the bounds of every other component
};

} // namespace

TEST(VzhledUkazky, TheFirstPagesLabelsLookOnTheDesignPageAsInThePlayer)
{
    QTemporaryDir slozka;
    const QString ukazka = kopieUkazky(slozka);

    // The player's page, texts substituted, as it is first shown.
    Obraz hrac;
    {
        BehTestu beh;
        beh.Spust(ukazka, {[&] {
                      TrtStranka* s = beh.Stranka();
                      ASSERT_NE(s, nullptr);
                      for (QWidget* w : s->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                          if (auto* l = qobject_cast<TrtLabel*>(w)) {
                              l->grab(); // the substitution runs when the label first paints
                              hrac.napisy.insert(l->objectName(), l->geometry());
                          } else if (w->isVisible()) {
                              hrac.ostatni << w->geometry();
                          }
                      }
                      hrac.obrazek = s->grab().toImage();
                  }});
    }
    ASSERT_EQ(hrac.napisy.size(), 3);

    // The editor's design page of the same page, opened from the same file.
    Obraz navrh;
    {
        QTemporaryDir prostredi;
        auto m = std::make_unique<TfrmMain>(prostredi.path(), QStringList{ukazka});
        QSignalSpy nacteno(m.get(), &TfrmMain::ProstrediNacteno);
        m->show();
        ASSERT_TRUE(nacteno.wait(5000));
        ASSERT_GT(m->Dokument().PocetStranek(), 0);
        TdesignStranka* s = m->Dokument().DesignovaStranka(0);
        for (QWidget* w : s->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (DruhKomponenty(w) == TDruhKomponenty::Napis)
                navrh.napisy.insert(w->objectName(), w->geometry());
        QPixmap pm;
        s->VytvorNahled(pm, false); // the page without grid dots and selection
        navrh.obrazek = pm.toImage();
        m->ZavriTestBezDotazu();
        m.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ASSERT_EQ(navrh.napisy.keys(), hrac.napisy.keys());
    ASSERT_EQ(navrh.obrazek.size(), hrac.obrazek.size());
    for (auto it = hrac.napisy.cbegin(); it != hrac.napisy.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(navrh.napisy.value(it.key()), it.value()) << "the label sizes itself as in the player";
        // Pixels under another component (a button with the focus, the design image's dotted
        // frame) are that component's, not the label's.
        int rozdilnych = 0, porovnanych = 0;
        const QRect r = it.value().united(navrh.napisy.value(it.key())) & hrac.obrazek.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (std::any_of(hrac.ostatni.begin(), hrac.ostatni.end(), [&](const QRect& o) { return o.contains(x, y); }))
                    continue;
                ++porovnanych;
                rozdilnych += navrh.obrazek.pixel(x, y) != hrac.obrazek.pixel(x, y);
            }
        EXPECT_GT(porovnanych, 100);
        EXPECT_EQ(rozdilnych, 0) << "of " << porovnanych << " pixels";
    }
}
