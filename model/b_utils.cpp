/*
 * Holds stateless text routines: splitting parameters into fields and into comparison, assignment
 * or component.property parts, reading the backslash-separated question format, trimming spaces
 * and backslashes, making paths relative to or absolute against a test file, and number tests that
 * accept either decimal separator. The constant PopisyAkci table is the only shared data, and
 * GetActionName searches it. ParseQuestionCondition is the one parser behind CountQuestionButtons
 * and DescribeQuestionCondition. MakeRelativePath builds on the backslash helpers.
 */
#include "b_utils.h"

#include "Formatting.h"
#include "SysUtils.h"
#include "Texty.h"
#include "WinPath.h"

namespace {

// Takes the text up to the next separator (removing both) or the rest when there is none.
QString takeField(QString& rest, QChar separator)
{
    // Each call removes the field and its separator from rest, so repeated calls walk the text:
    // "a;b" with ";" gives "a" and leaves "b". Once rest is empty, every further call gives an
    // empty field.
    const qsizetype at = rest.indexOf(separator);
    QString field;
    if (at < 0) {
        field = rest;
        rest.clear();
    } else {
        field = rest.left(at);
        rest.remove(0, at + 1);
    }
    return field;
}

bool isComparisonChar(QChar c) { return c == u'<' || c == u'=' || c == u'>'; }

} // namespace

void SplitInto6Fields(const QString& text, QChar separator, QString& f1, QString& f2, QString& f3, QString& f4,
                      QString& f5, QString& f6)
{
    // Fields past the end come back empty: "a;b" sets f1 "a", f2 "b" and f3 to f6 empty.
    QString rest = text;
    f1 = takeField(rest, separator);
    f2 = takeField(rest, separator);
    f3 = takeField(rest, separator);
    f4 = takeField(rest, separator);
    f5 = takeField(rest, separator);
    f6 = takeField(rest, separator);
}

void SplitInto5Fields(const QString& text, QChar separator, QString& f1, QString& f2, QString& f3, QString& f4,
                      QString& f5)
{
    QString rest = text;
    f1 = takeField(rest, separator);
    f2 = takeField(rest, separator);
    f3 = takeField(rest, separator);
    f4 = takeField(rest, separator);
    f5 = takeField(rest, separator);
}

void SplitComparison(const QString& text, QString& left, QString& op, QString& right)
{
    // Makes three scans: the text before the first "<", "=" or ">", then the run of those
    // characters as the operator, then the text up to the next such character. "a<=b" gives "a",
    // "<=", "b", and "a<b>c" gives right "b". Without an operator character, op stays empty, which
    // VyhodnotPodminku refuses.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && !isComparisonChar(text[i]))
        ++i;
    left = text.left(i);
    const qsizetype opStart = i;
    while (i < n && isComparisonChar(text[i]))
        ++i;
    op = text.mid(opStart, i - opStart);
    const qsizetype rightStart = i;
    while (i < n && !isComparisonChar(text[i]))
        ++i;
    right = text.mid(rightStart, i - rightStart);
}

void SplitAssignment(const QString& text, QString& name, QString& value)
{
    // Index i stands on the second character of a two-character operator: the name ends before i -
    // 1 and the value starts after i. For "x:=5", the match comes at i = 2 and gives "x" and "5".
    // A one-character text never enters the loop and becomes the whole name.
    const qsizetype n = text.size();
    // positions are 1-based in the rule: i from 1 to length - 1, char i is ":" or char i + 1 is "="
    for (qsizetype i = 1; i <= n - 1; ++i) {
        if (text[i - 1] == u':' || text[i] == u'=') {
            name = text.left(i - 1);
            value = text.mid(i + 1);
            return;
        }
    }
    name = text;
    value.clear();
}

void SplitComponentProperty(const QString& text, QString& component, QString& property)
{
    // Splits at the first dot only: "Form.Edit.Text" gives "Form" and "Edit.Text".
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0) {
        component = text;
        property.clear();
    } else {
        component = text.left(dot);
        property = text.mid(dot + 1);
    }
}

