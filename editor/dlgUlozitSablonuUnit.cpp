/*
 * Builds the dialog that saves the current page as a template: title, file base name, description,
 * three editable categories offered from the folder's existing templates, and the preview choice.
 * The file name follows the title until the author edits it. OK runs Zkontroluj and accepts only
 * when the title, file name, custom preview and uniqueness checks all pass. NactiSablonu prefills
 * from an existing template and remembers it, so saving it back to its own file is allowed. The
 * caller reads the results through Titulek, Soubor, Popis, Kategorie and Nahled.
 */
#include "dlgUlozitSablonuUnit.h"
#include "RamecekOkna.h"
#include "v_spolecne.h"

#include "RadekOkStorno.h"

#include "Formatting.h"
#include "SablonyStranek.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "WinPath.h"
#include "b_utils.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "qxSelectPictureDialog.h"
#include "UmisteniOken.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// A name that stays one file in the templates folder: no folder part, nothing the file system
// refuses in a name, not "." or "..".
bool jeJmenoJednohoSouboru(const QString& jmeno)
{
    // Characters below 32 are refused as well. For example, "a/b" and ".." fail, while "Uvod"
    // passes.
    static const QString zakazane = QStringLiteral("\\/:*?\"<>|");
    if (jmeno == QLatin1String(".") || jmeno == QLatin1String(".."))
        return false;
    for (const QChar c : jmeno)
        if (c.unicode() < 32 || zakazane.contains(c))
            return false;
    return true;
}

} // namespace


