#include "CeskePreklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The toolkit's Czech translation calls its cancel buttons "Zrušit"; both programs call theirs
// "Storno", so a file, colour or font dialog must say the same. Installed after the toolkit's
// translation, it is asked first and answers only for the cancel texts.
class TStornoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (!sourceText)
            return {};
        const QLatin1String text(sourceText);
        if (text == QLatin1String("Cancel") || text == QLatin1String("&Cancel"))
            return QStringLiteral("Storno");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void InstallCzechTranslations(QCoreApplication& app)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    auto* translator = new QTranslator(&app);
    if (translator->load(czech, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
    app.installTranslator(new TStornoTranslator(&app));
}
