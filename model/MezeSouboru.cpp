#include "MezeSouboru.h"

#include "Texty.h"
#include "SysUtils.h"
#include "b_utils.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace MezeSouboru {

namespace {

QString zpravaOVelikosti(qint64 velikost, qint64 mez, const QString& jmeno)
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
    return zpravaOVelikosti(soubor.size(), mez, jmeno);
}

QString Prekrocena(const QString& mistniCesta, qint64 mez, const QString& jmeno)
{
    // A file that cannot be looked at is the reader's to report.
    const QFileInfo info(mistniCesta);
    return info.isFile() ? zpravaOVelikosti(info.size(), mez, jmeno) : QString();
}

bool Precti(const QString& mistniCesta, qint64 mez, const QString& jmeno, QByteArray& obsah, QString* zprava)
{
    QString duvod;
    qint64 velikost = 0;
    switch (ReadRegularFile(mistniCesta, mez, obsah, &duvod, &velikost)) {
    case ReadOutcome::Read: return true;
    case ReadOutcome::BeyondBound:
        if (zprava)
            *zprava = zpravaOVelikosti(velikost, mez, jmeno);
        return false;
    case ReadOutcome::Missing:
    case ReadOutcome::Refused: break;
    }
    if (zprava)
        *zprava = Format(Texty::sSouborNelzeOtevrit, {QDir::toNativeSeparators(jmeno), duvod});
    return false;
}

} // namespace MezeSouboru
