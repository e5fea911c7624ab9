// The design page: the grid, components of several kinds read from their records, a master
// page's label and button shown as veiled ghosts, a component hidden in the test with its
// marker, the selection frame with its eight handles, and the rubber band of a drag under way.
#include "Gallery.h"
#include "d_IO.h"
#include "d_komponenty.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "KontejnerTestu.h"
#include "frmMainUnit.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

template <class T>
T* pridej(TdesignStranka& page, const QString& jmeno, QRect bounds)
{
    auto* k = new T(&page);
    k->setObjectName(jmeno);
    k->setGeometry(bounds);
    k->show();
    return k;
}

TFont pismo(int size, TFontStyles style = 0)
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = size;
    f.Style = style;
    return f;
}

// The editor's main window behind the pages (its settings: grid on, marking on).
struct Editor {
    Editor() : okno(slozka.path()) {}
    QTemporaryDir slozka;
    TfrmMain okno;
};

struct Stranky {
    explicit Stranky(EditorContext& jadro) : page(jadro) {}
    TdesignStranka page;
};

void vyplnPredlohu(TdesignStranka& predloha)
{
    predloha.NastavPredlohu(true);
    auto* titulek = pridej<TdesignLabel>(predloha, QStringLiteral("_Titulek"), QRect(12, 8, 300, 24));
    titulek->SetFont(pismo(14, fsBold));
    titulek->SetCaptionNoSubst(QStringLiteral("Zlomky – 2. kolo"));
    auto* konec = pridej<TdesignButton>(predloha, QStringLiteral("_Konec"), QRect(330, 262, 80, 28));
    konec->SetCaptionNoSubst(QStringLiteral("Konec"));
    konec->SetColor(RGB(240, 200, 200));
}

void vyplnStranku(TdesignStranka& page)
{
    page.SetName(QStringLiteral("Otazka1"));
    page.SetCaption(QStringLiteral("Otázka 1"));
    page.PouzitZPredlohy = mpKomponenty;
    page.SetColor(RGB(235, 240, 250));

    auto* otazka = pridej<TdesignLabel>(page, QStringLiteral("Napis1"), QRect(20, 40, 260, 20));
    otazka->SetFont(pismo(11));
    otazka->SetCaptionNoSubst(QStringLiteral("Kolik je 3/4 + 1/4?"));
    pridej<TdesignEdit>(page, QStringLiteral("EditacniRadek1"), QRect(20, 70, 121, 24));
    auto* moz = pridej<TdesignMoznosti>(page, QStringLiteral("Moznosti1"), QRect(20, 110, 180, 90));
    Q_UNUSED(moz);
    pridej<TdesignImage>(page, QStringLiteral("Obrazek1"), QRect(230, 110, 90, 90));
    auto* budik = pridej<TdesignBudik>(page, QStringLiteral("Budik1"), QRect(230, 70, 150, 26));
    Q_UNUSED(budik);
    auto* dalsi = pridej<TdesignButton>(page, QStringLiteral("Dalsi"), QRect(20, 220, 90, 28));
    dalsi->SetCaptionNoSubst(QStringLiteral("Další »"));
    auto* skryte = pridej<TdesignButton>(page, QStringLiteral("Napoveda"), QRect(130, 220, 90, 28));
    skryte->SetCaptionNoSubst(QStringLiteral("Nápověda"));
    skryte->SetViditelne(false);
    pridej<TdesignNahCislo>(page, QStringLiteral("NahodneCislo1"), QRect(340, 40, 30, 25));
    page.Selector->raise();
    page.Selector->SelectControl(dalsi);
}

QImage kresli(bool tazeni)
{
    Editor editor;
    Stranky s(editor.okno);
    editor.okno.Kontejner().VytvorPredlohu();
    vyplnPredlohu(*editor.okno.Dokument().DesignovaPredloha());
    editor.okno.UpravNastaveniNavrhu([](TNastaveniNavrhu& n) { n.OznacovatSchovaneKomponenty = true; });
    vyplnStranku(s.page);
    s.page.show();
    QApplication::processEvents();
    editor.okno.AktivniStranka = &s.page;
    if (tazeni) {
        // Halfway through a drag of the button towards the bottom right.
        s.page.Selector->MouseDown(mbLeft, ssLeft, 40, 230);
        s.page.Selector->MouseMove(ssLeft, 97, 246);
    }
    QImage image = s.page.grab().toImage();
    if (tazeni)
        s.page.Selector->MouseUp(mbLeft, 0, 97, 246);
    editor.okno.Kontejner().ZrusPredlohu();
    editor.okno.AktivniStranka = nullptr;
    return image;
}

GALLERY_RENDER("design_page", [] { return kresli(false); });
GALLERY_RENDER("design_page_dragging", [] { return kresli(true); });

} // namespace
