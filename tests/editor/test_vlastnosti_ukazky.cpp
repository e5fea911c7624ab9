// The sample test as the author opens it: every page and every component of it opened in its
// property dialog and confirmed with OK unchanged keeps its record byte for byte.
#include "MessageCatcher.h"
#include "RecordFixtures.h"
#include "d_IO.h"
#include "d_stranka.h"
#include "frmMainUnit.h"
#include "v_spolecne.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

} // namespace

TEST(VlastnostiUkazky, EveryPageAndComponentOkedUnchangedKeepsItsRecord)
{
    const QString ukazka = QStringLiteral(QUILORA_BINARY_DIR "/bin/sample/ukazka.tpt");
    ASSERT_TRUE(QFileInfo::exists(ukazka));
    QTemporaryDir slozka;
    auto m = std::make_unique<TfrmMain>(slozka.path(), QStringList{ukazka});
    QSignalSpy nacteno(m.get(), &TfrmMain::ProstrediNacteno);
    m->show();
    // The document's pages exist only once loading has signalled ProstrediNacteno, so the test
    // waits up to five seconds before touching them.
    ASSERT_TRUE(nacteno.wait(5000));
    ASSERT_GT(m->Dokument().PocetStranek(), 0);
    MessageCatcher zpravy;
    // OK on each property dialog as soon as it shows.
    zpravy.Odpovez<Tv_dialog_komponenty>([](Tv_dialog_komponenty& d) { d.OKBtn->click(); });
    std::vector<TdesignStranka*> stranky;
    for (int i = 0; i < m->Dokument().PocetStranek(); ++i)
        stranky.push_back(m->Dokument().DesignovaStranka(i));
    // The template page, when there is one, is checked like any other page and counts toward the
    // pages in the tally below.
    if (m->Dokument().DesignovaPredloha())
        stranky.push_back(m->Dokument().DesignovaPredloha());
    int komponent = 0;
    for (TdesignStranka* s : stranky) {
        m->AktivniStranka = s;
        for (QObject* o : s->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Only direct children that DruhKomponenty recognises as components get a dialog;
            // other children are skipped.
            if (!w || DruhKomponenty(w) == TDruhKomponenty::Zadny)
                continue;
            SCOPED_TRACE((s->Name() + u'/' + w->objectName()).toStdString());
            ++komponent;
            // The record is written fresh on each call, so comparing the bytes before and after
            // shows anything OK wrote back.
            auto zaznam = [w] { return fixtures::Write([w](TqxWriter& z) { WriteDesignComponent(z, w); }); };
            const QByteArray pred = zaznam();
            EXPECT_EQ(EditujVlastnostiKomponenty(w), 1);
            EXPECT_EQ(zaznam(), pred);
        }
        SCOPED_TRACE(s->Name().toStdString());
        auto zaznam = [s] { return fixtures::Write([s](TqxWriter& z) { s->UlozStranku(z); }); };
        const QByteArray pred = zaznam();
        EXPECT_EQ(s->SpustDialogStranky(), 1);
        EXPECT_EQ(zaznam(), pred);
    }
    // Guards against a vacuous pass if the sample were loaded without its components.
    EXPECT_GT(komponent, 20);
    // Each dialog is answered exactly once: for example, 25 components on three pages plus a
    // template give 25 + 4 = 29.
    EXPECT_EQ(zpravy.Zodpovezeno, komponent + static_cast<int>(stranky.size()));
    EXPECT_TRUE(zpravy.Messages.isEmpty()) << zpravy.Messages.join('|').toStdString();
    m->ZavriTestBezDotazu();
    m.reset();
    // Deferred deletions are flushed so the window's objects are gone before the temporary folder
    // is removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
