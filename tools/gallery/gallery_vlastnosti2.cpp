// The property dialogs of the countdown, options, edit line, label, calculator, word problem and
// random number: every tab of each, filled from a real component, and the reveal-text form.
#include "Gallery.h"
#include "b_budik.h"
#include "b_edit.h"
#include "b_kalkulacka.h"
#include "b_moznosti.h"
#include "b_nahcislo.h"
#include "b_napis.h"
#include "b_slovniuloha.h"
#include "v_budik.h"
#include "v_editradek.h"
#include "v_kalkul.h"
#include "v_label.h"
#include "v_moznosti.h"
#include "v_nahcislo.h"
#include "v_slovul.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

// Every tab the dialog shows, drawn one after the other into one strip.
QImage zalozky(Tv_dialog_komponenty& dlg)
{
    // Shown first: a dialog that picks its own tab when it shows must not pick it over ours.
    dlg.show();
    // Handles the events queued by show now, so any tab the dialog picks while showing is set
    // before the loop below sets each tab in turn.
    QApplication::processEvents();
    std::vector<QImage> obrazky;
    // Tabs hidden for this component's settings are skipped. Each remaining tab is made current
    // and the whole dialog grabbed, in index order.
    for (int i = 0; i < dlg.PageControl1->count(); ++i) {
        if (!dlg.PageControl1->isTabVisible(i))
            continue;
        dlg.PageControl1->setCurrentIndex(i);
        obrazky.push_back(GrabWidget(dlg));
    }
    // The strip is the sum of the widths, each with an 8 px gap, by the tallest height. For
    // example, tabs of 400x300 and 400x320 give 816x320, including a trailing 8 px gap.
    int sirka = 0, vyska = 0;
    for (const QImage& o : obrazky) {
        sirka += o.width() + 8;
        vyska = std::max(vyska, o.height());
    }
    // With no tab grabbed, the max calls give a 1x1 image rather than an empty one.
    QImage pas(std::max(1, sirka), std::max(1, vyska), QImage::Format_ARGB32);
    // The white shows in the gaps and under tabs shorter than the tallest.
    pas.fill(Qt::white);
    QPainter p(&pas);
    int x = 0;
    for (const QImage& o : obrazky) {
        p.drawImage(x, 0, o);
        x += o.width() + 8;
    }
    return pas;
}

// The bare QWidget only serves as the component's parent. The component is declared after it, so
// it is destroyed first.
GALLERY_RENDER("vlastnosti2_budik", [] {
    QWidget stranka;
    TbaseBudik budik(&stranka);
    budik.setObjectName(QStringLiteral("Budik1"));
    budik.SetTimeLimit(90500);
    budik.SetCountdownType(cntdHorizontalGaugeDigital);
    budik.SetPlynulyTeplomer(true);
    budik.Akce.Add(QStringLiteral("prir"), QStringLiteral("BODY:=BODY-1"), 0);
    budik.ModifikaceBodu.Pridej(10, 100);
    budik.ModifikaceBodu.Pridej(30, 50);
    budik.ModifikaceBodu.Pridej(-1, 20);
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&budik);
    return zalozky(dlg);
});

// Only the countdown type differs from the defaults, so the strip shows the tabs as the analogue
// clock lays them out.
GALLERY_RENDER("vlastnosti2_budik_hodiny", [] {
    QWidget stranka;
    TbaseBudik budik(&stranka);
    budik.setObjectName(QStringLiteral("Hodiny"));
    budik.SetCountdownType(cntdAnalogueClock);
    Tv_budik_dlg dlg;
    dlg.NactiVlastnosti(&budik);
    return zalozky(dlg);
});

GALLERY_RENDER("vlastnosti2_moznosti", [] {
    QWidget stranka;
    TbaseMoznosti moz(&stranka);
    moz.setObjectName(QStringLiteral("Mesta"));
    moz.SetCaption(QStringLiteral("Která města jsou krajská?"));
    moz.SetDrawCaption(true);
    moz.SetItems({QStringLiteral("Brno"), QStringLiteral("Kolín"), QStringLiteral("Ostrava")});
    moz.BodyZaOdpovedi = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
    // A bitmap's bottom-left colour is its transparent one: a white ground around a cyan block.
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The temporary QPainter is destroyed at the end of this statement, so painting on img is
    // finished before AssignImage takes it.
    QPainter(&img).fillRect(2, 2, 12, 8, Qt::darkCyan);
    TPicture obrazek;
    obrazek.AssignImage(img);
    // Only the first item, Brno, gets the picture.
    moz.NastavObrazekPolozky(0, obrazek);
    // Random selection is on, with 2 of the 3 items to be picked.
    moz.Nastaveni.NahodnyVyberPolozek = true;
    moz.Nastaveni.NahodneVybratPolozek = 2;
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&moz);
    return zalozky(dlg);
});

GALLERY_RENDER("vlastnosti2_moznosti_rozsirene", [] {
    QWidget stranka;
    TbaseMoznosti moz(&stranka);
    moz.setObjectName(QStringLiteral("Body"));
    moz.SetItems({QStringLiteral("Tři body"), QStringLiteral("Nic"), QStringLiteral("Minus dva")});
    moz.BodyZaOdpovedi = {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("-2")};
    moz.Nastaveni.RozsireneBodovani = true;
    Tv_moznosti_dlg dlg;
    dlg.NactiVlastnosti(&moz);
    // Only the second tab is grabbed here, set directly on a dialog that was never shown, without
    // the show and event handling that zalozky does.
    dlg.PageControl1->setCurrentIndex(1);
    return GrabWidget(dlg);
});

