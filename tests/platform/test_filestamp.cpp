#include "FileStamp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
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

// Another program's atomic save: a new file with these bytes and the old one's time renamed
// over it.
void ulozenoJinde(const QString& soubor, const QByteArray& bajty)
{
    const timespec puvodni = cas(soubor);
    const QString docasny = soubor + QStringLiteral(".novy");
    zapis(docasny, bajty);
    nastavCas(docasny, puvodni);
    ASSERT_EQ(::rename(QFile::encodeName(docasny).constData(), QFile::encodeName(soubor).constData()), 0);
}

enum class Otisk {
    Stary,     // read long after its last write: the normal road, where a stat decides
    Cerstvy,   // read right after a write: a later write may keep its time, the bytes decide
    ZapsanZde, // written by this program and renamed into place
};

FileStamp otiskni(const QString& soubor, Otisk jak)
{
    FileStamp otisk;
    if (jak == Otisk::ZapsanZde) {
        const QString docasny = soubor + QStringLiteral(".tmp");
        QFile f(docasny);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("obsah souboru");
        f.flush();
        otisk = StampOfOpenFile(f.handle(), "obsah souboru");
        f.close();
        EXPECT_EQ(::rename(QFile::encodeName(docasny).constData(), QFile::encodeName(soubor).constData()), 0);
        return otisk;
    }
    zapis(soubor, "obsah souboru");
    // A fresh file's time lies ahead of the read however slow the machine is.
    nastavCas(soubor, jak == Otisk::Stary ? Davno : QDateTime::currentDateTime().addSecs(1));
    QByteArray obsah;
    EXPECT_TRUE(ReadWholeFile(soubor, obsah, otisk, nullptr));
    EXPECT_EQ(obsah, QByteArray("obsah souboru"));
    return otisk;
}

TEST(FileStamp, WhatHappensToAFileAfterItWasStamped)
{
    const struct {
        const char* nazev;
        Otisk jak;
        void (*udalost)(const QString& soubor);
        FileOnDisk vysledek;
    } pripady[] = {
        {"old, untouched", Otisk::Stary, [](const QString&) {}, FileOnDisk::Same},
        {"fresh, untouched", Otisk::Cerstvy, [](const QString&) {}, FileOnDisk::Same},
        {"written here, untouched", Otisk::ZapsanZde, [](const QString&) {}, FileOnDisk::Same},
        {"old, grown", Otisk::Stary, [](const QString& s) { zapis(s, "obsah souboru!"); }, FileOnDisk::Changed},
        {"old, same size other bytes", Otisk::Stary, [](const QString& s) { zapis(s, "OBSAH SOUBORU"); },
         FileOnDisk::Changed},
        {"old, touched", Otisk::Stary, [](const QString& s) { nastavCas(s, QDateTime::currentDateTime()); },
         FileOnDisk::Same},
        {"old, same bytes written anew", Otisk::Stary, [](const QString& s) { zapis(s, "obsah souboru"); },
         FileOnDisk::Same},
        // A write within the last write's tick: same size and time, other bytes.
        {"fresh, same size and time other bytes", Otisk::Cerstvy, jineBajtyStejnyCas, FileOnDisk::Changed},
        // Not looked into on the normal road: nothing but the stat is paid for there.
        {"old, same size and time other bytes", Otisk::Stary, jineBajtyStejnyCas, FileOnDisk::Same},
        // Another editor's save right after this one's, even with the same size and time: another file.
        {"written here, saved elsewhere at once", Otisk::ZapsanZde,
         [](const QString& s) { ulozenoJinde(s, "OBSAH SOUBORU"); }, FileOnDisk::Changed},
        {"written here, the same bytes saved elsewhere", Otisk::ZapsanZde,
         [](const QString& s) { ulozenoJinde(s, "obsah souboru"); }, FileOnDisk::Same},
        {"deleted", Otisk::Stary, [](const QString& s) { QFile::remove(s); }, FileOnDisk::Missing},
        {"a folder in its place", Otisk::Stary,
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
        FileStamp otisk = otiskni(soubor, p.jak);
        ASSERT_TRUE(otisk.Known);
        p.udalost(soubor);
        EXPECT_EQ(CompareWithDisk(soubor, otisk), p.vysledek);
        // Once the bytes were found the same, the file as it is now is the stamped one.
        if (p.vysledek == FileOnDisk::Same) {
            EXPECT_EQ(CompareWithDisk(soubor, otisk), FileOnDisk::Same);
        }
    }
}

TEST(FileStamp, UnknownStampsAndUnreadableFiles)
{
    QTemporaryDir d;
    FileStamp otisk;
    EXPECT_EQ(CompareWithDisk(d.filePath(QStringLiteral("nic")), otisk), FileOnDisk::Same);
    QByteArray obsah;
    QString duvod;
    EXPECT_FALSE(ReadWholeFile(d.filePath(QStringLiteral("nic")), obsah, otisk, &duvod));
    EXPECT_EQ(duvod, QStringLiteral("Soubor nebo složka neexistuje."));
    EXPECT_FALSE(ReadWholeFile(d.path(), obsah, otisk, &duvod));
    EXPECT_FALSE(otisk.Known);
}

} // namespace
