#pragma once
// Ini files as the programs keep them: sections and keys compared without regard to case, the
// first of duplicate sections or keys wins, lines without "=" are keys without a value, the order
// of the file is kept. Read as UTF-8 when the file decodes cleanly as UTF-8, else as code page
// 1250; written back in the form it was read (1250 for a new file), replacing the file atomically.
// Lines before the first section and comment lines (";") are kept as they stand, and so are the
// lines of a repeated section and a repeated key, which are never read: a write goes to the first.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TIniFile {
public:
    // The largest ini file read; the programs' own are a few kilobytes.
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

    // Reads the file when it is a regular file within the bound. Anything else at the name (a
    // FIFO, a device, a folder, a file that cannot be read or is too large) reads as an empty
    // file, as a missing one does, and is never written over (see Refusal).
    explicit TIniFile(QString fileName, qint64 maxBytes = MaxBytes);
    // The content given, as read by the caller from the file of the name.
    TIniFile(QString fileName, const QByteArray& content);

    const QString& FileName() const { return m_fileName; }
    // Why a file standing at the name was not read; empty when it was read or is not there.
    const QString& Refusal() const { return m_refusal; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Key names of a section in file order, including keys written without "=".
    QStringList ReadSection(const QString& section) const;
    QStringList ReadSections() const;
    // "key=value" lines of a section.
    QStringList ReadSectionValues(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Every change is written to disk at once, unless inside BeginUpdate/EndUpdate. A failed
    // write raises EWriteError and leaves the old file in place.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    void BeginUpdate() { ++m_updating; }
    void EndUpdate();
    void UpdateFile();

private:
    struct Entry {
        QString key;                  // the whole line for a comment
        std::optional<QString> value; // none for a line without "="
        bool comment = false;         // a line kept as it stands, no key
        QString repeats = {};         // for a repeated key's line: the key, case-folded
    };
    // Keys and section names are found through their case-folded form, so reading a file and
    // every lookup stay linear in its size.
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, size_t> index;
        QString header = {}; // a repeated section's header line as it stood: all its lines are kept unread
        const Entry* find(const QString& key) const;
        Entry* find(const QString& key);
        bool add(Entry e);
        void reindex();
    };
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;
    void changed();
    Section& addSection(const QString& name);
    void reindexSections();
    void parse(QByteArray bytes);

    QString m_fileName;
    QString m_refusal;
    QStringList m_preamble; // the lines before the first section
    bool m_utf8 = false;
    int m_updating = 0;
    bool m_dirty = false;
    std::vector<Section> m_sections;
    QHash<QString, size_t> m_sectionIndex;
};
