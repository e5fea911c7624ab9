/*
 * Turns plain descriptions of images, rich texts, calculators and random numbers into component
 * writers for Page::Components. Each function copies its description into a closure; when the page
 * is written the closure builds the matching component, sets it from the copy and lets the
 * component write its own whole record through the given writer.
 */
#include "ImageTextRecords.h"

#include "b_kalkulacka.h"
#include "b_nahcislo.h"
#include "b_obrazek.h"
#include "b_rtftext.h"

namespace testwriter {

// Three lines: the head with code page 1250 and a central European Arial font table, one paragraph
// at \fs20 (20 half-points, so 10 pt) holding body, and the closing brace; body is inserted
// unescaped, so it must already be valid RTF.
QStringList RtfLines(const QString& body)
{
    return {QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}"),
            QStringLiteral("\\uc1\\pard\\f0\\fs20 ") + body + QStringLiteral("\\par"), QStringLiteral("}")};
}

std::function<void(TqxWriter&)> ImageRecord(const Image& i)
{
    // Captured by value, so the record does not depend on the description after this call returns.
    return [i](TqxWriter& w) {
        TbaseImage image;
        image.setObjectName(i.Name);
        image.SetBackgroundStyle(i.Style);
        image.SetBackgroundColor(i.BackgroundColor);
        image.SetSpreadColor(i.SpreadColor);
        // Narrowed to 16 bits unsigned: an int outside 0–65535 wraps.
        image.SetGradientSteps(static_cast<std::uint16_t>(i.Steps));
        image.SetCenter(i.Center);
        image.SetStretch(i.Stretch);
        image.SetTransparent(i.Transparent);
        image.SetPicture(i.Picture);
        image.SetViditelne(i.Visible);
        image.setGeometry(i.Left, i.Top, i.Width, i.Height);
        image.SetAutoSize(i.AutoSize);
        image.UlozKomponentu(w);
    };
}

std::function<void(TqxWriter&)> RichTextRecord(const RichText& t)
{
    return [t](TqxWriter& w) {
        TbaseRTFText text;
        text.setObjectName(t.Name);
        text.setGeometry(t.Left, t.Top, t.Width, t.Height);
        text.SetBackgroundColor(t.BackgroundColor);
        text.SetViditelne(t.Visible);
        text.SetLines(t.Rtf);
        text.UlozKomponentu(w);
    };
}

std::function<void(TqxWriter&)> CalculatorRecord(const Calculator& c)
{
    return [c](TqxWriter& w) {
        TbaseKalkulacka k;
        k.setObjectName(c.Name);
        k.setGeometry(c.Left, c.Top, c.Width, c.Height);
        // Narrowed to 16 bits signed for the component's tab order.
        k.NastavPoradi(static_cast<std::int16_t>(c.TabOrder));
        k.SetColor(c.Color);
        k.SetDecimalPlaces(c.DecimalPlaces);
        k.SetMaxFigures(c.MaxFigures);
        k.SetDisplayColor(c.DisplayColor);
        k.SetButtonColor(c.ButtonColor);
        k.SetFlatButtons(c.FlatButtons);
        k.SetViditelne(c.Visible);
        k.UlozKomponentu(w);
    };
}

std::function<void(TqxWriter&)> RandomNumberRecord(const RandomNumber& n)
{
    return [n](TqxWriter& w) {
        TbaseNahCislo c;
        c.setObjectName(n.Name);
        // Only a position is set; unlike the other kinds, no size is taken from the description.
        c.move(n.Left, n.Top);
        c.SetMin(n.Min);
        c.SetMax(n.Max);
        c.SetNumberType(n.Type);
        c.SetGenerateWhen(n.When);
        c.DecimalPlaces = n.DecimalPlaces;
        c.UlozKomponentu(w);
    };
}

} // namespace testwriter