// The edit type is set before nastav runs, so the settings are written on a component that is
// already of that type. The dialog then reads both.
QImage editRadek(TEditType typ, const std::function<void(TNastaveniEditu&)>& nastav)
{
    QWidget stranka;
    TbaseEdit edit(&stranka);
    edit.setObjectName(QStringLiteral("Odpoved"));
    edit.SetEditType(typ);
    nastav(edit.Nastaveni);
    Tv_editradek_dlg dlg;
    dlg.NactiVlastnosti(&edit);
    return zalozky(dlg);
}

GALLERY_RENDER("vlastnosti2_editradek_text", [] {
    return editRadek(etString, [](TNastaveniEditu& n) {
        // Two accepted string answers, together with the flag for its own reveal message.
        n.SpravnaOdpovedRetezec = {QStringLiteral("Praha"), QStringLiteral("hlavní město")};
        n.VlastniProzrazeniOdpovedi = true;
    });
});

GALLERY_RENDER("vlastnosti2_editradek_klicova", [] {
    return editRadek(etString, [](TNastaveniEditu& n) {
        n.JakJeSpravnaOdpovedRetezec = sorKlicovaSlova;
        n.KlicovaSlovaPovinna = {QStringLiteral("pes"), QStringLiteral("kočka")};
        n.KlicovaSlovaZakazana = {QStringLiteral("ne")};
    });
});

GALLERY_RENDER("vlastnosti2_editradek_realne", [] {
    return editRadek(etReal, [](TNastaveniEditu& n) {
        n.JakJeSpravnaOdpovedRealneCislo = soTolerance;
        // The expected real number is given as bracketed expression text, with a tolerance of 2.
        n.SpravnaOdpovedCisloRealne = QStringLiteral("[3,14*2]");
        n.Tolerance = 2;
    });
});

GALLERY_RENDER("vlastnosti2_editradek_cele", [] {
    // Two accepted integers, one as a plain number and one as a bracketed expression.
    return editRadek(etInteger, [](TNastaveniEditu& n) { n.SpravnaOdpovedCislaCela = {QStringLiteral("6"), QStringLiteral("[2*3]")}; });
});

GALLERY_RENDER("vlastnosti2_label", [] {
    QWidget stranka;
    TbaseLabel napis(&stranka);
    napis.setObjectName(QStringLiteral("Nadpis"));
    // The caption has three lines, the middle one only a space, and it names the BODY variable.
    napis.SetCaptionNoSubst(QStringLiteral("Máte [BODY] bodů\n \nDěkujeme"));
    napis.SetAngle(30);
    // The font is copied, changed and set back whole through SetFont.
    TFont f = napis.Font();
    f.Name = QStringLiteral("Arial");
    f.Size = 14;
    f.Style = fsBold;
    napis.SetFont(f);
    Tv_label_dlg dlg;
    dlg.NactiVlastnosti(&napis);
    return zalozky(dlg);
});

GALLERY_RENDER("vlastnosti2_kalkul", [] {
    QWidget stranka;
    TbaseKalkulacka kalk(&stranka);
    kalk.setObjectName(QStringLiteral("Kalkulacka1"));
    kalk.SetDisplayColor(clYellow);
    kalk.SetDecimalPlaces(-1);
    Tv_kalkul_dlg dlg;
    dlg.NactiVlastnosti(&kalk);
    return zalozky(dlg);
});

GALLERY_RENDER("vlastnosti2_slovul", [] {
    QWidget stranka;
    TbaseSlovniUloha uloha(&stranka);
    uloha.setObjectName(QStringLiteral("Nakup"));
    uloha.Hodnoty = {{QStringLiteral("Cena rohlíku"), 2.5L}, {QStringLiteral("Počet rohlíků"), 4}};
    uloha.SpravnePostupy = {QStringLiteral("[1]*[2]=")};
    // The assignment table is filled after both Hodnoty and SpravnePostupy are set, and before the
    // dialog reads the component.
    uloha.NaplnTabulkuZadani();
    Tv_slovul_dlg dlg;
    dlg.NactiVlastnosti(&uloha);
    return zalozky(dlg);
});

GALLERY_RENDER("vlastnosti2_nahcislo", [] {
    QWidget stranka;
    TbaseNahCislo cislo(&stranka);
    cislo.setObjectName(QStringLiteral("Kostka"));
    // Real numbers between 1 and 6.5.
    cislo.SetNumberType(tntReal);
    cislo.SetMin(1);
    cislo.SetMax(6.5L);
    Tv_nahcislo_dlg dlg;
    dlg.NactiVlastnosti(&cislo);
    return zalozky(dlg);
});

// This form has no component and no tabs to walk, so it is grabbed once with GrabWidget rather
// than through zalozky.
GALLERY_RENDER("vlastnosti2_hlaseni_prozrazeni", [] {
    TfrmEditaceVlastnihoHlaseniProzrazeni form;
    form.setWindowTitle(QStringLiteral("Hlášení při prozrazení správné odpovědi"));
    form.edtText->setPlainText(QStringLiteral("Správně! Máte [BODY] bodů."));
    return GrabWidget(form);
});

} // namespace
