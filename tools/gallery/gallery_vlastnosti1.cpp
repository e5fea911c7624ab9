// The property dialogs of pages, buttons, images and rich texts: every tab of each, filled from
// a real component on a real page (and the master page's reduced page dialog).
#include "JadroBezOkna.h"
#include "Gallery.h"
#include "b_obrazek.h"
#include "b_rtftext.h"
#include "b_stranka.h"
#include "b_tlacitko.h"
#include "v_image.h"
#include "v_rtftext.h"
#include "v_stranka.h"
#include "v_tlacitko.h"

#include <QTabWidget>

namespace {

// A page like one an author builds: titled, gradient background, a button with actions, an
// image and a rich text.
struct TUkazkovaStranka {
    // The page data is set and the page named first; the four components are then created with the
    // page as their parent, so they hang off a page that already has its caption, background and
    // actions.
    TUkazkovaStranka()
    {
        TStrankaData d;
        d.Caption = QStringLiteral("Otázka 1");
        d.FormBackground = fbGradient;
        d.PouzitZPredlohy = 16;
        d.FormPosition = fpCenter;
        d.Komentare = {QStringLiteral("Úvodní otázka testu."), QStringLiteral("Body se počítají tlačítkem.")};
        // The page's own actions and its two comments are there to fill the page dialog's Akce and
        // Komentare tabs.
        d.Akce.Add(QStringLiteral("prir"), QStringLiteral("POKUS:=0"), 0);
        d.Akce.Add(QStringLiteral("zakaz"), QStringLiteral("Dalsi"), 0);
        stranka.NastavDataStranky(d);
        stranka.SetName(QStringLiteral("Otazka1"));

        tlacitko = new TbaseButton(&stranka);
        tlacitko->setObjectName(QStringLiteral("Dalsi"));
        tlacitko->setGeometry(300, 240, 110, 32);
        // The caption names POKUS, the variable the page's first action sets to 0.
        tlacitko->SetCaptionNoSubst(QStringLiteral("Další [POKUS]"));
        tlacitko->SetButtonShape(btsArrowRight);
        tlacitko->SetSlope(14);
        tlacitko->SetColor(RGB(120, 200, 255));
        // The button gets four actions of different kinds in order: one with a condition text, one
        // with a value of 1 and a third argument of 1, one with an empty parameter, and a last
        // one. The actions tab then has several different rows.
        tlacitko->Akce.Add(QStringLiteral("podmp"), QStringLiteral("POKUS<3"), 0);
        tlacitko->Akce.Add(QStringLiteral("body"), QStringLiteral("1"), 1);
        tlacitko->Akce.Add(QStringLiteral("kpodm"), QString(), 0);
        tlacitko->Akce.Add(QStringLiteral("kon"), QStringLiteral("dalsi"), 0);

        obrazek = new TbaseImage(&stranka);
        obrazek->setObjectName(QStringLiteral("Obrazek1"));
        obrazek->setGeometry(10, 10, 120, 90);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        // This paints a red disc of radius 20 centred on (32,24) onto white. For example, (32,24)
        // is at squared distance 0 and turns red, while (52,24) is at 400, which is not below 400,
        // and stays white.
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 48; ++y)
                if ((x - 32) * (x - 32) + (y - 24) * (y - 24) < 400)
                    image.setPixel(x, y, qRgb(200, 40, 40));
        TPicture p;
        p.AssignImage(image);
        obrazek->SetPicture(p);
        // Transparency is switched on over the white ground around the disc.
        obrazek->SetTransparent(true);

        // This second image gets no geometry or picture, only the CenterSpread background style,
        // and it feeds the gradient tab.
        prechod = new TbaseImage(&stranka);
        prechod->setObjectName(QStringLiteral("Pozadi"));
        prechod->SetBackgroundStyle(CenterSpread);

        text = new TbaseRTFText(&stranka);
        text->setObjectName(QStringLiteral("Zadani"));
        text->setGeometry(140, 10, 280, 100);
        // The lines are handed over separately and together make one RTF document: the font table,
        // the colour table, a centred bold line, an indented paragraph and the closing brace.
        text->SetLines({QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"),
                        QStringLiteral("{\\colortbl ;\\red0\\green0\\blue128;}"),
                        QStringLiteral("\\pard\\qc\\cf1\\b\\f0\\fs28 Kolik je 6 \\'d7 7?\\b0\\par"),
                        QStringLiteral("\\pard\\li360\\cf0\\fs20 Napi\\'9ate v\\'fdsledek do pole a stiskn\\'ecte "
                                       "{\\i Dal\\'9a\\'ed}.\\par"),
                        QStringLiteral("}")});
    }
    // The page is held by value and declared before the pointers. The pointers refer to the page's
    // child components and are set only in the constructor body.
    TbaseStranka stranka;
    TbaseButton* tlacitko;
    TbaseImage* obrazek;
    TbaseImage* prechod;
    TbaseRTFText* text;
};

