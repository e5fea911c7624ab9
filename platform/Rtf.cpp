/*
 * Converts RTF text into a QTextDocument and a QTextDocument back into RTF lines. RtfReader walks
 * the text once, copying a GroupState onto a stack at each '{' and restoring it at '}'. Control
 * words are routed by the current destination to the font table, the colour table, discarded
 * content or formatting, and characters with equal formatting are buffered into runs that are
 * flushed through one cursor. Malformed input throws ERtfError, and RtfToDocument then clears the
 * document. The writer first gathers fonts and colours from every written run, emits the tables,
 * then writes one line per block carrying only the formatting changes. TRichText keeps the loaded
 * lines and regenerates RTF only after the document has been edited.
 */
#include "Rtf.h"

#include "CodePage.h"

#include <QHash>
#include <QObject>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QColor>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Twips per pixel at 96 pixels per inch.
constexpr double TwipsPerPixel = 15.0;
// Bounds indents in both directions, so any indent read can be written back unchanged.
constexpr int MaxIndentTwips = 31680; // 22 inches
constexpr int MaxFontNameLength = 255;

// Clamps in 64 bits before narrowing, so an out-of-range value cannot wrap; for example, 40000
// with an upper bound of 31680 gives 31680.
int clampInt(long long v, int lo, int hi) { return static_cast<int>(std::clamp<long long>(v, lo, hi)); }

