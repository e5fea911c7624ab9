#pragma once
// The system's own texts: messages, captions and names shown by both programs, as one table.
// Each entry keeps the exact wording the users know, typos included.
#include <QString>

namespace Texty {

// Tagged value stream
inline const QString sQxReadError = QStringLiteral("qxRead error!");
inline const QString sQxReadIntegerError = QStringLiteral("qxRead integer error!");
inline const QString sQxReadIdentError = QStringLiteral("qxRead ident error!");
inline const QString sQxReadKompError = QStringLiteral("qxRead komp error!");
inline const QString sQxReadStringError = QStringLiteral("qxRead string error!");

} // namespace Texty