// Finds the tab widget and the tab by their object names. When no child has the tab's name, the
// dialog is grabbed on whatever tab it already shows.
QImage zalozka(QDialog& dlg, const char* jmeno)
{
    auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (QWidget* tab = dlg.findChild<QWidget*>(QString::fromLatin1(jmeno)))
        tabs->setCurrentWidget(tab);
    return GrabWidget(dlg);
}

// The dialog of one component of a fresh sample page, on one tab.
template <class Dlg, class Vyber> QImage vykresli(Vyber vyber, const char* tab)
{
    // A new sample page for every render, so no dialog sees what another loaded. The dialog is
    // created last, so it is destroyed before the jadro it may have been built with.
    TUkazkovaStranka s;
    TJadroBezOkna jadro;
    auto dlg = [&] {
        // if constexpr instantiates only the chosen branch, so a dialog that lacks one of the two
        // constructors still compiles. Both branches return std::unique_ptr<Dlg>, which lets the
        // lambda's return type be deduced.
        if constexpr (std::is_constructible_v<Dlg, EditorContext&>)
            return std::make_unique<Dlg>(jadro);
        else
            return std::make_unique<Dlg>();
    }();
    // The selector decides which component of the sample page the dialog reads, and with what
    // pointer type.
    dlg->NactiVlastnosti(vyber(s));
    return zalozka(*dlg, tab);
}

// These plain functions are passed as the selector to vykresli. Each returns the member of the
// sample page that its dialog expects.
TbaseStranka* strankaZ(TUkazkovaStranka& s) { return &s.stranka; }
TbaseButton* tlacitkoZ(TUkazkovaStranka& s) { return s.tlacitko; }
TbaseImage* obrazekZ(TUkazkovaStranka& s) { return s.obrazek; }
TbaseImage* prechodZ(TUkazkovaStranka& s) { return s.prechod; }
TbaseRTFText* textZ(TUkazkovaStranka& s) { return s.text; }

} // namespace

GALLERY_RENDER("v_stranka_zakladni", [] { return vykresli<Tv_stranka_dlg>(strankaZ, "tabZakladni"); });
GALLERY_RENDER("v_stranka_vzhled", [] { return vykresli<Tv_stranka_dlg>(strankaZ, "tabVzhled"); });
GALLERY_RENDER("v_stranka_akce", [] { return vykresli<Tv_stranka_dlg>(strankaZ, "tabAkce"); });
GALLERY_RENDER("v_stranka_komentare", [] { return vykresli<Tv_stranka_dlg>(strankaZ, "tabKomentare"); });
// The master-page render does not use the sample page. It uses a bare page marked with
// NastavPredlohu(true) and grabs the basic tab.
GALLERY_RENDER("v_stranka_predloha", [] {
    TbaseStranka predloha;
    predloha.NastavPredlohu(true);
    TJadroBezOkna jadro;
    Tv_stranka_dlg dlg(jadro);
    dlg.NactiVlastnosti(&predloha);
    return zalozka(dlg, "tabZakladni");
});
GALLERY_RENDER("v_tlacitko_zakladni", [] { return vykresli<Tv_tlacitko_dlg>(tlacitkoZ, "tabZakladni"); });
GALLERY_RENDER("v_tlacitko_vzhled", [] { return vykresli<Tv_tlacitko_dlg>(tlacitkoZ, "tabVzhled"); });
GALLERY_RENDER("v_tlacitko_akce", [] { return vykresli<Tv_tlacitko_dlg>(tlacitkoZ, "tabAkce"); });
GALLERY_RENDER("v_image_zakladni", [] { return vykresli<Tv_image_dlg>(obrazekZ, "tabZakladni"); });
GALLERY_RENDER("v_image_obrazek", [] { return vykresli<Tv_image_dlg>(obrazekZ, "tabObrazek"); });
// The gradient tab reads prechod, the image that only has a background style, not the one holding
// the red disc.
GALLERY_RENDER("v_image_prechod", [] { return vykresli<Tv_image_dlg>(prechodZ, "tabPrechod"); });
GALLERY_RENDER("v_rtftext_zakladni", [] { return vykresli<Tv_rtftext_dlg>(textZ, "tabZakladni"); });
GALLERY_RENDER("v_rtftext_text", [] { return vykresli<Tv_rtftext_dlg>(textZ, "tabText"); });
