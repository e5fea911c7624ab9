#include "OdeslaniPosty.h"

#include "SmtpClient.h"
#include "Texty.h"
#include "b_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using TOdesli = bool (*)(TSmtpClient*, QString*);

// The module's send function from the folder, or the system's libraries; the module stays
// loaded, since a mail may be sent again.
TOdesli nactiModul(const QString& slozka)
{
    const QString jmeno = QStringLiteral("quilmail");
    const QString vedle = QDir(slozka).filePath(jmeno);
    for (const QString& soubor : {vedle, jmeno}) {
        // A loaded library stays in memory when the object goes, unless unloaded.
        QLibrary modul(soubor);
        if (modul.load()) {
            if (auto odesli = reinterpret_cast<TOdesli>(modul.resolve("QuiloraOdesliPostu")))
                return odesli;
            modul.unload();
        }
    }
    throw ESmtpError(Format(Texty::sModulPostyNelzeNacist, {QDir::toNativeSeparators(vedle)}));
}

void odesli(TOdesli funkce, TSmtpClient& klient)
{
    QString chyba;
    if (!funkce(&klient, &chyba))
        throw ESmtpError(chyba);
}

} // namespace

void OdesliPostuModulemZ(const QString& slozka, TSmtpClient& klient) { odesli(nactiModul(slozka), klient); }

void OdesliPostu(TSmtpClient& klient)
{
    static TOdesli funkce = nullptr;
    if (!funkce)
        funkce = nactiModul(QCoreApplication::applicationDirPath());
    odesli(funkce, klient);
}
