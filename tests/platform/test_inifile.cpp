/*
 * Tests for TIniFile, which reads an INI file given in CP1250 or UTF-8 and matches sections and
 * keys without regard to case or surrounding spaces. When a section or key appears twice, only the
 * first copy is read, but a write leaves every other line where it stood. Each write goes straight
 * to disk in the encoding that was read. A missing folder makes a write throw EWriteError. The
 * last test runs in its own process and checks that a FIFO, a folder, a device link or an
 * oversized file reads as empty, gives a refusal and is not overwritten.
 */
#include "CodePage.h"
#include "IniFile.h"
#include "SysUtils.h"
#include "ZleSoubory.h"

#include "QtPrinters.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {
// Always names quilrun.ini, so a second call overwrites the same file. A failed open is not
// reported here and only shows up in the checks that follow.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("quilrun.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
// True only when the file opened and every byte was written, so it can serve as a creator whose
// result the last test asserts.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// A file that cannot be opened yields an empty array, which simply fails the comparison that uses
// it.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

TEST(TIniFile, ReadsAsTheProgramsWroteIt)
{
    QTemporaryDir dir;
    // The text holds a comment line, a key with no "=", a key repeated in other case, "x = 5 "
    // with spaces, and a second "[spustit]" that matches the first section without regard to case.
    const QByteArray text = "; komentar\r\n[Spustit]\r\ntesty\\uvod.tst=Úvodní test\r\nbez_nadpisu.tpt\r\n"
                            "TESTY\\UVOD.TST=duplicate\r\n[Jine]\r\nx = 5 \r\n[spustit]\r\nzbytek=z\r\n";
    // Both encodings must give "Úvodní test", so the reader has to tell CP1250 bytes from UTF-8 by
    // itself.
    for (bool utf8 : {false, true}) {
        const QString path = writeFile(dir, utf8 ? text : StringToCp1250(QString::fromUtf8(text)));
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadSection(QStringLiteral("SPUSTIT")),
                  QStringList({QStringLiteral("testy\\uvod.tst"), QStringLiteral("bez_nadpisu.tpt")}));
        EXPECT_EQ(ini.ReadString(QStringLiteral("spustit"), QStringLiteral("Testy\\Uvod.tst"), QString()),
                  QStringLiteral("Úvodní test"));
        // The line with no "=" is listed as a key by ReadSection but has no value, so the default
        // is returned.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Spustit"), QStringLiteral("bez_nadpisu.tpt"), QStringLiteral("Bez nadpisu")),
                  QStringLiteral("Bez nadpisu"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("jine"), QStringLiteral("X"), 0), 5);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("jine"), QStringLiteral("y"), 7), 7);
        // The later "[spustit]" is not listed, because only the first copy of a section counts.
        EXPECT_EQ(ini.ReadSections(), QStringList({QStringLiteral("Spustit"), QStringLiteral("Jine")}));
    }
}

TEST(TIniFile, WritesAtomicallyInTheFormItRead)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, StringToCp1250(QStringLiteral("[Parametry]\r\nJmeno=Žák\r\n")));
    {
        TIniFile ini(path);
        ini.WriteString(QStringLiteral("parametry"), QStringLiteral("jmeno"), QStringLiteral("Učitel"));
        ini.WriteInteger(QStringLiteral("Nova"), QStringLiteral("Pocet"), 3);
    }
    // The file stays in CP1250, the key keeps its stored spelling "Jmeno", the new section is
    // appended, and every section ends with a blank line.
    EXPECT_EQ(readFile(path), StringToCp1250(QStringLiteral("[Parametry]\r\nJmeno=Učitel\r\n\r\n[Nova]\r\nPocet=3\r\n\r\n")));
    TIniFile again(path);
    again.EraseSection(QStringLiteral("NOVA"));
    // A fresh object reading the file no longer sees the section, so EraseSection reached the disk
    // at once.
    EXPECT_FALSE(TIniFile(path).SectionExists(QStringLiteral("Nova")));

    // The parent folder does not exist, so the write has nowhere to go and must throw.
    TIniFile nowhere(dir.filePath(QStringLiteral("chybi/slozka.ini")));
    EXPECT_THROW(nowhere.WriteString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), EWriteError);
}

