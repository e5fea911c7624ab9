#include "MotivIkon.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>

void NastavMotivIkon()
{
    QStringList cesty = QIcon::themeSearchPaths();
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& slozka : data) {
        const QString ikony = QDir(slozka).filePath(QStringLiteral("icons"));
        if (!cesty.contains(ikony))
            cesty << ikony;
    }
    // Without XDG variables (a bare session, a test runner) the system's folder is still searched.
    if (!cesty.contains(QStringLiteral("/usr/share/icons")))
        cesty << QStringLiteral("/usr/share/icons");
    QIcon::setThemeSearchPaths(cesty);
    QIcon::setThemeName(QString::fromLatin1(JmenoMotivuIkon));
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

QPixmap ObrazekMotivu(const QString& jmeno, int velikost)
{
    if (!QIcon::hasThemeIcon(jmeno))
        return {};
    QPixmap p = QIcon::fromTheme(jmeno).pixmap(QSize(velikost, velikost));
    if (p.isNull())
        return {};
    if (p.size() != QSize(velikost, velikost)) {
        // A smaller picture of the theme stands centred, a larger one is scaled to the size.
        QPixmap plocha(velikost, velikost);
        plocha.fill(Qt::transparent);
        const QPixmap mensi = p.width() > velikost || p.height() > velikost
                                  ? p.scaled(velikost, velikost, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  : p;
        QPainter(&plocha).drawPixmap((velikost - mensi.width()) / 2, (velikost - mensi.height()) / 2, mensi);
        return plocha;
    }
    return p;
}
