#pragma once
// The test the editor keeps: the test document (designer/DokumentTestu.h) with the operations
// that start, close, open, save, save as and merge it and load or save its single pages.
//
// The container has no window. What it asks the author goes through TDialogyKontejneru, and
// what it needs of a page through TStrankyKontejneru, so that design pages or plain page models
// can be kept and every rule is tested without a shown dialog.
//
// Every file is written through a temporary file in the same folder and renamed over the old
// one, so a failed or interrupted save leaves the previous file whole; a failed save keeps the
// test open and marked changed.
#include "DokumentTestu.h"
#include "FileStamp.h"
#include "dlgMsgUnit.h"
#include "qxTestSaveDialog.h"

#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class EditorContext;
class TbaseStranka;
class TqxReader;
class TqxWriter;
struct THlavickaTestu;
enum class TFormaSouboru : int;

// What the container asks the author.
class TDialogyKontejneru {
public:
    virtual ~TDialogyKontejneru() = default;
    // The editing-password prompt of the test (empty page name) or of a page; false = "Storno".
    virtual bool ZadejHeslo(const QString& jmenoStranky, QString& heslo) = 0;
    // The program's message box; returns its result (mrOk, mrCancel, mrYes, mrNo).
    virtual int Zprava(const QString& text, TDlgMsgKind druh, TDlgMsgButtons tlacitka) = 0;
    // The test save dialog with the choice of form; soubor and typ come in as proposals.
    virtual bool UlozTestSVolbou(QString& soubor, TTypUlozeniTestu& typ, const QString& adresar) = 0;
    // A plain save dialog (title, class-library filter, default extension without point).
    virtual bool UlozSoubor(const QString& titulek, const QString& filtr, const QString& pripona, QString& soubor,
                            const QString& adresar) = 0;
};

// Reasons the open test needs a higher control level, and that level.
struct TAnalyzaUrovne {
    QStringList Duvody;
    std::uint8_t CilovaUroven = 0;
};

class TKontejnerTestu : public TDokumentTestu {
public:
    // The most pages the editor opens: every page is a window of its own, and a test beyond
    // this would keep the editor busy for minutes. The player has no such limit.
    static constexpr int MaxStranek = 10000;

    TKontejnerTestu(EditorContext& editor, TStrankyKontejneru& stranky, TDialogyKontejneru& dialogy);
    ~TKontejnerTestu() override;
    TKontejnerTestu(const TKontejnerTestu&) = delete;
    TKontejnerTestu& operator=(const TKontejnerTestu&) = delete;

    // The folder the file dialogs start in when the test has no file yet.
    QString AdresarTestu;
    // Called when a test is about to be closed after the save question (recent files, mode).
    std::function<void()> PredUvolnenim;

    // ---- the test ----
    // Asks to save a changed test; false when the author chose "Storno" or the save failed or
    // was cancelled (the test then stays open). Frees everything of the test otherwise.
    bool ZavriTest();
    // Frees pages, master page, variables, transition lines and the password without asking.
    void ZavriTestBezDotazu();
    // Starts an empty test (the caller closed the previous one): "BODY", an 8 x 10 grid.
    void NovyTest(bool sStrankou);

    // Opens by extension; false when nothing was opened (another extension, "Storno" at the
    // save question, or a failed read, which is reported and rolled back).
    bool NahrajTest(const QString& soubor);
    bool NahrajTestPoStrankach(const QString& soubor);
    bool NahrajZabalenyTest(const QString& soubor);
    // Reads one page record and adds the page; none when its name is taken (reported).
    TStrankaTestu* NactiStrankuTestu(TqxReader& reader, bool vJednomSouboru);
    // Reads a ".str" file and adds its page; raises the read error.
    TStrankaTestu* NahrajStrankuZeSouboru(const QString& soubor);
    // The same, reporting any error with its own message; none when nothing was added.
    TStrankaTestu* NahrajStrankuSHlasenim(const QString& soubor);

    // Finishes what a killed save of the test (local path) left, with or without its header: the
    // journals beside it and every one they name in other folders, telling the author what was
    // done. True when the test file is there afterwards; a test named as the editor starts that
    // is not there then starts new.
    bool DokonciUlozeniTestu(const QString& soubor);

    // The control-level analysis after an open.
    TAnalyzaUrovne AnalyzaUrovne() const;

    // ---- saving ----
    bool UlozTest(bool jako);
    bool UlozTestJako() { return UlozTest(true); }
    bool UlozTestDoJednohoSouboru(const QString& soubor, bool jako);
    bool UlozTestPoStrankach(const QString& soubor, bool zeptatSe, const QString& starySoubor);
    bool UlozZmeneneStranky(const QString& novySoubor, const QString& starySoubor);
    void UlozHlavickuTestu(const QString& soubor);
    bool UlozZabalenyTest(const QString& soubor);
    void SehrajDohromady();
    // Saves one page into its page file, asking for one when it has none; the absolute path
    // written, or empty when nothing was saved.
    QString UlozStrankuDoSouboru(TStrankaTestu& stranka);
    QString UlozStrankuJako(TStrankaTestu& stranka);

