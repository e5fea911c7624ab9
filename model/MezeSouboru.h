#pragma once
// The largest files the programs read as a test, a page or a template. A file beyond its bound
// is refused before a byte of it is read: read whole, a file of gigabytes cost the editor many
// seconds and several times its size in memory before any reader could say it was damaged.
// The bounds lie far above any real test (a test of many pages with large pictures takes a
// few tens of megabytes).
#include <QByteArray>
#include <QString>

#include <QtGlobal>

class QFileDevice;

namespace MezeSouboru {

inline constexpr qint64 MB = 1024 * 1024;
// A test file: the ".tst" header or the whole ".tpt".
inline constexpr qint64 Test = 512 * MB;
// One page record: a ".str" page file or a ".sbl" template.
inline constexpr qint64 Stranka = 128 * MB;
// A template's ".txt" description (two lines of text).
inline constexpr qint64 PopisSablony = 1 * MB;
// A template's ".bmp" preview.
inline constexpr qint64 NahledSablony = 64 * MB;

// The most components one page record may hold, for every reader of a page (a test's page or
// master page, a template, a paste onto a design page). The toolkit paints a window's children
// one nested call per child, so a page of some 28,000 ran the default 8 MB stack out and took
// the program down; a run-time page also holds the master page's components while it shows, so
// twice the bound must paint: 20,000 do, with a quarter of the stack to spare.
inline constexpr int KomponentNaStrance = 10000;

// A file's size in megabytes as the refusal gives it: to a tenth, with the Czech decimal comma
// ("1,3"), a whole number without one ("2"). Rounded up, so that a file beyond a bound never
// reads as being at it.
QString VelikostVMB(qint64 bajty);

// Empty when the file (open, or at the local path) is within the bound; otherwise the Czech
// message naming the file as the user knows it (`jmeno`), its size and the bound.
QString Prekrocena(const QFileDevice& soubor, qint64 mez, const QString& jmeno);
QString Prekrocena(const QString& mistniCesta, qint64 mez, const QString& jmeno);

// Reads a whole file as every reader of the programs does: only a regular file within the bound
// (a FIFO, a device or a folder is refused without a wait, and no more than the bound is read).
// False with the Czech message naming the file as the user knows it: that it cannot be opened
// and why ("Nejde o obyčejný soubor." for a FIFO or a device), or its size beyond the bound.
bool Precti(const QString& mistniCesta, qint64 mez, const QString& jmeno, QByteArray& obsah, QString* zprava = nullptr);

} // namespace MezeSouboru
