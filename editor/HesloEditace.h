#pragma once
// The editing password as a test or page stores it: a salted digest text of 97 characters
// (32 hexadecimal digits of a 16-byte random salt, ":", 64 hexadecimal digits of the SHA-256
// digest of the salt followed by the password in code page 1250). A stored text of any other
// shape comes from an older editor and is the password itself.
#include <QByteArray>
#include <QString>

// Whether a stored text has the digest shape (lower-case digits only, as the editor writes it).
bool JeOtiskHesla(const QString& ulozene);
// A new digest text of the password with a fresh salt from the system's secure random source.
QString VytvorOtiskHesla(const QString& heslo);
// The same with a given salt of 16 bytes (tests).
QString VytvorOtiskHesla(const QString& heslo, const QByteArray& sul);
// Whether an entered password opens a stored text: by digest for the digest shape, otherwise
// compared exactly (letter case included).
bool HesloOdpovida(const QString& zadane, const QString& ulozene);
