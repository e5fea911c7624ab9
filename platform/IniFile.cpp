/*
 * Loads an ini text into a list of sections of entries and answers reads from that model. The
 * constructor reads the file or takes given bytes, and parse decodes them, splits lines and fills
 * m_preamble and m_sections. Section::index and m_sectionIndex map case-folded names to positions
 * in their vectors, and are rebuilt after erasures. Every write ends in changed(), which rewrites
 * the whole file at once unless BeginUpdate calls are still open, in which case EndUpdate flushes
 * when the count returns to zero. UpdateFile refuses while m_refusal holds a reason, and otherwise
 * writes CRLF lines through QSaveFile.
 */
#include "IniFile.h"

#include "CodePage.h"
#include "SysUtils.h"

#include <QFile>
#include <QSaveFile>

namespace {
// Case folding is the single form both index hashes are keyed by, so "Key", "KEY" and "key" reach
// the same slot.
QString folded(const QString& s) { return s.toCaseFolded(); }
} // namespace

TIniFile::TIniFile(QString fileName, qint64 maxBytes) : m_fileName(std::move(fileName))
{
    QByteArray bytes;
    qint64 size = 0;
    switch (ReadRegularFile(m_fileName, maxBytes, bytes, &m_refusal, &size)) {
    case ReadOutcome::Read: parse(std::move(bytes)); break;
    // A missing file leaves no reason, so the first write may create it.
    case ReadOutcome::Missing: m_refusal.clear(); break;
    case ReadOutcome::Refused: break;
    case ReadOutcome::BeyondBound:
        // A non-empty reason here makes every later UpdateFile throw instead of replacing the
        // oversized file.
        m_refusal = QStringLiteral("Soubor je příliš velký (%1 B, nejvýše %2 B).").arg(size).arg(maxBytes);
        break;
    }
}

// No read happens, so m_refusal stays empty and writes replace the named file.
TIniFile::TIniFile(QString fileName, const QByteArray& content) : m_fileName(std::move(fileName)) { parse(content); }

void TIniFile::parse(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        // The mark is stripped before decoding; m_utf8 then makes UpdateFile encode as UTF-8
        // again.
        m_utf8 = true;
    } else {
        bool ascii = true;
        for (char c : bytes)
            if (static_cast<unsigned char>(c) >= 0x80) {
                ascii = false;
                break;
            }
        // Pure ASCII bytes read the same either way and stay flagged as 1250; only non-ASCII text
        // that decodes cleanly as UTF-8 is taken as UTF-8.
        m_utf8 = !ascii && IsValidUtf8(bytes);
    }
    const QString text = m_utf8 ? QString::fromUtf8(bytes) : Cp1250ToString(bytes);
    Section* current = nullptr;
    bool skipping = false; // inside a repeated section: the first one wins
    // Splitting on LF and chopping a trailing CR reads both LF and CRLF files; blank lines are
    // dropped here, and UpdateFile writes one blank line after each section instead.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (!current && !(trimmed.startsWith(u'[') && trimmed.endsWith(u']'))) {
            // Whatever stands before the first section belongs to no key, and is written back.
            m_preamble.append(line);
            continue;
        }
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // "[ Main ]" gives the name "Main".
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            skipping = findSection(name) != nullptr;
            if (skipping) {
                // Not read, not indexed: written back as it stood.
                m_sections.push_back({name, {}, {}, line});
                // current is always the last element, so it is taken again after each push_back,
                // which may move the vector.
                current = &m_sections.back();
            } else {
                current = &addSection(name);
            }
            continue;
        }
        if (skipping) {
            current->entries.push_back({line, std::nullopt, true});
            continue;
        }
        if (trimmed.startsWith(u';')) {
            // The author's note: no key, written back where it stood.
            current->entries.push_back({line, std::nullopt, true});
            continue;
        }
        // Searched in the untrimmed line: " a = b " gives key "a" and value "b"; "flag" gives key
        // "flag" with no value.
        const qsizetype eq = line.indexOf(u'=');
        Entry e;
        if (eq < 0) {
            e.key = trimmed;
        } else {
            e.key = line.left(eq).trimmed();
            e.value = line.mid(eq + 1).trimmed();
        }
        if (current->find(e.key)) // the first one wins; the repeat is kept as it stands, unread
            current->entries.push_back({line, std::nullopt, true, folded(e.key)});
        else
            current->add(std::move(e));
    }
}

const TIniFile::Entry* TIniFile::Section::find(const QString& key) const
{
    const auto it = index.constFind(folded(key));
    // The pointer stays valid only until entries is changed.
    return it == index.constEnd() ? nullptr : &entries[*it];
}

TIniFile::Entry* TIniFile::Section::find(const QString& key)
{
    return const_cast<Entry*>(static_cast<const Section*>(this)->find(key));
}

