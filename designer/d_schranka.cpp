/*
 * Moves one design component between pages through the system clipboard. TqxClipboard gathers
 * every format placed during an operation in one QMimeData while its open count is above zero, and
 * hands that object to the system clipboard at the last Close. TOtevrenaSchranka pairs each Open
 * with a Close, so a read error thrown mid-operation still closes. Copy writes the selected
 * component's record into a byte array. Paste reads the record onto a temporary parent, then
 * checks the page's component limit, the master-page rules and the name, and only after all of
 * them passes reparent it onto the page.
 */
#include "d_schranka.h"

#include "Dialogs.h"
#include "MezeSouboru.h"
#include "b_utils.h"
#include "SluzbaDialogu.h"
#include "Texty.h"
#include "b_tlacitko.h"
#include "d_IO.h"
#include "d_selector.h"
#include "d_stranka.h"
#include "d_utils.h"
#include "dlgMsgUnit.h"
#include "dlgNoveJmenoKomponentyUnit.h"
#include "qxFiler.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

const QString CF_QXCOMPONENT = QStringLiteral("application/x-quilora-komponenta");


namespace {

QClipboard* systemovaSchranka() { return QGuiApplication::clipboard(); }

// Closes what an operation opened, however it ends.
struct TOtevrenaSchranka {
    explicit TOtevrenaSchranka(TqxClipboard& s) : schranka(s) { schranka.Open(); }
    ~TOtevrenaSchranka() { schranka.Close(); }
    TOtevrenaSchranka(const TOtevrenaSchranka&) = delete;
    TOtevrenaSchranka& operator=(const TOtevrenaSchranka&) = delete;
    TqxClipboard& schranka;
};

QString sJmenem(const QString& text, const QString& jmeno) { return QString(text).replace(QStringLiteral("%s"), jmeno); }

} // namespace

TqxClipboard::~TqxClipboard() = default;

TqxClipboard& qxClipboard()
{
    static TqxClipboard schranka;
    return schranka;
}

// Only the outermost Open drops an unsent batch and rearms the empty-once flag. Nested opens from
// Clear or SetBuffer inside an operation keep what was placed so far.
void TqxClipboard::Open()
{
    if (m_otevreno == 0) {
        m_vyprazdneno = false;
        m_data.reset();
    }
    ++m_otevreno;
}

// A Close with no matching Open is ignored, so the count never goes below zero. An operation that
// placed nothing leaves the system clipboard as it was.
void TqxClipboard::Close()
{
    if (m_otevreno == 0)
        return;
    if (--m_otevreno == 0 && m_data)
        systemovaSchranka()->setMimeData(m_data.release()); // the clipboard owns it
}

void TqxClipboard::Clear()
{
    TOtevrenaSchranka otevrena(*this);
    m_data.reset();
    systemovaSchranka()->clear();
}

// Acts only while open and at most once per outermost Open, so the first placement of an operation
// empties the clipboard and later placements add to the same batch.
void TqxClipboard::Adding()
{
    if (m_otevreno > 0 && !m_vyprazdneno) {
        Clear();
        m_vyprazdneno = true;
    }
}

// Without an outer Open this call is an operation of its own, and its bytes reach the system
// clipboard when its scope closes. With an outer Open, SetBuffer(A) and then SetBuffer(B) end in
// one QMimeData holding both formats.
void TqxClipboard::SetBuffer(const QString& format, const QByteArray& data)
{
    TOtevrenaSchranka otevrena(*this);
    Adding();
    if (!m_data)
        m_data = std::make_unique<QMimeData>();
    m_data->setData(format, data);
}

void TqxClipboard::SetComponent(const QWidget* component)
{
    QByteArray zaznam;
    {
        QBuffer buffer(&zaznam);
        buffer.open(QIODevice::WriteOnly);
        TqxWriter writer(&buffer, QxClipboardBufferSize);
        WriteDesignComponent(writer, component);
        // Pushes what the writer still holds into zaznam before the buffer goes out of scope;
        // otherwise the record could be cut short or empty.
        writer.FlushBuffer();
    }
    // A control that is no design component has no record; the clipboard keeps what it holds.
    if (!zaznam.isEmpty())
        SetBuffer(CF_QXCOMPONENT, zaznam);
}

// Returns null for a missing format, an empty record or a first value that is not a component. The
// result stays null when CreateDesignComponentByTag sets nothing.
QWidget* TqxClipboard::GetComponent(QWidget* form)
{
    TOtevrenaSchranka otevrena(*this);
    const QMimeData* data = systemovaSchranka()->mimeData();
    if (!data || !data->hasFormat(CF_QXCOMPONENT))
        return nullptr;
    QByteArray zaznam = data->data(CF_QXCOMPONENT);
    if (zaznam.isEmpty())
        return nullptr;
    QBuffer buffer(&zaznam);
    buffer.open(QIODevice::ReadOnly);
    TqxReader reader(&buffer, QxClipboardBufferSize);
    if (reader.NextValue() != vaKomp)
        return nullptr;
    const QString tag = reader.ReadKomp();
    QWidget* komponenta = nullptr;
    CreateDesignComponentByTag(reader, tag, komponenta, form);
    return komponenta;
}

// Does not open the clipboard or touch the batch; it only asks the system clipboard for the
// format.
bool TqxClipboard::MaKomponentu()
{
    const QMimeData* data = systemovaSchranka()->mimeData();
    return data && data->hasFormat(CF_QXCOMPONENT);
}