// Characters a document never holds as text: controls other than the tab, the document's own
// frame markers and non-characters.
bool isDropped(char16_t u)
{
    // Tab is the one control character kept; the other ranges cover noncharacters and the object
    // replacement character.
    return (u < 0x20 && u != u'\t') || (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF;
}

// A font name as both directions keep it: no controls, no ";", no blanks around, bounded.
QString fontName(const QString& name)
{
    // Removing ';' matters because ';' ends an entry in the font table; for example, " Arial; "
    // becomes "Arial", and the result is trimmed before it is cut to 255 characters.
    QString out;
    for (QChar c : name)
        if (!isDropped(c.unicode()) && c != u';' && c != u'\t')
            out += c;
    return out.trimmed().left(MaxFontNameLength);
}

// The code page of a font's character set; 0 means the document's own.
int codePageOfCharset(int charset)
{
    // Any charset not listed, including FontEntry's default of 1, yields 0, so byte() falls back
    // to the \ansicpg code page.
    switch (charset) {
    case 0: return 1252;
    case 238: return 1250;
    case 204: return 1251;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 163: return 1258;
    case 222: return 874;
    default: return 0;
    }
}

// Runs are split wherever two characters' CharState values compare unequal.
struct CharState {
    int font = -1;       // font number; -1 the document's default font
    int halfPoints = 0;  // 0 unset
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0;       // colour table index; 0 automatic
    // Colour table index of the background; 0 means none.
    int back = 0;
    bool operator==(const CharState&) const = default;
};

enum class Align { Left, Right, Center, Justify };

struct ParaState {
    Align align = Align::Left;
    int li = 0, ri = 0, fi = 0; // twips
};

enum class Dest { Text, FontTable, ColorTable, Skip };

struct GroupState {
    CharState ch;
    ParaState pa;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct FontEntry {
    QString name;
    // 1 maps to no code page, meaning the document's own.
    int charset = 1;
};

struct ColorEntry {
    // An entry stays automatic until a red, green or blue word sets a component, and an automatic
    // entry gives no colour.
    bool automatic = true;
    int r = 0, g = 0, b = 0;
};

enum class Word {
    Unknown, Ansicpg, Deff, Fonttbl, Colortbl, SkipDest, F, Fcharset, Red, Green, Blue, Par, Pard, Plain,
    B, I, Ul, Ulnone, Strike, Fs, Cf, Back, Ql, Qr, Qc, Qj, Li, Ri, Fi, Char, U, Uc, Bin,
};

struct WordInfo {
    Word word;
    char16_t ch = 0;
};

const QHash<QString, WordInfo>& words()
{
    // Built once on the first call. Several names share a Word: \sect, \page and \row end a
    // paragraph like \par, \cell becomes a tab, and every underline style turns on plain
    // underline.
    static const QHash<QString, WordInfo> table = [] {
        QHash<QString, WordInfo> t;
        auto add = [&](const char* name, Word w, char16_t c = 0) { t.insert(QString::fromLatin1(name), {w, c}); };
        add("ansicpg", Word::Ansicpg);
        add("deff", Word::Deff);
        add("fonttbl", Word::Fonttbl);
        add("colortbl", Word::Colortbl);
        // Destinations whose whole group is discarded.
        for (const char* d : {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
                              "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "listtable",
                              "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "fldinst", "themedata",
                              "colorschememapping", "latentstyles", "datastore", "pn", "nonshppict", "shp",
                              "generator", "filetbl", "mmathPr", "userprops", "docvar", "xe", "tc", "txe"})
            add(d, Word::SkipDest);
        add("f", Word::F);
        add("fcharset", Word::Fcharset);
        add("red", Word::Red);
        add("green", Word::Green);
        add("blue", Word::Blue);
        add("par", Word::Par);
        add("sect", Word::Par);
        add("page", Word::Par);
        add("row", Word::Par);
        add("pard", Word::Pard);
        add("plain", Word::Plain);
        add("b", Word::B);
        add("i", Word::I);
        for (const char* u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                              "ulw", "ulwave"})
            add(u, Word::Ul);
        add("ulnone", Word::Ulnone);
        add("strike", Word::Strike);
        add("striked", Word::Strike);
        add("fs", Word::Fs);
        add("cf", Word::Cf);
        add("highlight", Word::Back);
        add("cb", Word::Back);
        add("chcbpat", Word::Back);
        add("ql", Word::Ql);
        add("qr", Word::Qr);
        add("qc", Word::Qc);
        add("qj", Word::Qj);
        add("li", Word::Li);
        add("ri", Word::Ri);
        add("fi", Word::Fi);
        add("tab", Word::Char, u'\t');
        add("cell", Word::Char, u'\t');
        add("line", Word::Char, QChar::LineSeparator);
        add("emdash", Word::Char, 0x2014);
        add("endash", Word::Char, 0x2013);
        add("emspace", Word::Char, 0x2003);
        add("enspace", Word::Char, 0x2002);
        add("bullet", Word::Char, 0x2022);
        add("lquote", Word::Char, 0x2018);
        add("rquote", Word::Char, 0x2019);
        add("ldblquote", Word::Char, 0x201C);
        add("rdblquote", Word::Char, 0x201D);
        add("u", Word::U);
        add("uc", Word::Uc);
        add("bin", Word::Bin);
        return t;
    }();
    return table;
}

class RtfReader {
public:
    RtfReader(QStringView in, QTextDocument& doc) : m_in(in), m_doc(doc), m_cursor(&doc) {}

    // Leading whitespace is skipped, and reading stops at the '}' that closes the outermost group,
    // so anything after it is ignored. Throws when groups nest deeper than RtfMaxDepth, when a '}'
    // has no matching '{', or when the text ends inside a group.
    void Read()
    {
        qsizetype n = m_in.size();
        m_pos = 0;
        while (m_pos < n && m_in[m_pos].isSpace())
            ++m_pos;
        bool done = false;
        while (m_pos < n && !done) {
            const QChar c = m_in[m_pos];
            if (c == u'{') {
                ++m_pos;
                m_skip = 0;
                m_stack.push_back(m_cur);
                if (static_cast<int>(m_stack.size()) > RtfMaxDepth)
                    throw ERtfError(QStringLiteral("RTF groups are nested deeper than %1").arg(RtfMaxDepth));
            } else if (c == u'}') {
                ++m_pos;
                m_skip = 0;
                if (m_stack.empty())
                    throw ERtfError(QStringLiteral("RTF text has more closing than opening braces"));
                // A stack of one means this brace closes the outermost group; finish runs before
                // the pop so that it still sees the paragraph state inside the group.
                if (m_stack.size() == 1) {
                    finish();
                    done = true;
                }
                m_cur = m_stack.back();
                m_stack.pop_back();
            } else if (c == u'\\') {
                control();
            } else if (c == u'\r' || c == u'\n' || c == u'\0') {
                ++m_pos;
            } else {
                ++m_pos;
                if (m_skip > 0)
                    --m_skip;
                else
                    character(c);
            }
        }
        if (!done)
            throw ERtfError(QStringLiteral("RTF text ends inside a group"));
    }

private:
    void control()
    {
        // Letters form a control word, an optional '-' and digits form its parameter, and one
        // following space is consumed as the delimiter. Digits stop accumulating once the value
        // reaches 1e11, and the result is then clamped to the int range, so an absurdly long
        // parameter becomes 2147483647.
        const qsizetype n = m_in.size();
        ++m_pos;
        if (m_pos >= n)
            return; // the missing closing brace is reported by the caller
        const QChar c = m_in[m_pos];
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            const qsizetype start = m_pos;
            while (m_pos < n && ((m_in[m_pos] >= u'a' && m_in[m_pos] <= u'z') || (m_in[m_pos] >= u'A' && m_in[m_pos] <= u'Z')))
                ++m_pos;
            const QString name = m_in.mid(start, m_pos - start).toString();
            bool hasParam = false;
            long long param = 0;
            bool negative = false;
            // A '-' counts as a sign only before a digit; otherwise it is read afterwards as text.
            if (m_pos + 1 < n && m_in[m_pos] == u'-' && m_in[m_pos + 1].isDigit()) {
                negative = true;
                ++m_pos;
            }
            while (m_pos < n && m_in[m_pos] >= u'0' && m_in[m_pos] <= u'9') {
                hasParam = true;
                if (param < 100000000000LL)
                    param = param * 10 + (m_in[m_pos].unicode() - u'0');
                ++m_pos;
            }
            if (negative)
                param = -param;
            param = std::clamp<long long>(param, -2147483648LL, 2147483647LL);
            if (m_pos < n && m_in[m_pos] == u' ')
                ++m_pos;
            word(name, hasParam, static_cast<int>(param));
            return;
        }
        ++m_pos;
        if (c == u'\'') {
            if (m_pos + 2 > n)
                throw ERtfError(QStringLiteral("RTF text ends inside \\'"));
            bool ok = false;
            const int b = m_in.mid(m_pos, 2).toString().toInt(&ok, 16);
            // Both characters are checked as hex digits, since toInt alone is not limited to them;
            // for example, \'e8 gives byte 0xE8.
            if (!ok || !isHex(m_in[m_pos]) || !isHex(m_in[m_pos + 1]))
                throw ERtfError(QStringLiteral("RTF text has a bad \\' escape"));
            m_pos += 2;
            if (m_skip > 0) {
                --m_skip;
                return;
            }
            byte(static_cast<unsigned char>(b));
            return;
        }
        if (m_cur.dest == Dest::Skip)
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c.unicode()) {
        case u'\\':
        case u'{':
        case u'}': character(c); break;
        case u'~': character(QChar(0x00A0)); break;
        case u'_': character(QChar(0x2011)); break;
        // Because dest lives in the group state, \* discards the rest of its group.
        case u'*': m_cur.dest = Dest::Skip; break;
        case u'\r':
        case u'\n': paragraph(); break;
        default: break; // "\-", "\|", "\:" and unknown symbols show nothing
        }
    }

    static bool isHex(QChar c)
    {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }

    // A word inside the font table; false when it is taken there and goes no further.
    bool fontTableWord(Word word, int p)
    {
        // \fN starts entry N with an empty name and charset 1, and a repeated number replaces the
        // earlier entry. Only new numbers count towards the RtfMaxTableEntries limit.
        if (word == Word::F) {
            if (!m_fonts.count(p) && static_cast<int>(m_fonts.size()) >= RtfMaxTableEntries)
                throw ERtfError(QStringLiteral("RTF font table has more than %1 fonts").arg(RtfMaxTableEntries));
            m_font = p;
            m_fonts[p] = FontEntry();
        } else if (word == Word::Fcharset && m_fonts.count(m_font)) {
            m_fonts[m_font].charset = p;
        }
        // A name holds characters the way text does, "\uN" included, or it would not read back
        // as the writer wrote it.
        return word == Word::U || word == Word::Uc;
    }

    void colorTableWord(Word word, int p)
    {
        // Components are clamped to 0..255; the entry is stored only when character() sees its
        // ';'.
        const int v = clampInt(p, 0, 255);
        if (word == Word::Red)
            m_color.r = v, m_color.automatic = false;
        else if (word == Word::Green)
            m_color.g = v, m_color.automatic = false;
        else if (word == Word::Blue)
            m_color.b = v, m_color.automatic = false;
    }

    void word(const QString& name, bool hasParam, int p)
    {
        // \bin is handled first in every destination because its bytes must be passed over
        // whatever the group holds. Then come skipped destinations, pending fallback characters,
        // the two tables, and finally formatting.
        const auto it = words().constFind(name);
        const WordInfo info = it == words().cend() ? WordInfo{Word::Unknown} : *it;
        if (info.word == Word::Bin) {
            // A \bin without a parameter skips no bytes.
            skipBinary(hasParam ? p : 0);
            if (m_skip > 0)
                --m_skip;
            return;
        }
        if (m_cur.dest == Dest::Skip)
            return;
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (m_cur.dest == Dest::FontTable && !fontTableWord(info.word, p))
            return;
        if (m_cur.dest == Dest::ColorTable) {
            colorTableWord(info.word, p);
            return;
        }
        // A flag word without a parameter or with a nonzero one turns the flag on; for example,
        // \b0 turns bold off.
        const bool on = !hasParam || p != 0;
        CharState& ch = m_cur.ch;
        ParaState& pa = m_cur.pa;
        switch (info.word) {
        case Word::Unknown:
        case Word::Fcharset:
        case Word::Red:
        case Word::Green:
        case Word::Blue:
        case Word::Bin: break;
        case Word::Ansicpg: m_codePage = p; break;
        case Word::Deff: m_defaultFont = p; break;
        case Word::Fonttbl: m_cur.dest = Dest::FontTable; m_font = -1; break;
        case Word::Colortbl: m_cur.dest = Dest::ColorTable; m_color = ColorEntry(); break;
        case Word::SkipDest: m_cur.dest = Dest::Skip; break;
        case Word::F: ch.font = p; break;
        case Word::Par: paragraph(); break;
        case Word::Pard: pa = ParaState(); break;
        case Word::Plain: ch = CharState(); break;
        case Word::B: ch.bold = on; break;
        case Word::I: ch.italic = on; break;
        case Word::Ul: ch.underline = on; break;
        case Word::Ulnone: ch.underline = false; break;
        case Word::Strike: ch.strike = on; break;
        // A bare \fs resets the size to 24 half-points; the 2..3276 clamp matches the range the
        // writer uses.
        case Word::Fs: ch.halfPoints = hasParam ? clampInt(p, 2, 3276) : 24; break;
        case Word::Cf: ch.color = std::max(0, p); break;
        case Word::Back: ch.back = std::max(0, p); break;
        case Word::Ql: pa.align = Align::Left; break;
        case Word::Qr: pa.align = Align::Right; break;
        case Word::Qc: pa.align = Align::Center; break;
        case Word::Qj: pa.align = Align::Justify; break;
        case Word::Li: pa.li = clampInt(p, -MaxIndentTwips, MaxIndentTwips); break;
        case Word::Ri: pa.ri = clampInt(p, -MaxIndentTwips, MaxIndentTwips); break;
        case Word::Fi: pa.fi = clampInt(p, -MaxIndentTwips, MaxIndentTwips); break;
        case Word::Char: character(QChar(info.ch)); break;
        case Word::U: {
            const int v = p < 0 ? p + 65536 : p;
            character(QChar(static_cast<char16_t>(v & 0xFFFF)));
            m_skip = m_cur.uc;
            break;
        }
        case Word::Uc: m_cur.uc = clampInt(p, 0, 16); break;
        }
    }

    void skipBinary(int count)
    {
        // Rejects a negative count or one running past the end, rather than moving the position
        // outside the text.
        if (count < 0 || count > m_in.size() - m_pos)
            throw ERtfError(QStringLiteral("RTF binary data runs past the end of the text"));
        m_pos += count;
    }

    // A byte of "\'xx": a character of the current font's code page.
    void byte(unsigned char b)
    {
        // Inside the font table the charset of the entry being named applies; in text, the run's
        // font or \deff applies. Without a known charset the \ansicpg code page decides.
        if (m_cur.dest == Dest::Skip || m_cur.dest == Dest::ColorTable)
            return;
        int charset = 1;
        if (m_cur.dest == Dest::FontTable) {
            if (m_fonts.count(m_font))
                charset = m_fonts[m_font].charset;
        } else {
            const auto it = m_fonts.find(m_cur.ch.font >= 0 ? m_cur.ch.font : m_defaultFont);
            if (it != m_fonts.end())
                charset = it->second.charset;
        }
        int cp = codePageOfCharset(charset);
        if (cp == 0)
            cp = m_codePage;
        character(decode(cp, b));
    }

    QChar decode(int codePage, unsigned char b)
    {
        // ASCII bytes and code page 1250 go through Cp1250ToString. Other code pages get a decoder
        // created once and cached in m_decoders; an invalid one falls back to 1250, and empty
        // output becomes '?'.
        if (b < 0x80 || codePage == 1250)
            return Cp1250ToString(QByteArrayView(reinterpret_cast<const char*>(&b), 1)).at(0);
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end()) {
            const QByteArray name = "windows-" + QByteArray::number(codePage);
            it = m_decoders.emplace(codePage, std::make_unique<QStringDecoder>(name.constData())).first;
        }
        QStringDecoder& d = *it->second;
        if (!d.isValid())
            return Cp1250ToString(QByteArrayView(reinterpret_cast<const char*>(&b), 1)).at(0);
        const QString s = d.decode(QByteArrayView(reinterpret_cast<const char*>(&b), 1));
        return s.isEmpty() ? QChar(u'?') : s.at(0);
    }

    void character(QChar c)
    {
        // In the font table, characters extend the current entry's name up to 255 characters until
        // ';' closes it; in the colour table, only ';' matters, storing the entry being read.
        switch (m_cur.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            if (!m_fonts.count(m_font))
                return;
            if (c == u';') {
                m_font = -1;
            } else if (m_fonts[m_font].name.size() < MaxFontNameLength) {
                m_fonts[m_font].name += c;
            }
            return;
        case Dest::ColorTable:
            if (c == u';') {
                if (static_cast<int>(m_colors.size()) >= RtfMaxTableEntries)
                    throw ERtfError(QStringLiteral("RTF colour table has more than %1 colours").arg(RtfMaxTableEntries));
                m_colors.push_back(m_color);
                m_color = ColorEntry();
            }
            return;
        case Dest::Text: break;
        }
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator)
            c = QChar::LineSeparator; // a character never starts a paragraph; only "\par" does
        else if (isDropped(u))
            return;
        // The block for a \par is inserted only when more text follows, so a final \par leaves no
        // empty trailing block.
        if (m_pendingParagraph) {
            m_cursor.insertBlock();
            m_pendingParagraph = false;
        }
        // Text with a different format starts a new run, so each run holds a single CharState.
        if (!m_text.isEmpty() && !(m_textState == m_cur.ch))
            flush();
        m_textState = m_cur.ch;
        m_text += c;
    }

    void paragraph()
    {
        // A second \par in a row inserts the block the first deferred, so empty paragraphs
        // survive.
        if (m_pendingParagraph)
            m_cursor.insertBlock();
        flush();
        // The block takes the paragraph state in force at its \par.
        m_cursor.setBlockFormat(blockFormat(m_cur.pa));
        m_pendingParagraph = true;
    }

    // The last paragraph mark ends the document; text after it forms one more paragraph.
    void finish()
    {
        // If the last paragraph had no \par, it takes the current paragraph state here; otherwise
        // its format is already set.
        flush();
        if (!m_pendingParagraph)
            m_cursor.setBlockFormat(blockFormat(m_cur.pa));
    }

    void flush()
    {
        if (m_text.isEmpty())
            return;
        m_cursor.insertText(m_text, charFormat(m_textState));
        m_text.clear();
    }

    QTextCharFormat charFormat(const CharState& s) const
    {
        // Only properties that differ from the defaults are set. The font comes from the run's
        // font or \deff, cleaned by fontName. Colour index 0, an index past the table, or an
        // automatic entry sets no colour.
        QTextCharFormat f;
        const auto font = m_fonts.find(s.font >= 0 ? s.font : m_defaultFont);
        if (font != m_fonts.end()) {
            const QString name = fontName(font->second.name);
            if (!name.isEmpty())
                f.setFontFamilies(QStringList{name});
        }
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        if (s.bold)
            f.setFontWeight(QFont::Bold);
        if (s.italic)
            f.setFontItalic(true);
        if (s.underline)
            f.setFontUnderline(true);
        if (s.strike)
            f.setFontStrikeOut(true);
        auto color = [this](int index) -> const ColorEntry* {
            return index > 0 && index < static_cast<int>(m_colors.size()) && !m_colors[static_cast<size_t>(index)].automatic
                       ? &m_colors[static_cast<size_t>(index)]
                       : nullptr;
        };
        if (const ColorEntry* c = color(s.color))
            f.setForeground(QColor(c->r, c->g, c->b));
        if (const ColorEntry* c = color(s.back))
            f.setBackground(QColor(c->r, c->g, c->b));
        return f;
    }

    static QTextBlockFormat blockFormat(const ParaState& p)
    {
        // Twips become pixels at 15 per pixel; for example, \li720 gives a 48-pixel margin. Left
        // alignment and zero indents leave the format untouched.
        QTextBlockFormat f;
        switch (p.align) {
        case Align::Left: break;
        case Align::Right: f.setAlignment(Qt::AlignRight); break;
        case Align::Center: f.setAlignment(Qt::AlignHCenter); break;
        case Align::Justify: f.setAlignment(Qt::AlignJustify); break;
        }
        if (p.li)
            f.setLeftMargin(p.li / TwipsPerPixel);
        if (p.ri)
            f.setRightMargin(p.ri / TwipsPerPixel);
        if (p.fi)
            f.setTextIndent(p.fi / TwipsPerPixel);
        return f;
    }

    QStringView m_in;
    qsizetype m_pos = 0;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    GroupState m_cur;
    int m_skip = 0; // fallback characters of "\uN" still to skip
    // Used when the text has no \ansicpg.
    int m_codePage = 1250;
    int m_defaultFont = 0;
    std::map<int, FontEntry> m_fonts;
    int m_font = -1; // the font table entry being read
    std::vector<ColorEntry> m_colors;
    // The colour table entry being read, stored when its ';' arrives.
    ColorEntry m_color;
    QString m_text;
    CharState m_textState;
    // Set by a paragraph mark until a character or another mark inserts the next block.
    bool m_pendingParagraph = false;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// ---- writing ----------------------------------------------------------------------------------

