// Each kind's design class opens its own property dialog; Storno there answers 2 and leaves the
// component's record as it was.
#include "VlastnostiFixtures.h"

#include "JadroBezOkna.h"
#include "d_IO.h"
#include "d_stranka.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Serializes the component through its design-time record writer into bytes; comparing the bytes
// taken before and after the dialog shows whether Storno left any property changed.
QByteArray Zaznam(const QWidget* komponenta)
{
    return fixtures::Write([&](TqxWriter& w) { WriteDesignComponent(w, komponenta); });
}

} // namespace

TEST(VlastnostiDruhu, EachKindOpensItsOwnDialogAndStornoChangesNothing)
{
    // One row per component kind, paired with the window title its property dialog must show.
    const struct {
        TDruhKomponenty druh;
        const char* titulek;
    } pripady[] = {
        {TDruhKomponenty::Obrazek, "Komponenta OBRÁZEK"},
        {TDruhKomponenty::Napis, "Komponenta NÁPIS"},
        {TDruhKomponenty::RTFText, "Komponenta TEXT"},
        {TDruhKomponenty::Kalkulacka, "Komponenta KALKULAČKA"},
        {TDruhKomponenty::Edit, "Komponenta EDITAČNÍ ŘÁDEK"},
        {TDruhKomponenty::Moznosti, "Komponenta MOŽNOSTI"},
        {TDruhKomponenty::Tlacitko, "Komponenta TLAČÍTKO"},
        {TDruhKomponenty::Budik, "Komponenta BUDÍK"},
        {TDruhKomponenty::SlovniUloha, "Komponenta SLOVNÍ ÚLOHA"},
        {TDruhKomponenty::NahCislo, "Komponenta NÁHODNÉ ČÍSLO"},
    };
    // The table must list exactly PocetDruhuKomponent kinds, so a kind added to the enum without a
    // row here fails this assertion.
    ASSERT_EQ(std::size(pripady), static_cast<size_t>(PocetDruhuKomponent));
    VlastnostiFixture f;
    TJadroBezOkna editor;
    TdesignStranka stranka{editor};
    editor.AktivniStranka = &stranka;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.titulek);
        QWidget* k = VytvorDesignKomponentu(p.druh, &stranka);
        ASSERT_NE(k, nullptr);
        // Each kind gets a distinct name built from its enum value, for example "Komponenta3" for
        // the value 3.
        k->setObjectName(QStringLiteral("Komponenta%1").arg(static_cast<int>(p.druh)));
        const QByteArray pred = Zaznam(k);
        QString titulek;
        // A fresh fake per kind keeps Zodpovezeno counting only this kind's dialog.
        FalesneDialogy dialogy;
        dialogy.Odpovez<QDialog>([&titulek](QDialog& d) {
            titulek = d.windowTitle();
            // Storno is pressed through its own button when the dialog has one named StornoBtn;
            // otherwise the dialog is rejected directly.
            if (auto* storno = d.findChild<QAbstractButton*>(QStringLiteral("StornoBtn")))
                storno->click();
            else
                d.reject();
        });
        // Storno must yield 2, and exactly one dialog must have opened.
        EXPECT_EQ(EditujVlastnostiKomponenty(k), 2);
        EXPECT_EQ(dialogy.Zodpovezeno, 1);
        EXPECT_EQ(titulek, QString::fromUtf8(p.titulek));
        EXPECT_EQ(Zaznam(k), pred);
    }
    // Any message collected by the fixture fails the test, and the messages are printed joined by
    // '|'.
    EXPECT_TRUE(f.Zpravy.Messages.isEmpty()) << f.Zpravy.Messages.join('|').toStdString();
}