// What stands before the first section and the author's notes (";") belong to no key: a write
// keeps them where they stood, and no reader sees them as keys.
TEST(TIniFile, LinesOfNoKeyAreWrittenBackWhereTheyStood)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "; nastaveni editoru\r\nradek bez sekce\r\n[Parametry]\r\n; mrizka vypnuta rucne\r\n"
                                        "MrizkaZobrazena=1\r\n[Jine]\r\nklic=hodnota\r\n  ;odsazena poznamka\r\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadSections(), QStringList({QStringLiteral("Parametry"), QStringLiteral("Jine")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Parametry")), QStringList{QStringLiteral("MrizkaZobrazena")});
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Jine")), QStringList{QStringLiteral("klic=hodnota")});
    ini.WriteInteger(QStringLiteral("Parametry"), QStringLiteral("MrizkaZobrazena"), 0);
    ini.WriteString(QStringLiteral("Jine"), QStringLiteral("novy"), QStringLiteral("x"));
    // The comment text is passed as a key, yet the comment survives in the expected output, which
    // shows that comment lines never count as keys.
    ini.DeleteKey(QStringLiteral("Jine"), QStringLiteral("  ;odsazena poznamka"));
    EXPECT_EQ(readFile(path), QByteArray("; nastaveni editoru\r\nradek bez sekce\r\n[Parametry]\r\n; mrizka vypnuta rucne\r\n"
                                         "MrizkaZobrazena=0\r\n\r\n[Jine]\r\nklic=hodnota\r\n  ;odsazena poznamka\r\nnovy=x\r\n\r\n"));
}

// A section or key standing a second time (a hand edit, an older program) is not read: the first
// one wins. A write keeps those lines where they stood, unchanged, and writes a value only into
// the first; erasing a section or deleting a key removes every copy, so none comes to light at
// the next read.
TEST(TIniFile, RepeatedSectionsAndKeysAreKeptButNotRead)
{
    // "mrizkazobrazena = 7" repeats a key in other case, and "[ parametry ]" repeats the section
    // with spaces. Neither copy is read.
    const QByteArray soubor = "[Parametry]\r\nMrizkaZobrazena=1\r\nVelikostMrizky=10\r\nmrizkazobrazena = 7\r\n"
                              "[Jine]\r\nklic=hodnota\r\n"
                              "[ parametry ]\r\n; z jine verze\r\nMrizkaZobrazena=0\r\n BarvaMrizky = 5\r\nbez_hodnoty\r\n";
    // The repeated section byte for byte. Every case except the erase expects it back unchanged at
    // the end of the file.
    const QByteArray opakovana = "[ parametry ]\r\n; z jine verze\r\nMrizkaZobrazena=0\r\n BarvaMrizky = 5\r\nbez_hodnoty\r\n";
    const struct {
        const char* nazev;
        std::function<void(TIniFile&)> zmen;
        QByteArray zapsano;
        QString klic;     // read from "Parametry" after the write
        QString hodnota;  // what it reads, "-" for none
    } pripady[] = {
        {"a value of the first section",
         [](TIniFile& ini) { ini.WriteInteger(QStringLiteral("parametry"), QStringLiteral("VelikostMrizky"), 20); },
         "[Parametry]\r\nMrizkaZobrazena=1\r\nVelikostMrizky=20\r\nmrizkazobrazena = 7\r\n\r\n"
         "[Jine]\r\nklic=hodnota\r\n\r\n" + opakovana + "\r\n",
         QStringLiteral("VelikostMrizky"), QStringLiteral("20")},
        {"a key that stands twice in its section",
         [](TIniFile& ini) { ini.WriteInteger(QStringLiteral("Parametry"), QStringLiteral("MRIZKAZOBRAZENA"), 0); },
         "[Parametry]\r\nMrizkaZobrazena=0\r\nVelikostMrizky=10\r\nmrizkazobrazena = 7\r\n\r\n"
         "[Jine]\r\nklic=hodnota\r\n\r\n" + opakovana + "\r\n",
         QStringLiteral("MrizkaZobrazena"), QStringLiteral("0")},
        {"a key that stands only in the repeated section",
         [](TIniFile& ini) { ini.WriteInteger(QStringLiteral("Parametry"), QStringLiteral("BarvaMrizky"), 255); },
         "[Parametry]\r\nMrizkaZobrazena=1\r\nVelikostMrizky=10\r\nmrizkazobrazena = 7\r\nBarvaMrizky=255\r\n\r\n"
         "[Jine]\r\nklic=hodnota\r\n\r\n" + opakovana + "\r\n",
         QStringLiteral("BarvaMrizky"), QStringLiteral("255")},
        {"another section", [](TIniFile& ini) { ini.WriteString(QStringLiteral("Jine"), QStringLiteral("klic"), QStringLiteral("x")); },
         "[Parametry]\r\nMrizkaZobrazena=1\r\nVelikostMrizky=10\r\nmrizkazobrazena = 7\r\n\r\n"
         "[Jine]\r\nklic=x\r\n\r\n" + opakovana + "\r\n",
         QStringLiteral("MrizkaZobrazena"), QStringLiteral("1")},
        {"a key deleted", [](TIniFile& ini) { ini.DeleteKey(QStringLiteral("Parametry"), QStringLiteral("MrizkaZobrazena")); },
         "[Parametry]\r\nVelikostMrizky=10\r\n\r\n[Jine]\r\nklic=hodnota\r\n\r\n" + opakovana + "\r\n",
         QStringLiteral("MrizkaZobrazena"), QStringLiteral("-")},
        {"the section erased", [](TIniFile& ini) { ini.EraseSection(QStringLiteral("PARAMETRY")); },
         "[Jine]\r\nklic=hodnota\r\n\r\n", QStringLiteral("BarvaMrizky"), QStringLiteral("-")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString path = writeFile(dir, soubor);
        TIniFile ini(path);
        // Before any change, reads see only the first section and the first key, so BarvaMrizky,
        // which stands only in the repeated copy, is absent.
        EXPECT_EQ(ini.ReadSections(), QStringList({QStringLiteral("Parametry"), QStringLiteral("Jine")}));
        EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Parametry")),
                  QStringList({QStringLiteral("MrizkaZobrazena=1"), QStringLiteral("VelikostMrizky=10")}));
        EXPECT_FALSE(ini.ValueExists(QStringLiteral("Parametry"), QStringLiteral("BarvaMrizky")));
        p.zmen(ini);
        EXPECT_EQ(readFile(path), p.zapsano);
        const TIniFile znovu(path);
        // The value is read back through a new object, so it comes from the bytes on disk and not
        // from the state held in memory.
        EXPECT_EQ(znovu.ReadString(QStringLiteral("Parametry"), p.klic, QStringLiteral("-")), p.hodnota);
    }
}