struct RunFormat {
    // A run's formatting resolved against the document's default font, in the terms RTF writes.
    QString family;
    int halfPoints = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    QRgb fg = 0, bg = 0;
    bool hasFg = false, hasBg = false;
};

RunFormat runFormat(const QTextCharFormat& f, const QTextDocument& doc)
{
    // Each property comes from the format when it is set there, and from the default font
    // otherwise. The size falls back to pixels at 96 dpi and then to 12 points; for example, 10.5
    // points gives 21 half-points. Weights from DemiBold up count as bold, and colours keep only
    // RGB.
    RunFormat r;
    const QFont def = doc.defaultFont();
    r.family = fontName(def.family());
    QString family;
    if (f.hasProperty(QTextFormat::FontFamilies))
        family = fontName(f.fontFamilies().toStringList().value(0));
    else if (f.hasProperty(QTextFormat::FontFamily))
        family = fontName(f.stringProperty(QTextFormat::FontFamily));
    if (!family.isEmpty())
        r.family = family;
    double points = def.pointSizeF() > 0 ? def.pointSizeF() : def.pixelSize() * 72.0 / 96.0;
    if (f.hasProperty(QTextFormat::FontPointSize))
        points = f.fontPointSize();
    if (points <= 0)
        points = 12;
    r.halfPoints = std::clamp(static_cast<int>(std::lround(points * 2)), 2, 3276);
    r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : def.bold();
    r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def.italic();
    r.underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                      ? f.fontUnderline()
                      : def.underline();
    r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut() : def.strikeOut();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        r.hasFg = true;
        r.fg = f.foreground().color().rgb() & 0xFFFFFF;
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
        r.hasBg = true;
        r.bg = f.background().color().rgb() & 0xFFFFFF;
    }
    return r;
}