    // The test settings: protect with the entered password (a new digest), protect keeping the
    // stored text (empty entry), or unprotect.
    void NastavHesloTestu(bool chranit, const QString& zadane);

    // Same file: resolved absolute paths compared without regard to letter case.
    static bool StejnySoubor(const QString& a, const QString& b);

    // The journal of a page-by-page save of the test file (local path): beside it, its name and
    // ".zurnal-ukladani". It is there only while a save runs or after one was interrupted.
    static QString JmenoZurnalu(const QString& souborTestu);
    // The journal a save as from the test (local path) keeps beside it, and a save keeps in a
    // folder of page files that holds no journal of its own: its name and ".zurnal-propojeni".
    static QString JmenoPropojenehoZurnalu(const QString& souborTestu);

private:
    // Finishes a page-by-page save of the test file that was interrupted (its journal is left)
    // and tells the author what was done.
    // A save that is running is left alone; the author is told of it only when asked to (an
    // open, or a save of the same test, which would meet it).
    void dokonciPreruseneUkladani(const QString& soubor, bool hlasitProbihajici = true);
    // Finishes what a save left in the folders of the page files (absolute) other than the test's:
    // the linked journal named after the test there.
    void dokonciZurnalySlozekStranek(const QString& soubor, const QStringList& stranky, bool hlasitProbihajici);
    // Finishes one journal of it; adds what is to be told.
    void dokonciZurnal(const QString& mistni, const QString& zurnal, bool hlasitProbihajici, QStringList& zpravy,
                       bool& problemy, bool cizi = false);
    // Finishes the linked journals in the folder named after other tests (a merge of a test whose
    // pages were there, a save as from another test of the folder); a save of theirs that is
    // running is left alone unsaid.
    void dokonciCiziPropojeneZurnaly(const QString& mistni, const QString& slozka, QStringList& zpravy, bool& problemy);
    void rollback();
    void nactiHlavickuAStranky(const QString& soubor, bool jedenSoubor);
    // Closes the test, then opens the file in either form; a failure is reported and rolled back.
    bool nahrajTest(const QString& soubor, bool jedenSoubor);
    QString absolutniSouborStranky(const TStrankaTestu& stranka) const;
    bool maVlastniSoubor(const TStrankaTestu& stranka) const;
    QString pocatecniAdresar() const;
    void hlaseniChybyNahravani(const QString& zprava);
    void zapisStranku(const TStrankaTestu& stranka, TqxWriter& writer);
    // The test's header record as either form of the test stores it.
    THlavickaTestu hlavickaTestu(TFormaSouboru forma) const;
    // The page counts as saved once its file is on disk (at the end of the save's batch).
    void oznacUlozenou(TStrankaTestu& stranka);

    // ---- files changed on disk by another editor ----
    enum class TPoKontrole { Zapsat, JinymJmenem, Storno };
    // Asks once about those of the files that changed on disk since this editor read or wrote
    // them; the answer says what the save does.
    // The indexes of the changed files are added to zmeneneIndexy.
    TPoKontrole zkontrolujSoubory(const QStringList& soubory, std::vector<int>* zmeneneIndexy = nullptr);
    // The page files a page-by-page save is about to write, with the header, checked together.
    TPoKontrole zkontrolujPredUlozenimPoStrankach(const QString& novySoubor, const QString& starySoubor, bool& zeptalaSe);
    FileStamp* otisk(const QString& soubor);
    void zapamatujOtisk(const QString& soubor, const FileStamp& otisk);
    void zapisSoubor(const QString& soubor, const std::function<void(QIODevice&)>& zapis);
    // Pages to save under a new file of their own when the author chose another name.
    std::vector<TStrankaTestu*> m_strankyZmeneneJinde;
    TPoKontrole m_poKontrole = TPoKontrole::Zapsat;
    bool m_souboryZkontrolovany = false;
    // What the editor read or wrote, by FileStampKey.
    QHash<QString, FileStamp> m_otisky;
    // What the editor wrote into temporary files not yet renamed into place: a save whose
    // renames were interrupted leaves them to the journal's recovery, which puts this editor's
    // own files in place.
    QHash<QString, FileStamp> m_cekajiciOtisky;
    // The folders (local, absolute) a merge takes the pages from, for the save it runs.
    QStringList m_slozkyPredSehranim;
    // Names of pages an open leaves out (taken or not valid), reported once at its end.
    QStringList* m_vynechaneStranky = nullptr;
    QString zpravaOVynechanychStrankach(const QStringList& jmena) const;
    bool ulozTest(bool jako);

    EditorContext& m_editor;
    TDialogyKontejneru& m_dialogy;
};

// Writes a file through a temporary file in its folder that replaces it only when everything
// was written; raises EStreamError with the reason otherwise (the old file stays as it was).
// Returns the stamp of what was written.
FileStamp ZapisSouborAtomicky(const QString& soubor, const std::function<void(QIODevice&)>& zapis);
