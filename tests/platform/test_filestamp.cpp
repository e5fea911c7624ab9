#include "FileStamp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

void zapis(const QString& soubor, const QByteArray& bajty)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

void nastavCas(const QString& soubor, const QDateTime& cas)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(cas, QFileDevice::FileModificationTime));
}

// The modification time to the nanosecond, as the file system keeps it.
timespec cas(const QString& soubor)
{
    struct stat st {};
    ::stat(QFile::encodeName(soubor).constData(), &st);
    return st.st_mtim;
}

void nastavCas(const QString& soubor, const timespec& t)
{
    const timespec oba[2] = {t, t};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(soubor).constData(), oba, 0), 0);
}

// Other bytes of the same size, the modification time put back.
void jineBajtyStejnyCas(const QString& soubor)
{
    const timespec puvodni = cas(soubor);
    zapis(soubor, "OBSAH SOUBORU");
    nastavCas(soubor, puvodni);
}

const QDateTime Davno = QDateTime::fromString(QStringLiteral("2020-03-07T09:05:04.123"), Qt::ISODate);

TEST(FileStamp, WhatHappensToAFileAfterItWasStamped)
{
    // "old": the file was last written long before it was read, the normal road, where a stat
    // decides; "fresh": written just before, where a later write may keep its time and only the
    // content can tell.
    const struct {
        const char* nazev;
        bool cerstvy;
        void (*udalost)(const QString& soubor);
        FileOnDisk vysledek;
    } pripady[] = {
        {"old, untouched", false, [](const QString&) {}, FileOnDisk::Same},
        {"fresh, untouched", true, [](const QString&) {}, FileOnDisk::Same},
        {"old, grown", false, [](const QString& s) { zapis(s, "obsah souboru!"); }, FileOnDisk::Changed},
        {"old, same size other bytes", false, [](const QString& s) { zapis(s, "OBSAH SOUBORU"); }, FileOnDisk::Changed},
        {"old, touched", false, [](const QString& s) { nastavCas(s, QDateTime::currentDateTime()); }, FileOnDisk::Same},
        {"old, same bytes written anew", false, [](const QString& s) { zapis(s, "obsah souboru"); }, FileOnDisk::Same},
        // A write within the last write's tick: same size and time, other bytes.
        {"fresh, same size and time other bytes", true, jineBajtyStejnyCas, FileOnDisk::Changed},
        // Not looked into on the normal road: nothing but the stat is paid for there.
        {"old, same size and time other bytes", false, jineBajtyStejnyCas, FileOnDisk::Same},
        {"deleted", false, [](const QString& s) { QFile::remove(s); }, FileOnDisk::Missing},
        {"a folder in its place", false,
         [](const QString& s) {
             QFile::remove(s);
             QDir().mkdir(s);
         },
         FileOnDisk::Missing},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir d;
        const QString soubor = d.filePath(QStringLiteral("t.tpt"));
        zapis(soubor, "obsah souboru");
        if (!p.cerstvy)
            nastavCas(soubor, Davno);
        QByteArray obsah;
        FileStamp otisk;
        ASSERT_TRUE(ReadWholeFile(soubor, obsah, otisk, nullptr));
        EXPECT_EQ(obsah, QByteArray("obsah souboru"));
        p.udalost(soubor);
        EXPECT_EQ(CompareWithDisk(soubor, otisk), p.vysledek);
    }
}

TEST(FileStamp, UnknownStampsAndUnreadableFiles)
{
    QTemporaryDir d;
    EXPECT_EQ(CompareWithDisk(d.filePath(QStringLiteral("nic")), FileStamp()), FileOnDisk::Same);
    QByteArray obsah;
    FileStamp otisk;
    QString duvod;
    EXPECT_FALSE(ReadWholeFile(d.filePath(QStringLiteral("nic")), obsah, otisk, &duvod));
    EXPECT_EQ(duvod, QStringLiteral("Soubor nebo složka neexistuje."));
    EXPECT_FALSE(ReadWholeFile(d.path(), obsah, otisk, &duvod));
    EXPECT_FALSE(otisk.Known);
}

} // namespace