// For example, 48 pixels gives 720 twips; the clamp is the same as the reader's indent bound.
int twips(double pixels) { return clampInt(std::llround(pixels * TwipsPerPixel), -MaxIndentTwips, MaxIndentTwips); }

} // namespace

bool IsRtf(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // Only the "{\rtf" prefix after leading whitespace is checked.
    return text.mid(i).startsWith(u"{\\rtf");
}

void RtfToDocument(QStringView rtf, QTextDocument& document)
{
    // Undo is turned off while loading and restored on both the success path and the failure path.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    try {
        if (IsRtf(rtf)) {
            RtfReader reader(rtf, document);
            reader.Read();
        } else {
            // Text that is not RTF is loaded as plain text, with CRLF and lone CR both turned into
            // LF.
            QString plain = rtf.toString();
            plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            plain.replace(u'\r', u'\n');
            QTextCursor(&document).insertText(plain);
        }
    } catch (...) {
        // A failed load leaves an empty document before the exception is passed on.
        document.clear();
        document.setUndoRedoEnabled(undo);
        throw;
    }
    document.setUndoRedoEnabled(undo);
}

QString RtfEscape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Skipping the CR of a CRLF pair makes the pair one \line.
        if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // one line break
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (u == u'\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator || u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator) {
            out += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            out += QLatin1String("\\~");
        } else if (isDropped(u)) {
            // control characters and embedded objects have no place in the stored text
        } else if (u < 0x80) {
            out += c;
        } else {
            const QByteArray b = StringToCp1250(QStringView(&c, 1));
            // '?' is ASCII and handled above, so a '?' byte here is taken as having no mapping.
            if (b.size() == 1 && b[0] != '?') {
                out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(b[0]), 2, 16, QLatin1Char('0'));
            } else {
                out += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<std::int16_t>(u)));
            }
        }
    }
    return out;
}