void ParseQuestionCondition(const QString& text, QString& question, QString& kind, QStringList& captions,
                            QStringList& flags)
{
    // Each early return leaves the later outputs empty, so a short text yields lists with fewer
    // than four entries.
    question.clear();
    kind.clear();
    captions.clear();
    flags.clear();
    QString rest = text;
    qsizetype at = rest.indexOf(u'\\');
    if (at < 0) {
        question = rest;
        return;
    }
    question = rest.left(at);
    rest.remove(0, at + 1);
    if (rest.isEmpty())
        return;
    kind = rest.left(1);
    rest.remove(0, 1);
    if (rest.isEmpty())
        return;
    if (rest.startsWith(u'\\'))
        rest.remove(0, 1);
    if (rest.isEmpty())
        return;
    // Items separated by ";" up to the next "\" or the end.
    auto takeItems = [&rest](QStringList& items) {
        while (!rest.isEmpty() && !rest.startsWith(u'\\')) {
            qsizetype end = 0;
            while (end < rest.size() && rest[end] != u';' && rest[end] != u'\\')
                ++end;
            items.append(rest.left(end));
            rest.remove(0, end);
            if (rest.startsWith(u';'))
                rest.remove(0, 1);
        }
    };
    // Tracing "Q\U\Yes;No\1;0" gives captions "Yes", "No", "", "" and flags "1", "0", "0", "0".
    // Lists longer than four stay whole, and ";;" yields an empty item.
    takeItems(captions);
    while (captions.size() < 4)
        captions.append(QString());
    if (rest.isEmpty())
        return;
    rest.remove(0, 1); // the "\" before the flags
    takeItems(flags);
    while (flags.size() < 4)
        flags.append(QStringLiteral("0"));
}

int CountQuestionButtons(const QString& text)
{
    QString question, kind;
    QStringList captions, flags;
    ParseQuestionCondition(text, question, kind, captions, flags);
    int count = 0;
    // Counts only up to the first empty caption, so "Yes", "", "Maybe" counts 1.
    while (count < captions.size() && !captions[count].isEmpty())
        ++count;
    return count;
}

