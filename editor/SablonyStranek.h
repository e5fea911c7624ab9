#pragma once
// Page templates on disk, without a window: a template is up to three files of one base name in
// the templates folder (<base>.sbl the page record, <base>.txt its title, categories and
// description, <base>.bmp its preview). Here live the listing of a folder and of a wizard group
// of "pruvodce.ini", the description writer, the writer of a page as a template and the reader
// of a template's head, deleting, the preview thumbnail, the automatic file name of the save
// dialog, and the tree model the template browser shows.
//
// Template files are written through a temporary file in the folder that replaces the old file
// only when all was written, as the test's own files are.
#include <QImage>
#include <QSize>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TbaseStranka;
class TdesignStranka;
class TqxReader;

inline const QString PriponaSablony = QStringLiteral(".sbl");
inline const QString PriponaPopisuSablony = QStringLiteral(".txt");
inline const QString PriponaNahleduSablony = QStringLiteral(".bmp");
// The largest preview the save command makes.
inline constexpr int SirkaNahleduSablony = 200;
inline constexpr int VyskaNahleduSablony = 150;

// folder + one separator + base + extension, however many separators the folder ends with.
QString CestaSablony(const QString& slozka, const QString& zaklad, const QString& pripona);

// The base names of the ".sbl" files of a folder (extension compared lower-cased), in the order
// the file system lists them. None for a folder that does not exist.
QStringList SeznamSablon(const QString& slozka);

// One line of the listing: the title line of <base>.txt split at ";" (the base name as title
// when the file cannot be read).
struct TZahlaviSablony {
    QString Soubor; // base name
    QString Titulek;
    std::array<QString, 3> Kategorie;
};
TZahlaviSablony NactiZahlaviSablony(const QString& slozka, const QString& zaklad);

// The keys of a section of the wizard's ini file, in file order.
QStringList KlicePruvodce(const QString& iniSoubor, const QString& sekce);

// Writes <file> anew: title;c1;c2;c3 on the first line, the description on the second.
void ZapisPopisSablony(const QString& soubor, const QString& titulek, const QString& kategorie1,
                       const QString& kategorie2, const QString& kategorie3, const QString& popis);

// Writes the page's record as a template: without a password, without master-page flags and at
// a custom position. The page's password fields, flags, position mode and changed flag are as
// before afterwards, also when the write fails.
void UlozSablonuStranky(const QString& soubor, TdesignStranka& stranka);

// Reads the head of a template record ("str", "jmn", the stored name) and looks at the password
// marker, leaving the reader on it for the page's own reading. Raises "Chybný tvar souboru!"
// for another record and the protection error for a password-protected page.
void CtiHlavickuSablony(TqxReader& reader);

// Opens a template file, checks its head and lets the page that `vytvor` makes read the rest of
// the record. Raises the file's, the head's and the record's errors; the page is then freed.
std::unique_ptr<TbaseStranka> NactiStrankuSablony(const QString& soubor,
                                                  const std::function<std::unique_ptr<TbaseStranka>()>& vytvor);

// The template's preview picture; none when it has none or it cannot be read. A file beyond the
// bound of a preview is not read; `odmitnuto` then gets the message that says so.
QImage NactiNahledSablony(const QString& slozka, const QString& zaklad, QString* odmitnuto = nullptr);

// Deletes the three files of a template; a missing one is no error. False when a file that
// exists could not be removed.
bool SmazSablonu(const QString& slozka, const QString& zaklad);

// The thumbnail's size: shrunk in proportion to fit maxW x maxH (halves rounded to even);
// a source that fits keeps its size.
QSize VelikostNahleduSablony(QSize zdroj, int maxW, int maxH);
void VytvorNahledSablony(const QImage& zdroj, int maxW, int maxH, QImage& cil);

// The save dialog's file name made of a title: blanks, digits and the letters A-Z and a-z in
// order, at most 255 characters.
QString AutomatickyNazevSouboruSablony(const QString& titulek);
// The longest file name a template may take.
inline constexpr int NejdelsiNazevSouboruSablony = 255;

// The categories used by the templates of a folder: for each of the three, the texts that are
// not blank, each once (compared without regard to case), in listing order.
std::array<QStringList, 3> KategorieSablon(const QString& slozka);

// The browser's tree: group nodes (a category text, no file) and template nodes (the title,
// with the base name under RoleSouboru).
class TModelSablon : public QStandardItemModel {
    Q_OBJECT
public:
    static constexpr int RoleSouboru = Qt::UserRole + 1;
    explicit TModelSablon(QObject* parent = nullptr);

    // Every template of the folder, grouped by the category of that number (1-3; blank
    // categories stay at the root); groups compared without regard to case and captioned as
    // first met; sorted by caption at every level.
    void NactiSablony(const QString& slozka, int kategorie);
    // The templates a section of the wizard's ini file names, all at the root, sorted; keys
    // without ".sbl" are skipped. The number of templates listed.
    int NactiSablonyPruvodce(const QString& slozka, const QString& iniSoubor, const QString& sekce);

    // The base name of a template node; empty for a group node or no node.
    QString Soubor(const QModelIndex& index) const;
    // Captions of the tree, depth first, a child indented by two blanks (for tests and checks).
    QStringList Obrys() const;
};

// Locale order of captions (Czech collation).
bool PredchaziTitulek(const QString& a, const QString& b);
