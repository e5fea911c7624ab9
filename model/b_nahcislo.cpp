/*
 * Implements the random-number holder: the number it hands out, its "nhc" record, its script
 * properties, its design-page icon and the check of its dialog's bounds. The record and property
 * tables are each built once, on first use, and shared by every instance. RandomNumber reads the
 * mutable generator, which a read may advance, and rounds a real number through Zaokrouhli.
 */
#include "b_nahcislo.h"

#include "TabulkaZaznamu.h"
#include "Texty.h"
#include "b_utils.h"
#include "b_zaznam.h"
#include "qxFiler.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace zaznam;

namespace {

// The icon the component shows on a design page: a die with a question mark.
const QImage& Ikona()
{
    // Painted once, on the first call, and then shared by every instance.
    static const QImage icon = [] {
        QImage img(24, 22, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(255, 255, 250));
        p.drawRoundedRect(QRectF(1.5, 1.5, 20, 19), 4, 4);
        p.setBrush(QColor(200, 0, 0));
        p.setPen(Qt::NoPen);
        for (QPointF pip : {QPointF(6, 6), QPointF(17, 16), QPointF(6, 16), QPointF(17, 6)})
            p.drawEllipse(pip, 1.7, 1.7);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(1, 1, 21, 20), Qt::AlignCenter, QStringLiteral("?"));
        return img;
    }();
    return icon;
}

} // namespace

// The fixed size matches the icon, which is drawn at the origin, whatever size a record or the
// designer asks for.
TbaseNahCislo::TbaseNahCislo(QWidget* parent) : QWidget(parent) { setFixedSize(30, 25); }

TbaseNahCislo::~TbaseNahCislo() = default;

Extended TbaseNahCislo::Zaokrouhli(Extended value, int decimals)
{
    const double v = static_cast<double>(value);
    // Clamping keeps the power within double range. Negative decimals round left of the point:
    // 1234 with -2 scales to 12.34, rounds to 12 and returns 1200.
    const double scale = std::pow(10.0, std::clamp(decimals, -300, 300));
    const double scaled = v * scale;
    // Beyond 2^53 a double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return v;
    // nearbyint rounds in the current mode, which by default sends halves to the even neighbour:
    // 0.25 to one decimal scales to 2.5, gives 2 and returns 0.2.
    return std::nearbyint(scaled) / scale;
}

Extended TbaseNahCislo::RandomNumber() const
{
    const Extended x = m_cislo.GetRandomNumber();
    // An integer is returned as drawn, whatever DecimalPlaces holds.
    if (m_cislo.NumberType == tntReal && DecimalPlaces != -1)
        return Zaokrouhli(x, DecimalPlaces);
    return x;
}

namespace {

// On a design page the random number is an icon of a fixed size: its record stores its place
// only (a stored size is read and the icon keeps its own).
const TTabulkaZaznamu<TbaseNahCislo>& tabulkaNahCisla()
{
    static const TTabulkaZaznamu<TbaseNahCislo> t =
        TTabulkaZaznamu<TbaseNahCislo>("nhc")
            .Jmeno()
            .Rozmery(false)
            .Realne("min", &TbaseNahCislo::Min, &TbaseNahCislo::SetMin)
            .Realne("max", &TbaseNahCislo::Max, &TbaseNahCislo::SetMax)
            .Cislo("nht", &TbaseNahCislo::NumberType,
                   [](TbaseNahCislo& n, std::int64_t v) { n.SetNumberType(v == 0 ? tntInteger : tntReal); })
            .Cislo("ngw", &TbaseNahCislo::GenerateWhen,
                   [](TbaseNahCislo& n, std::int64_t v) { n.SetGenerateWhen(v == 1 ? gwAfterAccess : gwAfterCreate); })
            .Cislo("dpl", &TbaseNahCislo::DecimalPlaces);
    return t;
}

} // namespace

const QString& TbaseNahCislo::ZnackaZaznamu() { return tabulkaNahCisla().Druh(); }

void TbaseNahCislo::NactiKomponentu(TqxReader& r) { tabulkaNahCisla().CtiZaznam(r, *this); }

void TbaseNahCislo::UlozKomponentu(TqxWriter& w) const { tabulkaNahCisla().ZapisZaznam(w, *this); }

const TTabulkaVlastnosti& TbaseNahCislo::TabulkaVlastnosti() const
{
    static const TTabulkaVlastnosti t =
        TTabulkaPro<TbaseNahCislo>()
            .RealneCislo("cislo", "RandomNumber", &TbaseNahCislo::RandomNumber)
            .RealneCislo("od", "Min", &TbaseNahCislo::Min, &TbaseNahCislo::SetMin)
            .RealneCislo("do", "Max", &TbaseNahCislo::Max, &TbaseNahCislo::SetMax);
    return t;
}

void TbaseNahCislo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Ikona());
}

// value_or takes its argument already evaluated, so the text is parsed even when the loaded value
// is used.
Extended TVstupNahCisla::HodnotaOd() const { return PuvodniOd.value_or(StrToFloatAnySeparator(Od)); }

Extended TVstupNahCisla::HodnotaDo() const { return PuvodniDo.value_or(StrToFloatAnySeparator(Do)); }

std::optional<TProblemVstupu<TPoleNahCisla>> ZkontrolujVstupNahCisla(const TVstupNahCisla& vstup)
{
    using P = TProblemVstupu<TPoleNahCisla>;
    // The first failing check is returned. The order test is a negated greater-than, so equal
    // bounds fail too: 5 and 5 report on the Od field.
    if (!IsRealAnySeparator(vstup.Od))
        return P{TPoleNahCisla::Od, Texty::sVyplnteDolniMez, true};
    if (!IsRealAnySeparator(vstup.Do))
        return P{TPoleNahCisla::Do, Texty::sVyplnteHorniMez, true};
    if (!(vstup.HodnotaDo() > vstup.HodnotaOd()))
        return P{TPoleNahCisla::Od, Texty::sDolniMezMensi, true};
    return std::nullopt;
}