QString TrimLeadingSpaces(const QString& text)
{
    // Only the space character is trimmed; tabs stay.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString TrimTrailingSpaces(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString AddTrailingBackslash(const QString& text)
{
    // An empty text stays empty instead of becoming "\". A text over 254 characters comes back
    // unchanged.
    if (text.isEmpty() || text.endsWith(u'\\') || text.size() > 254)
        return text;
    return text + u'\\';
}

QString AddLeadingBackslash(const QString& text)
{
    if (text.isEmpty() || text.startsWith(u'\\'))
        return text;
    return u'\\' + text;
}

QString RemoveTrailingBackslash(const QString& text)
{
    if (text.isEmpty() || !text.endsWith(u'\\'))
        return text;
    // A three-character text ending in a backslash, such as "C:\", keeps it.
    if (text.size() == 3 && text[2] == u'\\')
        return text;
    return text.left(text.size() - 1);
}

QString RemoveLeadingBackslash(const QString& text)
{
    return text.startsWith(u'\\') ? text.mid(1) : text;
}

void MakeRelativePath(const QString& baseFile, const QString& file, QString& result)
{
    const QString base = WinPath::ToStored(baseFile);
    const QString target = WinPath::ToStored(file);
    QString baseDir = AddTrailingBackslash(WinPath::ExtractFilePath(base));
    QString fileDir = AddTrailingBackslash(WinPath::ExtractFilePath(target));
    // Both directories end in a backslash before the character-by-character comparison, which is
    // case-sensitive. An empty baseRest therefore means the file lies in the base directory or
    // below it, and not merely in one whose name starts the same. For example, base "C:\a\t.txt"
    // and file "C:\a\b\x.png" give "b\x.png".
    qsizetype common = 0;
    while (common < baseDir.size() && common < fileDir.size() && baseDir[common] == fileDir[common])
        ++common;
    const QString baseRest = baseDir.mid(common);
    const QString fileRest = fileDir.mid(common);
    const QString name = WinPath::ExtractFileName(target);
    if (baseRest.isEmpty()) {
        result = fileRest + name;
        return;
    }
    // When both sides share their first two characters, the result drops them: "C:\c\x.png"
    // against base "C:\a\t.txt" gives "\c\x.png".
    if (WinPath::HasDrive(baseDir) && WinPath::HasDrive(fileDir) && baseDir.left(2) == fileDir.left(2)) {
        result = AddLeadingBackslash(target.mid(2));
        return;
    }
    // Without drive letters (Linux), a file elsewhere on the same filesystem is named from its root.
    if (!WinPath::HasDrive(baseDir) && !WinPath::HasDrive(fileDir) && baseDir.startsWith(u'\\') &&
        fileDir.startsWith(u'\\')) {
        result = target;
        return;
    }
    // Any other pair, such as two different drives, returns the file as passed in rather than its
    // stored form.
    result = file;
}

void MakeAbsolutePath(const QString& baseFile, const QString& file, QString& result)
{
    const QString fileDir = WinPath::ExtractFilePath(file);
    // A directory starting with a separator is rooted and only borrows the base's first two
    // characters: "\img\a.png" with base "C:\t\x.txt" gives "C:\img\a.png".
    if (!fileDir.isEmpty() && WinPath::IsSeparator(fileDir[0])) {
        const QString baseDir = WinPath::ExtractFilePath(baseFile);
        result = (WinPath::HasDrive(baseDir) ? baseDir.left(2) : QString()) + file;
        return;
    }
    if (fileDir.size() >= 2 && fileDir[1] == u':') {
        result = file;
        return;
    }
    const QString baseDir = WinPath::ExtractFilePath(baseFile);
    if (baseDir.isEmpty()) {
        result = file;
        return;
    }
    // Adds a backslash only if the base directory lacks a trailing separator, so "img\a.png" under
    // "C:\t\" gives "C:\t\img\a.png".
    result = (WinPath::IsSeparator(baseDir.back()) ? baseDir : baseDir + u'\\') + file;
}

void PadWithZeros(const QString& text, int width, QString& result)
{
    // Puts zeros in front of the whole text: "7" at width 3 gives "007". A width no larger than
    // the length changes nothing.
    result = text;
    while (result.size() < width)
        result.prepend(u'0');
}

bool IsInteger(const QString& text) { return !text.isEmpty() && TryStrToInt(text).has_value(); }

bool IsReal(const QString& text) { return !text.isEmpty() && TryStrToFloat(text).has_value(); }

QString ExchangeDecimalSeparator(const QString& text)
{
    // Swaps both separators in one pass, so "1,234.5" becomes "1.234,5", and applying it twice
    // restores the text.
    QString out = text;
    for (QChar& c : out) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = u'.';
    }
    return out;
}

Extended StrToFloatAnySeparator(const QString& text)
{
    // Only the second attempt, on the exchanged text, can raise.
    if (auto v = TryStrToFloat(text))
        return *v;
    return StrToFloat(ExchangeDecimalSeparator(text));
}

bool IsRealAnySeparator(const QString& text) { return IsReal(text) || IsReal(ExchangeDecimalSeparator(text)); }

