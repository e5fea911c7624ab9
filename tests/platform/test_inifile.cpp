#include "CodePage.h"
#include "IniFile.h"
#include "SysUtils.h"

#include "QtPrinters.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("quilrun.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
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
    const QByteArray text = "; komentar\r\n[Spustit]\r\ntesty\\uvod.tst=Úvodní test\r\nbez_nadpisu.tpt\r\n"
                            "TESTY\\UVOD.TST=duplicate\r\n[Jine]\r\nx = 5 \r\n[spustit]\r\nzbytek=z\r\n";
    for (bool utf8 : {false, true}) {
        const QString path = writeFile(dir, utf8 ? text : StringToCp1250(QString::fromUtf8(text)));
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadSection(QStringLiteral("SPUSTIT")),
                  QStringList({QStringLiteral("testy\\uvod.tst"), QStringLiteral("bez_nadpisu.tpt")}));
        EXPECT_EQ(ini.ReadString(QStringLiteral("spustit"), QStringLiteral("Testy\\Uvod.tst"), QString()),
                  QStringLiteral("Úvodní test"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Spustit"), QStringLiteral("bez_nadpisu.tpt"), QStringLiteral("Bez nadpisu")),
                  QStringLiteral("Bez nadpisu"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("jine"), QStringLiteral("X"), 0), 5);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("jine"), QStringLiteral("y"), 7), 7);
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
    EXPECT_EQ(readFile(path), StringToCp1250(QStringLiteral("[Parametry]\r\nJmeno=Učitel\r\n\r\n[Nova]\r\nPocet=3\r\n\r\n")));
    TIniFile again(path);
    again.EraseSection(QStringLiteral("NOVA"));
    EXPECT_FALSE(TIniFile(path).SectionExists(QStringLiteral("Nova")));

    TIniFile nowhere(dir.filePath(QStringLiteral("chybi/slozka.ini")));
    EXPECT_THROW(nowhere.WriteString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), EWriteError);
}