TdlgUlozitSablonu::TdlgUlozitSablonu(const QString& adresarSablon, QWidget* parent)
    : QDialog(parent), m_adresar(adresarSablon)
{
    NastavRamecekOkna(this, TRamecekOkna::Dialog);
    NastavPravidloUmisteni(this, TPravidloUmisteni::StredObrazovky);
    setObjectName(QStringLiteral("dlgUlozitSablonu"));
    setWindowTitle(Texty::sUlozeniStrankyJakoSablony);
    setProperty("HelpContext", 121);

    auto* skupinaNazev = v_dlg::Pojmenuj(new QGroupBox(Texty::sNazevAPopisSablony, this), "GroupBoxNazev");
    m_jmeno = v_dlg::Pojmenuj(new QLineEdit(skupinaNazev), "EditJmeno");
    m_jmeno->setToolTip(Texty::sNazevSablonyHint);
    m_soubor = v_dlg::Pojmenuj(new QLineEdit(skupinaNazev), "EditSoubor");
    m_soubor->setToolTip(Texty::sSouborSablonyHint);
    m_popis = v_dlg::Pojmenuj(new QPlainTextEdit(skupinaNazev), "MemoPopis");
    m_popis->setFixedHeight(72);
    auto* nazev = new QFormLayout(skupinaNazev);
    nazev->addRow(Texty::sNazevSablony, m_jmeno);
    nazev->addRow(Texty::sSouborSablony, m_soubor);
    nazev->addRow(Texty::sPopisSablony, m_popis);

    auto* skupinaKategorie = v_dlg::Pojmenuj(new QGroupBox(Texty::sZarazeniSablony, this), "GroupBoxKategorie");
    auto* kategorie = new QFormLayout(skupinaKategorie);
    const char* jmenaKategorii[3] = {"ComboBoxKat1", "ComboBoxKat2", "ComboBoxKat3"};
    const QString popisky[3] = {Texty::sKategorie1Pole, Texty::sKategorie2Pole, Texty::sKategorie3Pole};
    for (int i = 0; i < 3; ++i) {
        m_kat[i] = v_dlg::Pojmenuj(new QComboBox(skupinaKategorie), jmenaKategorii[i]);
        // Editable with NoInsert: the author may type a category not yet in the list, and the
        // typed text stays as edit text without being added as an item.
        m_kat[i]->setEditable(true);
        m_kat[i]->setInsertPolicy(QComboBox::NoInsert);
        kategorie->addRow(popisky[i], m_kat[i]);
    }

    auto* skupinaNahled = v_dlg::Pojmenuj(new QGroupBox(Texty::sNahledSablony, this), "GroupBoxNahled");
    m_bez = v_dlg::Pojmenuj(new QRadioButton(Texty::sBezNahledu, skupinaNahled), "RadioButtonBezNahledu");
    m_bez->setToolTip(Texty::sBezNahleduHint);
    m_automaticky = v_dlg::Pojmenuj(new QRadioButton(Texty::sNahledAutomaticky, skupinaNahled), "RadioButtonNahledAutomaticky");
    m_automaticky->setToolTip(Texty::sNahledAutomatickyHint);
    // Automatic is the default, so the picture button starts disabled (see AktualizujNahled
    // below).
    m_automaticky->setChecked(true);
    m_vlastni = v_dlg::Pojmenuj(new QRadioButton(Texty::sVlastniNahled, skupinaNahled), "RadioButtonVlastniNahled");
    m_vlastni->setToolTip(Texty::sVlastniNahledHint);
    m_obrazek = v_dlg::Pojmenuj(new QPushButton(Texty::sObrazekNahledu, skupinaNahled), "ObrazekBtn");
    m_obrazek->setToolTip(Texty::sObrazekNahleduHint);
    m_jmenoObrazku = v_dlg::Pojmenuj(new QLabel(skupinaNahled), "LabelPictName");
    auto* nahled = new QGridLayout(skupinaNahled);
    nahled->addWidget(m_bez, 0, 0);
    nahled->addWidget(m_automaticky, 1, 0);
    nahled->addWidget(m_vlastni, 2, 0);
    nahled->addWidget(m_obrazek, 2, 1);
    nahled->addWidget(m_jmenoObrazku, 3, 0, 1, 2);

    TNastaveniRadku nastaveniRadku;
    nastaveniRadku.Tvar = TNastaveniRadku::TTvar::Vpravo;
    const TRadekOkStorno radek = RadekOkStorno(
        *this,
        [this] {
            // A failed check leaves the dialog open with focus on the offending field.
            if (Zkontroluj())
                accept();
        },
        nastaveniRadku);
    m_ok = radek.OK;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(skupinaNazev);
    layout->addWidget(skupinaKategorie);
    layout->addWidget(skupinaNahled);
    radek.PridejDo(layout);
    setMinimumWidth(380);
    // A dialog frame: the author neither resizes nor maximises it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_jmeno, &QLineEdit::textChanged, this, &TdlgUlozitSablonu::zmenaTitulku);
    // Any change of the file text that is not blocked counts as the author's choice and stops the
    // automatic naming from the title.
    connect(m_soubor, &QLineEdit::textChanged, this, [this] { AutomatickyNazevSouboru = false; });
    for (QRadioButton* r : {m_bez, m_automaticky, m_vlastni})
        connect(r, &QRadioButton::clicked, this, &TdlgUlozitSablonu::AktualizujNahled);
    connect(m_obrazek, &QPushButton::clicked, this, &TdlgUlozitSablonu::VyberObrazek);

    // The clear is blocked so it does not switch AutomatickyNazevSouboru off before the author
    // types anything.
    m_soubor->blockSignals(true);
    m_soubor->clear();
    m_soubor->blockSignals(false);
    m_jmenoObrazku->clear();
    NaplnKategorie();
    AktualizujNahled();
}

TdlgUlozitSablonu::~TdlgUlozitSablonu() = default;

int TdlgUlozitSablonu::Spust()
{
    return SluzbaDialogu().Spust(*this);
}

void TdlgUlozitSablonu::NaplnKategorie()
{
    const std::array<QStringList, 3> kategorie = KategorieSablon(m_adresar);
    for (size_t i = 0; i < 3; ++i) {
        // clear() would wipe the typed text, so it is saved and restored around the refill.
        const QString text = m_kat[i]->currentText();
        m_kat[i]->clear();
        m_kat[i]->addItems(kategorie[i]);
        m_kat[i]->setEditText(text);
    }
}

void TdlgUlozitSablonu::AktualizujNahled()
{
    const bool vlastni = m_vlastni->isChecked();
    m_obrazek->setEnabled(vlastni);
    // Leaving the custom option drops the chosen picture and its name. Switching back means
    // choosing again, and Zkontroluj refuses a custom preview with no image.
    if (!vlastni) {
        m_jmenoObrazku->clear();
        VlastniNahled = QImage();
    }
}

void TdlgUlozitSablonu::zmenaTitulku()
{
    if (!AutomatickyNazevSouboru)
        return;
    m_soubor->blockSignals(true);
    // Blocked so this automatic change does not count as the author's edit.
    m_soubor->setText(AutomatickyNazevSouboruSablony(m_jmeno->text()));
    m_soubor->blockSignals(false);
}

