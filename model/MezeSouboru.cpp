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
    return Format(Texty::sSouborPrilisVelky, {QDir::toNativeSeparators(jmeno), VelikostVMB(velikost), VelikostVMB(mez)});
}

} // namespace

QString VelikostVMB(qint64 bajty)
{
    // In whole tenths, counted without floating point: sizes of files reach far beyond what a
    // double keeps exact to the byte.
    const qint64 desetin = bajty / MB * 10 + ((bajty % MB) * 10 + MB - 1) / MB;
    const QString cele = QString::number(desetin / 10);
    return desetin % 10 == 0 ? cele : cele + u',' + QString::number(desetin % 10);
}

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
