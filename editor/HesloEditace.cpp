/*
 * Stores and checks editing passwords as a salted SHA-256 digest text. Stored texts without the
 * digest shape are still accepted as plain passwords.
 */
#include "HesloEditace.h"

#include "CodePage.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {

constexpr int DelkaSoli = 16;

bool jeMalaHexa(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

QByteArray otisk(const QString& heslo, const QByteArray& sul)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(sul);
    hash.addData(StringToCp1250(heslo));
    return hash.result();
}

} // namespace

bool JeOtiskHesla(const QString& ulozene)
{
    // The expected length is 97: 32 salt digits, the colon at index 32, then 64 digest digits.
    if (ulozene.size() != 2 * DelkaSoli + 1 + 64 || ulozene[2 * DelkaSoli] != u':')
        return false;
    // Upper-case digits fail this check, so such a text is compared as a plain password.
    for (int i = 0; i < ulozene.size(); ++i)
        if (i != 2 * DelkaSoli && !jeMalaHexa(ulozene[i]))
            return false;
    return true;
}

QString VytvorOtiskHesla(const QString& heslo, const QByteArray& sul)
{
    return QString::fromLatin1(sul.toHex()) + u':' + QString::fromLatin1(otisk(heslo, sul).toHex());
}

QString VytvorOtiskHesla(const QString& heslo)
{
    QByteArray sul(DelkaSoli, '\0');
    // The 16 salt bytes are filled as four 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sul.data()), DelkaSoli / 4);
    return VytvorOtiskHesla(heslo, sul);
}

bool HesloOdpovida(const QString& zadane, const QString& ulozene)
{
    if (!JeOtiskHesla(ulozene))
        return zadane == ulozene;
    const QByteArray sul = QByteArray::fromHex(ulozene.left(2 * DelkaSoli).toLatin1());
    const QByteArray ocekavany = QByteArray::fromHex(ulozene.mid(2 * DelkaSoli + 1).toLatin1());
    const QByteArray spocteny = otisk(zadane, sul);
    // Compared in full whatever differs first, so the time says nothing about the digest.
    unsigned char rozdil = 0;
    // The shape check guarantees 64 digest digits, so ocekavany has 32 bytes, as many as spocteny.
    for (int i = 0; i < spocteny.size(); ++i)
        rozdil |= static_cast<unsigned char>(spocteny[i] ^ ocekavany[i]);
    return rozdil == 0;
}
