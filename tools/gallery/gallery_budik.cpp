// The countdown in its eight styles at a few times, and the word problem before and after an
// answer and revealed.
#include "Gallery.h"
#include "kalk_bez.h"
#include "qxCountDown.h"
#include "r_slovniuloha.h"

#include <QPainter>

namespace {

struct Styl {
    const char* name;
    TCountdownType type;
    int width, height;
};

const Styl kStyly[] = {
    {"svisly", cntdVerticalGauge, 40, 120},
    {"vodorovny", cntdHorizontalGauge, 160, 30},
    {"cislice", cntdDigitalCountdown, 120, 50},
    {"rucickovy", cntdAnalogueCountDown, 120, 120},
    {"svisly_cislice", cntdVerticalGaugeDigital, 60, 120},
    {"vodorovny_cislice", cntdHorizontalGaugeDigital, 160, 40},
    {"digitalni_hodiny", cntdDigitalClock, 120, 50},
    {"rucickove_hodiny", cntdAnalogueClock, 120, 120},
};

// A countdown of 90 s with the given time left (a clock: elapsed), painted on a page colour.
QImage Budik(const Styl& s, std::int32_t time)
{
    QWidget page;
    page.resize(s.width + 20, s.height + 20);
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    page.setPalette(pal);
    auto* c = new TqxCountDown(&page);
    c->setGeometry(10, 10, s.width, s.height);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = s.height >= 50 ? 18 : 11;
    font.Style = fsBold;
    font.Color = clNavy;
    c->SetFont(font);
    TTextEffects fx;
    fx.SetShadowDirection(diDownRight);
    fx.SetShadowDepth(1);
    c->SetTextEffects(fx);
    c->SetCountdownType(s.type);
    c->SetTimeLimit(JeTypHodin(s.type) ? 10 * 3600000 : 90000);
    c->SetTime(time);
    return GrabWidget(page);
}

struct Registrar {
    Registrar()
    {
        for (const Styl& s : kStyly)
            for (std::int32_t t : {90000, 65000, 30000, 9000, 0}) {
                // A clock at times a pupil would see: from the start to well past an hour.
                const std::int32_t time = JeTypHodin(s.type) ? 90000 - t + (t == 0 ? 3725000 : 0) : t;
                TGalleryRegistrar(QStringLiteral("budik_%1_%2").arg(QLatin1String(s.name)).arg(time / 1000),
                                  [s, time] { return Budik(s, time); });
            }
    }
} registrar;

// The word problem of the sample: the price of three exercise books at 12 crowns each.
enum class Stav { Zadani, Odpoved, Prozrazeno, Spatne };

QImage Uloha(Stav stav)
{
    QWidget page;
    page.resize(440, 220);
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    page.setPalette(pal);
    auto* u = new TrtSlovniUloha();
    u->setParent(&page);
    u->setGeometry(10, 10, 420, 200);
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 9;
    u->SetFont(font);
    u->Hodnoty = {{QStringLiteral("Cena sešitu (Kč)"), 12}, {QStringLiteral("Počet sešitů"), 3},
                  {QStringLiteral("Sleva (Kč)"), 2.5L}};
    u->SpravnePostupy = {QStringLiteral("[1]*[2]-[3]=")};
    u->BodyZaSpravnou = 2;
    u->NaplnTabulkuZadani();
    auto tah = [u](int row) {
        u->Zadani()->setCurrentCell(row - 1, 1);
        u->Kalkulacka()->PrijmiHodnotu(u->Zadani());
    };
    if (stav != Stav::Zadani) {
        const bool right = stav != Stav::Spatne;
        tah(right ? 1 : 2);
        u->Kalkulacka()->KeyPress(u'*');
        tah(right ? 2 : 1);
        u->Kalkulacka()->KeyPress(u'-');
        tah(3);
        u->Kalkulacka()->KeyPress(u'=');
    }
    if (stav == Stav::Prozrazeno || stav == Stav::Spatne)
        u->SetProzrazeno(true);
    QImage img = GrabWidget(page);
    if (TfrmProzrazenaOdpoved* popup = u->OknoProzrazeni().Okno()) {
        // The balloon as it shows beside the pointer, over the page's lower right.
        const QImage balloon = GrabWidget(*popup);
        QImage both(img.width() + balloon.width() / 2, std::max(img.height(), 120 + balloon.height()),
                    QImage::Format_ARGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, img);
        p.drawImage(img.width() - balloon.width() / 2, 120, balloon);
        return both;
    }
    return img;
}

} // namespace

GALLERY_RENDER("slovniuloha_zadani", [] { return Uloha(Stav::Zadani); });
GALLERY_RENDER("slovniuloha_odpoved", [] { return Uloha(Stav::Odpoved); });
GALLERY_RENDER("slovniuloha_prozrazena_spravne", [] { return Uloha(Stav::Prozrazeno); });
GALLERY_RENDER("slovniuloha_prozrazena_spatne", [] { return Uloha(Stav::Spatne); });
