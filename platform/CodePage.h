#pragma once
// The single-byte code pages of stored texts: 1250 for files, ini files and the clipboard,
// ISO-8859-2 for e-mail. In memory every text is a QString; these convert at the boundary.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

QString Cp1250ToString(QByteArrayView bytes);
// Decodes bytes stored combined with a one-byte key by exclusive or.
QString Cp1250ToStringXor(const unsigned char* bytes, qsizetype count, unsigned char key);
// Characters the code page lacks become "?".
QByteArray StringToCp1250(QStringView text);

QString Iso88592ToString(QByteArrayView bytes);
QByteArray StringToIso88592(QStringView text);

bool IsValidUtf8(QByteArrayView bytes);
