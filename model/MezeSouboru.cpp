#include "MezeSouboru.h"

#include "Texty.h"
#include "b_utils.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace MezeSouboru {

namespace {

QString zprava(qint64 velikost, qint64 mez, const QString& jmeno)
{
    if (velikost <= mez)
        return QString();
    // Rounded up: a file just over the bound never reads as being at it.
    return Format(Texty::sSouborPrilisVelky, {QDir::toNativeSeparators(jmeno), QString::number((velikost + MB - 1) / MB),
                                              QString::number(mez / MB)});
}

} // namespace

QString Prekrocena(const QFileDevice& soubor, qint64 mez, const QString& jmeno)
{
    return zprava(soubor.size(), mez, jmeno);
}

QString Prekrocena(const QString& mistniCesta, qint64 mez, const QString& jmeno)
{
    // A file that cannot be looked at is the reader's to report.
    const QFileInfo info(mistniCesta);
    return info.isFile() ? zprava(info.size(), mez, jmeno) : QString();
}

} // namespace MezeSouboru