namespace {

// The font and colour tables; the colours are numbered from 1, 0 being the default.
struct RtfTables {
    // Font index i in the list is written as \fi, and the default font is always index 0.
    QStringList fonts;
    std::vector<QRgb> colors;

    int ColorIndex(QRgb c)
    {
        // Indexes are 1-based and a new colour is appended; while writing, the same lookup returns
        // the indexes collectTables already assigned.
        const auto it = std::find(colors.begin(), colors.end(), c);
        if (it != colors.end())
            return static_cast<int>(it - colors.begin()) + 1;
        colors.push_back(c);
        return static_cast<int>(colors.size());
    }
};

// The tables come first, so every run's format is looked at once before writing.
RtfTables collectTables(const QTextDocument& document)
{
    // The default font comes first to match \deff0. Fragments are skipped by the same empty-escape
    // test that writeRuns uses, so the tables hold only what is written.
    RtfTables t;
    t.fonts.append(fontName(document.defaultFont().family()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (RtfEscape(it.fragment().text()).isEmpty())
                continue; // nothing of it is written
            const RunFormat r = runFormat(it.fragment().charFormat(), document);
            if (!t.fonts.contains(r.family))
                t.fonts.append(r.family);
            if (r.hasFg)
                t.ColorIndex(r.fg);
            if (r.hasBg)
                t.ColorIndex(r.bg);
        }
    }
    return t;
}

// The header with the font table, and the colour table when there are colours.
QStringList tableLines(const RtfTables& t)
{
    QStringList lines;
    // Every font is declared with \fcharset238, which the reader maps to code page 1250, the same
    // page RtfEscape uses for \'xx bytes.
    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl");
    for (int i = 0; i < t.fonts.size(); ++i)
        head += QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(RtfEscape(t.fonts[i]));
    head += u'}';
    lines.append(head);
    if (!t.colors.empty()) {
        // The leading ';' is the automatic entry 0, so real colours start at 1.
        QString table = QStringLiteral("{\\colortbl ;");
        for (QRgb c : t.colors)
            table += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
        table += u'}';
        lines.append(table);
    }
    return lines;
}

// A paragraph's own control words: its alignment and indents.
QString paragraphControls(const QTextBlockFormat& bf, bool first)
{
    QString line = first ? QStringLiteral("\\uc1\\pard") : QStringLiteral("\\pard");
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        line += QLatin1String("\\qr");
    else if (a & Qt::AlignHCenter)
        line += QLatin1String("\\qc");
    else if (a & Qt::AlignJustify)
        line += QLatin1String("\\qj");
    if (const int li = twips(bf.leftMargin()))
        line += QStringLiteral("\\li%1").arg(li);
    if (const int ri = twips(bf.rightMargin()))
        line += QStringLiteral("\\ri%1").arg(ri);
    if (const int fi = twips(bf.textIndent()))
        line += QStringLiteral("\\fi%1").arg(fi);
    return line;
}

// The character format in force while writing: each run writes only what it changes.
struct RunState {
    // Carried across blocks because \pard resets only paragraph formatting, so a run writes
    // nothing for formatting it shares with the previous run, even in another paragraph.
    RunFormat format;
    int font = -1;
};

QString formatChange(const RunFormat& r, int font, const RunState& st, RtfTables& t)
{
    QString w;
    // A font of -1 in the state forces the first run to write \f.
    if (font != st.font)
        w += QStringLiteral("\\f%1").arg(font);
    if (r.halfPoints != st.format.halfPoints)
        w += QStringLiteral("\\fs%1").arg(r.halfPoints);
    if (r.bold != st.format.bold)
        w += r.bold ? QLatin1String("\\b") : QLatin1String("\\b0");
    if (r.italic != st.format.italic)
        w += r.italic ? QLatin1String("\\i") : QLatin1String("\\i0");
    if (r.underline != st.format.underline)
        w += r.underline ? QLatin1String("\\ul") : QLatin1String("\\ulnone");
    if (r.strike != st.format.strike)
        w += r.strike ? QLatin1String("\\strike") : QLatin1String("\\strike0");
    if (r.hasFg != st.format.hasFg || (r.hasFg && r.fg != st.format.fg))
        w += QStringLiteral("\\cf%1").arg(r.hasFg ? t.ColorIndex(r.fg) : 0);
    if (r.hasBg != st.format.hasBg || (r.hasBg && r.bg != st.format.bg))
        w += QStringLiteral("\\highlight%1").arg(r.hasBg ? t.ColorIndex(r.bg) : 0);
    return w;
}

// Appends the block's runs to its line, each after the control words of what it changes.
void writeRuns(QString& line, const QTextBlock& block, const QTextDocument& document, RtfTables& t, RunState& st)
{
    // Runs whose escaped text is empty write nothing and leave the state unchanged.
    bool atParagraphStart = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString text = RtfEscape(fragment.text());
        if (text.isEmpty())
            continue;
        const RunFormat r = runFormat(fragment.charFormat(), document);
        const int font = static_cast<int>(t.fonts.indexOf(r.family));
        const QString w = formatChange(r, font, st, t);
        if (!w.isEmpty()) {
            line += w;
            line += u' ';
        } else if (atParagraphStart) {
            // The paragraph's own control words end right before the text: a letter, digit,
            // '-' or blank there would be read as part of the last word.
            const QChar c = text.front();
            if (c == u' ' || c == u'-' || (c.unicode() < 0x80 && c.isLetterOrNumber()))
                line += u' ';
        }
        atParagraphStart = false;
        line += text;
        st.format = r;
        st.font = font;
    }
}

} // namespace