QString Format(const QString& pattern, const QStringList& args)
{
    QString out;
    out.reserve(pattern.size() + 32);
    qsizetype next = 0;
    // Format("%s of %d%%", {"3", "5"}) gives "3 of 5%". A "%" at the end or before another letter
    // is copied, and surplus arguments are ignored.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()) {
            const QChar k = pattern[i + 1];
            if (k == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if ((k == u's' || k == u'd') && next < args.size()) {
                out += args[next++];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void TextToLines(const QString& text, QStringList& list)
{
    // Carriage returns are dropped wherever they stand, and a line of exactly one space becomes
    // empty. A last line is added only if it is non-empty, so "a\n\nb\n" gives "a", "", "b".
    list.clear();
    QString line;
    for (QChar c : text) {
        if (c == u'\n') {
            list.append(line == u" " ? QString() : line);
            line.clear();
        } else if (c != u'\r') {
            line += c;
        }
    }
    if (!line.isEmpty())
        list.append(line);
}

void ShortenAroundWord(const QString& text, const QString& word, int margin, QString& result)
{
    result = text;
    const qsizetype p0 = text.indexOf(word);
    // A missing or empty word leaves the text whole.
    if (p0 < 0 || word.isEmpty())
        return;
    const qsizetype p = p0 + 1; // 1-based
    const qsizetype m = margin;
    // When more than margin characters precede the word, the front is cut so that the dots and the
    // kept text before the word take margin characters. For "abcdefghijklmnop", word "k" and
    // margin 5, p is 11 and the result is "...ijklmnop".
    if (p >= m + 2)
        result = QStringLiteral("...") + text.mid(p - m + 3 - 1);
    const qsizetype p2 = result.indexOf(word) + 1;
    const qsizetype w = word.size();
    // The tail is cut the same way, so margin characters follow the word, dots included:
    // "abcdefghijklmnopqrstuvwxyz" with "c" and 5 gives "abcde...".
    if (result.size() - m >= p2 + w) {
        result = result.left(p2 + w + m - 4);
        result += QStringLiteral("...");
    }
}

// ---- Action codes ----

const std::array<TPopisAkce, PocetAkci> PopisyAkci = {{
    {QStringLiteral("prir"), Texty::sAkcePrirNazev, 0, Texty::sAkcePrirPopis, false},
    {QStringLiteral("body"), Texty::sAkceBodyNazev, 1, Texty::sAkceBodyPopis, false},
    {QStringLiteral("bodyc"), Texty::sAkceBodycNazev, 2, Texty::sAkceBodycPopis, false},
    {QStringLiteral("prozr"), Texty::sAkceProzrNazev, 3, Texty::sAkceProzrPopis, false},
    {QStringLiteral("povol"), Texty::sAkcePovolNazev, 4, Texty::sAkcePovolPopis, false},
    {QStringLiteral("zakaz"), Texty::sAkceZakazNazev, 5, Texty::sAkceZakazPopis, false},
    {QStringLiteral("kon"), Texty::sAkceKonNazev, 6, Texty::sAkceKonPopis, false},
    {QStringLiteral("vol"), Texty::sAkceVolNazev, 7, Texty::sAkceVolPopis, false},
    {QStringLiteral("stop"), Texty::sAkceStopNazev, 8, Texty::sAkceStopPopis, false},
    {QStringLiteral("cekej"), Texty::sAkceCekejNazev, 9, Texty::sAkceCekejPopis, false},
    {QStringLiteral("zalz"), Texty::sAkceZalzNazev, 10, Texty::sAkceZalzPopis, false},
    {QStringLiteral("zapz"), Texty::sAkceZapzNazev, 11, Texty::sAkceZapzPopis, false},
    {QStringLiteral("zapv"), Texty::sAkceZapvNazev, 12, Texty::sAkceZapvPopis, false},
    {QStringLiteral("podmp"), Texty::sAkcePodmNazev, 13, Texty::sAkcePodmpPopis, true},
    {QStringLiteral("podmd"), Texty::sAkcePodmNazev, 13, Texty::sAkcePodmdPopis, true},
    {QStringLiteral("kpodm"), Texty::sAkceKpodmNazev, 15, QString(), true},
    {QStringLiteral("cyklf"), Texty::sAkceCyklNazev, 17, Texty::sAkceCyklfPopis, true},
    {QStringLiteral("cyklw"), Texty::sAkceCyklNazev, 17, Texty::sAkceCyklwPopis, true},
    {QStringLiteral("kcykl"), Texty::sAkceKcyklNazev, 19, QString(), true},
    {QStringLiteral("zazu"), Texty::sAkceZazuNazev, 21, Texty::sAkceZazuPopis, false},
    {QStringLiteral("zazm"), Texty::sAkceZazmNazev, 22, Texty::sAkceZazmPopis, false},
}};

// These six codes are exactly the catalogue rows with RidiciStruktura set.
bool IsConditionBegin(const QString& code) { return code == u"podmp" || code == u"podmd"; }
bool IsConditionEnd(const QString& code) { return code == u"kpodm"; }
bool IsLoopBegin(const QString& code) { return code == u"cyklf" || code == u"cyklw"; }
bool IsLoopEnd(const QString& code) { return code == u"kcykl"; }
bool IsBlockBegin(const QString& code) { return IsConditionBegin(code) || IsLoopBegin(code); }
bool IsBlockEnd(const QString& code) { return IsConditionEnd(code) || IsLoopEnd(code); }
// Any other code counts as simple, unknown ones included.
bool IsSimpleAction(const QString& code) { return !IsBlockBegin(code) && !IsBlockEnd(code); }

QString GetActionName(const QString& code, bool includeEnds)
{
    if (!includeEnds && IsBlockEnd(code))
        return QString();
    // Pairs of codes share a name (podmp and podmd, cyklf and cyklw), so the name alone does not
    // tell them apart.
    for (const auto& row : PopisyAkci)
        if (row.Kod == code)
            return row.Nazev;
    return QString();
}

QString DescribeComparisonCondition(const QString& parameter) { return parameter; }

QString DescribeQuestionCondition(const QString& parameter)
{
    QString question, kind;
    QStringList captions, flags;
    ParseQuestionCondition(parameter, question, kind, captions, flags);
    // A question text cut short leaves the lists shorter than four; a missing entry counts as empty.
    auto flagOn = [&flags](int i) { return i < flags.size() && flags[i] == u"1"; };
    auto caption = [&captions](int i) { return i < captions.size() ? captions[i] : QString(); };

    QString result = Texty::sOdpovedNa + QStringLiteral(" '") + question + QStringLiteral("' ") + Texty::sJe + u' ';
    // Kind "D" shows the yes and no texts for flags 0 and 1. Kind "U" lists each caption that is
    // non-empty and whose flag is "1", so "Q\U\Yes;No\1;1" ends in 'Yes', 'No'. Any other kind
    // gets only the lead-in.
    if (kind == u"D") {
        if (flagOn(0))
            result += u'\'' + Texty::sAno + u'\'';
        if (flagOn(1))
            result += u'\'' + Texty::sNe + u'\'';
    } else if (kind == u"U") {
        for (int i = 0; i < 4; ++i) {
            if (caption(i).isEmpty() || !flagOn(i))
                continue;
            if (i > 0)
                result += QStringLiteral(", ");
            result += u'\'' + caption(i) + u'\'';
        }
    }
    return result;
}

QString DescribeCondition(const QString& code, const QString& parameter)
{
    // podmp is shown as written and podmd as a question; any other code gives an empty text.
    if (code == u"podmp")
        return DescribeComparisonCondition(parameter);
    if (code == u"podmd")
        return DescribeQuestionCondition(parameter);
    return QString();
}

QString DescribeLoop(const QString& code, const QString& parameter)
{
    // The parameter goes in as it is: a "%s" inside it is not a placeholder.
    if (code == u"cyklf")
        return QString(Texty::sCyklusKrat).replace(QStringLiteral("%s"), parameter);
    if (code == u"cyklw")
        return QString(Texty::sCyklusDokud).replace(QStringLiteral("%s"), parameter);
    return QString();
}
