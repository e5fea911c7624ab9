#include "CeskePreklady.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct TVlastniPreklad {
    const char* kontext; // empty: any
    const char* anglicky;
    const char* cesky;
};

// The toolkit's Czech translation calls its cancel buttons "Zrušit"; both programs call theirs
// "Storno", so a file, colour or font dialog must say the same. The file list's types of folders
// and drives the translation lacks (it was made for the toolkit's older names of their context).
const TVlastniPreklad kVlastniPreklady[] = {
    {"", "Cancel", "Storno"},
    {"", "&Cancel", "Storno"},
    {"QAbstractFileIconProvider", "Folder", "Složka"},
    {"QAbstractFileIconProvider", "File Folder", "Složka"},
    {"QAbstractFileIconProvider", "Drive", "Jednotka"},
    {"QAbstractFileIconProvider", "File", "Soubor"},
    {"QAbstractFileIconProvider", "%1 File", "Soubor %1"},
    {"QAbstractFileIconProvider", "Alias", "Zástupce"},
    {"QAbstractFileIconProvider", "Shortcut", "Zástupce"},
    {"QAbstractFileIconProvider", "Unknown", "Neznámý"},
};

// Installed after the toolkit's translation, it is asked first and answers only for its own texts.
class TVlastniTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!sourceText)
            return {};
        const QLatin1String text(sourceText);
        for (const TVlastniPreklad& p : kVlastniPreklady)
            if (text == QLatin1String(p.anglicky) &&
                (!*p.kontext || (context && QLatin1String(context) == QLatin1String(p.kontext))))
                return QString::fromUtf8(p.cesky);
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Readies every file dialog as it is first shown, wherever it was made: only then, since the
// toolkit puts back the widths it stored while it makes the dialog.
class TPripravaDialoguSouboru : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(o); dialog && !dialog->property(kPripraven).toBool()) {
                dialog->setProperty(kPripraven, true);
                PripravDialogSouboru(*dialog);
            }
        return false;
    }

private:
    static constexpr const char* kPripraven = "quilora_pripraven";
};

} // namespace

void InstallCzechTranslations(QCoreApplication& app)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    // What the toolkit writes in the user's language (the types of files in the file lists, numbers
    // in its own controls) is Czech, whatever the system's language.
    QLocale::setDefault(czech);
    auto* translator = new QTranslator(&app);
    if (translator->load(czech, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
    app.installTranslator(new TVlastniTranslator(&app));
    app.installEventFilter(new TPripravaDialoguSouboru(&app));
}