bool TIniFile::Section::add(Entry e)
{
    // A duplicate is refused and leaves both entries and index untouched.
    const QString k = folded(e.key);
    if (index.contains(k))
        return false;
    index.insert(k, entries.size());
    entries.push_back(std::move(e));
    return true;
}

void TIniFile::Section::reindex()
{
    // Erasures shift positions, so the whole index is rebuilt; kept lines carry no key and are
    // skipped.
    index.clear();
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].comment)
            index.insert(folded(entries[i].key), i);
}

TIniFile::Section& TIniFile::addSection(const QString& name)
{
    // The position is recorded before push_back, so it equals the new element's index.
    m_sectionIndex.insert(folded(name), m_sections.size());
    m_sections.push_back({name, {}, {}});
    return m_sections.back();
}

void TIniFile::reindexSections()
{
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].header.isEmpty())
            m_sectionIndex.insert(folded(m_sections[i].name), i);
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const
{
    const auto it = m_sectionIndex.constFind(folded(name));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
}

TIniFile::Section* TIniFile::findSection(const QString& name)
{
    return const_cast<Section*>(static_cast<const TIniFile*>(this)->findSection(name));
}

const TIniFile::Entry* TIniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    return s ? s->find(key) : nullptr;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Entry* e = findEntry(section, key);
    // A key written without "=" exists but still reads as the default.
    return e && e->value ? *e->value : defaultValue;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const QString s = ReadString(section, key, QString());
    int v = s.toInt(&ok);
    // Decimal is tried first, then "$1F" or "0x1F", both giving 31; "$FFFFFFFF" wraps to -1
    // through the cast. A missing key gives an empty string, which fails every parse and returns
    // the default.
    if (!ok && s.startsWith(u'$'))
        v = static_cast<int>(s.mid(1).toUInt(&ok, 16));
    else if (!ok && s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = static_cast<int>(s.mid(2).toUInt(&ok, 16));
    return ok ? v : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any non-zero integer is true; a text such as "yes" fails to parse and yields the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (!e.comment)
                keys.append(e.key);
    return keys;
}

QStringList TIniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        if (s.header.isEmpty())
            names.append(s.name);
    return names;
}

QStringList TIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (!e.comment)
                lines.append(e.value ? e.key + u'=' + *e.value : e.key);
    return lines;
}

bool TIniFile::SectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool TIniFile::ValueExists(const QString& section, const QString& key) const { return findEntry(section, key) != nullptr; }

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Section* s = findSection(section);
    if (!s)
        s = &addSection(section);
    // Only the first copy of a key is changed; a key that had no "=" gains a value.
    if (Entry* e = s->find(key))
        e->value = value;
    else
        s->add({key, value});
    changed();
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Every copy of the section goes, and every copy of the key: a repeat left behind would be read
// in its place the next time the file is read.
void TIniFile::EraseSection(const QString& section)
{
    std::erase_if(m_sections, [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
    reindexSections();
    changed();
}

void TIniFile::DeleteKey(const QString& section, const QString& key)
{
    if (Section* s = findSection(section)) {
        const QString k = folded(key);
        std::erase_if(s->entries,
                      [&](const Entry& e) { return e.comment ? !e.repeats.isEmpty() && e.repeats == k : folded(e.key) == k; });
        s->reindex();
        changed();
    }
}

void TIniFile::changed()
{
    m_dirty = true;
    if (m_updating == 0)
        UpdateFile();
}

void TIniFile::EndUpdate()
{
    // With no open update, EndUpdate does nothing, and nothing is written unless a change happened
    // meanwhile.
    if (m_updating > 0 && --m_updating == 0 && m_dirty)
        UpdateFile();
}

void TIniFile::UpdateFile()
{
    // A file that stood there unread is not replaced by what little this object knows of it
    // (nor is a device or a FIFO at the end of a link replaced by a file).
    if (!m_refusal.isEmpty())
        throw EWriteError(QStringLiteral("Soubor '%1' nelze zapsat. %2").arg(m_fileName, m_refusal));
    QString text;
    for (const QString& line : m_preamble)
        text += line + QStringLiteral("\r\n");
    for (const Section& s : m_sections) {
        // A repeated section is written with its own header line as it stood.
        text += (s.header.isEmpty() ? u'[' + s.name + u']' : s.header) + QStringLiteral("\r\n");
        for (const Entry& e : s.entries)
            text += (e.value ? e.key + u'=' + *e.value : e.key) + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    // QSaveFile writes to a temporary file that commit puts in place, so a failure leaves the old
    // file; m_dirty stays true after a throw.
    QSaveFile f(m_fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(m_utf8 ? text.toUtf8() : StringToCp1250(text)) < 0 || !f.commit())
        throw EWriteError(QStringLiteral("Soubor '%1' nelze zapsat.").arg(m_fileName));
    m_dirty = false;
}