void TdlgUlozitSablonu::NactiSablonu(const QString& zaklad)
{
    QString titulek, popis, k1, k2, k3;
    NactiPopisSablony(m_adresar, zaklad, titulek, popis, k1, k2, k3);
    // Zkontroluj lets the template be saved back over the files of this name.
    m_puvodniSablona = zaklad;
    // The order matters: setting the title first fills in an automatic file name, and the
    // unblocked setText below then replaces it and switches automatic naming off.
    m_jmeno->setText(titulek);
    m_soubor->setText(zaklad);
    QStringList radky;
    // The stored description is split into lines for the memo, and Popis joins them back with
    // SpojRetezce.
    TextToLines(popis, radky);
    m_popis->setPlainText(radky.join(u'\n'));
    m_kat[0]->setEditText(k1);
    m_kat[1]->setEditText(k2);
    m_kat[2]->setEditText(k3);
    m_automaticky->setChecked(true);
    AktualizujNahled();
}

void TdlgUlozitSablonu::VyberObrazek()
{
    TqxSelectPictureDialog dialog(this);
    dialog.PictureDialogKind = tpPagePreview;
    // The picture dialog opens on the current name and image, so cancelling it loses nothing.
    dialog.FileName = m_jmenoObrazku->text();
    if (!VlastniNahled.isNull())
        dialog.Picture.AssignImage(VlastniNahled);
    if (!dialog.Execute())
        return;
    VlastniNahled = dialog.Picture.Image();
    m_jmenoObrazku->setText(dialog.FileName);
}

bool TdlgUlozitSablonu::Zkontroluj()
{
    // Shows the error, moves focus to the field and yields false, so each failed check ends with
    // return chyba(...).
    auto chyba = [](const QString& zprava, QWidget* pole) {
        ShowDlgMsg(zprava, dmkError, dmbOK);
        pole->setFocus();
        return false;
    };
    // Only leading spaces are trimmed, so a title of nothing but spaces counts as empty.
    if (TrimLeadingSpaces(Titulek()).isEmpty())
        return chyba(Texty::sMusiteZadatNazevSablony, m_jmeno);
    const QString soubor = Soubor();
    // The file name must not be blank, must be no longer than NejdelsiNazevSouboruSablony
    // characters, and must pass jeJmenoJednohoSouboru. For example, "moje/sablona" is refused.
    if (TrimLeadingSpaces(soubor).isEmpty() || soubor.size() > NejdelsiNazevSouboruSablony
        || !jeJmenoJednohoSouboru(soubor))
        return chyba(Format(Texty::sNeniPlatneJmenoSouboruSablony, {soubor}), m_soubor);
    if (m_vlastni->isChecked() && VlastniNahled.isNull())
        return chyba(Texty::sNeniVybranNahledSablony, m_obrazek);
    // Another template's files are not written over; a template under edit goes back to its own.
    if (soubor.compare(m_puvodniSablona, Qt::CaseInsensitive) != 0
        && QFileInfo::exists(WinPath::Resolve(CestaSablony(m_adresar, soubor, PriponaSablony))))
        return chyba(Format(Texty::sSablonaUzExistuje, {soubor}), m_soubor);
    return true;
}

QString TdlgUlozitSablonu::Titulek() const { return m_jmeno->text(); }

QString TdlgUlozitSablonu::Soubor() const { return m_soubor->text(); }

QString TdlgUlozitSablonu::Popis() const
{
    // The memo's lines as the author sees them: none for an empty memo, no line after a final
    // line break.
    QString text = m_popis->toPlainText();
    if (text.isEmpty())
        return QString();
    // For example, "a\nb\n" splits into "a", "b" and "" and leaves "a" and "b".
    QStringList radky = text.split(u'\n');
    if (radky.last().isEmpty())
        radky.removeLast();
    return SpojRetezce(radky);
}

// The index is clamped to 1..3, so 0 reads the first combo and 5 reads the third.
QString TdlgUlozitSablonu::Kategorie(int i) const { return m_kat[std::clamp(i, 1, 3) - 1]->currentText(); }

TdlgUlozitSablonu::TNahled TdlgUlozitSablonu::Nahled() const
{
    // The radios are exclusive and one starts checked, so anything other than none or custom means
    // automatic.
    if (m_bez->isChecked())
        return nhBez;
    return m_vlastni->isChecked() ? nhVlastni : nhAutomaticky;
}