QStringList DocumentToRtf(const QTextDocument& document)
{
    RtfTables tables = collectTables(document);
    QStringList lines = tableLines(tables);
    RunState st;
    // A size no run can have forces the first written run to emit \fs.
    st.format.halfPoints = -1;
    bool first = true;
    // Writes one line per block, each ending in \par. On reading back, the last \par stays pending
    // and adds no block, so the block count is kept.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = paragraphControls(block.blockFormat(), first);
        first = false;
        writeRuns(line, block, document, tables, st);
        line += QLatin1String("\\par");
        lines.append(line);
    }
    // The closing brace of the outermost group goes on its own line.
    lines.append(QStringLiteral("}"));
    return lines;
}

// ---- TRichText --------------------------------------------------------------------------------

TRichText::TRichText() : m_document(std::make_unique<QTextDocument>())
{
    // Loading never becomes an undo step; contentsChanged marks an edit only when it happens
    // outside SetLines.
    m_document->setUndoRedoEnabled(false);
    QObject::connect(m_document.get(), &QTextDocument::contentsChanged, m_document.get(), [this] {
        if (!m_loading)
            m_edited = true;
    });
}

TRichText::~TRichText() = default;

void TRichText::SetLines(const QStringList& lines)
{
    // m_loading keeps this load from counting as an edit, and m_edited is reset so Lines returns
    // these lines verbatim.
    m_loading = true;
    m_edited = false;
    try {
        // Lines are joined with CRLF, which the reader ignores between words.
        RtfToDocument(lines.join(QLatin1String("\r\n")), *m_document);
    } catch (...) {
        // After a failed load, no stored lines are left behind, and the exception is passed on.
        m_lines.clear();
        m_loading = false;
        throw;
    }
    m_lines = lines;
    m_loading = false;
}

// An unedited document returns the loaded lines, keeping anything the reader discarded; an edited
// one is written anew.
QStringList TRichText::Lines() const { return m_edited ? DocumentToRtf(*m_document) : m_lines; }

QString TRichText::PlainText() const
{
    QString text = m_document->toPlainText();
    // Line breaks in the plain text are returned as CRLF.
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}