void KopirujKomponentu(TdesignStranka& stranka)
{
    // With nothing selected the clipboard keeps its earlier content.
    if (QWidget* vybrana = stranka.Selector->SelectedControl)
        qxClipboard().SetComponent(vybrana);
}

void VyjmiKomponentu(TdesignStranka& stranka)
{
    // The record is written from the live component, so the copy has to come before the deletion.
    KopirujKomponentu(stranka);
    stranka.SmazKomponentu();
}

namespace {

// Why the page refuses the pasted component's name.
QString duvodOdmitnuti(const TdesignStranka& stranka, const QString& jmeno)
{
    // The order of the checks decides the message. A leading underscore off the master page is
    // reported as reserved; a name without one on the master page breaks its prefix rule. Anything
    // else is taken to be a name already in use, so "Tlacitko1" pasted onto the master page gets
    // the prefix message.
    const bool podtrzitko = jmeno.startsWith(u'_');
    if (!stranka.JePredloha() && podtrzitko)
        return sJmenem(Texty::sJmenoVyhrazenoPredloze, jmeno);
    if (stranka.JePredloha() && !podtrzitko)
        return sJmenem(Texty::sJmenoNaPredlozeMusiZacinat, jmeno);
    return sJmenem(Texty::sKomponentaUzNaStranceExistuje, jmeno);
}

int pocetKomponent(const TdesignStranka& stranka)
{
    // Counts only children that are design components, so the selector overlay and other widgets
    // do not use up the page's limit.
    int pocet = 0;
    for (const QObject* o : stranka.children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && DruhKomponenty(w) != TDruhKomponenty::Zadny)
            ++pocet;
    return pocet;
}

// Asks for another name until the page accepts one; false when the author gives up.
bool prejmenuj(TdesignStranka& stranka, QWidget& komponenta)
{
    TdlgNoveJmenoKomponenty dialog(&stranka);
    dialog.lblHlaska()->setText(duvodOdmitnuti(stranka, komponenta.objectName()));
    // Prefills a name the page reports as unique for the component's base kind name.
    dialog.edtJmeno()->setText(stranka.UnikatniJmenoKomponenty(ZakladniJmenoDruhu(DruhKomponenty(&komponenta))));
    // A rejected name reopens the dialog with the first message unchanged, and only Storno ends
    // the loop without a name.
    for (;;) {
        if (SluzbaDialogu().Spust(dialog) != mrOk)
            return false;
        const QString jmeno = dialog.edtJmeno()->text();
        if (stranka.JePlatneJmenoKomponenty(jmeno, true)) {
            komponenta.setObjectName(jmeno);
            return true;
        }
    }
}

} // namespace

// Every early return leaves the component a child of docasna, which is freed at the end of the
// scope, so a refused paste leaves nothing behind.
void VlozKomponentu(TdesignStranka& stranka)
{
    // The component is read onto a plain form of its own; whatever is not taken over is freed
    // with it.
    QWidget docasna;
    QWidget* komponenta = nullptr;
    try {
        komponenta = qxClipboard().GetComponent(&docasna);
    } catch (const std::exception&) {
        ShowMessage(Texty::sChybaPriVkladaniKomponenty);
        return;
    }
    if (!komponenta)
        return;
    // No page holds more components than a reader of a page takes: a page filled by pasting
    // beyond that would be refused when the test is opened again, and could not be painted.
    if (pocetKomponent(stranka) >= MezeSouboru::KomponentNaStrance) {
        ShowDlgMsg(Format(Texty::sStrankaJePlna, {QString::number(MezeSouboru::KomponentNaStrance)}), dmkError, dmbOK);
        return;
    }
    if (stranka.JePredloha()) {
        if (!LzeVlozitNaPredlohu(komponenta)) {
            ShowDlgMsg(sJmenem(Texty::sKomponentuNelzeVlozitNaPredlohu, komponenta->objectName()), dmkError, dmbOK);
            return;
        }
        if (auto* tlacitko = qobject_cast<TbaseButton*>(komponenta))
            tlacitko->SetAntialiasing(false);
    }
    // The new-name dialog opens only when the copied name is refused; a cancelled dialog drops the
    // component along with docasna.
    if (!stranka.JePlatneJmenoKomponenty(komponenta->objectName(), false) && !prejmenuj(stranka, *komponenta))
        return;
    {
        TFormUpdateGuard guard(stranka);
        // The geometry is read before reparenting and set again afterwards, so the component lands
        // at the coordinates it had on its source page.
        const QRect mez = komponenta->geometry();
        // The record's number belongs to the page it was copied from; here it goes last.
        if (DruhVPoradi(DruhKomponenty(komponenta)))
            NastavPoradiKomponenty(komponenta, stranka.DalsiPoradiKomponenty());
        komponenta->setParent(&stranka);
        komponenta->setGeometry(mez);
        // A QWidget given a new parent is hidden until it is shown again.
        komponenta->show();
        stranka.UsporadejKomponenty();
        stranka.update();
    }
    // Selection and the changed mark come after the guard's scope, once the component sits on the
    // page.
    stranka.Selector->SelectControl(komponenta);
    stranka.Jadro().Dokument().OznacStrankuZmenenou(stranka);
}
