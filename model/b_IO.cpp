/*
 * Reads and writes the grouped values of the stored format: fonts, text effects, gradients, action
 * lists and master-page flags. Each group is a run of idents, each made of a caller's prefix plus
 * a two-letter ending and followed by its value. A Read function takes one ident at a time and
 * returns false, reading nothing, for one not its own, so a caller can offer an ident to each
 * reader in turn. Style and option flags are stored as decimal numbers with one digit per flag.
 */
#include "b_IO.h"

namespace {

// The ending of a group ident, or an empty text when the ident does not carry the prefix.
QString endingOf(const QString& ident, const QString& prefix)
{
    // The length check makes the ending exactly two characters. With prefix "f", "fna" gives "na",
    // while "fnam" or "gna" give the empty text, which matches no ending.
    if (ident.size() != prefix.size() + 2 || !ident.startsWith(prefix))
        return QString();
    return ident.mid(prefix.size());
}

// The master-page flags' ident, the one group ident without a prefix.
const QLatin1String identPredlohy("msp");

// Keeps the low 32 bits of a stored integer, read as signed: 4294967295 becomes -1.
std::int32_t low32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

} // namespace

std::int64_t FontStyleToDigits(TFontStyles style)
{
    // Each style is one decimal digit, so bold with underline gives 101.
    std::int64_t v = 0;
    if (style & fsBold)
        v += 1;
    if (style & fsItalic)
        v += 10;
    if (style & fsUnderline)
        v += 100;
    if (style & fsStrikeOut)
        v += 1000;
    return v;
}

TFontStyles FontStyleFromDigits(std::int64_t v)
{
    TFontStyles style = 0;
    // Digits are taken from the highest down, each set one subtracted. 1101 gives strike-out and
    // leaves 101, then underline and leaves 1, skips italic, and gives bold.
    if (v >= 1000) {
        style |= fsStrikeOut;
        v -= 1000;
    }
    if (v >= 100) {
        style |= fsUnderline;
        v -= 100;
    }
    if (v > 9) {
        style |= fsItalic;
        v -= 10;
    }
    if (v > 0)
        style |= fsBold;
    return style;
}

std::int64_t PageOptionsToDigits(std::uint8_t options)
{
    // The master-page options use the same digit form over five digits: position-and-size with
    // components gives 10001.
    std::int64_t v = 0;
    if (options & mpPoziceAVelikost)
        v += 10000;
    if (options & mpTvar)
        v += 1000;
    if (options & mpFont)
        v += 100;
    if (options & mpPozadi)
        v += 10;
    if (options & mpKomponenty)
        v += 1;
    return v;
}

std::uint8_t PageOptionsFromDigits(std::int64_t v)
{
    std::uint8_t options = 0;
    // 1110 gives shape and leaves 110, then font and leaves 10, then background and leaves 0, so
    // components stays unset.
    if (v > 9999) {
        options |= mpPoziceAVelikost;
        v -= 10000;
    }
    if (v > 999) {
        options |= mpTvar;
        v -= 1000;
    }
    if (v > 99) {
        options |= mpFont;
        v -= 100;
    }
    if (v > 9) {
        options |= mpPozadi;
        v -= 10;
    }
    if (v > 0)
        options |= mpKomponenty;
    return options;
}

bool ReadFont(TqxReader& reader, const QString& ident, TFont& font, const QString& prefix)
{
    const QString e = endingOf(ident, prefix);
    // The value is read only after its ending matched, so a false return leaves the reader
    // untouched for the next group's reader. Size and colour keep 32 bits, and the charset keeps
    // 8.
    if (e == u"na")
        font.Name = reader.ReadString();
    else if (e == u"ve")
        font.Size = low32(reader.ReadInteger());
    else if (e == u"ba")
        font.Color = low32(reader.ReadInteger());
    else if (e == u"ch")
        font.Charset = static_cast<std::uint8_t>(reader.ReadInteger());
    else if (e == u"st")
        font.Style = FontStyleFromDigits(reader.ReadInteger());
    else
        return false;
    return true;
}

bool ReadTextEffects(TqxReader& reader, const QString& ident, TTextEffects& effects, const QString& prefix)
{
    const QString e = endingOf(ident, prefix);
    // Directions pass through an 8-bit value before becoming TDirection. Shadow depth is cut to 8
    // bits, while highlight depth keeps 32.
    if (e == u"sc")
        effects.SetShadowColor(low32(reader.ReadInteger()));
    else if (e == u"ss")
        effects.SetShadowDepth(static_cast<std::uint8_t>(reader.ReadInteger()));
    else if (e == u"sp")
        effects.SetShadowDirection(static_cast<TDirection>(static_cast<std::uint8_t>(reader.ReadInteger())));
    else if (e == u"hc")
        effects.SetHighlightColor(low32(reader.ReadInteger()));
    else if (e == u"hs")
        effects.SetHighlightDepth(low32(reader.ReadInteger()));
    else if (e == u"hp")
        effects.SetHighlightDirection(static_cast<TDirection>(static_cast<std::uint8_t>(reader.ReadInteger())));
    else
        return false;
    return true;
}