// A FIFO, a folder or a file beyond the bound at the name reads as an empty file, without a wait
// or a byte beyond the bound read, and is left as it stands: a write is refused rather than
// putting the little the object knows in its place.
TEST(TIniFile, WhatCannotBeReadAsAFileIsEmptyAndNotWrittenOver)
{
    // Outside its own process, the test passes its full name to VlastniProces and passes only if
    // the returned text is empty. The checks below run only inside that process.
    if (!zlesoubory::JeVlastniProces()) {
        const QString chyba = zlesoubory::VlastniProces(QStringLiteral("TIniFile.WhatCannotBeReadAsAFileIsEmptyAndNotWrittenOver"));
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return;
    }
    const QByteArray obsah = "[Parametry]\r\nA=1\r\n"; // 18 bytes
    const struct {
        const char* nazev;
        std::function<bool(const QString&)> vytvor;
        qint64 mez;
        bool precten;
    } pripady[] = {
        {"a FIFO", [](const QString& p) { return zlesoubory::Vytvor(p, zlesoubory::Druh::Roura); }, TIniFile::MaxBytes, false},
        {"a link to /dev/zero", [](const QString& p) { return zlesoubory::Vytvor(p, zlesoubory::Druh::OdkazNaNulu); },
         TIniFile::MaxBytes, false},
        {"a folder", [](const QString& p) { return zlesoubory::Vytvor(p, zlesoubory::Druh::Slozka); }, TIniFile::MaxBytes,
         false},
        {"a byte beyond the bound", [&](const QString& p) { return writeFile(p, obsah); }, obsah.size() - 1, false},
        {"at the bound", [&](const QString& p) { return writeFile(p, obsah); }, obsah.size(), true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quilora.ini"));
        ASSERT_TRUE(p.vytvor(path));
        // The body runs inside Hlidane, and its returned string is what gets compared below.
        const QString vysledek = zlesoubory::Hlidane([&] {
            TIniFile ini(path, p.mez);
            QString v = QStringLiteral("A=%1").arg(ini.ReadInteger(QStringLiteral("Parametry"), QStringLiteral("A"), 0));
            // The refusal text is appended only when its presence disagrees with precten, so a
            // wrong outcome fails the comparison with the refusal visible in the message.
            if (ini.Refusal().isEmpty() != p.precten)
                v += QStringLiteral(" refusal: ") + ini.Refusal();
            // Only a file that was read is written; the link is never tried (it names a device).
            if (!p.precten && std::strcmp(p.nazev, "a link to /dev/zero") != 0) {
                try {
                    ini.WriteInteger(QStringLiteral("Parametry"), QStringLiteral("A"), 2);
                    v += QStringLiteral(" written");
                } catch (const EWriteError&) {
                }
            }
            return v;
        });
        // A=1 when the file was read and the default 0 otherwise. Any appended " written" or
        // refusal text makes the test fail.
        EXPECT_EQ(vysledek, p.precten ? QStringLiteral("A=1") : QStringLiteral("A=0"));
        const QFileInfo info(path);
        // With 18 bytes and mez 17, the file is refused but stays a regular file. For the three
        // special kinds, no regular file is expected, which holds as long as MaxBytes is not below
        // 18.
        EXPECT_EQ(info.isFile() && !info.isSymLink(), p.precten || p.mez < obsah.size()) << "what stood there stays";
        if (info.isFile() && !info.isSymLink()) {
            // Even in the "at the bound" case, the bytes are unchanged, because a file that was
            // read skips the write attempt.
            EXPECT_EQ(readFile(path), obsah);
        }
    }
}