bool ReadGradient(TqxReader& reader, const QString& ident, TGradient& gradient, const QString& prefix)
{
    const QString e = endingOf(ident, prefix);
    // Gradient steps keep the low 16 bits and the style the low 8.
    if (e == u"sp")
        gradient.SetSpreadColor(low32(reader.ReadInteger()));
    else if (e == u"bc")
        gradient.SetBackgroundColor(low32(reader.ReadInteger()));
    else if (e == u"gs")
        gradient.SetGradientSteps(static_cast<std::uint16_t>(reader.ReadInteger()));
    else if (e == u"bk")
        gradient.SetGradientStyle(static_cast<TGradientStyle>(static_cast<std::uint8_t>(reader.ReadInteger())));
    else
        return false;
    return true;
}

bool ReadActionList(TqxReader& reader, const QString& ident, TAkceList& list, const QString& prefix)
{
    if (endingOf(ident, prefix) != u"kc")
        return false;
    // The list is emptied first, so reading replaces its entries instead of adding to them.
    list.Clear();
    // Entries are triples of code, parameter and level, in the order WriteActionList writes them,
    // until the list's end marker.
    while (!reader.EndOfList()) {
        auto akce = std::make_unique<TAkce>();
        // A code longer than five characters is cut to five.
        akce->Kod = reader.ReadString().left(5);
        akce->Parametr = reader.ReadString();
        akce->Uroven = low32(reader.ReadInteger());
        list.Add(std::move(akce));
    }
    // Consumes the end marker, so the reader stands at the next ident.
    reader.ReadListEnd();
    return true;
}

bool ReadPageOptions(TqxReader& reader, const QString& ident, std::uint8_t& options)
{
    // The ident is matched whole, with no prefix; only "msp" itself qualifies.
    if (ident != identPredlohy)
        return false;
    options = PageOptionsFromDigits(reader.ReadInteger());
    return true;
}

void WriteFont(TqxWriter& writer, const TFont& font, const QString& prefix)
{
    // Every font ident is written each time. ReadFont takes each by its ending, not by its
    // position in the run.
    writer.WriteIdent(prefix + QLatin1String("na"));
    writer.WriteString(font.Name);
    writer.WriteIdent(prefix + QLatin1String("ve"));
    writer.WriteInteger(font.Size);
    writer.WriteIdent(prefix + QLatin1String("ba"));
    writer.WriteInteger(font.Color);
    writer.WriteIdent(prefix + QLatin1String("ch"));
    writer.WriteInteger(font.Charset);
    writer.WriteIdent(prefix + QLatin1String("st"));
    writer.WriteInteger(FontStyleToDigits(font.Style));
}

void WriteTextEffects(TqxWriter& writer, const TTextEffects& effects, const QString& prefix)
{
    writer.WriteIdent(prefix + QLatin1String("sc"));
    writer.WriteInteger(effects.ShadowColor());
    writer.WriteIdent(prefix + QLatin1String("ss"));
    writer.WriteInteger(effects.ShadowDepth());
    writer.WriteIdent(prefix + QLatin1String("sp"));
    writer.WriteInteger(effects.ShadowDirection());
    writer.WriteIdent(prefix + QLatin1String("hc"));
    writer.WriteInteger(effects.HighlightColor());
    writer.WriteIdent(prefix + QLatin1String("hs"));
    writer.WriteInteger(effects.HighlightDepth());
    writer.WriteIdent(prefix + QLatin1String("hp"));
    writer.WriteInteger(effects.HighlightDirection());
}

void WriteGradient(TqxWriter& writer, const TGradient& gradient, const QString& prefix)
{
    writer.WriteIdent(prefix + QLatin1String("sp"));
    writer.WriteInteger(gradient.SpreadColor());
    writer.WriteIdent(prefix + QLatin1String("bc"));
    writer.WriteInteger(gradient.BackgroundColor());
    writer.WriteIdent(prefix + QLatin1String("gs"));
    writer.WriteInteger(gradient.GradientSteps());
    writer.WriteIdent(prefix + QLatin1String("bk"));
    writer.WriteInteger(gradient.GradientStyle());
}

void WriteActionList(TqxWriter& writer, const TAkceList& list, const QString& prefix)
{
    // The ident comes first and the triples follow with no count. WriteListEnd closes them, and
    // ReadActionList's end test relies on that marker.
    writer.WriteIdent(prefix + QLatin1String("kc"));
    for (const auto& akce : list) {
        writer.WriteString(akce->Kod);
        writer.WriteString(akce->Parametr);
        writer.WriteInteger(akce->Uroven);
    }
    writer.WriteListEnd();
}

void WriteMasterPageFlags(TqxWriter& writer, std::uint8_t flags)
{
    // Written without a prefix, matching the whole-ident test in ReadPageOptions.
    writer.WriteIdent(identPredlohy);
    writer.WriteInteger(PageOptionsToDigits(flags));
}
